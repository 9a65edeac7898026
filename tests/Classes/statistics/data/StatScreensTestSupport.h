#pragma once
// Test support for the statistics screens: a fresh model on a phone375 (or a tablet) whose
// application delegate is the application's own, so that the screens find its graphics settings
// and a phone turns only upright, with the fixed-width text measurer.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Classes/calculator/launch/OrbitrixAppDelegate.h"
#include "Classes/calculator/screen/HXInteractiveLabel.h"
#include "Classes/statistics/HXStatDataset.h"
#include "Classes/statistics/HXStatDatasetAndFriends.h"
#include "Classes/statistics/HXStatDatasetLogicalEditor.h"
#include "Classes/statistics/HXStatModel.h"
#include "Classes/statistics/NSIndexPath_HXStatAdditions.h"
#include "Classes/statistics/data/HXNumberKeyboard.h"
#include "Classes/statistics/data/HXStatCell.h"
#include "Classes/statistics/data/HXStatDatasetCollectionView.h"
#include "Classes/statistics/data/HXStatDatasetCollectionViewController.h"
#include "Classes/statistics/data/HXStatDatasetCollectionViewLayout.h"
#include "Classes/statistics/data/HXStatDatasetInputView.h"
#include "Classes/statistics/data/HXStatDatasetParentViewController.h"
#include "Classes/statistics/data/HXStatKeyboardInputHandler.h"
#include "Classes/statistics/data/HXStatsViewController.h"
#include "Platform/Foundation/NSRunLoop.h"
#include "Platform/Foundation/NSString.h"
#include "Platform/UIKit/FixedWidthTextMeasurer.h"
#include "Platform/UIKit/UIApplication.h"
#include "Platform/UIKit/UINavigationController.h"
#include "Platform/UIKit/UIScreen.h"
#include "Platform/UIKit/UIWindow.h"
#include "QVLibrary/Classes/foundation/QVParamTextButton.h"
#include "tests/Classes/statistics/StatTestSupport.h"

namespace stat_screens_test {

class StatScreensTest : public stat_test::StatTest {
 protected:
  // A fresh model has its statistics model only once it is loaded; the screens need one.
  void SetUp() override {
    StatTest::SetUp();
    Model::m()->setStatModel(alloc<HXStatModel>()->init());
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

// A tab's screen at the root of a navigation controller in a key window.
struct TabScene {
  Ref<UIWindow> window = alloc<UIWindow>()->init();
  Ref<UINavigationController> navigation;

  explicit TabScene(const Ref<UIViewController>& root)
      : navigation(alloc<UINavigationController>()->initWithRootViewController(root)) {
    window->setRootViewController(navigation);
    window->makeKeyAndVisible();
    settle();
  }
  void settle() {
    window->layoutPass();
    NSRunLoop::mainRunLoop()->runUntilIdle();
    window->layoutPass();
  }
};

// The Data tab; opening a row pushes the dataset screen on the model's editing copy of that dataset.
struct DataTabScene : TabScene {
  Ref<HXStatsViewController> dataTab;
  Ref<HXStatDatasetParentViewController> screen;

  DataTabScene()
      : TabScene(alloc<HXStatsViewController>()->initWithNibNameBundle("", nullptr)),
        dataTab(cast<HXStatsViewController>(navigation->topViewController())) {}
  Ref<HXStatDatasetParentViewController> open(NSInteger row) {
    dataTab->tableViewDidSelectRowAtIndexPath(dataTab->tableView(), NSIndexPath::indexPathForRowInSection(row, 0));
    settle();
    screen = cast<HXStatDatasetParentViewController>(navigation->topViewController());
    return screen;
  }
  Ref<HXStatDatasetAndFriends> entry() const { return screen->datasetAndFriends(); }
  Ref<HXStatDatasetLogicalEditor> editor() const { return entry()->logicalEditor(); }
  Ref<HXStatDatasetCollectionViewController> grid() const { return screen->statDatasetInputView()->viewController(); }
  Ref<HXStatDatasetCollectionView> gridView() const { return screen->statDatasetCollectionView(); }
  Ref<HXStatDatasetCollectionViewLayout> layout() const { return grid()->hxCollectionViewLayout(); }
  Ref<HXNumberKeyboard> keypad() const { return screen->statDatasetInputView()->keyboardView(); }

  // A key pressed on the keypad, as a touch would end on it.
  void press(const std::string& paramText) {
    for (const auto& key : keypad()->buttonArray()) {
      if (key->paramText() != paramText) continue;
      key->sendActionsForControlEvents(UIControlEventTouchUpInside);
      settle();
      return;
    }
    ADD_FAILURE() << "no key " << paramText;
  }
  void pressAll(const std::vector<std::string>& keys) {
    for (const auto& key : keys) press(key);
  }
  // Text handed to the screen's keys as a picker or the system keyboard hands it.
  void input(const std::string& text) {
    screen->keyboardInputHandler()->qvHandleUserInputWithObject(NSString::stringWithString(text));
    settle();
  }
  Ref<HXStatCell> cellAt(NSInteger row, NSInteger column) const {
    return cast<HXStatCell>(
        gridView()->cellForItemAtIndexPath(NSIndexPath_HXStatAdditions::hxStatIndexPathForRowColumn(row, column)));
  }
  std::string textAt(NSInteger row, NSInteger column) const {
    auto cell = cellAt(row, column);
    return cell ? cell->contentTextField()->qvContentString() : "(no cell)";
  }
  NSInteger focusRow() const { return editor()->focusState()->iRow(); }
  NSInteger focusColumn() const { return editor()->focusState()->iColumn(); }
  std::string saveKeyTitle() const { return keypad()->saveButton()->paramText(); }
};

}  // namespace stat_screens_test
