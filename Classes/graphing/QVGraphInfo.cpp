#include "Classes/graphing/QVGraphInfo.h"

#include "Platform/Foundation/NSCoder.h"

QVGraphInfo makeGraphInfo(float width, float height, double xMin, double xMax, double yMin, double yMax) {
  return QVGraphInfo{width, height, xMin, xMax, yMin, yMax};
}

bool graphInfoIsZero(const QVGraphInfo& info) { return info == QVGraphInfo{}; }

namespace NSCoder_QVGraphInfoAdditions {

void encodeQVGraphInfoForKey(NSCoder& coder, const QVGraphInfo& info, const std::string& key) {
  coder.encodeDoubleForKey(info.graphWidthInPoints, key + ".graphWidthInPoints");
  coder.encodeDoubleForKey(info.graphHeightInPoints, key + ".graphHeightInPoints");
  coder.encodeDoubleForKey(info.xMin, key + ".xMin");
  coder.encodeDoubleForKey(info.xMax, key + ".xMax");
  coder.encodeDoubleForKey(info.yMin, key + ".yMin");
  coder.encodeDoubleForKey(info.yMax, key + ".yMax");
}

QVGraphInfo decodeQVGraphInfoForKey(NSCoder& coder, const std::string& key) {
  QVGraphInfo info;
  info.graphWidthInPoints = static_cast<float>(coder.decodeDoubleForKey(key + ".graphWidthInPoints"));
  info.graphHeightInPoints = static_cast<float>(coder.decodeDoubleForKey(key + ".graphHeightInPoints"));
  info.xMin = coder.decodeDoubleForKey(key + ".xMin");
  info.xMax = coder.decodeDoubleForKey(key + ".xMax");
  info.yMin = coder.decodeDoubleForKey(key + ".yMin");
  info.yMax = coder.decodeDoubleForKey(key + ".yMax");
  return info;
}

}  // namespace NSCoder_QVGraphInfoAdditions
