/*
 * Makes random expressions from a text that lists constants and patterns. A "%%" line divides the
 * text: what precedes it fills a table of constants under one-character keys, and what follows
 * fills a list of levels with their pattern lines. To make an expression, a line is drawn from the
 * wanted level, its references to levels are replaced by further drawn lines, and the result is
 * cut at spaces into tokens, with keys giving way to drawn constants. Loading runs from top to
 * bottom, and that order matters, since a constant line can reuse keys defined above it.
 */
#include "Classes/graphing/PatternedExpressionGenerator.h"

#include "Classes/expression/Expression.h"
#include "Classes/expression/ExpressionTexts.h"
#include "Classes/expression/ExpressionWithTokenArray.h"
#include "Classes/expression/Token.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/Foundation/NSDictionary.h"
#include "Platform/Foundation/NSIndexSet.h"
#include "Platform/Foundation/NSString.h"
#include "QVLibrary/Classes/foundation/NSArray_QVAdditions.h"
#include "QVLibrary/Classes/foundation/NSIndexSet_QVAdditions.h"
#include "QVLibrary/Classes/foundation/QVRandomSource.h"
#include "QVLibrary/Classes/foundation/QVSoftAssertion.h"

namespace {
std::string trimmed(const std::string& text) {
  const char* space = " \t\r\n\f\v";
  const auto first = text.find_first_not_of(space);
  // Blank text has to leave here, as substr would throw for a start of npos.
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(space) - first + 1);
}

// Keeps empty pieces, so "a;;b" gives "a", "" and "b", and an empty text gives one empty piece.
// Callers skip the blanks themselves.
std::vector<std::string> split(const std::string& text, char separator) {
  std::vector<std::string> pieces;
  size_t start = 0;
  while (true) {
    const size_t found = text.find(separator, start);
    pieces.push_back(text.substr(start, found == std::string::npos ? std::string::npos : found - start));
    if (found == std::string::npos) return pieces;
    start = found + 1;
  }
}

std::vector<std::string> meaningfulLines(const std::string& text) {
  std::vector<std::string> lines;
  std::string line;
  auto take = [&] {
    const std::string kept = trimmed(line);
    // The test comes after trimming, so an indented "#" also marks a comment line; a "#" further
    // along is kept as text.
    if (!kept.empty() && kept[0] != '#') lines.push_back(kept);
    line.clear();
  };
  for (const char c : text) {
    // A "\r\n" pair ends a line twice, but the second is empty and is dropped.
    if (c == '\n' || c == '\r') {
      take();
    } else {
      line += c;
    }
  }
  // Takes the last line when the text does not end in a line break.
  take();
  return lines;
}

// The group catches a set of level numbers written with digits, spaces and hyphens, and the
// closing space is part of the match. The static pattern is built once and outlives the regex
// iterators, which keep a pointer to it.
const std::regex& levelReferencePattern() {
  static const std::regex pattern("fLevel ([0-9 \\-]+) ");
  return pattern;
}

Ref<ExpressionWithTokenArray> hidden(const Ref<NSMutableArray>& tokens) {
  auto entry = alloc<ExpressionWithTokenArray>()->initWithTokenArray(tokens);
  auto attributes = entry->attributeDictionary();
  attributes->setObjectForKey(NSString::stringWithString("Mystery Function"),
                              ExpressionTexts::kToInputDisplayStringAttribute);
  attributes->setObjectForKey(NSString::stringWithString("2"), "graphLineWidthMultiplier");
  return entry;
}
}  // namespace

// --- ConstantExpressionRandomizer ---

Ref<ConstantExpressionRandomizer> ConstantExpressionRandomizer::initWithArray(
    const std::vector<std::string>& constantLines) {
  super::init();
  for (const auto& line : constantLines) {
    const size_t semicolon = line.find(';');
    if (!checkCondition(semicolon != std::string::npos)) continue;
    // Only the first character names the list; anything else before the semicolon is ignored.
    const std::string key = line.substr(0, 1);
    auto constants = NSMutableArray::array();
    for (const auto& rawItem : split(line.substr(semicolon + 1), ';')) {
      const std::string item = trimmed(rawItem);
      if (item.empty()) continue;
      // An item that equals an earlier key brings in that key's whole list: after "a;1;2", the
      // line "b;a;3" stores 1, 2 and 3 under b. A key defined further down is not known yet and is
      // parsed as an expression instead.
      if (auto earlier = constantsForKey(item)) {
        constants->addObjectsFromArray(earlier);
        continue;
      }
      auto constant = alloc<ExpressionWithTokenArray>()->initWithString(item);
      auto parsed = constant->expression();
      if (parsed && parsed->isSane()) constants->addObject(constant);
    }
    // A repeated key replaces the earlier list, though lines already read keep the constants they
    // took from it.
    contentDictionary_[key] = constants;
  }
  return self<ConstantExpressionRandomizer>();
}

Ref<NSMutableArray> ConstantExpressionRandomizer::constantsForKey(const std::string& key) const {
  const auto found = contentDictionary_.find(key);
  return found == contentDictionary_.end() ? nullptr : found->second;
}

// An unknown key and a key whose items were all rejected both report an error and give null.
Ref<ExpressionWithTokenArray> ConstantExpressionRandomizer::randomExpressionForKey(const std::string& key) const {
  auto constants = constantsForKey(key);
  if (!constants || constants->count() == 0) {
    reportErrorCondition();
    return nullptr;
  }
  return cast<ExpressionWithTokenArray>(NSArray_QVAdditions::qvRandomObject(constants));
}

// --- PatternExpressionGeneratorForOneLevel ---

Ref<PatternExpressionGeneratorForOneLevel> PatternExpressionGeneratorForOneLevel::initWithLevelName(
    const std::string& name) {
  super::init();
  levelName_ = name;
  return self<PatternExpressionGeneratorForOneLevel>();
}

std::optional<std::string> PatternExpressionGeneratorForOneLevel::randomLine() const {
  // Also keeps the remainder below from dividing by zero.
  if (lineArray_.empty()) return std::nullopt;
  return lineArray_[QVRandomSource::random32() % lineArray_.size()];
}

// --- PatternedExpressionGenerator ---

Ref<PatternedExpressionGenerator> PatternedExpressionGenerator::initWithString(const std::string& text) {
  super::init();
  const auto lines = meaningfulLines(text);
  size_t separator = 0;
  while (separator < lines.size() && lines[separator] != "%%") ++separator;
  // Without a separator every line is read as a constant line and the loop below does not run, so
  // there are no levels.
  checkCondition(separator < lines.size());
  constantRandomizer_ = alloc<ConstantExpressionRandomizer>()->initWithArray(
      std::vector<std::string>(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(separator)));
  for (size_t i = separator + 1; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    // Levels are numbered by their order in the text, from 0, whatever number the name carries.
    // Lines before the first level heading are dropped.
    if (line.rfind("Level", 0) == 0) {
      levels_.push_back(alloc<PatternExpressionGeneratorForOneLevel>()->initWithLevelName(line));
    } else if (!levels_.empty()) {
      levels_.back()->addLine(line);
    }
  }
  return self<PatternedExpressionGenerator>();
}

std::vector<std::string> PatternedExpressionGenerator::levelNames() const {
  std::vector<std::string> names;
  for (const auto& level : levels_) names.push_back(level->levelName());
  return names;
}

std::optional<std::string> PatternedExpressionGenerator::randomRawPatternAtLevel(NSInteger level) const {
  if (level < 0 || level > maximumLevel()) {
    reportErrorCondition();
    return std::nullopt;
  }
  auto line = levels_[static_cast<size_t>(level)]->randomLine();
  checkCondition(line.has_value());
  return line;
}

// Each round replaces the references present at its start; those brought in by a replacement wait
// for the next round. The limit on rounds ends levels that refer to themselves, and references
// still left then stay in the text.
std::string PatternedExpressionGenerator::preprocessPatternMaxDepth(const std::string& pattern, int maxDepth) const {
  std::string text = pattern;
  for (int depth = maxDepth; depth >= 1; --depth) {
    std::vector<std::smatch> matches;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), levelReferencePattern());
         it != std::sregex_iterator(); ++it) {
      matches.push_back(*it);
    }
    if (matches.empty()) break;
    std::string next = text;
    bool changed = false;
    // The matches point into text, so the edits go to a copy, and working from the back keeps the
    // earlier positions valid.
    for (auto match = matches.rbegin(); match != matches.rend(); ++match) {
      auto levels = NSIndexSet_QVAdditions::qvIndexSetWithString((*match)[1].str());
      if (!levels || levels->count() == 0) continue;
      const NSUInteger level = NSIndexSet_QVAdditions::qvRandomIndex(levels);
      auto replacement = randomRawPatternAtLevel(static_cast<NSInteger>(level));
      if (!replacement) continue;  // a reference to a missing or empty level stays as text
      // The match swallowed its closing space, so one is put back: if level 0 draws "a", "fLevel 0
      // + x" becomes "a + x". It also lets a reference at the end of the drawn line match in the
      // next round.
      next.replace(static_cast<size_t>(match->position(0)), static_cast<size_t>(match->length(0)), *replacement + " ");
      changed = true;
    }
    text = next;
    if (!changed) break;
  }
  return text;
}

Ref<ExpressionWithTokenArray> PatternedExpressionGenerator::randomExpressionAtLevel(NSInteger level) const {
  auto tokens = NSMutableArray::array();
  auto pattern = randomRawPatternAtLevel(level);
  // A failed draw still returns an entry, with no tokens, so callers do not get null.
  if (!pattern) return hidden(tokens);
  for (const auto& rawPiece : split(preprocessPatternMaxDepth(*pattern, kMaxDepth), ' ')) {
    const std::string piece = trimmed(rawPiece);
    if (piece.empty()) continue;
    if (constantRandomizer_->isKey(piece)) {
      if (auto constant = constantRandomizer_->randomExpressionForKey(piece))
        tokens->addObjectsFromArray(constant->copyTokenArray());
    } else {
      tokens->addObject(Token::tokenWithString(piece));
    }
  }
  // A drawn constant that begins with "-" after a "+" of the pattern reads as a subtraction.
  for (NSUInteger i = tokens->count(); i-- > 1;) {
    auto token = tokens->objectAtIndex<Token>(i);
    auto before = tokens->objectAtIndex<Token>(i - 1);
    if (token && before && token->internalRepresentation() == "-" && before->internalRepresentation() == "+") {
      // The minus slides down to i - 1, which the next pass examines, so "+ + -" shrinks to a
      // single "-".
      tokens->removeObjectAtIndex(i - 1);
    }
  }
  return hidden(tokens);
}

NS_REGISTER_CLASS(ConstantExpressionRandomizer);
NS_REGISTER_CLASS(PatternExpressionGeneratorForOneLevel);
NS_REGISTER_CLASS(PatternedExpressionGenerator);
