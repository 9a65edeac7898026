// A window showing one graph canvas, run in the offscreen host: the view tree's tick labels, one
// draw and then rest, and the picture's colours.
#include <gtest/gtest.h>

#include <numbers>

#include "Classes/calculator/Model.h"
#include "Classes/expression/ExpressionList.h"
#include "Classes/expression/ExpressionWithTokenArray.h"
#include "Classes/expression/InequalityTokens.h"
#include "Classes/expression/Token.h"
#include "Classes/graphing/GraphCanvasScene.h"
#include "Classes/graphing/QVGraphInfo.h"
#include "Platform/Host/OffscreenHost.h"
#include "Platform/UIKit/UIKitHostApplication.h"
#include "Platform/UIKit/UILabel.h"

namespace {
Ref<ExpressionWithTokenArray> entry(std::initializer_list<const char*> texts) {
  auto tokens = NSMutableArray::array();
  for (const char* t : texts) tokens->addObject(Token::tokenWithString(t));
  return alloc<ExpressionWithTokenArray>()->initWithTokenArray(tokens);
}

CGPixel pixelAt(const CGImageRef& image, CGFloat x, CGFloat y, CGFloat scale) {
  return CGImageGetPixel(image, static_cast<size_t>(x * scale), static_cast<size_t>(y * scale));
}
}  // namespace

TEST(EndToEnd, AGraphCanvasDrawsASineOnceAndItsLabelsAreViews) {
  UIApplication::sharedApplication()->resetForTesting();
  auto model = Model::installFreshModelForTesting();
  model->equations()->setExpressionAtIndexToExpressionWithTokenArrayCheckForRecursion(0, entry({"sin(", "x", ")"}),
                                                                                      false);
  Ref<GraphCanvasSceneDelegate> scene;
  auto app = std::make_shared<UIKitHostApplication>([&scene] {
    scene = alloc<GraphCanvasSceneDelegate>()->initWithCanvasSize(CGSizeMake(375, 598));
    return scene;
  });
  const CGFloat scale = 2;
  {
    OffscreenHost host(app, HostDeviceConfiguration{*HostDeviceModelNamed("phone375"), false, scale});
    ASSERT_TRUE(scene);
    auto canvas = scene->canvas();
    // A display pass draws the canvas once; the labels it replaced ask for no second one.
    EXPECT_TRUE(host.drawPending());
    EXPECT_TRUE(host.runUntilIdle());
    EXPECT_FALSE(host.drawPending());
    EXPECT_EQ(canvas->drawCount(), 1);
    std::vector<std::string> texts;
    for (const auto& view : canvas->subviews())
      if (auto label = cast<UILabel>(view); label && !label->isHidden() && !label->text().empty())
        texts.push_back(label->text());
    // The tick labels, then the equation's label at the top left.
    EXPECT_EQ(texts,
              (std::vector<std::string>{"-3π", "-2π", "-π", "π", "2π", "3π", "-10", "-5", "5", "10", "y1(x)=sin(x)"}));

    // The top of the curve near x = π/2 is a flat stretch in equation colour 0.
    auto shot = host.snapshot();
    const QVGraphInfo window = canvas->graphInfo();
    const CGPixel top = pixelAt(shot, pointXForValueX(window, std::numbers::pi / 2), pointYForValueY(window, 1), scale);
    EXPECT_EQ(std::vector<int>({top.r, top.g, top.b}), std::vector<int>({255, 43, 0}));

    // Shading: the interior of y > x² has the exact shading colour.
    model->setGraphType(Model::kInequalityGraph);
    auto inequalities = NSMutableArray::array();
    inequalities->addObject(alloc<InequalityTokens>()->initWithLeftRightType(entry({"y"}), entry({"x", "^", "2"}), 1));
    model->setInequalityArray(inequalities);
    canvas->setNeedsDisplay();
    EXPECT_TRUE(host.drawPending());
    EXPECT_EQ(canvas->drawCount(), 2);
    auto shaded = host.snapshot();
    const CGPixel inside = pixelAt(shaded, pointXForValueX(window, 0.3), pointYForValueY(window, 6.3), scale);
    EXPECT_EQ(std::vector<int>({inside.r, inside.g, inside.b}), std::vector<int>({255, 172, 155}));
    const CGPixel outside = pixelAt(shaded, pointXForValueX(window, 5.3), pointYForValueY(window, 6.3), scale);
    EXPECT_EQ(std::vector<int>({outside.r, outside.g, outside.b}), std::vector<int>({255, 255, 255}));
  }
  Model::installFreshModelForTesting();
}
