#pragma once
// Text measured and drawn with Pango over fontconfig, at the font sizes in points. Metrics are
// taken unhinted, so a text measures the same at every screen scale. Sizes measured are kept in a
// bounded cache: screens measure the same texts again and again (every reload of a table makes new
// labels of the old texts), and laying a text out is most of what a frame costs.

#include <map>
#include <tuple>

#include "Platform/UIKit/TextMeasurer.h"
#include "Platform/UIKit/TextSizeCache.h"

typedef struct _PangoContext PangoContext;
typedef struct _PangoFontMap PangoFontMap;

class PangoTextMeasurer : public TextMeasurer {
 public:
  static constexpr std::size_t kCachedSizes = 4096;
  static constexpr std::size_t kCachedKeyBytes = 2 << 20;

  // At most that many sizes kept (and keys of that many bytes); 0 sizes keeps none.
  explicit PangoTextMeasurer(std::size_t cachedSizes = kCachedSizes, std::size_t cachedKeyBytes = kCachedKeyBytes);
  ~PangoTextMeasurer() override;
  PangoTextMeasurer(const PangoTextMeasurer&) = delete;
  PangoTextMeasurer& operator=(const PangoTextMeasurer&) = delete;

  FontMetrics metricsOfFont(const UIFont& font) override;
  CGSize sizeOfText(const TextBlock& block, CGSize box) override;
  CGRect caretRectForIndex(const TextBlock& block, CGSize box, std::size_t index) override;
  std::size_t indexForPoint(const TextBlock& block, CGSize box, CGPoint point) override;

  const TextSizeCache& sizeCache() const { return sizes_; }

 protected:
  CGSize drawTextInRange(const CGContextRef& context, const TextBlock& block, CGRect rect) override;

 private:
  PangoFontMap* fontMap_ = nullptr;
  PangoContext* measuring_ = nullptr;
  PangoContext* drawing_ = nullptr;
  std::map<std::tuple<std::string, bool, bool, CGFloat>, FontMetrics> metrics_;
  TextSizeCache sizes_;
};
