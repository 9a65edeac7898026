// orbitrix-eval: evaluates calculator entries from the command line.
//
// Each line of standard input is one entry, a JSON array of token texts exactly as the keys insert
// them (["2","+","3"], ["sin(","3","0",")"]). Each gives exactly one line on standard output: the
// text the calculator shows for the entry's value, or its error text, or a line beginning "error:"
// for a line that is not such an array. Log lines and soft assertions go to standard error.

#include <charconv>
#include <cstdio>
#include <iostream>
#include <string>
#include <string_view>

#include "Classes/calculator/Model.h"
#include "Definitions.h"
#include "EntryEvaluation.h"
#include "MatrixDefinitions.h"
#include "QVLibrary/Classes/foundation/QVLogOutput.h"
#include "TokenLine.h"

namespace {

void printUsage(std::FILE* out) {
  std::fputs(
      "usage: orbitrix-eval [--angle radians|degrees] [--digits N] [--sci N]\n"
      "                     [--output decimal|fraction|mixed] [--commas on|off] [--trailing-zeroes on|off]\n"
      "                     [--define NAME=TOKENS-JSON]... [--matrix NAME=ROWS-JSON]...\n"
      "Reads one entry per line, a JSON array of token texts such as [\"sin(\",\"3\",\"0\",\")\"],\n"
      "and prints the text of its value on one line.\n"
      "--define sets a function equation y1 to y50 or a constant @k1 to @k50 first, as in\n"
      "--define 'y1=[\"x\",\"^\",\"2\"]'; a definition that refers to itself is refused.\n"
      "--matrix sets a named matrix (A to K, no E) from its rows of token arrays, as in\n"
      "--matrix 'A=[[[\"1\"],[\"2\"]],[[\"3\"],[\"4\"]]]'; a matrix value prints as its rows, [[1,2],[3,4]].\n",
      out);
}

bool readInteger(std::string_view text, int& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size();
}

bool readSwitch(std::string_view text, bool& value) {
  if (text != "on" && text != "off") return false;
  value = text == "on";
  return true;
}

// Applies one option and its value to the model; false for an unknown option or a bad value.
bool applyOption(Model& model, std::string_view option, std::string_view value) {
  int number = 0;
  bool flag = false;
  if (option == "--angle") {
    if (value == "radians")
      model.setAngleMode(0);
    else if (value == "degrees")
      model.setAngleMode(1);
    else
      return false;
  } else if (option == "--digits") {
    if (!readInteger(value, number)) return false;
    model.setDisplayDigits(number);
  } else if (option == "--sci") {
    if (!readInteger(value, number)) return false;
    model.setMaxDigitsForDecimalNotation(number);
  } else if (option == "--output") {
    if (value == "decimal")
      model.setOutputType(0);
    else if (value == "fraction")
      model.setOutputType(1);
    else if (value == "mixed")
      model.setOutputType(2);
    else
      return false;
  } else if (option == "--commas") {
    if (!readSwitch(value, flag)) return false;
    model.setCommasInNumbers(flag);
  } else if (option == "--define") {
    const std::string refused = Definitions::define(model, value);
    if (!refused.empty()) {
      std::fprintf(stderr, "orbitrix-eval: %s\n", refused.c_str());
      return false;
    }
  } else if (option == "--matrix") {
    const std::string refused = MatrixDefinitions::define(model, value);
    if (!refused.empty()) {
      std::fprintf(stderr, "orbitrix-eval: %s\n", refused.c_str());
      return false;
    }
  } else if (option == "--trailing-zeroes") {
    if (!readSwitch(value, flag)) return false;
    model.setTrailingZeroes(flag);
  } else {
    return false;
  }
  return true;
}

// The output is line-based: a text that held a line break would read as two results.
std::string oneLine(std::string text) {
  for (char& c : text) {
    if (c == '\n' || c == '\r') c = ' ';
  }
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  // Standard output carries the results only.
  QVLogOutput::setStandardOutputFile(stderr);
  auto model = Model::m();
  for (int i = 1; i < argc; ++i) {
    const std::string_view option = argv[i];
    if (option == "--help" || option == "-h") {
      printUsage(stdout);
      return 0;
    }
    if (i + 1 >= argc || !applyOption(*model, option, argv[i + 1])) {
      std::fprintf(stderr, "orbitrix-eval: bad option or value: %s%s%s\n", argv[i], i + 1 < argc ? " " : "",
                   i + 1 < argc ? argv[i + 1] : "");
      printUsage(stderr);
      return 2;
    }
    ++i;
  }
  std::string line;
  while (std::getline(std::cin, line)) {
    const auto parsed = TokenLine::parse(line);
    if (!parsed.error.empty()) {
      std::printf("error: %s\n", parsed.error.c_str());
    } else {
      std::printf("%s\n", oneLine(EntryEvaluation::displayTextOfTokenTexts(parsed.texts)).c_str());
    }
    std::fflush(stdout);
  }
  return 0;
}
