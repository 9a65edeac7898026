#pragma once
// The matrix settings: whether nearly whole eigenvalues snap to whole numbers before an inversion,
// the size limit of the named matrices, and the matrices of the transformation explorer. One
// shared instance, made on first use (main thread only); the application model installs the one
// it loads.

#include <cstdint>
#include <string>

#include "Platform/CoreGraphics/CGGeometry.h"
#include "Platform/Foundation/NSObject.h"

class QVComplexMatrix;

class MatrixModel : public NSObject {
  NS_CLASS(MatrixModel, NSObject)
 public:
  static Ref<MatrixModel> m();
  static void setM(const Ref<MatrixModel>& model);

  Ref<MatrixModel> init();

  bool roundToIntegers() const { return roundToIntegers_; }
  void setRoundToIntegers(bool on) { roundToIntegers_ = on; }
  Ref<QVComplexMatrix> explorerLinearTransformation() const { return explorerLinearTransformation_; }
  void setExplorerLinearTransformation(const Ref<QVComplexMatrix>& matrix) { explorerLinearTransformation_ = matrix; }
  Ref<QVComplexMatrix> explorerAffineTransformation() const { return explorerAffineTransformation_; }
  void setExplorerAffineTransformation(const Ref<QVComplexMatrix>& matrix) { explorerAffineTransformation_ = matrix; }
  static constexpr int32_t maxMatrixRows() { return 5; }
  static constexpr int32_t maxMatrixColumns() { return 5; }

  // The linear matrix, which acts on coordinates with y upwards, as a transform of the screen
  // (y downwards): a = m00, b = −m10, c = −m01, d = m11.
  CGAffineTransform explorerTransformWithLinearTransformation() const;
  // Not built: reports and answers the identity.
  CGAffineTransform explorerTransformWithAffineTransformation() const;
  std::string qvFilename() const { return "MatrixModel archive"; }

  bool supportsCoding() const override { return true; }
  void encodeWithCoder(NSCoder& coder) const override;
  Ref<NSObject> initWithCoder(NSCoder& coder) override;

 private:
  // Every value from the coder where it holds one, else its default; no coder gives the defaults.
  Ref<MatrixModel> setupWithCoder(NSCoder* coder);

  bool roundToIntegers_ = true;
  Ref<QVComplexMatrix> explorerLinearTransformation_;
  Ref<QVComplexMatrix> explorerAffineTransformation_;
};

// The shared instance's round-to-integers setting, read by the singularity test.
bool matrixRoundToIntegersSetting();
