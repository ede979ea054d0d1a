#pragma once
// The stand-in engine's contribute mode for tests: a scratch folder with a configuration file and
// a scenario, and the command that starts it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/process.h"
#include "support/files.h"

namespace tavro::contribute::testing {

class StandIn {
 public:
  explicit StandIn(const std::string& name)
      : dir_(std::filesystem::temp_directory_path() /
             ("tavro-standin-" + std::to_string(::getpid()) + "-" + name)) {
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_ / "base");
    std::ofstream(dir_ / "contribute.cfg")
        << "serverUrl = \"https://x.invalid/\"\nusername = \"u\"\npassword = \"p\"\n"
           "maxSimultaneousGames = 2\nlogGamesAsJson = true\nhomeDataDir = \"/tmp\"\n";
  }
  ~StandIn() { std::filesystem::remove_all(dir_); }
  StandIn(const StandIn&) = delete;
  StandIn& operator=(const StandIn&) = delete;

  void scenario(const std::string& text) { std::ofstream(dir_ / "scenario") << text; }
  [[nodiscard]] engine::LaunchSpec spec() const {
    return engine::LaunchSpec{FAKE_KATAGO_PATH,
                              {"contribute", "-config", (dir_ / "contribute.cfg").string(),
                               "-base-dir", (dir_ / "base").string()},
                              {{"TAVRO_FAKE_CONTRIBUTE_SCENARIO", (dir_ / "scenario").string()}}};
  }
  [[nodiscard]] const std::filesystem::path& dir() const { return dir_; }

 private:
  std::filesystem::path dir_;
};

// The state letter of a process in /proc ('R', 'S', 'T', 'Z'), or '?' when it is gone.
inline char process_state(std::uint32_t pid) {
  const std::string all = tavro::testing::read_file("/proc/" + std::to_string(pid) + "/stat");
  auto close = all.rfind(')');
  if (close == std::string::npos || close + 2 >= all.size()) return '?';
  return all[close + 2];
}

}  // namespace tavro::contribute::testing
