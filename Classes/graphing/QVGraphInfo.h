#pragma once
// The graph-window record: the size of a drawing area in points and the value rectangle it shows.
// The all-zero record stands for a window not computed yet. Only the record, its maker and its
// archive form live here so far; the mappings between values and points come with the graph canvas.

#include <string>

class NSCoder;

struct QVGraphInfo {
  float graphWidthInPoints = 0;
  float graphHeightInPoints = 0;
  double xMin = 0;
  double xMax = 0;
  double yMin = 0;
  double yMax = 0;
  bool operator==(const QVGraphInfo&) const = default;
};

QVGraphInfo makeGraphInfo(float width, float height, double xMin, double xMax, double yMin, double yMax);
// Whether every field is zero: the empty cache.
bool graphInfoIsZero(const QVGraphInfo& info);

namespace NSCoder_QVGraphInfoAdditions {
// Six doubles under the key followed by ".graphWidthInPoints", ".graphHeightInPoints", ".xMin",
// ".xMax", ".yMin" and ".yMax"; a missing key reads as 0.
void encodeQVGraphInfoForKey(NSCoder& coder, const QVGraphInfo& info, const std::string& key);
QVGraphInfo decodeQVGraphInfoForKey(NSCoder& coder, const std::string& key);
}  // namespace NSCoder_QVGraphInfoAdditions
