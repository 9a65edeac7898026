#pragma once
// The keyboard of a matrix's entry screen (and, through its subclass, the matrix calculator's
// scalar page): the calculator keyboard whose keys report to the screen given at creation, with
// the size panel over it while the panel is open.

#include "Classes/calculator/keyboard/KeyboardView.h"

class MatrixEntryEditView;

class MatrixEntryKeyboardView : public KeyboardView {
  NS_CLASS(MatrixEntryKeyboardView, KeyboardView)
 public:
  // With the size panel, closed, whose steppers tell the controller.
  Ref<MatrixEntryKeyboardView> initWithParentFrameController(const Ref<UIView>& parent, CGRect frame,
                                                             const std::shared_ptr<KeyboardDelegate>& controller);
  // Without a size panel.
  Ref<MatrixEntryKeyboardView> initWithParentFrameDelegate(const Ref<UIView>& parent, CGRect frame,
                                                           const std::shared_ptr<KeyboardDelegate>& delegate);

  std::shared_ptr<KeyboardDelegate> delegate() const override;
  void setDelegate(const std::shared_ptr<KeyboardDelegate>& delegate) { delegate_ = delegate; }

  void createEditView();
  // Opens the size panel.
  void editButtonPressed();
  bool editViewIsShowing() const { return editViewIsShowing_; }
  void setEditViewIsShowing(bool showing);
  // The keys, then the panel in front: over the keys while open, a screen's width to the right
  // otherwise.
  void layoutSubviews() override;
  void layoutEditView();
  CGRect editViewFrame() const;
  Ref<MatrixEntryEditView> editView() const { return editView_; }

 private:
  Weak<KeyboardDelegate> delegate_;
  Ref<MatrixEntryEditView> editView_;
  bool editViewIsShowing_ = false;
};
