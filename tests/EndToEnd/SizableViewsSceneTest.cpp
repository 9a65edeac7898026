// Sizable views on the screen: a row that the application's factory makes from an editable entry,
// a blank and a value, and a tree of container views read from a property list. The frames come
// from the view tree, and the snapshot shows each label's text inside its frame and nowhere around.
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "Classes/expression/ExpressionWithTokenArray.h"
#include "Classes/expression/Number.h"
#include "Classes/layout/StyleSheetModel.h"
#include "Classes/layout/views/CalculatorSizableObjectFactory.h"
#include "Platform/Foundation/NSArray.h"
#include "Platform/Foundation/NSDictionary.h"
#include "Platform/Foundation/NSString.h"
#include "Platform/Foundation/NSValue.h"
#include "Platform/Host/OffscreenHost.h"
#include "Platform/UIKit/UIColor.h"
#include "Platform/UIKit/UIKitHostApplication.h"
#include "Platform/UIKit/UIViewController.h"
#include "Platform/UIKit/UIWindow.h"
#include "QVLibrary/Classes/layout/containers/QVContainerViewFactory.h"
#include "QVLibrary/Classes/layout/containers/QVMultilineLabel.h"
#include "QVLibrary/Classes/layout/views/QVRowView.h"
#include "tests/support/CountingTextMeasurer.h"
#include "tests/support/TestData.h"

namespace {

constexpr CGFloat kScale = 2;

class SceneDelegate : public NSObject, public UIApplicationDelegate {
  NS_CLASS(SceneDelegate, NSObject)
 public:
  Ref<UIWindow> window_;
  Ref<QVRowView> row;
  Ref<UIView> container;
  bool applicationDidFinishLaunchingWithOptions(const Ref<UIApplication>&, const Ref<NSObject>&) override {
    QVSizableObjectFactory::setFactory(alloc<CalculatorSizableObjectFactory>());
    window_ = alloc<UIWindow>()->init();
    const auto screen = alloc<UIViewController>()->init();
    screen->view()->setBackgroundColor(UIColor::whiteColor());
    // The calculator's entry sheet with black text, which the white screen shows.
    const auto sheet = StyleSheetModel::sharedInstance()->stylesheetForKey("calculatorEquation")->copySheet();
    sheet->setPropertiesWithDictionary(
        NSDictionary::dictionaryWithEntries({{"textColor", NSString::stringWithString("black")}}));
    const auto entry = alloc<ExpressionWithTokenArray>()->initWithString("2 + 3");
    row = QVRowView::newWithParentStylesheetArray(
        screen->view(), sheet,
        NSArray::arrayWithObjects({entry, NSValue::valueWithCGSize(CGSizeMake(10, 30)), Number::numberWithComplex(5)}));
    const CGSize rowSize = row->sizer()->sizeOfObjectWithStyleSheet(row, sheet);
    row->setFrame(CGRectMake(20, 100, rowSize.width, rowSize.height));
    const auto tree = NSDictionary::dictionaryWithContentsOfFile(testDataPath("ContainerScene.plist"));
    container = QVContainerViewFactory::newViewWithParentDictionary(screen->view(), tree);
    if (container) cast<QVMultilineLabel>(container->subviews().back())->setText("Fits its own height");
    window_->setRootViewController(screen);
    window_->makeKeyAndVisible();
    return true;
  }
  Ref<UIWindow> window() const override { return window_; }
};

std::optional<HostViewRecord> viewShowing(OffscreenHost& host, const std::string& className, const std::string& text) {
  for (const auto& record : host.visibleViews())
    if (record.className == className && record.text == text) return record;
  return std::nullopt;
}

// How many pixels of the rectangle (in points) pass the test.
int countPixels(const CGImageRef& shot, CGRect rect, const std::function<bool(CGPixel)>& test) {
  int count = 0;
  for (CGFloat y = rect.origin.y * kScale; y < CGRectGetMaxY(rect) * kScale; ++y)
    for (CGFloat x = rect.origin.x * kScale; x < CGRectGetMaxX(rect) * kScale; ++x)
      count += test(CGImageGetPixel(shot, static_cast<size_t>(x), static_cast<size_t>(y)));
  return count;
}

// Text pixels inside the frame, and none in a band of 6 points around it.
void expectTextOnlyInside(const CGImageRef& shot, CGRect frame, const std::function<bool(CGPixel)>& isText,
                          const std::string& what) {
  EXPECT_GT(countPixels(shot, frame, isText), 20) << what;
  const CGRect band = CGRectInset(frame, -6, -6);
  const int around = countPixels(shot, band, isText) - countPixels(shot, frame, isText);
  EXPECT_EQ(around, 0) << what;
}

bool isBlack(CGPixel p) { return p.r < 60 && p.g < 60 && p.b < 60; }
bool isBlue(CGPixel p) { return p.b > 200 && p.r < 60 && p.g < 60; }

}  // namespace

TEST(EndToEnd, SizableRowsAndContainerTreesShowWhereTheirSizersPutThem) {
  ScopedCountingTextMeasurer measurer;
  UIApplication::sharedApplication()->resetForTesting();
  Ref<SceneDelegate> delegate;
  auto app = std::make_shared<UIKitHostApplication>([&delegate] {
    delegate = alloc<SceneDelegate>();
    return delegate;
  });
  {
    OffscreenHost host(app, HostDeviceConfiguration{*HostDeviceModelNamed("phone375"), false, kScale});
    ASSERT_TRUE(delegate && delegate->row && delegate->container);

    // The row: "2+3" at 20 points with the sheet's side margins of 6, the 10 × 30 blank, and "5";
    // each entry centred in the row's height.
    EXPECT_EQ(delegate->row->frame(), CGRectMake(20, 100, 49 + 10 + 25, 33));
    const auto entry = viewShowing(host, "QVLabel", "2+3");
    const auto value = viewShowing(host, "QVLabel", "5");
    ASSERT_TRUE(entry && value);
    EXPECT_EQ(entry->frame, CGRectMake(20, 100, 49, 33));
    EXPECT_EQ(value->frame, CGRectMake(20 + 49 + 10, 100, 25, 33));
    ASSERT_TRUE(viewShowing(host, "QVExpressionView", ""));

    // The tree: a red container holding the two labels of the property list.
    const auto label = viewShowing(host, "QVContainerLabel", "Built from a dictionary");
    const auto fitting = viewShowing(host, "QVMultilineLabel", "Fits its own height");
    ASSERT_TRUE(label && fitting);
    EXPECT_EQ(label->frame, CGRectMake(30, 310, 220, 30));
    EXPECT_EQ(fitting->frame, CGRectMake(30, 360, 200, 100));

    const auto shot = host.snapshot();
    ASSERT_TRUE(shot);
    const CGPixel red = CGImageGetPixel(shot, static_cast<size_t>(25 * kScale), static_cast<size_t>(305 * kScale));
    EXPECT_TRUE(red.r > 240 && red.g < 20 && red.b < 20);
    expectTextOnlyInside(shot, entry->frame, isBlack, "2+3");
    expectTextOnlyInside(shot, value->frame, isBlack, "5");
    expectTextOnlyInside(shot, label->frame, isBlue, "the container label");
    expectTextOnlyInside(shot, fitting->frame, isBlack, "the fitting label");
  }
  QVSizableObjectFactory::setFactory(nullptr);
  UIApplication::sharedApplication()->resetForTesting();
}
