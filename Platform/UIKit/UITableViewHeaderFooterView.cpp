/*
 * Builds a content view with one label in setUp and stretches both to the current bounds on each
 * layout.
 */
#include "Platform/UIKit/UITableViewHeaderFooterView.h"

#include <algorithm>

#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/UIKit/UILabel.h"

NS_REGISTER_CLASS(UITableViewHeaderFooterView);

Ref<UITableViewHeaderFooterView> UITableViewHeaderFooterView::initWithReuseIdentifier(
    const std::string& reuseIdentifier) {
  // Starts with an empty frame, since layoutSubviews does the sizing later.
  if (!super::initWithFrame(CGRectZero)) return nullptr;
  reuseIdentifier_ = reuseIdentifier;
  return self<UITableViewHeaderFooterView>();
}

void UITableViewHeaderFooterView::setUp() {
  UIView::setUp();
  contentView_ = alloc<UIView>()->initWithFrame(bounds());
  addSubview(contentView_);
  textLabel_ = alloc<UILabel>()->initWithFrame(CGRectZero);
  contentView_->addSubview(textLabel_);
}

void UITableViewHeaderFooterView::layoutSubviews() {
  UIView::layoutSubviews();
  CGRect b = bounds();
  contentView_->setFrame(b);
  // A 320-point view gives a label 290 wide; below 30 points the width stops at zero instead of
  // going negative.
  textLabel_->setFrame(CGRectMake(kTextInset, 0, std::max(0.0, b.size.width - 2 * kTextInset), b.size.height));
}
