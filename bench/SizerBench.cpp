// The sizers' costs with the program's own text measurer (Pango), on the phone375 screen: the
// one-line size of a 20-character text; a 5,000-character text wrapped and shrunk from 12 to 10
// points; a 10 × 10 matrix of short numbers computed with its 100 entry frames; a row of 20 labels
// laid out; and a cached size beside the computation it saves.
// Targets: the matrix and the row together under 2 ms (a quarter of an 8 ms frame); a cache hit at
// least 50 times faster than its computation.
#include <benchmark/benchmark.h>

#include <string>

#include "Classes/expression/ExpressionWithTokenArray.h"
#include "Classes/layout/sizers/SizerMatrix.h"
#include "Classes/matrices/QVEWTAMatrix.h"
#include "Platform/Foundation/NSArray.h"
#include "Platform/Foundation/NSString.h"
#include "Platform/Host/HostDevice.h"
#include "Platform/UIKit/UIFont.h"
#include "QVLibrary/Classes/layout/QVStyleSheet.h"
#include "QVLibrary/Classes/layout/sizers/QVSizerString.h"
#include "QVLibrary/Classes/layout/sizers/QVSizerStringMultiline.h"
#include "QVLibrary/Classes/layout/views/QVRowView.h"

namespace {

const HostDeviceConfiguration kPhone{*HostDeviceModelNamed("phone375"), false, 2};

Ref<QVStyleSheet> phoneSheet() {
  HostSetCurrentDevice(kPhone);
  return alloc<QVStyleSheet>()->init();
}

// Digits and operators, as a calculator's lines are.
std::string calculatorText(std::size_t length) {
  const std::string pattern = "12.5+3×(4−7)÷9 ";
  std::string text;
  while (text.size() < length) text += pattern;
  return text.substr(0, length);
}

void BM_OneLineSizeOf20Characters(benchmark::State& state) {
  const auto sheet = phoneSheet();
  const auto text = NSString::stringWithString("1234567890+987654321");
  const auto sizer = alloc<QVSizerString>()->init();
  for (auto _ : state) benchmark::DoNotOptimize(sizer->sizeOfObjectWithStyleSheet(text, sheet));
}
BENCHMARK(BM_OneLineSizeOf20Characters);

void BM_MultilineShrinking5000Characters(benchmark::State& state) {
  const auto sheet = phoneSheet();
  const auto text = NSString::stringWithString(calculatorText(5000));
  CGFloat fontSize = 0;
  for (auto _ : state) {
    const auto sizer = cast<QVSizerStringMultiline>(alloc<QVSizerStringMultiline>()->init());
    benchmark::DoNotOptimize(sizer->sizeOfObjectWithStyleSheet(text, sheet));
    fontSize = sizer->cache()->font()->pointSize();
  }
  state.counters["fontSize"] = fontSize;  // 10: the text shrank as far as the sheet lets it
}
BENCHMARK(BM_MultilineShrinking5000Characters)->Unit(benchmark::kMillisecond);

// A named matrix's editable entries, as the matrix screens show them.
Ref<QVEWTAMatrix> matrixOfShortNumbers() {
  const auto matrix = QVEWTAMatrix::matrixWithRowsColumns(10, 10);
  for (int32_t i = 0; i < 10; ++i)
    for (int32_t j = 0; j < 10; ++j)
      matrix->setEntryAtRowColumn(alloc<ExpressionWithTokenArray>()->initWithString(std::to_string(i * 10 + j - 7)), i,
                                  j);
  return matrix;
}

void BM_Matrix10x10WithItsFrames(benchmark::State& state) {
  const auto sheet = phoneSheet();
  const auto matrix = matrixOfShortNumbers();
  for (auto _ : state) {
    const auto sizer = cast<SizerMatrix>(alloc<SizerMatrix>()->init());
    sizer->computeAllWithObjectStylesheet(matrix, sheet);
    for (int32_t i = 0; i < 10; ++i)
      for (int32_t j = 0; j < 10; ++j) benchmark::DoNotOptimize(sizer->frameOfEntryAtRowColumn(i, j));
  }
}
BENCHMARK(BM_Matrix10x10WithItsFrames)->Unit(benchmark::kMicrosecond);

void BM_RowOf20LabelsLaidOut(benchmark::State& state) {
  const auto sheet = phoneSheet();
  auto texts = NSMutableArray::array();
  for (int i = 0; i < 20; ++i) texts->addObject(NSString::stringWithString(std::to_string(i * 37) + "+"));
  const auto row = QVRowView::newWithParentStylesheetArray(nullptr, sheet, texts);
  for (auto _ : state) row->layoutSubviews();
}
BENCHMARK(BM_RowOf20LabelsLaidOut)->Unit(benchmark::kMicrosecond);

// The same size of a 40-character value, computed afresh and then from the cache.
void BM_MultilineComputation(benchmark::State& state) {
  const auto sheet = phoneSheet();
  const auto text = NSString::stringWithString(calculatorText(40));
  const auto sizer = cast<QVSizerStringMultiline>(alloc<QVSizerStringMultiline>()->init());
  for (auto _ : state) {
    sizer->clearCache();
    benchmark::DoNotOptimize(sizer->sizeOfObjectWithStyleSheet(text, sheet));
  }
}
BENCHMARK(BM_MultilineComputation)->Unit(benchmark::kMicrosecond);

void BM_MultilineCacheHit(benchmark::State& state) {
  const auto sheet = phoneSheet();
  const auto text = NSString::stringWithString(calculatorText(40));
  const auto sizer = alloc<QVSizerStringMultiline>()->init();
  sizer->sizeOfObjectWithStyleSheet(text, sheet);
  for (auto _ : state) benchmark::DoNotOptimize(sizer->sizeOfObjectWithStyleSheet(text, sheet));
}
BENCHMARK(BM_MultilineCacheHit);

}  // namespace
