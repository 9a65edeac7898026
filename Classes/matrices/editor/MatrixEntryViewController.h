#pragma once
// The entry screen of one named matrix: the keys type into the entry at the cursor, the arrow keys
// walk through the entries, "size" opens the size panel and "save" goes back. Every change is made
// to the named matrix itself, so the calculator sees it at once and it is saved with the model.

#include "Classes/calculator/keyboard/ViewControllerWithKeyboard.h"
#include "Classes/matrices/editor/IncrementDecrementView.h"

class MatrixEntryContainerView;
class MatrixEntryEditView;
class MatrixView;
class QVEWTAMatrix;

class MatrixEntryViewController : public ViewControllerWithKeyboard, public IncrementDecrementProtocol {
  NS_CLASS(MatrixEntryViewController, ViewControllerWithKeyboard)
 public:
  Ref<MatrixEntryViewController> initWithMatrix(const Ref<QVEWTAMatrix>& matrix);
  Ref<UIViewController> initByName() override { return initWithMatrix(nullptr); }

  // A navigation bar on a tablet only.
  static bool hasNavBar();
  void viewDidLoad() override;
  void createContainerView();
  void setupEditView();
  void viewWillAppear(bool animated) override;
  void viewDidAppear(bool animated) override;
  void layoutView();
  CGRect contentFrame();

  void updateDisplay() override;
  void update();
  int32_t entering() const override { return 9; }
  // The entry at the cursor; none when there is no matrix view.
  std::shared_ptr<QVInputProtocol> editingObject() override;
  void qvHandleUserInputWithObject(const Ref<NSObject>& object) override;
  void editButtonPressed();
  void saveButtonPressed();
  // At the start of an entry the cursor goes on to the previous entry; at its end to the next.
  void leftButtonPressed() override;
  void rightButtonPressed() override;
  // The third clear in a row, and "zero matrix": every entry empty, the size kept.
  void clearAll() override;
  void setIdentityMatrix();
  void okButtonPressed();
  void incrementButtonPressed(const Ref<NSObject>& sender) override;
  void decrementButtonPressed(const Ref<NSObject>& sender) override;

  Ref<QVEWTAMatrix> matrix() const { return matrix_; }
  Ref<MatrixEntryContainerView> matrixEntryContainerView() const { return container_; }
  Ref<MatrixView> matrixView() const;
  Ref<MatrixEntryEditView> matrixEntryEditView() const;

 private:
  Ref<QVEWTAMatrix> matrix_;
  Ref<MatrixEntryContainerView> container_;
};
