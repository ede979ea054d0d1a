#pragma once
// Test helper: runs the built tavro-thumbnailer and collects what it printed.

#include <string>
#include <vector>

namespace tavro::thumbnailer::testing {

struct RunResult {
  int exit_status = -1;  // -1 when it did not exit normally
  std::string out;
  std::string err;
};

RunResult run_program(const std::string& program, const std::vector<std::string>& args,
                      double timeout_seconds = 20);

}  // namespace tavro::thumbnailer::testing
