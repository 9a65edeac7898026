/*
 * Launches the application inside the test process on a simulated phone or tablet, then checks the
 * tabs it builds, how they follow the graph type, and what is posted and saved when the app leaves
 * or returns. A launch starts from the archive on disk, so a test chooses its starting state by
 * writing the archive first. The screen, the application object, the model and the object factory
 * are shared by the process, which is why launching resets them in a fixed order and teardown puts
 * them back. Most checks reach a tab by its position in the tab bar controller, counted from 0.
 */
#include "Classes/calculator/launch/OrbitrixAppDelegate.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "Classes/calculator/reference/LookupViewController.h"
#include "Classes/converters/units/UnitConvertViewController.h"
#include "Classes/graphing/equations/EquationsViewController.h"
#include "Classes/graphing/graph/GraphViewController.h"
#include "Classes/graphing/table/ValueTableViewController.h"
#include "Classes/layout/views/CalculatorSizableObjectFactory.h"
#include "Classes/statistics/plots/HXStatisticsPlotViewController.h"
#include "Platform/AVFoundation/AVAudioSession.h"
#include "Platform/Foundation/NSNotificationCenter.h"
#include "Platform/Foundation/NSString.h"
#include "Platform/UIKit/FixedWidthTextMeasurer.h"
#include "Platform/UIKit/NSAttributedString.h"
#include "Platform/UIKit/UIColor.h"
#include "Platform/UIKit/UIControl.h"
#include "Platform/UIKit/UIImage.h"
#include "QVLibrary/Classes/foundation/QVResourceFinder.h"
#include "QVLibrary/Classes/screens/catalogue/QVApp.h"
#include "QVLibrary/Classes/screens/documents/QVLocalWebViewController.h"
#include "tests/Classes/calculator/ModelTestSupport.h"

namespace {
using model_test::ModelTest;

class Launch : public ModelTest {
 protected:
  // A member, so the measurer is already installed when SetUp runs and stays until the fixture is
  // destroyed; text widths then do not depend on real fonts.
  ScopedTextMeasurer fixed{std::make_shared<FixedWidthTextMeasurer>()};

  void TearDown() override {
    UIApplication::sharedApplication()->resetForTesting();
    // The launch installs the calculator's factory for the whole process, and later tests would go
    // on using it.
    QVSizableObjectFactory::setFactory(nullptr);
    ModelTest::TearDown();
  }

  // Launches on the device with the archive as it stands.
  Ref<OrbitrixAppDelegate> launchOn(const std::string& device) {
    // The device has to be set before the launch, since the tabs, the length of the bar and some
    // file names depend on it. The other arguments are portrait and a scale of 2.
    UIScreen::configureForDevice(device, false, 2);
    auto app = UIApplication::sharedApplication();
    app->resetForTesting();
    // The new model reads the archive, which is how a graph type written beforehand reaches the
    // launch. It has to be in place before the delegate builds its tabs from it.
    Model::installFreshModelForTesting();
    auto delegate = alloc<OrbitrixAppDelegate>();
    // Set before finishLaunching, which reports to the delegate the application has at that
    // moment.
    app->setDelegate(delegate);
    app->finishLaunching();
    return delegate;
  }

  // Writes an archive with just these two keys. It has no effect on a running model; the next
  // launchOn picks it up.
  void writeGraphType(int type) {
    writeArchive([type](NSKeyedArchiver& a) {
      a.encodeObjectForKey(NSString::stringWithString("8.0"), "versionStringOnPreviousLoadKey");
      a.encodeInt32ForKey(type, "Graph Mode");
    });
  }

  static std::vector<Ref<UIViewController>> tabs(const Ref<OrbitrixAppDelegate>& d) {
    return d->tabBarController()->viewControllers();
  }
  // The screen a tab shows first: its root when it is a navigation controller.
  static Ref<UIViewController> root(const Ref<UIViewController>& tab) {
    auto nav = cast<UINavigationController>(tab);
    // A bare tab, or a navigation controller with an empty stack, is returned itself, so the
    // callers can always ask the result for its class.
    return nav && !nav->viewControllers().empty() ? nav->viewControllers().front() : tab;
  }
  static std::string rootClass(const Ref<UIViewController>& tab) { return root(tab)->className(); }
};
}  // namespace

TEST_F(Launch, TheFirstLaunchBuildsTwelveTabsInOrderUnderTheCalculator) {
  // Both devices share the tables of titles and roots; the links file and the number of items in
  // the bar are what differ.
  for (const char* device : {"phone375", "tablet"}) {
    auto d = launchOn(device);
    auto all = tabs(d);
    ASSERT_EQ(all.size(), 12u) << device;
    const std::vector<std::string> titles{"Calculator",
                                          "Equations",
                                          "Graph",
                                          "Reference",
                                          "Table",
                                          "Triangle Solver",
                                          "Polynomial Solvers",
                                          "Settings",
                                          "Rate/Review",
                                          "Quenlark apps",
                                          "If you like this app",
                                          "Help"};
    const std::vector<std::string> roots{
        "CalculatorViewController",    "EquationsViewController",  "GraphViewController",
        "LookupViewController",        "ValueTableViewController", "TriangleSolverViewController",
        "SolverTableViewcontroller",   "SettingsViewController",   "QVRateReviewViewController",
        "QVRelatedAppsViewController", "QVLocalWebViewController", "LookupViewController"};
    for (std::size_t i = 0; i < all.size(); ++i) {
      EXPECT_EQ(all[i]->tabBarItem()->title(), titles[i]) << device << " tab " << i;
      EXPECT_EQ(rootClass(all[i]), roots[i]) << device << " tab " << i;
      // Exactly the tabs of the table are wrapped.
      bool wrapped = i != 2 && i != 8 && i != 9 && i != 10;
      EXPECT_EQ(bool(cast<UINavigationController>(all[i])), wrapped) << device << " tab " << i;
    }
    // Tabs 3 and 11 have the same class, so only their list titles show that they are not mixed
    // up.
    EXPECT_EQ(cast<LookupViewController>(root(all[3]))->listTitle(), "Reference");
    EXPECT_EQ(cast<LookupViewController>(root(all[11]))->listTitle(), "Help");
    EXPECT_EQ(cast<QVLocalWebViewController>(all[10])->filename(),
              std::string(device) == "tablet" ? "iTunesLinks-ipad" : "iTunesLinks-iphone");
    // Four tabs and More on a phone, seven and More on a tablet; the calculator is selected.
    auto bar = d->tabBarController()->tabBar();
    // The bar holds fewer items than the controller has tabs, the rest being reached through More.
    // This is an ASSERT because back() below needs a list that is not empty.
    ASSERT_EQ(bar->items().size(), std::string(device) == "tablet" ? 8u : 5u) << device;
    EXPECT_EQ(bar->items().back()->title(), "More");
    EXPECT_EQ(d->tabBarController()->selectedIndex(), 0u);
    EXPECT_EQ(d->window()->rootViewController(), d->tabBarController());
    EXPECT_TRUE(d->window()->isKeyWindow());
    EXPECT_EQ(QVApp::myIDOfThisApp(), 101);
    EXPECT_EQ(AVAudioSession::sharedInstance()->category(), AVAudioSessionCategoryAmbient);
    EXPECT_TRUE(cast<CalculatorSizableObjectFactory>(QVSizableObjectFactory::factory()));
  }
}

TEST_F(Launch, TheGraphTypeChoosesTheEquationAndGraphTabs) {
  struct Case {
    int type;
    const char* equations;
    const char* graph;  // the graph tab's root
    bool graphWrapped;
  };
  // Types 0, 1 and 3 share one equations screen, while 2, 4, 5 and 6 each have their own. Only
  // type 6 changes the class of the graph tab, and only there is it wrapped in a navigation
  // controller.
  for (const Case& c : {Case{0, "EquationsViewController", "GraphViewController", false},
                        Case{1, "EquationsViewController", "GraphViewController", false},
                        Case{2, "ParametricEquationsViewController", "GraphViewController", false},
                        Case{3, "EquationsViewController", "GraphViewController", false},
                        Case{4, "InequalitiesViewController", "GraphViewController", false},
                        Case{5, "GuessMyFunctionEquationsViewController", "GraphViewController", false},
                        Case{6, "HXStatsViewController", "HXStatisticsPlotViewController", true}}) {
    // Written before the launch, so the tabs are chosen while they are first built; changing the
    // type of a running app is a separate path with its own test.
    writeGraphType(c.type);
    auto all = tabs(launchOn("phone375"));
    EXPECT_EQ(rootClass(all[1]), c.equations) << c.type;
    EXPECT_EQ(rootClass(all[2]), c.graph) << c.type;
    EXPECT_EQ(bool(cast<UINavigationController>(all[2])), c.graphWrapped) << c.type;
    // While the game is played on a phone, Table comes before Reference.
    EXPECT_EQ(rootClass(all[3]), c.type == 5 ? "ValueTableViewController" : "LookupViewController") << c.type;
    EXPECT_EQ(rootClass(all[4]), c.type == 5 ? "LookupViewController" : "ValueTableViewController") << c.type;
  }
  writeGraphType(5);
  EXPECT_EQ(rootClass(tabs(launchOn("tablet"))[3]), "LookupViewController") << "tablets keep their order";
}

TEST_F(Launch, GraphTypeChangesReplaceTheTabsTheyConcern) {
  auto d = launchOn("phone375");
  auto model = Model::m();
  // These references also keep the old controllers alive. A new controller can then not be created
  // at the address of a released one and pass for it in the comparisons below.
  auto equations = root(tabs(d)[1]);
  auto graph = tabs(d)[2];
  auto reference = tabs(d)[3], table = tabs(d)[4];
  // The same kind of list stays; the graph is always new.
  model->setGraphType(1);
  EXPECT_EQ(root(tabs(d)[1]), equations);
  EXPECT_NE(tabs(d)[2], graph);
  EXPECT_TRUE(cast<GraphViewController>(tabs(d)[2]));
  EXPECT_EQ(tabs(d)[3], reference) << "switching between two other types leaves Reference and Table";
  EXPECT_EQ(tabs(d)[4], table);
  // Statistics: the Data list, and the plot in a navigation controller; the tab follows its root.
  model->setGraphType(6);
  EXPECT_EQ(rootClass(tabs(d)[1]), "HXStatsViewController");
  EXPECT_EQ(tabs(d)[1]->tabBarItem()->title(), "Data");
  // The item is read from the bar as well as from the tab, because a replaced tab could carry the
  // right title while the bar still showed the old one.
  EXPECT_EQ(d->tabBarController()->tabBar()->items()[1]->title(), "Data");
  // Compares the image objects, so it relies on imageNamed giving the same object for the same
  // name.
  EXPECT_EQ(tabs(d)[1]->tabBarItem()->selectedImage(), UIImage::imageNamed("HXImages.bundle/data"));
  EXPECT_EQ(rootClass(tabs(d)[2]), "HXStatisticsPlotViewController");
  // Back: new controllers of both kinds.
  model->setGraphType(0);
  // The equations screen that statistics displaced is not kept for later: coming back makes
  // another one, although the old one is still alive here.
  EXPECT_NE(root(tabs(d)[1]), equations);
  EXPECT_TRUE(cast<EquationsViewController>(root(tabs(d)[1])));
  EXPECT_EQ(d->tabBarController()->tabBar()->items()[1]->title(), "Equations");
  // The game swaps Reference and Table with new controllers each time.
  model->setGraphType(5);
  EXPECT_EQ(rootClass(tabs(d)[3]), "ValueTableViewController");
  // Position 4 now holds a reference list, but not the one from before: the two tabs are built
  // anew, not moved.
  EXPECT_NE(tabs(d)[4], reference);
  auto gameTable = tabs(d)[3];
  model->setGraphType(0);
  EXPECT_EQ(rootClass(tabs(d)[3]), "LookupViewController");
  // The same holds on the way back. The game's table stood at 3, and the table now at 4 is another
  // controller.
  EXPECT_NE(tabs(d)[4], gameTable);
  EXPECT_EQ(tabs(d)[4]->tabBarItem()->title(), "Table");
}

TEST_F(Launch, AGraphTypePickedAboveTheListKeepsThePickerOnTheStack) {
  auto d = launchOn("phone375");
  auto equations = cast<UINavigationController>(tabs(d)[1]);
  auto picker = alloc<UIViewController>()->init();
  // Puts a screen above the equations list, as when the user picks the graph type from a screen
  // opened over it.
  equations->pushViewControllerAnimated(picker, false);
  Model::m()->setGraphType(4);
  // Only the bottom of the stack may be exchanged. Replacing the whole stack would take away the
  // picker while it is still on show, and the count would drop to 1.
  ASSERT_EQ(equations->viewControllers().size(), 2u);
  EXPECT_EQ(rootClass(equations), "InequalitiesViewController");
  EXPECT_EQ(equations->topViewController(), picker);
}

TEST_F(Launch, OrientationsAndTheSettingsRepair) {
  auto phone = launchOn("phone375");
  auto app = UIApplication::sharedApplication();
  // The result is a UIKit mask with one bit for each orientation, 1 shifted by the orientation's
  // value: 2 is portrait alone. The tablet's 30 below is 2 + 4 + 8 + 16, all four.
  EXPECT_EQ(phone->applicationSupportedInterfaceOrientationsForWindow(app, phone->window()), 2u);
  auto settings = cast<UINavigationController>(tabs(phone)[7]);
  // Empties the Settings tab's stack so that there is something to repair; the repair has to put
  // back the delegate's own settings screen, not a new one.
  settings->setViewControllers({});
  phone->fixSettingsNavigationController();
  ASSERT_EQ(settings->viewControllers().size(), 1u);
  EXPECT_EQ(settings->viewControllers().front(), phone->settingsViewController());
  auto tablet = launchOn("tablet");
  EXPECT_EQ(tablet->applicationSupportedInterfaceOrientationsForWindow(app, tablet->window()), 30u);
}

TEST_F(Launch, LeavingPostsAndThenSavesAndBecomingActiveIsCounted) {
  auto d = launchOn("phone375");
  auto app = UIApplication::sharedApplication();
  std::vector<std::string> heard;
  // Starts as true, so the check below also fails when the notification never arrives and the
  // block does not run.
  bool archiveWhenPosted = true;
  auto center = NSNotificationCenter::defaultCenter();
  // Both blocks refer to local variables of this test, so the observers have to be removed before
  // it returns; a later notification would otherwise write to variables that are gone.
  auto background =
      center->addObserverForNameObjectUsingBlock("didEnterBackground", nullptr, [&](const Ref<NSNotification>& n) {
        heard.push_back(n->name());
        EXPECT_FALSE(n->object());
        archiveWhenPosted = std::filesystem::exists(archivePath());
      });
  auto active = center->addObserverForNameObjectUsingBlock(
      "didBecomeActive", nullptr, [&](const Ref<NSNotification>& n) { heard.push_back(n->name()); });
  // Taken after the launch, so only the change made by becomeActive counts, whatever the number
  // was before.
  int before = Model::m()->nHasBecomeActive();
  app->enterBackground();
  EXPECT_FALSE(archiveWhenPosted) << "the notification goes out before the save";
  EXPECT_TRUE(std::filesystem::exists(archivePath()));
  app->becomeActive();
  EXPECT_EQ(Model::m()->nHasBecomeActive(), before + 1);
  // The exact list shows the order and also that each notification was posted once.
  EXPECT_EQ(heard, (std::vector<std::string>{"didEnterBackground", "didBecomeActive"}));
  center->removeObserver(background);
  center->removeObserver(active);
  // Terminating saves too.
  std::filesystem::remove(archivePath());
  app->terminate();
  EXPECT_TRUE(std::filesystem::exists(archivePath()));
}

TEST_F(Launch, SetUpTabItemsKeepTheirColoursUntilSelectedAndPlainOnesAreTinted) {
  auto d = launchOn("phone375");
  auto calculator = tabs(d)[0]->tabBarItem();
  ASSERT_TRUE(calculator->image());
  // An image drawn as original keeps its own colours in the bar, while an automatic one takes the
  // tint. The item therefore changes to the tint when its selected image is shown.
  EXPECT_EQ(calculator->image()->renderingMode(), UIImageRenderingModeAlwaysOriginal);
  EXPECT_EQ(calculator->selectedImage()->renderingMode(), UIImageRenderingModeAutomatic);
  auto colour = [](const Ref<UITabBarItem>& item, unsigned long state) {
    // The attributes are null for a state that has none of its own, and the lambda then answers
    // null too.
    auto attributes = item->titleTextAttributesForState(state);
    return attributes ? attributes->objectForKey<UIColor>(NSForegroundColorAttributeName) : nullptr;
  };
  EXPECT_TRUE(
      CGColorEqualToColor(colour(calculator, UIControlStateNormal)->CGColor(), UIColor::whiteColor()->CGColor()));
  EXPECT_TRUE(CGColorEqualToColor(colour(calculator, UIControlStateSelected)->CGColor(),
                                  UIColor::colorWithRedGreenBlueAlpha(0, 0.5, 1, 1)->CGColor()));
  // Settings and the library's tabs set their images directly: the bar tints them, and their titles.
  for (std::size_t i : {7u, 8u, 9u, 10u, 11u}) {
    auto item = tabs(d)[i]->tabBarItem();
    ASSERT_TRUE(item->image()) << i;
    EXPECT_EQ(item->image()->renderingMode(), UIImageRenderingModeAutomatic) << i;
    EXPECT_FALSE(item->titleTextAttributesForState(UIControlStateNormal)) << i;
  }
  // The More item belongs to a controller of its own and is not among the twelve tabs, so its
  // set-up is checked separately.
  auto more = d->tabBarController()->moreNavigationController()->tabBarItem();
  EXPECT_EQ(more->title(), "More");
  EXPECT_EQ(more->image()->renderingMode(), UIImageRenderingModeAlwaysOriginal);
  EXPECT_EQ(more->selectedImage(), UIImage::imageNamed("HXImages.bundle/moreIconWithFill"));
  // The bar itself: dark, opaque, the blue tint and the black selection.
  auto bar = d->tabBarController()->tabBar();
  EXPECT_FALSE(bar->isTranslucent());
  EXPECT_TRUE(bar->clipsToBounds());
  ASSERT_TRUE(bar->selectionIndicatorImage());
  // Resizable, so one picture can be stretched to the width of an item, which differs between
  // devices.
  EXPECT_TRUE(bar->selectionIndicatorImage()->isResizable());
  // The image bundle has joined the resource finder.
  bool found = false;
  for (const auto& b : *QVResourceFinder::sharedInstance()->bundleArray())
    found = found || cast<NSBundle>(b)->bundlePath().ends_with("HXImages.bundle");
  EXPECT_TRUE(found);
}

TEST_F(Launch, TheConverterHidesTheCalculatorsNavigationBar) {
  auto d = launchOn("phone375");
  auto all = tabs(d);
  // The converter hides the navigation bar: its own Cancel and OK keys return to the calculator.
  auto calculator = cast<UINavigationController>(all[0]);
  // Shown explicitly first, so that the hidden bar afterwards can only be the work of the push.
  calculator->setNavigationBarHidden(false);
  auto units = alloc<UnitConvertViewController>()->init();
  units->setTitle("Units");
  calculator->pushViewControllerAnimated(units, true);
  EXPECT_TRUE(calculator->isNavigationBarHidden());
  EXPECT_TRUE(units->unitConverterView());
}
