// tools/check-layers, run on small trees made for each case: a tree that keeps the layers passes,
// and each kind of wrong include fails, naming the file and line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/ProgramRun.h"
#include "tests/support/ScratchFolder.h"

namespace {

// Started by path without a shell, so the script needs its execute permission; otherwise
// runProgram answers -1.
const std::string kScript = std::string(ORBITRIX_SOURCE_DIR) + "/tools/check-layers";

// The path is relative to the root of the tree; the text is the file's whole contents.
struct File {
  std::string path, text;
};

// Includes as each layer may write them.
const std::vector<File> kCleanTree = {
    {"Platform/Foundation/NSThing.h", "#pragma once\n#include <string>\n#include \"Platform/Foundation/NSObject.h\"\n"},
    {"Platform/Host/SDLThing.cpp", "#include <SDL.h>\n#include \"Platform/Host/HostApplication.h\"\n"},
    {"QVLibrary/Classes/foundation/QVThing.cpp", "#include \"Platform/Foundation/NSThing.h\"\n"},
    {"Classes/expression/Thing.cpp", "#include \"Classes/expression/Token.h\"\n#include \"QVLibrary/Classes/x.h\"\n"},
    {"Classes/calculator/Model.cpp", "#include \"Classes/expression/Thing.h\"\n#include \"Classes/matrices/M.h\"\n"},
    {"tests/support/Support.h", "#include \"Platform/Foundation/NSThing.h\"\n#include \"tests/support/Other.h\"\n"},
    {"tests/Platform/Host/HostTest.cpp", "#include <SDL.h>\n#include \"tests/Platform/Host/Recording.h\"\n"},
    {"tests/QVLibrary/foundation/QVTest.cpp", "#include \"QVLibrary/Classes/x.h\"\n#include \"tests/support/S.h\"\n"},
    {"tests/Classes/expression/EngineTest.cpp", "#include \"tests/Classes/expression/EngineTestSupport.h\"\n"},
    {"tests/app/orbitrix/ProgramTest.cpp", "#include \"tests/support/ProgramRun.h\"\n"},
};

// Each call builds its own tree, so no file is left over from an earlier case. The answer is the
// script's exit status or one of runProgram's negative values, such as -3 after 60 seconds.
int checkTree(const std::vector<File>& files, std::string* errors) {
  ScratchFolder tree;
  for (const auto& file : files) tree.write(file.path, file.text);
  // The error file lies in the checked tree and already exists, empty, when the script starts. It
  // has to be read before the return, which deletes the tree.
  const int status = runProgram(kScript, {tree.path()}, 60, tree.file("errors.txt"));
  *errors = ScratchFolder::read(tree.file("errors.txt"));
  return status;
}

TEST(CheckLayers, PassesOnThisCheckoutAndOnATreeThatKeepsTheLayers) {
  std::string errors;
  // No error path is given here, so the script's messages are dropped and a failure shows only the
  // status.
  EXPECT_EQ(runProgram(kScript, {ORBITRIX_SOURCE_DIR}, 60), 0);
  EXPECT_EQ(checkTree(kCleanTree, &errors), 0) << errors;
  // Status 0 is not enough: a passing run must also write nothing to standard error.
  EXPECT_EQ(errors, "");
}

// Each case adds one file to the tree that passes above, so a failure can be put down to that file
// alone.
TEST(CheckLayers, FailsOnEachWrongInclude) {
  // The cases cover includes of a higher layer, SDL outside Platform/Host, Classes/expression
  // reaching into sibling folders, and test headers named without their full path. The spaces in
  // "#  include" check that such spelling is still recognised.
  const std::vector<File> wrong = {
      {"Platform/UIKit/UIThing.cpp", "#include \"QVLibrary/Classes/foundation/QVLog.h\"\n"},
      {"Platform/Foundation/NSOther.h", "#pragma once\n#  include \"Classes/calculator/Model.h\"\n"},
      {"QVLibrary/Classes/layout/QVStyle.cpp", "#include \"Classes/layout/StyleSheetModel.h\"\n"},
      {"Platform/UIKit/UIWindowThing.cpp", "#include <SDL.h>\n"},
      {"Classes/calculator/Keys.cpp", "#include <SDL2/SDL_keyboard.h>\n"},
      {"tests/Classes/calculator/KeysTest.cpp", "#include <SDL.h>\n"},
      {"Classes/expression/Parsing.cpp", "#include \"Classes/matrices/MatrixModel.h\"\n"},
      {"Classes/expression/Display.h", "#include \"Classes/calculator/Model.h\"\n"},
      {"tests/Classes/expression/SomeTest.cpp", "#include \"EngineTestSupport.h\"\n"},
      {"tests/Classes/expression/OtherTest.cpp", "#include \"../calculator/ModelTestSupport.h\"\n"},
      {"tests/Platform/Foundation/NSTest.cpp", "#include \"Classes/calculator/Model.h\"\n"},
      {"tests/Platform/UIKit/UITest.cpp", "#include \"tests/Classes/expression/EngineTestSupport.h\"\n"},
      {"tests/QVLibrary/layout/QVTest.cpp", "#include \"Classes/layout/StyleSheetModel.h\"\n"},
      {"tests/support/Helper.h", "#include \"QVLibrary/Classes/foundation/QVLog.h\"\n"},
      {"tests/support/Engine.h", "#include \"tests/Classes/expression/EngineTestSupport.h\"\n"},
      {"tests/app/orbitrix/ProgramModelTest.cpp", "#include \"Classes/calculator/Model.h\"\n"},
  };
  for (const auto& file : wrong) {
    auto files = kCleanTree;
    files.push_back({file.path, "// a line before\n" + file.text});
    std::string errors;
    // Exactly 1 is expected, so a script that cannot start (-1) or hangs (-3) does not count as
    // having found the include.
    EXPECT_EQ(checkTree(files, &errors), 1) << file.path;
    const size_t lineNumber = file.text.find("#pragma once") == 0 ? 3 : 2;
    EXPECT_NE(errors.find(file.path + ":" + std::to_string(lineNumber) + ":"), std::string::npos) << file.path << "\n"
                                                                                                  << errors;
  }
}

}  // namespace
