// What the graph screen's gestures do to the canvas's window: a pan moves it, a pinch zooms it,
// a shake resets it. Every change is stored in the model and redrawn.

#include <cmath>

#include "Classes/calculator/Model.h"
#include "Classes/graphing/GraphView.h"
#include "Classes/graphing/QVGraphInfo.h"

bool GraphView::setGraphBoundsIfFinite(double xMin, double xMax, double yMin, double yMax) {
  // Ranges past the float range, or a zoom out of the largest window, would store infinite
  // bounds, which every mapping and tick loop then meets: such a step changes nothing.
  const bool finite = std::isfinite(xMin) && std::isfinite(xMax) && std::isfinite(yMin) && std::isfinite(yMax) &&
                      std::isfinite(xMax - xMin) && std::isfinite(yMax - yMin);
  if (!finite) return false;
  setGraphBounds(xMin, xMax, yMin, yMax);
  storeBoundsInModel();
  setNeedsDisplay();
  return true;
}

void GraphView::move(CGFloat dx, CGFloat dy) {
  // The steps are formed in single precision, as the window's own moves are.
  const float stepX = static_cast<float>(xMax_ - xMin_) * static_cast<float>(dx) / graphWidthInPoints();
  const float stepY = static_cast<float>(yMax_ - yMin_) * static_cast<float>(dy) / graphHeightInPoints();
  setGraphBoundsIfFinite(xMin_ + stepX, xMax_ + stepX, yMin_ + stepY, yMax_ + stepY);
}

void GraphView::zoom(CGFloat fx, CGFloat fy) {
  const QVGraphInfo zoomed = graphInfoZoomedAboutCenter(graphInfo(), fx, fy);
  setGraphBoundsIfFinite(zoomed.xMin, zoomed.xMax, zoomed.yMin, zoomed.yMax);
}

void GraphView::motionEnded(UIEventSubtype motion, UIEvent* event) {
  auto model = Model::m();
  if (motion == UIEventSubtypeMotionShake && model->shakeToResetGraph()) {
    model->resetGraphBounds();
    readBoundsFromModel();
    setNeedsDisplay();
  }
  super::motionEnded(motion, event);
}
