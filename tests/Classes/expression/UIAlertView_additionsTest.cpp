/*
 * Checks two ways of showing an alert, one that repeats a text on request and one that shows it a
 * single time, by reading back the shared list of shown texts. An optional presenter callback
 * receives the same texts. The list and the presenter are static state that outlives a test, so
 * the fixture clears them around the tests.
 */
#include "Classes/expression/UIAlertView_additions.h"

#include "QVLibrary/Classes/foundation/QVLogOutput.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using ::testing::ElementsAre;

class AlertsTest : public ::testing::Test {
 protected:
  void SetUp() override { UIAlertView_additions::resetShownAlertsForTesting(); }
  // A test's presenter may hold a reference to that test's local vector, so it must be gone before
  // a later alert could call it.
  void TearDown() override {
    UIAlertView_additions::setAlertPresenter(nullptr);
    UIAlertView_additions::resetShownAlertsForTesting();
  }
};

TEST_F(AlertsTest, OneShotShowsEachDistinctTextOnce) {
  UIAlertView_additions::oneShotAlertWithText("first");
  UIAlertView_additions::oneShotAlertWithText("first");
  UIAlertView_additions::oneShotAlertWithText("second");
  UIAlertView_additions::oneShotAlertWithText("first");
  EXPECT_THAT(UIAlertView_additions::shownAlertTexts(), ElementsAre("first", "second"));
}

TEST_F(AlertsTest, PlainAlertsShowEveryTimeAndReachThePresenter) {
  std::vector<std::string> presented;
  UIAlertView_additions::setAlertPresenter([&](const std::string& text) { presented.push_back(text); });
  QVScopedOutputCapture capture;
  UIAlertView_additions::alertWithText("again");
  EXPECT_EQ(capture.systemLog(), "again\n");
  EXPECT_EQ(capture.standardOutput(), "");
  UIAlertView_additions::alertWithText("again");
  UIAlertView_additions::oneShotAlertWithText("again");  // a plain alert does not use up the one-shot text
  UIAlertView_additions::oneShotAlertWithText("again");
  // Two plain calls and the first one-shot call make three; the second one-shot call is
  // suppressed.
  EXPECT_THAT(presented, ElementsAre("again", "again", "again"));
  EXPECT_EQ(UIAlertView_additions::shownAlertTexts(), presented);
}

}  // namespace
