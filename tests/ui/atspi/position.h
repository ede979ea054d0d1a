#pragma once
// The position the accessibility tests read: a 19x19 record four moves in, at its last move, with
// three candidates for Black (C17, R9, L3) in a Candidates area.
#include <array>
#include <cstdint>
#include <utility>

#include "docking/tree.h"
#include "support/gui_harness.h"

namespace tavro::ui::atspi {

inline bool open_four_moves(gui_testing::GuiHarness& g) {
  g.harness().startup.sgf = g.harness().write_file(
      "a.sgf", "(;GM[1]FF[4]SZ[19]PB[Black]PW[White];B[pd];W[dp];B[pp];W[dd])");
  g.start();
  return g.frames_until([&] { return g.app().view().game().width() == 19; }, 500);
}

inline void show_candidates(gui_testing::GuiHarness& g) {
  // Three candidates for Black at the last move, in a Candidates area.
  const auto line = g.app().session().line();
  auto& analysis = g.app().session().store().entry_or_default(line.back());
  review::RootInfo root;
  root.visits = 500;
  root.winrate = 0.5;
  root.score_lead = 0.5;
  analysis.root = root;
  const std::array<std::pair<std::uint8_t, std::uint8_t>, 3> points{{{2, 2}, {16, 10}, {10, 16}}};
  for (std::uint32_t i = 0; i < points.size(); ++i) {
    review::Candidate c;
    c.move = review::Vertex::at(points[i].first, points[i].second);
    c.visits = 300 - 100 * i;
    c.winrate = 0.5;
    c.score_lead = 0.5 - 0.3 * i;
    c.prior = 0.2;
    c.order = i;
    c.pv = {c.move};
    analysis.candidates[c.move] = c;
  }
  auto& tree = g.app().windows().main_tree();
  if (!tree.find_editor(docking::Editor::of(docking::EditorKind::candidates))) {
    for (auto key : tree.leaves()) {
      auto* leaf = tree.leaf(key);
      if (leaf->editor.kind == docking::EditorKind::board) continue;
      leaf->editor = docking::Editor::of(docking::EditorKind::candidates);
      break;
    }
  }
  // Away and back: the areas read the analysis of the node anew.
  g.app().select_node(line.front());
  g.frames(1);
  g.app().select_node(line.back());
  g.frames(3);
}

}  // namespace tavro::ui::atspi
