// The editing rows of a text box's menu: when each can be chosen and the keys shown beside it.
#include "ui/menus/text_menu_table.h"

#include <gtest/gtest.h>

#include <vector>

#include "keymap/keys.h"

namespace tavro::ui::menus::text_menu {
namespace {
using keymap::Action;
using keymap::KeyBinding;

// Takes the chord as text, so a case reads like the label it expects; a binding without a key is
// written out with std::nullopt instead.
KeyBinding bound(Action action, std::string_view chord) {
  return {keymap::parse_chord(chord), action};
}

TEST(TextMenuTable, RowsNeedASelectionOrAnUndoStepAsTheyShould) {
  struct Case {
    bool selection;
    bool undo;
    std::array<bool, 6> enabled;  // Undo, Cut, Copy, Paste, Delete, Select All
  };
  // Undo follows only the undo flag, and Cut, Copy and Delete only the selection; Paste and Select
  // All stay enabled in every case.
  const Case cases[] = {
      {false, false, {false, false, false, true, false, true}},
      {true, false, {false, true, true, true, true, true}},
      {false, true, {true, false, false, true, false, true}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.selection << c.undo);
    const auto rows = table(c.selection, c.undo, {}, false);
    // Expectations are matched by position, so a row added or moved in the table needs the same
    // change in the arrays here.
    for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i].enabled, c.enabled[i]) << i;
  }
  const auto rows = table(true, true, {}, false);
  // Undo stands first but has its own constant; the other rows count from 0, so Select All at
  // index 5 carries command 4.
  const std::vector<std::uint8_t> commands{UNDO, 0, 1, 2, 3, 4};
  for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i].command, commands[i]);
  EXPECT_EQ(rows[5].message, "board-text-select-all");
}

TEST(TextMenuTable, KeysInThePlatformsStyleAndUndoByTheFirstBindingOfUndo) {
  const auto rows = table(true, true, {}, false);
  EXPECT_EQ(rows[0].keys, std::nullopt);  // Undo has no key without a binding
  EXPECT_EQ(rows[1].keys, "Ctrl+X");
  EXPECT_EQ(rows[2].keys, "Ctrl+C");
  EXPECT_EQ(rows[3].keys, "Ctrl+V");
  EXPECT_EQ(rows[4].keys, "Delete");
  EXPECT_EQ(rows[5].keys, "Ctrl+A");
  // The last argument switches the modifier's name: the same Cut row reads Cmd+X instead of
  // Ctrl+X.
  EXPECT_EQ(table(true, true, {}, true)[1].keys, "Cmd+X");

  struct Case {
    const char* name;
    std::vector<KeyBinding> bindings;
    std::optional<std::string> undo;
  };
  // Bindings of other actions are passed over, then the first Undo binding decides, even without a
  // key: a keyless one ahead of Ctrl+Z leaves the row blank.
  const Case cases[] = {
      {"bound", {bound(Action::Redo, "Ctrl+Y"), bound(Action::Undo, "Ctrl+Z")}, "Ctrl+Z"},
      {"the first of two",
       {bound(Action::Undo, "Alt+Backspace"), bound(Action::Undo, "Ctrl+Z")},
       "Alt+Backspace"},
      {"the first has no key",
       {{std::nullopt, Action::Undo}, bound(Action::Undo, "Ctrl+Z")},
       std::nullopt},
      {"only other commands", {bound(Action::Redo, "Ctrl+Y")}, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(table(false, true, c.bindings, false)[0].keys, c.undo);
  }
}

}  // namespace
}  // namespace tavro::ui::menus::text_menu
