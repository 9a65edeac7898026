#pragma once
// The bar along the top of a navigation controller: the top item's title (or title view) in the
// middle, its left items or a back button titled after the item below it, its right items at the
// right; light, with a thin line along its bottom, its background reaching up under the status bar.

#include <functional>
#include <vector>

#include "Platform/UIKit/UINavigationItem.h"
#include "Platform/UIKit/UIView.h"

class UIButton;
class UILabel;
class UIColor;

enum UIBarStyle : long { UIBarStyleDefault = 0, UIBarStyleBlack = 1 };

class UINavigationBar : public UIView {
  NS_CLASS(UINavigationBar, UIView)
 public:
  static constexpr CGFloat height = 44;
  // The background's colour in the default style.
  static Ref<UIColor> defaultBarColor();
  static Ref<UIColor> hairlineColor();

  Ref<UINavigationBar> initWithFrame(CGRect frame);

  const std::vector<Ref<UINavigationItem>>& items() const { return items_; }
  void setItemsAnimated(std::vector<Ref<UINavigationItem>> items, bool animated);
  Ref<UINavigationItem> topItem() const { return items_.empty() ? nullptr : items_.back(); }
  Ref<UINavigationItem> backItem() const { return items_.size() < 2 ? nullptr : items_[items_.size() - 2]; }

  UIBarStyle barStyle() const { return barStyle_; }
  void setBarStyle(UIBarStyle style);
  Ref<UIColor> barTintColor() const { return barTintColor_; }
  void setBarTintColor(const Ref<UIColor>& color);
  Ref<UIColor> tintColor() const;
  void setTintColor(const Ref<UIColor>& color);
  bool isTranslucent() const { return translucent_; }
  void setTranslucent(bool translucent) { translucent_ = translucent; }

  // What the back button does; the navigation controller pops.
  void setBackAction(std::function<void()> action) { backAction_ = std::move(action); }

  // The views now showing, for tests and for the controller.
  Ref<UILabel> titleLabel() const { return titleLabel_; }
  Ref<UIButton> backButton() const { return backButton_; }
  const std::vector<Ref<UIView>>& leftItemViews() const { return leftViews_; }
  const std::vector<Ref<UIView>>& rightItemViews() const { return rightViews_; }
  // The back button's text for the current items: the item below's back item title, else its
  // title, else "Back".
  std::string backButtonTitle() const;

  CGSize sizeThatFits(CGSize size) const override;
  void layoutSubviews() override;

 protected:
  void setUp() override;

 private:
  Ref<UIView> viewForItem(const Ref<UIBarButtonItem>& item);
  void rebuild();
  // What the bar shows, summed up, so that a change of any item is noticed at layout.
  std::string signature() const;
  std::string builtSignature_;
  void applyColours();

  std::vector<Ref<UINavigationItem>> items_;
  UIBarStyle barStyle_ = UIBarStyleDefault;
  Ref<UIColor> barTintColor_;
  Ref<UIColor> tintColor_;
  bool translucent_ = true;
  std::function<void()> backAction_;
  Ref<UIView> background_;
  Ref<UIView> hairline_;
  Ref<UILabel> titleLabel_;
  Ref<UIView> titleView_;
  Ref<UIButton> backButton_;
  std::vector<Ref<UIView>> leftViews_;
  std::vector<Ref<UIView>> rightViews_;
};
