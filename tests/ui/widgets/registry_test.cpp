// The registry of the area panels' bodies: a panel is one row of it, with its body, the state the
// row hands that body and its own rows of the area's menu; a kind without a row gets the stub.
#include "ui/panels/registry/registry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "app/core/command.h"
#include "docking/labels.h"
#include "docking/panel_kinds.h"
#include "i18n/localizer.h"
#include "support/gui_harness.h"
#include "ui/dock_draw/dock_states.h"
#include "ui/shell/interface_states.h"
#include "ui/toolkit/imm.h"

namespace tavro::ui::dock {
namespace {

using docking::EditorKind;

// A small panel made as a real one is: a body that draws, keeps what it shows the boards in the
// panels' states, asks the App for something and writes its area's outcome; and rows of its own
// at the top of its area's menu, whose choice is carried out once the menu is drawn.
struct Seen {
  int bodies = 0;
  int menus = 0;
  toolkit::Id id = 0;
  bool preview = false;
};
Seen seen;

constexpr game::Point OUTLINED{3, 3};

void probe_body(panels::kit::BodyContext& body, panels::registry::PanelStates& states) {
  ++seen.bodies;
  seen.id = body.id;
  seen.preview = body.preview;
  states.hints.shape_outline.show({OUTLINED}, body.app.clock().frame);
  body.commands.push(app::session::SelectNode{body.app.game().root()});
  body.outcome.open_help = true;
  const std::string text = "probe panel";
  toolkit::text_unformatted(text.c_str());
}

void probe_menu(panels::kit::MenuCall& call) {
  ++seen.menus;
  call.after_menu.push(app::session::SelectNode{call.app.game().root()});
  call.outcome.board_view = call.view.view;
}

// The registered rows with the probe's row in place of the coach's.
std::vector<panels::registry::BodyEntry> rows_with_probe() {
  std::vector<panels::registry::BodyEntry> rows(panels::registry::registered_bodies().begin(),
                                                panels::registry::registered_bodies().end());
  for (auto& r : rows) {
    if (r.kind == EditorKind::coach)
      r = panels::registry::BodyEntry{EditorKind::coach, &probe_body, &probe_menu};
  }
  return rows;
}

std::string title_of(EditorKind kind) {
  return docking::editor_title(
      docking::Editor::of(kind),
      [](std::string_view id, const docking::MessageArgs&) { return i18n::lookup(id); });
}

class PanelRegistry : public ::testing::Test {
 protected:
  gui_testing::GuiHarness g;
  void SetUp() override {
    seen = {};
    g.start();
    g.frames(2);
  }

  struct Drawn {
    app::layout::AreaOutcome outcome;
    std::vector<app::core::Command> commands;    // what the body asked at once
    std::vector<app::core::Command> after_menu;  // what the menu rows left for after the menu
  };
  // One frame with an area of the kind drawn through the rows (its body, then its menu rows), in
  // a window of the test's own; the commands are kept, not carried out.
  Drawn draw(std::span<const panels::registry::BodyEntry> rows, EditorKind kind,
             bool preview = false) {
    Drawn out;
    const auto view = docking::AreaView::of(docking::Editor::of(kind));
    g.on_draw([&](toolkit::Context& ui) {
      toolkit::set_next_window_pos({0, 0});
      toolkit::set_next_window_size({600, 400});
      toolkit::begin_window("##registry_test", nullptr, toolkit::WindowFlags::NoDecoration);
      app::core::RecordedCommands commands, after_menu;
      panels::kit::BodyContext body{
          ui,   g.app().view(), commands,   g.ui_states().dock.hints,
          {},   view,           42,         toolkit::Rect{{0, 0}, {600, 400}},
          true, preview,        out.outcome};
      panels::registry::draw_body(rows, body, g.ui_states().dock);
      panels::kit::MenuCall menu{ui, g.app().view(), commands, after_menu, view, 42, out.outcome};
      panels::registry::draw_menu_rows(rows, menu);
      out.commands = commands.take();
      out.after_menu = after_menu.take();
      toolkit::end_window();
    });
    g.frame();
    g.on_draw(nullptr);
    return out;
  }
};

TEST_F(PanelRegistry, ANewPanelIsOneRowItsBodyDrawsWithTheStateTheRowHandsIt) {
  const auto rows = rows_with_probe();
  const Drawn drawn = draw(rows, EditorKind::coach);
  EXPECT_EQ(seen.bodies, 1);
  EXPECT_EQ(seen.id, 42U);
  EXPECT_FALSE(seen.preview);
  EXPECT_TRUE(g.painted("probe panel"));
  // What it showed the boards stays in the panels' states the dock keeps.
  const auto& outlined =
      g.ui_states().dock.hints.shape_outline.current(g.app().view().clock().frame);
  EXPECT_EQ(outlined, std::vector<game::Point>{OUTLINED});
  // What it asked of the App went to its sink, what it asked of the layout to its outcome.
  ASSERT_EQ(drawn.commands.size(), 1U);
  EXPECT_TRUE(std::holds_alternative<app::session::SelectNode>(drawn.commands.front()));
  EXPECT_TRUE(drawn.outcome.open_help);
  // Its own menu rows, whose choice waits for the menu to be drawn.
  EXPECT_EQ(seen.menus, 1);
  ASSERT_EQ(drawn.after_menu.size(), 1U);
  EXPECT_TRUE(std::holds_alternative<app::session::SelectNode>(drawn.after_menu.front()));
  EXPECT_TRUE(drawn.outcome.board_view);

  // An editor preview's body is told it is one.
  (void)draw(rows, EditorKind::coach, /*preview=*/true);
  EXPECT_EQ(seen.bodies, 2);
  EXPECT_TRUE(seen.preview);
}

TEST_F(PanelRegistry, EveryKindHasItsRowAndAKindWithoutOneGetsTheStub) {
  for (const auto& row : panels::registry::registered_bodies()) {
    SCOPED_TRACE(title_of(row.kind));
    EXPECT_TRUE(panels::registry::has_body(row.kind));
    EXPECT_NE(row.draw, nullptr);
  }
  EXPECT_EQ(panels::registry::registered_bodies().size(), docking::EDITOR_KIND_COUNT);
  // Every kind of the table of panel kinds draws its own body.
  for (const docking::PanelKind& k : docking::panel_kinds())
    EXPECT_TRUE(panels::registry::has_body(k.editor.kind)) << k.stored_name;

  // The rows without the coach's: its area shows its title, faint, and asks nothing.
  std::vector<panels::registry::BodyEntry> rows = rows_with_probe();
  std::erase_if(rows,
                [](const panels::registry::BodyEntry& r) { return r.kind == EditorKind::coach; });
  EXPECT_FALSE(panels::registry::has_body(rows, EditorKind::coach));
  const Drawn drawn = draw(rows, EditorKind::coach);
  EXPECT_EQ(seen.bodies, 0);
  EXPECT_EQ(seen.menus, 0);
  EXPECT_TRUE(g.painted(title_of(EditorKind::coach)));
  EXPECT_TRUE(drawn.commands.empty());
  EXPECT_TRUE(drawn.after_menu.empty());
  EXPECT_TRUE(drawn.outcome.empty());
}

// A row hands its body the state of its own kind: the Moves rows the dock keeps are the ones the
// Moves body builds.
TEST_F(PanelRegistry, ARealRowHandsItsBodyTheStateOfItsKind) {
  // No area of the layout draws a panel of its own: only the test's area does.
  auto& tree = g.app().windows().main_tree();
  for (const auto key : tree.leaves())
    tree.leaf(key)->editor = docking::Editor::of(EditorKind::blank);
  g.frames(2);
  g.ui_states().dock.moves = {};
  g.ui_states().dock.candidates = {};
  (void)draw(panels::registry::registered_bodies(), EditorKind::moves);
  EXPECT_EQ(g.ui_states().dock.moves.builds, 1U);
  EXPECT_EQ(g.ui_states().dock.candidates.builds, 0U);
  (void)draw(panels::registry::registered_bodies(), EditorKind::candidates);
  EXPECT_EQ(g.ui_states().dock.moves.builds, 1U);
  EXPECT_EQ(g.ui_states().dock.candidates.builds, 1U);
}

}  // namespace
}  // namespace tavro::ui::dock
