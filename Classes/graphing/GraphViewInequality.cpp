// Shading an inequality: every pixel of the canvas is tested, the true ones painted in the
// inequality's colour into a bitmap that is laid over the canvas so that the regions of several
// inequalities mix (multiplied on white, added on black), and, when the inequality has a
// boundary, the edge of the true region is traced on the pixel grid in the same pass.
#include <algorithm>
#include <vector>

#include "Classes/calculator/Model.h"
#include "Classes/expression/Expression.h"
#include "Classes/expression/PolynomialInXAndY.h"
#include "Classes/graphing/EquationColors.h"
#include "Classes/graphing/GraphView.h"
#include "Classes/graphing/GraphViewPathAccumulator.h"
#include "Platform/UIKit/UIColor.h"
#include "QVLibrary/Classes/foundation/QVIntegerConversion.h"

namespace {
// Colour component c of the shading: c·100 on black, c·100 + 155 on white.
uint8_t shadingComponent(double c, bool black) {
  const int32_t v = QVIntegerConversion::saturatingInt32(c * 100 + (black ? 0 : 155));
  return static_cast<uint8_t>(std::clamp(v, 0, 255));
}

}  // namespace

void GraphView::graphInequalityAtIndexWithMetadata(const Ref<Expression>& inequality, int index,
                                                   const Ref<GraphMetaData>&) {
  if (!inequality || !inequality->isGraphable()) return;
  const auto components = equationColorComponents(index);
  if (!components) return;
  const int w = graphWidthInPoints(), h = graphHeightInPoints();
  if (w < 1 || h < 1) return;
  auto model = Model::m();
  const bool black = model->graphBackgroundIsBlack();
  const uint32_t trueWord =
      CGBitmapPixelWord(shadingComponent(components->red, black), shadingComponent(components->green, black),
                        shadingComponent(components->blue, black), 255);
  const uint32_t falseWord = black ? CGBitmapPixelWord(0, 0, 0, 255) : CGBitmapPixelWord(255, 255, 255, 255);
  const int boundaryType = model->inequalityBoundaryTypeForInequality(inequality);
  const auto polynomial = cast<PolynomialInXAndY>(inequality);

  const size_t width = static_cast<size_t>(w), height = static_cast<size_t>(h);
  std::vector<uint32_t> pixels(width * height);
  std::vector<uint8_t> truth(width * height);
  auto boundary = alloc<GraphViewPathAccumulator>();
  const double dx = (xMax_ - xMin_) / w, dy = (yMax_ - yMin_) / h;
  double y = yMax_;
  for (size_t j = 0; j < height; ++j, y -= dy) {
    double x = xMin_;
    for (size_t i = 0; i < width; ++i, x += dx) {
      bool holds;
      if (polynomial) {
        holds = polynomial->isTrueWithXY(x, y);
      } else {
        const ComplexDouble v = inequality->valueWithVariableValue1Value2(x, y);
        holds = v.real() != 0 || v.imag() != 0;  // a NaN part counts as true
      }
      const size_t at = j * width + i;
      pixels[at] = holds ? trueWord : falseWord;
      truth[at] = holds;
      if (boundaryType != 0 && i >= 1 && j >= 1) {
        const int blockIndex = truth[at] + 2 * truth[at - 1] + 4 * truth[at - width] + 8 * truth[at - width - 1];
        boundary->addBoundaryOfPixelBlock(static_cast<int>(i), static_cast<int>(j), blockIndex);
      }
    }
  }

  const CGContextRef c = context();
  auto bitmap = CGBitmapContextCreate(pixels.data(), width, height, 8, width * 4, CGColorSpaceCreateDeviceRGB(),
                                      kCGImageAlphaPremultipliedFirst);
  if (auto image = CGBitmapContextCreateImage(bitmap)) {
    // The blend mode holds for the image only; what is drawn after it draws normally.
    CGContextSaveGState(c);
    CGContextSetBlendMode(c, black ? kCGBlendModePlusLighter : kCGBlendModeMultiply);
    CGContextSetAlpha(c, 1);
    CGContextDrawImage(c, bounds(), image);
    CGContextRestoreGState(c);
  }
  if (boundaryType == 0) return;
  CGContextSaveGState(c);
  if (boundaryType == 2) {
    const CGFloat dash[] = {10, 10};
    CGContextSetLineDash(c, 0, dash, 2);
  }
  boundary->drawInContext(c);
  CGContextSetStrokeColorWithColor(c, equationColor(index)->CGColor());
  CGContextSetLineWidth(c, 2);
  CGContextStrokePath(c);
  CGContextRestoreGState(c);
}
