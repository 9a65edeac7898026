#pragma once
// Layout strings: space-separated numbers, optionally a narrow and a wide half separated by "|".
// The wide half serves containers wider than 650 points, or the pad for device-dependent lists.

#include <string>

#include "Platform/Foundation/NSArray.h"

namespace NSString_QVAdditions {

// Containers wider than this (strictly) take the wide half.
inline constexpr double kWideContainerWidth = 650;

// The items: commas count as spaces, runs of spaces as one, the ends are trimmed; tabs and line
// breaks inside do not separate. An empty text gives one empty item.
Ref<NSArray> qvArrayValue(const std::string& s);
// The same, but commas stay inside items and the ends are not trimmed.
Ref<NSArray> qvArrayValueKeepCommas(const std::string& s);
Ref<NSMutableArray> qvMutableArrayValue(const std::string& s);
// The halves: before and after the first "|"; without one both are the whole text.
std::string qvNarrowHalf(const std::string& s);
std::string qvWideHalf(const std::string& s);
Ref<NSArray> qvWidthDependentArrayWithWidth(const std::string& s, double width);
Ref<NSArray> qvDeviceDependentArray(const std::string& s);
// An item read as the project's one number reader does (leading number, else 0).
double qvItemValue(const Ref<NSArray>& items, NSUInteger index);

}  // namespace NSString_QVAdditions
