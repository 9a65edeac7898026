#pragma once
// The one-line entry label of the main calculator (and of the statistics grid's cells): a plain
// label showing an input model's text between an optional prefix and suffix, with a blinking
// cursor bar of its own placed from the text's measured widths. Taps and long presses become
// fractional positions in the shown text, handed to the delegate; during a long press a loupe
// shows the text under the finger at twice its size.

#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "Classes/calculator/screen/EntryLabelCore.h"
#include "Classes/calculator/screen/HXInteractiveLabelDelegate.h"
#include "Platform/Foundation/NSRange.h"
#include "Platform/UIKit/UILabel.h"
#include "QVLibrary/Classes/foundation/QVContentStringProtocol.h"
#include "QVLibrary/Classes/layout/QVSizer.h"
#include "QVLibrary/Classes/layout/QVStyleSheet.h"

class QVInputProtocol;
class HXCursorView;
class HXMagnifyingGlassView;
class UIColor;
class UIGestureRecognizer;
class UITapGestureRecognizer;
class UILongPressGestureRecognizer;

class HXInteractiveLabel : public UILabel,
                           public QVSizable,
                           public QVStyled,
                           public QVCacheClearingProtocol,
                           public QVKeyInput,
                           public QVContentStringProtocol,
                           public QVSetTextAlignment {
  NS_CLASS(HXInteractiveLabel, UILabel)
 public:
  static constexpr double kLongPressDuration = 0.25;

  Ref<HXInteractiveLabel> initWithFrameModelStylesheet(CGRect frame, const std::shared_ptr<QVInputProtocol>& model,
                                                       const Ref<QVStyleSheet>& sheet);

  std::shared_ptr<QVInputProtocol> model() const { return core_.model; }
  void setModel(const std::shared_ptr<QVInputProtocol>& model) { core_.model = model; }
  Ref<QVStyleSheet> stylesheet() const override { return core_.stylesheet; }
  void setStylesheet(const Ref<QVStyleSheet>& sheet) override;
  void updatePropertiesWithStyleSheet();
  std::weak_ptr<HXInteractiveLabelDelegate> interactiveLabelDelegate() const { return delegate_; }
  void setInteractiveLabelDelegate(const std::weak_ptr<HXInteractiveLabelDelegate>& d) { delegate_ = d; }
  const std::optional<std::string>& lastKnownPrefix() const { return core_.lastKnownPrefix; }

  // --- The text and the cursor ---
  void updateWithCursorPrefixSuffix(bool showCursor, const std::string& prefix, const std::string& suffix);
  void updateWithCursor(bool showCursor);
  virtual bool shouldDisplayZeroIfEmptyText() const { return false; }
  // First responder (where the label is in a window), the focus at the cursor, the bar there,
  // blinking again from the start.
  void setupCursor();
  void removeCursor();
  void createCursorView();
  NSRange focusRange() const { return focusRange_; }
  // A different range is kept, and the loupe's picture is made again.
  void setFocusRange(NSRange range);
  Ref<UIView> focusView() const { return focusView_; }

  bool canBecomeFirstResponder() const override { return true; }
  // Giving up first responder removes the loupe and the cursor.
  bool resignFirstResponder() override;
  // The Next key of a system keyboard.
  long returnKeyType() const { return 4; }

  // --- Changes that reset the measured width ---
  void setText(const std::string& text) override;
  void setFont(const Ref<UIFont>& font) override;
  // The sheet's text attributes over the whole text.
  void setAttributedText(const Ref<NSAttributedString>& text) override;
  void clearCache() override { cacheTextWidth_ = -std::numeric_limits<CGFloat>::infinity(); }
  // Passed on only when it differs.
  void setTextAlignment(NSTextAlignment alignment) override;
  void qvSetTextAlignment(NSInteger alignment) override;

  Ref<QVSizer> makeSizer() override;

  // --- Text and typing ---
  std::string qvContentString() const override;
  bool qvHasText() override { return !qvContentString().empty(); }
  void qvInsertText(const std::string& text) override;
  void qvDeleteBackward() override;

  // --- Geometry, in the label's points ---
  CGFloat textWidth();
  CGFloat widthOfSubstringToIndex(NSUInteger index);
  CGFloat textX();
  CGFloat cursorXForPosition(NSUInteger position);
  CGRect cursorFrameForPosition(NSUInteger position);
  CGRect desiredFocusFrame();
  // A fractional index into the shown text for a touch; only x counts.
  double cursorIndexForPoint(CGPoint point);
  // The label's background painted over its ancestors' until it is (nearly) opaque.
  Ref<UIColor> backgroundColorIncludingAncestors() const;
  // How many substring widths have been measured (for the benchmarks).
  std::size_t substringMeasurements() const { return substringMeasurements_; }

  // --- Gestures ---
  void createTapRecognizer();
  void createLongPressRecognizer();
  void wasTapped(const Ref<UIGestureRecognizer>& recognizer);
  void wasLongPressed(const Ref<UIGestureRecognizer>& recognizer);
  void showMagnifyingGlassForTouchAtPoint(CGPoint point);
  void dismissMagnifyingGlass();
  Ref<HXMagnifyingGlassView> magnifyingGlassView() const { return magnifyingGlassView_; }
  Ref<UITapGestureRecognizer> tapRecognizer() const { return tapRecognizer_; }
  Ref<UILongPressGestureRecognizer> longPressRecognizer() const { return longPressRecognizer_; }

 protected:
  std::shared_ptr<HXInteractiveLabelDelegate> lockedDelegate() const { return delegate_.lock(); }

 private:
  NSRange focusRange_{0, 0};
  CGFloat cacheTextWidth_ = -std::numeric_limits<CGFloat>::infinity();
  Ref<UIView> focusView_;
  EntryLabelCore core_;
  std::weak_ptr<HXInteractiveLabelDelegate> delegate_;
  Ref<UITapGestureRecognizer> tapRecognizer_;
  Ref<UILongPressGestureRecognizer> longPressRecognizer_;
  Ref<HXMagnifyingGlassView> magnifyingGlassView_;
  std::size_t substringMeasurements_ = 0;
};
