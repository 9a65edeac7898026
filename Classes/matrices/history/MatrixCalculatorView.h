#pragma once
// The matrix calculator's view: the calculator view with a second keyboard page of scalar keys one
// view-width to the right of the main keyboard, which slides in over 0.3 seconds and back.

#include "Classes/calculator/screen/CalculatorView.h"
#include "Classes/matrices/editor/MatrixEntryKeyboardView.h"

// The scalar page: the matrix-entry keyboard in entering mode 11, whose back key stands where the
// others have "=". It has no size panel.
class MatrixEntryScalarKeyboardView : public MatrixEntryKeyboardView {
  NS_CLASS(MatrixEntryScalarKeyboardView, MatrixEntryKeyboardView)
 public:
  int32_t entering() const override { return 11; }
};

class MatrixCalculatorView : public CalculatorView {
  NS_CLASS(MatrixCalculatorView, CalculatorView)
 public:
  // 0 the main keyboard showing, 1 the scalar page; 2 and 3 moving, with the main keyboard or the
  // scalar page in its resting place.
  enum ViewState : int32_t { kMainShowing = 0, kScalarShowing = 1, kMovingFromMain = 2, kMovingFromScalar = 3 };

  void createSubviews() override;
  void createScalarKeyboardView();
  // The main keyboard's frame, a view-width to the left while the scalar page is the visible one.
  CGRect keyboardViewFrame() const override;
  // Always a view-width right of the main keyboard.
  CGRect scalarKeyboardViewFrame() const;
  bool visibleKeyboardIsMainKeyboard() const;
  void layoutSubviews() override;
  void layoutImmediately();
  // Only the keyboard off screen is hidden; both show while they move.
  void updateHidden();
  // Slides the scalar page in (YES) or out (NO); a request that does not start from the resting
  // state it leaves (also one made while moving) is ignored.
  void animateScalarKeyboardToShowing(bool showing);

  int32_t viewState() const { return viewState_; }
  Ref<MatrixEntryScalarKeyboardView> scalarKeyboardView() const { return scalarKeyboardView_; }

 private:
  int32_t viewState_ = kMainShowing;
  Ref<MatrixEntryScalarKeyboardView> scalarKeyboardView_;
};
