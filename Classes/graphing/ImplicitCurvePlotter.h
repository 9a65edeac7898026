#pragma once
// Level curves f(x, y) = h of one function over a graph window, for one call: a coarse grid of
// cells, each subdivided down to half-point leaves where a corner test says the function may turn
// inside it, then marching squares through the leaves with linear interpolation, walking a finer
// neighbour's samples along a shared edge so that neighbouring leaves meet, and settling saddles
// by the value where the two chords cross. The window is worked in vertical bands of cells so
// that only about two bands of samples are held at once.
//
// Grid coordinates are fine units of half a point: grid point (i, j) is the value point
// (xMin + i·dx, yMin + j·dy) with NX = 2 × width and NY = 2 × height steps.

#include <cstdint>
#include <memory>
#include <vector>

#include "Classes/graphing/QVGraphInfo.h"
#include "Platform/CoreGraphics/CGContext.h"

class Expression;
class LevelCurveHeights;
class PolynomialInXAndY;

class ImplicitCurvePlotter {
 public:
  // The most heights drawn for one function.
  static constexpr int kMaxHeights = 11;

  // The function is evaluated through its polynomial form when it has one (a polynomial in x and
  // y of at most ten terms), by the fast real evaluation; otherwise as an expression. With
  // no heights the one height is 0; at most the first 11 heights are drawn, none below 1.
  ImplicitCurvePlotter(const CGContextRef& context, const QVGraphInfo& window, const Ref<Expression>& function,
                       const Ref<LevelCurveHeights>& heights, bool roundSmallImaginaryParts);
  ~ImplicitCurvePlotter();
  ImplicitCurvePlotter(const ImplicitCurvePlotter&) = delete;
  ImplicitCurvePlotter& operator=(const ImplicitCurvePlotter&) = delete;

  // Adds the curves to the context's path (the caller strokes) over xDivisions × yDivisions
  // coarse cells.
  void plot(int xDivisions, int yDivisions);

  bool drawn() const { return drawn_; }
  // What the last plot cost: function evaluations (a grid point is evaluated once) and leaves.
  long sampleCount() const { return samples_; }
  long leafCount() const { return leaves_; }
  // The most sample columns held at one time.
  long mostColumnsHeld() const { return mostColumnsHeld_; }

  // f at a value point: the polynomial's real value, or the expression's value when it is real
  // (within 1e-11 with the rounding setting), else NaN.
  double functionValue(double x, double y) const;

 private:
  struct Sample;
  // A cell of fine units, corners (x0, y0) and (x1, y1), x0 < x1 and y0 < y1.
  struct Cell {
    int x0, y0, x1, y1;
  };
  double sample(int i, int j);
  Sample& record(int i, int j);
  void subdivide(Cell cell);
  void trace(Cell cell);
  void traceLeaf(const Cell& leaf);
  void traceLeafAtHeight(const Cell& leaf, double h);
  // The crossing of h along an edge, in fine units along it; NaN when undefined.
  double crossingOnHorizontalEdge(int x0, int x1, int y, bool below, double h);
  double crossingOnVerticalEdge(int x, int y0, int y1, bool left, double h);
  void drawSegment(double x1, double y1, double x2, double y2);
  // Allocates or reuses storage for column i, all its samples marked unsampled.
  void provideColumn(int i);
  void releaseColumn(int i);
  // Whether the cell is split: its centre is above, or below, at least three corners.
  bool splits(const Cell& cell, double& centreOut);

  CGContextRef context_;
  QVGraphInfo window_;
  Ref<Expression> function_;
  Ref<PolynomialInXAndY> polynomial_;
  bool roundSmallImaginaryParts_;
  int height_;
  int nx_, ny_;
  double dx_, dy_;
  std::vector<double> heights_;
  bool drawn_ = false;
  long samples_ = 0, leaves_ = 0, mostColumnsHeld_ = 0, columnsHeld_ = 0;
  // One column of NY + 1 samples per grid x, held while its bands need it.
  std::vector<std::unique_ptr<Sample[]>> columns_;
  std::vector<std::unique_ptr<Sample[]>> spareColumns_;
  int lowestHeldColumn_ = 0;
};
