// The model writes the top level of its own archive file rather than archiving as an object inside
// another, so its part of the object protocol is checked through saving and loading: what a launch
// reads back saves to the same bytes again, and the model's copy is the model itself.
#include <gtest/gtest.h>

#include <functional>

#include "Classes/calculator/HXKeyboardUserStateModel.h"
#include "Classes/calculator/Model.h"
#include "Classes/expression/ExpressionWithTokenArray.h"
#include "Classes/expression/Token.h"
#include "Classes/matrices/MatrixList.h"
#include "Classes/matrices/QVEWTAMatrix.h"
#include "Classes/statistics/HXStatModel.h"
#include "tests/Classes/calculator/ModelTestSupport.h"
#include "tests/support/ObjectProtocol.h"
#include "tests/support/ScratchFolder.h"

using model_test::ModelTest;

OBJECT_PROTOCOL_SAMPLES(HXKeyboardUserStateModel, object_protocol::Equality::identity) {
  auto defined = alloc<HXKeyboardUserStateModel>()->init();
  defined->setProgrammingEnabled(true);
  defined->setSecondaryTokenForKeyWithTitle(Token::tokenWithString("sin("), "+");
  return {alloc<HXKeyboardUserStateModel>()->init(), defined};
}

[[maybe_unused]] static const bool modelHasSamples = object_protocol::recordClassWithSamples("Model");

TEST_F(ModelTest, TheModelKeepsTheObjectProtocolThroughItsArchive) {
  const std::vector<std::function<void(Model&)>> samples = {
      [](Model&) {},
      [](Model& model) {
        model.setAngleMode(1);
        model.setDisplayDigits(11);
        model.setCommasInNumbers(true);
        model.setXMinForGraph(-2);
      },
      [](Model& model) {
        model.matrices()->matrixAtIndex(0)->setEntryAtRowColumn(
            alloc<ExpressionWithTokenArray>()->initWithString("2 . 5"), 0, 1);
      },
  };
  std::vector<std::string> archives;
  for (size_t i = 0; i < samples.size(); ++i) {
    SCOPED_TRACE("sample " + std::to_string(i));
    auto model = launch();
    // The statistics entries are made on first use; a launch makes them, so the sample does too.
    model->statModel()->datasetAndFriendsAtIndex(0);
    samples[i](*model);
    model->save();
    const std::string saved = ScratchFolder::read(archivePath());
    ASSERT_FALSE(saved.empty());
    auto back = launch();
    EXPECT_TRUE(back->isEqual(back));
    EXPECT_EQ(back->copy(), back);
    back->save();
    EXPECT_TRUE(ScratchFolder::read(archivePath()) == saved) << "a launch changed what the model saves";
    for (const auto& other : archives) EXPECT_FALSE(other == saved) << "two samples save alike";
    archives.push_back(saved);
  }
}
