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

// Networks the engine cannot load, made in `folder`: a text file, random bytes behind a gzip
// header (no deflate stream), and a folder named like a network.
struct BadNetworks {
  std::filesystem::path garbage;
  std::filesystem::path random_gzip;
  std::filesystem::path folder;
};

inline BadNetworks make_bad_networks(const std::filesystem::path& folder) {
  BadNetworks made{folder / "garbage.bin.gz", folder / "random.bin.gz", folder / "folder.bin.gz"};
  std::ofstream(made.garbage) << "this is no network\n";
  std::ofstream out(made.random_gzip, std::ios::binary);
  const unsigned char head[] = {0x1f, 0x8b, 0x08, 0x00, 0, 0, 0, 0, 0x00, 0x03};
  out.write(reinterpret_cast<const char*>(head), sizeof head);
  for (int i = 0; i < 4096; ++i) out.put(static_cast<char>((i * 7919 + 13) & 0xff));
  std::filesystem::create_directories(made.folder);
  return made;
}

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
