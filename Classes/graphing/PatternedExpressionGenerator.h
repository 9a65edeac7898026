#pragma once
// Random functions for the guessing game, made from a text of constant lists and numbered levels of
// patterns. A pattern is a run of token texts separated by single spaces, where a one-character
// constant key stands for a random constant of that key and "fLevel <set> " for a random pattern of
// one of the levels in the set (for example "fLevel 0-2 5 ").
//
// The text: lines trimmed, blank lines and lines beginning "#" dropped; constant lines up to a line
// "%%", level lines after it. A constant line is "key ; item ; item …" (an item equal to an earlier
// key adds all of that key's constants). Among the level lines, one beginning "Level" opens the next
// level and every other line is a pattern of the level opened last.

#include <map>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "Platform/Foundation/NSArray.h"
#include "Platform/Foundation/NSObject.h"

class ExpressionWithTokenArray;

// The constants that each one-character key may stand for.
class ConstantExpressionRandomizer : public NSObject {
  NS_CLASS(ConstantExpressionRandomizer, NSObject)
 public:
  Ref<ConstantExpressionRandomizer> initWithArray(const std::vector<std::string>& constantLines);
  // The constants of a key, nil for a key that has none.
  Ref<NSMutableArray> constantsForKey(const std::string& key) const;
  bool isKey(const std::string& piece) const { return contentDictionary_.count(piece) > 0; }
  // A random constant of the key; nil for a key without constants (reported).
  Ref<ExpressionWithTokenArray> randomExpressionForKey(const std::string& key) const;

 private:
  std::map<std::string, Ref<NSMutableArray>> contentDictionary_;
};

class PatternExpressionGeneratorForOneLevel : public NSObject {
  NS_CLASS(PatternExpressionGeneratorForOneLevel, NSObject)
 public:
  Ref<PatternExpressionGeneratorForOneLevel> initWithLevelName(const std::string& name);
  void addLine(const std::string& line) { lineArray_.push_back(line); }
  const std::string& levelName() const { return levelName_; }
  const std::vector<std::string>& lineArray() const { return lineArray_; }
  // A random pattern; none for a level without patterns.
  std::optional<std::string> randomLine() const;

 private:
  std::string levelName_;
  std::vector<std::string> lineArray_;
};

class PatternedExpressionGenerator : public NSObject {
  NS_CLASS(PatternedExpressionGenerator, NSObject)
 public:
  // How many passes resolve level references when a function is made.
  static constexpr int kMaxDepth = 5;

  Ref<PatternedExpressionGenerator> initWithString(const std::string& text);

  // The highest level number; -1 when the text defines none.
  NSInteger maximumLevel() const { return static_cast<NSInteger>(levels_.size()) - 1; }
  std::vector<std::string> levelNames() const;
  Ref<ConstantExpressionRandomizer> constantRandomizer() const { return constantRandomizer_; }
  const std::vector<Ref<PatternExpressionGeneratorForOneLevel>>& levelPatternExpressionGeneratorArray() const {
    return levels_;
  }

  // A random pattern of the level, as written; none (reported) for a missing or empty level.
  std::optional<std::string> randomRawPatternAtLevel(NSInteger level) const;
  // The text with its level references replaced, through at most maxDepth passes.
  std::string preprocessPatternMaxDepth(const std::string& pattern, int maxDepth) const;
  // A new hidden entry made from a random pattern of the level. A missing or empty level gives an
  // entry without tokens that still carries the hiding attributes.
  Ref<ExpressionWithTokenArray> randomExpressionAtLevel(NSInteger level) const;

 private:
  Ref<ConstantExpressionRandomizer> constantRandomizer_;
  std::vector<Ref<PatternExpressionGeneratorForOneLevel>> levels_;
};
