/*
 * Holds the look of a text or view (font, colours, alignments, margins) and applies it to views,
 * attributed strings and piece frames. init sets the defaults, a dictionary then changes the
 * values it names, and sub-sheets that are new start from their parent's values at that moment.
 * Margins and the minimum width are kept as overrides, and their getters fall back to a default
 * while an override is unset. Copies come in two depths: copyLocal leaves the sub-sheets out,
 * copySheet takes them along.
 */
#include "QVLibrary/Classes/layout/QVStyleSheet.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "Platform/Foundation/NSNumber.h"
#include "Platform/Foundation/NSString.h"
#include "Platform/UIKit/NSAttributedString.h"
#include "Platform/UIKit/UIColor.h"
#include "Platform/UIKit/UIFont.h"
#include "Platform/UIKit/UILabel.h"
#include "Platform/UIKit/UIScreen.h"
#include "Platform/UIKit/UITextView.h"
#include "Platform/UIKit/UIView.h"
#include "QVLibrary/Classes/foundation/NSDictionary_QVAdditions.h"
#include "QVLibrary/Classes/foundation/QVIntegerConversion.h"
#include "QVLibrary/Classes/foundation/QVLogOutput.h"
#include "QVLibrary/Classes/foundation/QVSoftAssertion.h"
#include "QVLibrary/Classes/foundation/UILabel_QVAdditions.h"
#include "QVLibrary/Classes/foundation/UITextView_QVAdditions.h"
#include "QVLibrary/Classes/layout/NSDictionary_QVUIAdditions.h"
#include "QVLibrary/Classes/layout/NSObject_QVAdditions.h"
#include "QVLibrary/Classes/layout/QVBooleanText.h"
#include "QVLibrary/Classes/layout/UIColor_QVAdditions.h"

NS_REGISTER_CLASS(QVStyleSheet);

namespace {

// The lambda takes an unsigned char because tolower is undefined for negative values, which bytes
// outside ASCII can have.
std::string lowercased(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// The value's description, or nothing when the key is absent.
Ref<NSObject> entry(const Ref<NSDictionary>& d, const char* key) { return d->objectForKey(key); }
std::string textOf(const Ref<NSObject>& value) { return value ? value->description() : std::string(); }

// The first present key of a margin's chain, as a float; the override stays when none is present.
void readMargin(const Ref<NSDictionary>& d, std::initializer_list<const char*> chain, float& override) {
  // The chain runs from the most specific key to the most general. With "sideMarginOverride" 8 and
  // "marginOverride" 4, the left and right margins become 8 and the top and bottom 4.
  for (const char* key : chain) {
    if (entry(d, key)) {
      override = NSDictionary_QVAdditions::qvFloatForKey(d, key);
      return;
    }
  }
}

// A default margin: the product rounded to a float first, so that 15 × 0.4 is 6, not 7.
CGFloat marginDefault(CGFloat fontSize, double factor) { return std::ceil(static_cast<float>(fontSize * factor)); }

CGFloat effective(float override, CGFloat fallback) { return override == QVStyleUnset ? fallback : override; }

}  // namespace

// Matches any text that contains the word, in any case, so "QVVerticalAlignmentTop" and "top" both
// work. The first word found in the order below wins. Null is treated as an empty text and gives
// center, with the message.
int32_t QVVerticalAlignmentWithString(const char* text) {
  const std::string lower = lowercased(text ? text : "");
  if (lower.find("center") != std::string::npos) return QVVerticalAlignmentCenter;
  if (lower.find("top") != std::string::npos) return QVVerticalAlignmentTop;
  if (lower.find("bottom") != std::string::npos) return QVVerticalAlignmentBottom;
  if (lower.find("fill") != std::string::npos) return QVVerticalAlignmentFill;
  QVLogOutput::writeStandardOutput("unknown string in QVVerticalAlignmentWithString; defaulting to center\n");
  return QVVerticalAlignmentCenter;
}

int32_t NSTextAlignmentQVAdditions::QVUITextAlignmentWithString(const std::string& text) {
  const std::string lower = lowercased(text);
  if (lower.find("center") != std::string::npos) return QVUITextAlignmentCenter;
  if (lower.find("left") != std::string::npos) return QVUITextAlignmentLeft;
  if (lower.find("right") != std::string::npos) return QVUITextAlignmentRight;
  // Unlike the vertical case there is no fallback alignment: unknown makes setPropertiesOfView
  // leave the view's alignment as it is.
  return QVUITextAlignmentUnknown;
}

std::string NSTextAlignmentQVAdditions::stringWithQVUITextAlignment(int32_t alignment) {
  switch (alignment) {
    case QVUITextAlignmentLeft: return "QVUITextAlignmentLeft";
    case QVUITextAlignmentCenter: return "QVUITextAlignmentCenter";
    case QVUITextAlignmentRight: return "QVUITextAlignmentRight";
    default: return "QVUITextAlignmentUnknown";
  }
}

Ref<QVStyleSheet> QVStyleSheet::init() {
  super::init();
  const bool tablet = UIDevice::currentDevice()->userInterfaceIdiom() == UIUserInterfaceIdiomPad;
  // The font is set outright, so fontSize() and the margin defaults derived from it have a real
  // size from the start: 15 on a tablet, 12 elsewhere.
  font_ = UIFont::systemFontOfSize(tablet ? 15 : 12);
  topMarginOverride_ = leftMarginOverride_ = bottomMarginOverride_ = rightMarginOverride_ = QVStyleUnset;
  textColor_ = UIColor::blackColor();
  backgroundColor_ = UIColor::clearColor();
  // Each init makes a new dictionary, so sheets do not share sub-sheets by accident.
  subsheetDictionary_ = NSMutableDictionary::dictionary();
  isStatic_ = false;
  minWidthOverride_ = minimumFontSizeOverride_ = QVStyleUnset;
  adjustsFontSizeToFitWidth_ = true;
  lineBreakMode_ = 0;
  verticalAlignment_ = QVVerticalAlignmentCenter;
  textAlignment_ = QVUITextAlignmentUnknown;
  return self<QVStyleSheet>();
}

Ref<QVStyleSheet> QVStyleSheet::initWithDictionary(const Ref<NSDictionary>& dictionary) {
  const auto sheet = init();
  // The device customisation is applied here, to the outermost dictionary; sub-sheet dictionaries
  // go straight to setPropertiesWithDictionary.
  if (sheet) sheet->setPropertiesWithDictionary(NSDictionary_QVUIAdditions::qvDeviceCustomizedDictionary(dictionary));
  return sheet;
}

void QVStyleSheet::setPropertiesWithDictionary(const Ref<NSDictionary>& dictionary) {
  if (!dictionary) return;
  // The sheet's own values must be set first, because a new sub-sheet is copied from them. In the
  // other order it would inherit the values from before this dictionary.
  setLocalPropertiesWithDictionary(dictionary);
  updateSubsheetsWithDictionary(dictionary);
}

void QVStyleSheet::setLocalPropertiesWithDictionary(const Ref<NSDictionary>& d) {
  if (!d) return;
  // An absent key leaves its field alone, which lets this method update a sheet already in use as
  // well as set up a new one. The font is the exception, as noted below.
  if (const auto value = entry(d, "backgroundColor"))
    backgroundColor_ = UIColor_QVAdditions::qvColorWithString(textOf(value));
  if (const auto value = entry(d, "textColor")) textColor_ = UIColor_QVAdditions::qvColorWithString(textOf(value));
  // Without "fontSize" the present font's size carries over. A sub-sheet that gives only a colour
  // thus keeps its parent's size, though its typeface goes back to the system font unless it has a
  // "fontName".
  const CGFloat size = entry(d, "fontSize") ? NSDictionary_QVAdditions::qvFloatForKey(d, "fontSize") : fontSize();
  if (const auto value = entry(d, "verticalAlignment"))
    verticalAlignment_ = QVVerticalAlignmentWithString(textOf(value).c_str());
  if (const auto value = entry(d, "textAlignment"))
    textAlignment_ = NSTextAlignmentQVAdditions::QVUITextAlignmentWithString(textOf(value));
  // The font is always rebuilt: without a name it becomes the system font.
  const auto name = entry(d, "fontName");
  font_ = name ? UIFont::fontWithNameSize(textOf(name), size) : UIFont::systemFontOfSize(size);
  // Each side falls back to the key for its pair and then to the one for all four; a side with
  // none of them keeps its present override.
  readMargin(d, {"leftMarginOverride", "sideMarginOverride", "marginOverride"}, leftMarginOverride_);
  readMargin(d, {"rightMarginOverride", "sideMarginOverride", "marginOverride"}, rightMarginOverride_);
  readMargin(d, {"topMarginOverride", "topBottomMarginOverride", "marginOverride"}, topMarginOverride_);
  readMargin(d, {"bottomMarginOverride", "topBottomMarginOverride", "marginOverride"}, bottomMarginOverride_);
  if (entry(d, "minWidthOverride")) minWidthOverride_ = NSDictionary_QVAdditions::qvFloatForKey(d, "minWidthOverride");
  if (const auto value = entry(d, "isStatic")) isStatic_ = QVBooleanText::readBoolean(textOf(value));
  // Read as a number: a text that does not start with one gives 0.
  if (const auto value = entry(d, "lineBreakMode")) lineBreakMode_ = NSString(textOf(value)).intValue();
}

void QVStyleSheet::updateSubsheetsWithDictionary(const Ref<NSDictionary>& dictionary) {
  // A value that is not a dictionary names no sub-sheets.
  const auto subsheets = dictionary ? dictionary->objectForKey<NSDictionary>("subsheetDictionary") : nullptr;
  if (!subsheets) return;
  for (const auto& [key, value] : *subsheets) {
    const auto sheetDictionary = cast<NSDictionary>(value);
    if (!sheetDictionary) continue;
    const std::string name = key->description();
    // Either the sheet already stored, which is then changed in place, or a new copy of this
    // sheet's own values. The copy is not in the dictionary yet, so it has to be stored below once
    // it is filled.
    const auto sheet = subsheetWithKey(name);
    sheet->setPropertiesWithDictionary(sheetDictionary);
    setStylesheetForKey(sheet, name);
  }
}

// The fallback is a new copy on each call. Changes to it are lost unless the caller stores it with
// setStylesheetForKey.
Ref<QVStyleSheet> QVStyleSheet::subsheetWithKey(const std::string& key) {
  if (subsheetDictionary_) {
    if (auto stored = subsheetDictionary_->objectForKey<QVStyleSheet>(key)) return stored;
  }
  return copyLocal();
}

void QVStyleSheet::setStylesheetForKey(const Ref<QVStyleSheet>& sheet, const std::string& key) {
  if (!subsheetDictionary_) return;
  // Storing the sheet in its own dictionary would make it own itself and never be freed. Removing
  // the key instead makes subsheetWithKey answer a copy of this sheet's values.
  if (sheet.get() == this) {
    subsheetDictionary_->removeObjectForKey(key);
  } else {
    subsheetDictionary_->setObjectForKey(sheet, key);
  }
}

// The font and colours are shared, not cloned. That holds up because setFontSize puts a new font
// in place of the old one and does not alter it, so resizing one sheet leaves the other as it was.
void QVStyleSheet::copyLocalIvarsFromStyleSheet(const QVStyleSheet& other) {
  font_ = other.font_;
  textColor_ = other.textColor_;
  backgroundColor_ = other.backgroundColor_;
  topMarginOverride_ = other.topMarginOverride_;
  leftMarginOverride_ = other.leftMarginOverride_;
  rightMarginOverride_ = other.rightMarginOverride_;
  bottomMarginOverride_ = other.bottomMarginOverride_;
  minWidthOverride_ = other.minWidthOverride_;
  lineBreakMode_ = other.lineBreakMode_;
  isStatic_ = other.isStatic_;
  verticalAlignment_ = other.verticalAlignment_;
  textAlignment_ = other.textAlignment_;
}

void QVStyleSheet::copyIvarsFromStyleSheet(const QVStyleSheet& other) {
  copyLocalIvarsFromStyleSheet(other);
  // A null dictionary stays null in the copy, which then ignores setStylesheetForKey and answers
  // every subsheetWithKey with a local copy.
  subsheetDictionary_ =
      other.subsheetDictionary_ ? NSDictionary_QVAdditions::copyQVDeepMutable(other.subsheetDictionary_) : nullptr;
}

Ref<QVStyleSheet> QVStyleSheet::copyLocal() const {
  // Made from the run-time class, so copying a subclass gives that subclass; init must run before
  // the values are copied, or it would reset them.
  auto sheet = cast<QVStyleSheet>(newInstanceOfSameClass());
  if (!sheet || !sheet->init()) return nullptr;
  sheet->copyLocalIvarsFromStyleSheet(*this);
  return sheet;
}

Ref<QVStyleSheet> QVStyleSheet::copySheet() const {
  auto sheet = cast<QVStyleSheet>(newInstanceOfSameClass());
  if (!sheet || !sheet->init()) return nullptr;
  sheet->copyIvarsFromStyleSheet(*this);
  return sheet;
}

Ref<NSObject> QVStyleSheet::copy() const { return copySheet(); }

// Works on a copy, so this sheet is unchanged. Sub-sheets come along in the copy but are not
// scaled.
Ref<QVStyleSheet> QVStyleSheet::stylesheetMultipliedByScalar(float s) const {
  const auto scaled = copySheet();
  if (!scaled) return nullptr;
  // Rounded to whole points: 12 scaled by 1.3 is 15.6 and becomes 16. A sheet without a font stays
  // without one.
  scaled->setFontSize(std::round(s * fontSize()));
  scaled->topMarginOverride_ = std::round(s * static_cast<float>(topMargin()));
  scaled->bottomMarginOverride_ = std::round(s * bottomMarginOverride_);
  scaled->leftMarginOverride_ = std::round(s * leftMarginOverride_);
  scaled->rightMarginOverride_ = std::round(s * rightMarginOverride_);
  scaled->minWidthOverride_ = std::round(s * static_cast<float>(minWidth()));
  return scaled;
}

void QVStyleSheet::setPropertiesOfView(const Ref<NSObject>& view) const {
  if (!view) return;
  // An object with its own alignment method is preferred, even when it is also a label or text
  // view.
  auto* alignmentTarget = dynamic_cast<QVSetTextAlignment*>(view.get());
  const auto label = cast<UILabel>(view);
  const auto textView = cast<UITextView>(view);
  // A label counts as answering each setter without being asked; other objects are asked by
  // selector, so a view lacking one of them is simply skipped for that property.
  const auto answers = [&](const SEL& setter) { return label || respondsToSelector(view, setter); };
  // Every label and text view takes an alignment through its addition.
  const bool aligns = alignmentTarget || label || textView;
  // Trips the check for a view that has an alignment setter but is none of the three kinds handled
  // below, since its alignment would silently stay unset.
  if (answers("setTextAlignment:") && !aligns) checkCondition(false);
  if (backgroundColor_) {
    // Views are set directly; the selector route is for objects that are not views but still take
    // a background colour.
    if (const auto asView = cast<UIView>(view))
      asView->setBackgroundColor(backgroundColor_);
    else if (answers("setBackgroundColor:"))
      performSelector(view, "setBackgroundColor:", backgroundColor_);
  }
  // A view given no font goes back to its own default.
  if (label)
    label->setFont(font_);
  else if (answers("setFont:"))
    performSelector(view, "setFont:", font_);
  // A missing text colour leaves the view's colour alone, unlike a missing font, which is passed
  // on.
  if (textColor_) {
    if (label)
      label->setTextColor(textColor_);
    else if (answers("setTextColor:"))
      performSelector(view, "setTextColor:", textColor_);
  }
  if (textAlignment_ != QVUITextAlignmentUnknown) {
    if (alignmentTarget)
      alignmentTarget->qvSetTextAlignment(textAlignment_);
    else if (label)
      UILabel_QVAdditions::qvSetTextAlignment(label, static_cast<NSTextAlignment>(textAlignment_));
    else if (textView)
      UITextView_QVAdditions::qvSetTextAlignment(textView, static_cast<NSTextAlignment>(textAlignment_));
  }
  // Labels take the number directly; the selector route passes objects, so there it is wrapped in
  // an NSNumber.
  if (label)
    label->setMinimumFontSize(minimumFontSize());
  else if (answers("setMinimumFontSize:"))
    performSelector(view, "setMinimumFontSize:", NSNumber::numberWithFloat(static_cast<float>(minimumFontSize())));
}

void QVStyleSheet::setPropertiesOfAttributedString(const Ref<NSMutableAttributedString>& text) const {
  // An empty text has no range to carry attributes.
  if (!text || text->length() == 0) return;
  const NSRange whole = NSMakeRange(0, text->length());
  if (textColor_) text->addAttributeValueRange(kCTForegroundColorAttributeName, textColor_, whole);
  if (font_) text->addAttributeValueRange(kCTFontAttributeName, font_, whole);
}

// For a piece 10 high in an object 40 high, center puts y at 15, top at 0 and bottom at 30; fill
// puts it at 0 and stretches the piece to 40. A piece taller than the object gets a negative y
// when centred: 50 in 40 gives -5.
CGRect QVStyleSheet::frameForPieceOfSizeWithXWithinObjectOfHeight(CGSize size, CGFloat x, CGFloat height) const {
  switch (verticalAlignment_) {
    case QVVerticalAlignmentCenter: return CGRectMake(x, (height - size.height) / 2, size.width, size.height);
    case QVVerticalAlignmentTop: return CGRectMake(x, 0, size.width, size.height);
    case QVVerticalAlignmentBottom: return CGRectMake(x, height - size.height, size.width, size.height);
    case QVVerticalAlignmentFill: return CGRectMake(x, 0, size.width, height);
    default: reportErrorCondition(); return CGRectZero;
  }
}

std::string QVStyleSheet::description() const {
  const auto describe = [](const Ref<NSObject>& o) { return o ? o->description() : std::string("(null)"); };
  // The debug name needs an owning reference. A sheet not held by one, where lock() gives null,
  // uses the base description.
  const auto owned = std::const_pointer_cast<NSObject>(weak_from_this().lock());
  const std::string name = owned ? NSObject_QVAdditions::qvqv_myDebugName(owned) : NSObject::description();
  return NSStringWithFormat("%@ \n  %@\n  bgColor: %@\n  textColor: %@", name, describe(font_),
                            describe(backgroundColor_), describe(textColor_));
}

Ref<UIFont> QVStyleSheet::effectiveFont() const { return font_ ? font_ : UIFont::systemFontOfSize(fontSize()); }

// effectiveFont relies on this fallback to the system size; it must not call effectiveFont in
// turn, or the two would recurse.
CGFloat QVStyleSheet::fontSize() const { return font_ ? font_->pointSize() : UIFont::systemFontSize(); }

// Does nothing without a font, since there is no typeface to resize.
void QVStyleSheet::setFontSize(CGFloat size) {
  if (font_) font_ = font_->fontWithSize(size);
}

// At font size 12 the left default is 4.8 rounded up to 5, and the top one 2.4 rounded up to 3.
// Both follow later changes of the font size because they are worked out on each call.
CGFloat QVStyleSheet::leftMarginDefault() const { return marginDefault(fontSize(), 0.4); }
CGFloat QVStyleSheet::topMarginDefault() const { return marginDefault(fontSize(), 0.2); }
CGFloat QVStyleSheet::topMargin() const { return effective(topMarginOverride_, topMarginDefault()); }
CGFloat QVStyleSheet::leftMargin() const { return effective(leftMarginOverride_, leftMarginDefault()); }
CGFloat QVStyleSheet::bottomMargin() const { return effective(bottomMarginOverride_, bottomMarginDefault()); }
CGFloat QVStyleSheet::rightMargin() const { return effective(rightMarginOverride_, rightMarginDefault()); }
CGFloat QVStyleSheet::minWidth() const { return effective(minWidthOverride_, minWidthDefault()); }
CGFloat QVStyleSheet::minimumFontSize() const { return effective(minimumFontSizeOverride_, minimumFontSizeDefault()); }

UIEdgeInsets QVStyleSheet::margins() const {
  return UIEdgeInsetsMake(topMargin(), leftMargin(), bottomMargin(), rightMargin());
}

// The stored values as they are, unset ones included, so passing the result to setMarginOverrides
// keeps unset margins unset. margins() gives the values to lay out with.
UIEdgeInsets QVStyleSheet::marginOverrides() const {
  return UIEdgeInsetsMake(topMarginOverride_, leftMarginOverride_, bottomMarginOverride_, rightMarginOverride_);
}

void QVStyleSheet::setMarginOverrides(UIEdgeInsets overrides) {
  topMarginOverride_ = static_cast<float>(overrides.top);
  leftMarginOverride_ = static_cast<float>(overrides.left);
  bottomMarginOverride_ = static_cast<float>(overrides.bottom);
  rightMarginOverride_ = static_cast<float>(overrides.right);
}

// A property of a sheet's class is made from its dictionary, as a sheet of the class asked for.
QV_REGISTER_PLIST_INITIALIZER(QVStyleSheet, QVPlistKind::dictionary,
                              [](Class requested, const Ref<NSObject>& v) -> Ref<NSObject> {
                                // Without a requested class a plain QVStyleSheet is made.
                                // initWithDictionary runs init itself, so the new instance needs
                                // no separate call.
                                const auto sheet =
                                    cast<QVStyleSheet>(requested ? requested->newInstance() : alloc<QVStyleSheet>());
                                return sheet ? sheet->initWithDictionary(std::static_pointer_cast<NSDictionary>(v))
                                             : nullptr;
                              });
