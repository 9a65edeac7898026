#pragma once
// Test support for the statistics plots: data typed into the plotted entry's columns, a plot hosted
// in a window and drawn into a bitmap, and a text measurer that records every text drawn (with its
// rectangle and colours), so that labels drawn straight into the context can be read back.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Classes/calculator/Model.h"
#include "Classes/statistics/HXStatDataset.h"
#include "Classes/statistics/HXStatDatasetAndFriends.h"
#include "Classes/statistics/HXStatModel.h"
#include "Platform/UIKit/FixedWidthTextMeasurer.h"
#include "Platform/UIKit/UIColor.h"
#include "Platform/UIKit/UIWindow.h"
#include "tests/Classes/statistics/StatTestSupport.h"
#include "tests/support/BitmapFixture.h"

namespace plot_test {

struct DrawnText {
  std::string text;
  // Where it was drawn, with the size drawn (the rectangle asked for may have no limit).
  CGRect rect;
  std::vector<TextRun> runs;
};

// Measures with the measurer it wraps and records each text that is drawn.
class RecordingTextMeasurer : public TextMeasurer {
 public:
  explicit RecordingTextMeasurer(std::shared_ptr<TextMeasurer> inner) : inner_(std::move(inner)) {}
  FontMetrics metricsOfFont(const UIFont& font) override { return inner_->metricsOfFont(font); }
  CGSize sizeOfText(const TextBlock& block, CGSize box) override { return inner_->sizeOfText(block, box); }

  std::vector<DrawnText> drawn;
  std::vector<std::string> texts() const {
    std::vector<std::string> all;
    for (const auto& d : drawn) all.push_back(d.text);
    return all;
  }
  // The first text drawn that reads exactly so, or null.
  const DrawnText* find(const std::string& text) const {
    for (const auto& d : drawn) {
      if (d.text == text) return &d;
    }
    return nullptr;
  }

 protected:
  CGSize drawTextInRange(const CGContextRef& context, const TextBlock& block, CGRect rect) override {
    std::string text;
    for (const auto& run : block.runs) text += run.text;
    const CGSize size = inner_->drawText(context, block, rect);
    drawn.push_back({text, CGRect{rect.origin, size}, block.runs});
    return size;
  }

 private:
  std::shared_ptr<TextMeasurer> inner_;
};

// The fixed-width measurer (exact sizes), recording, for the scope of a test.
class ScopedRecordingTextMeasurer {
 public:
  explicit ScopedRecordingTextMeasurer(std::shared_ptr<TextMeasurer> inner = std::make_shared<FixedWidthTextMeasurer>())
      : measurer_(std::make_shared<RecordingTextMeasurer>(std::move(inner))), scope_(measurer_) {}
  RecordingTextMeasurer* operator->() { return measurer_.get(); }
  RecordingTextMeasurer& operator*() { return *measurer_; }

 private:
  std::shared_ptr<RecordingTextMeasurer> measurer_;
  ScopedTextMeasurer scope_;
};

// A fresh application model with a fresh statistics model, as a launch without an archive makes.
class PlotTest : public stat_test::StatTest {
 protected:
  void SetUp() override {
    StatTest::SetUp();
    Model::m()->setStatModel(alloc<HXStatModel>()->init());
  }
};

inline Ref<HXStatDatasetAndFriends> plottedEntry() {
  return Model::m()->statModel()->datasetAndFriendsForCurrentPlot();
}

// Types each text into a cell of the column of the plotted dataset, one token per character,
// from row 1 down (row 0 is the header).
inline void typeColumn(NSInteger column, const std::vector<std::string>& cells, const std::string& header = "") {
  auto data = plottedEntry()->dataset()->columnAtIndex(column);
  if (!header.empty()) stat_test::type(data, 0, {header});
  for (size_t i = 0; i < cells.size(); ++i) {
    std::vector<std::string> tokens;
    for (char c : cells[i]) tokens.push_back(std::string(1, c));
    stat_test::type(data, i + 1, tokens);
  }
}

// A white window of the size holding the view at its origin.
inline Ref<UIWindow> windowHolding(const Ref<UIView>& view, CGSize size) {
  auto window = alloc<UIWindow>()->initWithFrame(CGRectMake(0, 0, size.width, size.height));
  window->setBackgroundColor(UIColor::whiteColor());
  view->setFrame(CGRectMake(0, 0, size.width, size.height));
  window->addSubview(view);
  return window;
}

// Draws what waits to be drawn into a bitmap of the window's size.
inline CGContextRef render(const Ref<UIWindow>& window, CGContextRef bitmap = nullptr) {
  const CGSize size = window->bounds().size;
  if (!bitmap) bitmap = makeBitmap(static_cast<size_t>(size.width), static_cast<size_t>(size.height));
  window->renderRectInContext(bitmap, window->takeDirtyRect());
  return bitmap;
}

inline CGPixel pixel(const CGContextRef& bitmap, CGFloat x, CGFloat y) {
  return CGBitmapContextGetPixel(bitmap, static_cast<size_t>(x), static_cast<size_t>(y));
}

}  // namespace plot_test
