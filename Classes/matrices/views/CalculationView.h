#pragma once
// The view of one calculation: the view of its input, "=" and the view of its output, placed by the
// calculation sizer under the sheet's layout. A half without a math object shows nothing.

#include "Classes/matrices/Calculation.h"
#include "QVLibrary/Classes/layout/views/QVReloadableViewProtocol.h"
#include "QVLibrary/Classes/layout/views/QVStyleView.h"

class QVLabel;
class SizerCalculationGeneric;

class CalculationView : public QVStyleView, public CalculationProtocol, public QVReloadableViewProtocol {
  NS_CLASS(CalculationView, QVStyleView)
 public:
  // A view of the receiving class whose sizer is made on first use; the factory's for calculations.
  static Ref<CalculationView> newViewWithParentStylesheetCalculation(const Ref<UIView>& parent,
                                                                     const Ref<QVStyleSheet>& sheet,
                                                                     const Ref<Calculation>& calculation);
  Ref<CalculationView> initWithParentStylesheetCalculationSizer(const Ref<UIView>& parent,
                                                                const Ref<QVStyleSheet>& sheet,
                                                                const Ref<Calculation>& calculation,
                                                                const Ref<SizerCalculationGeneric>& sizer);

  // The three views made again from the calculation.
  void createSubviews();
  void createOperatorView();
  void qvReloadData() override;
  void layoutSubviews() override;
  CGRect leftSideViewFrame();
  CGRect rightSideViewFrame();
  CGRect operatorViewFrame();

  Ref<Calculation> calculation() override { return calculation_; }
  void setCalculation(const Ref<Calculation>& calculation) { calculation_ = calculation; }
  // The calculation sizer: the one given, else a new container made on first use and kept.
  Ref<QVSizer> sizer() override;
  Ref<QVSizer> makeSizer() override;
  Ref<QVSizer> existingSizer() const override;
  Ref<SizerCalculationGeneric> calculationSizer();
  void setSizer(const Ref<SizerCalculationGeneric>& sizer) { sizer_ = sizer; }

  Ref<UIView> leftSideView() const { return leftSideView_; }
  Ref<UIView> rightSideView() const { return rightSideView_; }
  Ref<QVLabel> operatorView() const { return operatorView_; }

 private:
  // The view the factory makes for a half's math object under the named sub-sheet; none for a
  // missing half or object, or for anything that is not a view.
  Ref<UIView> newViewForHalfNamed(const Ref<CalculationHalf>& half, const char* subsheet);

  Ref<Calculation> calculation_;
  Ref<SizerCalculationGeneric> sizer_;
  Ref<UIView> leftSideView_;
  Ref<UIView> rightSideView_;
  Ref<QVLabel> operatorView_;
};
