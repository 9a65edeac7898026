#pragma once
// One labelled entry of the triangle solver's grid: "a=" and a field for the measure of its datum
// key, with "°" after an angle. A computed value shows in red, a typed one in black.

#include <string>

#include "Platform/UIKit/UITextField.h"
#include "Platform/UIKit/UIView.h"

class DoubleWithSource;
class UILabel;

// A field that knows which measure it edits.
class TextFieldControllingKeyValue : public UITextField {
  NS_CLASS(TextFieldControllingKeyValue, UITextField)
 public:
  Ref<TextFieldControllingKeyValue> initWithFrameDelegate(CGRect frame, const Weak<UITextFieldDelegate>& delegate);
  const std::string& key() const { return key_; }
  void setKey(const std::string& key) { key_ = key; }
  // The width of the text in the field's font, at most the field's width less 6.
  CGFloat textWidth() const;

 private:
  std::string key_;
};

class TriangleDatumView : public UIView {
  NS_CLASS(TriangleDatumView, UIView)
 public:
  Ref<TriangleDatumView> initWithFrameDelegateKey(CGRect frame, const Weak<UITextFieldDelegate>& delegate,
                                                  const std::string& key);

  Ref<DoubleWithSource> datum() const { return datum_; }
  void setDatum(const Ref<DoubleWithSource>& datum) { datum_ = datum; }
  bool isAngle() const { return isAngle_; }
  void setIsAngle(bool angle);
  Ref<UILabel> nameLabel() const { return nameLabel_; }
  Ref<TextFieldControllingKeyValue> valueTextField() const { return valueTextField_; }
  Ref<UILabel> degreesLabel() const { return degreesLabel_; }

  void update();
  // The datum's value, red when it was computed.
  void updateText();
  // "°" after an angle whose field holds text and is not being edited.
  void updateDegreesLabel();
  void resign();

  void layoutSubviews() override;
  // A touch beside the field starts editing it.
  void touchesEnded(const UITouchSet& touches, UIEvent* event) override;

  CGRect labelFrame() const;
  CGRect textFieldFrame() const;
  CGRect degreesLabelFrame() const;
  // 2 on a tablet, 1 on a phone.
  static CGFloat qvqv_scaleFactor();

 private:
  Ref<DoubleWithSource> datum_;
  bool isAngle_ = false;
  Ref<UILabel> nameLabel_;
  Ref<TextFieldControllingKeyValue> valueTextField_;
  Ref<UILabel> degreesLabel_;
};
