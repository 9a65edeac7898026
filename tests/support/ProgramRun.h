#pragma once
// Runs a program and answers its exit status: -1 when it cannot start, -2 when a signal ended it,
// -3 when it did not end in time (it is then killed). Its standard error goes to errorPath, or is
// dropped. builtProgram names an executable of this build ("orbitrix", "orbitrix-eval").

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

inline std::string builtProgram(const std::string& name) { return std::string(ORBITRIX_BINARY_DIR) + "/" + name; }

inline int runProgram(const std::string& program, const std::vector<std::string>& arguments, int timeoutSeconds,
                      const std::string& errorPath = "") {
  std::vector<std::string> args{program};
  args.insert(args.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 2, errorPath.empty() ? "/dev/null" : errorPath.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0644);
  int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return -1;
  for (int i = 0; i < timeoutSeconds * 20; ++i) {
    int status;
    if (waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : -2;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
  return -3;  // did not quit
}
