/*
 * Turns colour texts into UIColor objects, describes colours as text and blends one colour over
 * another. Text objects and property-list values enter through initQVWithString, which answers nil
 * itself and hands the rest to qvColorWithString. That tries the name table, then the # form, then
 * plain numbers, which accept whatever is left. The debug colours are numeric texts that take the
 * same path, and their running count is the only state that changes between calls.
 */
#include "QVLibrary/Classes/layout/UIColor_QVAdditions.h"

#include <atomic>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <map>

#include "Platform/Foundation/NSStringFormat.h"
#include "QVLibrary/Classes/layout/NSObject_QVAdditions.h"
#include "QVLibrary/Classes/layout/QVScannedNumbers.h"

namespace UIColor_QVAdditions {

namespace {

// Names choose among these colours only; data never picks an operation by name.
const std::map<std::string, Ref<UIColor> (*)()>& standardColors() {
  // Built on the first call; it holds functions rather than colours, so a colour is asked for only
  // when its name matches.
  static const std::map<std::string, Ref<UIColor> (*)()> table = {
      {"black", UIColor::blackColor},         {"darkGray", UIColor::darkGrayColor}, {"gray", UIColor::grayColor},
      {"lightGray", UIColor::lightGrayColor}, {"white", UIColor::whiteColor},       {"red", UIColor::redColor},
      {"green", UIColor::greenColor},         {"blue", UIColor::blueColor},         {"cyan", UIColor::cyanColor},
      {"yellow", UIColor::yellowColor},       {"magenta", UIColor::magentaColor},   {"orange", UIColor::orangeColor},
      {"purple", UIColor::purpleColor},       {"brown", UIColor::brownColor},       {"clear", UIColor::clearColor},
  };
  return table;
}

Ref<UIColor> numbersColor(const std::string& text) {
  float components[4] = {1, 1, 1, 1};  // a number that cannot be read, and all after it, stay 1
  const auto numbers = QVScannedNumbers::scanFloats(text, 4);
  // Relies on the scan giving no more than the 4 numbers asked for, the size of the array. "0.5
  // 0.25" leaves blue and alpha at 1.
  for (std::size_t i = 0; i < numbers.size(); ++i) components[i] = numbers[i];
  return UIColor::colorWithRedGreenBlueAlpha(components[0], components[1], components[2], components[3]);
}

const char* const kDebugColors[6] = {"0. 1. 0.5 0.2", "0. 0.5 1. 0.2", "0.5 0. 1. 0.2",
                                     "1. 0. 0.5 0.2", "1 0.5 0. 0.2",  "0.5 1. 0. 0.2"};

// Counts every debug colour handed out; 64 bits never run out.
std::atomic<uint64_t> debugColorCount{0};

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

Ref<UIColor> standardColorNamed(const std::string& name) {
  const auto it = standardColors().find(name);
  return it == standardColors().end() ? nullptr : it->second();
}

Ref<UIColor> initQVWithString(const Ref<NSString>& text) {
  return text ? qvColorWithString(text->string()) : UIColor::clearColor();
}

Ref<UIColor> qvColorWithString(const std::string& text) {
  if (auto named = standardColorNamed(text)) return named;
  // Gives nil only without a leading "#", so a malformed "#zz" never reaches the numbers: its
  // pieces read 0 and it becomes opaque black.
  if (auto pound = poundSignColorWithString(text)) return pound;
  return numbersColor(text);
}

Ref<UIColor> qvColorWithObject(const Ref<NSObject>& object) {
  if (auto color = cast<UIColor>(object)) return color;
  if (const auto text = cast<NSString>(object)) return initQVWithString(text);
  return UIColor::clearColor();
}

int32_t integerWithHexString(const std::string& text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  int64_t value = 0;
  for (; i < text.size() && hexDigit(text[i]) >= 0; ++i) {
    value = value * 16 + hexDigit(text[i]);
    // Checked after each digit, so value stays small enough that the next multiplication by 16
    // cannot overflow 64 bits, however long the text is.
    if (value > 2147483647) return 2147483647;
  }
  return static_cast<int32_t>(value);
}

Ref<UIColor> poundSignColorWithString(const std::string& text) {
  if (text.empty() || text[0] != '#') return nullptr;
  const NSString digits(text.substr(1));
  const auto piece = [&](NSUInteger start) -> int32_t {
    if (start >= digits.length()) return 0;
    // Short forms are not expanded: "#FFF" is read as FF, F and nothing, that is 255, 15 and 0.
    const NSUInteger length = std::min<NSUInteger>(2, digits.length() - start);
    return integerWithHexString(digits.substringWithRange(NSMakeRange(start, length))->string());
  };
  // Alpha needs all eight digits, and a lone seventh is ignored. "#FF8000" has six, so it gives
  // red 1, green 128/255, blue 0 and alpha 1.
  const int32_t alpha = digits.length() >= 8 ? piece(6) : 255;
  const auto component = [](int32_t v) { return static_cast<CGFloat>(static_cast<float>(v / 255.0)); };
  return UIColor::colorWithRedGreenBlueAlpha(component(piece(0)), component(piece(2)), component(piece(4)),
                                             component(alpha));
}

Ref<UIColor> qvDebugColorWithInt(NSInteger n) {
  // The remainder of a negative number is zero or negative in C++ and could index before the
  // array.
  if (n < 0) return nullptr;
  return qvColorWithString(kDebugColors[n % 6]);
}

Ref<UIColor> qvNextDebugColor() {
  // fetch_add gives the count from before the addition in one atomic step, so simultaneous callers
  // get different numbers.
  const uint64_t n = debugColorCount.fetch_add(1);
  return qvColorWithString(kDebugColors[n % 6]);
}

std::string qvDescription(const Ref<UIColor>& color) {
  if (!color) return "UIColor (null)";
  // No real alpha is -1, so finding it afterwards means the components were not delivered, and the
  // next way of describing the colour is tried.
  CGFloat red = 0, green = 0, blue = 0, alpha = -1;
  color->getRedGreenBlueAlpha(&red, &green, &blue, &alpha);
  if (alpha == -1) {
    CGFloat white = 0;
    color->getWhiteAlpha(&white, &alpha);
    if (alpha == -1) return color->description();
    if (alpha == 1 && white == 0) return "UIColor black";
    if (alpha == 1 && white == 1) return "UIColor white";
    red = green = blue = 0;
  }
  std::string text = NSStringWithFormat("%g %g %g %g", red, green, blue, alpha);
  if (text == "0 0 0 1")
    text = "black";
  else if (text == "1 1 1 1")
    text = "white";
  // Tested last and on alpha alone, so it replaces whatever text the other components gave.
  if (alpha == 0) text = "clear";
  return "UIColor " + text;
}

Ref<UIColor> qvColorPaintedOverBackgroundColorReturningAlpha(const Ref<UIColor>& color, const Ref<UIColor>& background,
                                                             CGFloat* alphaOut) {
  // A nil colour stays at zero alpha and counts as fully transparent, which leaves the other
  // colour unchanged.
  CGFloat f[4] = {0, 0, 0, 0}, b[4] = {0, 0, 0, 0};
  if (color) color->getRedGreenBlueAlpha(&f[0], &f[1], &f[2], &f[3]);
  if (background) background->getRedGreenBlueAlpha(&b[0], &b[1], &b[2], &b[3]);
  const CGFloat a1 = f[3], a2 = b[3];
  const CGFloat a = 1 - (1 - a2) * (1 - a1);
  if (alphaOut) *alphaOut = a;
  // Besides giving clear for two transparent colours, this keeps the division below from dividing
  // by zero.
  if (a == 0) return UIColor::colorWithRedGreenBlueAlpha(0, 0, 0, 0);
  CGFloat out[3];
  // Each component is weighted by its share of the alpha, then divided by the total. Red at alpha
  // 0.5 over opaque blue gives a = 1, red 0.5 and blue 0.5.
  for (int i = 0; i < 3; ++i) out[i] = (a1 * f[i] + (1 - a1) * a2 * b[i]) / a;
  return UIColor::colorWithRedGreenBlueAlpha(out[0], out[1], out[2], a);
}

}  // namespace UIColor_QVAdditions

// The cast is unchecked, so this initializer must be registered for the text kind, whose values it
// takes to be NSString.
QV_REGISTER_PLIST_INITIALIZER(UIColor, QVPlistKind::text, [](Class, const Ref<NSObject>& v) -> Ref<NSObject> {
  return UIColor_QVAdditions::initQVWithString(std::static_pointer_cast<NSString>(v));
});
