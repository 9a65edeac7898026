#pragma once
// A one-line entry label: the text of an input model (an editable expression or inequality)
// between an optional prefix and suffix, with the platform's caret where the model's cursor is. It
// never brings up a keyboard and takes no typing: only the model changes its text, and the owner
// calls updateWithCursor after every change. A caret the user moves moves the model's cursor.

#include <memory>
#include <optional>
#include <string>

#include "Classes/calculator/screen/EntryLabelCore.h"
#include "Platform/UIKit/UITextField.h"
#include "QVLibrary/Classes/layout/QVSizer.h"
#include "QVLibrary/Classes/layout/QVStyleSheet.h"

class QVInputProtocol;

class CalculatorLabel : public UITextField, public QVSizable, public QVStyled, public QVSetTextAlignment {
  NS_CLASS(CalculatorLabel, UITextField)
 public:
  // A label needs its model and sheet: the plain initialiser reports the fault and makes none.
  Ref<CalculatorLabel> initWithFrame(CGRect frame);
  Ref<CalculatorLabel> initWithFrameModelStylesheet(CGRect frame, const std::shared_ptr<QVInputProtocol>& model,
                                                    const Ref<QVStyleSheet>& sheet);

  std::shared_ptr<QVInputProtocol> model() const { return core_.model; }
  void setModel(const std::shared_ptr<QVInputProtocol>& model);
  Ref<QVStyleSheet> stylesheet() const override { return core_.stylesheet; }
  // A different sheet is stored and applied.
  void setStylesheet(const Ref<QVStyleSheet>& sheet) override;
  // The sheet sets the label's look; the label takes touches unless the sheet is static.
  void updatePropertiesWithStyleSheet();
  const std::optional<std::string>& lastKnownPrefix() const { return core_.lastKnownPrefix; }
  const std::optional<std::string>& lastKnownSuffix() const { return core_.lastKnownSuffix; }

  // Rebuilds the text from the model and places or removes the caret.
  void updateWithCursorPrefixSuffix(bool showCursor, const std::string& prefix, const std::string& suffix);
  // The same with the last prefix and suffix ("" before the first update).
  void updateWithCursor(bool showCursor);
  void setupCursorWithPrefixLength(NSInteger prefixLength);
  void setupCursor() { setupCursorWithPrefixLength(0); }
  void removeCursor();
  // Whether an empty model without the caret shows "0"; no label of the calculator does.
  virtual bool shouldDisplayZeroIfEmptyText() const { return false; }

  // The kept sizer, made on first use; its cache is cleared whenever the text, the model or the
  // sheet changes.
  Ref<QVSizer> makeSizer() override;
  Ref<QVSizer> sizer() override;
  Ref<QVSizer> existingSizer() const override { return core_.existingSizer(); }

  // A caret the user placed moves the model's cursor (past the prefix), and the label follows.
  void setSelectedTextRange(const Ref<UITextRange>& range) override;
  // The sheet's text attributes over the whole text.
  void setAttributedText(const Ref<NSAttributedString>& text) override;
  void setText(const std::string& text) override;
  void qvSetTextAlignment(NSInteger alignment) override;

  // Only the model changes the text: typing is not taken.
  void insertText(const std::string&) override {}
  void deleteBackward() override {}

 private:
  EntryLabelCore core_;
};

// A sheet's alignment (QVUITextAlignment) as the platform's.
NSTextAlignment NSTextAlignmentFromQVUITextAlignment(NSInteger alignment);
