/*
 * Exercises three small process helpers by calling them directly: the argument list for a
 * relaunch, the choice of what a launch opens, and the idle time query. The relaunch and launch
 * cases compare whole values, so order matters as much as content. The remembered arguments and
 * the idle time depend on process-wide state, which those tests set themselves before asking.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include "app/runtime/idle_time.h"
#include "app/runtime/launch.h"
#include "app/runtime/relaunch.h"

namespace tavro::runtime {
namespace {

using Args = std::vector<std::string>;

TEST(RelaunchArgs, NewInstanceFirstAndOneShotOptionsNotReplayed) {
  struct Case {
    Args original;
    Args expected;
  };
  // A one-shot option goes together with its value: "--screenshots /out --locale ko" leaves only
  // "--locale ko" behind the flag. However many "--new-instance" stand before a "--", one comes
  // out, at the front.
  const Case cases[] = {
      {{}, {"--new-instance"}},
      {{"--new-instance", "game.sgf"}, {"--new-instance", "game.sgf"}},
      {{"game.sgf", "--new-instance", "--new-instance"}, {"--new-instance", "game.sgf"}},
      {{"--clear-settings", "--data-dir", "/d", "x.sgf"}, {"--new-instance", "--data-dir", "/d", "x.sgf"}},
      {{"--screenshots", "/out", "--locale", "ko"}, {"--new-instance", "--locale", "ko"}},
      // An option's value is kept even when it looks like an option.
      {{"--data-dir", "--clear-settings"}, {"--new-instance", "--data-dir", "--clear-settings"}},
      // After "--" everything is a file name.
      {{"--", "--clear-settings", "--new-instance"}, {"--new-instance", "--", "--clear-settings", "--new-instance"}},
  };
  for (const auto& c : cases) EXPECT_EQ(relaunch_args(c.original), c.expected);
}

TEST(RelaunchArgs, UsesTheRememberedArguments) {
  remember_process_args({"--new-instance", "a.sgf"});
  EXPECT_EQ(relaunch_args(), (Args{"--new-instance", "a.sgf"}));
}

TEST(LaunchFromArgs, LinkWinsThenAbsolutePathThenShow) {
  auto cwd = std::filesystem::current_path();
  EXPECT_EQ(Launch::from_args("a.sgf", std::string("https://x/y")), Launch{Launch::Link{"https://x/y"}});
  EXPECT_EQ(Launch::from_args("dir/a.sgf", std::nullopt), Launch{Launch::Path{cwd / "dir/a.sgf"}});
  EXPECT_EQ(Launch::from_args("/abs/a.sgf", std::nullopt), Launch{Launch::Path{"/abs/a.sgf"}});
  EXPECT_EQ(Launch::from_args(std::nullopt, std::nullopt), Launch{Launch::Show{}});
  EXPECT_EQ(to_string(Launch{Launch::Show{}}), "Show");
}

TEST(IdleTime, NoneUnderWaylandAndWithoutAnXServer) {
  // WAYLAND_DISPLAY has to be unset again before the X part, or the later answers would still come
  // from the Wayland case.
  setenv("WAYLAND_DISPLAY", "wayland-0", 1);
  EXPECT_EQ(idle_time(), std::nullopt);
  unsetenv("WAYLAND_DISPLAY");
  setenv("DISPLAY", ":987", 1);
  EXPECT_EQ(idle_time(), std::nullopt);
  EXPECT_EQ(idle_time(), std::nullopt);  // the failed connection is remembered
}

}  // namespace
}  // namespace tavro::runtime
