#pragma once
// The size panel of a matrix's entry screen, over its keyboard: steppers for the rows and the
// columns (1 to 5), the size, and the buttons "zero matrix", "identity matrix" and "OK".

#include "Classes/matrices/editor/IncrementDecrementView.h"

class MatrixExpression;
class UIButton;
class UIFont;
class UILabel;

class MatrixEntryEditView : public QVChildView {
  NS_CLASS(MatrixEntryEditView, QVChildView)
 public:
  static constexpr CGFloat kLeftMargin = 20;
  static constexpr CGFloat kTopMargin = 30;
  static constexpr CGFloat kElementSpacing = 10;

  // The steppers start at the size of the matrix of the nearest container above the parent.
  Ref<MatrixEntryEditView> initWithParentDelegate(const Ref<UIView>& parent,
                                                  const Weak<IncrementDecrementProtocol>& delegate);

  // The size label follows the matrix.
  void update();
  void updateMatrixSizeLabelText();
  void layoutSubviews() override;

  // 36 on a tablet, 18 on a phone.
  static CGFloat fontSize();
  static Ref<UIFont> font();
  // The matrix of the nearest view above that holds one.
  Ref<MatrixExpression> matrix() const;

  CGRect matrixSizeTitleLabelFrame() const;
  CGRect rowsIDViewFrame() const;
  CGRect matrixSizeLabelFrame() const;
  CGRect columnsIDViewFrame() const;
  CGRect clearAllButtonFrame() const;
  CGRect identityMatrixButtonFrame() const;
  CGRect okButtonFrame() const;

  Ref<IncrementDecrementView> rowsIDView() const { return rowsIDView_; }
  Ref<IncrementDecrementView> columnsIDView() const { return columnsIDView_; }
  Ref<UILabel> matrixSizeTitleLabel() const { return matrixSizeTitleLabel_; }
  Ref<UILabel> matrixSizeLabel() const { return matrixSizeLabel_; }
  Ref<UIButton> clearAllButton() const { return clearAllButton_; }
  Ref<UIButton> identityMatrixButton() const { return identityMatrixButton_; }
  Ref<UIButton> okButton() const { return okButton_; }

 private:
  Ref<UILabel> newLabel(const std::string& text);
  Ref<UIButton> newButton(const std::string& title, const std::string& imageName);

  Ref<IncrementDecrementView> rowsIDView_;
  Ref<IncrementDecrementView> columnsIDView_;
  Ref<UILabel> matrixSizeTitleLabel_;
  Ref<UILabel> matrixSizeLabel_;
  Ref<UIButton> clearAllButton_;
  Ref<UIButton> identityMatrixButton_;
  Ref<UIButton> okButton_;
};
