/*
 * Keeps the matrix settings in one shared instance and moves them to and from an archive. Plain
 * creation and decoding both run through setupWithCoder, which fills each field from the coder or
 * from a default, so an archive that lacks a key still gives a complete model. The explorer's
 * linear matrix can also be read as a screen transform.
 */
#include "Classes/matrices/MatrixModel.h"

#include "Classes/expression/QVComplexMatrix.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/Foundation/NSCoder.h"
#include "Platform/Foundation/NSDeclaredProperty.h"
#include "QVLibrary/Classes/foundation/QVSoftAssertion.h"

namespace {
constexpr const char* kRoundToIntegersKey = "roundToIntegers";
constexpr const char* kLinearKey = "ExplorerLinearTransformationKey";
constexpr const char* kAffineKey = "ExplorerAffineTransformationKey";

Ref<MatrixModel>& shared() {
  static Ref<MatrixModel> model;
  return model;
}

// A null coder, an absent key and a decode that yields nothing all end in a new matrix of the
// requested size, so the fields set from here start out non-null.
Ref<QVComplexMatrix> decodedMatrix(NSCoder* coder, const char* key, int32_t rows, int32_t columns) {
  if (coder && coder->containsValueForKey(key)) {
    if (auto matrix = coder->decodeObjectOfClassForKey<QVComplexMatrix>(key)) return matrix;
  }
  return alloc<QVComplexMatrix>()->initWithRowsColumns(rows, columns);
}
}  // namespace

Ref<MatrixModel> MatrixModel::m() {
  auto& model = shared();
  if (!model) model = alloc<MatrixModel>()->init();
  return model;
}

// Later calls of m see the new model, while references taken earlier keep the old one. Passing
// null empties the slot, and the next m makes a default model.
void MatrixModel::setM(const Ref<MatrixModel>& model) { shared() = model; }

Ref<MatrixModel> MatrixModel::init() { return setupWithCoder(nullptr); }

Ref<NSObject> MatrixModel::initWithCoder(NSCoder& coder) { return setupWithCoder(&coder); }

Ref<MatrixModel> MatrixModel::setupWithCoder(NSCoder* coder) {
  super::init();
  // The presence test keeps true as the default, since NSCoder answers false for an absent bool.
  roundToIntegers_ =
      coder && coder->containsValueForKey(kRoundToIntegersKey) ? coder->decodeBoolForKey(kRoundToIntegersKey) : true;
  explorerLinearTransformation_ = decodedMatrix(coder, kLinearKey, 2, 2);
  explorerAffineTransformation_ = decodedMatrix(coder, kAffineKey, 2, 3);
  return self<MatrixModel>();
}

void MatrixModel::encodeWithCoder(NSCoder& coder) const {
  coder.encodeBoolForKey(roundToIntegers_, kRoundToIntegersKey);
  coder.encodeObjectForKey(explorerLinearTransformation_, kLinearKey);
  coder.encodeObjectForKey(explorerAffineTransformation_, kAffineKey);
}

CGAffineTransform MatrixModel::explorerTransformWithLinearTransformation() const {
  const auto& m = explorerLinearTransformation_;
  if (!checkCondition(m && m->nRows() >= 2 && m->nColumns() >= 2)) return CGAffineTransformIdentity;
  auto part = [&](int32_t i, int32_t j) {
    return static_cast<CGFloat>(static_cast<float>(m->complexAtRowColumn(i, j).real()));
  };
  // Flipping the y axis on both input and output negates the two off-diagonal entries. For the
  // quarter turn with rows (0, −1) and (1, 0) this gives a = 0, b = −1, c = 1, d = 0, so (1, 0)
  // goes to (0, −1), which is upwards on the screen.
  return {part(0, 0), -part(1, 0), -part(0, 1), part(1, 1), 0, 0};
}

CGAffineTransform MatrixModel::explorerTransformWithAffineTransformation() const {
  reportErrorCondition();
  return CGAffineTransformIdentity;
}

bool matrixRoundToIntegersSetting() { return MatrixModel::m()->roundToIntegers(); }

NS_REGISTER_CLASS(MatrixModel);
// The settings screen's "Round to Integers" row.
NS_REGISTER_PROPERTY_ACCESSORS(MatrixModel, roundToIntegers, &MatrixModel::roundToIntegers,
                               &MatrixModel::setRoundToIntegers);
