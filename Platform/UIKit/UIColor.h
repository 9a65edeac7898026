#pragma once
// Colours of the UI kit: immutable, either a grey level or red, green and blue, each with alpha.

#include <functional>
#include <string>

#include "Platform/CoreGraphics/CGColor.h"

class UIColor : public NSObject {
  NS_CLASS(UIColor, NSObject)
 public:
  UIColor() = default;

  Ref<UIColor> initWithRedGreenBlueAlpha(CGFloat red, CGFloat green, CGFloat blue, CGFloat alpha);
  Ref<UIColor> initWithWhiteAlpha(CGFloat white, CGFloat alpha);
  Ref<UIColor> initWithCGColor(const CGColorRef& color);

  static Ref<UIColor> colorWithRedGreenBlueAlpha(CGFloat red, CGFloat green, CGFloat blue, CGFloat alpha);
  static Ref<UIColor> colorWithWhiteAlpha(CGFloat white, CGFloat alpha);
  static Ref<UIColor> colorWithCGColor(const CGColorRef& color);

  static Ref<UIColor> blackColor();
  static Ref<UIColor> darkGrayColor();
  static Ref<UIColor> lightGrayColor();
  static Ref<UIColor> whiteColor();
  static Ref<UIColor> grayColor();
  static Ref<UIColor> redColor();
  static Ref<UIColor> greenColor();
  static Ref<UIColor> blueColor();
  static Ref<UIColor> cyanColor();
  static Ref<UIColor> yellowColor();
  static Ref<UIColor> magentaColor();
  static Ref<UIColor> orangeColor();
  static Ref<UIColor> purpleColor();
  static Ref<UIColor> brownColor();
  static Ref<UIColor> clearColor();
  static Ref<UIColor> groupTableViewBackgroundColor();

  // The class's colour operations by name ("redColor" answers redColor()), the standard ones and
  // any registered later by additions of the library; nullptr for a name that is none of them.
  static Ref<UIColor> colorForClassSelector(const SEL& selector);
  static void registerClassColorSelector(const SEL& selector, std::function<Ref<UIColor>()> factory);

  Ref<UIColor> colorWithAlphaComponent(CGFloat alpha) const;
  // Every colour has a red-green-blue form (a grey repeats its level); only grey colours answer
  // their white level. Each answers false and leaves the places alone when it cannot answer.
  bool getRedGreenBlueAlpha(CGFloat* red, CGFloat* green, CGFloat* blue, CGFloat* alpha) const;
  bool getWhiteAlpha(CGFloat* white, CGFloat* alpha) const;
  CGFloat alphaComponent() const { return alpha_; }
  bool isGray() const { return gray_; }

  CGColorRef CGColor() const;
  // Make this the fill and stroke colour (set), or one of them, of the current context.
  void set() const;
  void setFill() const;
  void setStroke() const;

  bool isEqual(const NSObject* other) const override;
  std::size_t hash() const override;
  std::string description() const override;
  bool respondsToCopy() const override { return true; }
  Ref<NSObject> copy() const override { return std::const_pointer_cast<NSObject>(self<NSObject>()); }

 private:
  bool gray_ = true;
  CGFloat red_ = 0, green_ = 0, blue_ = 0, alpha_ = 0;
};
