/*
 * Composes the text a label shows and converts between offsets in that text and the model's
 * cursor. A label brackets its change with beginUpdate and endUpdate, and updateInProgress stays
 * set in between. The prefix remembered by beginUpdate is what later shifts the offsets, so they
 * fit only the text of the latest update. Lengths are counted in UTF-16 units.
 */
#include "Classes/calculator/screen/EntryLabelCore.h"

#include <algorithm>

#include "Classes/expression/QVInputProtocol.h"
#include "Platform/Foundation/NSStringUTF16.h"
#include "Platform/UIKit/UIResponder.h"
#include "Platform/UIKit/UITextInput.h"
#include "QVLibrary/Classes/layout/QVStyleSheet.h"

Ref<NSMutableAttributedString> EntryLabelCore::beginUpdate(bool showCursor, const std::string& prefix,
                                                           const std::string& suffix, bool zeroIfEmpty) {
  updateInProgress = true;
  lastKnownPrefix = prefix;
  lastKnownSuffix = suffix;
  Ref<NSAttributedString> body = model ? model->attributedInputDisplayStringValue() : nullptr;
  // With zeroIfEmpty, the prefix "a=", no suffix and an empty model, the result is "a=0" without
  // the caret and "a=" with it.
  if (!showCursor && (!body || body->length() == 0) && zeroIfEmpty)
    body = alloc<NSAttributedString>()->initWithString("0");
  auto text = alloc<NSMutableAttributedString>();
  text->initWithString("");
  if (!prefix.empty()) text->appendAttributedString(alloc<NSAttributedString>()->initWithString(prefix));
  if (body && body->length() > 0) text->appendAttributedString(body);
  if (!suffix.empty()) text->appendAttributedString(alloc<NSAttributedString>()->initWithString(suffix));
  // Styled last, because attributes set earlier would not reach the parts appended afterwards.
  if (stylesheet) stylesheet->setPropertiesOfAttributedString(text);
  return text;
}

NSInteger EntryLabelCore::prefixLength() const { return static_cast<NSInteger>(length(prefix())); }

NSInteger EntryLabelCore::cursorIndexWithinDisplayString() const {
  return model ? std::max<NSInteger>(0, model->cursorIndexWithinDisplayString()) : 0;
}

void EntryLabelCore::moveModelCursorToTextOffset(NSInteger offset) const {
  if (!model) return;
  // With a prefix of 2 units, offset 5 becomes 3 and offset 1 becomes 0. The model then converts
  // this string index to its own cursor index.
  NSInteger inExpression = std::max<NSInteger>(0, offset - prefixLength());
  model->moveCursorTo(model->cursorIndexForStringIndex(static_cast<double>(inExpression)));
}

Ref<QVSizer> EntryLabelCore::keptSizer(const std::function<Ref<QVSizer>()>& make) {
  // A null result of make is not remembered as made, so the next call tries again.
  if (!existingSizer_) existingSizer_ = make();
  return existingSizer_;
}

void EntryLabelCore::clearSizerCache() const {
  if (auto cache = std::dynamic_pointer_cast<QVCacheClearingProtocol>(existingSizer_)) cache->clearCache();
}

Ref<NSMutableAttributedString> EntryLabelCore::styled(const Ref<NSAttributedString>& text) const {
  auto copy = alloc<NSMutableAttributedString>();
  // A null text is treated as an empty one, so callers always get a string to set.
  copy->initWithAttributedString(text ? text : alloc<NSAttributedString>()->initWithString(""));
  if (stylesheet) stylesheet->setPropertiesOfAttributedString(copy);
  return copy;
}

std::size_t EntryLabelCore::length(const std::string& text) { return NSStringUTF16::length(text); }

void EntryLabelPlaceCaret(UIResponder& responder, UITextInput& text, NSInteger offset) {
  responder.becomeFirstResponder();
  auto at = text.positionFromPositionOffset(text.beginningOfDocument(), offset);
  // No position comes back for an offset outside the text; the selection then stays as it was.
  if (at) text.setSelectedTextRange(text.textRangeFromPositionToPosition(at, at));
}
