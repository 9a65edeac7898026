#pragma once
// One item of a collection view: a content view filling the cell, a reuse identifier under which
// the view hands the cell out again, and a selected state. The view places the cell at its
// attributes' frame and then lets it see them.

#include <string>

#include "Platform/UIKit/UIView.h"

class UICollectionViewLayoutAttributes;

class UICollectionViewCell : public UIView {
  NS_CLASS(UICollectionViewCell, UIView)
 public:
  Ref<UICollectionViewCell> initWithFrame(CGRect frame);

  Ref<UIView> contentView() const { return contentView_; }
  const std::string& reuseIdentifier() const { return reuseIdentifier_; }
  // Set once by the collection view that makes the cell.
  void setReuseIdentifier(const std::string& identifier) { reuseIdentifier_ = identifier; }

  bool isSelected() const { return selected_; }
  virtual void setSelected(bool selected) { selected_ = selected; }

  // After the view has placed the cell; the base does nothing more.
  virtual void applyLayoutAttributes(const Ref<UICollectionViewLayoutAttributes>&) {}
  // Before the view hands the cell out again: it is no longer selected.
  virtual void prepareForReuse();

 protected:
  void setUp() override;

 private:
  Ref<UIView> contentView_;
  std::string reuseIdentifier_;
  bool selected_ = false;
};
