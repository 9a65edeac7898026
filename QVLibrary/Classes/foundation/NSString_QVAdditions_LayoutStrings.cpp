/*
 * Turns layout strings into arrays of string items, which qvItemValue later reads back as numbers.
 * A width or device choice first cuts the text at the bar, then qvArrayValue turns commas into
 * spaces, trims, collapses runs and splits. The steps depend on that order, because the splitter
 * makes an item at each space it meets.
 */
#include "QVLibrary/Classes/foundation/NSString_QVAdditions_LayoutStrings.h"

#include "Platform/Foundation/NSNumberText.h"
#include "Platform/Foundation/NSString.h"
#include "Platform/UIKit/UIScreen.h"
#include "QVLibrary/Classes/foundation/NSString_QVAdditions.h"

namespace NSString_QVAdditions {

namespace {
std::string collapseSpaces(const std::string& s) {
  std::string out;
  for (char c : s) {
    if (c == ' ' && !out.empty() && out.back() == ' ') continue;
    out.push_back(c);
  }
  return out;
}

// N spaces give N + 1 items, so a space at either end yields an empty item there and an empty text
// yields one empty item.
Ref<NSArray> splitAtSpaces(const std::string& s) {
  auto items = NSMutableArray::array();
  std::size_t start = 0;
  while (true) {
    std::size_t space = s.find(' ', start);
    items->addObject(
        NSString::stringWithString(s.substr(start, space == std::string::npos ? std::string::npos : space - start)));
    if (space == std::string::npos) break;
    start = space + 1;
  }
  return items;
}
}  // namespace

Ref<NSArray> qvArrayValue(const std::string& s) {
  std::string text = s;
  for (char& c : text) {
    if (c == ',') c = ' ';
  }
  // Trimming follows the comma replacement so that a trailing comma leaves no empty item: "10,
  // 20," becomes "10", "20".
  return splitAtSpaces(collapseSpaces(qvStringByTrimmingWhitespaceAndNewlines(text)));
}

Ref<NSArray> qvArrayValueKeepCommas(const std::string& s) { return splitAtSpaces(collapseSpaces(s)); }

Ref<NSMutableArray> qvMutableArrayValue(const std::string& s) {
  return NSMutableArray::arrayWithArray(qvArrayValue(s));
}

std::string qvNarrowHalf(const std::string& s) {
  std::size_t bar = s.find('|');
  return bar == std::string::npos ? s : s.substr(0, bar);
}

std::string qvWideHalf(const std::string& s) {
  std::size_t bar = s.find('|');
  // For "5|" the offset equals the length, which substr accepts, giving an empty half.
  return bar == std::string::npos ? s : s.substr(bar + 1);
}

Ref<NSArray> qvWidthDependentArrayWithWidth(const std::string& s, double width) {
  return qvArrayValue(width > kWideContainerWidth ? qvWideHalf(s) : qvNarrowHalf(s));
}

Ref<NSArray> qvDeviceDependentArray(const std::string& s) {
  bool pad = UIDevice::currentDevice()->userInterfaceIdiom() == UIUserInterfaceIdiomPad;
  return qvArrayValue(pad ? qvWideHalf(s) : qvNarrowHalf(s));
}

double qvItemValue(const Ref<NSArray>& items, NSUInteger index) {
  if (!items || index >= items->count()) return 0;
  auto item = items->objectAtIndex<NSObject>(index);
  return item ? NSNumberText::readDouble(item->description()) : 0;
}

}  // namespace NSString_QVAdditions
