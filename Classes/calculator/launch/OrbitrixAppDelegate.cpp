/*
 * Starts the calculator application and keeps its tabs in step with the model. Launch loads the
 * model, builds the tabs from it, and only then registers this object as the model's delegate.
 * Later the graph type held by the model decides which equations and graph screens fill their
 * tabs, and the update methods replace controllers by their fixed position in the bar. The
 * calculator, settings, equations and graph screens are held in members, so they can be found or
 * reused after launch. Going to the background and terminating both save the model.
 */
#include "Classes/calculator/launch/OrbitrixAppDelegate.h"

#include <cstdlib>
#include <functional>
#include <string>

#include "Classes/calculator/DebugModel.h"
#include "Classes/calculator/StaticObjectManager.h"
#include "Classes/calculator/UIImage_HXAdditions.h"
#include "Classes/calculator/UITabBarItem_HXAdditions.h"
#include "Classes/calculator/keyboard/ViewControllerWithKeyboard.h"
#include "Classes/calculator/reference/LookupViewController.h"
#include "Classes/calculator/screen/CalculatorViewController.h"
#include "Classes/calculator/settings/SettingsViewController.h"
#include "Classes/graphing/equations/EquationsViewController.h"
#include "Classes/graphing/equations/InequalitiesViewController.h"
#include "Classes/graphing/equations/ParametricEquationsViewController.h"
#include "Classes/graphing/game/GuessMyFunctionEquationsViewController.h"
#include "Classes/graphing/graph/GraphViewController.h"
#include "Classes/graphing/table/ValueTableViewController.h"
#include "Classes/layout/views/CalculatorSizableObjectFactory.h"
#include "Classes/matrices/solvers/SolverTableViewcontroller.h"
#include "Classes/matrices/solvers/TriangleSolverViewController.h"
#include "Classes/statistics/data/HXStatsViewController.h"
#include "Classes/statistics/plots/HXStatisticsPlotViewController.h"
#include "Platform/AVFoundation/AVAudioSession.h"
#include "Platform/Foundation/NSBundle.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/Foundation/NSNotificationCenter.h"
#include "Platform/Foundation/NSString.h"
#include "Platform/Host/HostApplication.h"
#include "Platform/UIKit/UIColor.h"
#include "Platform/UIKit/UIImage.h"
#include "Platform/UIKit/UIKitHostApplication.h"
#include "Platform/UIKit/UIScreen.h"
#include "QVLibrary/Classes/foundation/QVGenericUITabBarControllerDelegate.h"
#include "QVLibrary/Classes/foundation/QVLog.h"
#include "QVLibrary/Classes/foundation/QVLogOutput.h"
#include "QVLibrary/Classes/foundation/QVResourceFinder.h"
#include "QVLibrary/Classes/foundation/QVSoftAssertion.h"
#include "QVLibrary/Classes/foundation/UIDevice_QVAdditions.h"
#include "QVLibrary/Classes/layout/QVGraphicsModel.h"
#include "QVLibrary/Classes/screens/catalogue/QVApp.h"
#include "QVLibrary/Classes/screens/catalogue/QVRateReviewViewController.h"
#include "QVLibrary/Classes/screens/catalogue/QVRelatedAppsViewController.h"
#include "QVLibrary/Classes/screens/documents/QVLocalWebViewController.h"

NS_REGISTER_CLASS(OrbitrixAppDelegate);

namespace {
// The tabs, in the order of the bar.
enum Tab : NSUInteger {
  // These values are positions in the list built by makeTabs, and other methods index the tab bar
  // with them. A tab inserted into that list moves those behind it, and their values here must
  // move along. Positions without a name are not looked up in this code.
  kCalculatorTab = 0,
  kEquationsTab = 1,
  kGraphTab = 2,
  // Reference and Table can trade places on a phone, so 3 and 4 name the usual slots, not what is
  // sure to be found there.
  kReferenceTab = 3,
  kTableTab = 4,
  kSettingsTab = 7,
  kTabCount = 12,
};

bool isTablet() { return UIDevice::currentDevice()->userInterfaceIdiom() == UIUserInterfaceIdiomPad; }

Ref<UINavigationController> navigationAround(const Ref<UIViewController>& root) {
  return alloc<UINavigationController>()->initWithRootViewController(root);
}

void setUpTabImage(const Ref<UIViewController>& controller, const std::string& name) {
  UITabBarItem_HXAdditions::hxSetupWithImage(controller->tabBarItem(), UIImage_HXAdditions::hxImageNamed(name));
}

void setPlainTabImage(const Ref<UIViewController>& controller, const std::string& name) {
  controller->tabBarItem()->setImage(UIImage_HXAdditions::hxImageNamed(name));
}

// The equations screen of a graph type: its class name and how it is made.
struct EquationsScreen {
  // The name is known without making the screen, which lets currentEquationsViewController compare
  // first and call make only when a different class is wanted.
  std::string className;
  std::function<Ref<UIViewController>()> make;
};

template <class T>
EquationsScreen equationsScreen() {
  return {T::staticClassName(), [] { return alloc<T>()->initWithNibNameBundle("", nullptr); }};
}

// Each graph type without a case of its own shares the plain equations screen, so a change between
// two such types keeps the same class and therefore the same screen.
EquationsScreen equationsScreenForGraphType(int graphType) {
  switch (graphType) {
    case Model::kParametricGraph: return equationsScreen<ParametricEquationsViewController>();
    case Model::kInequalityGraph: return equationsScreen<InequalitiesViewController>();
    case Model::kGuessMyFunctionGraph: return equationsScreen<GuessMyFunctionEquationsViewController>();
    case Model::kStatisticsGraph: return equationsScreen<HXStatsViewController>();
    default: return equationsScreen<EquationsViewController>();
  }
}

// The stack of a tab: a tab that is not a navigation controller counts as an empty one.
std::vector<Ref<UIViewController>> stackOfTab(const Ref<UIViewController>& tab) {
  auto nav = cast<UINavigationController>(tab);
  return nav ? nav->viewControllers() : std::vector<Ref<UIViewController>>{};
}
}  // namespace

// Two nested factories: the outer makes the host application, the inner makes this delegate when
// that application asks for it. Registration by itself creates neither.
void OrbitrixAppDelegate::registerHostApplication() {
  HostRegisterApplicationFactory(
      [] { return std::make_shared<UIKitHostApplication>([] { return alloc<OrbitrixAppDelegate>(); }); });
}

bool OrbitrixAppDelegate::applicationDidFinishLaunchingWithOptions(const Ref<UIApplication>&, const Ref<NSObject>&) {
  auto me = self<OrbitrixAppDelegate>();
  // The window.
  window_ = alloc<UIWindow>()->initWithFrame(UIScreen::mainScreen()->bounds());
  QVLogOutput::writeStandardOutput("did finish launching\n");
  // The application's images join the resource finder's bundles.
  std::string imagesPath = NSBundle::mainBundle()->pathForResourceOfType("HXImages", "bundle");
  // A missing images bundle leaves null here. It is then not added to the finder, and the launch
  // goes on without it.
  auto images = imagesPath.empty() ? nullptr : NSBundle::bundleWithPath(imagesPath);
  if (checkCondition(images)) QVResourceFinder::sharedInstance()->addBundle(images);
  // This application's entry in the maker's catalogue.
  QVApp::setMyIDOfThisApp(kApplicationID);
  // Key clicks mix with other sounds; the session's answer does not matter.
  AVAudioSession::sharedInstance()->setCategoryError(AVAudioSessionCategoryAmbient, nullptr);
  // A reminder that the memory-debugging switches are on (set at all, whatever their value).
  if (std::getenv("NSZombieEnabled") || std::getenv("NSAutoreleaseFreedObjectCheckEnabled"))
    NSString_QVAdditions::qvPrintLine("NSZombieEnabled/NSAutoreleaseFreedObjectCheckEnabled enabled!");
  // The model, read before any tab is built.
  auto model = Model::m();
  // The tabs depend on the loaded values: the graph type picks the equations and graph screens,
  // and the game flag decides the order of Reference and Table. Loading after makeTabs would build
  // them from the state before the load.
  model->load();
  model->updateIdleTimer();
  // The first key press finds its click ready.
  if (model->soundIsOn()) StaticObjectManager::s()->playerForSoundNamed("click");
  // Expressions and calculations in rows and containers become the application's views.
  QVSizableObjectFactory::setFactory(alloc<CalculatorSizableObjectFactory>());
  // The tab bar controller and its selection indicator.
  tabBarController_ = alloc<UITabBarController>()->init();
  auto tabDelegate = QVGenericUITabBarControllerDelegate::g();
  tabDelegate->setShouldExpandSelectionIndicator(true);
  tabBarController_->setDelegate(tabDelegate);
  tabDelegate->expandSelectionIndicatorAfterDelayWithTabBarController(tabBarController_);
  // The tabs.
  makeTabs();
  // The model reaches the tabs only from here on: changes made while it loaded reach nobody.
  model->setApplicationDelegate(std::static_pointer_cast<ModelApplicationDelegate>(me));
  // The bar's look.
  styleTabBar();
  // Every tab is made ready once through the second; the calculator is shown.
  tabBarController_->setSelectedIndex(kEquationsTab);
  tabBarController_->setSelectedIndex(kCalculatorTab);
  // The converter open when the application last stopped opens again over the calculator (the
  // platform of version 7 alone could not push it this early).
  bool version7 = UIDevice_QVAdditions::qvIOS7() && !UIDevice_QVAdditions::qvIOS8();
  // This takes the same path as the units key. It has to follow makeTabs, which puts the
  // calculator into a navigation controller; without one the push would be refused.
  if (model->unitConverterIsPushed() && !version7) {
    if (auto calculator = cast<ViewControllerWithKeyboard>(calculatorViewController_)) calculator->unitsButtonPressed();
  }
  // The window shows.
  window_->setRootViewController(tabBarController_);
  window_->makeKeyAndVisible();
  return true;
}

// Expects a loaded model and an existing tab bar controller. The order of creation differs from
// the order in the bar, which is set by the list further down.
void OrbitrixAppDelegate::makeTabs() {
  auto model = Model::m();
  // The controllers, in the order they are made.
  calculatorViewController_ = alloc<CalculatorViewController>()->init();
  calculatorViewController_->setTitle("Calculator");
  setUpTabImage(calculatorViewController_, "calculator");
  auto calculatorNavigation = navigationAround(calculatorViewController_);
  // The root comes from the cached member, so a later request for the same graph type answers the
  // very screen shown in this tab.
  auto equationsNavigation = navigationAround(currentEquationsViewController());
  auto lookupNavigation = newLookupNavigationController();
  // For statistics this is already a navigation controller around the plot; otherwise it is the
  // bare graph screen. It therefore goes into the list without another wrapper.
  auto graph = currentGraphViewController();
  auto tableNavigation = newValueTableNavigationController();

  // Kept in a member, because fixSettingsNavigationController puts this same screen back when the
  // tab's stack is found empty.
  settingsViewController_ = alloc<SettingsViewController>()->init();
  settingsViewController_->setTitle("Settings");
  setPlainTabImage(settingsViewController_, "settings");
  settingsNavigationController_ = navigationAround(settingsViewController_);
  setPlainTabImage(settingsNavigationController_, "settings");

  // Help uses the same class as Reference with another list name. A class check alone cannot tell
  // the two apart, so reorderReferenceAndTableWithReferenceFirst also relies on the tab positions.
  auto help = alloc<LookupViewController>()->initWithObject(NSString::stringWithString("Help List"));
  help->setTitle("Help");
  setPlainTabImage(help, "questionMark");
  auto helpNavigation = navigationAround(help);

  auto triangle = alloc<TriangleSolverViewController>()->init();
  setUpTabImage(triangle, "triangleSolver");
  auto triangleNavigation = navigationAround(triangle);

  auto solvers = alloc<SolverTableViewcontroller>()->init();
  solvers->setTitle("Polynomial Solvers");
  setUpTabImage(solvers, "polynomialSolver");
  auto solversNavigation = navigationAround(solvers);

  auto related = alloc<QVRelatedAppsViewController>()->init();
  related->setTitle("Quenlark apps");
  setPlainTabImage(related, "qvApps");

  auto rate = alloc<QVRateReviewViewController>()->init();
  setPlainTabImage(rate, "rateReview");

  auto links = alloc<QVLocalWebViewController>()->initWithDictionary(NSDictionary::dictionaryWithEntries({
      {"barTitle", NSString::stringWithString("If you like this app")},
      {"content", NSString::stringWithString(isTablet() ? "iTunesLinks-ipad" : "iTunesLinks-iphone")},
  }));
  setPlainTabImage(links, "heart");

  // The order must agree with the Tab values: counting from 0, the graph is at 2, Reference at 3,
  // Table at 4 and Settings at 7.
  std::vector<Ref<UIViewController>> tabs{
      calculatorNavigation, equationsNavigation,           graph, lookupNavigation, tableNavigation, triangleNavigation,
      solversNavigation,    settingsNavigationController_, rate,  related,          links,           helpNavigation};
  // The More tab's own look.
  if (UIDevice_QVAdditions::qvIOS7()) {
    auto more = alloc<UITabBarItem>()->initWithTitleImageTag("More", nullptr, 0);
    auto moreIcon = UIImage_HXAdditions::hxImageNamed("moreIcon");
    // Original rendering keeps the icon's own colours instead of the bar's tint. A missing icon is
    // passed on as null rather than dereferenced.
    UITabBarItem_HXAdditions::hxSetupWithImageSelectedImage(
        more, moreIcon ? moreIcon->imageWithRenderingMode(UIImageRenderingModeAlwaysOriginal) : nullptr,
        UIImage_HXAdditions::hxImageNamed("moreIconWithFill"));
    tabBarController_->moreNavigationController()->setTabBarItem(more);
  }
  // While the game is played on a phone, Table comes before Reference.
  if (!isTablet() && model->playingGuessMyFunctionGame()) std::swap(tabs[kReferenceTab], tabs[kTableTab]);
  // The tabs, which the user cannot rearrange.
  tabBarController_->setViewControllers(tabs);
  tabBarController_->setCustomizableViewControllers({});
}

// Systems before version 7 keep their standard bar; the tint and translucency settings below are
// applied from that version on.
void OrbitrixAppDelegate::styleTabBar() {
  if (!UIDevice_QVAdditions::qvIOS7()) return;
  auto bar = tabBarController_->tabBar();
  bar->setTranslucent(false);
  bar->setBarTintColor(UIColor::colorWithWhiteAlpha(0.3, 1));
  bar->setTintColor(UIColor::colorWithRedGreenBlueAlpha(0, 0.5, 1, 1));
  // With zero insets no border of the image stays fixed, so all of it stretches to the size of the
  // indicator. Without the image the bar keeps its default indicator.
  if (auto black = UIImage_HXAdditions::hxImageNamed("blackImage"))
    bar->setSelectionIndicatorImage(
        black->resizableImageWithCapInsetsResizingMode(UIEdgeInsetsZero, UIImageResizingModeStretch));
  bar->setClipsToBounds(true);
}

// Made at the first request and kept, so later callers share one model.
Ref<QVGraphicsModel> OrbitrixAppDelegate::graphicsModel() {
  if (!graphicsModel_) graphicsModel_ = alloc<QVGraphicsModel>()->initWithFilenameWithoutExtension("graphics");
  return graphicsModel_;
}

// A screen is reused as long as its class fits the model's graph type, and what it holds survives.
// A change from the plain to the parametric type, for example, finds another class name, makes a
// new screen and lets go of the old one here.
Ref<UIViewController> OrbitrixAppDelegate::currentEquationsViewController() {
  auto screen = equationsScreenForGraphType(Model::m()->graphType());
  if (!currentEquationsViewController_ || currentEquationsViewController_->className() != screen.className)
    currentEquationsViewController_ = screen.make();
  return currentEquationsViewController_;
}

// Without force, an ordinary graph screen is reused while the model stays with graph types other
// than statistics. The answer may be a navigation controller or a plain screen, so callers should
// treat it as a general view controller.
Ref<UIViewController> OrbitrixAppDelegate::currentGraphViewControllerForceRecreate(bool force) {
  bool statistics = Model::m()->graphType() == Model::kStatisticsGraph;
  const std::string& wanted =
      statistics ? HXStatisticsPlotViewController::staticClassName() : GraphViewController::staticClassName();
  // For statistics the navigation controller is kept, so every request makes a new plot screen.
  if (force || !currentGraphViewController_ || currentGraphViewController_->className() != wanted) {
    if (statistics)
      currentGraphViewController_ = navigationAround(alloc<HXStatisticsPlotViewController>()->init());
    else
      currentGraphViewController_ = alloc<GraphViewController>()->init();
  }
  return currentGraphViewController_;
}

// The model must hold the new graph type before this is called, since both screens are chosen from
// it. With fewer than three tabs, as before the bar is filled, nothing happens.
void OrbitrixAppDelegate::updateEquationsAndGraphViewControllersAnimated(bool animated) {
  auto tabs = tabBarController_;
  if (!tabs || tabs->viewControllers().size() <= kGraphTab) return;
  // A strong reference holds this object until the method returns, whatever the replaced
  // controllers release.
  auto keep = self<OrbitrixAppDelegate>();
  std::vector<Ref<UIViewController>> controllers = tabs->viewControllers();
  if (auto equations = cast<UINavigationController>(controllers[kEquationsTab])) {
    // The rest of the stack stays (the graph-type picker above the list).
    auto stack = equations->viewControllers();
    auto root = currentEquationsViewController();
    // Only the bottom of the stack changes: [old list, picker] becomes [new list, picker], so the
    // user stays on the picker. An empty stack has no front to overwrite and gets the root added
    // instead.
    if (stack.empty())
      stack.push_back(root);
    else
      stack.front() = root;
    equations->setViewControllersAnimated(stack, animated);
  }
  // Forced, so the graph starts anew even when its class stays the same. The equations tab needs
  // no such assignment: its navigation controller is the same object with a new stack.
  controllers[kGraphTab] = currentGraphViewControllerForceRecreate(true);
  tabs->setViewControllersAnimated(controllers, animated);
}

// Tablets keep the order made at launch. The bar must reach at least the fifth tab, because both
// positions 3 and 4 are read and written.
void OrbitrixAppDelegate::reorderReferenceAndTableWithReferenceFirst(bool referenceFirst) {
  if (isTablet()) return;
  auto tabs = tabBarController_;
  if (!tabs || tabs->viewControllers().size() <= kTableTab) return;
  auto keep = self<OrbitrixAppDelegate>();
  std::vector<Ref<UIViewController>> controllers = tabs->viewControllers();
  auto third = stackOfTab(controllers[kReferenceTab]);
  auto fourth = stackOfTab(controllers[kTableTab]);
  // The arrangement is checked only when both stacks have a root screen to judge by. If either is
  // empty, the check is passed over and both tabs are rebuilt in the wanted order.
  if (!third.empty() && !fourth.empty()) {
    // With Table at 3, Reference at 4 and referenceFirst true, lookupThenTable is false and
    // tableThenLookup true: the arrangement is known but not the wanted one, so the rebuild goes
    // ahead. With referenceFirst false the same tabs are left as they are.
    bool lookupThenTable = third.front()->isKindOfClass<LookupViewController>() &&
                           fourth.front()->isKindOfClass<ValueTableViewController>();
    bool tableThenLookup = third.front()->isKindOfClass<ValueTableViewController>() &&
                           fourth.front()->isKindOfClass<LookupViewController>();
    // Any other arrangement is left alone, as is the wanted one.
    if (!(lookupThenTable || tableThenLookup) || lookupThenTable == referenceFirst) return;
  }
  // Both tabs start afresh.
  auto lookup = newLookupNavigationController();
  auto table = newValueTableNavigationController();
  controllers[kReferenceTab] = referenceFirst ? Ref<UIViewController>(lookup) : Ref<UIViewController>(table);
  controllers[kTableTab] = referenceFirst ? Ref<UIViewController>(table) : Ref<UIViewController>(lookup);
  tabs->setViewControllers(controllers);
}

// Repairs only an empty Settings stack; one that still holds a screen keeps whatever the user has
// opened. Nothing happens if the tab at that position is not a navigation controller.
void OrbitrixAppDelegate::fixSettingsNavigationController() {
  auto tabs = tabBarController_;
  if (!tabs || tabs->viewControllers().size() <= kSettingsTab) return;
  auto settings = cast<UINavigationController>(tabs->viewControllers()[kSettingsTab]);
  if (settings && settings->viewControllers().empty() && settingsViewController_)
    settings->setViewControllers({settingsViewController_});
}

// Builds a new screen and a new navigation controller at each call, so the caller that replaces a
// tab with it drops the screens pushed there.
Ref<UINavigationController> OrbitrixAppDelegate::newLookupNavigationController() {
  auto lookup = alloc<LookupViewController>()->initWithObject(NSString::stringWithString("Formula List"));
  lookup->setTitle("Reference");
  setUpTabImage(lookup, "reference");
  return navigationAround(lookup);
}

// ValueTableViewController is the class the reordering looks for at the root of this tab; another
// root class would make it leave the tabs alone.
Ref<UINavigationController> OrbitrixAppDelegate::newValueTableNavigationController() {
  auto table = alloc<ValueTableViewController>()->init();
  table->setTitle("Table");
  setUpTabImage(table, "table");
  return navigationAround(table);
}

// The answer depends on the device alone: a phone stays upright and a tablet turns freely. An
// unexpected kind of device is reported and treated like a phone.
UIInterfaceOrientationMask OrbitrixAppDelegate::applicationSupportedInterfaceOrientationsForWindow(
    const Ref<UIApplication>&, const Ref<UIWindow>&) {
  switch (UIDevice::currentDevice()->userInterfaceIdiom()) {
    case UIUserInterfaceIdiomPhone: return UIInterfaceOrientationMaskPortrait;
    case UIUserInterfaceIdiomPad: return UIInterfaceOrientationMaskAll;
    default: reportErrorCondition(); return UIInterfaceOrientationMaskPortrait;
  }
}

void OrbitrixAppDelegate::applicationDidBecomeActive(const Ref<UIApplication>&) {
  auto model = Model::m();
  // The count goes up before the notification is posted, so observers that read it already see
  // this activation included.
  model->setNHasBecomeActive(model->nHasBecomeActive() + 1);
  model->updateIdleTimer();
  NSNotificationCenter::defaultCenter()->postNotificationNameObject(kDidBecomeActiveNotification, nullptr);
}

void OrbitrixAppDelegate::applicationDidEnterBackground(const Ref<UIApplication>&) {
  // The notification goes out before the archive is written.
  NSNotificationCenter::defaultCenter()->postNotificationNameObject(kDidEnterBackgroundNotification, nullptr);
  // Posting returns once the observers have run, so changes they make to the model meanwhile are
  // part of this archive.
  Model::m()->save();
}

// Saves without posting the background notification, so work tied to that notification does not
// run at this point.
void OrbitrixAppDelegate::applicationWillTerminate(const Ref<UIApplication>&) { Model::m()->save(); }
