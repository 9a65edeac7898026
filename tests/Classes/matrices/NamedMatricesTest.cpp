// The ten named matrices, their values, their archive, and the matrix settings.

#include <gtest/gtest.h>

#include "Classes/calculator/Model.h"
#include "Classes/expression/ErrorExpression.h"
#include "Classes/expression/ExpressionWithTokenArray.h"
#include "Classes/expression/QVComplexMatrix.h"
#include "Classes/expression/Token.h"
#include "Classes/matrices/Calculation.h"
#include "Classes/matrices/CalculationHalf.h"
#include "Classes/matrices/CalculationList.h"
#include "Classes/matrices/MatrixList.h"
#include "Classes/matrices/MatrixModel.h"
#include "Classes/matrices/QVEWTAMatrix.h"
#include "Platform/Foundation/NSData.h"
#include "Platform/Foundation/NSKeyedArchiver.h"
#include "Platform/Foundation/NSKeyedUnarchiver.h"
#include "Platform/Foundation/NSString.h"
#include "tests/Classes/expression/EngineTestSupport.h"
#include "tests/Classes/expression/MatrixTestSupport.h"
#include "tests/Classes/matrices/MatricesTestSupport.h"
#include "tests/support/RoundTrip.h"

using engine_test::MemoryCoder;
using engine_test::StdoutCapture;
using matrices_test::MatricesTest;
using matrix_test::isError;
using matrix_test::isMatrix;

namespace {

// Rows of entry texts, each text one token per blank-separated piece ("" an empty entry).
Ref<QVEWTAMatrix> named(const std::vector<std::vector<std::string>>& rows) {
  // The column count is taken from the first row, so at least one row is needed and all rows must
  // have its length.
  auto m = QVEWTAMatrix::matrixWithRowsColumns(static_cast<int32_t>(rows.size()), static_cast<int32_t>(rows[0].size()));
  for (size_t i = 0; i < rows.size(); ++i) {
    for (size_t j = 0; j < rows[i].size(); ++j) {
      m->setEntryAtRowColumn(alloc<ExpressionWithTokenArray>()->initWithString(rows[i][j]), static_cast<int32_t>(i),
                             static_cast<int32_t>(j));
    }
  }
  return m;
}

// Joins the names in list order. A matrix without a name shows as a dash, so a gap stays visible
// at its position.
std::string namesOf(MatrixList& list) {
  std::string names;
  for (const auto& m : list.matrixArray()) names += m->name().empty() ? "-" : m->name();
  return names;
}

// The ten names run from A to K without E, and each new matrix has the value of the 2 × 2
// identity.
TEST_F(MatricesTest, ANewListHoldsTenNamedIdentities) {
  auto list = alloc<MatrixList>()->init();
  EXPECT_EQ(list->count(), 10);
  EXPECT_EQ(namesOf(*list), "ABCDFGHIJK");
  for (const auto& m : list->matrixArray()) EXPECT_TRUE(isMatrix(m->complexMatrix(), {{1, 0}, {0, 1}}));
  // F follows D directly, which puts it at index 4.
  EXPECT_EQ(list->matrixWithName("F"), list->matrixAtIndex(4));
  for (const char* name : {"E", "a", "AB", ""}) EXPECT_EQ(list->matrixWithName(name), nullptr) << name;
  EXPECT_EQ(MatrixList::nameOfMatrixAtIndex(9), "K");
  EXPECT_EQ(MatrixList::nameOfMatrixAtIndex(10), "");
  EXPECT_EQ(MatrixList::nameOfMatrixAtIndex(-1), "");
  EXPECT_EQ(list->indexOfMatrix(list->matrixAtIndex(3)), 3);
  // The search is by object: a separate identity matrix isn't found although its value equals that
  // of matrices in the list.
  EXPECT_EQ(list->indexOfMatrix(QVEWTAMatrix::identityMatrixWithSize(2)), NSNotFound);
}

TEST_F(MatricesTest, MatrixAtIndexPadsOnlyWithinItsBound) {
  auto list = alloc<MatrixList>()->init();
  // Asking for index 12 in a list of ten appends three matrices, at 10, 11 and 12, and returns the
  // last. They get no name, since the names end at index 9. A read can therefore change the count.
  auto twelfth = list->matrixAtIndex(12);
  EXPECT_EQ(list->count(), 13);
  EXPECT_EQ(list->matrixArray().back(), twelfth);
  EXPECT_EQ(twelfth->name(), "");
  // Negative and far too large indices are refused. Padding up to them would be senseless or
  // exhaust memory, so they give null and a report.
  for (NSInteger index : {NSInteger{-1}, NSInteger{1000}, NSInteger{NSNotFound}}) {
    // A new capture in each round makes every index prove its own report.
    StdoutCapture capture;
    EXPECT_EQ(list->matrixAtIndex(index), nullptr);
    EXPECT_TRUE(capture.reported()) << index;
  }
  // The refused calls left the list as it was.
  EXPECT_EQ(list->count(), 13);
  // The not-found index of a matrix outside the list makes a calculation with no output.
  StdoutCapture capture;
  // The not-found index goes straight into the next call. A caller still gets a calculation
  // object, whose output half is empty.
  auto calculation = list->calculationWithMatrixAtIndex(list->indexOfMatrix(QVEWTAMatrix::identityMatrixWithSize(2)));
  ASSERT_TRUE(calculation);
  EXPECT_EQ(calculation->output()->mathObject(), nullptr);
}

TEST_F(MatricesTest, ACalculationOfTheListShowsTheLiveMatrix) {
  auto list = alloc<MatrixList>()->init();
  auto calculation = list->calculationWithMatrixAtIndex(2);
  EXPECT_EQ(calculation->parent(), nullptr);
  // The output is the matrix object of the list itself, so later edits show in the calculation;
  // the input is an entry with its name, C for index 2.
  EXPECT_EQ(calculation->output()->mathObject(), list->matrixAtIndex(2));
  auto input = cast<ExpressionWithTokenArray>(calculation->input()->mathObject());
  ASSERT_TRUE(input);
  EXPECT_EQ(input->toInputDisplayString(), "C");
  // The entries of the first identity matrix, 1, 0, 0 and 1, follow the equals sign row by row.
  EXPECT_EQ(list->descriptionWithIndex(0), "=1001");
}

TEST_F(MatricesTest, TheValueOfANamedMatrixReadsItsEntries) {
  // An empty entry counts as 0, and the entry 2 + 3 is evaluated, so the first row reads 1, 0, 5.
  auto m = named({{"1", "", "2 + 3"}, {"7", "", "4"}});
  EXPECT_TRUE(isMatrix(m->complexMatrix(), {{1, 0, 5}, {7, 0, 4}}));
  EXPECT_TRUE(isMatrix(m->expressionValueWithInfoDictionary(nullptr), {{1, 0, 5}, {7, 0, 4}}));
  // The description joins the evaluated entries without separators: 1, 0, 5 and then 7, 0, 4.
  EXPECT_EQ(m->description(), "105704");
  // An entry without a scalar value is undefined, including a matrix that names itself.
  auto odd = named({{"sin(", "1"}});
  auto value = cast<QVComplexMatrix>(odd->complexMatrix());
  ASSERT_TRUE(value);
  // An entry that can't be evaluated spoils only its own cell. The matrix value still exists, with
  // NaN in that place.
  EXPECT_TRUE(std::isnan(value->complexAtRowColumn(0, 0).real()));
  auto a = model->matrices()->matrixAtIndex(0);
  // Evaluating A now needs A again. The evaluation has to end instead of recursing for ever, and
  // it leaves NaN in the cell that names the matrix.
  a->setEntryAtRowColumn(alloc<ExpressionWithTokenArray>()->initWithString("A"), 0, 1);
  auto self = cast<QVComplexMatrix>(a->complexMatrix());
  ASSERT_TRUE(self);
  EXPECT_TRUE(std::isnan(self->complexAtRowColumn(0, 1).real()));
  // With an undefined cell the matrix can't be drawn, so it must say so.
  EXPECT_FALSE(a->isGraphable());
}

TEST_F(MatricesTest, NamedMatrixProducts) {
  // The second factor is the 3 × 3 identity with a column of ones. The product repeats the first
  // matrix and adds its row sums: 1 + 2 + 3 = 6 and 4 + 5 + 6 = 15.
  auto product = named({{"1", "2", "3"}, {"4", "5", "6"}})
                     ->timesMatrix(named({{"1", "0", "0", "1"}, {"0", "1", "0", "1"}, {"0", "0", "1", "1"}}));
  EXPECT_TRUE(isMatrix(product, {{1, 2, 3, 6}, {4, 5, 6, 15}}));
  // Three columns meet two rows here. The failure comes back as an error expression, not as null.
  EXPECT_TRUE(
      isError(named({{"1", "2", "3"}, {"4", "5", "6"}})->timesMatrix(named({{"1", "2", "3"}, {"4", "5", "6"}})),
              "To multiply two matrices, the number of columns of the first matrix has to equal the number of rows "
              "of the second matrix."));
}

TEST_F(MatricesTest, CopiesOfNamedMatricesShareEntriesButAreNotResizable) {
  auto m = named({{"1", "2"}, {"3", "4"}});
  m->setName("G");
  m->setResizable(true);
  // Moves the editing cell away from its start, so that the copy can be seen to take over the
  // position.
  m->editingRowAndColumn()->setColumn(1);
  auto copy = cast<QVEWTAMatrix>(m->copy());
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->name(), "G");
  // The entry objects are shared between the two matrices, not duplicated.
  EXPECT_EQ(copy->entryAtRowColumn(1, 1), m->entryAtRowColumn(1, 1));
  // The flag isn't copied although it was set on the original; whoever needs a resizable copy has
  // to set it again.
  EXPECT_FALSE(copy->resizable());
  EXPECT_EQ(copy->editingRowAndColumn()->column(), 1);
  // The position is equal but the object is separate, so moving the editing cell in one matrix
  // doesn't move it in the other.
  EXPECT_NE(copy->editingRowAndColumn(), m->editingRowAndColumn());
  // Equality is by identity: the copy has the same entries and still isn't equal, while the matrix
  // equals itself.
  EXPECT_FALSE(copy->isEqualToExpression(m.get()));
  EXPECT_TRUE(m->isEqualToExpression(m.get()));
  auto transpose = cast<QVEWTAMatrix>(m->copyTranspose());
  // The transpose must have an editing cell of its own kind too, as code that edits it reads the
  // cell.
  ASSERT_TRUE(transpose && transpose->editingRowAndColumn());
  // Row 0, column 1 of the transpose is row 1, column 0 of the original.
  EXPECT_EQ(transpose->expressionAtRowColumn(0, 1)->toInputDisplayString(), "3");
  // Each string becomes one row. The text x stays an entry and isn't evaluated here.
  auto vector = QVEWTAMatrix::columnVectorWithStringArray({"3", "x", "5"});
  EXPECT_EQ(vector->nRows(), 3);
  EXPECT_EQ(vector->expressionAtRowColumn(1, 0)->toInputDisplayString(), "x");
}

TEST_F(MatricesTest, NamedMatricesSurviveTheArchive) {
  auto list = alloc<MatrixList>()->init();
  auto b = list->matrixAtIndex(1);
  b->addRow();  // not resizable: reported, no change
  b->setResizable(true);
  // The column has to exist before the entry in column 2 is set; ASSERT stops the test if it
  // couldn't be added.
  ASSERT_TRUE(b->addColumn());
  b->setEntryAtRowColumn(alloc<ExpressionWithTokenArray>()->initWithString("2 . 5"), 0, 2);
  b->setEditingRowAndColumn(alloc<RowAndColumn>()->initWithRowColumn(1, 2));
  auto back = roundTrip<MatrixList>(list);
  ASSERT_TRUE(back);
  EXPECT_EQ(namesOf(*back), "ABCDFGHIJK");
  auto decoded = back->matrixWithName("B");
  // Two rows confirm that the refused row was not added. The cell at (1, 2) was never typed in and
  // reads as 0.
  EXPECT_TRUE(isMatrix(decoded->complexMatrix(), {{1, 0, 2.5}, {0, 1, 0}}));
  EXPECT_EQ(decoded->editingRowAndColumn()->row(), 1);
  EXPECT_EQ(decoded->editingRowAndColumn()->column(), 2);
  // The resizable flag is the model's to set after loading.
  EXPECT_FALSE(decoded->resizable());
}

// Feeds hand-made coder values to the initializers, so that incomplete or wrong archives can be
// tried without writing real ones.
TEST_F(MatricesTest, ArchivedListsThatNeedRepair) {
  // Seven matrices: padded to ten, the new ones named I, J and K.
  MemoryCoder seven;
  auto matrices = NSMutableArray::array();
  // The size 3 tells the archived matrices from those added as padding, which are 2 × 2.
  for (int i = 0; i < 7; ++i) matrices->addObject(QVEWTAMatrix::identityMatrixWithSize(3));
  seven.values["matrixArrayKey"] = Ref<NSObject>(matrices);
  auto padded = cast<MatrixList>(alloc<MatrixList>()->initWithCoder(seven));
  ASSERT_TRUE(padded);
  EXPECT_EQ(namesOf(*padded), "ABCDFGHIJK");
  EXPECT_EQ(padded->matrixWithName("H")->nRows(), 3);
  EXPECT_EQ(padded->matrixWithName("I")->nRows(), 2);

  // Not a list, or elements that are not named matrices: identities in their place.
  MemoryCoder text;
  // The key is present but holds a string, so the whole list falls back to its defaults.
  text.values["matrixArrayKey"] = Ref<NSObject>(NSString::stringWithString("ABC"));
  auto fromText = cast<MatrixList>(alloc<MatrixList>()->initWithCoder(text));
  ASSERT_TRUE(fromText);
  EXPECT_EQ(fromText->count(), 10);
  EXPECT_EQ(namesOf(*fromText), "ABCDFGHIJK");

  MemoryCoder mixed;
  // The string is replaced where it stands and not dropped. The 4 × 4 matrix therefore stays at
  // index 1 and is named B, behind a 2 × 2 identity as A.
  mixed.values["matrixArrayKey"] = Ref<NSObject>(
      NSMutableArray::arrayWithObjects({NSString::stringWithString("x"), QVEWTAMatrix::identityMatrixWithSize(4)}));
  auto repaired = cast<MatrixList>(alloc<MatrixList>()->initWithCoder(mixed));
  ASSERT_TRUE(repaired);
  EXPECT_EQ(repaired->matrixWithName("A")->nRows(), 2);
  EXPECT_EQ(repaired->matrixWithName("B")->nRows(), 4);

  MemoryCoder noKey;
  EXPECT_EQ(cast<MatrixList>(alloc<MatrixList>()->initWithCoder(noKey))->count(), 10);

  MemoryCoder noEditingCell;
  // Only the rows are stored. Without an editing cell the matrix starts at row 0, column 0, so the
  // cell is never missing.
  noEditingCell.values["rowArrayKey"] = Ref<NSObject>(named({{"5"}})->rowArrayAsArrays());
  auto single = cast<QVEWTAMatrix>(alloc<QVEWTAMatrix>()->initWithCoder(noEditingCell));
  ASSERT_TRUE(single);
  EXPECT_TRUE(isMatrix(single->complexMatrix(), {{5}}));
  EXPECT_EQ(single->editingRowAndColumn()->row(), 0);
  EXPECT_EQ(single->editingRowAndColumn()->column(), 0);
  // With no rows at all, the matrix becomes the 2 × 2 identity.
  MemoryCoder empty;
  EXPECT_TRUE(
      isMatrix(cast<QVEWTAMatrix>(alloc<QVEWTAMatrix>()->initWithCoder(empty))->complexMatrix(), {{1, 0}, {0, 1}}));
}

TEST_F(MatricesTest, ComplexMatricesSurviveTheArchive) {
  // Pairs are real and imaginary parts: {1, 2} is 1 + 2i. Negative, fractional and purely
  // imaginary values are all covered.
  auto m = matrix_test::matrix({{{1, 2}, 3}, {-4, {0, -0.5}}});
  EXPECT_TRUE(isMatrix(roundTrip<QVComplexMatrix>(m), {{{1, 2}, 3}, {-4, {0, -0.5}}}));
  MemoryCoder empty;
  EXPECT_TRUE(isMatrix(cast<QVComplexMatrix>(alloc<QVComplexMatrix>()->initWithCoder(empty)), {{1, 0}, {0, 1}}));
}

TEST_F(MatricesTest, MatrixSettingsAndTheirArchive) {
  auto fresh = alloc<MatrixModel>()->init();
  EXPECT_TRUE(fresh->roundToIntegers());
  EXPECT_TRUE(isMatrix(fresh->explorerLinearTransformation(), {{1, 0}, {0, 1}}));
  EXPECT_TRUE(isMatrix(fresh->explorerAffineTransformation(), {{1, 0, 0}, {0, 1, 0}}));
  EXPECT_EQ(fresh->maxMatrixRows(), 5);

  // The default is true, so false after the round trip shows that the value was really read.
  fresh->setRoundToIntegers(false);
  fresh->setExplorerLinearTransformation(matrix_test::matrix({{2, 1}, {0, 1}}));
  const CGAffineTransform t = fresh->explorerTransformWithLinearTransformation();
  // The fields are a, b, c, d, tx, ty. The upper right 1 of the matrix turns into c = -1, so x' =
  // 2x - y and y' = y. That is the same shear as 2x + y once y points downwards.
  EXPECT_EQ(t, (CGAffineTransform{2, 0, -1, 1, 0, 0}));
  auto back = roundTrip<MatrixModel>(fresh);
  ASSERT_TRUE(back);
  EXPECT_FALSE(back->roundToIntegers());
  EXPECT_TRUE(isMatrix(back->explorerLinearTransformation(), {{2, 1}, {0, 1}}));

  // A real archive with a single key: the stored setting has to be used and the absent
  // transformation has to fall back to its default.
  auto archiver = alloc<NSKeyedArchiver>()->initRequiringSecureCoding(false);
  archiver->encodeBoolForKey(false, "roundToIntegers");
  archiver->finishEncoding();
  auto onlySetting = alloc<NSKeyedUnarchiver>()->initForReadingWithData(archiver->encodedData());
  auto partial = cast<MatrixModel>(alloc<MatrixModel>()->initWithCoder(*onlySetting));
  ASSERT_TRUE(partial);
  EXPECT_FALSE(partial->roundToIntegers());
  EXPECT_TRUE(isMatrix(partial->explorerAffineTransformation(), {{1, 0, 0}, {0, 1, 0}}));
}

TEST_F(MatricesTest, TheModelHoldsTheMatrixState) {
  ASSERT_TRUE(model->matrices());
  for (const auto& m : model->matrices()->matrixArray()) {
    // The model makes its matrices resizable with a limit of 5 rows; in a list made on its own
    // they aren't resizable.
    EXPECT_TRUE(m->resizable());
    EXPECT_EQ(m->maxRows(), 5);
  }
  // The static accessor and the model must give the same object, and after a replacement the
  // accessor follows the model.
  EXPECT_EQ(model->matrixModel(), MatrixModel::m());
  EXPECT_EQ(model->matrixHistory()->count(), 0);
  auto settings = alloc<MatrixModel>()->init();
  model->setMatrixModel(settings);
  EXPECT_EQ(MatrixModel::m(), settings);
  // The static lookup by name goes to the current model, where K is the last of the ten.
  EXPECT_EQ(QVEWTAMatrix::matrixWithName("K"), model->matrices()->matrixAtIndex(9));
}

TEST_F(MatricesTest, TheModelsMatrixStateSurvivesItsArchive) {
  auto c = model->matrices()->matrixWithName("C");
  c->setEntryAtRowColumn(alloc<ExpressionWithTokenArray>()->initWithString("7"), 1, 0);
  // Works without setting the flag first, since the model's matrices are resizable. The new row
  // has no typed entries.
  ASSERT_TRUE(c->addRow());
  model->matrixModel()->setRoundToIntegers(false);
  model->matrixHistory()->addCalculation(alloc<Calculation>()->initWithParentInputObjectOutputObject(
      nullptr, alloc<ExpressionWithTokenArray>()->initWithString("det( C )"),
      ErrorExpression::newErrorExpressionWithString("input to determinant must be a square matrix [have 3x2 matrix]")));
  auto archiver = alloc<NSKeyedArchiver>()->initRequiringSecureCoding(false);
  model->encodeMatrixStateWithCoder(*archiver);
  auto data = archiver->encodedData();
  ASSERT_TRUE(data);

  // Makes a new model current, so the static accessor below refers to the loaded one. The
  // fixture's model still holds the old state, which can't be what the checks see.
  auto loaded = Model::installFreshModelForTesting();
  auto reader = alloc<NSKeyedUnarchiver>()->initForReadingWithData(data);
  loaded->decodeMatrixStateWithCoder(*reader);
  auto decoded = loaded->matrices()->matrixWithName("C");
  // Three rows show that the added one was archived, and its empty entries read as 0.
  EXPECT_TRUE(isMatrix(decoded->complexMatrix(), {{1, 0}, {7, 1}, {0, 0}}));
  // The flag isn't in the matrix archive, so decoding through the model has to set it again, along
  // with the row limit.
  EXPECT_TRUE(decoded->resizable());
  EXPECT_EQ(decoded->maxRows(), 5);
  EXPECT_FALSE(MatrixModel::m()->roundToIntegers());
  EXPECT_EQ(loaded->matrixModel(), MatrixModel::m());
  ASSERT_EQ(loaded->matrixHistory()->count(), 1);
  EXPECT_TRUE(isError(cast<Expression>(loaded->matrixHistory()->calculationAtIndex(0)->output()->mathObject()),
                      "input to determinant must be a square matrix [have 3x2 matrix]"));

  // An archive without the keys gives the defaults, resizable named matrices included.
  auto empty = alloc<NSKeyedUnarchiver>()->initForReadingWithData(
      alloc<NSKeyedArchiver>()->initRequiringSecureCoding(false)->encodedData());
  // Decodes into the model that was just filled. The defaults must replace the earlier state, so
  // rounding goes back to true and the history from one entry to none.
  loaded->decodeMatrixStateWithCoder(*empty);
  EXPECT_EQ(loaded->matrices()->count(), 10);
  EXPECT_TRUE(loaded->matrices()->matrixWithName("C")->resizable());
  EXPECT_TRUE(MatrixModel::m()->roundToIntegers());
  EXPECT_EQ(loaded->matrixHistory()->count(), 0);
}

}  // namespace
