/*
 * Draws a ruler-like grid from the view's current bounds, in three steps: vertical lines,
 * horizontal lines, then the number labels over them. The column and row counts taken at the start
 * drive all the loops, and nothing is cached between drawings.
 */
#include "QVLibrary/Classes/foundation/QVGridView.h"

#include "Platform/CoreGraphics/CGContext.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/Foundation/NSStringFormat.h"
#include "Platform/UIKit/NSStringDrawing.h"
#include "Platform/UIKit/UIColor.h"
#include "Platform/UIKit/UIFont.h"
#include "Platform/UIKit/UIGraphics.h"
#include "QVLibrary/Classes/foundation/QVIntegerConversion.h"

NS_REGISTER_CLASS(QVGridView);

Ref<QVGridView> QVGridView::initWithFrame(CGRect frame) {
  if (!super::initWithFrame(frame)) return nullptr;
  setBackgroundColor(UIColor::whiteColor());
  // Makes a change of size redraw the grid; otherwise the old picture would be stretched.
  setContentMode(UIViewContentModeRedraw);
  setClearsContextBeforeDrawing(true);
  return self<QVGridView>();
}

CGFloat QVGridView::lineWidthForIndex(long i) {
  // Multiples of 10 are tested first because they are multiples of 5 too. Index 0 also gets the
  // heaviest line.
  if (i % 10 == 0) return 3;
  if (i % 5 == 0) return 2;
  return 1;
}

void QVGridView::drawRect(CGRect) {
  auto c = UIGraphicsGetCurrentContext();
  if (!c) return;
  using QVIntegerConversion::saturatingInt32;
  CGSize s = bounds().size;
  // Counts whole cells: a width of 320 gives 3 columns, so lines fall at 0, 100, 200 and 300.
  long columns = saturatingInt32(s.width / 100), rows = saturatingInt32(s.height / 100);
  CGContextSetRGBStrokeColor(c, 0, 0, 0, 1);
  for (long i = 0; i <= columns; ++i) {
    CGContextSetLineWidth(c, lineWidthForIndex(i));
    // Each line is a path of its own, since stroking applies one width to the entire path.
    CGContextBeginPath(c);
    CGContextMoveToPoint(c, 100 * i, 0);
    CGContextAddLineToPoint(c, 100 * i, s.height);
    CGContextStrokePath(c);
  }
  for (long j = 0; j <= rows; ++j) {
    CGContextSetLineWidth(c, lineWidthForIndex(j));
    CGContextBeginPath(c);
    CGContextMoveToPoint(c, 0, 100 * j);
    CGContextAddLineToPoint(c, s.width, 100 * j);
    CGContextStrokePath(c);
  }
  auto font = UIFont::systemFontOfSize(12);
  CGContextSetRGBFillColor(c, 0, 0, 0, 1);
  // Labels sit in a width of 60, clipped.
  constexpr CGFloat kLabelWidth = 60;
  for (long i = 0; i < columns; ++i) {
    // The x labels repeat every 1000 points down the view, so some stay visible on a tall one.
    // With 25 rows, k runs from 0 to 2 and the labels sit at y 50, 1050 and 2050.
    for (long k = 0; k <= rows / 10; ++k)
      NSStringDrawing::drawAtPointForWidthWithFontLineBreakMode(NSStringWithFormat("%d", static_cast<int>(100 * i)),
                                                                CGPointMake(100 * i, 1000 * k + 50), kLabelWidth, font,
                                                                NSLineBreakByClipping);
  }
  for (long j = 0; j < rows; ++j) {
    // The y labels repeat across in the same way: 7 columns give one set at x 40, and 12 columns
    // add another at 1040.
    for (long k = 0; k <= columns / 10; ++k)
      NSStringDrawing::drawAtPointForWidthWithFontLineBreakMode(NSStringWithFormat("%d", static_cast<int>(100 * j)),
                                                                CGPointMake(1000 * k + 40, 100 * j + 10), kLabelWidth,
                                                                font, NSLineBreakByClipping);
  }
}
