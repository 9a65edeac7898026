#pragma once
// An entry label that answers taps (the matrix entries): its own tap recogniser recognises together
// with others, and under a static sheet it never becomes first responder.

#include "Classes/calculator/screen/CalculatorLabel.h"
#include "Platform/UIKit/UIGestureRecognizer.h"

class UnpreventableTapRecognizer;

class CalculatorTouchLabel : public CalculatorLabel, public UIGestureRecognizerDelegate {
  NS_CLASS(CalculatorTouchLabel, CalculatorLabel)
 public:
  Ref<CalculatorTouchLabel> initWithFrameModelStylesheet(CGRect frame, const std::shared_ptr<QVInputProtocol>& model,
                                                         const Ref<QVStyleSheet>& sheet);
  // Replaces the label's tap recogniser by a new one.
  void createTapRecognizer();
  Ref<UnpreventableTapRecognizer> tapRecognizer() const { return tapRecognizer_; }
  // The tap's action; the tap's effect is the first responder it gives. A matrix entry also moves
  // its matrix's editing cell.
  virtual void pressed(const Ref<UIGestureRecognizer>&) {}

  bool gestureRecognizerShouldBegin(const Ref<UIGestureRecognizer>&) override { return true; }
  bool gestureRecognizerShouldReceiveTouch(const Ref<UIGestureRecognizer>&, const Ref<UITouch>&) override {
    return true;
  }
  bool gestureRecognizerShouldRecognizeSimultaneouslyWithGestureRecognizer(const Ref<UIGestureRecognizer>& asking,
                                                                           const Ref<UIGestureRecognizer>&) override;

  bool canBecomeFirstResponder() const override;
  bool becomeFirstResponder() override;

 private:
  Ref<UnpreventableTapRecognizer> tapRecognizer_;
};
