// The size tool, run as a program on tables of requests: one answer line per request, exact under
// the fixed-width measurer (a character 0.6 × the size wide, a line 1.2 × the size high).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/ToolRun.h"

namespace {

struct Line {
  std::string request;
  std::string answer;
};

// All requests go through one run and are matched by position, so the status and the count are
// asserted before the loop indexes the answers.
void expectAnswers(const std::vector<Line>& table, const std::string& options = "") {
  std::vector<std::string> input;
  for (const auto& line : table) input.push_back(line.request);
  const ToolRun run = runTool("orbitrix-size", input, options);
  ASSERT_EQ(run.status, 0) << run.errors;
  ASSERT_EQ(run.lines.size(), table.size()) << run.errors;
  for (size_t i = 0; i < table.size(); ++i)
    EXPECT_EQ(run.lines[i], table[i].answer) << options << " " << table[i].request;
}

// The phone sheet's margins, made explicit: 5 at the sides and 3 at top and bottom.
const std::string kMargins = R"("sideMarginOverride":5,"topBottomMarginOverride":3)";
// Two rows of three entries, each given as width and height.
const std::string kMatrix = R"("entries":[[[20,15],[35,15],[20,15]],[[20,18],[10,15],[40,15]]])";

}  // namespace

TEST(OrbitrixSizeTool, StringsAndValues) {
  // 5,000 characters at 12 points shrink to 10: 60 a line in the 363 points left, 84 lines.
  const std::string longText(5000, '8');
  // Each size is the text rounded up, plus the margins, plus 1. "2+3" at 12 points is 21.6 by
  // 14.4, so 22+10+1 = 33 and 15+6+1 = 22. The long text is 60*6+11 = 371 wide and 84*12+7 = 1015
  // high. A third number is the font size used. An empty calculator string measures as "0" only
  // with emptyExpressionToZero. The quarter is measured as "0.25": 4*6+1 = 25.
  expectAnswers({
      {R"({"sizer":"string","text":"2+3"})", "33 22"},
      {R"({"sizer":"string","sheet":{)" + kMargins + R"(,"fontSize":20},"text":"ab"})", "35 31"},
      {R"({"sizer":"string","sheet":{"marginOverride":0},"text":""})", "1 1"},
      {R"({"sizer":"calculatorString","sheet":{"calculator":true,"emptyExpressionToZero":true},"text":""})", "19 22"},
      {R"({"sizer":"calculatorString","sheet":{"calculator":true},"text":""})", "11 7"},
      {R"({"sizer":"multiline","sheet":{)" + kMargins + R"(,"lineBreakMode":1},"text":"2+3"})", "33 22 12"},
      {R"({"sizer":"multiline","sheet":{)" + kMargins + R"(,"lineBreakMode":1},"text":")" + longText + R"("})",
       "371 1015 10"},
      // The value 5 is measured by the text its view shows, "5".
      {R"({"sizer":"value","tokens":["2","+","3"]})", "19 22 12"},
      {R"({"sizer":"value","sheet":{"fontSize":10,"marginOverride":0},"tokens":["1","/","4"]})", "25 13 10"},
  });
}

TEST(OrbitrixSizeTool, RowsMatricesAndCalculations) {
  // A row adds widths, 33+10+19+38 = 100, and centres each item in the tallest: (30-22)/2 = 4. A
  // matrix column is as wide as its widest entry and a row as high as its highest: 20+35+40 = 95
  // by 15+18 = 33. Margins of 4 make that 103 by 41, and the braces add 12 on each side. In the
  // centred calculation the operator, one character at 10 points, is 6+5+1 = 12 wide, so the
  // output starts at 5+50+12 = 67.
  expectAnswers({
      {R"({"sizer":"row","items":["2+3",{"size":[10,30]},"5",["a","b"]]})",
       "100 30 | 0 4 33 22 | 33 0 10 30 | 43 4 19 22 | 62 4 38 22"},
      {R"({"sizer":"row","items":[]})", "0 0"},
      {R"({"sizer":"matrix","sheet":{"calculator":true,"marginOverride":4},)" + kMatrix + "}",
       "127 41 | 16 4 20 15 | 36 4 35 15 | 71 4 20 15 | 16 19 20 18 | 36 19 10 15 | 71 19 40 15 | central 16 4 95 33"},
      {R"({"sizer":"matrix","sheet":{"calculator":true,"marginOverride":4,"matrixShouldShowBraces":false},)" + kMatrix +
           "}",
       "103 41 | 4 4 20 15 | 24 4 35 15 | 59 4 20 15 | 4 19 20 18 | 24 19 10 15 | 59 19 40 15 | central 4 4 95 33"},
      {R"({"sizer":"calculation","sheet":{"calculator":true,"calculationLayout":"CalculationLayoutVertical"},)"
       R"("input":[50,20],"output":[30,30]})",
       "375 50 | input 0 0 50 20 | operator 0 0 0 0 | output 345 20 30 30"},
      {R"({"sizer":"calculation","sheet":{"calculator":true,"calculationLayout":"CalculationLayoutHorizontalCentered",)"
       R"("sideMarginOverride":5,"subsheetDictionary":{"operator":{"fontSize":10,"marginOverride":2.5}}},)"
       R"("input":[50,20],"output":[30,30]})",
       "102 30 | input 5 5 50 20 | operator 55 6 12 18 | output 67 0 30 30"},
      // No layout: the size stays unknown.
      {R"({"sizer":"calculation","sheet":{"calculator":true},"input":[50,20],"output":[30,30]})",
       "-inf -inf | input 0 0 0 0 | operator 0 0 0 0 | output 0 0 0 0"},
  });
}

// The vertical layout spans the window and sets the output against its right edge, so x is the
// window width less 30: 667-30 = 637 in landscape, 738 on the tablet and 290 on phone320.
TEST(OrbitrixSizeTool, TheWindowWidthFollowsTheDeviceAndItsOrientation) {
  const std::string request =
      R"({"sizer":"calculation","sheet":{"calculator":true,"calculationLayout":"CalculationLayoutVertical"},)"
      R"("input":[50,20],"output":[30,30]})";
  expectAnswers({{request, "667 50 | input 0 0 50 20 | operator 0 0 0 0 | output 637 20 30 30"}}, "--landscape");
  expectAnswers({{request, "768 50 | input 0 0 50 20 | operator 0 0 0 0 | output 738 20 30 30"}}, "--device tablet");
  expectAnswers({{request, "320 50 | input 0 0 50 20 | operator 0 0 0 0 | output 290 20 30 30"}}, "--device phone320");
}

TEST(OrbitrixSizeTool, LinesLabelsAndContainers) {
  // At 12 points a character is 7.2 wide, so 7 fit in 53 and 20 letters split 7, 7, 6. In mode 0
  // the break falls after a space, which stays with the word before it. The label with 40 letters
  // goes down to 11, where 15 fit a line and 3 lines take 39.6 of the 40; at 12 it needs 4 lines.
  // With 400 letters the size stops at 10, although the text still does not fit.
  expectAnswers({
      {R"({"components":"abcdefghijklmnopqrst","width":53,"fontSize":12,"mode":1})", "abcdefg|hijklmn|opqrst"},
      {R"({"components":"one two three","width":40,"fontSize":10,"mode":0})", "one |two |three"},
      // No character fits: one at a time; an unknown mode: no pieces.
      {R"({"components":"abc","width":1,"fontSize":12,"mode":1})", "a|b|c"},
      {R"({"components":"abc","width":100,"fontSize":12,"mode":7})", ""},
      {R"({"multilineLabel":"fits","frame":[0,0,100,40],"unadjustedFontSize":14})", "14"},
      {R"({"multilineLabel":")" + std::string(40, 'x') + R"(","frame":[0,0,100,40],"unadjustedFontSize":14})", "11"},
      {R"({"multilineLabel":")" + std::string(400, 'x') + R"(","frame":[0,0,100,40],"unadjustedFontSize":14.5})", "10"},
      {R"({"container":{"class":"QVContainerView","frame":"0 0 100 50","backgroundColor":"red",)"
       R"("subviews":[{"class":"QVContainerLabel"},{"class":"QVBackgroundInsetButton"}]}})",
       "QVContainerView 0 0 100 50 subviews=1 array=2"},
      {R"({"container":{"class":"QVContainerScrollView","frame":"0 0 8.5 20"}})",
       "QVContainerScrollView 0 0 8.5 20 subviews=0 array=0"},
      {R"({"container":{"class":"UILabel"}})", "none"},
  });
}

TEST(OrbitrixSizeTool, BadLinesAndOptions) {
  // A line that is not JSON, an unknown sizer, JSON of the wrong kind and a missing field: each
  // gets its own error answer, and the exit status stays 0.
  const ToolRun run = runTool("orbitrix-size", {"not json", R"({"sizer":"nope"})", "[1]", R"({"sizer":"string"})"});
  ASSERT_EQ(run.status, 0);
  ASSERT_EQ(run.lines.size(), 4u);
  EXPECT_EQ(run.lines[0], "error: expected a value at column 1");
  EXPECT_EQ(run.lines[1], "error: unknown sizer \"nope\"");
  EXPECT_EQ(run.lines[2], "error: a request is a JSON object");
  EXPECT_EQ(run.lines[3], "error: \"text\" is missing or of the wrong kind");
  // Unlike a bad request line, a bad option ends the run with status 2, even with no input.
  EXPECT_EQ(runTool("orbitrix-size", {}, "--device phone999").status, 2);
  EXPECT_EQ(runTool("orbitrix-size", {}, "--size").status, 2);
  // Soft assertions go to standard error, never among the answers.
  const ToolRun reported = runTool("orbitrix-size", {R"({"container":{"class":"UILabel"}})"});
  EXPECT_EQ(reported.lines, (std::vector<std::string>{"none"}));
  EXPECT_NE(reported.errors.find("Error condition"), std::string::npos);
}
