#pragma once
// Editable text: the positions and ranges of a text counted in UTF-16 units, the input traits of
// the platform's text controls, and the keyboard notifications. Typing reaches a text through
// UIKeyInput.

#include <string>

#include "Platform/CoreGraphics/CGGeometry.h"
#include "Platform/Foundation/NSObject.h"
#include "Platform/Foundation/NSRange.h"
#include "Platform/UIKit/UIKeyInput.h"

class NSAttributedString;

// The input traits of the platform's text controls.
enum UITextAutocapitalizationType : long {
  UITextAutocapitalizationTypeNone = 0,
  UITextAutocapitalizationTypeWords = 1,
  UITextAutocapitalizationTypeSentences = 2,
  UITextAutocapitalizationTypeAllCharacters = 3,
};
enum UITextAutocorrectionType : long {
  UITextAutocorrectionTypeDefault = 0,
  UITextAutocorrectionTypeNo = 1,
  UITextAutocorrectionTypeYes = 2
};
enum UITextSpellCheckingType : long {
  UITextSpellCheckingTypeDefault = 0,
  UITextSpellCheckingTypeNo = 1,
  UITextSpellCheckingTypeYes = 2
};
enum UIKeyboardType : long {
  UIKeyboardTypeDefault = 0,
  UIKeyboardTypeASCIICapable = 1,
  UIKeyboardTypeNumbersAndPunctuation = 2,
  UIKeyboardTypeURL = 3,
  UIKeyboardTypeNumberPad = 4,
  UIKeyboardTypePhonePad = 5,
  UIKeyboardTypeNamePhonePad = 6,
  UIKeyboardTypeEmailAddress = 7,
  UIKeyboardTypeDecimalPad = 8,
};
enum UIReturnKeyType : long {
  UIReturnKeyDefault = 0,
  UIReturnKeyGo = 1,
  UIReturnKeyGoogle = 2,
  UIReturnKeyJoin = 3,
  UIReturnKeyNext = 4,
  UIReturnKeyRoute = 5,
  UIReturnKeySearch = 6,
  UIReturnKeySend = 7,
  UIReturnKeyYahoo = 8,
  UIReturnKeyDone = 9,
};

// What a text control asks of the system keyboard. The traits are kept for their owners; the
// host's keys come from a hardware keyboard, which they do not change.
class UITextInputTraits {
 public:
  virtual ~UITextInputTraits() = default;
  UITextAutocapitalizationType autocapitalizationType() const { return autocapitalization_; }
  void setAutocapitalizationType(UITextAutocapitalizationType t) { autocapitalization_ = t; }
  UITextAutocorrectionType autocorrectionType() const { return autocorrection_; }
  void setAutocorrectionType(UITextAutocorrectionType t) { autocorrection_ = t; }
  UITextSpellCheckingType spellCheckingType() const { return spellChecking_; }
  void setSpellCheckingType(UITextSpellCheckingType t) { spellChecking_ = t; }
  UIKeyboardType keyboardType() const { return keyboardType_; }
  void setKeyboardType(UIKeyboardType type) { keyboardType_ = type; }
  virtual UIReturnKeyType returnKeyType() const { return returnKeyType_; }
  void setReturnKeyType(UIReturnKeyType type) { returnKeyType_ = type; }

 private:
  UITextAutocapitalizationType autocapitalization_ = UITextAutocapitalizationTypeSentences;
  UITextAutocorrectionType autocorrection_ = UITextAutocorrectionTypeDefault;
  UITextSpellCheckingType spellChecking_ = UITextSpellCheckingTypeDefault;
  UIKeyboardType keyboardType_ = UIKeyboardTypeDefault;
  UIReturnKeyType returnKeyType_ = UIReturnKeyDefault;
};

// A place in a text: the number of UTF-16 units before it.
class UITextPosition : public NSObject {
  NS_CLASS(UITextPosition, NSObject)
 public:
  static Ref<UITextPosition> positionWithOffset(NSInteger offset);
  NSInteger offset() const { return offset_; }

 private:
  NSInteger offset_ = 0;
};

// The text between two positions, start never after end.
class UITextRange : public NSObject {
  NS_CLASS(UITextRange, NSObject)
 public:
  static Ref<UITextRange> rangeWithStartEnd(NSInteger start, NSInteger end);
  Ref<UITextPosition> start() const { return start_; }
  Ref<UITextPosition> end() const { return end_; }
  bool isEmpty() const { return start_->offset() == end_->offset(); }

 private:
  Ref<UITextPosition> start_, end_;
};

// The positions of a text that is edited in place and its selection, with the traits it asks of
// the keyboard.
class UITextInput : public UIKeyInput, public UITextInputTraits {
 public:
  // The length of the text in UTF-16 units.
  virtual NSInteger textInputLength() const = 0;
  virtual Ref<UITextRange> selectedTextRange() const = 0;
  // The caret or selection; a range beyond the text is clamped to it.
  virtual void setSelectedTextRange(const Ref<UITextRange>& range) = 0;

  Ref<UITextPosition> beginningOfDocument() const { return UITextPosition::positionWithOffset(0); }
  Ref<UITextPosition> endOfDocument() const { return UITextPosition::positionWithOffset(textInputLength()); }
  // Nil when the new position would lie outside the text.
  Ref<UITextPosition> positionFromPositionOffset(const Ref<UITextPosition>& position, NSInteger offset) const;
  // Nil without both positions; the range runs from the smaller to the larger.
  Ref<UITextRange> textRangeFromPositionToPosition(const Ref<UITextPosition>& from,
                                                   const Ref<UITextPosition>& to) const;
  NSInteger offsetFromPositionToPosition(const Ref<UITextPosition>& from, const Ref<UITextPosition>& to) const;
};

// The edits that the text controls share, in UTF-16 units.
namespace UITextEditing {
// The range cut to a text of the length.
NSRange clampedRange(NSRange range, NSUInteger length);
// A selection as a range, cut to the text.
NSRange rangeOfTextRange(const Ref<UITextRange>& range, NSUInteger length);
// The character that ends at the index (a surrogate pair is one); empty at the start.
NSRange rangeOfCharacterBefore(const std::string& text, NSUInteger index);
// The text with the range (cut to it) replaced.
std::string replacing(const std::string& text, NSRange range, const std::string& replacement);
// The same for an attributed text; the replacement takes the attributes around it.
Ref<NSAttributedString> replacing(const Ref<NSAttributedString>& text, NSRange range, const std::string& replacement);
}  // namespace UITextEditing

// Posted when a text control that shows the system keyboard (one without an input view of its
// own) becomes first responder, and when it resigns. The stand-in keyboard draws nothing; its frame
// (an NSValue of a CGRect in screen coordinates, under UIKeyboardFrameEndUserInfoKey) is the bottom
// 216 points of the screen, 264 on a tablet.
inline constexpr const char* UIKeyboardWillShowNotification = "UIKeyboardWillShowNotification";
inline constexpr const char* UIKeyboardDidShowNotification = "UIKeyboardDidShowNotification";
inline constexpr const char* UIKeyboardWillHideNotification = "UIKeyboardWillHideNotification";
inline constexpr const char* UIKeyboardDidHideNotification = "UIKeyboardDidHideNotification";
inline constexpr const char* UIKeyboardFrameEndUserInfoKey = "UIKeyboardFrameEndUserInfoKey";
inline constexpr const char* UIKeyboardAnimationDurationUserInfoKey = "UIKeyboardAnimationDurationUserInfoKey";

namespace UIKeyboardStandIn {
// The keyboard's frame on the current screen.
CGRect frame();
// Posts the will- and did- notifications of showing or hiding it.
void postShown(bool shown);
}  // namespace UIKeyboardStandIn
