/*
 * Loads a text resource of numbers into complex samples and keeps them in one process-wide table.
 * The first call of samples() reads the resource under the table's lock, and later calls return
 * the stored vector. Tests can swap or clear that vector under the same lock.
 */
#include "Classes/expression/RandomDoubles.h"

#include <fstream>
#include <mutex>
#include <sstream>
#include <string>

#include "Classes/expression/ExpressionTexts.h"
#include "Platform/Foundation/NSBundle.h"
#include "Platform/Foundation/NSNumberText.h"

namespace RandomDoubles {

namespace {

bool isSeparator(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

struct Table {
  std::mutex lock;
  // Empty optional means "not read yet"; an empty vector means the read found nothing and is not
  // repeated.
  std::optional<std::vector<ComplexDouble>> samples;
};

Table& table() {
  static Table shared;
  return shared;
}

std::vector<ComplexDouble> readResource() {
  auto bundle = NSBundle::mainBundle();
  if (!bundle) return {};
  const std::string path =
      bundle->pathForResourceOfType(ExpressionTexts::kRandomDoublesResource, ExpressionTexts::kRandomDoublesType);
  if (path.empty()) return {};
  std::ifstream file(path, std::ios::binary);
  if (!file) return {};
  std::ostringstream text;
  text << file.rdbuf();
  return samplesFromText(text.str());
}

}  // namespace

std::vector<ComplexDouble> samplesFromText(std::string_view text) {
  std::vector<ComplexDouble> result;
  if (text.empty()) return result;
  std::size_t start = 0;
  // The loop runs one step past the text to close the last piece. "1  2" gives 1, 0, 2, and a
  // trailing newline adds a final 0.
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i == text.size() || isSeparator(text[i])) {
      result.emplace_back(NSNumberText::readDouble(text.substr(start, i - start)), 0.0);
      start = i + 1;
    }
  }
  return result;
}

const std::vector<ComplexDouble>& samples() {
  auto& shared = table();
  std::lock_guard<std::mutex> guard(shared.lock);
  if (!shared.samples) shared.samples = readResource();
  // The reference outlives the lock, so it must not be kept across a call to
  // replaceSamplesForTesting.
  return *shared.samples;
}

void replaceSamplesForTesting(std::optional<std::vector<ComplexDouble>> samples) {
  auto& shared = table();
  std::lock_guard<std::mutex> guard(shared.lock);
  shared.samples = std::move(samples);
}

}  // namespace RandomDoubles
