#pragma once
// The entry grid of the triangle solver: the sides a, b, c in the first column, the angles A, B, C
// in the second, and the area below them.

#include <map>
#include <string>

#include "Platform/UIKit/UITextField.h"
#include "Platform/UIKit/UIView.h"

class TriangleDatumView;
class UILabel;

class TriangleDataView : public UIView {
  NS_CLASS(TriangleDataView, UIView)
 public:
  // Each field gets the delegate; the measures are those of the current triangle.
  Ref<TriangleDataView> initWithFrameDelegate(CGRect frame, const Weak<UITextFieldDelegate>& delegate);

  void layoutSubviews() override;
  CGRect datumViewFrameForColumnRow(int column, int row) const;
  CGRect areaLabelFrame() const;

  void updateText();
  // "area=…" in red while the area is known, else nothing.
  void updateAreaLabel();
  void respondersResign();

  Ref<TriangleDatumView> datumViewForKey(const std::string& key) const;
  Ref<UILabel> areaLabel() const { return areaLabel_; }

 private:
  std::map<std::string, Ref<TriangleDatumView>> datumViewDictionary_;
  Ref<UILabel> areaLabel_;
};
