// While answers stream in, the chart, the Summary, the Moves list, the Candidates and the line's
// findings read again only the positions the answers changed. After every kind of change (answers
// during a pass, for the board's position, for a side line; analysis cleared; a move added or
// deleted; another record; the findings filter, the language and the zoom) what they hold and what
// the frame paints equals what they build from scratch.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "app/actions/commands.h"
#include "app/core/command.h"
#include "app/findings/findings.h"
#include "docking/labels.h"
#include "docking/tree.h"
#include "i18n/localizer.h"
#include "keymap/action.h"
#include "review/report.h"
#include "support/gui_harness.h"
#include "ui/chart/chart_state.h"
#include "ui/panels/candidates/state.h"
#include "ui/panels/graph/map_cache.h"
#include "ui/panels/graph/state.h"
#include "ui/panels/moves/state.h"
#include "ui/panels/summary/state.h"
#include "ui/shell/interface_states.h"
#include "ui/status/status_state.h"

namespace tavro::base {
namespace {
using docking::Editor;
using docking::EditorKind;
using gui_testing::GuiHarness;

// 30 moves, Black on the third line and White on the seventeenth; a side line of four moves
// from move 10.
std::string record() {
  std::string main, side;
  for (int move = 1; move <= 30; ++move) {
    const char x = static_cast<char>('a' + (move - 1) / 2);
    std::string m = fmt::format(";{}[{}{}]", move % 2 ? 'B' : 'W', x, move % 2 ? 'c' : 'q');
    (move <= 10 ? main : side) += m;
  }
  return "(;GM[1]FF[4]SZ[19]KM[6.5]" + main + "(" + side + ")(;B[aj];W[bj];B[cj];W[dj]))\n";
}

// Two reports alike in every figure.
bool same_report(const review::ReviewReport& a, const review::ReviewReport& b) {
  auto same = [](const review::PlayerReview& x, const review::PlayerReview& y) {
    return x.present == y.present && x.moves == y.moves && x.accuracy == y.accuracy &&
           x.complexity == y.complexity && x.mean_loss == y.mean_loss &&
           x.weighted_loss == y.weighted_loss && x.top_move_rate == y.top_move_rate &&
           x.approved_rate == y.approved_rate;
  };
  return same(a.black, b.black) && same(a.white, b.white) && a.class_counts == b.class_counts &&
         a.losses == b.losses;
}

// What the four views hold, and what the frame painted.
struct Held {
  ui::chart::ChartSeries series;
  review::ReviewReport report;
  std::vector<ui::panels::moves::MovesRowWidths> row_widths;
  ui::panels::moves::RowExtents extents;
  ui::panels::moves::MovesWidths widths;
  std::map<std::size_t, ui::panels::moves::MoveRow> rows;
  std::vector<ui::panels::candidates::CandidateRow> candidates;
  app::findings::LineFindings findings;
  std::vector<std::string> maps;  // each Foresight area's map, node by node
  std::vector<std::string> painted;
};

// The line's findings as the box, the steps and the chart's marks read them.
std::vector<std::string> finding_texts(const app::findings::LineFindings& f) {
  std::vector<std::string> out;
  for (const auto& x : f.findings)
    out.push_back(fmt::format("{}:{} {} {} {} {} {} {} {}", x.node.index, x.node.version,
                              int(x.kind), x.only_move, x.margin, x.loss, x.winrate_loss,
                              int(x.move_class), x.visits));
  return out;
}

class StreamingViews : public ::testing::Test {
 protected:
  GuiHarness g;
  std::uint32_t answers = 0;

  void SetUp() override {
    i18n::set_languages({*i18n::LanguageId::parse("en")});
    g.harness().install_engine();
    g.harness().startup.sgf = g.harness().write_file("s.sgf", record());
    g.harness().startup.settings.ui.experience = settings::Experience::Advanced;
    // Each answer its own figures: leads and win rates that move, three candidates with priors.
    g.harness().answer_shape = [this](engine::AnalysisResponse& r) {
      const int k = static_cast<int>(++answers);
      if (r.root_info) {
        r.root_info->score_lead = (k * 7 % 23) - 11.5;
        r.root_info->winrate = 0.5 + r.root_info->score_lead / 30;
        r.root_info->score_stdev = 4 + k % 3;
      }
      r.move_infos.clear();
      for (int i = 0; i < 3; ++i) {
        engine::MoveInfo mi;
        mi.move = std::string(1, static_cast<char>('D' + 3 * i + k % 3)) + std::to_string(4 + i);
        mi.visits = 100 - 30 * i;
        mi.order = static_cast<std::uint32_t>(i);
        mi.prior = 0.5 - 0.15 * i;
        mi.score_lead = (r.root_info ? r.root_info->score_lead : 0) - i * (k % 5);
        mi.winrate = 0.5;
        r.move_infos.push_back(mi);
      }
    };
    g.start();
    g.ui_states().status.close_popover = true;
    // The Moves list takes the Players' area.
    auto& tree = g.app().windows().main_tree();
    if (!tree.find_editor(Editor::of(EditorKind::moves))) {
      for (auto key : tree.leaves()) {
        if (tree.leaf(key)->editor.kind == EditorKind::players) {
          tree.leaf(key)->editor = Editor::of(EditorKind::moves);
          break;
        }
      }
    }
    g.frames(3);
    ASSERT_TRUE(tree.find_editor(Editor::of(EditorKind::moves)));
    ASSERT_TRUE(tree.find_editor(Editor::of(EditorKind::chart)));
    ASSERT_TRUE(tree.find_editor(Editor::of(EditorKind::summary)));
    ASSERT_TRUE(tree.find_editor(Editor::of(EditorKind::candidates)));
  }
  void TearDown() override { i18n::set_languages({*i18n::LanguageId::parse("en")}); }

  auto& dock() { return g.ui_states().dock; }

  // The Foresight areas' kept maps.
  std::vector<ui::panels::graph::ForesightMapCache*> maps() {
    std::vector<ui::panels::graph::ForesightMapCache*> out;
    for (const auto& [id, motion] : dock().graph.areas) {
      if (auto* kept = g.ui().memory().get_mut<ui::panels::graph::ForesightMapCache>(
              ui::panels::graph::map_cache_id(id)))
        out.push_back(kept);
    }
    return out;
  }

  // Answers up to `most` of the queries in flight.
  void answer(std::size_t most = 10) {
    const auto ids = g.harness().in_flight_ids();
    for (std::size_t i = 0; i < ids.size() && i < most; ++i) g.harness().answer(ids[i], 200);
  }

  Held held() {
    Held h;
    h.series = dock().chart.series;
    h.report = dock().summary.cache.report;
    const auto& m = dock().moves;
    h.row_widths = m.row_widths;
    h.extents = m.extents;
    h.widths = m.widths;
    for (const auto& [i, row] : m.built) h.rows.emplace(i, row);
    h.candidates = dock().candidates.rows;
    h.findings = g.app().view().modes().findings.line();
    std::size_t id = 0;
    for (const auto* kept : maps()) {
      const auto& cache = *kept;
      ++id;
      for (const auto& n : cache.map.nodes) {
        std::string path;
        for (const auto& step : n.path)
          path += fmt::format("{}{},{} ", step.tag, step.column, step.row);
        h.maps.push_back(fmt::format("{}: {}| {} {} {} {} {}", id, path, int(n.kind),
                                     n.first_choice, n.share, n.move_class, n.loss));
      }
      h.maps.push_back(fmt::format("{}: {} requests, waiting {}", id, cache.map.requests.size(),
                                   cache.map.waiting));
    }
    // What the four areas painted (others, the game graph easing its nodes toward their places
    // and the tool shelf after a zoom, settle over frames of their own).
    std::vector<ui::toolkit::Rect> areas;
    auto lookup = [](std::string_view id, const docking::MessageArgs& args) {
      std::vector<i18n::Arg> list;
      for (const auto& [k, v] : args) list.push_back(i18n::Arg{k, v});
      return i18n::lookup(id, std::span<const i18n::Arg>(list));
    };
    for (auto kind :
         {EditorKind::chart, EditorKind::summary, EditorKind::moves, EditorKind::candidates}) {
      const auto* node =
          g.find(ui::toolkit::Role::Group, docking::area_label(Editor::of(kind), lookup));
      EXPECT_NE(node, nullptr);
      if (node) areas.push_back(node->bounds);
    }
    auto inside = [&](const ui::toolkit::Rect& r) {
      const float x = (r.min.x + r.max.x) / 2, y = (r.min.y + r.max.y) / 2;
      for (const auto& a : areas)
        if (x >= a.min.x && x <= a.max.x && y >= a.min.y && y <= a.max.y) return true;
      return false;
    };
    for (const auto& run : g.painted_runs())
      if (inside(run.bounds))
        h.painted.push_back(fmt::format("{}|{}|{:.2f},{:.2f},{:.2f},{:.2f}", run.layer, run.text,
                                        run.bounds.min.x, run.bounds.min.y, run.bounds.max.x,
                                        run.bounds.max.y));
    return h;
  }

  // The frames after a change, then the same with every view built from scratch, each until the
  // window has settled (a table lays its columns out over the frames after its rows change).
  void expect_as_from_scratch(const std::string& what, bool painting = true) {
    g.frames(2);
    g.settle(20);
    const Held kept = held();
    dock().chart.key.reset();
    dock().summary.cache.clear();
    dock().moves.document = ~0ULL;
    dock().candidates.key = {};
    for (auto* kept : maps()) kept->key.reset();
    g.app().findings().restart_build_count();
    g.frames(2);
    g.settle(20);
    const Held fresh = held();
    const auto& a = kept.series;
    const auto& b = fresh.series;
    EXPECT_EQ(a.keys, b.keys) << what;
    EXPECT_EQ(a.score, b.score) << what;
    EXPECT_EQ(a.winrate, b.winrate) << what;
    EXPECT_EQ(a.loss_class, b.loss_class) << what;
    EXPECT_EQ(a.change, b.change) << what;
    EXPECT_EQ(a.score_stdev, b.score_stdev) << what;
    EXPECT_EQ(a.area, b.area) << what;
    EXPECT_EQ(a.marks, b.marks) << what;
    EXPECT_EQ(a.decided, b.decided) << what;
    EXPECT_TRUE(same_report(kept.report, fresh.report)) << what;
    EXPECT_EQ(finding_texts(kept.findings), finding_texts(fresh.findings)) << what;
    EXPECT_EQ(kept.findings.nodes, fresh.findings.nodes) << what;
    EXPECT_EQ(kept.findings.line, fresh.findings.line) << what;
    EXPECT_EQ(kept.findings.current, fresh.findings.current) << what;
    EXPECT_EQ(kept.findings.known, fresh.findings.known) << what;
    EXPECT_EQ(kept.maps, fresh.maps) << what;
    ASSERT_EQ(kept.row_widths.size(), fresh.row_widths.size()) << what;
    for (std::size_t i = 0; i < kept.row_widths.size(); ++i) {
      const auto& x = kept.row_widths[i];
      const auto& y = fresh.row_widths[i];
      EXPECT_TRUE(x.change == y.change && x.visits == y.visits && x.point == y.point &&
                  x.best == y.best)
          << what << ": row " << i;
    }
    EXPECT_TRUE(kept.extents.change == fresh.extents.change &&
                kept.extents.visits == fresh.extents.visits &&
                kept.extents.either == fresh.extents.either &&
                kept.extents.best == fresh.extents.best &&
                kept.extents.number == fresh.extents.number)
        << what;
    EXPECT_TRUE(kept.widths.change == fresh.widths.change &&
                kept.widths.visits == fresh.widths.visits &&
                kept.widths.best == fresh.widths.best && kept.widths.point == fresh.widths.point)
        << what;
    std::size_t compared = 0;
    for (const auto& [i, x] : kept.rows) {
      const auto it = fresh.rows.find(i);
      if (it == fresh.rows.end()) continue;
      const auto& y = it->second;
      ++compared;
      EXPECT_TRUE(x.node == y.node && x.change_known == y.change_known &&
                  x.class_index == y.class_index && x.change_text == y.change_text &&
                  x.visits_text == y.visits_text && x.best_move == y.best_move &&
                  x.best_text == y.best_text && x.point_text == y.point_text)
          << what << ": row " << i;
    }
    EXPECT_GT(compared, 0U) << what << ": " << kept.rows.size() << " rows kept, "
                            << fresh.rows.size() << " built afresh";
    ASSERT_EQ(kept.candidates.size(), fresh.candidates.size()) << what;
    for (std::size_t i = 0; i < kept.candidates.size(); ++i) {
      EXPECT_EQ(kept.candidates[i].texts, fresh.candidates[i].texts) << what << ": candidate " << i;
      EXPECT_EQ(kept.candidates[i].move, fresh.candidates[i].move) << what;
    }
    // What the frame painted, run by run: the runs of one frame and not the other, if any.
    std::string differ;
    for (std::size_t i = 0; i < std::max(kept.painted.size(), fresh.painted.size()); ++i) {
      const std::string a = i < kept.painted.size() ? kept.painted[i] : "(none)";
      const std::string b = i < fresh.painted.size() ? fresh.painted[i] : "(none)";
      if (a != b && differ.size() < 2000) differ += "\n  kept:  " + a + "\n  fresh: " + b;
    }
    if (painting) {
      EXPECT_TRUE(differ.empty()) << what << differ;
    }
    EXPECT_GT(kept.painted.size(), 10U) << what;
  }

  game::NodeKey side_line_node() {
    const auto& game = g.app().view().game();
    auto at = *game.node_at_move(game.root(), 10);
    return game.node(at).children.at(1);
  }
};

TEST_F(StreamingViews, WhatStreamsInReadsOnlyWhatChangedAndDrawsAsFromScratch) {
  // A whole-game pass: ten answers a frame, the views brought up to date, never rebuilt.
  g.app().perform(keymap::Action::Sweep);
  g.frame();
  answer();
  g.frame();
  const auto chart_builds = dock().chart.builds;
  const auto report_builds = dock().summary.cache.builds;
  const auto moves_builds = dock().moves.builds;
  const auto findings_updates = g.app().view().modes().findings.line().updates;
  for (int round = 0; round < 4; ++round) {
    answer();
    expect_as_from_scratch(fmt::format("pass, round {}", round));
  }
  answer();
  g.frame();
  EXPECT_EQ(dock().chart.builds, chart_builds + 4);  // only the four from scratch
  EXPECT_EQ(dock().summary.cache.builds, report_builds + 4);
  EXPECT_EQ(dock().moves.builds, moves_builds + 4);
  EXPECT_GT(dock().chart.updates, 0U);
  EXPECT_GT(dock().summary.cache.updates, 0U);
  EXPECT_GT(dock().moves.updates, 0U);
  // The line's findings: read again by place after each answer; from scratch only where the test
  // asked for it (each such pass leaves the count at one).
  EXPECT_EQ(g.app().view().modes().findings.line().builds, 1U);
  EXPECT_GE(g.app().view().modes().findings.line().updates, findings_updates + 4);
  // Answers for other positions leave the board's candidates as they were.
  const auto candidate_builds = dock().candidates.builds;
  answer();
  g.frame();
  answer();
  g.frame();
  EXPECT_LE(dock().candidates.builds, candidate_builds + 1);
  g.app().perform(keymap::Action::Sweep);  // the pass ends
  g.frame();
}

TEST_F(StreamingViews, TheForesightMapIsGrownAgainOnlyWhenWhatItShowsChanged) {
  auto builds = [&] {
    std::uint64_t n = 0;
    for (const auto* cache : maps()) n += cache->builds;
    return n;
  };
  auto biggest = [&] {
    std::size_t n = 0;
    for (const auto* cache : maps()) n = std::max(n, cache->map.nodes.size());
    return n;
  };
  ASSERT_FALSE(maps().empty());
  const auto at_rest = builds();
  g.frames(10);
  EXPECT_EQ(builds(), at_rest);  // frames at rest draw the map kept
  // An answer for the board's position: the map grows from it.
  g.app().apply(app::modes::RequestCurrent{});
  g.frame();
  answer(100);
  g.frame();
  EXPECT_GT(builds(), at_rest);
  EXPECT_GT(biggest(), 1U);
  expect_as_from_scratch("the position answered");
  // A whole-game pass: answers for other positions leave the map standing, one for the board's
  // position grows it again.
  const auto& document = g.app().view().document();
  auto own = [&] {
    return document.analysis_changes.of(g.app().view().current_node(), document.analysis_revision);
  };
  g.app().perform(keymap::Action::Sweep);
  g.frame();
  int elsewhere = 0;
  for (int i = 0; i < 12; ++i) {
    const auto own_before = own();
    const auto revision_before = document.analysis_revision;
    const auto builds_before = builds();
    answer(3);
    g.frame();
    if (own() == own_before && document.analysis_revision != revision_before) {
      ++elsewhere;
      EXPECT_EQ(builds(), builds_before) << "frame " << i;
    }
  }
  EXPECT_GT(elsewhere, 0);
  expect_as_from_scratch("a pass over the other positions");
  g.app().perform(keymap::Action::Sweep);  // the pass ends
  g.frame();
  // Another position: its own map.
  const auto before = builds();
  g.app().apply(app::session::SelectNode{
      *g.app().view().game().node_at_move(g.app().view().game().root(), 3)});
  g.frame();
  EXPECT_GT(builds(), before);
  expect_as_from_scratch("another position");
}

TEST_F(StreamingViews, EveryKindOfChangeEndsAsFromScratch) {
  g.app().perform(keymap::Action::Sweep);
  for (int i = 0; i < 6; ++i) {
    answer();
    g.frame();
  }
  const auto side = side_line_node();
  struct Step {
    const char* what;
    std::function<void()> change;
    // After a zoom the Summary's scrolled table settles only with later input: its figures are
    // compared, not where it painted them.
    bool painting = true;
  };
  const std::vector<Step> steps = {
      {"an answer for the board's position",
       [&] {
         g.app().apply(app::session::SelectNode{
             *g.app().view().game().node_at_move(g.app().view().game().root(), 20)});
         g.frame();
         answer(100);
       }},
      {"an answer for a node of a side line",
       [&] {
         g.app().apply(app::session::SelectNode{side});
         g.frame();
         answer(100);
       }},
      {"a move added",
       [&] {
         g.app().apply(app::session::PlayAt{game::Point{9, 9}});
         g.frame();
         answer(100);
       }},
      {"a move deleted", [&] { g.app().perform(keymap::Action::DeleteNode); }},
      {"back on the main line, answered",
       [&] {
         g.app().apply(app::session::SelectNode{
             *g.app().view().game().node_at_move(g.app().view().game().root(), 25)});
         g.frame();
         answer(100);
       }},
      {"analysis cleared", [&] { g.app().apply(app::modes::RequestCurrent{}); }},
      {"answers after the clearing", [&] { answer(100); }},
      {"the findings filter",
       [&] {
         review::FindingsFilter f;
         f.player = review::COLOUR_WHITE;
         g.app().apply(app::findings::ApplyFindingsFilter{f});
       }},
      {"the language", [&] { i18n::set_languages({*i18n::LanguageId::parse("ja")}); }},
      {"answers in Japanese", [&] { answer(100); }},
      {"the zoom", [&] { g.app().apply(app::actions::Zoom{1}); }, false},
      {"answers at the new zoom", [&] { answer(100); }},
      {"another record",
       [&] {
         const auto other = g.harness().write_file("o.sgf", record());
         g.app().open_path(other);
         g.frames_until([&] {
           return g.app().view().files().pending_open.has_value() ||
                  g.app().view().document().path == other;
         });
         if (g.app().view().files().pending_open)
           g.app().documents().replace_pending(g.app().documents_needs());
       }},
      {"answers for the other record",
       [&] {
         g.frame();
         answer(100);
       }},
  };
  for (const auto& step : steps) {
    step.change();
    expect_as_from_scratch(step.what, step.painting);
  }
}

}  // namespace
}  // namespace tavro::base
