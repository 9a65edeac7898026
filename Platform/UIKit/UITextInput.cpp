/*
 * Does the offset arithmetic that text controls share, counted in UTF-16 units. Positions and
 * ranges travel as objects between a control and its callers, and become plain NSRange values when
 * a selection is stored or an edit is made. The replacing functions build a new text and leave the
 * one passed in untouched, so a control has to store the result and move its own selection. The
 * keyboard's frame is worked out afresh from the screen for each pair of notifications. No
 * function here keeps state between calls.
 */
#include "Platform/UIKit/UITextInput.h"

#include <algorithm>

#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/Foundation/NSDictionary.h"
#include "Platform/Foundation/NSNotificationCenter.h"
#include "Platform/Foundation/NSNumber.h"
#include "Platform/Foundation/NSStringUTF16.h"
#include "Platform/Foundation/NSValue.h"
#include "Platform/UIKit/NSAttributedString.h"
#include "Platform/UIKit/UIApplication.h"
#include "Platform/UIKit/UIScreen.h"

NS_REGISTER_CLASS(UITextPosition);
NS_REGISTER_CLASS(UITextRange);

Ref<UITextPosition> UITextPosition::positionWithOffset(NSInteger offset) {
  auto p = alloc<UITextPosition>();
  p->offset_ = offset;
  return p;
}

// Ends may come in either order: 7 and 3 give a range from 3 to 7, so end minus start is never
// negative.
Ref<UITextRange> UITextRange::rangeWithStartEnd(NSInteger start, NSInteger end) {
  auto r = alloc<UITextRange>();
  r->start_ = UITextPosition::positionWithOffset(std::min(start, end));
  r->end_ = UITextPosition::positionWithOffset(std::max(start, end));
  return r;
}

// Only the moved offset is checked, and the end itself counts as inside: in a text of 5 units, 4
// moved by 1 gives 5, moved by 2 gives nil.
Ref<UITextPosition> UITextInput::positionFromPositionOffset(const Ref<UITextPosition>& position,
                                                            NSInteger offset) const {
  if (!position) return nullptr;
  NSInteger moved = position->offset() + offset;
  if (moved < 0 || moved > textInputLength()) return nullptr;
  return UITextPosition::positionWithOffset(moved);
}

Ref<UITextRange> UITextInput::textRangeFromPositionToPosition(const Ref<UITextPosition>& from,
                                                              const Ref<UITextPosition>& to) const {
  if (!from || !to) return nullptr;
  return UITextRange::rangeWithStartEnd(from->offset(), to->offset());
}

// Signed: from 5 to 2 is -3. A missing position also gives 0, the same answer as two equal
// positions.
NSInteger UITextInput::offsetFromPositionToPosition(const Ref<UITextPosition>& from,
                                                    const Ref<UITextPosition>& to) const {
  if (!from || !to) return 0;
  return to->offset() - from->offset();
}

namespace UITextEditing {

NSRange clampedRange(NSRange range, NSUInteger length) {
  // The location is cut first, because length - range.location is unsigned and would wrap if the
  // location lay past the end. For length 5, {3, 10} becomes {3, 2} and {9, 2} becomes {5, 0}.
  range.location = std::min(range.location, length);
  range.length = std::min(range.length, length - range.location);
  return range;
}

// No range means a caret at the end. Clamping is done on signed values, so a negative offset
// becomes 0 rather than a huge unsigned number.
NSRange rangeOfTextRange(const Ref<UITextRange>& range, NSUInteger length) {
  if (!range) return NSMakeRange(length, 0);
  auto limit = static_cast<NSInteger>(length);
  NSInteger start = std::clamp<NSInteger>(range->start()->offset(), 0, limit);
  NSInteger end = std::clamp<NSInteger>(range->end()->offset(), start, limit);
  return NSMakeRange(static_cast<NSUInteger>(start), static_cast<NSUInteger>(end - start));
}

NSRange rangeOfCharacterBefore(const std::string& text, NSUInteger index) {
  if (index == 0) return NSMakeRange(0, 0);
  auto low = NSStringUTF16::unitAt(text, index - 1);
  // A low surrogate counts as half of a pair only when a high one precedes it; otherwise it is
  // removed alone. With "a" and one emoji (3 units), index 3 gives {1, 2}.
  if (index >= 2 && low >= 0xDC00 && low <= 0xDFFF) {
    auto high = NSStringUTF16::unitAt(text, index - 2);
    if (high >= 0xD800 && high <= 0xDBFF) return NSMakeRange(index - 2, 2);
  }
  return NSMakeRange(index - 1, 1);
}

// Joins head, replacement and tail: "hello" with {1, 3} replaced by "ipp" is "h" + "ipp" + "o".
std::string replacing(const std::string& text, NSRange range, const std::string& replacement) {
  range = clampedRange(range, NSStringUTF16::length(text));
  std::string result = NSStringUTF16::substringToIndex(text, range.location);
  NSStringUTF16::append(result, replacement);
  NSStringUTF16::append(result, NSStringUTF16::substringFromIndex(text, NSMaxRange(range)));
  return result;
}

Ref<NSAttributedString> replacing(const Ref<NSAttributedString>& text, NSRange range, const std::string& replacement) {
  if (!text) return nullptr;
  auto edited = alloc<NSMutableAttributedString>();
  edited->initWithAttributedString(text);
  edited->replaceCharactersInRangeWithString(clampedRange(range, text->length()), replacement);
  return edited;
}

}  // namespace UITextEditing

namespace UIKeyboardStandIn {
namespace {
// The platform's keyboards in portrait, without any bar above them.
constexpr CGFloat kPhoneHeight = 216;
constexpr CGFloat kTabletHeight = 264;
}  // namespace

CGRect frame() {
  CGRect screen = UIScreen::mainScreen()->bounds();
  CGFloat height =
      UIDevice::currentDevice()->userInterfaceIdiom() == UIUserInterfaceIdiomPad ? kTabletHeight : kPhoneHeight;
  // A screen shorter than the keyboard caps the height, which keeps the top edge from going
  // negative. A phone screen 568 points high puts it at 568 - 216 = 352.
  height = std::min(height, screen.size.height);
  return CGRectMake(0, screen.size.height - height, screen.size.width, height);
}

void postShown(bool shown) {
  auto info = NSDictionary::dictionaryWithEntries({
      {UIKeyboardFrameEndUserInfoKey, NSValue::valueWithCGRect(frame())},
      {UIKeyboardAnimationDurationUserInfoKey, NSNumber::numberWithDouble(0)},
  });
  auto center = NSNotificationCenter::defaultCenter();
  center->postNotificationNameObjectUserInfo(shown ? UIKeyboardWillShowNotification : UIKeyboardWillHideNotification,
                                             nullptr, info);
  center->postNotificationNameObjectUserInfo(shown ? UIKeyboardDidShowNotification : UIKeyboardDidHideNotification,
                                             nullptr, info);
}
}  // namespace UIKeyboardStandIn
