#pragma once
// A row of an equation list, laid out in its content view: the entry's name ("y1(x)="), its input text wrapped over as
// many lines as it needs, and for implicit functions "= " with the level-curve heights. The name lines up with the
// first line of a centred multi-line equation. The switch slot is never filled.

#include "Platform/UIKit/NSIndexPath.h"
#include "Platform/UIKit/UILabel.h"
#include "QVLibrary/Classes/foundation/QVTableViewCell.h"

class UISwitch;

class EquationCell : public QVTableViewCell {
  NS_CLASS(EquationCell, QVTableViewCell)
 public:
  static constexpr CGFloat leftMargin = 10;

  Ref<EquationCell> initWithReuseIdentifier(const std::string& reuseIdentifier);

  Ref<UILabel> variableLabel() const { return variableLabel_; }
  Ref<UILabel> equationLabel() const { return equationLabel_; }
  Ref<UILabel> equalsZeroLabel() const { return equalsZeroLabel_; }
  Ref<UISwitch> onOffSwitch() const { return onOffSwitch_; }
  Ref<NSIndexPath> indexPath() const { return indexPath_; }
  void setIndexPath(const Ref<NSIndexPath>& indexPath) { indexPath_ = indexPath; }
  // The three labels in one colour.
  void setTextColor(const Ref<UIColor>& color);

  // The equation rows' font size of the model's font-size mode: 20, 26, 40 or 40 points.
  static CGFloat baseFontSize();
  // The room the labels share: the content view, narrowed by an accessory.
  CGRect contentBounds() const;
  // 2 in a cell wider than 650 points, else 1.
  CGFloat scaleFactor() const;
  // What the name and the heights leave of the width for the equation; never negative.
  CGFloat maxEquationLabelWidth() const;
  CGFloat equationLabelTextHeight() const;
  CGRect variableLabelFrame() const;
  CGRect equationLabelFrame() const;
  CGRect equalsZeroLabelFrame() const;

  void layoutSubviews() override;

 private:
  Ref<UILabel> variableLabel_;
  Ref<UILabel> equationLabel_;
  Ref<UILabel> equalsZeroLabel_;
  Ref<UISwitch> onOffSwitch_;
  Ref<NSIndexPath> indexPath_;
};
