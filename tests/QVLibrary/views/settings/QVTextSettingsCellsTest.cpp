// The cells that are not bound to a target's number: help texts, text rows and their pages, action
// rows, buttons, block fields and text fields; and the change report every cell shares.

#include <gtest/gtest.h>

#include <string>

#include "Platform/Foundation/NSDeclaredProperty.h"
#include "Platform/Foundation/NSString.h"
#include "Platform/UIKit/UIButton.h"
#include "Platform/UIKit/UIFont.h"
#include "Platform/UIKit/UILabel.h"
#include "QVLibrary/Classes/foundation/QVLogOutput.h"
#include "QVLibrary/Classes/layout/QVLinearPartition.h"
#include "QVLibrary/Classes/views/settings/QVBlockSettingsCell.h"
#include "QVLibrary/Classes/views/settings/QVButtonSettingsCell.h"
#include "QVLibrary/Classes/views/settings/QVStringSettingsCell.h"
#include "QVLibrary/Classes/views/settings/QVSwitchSettingsCell.h"
#include "QVLibrary/Classes/views/settings/QVTextSettingsCell.h"
#include "QVLibrary/Classes/views/settings/QVTextTableViewController.h"
#include "tests/QVLibrary/views/settings/SettingsTestSupport.h"

namespace {
using settings_test::GridSettingsController;
using settings_test::SettingsScene;
using settings_test::SettingsTarget;

// Gives a fixed text that appears nowhere in the row itself, so a page showing it must have got it
// from the getter.
class FixedText : public QVGetTextProtocol {
 public:
  std::string getText() const override { return "the log"; }
};

// A screen that a row can open by its class name.
class PushedByName : public UIViewController {
  NS_CLASS(PushedByName, UIViewController)
 public:
};

// A settings screen with a named action.
class ActionScreen : public GridSettingsController {
  NS_CLASS(ActionScreen, GridSettingsController)
 public:
  // Counts the runs of the registered action, which is a plain function outside the class and
  // therefore needs this to be public.
  int actions = 0;
};

// A settings screen of one row made by the test, shown in a navigation controller.
struct RowScene : SettingsScene {
  Ref<GridSettingsController> controller;
  // The make function is stored and runs when the table asks for its row, so whatever it captures
  // must live as long as the scene. A null screen gives a plain grid controller; a screen passed
  // in should be allocated but not yet initialised, because init is called here.
  explicit RowScene(std::function<Ref<UITableViewCell>()> make, const std::string& device = "phone375",
                    Ref<GridSettingsController> screen = nullptr)
      : SettingsScene(device) {
    controller = screen ? screen : alloc<GridSettingsController>();
    controller->init();
    controller->rows = {1};
    // The row count and the cell maker are in place before show, as the table turns to them once
    // it is on screen.
    controller->makeCell = [make](NSInteger, NSInteger) { return make(); };
    show(controller);
  }
  Ref<UITableViewCell> row() { return settings_test::cellAt(controller->settingsTableView(), 0, 0); }
  Ref<UIViewController> top() { return navigation->topViewController(); }
};

// One-byte letters without spaces, so the string's length is its number of characters and there is
// no word break to wrap at.
std::string longText(std::size_t characters) { return std::string(characters, 'x'); }

// Frames kept as centre and size come back within rounding.
void expectFrame(const Ref<UIView>& view, CGRect expected) {
  CGRect f = view->frame();
  // The tolerance takes up floating-point rounding alone; a frame that is off by a visible amount
  // still fails.
  EXPECT_NEAR(f.origin.x, expected.origin.x, 1e-9);
  EXPECT_NEAR(f.origin.y, expected.origin.y, 1e-9);
  EXPECT_NEAR(f.size.width, expected.size.width, 1e-9);
  EXPECT_NEAR(f.size.height, expected.size.height, 1e-9);
}
}  // namespace

// Rows look a screen up by its name as a string, and this registration is what makes the name
// findable.
NS_REGISTER_CLASS(PushedByName);
NS_REGISTER_CLASS(ActionScreen);
// The string must match the one given to SEL() in the test letter for letter, since the action is
// found by name when the row is tapped.
NS_REGISTER_ACTION(ActionScreen, "countAction", [](ActionScreen& screen) { ++screen.actions; });

TEST(QVGenericSettingsCell, ReportsAChangeToItsTablesDelegateAndRunsItsBlock) {
  RowScene s([] { return alloc<QVTextSettingsCell>()->initWithText("Row"); });
  auto cell = cast<QVGenericSettingsCell>(s.row());
  int blocks = 0;
  cell->setChangeBlock([&blocks] { ++blocks; });
  // The report travels from the cell to the table it sits in, and on to that table's delegate, the
  // controller, which records which cell it was.
  cell->valueDidChange();
  ASSERT_EQ(s.controller->changes.size(), 1u);
  EXPECT_EQ(s.controller->changes[0], cell.get());
  EXPECT_EQ(blocks, 1);
  // Outside any table only the block runs.
  auto loose = alloc<QVTextSettingsCell>()->initWithText("Loose");
  // Shares the counter with the first cell, so the total goes from 1 to 2 although there is no
  // table to report to.
  loose->setChangeBlock([&blocks] { ++blocks; });
  loose->valueDidChange();
  EXPECT_EQ(blocks, 2);
  // The plain initialiser refuses.
  EXPECT_EQ(alloc<QVGenericSettingsCell>()->init(), nullptr);
}

// The margins before the bar serve narrow rows and those after it wide ones. In each pair the
// first number belongs to the first side, here the right, so that is the one an accessory widens.
// A chevron needs 40, which replaces the narrow 10 but not the wide 50; a detail button needs 70,
// which is more than both.
TEST(QVGenericSettingsCell, MarginsFollowTheAccessoryAndTallRowsHaveTwoLines) {
  auto cell = alloc<QVGenericSettingsCell>()->initWithStyleReuseIdentifier(UITableViewCellStyleDefault, "");
  EXPECT_EQ(cell->sidesString(), "RL");
  EXPECT_EQ(cell->marginsString(), "10 10|50 50");
  cell->setAccessoryType(UITableViewCellAccessoryDisclosureIndicator);
  EXPECT_EQ(cell->marginsString(), "40 10|50 50");
  cell->setAccessoryType(UITableViewCellAccessoryDetailButton);
  EXPECT_EQ(cell->marginsString(), "70 10|70 50");
  cell->setAccessoryType(UITableViewCellAccessoryDetailDisclosureButton);
  EXPECT_EQ(cell->marginsString(), "70 10|70 50");
  // The step lies just above 60: a height of 60 still has one line and 61 has two, and 94 stays at
  // two.
  for (auto [height, lines] : {std::pair{50.0, 1}, std::pair{60.0, 1}, std::pair{61.0, 2}, std::pair{94.0, 2}}) {
    cell->setFrame(CGRectMake(0, 0, 320, height));
    EXPECT_EQ(cell->numberOfLines(), lines) << height;
  }
}

TEST(QVSettingsCellWithTarget, AHelpTextGivesTheDetailAccessoryThatOpensIt) {
  auto target = alloc<SettingsTarget>();
  // Captures the target by value, that is by a counted reference, so the maker itself keeps it
  // alive.
  RowScene s([target] {
    auto cell = alloc<QVSwitchSettingsCell>()->initWithNameTargetKey("Sig figs", target, "flag");
    cell->setDisclosureText("Significant figures.");
    return cell;
  });
  auto cell = cast<QVSwitchSettingsCell>(s.row());
  EXPECT_EQ(cell->accessoryType(), UITableViewCellAccessoryDetailButton);
  // The tap is aimed at the middle of the accessory, since a tap elsewhere in the row selects the
  // row instead of opening the help. Converting to a null view gives window coordinates, as in
  // UIKit.
  CGRect accessory = cell->accessoryFrame();
  s.window->tapAtPoint(
      cell->convertPointToView(CGPointMake(CGRectGetMidX(accessory), CGRectGetMidY(accessory)), nullptr), 1);
  auto page = cast<QVTextTableViewController>(s.top());
  ASSERT_TRUE(page);
  EXPECT_EQ(page->text(), "Significant figures.");

  // An empty text takes the accessory away; an empty file name leaves it; a file name gives it.
  cell->setDisclosureText("");
  EXPECT_EQ(cell->accessoryType(), UITableViewCellAccessoryNone);
  cell->setDisclosureTextFilename("");
  EXPECT_EQ(cell->accessoryType(), UITableViewCellAccessoryNone);
  // An empty file name is tried both without and with an accessory present, which shows that it
  // neither adds nor removes one.
  cell->setDisclosureText("Again");
  cell->setDisclosureTextFilename("");
  EXPECT_EQ(cell->accessoryType(), UITableViewCellAccessoryDetailButton);
  auto filed = alloc<QVSwitchSettingsCell>()->initWithNameTargetKey("Keys", target, "flag");
  filed->setDisclosureTextFilename("DefineYourOwnUnits");
  EXPECT_EQ(filed->accessoryType(), UITableViewCellAccessoryDetailButton);
  ASSERT_TRUE(filed->disclosureText());
  // rfind with position 0 can match at the very start only, so this asks whether the text loaded
  // from the file begins with these words.
  EXPECT_EQ(filed->disclosureText()->rfind("How to define your own units", 0), 0u);
  // An empty help text opens nothing.
  const auto before = s.navigation->viewControllers().size();
  cell->setDisclosureText("");
  // Called directly because the accessory is gone and there is nothing left to tap.
  cell->accessoryTappedWithController(s.controller);
  // The help page opened earlier is still on the stack, so the depth is compared with the one
  // noted just before and not with a fixed number.
  EXPECT_EQ(s.navigation->viewControllers().size(), before);
}

// The 24-point font needs both a tablet and more than 300 characters. 301 against 300 pins the
// limit, and the phone case shows that length alone is not enough.
TEST(QVTextSettingsCell, LongTextsTakeTheLargeFontOnATablet) {
  struct Case {
    std::string device;
    std::size_t characters;
    CGFloat size;
  };
  const Case cases[] = {{"tablet", 301, 24}, {"tablet", 300, 17}, {"phone375", 301, 17}};
  for (const auto& c : cases) {
    // The scene sets the device and has to exist before the cell, which picks its font while it is
    // being made.
    SettingsScene scene(c.device);
    auto cell = alloc<QVTextSettingsCell>()->initWithText(longText(c.characters));
    EXPECT_EQ(cell->settingsTextLabel()->font()->pointSize(), c.size) << c.device << " " << c.characters;
    // For a label, 0 means no limit on the number of lines.
    EXPECT_EQ(cell->settingsTextLabel()->numberOfLines(), 0);
  }
}

TEST(QVTextSettingsCell, IsAsTallAsItsTextWrappedAtTheRowsOwnWidth) {
  SettingsScene scene;
  // The fixed-width measurer: 17-point characters 10.2 wide, lines 17 × 1.2 high.
  auto cell = alloc<QVTextSettingsCell>()->initWithText(longText(120));
  // 120 characters of 10.2 points make 1224 points. Within 300 points 29 fit on a line, which
  // takes 5 lines; within 668 points 65 fit, which takes 2.
  const CGFloat narrow = cell->desiredHeightForWidth(320);  // within 300 points
  const CGFloat wide = cell->desiredHeightForWidth(768);    // within 668 points
  EXPECT_GT(narrow, wide);
  EXPECT_GE(wide, 50);
  // 50 is the least height, so a row with no text is no lower than the others.
  EXPECT_EQ(alloc<QVTextSettingsCell>()->initWithText("")->desiredHeightForWidth(320), 50);
  // Laid out at that width, the label fits within the margins and its height.
  cell->setFrame(CGRectMake(0, 0, 768, wide));
  // Forces the layout now; the label's frame is not meaningful before it has run.
  cell->layoutIfNeeded();
  CGRect label = cell->settingsTextLabel()->frame();
  EXPECT_EQ(label.origin.x, 50);
  EXPECT_LE(CGRectGetMaxX(label), 768 - 50);
  // The 16 points are 8 above and 8 below the label, which is why its top is expected at 8.
  EXPECT_EQ(label.size.height + 16, wide);
  EXPECT_EQ(label.origin.y, 8);
  // A right text goes to the right, keeps its first text, and moves 1 point down.
  auto titled = alloc<QVTextSettingsCell>()->initWithText("Name");
  titled->setRightText("first");
  titled->setRightText("second");
  EXPECT_EQ(titled->rightText(), "second");
  EXPECT_EQ(titled->maxLengthsString(), "200 600|200 500");
  titled->setFrame(CGRectMake(0, 0, 320, 50));
  titled->layoutIfNeeded();
  // Checked with an ASSERT because the next line indexes the array. The sides are "RL", so the
  // right label comes first, at index 0.
  ASSERT_EQ(titled->subviewArrayForLayout().size(), 2u);
  auto right = cast<UILabel>(titled->subviewArrayForLayout()[0]);
  EXPECT_EQ(right->text(), "first");
  EXPECT_EQ(CGRectGetMaxX(right->frame()), 320 - 10);
  // Centred in a row 50 high, cut to a whole point, then moved down by one. For a label 21 high
  // that is 25 - 10.5 = 14.5, cut to 14, plus 1 = 15.
  EXPECT_EQ(right->frame().origin.y, std::trunc(25 - right->frame().size.height / 2) + 1);
}

TEST(QVTextSettingsCell, OpensAPageOfItsGettersTextOrOfItsFile) {
  RowScene s([] {
    auto cell =
        alloc<QVTextSettingsCell>()->initWithTextSubviewTextGetter("debug string", std::make_shared<FixedText>());
    cell->setSubviewTitle("Log");
    return cell;
  });
  auto cell = cast<QVTextSettingsCell>(s.row());
  // A row with a getter shows no chevron, yet a tap still opens its page; the row made from a file
  // name further down does have one.
  EXPECT_EQ(cell->accessoryType(), UITableViewCellAccessoryNone);
  s.window->tapAtPoint(settings_test::centreInWindow(cell), 1);
  auto page = cast<QVTextTableViewController>(s.top());
  ASSERT_TRUE(page);
  EXPECT_EQ(page->text(), "the log");
  // The page takes the subview title set on the cell, not the row's own text.
  EXPECT_EQ(page->title(), "Log");

  // A file name with an extension that finds nothing is cut before its "." and kept so.
  QVScopedOutputCapture capture;
  auto filed = alloc<QVTextSettingsCell>()->initWithTextFile("Units", "DefineYourOwnUnits.txt");
  EXPECT_EQ(filed->accessoryType(), UITableViewCellAccessoryDisclosureIndicator);
  auto text = filed->getSubviewText();
  ASSERT_TRUE(text);
  EXPECT_EQ(text->rfind("How to define your own units", 0), 0u);
  // Read after getSubviewText(), since it is the lookup that shortens the stored name.
  EXPECT_EQ(filed->file(), "DefineYourOwnUnits");
  EXPECT_NE(capture.standardOutput().find("path is "), std::string::npos);
  // A file that is not there gives no page.
  capture.clear();
  // The capture was emptied just before, so the "(null)" looked for below can only come from this
  // lookup.
  auto missing = alloc<QVTextSettingsCell>()->initWithTextFile("None", "NoSuchText");
  EXPECT_FALSE(missing->getSubviewText());
  EXPECT_NE(capture.standardOutput().find("path is (null)"), std::string::npos);
  const auto before = s.navigation->viewControllers().size();
  // Without a text there is nothing to show, and so no page is pushed. The log page is still on
  // the stack, hence the comparison with the depth before the call.
  missing->cellSelectedWithController(s.controller);
  EXPECT_EQ(s.navigation->viewControllers().size(), before);
  // A cell made from a text alone has neither getter nor file to take a page from.
  EXPECT_FALSE(alloc<QVTextSettingsCell>()->initWithText("plain")->getSubviewText());
}

TEST(QVTextTableViewController, ShowsItsTextInOneRowAsTallAsTheText) {
  SettingsScene scene;
  scene.show(alloc<UIViewController>()->init());
  auto page = alloc<QVTextTableViewController>()->init();
  // The text is set before the push, so the first layout already works out the row's height from
  // it.
  page->setText(longText(200));
  scene.navigation->pushViewControllerAnimated(page, false);
  scene.layout();
  auto table = page->tableView();
  EXPECT_TRUE(table->tableFooterView());
  EXPECT_EQ(page->tableViewNumberOfRowsInSection(table, 0), 1);
  auto row = cast<QVTextSettingsCell>(settings_test::cellAt(table, 0, 0));
  ASSERT_TRUE(row);
  EXPECT_EQ(row->settingsTextLabel()->text(), longText(200));
  const CGFloat height = table->rectForRowAtIndexPath(NSIndexPath::indexPathForRowInSection(0, 0)).size.height;
  // The table must use the same height that the cell asks for at the screen's width of 375; with a
  // smaller one the end of the text would be cut off.
  EXPECT_EQ(height, row->desiredHeightForWidth(375));
  EXPECT_GT(height, 50);
  // Returning null from this delegate call refuses the selection, so a tap on the text does
  // nothing.
  EXPECT_EQ(page->tableViewWillSelectRowAtIndexPath(table, NSIndexPath::indexPathForRowInSection(0, 0)), nullptr);
  // An empty text: one row 50 high.
  page->setText("");
  // The reload makes the table ask for the row's height again, now for the new text.
  table->reloadData();
  EXPECT_EQ(table->rectForRowAtIndexPath(NSIndexPath::indexPathForRowInSection(0, 0)).size.height, 50);
}

TEST(QVTextSettingsCellWithSelector, TheScreenPerformsTheActionByName) {
  // Left without init on purpose of order: RowScene calls init on the screen it is given.
  auto screen = alloc<ActionScreen>();
  RowScene s([] { return alloc<QVTextSettingsCellWithSelector>()->initWithTextSelector("Act", SEL("countAction")); },
             "phone375", screen);
  auto cell = cast<QVTextSettingsCellWithSelector>(s.row());
  EXPECT_EQ(cell->accessoryType(), UITableViewCellAccessoryDisclosureIndicator);
  s.window->tapAtPoint(settings_test::centreInWindow(cell), 1);
  EXPECT_EQ(screen->actions, 1);
  // No action, or one the screen does not answer, does nothing.
  alloc<QVTextSettingsCellWithSelector>()->initWithText("Quiet")->cellSelectedWithController(screen);
  // The name goes through the same lookup as the real one, but nothing is registered under it, and
  // the tap must pass without effect.
  alloc<QVTextSettingsCellWithSelector>()
      ->initWithTextSelector("Unknown", SEL("noSuchAction"))
      ->cellSelectedWithController(screen);
  EXPECT_EQ(screen->actions, 1);
  // Just the first screen is on the stack: an action row runs something on its screen and opens no
  // other.
  EXPECT_EQ(s.navigation->viewControllers().size(), 1u);
}

TEST(QVTextSettingsCellWithSubcontroller, ARegisteredClassNameOpensANewScreenOfThatClass) {
  // This row only gives the scene something to show; the cells under test are made outside the
  // table and handed the controller directly.
  RowScene s([] { return alloc<QVTextSettingsCell>()->initWithText("-"); });
  alloc<QVTextSettingsCellWithSubcontroller>()
      ->initWithTextSubcontrollerClass("About", "PushedByName")
      ->cellSelectedWithController(s.controller);
  EXPECT_TRUE(cast<PushedByName>(s.top()));
  // Takes the opened screen away again, so that the next check cannot pass on the one left by the
  // first cell.
  s.navigation->popViewControllerAnimated(false);
  alloc<QVSubtableSettingsCell>()
      ->initWithTextSubcontrollerClassName("More", "PushedByName")
      ->cellSelectedWithController(s.controller);
  EXPECT_TRUE(cast<PushedByName>(s.top()));
  s.navigation->popViewControllerAnimated(false);
  // An unregistered name, no name, or a class that is no screen pushes nothing.
  for (const char* name : {"NoSuchScreenClass", "", "SettingsTarget"}) {
    alloc<QVTextSettingsCellWithSubcontroller>()
        ->initWithTextSubcontrollerClass("About", name)
        ->cellSelectedWithController(s.controller);
    alloc<QVSubtableSettingsCell>()
        ->initWithTextSubcontrollerClassName("More", name)
        ->cellSelectedWithController(s.controller);
    // Checked once after both kinds of cell, so a push by either of them fails it; the message
    // gives the class name used.
    EXPECT_EQ(s.navigation->viewControllers().size(), 1u) << name;
  }
}

TEST(QVButtonSettingsCell, PlacesItsButtonsByAPartitionOrInEqualColumns) {
  // Makes three new buttons on each call, because a view has one superview at a time and a second
  // cell would take the buttons away from the first.
  auto buttons = [] {
    std::vector<Ref<UIButton>> b;
    for (int i = 0; i < 3; ++i) b.push_back(UIButton::buttonWithType(UIButtonTypeSystem));
    return b;
  };
  auto columns = alloc<QVButtonSettingsCell>()->initWithButtonArray(buttons());
  ASSERT_EQ(columns->buttons().size(), 3u);
  // Nothing here sets a width, so the cell is 320 wide and a column about 106.67. Each button is
  // inset by 15 at both sides, which leaves 76.67, and by 5 above and below in a row 50 high.
  const CGFloat w = 320.0 / 3;
  for (int i = 0; i < 3; ++i) {
    expectFrame(columns->buttons()[i], CGRectMake(15 + i * w, 5, w - 30, 40));
    EXPECT_EQ(columns->buttons()[i]->superview(), columns);
  }
  // Nine intervals that add up to 320, three for each button: space, button, space. The first
  // three take up 100, so the second button starts after another 20, at 120, and is 100 wide.
  auto partitioned = alloc<QVButtonSettingsCell>()->initWithButtonArrayPartition(
      buttons(), QVLinearPartition::newPartitionWithString("10,80,10,20,100,20,5,60,15"));
  expectFrame(partitioned->buttons()[1], CGRectMake(100 + 20, 5, 100, 40));
  // A partition with too few intervals is not used.
  auto short_ = alloc<QVButtonSettingsCell>()->initWithButtonArrayPartition(
      buttons(), QVLinearPartition::newPartitionWithString("10,80,10"));
  // Three buttons need nine intervals and this partition has three, so even the first button does
  // not use it. The third one stands in its equal column, at 15 + 2 × 106.67.
  expectFrame(short_->buttons()[2], CGRectMake(15 + 2 * w, 5, w - 30, 40));
}

TEST(QVBlockSettingsCell, BlocksFillAndTakeTheFieldsText) {
  // Both locals are captured by reference in the cell's blocks. They are declared before the
  // scene, and so outlive it.
  std::string stored = "1.5";
  std::vector<std::string> taken;
  RowScene s([&] {
    auto cell = alloc<QVBlockSettingsCell>()->initWithNameUpdateBlock("Height", [&stored] { return stored; });
    cell->setValueChangedBlock([&](const std::string& text) {
      taken.push_back(text);
      // The brackets make the stored text differ from the typed one, so the check below can tell a
      // field refilled by the update block from one that merely kept its input.
      stored = "[" + text + "]";
    });
    return cell;
  });
  auto cell = cast<QVBlockSettingsCell>(s.row());
  auto field = cell->valueTextField();
  EXPECT_EQ(field->text(), "1.5");
  EXPECT_EQ(field->textAlignment(), NSTextAlignmentRight);
  s.window->tapAtPoint(settings_test::centreInWindow(field), 1);
  EXPECT_EQ(field->text(), "");  // editing empties the field
  field->insertText("2");
  // The line break ends the editing, as the return key does, and is not part of the text handed to
  // the block.
  field->insertText("\n");
  EXPECT_EQ(taken, (std::vector<std::string>{"2"}));
  EXPECT_EQ(field->text(), "[2]");  // filled again from the update block
  EXPECT_EQ(s.controller->changes.size(), 1u);
  // Without blocks the field is empty and an edit goes nowhere.
  auto bare = alloc<QVStringVoidBlockTextSettingsCell>();
  bare->initWithNameUpdateBlock("Bare", nullptr);
  EXPECT_EQ(bare->valueTextField()->text(), "");
  // Ending an edit must cope with both blocks missing; the call passes if it simply returns.
  bare->textFieldDidEndEditing(bare->valueTextField());
}

TEST(QVStringSettingsCell, WritesTheTextAsItIsAndReportsNothing) {
  auto target = alloc<SettingsTarget>();
  target->setName("Ada");
  RowScene s([target] { return alloc<QVStringSettingsCell>()->initWithNameTargetKey("Title", target, "name"); });
  auto cell = cast<QVStringSettingsCell>(s.row());
  auto field = cell->valueTextField();
  EXPECT_EQ(field->text(), "Ada");
  // With the base sides the name lies at the right and the field at the left.
  EXPECT_GT(cell->nameLabel()->frame().origin.x, field->frame().origin.x);
  s.window->tapAtPoint(settings_test::centreInWindow(field), 1);
  // Unlike the block field, this one keeps its text when editing starts, so the typed " 2" is
  // added to "Ada".
  field->insertText(" 2");
  field->insertText("\n");
  EXPECT_EQ(target->name(), "Ada 2");
  // The first write is the setName above, the second the end of the edit.
  EXPECT_EQ(target->writes, 2);
  // The target has changed, but the table's delegate hears nothing; a screen that depends on such
  // a field cannot wait for the change report that the block field sends.
  EXPECT_TRUE(s.controller->changes.empty());
}
