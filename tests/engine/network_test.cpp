// The metered-connection check, with fake busctl and dbus-send scripts first on PATH.
#include "engine/network.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine_fixture.h"

using namespace tavro::engine;

namespace {

// Replaces PATH for the whole process, so commands started meanwhile inherit it, and puts the old
// value back at the end of the scope. A PATH that was unset comes back as an empty one.
class PathGuard {
 public:
  explicit PathGuard(const std::string& path)
      : saved_(std::getenv("PATH") ? std::getenv("PATH") : "") {
    ::setenv("PATH", path.c_str(), 1);
  }
  ~PathGuard() { ::setenv("PATH", saved_.c_str(), 1); }

 private:
  // A copy, because the pointer from getenv may not survive the setenv that follows.
  std::string saved_;
};

// Writes an executable shell script under the given name, replacing an earlier one. The stream
// closes before the permissions are set, so the script is complete when it is first run.
void script(const tavro::engine::testing::TempDir& dir, const std::string& name,
            const std::string& body) {
  auto p = dir / name;
  std::ofstream(p) << "#!/bin/sh\n" << body << "\n";
  std::filesystem::permissions(p, std::filesystem::perms::owner_all);
}

}  // namespace

TEST(MeteredCheck, Parsers) {
  EXPECT_EQ(parse_busctl_metered("u 1\n"), 1U);
  EXPECT_EQ(parse_busctl_metered("u +4"), 4U);
  EXPECT_FALSE(parse_busctl_metered("u"));
  EXPECT_FALSE(parse_busctl_metered("u 1 2"));
  EXPECT_FALSE(parse_busctl_metered("s 1"));
  // 4294967296 is 2^32, one past the largest 32-bit value; it must not wrap to 0.
  EXPECT_FALSE(parse_busctl_metered("u 4294967296"));
  EXPECT_EQ(
      parse_dbus_send_metered("method return time=1 sender=:1.5\r\n   variant       uint32 3\n"),
      3U);
  EXPECT_EQ(parse_dbus_send_metered("method return\n variant uint32 3"),
            3U);  // 13 characters are enough
  EXPECT_FALSE(parse_dbus_send_metered("method retur\n variant uint32 3"));
  EXPECT_FALSE(parse_dbus_send_metered("method return time=1 variant uint32 3"));  // one line only
  EXPECT_FALSE(parse_dbus_send_metered("error time=1 sender=x\n variant uint32 3"));
  EXPECT_FALSE(parse_dbus_send_metered("method return time=1\n variant int32 3"));
  // 0 and numbers outside the known range both mean that nothing is known.
  EXPECT_EQ(metered_state_of(0), MeteredState::Unknown);
  EXPECT_EQ(metered_state_of(7), MeteredState::Unknown);
}

TEST(MeteredCheck, CommandsInOrder) {
  tavro::engine::testing::TempDir dir;
  const std::string bin = dir.path().string();
  // /bin stays on PATH for the scripts' own tools.
  PathGuard path(bin + ":/usr/bin:/bin");
  // The fake dbus-send appends to this file, so its existence tells whether the second command was
  // run.
  auto log = dir / "calls";
  script(dir, "dbus-send",
         "echo dbus >> " + log.string() +
             "\nprintf 'method return time=1 sender=x\\n   variant       uint32 3\\n'");
  struct Case {
    std::string busctl;  // empty: none on PATH
    MeteredState want;
    bool dbus_called;
  };
  // A well-formed busctl answer is final, even when it means Unknown (0 or 7). Malformed output or
  // a failing exit leads on to dbus-send, whose fixed answer 3 gives Metered.
  const Case cases[] = {
      {"echo u 1", MeteredState::Metered, false}, {"echo u 4", MeteredState::Unmetered, false},
      {"echo u 0", MeteredState::Unknown, false}, {"echo u 7", MeteredState::Unknown, false},
      {"echo u", MeteredState::Metered, true},    {"echo u 1 2", MeteredState::Metered, true},
      {"exit 1", MeteredState::Metered, true},
  };
  for (const auto& c : cases) {
    // Clears the trace of the previous case; removing a file that does not exist is no error.
    std::filesystem::remove(log);
    script(dir, "busctl", c.busctl);
    EXPECT_EQ(network_state_query(), c.want) << c.busctl;
    EXPECT_EQ(std::filesystem::exists(log), c.dbus_called) << c.busctl;
  }
}

TEST(MeteredCheck, LateCommandIsKilled) {
  tavro::engine::testing::TempDir dir;
  PathGuard path(dir.path().string() + ":/usr/bin:/bin");
  // With exec the sleep takes over the shell's process, so killing that process ends the sleep too
  // and leaves no child behind.
  script(dir, "busctl", "exec sleep 10");
  script(dir, "dbus-send", "exec sleep 10");
  auto t0 = std::chrono::steady_clock::now();
  EXPECT_EQ(network_state_query(), MeteredState::Unknown);
  // Two sleeps of 10 seconds left to finish would go far past this bound, so both must be cut
  // short.
  EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::seconds(4));
}
