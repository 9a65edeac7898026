#pragma once
// What a tab bar shows for one tab: a title, an image (and one for the selected state), a badge.

#include "Platform/UIKit/UIBarButtonItem.h"

enum UITabBarSystemItem : long { UITabBarSystemItemMore = 0, UITabBarSystemItemFavorites = 1 };

class UITabBarItem : public UIBarItem {
  NS_CLASS(UITabBarItem, UIBarItem)
 public:
  Ref<UITabBarItem> initWithTitleImageTag(const std::string& title, const Ref<UIImage>& image, NSInteger tag);
  Ref<UITabBarItem> initWithTitleImageSelectedImage(const std::string& title, const Ref<UIImage>& image,
                                                    const Ref<UIImage>& selectedImage);
  Ref<UITabBarItem> initWithTabBarSystemItemTag(UITabBarSystemItem item, NSInteger tag);

  Ref<UIImage> selectedImage() const { return selectedImage_ ? selectedImage_ : image(); }
  void setSelectedImage(const Ref<UIImage>& image);
  std::string badgeValue() const { return badgeValue_; }
  void setBadgeValue(const std::string& badge);

 private:
  Ref<UIImage> selectedImage_;
  std::string badgeValue_;
};
