// The evaluation tool, run as a program on tables of input lines: one output line per input line,
// the calculator's texts on standard output, log lines and alerts on standard error.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/ToolRun.h"

namespace {

// The leading :: reaches the global function in ToolRun.h. Without it the name would resolve to
// this two-argument wrapper, which hides the global one, and the call would not compile.
ToolRun runTool(const std::vector<std::string>& input, const std::string& options = "") {
  return ::runTool("orbitrix-eval", input, options);
}

struct Line {
  std::string input;
  std::string expected;
};

// Sends the whole table through one run, so a row's position is what ties its answer to its
// expectation. A failed ASSERT leaves only this helper; later calls in the same test still run.
void expectLines(const std::vector<Line>& table, const std::string& options = "") {
  std::vector<std::string> input;
  for (const auto& line : table) input.push_back(line.input);
  const ToolRun run = runTool(input, options);
  ASSERT_EQ(run.status, 0) << run.errors;
  // Has to come before the loop: with fewer answers than rows, run.lines[i] would read past the
  // end.
  ASSERT_EQ(run.lines.size(), table.size()) << run.errors;
  for (size_t i = 0; i < table.size(); ++i)
    EXPECT_EQ(run.lines[i], table[i].expected) << options << " " << table[i].input;
}

TEST(OrbitrixEvalTool, EntriesWithTheDefaultSettings) {
  // The rows pin the order of operations: -2^2 is -(2^2) = -4, 2^3^2 is 2^9 = 512, and 8/4/2 is
  // 2/2 = 1. The sine of 30 is taken in radians. The cube root of -8 is expected as the real -2,
  // not the complex principal root. The roundDown( row would give 2 if the logarithm came out a
  // hair below 3. 1E308*10 exceeds the largest double, about 1.8E308.
  expectLines({
      {R"j(["2","+","3"])j", "5"},
      {R"j(["1","2",".","5","*","2"])j", "25"},
      {R"j(["-","2","^","2"])j", "-4"},
      {R"j(["2","^","3","^","2"])j", "512"},
      {R"j(["8","/","4","/","2"])j", "1"},
      {R"j(["1","/","3"])j", "0.333333"},
      {R"j(["sin(","3","0",")"])j", "-0.988032"},
      {R"j(["sqrt(","-","4",")"])j", "2i"},
      {R"j(["log(","1","0","0","0",")"])j", "3"},
      {R"j(["roundDown(","log(","1","0","0","0",")",")"])j", "3"},
      {R"j(["(","-","8",")","^","(","1","/","3",")"])j", "-2"},
      {R"j(["toFraction(","0",".","7","5",")"])j", "3/4"},
      {R"j(["5","/","0"])j", "undefined"},
      {R"j(["1","E","3","0","8","*","1","0"])j", "Overflow"},
      {R"j(["2","\u03c0"])j", "6.283185"},
      {R"j([])j", "[empty]"},
      {R"j(["(","2"])j", "Unable to parse"},
      {R"j(["2",")"])j", "Parse error (parentheses?)"},
      {R"j(["mod(","2",")"])j", "Parse error (missing comma?)"},
      {R"j(  [ "7" , "mod(" ]  )j", "Parse error"},
  });
}

// Each call starts a new process, so no option carries over to the next table.
TEST(OrbitrixEvalTool, OptionsSetTheModel) {
  // In doubles 90 degrees is not exactly π/2, so a plain tangent would be a huge finite number;
  // the expected answer is "undefined".
  expectLines({{R"j(["sin(","3","0",")"])j", "0.5"}, {R"j(["tan(","9","0",")"])j", "undefined"}}, "--angle degrees");
  expectLines({{R"j(["sin(","3","0",")"])j", "-0.988032"}}, "--angle radians");
  expectLines({{R"j(["1","/","3"])j", "0.333"}}, "--digits 3");
  expectLines({{R"j(["1","2","3","4"])j", "1.234E+03"}}, "--sci 3");
  // toDecimal( wins over the fraction setting for its own entry.
  expectLines({{R"j(["0",".","7","5"])j", "3/4"}, {R"j(["toDecimal(","0",".","7","5",")"])j", "0.75"}},
              "--output fraction");
  expectLines({{R"j(["1",".","7","5"])j", "1+3/4"}}, "--output mixed");
  expectLines({{R"j(["1","2","3","4","5"])j", "12,345"}}, "--commas on");
  expectLines({{R"j(["1","2","3","4","5"])j", "12345"}}, "--commas off");
  expectLines({{R"j(["0",".","5"])j", "0.5000"}}, "--trailing-zeroes on --digits 4");
}

TEST(OrbitrixEvalTool, MalformedLinesAndLogsDoNotDisturbTheOutput) {
  // Columns count from 1. In ["2",3] the 3 is the sixth character; ["2" ends after four, so the
  // missing bracket is reported at column 5; in ["a\q"] the column is that of the q. The line with
  // zz is well-formed, so it gets a calculator text instead of an "error:" answer.
  const ToolRun run = runTool({"not json", R"j(["zz"])j", R"j(["fact(","i",")"])j", R"j(["2",3])j", R"j(["2")j", "",
                               R"j(["a\q"])j", R"j(["2"] extra)j", R"j(["x","+","1"])j", R"j(["4"])j"});
  ASSERT_EQ(run.status, 0);
  const std::vector<std::string> expected = {
      "error: expected \"[\" at column 1",
      "Unable to parse",
      "undefined",
      "error: expected a string at column 6",
      "error: expected \",\" or \"]\" at column 5",
      "error: expected \"[\" at column 1",
      "error: unknown escape at column 5",
      "error: unexpected text after \"]\" at column 7",
      "undefined",
      "4",
  };
  // Comparing the whole list also proves that bad lines, the empty one included, keep their place
  // and that no log text slipped in among the answers.
  EXPECT_EQ(run.lines, expected);
  EXPECT_NE(run.errors.find("failed to parse token zz"), std::string::npos);
  EXPECT_NE(run.errors.find("It is possible to define the factorial of a complex number"), std::string::npos);
  EXPECT_NE(run.errors.find("Error condition; hit pause to see, or set a breakpoint."), std::string::npos);
}

TEST(OrbitrixEvalTool, BadOptionsStopWithUsage) {
  // A value outside the choices, a word in place of a number, a missing value and an unaccepted
  // option. The input line is a good one, so the empty output shows that the run stops before
  // answering.
  for (const std::string options : {"--angle gradians", "--digits many", "--output", "--colour on"}) {
    const ToolRun run = runTool({R"j(["2"])j"}, options);
    EXPECT_EQ(run.status, 2) << options;
    EXPECT_TRUE(run.lines.empty()) << options;
    EXPECT_NE(run.errors.find("usage: orbitrix-eval"), std::string::npos) << options;
  }
}

TEST(OrbitrixEvalTool, DefinitionsOfUserFunctionsAndConstants) {
  const std::string definitions =
      R"o(--define 'y1=["x","^","2"]' --define 'y2=["y1(","x",")","+","1"]' --define 'y3=["x"]' )o"
      R"o(--define '@k1=["2",".","5","0","sig"]' --define '@k2=["@k1","*","2"]')o";
  // Worked values: sumY1(1,4) = 1+4+9+16 = 30, a sum whose start is past its end is 0, and from
  // 0.5 to 2 it adds 0.25+2.25. The Riemann sum takes left ends, (0+0.5)*0.5 = 0.25; the
  // trapezoids give 0.5*(0+0.25+0.5) = 0.375; Simpson gives (0+4*0.25+1)/6. 30+15/60+36/3600 =
  // 30.26. The three significant digits of @k1 carry through @k2 into 6.00. y4 and @k3 have no
  // definition.
  expectLines(
      {
          {R"j(["y1(","3",")"])j", "9"},
          {R"j(["y2(","2",")"])j", "5"},
          {R"j(["y4(","2",")"])j", "Undefined"},
          {R"j(["@k1"])j", "2.50"},
          {R"j(["@k2","+","1"])j", "6.00"},
          {R"j(["@k3"])j", "Undefined"},
          {R"j(["sumY1(","1",",","4",")"])j", "30"},
          {R"j(["sumY1(","4",",","1",")"])j", "0"},
          {R"j(["sumY1(","0",".","5",",","2",")"])j", "2.5"},
          {R"j(["RiemannY3(","0",",","1",",","2",")"])j", "0.25"},
          {R"j(["trapezoidY1(","0",",","1",",","2",")"])j", "0.375"},
          {R"j(["SimpsonY1(","0",",","1",",","1",")"])j", "0.333333"},
          {R"j(["DExactly(","6",",","2",",","7",")"])j", "0.166667"},
          {R"j(["pHeadsWeighted(","0",".","5",",","2",",","1",")"])j", "0.5"},
          {R"j(["DMSToDeg(","3","0",",","1","5",",","3","6",")"])j", "30.26"},
      },
      definitions);
}

// Every equation and every constant in one chain, @k1 = y1(1), y1 = @k2, … y50 = 7: the deepest
// nesting honest entries can reach stays inside the bound on nested references.
TEST(OrbitrixEvalTool, TheLongestChainOfDefinitionsEvaluates) {
  std::string definitions = R"o(--define 'y50=["7"]')o";
  for (int i = 49; i >= 1; --i)
    definitions += " --define 'y" + std::to_string(i) + "=[\"@k" + std::to_string(i + 1) + "\"]'";
  // Closes the links: @k1 calls y1, y1 names @k2, and so on to @k50, which calls y50. That makes
  // 100 references one inside another.
  for (int i = 50; i >= 1; --i)
    definitions += " --define '@k" + std::to_string(i) + "=[\"y" + std::to_string(i) + "(\",\"1\",\")\"]'";
  // No definition in the chain uses x, so every call gives 7: 7+7 = 14, three terms make 21, and
  // the area over a width of 1 is 7.
  expectLines(
      {
          {R"j(["@k1"])j", "7"},
          {R"j(["@k1","+","y1(","2",")"])j", "14"},
          {R"j(["sumY1(","1",",","3",")"])j", "21"},
          {R"j(["trapezoidY1(","0",",","1",",","2",")"])j", "7"},
      },
      definitions);
}

TEST(OrbitrixEvalTool, DefinitionsThatReferToThemselvesOrNameNoEntryAreRefused) {
  // A direct cycle, a cycle through two equations that closes only with the second --define, a
  // constant naming itself, a number past y50, a constant without its @, an unquoted token, and a
  // name with no definition.
  for (const std::string options :
       {R"o(--define 'y1=["y1(","x",")","+","1"]')o",
        R"o(--define 'y2=["y1(","x",")"]' --define 'y1=["y2(","x",")"]')o", R"o(--define '@k1=["@k1"]')o",
        R"o(--define 'y51=["x"]')o", R"o(--define 'k1=["2"]')o", R"o(--define 'y1=[x]')o", R"o(--define 'y1')o"}) {
    const ToolRun run = runTool({R"j(["2"])j"}, options);
    EXPECT_EQ(run.status, 2) << options;
    EXPECT_TRUE(run.lines.empty()) << options;
  }
  // With no input lines at all the message still appears, so the cycle is found while the options
  // are read and not during an evaluation.
  EXPECT_NE(runTool({}, R"o(--define '@k1=["@k1"]')o").errors.find("refused"), std::string::npos);
}

TEST(OrbitrixEvalTool, NamedMatricesAndMatrixValues) {
  // A matrix is a list of rows, a row a list of entries, and an entry a list of tokens. The last
  // entry of B is empty and counts as 0: the lower right of A*B is 3*1+4*0 = 3.
  const std::string matrices =
      R"o(--matrix 'A=[[["1"],["2"]],[["3"],["4"]]]' --matrix 'B=[[["0"],["1"]],[["1"],[]]]')o"
      R"o( --matrix 'C=[[["1"],["2"],["3"]]]' --matrix 'D=[[["1"],["i"]],[["2",".","5"],["0"]]]')o";
  // The determinant of A is 1*4-2*3 = -2, which gives the inverse [[-2,1],[1.5,-0.5]]. CT(
  // conjugates as well as transposes, so the i of D becomes -i. Names side by side multiply like
  // an explicit *.
  expectLines(
      {
          {R"j(["A"])j", "[[1,2],[3,4]]"},
          {R"j(["A","*","B"])j", "[[2,1],[4,3]]"},
          {R"j(["A","B"])j", "[[2,1],[4,3]]"},
          {R"j(["A","^","-","1"])j", "[[-2,1],[1.5,-0.5]]"},
          {R"j(["A","^","0"])j", "[[1,0],[0,1]]"},
          {R"j(["det(","A",")"])j", "-2"},
          {R"j(["T(","C",")"])j", "[[1],[2],[3]]"},
          {R"j(["CT(","D",")"])j", "[[1,2.5],[-i,0]]"},
          {R"j(["C","^","2"])j", "You can't raise a non-square matrix to a power."},
          {R"j(["C","*","A"])j",
           "Cannot multiply matrices.  First matrix has 3 columns and second matrix has 2 rows.  Numbers must be the "
           "same."},
          {R"j(["A","/","3"])j", "[[0.333333,0.666667],[1,1.333333]]"},
      },
      matrices);
  expectLines({{R"j(["A","/","4"])j", "[[1/4,1/2],[3/4,1]]"}}, matrices + " --output fraction");
}

TEST(OrbitrixEvalTool, MatrixDefinitionsThatDoNotFitAreRefused) {
  // The name E, no rows, a row without entries, rows of unequal length, six columns, entries that
  // are bare strings instead of token lists, and a name without a value.
  for (const std::string options :
       {R"o(--matrix 'E=[[["1"]]]')o", R"o(--matrix 'A=[]')o", R"o(--matrix 'A=[[]]')o",
        R"o(--matrix 'A=[[["1"]],[["1"],["2"]]]')o", R"o(--matrix 'A=[[["1"],["2"],["3"],["4"],["5"],["6"]]]')o",
        R"o(--matrix 'A=[["1"]]')o", R"o(--matrix 'A')o"}) {
    const ToolRun run = runTool({R"j(["A"])j"}, options);
    EXPECT_EQ(run.status, 2) << options;
    EXPECT_TRUE(run.lines.empty()) << options;
  }
}

}  // namespace
