#pragma once
// A row of the inequality list: the inequality as typed, or "Tap to Enter" while it is empty.

#include "Platform/UIKit/UILabel.h"
#include "QVLibrary/Classes/foundation/QVTableViewCell.h"

class InequalityTokens;

class InequalityCell : public QVTableViewCell {
  NS_CLASS(InequalityCell, QVTableViewCell)
 public:
  Ref<InequalityCell> initWithInequality(const Ref<InequalityTokens>& inequality);
  Ref<UILabel> inequalityLabel() const { return inequalityLabel_; }
  Ref<InequalityTokens> inequalityTokens() const { return inequalityTokens_; }
  void updateText();
  // The inequality rows' font size of the model's font-size mode: 20, 26, 40 or 52 points.
  static CGFloat baseFontSize();
  void layoutSubviews() override;

 private:
  Ref<UILabel> inequalityLabel_;
  Ref<InequalityTokens> inequalityTokens_;
};
