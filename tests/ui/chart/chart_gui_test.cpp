// The Chart area in whole frames: the strip and plot drawn, the hover card, a click that goes to
// a move, the wheel's zoom, the series kept while nothing changes, and the guess's limit.
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <imgui.h>

#include <algorithm>

#include "app/actions/commands.h"
#include "app/findings/findings.h"
#include "docking/labels.h"
#include "i18n/localizer.h"
#include "support/draw_list_bytes.h"
#include "support/gui_harness.h"
#include "ui/chart/chart_state.h"
#include "ui/shell/interface_states.h"
#include "ui/status/app_status.h"
#include "ui/status/status_state.h"

namespace tavro::ui::chart {
namespace {

using gui_testing::GuiHarness;

// 40 moves with a win rate and a score lead on every node; Black's move 21 drops 9 points.
std::string record() {
  std::string sgf = "(;GM[1]FF[4]SZ[19]KM[6.5]SBKV[50.00]SBKS[0.5]";
  for (int move = 1; move <= 40; ++move) {
    const bool black = move % 2 == 1;
    const char x = static_cast<char>('a' + (move / 2) % 19);
    const char y = black ? 'c' : 'q';
    const double lead = move >= 21 ? -6.0 : 3.0;
    sgf += fmt::format(";{}[{}{}]SBKV[{:.2f}]SBKS[{:.1f}]", black ? 'B' : 'W', x, y,
                       lead > 0 ? 60.0 : 35.0, lead);
  }
  return sgf + ")\n";
}

class ChartArea : public ::testing::Test {
 protected:
  GuiHarness g;
  bool engine = false;  // an engine to answer the App's queries
  void SetUp() override {
    if (engine) g.harness().install_engine();
    g.harness().startup.sgf = g.harness().write_file("g.sgf", record());
    g.start();
    g.frame();
    g.ui_states().status.close_popover = true;
    g.frames(3);
  }
  toolkit::Rect body() {
    auto lookup = [](std::string_view id, const docking::MessageArgs& args) {
      std::vector<i18n::Arg> list;
      for (const auto& [k, v] : args) list.push_back(i18n::Arg{k, v});
      return i18n::lookup(id, std::span<const i18n::Arg>(list));
    };
    const auto* node =
        g.find(toolkit::Role::Group,
               docking::area_label(docking::Editor::of(docking::EditorKind::chart), lookup));
    EXPECT_NE(node, nullptr);
    return node ? node->bounds : toolkit::Rect{};
  }
  const ChartState& state() { return g.ui_states().dock.chart; }
  // Whether the chart itself painted the text: other areas show move numbers too.
  bool chart_painted(std::string_view text) {
    const toolkit::Rect b = body();
    for (const auto& run : g.painted_runs()) {
      const toolkit::Vec2 c{(run.bounds.min.x + run.bounds.max.x) / 2,
                            (run.bounds.min.y + run.bounds.max.y) / 2};
      const bool inside = c.x >= b.min.x && c.x <= b.max.x && c.y >= b.min.y && c.y <= b.max.y;
      if (inside && run.text.find(text) != std::string::npos) return true;
    }
    return false;
  }
  // A point of the plot at a share of its width, a third of the way down.
  toolkit::Vec2 plot_at(float share) {
    const toolkit::Rect b = body();
    const float left = b.min.x + 44, right = b.max.x - 8;
    return {left + (right - left) * share, b.min.y + b.height() / 4};
  }
};

TEST_F(ChartArea, DrawsThePlotAndTheStrip) {
  ASSERT_EQ(state().series.size(), 41u);
  EXPECT_TRUE(g.painted(i18n::tr("board-chart-black-ahead"))) << g.painter_text();
  EXPECT_TRUE(g.painted("B+10"));
  EXPECT_TRUE(g.painted(i18n::tr("review-legend-decided")));
  EXPECT_TRUE(chart_painted("40"));  // the last tick
  EXPECT_FALSE(g.painted("[board-chart"));
  EXPECT_FALSE(g.painted("[review-"));
}

TEST_F(ChartArea, TheSeriesIsBuiltOnlyWhenSomethingChanges) {
  const auto builds = state().builds;
  g.frames(5);
  EXPECT_EQ(state().builds, builds);
  review::FindingsFilter f;
  f.player = review::COLOUR_BLACK;
  g.app().apply(app::findings::ApplyFindingsFilter{f});
  g.frames(2);
  EXPECT_EQ(state().builds, builds + 1);
  g.press("Right");
  g.frames(2);
  EXPECT_EQ(state().builds, builds + 1);  // along the same line: the same series
}

TEST_F(ChartArea, HoverShowsTheCardAndAClickGoesThere) {
  g.move(plot_at(0.5F));
  g.frames(2);
  EXPECT_TRUE(g.painted("Move 20 · W")) << g.painter_text();
  EXPECT_TRUE(g.painted(i18n::tr("board-chart-card-score")));
  EXPECT_EQ(state().hover_move, state().series.keys[20]);
  EXPECT_FALSE(state().hover_position);  // off by default
  g.click_at(plot_at(0.25F));
  g.frame();
  EXPECT_EQ(g.app().view().current_node(), state().series.keys[10]);
  g.move({2, 2});
  g.frames(2);
  EXPECT_FALSE(g.painted("Move 20 · W"));
  EXPECT_FALSE(state().hover_move);
}

TEST_F(ChartArea, TheWheelZoomsAboutThePointer) {
  g.move(plot_at(0.5F));
  g.frame();
  for (int i = 0; i < 4; ++i) {
    g.wheel({0, 3});
    g.frame();
  }
  g.frame();
  EXPECT_FALSE(chart_painted("40")) << g.painter_text();  // zoomed in about move 20
  EXPECT_TRUE(chart_painted("20"));
}

TEST_F(ChartArea, WhileGuessingNothingPastTheQuestionShows) {
  g.app().select_node(state().series.keys[10]);
  g.frame();
  g.app().run_command(app::actions::Plain{app::actions::PlainCommand::ToggleGuess});
  ASSERT_TRUE(g.app().view().modes().guess_mode);
  g.frames(2);
  g.move(plot_at(0.75F));
  g.frames(2);
  EXPECT_FALSE(g.painted("Move 30"));
  EXPECT_FALSE(state().hover_move);
  EXPECT_TRUE(g.painted(i18n::tr("review-eval-hidden")));
  g.click_at(plot_at(0.75F));
  g.frame();
  EXPECT_EQ(g.app().view().current_node(), state().series.keys[10]);
}

// Once the strip's widths are known, an idle chart lays nothing out again. (Its repaint requests
// are checked where the chart is painted: only a moving wash asks for frames.)
TEST_F(ChartArea, AnIdleChartSettles) {
  g.frames(10);
  const int discarded = g.discarded();
  const auto builds = state().builds;
  g.frames(5);
  EXPECT_EQ(g.discarded(), discarded);
  EXPECT_EQ(state().builds, builds);
}

TEST_F(ChartArea, TheMeasureButtonsKeepTheirChoiceInTheArea) {
  auto& tree = g.app().windows().main_tree();
  const auto key = *tree.find_editor(docking::Editor::of(docking::EditorKind::chart));
  ASSERT_TRUE(g.click(toolkit::Role::Button, i18n::tr("review-measure-winrate")));
  g.frame();
  EXPECT_EQ(tree.leaf(key)->chart.measure, docking::ChartMeasure::winrate);
  EXPECT_TRUE(g.painted("B 75%")) << g.painter_text();
  // No area counts on this line: the note says why over the plot.
  ASSERT_TRUE(g.click(toolkit::Role::Button, i18n::tr("review-measure-territory")));
  g.frames(2);
  EXPECT_EQ(tree.leaf(key)->chart.measure, docking::ChartMeasure::territory);
  const auto note = status::empty_analysis_note(g.app().view(), 1);
  EXPECT_TRUE(g.painted(note ? note->text : i18n::tr("board-graph-note-waiting")))
      << g.painter_text();
}

TEST_F(ChartArea, TheOptionsMenuTurnsTheAxisAndItsLabelsTogether) {
  auto& tree = g.app().windows().main_tree();
  const auto key = *tree.find_editor(docking::Editor::of(docking::EditorKind::chart));
  g.click_at(plot_at(0.5F), toolkit::PointerButton::Secondary);
  g.frames(2);
  ASSERT_TRUE(g.painted(i18n::tr("review-chart-menu-measure"))) << g.painter_text();
  // Every row is drawn whole, the long hover rows too.
  for (const char* id :
       {"review-chart-menu-findings", "review-chart-menu-legend", "review-chart-menu-eval",
        "review-chart-menu-hover-moves", "review-chart-menu-hover-position"})
    EXPECT_TRUE(g.painted(i18n::tr(id))) << id << "\n" << g.painter_text();
  ASSERT_TRUE(g.click_text(i18n::tr("review-chart-menu-x-axis")));
  g.frames(2);
  EXPECT_FALSE(tree.leaf(key)->chart.x_axis);
  EXPECT_FALSE(tree.leaf(key)->chart.x_labels);
  EXPECT_FALSE(chart_painted("40"));  // no move numbers
}

// The plot's layers are appended again while the series stays as it was; answers that change
// the series paint them again, as a chart built from scratch paints them.
class ChartAnswered : public ChartArea {
 public:
  ChartAnswered() { engine = true; }
  // The draw lists painted only inside the chart's area, as bytes.
  std::vector<tavro::testing::ListBytes> chart_lists() {
    const toolkit::Rect b = body();
    std::vector<tavro::testing::ListBytes> out;
    const ImDrawData* data = ImGui::GetDrawData();
    for (int i = 0; data != nullptr && i < data->CmdListsCount; ++i) {
      const ImDrawList* list = data->CmdLists[i];
      const bool inside =
          !list->VtxBuffer.empty() &&
          std::all_of(list->VtxBuffer.begin(), list->VtxBuffer.end(), [&](const ImDrawVert& v) {
            return v.pos.x >= b.min.x - 1 && v.pos.x <= b.max.x + 1 && v.pos.y >= b.min.y - 1 &&
                   v.pos.y <= b.max.y + 1;
          });
      if (inside) out.push_back(tavro::testing::bytes_of(list));
    }
    return out;
  }
};

TEST_F(ChartAnswered, AnswersPaintThePlotAsFromScratch) {
  g.settle();
  const auto builds = state().builds, updates = state().updates;
  // The engine's leads, within the plot's scale (a change of it would paint the layers again by
  // itself).
  double lead = 1.5;
  g.harness().answer_shape = [&](engine::AnalysisResponse& r) {
    if (r.root_info) r.root_info->score_lead = lead;
  };
  auto answer = [&] {
    for (int round = 0; round < 20 && g.harness().answer_all(200) > 0; ++round) g.settle();
    ASSERT_TRUE(g.harness().in_flight_ids().empty());
    g.frames(2);
  };
  answer();
  const auto answered = chart_lists();
  ASSERT_FALSE(answered.empty());
  // The board's position read again gives another lead there.
  lead = 2.5;
  g.app().select_node(state().series.keys[5]);
  g.frames(2);
  answer();
  EXPECT_EQ(state().builds, builds);
  EXPECT_GT(state().updates, updates);
  EXPECT_EQ(state().series.score[5], 2.5F);
  const auto kept = chart_lists();
  EXPECT_FALSE(kept == answered);
  g.ui_states().dock.chart.key.reset();
  g.frames(2);
  EXPECT_EQ(state().builds, builds + 1);
  EXPECT_TRUE(chart_lists() == kept);
}

}  // namespace
}  // namespace tavro::ui::chart
