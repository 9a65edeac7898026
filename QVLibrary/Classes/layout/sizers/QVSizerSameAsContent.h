#pragma once
// Two sizers that take a size from elsewhere: the size of the object's content view, measured by
// the content's own sizer, and the size the object itself holds.

#include "QVLibrary/Classes/layout/sizers/QVSizerGeneric.h"

class UIView;

// Objects that show themselves through one content view.
class QVContentViewHolding {
 public:
  virtual ~QVContentViewHolding() = default;
  virtual Ref<UIView> contentView() const = 0;
};

// Objects that hold their own size.
class QVSizeHolding {
 public:
  virtual ~QVSizeHolding() = default;
  virtual CGSize size() const = 0;
};

class QVSizerSameAsContent : public QVSizerGeneric {
  NS_CLASS(QVSizerSameAsContent, QVSizerGeneric)
 public:
  // The object's content view when it has one and that view is sizable; otherwise the
  // soft-assertion line and none.
  Ref<UIView> contentOfObject(const Ref<NSObject>& object);
  // The content measured by its own sizer under the same sheet; zero without content.
  CGSize sizeOfObjectWithStyleSheet(const Ref<NSObject>& object, const Ref<QVStyleSheet>& sheet) override;
  CGFloat widthOfObjectWithStyleSheet(const Ref<NSObject>& object, const Ref<QVStyleSheet>& sheet) override {
    return sizeOfObjectWithStyleSheet(object, sheet).width;
  }
  CGFloat heightOfObjectWithStyleSheet(const Ref<NSObject>& object, const Ref<QVStyleSheet>& sheet) override {
    return sizeOfObjectWithStyleSheet(object, sheet).height;
  }
};

class QVSizerReadFromObject : public QVSizerGeneric {
  NS_CLASS(QVSizerReadFromObject, QVSizerGeneric)
 public:
  // The object's own size, whatever the sheet; zero when it holds none.
  CGSize sizeOfObjectWithStyleSheet(const Ref<NSObject>& object, const Ref<QVStyleSheet>& sheet) override;
  CGFloat widthOfObjectWithStyleSheet(const Ref<NSObject>& object, const Ref<QVStyleSheet>& sheet) override {
    return sizeOfObjectWithStyleSheet(object, sheet).width;
  }
  CGFloat heightOfObjectWithStyleSheet(const Ref<NSObject>& object, const Ref<QVStyleSheet>& sheet) override {
    return sizeOfObjectWithStyleSheet(object, sheet).height;
  }
};
