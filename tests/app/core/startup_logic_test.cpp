// The start-up decisions of the App: update delay, recent files, budgets and the data folder's
// lock.
#include "app/core/startup_logic.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <fstream>
#include <limits>

namespace fs = std::filesystem;
using namespace tavro::app::core;

namespace {
// Gives an empty folder that exists. The process id in the name keeps test programs running side
// by side apart, and what an earlier run left under the same name is removed first. The caller
// deletes the folder when done.
fs::path temp_folder(const std::string& name) {
  std::string leaf = "tavro-startup-";
  leaf.append(name).append("-").append(std::to_string(::getpid()));
  auto p = fs::temp_directory_path() / leaf;
  fs::remove_all(p);
  fs::create_directories(p);
  return p;
}
}  // namespace

TEST(FirstUpdateDelay, FollowsTheLastCheck) {
  // A fixed clock in seconds, so the delays are exact: 23 hours ago is 82'800 seconds, which
  // leaves 3600 of the day's 86'400.
  const std::int64_t now = 2'000'000'000;
  struct Case {
    bool engine;
    std::optional<std::uint64_t> last;
    std::uint64_t delay;
  } cases[] = {
      {true, now - 23 * 3600, 3600},     // 23 hours ago: one hour from now
      {true, now - 25 * 3600, 0},        // older than a day: at once
      {true, now - 24 * 3600, 0},        // exactly a day
      {true, std::nullopt, 0},           // never checked
      {true, now + 3600, 0},             // a check in the future
      {false, now - 23 * 3600, 86'400},  // no engine program: a day
      {false, std::nullopt, 86'400},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(first_update_delay(c.engine, c.last, now), c.delay)
        << "engine " << c.engine << " last " << (c.last ? std::to_string(*c.last) : "none");
  }
}

TEST(RememberRecord, KeepsTenWithoutRepeatsAndNoBrokenText) {
  tavro::settings::UiSection ui;
  // Eleven names go into a list that holds ten, so the first one added, g0, is pushed out at the
  // back.
  for (int i = 0; i < 11; ++i) {
    std::string name = "g";
    name.append(std::to_string(i)).append(".sgf");
    EXPECT_TRUE(remember_record(ui, fs::path("/r") / name));
  }
  ASSERT_EQ(ui.recent_files.size(), 10U);
  EXPECT_EQ(ui.recent_files.front(), fs::path("/r/g10.sgf"));
  EXPECT_EQ(ui.recent_files.back(), fs::path("/r/g1.sgf"));  // g0 fell off
  // A path already in the list moves to the front instead of being added again.
  EXPECT_TRUE(remember_record(ui, "/r/g5.sgf"));
  EXPECT_EQ(ui.recent_files.front(), fs::path("/r/g5.sgf"));
  EXPECT_EQ(std::count(ui.recent_files.begin(), ui.recent_files.end(), fs::path("/r/g5.sgf")), 1);
  auto before = ui.recent_files;
  // The bytes ff and fe never occur in UTF-8, so the path is refused and the list must stay as it
  // was.
  EXPECT_FALSE(remember_record(ui, fs::path(std::string("/r/bad\xff\xfe.sgf"))));
  EXPECT_EQ(ui.recent_files, before);
  EXPECT_TRUE(path_is_utf8(fs::path("/r/\xe5\x9b\xb2\xe7\xa2\x81.sgf")));
  EXPECT_FALSE(path_is_utf8(fs::path(std::string("/r/\xc0\xaf"))));  // overlong
}

TEST(Budgets, ClampNonFiniteValuesAndSaturate) {
  tavro::settings::EngineSection e;
  e.max_time = std::nan("");
  e.wide_root_noise = std::numeric_limits<double>::infinity();
  e.report_every = 100;
  e.fast_visits = 0;
  e.max_visits = 1000;
  // NaN and infinity give way to fixed values, while the finite 100 for report_every is cut to 5
  // and zero fast_visits is raised to 1. The second argument multiplies the visits: 1000 times 2
  // is 2000.
  auto b = budgets_from_settings(e, 2);
  EXPECT_DOUBLE_EQ(b.max_time, 16.0);
  EXPECT_DOUBLE_EQ(b.wide_root_noise, 0.04);
  EXPECT_DOUBLE_EQ(b.report_every, 5.0);
  EXPECT_EQ(b.fast_visits, 1U);
  EXPECT_EQ(b.preview_visits, 100U);
  EXPECT_EQ(b.max_visits, 2000U);
  e.max_visits = 0;
  e.max_time = 0.0;
  // A plain product with zero max_visits would be 0; the result must be the largest 32-bit value
  // instead.
  b = budgets_from_settings(e, std::numeric_limits<std::uint32_t>::max());
  EXPECT_EQ(b.max_visits, std::numeric_limits<std::uint32_t>::max());
  EXPECT_GT(b.max_time, 0.0);
  // Plain 32-bit arithmetic would wrap here to 4294967294, one less than the maximum.
  EXPECT_EQ(saturating_mul(std::numeric_limits<std::uint32_t>::max(), 2),
            std::numeric_limits<std::uint32_t>::max());
}

TEST(DataFolderLock, OnlyTheHolderClearsUpdateDownloads) {
  auto root = temp_folder("lock");
  fs::create_directories(root / "updates" / "staged");
  auto first = DataFolderLock::try_acquire(root);
  ASSERT_TRUE(first.held());
  // The second try comes from the same process while first is still alive, so the lock has to
  // exclude other holders within one process too.
  auto second = DataFolderLock::try_acquire(root);
  EXPECT_FALSE(second.held());
  // The lock is passed along as proof of holding the folder; one that is not held must leave the
  // updates folder in place.
  EXPECT_FALSE(clear_update_leftovers(root, second));
  EXPECT_TRUE(fs::exists(root / "updates"));
  EXPECT_TRUE(clear_update_leftovers(root, first));
  EXPECT_FALSE(fs::exists(root / "updates"));
  fs::remove_all(root);
}

TEST(DataRoot, GivenThenPerUserThenRelative) {
  EXPECT_EQ(default_data_root("/x/data", "/home/u"), fs::path("/x/data/tavro"));
  EXPECT_EQ(default_data_root(std::nullopt, "/home/u"), fs::path("/home/u/.local/share/tavro"));
  // A relative given folder does not count, and without a home folder there is nothing left to
  // fall back on.
  EXPECT_EQ(default_data_root("relative", std::nullopt), std::nullopt);
  EXPECT_EQ(resolve_data_root(std::nullopt, std::nullopt), fs::path("tavro-data"));
  EXPECT_EQ(resolve_data_root(fs::path("/d"), fs::path("/u")), fs::path("/d"));
}

// The temporaries of saves killed in an earlier run go at the next start: in the data folder and
// in its folders, not deeper, not through a link, and never another file.
TEST(StaleTemporaries, GoFromTheDataFolderAndItsFolders) {
  const fs::path root = temp_folder("stale");
  const fs::path outside = temp_folder("stale-outside");
  // The child exits at once and is waited for, which yields a real process id whose process has
  // ended. The temporaries below carry that id in their names.
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  int status = 0;
  ::waitpid(child, &status, 0);
  const std::string gone = "." + std::to_string(child) + ".0.tmp";
  // Two of these five files must go: the one in the root and the one in recovery. The others lie
  // too deep, lie behind the link, or are no temporary.
  for (const fs::path& p : {root / ("settings.json" + gone), root / "recovery" / ("a.sgf" + gone),
                            root / "deep" / "er" / ("b.sgf" + gone), outside / ("c.sgf" + gone),
                            root / "settings.json"}) {
    fs::create_directories(p.parent_path());
    std::ofstream(p) << "x";
  }
  // A sweep that followed this link would also delete c.sgf and count 3.
  fs::create_directory_symlink(outside, root / "link");
  EXPECT_EQ(remove_stale_data_temporaries(root), 2U);
  EXPECT_FALSE(fs::exists(root / ("settings.json" + gone)));
  EXPECT_FALSE(fs::exists(root / "recovery" / ("a.sgf" + gone)));
  EXPECT_TRUE(fs::exists(root / "deep" / "er" / ("b.sgf" + gone)));
  EXPECT_TRUE(fs::exists(outside / ("c.sgf" + gone)));
  EXPECT_TRUE(fs::exists(root / "settings.json"));
  // This removes the link but not the folder it points to, so outside is deleted separately.
  fs::remove_all(root);
  fs::remove_all(outside);
}
