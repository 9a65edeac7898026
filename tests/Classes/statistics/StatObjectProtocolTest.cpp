// The statistics model's archived classes keep the object protocol over a few samples each.
#include <gtest/gtest.h>

#include "Classes/statistics/HXHistogramBinSettings.h"
#include "Classes/statistics/HXRegressionSettingsModel.h"
#include "Classes/statistics/HXStatDataset.h"
#include "Classes/statistics/HXStatDatasetAndFriends.h"
#include "Classes/statistics/HXStatDatasetBivarPlotState.h"
#include "Classes/statistics/HXStatDatasetDataColumn.h"
#include "Classes/statistics/HXStatDatasetLogicalEditor.h"
#include "Classes/statistics/HXStatDatasetUnivarPlotSettings.h"
#include "Classes/statistics/HXStatModel.h"
#include "Classes/statistics/HXUnivarStatDataset.h"
#include "Classes/statistics/NSIndexPath_HXStatAdditions.h"
#include "Platform/Foundation/NSArray.h"
#include "Platform/Foundation/NSString.h"
#include "tests/Classes/statistics/StatTestSupport.h"
#include "tests/support/ObjectProtocol.h"

using NSIndexPath_HXStatAdditions::hxStatIndexPathForRowColumn;
using object_protocol::Equality;
using stat_test::type;

namespace {
// An entry whose dataset has a title and a few typed cells, and whose settings are not the defaults.
Ref<HXStatDatasetAndFriends> filledEntry() {
  // Each call builds a new entry, so samples taken from two calls can be changed separately.
  Model::installFreshModelForTesting();
  auto entry = alloc<HXStatDatasetAndFriends>()->init();
  entry->dataset()->setTitle("Heights");
  type(entry->dataset()->columnAtIndex(0), 0, {"h"});
  // Reads as 1.5. With the header above it and the "*" below, which is not a number and has two
  // untyped rows over it, the sample covers each kind of cell.
  type(entry->dataset()->columnAtIndex(0), 1, {"1", ".", "5"});
  type(entry->dataset()->columnAtIndex(1), 2, {"*"});
  entry->setPlotType(2);
  entry->univarPlotSettings()->setShowMode(true);
  entry->univarPlotSettings()->setShowNumberOfStandardDeviations(2);
  entry->bivarPlotState()->setIDataColumnY(1);
  entry->bivarPlotState()->regressionModel()->setPolynomialDegree(3);
  // Points at the "*" cell typed above. The empty range at 1 lies just after its only token, so it
  // is valid for that cell.
  entry->logicalEditor()->focusState()->setIndexPath(hxStatIndexPathForRowColumn(2, 1));
  entry->logicalEditor()->focusState()->setRange(NSMakeRange(1, 0));
  return entry;
}

// The bare counterpart of filledEntry: no title, no columns, default settings.
Ref<HXStatDatasetAndFriends> freshEntry() {
  Model::installFreshModelForTesting();
  return alloc<HXStatDatasetAndFriends>()->init();
}
}  // namespace

OBJECT_PROTOCOL_SAMPLES(HXStatModel, Equality::identity) {
  Model::installFreshModelForTesting();
  // The entries are made on first use, and reading an archive makes them: the samples have them.
  auto used = alloc<HXStatModel>()->init();
  // The result is dropped on purpose, as the call is made only to bring the entries into being.
  used->datasetAndFriendsAtIndex(0);
  auto edited = alloc<HXStatModel>()->init();
  // Typed before the dataset is opened below, because opening copies the entry: the listed entry
  // and the editing copy then both hold 42.
  type(edited->datasetAndFriendsAtIndex(3)->dataset()->columnAtIndex(0), 1, {"4", "2"});
  edited->setIDatasetForPlot(3);
  // Gives this sample an editing entry, which the first one lacks, so both states of the model are
  // covered.
  edited->editDatasetAtIndex(3);
  return {used, edited};
}

OBJECT_PROTOCOL_SAMPLES(HXStatDatasetAndFriends, Equality::identity) { return {freshEntry(), filledEntry()}; }

OBJECT_PROTOCOL_SAMPLES(HXStatDataset, Equality::identity) {
  return {freshEntry()->dataset(), filledEntry()->dataset()};
}

OBJECT_PROTOCOL_SAMPLES(HXStatDatasetDataColumn, Equality::identity) {
  // This entry is separate from the one behind the second sample, so the label set here does not
  // touch that column.
  auto labelled = filledEntry()->dataset()->columnAtIndex(1);
  labelled->setColumnLabel("x");
  return {alloc<HXStatDatasetDataColumn>()->init(), filledEntry()->dataset()->columnAtIndex(0), labelled};
}

// The editors are taken from whole entries so that they come with a dataset and a focus state.
OBJECT_PROTOCOL_SAMPLES(HXStatDatasetLogicalEditor, Equality::identity) {
  return {freshEntry()->logicalEditor(), filledEntry()->logicalEditor()};
}

// One focus is at its starting place, row 1 of column 0, and the other has both its path and its
// range moved.
OBJECT_PROTOCOL_SAMPLES(HXStatDatasetFocusState, Equality::identity) {
  return {freshEntry()->logicalEditor()->focusState(), filledEntry()->logicalEditor()->focusState()};
}

OBJECT_PROTOCOL_SAMPLES(HXStatDatasetUnivarPlotSettings, Equality::identity) {
  return {freshEntry()->univarPlotSettings(), filledEntry()->univarPlotSettings()};
}

OBJECT_PROTOCOL_SAMPLES(HXStatDatasetBivarPlotState, Equality::identity) {
  return {freshEntry()->bivarPlotState(), filledEntry()->bivarPlotState()};
}

// An untouched model, one with mode and degree set, and one with only the mode set, so that its
// degree stays at the default.
OBJECT_PROTOCOL_SAMPLES(HXRegressionSettingsModel, Equality::identity) {
  auto quadratic = alloc<HXRegressionSettingsModel>()->init();
  quadratic->setRegressionMode(2);
  quadratic->setPolynomialDegree(2);
  auto linear = alloc<HXRegressionSettingsModel>()->init();
  linear->setRegressionMode(1);
  return {alloc<HXRegressionSettingsModel>()->init(), quadratic, linear};
}

OBJECT_PROTOCOL_SAMPLES(HXHistogramBinSettings, Equality::identity) {
  auto fixed = alloc<HXHistogramBinSettings>()->init();
  fixed->setBinModelMode(1);
  fixed->setBinWidth(2.5);
  fixed->setOffsetForFixedWidth(0.5);
  auto up = alloc<HXHistogramBinSettings>()->init();
  up->setRoundUp(true);
  up->setRoundOppositeAtEnd(true);
  return {alloc<HXHistogramBinSettings>()->init(), fixed, up};
}

OBJECT_PROTOCOL_SAMPLES(HXUnivarStatDataset, Equality::identity) {
  auto values = alloc<HXUnivarStatDataset>()->init();
  // The values are held as text, and the empty string in the middle must keep its place between
  // the two numbers.
  values->setData(
      NSMutableArray::arrayWithObjects({NSMutableString::stringWithString("12"), NSMutableString::stringWithString(""),
                                        NSMutableString::stringWithString("3.5")}));
  values->setTitle("Old");
  return {alloc<HXUnivarStatDataset>()->init(), values};
}
