// The `tavro` program.
#include <filesystem>
#include <string>
#include <vector>

#include "app/main/startup.h"
#include "app/shell/run_gui.h"

// Hands run the arguments after the program's name, the executable's path (none when the link
// can't be read) and the GUI entry point.
int main(int argc, char** argv) {
  std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  std::error_code ec;
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return tavro::main::run(args, ec ? std::nullopt : std::optional(exe), &tavro::shell::run_gui);
}
