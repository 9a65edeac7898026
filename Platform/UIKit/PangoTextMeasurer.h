#pragma once
// Text measured and drawn with Pango over fontconfig, at the font sizes in points. Metrics are
// taken unhinted, so a text measures the same at every screen scale.

#include <map>
#include <tuple>

#include "Platform/UIKit/TextMeasurer.h"

typedef struct _PangoContext PangoContext;
typedef struct _PangoFontMap PangoFontMap;

class PangoTextMeasurer : public TextMeasurer {
 public:
  PangoTextMeasurer();
  ~PangoTextMeasurer() override;
  PangoTextMeasurer(const PangoTextMeasurer&) = delete;
  PangoTextMeasurer& operator=(const PangoTextMeasurer&) = delete;

  FontMetrics metricsOfFont(const UIFont& font) override;
  CGSize sizeOfText(const TextBlock& block, CGSize box) override;
  CGRect caretRectForIndex(const TextBlock& block, CGSize box, std::size_t index) override;
  std::size_t indexForPoint(const TextBlock& block, CGSize box, CGPoint point) override;

 protected:
  CGSize drawTextInRange(const CGContextRef& context, const TextBlock& block, CGRect rect) override;

 private:
  PangoFontMap* fontMap_ = nullptr;
  PangoContext* measuring_ = nullptr;
  PangoContext* drawing_ = nullptr;
  std::map<std::tuple<std::string, bool, bool, CGFloat>, FontMetrics> metrics_;
};
