// The window at its first size (1280 by 820) with the Advanced layout, in English and Japanese:
// the review areas and the file browser show their columns and names whole before any area is
// resized. Text is checked as painted: a glyph the clip or a scroll bar hides is not painted, and
// a name cut to its cell ends in "…".
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "app/core/app.h"
#include "app/files/in_app_dialogs.h"
#include "app/harness/harness.h"
#include "docking/experience.h"
#include "i18n/localizer.h"
#include "support/analysed_game.h"
#include "support/gui_harness.h"
#include "ui/shell/interface_states.h"

namespace tavro::base {
namespace {
using gui_testing::GuiHarness;
using gui_testing::PaintedRun;
using ui::toolkit::Rect;
using ui::toolkit::Role;

constexpr ui::toolkit::Vec2 FIRST_SIZE{1280, 820};
const std::string ELLIPSIS = "\u2026";

gui_testing::GuiOptions first_size() {
  gui_testing::GuiOptions o;
  o.window = FIRST_SIZE;
  o.real_fonts = true;
  return o;
}

bool inside(const Rect& inner, const Rect& outer) {
  return inner.min.x >= outer.min.x - 0.5F && inner.max.x <= outer.max.x + 0.5F &&
         inner.min.y >= outer.min.y - 0.5F && inner.max.y <= outer.max.y + 0.5F;
}

bool cut(const std::string& text) {
  return text.size() >= ELLIPSIS.size() &&
         text.compare(text.size() - ELLIPSIS.size(), ELLIPSIS.size(), ELLIPSIS) == 0;
}

std::size_t code_points(std::string_view s) {
  return static_cast<std::size_t>(
      std::count_if(s.begin(), s.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

// The text without its spaces: a wrapped line's pieces put together.
std::string squeezed(std::string s) {
  s.erase(std::remove(s.begin(), s.end(), ' '), s.end());
  return s;
}

std::vector<const PaintedRun*> runs_in(const GuiHarness& g, std::string_view layer) {
  std::vector<const PaintedRun*> out;
  for (const auto& r : g.painted_runs())
    if (r.layer.find(layer) != std::string::npos) out.push_back(&r);
  return out;
}

std::string dump(const std::vector<const PaintedRun*>& runs) {
  std::string s;
  for (const auto* r : runs)
    s += r->text + "  [" + std::to_string(r->bounds.min.x) + ".." +
         std::to_string(r->bounds.max.x) + "]\n";
  return s;
}

// A reviewed 276-move game between two ranked professionals, open at move 150 in the Advanced
// layout.
class ReviewAtFirstSize : public ::testing::TestWithParam<const char*> {
 protected:
  GuiHarness g{first_size()};
  void SetUp() override {
    g.harness().startup.settings.display.language = GetParam();
    auto text = gui_testing::analysed_game(276);
    text.replace(text.find("(;"), 2, "(;PB[Kobayashi Koichi]BR[9 dan]PW[Shin Jinseo]WR[9 dan]");
    const auto path = g.harness().write_file("reviewed.sgf", text);
    ASSERT_TRUE(gui_testing::start_on_analysed_game(g, path, 150));
    g.app().windows().main_tree() = docking::standard_layout(docking::Experience::advanced);
    g.ui_states().status.close_popover = true;
    g.frames(5);
  }
  // The bounds of the area showing the panel (its id: "candidates", "summary", ...).
  [[nodiscard]] Rect area(const char* editor) const {
    const std::string name = i18n::tr("areas-area-label", {{"editor", editor}});
    const auto* node = g.find(Role::Group, name);
    EXPECT_NE(node, nullptr) << name;
    return node ? node->bounds : Rect{};
  }
};

// Every heading and every cell of the candidates table is painted whole, inside the area: the
// scroll bar of a table longer than the area takes its room from the table, not from the last
// column.
TEST_P(ReviewAtFirstSize, TheCandidatesTableShowsItsColumnsWhole) {
  const Rect bounds = area("candidates");
  const auto* grid = g.find(Role::Grid, i18n::tr("board-candidates-table"));
  ASSERT_NE(grid, nullptr) << g.painter_text();
  const auto runs = runs_in(g, "candidate_table");
  std::size_t headings = 0, cells = 0;
  for (const auto& node : g.access().nodes()) {
    if (node.role != Role::Heading && node.role != Role::Label) continue;
    if (node.name.empty() || !inside(node.bounds, grid->bounds)) continue;
    // Cells below the area's bottom are scrolled out of view, not cut.
    if (node.bounds.max.y > bounds.max.y) continue;
    const bool whole = std::any_of(runs.begin(), runs.end(), [&](const PaintedRun* r) {
      return r->text == node.name && inside(r->bounds, bounds);
    });
    EXPECT_TRUE(whole) << "\"" << node.name << "\" is not painted whole\n" << dump(runs);
    ++(node.role == Role::Heading ? headings : cells);
  }
  // Move, Change, win rate, lead and visit share at least, with their cells.
  EXPECT_GE(headings, 5U) << dump(runs);
  EXPECT_GE(cells, 5U * 3U) << dump(runs);
}

// Both players' lines and every figure of the Summary lie inside the area.
TEST_P(ReviewAtFirstSize, TheSummaryShowsBothPlayersWhole) {
  const Rect bounds = area("summary");
  const auto runs = runs_in(g, "summary_area");
  std::string all;
  for (const auto* r : runs) {
    EXPECT_TRUE(inside(r->bounds, bounds)) << "\"" << r->text << "\" runs outside\n" << dump(runs);
    EXPECT_FALSE(cut(r->text)) << r->text;
    all += r->text;
  }
  // Each player's line whole, on as many lines as it needs (the spaces where it broke aside).
  for (const char* line : {"Kobayashi Koichi (9 dan)", "Shin Jinseo (9 dan)"})
    EXPECT_NE(squeezed(all).find(squeezed(line)), std::string::npos) << line << "\n" << dump(runs);
}

// The Moves list leaves a shape name room beside its coordinate (the Japanese coordinates are
// three or four characters wide): no name is reduced to its ellipsis or its first character, and
// short names show whole.
TEST_P(ReviewAtFirstSize, TheMovesListShowsItsShapeNames) {
  const Rect bounds = area("moves");
  const auto runs = runs_in(g, "moves_scroll");
  ASSERT_FALSE(runs.empty()) << g.painter_text();
  std::size_t whole_names = 0;
  const std::vector<std::string> short_names =
      std::string(GetParam()) == "ja" ? std::vector<std::string>{"ハネ", "アタリ", "ノビ"}
                                      : std::vector<std::string>{"Hane", "Atari", "Stretch"};
  for (const auto* r : runs) {
    if (!inside(r->bounds, bounds)) continue;
    if (cut(r->text)) {
      EXPECT_GE(code_points(r->text), 4U) << "\"" << r->text << "\"\n" << dump(runs);
    }
    if (std::find(short_names.begin(), short_names.end(), r->text) != short_names.end())
      ++whole_names;
  }
  EXPECT_GE(whole_names, 3U) << dump(runs);
}

INSTANTIATE_TEST_SUITE_P(Languages, ReviewAtFirstSize, ::testing::Values("en", "ja"),
                         [](const auto& info) { return std::string(info.param); });

// A record opened with an engine and nothing read yet: the Summary's note is painted whole inside
// the area, on more lines where one does not hold it (the English one at this size).
class NoteAtFirstSize : public ::testing::TestWithParam<const char*> {};

TEST_P(NoteAtFirstSize, TheSummarysNoteWrapsWithinTheArea) {
  GuiHarness g{first_size()};
  g.harness().startup.settings.display.language = GetParam();
  g.harness().install_engine();
  g.harness().startup.sgf = g.harness().write_file("fresh.sgf", app::harness::record_of_moves(40));
  g.start();
  g.app().windows().main_tree() = docking::standard_layout(docking::Experience::advanced);
  g.ui_states().status.close_popover = true;
  g.frames(5);
  ASSERT_TRUE(g.app().view().engine().has_engine);
  const auto* node = g.find(Role::Group, i18n::tr("areas-area-label", {{"editor", "summary"}}));
  ASSERT_NE(node, nullptr);
  const auto runs = runs_in(g, "summary_area");
  const std::string note = i18n::tr("report-no-analysis");
  std::string painted;
  for (const auto* r : runs) {
    EXPECT_TRUE(inside(r->bounds, node->bounds)) << "\"" << r->text << "\"\n" << dump(runs);
    painted += r->text;
  }
  // The lines put together give the sentence (the spaces where it broke aside).
  EXPECT_NE(squeezed(painted).find(squeezed(note)), std::string::npos) << dump(runs);
}

INSTANTIATE_TEST_SUITE_P(Languages, NoteAtFirstSize, ::testing::Values("en", "ja"),
                         [](const auto& info) { return std::string(info.param); });

// The record browser at the window's first size: a typical record's file name shows whole in the
// Name column, and the players beside it still read.
class BrowserAtFirstSize : public ::testing::TestWithParam<const char*> {};

TEST_P(BrowserAtFirstSize, TheNameColumnShowsATypicalRecordName) {
  GuiHarness g{first_size()};
  g.harness().startup.settings.display.language = GetParam();
  const auto dir = g.harness().data_dir / "records";
  std::filesystem::create_directories(dir);
  const std::string name = "2016-03-09 Lee Sedol vs AlphaGo.sgf";
  g.harness().write_file("records/" + name,
                         "(;GM[1]SZ[19]PB[Lee Sedol]BR[9p]PW[AlphaGo]RE[W+R]DT[2016-03-09];B[pd])");
  g.start();
  g.frame();
  g.app().apply(app::file_browser::OpenBrowser{app::files::PickerKind::Record});
  g.frame();
  g.app().apply(app::file_browser::TakeOutcome{app::files::outcome::Navigate{dir}});
  ASSERT_TRUE(g.frames_until([&] { return g.painted("Lee Sedol (9p)"); }));
  const auto runs = runs_in(g, "file_browser_rows");
  const auto whole = [&](const std::string& text) {
    return std::any_of(runs.begin(), runs.end(),
                       [&](const PaintedRun* r) { return r->text == text; });
  };
  EXPECT_TRUE(whole(name)) << dump(runs);
  EXPECT_TRUE(whole("Lee Sedol (9p)")) << dump(runs);
}

INSTANTIATE_TEST_SUITE_P(Languages, BrowserAtFirstSize, ::testing::Values("en", "ja"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace tavro::base
