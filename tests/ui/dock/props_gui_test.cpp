// The SGF Properties area through whole frames: its rows, editors, the Add row and its list, and
// the edits reaching the game.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>

#include "app/panels/node_props.h"
#include "docking/tree.h"
#include "i18n/units.h"
#include "support/gui_harness.h"

namespace tavro::base {
namespace {
using docking::Editor;
using docking::EditorKind;
using gui_testing::GuiHarness;

constexpr const char* RECORD = "(;SZ[19]KM[6.5]HA[+12]GN[Old]TVA[0123456789];B[dp];W[pd];B[])";

class PropsArea : public ::testing::Test {
 protected:
  GuiHarness g;
  std::vector<game::NodeKey> main;

  void start(const std::string& record = RECORD, const char* file = "p.sgf") {
    g.harness().startup.sgf = g.harness().write_file(file, record);
    g.start();
    auto& tree = g.app().windows().main_tree();
    if (!tree.find_editor(Editor::of(EditorKind::properties))) {
      for (auto key : tree.leaves()) {
        auto* leaf = tree.leaf(key);
        if (leaf->editor.kind == EditorKind::board) continue;
        leaf->editor = Editor::of(EditorKind::properties);
        break;
      }
    }
    auto key = tree.find_editor(Editor::of(EditorKind::properties));
    ASSERT_TRUE(key);
    tree.toggle_maximize(*key);
    main = g.app().view().game().main_line();
    g.app().select_node(main[0]);
    g.frames(3);
    // A popover open at start would take the first click.
    g.click_at({20.0F, 900.0F});
    g.frames(2);
  }
  // Double-clicks a number's drag value, which turns it into a box with its text selected, and
  // types over it.
  void type_number(const char* key, std::string_view text) {
    const auto* n = g.find(ui::toolkit::Role::TextField, key);
    ASSERT_NE(n, nullptr) << key;
    const ui::toolkit::Vec2 at{n->bounds.min.x + 30, (n->bounds.min.y + n->bounds.max.y) / 2};
    g.frames(30);
    g.click_at(at);
    g.click_at(at);
    g.frames(2);
    g.type(text);
    g.frames(2);
  }
  const app::panels::PropsPanelState& state() { return g.app().view().panels().props_panel; }
  const app::panels::PanelEntry* entry() {
    return state().entries.empty() ? nullptr : &state().entries.begin()->second;
  }
  std::size_t steps() { return g.app().view().history().undo_steps().size(); }
  std::string root_value(const char* key) {
    return std::string(g.app().view().game().node(main[0]).first_value(key).value_or("-"));
  }
  // Clicks into the value box of a key and types the text.
  void type_into(const char* key, std::string_view text) {
    ASSERT_TRUE(g.click(ui::toolkit::Role::TextField, key)) << key;
    g.frame();
    for (int i = 0; i < 6; ++i) {  // a key is let go a frame after its press
      g.press("Backspace");
      g.frames(2);
    }
    g.type(text);
    g.frames(2);
  }
};

TEST_F(PropsArea, TheRootsPropertiesAndAMovesReadOnlyPoint) {
  start();
  for (const char* text : {"Node", "Add property", "KM", "HA", "SZ", "Board size", "GN"})
    EXPECT_TRUE(g.painted(text)) << text << "\n" << g.painter_text();
  // TVA shows only its size; the number keeps its "+" in the record.
  EXPECT_TRUE(g.painted(i18n::units::size(10)));
  EXPECT_FALSE(g.painted("0123456789"));
  EXPECT_NE(g.find(ui::toolkit::Role::TextField, "KM"), nullptr);
  EXPECT_EQ(g.find(ui::toolkit::Role::TextField, "TVA"), nullptr) << "read-only";
  // A move: its point and the board coordinate; a pass its word.
  g.app().select_node(main[1]);
  g.frames(2);
  EXPECT_TRUE(g.painted("dp"));
  EXPECT_TRUE(g.painted("D4")) << g.painter_text();
  EXPECT_EQ(g.find(ui::toolkit::Role::TextField, "B"), nullptr);
  g.app().select_node(main[3]);
  g.frames(2);
  EXPECT_TRUE(g.painted("pass")) << g.painter_text();
}

TEST_F(PropsArea, ATypedValueThenANodeChangeIsOneStep) {
  start();
  type_into("GN", "New");
  EXPECT_EQ(root_value("GN"), "Old") << "nothing written while typing";
  const auto before = steps();
  g.app().select_node(main[1]);
  g.frames(2);
  EXPECT_EQ(root_value("GN"), "New");
  EXPECT_EQ(steps(), before + 1);
  EXPECT_EQ(g.app().view().current_node(), main[1]) << "the board stays on the node it went to";
  EXPECT_TRUE(state().buffers.find({"GN", 0}) == state().buffers.end());
}

TEST_F(PropsArea, EnterWritesAndTheNumberKeepsItsPlusUntilEdited) {
  start();
  const auto before = steps();
  type_into("GN", "Final");
  g.press("Enter");
  g.frames(2);
  EXPECT_EQ(root_value("GN"), "Final");
  EXPECT_EQ(steps(), before + 1);
  EXPECT_EQ(root_value("HA"), "+12");
  // Undo takes it back, and the box follows.
  g.app().perform(keymap::Action::Undo);
  g.frames(2);
  EXPECT_EQ(root_value("GN"), "Old");
  EXPECT_TRUE(g.painted("Old"));
}

TEST_F(PropsArea, DraggingKomiWritesOneSetOnRelease) {
  start();
  const auto* km = g.find(ui::toolkit::Role::TextField, "KM");
  ASSERT_NE(km, nullptr);
  const auto before = steps();
  const ui::toolkit::Vec2 from{km->bounds.min.x + 20, (km->bounds.min.y + km->bounds.max.y) / 2};
  g.move(from);
  g.push(ui::toolkit::PointerButtonEvent{ui::toolkit::PointerButton::Primary, true, from, {}});
  g.frame();
  for (int s = 1; s <= 5; ++s) {
    g.move({from.x + 10.0F * static_cast<float>(s), from.y});
    g.frame();
  }
  EXPECT_EQ(steps(), before) << "nothing while the drag lasts";
  EXPECT_EQ(root_value("KM"), "6.5");
  g.push(ui::toolkit::PointerButtonEvent{
      ui::toolkit::PointerButton::Primary, false, {from.x + 50, from.y}, {}});
  g.frames(2);
  EXPECT_EQ(steps(), before + 1);
  const std::string km_text = root_value("KM");
  EXPECT_NE(km_text, "6.5");
  EXPECT_EQ(km_text,
            app::panels::node_props::real_text(app::panels::node_props::read_real(km_text)))
      << "the shortest decimal text";
}

TEST_F(PropsArea, ANewBoardSizeOnAGameWithMovesWarnsAndTheBoxKeepsTheText) {
  start();
  type_number("SZ", "13");
  g.press("Enter");
  g.frames(2);
  EXPECT_EQ(root_value("SZ"), "19");
  const auto& items = g.app().view().notices().items();
  ASSERT_FALSE(items.empty());
  EXPECT_TRUE(g.painted("13")) << "the box keeps what was typed";
  // Moving on tries once more, and warns again.
  const auto warned = items.size();
  g.app().select_node(main[1]);
  g.frames(2);
  EXPECT_EQ(root_value("SZ"), "19");
  EXPECT_GE(g.app().view().notices().items().size(), warned);
}

TEST_F(PropsArea, AValueTheBoardCannotHoldIsRefusedWithANotice) {
  start();
  const auto before = steps();
  type_number("KM", "151");
  g.press("Enter");
  g.frames(2);
  EXPECT_EQ(root_value("KM"), "6.5");
  EXPECT_EQ(steps(), before);
  EXPECT_TRUE(g.painted("KM cannot hold")) << g.painter_text();
  // Typed beyond what a number holds, the box keeps its old text and nothing is written.
  type_number("KM", "1e400");
  g.press("Enter");
  g.frames(2);
  EXPECT_EQ(root_value("KM"), "6.5");
  EXPECT_EQ(steps(), before);
}

class AddRow : public PropsArea {
 protected:
  // A candidate's row in the list: its key and, two spaces on, its field's name.
  static std::string item(std::string_view key) {
    static const std::map<std::string_view, std::string_view> names{
        {"GC", "Game comment"}, {"GB", "Good for Black"}, {"GW", "Good for White"},
        {"GM", "Game"},         {"GN", "Game name"},      {"PC", "Place"}};
    return std::string(key) + "  " + std::string(names.at(key));
  }
  void open_add_row() {
    ASSERT_TRUE(g.click(ui::toolkit::Role::Button, "Add property"));
    g.frames(2);
  }
};

TEST_F(AddRow, TypingGListsTheGameKeysAndEscapeHidesTheListKeepingTheText) {
  start();
  open_add_row();
  g.type("g");
  g.frames(2);
  for (const char* key : {"GC", "GB", "GW", "GM", "GN"})
    EXPECT_NE(g.find(ui::toolkit::Role::MenuItem, item(key)), nullptr) << key;
  g.press("Escape");
  g.frames(2);
  EXPECT_EQ(g.find(ui::toolkit::Role::MenuItem, item("GC")), nullptr) << "the list is hidden";
  ASSERT_NE(entry(), nullptr);
  EXPECT_TRUE(entry()->adding);
  EXPECT_EQ(entry()->key_text, "g");
  g.type("m");
  g.frames(2);
  EXPECT_NE(g.find(ui::toolkit::Role::MenuItem, item("GM")), nullptr) << "shown again";
}

TEST_F(AddRow, KmAndEnterPicksKomiAndAKeyTheNodeHoldsAddsNoRow) {
  start();
  open_add_row();
  g.type("km");
  g.frames(2);
  g.press("Enter");
  g.frames(3);
  ASSERT_NE(entry(), nullptr);
  EXPECT_FALSE(entry()->adding);
  EXPECT_FALSE(entry()->pending_key) << "the root holds KM already";
  EXPECT_EQ(root_value("KM"), "6.5");
  // Lower-case text leaves the Add button disabled.
  open_add_row();
  g.type("km");
  g.frames(2);
  ASSERT_TRUE(g.click(ui::toolkit::Role::Button, "Add"));
  g.frames(2);
  EXPECT_TRUE(entry()->adding) << "the button is disabled for lower-case text";
  EXPECT_FALSE(entry()->pending_key);
}

TEST_F(AddRow, ACandidateClickedInTheListIsPicked) {
  start();
  open_add_row();
  g.type("p");
  g.frames(2);
  ASSERT_TRUE(g.click(ui::toolkit::Role::MenuItem, item("PC")));
  g.frames(2);
  ASSERT_NE(entry(), nullptr);
  EXPECT_FALSE(entry()->adding);
  EXPECT_EQ(entry()->pending_key, "PC");
}

TEST_F(AddRow, APendingRowIsWrittenByItsValueAsOneStep) {
  start();
  open_add_row();
  g.type("PC");
  g.frames(2);
  ASSERT_TRUE(g.click(ui::toolkit::Role::Button, "Add"));
  g.frames(2);
  ASSERT_NE(entry(), nullptr);
  EXPECT_EQ(entry()->pending_key, "PC");
  const auto before = steps();
  g.type("Tokyo");  // the pending value's box has the keyboard
  g.frames(2);
  g.press("Enter");
  g.frames(3);
  EXPECT_EQ(root_value("PC"), "Tokyo");
  EXPECT_EQ(steps(), before + 1);
  EXPECT_FALSE(entry()->pending_key);
  // A key the table does not know, left empty, writes nothing when the board moves on.
  open_add_row();
  g.type("ZZ");
  g.frames(2);
  ASSERT_TRUE(g.click(ui::toolkit::Role::Button, "Add"));
  g.frames(2);
  EXPECT_TRUE(g.painted("unknown"));
  g.app().select_node(main[1]);
  g.frames(2);
  EXPECT_EQ(root_value("ZZ"), "-");
  EXPECT_EQ(steps(), before + 1);
}

TEST_F(PropsArea, TheBinRemovesAPropertyAndTheMinusOneValue) {
  start("(;SZ[19]GN[x]TR[aa][bb][cc])");
  const auto before = steps();
  ASSERT_TRUE(g.click(ui::toolkit::Role::Button, "Delete TR value 2"));
  g.frames(2);
  const auto* tr = g.app().view().game().node(main[0]).get("TR");
  ASSERT_NE(tr, nullptr);
  EXPECT_EQ(std::vector<std::string>(tr->begin(), tr->end()),
            (std::vector<std::string>{"aa", "cc"}));
  ASSERT_TRUE(g.click(ui::toolkit::Role::Button, "Add value to TR"));
  g.frames(2);
  tr = g.app().view().game().node(main[0]).get("TR");
  ASSERT_NE(tr, nullptr);
  EXPECT_EQ(tr->size(), 3U);
  ASSERT_TRUE(g.click(ui::toolkit::Role::Button, "Delete GN"));
  g.frames(2);
  EXPECT_EQ(root_value("GN"), "-");
  EXPECT_EQ(steps(), before + 3);
}

// Lines from 0: the players on 1 and 2, the place on 3; the moves on 7 and 8.
constexpr const char* GIB =
    "\\HS\n"
    "\\[GAMEBLACKNAME=kim (2D)\\]\n"
    "\\[GAMEWHITENAME=lee (3D)\\]\n"
    "\\[GAMEPLACE=Seoul\\]\n"
    "\\HE\n"
    "\\GS\n"
    "INI 0 1 0 &4\n"
    "STO 0 2 1 15 3\n"
    "STO 0 3 2 3 15\n"
    "\\GE\n";

TEST_F(PropsArea, AnImportedGameShowsTheFilesFieldsUntilSavedAsSgf) {
  start(GIB, "p.gib");
  const char* heading = "Source record \u00b7 GIB";
  ASSERT_NE(g.find(ui::toolkit::Role::Heading, heading), nullptr) << g.painter_text();
  EXPECT_FALSE(g.painted("kim (2D)")) << "the section starts closed";
  ASSERT_TRUE(g.click(ui::toolkit::Role::Heading, heading));
  g.frames(2);
  // The root: the header fields only, each with its line and the property it became.
  for (const char* text : {"GAMEBLACKNAME", "kim (2D)", "Line 2", "GAMEPLACE", "Seoul", "Line 4"})
    EXPECT_TRUE(g.painted(text)) << text << "\n" << g.painter_text();
  EXPECT_NE(g.find(ui::toolkit::Role::Label, "\u2192 PB"), nullptr);
  EXPECT_EQ(g.find(ui::toolkit::Role::Label, "\u2192 GAMEPLACE"), nullptr);
  EXPECT_FALSE(g.painted("STO 0 2 1 15 3"));
  // The first move: its own line first, then the header; the section stays open.
  g.app().select_node(main[1]);
  g.frames(2);
  const auto sto = g.painted_at("STO 0 2 1 15 3");
  const auto black = g.painted_at("kim (2D)");
  ASSERT_TRUE(sto && black) << g.painter_text();
  EXPECT_LT(sto->min.y, black->min.y);
  EXPECT_TRUE(g.painted("Line 8"));
  EXPECT_FALSE(g.painted("STO 0 3 2 3 15"));
  // Saved as SGF, the game's file no longer is the imported one: the section goes.
  const auto saved = g.harness().data_dir / "p.sgf";
  g.harness().dialogs->next_save = saved;
  ASSERT_TRUE(g.app().documents().save_as(g.app().documents_needs()));
  ASSERT_TRUE(g.frames_until([&] { return g.app().view().document().path == saved; }));
  g.frames(2);
  EXPECT_EQ(g.find(ui::toolkit::Role::Heading, heading), nullptr);
  EXPECT_FALSE(g.painted("GAMEBLACKNAME"));
}

}  // namespace
}  // namespace tavro::base
