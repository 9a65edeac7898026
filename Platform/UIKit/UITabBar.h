#pragma once
// The bar along the bottom of a tab bar controller: one button per item, each an image above a
// title, the selected one in the tint colour with the selection indicator view under it.

#include <functional>
#include <vector>

#include "Platform/UIKit/UITabBarItem.h"
#include "Platform/UIKit/UIView.h"

class UIColor;
class UIImage;
class UILabel;
class UIImageView;

// The view that marks the selected tab, under its image and title. Its class name is the
// platform's, which code that adjusts the highlight looks for.
class UITabBarSelectionIndicatorView : public UIView {
  NS_CLASS(UITabBarSelectionIndicatorView, UIView)
 public:
  Ref<UIImage> image;
  void drawRect(CGRect rect) override;
};

// One tab of the bar.
class UITabBarButton : public UIView {
  NS_CLASS(UITabBarButton, UIView)
 public:
  Ref<UITabBarItem> item;
  Ref<UIImageView> imageView;
  Ref<UILabel> titleLabel;
  std::function<void()> onTap;
  void touchesBegan(const UITouchSet&, UIEvent*) override {}
  void touchesEnded(const UITouchSet& touches, UIEvent* event) override;
  std::vector<UIViewScriptText> scriptTexts() const override;
  // The selection indicator, when this tab has it, fills the tab.
  void layoutSubviews() override;

 protected:
  void setUp() override;
};

class UITabBar;

// Told of a tap on an item of a bar that no tab bar controller runs.
class UITabBarDelegate {
 public:
  virtual ~UITabBarDelegate() = default;
  virtual void tabBarDidSelectItem(const Ref<UITabBar>& tabBar, const Ref<UITabBarItem>& item) = 0;
};

class UITabBar : public UIView {
  NS_CLASS(UITabBar, UIView)
 public:
  static constexpr CGFloat height = 49;
  static Ref<UIColor> defaultBarColor();
  static Ref<UIColor> unselectedItemColor();

  Ref<UITabBar> initWithFrame(CGRect frame);

  const std::vector<Ref<UITabBarItem>>& items() const { return items_; }
  void setItemsAnimated(std::vector<Ref<UITabBarItem>> items, bool animated);
  Ref<UITabBarItem> selectedItem() const { return selectedItem_; }
  void setSelectedItem(const Ref<UITabBarItem>& item);

  Ref<UIColor> barTintColor() const { return barTintColor_; }
  void setBarTintColor(const Ref<UIColor>& color);
  Ref<UIColor> tintColor() const;
  void setTintColor(const Ref<UIColor>& color);
  void setSelectedImageTintColor(const Ref<UIColor>& color) { setTintColor(color); }
  Ref<UIColor> unselectedItemTintColor() const;
  void setUnselectedItemTintColor(const Ref<UIColor>& color);
  Ref<UIImage> selectionIndicatorImage() const { return selectionIndicatorImage_; }
  void setSelectionIndicatorImage(const Ref<UIImage>& image);
  Ref<UIImage> backgroundImage() const { return backgroundImage_; }
  void setBackgroundImage(const Ref<UIImage>& image);
  long barStyle() const { return barStyle_; }
  void setBarStyle(long style);
  bool isTranslucent() const { return translucent_; }
  void setTranslucent(bool t) { translucent_ = t; }

  // Without a tap action, a tapped item becomes the selected one and the delegate hears of it.
  Weak<UITabBarDelegate> delegate() const { return delegate_; }
  void setDelegate(const Weak<UITabBarDelegate>& delegate) { delegate_ = delegate; }
  // The controller hears which item was tapped.
  void setTapAction(std::function<void(NSUInteger index)> action) { tapAction_ = std::move(action); }
  const std::vector<Ref<UITabBarButton>>& buttons() const { return buttons_; }

  CGSize sizeThatFits(CGSize size) const override;
  void layoutSubviews() override;
  void drawRect(CGRect rect) override;

 protected:
  void setUp() override;

 private:
  void rebuild();
  void refreshButtons();
  std::vector<Ref<UITabBarItem>> items_;
  Ref<UITabBarItem> selectedItem_;
  std::vector<Ref<UITabBarButton>> buttons_;
  Ref<UITabBarSelectionIndicatorView> indicator_;
  Ref<UIColor> barTintColor_, tintColor_, unselectedTint_;
  Ref<UIImage> selectionIndicatorImage_, backgroundImage_;
  long barStyle_ = 0;
  bool translucent_ = true;
  std::function<void(NSUInteger)> tapAction_;
  Weak<UITabBarDelegate> delegate_;
};
