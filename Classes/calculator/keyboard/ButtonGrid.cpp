/*
 * Works out key frames on demand from the stored rectangle, counts and gaps, so a changed setting
 * shows in the next call. Counting and placing share the same clamped values, which keeps the last
 * index on the lower-right key.
 */
#include "Classes/calculator/keyboard/ButtonGrid.h"

#include <algorithm>

#include "Platform/Foundation/NSClassRegistry.h"
#include "QVLibrary/Classes/foundation/QVIntegerConversion.h"

NS_REGISTER_CLASS(ButtonGrid);

Ref<ButtonGrid> ButtonGrid::init() { return self<ButtonGrid>(); }

Ref<ButtonGrid> ButtonGrid::initWithFrameColumnsRowsVSpaceHSpace(CGRect frame, int32_t columns, int32_t rows,
                                                                 double vSpace, double hSpace) {
  frame_ = frame;
  nColumns_ = columns;
  nRows_ = rows;
  vSpace_ = QVIntegerConversion::saturatingInt32(vSpace);
  hSpace_ = QVIntegerConversion::saturatingInt32(hSpace);
  return self<ButtonGrid>();
}

// rows() is at least 1, so the clamp's bounds stay in order.
int32_t ButtonGrid::lowerRightRows() const { return std::clamp(heightOfButtonInLowerRight_, 1, rows()); }

double ButtonGrid::buttonWidth() const { return frame_.size.width / columns(); }
double ButtonGrid::buttonHeight() const { return frame_.size.height / rows(); }

// The lower-right key takes k cells but counts once: 4 by 4 with k = 2 gives 16 - 2 + 1 = 15 keys.
int32_t ButtonGrid::nButtons() const {
  const int64_t cells = int64_t(columns()) * rows();
  return QVIntegerConversion::clampToInt32(cells - (doubleButtonInLowerLeft_ ? 1 : 0) - lowerRightRows() + 1);
}

CGRect ButtonGrid::frameForButtonAtIndex(int32_t index) const {
  const int64_t w = QVIntegerConversion::saturatingInt32(buttonWidth()),
                h = QVIntegerConversion::saturatingInt32(buttonHeight());
  const int64_t C = columns(), R = rows(), k = lowerRightRows();
  const int64_t hs = hSpace_, vs = vSpace_, hs2 = hs / 2, vs2 = vs / 2;
  const double x0 = frame_.origin.x, y0 = frame_.origin.y;
  if (index == nButtons() - 1) {
    return CGRectMake(x0 + hs2 + (C - 1) * w, y0 + vs2 + (R - k) * h, w - hs, k * h - vs);
  }
  // The last column of the rows the last key covers above its own bottom row holds no other key.
  int64_t cell = index;
  // Rows must ascend, as each skip shifts the cell the next row is compared with. In that 4 by 4
  // grid index 11 meets 2 * 4 + 3 = 11 and becomes cell 12.
  for (int64_t row = R - k; row <= R - 2; ++row) {
    if (row * C + C - 1 <= cell) ++cell;
  }
  const int64_t row = cell / C;
  int64_t column = cell % C;
  if (doubleButtonInLowerLeft_ && row == R - 1) {
    if (column == 0) return CGRectMake(x0 + hs2, y0 + vs2 + row * h, 2 * w - hs, h - vs);
    // The wide key covers columns 0 and 1, so later keys shift right by one.
    ++column;
  }
  return CGRectMake(x0 + hs2 + column * w, y0 + vs2 + row * h, w - hs, h - vs);
}
