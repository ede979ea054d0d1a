#pragma once
// The real KataGo that scripts/real-engine builds into the build folder, for the tests that run
// it as a child process: the paths of its program and network, and the skip, with the reason,
// where it is not built. A test program that uses it defines TAVRO_REAL_ENGINE_DIR.
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace tavro::testing {

// The first line of one of the files scripts/real-engine writes; none when it wrote none.
inline std::optional<std::filesystem::path> real_engine_file(const char* name) {
  std::ifstream in(std::filesystem::path(TAVRO_REAL_ENGINE_DIR) / name);
  std::string line;
  if (!std::getline(in, line) || line.empty()) return std::nullopt;
  return std::filesystem::path(line);
}

struct RealEngine {
  std::filesystem::path program;
  std::filesystem::path network;
};

inline std::optional<RealEngine> real_engine() {
  auto program = real_engine_file("engine");
  auto network = real_engine_file("network");
  if (!program || !network) return std::nullopt;
  return RealEngine{*program, *network};
}

}  // namespace tavro::testing

#define REQUIRE_REAL_ENGINE(engine)                                                   \
  const auto engine = ::tavro::testing::real_engine();                                \
  if (!engine)                                                                        \
  GTEST_SKIP() << "the real KataGo is not built (scripts/real-engine builds it from " \
                  "../shared/engine/katago, which is not there or did not build)"
