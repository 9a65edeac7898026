/*
 * Drives the catalogue screens through a navigation stack and checks what they show, open and
 * report. Most tests build a scene on a device, write a small catalogue into a scratch bundle,
 * create a screen from a number or a list of numbers, push it, and then send the control events or
 * row selections a user would cause. Alerts and opened addresses are shared state, which the scene
 * clears when it is made and again when it goes. The two tests at the end write no bundle of their
 * own, so they read the resources of the real main bundle.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform/Foundation/NSNumber.h"
#include "Platform/Host/HostApplication.h"
#include "Platform/UIKit/NSIndexPath.h"
#include "Platform/UIKit/UIBarButtonItem.h"
#include "Platform/UIKit/UIFont.h"
#include "Platform/UIKit/UINavigationItem.h"
#include "QVLibrary/Classes/foundation/QVLogOutput.h"
#include "QVLibrary/Classes/screens/catalogue/QVAboutAppCell.h"
#include "QVLibrary/Classes/screens/catalogue/QVAboutAppViewController.h"
#include "QVLibrary/Classes/screens/catalogue/QVAboutThisAppViewController.h"
#include "QVLibrary/Classes/screens/catalogue/QVGenericRelatedAppsViewController.h"
#include "QVLibrary/Classes/screens/catalogue/QVRateReviewViewController.h"
#include "QVLibrary/Classes/screens/catalogue/QVRelatedAppsViewController.h"
#include "QVLibrary/Classes/views/settings/QVTextTableViewController.h"
#include "tests/QVLibrary/screens/LibraryResourcesFixture.h"
#include "tests/QVLibrary/screens/LibraryScreenScene.h"

namespace {

// Entries 3 and 5; 5 has a link, an about text, a more-information text and an icon.
void writeTwoApps(LibraryResourcesFixture& resources) {
  // The dictionary key is the name expected back, while lookups go by myID. The link of 5 already
  // holds a query item, so the tests expect "&ct=Five" behind it.
  resources.writeLibrary("AppNamesAndIDs.plist",
                         "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict>"
                         "<key>Three Apps</key><dict><key>myID</key><integer>3</integer></dict>"
                         "<key>Five</key><dict><key>myID</key><integer>5</integer>"
                         "<key>downloadLink</key><string>https://example.org/five?x=1</string></dict>"
                         "</dict></plist>");
  resources.writeLibrary("aboutApp5.txt", "#AppName# is the fifth.");
  resources.writeLibrary("moreInfoApp5.txt", "More about five.");
  // This file exists but is empty, which must count like having no more-information text: the
  // about screen of 3 shows no item for it.
  resources.writeLibrary("moreInfoApp3.txt", "");
  resources.writeLibrary("reviewAppGeneric.txt", "Please rate #AppName#.");
  // Widths 8 and 9 tell the small file from the pad file when RowsAndIconsAreSizedByIdiom reads
  // the image size on a phone and on a tablet.
  resources.writeLibraryImage("icon5small", 8);
  resources.writeLibraryImage("icon5pad", 9);
  resources.useFreshResourceFinder();
}

// Keeps list order and repeats, so a comparison checks sequence and count as well as which
// applications are there.
std::vector<std::string> namesIn(const Ref<QVGenericRelatedAppsViewController>& list) {
  std::vector<std::string> names;
  for (const auto& app : *list->appArray()) names.push_back(cast<QVApp>(app)->name());
  return names;
}

// Asks the list for the cell directly, so it does not matter which rows the table has on screen.
// The result is null if the cell is of another class.
Ref<QVAboutAppCell> cellAtRow(const Ref<QVGenericRelatedAppsViewController>& list, NSInteger row) {
  return cast<QVAboutAppCell>(
      list->tableViewCellForRowAtIndexPath(list->tableView(), NSIndexPath::indexPathForRowInSection(row, 0)));
}

// Sends the event to the button itself, without a touch being placed. The callers push the screen
// first.
void tapYes(const Ref<QVQuestionViewController>& screen) {
  screen->questionView()->yesButton()->sendActionsForControlEvents(UIControlEventTouchUpInside);
}

}  // namespace

TEST(QVGenericRelatedAppsViewController, ListsTheNamedNumbersInOrderWithRepeats) {
  LibraryResourcesFixture resources;
  writeTwoApps(resources);
  // Spaces around a number are ignored, a repeated number gives a repeated row, and a number the
  // catalogue lacks is dropped without leaving a gap: "3,9,5" gives two rows, not three.
  struct Case {
    std::string numbers;
    std::vector<std::string> names;
  } cases[] = {
      {"5,3", {"Five", "Three Apps"}},   {" 3, 5", {"Three Apps", "Five"}}, {"5,5", {"Five", "Five"}}, {"9", {}},
      {"3,9,5", {"Three Apps", "Five"}},
  };
  for (const auto& c : cases) {
    // The array is filled on creation, so neither a scene nor a loaded view is needed to read it.
    auto list = alloc<QVGenericRelatedAppsViewController>()->initWithString(c.numbers);
    EXPECT_EQ(namesIn(list), c.names) << c.numbers;
    EXPECT_EQ(list->tableViewNumberOfRowsInSection(list->tableView(), 0), static_cast<NSInteger>(c.names.size()));
  }
}

TEST(QVGenericRelatedAppsViewController, RowsAndIconsAreSizedByIdiom) {
  // The phone row is 73 high with a 57-point icon from the 8-pixel small file; the tablet row is
  // 110 high with a 72-point icon from the 9-pixel pad file.
  struct Case {
    std::string device;
    CGFloat rowHeight, icon, iconPixels;
  } cases[] = {{"phone375", 73, 57, 8}, {"tablet", 110, 72, 9}};
  for (const auto& c : cases) {
    // The device is set here, before the list is created, because the sizes follow from it.
    LibraryScreenScene scene(c.device);
    LibraryResourcesFixture resources;
    writeTwoApps(resources);
    auto list = alloc<QVGenericRelatedAppsViewController>()->initWithString("5");
    scene.push(list);
    EXPECT_EQ(list->tableView()->rowHeight(), c.rowHeight) << c.device;
    EXPECT_EQ(list->title(), "By Quenlark");
    auto cell = cellAtRow(list, 0);
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->accessoryType(), UITableViewCellAccessoryDisclosureIndicator);
    EXPECT_EQ(cell->appNameLabel()->text(), "Five");
    EXPECT_EQ(cell->iconImageViewHeight(), c.icon);
    ASSERT_TRUE(cell->iconImageView()->image());
    EXPECT_EQ(cell->iconImageView()->image()->size().width, c.iconPixels);
    // The frame is set and the layout run by hand, so that the positions below follow from a known
    // row size.
    cell->setFrame(CGRectMake(0, 0, UIScreen::mainScreen()->bounds().size.width, c.rowHeight));
    cell->layoutSubviews();
    // The icon is centred in the row: (73 - 57) / 2 = 8 on the phone and (110 - 72) / 2 = 19 on
    // the tablet. The cast to int cuts off the half point that an odd difference would leave.
    const CGFloat top = static_cast<int>((c.rowHeight - c.icon) / 2);
    const CGRect icon = cell->iconImageView()->frame();
    EXPECT_EQ(icon.origin.x, 20);
    EXPECT_EQ(icon.origin.y, top);
    EXPECT_EQ(icon.size.width, c.icon);
    const CGRect name = cell->appNameLabel()->frame();
    // There are 20 points on either side of the icon, so the name starts at 20 + 57 + 20 = 97 on
    // the phone and at 112 on the tablet. It then takes the rest of the width, 375 - 97 = 278 on
    // the phone.
    EXPECT_EQ(name.origin.x, 20 + c.icon + 20);
    EXPECT_EQ(name.origin.y, top);
    EXPECT_EQ(name.size.width, UIScreen::mainScreen()->bounds().size.width - name.origin.x);
  }
}

TEST(QVGenericRelatedAppsViewController, ARowOpensTheAboutScreenOfItsApplication) {
  LibraryScreenScene scene;
  LibraryResourcesFixture resources;
  writeTwoApps(resources);
  auto list = alloc<QVGenericRelatedAppsViewController>()->initWithString("3,5");
  scene.push(list);
  // Row 1 is the second number of "3,5", so application 5 has to open; opening 3 would mean the
  // row was ignored.
  list->tableViewDidSelectRowAtIndexPath(list->tableView(), NSIndexPath::indexPathForRowInSection(1, 0));
  auto about = cast<QVAboutAppViewController>(scene.top());
  ASSERT_TRUE(about);
  EXPECT_EQ(about->title(), "Five");
  // The text comes from aboutApp5.txt with #AppName# replaced by the entry's name.
  EXPECT_EQ(about->questionView()->questionLabel()->text(), "Five is the fifth.");
}

TEST(QVAboutAppViewController, ShowsTheEntryAndItsMoreInformation) {
  LibraryScreenScene scene;
  LibraryResourcesFixture resources;
  writeTwoApps(resources);
  // The number is given as text here and as an NSNumber for the other screen below; both forms
  // have to find the entry.
  auto five = alloc<QVAboutAppViewController>()->initWithDictionary(
      NSDictionary::dictionaryWithEntries({{"myID", NSString::stringWithString("5")}}));
  scene.push(five);
  EXPECT_EQ(five->title(), "Five");
  EXPECT_EQ(five->questionView()->yesButton()->titleForState(UIControlStateNormal), "View in Store");
  EXPECT_EQ(five->questionView()->noButton()->titleForState(UIControlStateNormal), "No Thanks");
  auto more = five->navigationItem()->rightBarButtonItem();
  ASSERT_TRUE(more);
  EXPECT_EQ(more->title(), "More info");
  // The text page is on top as soon as the action returns, so no run loop turn is needed before
  // reading it.
  more->sendAction();
  auto page = cast<QVTextTableViewController>(scene.top());
  ASSERT_TRUE(page);
  EXPECT_EQ(page->title(), "More info");
  EXPECT_EQ(page->text(), "More about five.");

  // An empty more-information text gives no item; the no button returns.
  auto three = alloc<QVAboutAppViewController>()->initWithDictionary(
      NSDictionary::dictionaryWithEntries({{"myID", NSNumber::numberWithInt(3)}}));
  // Read before the screen is pushed, so the choice to leave the item out is already made on
  // creation.
  EXPECT_EQ(three->navigationItem()->rightBarButtonItem(), nullptr);
  // Clears five and its text page off the stack. Otherwise the no button would go back to that
  // page and not to the first screen.
  scene.navigation->popToRootViewControllerAnimated(false);
  scene.push(three);
  three->questionView()->noButton()->sendActionsForControlEvents(UIControlEventTouchUpInside);
  EXPECT_EQ(scene.top(), scene.first);
}

TEST(QVAboutAppViewController, WithoutAStoreLinkTheStoreButtonSaysSoAndStays) {
  LibraryScreenScene scene;
  LibraryResourcesFixture resources;
  writeTwoApps(resources);
  for (int32_t number : {3, 42}) {  // an entry without a link, and a number the catalogue lacks
    auto about = alloc<QVAboutAppViewController>()->initWithMyID(number);
    scene.push(about);
    if (number == 42) {
      // An unknown number still makes a usable screen, with an empty title and an empty question.
      EXPECT_EQ(about->title(), "");
      EXPECT_EQ(about->questionView()->questionLabel()->text(), "");
    }
    tapYes(about);
    EXPECT_EQ(scene.top(), about);
    auto alerts = UIAlertView::visibleAlerts();
    ASSERT_EQ(alerts.size(), 1u) << number;
    EXPECT_EQ(alerts[0]->title(), "Cannot open link");
    EXPECT_EQ(alerts[0]->message(), "There is no store page for this application.");
    EXPECT_EQ(alerts[0]->buttonTitleAtIndex(0), "OK");
    // Without a link nothing may be handed to the host, not even an empty address.
    EXPECT_TRUE(UIApplication::sharedApplication()->openedURLs().empty());
    // Each round expects exactly one visible alert, so this one has to go before the next number
    // is tried.
    alerts[0]->dismissWithClickedButtonIndexAnimated(0, false);
  }
}

TEST(QVAboutAppViewController, AlertsWithTheLinkOnlyWhenTheHostDidNotOpenIt) {
  for (bool opens : {true, false}) {
    LibraryScreenScene scene;
    LibraryResourcesFixture resources;
    writeTwoApps(resources);
    std::vector<std::string> handedOn;
    // The opener refers to locals of this round, so it must not outlive them: the previous one,
    // which the setter returns, is put back right after the tap.
    auto previous = HostServices::setURLOpener([&](const std::string& url) {
      handedOn.push_back(url);
      return opens;
    });
    auto five = alloc<QVAboutAppViewController>()->initWithMyID(5);
    scene.push(five);
    tapYes(five);
    HostServices::setURLOpener(previous);
    // The catalogue link ends in "?x=1", and the campaign parameter with the entry's name follows
    // it.
    const std::string link = "https://example.org/five?x=1&ct=Five";
    EXPECT_EQ(handedOn, std::vector<std::string>{link});
    EXPECT_EQ(scene.top(), five);
    auto alerts = UIAlertView::visibleAlerts();
    if (opens) {
      EXPECT_TRUE(alerts.empty());
    } else {
      ASSERT_EQ(alerts.size(), 1u);
      EXPECT_EQ(alerts[0]->title(), "Cannot open link");
      // Here the message is the address itself, unlike the fixed sentence shown when the entry has
      // no link at all.
      EXPECT_EQ(alerts[0]->message(), link);
    }
  }
}

TEST(QVRateReviewViewController, StaysTitledRateReviewAndShowsTheRatingRequest) {
  LibraryScreenScene scene;
  LibraryResourcesFixture resources;
  writeTwoApps(resources);
  auto rate = alloc<QVRateReviewViewController>()->initWithApp(QVApp::appWithMyID(5));
  // The title is checked on creation, after showing, while covered and after returning, because at
  // none of these points may the application's name, "Five", take its place.
  EXPECT_EQ(rate->title(), "Rate/Review");
  scene.push(rate);
  EXPECT_EQ(rate->title(), "Rate/Review");
  EXPECT_EQ(rate->questionView()->questionLabel()->text(), "Please rate Five.");
  EXPECT_EQ(rate->questionView()->yesButton()->titleForState(UIControlStateNormal), "Go to store");
  EXPECT_EQ(rate->questionView()->noButton()->titleForState(UIControlStateNormal), "Never mind");
  EXPECT_FALSE(scene.navigation->isNavigationBarHidden());
  // Leaving for another screen and coming back keeps the title.
  scene.push(alloc<UIViewController>()->init());
  EXPECT_EQ(rate->title(), "Rate/Review");
  scene.navigation->popViewControllerAnimated(false);
  scene.layout();
  EXPECT_EQ(rate->title(), "Rate/Review");

  {
    // The block limits the capture to this one tap.
    QVScopedOutputCapture output;
    tapYes(rate);
    // No opener is set in this test; the address is read from the shared application's own list.
    EXPECT_EQ(UIApplication::sharedApplication()->openedURLs(),
              std::vector<std::string>{"https://example.org/five?x=1&ct=Five"});
    EXPECT_NE(output.systemLog().find("rateReviewLink = https://example.org/five?x=1&ct=Five\n"), std::string::npos);
  }
  // Whether the tap leaves an alert does not matter here; any that is up is cleared before the no
  // button is tried.
  for (const auto& alert : UIAlertView::visibleAlerts()) alert->dismissWithClickedButtonIndexAnimated(0, false);
  rate->questionView()->noButton()->sendActionsForControlEvents(UIControlEventTouchUpInside);
  EXPECT_EQ(scene.top(), scene.first);
}

TEST(ShippedCatalogue, DescribesOnlyThisApplicationWithoutAStoreLink) {
  LibraryScreenScene scene;
  auto orbitrix = QVApp::appWithMyID(101);
  ASSERT_TRUE(orbitrix);
  EXPECT_EQ(QVApp::appDictionary()->count(), 1u);
  EXPECT_EQ(orbitrix->name(), "Orbitrix");
  EXPECT_EQ(orbitrix->appleID(), 0);
  EXPECT_EQ(orbitrix->downloadLink(), "");
  // The more-information text is shown without replacing the placeholder, so for that one this
  // checks that the shipped file itself does not contain #AppName#.
  for (const auto& text : {orbitrix->aboutText(), orbitrix->moreInfoText(), orbitrix->rateReviewText()}) {
    ASSERT_TRUE(text);
    EXPECT_FALSE(text->empty());
    EXPECT_EQ(text->find("#AppName#"), std::string::npos);
  }
  EXPECT_NE(orbitrix->aboutText()->find("Orbitrix"), std::string::npos);
  // 57 and 114 ask for the small icon and 72 for the pad icon, so both kinds have to be found.
  for (int size : {57, 72, 114}) EXPECT_TRUE(orbitrix->smallIconWithSize(size)) << size;
  // Created without a list of numbers, this screen has to come up with the shipped entry by
  // itself.
  auto related = alloc<QVRelatedAppsViewController>()->init();
  EXPECT_EQ(namesIn(related), std::vector<std::string>{"Orbitrix"});
}

TEST(QVAboutThisAppViewController, NamesTheApplicationVersionDeviceAndSystem) {
  struct Case {
    std::string device, model;
    CGFloat width;
  } cases[] = {{"phone375", "Linux phone", 375}, {"tablet", "Linux pad", 768}};
  // The number belongs to the whole class, so it is read first and written back after the loop.
  const int32_t kept = QVApp::myIDOfThisApp();
  QVApp::setMyIDOfThisApp(101);
  for (const auto& c : cases) {
    LibraryScreenScene scene(c.device);
    auto about = alloc<QVAboutThisAppViewController>()->initWithNibNameBundle("", nullptr);
    EXPECT_EQ(about->title(), "About");
    scene.push(about);
    auto label = about->aboutLabel();
    ASSERT_TRUE(label);
    // Of the whole sentence only the model differs between the two devices.
    EXPECT_EQ(label->text(), "You are using the Orbitrix, version 8.0, on an " + c.model +
                                 " running iOS 9.0.  Some updates may skip version numbers as it is kept in sync "
                                 "with other apps.");
    // Zero means no limit, which lets the label wrap this long sentence.
    EXPECT_EQ(label->numberOfLines(), 0);
    EXPECT_EQ(label->font()->pointSize(), 18);
    const CGRect frame = label->frame();
    // A tenth of the width is left free on each side: 37.5 and a 300-point label on the phone,
    // 76.8 and 614.4 on the tablet.
    EXPECT_DOUBLE_EQ(frame.origin.x, 0.1 * c.width);
    EXPECT_EQ(frame.origin.y, 90);
    EXPECT_DOUBLE_EQ(frame.size.width, 0.8 * c.width);
    // 1.8 * 18 is 32.4, more than one line of 18-point text needs, so the label must have grown to
    // fit wrapped text.
    EXPECT_GT(frame.size.height, 1.8 * 18);
    // Shown again, the label is made anew and the old one is gone.
    scene.push(alloc<UIViewController>()->init());
    scene.navigation->popViewControllerAnimated(false);
    scene.layout();
    // Holding the old label keeps it alive, so the new one cannot sit at the same address and the
    // comparison means something.
    EXPECT_NE(about->aboutLabel(), label);
    EXPECT_EQ(label->superview(), nullptr);
  }
  QVApp::setMyIDOfThisApp(kept);
}
