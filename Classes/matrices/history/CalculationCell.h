#pragma once
// The rows of the matrix calculator's history and of the matrix list: one calculation in a
// horizontal scroller, which takes touches only when the calculation is wider than the row. A
// history row's quarters act as buttons (the display rows' notification); a list row selects itself.

#include "Classes/calculator/screen/DisplayCell.h"
#include "QVLibrary/Classes/foundation/QVScrollView.h"

class Calculation;
class CalculationView;
class QVStyleSheet;
class SizerCalculationGeneric;

// The platform's scroll view already lets its content take touches and cancels them when a drag
// begins; this one only scrolls across.
class CalculationViewScrollView : public QVScrollView {
  NS_CLASS(CalculationViewScrollView, QVScrollView)
 public:
  Ref<CalculationViewScrollView> initWithFrame(CGRect frame);
};

class CalculationCell : public DisplayCellWithButtons {
  NS_CLASS(CalculationCell, DisplayCellWithButtons)
 public:
  static constexpr const char* kReuseIdentifier = "CalculationCell";

  // The old calculation view goes; a new scroller holds a new view of the calculation.
  void createSubviewsWithCalculationStylesheetSizer(const Ref<Calculation>& calculation, const Ref<QVStyleSheet>& sheet,
                                                    const Ref<SizerCalculationGeneric>& sizer);
  void removeSubviews();
  void layoutSubviews() override;
  // Selects the cell's row, as a tap on it would, and tells the table's delegate.
  void selectMe();

  Ref<CalculationViewScrollView> scrollView() const { return scrollView_; }
  Ref<CalculationView> calculationView() const { return calculationView_; }
  Ref<QVStyleSheet> stylesheet() const { return stylesheet_; }
  // A different sheet is passed on to the calculation view.
  void setStylesheet(const Ref<QVStyleSheet>& sheet);
  void updateStyleSheet();
  Ref<Calculation> calculation() const { return calculation_; }
  void setCalculation(const Ref<Calculation>& calculation) { calculation_ = calculation; }
  Ref<SizerCalculationGeneric> sizer() const;
  void setSizer(const Ref<SizerCalculationGeneric>& sizer);

 private:
  Ref<CalculationViewScrollView> scrollView_;
  Ref<CalculationView> calculationView_;
  Ref<QVStyleSheet> stylesheet_;
  Ref<Calculation> calculation_;
};

// A row that a tap anywhere selects.
class SelfSelectingCalculationCell : public CalculationCell {
  NS_CLASS(SelfSelectingCalculationCell, CalculationCell)
 public:
  void wasTappedAtPoint(CGPoint point) override;
};
