/*
 * Holds the titles, views and button lists that a navigation bar reads for a screen. Each side has
 * one list behind both its single-item and its list accessors, so setting through one form
 * replaces what the other set. The bar registers as observer to hear of changes.
 */
#pragma once
// What a navigation bar shows for one screen: its title or title view and its bar button items.

#include <string>
#include <vector>

#include "Platform/UIKit/UIBarButtonItem.h"

class UINavigationItem : public NSObject {
  NS_CLASS(UINavigationItem, NSObject)
 public:
  Ref<UINavigationItem> initWithTitle(const std::string& title);

  std::string title() const { return title_; }
  void setTitle(const std::string& title);
  Ref<UIView> titleView() const { return titleView_; }
  void setTitleView(const Ref<UIView>& view);
  std::string prompt() const { return prompt_; }
  void setPrompt(const std::string& prompt) { prompt_ = prompt; }
  // The item shown on the next screen's back button; its title replaces this item's title there.
  Ref<UIBarButtonItem> backBarButtonItem() const { return backBarButtonItem_; }
  void setBackBarButtonItem(const Ref<UIBarButtonItem>& item);
  bool hidesBackButton() const { return hidesBackButton_; }
  void setHidesBackButton(bool hides);
  // The animated forms ignore their flag and apply the change at once.
  void setHidesBackButtonAnimated(bool hides, bool) { setHidesBackButton(hides); }

  // The first of the list, or null when there is none; the setter below replaces the whole list
  // with one item.
  Ref<UIBarButtonItem> leftBarButtonItem() const { return left_.empty() ? nullptr : left_.front(); }
  void setLeftBarButtonItem(const Ref<UIBarButtonItem>& item);
  void setLeftBarButtonItemAnimated(const Ref<UIBarButtonItem>& item, bool) { setLeftBarButtonItem(item); }
  // Refers to the live list, so a later setter call changes what the caller sees.
  const std::vector<Ref<UIBarButtonItem>>& leftBarButtonItems() const { return left_; }
  void setLeftBarButtonItems(std::vector<Ref<UIBarButtonItem>> items);
  Ref<UIBarButtonItem> rightBarButtonItem() const { return right_.empty() ? nullptr : right_.front(); }
  void setRightBarButtonItem(const Ref<UIBarButtonItem>& item);
  void setRightBarButtonItemAnimated(const Ref<UIBarButtonItem>& item, bool) { setRightBarButtonItem(item); }
  const std::vector<Ref<UIBarButtonItem>>& rightBarButtonItems() const { return right_; }
  void setRightBarButtonItems(std::vector<Ref<UIBarButtonItem>> items);

  void setObserver(const Ref<UIView>& bar) { observer_ = bar; }

 private:
  void changed();
  std::string title_;
  std::string prompt_;
  Ref<UIView> titleView_;
  Ref<UIBarButtonItem> backBarButtonItem_;
  bool hidesBackButton_ = false;
  std::vector<Ref<UIBarButtonItem>> left_;
  std::vector<Ref<UIBarButtonItem>> right_;
  // Weak, so an item kept by its screen doesn't keep the bar alive. There is one observer at a
  // time; setting another replaces it.
  Weak<UIView> observer_;
};
