/*
 * Joins a fixed word list with the names from three function tables and draws from it by random
 * index. A Generator builds the list once and keeps one engine with a fixed seed, so what next()
 * returns depends on how many calls came before it.
 */
#pragma once
// Random token arrays from the whole vocabulary, the same sequence on every run: the parser and
// the compiled evaluation are both run over them.

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "Classes/expression/FunctionTables.h"

namespace random_token_arrays {

// Words are drawn by position, so adding, removing or moving one changes the arrays that follow.
inline std::vector<std::string> vocabulary() {
  std::vector<std::string> words = {
      "0",        "1",
      "2",        "3",
      "4",        "5",
      "6",        "7",
      "8",        "9",
      ".",        "E",
      "sig",      "i",
      "e",        "π",
      "x",        "t",
      "θ",        "y",
      "(",        ")",
      ",",        "",
      "+",        "-",
      "*",        "/",
      "^",        "N",
      "_",        "≥",
      "<",        "@k1",
      "@k",       "y1(",
      "compose(", "conditional(",
      "c=3",      "G=6.674(3)",
      "zz",       "9999999999",
      "1E308",    "0.0000001",
  };
  for (const auto& entry : FunctionTables::univarTokensBeforeUserFunctions()) words.emplace_back(entry.token);
  for (const auto& entry : FunctionTables::univarTokensAfterUserFunctions()) words.emplace_back(entry.token);
  for (const auto& entry : FunctionTables::bivarAlphaTokens()) words.emplace_back(entry.token);
  return words;
}

// Arrays of 0 to 23 tokens.
class Generator {
 public:
  std::vector<std::string> next() {
    // The standard fixes the output of mt19937 but not that of its distributions, hence the plain
    // remainder: a draw of 50 gives 2 tokens, one of 48 an empty array.
    const size_t length = generator_() % 24;
    std::vector<std::string> texts;
    for (size_t i = 0; i < length; ++i) texts.push_back(words_[generator_() % words_.size()]);
    return texts;
  }

 private:
  std::vector<std::string> words_ = vocabulary();
  std::mt19937 generator_{20261219};
};

}  // namespace random_token_arrays
