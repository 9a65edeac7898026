#pragma once
// The row views of the converter's wheels and the clear overlay laid over them. The picker is
// drawn scaled on a tablet; each row view is given the reverse scale, so that its text and icon
// show at their own size.

#include <string>

#include "Classes/converters/units/UnitConverterLayout.h"
#include "Platform/UIKit/UIView.h"

class UIImageView;
class UILabel;

// One row of the quantity wheel: the quantity's icon above its name.
class WhatComponentView : public UIView {
  NS_CLASS(WhatComponentView, UIView)
 public:
  static constexpr CGFloat externalWidth = UnitConverterLayout::quantityRowWidth;
  static constexpr CGFloat externalHeight = UnitConverterLayout::wheelRowHeight;
  static constexpr CGFloat minimumFontSize = 9.5;

  Ref<WhatComponentView> initWithFrame(CGRect frame);
  const std::string& unitName() const { return unitName_; }
  // A new name shows in the label and loads the icon "<name in lower case>icon" ("@2x" on a
  // tablet).
  void setUnitName(const std::string& name);
  Ref<UILabel> label() const { return label_; }
  Ref<UIImageView> iconView() const { return iconView_; }
  // The size at which the label's text fits 94% of the row: f, or less for a long name, never
  // below 9.5 points.
  static CGFloat fittingFontSize(const std::string& text, CGFloat f, CGFloat labelWidth);
  void layoutSubviews() override;

 protected:
  void setUp() override;

 private:
  std::string unitName_;
  Ref<UILabel> label_;
  Ref<UIImageView> iconView_;
};

// One row of a unit wheel: the unit's name, on two lines when it needs them.
class ConversionComponentView : public UIView {
  NS_CLASS(ConversionComponentView, UIView)
 public:
  Ref<ConversionComponentView> initWithFrame(CGRect frame);
  Ref<UILabel> centerLabel() const { return centerLabel_; }
  void layoutSubviews() override;

 protected:
  void setUp() override;

 private:
  Ref<UILabel> centerLabel_;
};

// A clear view that lets every touch through.
class TransparentView : public UIView {
  NS_CLASS(TransparentView, UIView)
 public:
  Ref<TransparentView> initWithFrame(CGRect frame);
  Ref<UIView> hitTestWithEvent(CGPoint, UIEvent*) override { return nullptr; }

 protected:
  void setUp() override;
};
