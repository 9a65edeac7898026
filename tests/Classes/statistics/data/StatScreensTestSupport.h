#pragma once
// Test support for the statistics screens: a fresh model on a phone375 (or a tablet) whose
// application delegate is the application's own, so that the screens find its graphics settings
// and a phone turns only upright, with the fixed-width text measurer.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Classes/calculator/launch/OrbitrixAppDelegate.h"
#include "Classes/statistics/HXStatDataset.h"
#include "Classes/statistics/HXStatDatasetAndFriends.h"
#include "Classes/statistics/HXStatDatasetLogicalEditor.h"
#include "Classes/statistics/NSIndexPath_HXStatAdditions.h"
#include "Platform/UIKit/FixedWidthTextMeasurer.h"
#include "Platform/UIKit/UIApplication.h"
#include "Platform/UIKit/UIScreen.h"
#include "tests/Classes/statistics/StatTestSupport.h"

namespace stat_screens_test {

class StatScreensTest : public stat_test::StatTest {
 protected:
  void SetUp() override {
    StatTest::SetUp();
    useDevice("phone375");
  }
  void TearDown() override {
    UIApplication::sharedApplication()->resetForTesting();
    UIScreen::configureForDevice("phone375", false, 2);
    StatTest::TearDown();
  }
  void useDevice(const std::string& device) {
    UIScreen::configureForDevice(device, false, 2);
    auto application = UIApplication::sharedApplication();
    application->resetForTesting();
    delegate = alloc<OrbitrixAppDelegate>();
    application->setDelegate(delegate);
  }

  ScopedTextMeasurer fixed{std::make_shared<FixedWidthTextMeasurer>()};
  Ref<OrbitrixAppDelegate> delegate;
};

// Types the tokens into the dataset's cell at (row, column).
inline void typeInto(const Ref<HXStatDataset>& dataset, NSInteger row, NSInteger column,
                     const std::vector<std::string>& tokens) {
  auto cell = dataset->datumAtIndexPath(NSIndexPath_HXStatAdditions::hxStatIndexPathForRowColumn(row, column));
  for (const auto& text : tokens) cell->insertToken(Token::tokenWithString(text));
}

}  // namespace stat_screens_test
