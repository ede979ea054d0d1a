// The move controls, the summary and the Moves list through whole frames.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "app/board/board_state.h"
#include "app/findings/findings.h"
#include "docking/experience.h"
#include "docking/tree.h"
#include "i18n/coordinates.h"
#include "i18n/localizer.h"
#include "support/gui_harness.h"
#include "support/huge_records.h"
#include "ui/panels/moves/state.h"
#include "ui/panels/summary/state.h"
#include "ui/review_panels/labels.h"
#include "ui/review_panels/shape_help.h"
#include "ui/shell/interface_states.h"
#include "ui/status/status_state.h"

namespace tavro::base {
namespace {
using docking::Editor;
using docking::EditorKind;
using gui_testing::GuiHarness;

// The Moves list's rows as it built them, in line order (every row of a short line is in view).
std::vector<ui::panels::moves::MoveRow> moves_rows(GuiHarness& g) {
  const auto& state = g.ui_states().dock.moves;
  std::vector<ui::panels::moves::MoveRow> out;
  for (std::size_t i = 0; i < state.row_count(); ++i) {
    const auto* row = state.row(i);
    EXPECT_NE(row, nullptr) << "row " << i << " was never built";
    if (row) out.push_back(*row);
  }
  return out;
}

// Black's B[cc] (line index 3) and White's W[ff] (index 6) each give away 10 points.
class Panels : public ::testing::Test {
 protected:
  GuiHarness g{options()};
  std::vector<game::NodeKey> line;
  static gui_testing::GuiOptions options() {
    gui_testing::GuiOptions o;
    o.real_fonts = true;  // the dashes and minus signs need the program's faces
    return o;
  }
  void SetUp() override {
    g.harness().startup.sgf = g.harness().write_file(
        "p.sgf", "(;SZ[9]PB[Lee]BR[9p];B[aa];W[bb];B[cc];W[dd];B[ee];W[ff];B[gg];W[hh])");
    g.start();
    g.ui_states().status.close_popover = true;
    line = g.app().session().line();
    const double lead[] = {0, 0, 0, -10, -10, -10, 0, 0, 0};
    for (std::size_t i = 0; i < line.size(); ++i) {
      review::RootInfo r;
      r.visits = 500;
      r.winrate = 0.5;
      r.score_lead = lead[i];
      g.app().session().store().entry_or_default(line[i]).root = r;
    }
    // Three areas of the layout show the panels under test.
    auto& tree = g.app().windows().main_tree();
    const EditorKind kinds[] = {EditorKind::move_controls, EditorKind::summary, EditorKind::moves};
    std::string shown;
    for (auto kind : kinds) {
      if (tree.find_editor(Editor::of(kind))) continue;
      for (auto key : tree.leaves()) {
        auto* leaf = tree.leaf(key);
        const auto k = leaf->editor.kind;
        if (k == EditorKind::board || k == EditorKind::move_controls || k == EditorKind::summary ||
            k == EditorKind::moves)
          continue;
        leaf->editor = Editor::of(kind);
        break;
      }
    }
    for (auto kind : kinds) ASSERT_TRUE(tree.find_editor(Editor::of(kind)));
    g.app().select_node(line[0]);
    g.frames(3);
  }
  const review::FindingsFilter& filter() { return g.app().view().modes().findings.filter(); }
};

TEST_F(Panels, TheMoveControlsShowWhereTheBoardIsAmongTheFindings) {
  EXPECT_TRUE(g.painted("–/2")) << g.painter_text();
  g.app().select_node(line[2]);
  g.frames(2);
  EXPECT_TRUE(g.painted("1/2"));
  g.app().select_node(line[3]);  // the finding's own move: still 1
  g.frames(2);
  EXPECT_TRUE(g.painted("1/2"));
  // A command button queues its command: the board goes to the end.
  ASSERT_TRUE(g.click(ui::toolkit::Role::Button, "Go to End"));
  g.frames(2);
  EXPECT_EQ(g.app().view().current_node(), line.back());
  EXPECT_TRUE(g.painted("–/2"));
  // Next Finding from the end: none; Previous lands before White's loss.
  ASSERT_TRUE(g.click(ui::toolkit::Role::Button, "Previous"));
  g.frames(2);
  EXPECT_EQ(g.app().view().current_node(), line[5]);
}

TEST_F(Panels, TheFilterPopoverChangesTheOneFilter) {
  g.app().select_node(line[8]);
  g.frames(2);
  ASSERT_TRUE(g.click(ui::toolkit::Role::Button, "Findings filter"));
  g.frames(2);
  ASSERT_TRUE(g.painted("Highlights")) << g.painter_text();
  ASSERT_TRUE(g.click(ui::toolkit::Role::Button, "White"));
  g.frames(2);
  EXPECT_EQ(filter().player, review::COLOUR_WHITE);
  EXPECT_EQ(g.app().view().current_node(), line[5]);  // before White's loss
  // The popover closed (the chart's legend says "Highlights" too).
  EXPECT_FALSE(std::any_of(g.painted_runs().begin(), g.painted_runs().end(), [](const auto& run) {
    return run.layer.starts_with("##Popup_");
  })) << g.painter_text();
  EXPECT_TRUE(g.painted("1/1"));
  // Back to both players and All: the board returns.
  g.app().apply(app::findings::ApplyFindingsFilter{{}});
  g.frames(2);
  EXPECT_EQ(g.app().view().current_node(), line[8]);
}

TEST_F(Panels, TheSummaryCountsSetTheFilterAndACachedReportIsNotRebuilt) {
  // The whole window for the summary, so that every row is in view.
  auto& tree = g.app().windows().main_tree();
  tree.toggle_maximize(*tree.find_editor(Editor::of(EditorKind::summary)));
  g.frames(3);
  EXPECT_TRUE(g.painted("Accuracy")) << g.painter_text();
  EXPECT_TRUE(g.painted("Lee (9p)"));
  const auto builds = g.ui_states().dock.summary.cache.builds;
  g.frames(3);
  EXPECT_EQ(g.ui_states().dock.summary.cache.builds, builds);
  // Black's one Mistake.
  ASSERT_TRUE(g.click(ui::toolkit::Role::Button, "Lee: 1 Mistake moves")) << g.painter_text();
  g.frames(2);
  EXPECT_EQ(filter().player, review::COLOUR_BLACK);
  EXPECT_EQ(filter().kind.tag, review::FindingsKindTag::Class);
  EXPECT_EQ(filter().kind.class_index, 1U);
  EXPECT_EQ(g.app().view().current_node(), line[2]);
  EXPECT_TRUE(g.painted("1/1"));
  // A second click on the active count clears the filter and goes back.
  ASSERT_TRUE(g.click(ui::toolkit::Role::Button, "Lee: 1 Mistake moves"));
  g.frames(2);
  EXPECT_EQ(filter(), review::FindingsFilter{});
  EXPECT_EQ(g.app().view().current_node(), line[0]);
}

TEST_F(Panels, TheMovesListGoesToAClickedMoveAndKeepsItsRows) {
  EXPECT_TRUE(g.painted("Change")) << g.painter_text();
  EXPECT_TRUE(g.painted("\u221210.0"));
  const auto builds = g.ui_states().dock.moves.builds;
  g.frames(3);
  EXPECT_EQ(g.ui_states().dock.moves.builds, builds);
  const auto rows = moves_rows(g);
  ASSERT_EQ(rows.size(), 8U);
  ASSERT_TRUE(g.click_text(rows[4].point_text));
  g.frames(2);
  EXPECT_EQ(g.app().view().current_node(), line[5]);
  // Moving along the line does not rebuild the rows.
  EXPECT_EQ(g.ui_states().dock.moves.builds, builds);
}

// A screen reader meets the Moves list as a table: a heading row of column headers, then a row
// of cells for each entry, all inside the table; the cells are built only while a reader listens.
TEST_F(Panels, AScreenReaderReadsTheMovesListAsATable) {
  using ui::toolkit::AccessNode;
  using ui::toolkit::Role;
  auto& reader = g.ui().access();
  ASSERT_NE(reader.find(Role::Grid, "Moves"), nullptr);
  EXPECT_EQ(reader.find(Role::Heading, "Move number"), nullptr) << "no listener: no cells";

  reader.set_listening(true);
  g.frames(2);
  const AccessNode* grid = reader.find(Role::Grid, "Moves");
  ASSERT_NE(grid, nullptr);
  const auto within_grid = [&](const AccessNode& n) {
    for (const AccessNode* p = reader.find(n.parent); p != nullptr; p = reader.find(p->parent))
      if (p->id == grid->id) return true;
    return false;
  };
  const auto cells_of = [&](const AccessNode& row) {
    std::vector<const AccessNode*> out;
    for (const auto& n : reader.nodes())
      if (n.parent == row.id) out.push_back(&n);
    return out;
  };
  const auto texts = [](const std::vector<const AccessNode*>& cells) {
    std::vector<std::string> out;
    for (const auto* c : cells) out.push_back(c->name);
    return out;
  };

  // The heading: row 0, its cells column headers in the order the entries' cells come.
  const AccessNode* number = reader.find(Role::Heading, "Move number");
  ASSERT_NE(number, nullptr);
  const AccessNode* heading = reader.find(number->parent);
  ASSERT_NE(heading, nullptr);
  EXPECT_EQ(heading->role, Role::Row);
  EXPECT_EQ(heading->row_index, 0U);
  EXPECT_TRUE(within_grid(*heading));
  const auto head_cells = cells_of(*heading);
  for (const auto* c : head_cells) EXPECT_EQ(c->role, Role::Heading) << c->name;
  const std::vector<std::string> columns{"Move number", "Player",  "Move",
                                         "Change",      "Visit %", "Best"};
  // One set of headers over each half of the two-column list.
  const auto head = texts(head_cells);
  ASSERT_EQ(head.size(), 2 * columns.size());
  EXPECT_TRUE(std::equal(columns.begin(), columns.end(), head.begin()));
  EXPECT_TRUE(std::equal(columns.begin(), columns.end(), head.begin() + 6));
  const auto header_of = [&](const AccessNode& cell) -> const AccessNode* {
    for (const auto* h : head_cells)
      if (h->column_index == cell.column_index) return h;
    return nullptr;
  };
  // Each cell of an entry lies under its column's header.
  const auto check_entry = [&](const AccessNode& entry, const std::vector<std::string>& want) {
    EXPECT_TRUE(within_grid(entry));
    const auto cells = cells_of(entry);
    EXPECT_EQ(texts(cells), want);
    for (const auto* c : cells) {
      EXPECT_EQ(c->role, Role::Label);
      const AccessNode* h = header_of(*c);
      ASSERT_NE(h, nullptr) << c->name;
      EXPECT_FLOAT_EQ(c->bounds.min.x, h->bounds.min.x) << h->name;
    }
  };

  // Black's third move gave away 10 points; nothing says how the engine's visits went, nor that
  // it chose another move. White's fourth, which changed nothing, lies in the right half.
  const auto rows = moves_rows(g);
  const AccessNode* black = reader.find(Role::Row, "3 " + rows[2].point_text);
  ASSERT_NE(black, nullptr);
  EXPECT_EQ(black->row_index, 3U);
  check_entry(*black, {"3", "Black", rows[2].point_text, "\u221210.0", "\u2014", "\u2014"});
  EXPECT_EQ(cells_of(*black)[0]->column_index, 0U);
  const AccessNode* white = reader.find(Role::Row, "4 " + rows[3].point_text);
  ASSERT_NE(white, nullptr);
  check_entry(*white, {"4", "White", rows[3].point_text, "0.0", "\u2014", "\u2014"});
  EXPECT_EQ(cells_of(*white)[0]->column_index, 6U);
}

// The list keeps its figures' widths from one index to the next; after every change they stand
// for, the kept columns are those a list made afresh measures, and the rows show the new figures.
TEST_F(Panels, TheMovesColumnsFollowEveryChangeTheyAreMeasuredFor) {
  // The list alone in the window, so that every row stays in view (and is built) at every scale:
  // at 1.5 a shape name's room puts the list in one column.
  auto& tree = g.app().windows().main_tree();
  tree.toggle_maximize(*tree.find_editor(Editor::of(EditorKind::moves)));
  g.frames(3);
  // The widest texts read and the columns made of them.
  auto widths_of = [](const ui::panels::moves::MovesRowsState& s) {
    const auto& e = s.extents;
    const auto& w = s.widths;
    return std::vector<float>{e.number, e.change, e.visits, e.either,     e.point, e.best,
                              w.number, w.change, w.visits, w.coordinate, w.point, w.best};
  };
  auto loss_at = [&](std::size_t at, double lead) {
    g.app().session().store().entry_or_default(line[at]).root->score_lead = lead;
    app::session::PolledAnalysis polled;
    polled.updated = {line[at]};
    g.app().poll_analysis(polled);
  };
  struct Change {
    const char* name;
    std::function<void()> make;
    const char* painted;  // a text the list shows after it, or none
  };
  const Change changes[] = {
      {"new analysis: a far larger loss", [&] { loss_at(3, -123.4); }, "\u2212123.4"},
      {"new analysis: a smaller one again", [&] { loss_at(3, -2.5); }, "\u22122.5"},
      {"the visits' shares",
       [&] {
         auto& before = g.app().session().store().entry_or_default(line[2]);
         review::Candidate c;
         c.move = review::Vertex::at(2, 2);  // the game's C7, move 3
         c.visits = 1;
         c.order = 0;  // both are the position's own search's
         c.pv = {c.move};
         before.candidates[c.move] = c;
         review::Candidate other = c;
         other.move = review::Vertex::at(4, 2);
         other.visits = 2;
         other.order = 1;
         before.candidates[other.move] = other;
         app::session::PolledAnalysis polled;
         polled.updated = {line[2]};
         g.app().poll_analysis(polled);
       },
       "33.3%"},
      {"another node", [&] { g.app().select_node(line[6]); }, nullptr},
      {"the language", [&] { g.app().change_settings([](auto& s) { s.display.language = "ja"; }); },
       nullptr},
      {"the scale", [&] { g.ui().set_zoom(1.5F); }, nullptr},
      {"a setting: the classes' thresholds",
       [&] {
         g.app().change_settings([](auto& s) { s.analysis.thresholds = {20, 10, 5, 2, 1, 0}; });
       },
       nullptr},
      {"the language back",
       [&] {
         g.app().change_settings([](auto& s) { s.display.language = "en"; });
         g.ui().set_zoom(1.0F);
       },
       "\u22122.5"},
  };
  for (const auto& c : changes) {
    c.make();
    g.frames(3);
    auto& kept = g.ui_states().dock.moves;
    const auto widths = widths_of(kept);
    if (c.painted) {
      EXPECT_TRUE(g.painted(c.painted)) << c.name << "\n" << g.painter_text();
    }
    // The widest figures are the widest of the rows' own texts (a dash where a row has none).
    auto measured = [&](const std::optional<std::string>& t) {
      return g.ui().measure_text(ui::toolkit::FontRole::Body, t ? *t : "\u2014").x / g.ui().zoom();
    };
    float change = 0, visits = 0;
    for (const auto& row : moves_rows(g)) {
      change = std::max(change, measured(row.change_text) + 16);
      visits = std::max(visits, measured(row.visits_text));
    }
    EXPECT_FLOAT_EQ(kept.extents.change, change) << c.name;
    EXPECT_FLOAT_EQ(kept.extents.visits, visits) << c.name;
    kept = {};
    g.frames(2);
    EXPECT_EQ(widths, widths_of(g.ui_states().dock.moves)) << c.name;
  }
}

// A shape name is measured as its row is built, at the zoom it is drawn at: drawn whole where it
// fits, as the list drew it when it measured the name on every frame.
TEST_F(Panels, AMovesShapeNameIsMeasuredOnceAsItsRowIsBuilt) {
  auto& tree = g.app().windows().main_tree();
  tree.toggle_maximize(*tree.find_editor(Editor::of(EditorKind::moves)));
  for (const float zoom : {1.0F, 1.5F}) {
    g.ui().set_zoom(zoom);
    g.frames(3);
    std::size_t named = 0;
    for (const auto& row : moves_rows(g)) {
      if (!row.shape_name) continue;
      ++named;
      ASSERT_TRUE(row.shape_name_width) << *row.shape_name;
      EXPECT_FLOAT_EQ(*row.shape_name_width,
                      g.ui().measure_text(ui::toolkit::FontRole::Body, *row.shape_name).x / zoom);
      EXPECT_TRUE(g.painted(*row.shape_name)) << *row.shape_name << "\n" << g.painter_text();
    }
    EXPECT_GE(named, 2U) << zoom;
  }
}

TEST_F(Panels, AMovesShapeNameGoesToItsMoveAndOpensItsHelpWhenTheAreaSaysSo) {
  auto& tree = g.app().windows().main_tree();
  const auto area = *tree.find_editor(Editor::of(EditorKind::moves));
  tree.toggle_maximize(area);
  g.frames(3);
  const auto rows = moves_rows(g);
  std::vector<std::size_t> named;
  for (std::size_t i = 0; i < rows.size(); ++i)
    if (rows[i].shape && rows[i].shape_name) named.push_back(i);
  ASSERT_GE(named.size(), 2U);
  const ui::panels::moves::MoveRow first = rows[named[0]], second = rows[named[1]];
  EXPECT_EQ(*first.shape_name, ui::review_panels::shape_point_text(first.shape->name).name);
  // Screen readers see the entry as its row, and its name as a button.
  EXPECT_TRUE(
      g.find(ui::toolkit::Role::Row, std::to_string(*first.number) + " " + first.point_text));
  EXPECT_TRUE(g.find(ui::toolkit::Role::Button, *first.shape_name));
  const auto at = g.painted_at(*first.shape_name);
  ASSERT_TRUE(at) << g.painter_text();
  g.click_at(at->center());
  g.frames(2);
  EXPECT_EQ(g.app().view().current_node(), first.node);
  auto request = ui::review_panels::open_request(g.ui());
  ASSERT_TRUE(request);
  EXPECT_EQ(request->shape.name, first.shape->name);
  // The pointer on the name outlines the shape's stones on the position after the move (once it
  // moves: the list was centred under it).
  const auto again = g.painted_at(*first.shape_name);
  ASSERT_TRUE(again);
  g.move({again->center().x + 1, again->center().y});
  g.frames(2);
  const auto& outlined =
      g.ui_states().dock.hints.shape_outline.current(g.app().view().clock().frame);
  const auto& move = g.app().view().game().node(first.node).move;
  ASSERT_TRUE(move && move->point);
  EXPECT_NE(std::find(outlined.begin(), outlined.end(), *move->point), outlined.end());
  // With the area's shape help off, a click on a name only goes to the move.
  g.move({1, 1});
  g.frames(2);
  EXPECT_FALSE(ui::review_panels::open_request(g.ui()));
  tree.leaf(area)->moves.shape_help = false;
  g.frames(2);
  const auto other = g.painted_at(*second.shape_name);
  ASSERT_TRUE(other);
  g.click_at(other->center());
  g.frames(2);
  EXPECT_EQ(g.app().view().current_node(), second.node);
  EXPECT_FALSE(ui::review_panels::open_request(g.ui()));
  // Shape names off: no entry shows one.
  g.app().change_settings([](settings::Settings& s) { s.display.shape_names = false; });
  g.frames(3);
  EXPECT_FALSE(moves_rows(g).at(named[0]).shape);
}

// The pointer on an entry, as a person moves it: the boards number its move, and the slots
// empty once it leaves the table.
TEST_F(Panels, ThePointerOnAMovesEntryNumbersItsMoveOnTheBoard) {
  const auto rows = moves_rows(g);
  ASSERT_EQ(rows.size(), 8U);
  const ui::panels::moves::MoveRow& fifth = rows[4];  // B[ee], move 5
  ASSERT_EQ(fifth.number, std::optional<std::uint32_t>(5));
  auto number_on_board = [&] {
    const auto& geo = *g.ui_states().dock.board_pointer.key_geometry;
    const auto p = geo.to_screen(4, 4);
    for (const auto& run : g.painted_runs())
      if (run.text == "5" && run.bounds.contains(ui::toolkit::Vec2{p.x, p.y})) return true;
    return false;
  };
  EXPECT_FALSE(number_on_board());
  const auto at = g.painted_at(fifth.point_text);
  ASSERT_TRUE(at) << g.painter_text();
  g.move({at->center().x + 1, at->center().y});
  g.frames(2);
  EXPECT_EQ(g.ui_states().dock.hints.hover_slots.moves_move, fifth.node);
  EXPECT_TRUE(number_on_board());
  g.move({1, 1});
  g.frames(2);
  EXPECT_FALSE(g.ui_states().dock.hints.hover_slots.moves_move);
  EXPECT_FALSE(number_on_board());
  // The list recentres on a new board position under a pointer that rests on it: no entry counts
  // as hovered until the pointer moves, though it comes back to the very spot.
  const ui::toolkit::Vec2 spot{at->center().x + 1, at->center().y};
  g.move(spot);
  g.frames(2);
  g.app().select_node(line[2]);
  g.frames(2);
  EXPECT_FALSE(g.ui_states().dock.hints.hover_slots.moves_move);
  g.move({1, 1});
  g.frame();
  g.move(spot);
  g.frames(2);
  EXPECT_EQ(g.ui_states().dock.hints.hover_slots.moves_move, fifth.node);
}

// The Moves area's right-click menu: its three rows above the area's own, each turning its option
// of this area alone; the hovered position then shows the position after the move.
TEST_F(Panels, TheMovesMenuTurnsTheAreasOwnOptions) {
  auto& tree = g.app().windows().main_tree();
  const auto area = *tree.find_editor(Editor::of(EditorKind::moves));
  tree.leaf(area)->moves = docking::MovesOptions{};
  std::vector<std::pair<docking::AreaKey, docking::MovesOptions>> others;
  for (auto key : tree.leaves())
    if (key != area) others.emplace_back(key, tree.leaf(key)->moves);
  const auto open_menu = [&] {
    const auto at = g.painted_at(moves_rows(g).at(4).point_text);
    ASSERT_TRUE(at) << g.painter_text();
    g.click_at(at->center(), ui::toolkit::PointerButton::Secondary);
    g.frames(2);
  };
  open_menu();
  for (const char* id : {"board-move-details-shape-help", "board-move-details-hover-moves",
                         "board-move-details-hover-position"})
    EXPECT_TRUE(g.painted(i18n::tr(id))) << id << "\n" << g.painter_text();
  ASSERT_TRUE(g.click_text(i18n::tr("board-move-details-hover-position")));
  g.frames(2);
  EXPECT_TRUE(tree.leaf(area)->moves.hover_position);
  EXPECT_TRUE(tree.leaf(area)->moves.hover_moves);
  const auto fifth = moves_rows(g).at(4);
  const auto at = g.painted_at(fifth.point_text);
  ASSERT_TRUE(at);
  g.move({at->center().x + 1, at->center().y});
  g.frames(2);
  EXPECT_EQ(g.ui_states().dock.hints.hover_slots.moves_position, fifth.node);
  g.move({1, 1});
  g.frames(2);
  open_menu();
  ASSERT_TRUE(g.click_text(i18n::tr("board-move-details-hover-moves")));
  g.frames(2);
  EXPECT_FALSE(tree.leaf(area)->moves.hover_moves);
  open_menu();
  ASSERT_TRUE(g.click_text(i18n::tr("board-move-details-shape-help")));
  g.frames(2);
  EXPECT_FALSE(tree.leaf(area)->moves.shape_help);
  EXPECT_TRUE(tree.leaf(area)->moves.hover_position);
  // The other areas keep their own options.
  for (const auto& [key, options] : others) EXPECT_EQ(tree.leaf(key)->moves, options);
}

// A record opened at its end: the list shows its last move from the first frames on, though the
// end is a node without a move.
TEST(MovesList, ARecordOpenedAtItsEndShowsItsLastEntry) {
  GuiHarness g;
  std::string sgf = "(;SZ[19]";
  for (int i = 0; i < 80; ++i) {
    const char x = static_cast<char>('a' + i % 19), y = static_cast<char>('a' + 2 * (i / 19));
    sgf += std::string(i % 2 == 0 ? ";B[" : ";W[") + x + y + "]";
  }
  // The record closes with a node of territory marks, without a move.
  g.harness().startup.sgf = g.harness().write_file("long.sgf", sgf + ";TB[ss][sr])");
  g.start();
  ASSERT_TRUE(g.frames_until([&] { return g.app().view().game().main_line().size() == 82; }, 500));
  EXPECT_EQ(g.app().view().current_node(), g.app().view().game().main_line().back());
  g.frames(2);
  const auto& state = g.ui_states().dock.moves;
  ASSERT_EQ(state.row_count(), 80U);
  // The last row was built for the view.
  ASSERT_NE(state.row(79), nullptr);
  const auto* last = g.find(ui::toolkit::Role::Row, "80 " + state.row(79)->point_text);
  ASSERT_NE(last, nullptr) << g.painter_text();
  const std::string first =
      i18n::coordinates::vertex_name(i18n::coordinates::label_script(), 0, 0, 19);  // B[aa]
  EXPECT_EQ(g.find(ui::toolkit::Role::Row, "1 " + first), nullptr);
}

TEST_F(Panels, ThePointerOnTheEnginesChoiceAsksTheBoardToPlayItOut) {
  // The engine preferred E7 to the game's C7 (move 3).
  auto& before = g.app().session().store().entry_or_default(line[2]);
  review::Candidate c;
  c.move = review::Vertex::at(4, 2);
  c.visits = 400;
  c.order = 0;
  c.pv = {c.move};
  before.candidates[c.move] = c;
  g.ui_states().dock.moves.builds = 0;
  auto& tree = g.app().windows().main_tree();
  tree.toggle_maximize(*tree.find_editor(Editor::of(EditorKind::moves)));
  g.frames(3);
  const auto rows = moves_rows(g);
  ASSERT_EQ(rows.size(), 8U);
  ASSERT_TRUE(rows[2].best_text);
  const auto best = g.painted_at(*rows[2].best_text);
  ASSERT_TRUE(best) << g.painter_text();
  g.move(best->center());
  g.frames(2);
  const auto& request = g.ui_states().dock.hints.line_requests.engine_choice;
  ASSERT_TRUE(request);
  EXPECT_EQ(request->node, line[3]);
  EXPECT_EQ(request->move, review::Vertex::at(4, 2));
  EXPECT_TRUE(ui::panels::kit::request_current(request->frame, g.ui().frame_number()));
  // Elsewhere on the entry: no new request.
  const auto own = g.painted_at(rows[2].point_text);
  ASSERT_TRUE(own);
  g.move(own->center());
  g.frames(3);
  EXPECT_FALSE(ui::panels::kit::request_current(
      g.ui_states().dock.hints.line_requests.engine_choice->frame, g.ui().frame_number()));
}

// The Moves list and the Players panel cost a frame on a long line what they cost on a short one:
// the list reads its line once, builds only the rows that come into view and reads nothing more
// while the board steps along the line; the clocks read one node a step.
TEST(MovesList, ALongLineCostsAFrameWhatAShortOneDoes) {
  struct Cost {
    std::size_t rows = 0, moves = 0, nodes = 0;
    std::uint64_t builds = 0, first_read = 0, rest_read = 0, rest_rows = 0;
    std::uint64_t step_read = 0, step_rows = 0, step_clocks = 0;
  };
  auto cost = [](std::size_t moves) {
    GuiHarness g;
    g.harness().startup.sgf =
        g.harness().write_file("long.sgf", tavro::testing::main_line_record(moves));
    g.harness().startup.move = static_cast<std::uint32_t>(moves / 2);
    g.start();
    auto& tree = g.app().windows().main_tree();
    for (auto kind : {EditorKind::moves, EditorKind::players}) {
      if (tree.find_editor(Editor::of(kind))) continue;
      for (auto key : tree.leaves()) {
        auto* leaf = tree.leaf(key);
        const auto k = leaf->editor.kind;
        if (k == EditorKind::board || k == EditorKind::moves || k == EditorKind::players) continue;
        leaf->editor = Editor::of(kind);
        break;
      }
    }
    g.frames(3);
    const auto& list = g.ui_states().dock.moves;
    const auto& clocks = g.ui_states().dock.players;
    Cost c;
    // The generator's first moves include points off the board, which are no moves.
    const auto& game = g.app().view().game();
    for (const auto key : game.main_line()) c.moves += game.node(key).move ? 1 : 0;
    c.nodes = game.main_line().size();
    c.rows = list.row_count();
    c.builds = list.builds;
    c.first_read = list.nodes_read;
    auto read = list.nodes_read;
    auto rows = list.rows_built;
    g.frames(5);
    c.rest_read = list.nodes_read - read;
    c.rest_rows = list.rows_built - rows;
    read = list.nodes_read;
    rows = list.rows_built;
    const auto clock = clocks.nodes_read;
    for (int i = 0; i < 20; ++i) {
      const auto next = g.app().view().game().first_child(g.app().view().current_node());
      EXPECT_TRUE(next);
      if (!next) break;
      g.app().select_node(*next);
      g.frame();
    }
    c.step_read = list.nodes_read - read;
    c.step_rows = list.rows_built - rows;
    c.step_clocks = clocks.nodes_read - clock;
    return c;
  };
  const Cost small = cost(2'000), large = cost(60'000);
  EXPECT_EQ(small.nodes, 2'001U);
  ASSERT_EQ(large.nodes, 60'001U);
  EXPECT_EQ(small.rows, small.moves);
  EXPECT_EQ(large.rows, large.moves);
  // The line read once, the root with it.
  EXPECT_EQ(large.builds, 1U);
  EXPECT_EQ(large.first_read, large.nodes);
  // At rest nothing is read or built; a step builds the rows that scroll into view.
  EXPECT_EQ(large.rest_read, 0U);
  EXPECT_EQ(large.rest_rows, 0U);
  EXPECT_EQ(large.step_read, 0U);
  EXPECT_LE(large.step_rows, 20U);
  EXPECT_EQ(large.step_rows, small.step_rows);
  EXPECT_EQ(large.step_clocks, 20U);
  EXPECT_EQ(small.step_clocks, 20U);
}

}  // namespace
}  // namespace tavro::base

namespace tavro::base {
namespace {

// The Advanced layout in a 1600 by 1000 window leaves the Summary area short: its rows close up
// so that both players' counts of all six classes stay in view and nothing scrolls.
TEST(SummaryArea, EveryClassRowFitsTheAdvancedLayoutAt1600By1000) {
  gui_testing::GuiOptions o;
  o.window = {1600, 1000};
  o.real_fonts = true;
  GuiHarness g{o};
  g.harness().startup.sgf = g.harness().write_file(
      "p.sgf", "(;SZ[9]PB[Lee]PW[Cho];B[aa];W[bb];B[cc];W[dd];B[ee];W[ff];B[gg];W[hh])");
  g.start();
  g.ui_states().status.close_popover = true;
  const auto line = g.app().session().line();
  for (std::size_t i = 0; i < line.size(); ++i) {
    review::RootInfo r;
    r.visits = 500;
    r.winrate = 0.5;
    r.score_lead = i % 3 == 0 ? 0.0 : -2.0 * static_cast<double>(i);
    g.app().session().store().entry_or_default(line[i]).root = r;
  }
  g.app().windows().main_tree() = docking::standard_layout(docking::Experience::advanced);
  g.frames(4);
  const auto* area = g.find(ui::toolkit::Role::Group, "Summary area");
  ASSERT_NE(area, nullptr) << g.painter_text();
  const auto& classes = g.app().session().config().classes;
  ASSERT_EQ(classes.size(), 6U);
  // Each class's name is painted inside the area, its whole line in view.
  for (std::size_t index = 0; index < classes.size(); ++index) {
    const std::string name = ui::review_panels::class_label(classes, index).name;
    const bool shown =
        std::any_of(g.painted_runs().begin(), g.painted_runs().end(), [&](const auto& run) {
          return run.text == name && run.bounds.min.y >= area->bounds.min.y - 0.5F &&
                 run.bounds.max.y <= area->bounds.max.y + 0.5F &&
                 run.bounds.min.x >= area->bounds.min.x && run.bounds.max.x <= area->bounds.max.x;
        });
    EXPECT_TRUE(shown) << name << "\n" << g.painter_text();
  }
}

// Under its table the Summary says whether its figures are partial (some moves not read yet) and,
// once every move is read, from which searches they come: the quick pass made on opening, or
// deeper ones.
TEST(SummaryArea, ItSaysWhetherItsFiguresArePartialAndWhereTheyComeFrom) {
  struct Case {
    const char* name;
    std::size_t read;  // moves of the line with an analysis
    bool deep;         // searched far beyond the quick pass
    const char* says;
  };
  const Case cases[] = {
      {"two moves of eight read", 2, false, "Partial: 2 of 8 moves read so far."},
      {"every move by the quick pass", 8, false, "From the quick pass on opening"},
      {"every move searched deeply", 8, true, "From searches of 100,000 visits a move or more."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    gui_testing::GuiOptions o;
    o.window = {1600, 1000};
    o.real_fonts = true;
    GuiHarness g{o};
    g.harness().startup.sgf = g.harness().write_file(
        "p.sgf", "(;SZ[9]PB[Lee]PW[Cho];B[aa];W[bb];B[cc];W[dd];B[ee];W[ff];B[gg];W[hh])");
    g.start();
    g.ui_states().status.close_popover = true;
    const auto line = g.app().session().line();
    ASSERT_EQ(line.size(), 9U);
    const std::uint32_t visits = c.deep ? 100'000 : g.app().view().session().quick_pass_visits();
    for (std::size_t i = 0; i <= c.read; ++i) {
      review::RootInfo r;
      r.visits = visits;
      r.winrate = 0.5;
      r.score_lead = -0.5 * static_cast<double>(i);
      g.app().session().store().entry_or_default(line[i]).root = r;
    }
    g.app().windows().main_tree() = docking::standard_layout(docking::Experience::advanced);
    g.frames(4);
    const auto* area = g.find(ui::toolkit::Role::Group, "Summary area");
    ASSERT_NE(area, nullptr) << g.painter_text();
    const bool shown =
        std::any_of(g.painted_runs().begin(), g.painted_runs().end(), [&](const auto& run) {
          return run.text.find(c.says) != std::string::npos &&
                 run.bounds.min.y >= area->bounds.min.y - 0.5F &&
                 run.bounds.max.y <= area->bounds.max.y + 0.5F;
        });
    EXPECT_TRUE(shown) << g.painter_text();
  }
}

}  // namespace
}  // namespace tavro::base
