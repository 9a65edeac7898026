#include "Classes/calculator/Model.h"

#include <mutex>

#include "Classes/expression/ExpressionList.h"
#include "Classes/expression/ExpressionTexts.h"
#include "Classes/expression/NamedExpressionList.h"
#include "Classes/matrices/CalculationList.h"
#include "Classes/matrices/MatrixList.h"
#include "Classes/matrices/MatrixModel.h"

namespace {
std::mutex& modelLock() {
  static std::mutex lock;
  return lock;
}
Ref<Model>& sharedModel() {
  static Ref<Model> model;
  return model;
}
}  // namespace

Ref<Model> Model::init() {
  NSObject::init();
  return self<Model>();
}

Ref<Model> Model::m() {
  std::lock_guard<std::mutex> guard(modelLock());
  auto& model = sharedModel();
  if (!model) {
    model = alloc<Model>()->init();
    model->makeExpressionLists();
  }
  return model;
}

Ref<Model> Model::installFreshModelForTesting(Ref<Model> model) {
  std::lock_guard<std::mutex> guard(modelLock());
  if (!model) model = alloc<Model>()->init();
  if (!model->equations_) model->makeExpressionLists();
  sharedModel() = model;
  return sharedModel();
}

Ref<ExpressionList> Model::newEquationsExpressionList() {
  auto list = alloc<ExpressionList>()->initWithMax(maxEquations());
  list->setFunctionName("y");
  list->setVariableNameString("x");
  return list;
}

void Model::makeExpressionLists() {
  equations_ = newEquationsExpressionList();
  history_ = alloc<ExpressionList>()->initWithMaxN(maxHistory(), 0);
  auto constants = alloc<NamedExpressionList>()->initWithMax(maxConstants());
  constants->setFunctionName("@k");
  constants->setVariableNameString("");
  setConstants(constants);
  makeMatrixState();
}

void Model::makeMatrixState() {
  matrices_ = alloc<MatrixList>()->init();
  matrices_->setAllResizable(true);
  setMatrixModel(alloc<MatrixModel>()->init());
  matrixHistory_ = alloc<CalculationList>()->initWithParentCalculationList(nullptr);
}

void Model::setMatrixModel(const Ref<MatrixModel>& settings) {
  matrixModel_ = settings;
  // The singularity test and the settings screen read the shared instance.
  MatrixModel::setM(settings);
}

void Model::setConstants(const Ref<NamedExpressionList>& list) {
  constants_ = list;
  // The token texts name the constants through the list.
  constantNames_ = list;
}

std::optional<std::string> Model::calculatorOutputTypeAsString() const {
  switch (outputType_) {
    case 0: return std::string(ExpressionTexts::kFormToDecimal);
    case 1: return std::string(ExpressionTexts::kFormToFraction);
    case 2: return std::string(ExpressionTexts::kFormToMixedNumber);
    default: return std::nullopt;
  }
}
