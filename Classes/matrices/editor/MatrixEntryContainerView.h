#pragma once
// The content of a matrix's entry screen: the name, "=" and the matrix at the top (scrolling across
// when wide), the matrix-entry keyboard below. Every key press, step or panel button ends in update,
// which measures the matrix afresh and shows it.

#include "Classes/calculator/keyboard/KeyboardProtocols.h"
#include "Classes/expression/MatrixProtocols.h"
#include "Platform/UIKit/UIView.h"

class Calculation;
class CalculationView;
class CalculationViewScrollView;
class MatrixEntryKeyboardView;
class MatrixView;
class QVEWTAMatrix;

class MatrixEntryContainerView : public UIView, public KeyboardContainerProtocol, public MatrixContainerProtocol {
  NS_CLASS(MatrixEntryContainerView, UIView)
 public:
  Ref<MatrixEntryContainerView> initWithFrameControllerMatrix(CGRect frame,
                                                              const std::shared_ptr<KeyboardDelegate>& controller,
                                                              const Ref<QVEWTAMatrix>& matrix);
  void createScrollView();
  void createNamedMatrixView();
  void createKeyboardViewWithController(const std::shared_ptr<KeyboardDelegate>& controller);

  // Shows the matrix as it now is (measured afresh), with editing off while the size panel is open.
  void update();
  // Opens the size panel.
  void editButtonPressed();
  void setFrame(CGRect frame) override;
  void layoutSubviews() override;

  // The keyboard's top: by the keyboard geometry on a tablet, 246 on a tall phone, else 216.
  CGFloat keyboardViewY() const;
  CGFloat margin() const;
  CGRect keyboardViewFrame() const;
  CGRect scrollViewFrame() const;
  CGRect namedMatrixViewFrame() const;

  // The name and the live matrix; none when the matrix is not one of the named ones.
  Ref<Calculation> calculation() const;
  // The matrix view inside the named-matrix view's output; none when there is none.
  Ref<MatrixView> matrixView() const;

  int32_t entering() const override { return 9; }
  std::shared_ptr<KeyboardDelegate> keyboardController() const override { return controller_.lock(); }
  // The keys edit an entry of the named matrices, not of an expression list.
  Ref<ExpressionList> target() const override { return nullptr; }
  Ref<MatrixExpression> matrix() override;

  Ref<CalculationViewScrollView> scrollView() const { return scrollView_; }
  Ref<CalculationView> namedMatrixView() const { return namedMatrixView_; }
  Ref<MatrixEntryKeyboardView> keyboardView() const { return keyboardView_; }
  bool editingSize() const { return editingSize_; }
  void setEditingSize(bool editing) { editingSize_ = editing; }

 private:
  Weak<KeyboardDelegate> controller_;
  Ref<QVEWTAMatrix> matrix_;
  Ref<CalculationViewScrollView> scrollView_;
  Ref<CalculationView> namedMatrixView_;
  Ref<MatrixEntryKeyboardView> keyboardView_;
  bool editingSize_ = false;
};
