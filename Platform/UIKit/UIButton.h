#pragma once
// A control with a title, an image and a background image, each chosen per state (highlighted,
// selected, disabled, falling back to the normal state's), laid out centred within its content
// insets. A system button draws its title in the tint colour and dims it while pressed.

#include <map>
#include <string>

#include "Platform/UIKit/UIControl.h"

class UILabel;
class UIImageView;
class UIImage;
class UIColor;

enum UIButtonType : long {
  UIButtonTypeCustom = 0,
  UIButtonTypeSystem = 1,
  UIButtonTypeRoundedRect = UIButtonTypeSystem,
  UIButtonTypeDetailDisclosure = 2,
  UIButtonTypeInfoLight = 3,
  UIButtonTypeInfoDark = 4,
  UIButtonTypeContactAdd = 5,
};

class UIButton : public UIControl {
  NS_CLASS(UIButton, UIControl)
 public:
  // The system's tint: the blue of buttons, bar items and selected tabs.
  static Ref<UIColor> defaultTintColor();

  static Ref<UIButton> buttonWithType(UIButtonType type);
  Ref<UIButton> initWithFrame(CGRect frame);
  UIButtonType buttonType() const { return type_; }

  std::string titleForState(unsigned long state) const;
  void setTitleForState(const std::string& title, unsigned long state);
  Ref<UIColor> titleColorForState(unsigned long state) const;
  void setTitleColorForState(const Ref<UIColor>& color, unsigned long state);
  Ref<UIImage> imageForState(unsigned long state) const;
  void setImageForState(const Ref<UIImage>& image, unsigned long state);
  Ref<UIImage> backgroundImageForState(unsigned long state) const;
  void setBackgroundImageForState(const Ref<UIImage>& image, unsigned long state);

  std::string currentTitle() const { return titleForState(state()); }
  Ref<UIColor> currentTitleColor() const;
  Ref<UIImage> currentImage() const { return imageForState(state()); }
  Ref<UIImage> currentBackgroundImage() const { return backgroundImageForState(state()); }

  Ref<UILabel> titleLabel() const { return titleLabel_; }
  Ref<UIImageView> imageView() const { return imageView_; }
  UIEdgeInsets contentEdgeInsets() const { return contentEdgeInsets_; }
  void setContentEdgeInsets(UIEdgeInsets insets);
  UIEdgeInsets titleEdgeInsets() const { return titleEdgeInsets_; }
  void setTitleEdgeInsets(UIEdgeInsets insets);
  UIEdgeInsets imageEdgeInsets() const { return imageEdgeInsets_; }
  void setImageEdgeInsets(UIEdgeInsets insets);
  Ref<UIColor> tintColor() const;
  void setTintColor(const Ref<UIColor>& color);
  // While highlighted, a soft white glow centred on the button.
  bool showsTouchWhenHighlighted() const { return showsTouchWhenHighlighted_; }
  void setShowsTouchWhenHighlighted(bool shows);

  void setHighlighted(bool highlighted) override;
  void setSelected(bool selected) override;
  void setEnabled(bool enabled) override;

  // Where the background image is drawn: the bounds, unless a subclass says otherwise.
  virtual CGRect backgroundRectForBounds(CGRect bounds) const { return bounds; }

  CGSize sizeThatFits(CGSize size) const override;
  void layoutSubviews() override;
  void drawRect(CGRect rect) override;
  // A "button" with its current title; a "key" when it answers a parameter text.
  std::vector<UIViewScriptText> scriptTexts() const override;

 protected:
  void setUp() override;

 private:
  template <class T>
  static T lookup(const std::map<unsigned long, T>& table, unsigned long state);
  void refresh();
  CGSize titleSize() const;
  CGSize imageSize() const;

  UIButtonType type_ = UIButtonTypeCustom;
  std::map<unsigned long, std::string> titles_;
  std::map<unsigned long, Ref<UIColor>> titleColors_;
  std::map<unsigned long, Ref<UIImage>> images_;
  std::map<unsigned long, Ref<UIImage>> backgroundImages_;
  Ref<UILabel> titleLabel_;
  Ref<UIImageView> imageView_;
  UIEdgeInsets contentEdgeInsets_, titleEdgeInsets_, imageEdgeInsets_;
  Ref<UIColor> tintColor_;
  bool showsTouchWhenHighlighted_ = false;
};
