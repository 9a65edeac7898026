#pragma once
// A row of the parametric list: one label, "x1(t)=t", inset a little from both sides.

#include "Platform/UIKit/UILabel.h"
#include "QVLibrary/Classes/foundation/QVTableViewCell.h"

class ParametricEquationCell : public QVTableViewCell {
  NS_CLASS(ParametricEquationCell, QVTableViewCell)
 public:
  Ref<ParametricEquationCell> initWithReuseIdentifier(const std::string& reuseIdentifier);
  Ref<UILabel> label() const { return label_; }
  // 2 in a cell wider than 650 points, else 1.
  CGFloat scaleFactor() const;
  void layoutSubviews() override;

 private:
  Ref<UILabel> label_;
};
