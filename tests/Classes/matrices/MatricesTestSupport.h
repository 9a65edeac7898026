#pragma once
// The matrix calculator's tests start from a fresh application model: the named matrices are the
// model's, and the engine reads them through it as its context.

#include <gtest/gtest.h>

#include "Classes/calculator/Model.h"

namespace matrices_test {

class MatricesTest : public ::testing::Test {
 protected:
  void SetUp() override { model = Model::installFreshModelForTesting(); }
  void TearDown() override { Model::installFreshModelForTesting(); }
  Ref<Model> model;
};

}  // namespace matrices_test
