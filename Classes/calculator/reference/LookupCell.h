#pragma once
// A row of the reference and help lists: a wrapped title with an optional wrapped hint under it,
// the two centred together, and a height computed from both texts. The reference entry screen's
// title and expander rows are LookupCells too.

#include <string>

#include "QVLibrary/Classes/foundation/QVTableViewCell.h"

class QVLabel;
class UIFont;

class LookupCell : public QVTableViewCell {
  NS_CLASS(LookupCell, QVTableViewCell)
 public:
  static constexpr UIEdgeInsets titleLabelEdgeInsets{1, 10, 1, 25};  // top, left, bottom, right
  static constexpr CGFloat ySlop = 14;
  static constexpr CGFloat minHeight = 44;
  static constexpr CGFloat titleLabelToHintLabelDY = 2;

  // The cell, then its title label (black) and hint label (dark slate), both wrapping without a
  // line limit, added to the cell itself.
  Ref<LookupCell> initWithStyleReuseIdentifier(UITableViewCellStyle style, const std::string& reuseIdentifier);

  Ref<QVLabel> titleLabel() const { return titleLabel_; }
  Ref<QVLabel> hintLabel() const { return hintLabel_; }
  std::string hint() const;
  void setHint(const std::string& hint);

  // The height of the text wrapped with the font within the width less the side insets (and 2000
  // points of height); a hint's is 0 when it is empty.
  static CGFloat titleHeightWithTextWidthFont(const std::string& text, CGFloat width, const Ref<UIFont>& font);
  static CGFloat hintHeightWithTextWidthHintFont(const std::string& hint, CGFloat width, const Ref<UIFont>& hintFont);
  // At least minHeight: both heights, the slop and the top and bottom insets, and the gap between
  // the labels when there is a hint.
  static CGFloat rowHeightWithTextHintWidthFontHintFont(const std::string& text, const std::string& hint, CGFloat width,
                                                        const Ref<UIFont>& font, const Ref<UIFont>& hintFont);
  // The same measures for the cell's own labels at the cell's width.
  CGFloat titleHeight() const;
  CGFloat hintHeight() const;

  void layoutSubviews() override;

 private:
  void createTitleLabel();
  void createHintLabel();
  Ref<QVLabel> titleLabel_;
  Ref<QVLabel> hintLabel_;
};
