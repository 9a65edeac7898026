#pragma once
// Runs a command-line tool of this build on lines of standard input, collecting its standard
// output line by line and its standard error whole.

#include <sys/wait.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/ProgramRun.h"
#include "tests/support/ScratchFolder.h"

struct ToolRun {
  int status = -1;
  std::vector<std::string> lines;  // standard output, line by line
  std::string errors;              // standard error
};

// `options` is inserted into the command line as it stands.
inline ToolRun runTool(const std::string& tool, const std::vector<std::string>& input,
                       const std::string& options = "") {
  ScratchFolder folder;
  std::string lines;
  for (const auto& line : input) lines += line + "\n";
  const std::string in = folder.write("in", lines), out = folder.file("out"), err = folder.file("err");
  const std::string command =
      "\"" + builtProgram(tool) + "\" " + options + " < \"" + in + "\" > \"" + out + "\" 2> \"" + err + "\"";
  ToolRun run;
  const int status = std::system(command.c_str());
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::istringstream output(ScratchFolder::read(out));
  for (std::string line; std::getline(output, line);) run.lines.push_back(line);
  run.errors = ScratchFolder::read(err);
  return run;
}
