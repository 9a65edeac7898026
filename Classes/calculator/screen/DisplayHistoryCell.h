#pragma once
// One row of the calculator's history: the typed input on the upper line (scrolling sideways when
// it is long, with any warning of the evaluation at its right), the value on the lower line. The
// value is computed when the row is set up, unless the parsed expression keeps it. A row scrolled
// sideways keeps its position in the history entry itself.

#include "Classes/calculator/screen/DisplayCell.h"
#include "Platform/UIKit/UIScrollView.h"

class ExpressionWithTokenArray;

inline constexpr const char* kDisplayHistoryCellContentOffsetXAttribute = "DisplayHistoryCellContentOffsetX";

class DisplayHistoryCell : public DisplayCellWithButtons, public UIScrollViewDelegate {
  NS_CLASS(DisplayHistoryCell, DisplayCellWithButtons)
 public:
  Ref<DisplayHistoryCell> initWithStyleReuseIdentifier(UITableViewCellStyle style, const std::string& reuseIdentifier);

  void setupWithEWTA(const Ref<ExpressionWithTokenArray>& entry);
  void layoutSubviews() override;
  // Keeps a sideways scroll in the entry (not while the row is being set up).
  void scrollViewDidScroll(const Ref<UIScrollView>& scrollView) override;

  Ref<UILabel> inputLabel() const { return inputLabel_; }
  Ref<UILabel> outputLabel() const { return outputLabel_; }
  Ref<UILabel> warningLabel() const { return warningLabel_; }
  Ref<UIScrollView> inputLabelScrollView() const { return inputLabelScrollView_; }
  Ref<ExpressionWithTokenArray> expressionWithTokenArray() const { return expressionWithTokenArray_; }

  // The font size of a row of the height: 15/38 of it, larger with the large-font setting.
  static CGFloat fontSizeForRowHeight(CGFloat height);

 private:
  Ref<UILabel> inputLabel_, outputLabel_, warningLabel_;
  Ref<UIScrollView> inputLabelScrollView_;
  Ref<ExpressionWithTokenArray> expressionWithTokenArray_;
  bool settingUp_ = false;
};
