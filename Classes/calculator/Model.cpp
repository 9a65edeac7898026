#include "Classes/calculator/Model.h"

#include <mutex>

#include "Classes/expression/ExpressionTexts.h"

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
  if (!model) model = alloc<Model>()->init();
  return model;
}

Ref<Model> Model::installFreshModelForTesting(Ref<Model> model) {
  std::lock_guard<std::mutex> guard(modelLock());
  sharedModel() = model ? model : alloc<Model>()->init();
  return sharedModel();
}

std::optional<std::string> Model::calculatorOutputTypeAsString() const {
  switch (outputType_) {
    case 0: return std::string(ExpressionTexts::kFormToDecimal);
    case 1: return std::string(ExpressionTexts::kFormToFraction);
    case 2: return std::string(ExpressionTexts::kFormToMixedNumber);
    default: return std::nullopt;
  }
}
