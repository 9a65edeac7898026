/*
 * Checks that the name picker builds its rows from the shared list of local player names, followed
 * by a row for the player's number and one to enter a new name.
 */
#include "QVLibrary/Classes/screens/gamenetwork/QVGetPlayerInfoView.h"

#include <gtest/gtest.h>

#include "Platform/Foundation/NSString.h"
#include "QVLibrary/Classes/screens/gamenetwork/QVMultiplayerModel.h"

namespace {

TEST(QVGetPlayerInfoView, ThePickerListsTheNamesThenThePlayerThenEnter) {
  auto names = QVLocalMultiplayerInfo::sharedInstance()->nameArray();
  // The name list is shared by the process, so it is emptied before use and again at the end.
  names->removeAllObjects();
  names->addObject(NSString::stringWithString("Ann"));
  names->addObject(NSString::stringWithString("Bo"));
  auto view = alloc<QVGetPlayerInfoView>()->initWithFrame(CGRectMake(0, 0, 320, 216));
  view->setPlayerNumber(3);
  auto picker = view->pickerView();
  ASSERT_TRUE(picker);
  EXPECT_EQ(view, picker->superview());
  picker->reloadAllComponents();
  EXPECT_EQ(1, picker->numberOfComponents());
  // Two names plus the player row and the enter row make four.
  ASSERT_EQ(4, picker->numberOfRowsInComponent(0));
  std::vector<std::string> titles;
  for (NSInteger row = 0; row < 4; ++row) titles.push_back(*view->pickerViewTitleForRowForComponent(picker, row, 0));
  EXPECT_EQ((std::vector<std::string>{"Ann", "Bo", "Player 3", "enter"}), titles);
  EXPECT_EQ(40, view->pickerViewRowHeightForComponent(picker, 0));
  names->removeAllObjects();
}

}  // namespace
