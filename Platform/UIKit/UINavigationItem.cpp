/*
 * Stores what one screen contributes to the bar and tells the observing bar when that changes. The
 * setters here save the new value and then call changed, which only marks the bar for layout and
 * redrawing, so several changes in a row can be picked up together.
 */
#include "Platform/UIKit/UINavigationItem.h"

#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/UIKit/UIView.h"

NS_REGISTER_CLASS(UINavigationItem);

Ref<UINavigationItem> UINavigationItem::initWithTitle(const std::string& title) {
  if (!init()) return nullptr;
  title_ = title;
  return self<UINavigationItem>();
}

void UINavigationItem::changed() {
  // An item that no bar observes, or whose bar is gone, just keeps its values.
  if (auto bar = observer_.lock()) {
    bar->setNeedsLayout();
    bar->setNeedsDisplay();
  }
}

void UINavigationItem::setTitle(const std::string& title) {
  title_ = title;
  changed();
}

void UINavigationItem::setTitleView(const Ref<UIView>& view) {
  titleView_ = view;
  changed();
}

void UINavigationItem::setBackBarButtonItem(const Ref<UIBarButtonItem>& item) {
  backBarButtonItem_ = item;
  changed();
}

void UINavigationItem::setHidesBackButton(bool hides) {
  hidesBackButton_ = hides;
  changed();
}

void UINavigationItem::setLeftBarButtonItem(const Ref<UIBarButtonItem>& item) {
  left_.clear();
  // Null leaves this side empty rather than storing a null entry.
  if (item) left_.push_back(item);
  changed();
}

void UINavigationItem::setLeftBarButtonItems(std::vector<Ref<UIBarButtonItem>> items) {
  left_ = std::move(items);
  changed();
}

void UINavigationItem::setRightBarButtonItem(const Ref<UIBarButtonItem>& item) {
  right_.clear();
  if (item) right_.push_back(item);
  changed();
}

void UINavigationItem::setRightBarButtonItems(std::vector<Ref<UIBarButtonItem>> items) {
  right_ = std::move(items);
  changed();
}
