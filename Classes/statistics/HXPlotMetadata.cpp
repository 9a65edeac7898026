/*
 * Registers the plot label class, whose accessors are all inline.
 */
#include "Classes/statistics/HXPlotMetadata.h"

#include "Platform/Foundation/NSClassRegistry.h"

NS_REGISTER_CLASS(HXPlotMetadata);
