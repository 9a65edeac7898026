/*
 * Checks how catalogue entries are read from the property list and turned into names, numbers,
 * links, texts and icons. Tests of the catalogue write a property list into a scratch library
 * bundle and ask the class for its dictionary, while tests of links and icons build an application
 * straight from a dictionary. The answers depend on the main bundle, the device and the class-wide
 * number at the time of the call, so the tests change these in scopes that put them back. Where
 * texts or icons are written, the shared resource finder is replaced after the last write and
 * before the first lookup.
 */
#include "QVLibrary/Classes/screens/catalogue/QVApp.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform/Foundation/NSNumber.h"
#include "Platform/UIKit/UIImage.h"
#include "tests/QVLibrary/layout/DeviceScope.h"
#include "tests/QVLibrary/screens/LibraryResourcesFixture.h"

namespace {

// A catalogue entry of the property list, its values written as given.
std::string entry(const std::string& key, const std::string& body) {
  // The key becomes the application's name, with or without a tablet ending. Nothing is escaped,
  // so callers must pass text that is valid inside XML.
  return "<key>" + key + "</key><dict>" + body + "</dict>";
}

// Keeps the entries in the order given, which the tablet variant test relies on to try both file
// orders.
std::string catalogue(const std::vector<std::string>& entries) {
  std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict>";
  for (const auto& e : entries) text += e;
  return text + "</dict></plist>";
}

// Puts the class-wide number back after a test changes it.
class KeepsThisAppNumber {
 public:
  KeepsThisAppNumber() : kept_(QVApp::myIDOfThisApp()) {}
  ~KeepsThisAppNumber() { QVApp::setMyIDOfThisApp(kept_); }

 private:
  int32_t kept_;
};

// Gives "number=name" pairs for the failure message of the tablet test, so that a wrong count also
// shows which entries were read.
std::vector<std::string> namesByNumber(const Ref<NSDictionary>& apps) {
  std::vector<std::string> names;
  for (const auto& [number, app] : *apps) names.push_back(number->description() + "=" + cast<QVApp>(app)->name());
  return names;
}

}  // namespace

TEST(QVApp, WithoutANumberTheInformationDictionaryIsAskedOnEveryCall) {
  // Declared outside both blocks, so the number is put back after both scratch bundles are gone.
  KeepsThisAppNumber keep;
  {
    LibraryResourcesFixture resources;
    resources.writeLibrary("AppNamesAndIDs.plist", catalogue({entry("Seven", "<key>myID</key><integer>7</integer>")}));
    // -1 stands for "no number set" and sends the getter to the information dictionary.
    QVApp::setMyIDOfThisApp(-1);
    EXPECT_EQ(QVApp::myIDOfThisApp(), -1);
    // The second call must give the same answer: finding nothing the first time may not turn -1
    // into some other value.
    EXPECT_EQ(QVApp::myIDOfThisApp(), -1);
    // The catalogue does hold an entry, but without a number none is taken as this application.
    EXPECT_EQ(QVApp::thisApp(), nullptr);
  }
  {
    // Still −1, so a main bundle that names the number is read at the next call.
    LibraryResourcesFixture resources;
    resources.writeMain("Info.plist",
                        "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>myIDOfThisApp</key>"
                        "<string>7</string></dict></plist>");
    resources.writeLibrary("AppNamesAndIDs.plist", catalogue({entry("Seven", "<key>myID</key><integer>7</integer>")}));
    // The number is written as text in Info.plist and still comes back as the integer 7, with no
    // setter call in between.
    EXPECT_EQ(QVApp::myIDOfThisApp(), 7);
    ASSERT_TRUE(QVApp::thisApp());
    EXPECT_EQ(QVApp::thisApp()->name(), "Seven");
  }
}

TEST(QVApp, TabletVariantsAreSkippedOnAPhoneAndWinOnATablet) {
  // The variant and the ordinary key of number 2 in both file orders; number 3 exists only as a
  // variant. Numbers may be written as text.
  const std::vector<std::string> orders[] = {
      {entry("One", "<key>myID</key><string>1</string>"), entry("Two", "<key>myID</key><integer>2</integer>"),
       entry("Two Pad-ipad", "<key>myID</key><integer>2</integer>"),
       entry("Three-ipad", "<key>myID</key><integer>3</integer>")},
      {entry("Three-ipad", "<key>myID</key><integer>3</integer>"),
       entry("Two Pad-ipad", "<key>myID</key><integer>2</integer>"),
       entry("Two", "<key>myID</key><integer>2</integer>"), entry("One", "<key>myID</key><string>1</string>")},
  };
  for (const auto& order : orders) {
    LibraryResourcesFixture resources;
    resources.writeLibrary("AppNamesAndIDs.plist", catalogue(order));
    auto phone = QVApp::appDictionary();
    // Only One and Two count on the phone. Number 3 has no ordinary key, so it is absent there and
    // not borrowed from its variant.
    EXPECT_EQ(phone->count(), 2u);
    EXPECT_EQ(phone->objectForKey<QVApp>(NSNumber::numberWithInt(2))->name(), "Two");
    EXPECT_EQ(phone->objectForKey(NSNumber::numberWithInt(3)), nullptr);

    // Starts only after the phone has been read and ends with the round, so the next file order
    // begins on a phone again.
    DeviceScope tablet("tablet");
    auto pad = QVApp::appDictionary();
    // Four keys give three entries, because the two keys with number 2 share one place.
    EXPECT_EQ(pad->count(), 3u) << testing::PrintToString(namesByNumber(pad));
    // The variant wins in both file orders, and its "-ipad" ending is cut from the name: "Two
    // Pad-ipad" becomes "Two Pad".
    EXPECT_EQ(pad->objectForKey<QVApp>(NSNumber::numberWithInt(2))->name(), "Two Pad");
    EXPECT_EQ(pad->objectForKey<QVApp>(NSNumber::numberWithInt(3))->name(), "Three");
    EXPECT_EQ(QVApp::appWithMyID(1)->name(), "One");
    EXPECT_EQ(QVApp::appWithMyID(4), nullptr);
  }
}

TEST(QVApp, MissingOrUnreadableCatalogueIsEmpty) {
  LibraryResourcesFixture resources;
  // Nothing has been written yet, so this is the missing file; the next check is the file that
  // cannot be parsed. Both give an empty dictionary, not null.
  EXPECT_EQ(QVApp::appDictionary()->count(), 0u);
  resources.writeLibrary("AppNamesAndIDs.plist", "not a property list");
  EXPECT_EQ(QVApp::appDictionary()->count(), 0u);
  // 0 is also what an application without a myID reports, so it must not match anything by
  // accident.
  EXPECT_EQ(QVApp::appWithMyID(0), nullptr);
}

TEST(QVApp, TheCampaignParameterIsAddedOnceWithTheNameRunTogether) {
  // Spaces, line breaks and tabs are taken out of the name, so "Two\nLines\tApp" gives
  // TwoLinesApp. A link that already has "&ct=" stays as it is, even when nothing follows the
  // equals sign.
  struct Case {
    std::string name, link, want;
  } cases[] = {
      {"Graph Pad", "https://example.org/app?id=1", "https://example.org/app?id=1&ct=GraphPad"},
      {"Two\nLines\tApp", "https://example.org/x", "https://example.org/x&ct=TwoLinesApp"},
      {"Graph Pad", "https://example.org/app?id=1&ct=kept", "https://example.org/app?id=1&ct=kept"},
      {"Graph Pad", "https://example.org/&ct=", "https://example.org/&ct="},
  };
  for (const auto& c : cases) {
    // The Apple number is given as text with a leading space and has to read as 42.
    auto app = alloc<QVApp>()->initWithNameDictionary(
        c.name, NSDictionary::dictionaryWithEntries({{"downloadLink", NSString::stringWithString(c.link)},
                                                     {"appleID", NSString::stringWithString(" 42")},
                                                     {"myID", NSNumber::numberWithInt(9)}}));
    EXPECT_EQ(app->downloadLink(), c.want) << c.link;
    EXPECT_EQ(app->rateReviewLink(), c.want);
    EXPECT_EQ(app->appleID(), 42);
    EXPECT_EQ(app->myID(), 9);
  }
  // With an empty dictionary the link is empty and both numbers are 0.
  auto bare = alloc<QVApp>()->initWithNameDictionary("Bare", NSDictionary::dictionary());
  EXPECT_EQ(bare->downloadLink(), "");
  EXPECT_EQ(bare->appleID(), 0);
  EXPECT_EQ(bare->myID(), 0);
}

TEST(QVApp, TextsPutTheNameInExceptTheMoreInformationText) {
  LibraryResourcesFixture resources;
  resources.writeLibrary("AppNamesAndIDs.plist", catalogue({entry("Dice Roll", "<key>myID</key><integer>5</integer>"),
                                                            entry("Other", "<key>myID</key><integer>6</integer>")}));
  // The placeholder is matched whatever its case, and each occurrence is replaced.
  resources.writeLibrary("aboutApp5.txt", "#AppName# rolls; #appname# and #APPNAME# too.");
  resources.writeLibrary("moreInfoApp5.txt", "About #AppName#.");
  // The generic request serves entry 5, which has none of its own; entry 6 has its own file, and
  // that one wins.
  resources.writeLibrary("reviewAppGeneric.txt", "Rate #appName#");
  resources.writeLibrary("reviewApp6.txt", "Own request of #AppName#");
  resources.useFreshResourceFinder();
  auto dice = QVApp::appWithMyID(5);
  ASSERT_TRUE(dice);
  EXPECT_EQ(dice->aboutText(), "Dice Roll rolls; Dice Roll and Dice Roll too.");
  EXPECT_EQ(dice->moreInfoText(), "About #AppName#.");
  EXPECT_EQ(dice->rateReviewText(), "Rate Dice Roll");
  auto other = QVApp::appWithMyID(6);
  EXPECT_EQ(other->rateReviewText(), "Own request of Other");
  // A missing file gives no value at all, which callers can tell from an empty text.
  EXPECT_EQ(other->aboutText(), std::nullopt);
  EXPECT_EQ(other->moreInfoText(), std::nullopt);
}

TEST(QVApp, IconsFollowTheSizeAndFallBackToTheLowerNumberThenToSmall) {
  // Returns the pixel width that identifies the file, or 0 when there is no icon.
  auto iconWidth = [](const Ref<QVApp>& app, int size) {
    auto icon = app->smallIconWithSize(size);
    return icon ? static_cast<int>(icon->size().width) : 0;
  };
  // Made before any bundle is written, which works because icons are looked up at each call and
  // not on creation.
  auto app101 = alloc<QVApp>()->initWithNameDictionary(
      "Hundred and one", NSDictionary::dictionaryWithEntries({{"myID", NSNumber::numberWithInt(101)}}));
  {
    LibraryResourcesFixture resources;
    resources.writeLibraryImage("icon101small", 5);
    resources.writeLibraryImage("icon101pad", 3);
    resources.useFreshResourceFinder();
    // The pairs sit on both sides of each limit: 72 to 113 takes the pad icon, while 71 and below
    // and 114 take the small one.
    struct Case {
      int size, width;
    } cases[] = {{57, 5}, {71, 5}, {72, 3}, {113, 3}, {114, 5}};
    for (const auto& c : cases) EXPECT_EQ(iconWidth(app101, c.size), c.width) << c.size;
  }
  {
    // Without its own pad icon, 101 takes the pad icon of entry 1.
    LibraryResourcesFixture resources;
    resources.writeLibraryImage("icon101small", 5);
    // Width 4 and not 5 is expected at 72: another entry's pad icon comes before the application's
    // own small icon.
    resources.writeLibraryImage("icon1pad", 4);
    resources.useFreshResourceFinder();
    EXPECT_EQ(iconWidth(app101, 72), 4);
  }
  {
    // With no pad icon at all, the small icons of 101 and then 1 are tried.
    LibraryResourcesFixture resources;
    resources.writeLibraryImage("icon1small", 6);
    resources.useFreshResourceFinder();
    EXPECT_EQ(iconWidth(app101, 72), 6);
    EXPECT_EQ(iconWidth(app101, 57), 6);
    auto app1 = alloc<QVApp>()->initWithNameDictionary(
        "One", NSDictionary::dictionaryWithEntries({{"myID", NSNumber::numberWithInt(1)}}));
    // Entry 1 has no pad icon either, so it falls back to its own small one.
    EXPECT_EQ(iconWidth(app1, 72), 6);
    auto app2 = alloc<QVApp>()->initWithNameDictionary(
        "Two", NSDictionary::dictionaryWithEntries({{"myID", NSNumber::numberWithInt(2)}}));
    // The icon of 1 is no general default: 2 has no icon and gets null.
    EXPECT_EQ(app2->smallIconWithSize(72), nullptr);
  }
}
