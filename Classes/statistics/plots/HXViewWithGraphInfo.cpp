/*
 * Draws the axes, tick marks and tick labels of the window that graphInfo() answers, asking for it
 * again at each drawing call. Lines and marks go straight into the current UIKit context, so the
 * drawing methods need one to be set. Labels outlive the drawing as subviews, and
 * hashmarkLabelArray_ remembers them so that the next drawing can take them away.
 */
#include "Classes/statistics/plots/HXViewWithGraphInfo.h"

#include "Classes/graphing/HXHashmarkDrawer.h"
#include "Classes/graphing/QVGraphInfoDrawing.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/UIKit/UIGraphics.h"
#include "Platform/UIKit/UILabel.h"
#include "QVLibrary/Classes/foundation/QVSoftAssertion.h"

void HXViewWithGraphInfo::setUp() {
  super::setUp();
  hashmarkLabelArray_.reserve(32);
}

QVGraphInfo HXViewWithGraphInfo::graphInfo() {
  checkCondition(false);
  return makeGraphInfo(0, 0, 0, 0, 0, 0);
}

void HXViewWithGraphInfo::drawAxisVerticalColorWidth(bool vertical, const Ref<UIColor>& color, float width) {
  strokeWindowLine(graphInfo(), UIGraphicsGetCurrentContext(), width, color, vertical);
}

void HXViewWithGraphInfo::drawAxesWithColorWidth(const Ref<UIColor>& color, float width) {
  drawAxisVerticalColorWidth(true, color, width);
  drawAxisVerticalColorWidth(false, color, width);
}

void HXViewWithGraphInfo::getRidOfHashmarkLabels() {
  // Each label is detached from its superview first: clearing the array alone would drop only this
  // list's references and leave the labels on screen.
  for (const auto& label : hashmarkLabelArray_) label->removeFromSuperview();
  hashmarkLabelArray_.clear();
}

void HXViewWithGraphInfo::drawDefaultHashmarksWithMarkColorGridlineTypeGridlineColorMarkLengthMaxMarks(
    const Ref<UIColor>& markColor, int gridlineType, const Ref<UIColor>& gridlineColor, float markLength,
    double maxMarks) {
  getRidOfHashmarkLabels();
  auto context = UIGraphicsGetCurrentContext();
  auto drawer = alloc<HXHashmarkDrawer>()->initWithGraphInfoHashmarkColorGridLineColorGraphGridLineType(
      graphInfo(), markColor, gridlineColor, gridlineType);
  // The drawer holds the setup of one axis at a time, so the marks of y = 0 are drawn before it is
  // set up again for x = 0.
  for (bool vertical : {false, true}) {
    drawer->setupDefaultWithMarkLengthMaxMarksVerticalAxis(markLength, maxMarks, vertical);
    for (const auto& label : drawer->drawMarksInContext(context)) {
      addSubview(label);
      hashmarkLabelArray_.push_back(label);
    }
  }
}

NS_REGISTER_CLASS(HXViewWithGraphInfo);
