/*
 * Covers the small helpers around starting the program: the arguments for a relaunch, the launch
 * request, idle time, the bundled and models folders, and the adapter that runs a body once. Most
 * are checked by passing values in and comparing the result. The folder tests build real files
 * under a Tree, and the idle test changes environment variables of the process.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include "runtime/idle_time.h"
#include "runtime/launch.h"
#include "runtime/relaunch.h"

namespace tavro::runtime {
namespace {

using Args = std::vector<std::string>;

// --new-instance ends up in front exactly once, whether it was given not at all, once or twice.
// --clear-settings is dropped, and --screenshots is dropped together with its value.
TEST(RelaunchArgs, NewInstanceFirstAndOneShotOptionsNotReplayed) {
  struct Case {
    Args original;
    Args expected;
  };
  const Case cases[] = {
      {{}, {"--new-instance"}},
      {{"--new-instance", "game.sgf"}, {"--new-instance", "game.sgf"}},
      {{"game.sgf", "--new-instance", "--new-instance"}, {"--new-instance", "game.sgf"}},
      {{"--clear-settings", "--data-dir", "/d", "x.sgf"},
       {"--new-instance", "--data-dir", "/d", "x.sgf"}},
      {{"--screenshots", "/out", "--locale", "ko"}, {"--new-instance", "--locale", "ko"}},
      // An option's value is kept even when it looks like an option.
      {{"--data-dir", "--clear-settings"}, {"--new-instance", "--data-dir", "--clear-settings"}},
      // After "--" everything is a file name.
      {{"--", "--clear-settings", "--new-instance"},
       {"--new-instance", "--", "--clear-settings", "--new-instance"}},
  };
  for (const auto& c : cases) EXPECT_EQ(relaunch_args(c.original), c.expected);
}

TEST(RelaunchArgs, UsesTheRememberedArguments) {
  // The arguments are stored for the process, and the call without parameters works from them.
  remember_process_args({"--new-instance", "a.sgf"});
  EXPECT_EQ(relaunch_args(), (Args{"--new-instance", "a.sgf"}));
}

TEST(LaunchFromArgs, LinkWinsThenAbsolutePathThenShow) {
  auto cwd = std::filesystem::current_path();
  // Both are given and the path is ignored.
  EXPECT_EQ(Launch::from_args("a.sgf", std::string("https://x/y")),
            Launch{Launch::Link{"https://x/y"}});
  EXPECT_EQ(Launch::from_args("dir/a.sgf", std::nullopt), Launch{Launch::Path{cwd / "dir/a.sgf"}});
  EXPECT_EQ(Launch::from_args("/abs/a.sgf", std::nullopt), Launch{Launch::Path{"/abs/a.sgf"}});
  EXPECT_EQ(Launch::from_args(std::nullopt, std::nullopt), Launch{Launch::Show{}});
  EXPECT_EQ(to_string(Launch{Launch::Show{}}), "Show");
}

TEST(IdleTime, NoneUnderWaylandAndWithoutAnXServer) {
  setenv("WAYLAND_DISPLAY", "wayland-0", 1);
  EXPECT_EQ(idle_time(), std::nullopt);
  unsetenv("WAYLAND_DISPLAY");
  // With the Wayland variable gone, the X display is tried; the test relies on no server listening
  // on this number.
  setenv("DISPLAY", ":987", 1);
  EXPECT_EQ(idle_time(), std::nullopt);
  EXPECT_EQ(idle_time(), std::nullopt);  // the failed connection is remembered
}

}  // namespace
}  // namespace tavro::runtime

#include <fstream>

#include "runtime/startup_helpers.h"

namespace tavro::runtime {
namespace {

namespace fs = std::filesystem;

// A scratch folder for one test. The process id and test name keep runs at the same time apart,
// and the destructor deletes everything in it.
struct Tree {
  fs::path root =
      fs::temp_directory_path() / ("tavro-rt-" + std::to_string(::getpid()) + "-" +
                                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
  Tree() { fs::create_directories(root); }
  ~Tree() { fs::remove_all(root); }
  void file(const fs::path& rel, const std::string& text = "{}") {
    fs::create_directories((root / rel).parent_path());
    std::ofstream(root / rel) << text;
  }
};

TEST(BundledDir, FirstCandidateHoldingABundleFileWins) {
  Tree t;
  auto exe = t.root / "bin" / "tavro";
  t.file("bin/tavro", "");
  EXPECT_EQ(bundled_dir(exe), std::nullopt);
  EXPECT_EQ(bundled_dir(std::nullopt), std::nullopt);
  // A bare file name has no folder to search from.
  EXPECT_EQ(bundled_dir(fs::path("tavro")), std::nullopt);
  t.file("share/tavro/bundled/bundle.json");
  // The ".." stays in the result, so the expected path is built with it too.
  EXPECT_EQ(bundled_dir(exe), t.root / "bin" / "../share/tavro/bundled");
  fs::create_directories(t.root / "bin/bundled/bundle.json");  // a folder does not count
  EXPECT_EQ(bundled_dir(exe), t.root / "bin" / "../share/tavro/bundled");
  t.file("bin/Resources-not/bundle.json");
  // Now both folders hold a bundle file, and Resources wins over share.
  t.file("Resources/bundled/bundle.json");
  EXPECT_EQ(bundled_dir(exe), t.root / "bin" / "../Resources/bundled");
}

struct Model {
  std::string name;
  std::uint64_t stamp;
};

TEST(ModelsDir, ParsableJsonRecordsLargestStampFirst) {
  Tree t;
  // Reads "small:5" as the name small with stamp 5. Text without a colon gives no model, and that
  // file is left out.
  auto parse = [](const std::string& text) -> std::optional<Model> {
    auto colon = text.find(':');
    if (colon == std::string::npos) return std::nullopt;
    return Model{text.substr(0, colon), std::stoull(text.substr(colon + 1))};
  };
  auto stamp = [](const Model& m) { return m.stamp; };
  // There is no models folder yet, which gives an empty list.
  EXPECT_TRUE((models_dir<Model>(t.root, parse, stamp)).empty());
  t.file("models/a.json", "small:5");
  t.file("models/b.json", "large:9");
  // Has the largest stamp, so it would come first if the extension were not checked.
  t.file("models/c.txt", "text:99");
  t.file("models/d.json", "broken");
  auto got = models_dir<Model>(t.root, parse, stamp);
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0].name, "large");
  EXPECT_EQ(got[1].name, "small");
}

TEST(BodyAdapter, RunsOncePerArmingAndKeepsTheLatestResult) {
  int calls = 0;
  BodyAdapter<int, std::string, std::size_t> adapter([&](int& area, std::string s) {
    ++calls;
    area += 1;
    return s.size();
  });
  int area = 0;
  // Not armed yet, so the body does not run.
  adapter(area);
  EXPECT_FALSE(adapter.ran());
  adapter.arm("abc");
  adapter(area);
  adapter(area);  // the second call of the frame does nothing
  EXPECT_TRUE(adapter.ran());
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(area, 1);
  // Arming again clears ran() and allows one more run. The result 3 of "abc" was not taken, and
  // the 5 of "hello" replaces it.
  adapter.arm("hello");
  EXPECT_FALSE(adapter.ran());
  adapter(area);
  EXPECT_EQ(adapter.take_result(), 5u);
  // Taking the result empties it.
  EXPECT_EQ(adapter.take_result(), std::nullopt);
}

}  // namespace
}  // namespace tavro::runtime
