#pragma once
// The matrix calculator: expressions over the named matrices typed on the matrix keyboard, each "="
// adding the input and its value to a history of at most 25 rows. "scal" slides in a page of scalar
// keys and "back" returns; "op" opens the matrix functions, "def" the list of matrices, "help" the
// help text and "done" goes back. Holding a matrix key shows that matrix without typing it. The
// entry line and the history are the application model's, so leaving the screen keeps both.

#include "Classes/calculator/screen/CalculatorViewController.h"

class CalculationList;
class CalculationListTableViewManager;
class CalculatorStyleSheet;
class MatrixCalculatorView;
class QVRemoveOnTapChildView;

class MatrixCalculatorViewController : public CalculatorViewController {
  NS_CLASS(MatrixCalculatorViewController, CalculatorViewController)
 public:
  // In entering mode 10, editing the model's matrix entry line.
  Ref<MatrixCalculatorViewController> init() { return initForEntering(10); }
  Ref<MatrixCalculatorViewController> initForEntering(int32_t mode);
  Ref<UIViewController> initByName() override { return init(); }

  bool shouldHideNavigationBar() const override { return true; }
  Ref<CalculationList> calculationList() const;
  // The history's manager and the view when they are of the matrix calculator's classes; nil after
  // the soft-assertion line otherwise.
  Ref<CalculationListTableViewManager> calculationListTableViewManager() const;
  Ref<MatrixCalculatorView> matrixCalculatorView() const;
  Ref<CalculatorView> initializedCalculatorView() override;
  void viewDidLoad() override;
  void createTableView();

  void qvHandleUserInputWithObject(const Ref<NSObject>& object) override;
  // Evaluates the entry and adds it with its value (an error value too) to the history; an empty
  // entry adds nothing.
  void equalsButtonPressed() override;
  // The third clear in a row empties the history; the named matrices stay.
  void clearAll() override;
  // A tap on the left quarter of a history row types that row's input again; the value's quarter
  // types nothing (values are not tokens).
  void displayTableViewButtonPressed(const Ref<NSNotification>& notification) override;
  // Holding a matrix key shows the matrix above the key (or to its left when there is no room above)
  // until it is tapped; the key's release then types nothing.
  bool buttonPressedLong(const Ref<CalculatorButton>& key) override;

  void helpButtonPressed();
  void matrixFunctionButtonPressed();
  void defineButtonPressed();
  void doneButtonPressed();
  void scalarButtonPressed();
  void backButtonPressed();
  static Ref<CalculatorStyleSheet> longPressStyleSheet();
  // The long press's preview while it shows.
  Ref<QVRemoveOnTapChildView> matrixPreview() const { return matrixPreview_.lock(); }

 private:
  Weak<QVRemoveOnTapChildView> matrixPreview_;
};
