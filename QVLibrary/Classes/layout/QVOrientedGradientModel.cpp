/*
 * Turns a list of colour-stop texts into a gradient: newGradientRef splits each text into a colour
 * and a location, pads the colour to four numbers and hands both lists over together. The
 * registered accessors let a dictionary set the stops by property name.
 */
#include "QVLibrary/Classes/layout/QVOrientedGradientModel.h"

#include <vector>

#include "Platform/Foundation/NSDeclaredProperty.h"
#include "QVLibrary/Classes/foundation/NSString_QVAdditions_LayoutStrings.h"

NS_REGISTER_CLASS(QVOrientedGradientModel);
NS_REGISTER_PROPERTY_ACCESSORS(QVOrientedGradientModel, components, &QVOrientedGradientModel::components,
                               &QVOrientedGradientModel::setComponents);
NS_REGISTER_PROPERTY_ACCESSORS(QVOrientedGradientModel, isHorizontal, &QVOrientedGradientModel::isHorizontal,
                               &QVOrientedGradientModel::setIsHorizontal);

CGGradientRef QVOrientedGradientModel::newGradientRef() const {
  const std::size_t n = components_ ? components_->count() : 0;
  if (n == 0 || n > kMostStops) return nullptr;
  std::vector<CGFloat> colours, locations;
  for (std::size_t i = 0; i < n; ++i) {
    const std::string text = components_->objectAtIndex(i)->description();
    const std::size_t mark = text.find("//");
    // Only the text before "//" holds the colour; after it stands the location.
    const std::string colour = text.substr(0, mark);
    // Even spacing: with five stops the second falls at 1/4 = 0.25. A single stop is put at 0,
    // which also avoids dividing 0 by 0.
    CGFloat location = n == 1 ? 0 : static_cast<CGFloat>(i) / static_cast<CGFloat>(n - 1);
    // Only inner stops take a written location; on the first and last it is ignored.
    if (i > 0 && i + 1 < n && mark != std::string::npos) location = NSString(text.substr(mark + 2)).floatValue();
    if (i + 1 == n && n > 1) location = 1;
    std::vector<std::string> items;
    const auto pieces = NSString_QVAdditions::qvMutableArrayValue(colour);
    for (const auto& item : *pieces)
      if (!item->description().empty()) items.push_back(item->description());
    // "0.5" becomes 0.5 0.5 0.5 0.5, and "1 0 0" becomes 1 0 0 0, so its alpha is 0. An empty text
    // gives 1 1 1 1.
    if (items.empty()) items.push_back("1");
    while (items.size() < 4) items.push_back(items.back());
    // Numbers after the fourth are ignored, which keeps exactly four per stop.
    for (std::size_t c = 0; c < 4; ++c) colours.push_back(NSString(items[c]).floatValue());
    locations.push_back(location);
  }
  return CGGradientCreateWithColorComponents(CGColorSpaceCreateDeviceRGB(), colours.data(), locations.data(), n);
}
