/*
 * Checks how a reference list turns a property-list style array into a table and what happens when
 * a row is picked. A test hands a list description to the fixture, which makes it the root of a
 * navigation controller in a laid-out window, then reads titles, row heights and cells, or selects
 * a row and inspects the navigation stack. Two small classes registered with the object factory
 * let a row describe a screen that can be pushed and an object that cannot. Reports are detected
 * by capturing standard output and searching it for the error condition text. The model is
 * replaced before and after each test, and text is measured with fixed widths so that sizes can be
 * worked out by hand.
 */
#include "Classes/calculator/reference/LookupViewController.h"

#include <gtest/gtest.h>

#include "Classes/calculator/Model.h"
#include "Classes/calculator/reference/FormulaViewController.h"
#include "Classes/calculator/reference/LookupCell.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/Foundation/NSNumber.h"
#include "Platform/Foundation/NSString.h"
#include "Platform/UIKit/FixedWidthTextMeasurer.h"
#include "Platform/UIKit/UIFont.h"
#include "Platform/UIKit/UINavigationController.h"
#include "Platform/UIKit/UIWindow.h"
#include "QVLibrary/Classes/foundation/QVLogOutput.h"
#include "QVLibrary/Classes/foundation/QVSoftAssertion.h"
#include "QVLibrary/Classes/layout/NSDictionary_QVObjectCreationAdditions.h"
#include "QVLibrary/Classes/layout/views/QVLabel.h"

// A screen a list row may describe, and an object it may describe but cannot show.
class ListedScreen : public UIViewController {
  NS_CLASS(ListedScreen, UIViewController)
 public:
  // Keeps what the factory passed as parent, so that a test can compare it with the list whose row
  // was picked.
  Ref<NSObject> parent;
  Ref<ListedScreen> initWithParentDictionary(const Ref<NSObject>& p, const Ref<NSDictionary>&) {
    init();
    parent = p;
    return self<ListedScreen>();
  }
};
NS_REGISTER_CLASS(ListedScreen);
QV_REGISTER_CREATABLE_CLASS(ListedScreen);

class ListedThing : public NSObject {
  NS_CLASS(ListedThing, NSObject)
 public:
  Ref<ListedThing> initWithDictionary(const Ref<NSDictionary>&) { return self<ListedThing>(); }
};
NS_REGISTER_CLASS(ListedThing);
// Registration as creatable matters here: the object has to be made successfully for the test to
// reach the case where the result is no screen.
QV_REGISTER_CREATABLE_CLASS(ListedThing);

namespace {

Ref<NSString> text(const std::string& s) { return NSString::stringWithString(s); }

Ref<NSDictionary> dictionary(std::initializer_list<std::pair<std::string, Ref<NSObject>>> entries) {
  return NSDictionary::dictionaryWithEntries(entries);
}

class ListTest : public ::testing::Test {
 protected:
  // Declared before the window and navigation controller, so it is built first and destroyed last;
  // views in this fixture are laid out under the fixed measurements for their whole life.
  ScopedTextMeasurer fixed{std::make_shared<FixedWidthTextMeasurer>()};
  Ref<UIWindow> window = alloc<UIWindow>()->initWithFrame(CGRectMake(0, 0, 375, 667));
  Ref<UINavigationController> navigation;

  void SetUp() override { Model::installFreshModelForTesting(); }
  void TearDown() override { Model::installFreshModelForTesting(); }

  // Puts the list alone on a new navigation stack, so a later stack size of 2 means exactly one
  // push. The layout pass gives the table its 375-point width before a test asks for heights or
  // cells. The stack stays in the fixture for inspection, and a second call replaces it.
  Ref<LookupViewController> show(const Ref<NSObject>& object) {
    auto list = alloc<LookupViewController>()->initWithObject(object);
    navigation = alloc<UINavigationController>()->initWithRootViewController(list);
    window->setRootViewController(navigation);
    window->makeKeyAndVisible();
    window->layoutPass();
    return list;
  }

  static NSInteger rows(const Ref<LookupViewController>& list) {
    return list->tableViewNumberOfRowsInSection(list->tableView(), 0);
  }
  // Row r stands for element r + 1 of the list, because element 0 is the title: in a list of "T"
  // and "Short", row 0 is "Short".
  static Ref<NSIndexPath> row(NSInteger r) { return NSIndexPath::indexPathForRowInSection(r, 0); }
};

TEST_F(ListTest, ListsAreTitledByTheirFirstElementAndShowTheRest) {
  struct Case {
    const char* what;
    Ref<NSObject> list;
    std::string title;
    std::vector<std::string> rows;
    bool reported;
  };
  // In the last case eight elements give six rows: the first is the title and the trailing "unused
  // row" is left out. A string shows its first part without extension and with escapes decoded, so
  // "Quadratic%20Formula.png; Derivation%20Steps" reads "Quadratic Formula", while the undecodable
  // "%ZZ" stays as written. A nested array shows its own first element, a dictionary its rowTitle
  // or else its content, and a number an empty title.
  const Case cases[] = {
      {"a title alone", NSArray::arrayWithObjects({text("Only")}), "Only", {}, false},
      {"an empty list", NSArray::array(), "", {}, false},
      {"a title that is no string",
       NSArray::arrayWithObjects({NSNumber::numberWithInteger(3), text("Row")}),
       "",
       {"Row"},
       false},
      {"a missing list", text("No Such List"), "", {}, true},
      {"escaped names",
       NSArray::arrayWithObjects({text("T"), text("Quadratic%20Formula.png; Derivation%20Steps"),
                                  text("Bad%ZZEscape.png"), NSArray::arrayWithObjects({text("Nested"), text("x")}),
                                  dictionary({{"rowTitle", text("Titled")}, {"content", text("x")}}),
                                  dictionary({{"content", text("From%20Content.html")}}),
                                  NSNumber::numberWithInteger(1), text("unused row")}),
       "T",
       {"Quadratic Formula", "Bad%ZZEscape", "Nested", "Titled", "From Content", ""},
       false},
  };
  for (const auto& c : cases) {
    // The capture has to begin before the list is built, since a missing list is reported while it
    // loads.
    QVScopedOutputCapture capture;
    auto list = show(c.list);
    EXPECT_EQ(list->title(), c.title) << c.what;
    // An assertion rather than an expectation, because the loop below asks for each expected row
    // and must not run past the table's real end.
    ASSERT_EQ(rows(list), static_cast<NSInteger>(c.rows.size())) << c.what;
    for (size_t r = 0; r < c.rows.size(); ++r) EXPECT_EQ(list->textForRowAtIndexPath(row(r)), c.rows[r]) << c.what;
    EXPECT_EQ(capture.standardOutput().find(QVErrorConditionText) != std::string::npos, c.reported) << c.what;
  }
}

TEST_F(ListTest, RowsAreAsHighAsTheirTitleAndHint) {
  // 17-point titles are 10.2 points a character and 20.4 points a line; 13-point hints 7.8 and 15.6.
  // The text is 375 - 10 - 25 = 340 points wide.
  const std::string longHint(100, 'h');  // 780 points: three lines
  auto list = show(NSArray::arrayWithObjects(
      {text("T"), text("Short"), dictionary({{"rowTitle", text("Hinted")}, {"hint", text(longHint)}})}));
  EXPECT_EQ(list->tableViewHeightForRowAtIndexPath(list->tableView(), row(0)), 44);
  EXPECT_NEAR(list->tableViewHeightForRowAtIndexPath(list->tableView(), row(1)), 20.4 + 3 * 15.6 + 14 + 2 + 2, 1e-9);

  auto plain = cast<LookupCell>(list->tableView()->cellForRowAtIndexPath(row(0)));
  ASSERT_TRUE(plain);
  EXPECT_EQ(plain->titleLabel()->text(), "Short");
  EXPECT_EQ(plain->titleLabel()->font()->pointSize(), 17);
  EXPECT_EQ(plain->accessoryType(), UITableViewCellAccessoryDisclosureIndicator);
  // Without a hint the title fills the cell between the insets.
  EXPECT_EQ(plain->titleLabel()->frame(), CGRectMake(10, 1, 375 - 35, 44 - 2));

  auto hinted = cast<LookupCell>(list->tableView()->cellForRowAtIndexPath(row(1)));
  ASSERT_TRUE(hinted);
  EXPECT_EQ(hinted->hint(), longHint);
  EXPECT_EQ(hinted->hintLabel()->font()->pointSize(), UIFont::systemFontSize());
  // The two labels are centred together, 2 points apart.
  const CGRect title = hinted->titleLabel()->frame();
  const CGRect hint = hinted->hintLabel()->frame();
  // The expected position is worked out from the cell's actual bounds and label heights; the
  // rounding up puts the title on a whole point, and the hint follows from wherever that lands.
  EXPECT_EQ(title.origin.y, std::ceil((hinted->bounds().size.height - (title.size.height + hint.size.height + 2)) / 2));
  EXPECT_EQ(hint.origin.y, CGRectGetMaxY(title) + 2);
}

TEST_F(ListTest, PickingARowOpensWhatItStandsFor) {
  struct Case {
    const char* what;
    Ref<NSObject> element;
    const char* top;  // the screen on top afterwards; the list itself when nothing was pushed
    // The class name of the top screen cannot tell a pushed nested list from the original one, as
    // both are LookupViewController, so the depth of the stack decides.
    bool pushes;
    bool reported;
  };
  auto nested = NSMutableArray::arrayWithObjects({text("Inner"), text("Entry")});
  // An element that leads nowhere is either reported or silently ignored: only the object made by
  // the factory that is no screen counts as an error. A number, a dictionary without content and a
  // list whose requirement is unmet leave the stack alone without a report.
  const Case cases[] = {
      {"an entry", text("Some Entry; Part"), "FormulaViewController", true, false},
      {"a missing indirect key", text("No Key.indirect"), "FormulaViewController", true, false},
      {"a nested list", nested, "LookupViewController", true, false},
      {"a wrapped list", dictionary({{"content", nested}}), "LookupViewController", true, false},
      {"a wrapped entry", dictionary({{"rowTitle", text("R")}, {"content", text("Entry")}}), "FormulaViewController",
       true, false},
      {"a screen", dictionary({{"class", text("ListedScreen")}}), "ListedScreen", true, false},
      {"an object that is no screen", dictionary({{"class", text("ListedThing")}}), "LookupViewController", false,
       true},
      {"a number", NSNumber::numberWithInteger(2), "LookupViewController", false, false},
      {"a dictionary without content", dictionary({{"rowTitle", text("Empty")}}), "LookupViewController", false, false},
      {"a list it may not show",
       dictionary({{"content", dictionary({{"requires", text("nothing met")}, {"content", nested}})}}),
       "LookupViewController", false, false},
  };
  for (const auto& c : cases) {
    auto list = show(NSArray::arrayWithObjects({text("T"), c.element}));
    // Started after the list is shown, so that only what picking the row prints is counted.
    QVScopedOutputCapture capture;
    list->tableViewDidSelectRowAtIndexPath(list->tableView(), row(0));
    EXPECT_EQ(navigation->topViewController()->className(), c.top) << c.what;
    EXPECT_EQ(navigation->viewControllers().size(), c.pushes ? 2u : 1u) << c.what;
    EXPECT_EQ(capture.standardOutput().find(QVErrorConditionText) != std::string::npos, c.reported) << c.what;
  }
  // The factory's screen knows the list that made it; a missing indirect key opens the entry of that name.
  auto list = show(NSArray::arrayWithObjects({text("T"), dictionary({{"class", text("ListedScreen")}})}));
  list->tableViewDidSelectRowAtIndexPath(list->tableView(), row(0));
  EXPECT_EQ(cast<ListedScreen>(navigation->topViewController())->parent, list);
  list = show(NSArray::arrayWithObjects({text("T"), text("No Key.indirect")}));
  list->tableViewDidSelectRowAtIndexPath(list->tableView(), row(0));
  // The unresolved name is kept whole, with its ".indirect" suffix, as the single part of the
  // entry.
  EXPECT_EQ(cast<FormulaViewController>(navigation->topViewController())->partNames(),
            std::vector<std::string>{"No Key.indirect"});
}

TEST_F(ListTest, ListsComeFromNamesArraysAndWrappingDictionaries) {
  auto immutable = NSArray::arrayWithObjects({text("T"), text("Quadratic Formula.indirect")});
  auto list = LookupViewController::formulaListArrayWithObject(immutable);
  ASSERT_TRUE(list);
  // Compares identities, not contents: callers get another array object, so replacing the indirect
  // reference leaves the one passed in alone.
  EXPECT_NE(list.get(), immutable.get()) << "a mutable copy";
  // The indirect reference is replaced by the shared table's entry.
  EXPECT_EQ(list->objectAtIndex(1)->description(), "Quadratic Formula; Derivation");
  // Three inputs that yield no list: a wrapper whose requirement is unmet, even though its content
  // is an array; a wrapper whose content is a string; and null.
  EXPECT_FALSE(LookupViewController::formulaListArrayWithObject(
      dictionary({{"requires", text("nothing met")}, {"content", NSMutableArray::array()}})));
  EXPECT_FALSE(LookupViewController::formulaListArrayWithObject(dictionary({{"content", text("a string")}})));
  EXPECT_FALSE(LookupViewController::formulaListArrayWithObject(nullptr));
  // A bare string is taken as the name of a shipped list, unlike the string inside a wrapper
  // above, which is refused.
  auto shipped = LookupViewController::formulaListArrayWithObject(text("Formula List"));
  ASSERT_TRUE(shipped);
  EXPECT_EQ(shipped->objectAtIndex(0)->description(), "Reference");
}

}  // namespace
