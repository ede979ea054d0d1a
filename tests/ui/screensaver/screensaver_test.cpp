/*
 * Checks three decisions of the screensaver without opening a window: which mode a command line
 * selects, how boards are laid out in an area, and whether a batch of input ends the saver. The
 * input calls carry an EndState from one call to the next, so their order matters.
 */
#include "app/screensaver/screensaver.h"

#include <gtest/gtest.h>

namespace tavro::ui::screensaver {
namespace {

TEST(ScreensaverCommandLine, Modes) {
  using M = app::screensaver::ScreensaverMode;
  struct Case {
    std::vector<std::string> args;
    std::optional<std::filesystem::path> exe;
    bool windows;
    std::optional<M> want;
  };
  // The long flag ignores case and must stand alone: a file name before it gives no mode. A colon
  // may follow the letter, as in /p:1234 and /c:, but /pp is refused, so a plain prefix match
  // would not do.
  const Case cases[] = {
      {{"--screensaver"}, "/usr/bin/tavro", false, M::Windowed},
      {{"--SCREENSAVER"}, "/usr/bin/tavro", false, M::Windowed},
      {{"--screensaver"}, std::nullopt, true, M::Windowed},
      {{"game.sgf", "--screensaver"}, "/usr/bin/tavro", false, std::nullopt},
      {{"/s"}, "/usr/bin/tavro", false, std::nullopt},
      {{}, "/x/Tavro.SCR", false, std::nullopt},
      {{}, "/x/Tavro.SCR", true, M::NoWindow},
      {{}, "/x/tavro.exe", true, std::nullopt},
      {{}, std::nullopt, true, std::nullopt},
      {{"/S"}, std::nullopt, true, M::FullScreen},
      {{"-s"}, std::nullopt, true, M::FullScreen},
      {{"/p:1234"}, std::nullopt, true, M::NoWindow},
      {{"/c"}, std::nullopt, true, M::NoWindow},
      {{"/P"}, std::nullopt, true, M::NoWindow},
      {{"/c:"}, std::nullopt, true, M::NoWindow},
      {{"/x"}, std::nullopt, true, std::nullopt},
      {{"/pp"}, std::nullopt, true, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.args) + (c.windows ? " windows" : ""));
    EXPECT_EQ(app::screensaver::mode_from_args(c.args, c.exe, c.windows), c.want);
  }
  // What main sees: every recognised form ends the program at once.
  const std::vector<std::string> saver{"--Screensaver"}, normal{"game.sgf"}, none{};
  EXPECT_EQ(app::screensaver::mode_from_command_line(saver, std::nullopt), M::NoWindow);
  EXPECT_EQ(app::screensaver::mode_from_command_line(normal, std::nullopt), std::nullopt);
  EXPECT_EQ(app::screensaver::mode_from_command_line(none, std::filesystem::path("/x/t.scr")),
            std::nullopt);
}

TEST(ScreensaverGrid, Layouts) {
  // One game: the largest square above its caption.
  EXPECT_EQ(app::screensaver::grid_layout(1, 1000, 600, 40),
            (app::screensaver::GridLayout{1, 1, 560}));
  // Here the width decides: 600 - 40 leaves 560 of height, but a board can be only 300 wide.
  EXPECT_EQ(app::screensaver::grid_layout(1, 300, 600, 40),
            (app::screensaver::GridLayout{1, 1, 300}));
  // Seven games on a wide screen: four columns of two rows give the largest boards.
  auto seven = app::screensaver::grid_layout(7, 1872, 900, 30);
  EXPECT_EQ(seven.columns, 4u);
  EXPECT_EQ(seven.rows, 2u);
  // Height decides, since the width would allow (1872 - 3 * 24) / 4 = 450. Five columns would give
  // only (1872 - 4 * 24) / 5 = 355.2.
  EXPECT_FLOAT_EQ(seven.side, 408.0f);  // (900 - 24) / 2 - 30
  // A tie prefers more columns: two games in a square area give the same side either way.
  auto tie = app::screensaver::grid_layout(2, 224, 224, 0);
  // Side by side the width gives (224 - 24) / 2 = 100; stacked, the height gives the same 100.
  EXPECT_EQ(tie.columns, 2u);
  EXPECT_FLOAT_EQ(tie.side, 100.0f);
  // No room gives 0, not a negative side.
  EXPECT_EQ(app::screensaver::grid_layout(3, 10, 10, 50).side, 0.0f);
}

TEST(ScreensaverInput, EndsAtTheFirstSignOfAUser) {
  using namespace app::screensaver::input;
  struct Case {
    std::string name;
    std::vector<app::screensaver::InputEvent> events;
    bool ends;
  };
  // The distance is measured in a straight line: (6, 8) away is exactly 10 and still allowed, 11
  // along one axis is not. The first position only sets the reference point.
  const Case cases[] = {
      {"nothing", {}, false},
      {"pointer seen once", {PointerMoved{{100, 100}}}, false},
      {"moved 10 points", {PointerMoved{{100, 100}}, PointerMoved{{106, 108}}}, false},
      {"moved 11 points", {PointerMoved{{100, 100}}, PointerMoved{{111, 100}}}, true},
      {"key press", {KeyPressed{}}, true},
      {"key release", {KeyReleased{}}, false},
      {"text", {Text{}}, true},
      {"modifier", {ModifiersChanged{}}, true},
      {"button press", {ButtonPressed{}}, true},
      {"button release", {ButtonReleased{}}, false},
      {"wheel", {Wheel{}}, true},
      {"touch", {Touch{}}, false},
      {"focus lost never had", {Focus{false}}, false},
      {"focus lost after gained", {Focus{true}, Focus{false}}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each row needs a new state, or a pointer position or focus kept from an earlier row could
    // change its result.
    app::screensaver::EndState state;
    EXPECT_EQ(app::screensaver::input_ends(state, c.events), c.ends);
  }
  // The first pointer position is kept across frames.
  app::screensaver::EndState state;
  // Each batch holds a single move, so the second can end the saver only if the state still
  // remembers (0, 0).
  std::vector<app::screensaver::InputEvent> first{PointerMoved{{0, 0}}},
      later{PointerMoved{{0, 11}}};
  EXPECT_FALSE(app::screensaver::input_ends(state, first));
  EXPECT_TRUE(app::screensaver::input_ends(state, later));
}

}  // namespace
}  // namespace tavro::ui::screensaver
