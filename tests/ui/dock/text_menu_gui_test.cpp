// A text box's right-click menu through whole frames: the selection outlives the right click, the
// rows act on the box that was clicked, and Undo is the game's.
#include <gtest/gtest.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>

#include "app/board/board_state.h"
#include "app/board/text_box_steps.h"
#include "app/harness/harness.h"
#include "docking/tree.h"
#include "i18n/localizer.h"
#include "support/gui_harness.h"
#include "ui/shell/interface_states.h"
#include "ui/status/status_state.h"
#include "ui/toolkit/text_menu.h"

namespace tavro::base {
namespace {
using docking::Editor;
using docking::EditorKind;
using gui_testing::GuiHarness;
namespace tm = ui::toolkit::text_menu;

class TextMenu : public ::testing::Test {
 protected:
  GuiHarness g;
  void SetUp() override {
    i18n::set_languages({*i18n::LanguageId::parse("en")});
    g.harness().startup.sgf = g.harness().write_file("c.sgf", "(;GM[1]SZ[9];B[cc])");
    g.start();
    g.ui_states().status.close_popover = true;
    ASSERT_TRUE(g.frames_until([&] { return g.app().view().game().width() == 9; }, 500));
    auto& tree = g.app().windows().main_tree();
    if (!tree.find_editor(Editor::of(EditorKind::comment))) {
      for (auto key : tree.leaves()) {
        auto* leaf = tree.leaf(key);
        if (leaf->editor.kind == EditorKind::board || leaf->editor.kind == EditorKind::tools)
          continue;
        leaf->editor = Editor::of(EditorKind::comment);
        break;
      }
    }
    g.frames(3);
  }
  const ui::toolkit::AccessNode& box(const char* name) {
    const auto* node = g.find(ui::toolkit::Role::TextField, i18n::tr(name));
    EXPECT_NE(node, nullptr) << name;
    static const ui::toolkit::AccessNode none;
    return node != nullptr ? *node : none;
  }
  std::string comment() {
    return g.app().view().game().node(g.app().view().current_node()).comment().value_or("");
  }
  void open_menu(const ui::toolkit::AccessNode& on) {
    g.click_at(on.bounds.center(), ui::toolkit::PointerButton::Secondary);
    g.frames(2);
    ASSERT_TRUE(g.ui().popup_open());
  }
  // Whether the menu's row is drawn, and enabled.
  std::optional<bool> row(const char* message) {
    const auto* node = g.find(ui::toolkit::Role::MenuItem, i18n::tr(message));
    if (node == nullptr) return std::nullopt;
    const auto& widgets = g.ui().widgets();
    const auto it = std::ranges::find(widgets, node->id, &ui::toolkit::WidgetRecord::id);
    return it != widgets.end() && it->enabled;
  }
  void choose(const char* message) {
    ASSERT_TRUE(g.click_text(i18n::tr(message))) << g.painter_text();
    g.frames(4);
  }
  // The vertices of the last frame in the colour of a selected text's band within the rectangle.
  int selection_vertices(const ui::toolkit::Rect& r) {
    g.ui().make_current();
    const ImU32 band = ImGui::GetColorU32(ImGuiCol_TextSelectedBg);
    int n = 0;
    const ImDrawData* data = ImGui::GetDrawData();
    if (data == nullptr) return 0;
    for (int l = 0; l < data->CmdListsCount; ++l) {
      for (const ImDrawVert& v : data->CmdLists[l]->VtxBuffer) {
        if (v.col == band && v.pos.x >= r.min.x - 1 && v.pos.x <= r.max.x + 1 &&
            v.pos.y >= r.min.y - 1 && v.pos.y <= r.max.y + 1)
          ++n;
      }
    }
    return n;
  }
  std::string clipboard() {
    g.ui().make_current();
    const char* text = ImGui::GetClipboardText();
    return text != nullptr ? text : "";
  }
};

TEST_F(TextMenu, ARightClickKeepsTheSelectionAndCutMovesItToTheClipboard) {
  g.click_at(box("board-comment-note-name").bounds.center());
  g.type("hello world");
  g.frames(2);
  for (int i = 0; i < 5; ++i) {
    g.press("Shift+Left");
    g.frames(2);
  }
  g.frames(2);
  const ui::toolkit::Id note = g.ui().focused_widget();
  const auto before = tm::selection_of(note);
  ASSERT_TRUE(before.has_value());
  ASSERT_EQ(std::abs(before->end - before->start), 5);

  EXPECT_GT(selection_vertices(box("board-comment-note-name").bounds), 0);  // as it is edited
  open_menu(box("board-comment-note-name"));
  EXPECT_EQ(tm::selection_of(note), before);  // kept through the right press and the open menu
  // The box no longer has the keyboard, yet shows what the menu's rows act on, frame after frame.
  g.ui().make_current();
  EXPECT_NE(ImGui::GetActiveID(), note);
  EXPECT_GT(selection_vertices(box("board-comment-note-name").bounds), 0);
  g.frames(2);
  EXPECT_GT(selection_vertices(box("board-comment-note-name").bounds), 0);
  EXPECT_EQ(row("board-text-cut"), true);
  EXPECT_EQ(row("board-text-select-all"), true);
  // The area's own rows follow.
  EXPECT_TRUE(g.painted(i18n::tr("board-menu-panel")));
  choose("board-text-cut");
  EXPECT_FALSE(g.ui().popup_open());
  EXPECT_EQ(box("board-comment-note-name").value, "hello ");
  EXPECT_EQ(comment(), "hello");  // the comment keeps no trailing space
  EXPECT_EQ(clipboard(), "world");

  // Paste puts it back where the caret is.
  open_menu(box("board-comment-note-name"));
  EXPECT_EQ(row("board-text-cut"), false);  // nothing is selected now
  EXPECT_EQ(selection_vertices(box("board-comment-note-name").bounds), 0);
  choose("board-text-paste");
  EXPECT_EQ(comment(), "hello world");
  // Select All, then Delete.
  open_menu(box("board-comment-note-name"));
  choose("board-text-select-all");
  ASSERT_TRUE(tm::has_selection(note));
  open_menu(box("board-comment-note-name"));
  EXPECT_EQ(row("board-text-delete"), true);
  choose("board-text-delete");
  EXPECT_EQ(comment(), "");
}

TEST_F(TextMenu, WithoutASelectionOnlyPasteAndSelectAllAndUndoIsTheGames) {
  // The record just opened: nothing to undo, nothing selected.
  open_menu(box("board-comment-title-name"));
  EXPECT_EQ(row("board-text-undo"), false);
  EXPECT_EQ(row("board-text-cut"), false);
  EXPECT_EQ(row("board-text-copy"), false);
  EXPECT_EQ(row("board-text-delete"), false);
  EXPECT_EQ(row("board-text-paste"), true);
  g.press("Escape");
  g.frames(2);

  // Select All in a box that did not have the keyboard gives it the keyboard and its whole text.
  g.click_at(box("board-comment-note-name").bounds.center());
  g.type("a note");
  g.frames(3);
  ASSERT_EQ(comment(), "a note");
  g.click_at(box("board-comment-title-name").bounds.center());
  g.type("Joseki");
  g.frames(3);
  g.click_at(box("board-comment-note-name").bounds.center());
  g.frames(2);
  const ui::toolkit::Id note = g.ui().focused_widget();
  const auto steps = g.app().view().history().undo_steps().size();
  open_menu(box("board-comment-title-name"));
  choose("board-text-select-all");
  const ui::toolkit::Id title = g.ui().focused_widget();
  EXPECT_NE(title, note);
  EXPECT_TRUE(g.ui().wants_text_input());
  EXPECT_EQ(tm::selection_of(title), (tm::Selection{0, 6, 6}));

  // Undo undoes the game's last step, not the box's typing.
  open_menu(box("board-comment-note-name"));
  EXPECT_EQ(row("board-text-undo"), true);
  choose("board-text-undo");
  EXPECT_EQ(g.app().view().history().undo_steps().size() + 1, steps);
  EXPECT_EQ(comment(), "a note");
  EXPECT_EQ(tm::queued(g.ui()), nullptr);
}

// The box typed into on the board: its menu acts on it, and the box stays open for the text.
TEST_F(TextMenu, TheBoardsTextBoxCutsWhatItSelects) {
  namespace tb = app::board::text_box;
  g.app().run_command(app::board::SelectTool{app::board::Tool::Text});
  g.frames(1);
  const auto& geo = *g.ui_states().dock.board_pointer.key_geometry;
  const auto p = geo.to_screen(4, 4);
  g.click_at({p.x, p.y});
  g.frames(2);
  ASSERT_TRUE(g.app().view().board().states().text_box.box);
  g.type("Ko fight");
  g.frames(2);
  // The board takes the right press from the box; the box stays open through its menu.
  open_menu(box("board-text-box"));
  EXPECT_EQ(row("board-text-cut"), false);
  ASSERT_TRUE(g.app().view().board().states().text_box.box);
  choose("board-text-select-all");
  open_menu(box("board-text-box"));
  EXPECT_EQ(row("board-text-cut"), true);
  choose("board-text-cut");
  ASSERT_TRUE(g.app().view().board().states().text_box.box);
  EXPECT_EQ(g.app().view().board().states().text_box.box->text, "");
  EXPECT_EQ(clipboard(), "Ko fight");
  EXPECT_TRUE(g.app().view().game().node(g.app().view().current_node()).drawings().empty());
}

}  // namespace
}  // namespace tavro::base
