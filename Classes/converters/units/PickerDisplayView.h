#pragma once
// One of the converter's two panes: the amount above its unit's name on the pane's image, right
// aligned in the left pane and left aligned in the right one.

#include <string>

#include "Platform/UIKit/UIView.h"

class UIImageView;
class UILabel;

class PickerDisplayView : public UIView {
  NS_CLASS(PickerDisplayView, UIView)
 public:
  Ref<PickerDisplayView> initWithFrameLeft(CGRect frame, bool left);

  bool isLeft() const { return isLeft_; }
  std::string quantityText() const;
  void setQuantityText(const std::string& text);
  std::string unitName() const;
  void setUnitName(const std::string& name);
  Ref<UILabel> quantityLabel() const { return quantityLabel_; }
  Ref<UILabel> unitNameLabel() const { return unitNameLabel_; }
  Ref<UIImageView> backgroundImageView() const { return backgroundImageView_; }
  void layoutSubviews() override;

 private:
  bool isLeft_ = true;
  Ref<UIImageView> backgroundImageView_;
  Ref<UILabel> quantityLabel_;
  Ref<UILabel> unitNameLabel_;
};
