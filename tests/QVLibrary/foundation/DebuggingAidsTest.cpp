#include <gtest/gtest.h>

#include "Platform/Foundation/NSNull.h"
#include "Platform/Foundation/NSString.h"
#include "Platform/UIKit/UIApplication.h"
#include "Platform/UIKit/UIColor.h"
#include "Platform/UIKit/UIImageView.h"
#include "Platform/UIKit/UILabel.h"
#include "Platform/UIKit/UIPasteboard.h"
#include "Platform/UIKit/UIScrollView.h"
#include "Platform/UIKit/UIWindow.h"
#include "QVLibrary/Classes/foundation/QVDebugViewAids.h"
#include "QVLibrary/Classes/foundation/QVGridView.h"
#include "QVLibrary/Classes/foundation/QVLogOutput.h"
#include "QVLibrary/Classes/foundation/QVObjectNamer.h"
#include "QVLibrary/Classes/foundation/QVStopwatch.h"
#include "QVLibrary/Classes/foundation/UIView_QVAdditions_Debugging.h"

namespace {
const std::string kErrorLine = "Error condition; hit pause to see, or set a breakpoint.\n";

class Gadget : public NSObject {
  NS_CLASS(Gadget, NSObject)
};

Ref<QVMark> markAt(const std::string& note, double seconds) {
  auto m = alloc<QVMark>();
  m->setNote(note);
  m->setDate(NSDate::dateWithTimeIntervalSinceReferenceDate(seconds));
  return m;
}
}  // namespace

TEST(QVObjectNamer, NamesCountPerClassAndStay) {
  auto namer = alloc<QVObjectNamer>();
  auto a = alloc<Gadget>(), b = alloc<Gadget>();
  EXPECT_EQ(namer->nameForObject(a), "Gadget1");
  EXPECT_EQ(namer->nameForObject(b), "Gadget2");
  EXPECT_EQ(namer->nameForObject(a), "Gadget1");
  EXPECT_EQ(namer->nameForObject(nullptr), "nil");
  EXPECT_EQ(namer->existingNameForObject(b), "Gadget2");
  EXPECT_EQ(namer->objectNamed("Gadget2"), b);
  EXPECT_EQ(namer->objectNamed("Gadget9"), nullptr);
  namer->forgetObject(a);
  EXPECT_EQ(namer->existingNameForObject(a), std::nullopt);
  EXPECT_EQ(namer->nameForObject(a), "Gadget3");  // counters never go down
}

TEST(QVObjectNamer, ANamedObjectThatIsGoneIsNotHandedOut) {
  auto namer = alloc<QVObjectNamer>();
  {
    auto temporary = alloc<Gadget>();
    EXPECT_EQ(namer->nameForObject(temporary), "Gadget1");
  }
  EXPECT_EQ(namer->objectNamed("Gadget1"), nullptr);
}

TEST(QVObjectNamer, AddressTextsReadAsHexadecimal) {
  struct Case {
    std::string text;
    std::uint64_t value;
  };
  const std::vector<Case> cases = {{"0x1f", 31}, {"1F", 31}, {"", 0},
                                   {"0x", 0},    {"zz", 0},  {"ffffffffffffffff", 0xffffffffffffffffull}};
  for (const auto& c : cases) EXPECT_EQ(QVObjectNamer::pointerWithAddressString(c.text), c.value) << c.text;
  QVScopedOutputCapture capture;
  EXPECT_EQ(QVObjectNamer::pointerWithAddressString("0x12345678901234567"), 0u);
  EXPECT_EQ(capture.systemLog(), "string should be 16 characters or fewer\n");
  EXPECT_EQ(capture.standardOutput(), kErrorLine);
  EXPECT_EQ(QVObjectNamer::hexDigitWithUnichar('a'), 10);
  EXPECT_EQ(QVObjectNamer::hexDigitWithUnichar('F'), 15);
  EXPECT_EQ(QVObjectNamer::hexDigitWithUnichar('g'), 0);
}

TEST(QVStopwatch, ResultsRoundHalfToEven) {
  auto watch = alloc<QVStopwatch>();
  watch->init();
  EXPECT_EQ(watch->results(), std::nullopt);
  watch->markArray() = {markAt("start", 100), markAt("a", 100.2504), markAt("b", 100.2519), markAt("c", 100.2544)};
  EXPECT_EQ(watch->results(), "a: 250 b: 2 c: 2 ");
  QVScopedOutputCapture capture;
  watch->log();
  EXPECT_EQ(capture.standardOutput(), "times are in ms\na: 250 b: 2 c: 2 \n");
  EXPECT_EQ(UIPasteboard::generalPasteboard()->string(), "a: 250 b: 2 c: 2 ");
  watch->reset();
  ASSERT_EQ(watch->markArray().size(), 1u);
  EXPECT_EQ(watch->markArray()[0]->note(), "start");
}

TEST(QVStopwatch, KeepsOnlyTheNewestMarks) {
  auto watch = alloc<QVStopwatch>();
  watch->init();
  for (int i = 0; i < 1005; ++i) watch->mark(std::to_string(i));
  ASSERT_EQ(watch->markArray().size(), QVStopwatch::kMostMarks);
  EXPECT_EQ(watch->markArray().front()->note(), "5");
  EXPECT_EQ(watch->markArray().back()->note(), "1004");
  EXPECT_EQ(QVStopwatch::sharedInstance(), QVStopwatch::sharedInstance());
  EXPECT_TRUE(QVStopwatch::sharedInstance());
}

TEST(ViewDebugging, DescriptionsAndNames) {
  auto root = alloc<UIView>()->initWithFrame(CGRectMake(0, 0, 100, 50));
  auto child = alloc<UIView>()->initWithFrame(CGRectMake(1, 2, 3, 4));
  root->addSubview(child);
  std::string tree = UIView_QVAdditions::qvRecursiveDescription(root);
  EXPECT_EQ(tree, root->description() + "\n|    " + child->description() + "\n");
  child->setAccessibilityLabel("Equals");
  child->setAccessibilityIdentifier("eq");
  std::string name = QVObjectNamer::sharedNamer()->nameForObject(child);
  EXPECT_EQ(UIView_QVAdditions::qvBriefDescription(child), name + " 1 2 3 4 LABEL: Equals IDENT: eq");
  auto scroll = alloc<UIScrollView>()->initWithFrame(CGRectMake(0, 0, 10, 10));
  scroll->setContentInset(UIEdgeInsetsMake(1, 0, 0, 0));
  std::string logging = UIView_QVAdditions::qvStringForLoggingWithInfoDictionary(scroll, nullptr);
  EXPECT_NE(logging.find(" contentOffset 0 0 contentInset 1 0 0 0 margins 8 8 8 8"), std::string::npos) << logging;
}

TEST(ViewDebugging, NamingCanBeRestrictedToASubtree) {
  auto root = alloc<UIView>()->initWithFrame(CGRectZero);
  Ref<UIView> left = alloc<UIImageView>()->initWithFrame(CGRectZero);
  auto right = alloc<UIView>()->initWithFrame(CGRectZero);
  auto inner = alloc<UIView>()->initWithFrame(CGRectZero);
  root->addSubview(left);
  root->addSubview(right);
  left->addSubview(inner);
  std::string all = UIView_QVAdditions::qvRecursivelyNameSubviews(root);
  EXPECT_EQ(std::count(all.begin(), all.end(), '\n'), 4);
  std::string leftName = QVObjectNamer::sharedNamer()->nameForObject(left);
  auto info = NSMutableDictionary::dictionaryWithEntries({{"name", NSString::stringWithString(leftName)}});
  std::string some = UIView_QVAdditions::qvRecursivelyNameSubviewsWithInfoDictionary(root, info);
  // Only the named view and what lies under it.
  EXPECT_EQ(std::count(some.begin(), some.end(), '\n'), 2);
  EXPECT_EQ(some.rfind("  " + leftName, 0), 0u) << some;
}

TEST(ViewDebugging, PicturesColoursAndTheContainer) {
  auto window = alloc<UIWindow>()->initWithFrame(CGRectMake(0, 0, 20, 10));
  EXPECT_EQ(UIView_QVAdditions::qvLayoutContainerView(window), nullptr);
  auto content = alloc<UIView>()->initWithFrame(CGRectMake(5, 0, 10, 10));
  content->setBackgroundColor(UIColor::redColor());
  window->addSubview(content);
  EXPECT_EQ(UIView_QVAdditions::qvLayoutContainerView(content), content);
  auto image = UIView_QVAdditions::qvImageWithContentsIncludingSubviews(content);
  ASSERT_TRUE(image);
  EXPECT_EQ(image->size(), CGSizeMake(10, 10));
  CGPixel p = CGImageGetPixel(image->CGImage(), 3, 3);
  EXPECT_EQ(p, (CGPixel{255, 0, 0, 255}));
  UIView_QVAdditions::qvRecursivelySetDebugBackgroundColor(window);
  EXPECT_TRUE(window->backgroundColor());
  EXPECT_FALSE(content->backgroundColor()->isEqual(UIColor::redColor()));
}

TEST(QVDebugViewAids, InspectedImagesTakeTheirSlots) {
  UIApplication::sharedApplication()->resetForTesting();
  auto window = alloc<UIWindow>()->initWithFrame(CGRectMake(0, 0, 100, 100));
  window->makeKeyAndVisible();
  auto aids = alloc<QVDebugViewAids>();
  auto image =
      UIView_QVAdditions::qvImageWithContentsIncludingSubviews(alloc<UIView>()->initWithFrame(CGRectMake(0, 0, 8, 6)));
  aids->inspectImageSlotOrigin(image, 2, CGPointMake(10, 20));
  ASSERT_EQ(aids->inspectImageViewArray().size(), 3u);
  auto shown = aids->inspectImageViewArray()[2];
  EXPECT_EQ(shown->superview(), window);
  EXPECT_EQ(shown->frame(), CGRectMake(10, 20, 8, 6));
  aids->inspectImageSlotOrigin(nullptr, 2, CGPointZero);  // no image: the old view leaves the screen
  EXPECT_EQ(shown->superview(), nullptr);
  EXPECT_EQ(aids->inspectImageViewArray()[2], shown);
  aids->inspectImageSlotOrigin(image, 0, CGPointZero);
  aids->removeInspectImages();
  EXPECT_EQ(aids->inspectImageViewArray().size(), 3u);
  EXPECT_EQ(aids->inspectImageViewArray()[0]->superview(), nullptr);
  QVScopedOutputCapture capture;
  QVDebugViewAids::CGRectLogWithMessage(CGRectMake(1, 2.5, 3, 4), "frame");
  EXPECT_EQ(capture.systemLog(), "frame 1 2.5 3 4\n");
  UIApplication::sharedApplication()->resetForTesting();
}

TEST(QVDebugMenuViewController, RowsAreItemsAndAChoiceReachesTheDelegate) {
  auto aids = alloc<QVDebugViewAids>();
  auto menu = alloc<QVDebugMenuViewController>()->initWithDebugMenuContentsDelegate({"Grid", "Names"}, aids);
  aids->setDebugMenuViewController(menu);
  menu->view();
  auto table = menu->tableView();
  ASSERT_TRUE(table);
  auto parent = alloc<UIView>()->initWithFrame(CGRectZero);
  parent->addSubview(menu->view());
  EXPECT_EQ(menu->tableViewNumberOfRowsInSection(table, 0), 2);
  EXPECT_EQ(
      menu->tableViewCellForRowAtIndexPath(table, NSIndexPath::indexPathForRowInSection(1, 0))->textLabel()->text(),
      "Names");
  menu->tableViewDidSelectRowAtIndexPath(table, NSIndexPath::indexPathForRowInSection(0, 0));
  EXPECT_EQ(aids->debugMenuViewController(), nullptr);
  EXPECT_TRUE(parent->subviews().empty());
}

TEST(QVGridView, LineWidthsMarkTensAndFives) {
  const std::vector<std::pair<long, CGFloat>> cases = {{0, 3}, {1, 1}, {5, 2}, {10, 3}, {15, 2}, {20, 3}, {7, 1}};
  for (auto [i, w] : cases) EXPECT_EQ(QVGridView::lineWidthForIndex(i), w) << i;
  auto grid = alloc<QVGridView>()->initWithFrame(CGRectMake(0, 0, 250, 120));
  EXPECT_TRUE(grid->backgroundColor()->isEqual(UIColor::whiteColor()));
}
