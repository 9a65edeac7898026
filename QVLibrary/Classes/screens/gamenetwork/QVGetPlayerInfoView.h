#pragma once
// A picker of player names: the names entered on this device, then "Player N" for this player's
// number, then "enter" for a new name. Subclasses give the picker its place.

#include "Platform/UIKit/UIPickerView.h"
#include "Platform/UIKit/UITextField.h"
#include "Platform/UIKit/UIView.h"

class QVGetPlayerInfoView : public UIView, public UIPickerViewDataSource, public UIPickerViewDelegate {
  NS_CLASS(QVGetPlayerInfoView, UIView)
 public:
  static constexpr CGFloat rowHeight = 40;

  Ref<QVGetPlayerInfoView> initWithFrame(CGRect frame);
  // The empty rectangle here.
  virtual CGRect pickerFrame() const { return CGRectZero; }

  const Ref<UIPickerView>& pickerView() const { return pickerView_; }
  const Ref<UITextField>& textField() const { return textField_; }
  void setTextField(const Ref<UITextField>& field) { textField_ = field; }
  const Ref<UIView>& backgroundView() const { return backgroundView_; }
  void setBackgroundView(const Ref<UIView>& view) { backgroundView_ = view; }
  long playerNumber() const { return playerNumber_; }
  void setPlayerNumber(long number) { playerNumber_ = number; }

  NSInteger numberOfComponentsInPickerView(const Ref<UIPickerView>&) override { return 1; }
  NSInteger pickerViewNumberOfRowsInComponent(const Ref<UIPickerView>& picker, NSInteger component) override;
  CGFloat pickerViewRowHeightForComponent(const Ref<UIPickerView>&, NSInteger) override { return rowHeight; }
  std::optional<std::string> pickerViewTitleForRowForComponent(const Ref<UIPickerView>& picker, NSInteger row,
                                                               NSInteger component) override;

 private:
  Ref<UIPickerView> pickerView_;
  Ref<UITextField> textField_;
  Ref<UIView> backgroundView_;
  long playerNumber_ = 0;
};
