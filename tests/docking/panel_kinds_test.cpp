// The table of panel kinds: a row for each kind (one for each graph layout), and the names layout
// files store, which earlier versions wrote and which therefore never change.
#include "docking/panel_kinds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string_view>
#include <vector>

namespace tavro::docking {
namespace {

// Rows are looked for at layouts 0 to 3, while 4 itself serves further down as the first value
// outside GraphKind. A new layout needs this number raised together with a new row in the table
// and a new case below.
constexpr std::size_t GRAPH_LAYOUTS = 4;

TEST(PanelKinds, EveryKindHasExactlyOneRowAndTheGraphOneALayout) {
  // Walking the enum rather than the table is what finds a kind with no row: its list stays empty
  // and the size check fails.
  for (std::size_t k = 0; k < EDITOR_KIND_COUNT; ++k) {
    const auto kind = static_cast<EditorKind>(k);
    std::vector<Editor> rows;
    for (const PanelKind& row : panel_kinds())
      if (row.editor.kind == kind) rows.push_back(row.editor);
    if (kind == EditorKind::graph) {
      // Four rows alone could hide one layout listed twice and another left out, so the distinct
      // layouts are counted as well and then looked up one by one.
      std::set<GraphKind> layouts;
      for (const Editor& e : rows) layouts.insert(e.graph);
      EXPECT_EQ(rows.size(), GRAPH_LAYOUTS);
      EXPECT_EQ(layouts.size(), GRAPH_LAYOUTS);
      for (std::size_t g = 0; g < GRAPH_LAYOUTS; ++g)
        EXPECT_TRUE(layouts.contains(static_cast<GraphKind>(g))) << g;
    } else {
      EXPECT_EQ(rows.size(), 1U) << "kind " << k;
    }
  }
  // The loop above asks for kinds below the count, so a row with a kind beyond it would go
  // unnoticed there.
  for (const PanelKind& row : panel_kinds())
    EXPECT_LT(static_cast<std::size_t>(row.editor.kind), EDITOR_KIND_COUNT) << row.stored_name;
  // Graph has four rows and each other kind one: with 16 kinds that makes 15 + 4 = 19, the number
  // of cases in the next test.
  EXPECT_EQ(panel_kinds().size(), EDITOR_KIND_COUNT - 1 + GRAPH_LAYOUTS);

  // Each row is the one its own editor finds; all_editors holds the same editors in declaration
  // order.
  for (const PanelKind& row : panel_kinds()) EXPECT_EQ(&panel_kind(row.editor), &row);
  const std::vector<Editor>& all = all_editors();
  ASSERT_EQ(all.size(), panel_kinds().size());
  // Sorting lets equal neighbours pass; the equal sizes here and the search for each distinct row
  // below are what rule out duplicates.
  EXPECT_TRUE(std::ranges::is_sorted(all, [](const Editor& a, const Editor& b) {
    return a.kind != b.kind ? a.kind < b.kind : a.graph < b.graph;
  }));
  for (const PanelKind& row : panel_kinds())
    EXPECT_NE(std::ranges::find(all, row.editor), all.end());
}

TEST(PanelKinds, StoredNamesAndTitlesStayAndRoundTrip) {
  using K = EditorKind;
  using G = GraphKind;
  struct Case {
    Editor editor;
    std::string_view stored;
    std::string_view title;
  };
  // As layout files of earlier versions name the areas, and as the catalogues name the titles.
  const Case cases[] = {
      {Editor::of(K::board), "board", "areas-board"},
      {Editor::of(K::moves), "moves", "areas-moves"},
      {Editor::of(K::candidates), "candidates", "areas-candidates"},
      {Editor::of(K::comment), "comment", "areas-comment"},
      {Editor::of(K::tree), "tree", "areas-tree"},
      {Editor::of(K::chart), "chart", "areas-chart"},
      {Editor::graph_of(G::force), "graph_force", "areas-graph-force"},
      {Editor::graph_of(G::layered), "graph_layered", "areas-graph-layered"},
      {Editor::graph_of(G::radial), "graph_radial", "areas-graph-radial"},
      {Editor::graph_of(G::board), "graph_board", "areas-graph-board"},
      {Editor::of(K::coach), "coach", "areas-coach"},
      {Editor::of(K::tools), "tools", "areas-tools"},
      {Editor::of(K::summary), "summary", "areas-summary"},
      {Editor::of(K::properties), "properties", "areas-properties"},
      {Editor::of(K::game_info), "game_info", "areas-game-info"},
      {Editor::of(K::engine_stats), "engine_stats", "areas-engine-stats"},
      {Editor::of(K::move_controls), "move_controls", "areas-move-controls"},
      {Editor::of(K::players), "players", "areas-players"},
      {Editor::of(K::blank), "blank", "areas-blank"},
  };
  // A row added without a case fails here, so no stored name enters the table unchecked.
  EXPECT_EQ(std::size(cases), panel_kinds().size());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    EXPECT_EQ(panel_kind(c.editor).stored_name, c.stored);
    EXPECT_EQ(c.editor.id(), c.stored);
    EXPECT_EQ(c.editor.title_message(), c.title);
    // The way back from name to editor must restore the layout too, not just the kind.
    EXPECT_EQ(editor_of_stored_name(c.stored), c.editor);
  }

  std::set<std::string_view> names;
  std::set<std::string_view> titles;
  for (const PanelKind& row : panel_kinds()) {
    EXPECT_TRUE(names.insert(row.stored_name).second) << row.stored_name;
    EXPECT_TRUE(titles.insert(row.title_message).second) << row.title_message;
  }
  // The lookup is exact: another case, a trailing space, the bare kind without its layout and a
  // title message are each refused.
  for (std::string_view other : {"", "Board", "graph", "board ", "graph_tree", "areas-board"})
    EXPECT_FALSE(editor_of_stored_name(other)) << other;

  // An editor from outside the enums falls back on its kind's first row, else on Blank's.
  const Editor odd_layout{EditorKind::graph, static_cast<GraphKind>(GRAPH_LAYOUTS)};
  // Because of this fallback the order of the graph rows matters: force has to stay the first of
  // them.
  const Editor odd_kind{static_cast<EditorKind>(EDITOR_KIND_COUNT)};
  EXPECT_EQ(odd_layout.id(), std::string_view("graph_force"));
  EXPECT_EQ(odd_kind.id(), std::string_view("blank"));
  EXPECT_EQ(odd_kind.title_message(), std::string_view("areas-blank"));
}

}  // namespace
}  // namespace tavro::docking
