#pragma once
// A view that draws the axes, tick marks, grid lines and tick labels of its graph window. The tick
// labels are subviews, replaced at every drawing.

#include <vector>

#include "Classes/graphing/QVGraphInfo.h"
#include "Platform/UIKit/UIView.h"

class UIColor;
class UILabel;

class HXViewWithGraphInfo : public UIView {
  NS_CLASS(HXViewWithGraphInfo, UIView)
 public:
  // The window; subclasses answer (the base reports and answers the all-zero window).
  virtual QVGraphInfo graphInfo();

  // x = 0 when vertical, else y = 0, stroked in the current context.
  void drawAxisVerticalColorWidth(bool vertical, const Ref<UIColor>& color, float width);
  void drawAxesWithColorWidth(const Ref<UIColor>& color, float width);
  void getRidOfHashmarkLabels();
  // Both axes' marks, grid lines and labels by the default 1-2-5 setup; the labels become
  // subviews, those of the previous drawing removed first.
  void drawDefaultHashmarksWithMarkColorGridlineTypeGridlineColorMarkLengthMaxMarks(const Ref<UIColor>& markColor,
                                                                                    int gridlineType,
                                                                                    const Ref<UIColor>& gridlineColor,
                                                                                    float markLength, double maxMarks);
  const std::vector<Ref<UILabel>>& hashmarkLabelArray() const { return hashmarkLabelArray_; }

 protected:
  void setUp() override;

 private:
  std::vector<Ref<UILabel>> hashmarkLabelArray_;
};
