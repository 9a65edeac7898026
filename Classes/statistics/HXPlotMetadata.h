#pragma once
// The texts that label a one-variable plot: the dataset's title and the plotted column's name.
// An empty text is no text.

#include <string>

#include "Platform/Foundation/NSObject.h"

class HXPlotMetadata : public NSObject {
  NS_CLASS(HXPlotMetadata, NSObject)
 public:
  const std::string& plotTitle() const { return plotTitle_; }
  void setPlotTitle(const std::string& title) { plotTitle_ = title; }
  const std::string& xAxisLabel() const { return xAxisLabel_; }
  void setXAxisLabel(const std::string& label) { xAxisLabel_ = label; }
  // Not filled by the statistics model.
  const std::string& yAxisLabel() const { return yAxisLabel_; }
  void setYAxisLabel(const std::string& label) { yAxisLabel_ = label; }

 private:
  std::string plotTitle_;
  std::string xAxisLabel_;
  std::string yAxisLabel_;
};
