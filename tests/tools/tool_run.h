#pragma once

#include <array>
#include <cstdio>
#include <string>
#include <sys/wait.h>

#include "test_folder.h"

namespace quorvix::testing {

struct ToolRun {
  int status;
  std::string out;
  std::string err;
};

// Runs quorvix-tool with `args` (shell words) in `folder`, as a user would; `environment`
// (shell assignments, "LC_ALL=C") is set for it alone.
inline ToolRun RunTool(const TestFolder& folder, const std::string& args, const std::string& environment = "") {
  std::string errFile = (folder.path() / ".." / (folder.path().filename().string() + ".err")).string();
  std::string command = "cd '" + folder.path().string() + "' && " + (environment.empty() ? "" : "env " + environment) +
                        " '" QUORVIX_TOOL "' " + args + " 2>'" + errFile + "'";
  ToolRun run;
  FILE* pipe = ::popen(command.c_str(), "r");
  std::array<char, 4096> buffer;
  for (std::size_t n; (n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;) run.out.append(buffer.data(), n);
  int status = ::pclose(pipe);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  if (FILE* err = std::fopen(errFile.c_str(), "r")) {
    for (std::size_t n; (n = std::fread(buffer.data(), 1, buffer.size(), err)) > 0;) run.err.append(buffer.data(), n);
    std::fclose(err);
  }
  std::remove(errFile.c_str());
  return run;
}

}  // namespace quorvix::testing
