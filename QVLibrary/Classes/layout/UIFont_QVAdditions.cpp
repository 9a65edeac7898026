/*
 * Turns property-list values into text-drawing objects. A text-attribute dictionary is copied, and
 * its colour, shadow, font and paragraph-style entries are each passed to a converter that returns
 * the object or nothing. Font and paragraph-style dictionaries end in the two initQVWithDictionary
 * functions, which the registrations at the end also offer to the general property-list
 * initialiser. Numbers are read from an object's description, so a number and its text form give
 * the same result.
 */
#include "QVLibrary/Classes/layout/UIFont_QVAdditions.h"

#include <cmath>

#include "Platform/Foundation/NSString.h"
#include "Platform/UIKit/NSAttributedString.h"
#include "QVLibrary/Classes/layout/NSObject_QVAdditions.h"
#include "QVLibrary/Classes/layout/NSShadow_QVUIAdditions.h"
#include "QVLibrary/Classes/layout/UIColor_QVAdditions.h"

namespace {
// A missing value reads 0, which lets callers pass a lookup result straight in without testing it
// first.
float floatOfDescription(const Ref<NSObject>& value) {
  return value ? NSString(value->description()).floatValue() : 0.0f;
}
}  // namespace

namespace UIFont_QVAdditions {

// Rounding gives whole point sizes: 13 points times 0.5 is 6.5, which becomes 7. A null font stays
// null.
Ref<UIFont> qvTimes(const Ref<UIFont>& font, CGFloat f) {
  return font ? font->fontWithSize(std::round(f * font->pointSize())) : nullptr;
}

Ref<UIFont> qvSystemFontWithScale(CGFloat f) {
  return UIFont::systemFontOfSize(std::round(f * UIFont::systemFontSize()));
}

Ref<UIFont> initQVWithDictionary(const Ref<NSDictionary>& dictionary) {
  const auto name = dictionary ? dictionary->objectForKey("name") : nullptr;
  // Only the name is tested here. A missing size goes on as 0 and is left to the font lookup to
  // answer.
  if (!name) return nullptr;
  return UIFont::fontWithNameSize(name->description(), floatOfDescription(dictionary->objectForKey("size")));
}

Ref<UIFont> qvFontWithObject(const Ref<NSObject>& object) {
  // The font test comes first so that a value already converted passes through as the same object.
  if (auto font = cast<UIFont>(object)) return font;
  if (const auto dictionary = cast<NSDictionary>(object)) return initQVWithDictionary(dictionary);
  return nullptr;
}

}  // namespace UIFont_QVAdditions

namespace NSMutableParagraphStyle_QVUIAdditions {

Ref<NSMutableParagraphStyle> initQVWithDictionary(const Ref<NSDictionary>& dictionary) {
  // Starting from a mutable copy leaves the shared default style unchanged by the setters below.
  // The plain allocation covers a copy that is not of the mutable class.
  auto style = cast<NSMutableParagraphStyle>(NSParagraphStyle::defaultParagraphStyle()->mutableCopy());
  if (!style) style = alloc<NSMutableParagraphStyle>();
  // Unlike the font version, a null dictionary still yields a style here, the default one.
  if (!dictionary) return style;
  if (const auto alignment = dictionary->objectForKey("alignment")) {
    const std::string text = alignment->description();
    if (text == "center")
      style->setAlignment(NSTextAlignmentCenter);
    else if (text == "left")
      style->setAlignment(NSTextAlignmentLeft);
    else if (text == "right")
      style->setAlignment(NSTextAlignmentRight);
    else if (text == "justified")
      style->setAlignment(NSTextAlignmentJustified);
    else if (text == "natural")
      style->setAlignment(NSTextAlignmentNatural);
  }
  // Other modes, like other alignment texts above, leave the default in force instead of failing
  // the whole style.
  if (const auto mode = dictionary->objectForKey("lineBreakMode"); mode && mode->description() == "wordWrap")
    style->setLineBreakMode(NSLineBreakByWordWrapping);
  if (const auto indent = dictionary->objectForKey("firstLineHeadIndent"))
    style->setFirstLineHeadIndent(floatOfDescription(indent));
  if (const auto spacing = dictionary->objectForKey("paragraphSpacingBefore"))
    style->setParagraphSpacingBefore(floatOfDescription(spacing));
  return style;
}

Ref<NSMutableParagraphStyle> qvParagraphStyleWithObject(const Ref<NSObject>& object) {
  if (const auto dictionary = cast<NSDictionary>(object)) return initQVWithDictionary(dictionary);
  // The copy keeps the caller's style apart from changes made later to the result.
  if (const auto style = cast<NSParagraphStyle>(object)) return cast<NSMutableParagraphStyle>(style->mutableCopy());
  return nullptr;
}

}  // namespace NSMutableParagraphStyle_QVUIAdditions

namespace NSDictionary_QVAttributeAdditions {

Ref<NSMutableDictionary> qvAttributeDictionaryValue(const Ref<NSDictionary>& dictionary) {
  // The work is done on a copy, so the caller's dictionary keeps its property-list forms. A null
  // dictionary gives an empty result, not null.
  auto attributes = NSMutableDictionary::dictionaryWithDictionary(dictionary ? dictionary : NSDictionary::dictionary());
  // Replaces the value under a key by what make returns for it. An absent key is left absent, and
  // a null result removes the entry, so no raw property-list value stays under a converted key.
  const auto convert = [&](const std::string& key, auto make) {
    const auto value = attributes->objectForKey(key);
    if (!value) return;
    const Ref<NSObject> converted = make(value);
    if (converted)
      attributes->setObjectForKey(converted, key);
    else
      attributes->removeObjectForKey(key);
  };
  convert(NSForegroundColorAttributeName,
          [](const Ref<NSObject>& v) { return UIColor_QVAdditions::qvColorWithObject(v); });
  convert(NSShadowAttributeName, [](const Ref<NSObject>& v) { return NSShadow_QVUIAdditions::qvShadowWithObject(v); });
  convert(NSFontAttributeName, [](const Ref<NSObject>& v) { return UIFont_QVAdditions::qvFontWithObject(v); });
  convert(NSParagraphStyleAttributeName,
          [](const Ref<NSObject>& v) { return NSMutableParagraphStyle_QVUIAdditions::qvParagraphStyleWithObject(v); });
  return attributes;
}

}  // namespace NSDictionary_QVAttributeAdditions

// The static cast makes no check of its own. It relies on the initialiser being run only for
// values of the dictionary kind it is registered under.
QV_REGISTER_PLIST_INITIALIZER(UIFont, QVPlistKind::dictionary, [](Class, const Ref<NSObject>& v) -> Ref<NSObject> {
  return UIFont_QVAdditions::initQVWithDictionary(std::static_pointer_cast<NSDictionary>(v));
});
QV_REGISTER_PLIST_INITIALIZER(NSMutableParagraphStyle, QVPlistKind::dictionary,
                              [](Class, const Ref<NSObject>& v) -> Ref<NSObject> {
                                return NSMutableParagraphStyle_QVUIAdditions::initQVWithDictionary(
                                    std::static_pointer_cast<NSDictionary>(v));
                              });
