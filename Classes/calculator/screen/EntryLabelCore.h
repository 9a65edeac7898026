#pragma once
// What the entry labels share whatever platform view they are (a text field, a text view, a
// label): the input model, the style sheet, a kept sizer, the prefix and suffix of the last
// update, and the text they compose from them.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Platform/UIKit/NSAttributedString.h"
#include "QVLibrary/Classes/layout/QVSizer.h"

class QVInputProtocol;
class QVStyleSheet;
class UIResponder;
class UITextInput;

class EntryLabelCore {
 public:
  std::shared_ptr<QVInputProtocol> model;
  Ref<QVStyleSheet> stylesheet;
  std::optional<std::string> lastKnownPrefix, lastKnownSuffix;
  // Set while the label itself replaces its text and caret.
  bool updateInProgress = false;

  // Starts an update: keeps the prefix and suffix and answers prefix, the model's text (or "0" for
  // an empty model without the caret, when asked) and suffix joined, empty parts left out, with the
  // sheet's text attributes over the whole of it.
  Ref<NSMutableAttributedString> beginUpdate(bool showCursor, const std::string& prefix, const std::string& suffix,
                                             bool zeroIfEmpty);
  void endUpdate() { updateInProgress = false; }
  // The last prefix and suffix, "" before the first update.
  std::string prefix() const { return lastKnownPrefix.value_or(""); }
  std::string suffix() const { return lastKnownSuffix.value_or(""); }
  NSInteger prefixLength() const;
  // Where the model's cursor is in its display text; 0 without a model.
  NSInteger cursorIndexWithinDisplayString() const;
  // The model's cursor goes to a caret placed at that offset of the shown text: inside the prefix,
  // to the start of the expression.
  void moveModelCursorToTextOffset(NSInteger offset) const;

  // The sizer kept once made; its cache is cleared whenever the text, the model or the sheet change.
  Ref<QVSizer> keptSizer(const std::function<Ref<QVSizer>()>& make);
  Ref<QVSizer> existingSizer() const { return existingSizer_; }
  void clearSizerCache() const;

  // A copy of the text with the sheet's attributes over the whole of it.
  Ref<NSMutableAttributedString> styled(const Ref<NSAttributedString>& text) const;
  static std::size_t length(const std::string& text);

 private:
  Ref<QVSizer> existingSizer_;
};

// A text control's caret at an offset of its text: it becomes first responder (where it can) and
// selects the empty range there.
void EntryLabelPlaceCaret(UIResponder& responder, UITextInput& text, NSInteger offset);
