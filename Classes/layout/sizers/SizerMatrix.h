#pragma once
// The sizer of a matrix: each column as wide as its widest entry, each row as tall as its tallest,
// inside the sheet's margins and, under a calculator sheet, its braces. Every entry is measured by
// its own sizer once per computation; each frame asked measures its entry once more.

#include <vector>

#include "QVLibrary/Classes/layout/sizers/QVSizerCaching.h"

class MatrixExpression;

class SizerMatrix : public QVSizerCaching {
  NS_CLASS(SizerMatrix, QVSizerCaching)

  // An object that holds no matrix is measured by its own rows and columns, after the
  // soft-assertion line. Answers YES.
  bool computeAllWithObjectStylesheet(const Ref<NSObject>& object, const Ref<QVStyleSheet>& sheet) override;
  // The entry's place, at the left edge of its column and the top of its row, with its own size;
  // outside the measured rows and columns, the soft-assertion line and the zero rectangle.
  CGRect frameOfEntryAtRowColumn(int32_t row, int32_t column);
  // The area inside the margins and braces.
  CGRect centralRegion();
  // The measured object when it holds a matrix (the soft-assertion line otherwise), and its matrix.
  Ref<NSObject> matrixContainer();
  Ref<MatrixExpression> matrix();
  // The widths and heights, then the record.
  void clearCache() override;

  const std::vector<float>& rowHeightArray() const { return rowHeights_; }
  const std::vector<float>& columnWidthArray() const { return columnWidths_; }

 private:
  // The left and right brace widths of the measured sheet: 0 for a sheet that is not a calculator's.
  static CGFloat leftBraceWidthOfSheet(const Ref<QVStyleSheet>& sheet);
  static CGFloat rightBraceWidthOfSheet(const Ref<QVStyleSheet>& sheet);

  std::vector<float> rowHeights_;
  std::vector<float> columnWidths_;
};
