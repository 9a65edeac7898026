#pragma once
// Places keys in a grid of rows and columns inside a rectangle: keys are numbered row by row from
// the top left; the last key fills the last column of the last k rows, and the first key of the
// bottom row may be two columns wide.

#include <cstdint>

#include "Platform/CoreGraphics/CGGeometry.h"
#include "Platform/Foundation/NSObject.h"

class ButtonGrid : public NSObject {
  NS_CLASS(ButtonGrid, NSObject)
 public:
  // A zero frame, one column and row, gaps of 10 (vertical) and 8 (horizontal).
  Ref<ButtonGrid> init();
  // The gaps are cut to whole points.
  Ref<ButtonGrid> initWithFrameColumnsRowsVSpaceHSpace(CGRect frame, int32_t columns, int32_t rows, double vSpace,
                                                       double hSpace);

  CGRect frame() const { return frame_; }
  void setFrame(CGRect frame) { frame_ = frame; }
  int32_t nColumns() const { return nColumns_; }
  void setNColumns(int32_t n) { nColumns_ = n; }
  int32_t nRows() const { return nRows_; }
  void setNRows(int32_t n) { nRows_ = n; }
  int32_t vSpace() const { return vSpace_; }
  void setVSpace(int32_t space) { vSpace_ = space; }
  int32_t hSpace() const { return hSpace_; }
  void setHSpace(int32_t space) { hSpace_ = space; }
  bool doubleButtonInLowerLeft() const { return doubleButtonInLowerLeft_; }
  void setDoubleButtonInLowerLeft(bool on) { doubleButtonInLowerLeft_ = on; }
  int32_t heightOfButtonInLowerRight() const { return heightOfButtonInLowerRight_; }
  void setHeightOfButtonInLowerRight(int32_t rows) { heightOfButtonInLowerRight_ = rows; }

  // A cell's size; fewer than one column or row count as one, and the lower-right key spans 1 to
  // nRows rows, so that no setting divides by zero or reaches outside the grid.
  double buttonWidth() const;
  double buttonHeight() const;
  int32_t nButtons() const;
  CGRect frameForButtonAtIndex(int32_t index) const;

 private:
  int32_t columns() const { return nColumns_ < 1 ? 1 : nColumns_; }
  int32_t rows() const { return nRows_ < 1 ? 1 : nRows_; }
  int32_t lowerRightRows() const;

  CGRect frame_ = CGRectZero;
  int32_t nColumns_ = 1;
  int32_t nRows_ = 1;
  int32_t vSpace_ = 10;
  int32_t hSpace_ = 8;
  bool doubleButtonInLowerLeft_ = false;
  int32_t heightOfButtonInLowerRight_ = 1;
};
