/*
 * Checks the settings a newly installed model starts with, and that the shared instance answered
 * by Model::m() can be replaced by a new model or by one the caller supplies.
 */
#include <gtest/gtest.h>

#include "Classes/calculator/Model.h"
#include "Classes/expression/NamedExpressionList.h"

namespace {

TEST(ModelSettings, DefaultsOfAFreshModel) {
  auto model = Model::installFreshModelForTesting();
  EXPECT_EQ(model->angleMode(), 0);
  EXPECT_EQ(model->displayDigits(), 6);
  EXPECT_EQ(model->maxDigitsForDecimalNotation(), 9);
  EXPECT_FALSE(model->trailingZeroes());
  EXPECT_TRUE(model->commasInNumbers());
  EXPECT_EQ(model->outputType(), 0);
  EXPECT_FALSE(model->sigFigsOnMainKeyboard());
  EXPECT_TRUE(model->roundSmallPartsOfComplexNumbers());
  EXPECT_EQ(model->complexRoundingThreshold(), 1e-12);
  // The token texts name the constants through the model's constant list.
  EXPECT_EQ(model->constantNames().get(), static_cast<ExpressionListNaming*>(model->constants().get()));
}

TEST(ModelSettings, TheSharedModelIsReplaceable) {
  auto first = Model::m();
  EXPECT_EQ(Model::m(), first);
  // Moving the digits off their default of 6 lets the later check show that a fresh model takes
  // nothing over from the old one.
  first->setDisplayDigits(12);
  auto fresh = Model::installFreshModelForTesting();
  EXPECT_NE(fresh, first);
  EXPECT_EQ(Model::m(), fresh);
  EXPECT_EQ(Model::m()->displayDigits(), 6);
  auto given = alloc<Model>()->init();
  EXPECT_EQ(Model::installFreshModelForTesting(given), given);
  EXPECT_EQ(Model::m(), given);
  // The shared instance outlives this test, so a default model is left in place.
  Model::installFreshModelForTesting();
}

}  // namespace
