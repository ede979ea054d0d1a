// The Candidates area through whole frames: its table, its notes, and the pointer on its rows.
#include <gtest/gtest.h>

#include <algorithm>

#include "docking/tree.h"
#include "support/gui_harness.h"
#include "ui/panels/candidates/state.h"
#include "ui/review_panels/shape_help.h"
#include "ui/shell/interface_states.h"
#include "ui/status/app_status.h"
#include "ui/status/status_state.h"

namespace tavro::base {
namespace {
using docking::Editor;
using docking::EditorKind;
using gui_testing::GuiHarness;

// A 9x9 game at its start with three candidates: C7 (the engine's first), G3, and E5 (the move
// the game played).
class CandidatesArea : public ::testing::Test {
 protected:
  GuiHarness g{options()};
  std::vector<game::NodeKey> line;
  static gui_testing::GuiOptions options() {
    gui_testing::GuiOptions o;
    o.real_fonts = true;
    o.window = {1600, 1000};
    return o;
  }
  void SetUp() override {
    g.harness().startup.sgf = g.harness().write_file("c.sgf", "(;SZ[9];B[ee];W[cc])");
    g.start();
    g.ui_states().status.close_popover = true;
    line = g.app().session().line();
    auto& a = g.app().session().store().entry_or_default(line[0]);
    review::RootInfo root;
    root.visits = 500;
    root.winrate = 0.5;
    root.score_lead = 0.5;
    a.root = root;
    auto cand = [&](std::uint8_t x, std::uint8_t y, std::uint32_t visits, double lead,
                    std::uint32_t order) {
      review::Candidate c;
      c.move = review::Vertex::at(x, y);
      c.visits = visits;
      c.winrate = 0.5;
      c.score_lead = lead;
      c.prior = 0.2;
      c.order = order;
      c.pv = {c.move};
      a.candidates[c.move] = c;
    };
    cand(2, 2, 300, 0.5, 0);
    cand(6, 6, 150, 0.1, 1);
    cand(4, 4, 50, -0.4, 2);
    auto& tree = g.app().windows().main_tree();
    if (!tree.find_editor(Editor::of(EditorKind::candidates))) {
      for (auto key : tree.leaves()) {
        auto* leaf = tree.leaf(key);
        if (leaf->editor.kind == EditorKind::board) continue;
        leaf->editor = Editor::of(EditorKind::candidates);
        break;
      }
    }
    area = *tree.find_editor(Editor::of(EditorKind::candidates));
    g.app().select_node(line[0]);
    g.frames(3);
  }
  docking::AreaKey area{};
  // The text painted in the candidates area only.
  [[nodiscard]] std::vector<const gui_testing::PaintedRun*> runs() const {
    std::vector<const gui_testing::PaintedRun*> out;
    for (const auto& r : g.painted_runs())
      if (r.layer.find("candidates_area") != std::string::npos) out.push_back(&r);
    return out;
  }
  [[nodiscard]] bool shows(std::string_view text) const {
    const auto rs = runs();
    return std::any_of(rs.begin(), rs.end(),
                       [&](const auto* r) { return r->text.find(text) != std::string::npos; });
  }
  [[nodiscard]] std::optional<ui::toolkit::Rect> where(std::string_view text) const {
    for (const auto* r : runs())
      if (r->text == text) return r->bounds;
    return std::nullopt;
  }
  [[nodiscard]] std::string dump() const {
    std::string s;
    for (const auto* r : runs()) s += r->text + "\n";
    return s;
  }
  const ui::panels::kit::CandidateFocusState& focus() {
    return g.ui_states().dock.hints.candidate_focus;
  }
};

TEST_F(CandidatesArea, TheTableShowsTheBoardsCandidatesInOrderWithVisitsBeforePrior) {
  g.app().windows().main_tree().toggle_maximize(area);
  g.frames(3);
  EXPECT_TRUE(shows("Black to play")) << dump();
  const auto c7 = where("C7"), g3 = where("G3"), e5 = where("E5");
  ASSERT_TRUE(c7 && g3 && e5) << dump();
  EXPECT_LT(c7->min.y, g3->min.y);  // the engine's order
  EXPECT_LT(g3->min.y, e5->min.y);
  const auto visits = where("Visits"), prior = where("Prior"), share = where("Visit %");
  ASSERT_TRUE(visits && prior && share) << dump();
  EXPECT_LT(share->min.x, visits->min.x);
  EXPECT_LT(visits->min.x, prior->min.x);
  EXPECT_TRUE(shows("60.0%"));      // 300 of 500 visits
  EXPECT_TRUE(shows("\u22120.9"));  // E5: 0.9 behind the root
  EXPECT_TRUE(g.find(ui::toolkit::Role::Grid, "Candidate moves"));
  // Unchanged frames keep the rows.
  const auto builds = g.ui_states().dock.candidates.builds;
  g.frames(3);
  EXPECT_EQ(g.ui_states().dock.candidates.builds, builds);
}

// After Next Finding (or any move to another position) the table shows the new position's best
// rows from the top, not the scroll the last position's table was left at.
TEST_F(CandidatesArea, AnotherPositionShowsItsFirstRows) {
  // Forty candidates on each of the first two positions: more than the area shows at once.
  const auto fill = [&](game::NodeKey node, bool reversed) {
    auto& a = g.app().session().store().entry_or_default(node);
    review::RootInfo root;
    root.visits = 4000;
    root.winrate = 0.5;
    a.root = root;
    a.candidates.clear();
    std::uint32_t n = 0;
    for (std::uint8_t i = 0; i < 81 && n < 40; ++i) {
      const std::uint8_t k = reversed ? 80 - i : i;
      const std::uint8_t x = k % 9, y = k / 9;
      if ((x == 4 && y == 4) || (x == 2 && y == 2)) continue;
      review::Candidate c;
      c.move = review::Vertex::at(x, y);
      c.visits = 1000 - 10 * n;
      c.winrate = 0.5;
      c.score_lead = -0.1 * n;
      c.prior = 0.01;
      c.order = n++;
      c.pv = {c.move};
      a.candidates[c.move] = c;
    }
  };
  fill(line[0], false);  // A9 first
  fill(line[1], true);   // J1 first
  // Shown from another position first, so that the table's rows are built afresh.
  g.app().select_node(line[1]);
  g.frames(2);
  g.app().select_node(line[0]);
  g.frames(3);
  const auto* grid = g.find(ui::toolkit::Role::Grid, "Candidate moves");
  ASSERT_NE(grid, nullptr);
  const auto inside = [&](std::string_view name) {
    const auto* table = g.find(ui::toolkit::Role::Grid, "Candidate moves");
    const auto r = where(name);
    return table != nullptr && r && r->min.y >= table->bounds.min.y - 1 &&
           r->max.y <= table->bounds.max.y + 1;
  };
  ASSERT_TRUE(inside("A9")) << dump();
  // Scrolled down by the wheel until the first row is out of sight.
  g.move({(grid->bounds.min.x + grid->bounds.max.x) / 2,
          (grid->bounds.min.y + grid->bounds.max.y) / 2});
  for (int i = 0; i < 40 && inside("A9"); ++i) {
    g.wheel({0, -1});
    g.frame();
  }
  ASSERT_FALSE(inside("A9")) << "the table did not scroll\n" << dump();
  g.app().select_node(line[1]);
  g.frames(2);
  EXPECT_TRUE(inside("J1")) << dump();
  // Back on the first position its table starts from the top too.
  g.app().select_node(line[0]);
  g.frames(2);
  EXPECT_TRUE(inside("A9")) << dump();
}

TEST_F(CandidatesArea, NotesInPlaceOfTheTable) {
  // White to play after B[ee], and nothing analysed there.
  g.app().select_node(line[1]);
  g.frames(2);
  EXPECT_TRUE(shows("White to play")) << dump();
  const auto note = ui::status::empty_analysis_note(g.app().view(), 0);
  if (note) {
    EXPECT_TRUE(shows(note->text)) << dump();
    EXPECT_FALSE(shows("No candidates yet"));
  } else {
    EXPECT_TRUE(shows("No candidates yet")) << dump();
  }
  // The first board's candidates off: hidden, even with a reason to give.
  g.app().key_board_view().candidates = false;
  g.frames(2);
  EXPECT_TRUE(shows("Candidates are hidden on the board")) << dump();
  EXPECT_FALSE(shows("No candidates yet"));
  g.app().select_node(line[0]);
  g.frames(2);
  EXPECT_TRUE(shows("Candidates are hidden on the board"));
  EXPECT_FALSE(where("C7"));
}

TEST_F(CandidatesArea, PointingPinsAndADoubleClickPlays) {
  const auto g3 = where("G3");
  ASSERT_TRUE(g3) << dump();
  g.move(g3->center());
  g.frames(2);
  EXPECT_EQ(focus().hovered, review::Vertex::at(6, 6));
  EXPECT_EQ(focus().focus(line[0], g.app().view().clock().frame), review::Vertex::at(6, 6));
  // A click pins it; the pin stays once the pointer leaves.
  g.click_at(g3->center());
  g.move({1, 1});
  g.frames(2);
  EXPECT_FALSE(focus().hovered);
  EXPECT_EQ(focus().pinned, review::Vertex::at(6, 6));
  EXPECT_EQ(g.app().view().current_node(), line[0]);
  // A double click plays it as a variation, and the pin goes.
  const auto c7 = where("C7");
  ASSERT_TRUE(c7);
  g.click_at(c7->center());
  g.click_at(c7->center());
  g.frames(2);
  const auto now = g.app().view().current_node();
  ASSERT_NE(now, line[0]);
  const auto& m = g.app().view().game().node(now).move;
  ASSERT_TRUE(m && m->point);
  EXPECT_EQ(m->point->x, 2);
  EXPECT_EQ(m->point->y, 2);
  EXPECT_FALSE(focus().pinned);
  // A double click on the game's own move goes to it instead of adding a copy.
  g.app().select_node(line[0]);
  g.frames(2);
  const auto e5 = where("E5");
  ASSERT_TRUE(e5);
  g.click_at(e5->center());
  g.click_at(e5->center());
  g.frames(2);
  EXPECT_EQ(g.app().view().current_node(), line[1]);
}

// The help popup's texts, in paint order.
std::vector<std::string> popup_texts(const GuiHarness& g) {
  std::vector<std::string> out;
  for (const auto& r : g.painted_runs())
    if (r.layer.find("shape_help_popup") != std::string::npos) out.push_back(r.text);
  return out;
}

TEST_F(CandidatesArea, AClickOnAShapeNameOpensOnePopupAndASecondReplacesIt) {
  g.app().windows().main_tree().toggle_maximize(area);
  g.frames(3);
  const auto corner = where("3-3 point");  // C7's name
  ASSERT_TRUE(corner) << dump();
  EXPECT_TRUE(popup_texts(g).empty());
  g.click_at(corner->center());
  g.frames(2);
  auto texts = popup_texts(g);
  ASSERT_FALSE(texts.empty());
  EXPECT_EQ(texts.front(), "3-3 point");
  EXPECT_GT(texts.size(), 1U);  // the help under the name
  auto request = ui::review_panels::open_request(g.ui());
  ASSERT_TRUE(request);
  EXPECT_EQ(request->shape.name, "3-3 Point");
  EXPECT_TRUE(request->shape.picture);
  EXPECT_EQ(focus().pinned, review::Vertex::at(2, 2));  // the click is the row's click too
  EXPECT_EQ(g.app().view().current_node(), line[0]);
  // A second name: the popup shows it alone.
  const auto centre = where("Tengen");  // E5's name
  ASSERT_TRUE(centre) << dump();
  g.click_at(centre->center());
  g.frames(2);
  texts = popup_texts(g);
  ASSERT_FALSE(texts.empty());
  EXPECT_EQ(texts.front(), "Tengen");
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "3-3 point"), 0);
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "Tengen"), 1);
  request = ui::review_panels::open_request(g.ui());
  ASSERT_TRUE(request);
  EXPECT_EQ(request->shape.name, "Tengen");
  EXPECT_NEAR(request->anchor.center().y, centre->center().y, 10);
  // Far from the name and the popup, it goes.
  g.move({1590, 990});
  g.frames(2);
  EXPECT_FALSE(ui::review_panels::open_request(g.ui()));
  EXPECT_TRUE(popup_texts(g).empty());
}

TEST_F(CandidatesArea, ThePointerOnAShapeNameOutlinesItsStonesOnTheBoards) {
  g.app().windows().main_tree().toggle_maximize(area);
  g.frames(3);
  auto outlined = [&] {
    return g.ui_states().dock.hints.shape_outline.current(g.app().view().clock().frame);
  };
  const auto corner = where("3-3 point");
  ASSERT_TRUE(corner) << dump();
  g.move(corner->center());
  g.frames(2);
  EXPECT_EQ(outlined(), (std::vector<game::Point>{{2, 2}}));  // C7 played on the empty board
  // On the row but off the name: nothing.
  const auto c7 = where("C7");
  ASSERT_TRUE(c7);
  g.move(c7->center());
  g.frames(2);
  EXPECT_TRUE(outlined().empty());
  // With the setting off, the name outlines nothing.
  g.app().change_settings([](settings::Settings& s) { s.display.shape_outlines = false; });
  g.move(corner->center());
  g.frames(2);
  EXPECT_TRUE(outlined().empty());
}

}  // namespace
}  // namespace tavro::base
