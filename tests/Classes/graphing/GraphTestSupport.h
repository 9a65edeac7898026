#pragma once
// Test support for the graph canvas: a fresh model with its four inequalities, entries from token
// texts, a canvas drawn into a bitmap (at a scale, so that points show as several pixels), pixels
// read back by point, and the segments of a context's current path.

#include <cairo.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Classes/calculator/Model.h"
#include "Classes/expression/Expression.h"
#include "Classes/expression/ExpressionList.h"
#include "Classes/expression/ExpressionWithTokenArray.h"
#include "Classes/expression/InequalityTokens.h"
#include "Classes/expression/Token.h"
#include "Classes/graphing/GraphView.h"
#include "Platform/CoreGraphics/CGContext.h"
#include "Platform/UIKit/FixedWidthTextMeasurer.h"
#include "Platform/UIKit/UIGraphics.h"
#include "Platform/UIKit/UILabel.h"

namespace graph_test {

class GraphTest : public ::testing::Test {
 protected:
  void SetUp() override {
    model = Model::installFreshModelForTesting();
    auto inequalities = NSMutableArray::array();
    for (int i = 0; i < 4; ++i) inequalities->addObject(alloc<InequalityTokens>()->init());
    model->setInequalityArray(inequalities);
  }
  void TearDown() override {
    GraphView::setCurveBudgetClockStepForTesting(0);
    Model::installFreshModelForTesting();
  }
  Ref<Model> model;
  // Text sizes that do not depend on the installed fonts.
  ScopedTextMeasurer fixedText{std::make_shared<FixedWidthTextMeasurer>()};
};

inline Ref<NSMutableArray> tokens(const std::vector<std::string>& texts) {
  auto array = NSMutableArray::array();
  for (const auto& text : texts) array->addObject(Token::tokenWithString(text));
  return array;
}

inline Ref<ExpressionWithTokenArray> entry(const std::vector<std::string>& texts) {
  return alloc<ExpressionWithTokenArray>()->initWithTokenArray(tokens(texts));
}

inline Ref<Expression> parse(const std::vector<std::string>& texts) { return entry(texts)->expression(); }

inline void setEntry(const Ref<ExpressionList>& list, int i, const std::vector<std::string>& texts) {
  list->setExpressionAtIndexToExpressionWithTokenArrayCheckForRecursion(i, entry(texts), false);
}

// Replaces inequality i of the model.
inline void setInequality(Model& model, int i, const std::vector<std::string>& left, int type,
                          const std::vector<std::string>& right) {
  model.inequalityArray()->replaceObjectAtIndexWithObject(
      i, alloc<InequalityTokens>()->initWithLeftRightType(entry(left), entry(right), type));
}

inline Ref<GraphView> makeCanvas(CGFloat width = 375, CGFloat height = 598) {
  return alloc<GraphView>()->initWithFrame(CGRectMake(0, 0, width, height));
}

// A bitmap the size of the canvas at the scale, white where nothing was drawn.
struct Drawing {
  CGContextRef context;
  CGFloat scale = 1;
  // The pixel at point (x, y), un-premultiplied.
  CGPixel at(CGFloat x, CGFloat y) const {
    return CGBitmapContextGetPixel(context, static_cast<size_t>(x * scale), static_cast<size_t>(y * scale));
  }
};

// Runs the work with a fresh bitmap the canvas's size as the current context; the bitmap starts
// white.
inline Drawing drawWith(const Ref<GraphView>& canvas, const std::function<void()>& work, CGFloat scale = 1) {
  const CGSize size = canvas->bounds().size;
  Drawing d;
  d.scale = scale;
  d.context = CGBitmapContextCreate(nullptr, static_cast<size_t>(size.width * scale + 0.5),
                                    static_cast<size_t>(size.height * scale + 0.5), 8, 0, CGColorSpaceCreateDeviceRGB(),
                                    kCGImageAlphaPremultipliedFirst);
  CGContextScaleCTM(d.context, scale, scale);
  CGContextSetGrayFillColor(d.context, 1, 1);
  CGContextFillRect(d.context, CGRectMake(0, 0, size.width, size.height));
  UIGraphicsPushContext(d.context);
  work();
  UIGraphicsPopContext();
  return d;
}

// The canvas's redraw, as a display pass runs it.
inline Drawing draw(const Ref<GraphView>& canvas, CGFloat scale = 1) {
  return drawWith(
      canvas, [&] { canvas->drawRect(canvas->bounds()); }, scale);
}

inline bool near(const CGPixel& p, int r, int g, int b, int tolerance = 3) {
  return std::abs(p.r - r) <= tolerance && std::abs(p.g - g) <= tolerance && std::abs(p.b - b) <= tolerance;
}
inline std::string text(const CGPixel& p) {
  return std::to_string(p.r) + "," + std::to_string(p.g) + "," + std::to_string(p.b) + "," + std::to_string(p.a);
}

// Whether a pixel shows equation colour 0 (red 255, green 43, blue 0), allowing for antialiasing
// against white.
inline bool showsEquationColorZero(const CGPixel& p) { return p.r > 200 && p.b < 120 && p.g < 150 && p.a > 200; }

inline std::vector<std::string> labelTexts(const std::vector<Ref<UILabel>>& labels) {
  std::vector<std::string> out;
  for (const auto& l : labels) out.push_back(l->text());
  return out;
}

// A function of x and y given by a lambda, counting its evaluations and remembering the x values
// it was asked for.
class FunctionOfXY : public Expression {
  NS_CLASS(FunctionOfXY, Expression)
 public:
  std::function<double(double, double)> f;
  mutable long evaluations = 0;
  mutable std::vector<double> inputs;
  ComplexDouble treeValueWithVariableValue(ComplexDouble x) const override {
    ++evaluations;
    inputs.push_back(x.real());
    return f(x.real(), 0);
  }
  ComplexDouble treeValueWithVariableValue1Value2(ComplexDouble x, ComplexDouble y) const override {
    ++evaluations;
    return f(x.real(), y.real());
  }
};
inline Ref<FunctionOfXY> functionOfXY(std::function<double(double, double)> f) {
  auto e = alloc<FunctionOfXY>();
  e->f = std::move(f);
  return e;
}

// Whether some pixel within `reach` points of (x, y) shows equation colour 0.
inline bool redNear(const Drawing& d, CGFloat x, CGFloat y, CGFloat reach = 1.5) {
  for (CGFloat dy = -reach; dy <= reach; dy += 0.5 / d.scale)
    for (CGFloat dx = -reach; dx <= reach; dx += 0.5 / d.scale)
      if (x + dx >= 0 && y + dy >= 0 && showsEquationColorZero(d.at(x + dx, y + dy))) return true;
  return false;
}

struct Segment {
  double x1, y1, x2, y2;
};
// The line segments of the context's current path (each move-to starts one), in user space.
inline std::vector<Segment> pathSegments(const CGContextRef& context) {
  std::vector<Segment> segments;
  cairo_path_t* path = cairo_copy_path(CGContextGetCairo(context));
  double x = 0, y = 0;
  for (int i = 0; i < path->num_data; i += path->data[i].header.length) {
    const cairo_path_data_t* d = &path->data[i];
    if (d->header.type == CAIRO_PATH_MOVE_TO) {
      x = d[1].point.x, y = d[1].point.y;
    } else if (d->header.type == CAIRO_PATH_LINE_TO) {
      segments.push_back({x, y, d[1].point.x, d[1].point.y});
      x = d[1].point.x, y = d[1].point.y;
    }
  }
  cairo_path_destroy(path);
  return segments;
}

}  // namespace graph_test
