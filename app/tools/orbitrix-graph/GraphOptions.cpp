/*
 * Turns the command line into a GraphOptions and later writes it into a Model. Parsing touches no
 * model: it checks the values and keeps them, with settings that were not given left empty.
 * applyTo then changes only the settings that were given, reads the resulting graph type back from
 * the model, and places the equations in the list that type uses. Because of this split the
 * options may come in any order, except that --heights follows its --equation and --y its --x.
 */
#include "GraphOptions.h"

#include <charconv>
#include <string_view>

#include "Classes/calculator/Model.h"
#include "Classes/expression/ExpressionList.h"
#include "Classes/expression/ExpressionWithTokenArray.h"
#include "Classes/expression/InequalityTokens.h"
#include "Classes/expression/Token.h"
#include "Classes/graphing/ExpressionWithLevelCurveHeightsList.h"
#include "Classes/graphing/LevelCurveHeights.h"
#include "Platform/Foundation/NSNumber.h"
#include "TokenLine.h"

const char* const kGraphUsage =
    "usage: orbitrix-graph [--device phone320|phone375|phone414|tablet] [--size WxH] [--scale N]\n"
    "                      [--type function|polar|parametric|implicit|inequality]\n"
    "                      [--window XMIN XMAX YMIN YMAX] [--equation TOKENS-JSON]...\n"
    "                      [--x TOKENS-JSON --y TOKENS-JSON]... [--inequality LEFT-JSON SIGN RIGHT-JSON]...\n"
    "                      [--heights H,H,...] [--functions N] [--angle radians|degrees]\n"
    "                      [--background white|black] [--polar-lines grid|web] [--trig-labels on|off]\n"
    "                      [--boundaries on|off] [--round-small on|off] [--graph-labels on|off]\n"
    "                      [--theta START END] [--t START END N] [--snapshot FILE.png]\n"
    "Draws one graph canvas (375x598 points at scale 2 on a phone375 unless told otherwise) with the\n"
    "model's first-launch settings changed by the options, and prints one line per item:\n"
    "  label TEXT X Y W H          each tick or polar label, its frame in canvas points\n"
    "  equation I graphed G complex C\n"
    "  degree-notice 0|1\n"
    "  alert TEXT                  each alert shown\n"
    "  draws N idle 0|1            the canvas's redraws until the loop rested, and whether it did in 10 s\n"
    "Equations are JSON arrays of token texts, as the keys insert them: [\"sin(\",\"x\",\")\"]. --equation\n"
    "sets y1, y2, ... (function graphs), r1, ... (polar) or f1, ... (implicit); --heights gives the\n"
    "latest implicit equation level curves at those heights. SIGN is one of ≥ > ≤ <. --theta is in\n"
    "the angle mode's unit.\n";

namespace {

// The whole text must be a number: 1.5x and an empty text fail. from_chars also reads nan and inf,
// so callers that need a range must test for it.
bool readDouble(std::string_view text, double& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size();
}

// A fraction is refused, since reading 2.5 stops at the point.
bool readInteger(std::string_view text, int& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size();
}

// Three answers: true for the first word, false for the second, empty for anything else, so that a
// wrong word is not taken for off.
std::optional<bool> readSwitch(std::string_view text, std::string_view on, std::string_view off) {
  if (text == on) return true;
  if (text == off) return false;
  return std::nullopt;
}

// On failure the reader's message, with its column, is already in error. Callers therefore return
// nullopt directly, as going through fail would overwrite it.
std::optional<std::vector<std::string>> readTokens(std::string_view text, std::string* error) {
  auto parsed = TokenLine::parse(std::string(text));
  if (!parsed.error.empty()) {
    *error = parsed.error;
    return std::nullopt;
  }
  return parsed.texts;
}

Ref<ExpressionWithTokenArray> entryOf(const std::vector<std::string>& texts) {
  auto tokens = NSMutableArray::array();
  for (const auto& text : texts) tokens->addObject(Token::tokenWithString(text));
  return alloc<ExpressionWithTokenArray>()->initWithTokenArray(tokens);
}

}  // namespace

// Walks the arguments once; each branch takes its values, and the first bad one ends the parse
// with a reason in error, which must not be null. A repeated setting replaces the earlier one,
// while equations, parametric pairs and inequalities add up.
std::optional<GraphOptions> GraphOptions::parse(int argc, char** argv, std::string* error) {
  GraphOptions o;
  std::vector<std::string> pendingX;
  bool havePendingX = false;
  // Answers the function's own return type, so a branch can record the reason and leave in one
  // statement.
  auto fail = [&](const std::string& why) -> std::optional<GraphOptions> {
    *error = why;
    return std::nullopt;
  };
  for (int i = 1; i < argc; ++i) {
    const std::string_view option = argv[i];
    // The values after the option; nothing when there are too few.
    auto values = [&](int n) -> std::optional<std::vector<std::string_view>> {
      // The last value needed is argv[i + n]. For --window at i = 3 with argc 7, i + 4 is 7 and
      // the option is refused, as only three values follow. Values are not checked for a leading
      // dash, so negative bounds such as -10 pass. On success i moves past them, and the loop's
      // own step reaches the next option.
      if (i + n >= argc) return std::nullopt;
      std::vector<std::string_view> out;
      for (int k = 1; k <= n; ++k) out.push_back(argv[i + k]);
      i += n;
      return out;
    };
    // option was taken before values moved i, so the message still names the option and not its
    // value.
    auto bad = [&](std::string_view what) {
      return fail("bad value for " + std::string(option) + ": " + std::string(what));
    };
    if (option == "--device") {
      auto v = values(1);
      if (!v) return fail("--device needs a name");
      auto model = HostDeviceModelNamed(std::string((*v)[0]));
      if (!model) return bad((*v)[0]);
      o.device.model = *model;
    } else if (option == "--size") {
      auto v = values(1);
      if (!v) return fail("--size needs WxH");
      const std::string_view text = (*v)[0];
      // Splits at the first x: in 375x598 it is at index 3, leaving 375 and 598.
      const size_t x = text.find('x');
      double w, h;
      // The range is written as a negated conjunction so that nan is refused too: every comparison
      // with it is false.
      if (x == std::string_view::npos || !readDouble(text.substr(0, x), w) || !readDouble(text.substr(x + 1), h) ||
          !(w >= 1 && w <= 4096 && h >= 1 && h <= 4096))
        return bad(text);
      o.canvas = CGSizeMake(w, h);
    } else if (option == "--scale") {
      auto v = values(1);
      double s;
      // The tests run left to right, so s is compared only once it has been read; nan fails here
      // as well.
      if (!v || !readDouble((*v)[0], s) || !(s > 0 && s <= 4)) return fail("--scale needs a number above 0, at most 4");
      o.device.scale = s;
    } else if (option == "--type") {
      auto v = values(1);
      if (!v) return fail("--type needs a graph type");
      // These numbers go unchanged to setGraphType, so they must agree with the model's graph type
      // constants that applyTo compares against.
      static const std::pair<std::string_view, int> kTypes[] = {
          {"function", 0}, {"polar", 1}, {"parametric", 2}, {"implicit", 3}, {"inequality", 4}};
      auto found = std::find_if(std::begin(kTypes), std::end(kTypes), [&](auto& t) { return t.first == (*v)[0]; });
      if (found == std::end(kTypes)) return bad((*v)[0]);
      o.graphType = found->second;
    } else if (option == "--window") {
      auto v = values(4);
      if (!v) return fail("--window needs XMIN XMAX YMIN YMAX");
      // Gathered apart, so the window is set only when all four bounds were read.
      std::vector<double> bounds(4);
      for (int k = 0; k < 4; ++k)
        if (!readDouble((*v)[k], bounds[k])) return bad((*v)[k]);
      o.window = bounds;
    } else if (option == "--equation") {
      auto v = values(1);
      if (!v) return fail("--equation needs TOKENS-JSON");
      auto tokens = readTokens((*v)[0], error);
      if (!tokens) return std::nullopt;
      o.equations.push_back(*tokens);
      // Keeps heights as long as equations, since applyTo uses one index for both. The empty entry
      // means that no heights were given for this equation.
      o.heights.emplace_back();
    } else if (option == "--x") {
      auto v = values(1);
      // A second --x before any --y is refused, as it would replace the one still waiting.
      if (!v || havePendingX) return fail("--x needs TOKENS-JSON and a --y after it");
      auto tokens = readTokens((*v)[0], error);
      if (!tokens) return std::nullopt;
      pendingX = *tokens, havePendingX = true;
    } else if (option == "--y") {
      auto v = values(1);
      if (!v || !havePendingX) return fail("--y needs TOKENS-JSON after a --x");
      auto tokens = readTokens((*v)[0], error);
      if (!tokens) return std::nullopt;
      // X and y are stored together, so applyTo can put both at the same index of the two
      // parametric lists.
      o.parametric.push_back({pendingX, *tokens});
      havePendingX = false;
    } else if (option == "--inequality") {
      auto v = values(3);
      if (!v) return fail("--inequality needs LEFT-JSON SIGN RIGHT-JSON");
      // The place in this array is the stored type: ≥ is 0, > is 1, ≤ is 2 and < is 3. Reordering
      // the signs would change the inequalities.
      static const std::string_view kSigns[] = {"≥", ">", "≤", "<"};
      auto sign = std::find(std::begin(kSigns), std::end(kSigns), (*v)[1]);
      if (sign == std::end(kSigns)) return bad((*v)[1]);
      // The right side is read only if the left was, so error keeps the left side's message.
      auto left = readTokens((*v)[0], error), right = left ? readTokens((*v)[2], error) : std::nullopt;
      if (!left || !right) return std::nullopt;
      o.inequalities.push_back({*left, *right, static_cast<int>(sign - std::begin(kSigns))});
    } else if (option == "--heights") {
      auto v = values(1);
      // Heights belong to the latest equation, so there must be one; this also makes the call to
      // back() below valid.
      if (!v || o.equations.empty()) return fail("--heights needs H,H,... after an --equation");
      std::vector<double> heights;
      std::string_view rest = (*v)[0];
      // Takes one number per pass: 1,2.5 gives 1 and leaves 2.5, which has no comma and is read
      // whole. An empty piece, as in 1,,2, is refused, while a comma at the very end just ends the
      // loop.
      while (!rest.empty()) {
        const size_t comma = rest.find(',');
        double h;
        if (!readDouble(rest.substr(0, comma), h)) return bad((*v)[0]);
        heights.push_back(h);
        rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
      }
      o.heights.back() = heights;
    } else if (option == "--functions") {
      auto v = values(1);
      int n;
      if (!v || !readInteger((*v)[0], n)) return fail("--functions needs an integer");
      o.functions = n;
    } else if (option == "--angle") {
      auto v = values(1);
      auto degrees = v ? readSwitch((*v)[0], "degrees", "radians") : std::nullopt;
      if (!degrees) return fail("--angle needs radians or degrees");
      o.angleMode = *degrees ? 1 : 0;
    } else if (option == "--background") {
      auto v = values(1);
      // The answer is stored within the test. A wrong word stores an empty value, but the parse
      // fails at once and o is dropped.
      if (!v || !(o.blackBackground = readSwitch((*v)[0], "black", "white")))
        return fail("--background needs white or black");
    } else if (option == "--polar-lines") {
      auto v = values(1);
      if (!v || !(o.polarWeb = readSwitch((*v)[0], "web", "grid"))) return fail("--polar-lines needs grid or web");
    } else if (option == "--trig-labels" || option == "--boundaries" || option == "--round-small" ||
               option == "--graph-labels") {
      // Four switches share this branch; the conditional below picks the member to set, with
      // --graph-labels as the remaining case.
      auto v = values(1);
      auto on = v ? readSwitch((*v)[0], "on", "off") : std::nullopt;
      if (!on) return fail(std::string(option) + " needs on or off");
      (option == "--trig-labels"   ? o.trigLabels
       : option == "--boundaries"  ? o.boundaries
       : option == "--round-small" ? o.roundSmall
                                   : o.graphLabels) = on;
    } else if (option == "--theta") {
      auto v = values(2);
      double a, b;
      if (!v || !readDouble((*v)[0], a) || !readDouble((*v)[1], b)) return fail("--theta needs START END");
      // Kept as typed, without a unit, because --angle may still follow; applyTo settles the unit.
      o.theta = std::pair{a, b};
    } else if (option == "--t") {
      auto v = values(3);
      double a, b;
      int n;
      if (!v || !readDouble((*v)[0], a) || !readDouble((*v)[1], b) || !readInteger((*v)[2], n))
        return fail("--t needs START END N");
      // Set together with tSamples, which applyTo dereferences whenever tRange is present.
      o.tRange = std::pair{a, b};
      o.tSamples = n;
    } else if (option == "--snapshot") {
      auto v = values(1);
      if (!v) return fail("--snapshot needs a file");
      o.snapshotPath = std::string((*v)[0]);
    } else {
      return fail("unknown option " + std::string(option));
    }
  }
  // Catches an --x left waiting at the end, which would otherwise be dropped silently.
  if (havePendingX) return fail("--x needs a --y after it");
  return o;
}

// An empty option leaves the model's own value alone. Settings go first because the angle mode and
// the graph type, read back from the model, steer the later steps.
void GraphOptions::applyTo(Model& model) const {
  if (graphType) model.setGraphType(*graphType);
  if (window) {
    model.setXMinForGraph((*window)[0]);
    model.setXMaxForGraph((*window)[1]);
    model.setYMinForGraph((*window)[2]);
    model.setYMaxForGraph((*window)[3]);
  }
  if (functions) model.setNEquationsForFunctionGraph(*functions);
  if (angleMode) model.setAngleMode(*angleMode);
  if (blackBackground) model.setGraphBackgroundIsBlack(*blackBackground);
  if (polarWeb) model.setPolarGraphLinesType(*polarWeb ? 1 : 0);
  if (trigLabels) model.setTrigLabelsForTrigFunctions(*trigLabels);
  if (boundaries) model.setDrawInequalityBoundaries(*boundaries);
  if (roundSmall) model.setRoundSmallPartsOfComplexNumbers(*roundSmall);
  if (graphLabels) model.setPutLabelsOnGraph(*graphLabels);
  if (theta) {
    // Asks the model, after --angle has been applied, so --theta 0 360 with --angle degrees goes
    // to the degree setters. Without --angle the mode the model already has decides.
    if (model.angleMode() == 1) {
      model.setThetaStartDegreesForPolarGraph(theta->first);
      model.setThetaEndDegreesForPolarGraph(theta->second);
    } else {
      model.setThetaStartForPolarGraph(theta->first);
      model.setThetaEndForPolarGraph(theta->second);
    }
  }
  if (tRange) {
    model.setTStartForParametricGraph(tRange->first);
    model.setTEndForParametricGraph(tRange->second);
    model.setNSamplesForParametricGraph(*tSamples);
  }

  // Read from the model and not from the option, which may be empty.
  const int type = model.graphType();
  // The explicit Ref gives the branches of the conditional a common type. Function, parametric and
  // inequality graphs all take the last branch.
  Ref<ExpressionList> list = type == Model::kPolarGraph      ? model.polarR()
                             : type == Model::kImplicitGraph ? Ref<ExpressionList>(model.impliedFunctions())
                                                             : model.equations();
  for (size_t i = 0; i < equations.size(); ++i) {
    list->setExpressionAtIndexToExpressionWithTokenArrayCheckForRecursion(static_cast<NSInteger>(i),
                                                                          entryOf(equations[i]), false);
    // Heights given for any other graph type are passed over without a message.
    if (!heights[i] || type != Model::kImplicitGraph) continue;
    auto levels = model.impliedFunctions()->levelCurveHeightsAtIndex(static_cast<NSInteger>(i));
    if (!levels) continue;
    auto array = NSMutableArray::array();
    for (double h : *heights[i]) array->addObject(NSNumber::numberWithDouble(h));
    levels->setLevelCurves(true);
    levels->setMode(1);
    levels->setHeightArray(array);
  }
  // The pairs are stored whatever the graph type is, pair i at index i of both lists.
  for (size_t i = 0; i < parametric.size(); ++i) {
    model.parametricX()->setExpressionAtIndexToExpressionWithTokenArrayCheckForRecursion(
        static_cast<NSInteger>(i), entryOf(parametric[i].x), false);
    model.parametricY()->setExpressionAtIndexToExpressionWithTokenArrayCheckForRecursion(
        static_cast<NSInteger>(i), entryOf(parametric[i].y), false);
  }
  // The four inequalities a first launch makes.
  auto stored = model.inequalityArray();
  if (!stored) {
    stored = NSMutableArray::array();
    model.setInequalityArray(stored);
  }
  while (stored->count() < 4) stored->addObject(alloc<InequalityTokens>()->init());
  // Given inequalities replace the stored ones from the front, and any beyond the stored count are
  // appended. With four stored, two options leave indexes 2 and 3 as they were, and a fifth option
  // lands at index 4.
  for (size_t i = 0; i < inequalities.size(); ++i) {
    auto inequality = alloc<InequalityTokens>()->initWithLeftRightType(
        entryOf(inequalities[i].left), entryOf(inequalities[i].right), inequalities[i].type);
    if (i < stored->count())
      stored->replaceObjectAtIndexWithObject(i, inequality);
    else
      stored->addObject(inequality);
  }
}
