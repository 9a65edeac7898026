#pragma once
// A stepper: "+" above "-", counting a quantity between a minimum and a maximum. Each press tells
// the delegate, whether or not the count could move, so that the delegate may ask its own object.

#include "QVLibrary/Classes/foundation/QVChildView.h"

class UIButton;

class IncrementDecrementProtocol {
 public:
  virtual ~IncrementDecrementProtocol() = default;
  virtual void incrementButtonPressed(const Ref<NSObject>& sender) = 0;
  virtual void decrementButtonPressed(const Ref<NSObject>& sender) = 0;
};

class IncrementDecrementView : public QVChildView {
  NS_CLASS(IncrementDecrementView, QVChildView)
 public:
  Ref<IncrementDecrementView> initWithParentQuantityMinMaxDelegate(const Ref<UIView>& parent, NSInteger quantity,
                                                                   NSInteger min, NSInteger max,
                                                                   const Weak<IncrementDecrementProtocol>& delegate);

  // One up while below the maximum; answers whether it moved.
  bool increment();
  // One down while above the minimum; answers whether it moved.
  bool decrement();
  void incrementButtonPressed();
  void decrementButtonPressed();
  void layoutSubviews() override;
  // The upper and lower halves of the bounds, inset by 4 points across and 3 down.
  CGRect incrementButtonFrame() const;
  CGRect decrementButtonFrame() const;

  NSInteger quantity() const { return quantity_; }
  void setQuantity(NSInteger quantity) { quantity_ = quantity; }
  NSInteger min() const { return min_; }
  NSInteger max() const { return max_; }
  Ref<UIButton> incrementButton() const { return incrementButton_; }
  Ref<UIButton> decrementButton() const { return decrementButton_; }

 private:
  void createButtons();

  NSInteger quantity_ = 0;
  NSInteger min_ = 0;
  NSInteger max_ = 0;
  Weak<IncrementDecrementProtocol> delegate_;
  Ref<UIButton> incrementButton_;
  Ref<UIButton> decrementButton_;
};
