#pragma once
// A row of the table of values for a parametric graph: t at the left, then one line per shown pair
// with "x1(t)=" and its value beside "y1(t)=" and its value.

#include <vector>

#include "Platform/UIKit/UILabel.h"
#include "QVLibrary/Classes/foundation/QVTableViewCell.h"

class UIFont;

// Where a pair's four labels go: A is a pair column's width, B the name's share of it.
struct ParametricValueGeometry {
  CGFloat margin, leftLabelWidth, labelHeight, viewWidth;
  // The right end of the t value label plus the margin.
  CGFloat pairsX() const { return 2 * margin + leftLabelWidth; }
  CGFloat pairWidth() const { return (viewWidth - pairsX() - margin) / 2; }
  CGFloat nameWidth() const;
  CGFloat lineY(size_t pair) const { return (labelHeight + 2) * static_cast<CGFloat>(pair) + 1; }
};

class ParametricValueCell : public QVTableViewCell {
  NS_CLASS(ParametricValueCell, QVTableViewCell)
 public:
  static constexpr const char* kReuseIdentifier = "ParametricValueCell";

  Ref<ParametricValueCell> initWithReuseIdentifier(const std::string& reuseIdentifier);

  Ref<UILabel> tNameLabel() const { return tNameLabel_; }
  Ref<UILabel> tLabel() const { return tLabel_; }
  const std::vector<Ref<UILabel>>& xNameLabelArray() const { return xNameLabelArray_; }
  const std::vector<Ref<UILabel>>& xLabelArray() const { return xLabelArray_; }
  const std::vector<Ref<UILabel>>& yNameLabelArray() const { return yNameLabelArray_; }
  const std::vector<Ref<UILabel>>& yLabelArray() const { return yLabelArray_; }

  // Makes the t labels once and exactly `pairs` label sets, all placed by the geometry.
  void layOutLabels(size_t pairs, const ParametricValueGeometry& geometry, const Ref<UIFont>& font);

 private:
  Ref<UILabel> tNameLabel_;
  Ref<UILabel> tLabel_;
  std::vector<Ref<UILabel>> xNameLabelArray_;
  std::vector<Ref<UILabel>> xLabelArray_;
  std::vector<Ref<UILabel>> yNameLabelArray_;
  std::vector<Ref<UILabel>> yLabelArray_;
};
