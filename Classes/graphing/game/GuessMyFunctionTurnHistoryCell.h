#pragma once
// A finished turn in the game's history: the hidden function, "yes" or "no", and for a solved turn
// the number of guesses it took. A turn given up is drawn in the "failed" style. The columns are
// placed from the window's width, so the history's header lines up with them.

#include "Platform/UIKit/UIView.h"
#include "QVLibrary/Classes/foundation/QVTableViewCell.h"

class CalculatorStyleSheet;
class GuessMyFunctionGameTurnHistory;
class QVLabel;
class QVStyleSheet;

class GuessMyFunctionTurnHistoryCell : public QVTableViewCell {
  NS_CLASS(GuessMyFunctionTurnHistoryCell, QVTableViewCell)
 public:
  Ref<GuessMyFunctionTurnHistoryCell> initWithStyleReuseIdentifierTurnHistory(
      UITableViewCellStyle style, const std::string& reuseIdentifier, const Ref<GuessMyFunctionGameTurnHistory>& turn);

  Ref<GuessMyFunctionGameTurnHistory> turnHistory() const { return turnHistory_; }
  // A new turn for a reused cell: its views are made again.
  void setTurnHistory(const Ref<GuessMyFunctionGameTurnHistory>& turn);
  Ref<UIView> mysteryExpressionView() const { return mysteryExpressionView_; }
  Ref<QVLabel> resultLabel() const { return resultLabel_; }
  Ref<QVLabel> nGuessesLabel() const { return nGuessesLabel_; }
  // A turn given up records the not-found count.
  bool turnWasGivenUp() const;
  Ref<QVStyleSheet> stylesheet() const;

  void createSubviews();
  void createMysteryExpressionView();
  void createResultLabel();
  void createNGuessesLabel();

  // --- Columns, for a window `width` points wide (the current window's by default) ---
  static CGFloat windowWidth();
  static bool isTablet();
  static CGFloat nGuessesLabelWidth();
  static CGFloat resultLabelWidth();
  static CGFloat nGuessesLabelX(CGFloat width = windowWidth());
  static CGFloat resultLabelX(CGFloat width = windowWidth());
  static CGFloat mysteryExpressionViewX();
  // trunc(width) / 60 in whole points, kept within 5 to 10.
  static CGFloat labelSpacing(CGFloat width = windowWidth());
  static CGFloat mysteryExpressionViewWidth(CGFloat width = windowWidth());
  CGRect resultLabelFrame() const;
  CGRect nGuessesLabelFrame() const;
  CGRect mysteryExpressionViewFrame() const;

  void layoutSubviews() override;

 private:
  Ref<GuessMyFunctionGameTurnHistory> turnHistory_;
  Ref<UIView> mysteryExpressionView_;
  Ref<QVLabel> resultLabel_;
  Ref<QVLabel> nGuessesLabel_;
};
