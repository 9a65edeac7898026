/*
 * Builds paths from rectangles, ellipses, lines and arcs, then checks their bounds, which points
 * they contain and how they fill in a bitmap. A transform given while adding changes the stored
 * points; one given to a containment test changes only the point asked about.
 */
#include "Platform/CoreGraphics/CGPath.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/support/BitmapFixture.h"

TEST(CGPath, BuildsSubpathsThroughTheirTransform) {
  auto path = CGPathCreateMutable();
  EXPECT_TRUE(CGPathIsEmpty(path));
  // An empty path has the null rectangle as its bounds, not a zero one at the origin.
  EXPECT_TRUE(CGRectIsNull(CGPathGetBoundingBox(path)));
  CGAffineTransform shift = CGAffineTransformMakeTranslation(10, 0);
  CGPathAddRect(path, &shift, CGRectMake(0, 0, 4, 3));
  EXPECT_EQ(CGPathGetBoundingBox(path), CGRectMake(10, 0, 4, 3));
  EXPECT_TRUE(CGPathContainsPoint(path, nullptr, CGPointMake(12, 1), false));
  EXPECT_FALSE(CGPathContainsPoint(path, nullptr, CGPointMake(2, 1), false));
  EXPECT_TRUE(CGPathContainsPoint(path, &shift, CGPointMake(2, 1), false)) << "the transform applies to the point";

  CGPathAddEllipseInRect(path, nullptr, CGRectMake(0, 20, 10, 10));
  CGRect box = CGPathGetBoundingBox(path);
  EXPECT_NEAR(CGRectGetMaxY(box), 30, 1e-9);
  EXPECT_TRUE(CGPathContainsPoint(path, nullptr, CGPointMake(5, 25), false));
  // This point is inside the ellipse's box but about 6.4 from its centre (5, 25), beyond the
  // radius of 5.
  EXPECT_FALSE(CGPathContainsPoint(path, nullptr, CGPointMake(0.5, 20.5), false));

  auto copy = CGPathCreateCopy(path);
  EXPECT_TRUE(copy->isEqual(path.get()));
  // Changing the original afterwards shows that the copy has its own elements.
  CGPathAddLineToPoint(path, nullptr, 50, 50);
  EXPECT_FALSE(copy->isEqual(path.get()));
  EXPECT_EQ(CGPathGetCurrentPoint(path), CGPointMake(50, 50));
}

TEST(CGPath, ArcsAndRoundedRectanglesDrawThroughAContext) {
  auto path = CGPathCreateMutable();
  CGPathAddRoundedRect(path, nullptr, CGRectMake(0, 0, 20, 20), 8, 8);
  auto c = makeBitmap(20, 20);
  CGContextAddPath(c, path);
  CGContextSetRGBFillColor(c, 0, 0, 0, 1);
  CGContextFillPath(c);
  EXPECT_PIXEL(c, 10, 10, 0, 0, 0, 255);
  // The pixel is about 10.6 from the corner's centre (8, 8), beyond the radius of 8; (10, 0) lies
  // on the straight part of the top edge.
  EXPECT_PIXEL(c, 0, 0, 0, 0, 0, 0) << "the corner is rounded off";
  EXPECT_PIXEL(c, 10, 0, 0, 0, 0, 255);

  // A full circle's arc, as a path, closes on itself.
  auto circle = CGPathCreateMutable();
  CGPathAddArc(circle, nullptr, 10, 10, 5, 0, 2 * M_PI, false);
  CGRect box = CGPathGetBoundingBox(circle);
  EXPECT_NEAR(box.origin.x, 5, 1e-6);
  EXPECT_NEAR(box.size.height, 10, 0.6);  // control points reach a little beyond the circle
  CGPathAddArc(circle, nullptr, NAN, 10, 5, 0, 1, false);
  EXPECT_EQ(CGPathGetBoundingBox(circle), box) << "an arc about no point adds nothing";
}
