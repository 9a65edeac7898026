#pragma once
// The older one-column dataset: one string per value as the user typed it. It is only read from
// old archives, where it was stored under the class name "HXStatDataset", and converted at once
// into a dataset of expression cells.

#include <string>

#include "Platform/Foundation/NSObject.h"
#include "Platform/Foundation/NSRange.h"

class HXHistogramBinSettings;
class NSMutableArray;

class HXUnivarStatDataset : public NSObject {
  NS_CLASS(HXUnivarStatDataset, NSObject)
 public:
  // No values, an empty data title and default bin settings.
  Ref<HXUnivarStatDataset> init();

  // The values' strings; made on first use.
  Ref<NSMutableArray> data();
  void setData(const Ref<NSMutableArray>& data) { data_ = data; }
  const std::string& title() const { return title_; }
  void setTitle(const std::string& title) { title_ = title; }

  bool supportsCoding() const override { return true; }
  void encodeWithCoder(NSCoder& coder) const override;
  Ref<NSObject> initWithCoder(NSCoder& coder) override;

 private:
  Ref<NSMutableArray> data_;
  NSRange cursorRange_;
  NSInteger indexOfActiveDatum_ = 0;
  std::string dataTitle_;
  Ref<HXHistogramBinSettings> binSettings_;
  std::string title_;
};
