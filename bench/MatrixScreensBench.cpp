// The matrix screens' heavy paths on phone375 at scale 2, against the 8 ms frame of
// bench/ScreenRedraw.cpp: the matrix calculator redrawn in full with 25 history rows of 5 × 5 complex
// results (table reloaded, rows measured, laid out and drawn); one key typed on the entry screen of a
// 5 × 5 matrix (reload, measure, lay out, draw); and one "+" in the transformation explorer (the
// matrix stepped, the picture transformed and drawn with its grid and segment).
#include <benchmark/benchmark.h>

#include <functional>

#include "Classes/expression/ExpressionWithTokenArray.h"
#include "Classes/expression/QVComplexMatrix.h"
#include "Classes/layout/views/CalculatorSizableObjectFactory.h"
#include "Classes/matrices/Calculation.h"
#include "Classes/matrices/CalculationList.h"
#include "Classes/matrices/MatrixList.h"
#include "Classes/matrices/QVEWTAMatrix.h"
#include "Classes/matrices/editor/MatrixEntryViewController.h"
#include "Classes/matrices/explorer/AdjustableNumberMatrixEntryView.h"
#include "Classes/matrices/explorer/TransformationExplorerViewController.h"
#include "Classes/matrices/history/CalculationListTableViewManager.h"
#include "Classes/matrices/history/MatrixCalculatorViewController.h"
#include "Platform/Foundation/NSString.h"
#include "Platform/UIKit/UINavigationController.h"
#include "Platform/UIKit/UITableView.h"
#include "bench/BenchPhoneScreen.h"

namespace {
struct Screen : BenchPhoneScreen {
  Screen() { QVSizableObjectFactory::setFactory(alloc<CalculatorSizableObjectFactory>()); }
  void show(const Ref<UIViewController>& screen) {
    window->setRootViewController(alloc<UINavigationController>()->initWithRootViewController(screen));
    window->layoutPass();
  }
  void layOutAndDraw() {
    window->layoutPass();
    draw();
  }
};

// The first view of class T in the tree under view, depth first.
template <class T>
Ref<T> firstViewOfClass(const Ref<UIView>& view) {
  if (auto found = cast<T>(view)) return found;
  for (const auto& child : view ? view->subviews() : std::vector<Ref<UIView>>{}) {
    if (auto found = firstViewOfClass<T>(child)) return found;
  }
  return nullptr;
}

Ref<QVComplexMatrix> complexMatrix5x5(int seed) {
  std::vector<std::vector<ComplexDouble>> rows(5);
  for (int i = 0; i < 5; ++i)
    for (int j = 0; j < 5; ++j) rows[i].push_back(ComplexDouble(seed + i * 0.25 - j, 1.5 * j - i / 3.0));
  return QVComplexMatrix::matrixWithRows(rows);
}

void fillHistoryWithComplexResults() {
  auto history = Model::m()->matrixHistory();
  for (int n = 0; n < CalculationList::maxCalculations(); ++n) {
    auto input = alloc<ExpressionWithTokenArray>()->initWithString("A*B");
    history->addCalculation(
        alloc<Calculation>()->initWithParentInputObjectOutputObject(nullptr, input, complexMatrix5x5(n)));
  }
}

void BM_RedrawMatrixCalculatorWith25ComplexRows(benchmark::State& state) {
  Screen screen;
  fillHistoryWithComplexResults();
  auto calculator = alloc<MatrixCalculatorViewController>()->init();
  screen.show(calculator);
  auto manager = calculator->calculationListTableViewManager();
  for (auto _ : state) {
    manager->qvReloadTableView();
    manager->qvScrollToEndAnimated(false);
    screen.layOutAndDraw();
    benchmark::ClobberMemory();
  }
  state.counters["rows"] = static_cast<double>(manager->tableView()->numberOfRowsInSection(0));
}
BENCHMARK(BM_RedrawMatrixCalculatorWith25ComplexRows)->Unit(benchmark::kMillisecond);

// The same screen drawn again without a reload: the frame alone.
void BM_DrawMatrixCalculatorWith25ComplexRows(benchmark::State& state) {
  Screen screen;
  fillHistoryWithComplexResults();
  auto calculator = alloc<MatrixCalculatorViewController>()->init();
  screen.show(calculator);
  calculator->calculationListTableViewManager()->qvScrollToEndAnimated(false);
  screen.layOutAndDraw();
  for (auto _ : state) {
    screen.draw();
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_DrawMatrixCalculatorWith25ComplexRows)->Unit(benchmark::kMillisecond);

void BM_KeyOnTheEntryScreenOfA5x5Matrix(benchmark::State& state) {
  Screen screen;
  auto matrix = Model::m()->matrices()->matrixWithName("A");
  while (matrix->nRows() < 5) matrix->addRow();
  while (matrix->nColumns() < 5) matrix->addColumn();
  auto entry = alloc<MatrixEntryViewController>()->initWithMatrix(matrix);
  screen.show(entry);
  bool typed = false;
  for (auto _ : state) {
    // A digit, then its deletion, so that every frame measures the same matrix.
    typed = !typed;
    entry->qvHandleUserInputWithObject(NSString::stringWithString(typed ? "7" : "del"));
    screen.layOutAndDraw();
    benchmark::ClobberMemory();
  }
  state.counters["entries"] = static_cast<double>(matrix->nRows() * matrix->nColumns());
}
BENCHMARK(BM_KeyOnTheEntryScreenOfA5x5Matrix)->Unit(benchmark::kMillisecond);

void BM_OnePlusInTheExplorer(benchmark::State& state) {
  Screen screen;
  auto explorer = alloc<TransformationExplorerViewControllerLinear>()->initByName();
  screen.show(explorer);
  bool up = false;
  for (auto _ : state) {
    // "+" then "-" on the first entry, so that the matrix stays within the buttons' range.
    up = !up;
    auto adjustable = firstViewOfClass<AdjustableNumberMatrixEntryView>(explorer->view());
    if (!adjustable) {
      state.SkipWithError("no adjustable entry");
      break;
    }
    if (up)
      adjustable->incrementButtonPressed(nullptr);
    else
      adjustable->decrementButtonPressed(nullptr);
    screen.layOutAndDraw();
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_OnePlusInTheExplorer)->Unit(benchmark::kMillisecond);
}  // namespace
