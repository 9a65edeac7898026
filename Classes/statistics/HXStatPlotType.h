#pragma once
// The plot types of a dataset entry: 0 histogram, 1 box and whisker, 2 scatter.

#include <string>

#include "Platform/Foundation/NSObject.h"

enum HXStatPlotType : NSInteger {
  HXStatPlotTypeHistogram = 0,
  HXStatPlotTypeBoxAndWhisker = 1,
  HXStatPlotTypeScatter = 2,
};

inline bool HXStatPlotTypeIsKnown(NSInteger type) { return type >= 0 && type <= 2; }
// "Histogram", "Box & Whisker Plot", "Scatter Plot"; empty for a type that is not known.
std::string HXStatPlotTypeName(NSInteger type);
// Whether the type plots two columns against each other (only the scatter plot does).
bool HXStatPlotTypeIsBivariate(NSInteger type);
