// Saving and loading a full application model: 50 equations, 50 constants, 25 history entries,
// ten 4 × 4 named matrices, 25 matrix calculations and ten statistics datasets of 1000 values.
// BM_SaveFullModel is the whole save (the converter's file, the archive, and the atomic write with
// its two flushes to disk); BM_EncodeFullModel the archive alone; BM_LoadFullModel a launch's load.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "Classes/calculator/Model.h"
#include "Classes/expression/ExpressionList.h"
#include "Classes/expression/ExpressionWithTokenArray.h"
#include "Classes/expression/NamedExpressionList.h"
#include "Classes/expression/Token.h"
#include "Classes/matrices/Calculation.h"
#include "Classes/matrices/CalculationList.h"
#include "Classes/matrices/MatrixList.h"
#include "Classes/matrices/QVEWTAMatrix.h"
#include "Classes/statistics/HXStatDataset.h"
#include "Classes/statistics/HXStatDatasetAndFriends.h"
#include "Classes/statistics/HXStatDatasetDataColumn.h"
#include "Classes/statistics/HXStatModel.h"
#include "Platform/Foundation/NSKeyedArchiver.h"

namespace {

Ref<ExpressionWithTokenArray> entry(const std::string& text) {
  return alloc<ExpressionWithTokenArray>()->initWithString(text);
}

void fill(const Ref<ExpressionList>& list, const std::string& text, NSInteger count) {
  for (NSInteger i = 0; i < count; ++i) {
    list->setExpressionAtIndexToExpressionWithTokenArrayCheckForRecursion(i, entry(text + " + " + std::to_string(i)),
                                                                          false);
  }
}

// A private Documents folder holding the archive of a full model.
struct FullModel {
  FullModel() {
    char pattern[] = "/tmp/orbitrix-model-bench-XXXXXX";
    documents = mkdtemp(pattern);
    setenv("ORBITRIX_DOCUMENTS", documents.c_str(), 1);
    model = Model::installFreshModelForTesting();
    model->load();
    fill(model->equations(), "3 * x ^ 2 - sin( x )", 50);
    fill(model->constants(), "6.02214076 * 10 ^ 23", 50);
    for (int i = 0; i < 25; ++i)
      model->history()->addExpressionTokenArray(entry("12 * " + std::to_string(i) + " / 7")->tokenArray());
    for (NSInteger m = 0; m < 10; ++m) {
      auto matrix = model->matrices()->matrixAtIndex(m);
      matrix->resetWithNRowsNColumns(4, 4);
      for (int32_t r = 0; r < 4; ++r) {
        for (int32_t c = 0; c < 4; ++c) matrix->setEntryAtRowColumn(entry(std::to_string(r * 4 + c) + " / 3"), r, c);
      }
    }
    for (NSInteger i = 0; i < 25; ++i) {
      model->matrixHistory()->addCalculation(alloc<Calculation>()->initWithParentInputObjectOutputObject(
          model->matrixHistory(), entry("A * B"), QVEWTAMatrix::identityMatrixWithSize(4)));
    }
    for (NSInteger d = 0; d < 10; ++d) {
      auto column = model->statModel()->datasetAndFriendsAtIndex(d)->dataset()->columnAtIndex(0);
      for (NSUInteger row = 0; row < 1000; ++row) {
        column->datumAtIndex(row)->insertToken(Token::tokenWithString(std::to_string(row * 7 % 1000) + ".5"));
      }
    }
    model->save();
    // A full archive must read back whole, or the figures mean nothing.
    auto reader = model->qvUnarchiverWithDataAtFilePath();
    if (!reader || reader->decodingFailed()) {
      std::fprintf(stderr, "the full archive does not read back: %s\n",
                   reader ? reader->failureReason().c_str() : "no file");
    }
  }
  ~FullModel() {
    std::error_code ec;
    std::filesystem::remove_all(documents, ec);
  }
  std::string documents;
  Ref<Model> model;
};

FullModel& fullModel() {
  static FullModel full;
  return full;
}

void BM_SaveFullModel(benchmark::State& state) {
  auto& full = fullModel();
  for (auto _ : state) full.model->save();
  std::ifstream file(full.documents + "/Calculator archive", std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  state.counters["archive bytes"] = static_cast<double>(bytes.size());
  // The object count stands in the binary list's trailer.
  uint64_t objects = 0;
  for (std::size_t i = bytes.size() - 24; bytes.size() >= 32 && i < bytes.size() - 16; ++i) {
    objects = objects << 8 | static_cast<uint8_t>(bytes[i]);
  }
  state.counters["list objects"] = static_cast<double>(objects);
}
BENCHMARK(BM_SaveFullModel)->Unit(benchmark::kMillisecond);

// The archive alone, without the converter's file or the write to disk.
void BM_EncodeFullModel(benchmark::State& state) {
  auto& full = fullModel();
  for (auto _ : state) {
    auto archiver = alloc<NSKeyedArchiver>()->initRequiringSecureCoding(false);
    full.model->encodeWithCoder(*archiver);
    archiver->finishEncoding();
    benchmark::DoNotOptimize(archiver->archiveBytes().data());
  }
}
BENCHMARK(BM_EncodeFullModel)->Unit(benchmark::kMillisecond);

void BM_LoadFullModel(benchmark::State& state) {
  fullModel();
  for (auto _ : state) {
    auto model = Model::installFreshModelForTesting();
    model->load();
    benchmark::DoNotOptimize(model->statModel());
  }
}
BENCHMARK(BM_LoadFullModel)->Unit(benchmark::kMillisecond);

}  // namespace
