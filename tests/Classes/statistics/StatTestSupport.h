#pragma once
// Test support for the statistics model: a fresh application model per test (cells parse against
// its settings), cells typed from texts, archive round trips, and a stand-in that writes any keys
// under any registered class name, to make old and damaged archives.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "Classes/calculator/Model.h"
#include "Classes/expression/ExpressionWithTokenArray.h"
#include "Classes/expression/Token.h"
#include "Classes/statistics/HXStatDataset.h"
#include "Classes/statistics/HXStatDatasetDataColumn.h"
#include "Platform/Foundation/NSArray.h"
#include "Platform/Foundation/NSCoder.h"
#include "Platform/Foundation/NSData.h"
#include "Platform/Foundation/NSKeyedArchiver.h"
#include "Platform/Foundation/NSKeyedUnarchiver.h"
#include "tests/support/RoundTrip.h"

namespace stat_test {

class StatTest : public ::testing::Test {
 protected:
  void SetUp() override { Model::installFreshModelForTesting(); }
  void TearDown() override { Model::installFreshModelForTesting(); }
};

// Types the tokens into the cell at the row of the column.
inline void type(const Ref<HXStatDatasetDataColumn>& column, NSUInteger row, const std::vector<std::string>& tokens) {
  auto cell = column->datumAtIndex(row);
  for (const auto& text : tokens) cell->insertToken(Token::tokenWithString(text));
}

// The cell's tokens as texts; {"<none>"} when the cell does not exist.
inline std::vector<std::string> tokensOf(const Ref<ExpressionWithTokenArray>& cell) {
  if (!cell) return {"<none>"};
  std::vector<std::string> texts;
  const auto tokens = cell->tokenArray();
  for (const auto& token : *tokens) texts.push_back(token->description());
  return texts;
}

// Every cell of every column, as token texts.
inline std::vector<std::vector<std::vector<std::string>>> contentsOf(const Ref<HXStatDataset>& dataset) {
  std::vector<std::vector<std::vector<std::string>>> columns;
  for (NSUInteger c = 0; c < dataset->nColumns(); ++c) {
    auto column = dataset->existingColumnAtIndex(static_cast<NSInteger>(c));
    std::vector<std::vector<std::string>> cells;
    for (NSUInteger r = 0; r < column->count(); ++r) cells.push_back(tokensOf(column->existingDatumAtIndex(r)));
    columns.push_back(cells);
  }
  return columns;
}

inline Ref<NSData> archive(const Ref<NSObject>& root) { return NSKeyedArchiver::archivedDataWithRootObject(root); }

// Writes the given keys under a class name of its choosing, so that an archive can hold exactly
// what an old version or a damaged file would.
class ArchiveStandIn : public NSObject {
 public:
  using Value = std::variant<Ref<NSObject>, NSInteger, double, bool>;
  ArchiveStandIn(std::string name, std::vector<std::pair<std::string, Value>> entries)
      : name_(std::move(name)), entries_(std::move(entries)) {}
  const std::string& className() const override { return name_; }
  bool supportsCoding() const override { return true; }
  void encodeWithCoder(NSCoder& coder) const override {
    for (const auto& [key, value] : entries_) {
      if (auto object = std::get_if<Ref<NSObject>>(&value)) coder.encodeObjectForKey(*object, key);
      if (auto integer = std::get_if<NSInteger>(&value)) coder.encodeIntegerForKey(*integer, key);
      if (auto real = std::get_if<double>(&value)) coder.encodeDoubleForKey(*real, key);
      if (auto flag = std::get_if<bool>(&value)) coder.encodeBoolForKey(*flag, key);
    }
  }

 private:
  std::string name_;
  std::vector<std::pair<std::string, Value>> entries_;
};

inline Ref<ArchiveStandIn> standIn(std::string name,
                                   std::vector<std::pair<std::string, ArchiveStandIn::Value>> entries) {
  return alloc<ArchiveStandIn>(std::move(name), std::move(entries));
}

}  // namespace stat_test
