#pragma once
// A several-line entry label (the entry screens of equations, constants and inequalities): the
// text of an input model between an optional prefix and suffix, with the platform's caret where
// the model's cursor is. Only the model changes its text; the owner calls updateWithCursor after
// every change. A tap moves the model's cursor; there is no edit menu.

#include <memory>
#include <optional>
#include <string>

#include "Classes/calculator/screen/EntryLabelCore.h"
#include "Platform/UIKit/UITextView.h"
#include "QVLibrary/Classes/layout/QVSizer.h"
#include "QVLibrary/Classes/layout/QVStyleSheet.h"

class QVInputProtocol;

class CalculatorTextView : public UITextView, public QVSizable, public QVStyled {
  NS_CLASS(CalculatorTextView, UITextView)
 public:
  ~CalculatorTextView() override;
  // A text view needs its model and sheet: the plain initialiser reports the fault and makes none.
  Ref<CalculatorTextView> initWithFrame(CGRect frame);
  Ref<CalculatorTextView> initWithFrameModelStylesheet(CGRect frame, const std::shared_ptr<QVInputProtocol>& model,
                                                       const Ref<QVStyleSheet>& sheet);

  std::shared_ptr<QVInputProtocol> model() const { return core_.model; }
  void setModel(const std::shared_ptr<QVInputProtocol>& model);
  Ref<QVStyleSheet> stylesheet() const override { return core_.stylesheet; }
  void setStylesheet(const Ref<QVStyleSheet>& sheet) override;
  void updatePropertiesWithStyleSheet();
  const std::optional<std::string>& lastKnownPrefix() const { return core_.lastKnownPrefix; }
  // The object that watches the content size (the calculator view), held weakly; it stops watching
  // when the view goes.
  void setObsDelegate(const std::shared_ptr<UIScrollViewContentSizeObserver>& observer);

  // Rebuilds the text, even when it is empty; an empty text shows no caret.
  void updateWithCursorPrefixSuffix(bool showCursor, const std::string& prefix, const std::string& suffix);
  void updateWithCursor(bool showCursor);
  void setupCursorWithPrefixLength(NSInteger prefixLength);
  void setupCursor() { setupCursorWithPrefixLength(0); }
  void removeCursor();
  virtual bool shouldDisplayZeroIfEmptyText() const { return false; }

  Ref<QVSizer> makeSizer() override;
  Ref<QVSizer> sizer() override;
  Ref<QVSizer> existingSizer() const override { return core_.existingSizer(); }

  // There is no container of a system keyboard to hide here.
  void killAccessory() {}
  bool becomeFirstResponder() override;
  // A caret the user placed moves the model's cursor: inside the prefix, to the expression's start.
  void setSelectedTextRange(const Ref<UITextRange>& range) override;
  void setAttributedText(const Ref<NSAttributedString>& text) override;
  void setText(const std::string& text) override;

  // The model's edit actions, then the text follows; no action is offered in a menu.
  void cut(const Ref<NSObject>& sender);
  using UITextView::copy;
  void copy(const Ref<NSObject>& sender);
  void select(const Ref<NSObject>& sender);
  void paste(const Ref<NSObject>& sender);
  bool canPerformActionWithSender(const SEL&, const Ref<NSObject>&) const { return false; }

  // Only the model changes the text: typing is not taken.
  void insertText(const std::string&) override {}
  void deleteBackward() override {}

 private:
  // The model's edit action of that name, then the text follows.
  void editModel(void (QVInputProtocol::*action)(const Ref<NSObject>&), const Ref<NSObject>& sender);
  EntryLabelCore core_;
  std::weak_ptr<UIScrollViewContentSizeObserver> obsDelegate_;
};
