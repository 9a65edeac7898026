#pragma once
// The fixed-width measurer, counting how often text is measured, for tests that check how much
// work a layout does. An answer can be given in place of the measured size, for sizes the fixed
// widths cannot produce.

#include <functional>
#include <memory>

#include "Platform/UIKit/FixedWidthTextMeasurer.h"

class CountingTextMeasurer : public FixedWidthTextMeasurer {
 public:
  using Answer = std::function<CGSize(const TextBlock& block, CGSize box)>;

  CGSize sizeOfText(const TextBlock& block, CGSize box) override {
    ++measurements;
    return answer ? answer(block, box) : FixedWidthTextMeasurer::sizeOfText(block, box);
  }

  int measurements = 0;
  Answer answer;
};

// Selects a counting measurer for the scope of a test.
class ScopedCountingTextMeasurer {
 public:
  ScopedCountingTextMeasurer() : measurer_(std::make_shared<CountingTextMeasurer>()), scope_(measurer_) {}
  CountingTextMeasurer& operator*() { return *measurer_; }
  CountingTextMeasurer* operator->() { return measurer_.get(); }

 private:
  std::shared_ptr<CountingTextMeasurer> measurer_;
  ScopedTextMeasurer scope_;
};
