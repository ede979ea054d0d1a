// The Count tool on the board through whole frames: the dead stones, each side's points and the
// words for the point under the pointer drawn while the tool is in hand, a click on a group
// changing the board and the Count window together.
#include <gtest/gtest.h>
#include <imgui.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/board/count_state.h"
#include "i18n/language.h"
#include "i18n/localizer.h"
#include "support/gui_harness.h"
#include "support/thread_clock.h"
#include "ui/shell/interface_states.h"

namespace tavro::ui::board_area {
namespace {
using app::board::Tool;
using gui_testing::GuiHarness;

std::string sgf_point(std::uint8_t x, std::uint8_t y) {
  return {'[', static_cast<char>('a' + x), static_cast<char>('a' + y), ']'};
}

// A finished 9×9 game: a black wall on the D column, a white wall on the F column, the E column
// open, a white stone on B5 inside Black's side.
std::string finished() {
  std::string s = "(;GM[1]FF[4]SZ[9]KM[6.5]RU[Japanese]AB";
  for (std::uint8_t y = 0; y < 9; ++y) s += sgf_point(3, y);
  s += "AW";
  for (std::uint8_t y = 0; y < 9; ++y) s += sgf_point(5, y);
  s += sgf_point(1, 4) + ")";
  return s;
}

class CountOnTheBoard : public ::testing::Test {
 protected:
  GuiHarness g;

  void SetUp() override {
    i18n::set_languages({*i18n::LanguageId::parse("en")});
    g.harness().startup.sgf = g.harness().write_file("g.sgf", finished());
    g.start();
    ASSERT_TRUE(g.frames_until([&] { return app().view().game().width() == 9; }, 500));
    // The Count window opens beside the Count button, over the board's left edge: out of the way.
    g.on_draw([](toolkit::Context&) { ImGui::SetWindowPos("###window score", {1180, 520}); });
    g.frames(2);
  }
  app::core::Inside& app() { return g.app(); }
  void tool(Tool t) {
    app().run_command(app::board::SelectTool{t});
    g.frames(2);
  }
  const game::BoardGeometry& geometry() {
    EXPECT_TRUE(g.ui_states().dock.board_pointer.key_geometry.has_value());
    return *g.ui_states().dock.board_pointer.key_geometry;
  }
  toolkit::Vec2 at(std::uint8_t x, std::uint8_t y) {
    const auto p = geometry().to_screen(x, y);
    return {p.x, p.y};
  }
  // How many vertices the last frame drew within `k` cells of the point's centre: the grid's
  // lines have none there and a stone's disc none so close to its centre, so only the count's
  // squares and crosses put any there.
  int marks_at(std::uint8_t x, std::uint8_t y, float k) {
    const auto c = at(x, y);
    const float d = geometry().cell * k;
    g.ui().make_current();
    const ImDrawData* data = ImGui::GetDrawData();
    int n = 0;
    for (int i = 0; data != nullptr && i < data->CmdListsCount; ++i) {
      for (const ImDrawVert& v : data->CmdLists[i]->VtxBuffer) {
        if (std::abs(v.pos.x - c.x) <= d && std::abs(v.pos.y - c.y) <= d) ++n;
      }
    }
    return n;
  }
  bool dead(std::uint8_t x, std::uint8_t y) {
    const auto d = app().view().game().territory_points(app().view().current_node());
    return std::find(d.begin(), d.end(), game::Point{x, y}) != d.end();
  }
};

TEST_F(CountOnTheBoard, ItsPointsAndDeadStonesAreDrawnOnlyWhileTheToolIsInHand) {
  // What Play in hand draws there: the baseline every mark is counted against.
  const int a3 = marks_at(0, 6, 0.18F), b5 = marks_at(1, 4, 0.3F), h3 = marks_at(7, 6, 0.18F);
  const int e3 = marks_at(4, 6, 0.18F);
  tool(Tool::Score);
  // No stone dead yet: B5 lives, so the left side is no one's; White's side is White's.
  EXPECT_GT(marks_at(7, 6, 0.18F), h3);
  EXPECT_EQ(marks_at(1, 4, 0.3F), b5);
  EXPECT_EQ(marks_at(0, 6, 0.18F), a3);
  EXPECT_EQ(marks_at(4, 6, 0.18F), e3);  // the open column counts for no one

  // A click on B5 marks it dead: its cross is drawn and the left side becomes Black's, on the
  // board and in the window in the same frame.
  g.click_at(at(1, 4));
  g.frames(1);
  EXPECT_TRUE(dead(1, 4));
  EXPECT_GT(marks_at(1, 4, 0.3F), b5);
  EXPECT_GT(marks_at(0, 6, 0.18F), a3);
  EXPECT_EQ(marks_at(4, 6, 0.18F), e3);
  EXPECT_TRUE(g.painted("Count: W+5.5")) << g.painter_text();

  // Clicked again it lives: the cross and Black's squares go.
  g.click_at(at(1, 4));
  g.frames(1);
  EXPECT_FALSE(dead(1, 4));
  EXPECT_EQ(marks_at(1, 4, 0.3F), b5);
  EXPECT_EQ(marks_at(0, 6, 0.18F), a3);
  EXPECT_FALSE(g.painted("Count: W+5.5"));

  // Put down, the board is plain again.
  tool(Tool::Score);
  ASSERT_NE(app().view().modes().active_tool, Tool::Score);
  g.frames(1);
  EXPECT_EQ(marks_at(7, 6, 0.18F), h3);
}

TEST_F(CountOnTheBoard, TheWindowSaysWhatTheCountMakesOfThePointUnderThePointer) {
  tool(Tool::Score);
  g.click_at(at(1, 4));
  struct Case {
    std::uint8_t x, y;
    std::string text;
  };
  const Case cases[] = {
      {7, 1, "White's territory"},           {0, 0, "Black's territory"}, {4, 2, "Neutral point"},
      {1, 4, "Click to bring 1 stone back"},  // the line wraps in the window
      {3, 2, "Click to mark 9 stones"},
  };
  for (const auto& c : cases) {
    g.move(at(c.x, c.y));
    g.frames(2);
    EXPECT_TRUE(g.painted(c.text)) << c.text << "\n" << g.painter_text();
    EXPECT_FALSE(g.painted("Click a group to mark it dead")) << c.text;
  }
  // Off the board the window shows its hint again.
  g.move({4, 400});
  g.frames(2);
  EXPECT_FALSE(app().view().board().states().count_tool.hover.has_value());
  EXPECT_TRUE(g.painted("Click a group to mark it dead"));
}

// The engine's reading of a position, as the store keeps it: `visits` and an ownership of the
// whole board, Black's side positive.
void read_as(app::core::Inside& a, std::uint32_t visits,
             const std::function<float(std::uint8_t, std::uint8_t)>& owner) {
  const auto& g = a.view().game();
  auto& entry = a.session().store().entry_or_default(a.view().current_node());
  entry.root = review::RootInfo{};
  entry.root->visits = visits;
  std::vector<float> ownership;
  for (std::uint8_t y = 0; y < g.height(); ++y)
    for (std::uint8_t x = 0; x < g.width(); ++x) ownership.push_back(owner(x, y));
  entry.ownership = std::move(ownership);
}

// Game › Guess Dead Stones with Play in hand: the stones it marks dead and the territory they
// leave are drawn at once (the Count tool is taken up to draw them), and the Count window counts
// them.
TEST_F(CountOnTheBoard, GuessDeadStonesDrawsWhatItMarks) {
  const int b5 = marks_at(1, 4, 0.3F), a3 = marks_at(0, 6, 0.18F);
  // Black owns the left side, B5 included; White the right.
  read_as(app(), 60, [](std::uint8_t x, std::uint8_t) {
    return x < 4 ? 0.95F : x > 4 ? -0.95F : 0.0F;
  });
  app().run_command(app::actions::Plain{app::actions::PlainCommand::GuessDeadStones});
  g.frames(2);
  EXPECT_TRUE(dead(1, 4));
  EXPECT_EQ(app().view().modes().active_tool, Tool::Score);
  EXPECT_GT(marks_at(1, 4, 0.3F), b5) << "the dead stone's cross";
  EXPECT_GT(marks_at(0, 6, 0.18F), a3) << "Black's territory around it";
  EXPECT_TRUE(g.painted("Count: W+5.5")) << g.painter_text();
}

}  // namespace

// Boards a count meets rarely: nothing on it, one colour only, the smallest and the largest. The
// Count tool counts each, Guess Dead Stones answers on each, and no frame takes long.
TEST(CountOnOddBoards, EachIsCountedAndNothingHangs) {
  struct Case {
    const char* name;
    std::string sgf;
    const char* title;  // the Count window's title
    std::uint8_t size;
  };
  std::string one_colour = "(;GM[1]FF[4]SZ[9]KM[6.5]AB";
  for (std::uint8_t y = 0; y < 9; ++y) one_colour += sgf_point(4, y);
  one_colour += ")";
  std::string large = "(;GM[1]FF[4]SZ[25]KM[6.5]AB";
  for (std::uint8_t y = 0; y < 25; ++y) large += sgf_point(12, y);
  large += "AW";
  for (std::uint8_t y = 0; y < 25; ++y) large += sgf_point(14, y);
  large += ")";
  const Case cases[] = {
      {"an empty board", "(;GM[1]FF[4]SZ[9]KM[6.5])", "Count: W+6.5", 9},
      {"one colour", one_colour, "Count: B+", 9},
      {"2x2", "(;GM[1]FF[4]SZ[2]KM[0.5]AB[aa])", "Count: B+", 2},
      {"25x25", large, "Count: B+", 25},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    GuiHarness g;
    i18n::set_languages({*i18n::LanguageId::parse("en")});
    g.harness().startup.sgf = g.harness().write_file("g.sgf", c.sgf);
    g.start();
    ASSERT_TRUE(g.frames_until([&] { return g.app().view().game().width() == c.size; }, 500));
    g.frames(2);
    read_as(g.app(), 60, [](std::uint8_t, std::uint8_t) { return 0.9F; });
    g.app().run_command(app::actions::Plain{app::actions::PlainCommand::GuessDeadStones});
    for (int i = 0; i < 3; ++i) {
      const double before = bench_timing::thread_cpu_ms();
      g.frame();
      EXPECT_LT(bench_timing::thread_cpu_ms() - before, 1000.0);
    }
    EXPECT_EQ(g.app().view().modes().active_tool, Tool::Score);
    EXPECT_TRUE(g.painted(c.title)) << g.painter_text();
  }
}

// The Count tool taken up at the end of a finished 19×19 game (a real record of 410 moves): its
// first frame, which scores the whole board, stays within one frame of a 60 Hz screen.
TEST(CountOnARealGame, TheFirstFrameOfTheToolIsQuick) {
  const std::filesystem::path record =
      std::filesystem::path(TAVRO_SHARED_RECORDS_DIR) / "sgf" / "gnugo-cgf2004_martha.sgf";
  if (!std::filesystem::exists(record)) GTEST_SKIP() << "no shared records at " << record;
  GuiHarness g;
  i18n::set_languages({*i18n::LanguageId::parse("en")});
  g.harness().startup.sgf = record;
  g.start();
  ASSERT_TRUE(g.frames_until([&] { return g.app().view().game().main_line().size() > 400; }, 2000));
  g.app().select_node(g.app().view().game().main_line().back());
  g.frames(3);
  g.app().run_command(app::board::SelectTool{Tool::Score});
  const double before = bench_timing::thread_cpu_ms();
  g.frame();
  const double first = bench_timing::thread_cpu_ms() - before;
  std::printf("the Count tool's first frame on a finished 19x19 game: %.2f ms\n", first);
  EXPECT_LE(first, 16.0);
  g.frames(1);
  EXPECT_TRUE(g.painted("Count: ")) << g.painter_text();
}

}  // namespace tavro::ui::board_area
