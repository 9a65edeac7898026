// Implicit curves of the canvas: one plotter per call, over the canvas's window.
#include "Classes/calculator/Model.h"
#include "Classes/graphing/GraphView.h"
#include "Classes/graphing/ImplicitCurvePlotter.h"
#include "Platform/UIKit/UIColor.h"

bool GraphView::graphImpliedFunctionColorXDivisionsYDivisionsLevelCurveHeights(const Ref<Expression>& expression,
                                                                               const Ref<UIColor>& color,
                                                                               int xDivisions, int yDivisions,
                                                                               const Ref<LevelCurveHeights>& heights) {
  const CGContextRef c = context();
  // Without a colour the curve is drawn in whatever stroke and fill colours the context already
  // has.
  if (color) {
    CGContextSetStrokeColorWithColor(c, color->CGColor());
    CGContextSetFillColorWithColor(c, color->CGColor());
  }
  // The plotter takes the window as it is now and lives for this call only, so nothing carries
  // over to the next curve. Its drawn answer has meaning only after plot has run.
  ImplicitCurvePlotter plotter(c, graphInfo(), expression, heights, Model::m()->roundSmallPartsOfComplexNumbers());
  plotter.plot(xDivisions, yDivisions);
  return plotter.drawn();
}
