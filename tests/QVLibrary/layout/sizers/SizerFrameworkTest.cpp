#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "Platform/Foundation/NSString.h"
#include "Platform/UIKit/UIFont.h"
#include "QVLibrary/Classes/foundation/QVLogOutput.h"
#include "QVLibrary/Classes/layout/QVChild.h"
#include "QVLibrary/Classes/layout/QVStyleSheet.h"
#include "QVLibrary/Classes/layout/sizers/QVSizerCaching.h"
#include "QVLibrary/Classes/layout/sizers/QVSizerSameAsContent.h"

namespace {

const std::string kErrorLine = "Error condition; hit pause to see, or set a breakpoint.\n";
constexpr CGFloat kInfinity = std::numeric_limits<CGFloat>::infinity();

// A sizable child whose sheet, when it has one, is its own.
class StyledChild : public QVChild, public QVSizable, public QVStyled {
  NS_CLASS(StyledChild, QVChild)
 public:
  Ref<QVSizer> makeSizer() override { return alloc<QVSizerGeneric>()->init(); }
  Ref<QVStyleSheet> stylesheet() const override { return sheet; }
  void setStylesheet(const Ref<QVStyleSheet>& s) override { sheet = s; }
  Ref<QVStyleSheet> sheet;
};

// A plain child with no sheet and no sizer.
class PlainChild : public QVChild {
  NS_CLASS(PlainChild, QVChild)
};

// A caching sizer whose computation counts itself and answers a fixed size.
class CountingSizer : public QVSizerCaching {
  NS_CLASS(CountingSizer, QVSizerCaching)
 public:
  bool computeAllWithObjectStylesheet(const Ref<NSObject>& object, const Ref<QVStyleSheet>& sheet) override {
    ++computations;
    recordSizeObjectSheet(answer, object, sheet);
    return true;
  }
  int computations = 0;
  CGSize answer = CGSizeMake(30, 20);
};

Ref<QVStyleSheet> phoneSheet() { return alloc<QVStyleSheet>()->init(); }

}  // namespace

TEST(SizerGeneric, MeasuresAnObjectAsTheMarginsOfItsOwnOrItsParentsSheet) {
  const auto sizer = alloc<QVSizerGeneric>()->init();
  const auto parent = alloc<StyledChild>();
  parent->initWithParent(nullptr);
  parent->sheet = phoneSheet();
  EXPECT_EQ(sizer->sizeOfObject(parent), CGSizeMake(10, 6));

  // A child without a sheet of its own takes its sizable parent's.
  const auto child = alloc<StyledChild>();
  child->initWithParent(parent);
  EXPECT_EQ(sizer->stylesheetForObject(child), parent->sheet);
  EXPECT_EQ(sizer->sizeOfObject(child), CGSizeMake(10, 6));

  // The search stops at a parent that is not sizable: no sheet, the soft-assertion line, no margins.
  const auto plainParent = alloc<PlainChild>();
  plainParent->initWithParent(nullptr);
  const auto orphan = alloc<StyledChild>();
  orphan->initWithParent(plainParent);
  QVScopedOutputCapture capture;
  EXPECT_EQ(sizer->stylesheetForObject(orphan), nullptr);
  EXPECT_EQ(sizer->sizeOfObject(orphan), CGSizeZero);
  EXPECT_EQ(capture.standardOutput(), kErrorLine);
  EXPECT_EQ(sizer->stylesheetForObject(nullptr), nullptr);
}

TEST(SizerGeneric, ClassOperationsMeasureThroughTheObjectsOwnSizer) {
  const auto sized = alloc<StyledChild>();
  sized->initWithParent(nullptr);
  sized->sheet = phoneSheet();
  EXPECT_EQ(QVSizerGeneric::classSizeOfObject(sized), CGSizeMake(10, 6));
  EXPECT_EQ(QVSizerGeneric::classSizeOfObjectWithStyleSheet(sized, nullptr), CGSizeZero);
  // Objects that are not sizable have no sizer: the zero size, whatever the sheet.
  EXPECT_EQ(QVSizerGeneric::classSizeOfObject(NSString::stringWithString("x")), CGSizeZero);
  EXPECT_EQ(QVSizerGeneric::classSizeOfObjectWithStyleSheet(nullptr, phoneSheet()), CGSizeZero);
  // A copied sizer is a fresh one of the same class.
  const auto copy = cast<CountingSizer>(alloc<CountingSizer>()->init()->copy());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->computations, 0);
}

TEST(SizerCaching, ComputesOncePerObjectAndSheetUntilCleared) {
  const auto sizer = cast<CountingSizer>(alloc<CountingSizer>()->init());
  const auto object = NSString::stringWithString("2+3");
  const auto sheet = phoneSheet();

  EXPECT_EQ(sizer->sizeOfObjectWithStyleSheet(object, sheet), CGSizeMake(30, 20));
  EXPECT_EQ(sizer->widthOfObjectWithStyleSheet(object, sheet), 30);
  EXPECT_EQ(sizer->heightOfObjectWithStyleSheet(object, sheet), 20);
  EXPECT_FALSE(sizer->computeIfNeededWithObjectStylesheet(object, sheet));
  EXPECT_EQ(sizer->computations, 1);

  // The cache looks inside neither the object nor the sheet: a kept sizer answers the old size
  // until it is cleared.
  sizer->answer = CGSizeMake(99, 99);
  sheet->setLeftMarginOverride(40);
  EXPECT_EQ(sizer->sizeOfObjectWithStyleSheet(object, sheet), CGSizeMake(30, 20));
  sizer->clearCache();
  EXPECT_EQ(sizer->sizeOfObjectWithStyleSheet(object, sheet), CGSizeMake(99, 99));
  EXPECT_EQ(sizer->computations, 2);

  // An equal sheet that is another instance, or an equal object that is another instance, misses.
  sizer->sizeOfObjectWithStyleSheet(object, sheet->copySheet());
  EXPECT_EQ(sizer->computations, 3);
  sizer->sizeOfObjectWithStyleSheet(NSString::stringWithString("2+3"), sheet);
  EXPECT_EQ(sizer->computations, 4);
  EXPECT_TRUE(sizer->computeIfNeededWithObjectStylesheet(object, sheet));
  EXPECT_EQ(sizer->computations, 5);
}

TEST(SizerCache, HitsOnlyTheVerySameLiveObjectAndSheet) {
  const auto sheet = phoneSheet();
  auto object = NSString::stringWithString("x");
  const auto record = alloc<QVSizerCache>()->initWithObjectStylesheetSize(object, sheet, CGSizeMake(-kInfinity, 5));
  // One known component is enough to hold a size.
  EXPECT_TRUE(record->hasSizeOfObjectWithStyleSheet(object, sheet));
  EXPECT_EQ(record->sizeOfObjectWithStyleSheet(object, sheet), CGSizeMake(-kInfinity, 5));
  EXPECT_TRUE(QVSizeIsKnown(record->size()));
  EXPECT_FALSE(QVSizeIsKnown(QVSizeUnknown));
  EXPECT_FALSE(record->hasSizeOfObjectWithStyleSheet(object, nullptr));

  // The record holds its object weakly; once the object is gone nothing matches, not even a
  // request for no object.
  object.reset();
  EXPECT_EQ(record->sizedObject(), nullptr);
  EXPECT_FALSE(record->hasSizeOfObjectWithStyleSheet(nullptr, sheet));
  EXPECT_EQ(record->sizeOfObjectWithStyleSheet(nullptr, sheet), QVSizeUnknown);

  // The font to draw with: a shrunk font when one was used, else the sheet's.
  EXPECT_EQ(record->font(), sheet->font());
  const auto small = sheet->font()->fontWithSize(10);
  record->setActualFont(small);
  EXPECT_EQ(record->font(), small);
  record->clear();
  EXPECT_EQ(record->font(), nullptr);
  EXPECT_EQ(record->stylesheet(), nullptr);
  EXPECT_EQ(record->size(), QVSizeUnknown);
}

TEST(SizerCaching, TheAbstractCacheReportsAndComputesNothing) {
  const auto sizer = alloc<QVSizerWithAbstractCache>()->init();
  const auto abstract = cast<QVSizerWithAbstractCache>(sizer);
  QVScopedOutputCapture capture;
  EXPECT_EQ(abstract->cache(), nullptr);
  EXPECT_EQ(abstract->size(), CGSizeZero);
  // No record and no computation: the unknown size after the soft-assertion lines.
  EXPECT_EQ(abstract->sizeOfObjectWithStyleSheet(NSString::stringWithString("x"), phoneSheet()), QVSizeUnknown);
  EXPECT_NE(capture.standardOutput().find(kErrorLine), std::string::npos);
}

TEST(SizerReadFromObject, AnObjectWithoutASizeMeasuresZero) {
  const auto sizer = alloc<QVSizerReadFromObject>()->init();
  EXPECT_EQ(sizer->sizeOfObjectWithStyleSheet(NSString::stringWithString("x"), phoneSheet()), CGSizeZero);
  EXPECT_EQ(sizer->sizeOfObjectWithStyleSheet(nullptr, nullptr), CGSizeZero);
}

TEST(SizerSameAsContent, AnObjectWithoutSizableContentReportsAndMeasuresZero) {
  const auto sizer = cast<QVSizerSameAsContent>(alloc<QVSizerSameAsContent>()->init());
  QVScopedOutputCapture capture;
  EXPECT_EQ(sizer->sizeOfObjectWithStyleSheet(NSString::stringWithString("x"), phoneSheet()), CGSizeZero);
  EXPECT_EQ(capture.standardOutput(), kErrorLine);
}
