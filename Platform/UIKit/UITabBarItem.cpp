/*
 * Builds tab items through three initializers and lets the selected image and the badge change
 * later. An initializer returns null when the base init fails. The two setters store their value
 * and then call changed(), while the initializer that takes a selected image stores it directly.
 */
#include "Platform/UIKit/UITabBarItem.h"
#include "Platform/Foundation/NSClassRegistry.h"

NS_REGISTER_CLASS(UITabBarItem);

Ref<UITabBarItem> UITabBarItem::initWithTitleImageTag(const std::string& title, const Ref<UIImage>& image,
                                                      NSInteger tag) {
  if (!init()) return nullptr;
  setTitle(title);
  setImage(image);
  setTag(tag);
  return self<UITabBarItem>();
}

Ref<UITabBarItem> UITabBarItem::initWithTitleImageSelectedImage(const std::string& title, const Ref<UIImage>& image,
                                                                const Ref<UIImage>& selectedImage) {
  if (!initWithTitleImageTag(title, image, 0)) return nullptr;
  selectedImage_ = selectedImage;
  return self<UITabBarItem>();
}

Ref<UITabBarItem> UITabBarItem::initWithTabBarSystemItemTag(UITabBarSystemItem item, NSInteger tag) {
  if (!init()) return nullptr;
  // Whatever is not the More item is titled Favorites, and no image is set for either.
  setTitle(item == UITabBarSystemItemMore ? "More" : "Favorites");
  setTag(tag);
  return self<UITabBarItem>();
}

void UITabBarItem::setSelectedImage(const Ref<UIImage>& image) {
  selectedImage_ = image;
  changed();
}

void UITabBarItem::setBadgeValue(const std::string& badge) {
  badgeValue_ = badge;
  changed();
}
