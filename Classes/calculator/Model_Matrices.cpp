// The model's matrix state: its archive, and the named matrices and settings the engine reads.

#include "Classes/calculator/Model.h"
#include "Classes/matrices/CalculationList.h"
#include "Classes/matrices/MatrixList.h"
#include "Classes/matrices/MatrixModel.h"
#include "Classes/matrices/QVEWTAMatrix.h"
#include "Platform/Foundation/NSCoder.h"

namespace {
// These strings are the archive's format: changing one, even its capitals, makes decoding miss the
// stored part and put a new empty one in its place.
constexpr const char* kMatricesKey = "matricesKey";
constexpr const char* kMatrixModelKey = "MatrixModelKey";
constexpr const char* kMatrixHistoryKey = "matrixHistoryKey";
}  // namespace

// A part that is null is left out of the archive, and decoding fills the gap with a default.
void Model::encodeMatrixStateWithCoder(NSCoder& coder) const {
  if (matrixModel_) coder.encodeObjectForKey(matrixModel_, kMatrixModelKey);
  if (matrices_) coder.encodeObjectForKey(matrices_, kMatricesKey);
  if (matrixHistory_) coder.encodeObjectForKey(matrixHistory_, kMatrixHistoryKey);
}

// Leaves all three parts set, whatever the archive lacks.
void Model::decodeMatrixStateWithCoder(NSCoder& coder) {
  auto settings = coder.decodeObjectOfClassForKey<MatrixModel>(kMatrixModelKey);
  setMatrixModel(settings ? settings : alloc<MatrixModel>()->init());
  auto list = coder.decodeObjectOfClassForKey<MatrixList>(kMatricesKey);
  if (!list) list = alloc<MatrixList>()->init();
  // Applies to a decoded list and a new one alike, so the archived state of this setting does not
  // matter.
  list->setAllResizable(true);
  matrices_ = list;
  auto history = coder.decodeObjectOfClassForKey<CalculationList>(kMatrixHistoryKey);
  matrixHistory_ = history ? history : alloc<CalculationList>()->initWithParentCalculationList(nullptr);
}

// Answers null while there is no matrix list.
Ref<Expression> Model::namedMatrixWithName(const std::string& name) {
  return matrices_ ? matrices_->matrixWithName(name) : nullptr;
}

bool Model::matrixRoundToIntegers() const { return matrixRoundToIntegersSetting(); }
