#pragma once
// What every view built from a dictionary keeps and answers: the dictionary it was built from (not
// copied) and the views built from its "subviews", in order. Its parent is its superview.

#include <vector>

#include "Platform/Foundation/NSDictionary.h"
#include "QVLibrary/Classes/layout/QVChild.h"

class UIView;

class QVContainerViewProtocol : public QVChildProtocol {
 public:
  // The common setup (QVContainerViewFactory::setupContainerViewWithParentDictionary); subclasses
  // read their own keys after it.
  virtual void setupWithParentDictionary(const Ref<NSObject>& parent, const Ref<NSDictionary>& dictionary) = 0;

  const Ref<NSDictionary>& creationDictionary() const { return creationDictionary_; }
  void setCreationDictionary(const Ref<NSDictionary>& dictionary) { creationDictionary_ = dictionary; }
  const std::vector<Ref<UIView>>& subviewArray() const { return subviewArray_; }
  std::vector<Ref<UIView>>& subviewArray() { return subviewArray_; }
  void setSubviewArray(std::vector<Ref<UIView>> views) { subviewArray_ = std::move(views); }

  // The superview.
  Ref<NSObject> parent() const override;
  // Moves the view under the parent unless it is its superview already.
  void setParent(const Ref<NSObject>& parent) override;

 private:
  Ref<NSDictionary> creationDictionary_;
  std::vector<Ref<UIView>> subviewArray_;
};
