// The texts a page writes about commands, keys, menu places and settings.
#include "help/references.h"

#include <gtest/gtest.h>

#include <set>

#include "help/markup.h"
#include "i18n/localizer.h"

namespace tavro::help {
namespace {

using keymap::Action;
using keymap::KeyBinding;
using keymap::KeyChord;

// One menu separator with its spaces, shared by the expected texts below, so that each expectation
// spells out the path and not the glyph.
const std::string ARROW = " \u203A ";

// The first record of a command decides its text: with a chord it reads as a key, without one as
// the command's menu place. In "chordless first" a later record holds F2, yet the text stays File
// and Save and has_key says "no". A command that is in no menu falls back to its bare name.
TEST(References, KeyTextOfACommand) {
  // The command flag is one chord for both platforms: it reads Ctrl+S when mac is false and Cmd+S
  // when it is true.
  const KeyChord ctrl_s{.key = keymap::Key::S, .command = true};
  const KeyChord f2{.key = keymap::Key::F2};
  struct Case {
    std::string name;
    std::vector<KeyBinding> bindings;
    bool mac;
    Action action;
    std::string text;
    std::string_view has_key;
  };
  const std::vector<Case> cases = {
      {"first chord",
       {{ctrl_s, Action::Save}, {f2, Action::Save}},
       false,
       Action::Save,
       key_marked("Ctrl+S"),
       "yes"},
      {"mac", {{ctrl_s, Action::Save}}, true, Action::Save, key_marked("Cmd+S"), "yes"},
      {"chordless first",
       {{std::nullopt, Action::Save}, {f2, Action::Save}},
       false,
       Action::Save,
       marked("File" + ARROW + "Save"),
       "no"},
      {"unbound in the File menu", {}, false, Action::Save, marked("File" + ARROW + "Save"), "no"},
      {"unbound in a submenu",
       {},
       false,
       Action::AddLeftColumn,
       marked("Layout" + ARROW + keymap::label(Action::AddLeftColumn).name),
       "no"},
      {"unbound in no menu",
       {},
       true,
       Action::ToolPen,
       marked(keymap::label(Action::ToolPen).name),
       "no"},
  };
  for (const Case& c : cases) {
    const PageContext ctx{c.bindings, c.mac};
    EXPECT_EQ(action_key_text(ctx, c.action), c.text) << c.name;
    EXPECT_EQ(has_key(ctx, c.action), c.has_key) << c.name;
  }
}

// The same command can sit in different menus by platform. ShowSettings moves from Edit to the
// application menu on a Mac, and ToggleFullscreen has a View place off the Mac and no path on it.
// A missing path is nullopt, not an empty MenuPath.
TEST(References, MenuPathsOnAndOffApple) {
  struct Case {
    Action action;
    bool mac;
    std::optional<MenuPath> path;
  };
  const std::vector<Case> cases = {
      {Action::Open, false, MenuPath{"File", keymap::label(Action::Open).name}},
      {Action::ShowAbout, true, MenuPath{"Tavro.AI", i18n::tr("menu-app-about")}},
      {Action::ShowSettings, true, MenuPath{"Tavro.AI", keymap::label(Action::ShowSettings).name}},
      {Action::ShowSettings, false, MenuPath{"Edit", keymap::label(Action::ShowSettings).name}},
      {Action::ToggleFullscreen, true, std::nullopt},
      {Action::ToggleFullscreen, false,
       MenuPath{"View", keymap::label(Action::ToggleFullscreen).name}},
      {Action::LayoutSimple, false, MenuPath{"Layout", keymap::label(Action::LayoutSimple).name}},
      {Action::ToolPen, false, std::nullopt},
  };
  for (const Case& c : cases) {
    // The bool prints as 0 or 1 right after the command's name, which tells the two ShowSettings
    // cases apart when one fails.
    EXPECT_EQ(action_menu_path(c.action, c.mac), c.path) << keymap::name(c.action) << c.mac;
  }
  // The location never names the application menu.
  EXPECT_EQ(action_location_text(Action::ShowAbout),
            marked("Help" + ARROW + keymap::label(Action::ShowAbout).name));
}

TEST(References, CommandGroupsHoldEveryCommandOnce) {
  const auto groups = command_groups();
  // Fatal on purpose: the loop indexes sizes by group, and the titles below read groups 9 and 12.
  ASSERT_EQ(groups.size(), 13u);
  // These sizes add up to 124, which must equal ACTION_COUNT below. A new command therefore needs
  // a place in one group and a higher number here.
  const std::vector<std::size_t> sizes{11, 14, 5, 11, 5, 18, 12, 4, 9, 8, 3, 7, 17};
  std::set<Action> seen;
  for (std::size_t i = 0; i < groups.size(); ++i) {
    EXPECT_EQ(groups[i].actions.size(), sizes[i]) << groups[i].title;
    // The insert reports false for a command that an earlier group already holds, so the failure
    // names the duplicate.
    for (Action a : groups[i].actions) EXPECT_TRUE(seen.insert(a).second) << keymap::name(a);
  }
  EXPECT_EQ(seen.size(), keymap::ACTION_COUNT);
  EXPECT_EQ(groups[0].title, "File");
  EXPECT_EQ(groups[9].title, i18n::tr("areas-board"));
  EXPECT_EQ(groups[12].title, i18n::tr("menu-group-tools"));
}

TEST(References, MenuAndSettingsPaths) {
  // A tab path starts in the Edit menu and writes Settings with its ellipsis; settings_path starts
  // at the window itself, without one.
  EXPECT_EQ(menu_path_text("General"),
            marked("Edit" + ARROW + "Settings\u2026" + ARROW + "General"));
  EXPECT_EQ(settings_path("Theme", "Board"),
            marked("Settings" + ARROW + "Theme" + ARROW + "Board"));
}

TEST(References, SettingSentencesAndRows) {
  EXPECT_EQ(setting_range_text("25", "1", "100,000"), "Default 25; from 1 to 100,000.");
  const std::vector<std::string> choices{"Curved", "Straight"};
  EXPECT_EQ(setting_choices_text(choices, "Curved"), "Choices: Curved, Straight. Default: Curved.");
  // An empty list leaves nothing between the label and the full stop, and the default is printed
  // without being looked up in the choices.
  EXPECT_EQ(setting_choices_text({}, "x"), "Choices: . Default: x.");
  // The row joins text and closing sentence with one space, which stays at the end when the
  // sentence is empty.
  const TableRow r = setting_row("Fast visits", "How far each move is read.", "");
  EXPECT_EQ(r.description, "How far each move is read. ");
  EXPECT_EQ(settings_units::ms("1,000"), "1,000 ms");
  EXPECT_EQ(settings_units::ms(""), " ms");
  const TableRow save = command_row(Action::Save);
  EXPECT_EQ(save.term, keymap::label(Action::Save).name);
  EXPECT_EQ(save.description, keymap::label(Action::Save).description);
  EXPECT_EQ(save.icon, "Save");
  EXPECT_TRUE(command_row(Action::ToggleFixedSize).icon.empty());
}

TEST(References, ChordListsAndLabels) {
  const KeyChord a{.key = keymap::Key::A};
  const KeyChord b{.key = keymap::Key::B, .command = true};
  const KeyChord c{.key = keymap::Key::C};
  // The second record has no chord and adds no text, so three texts come from four records and
  // Ctrl+B moves up to index 1.
  const std::vector<KeyBinding> bindings{
      {a, Action::Undo}, {std::nullopt, Action::Undo}, {b, Action::Undo}, {c, Action::Undo}};
  EXPECT_EQ(action_chord_texts(bindings, false, Action::Undo),
            (std::vector<std::string>{"A", "Ctrl+B", "C"}));
  EXPECT_EQ(action_chord_texts(bindings, true, Action::Undo)[1], "Cmd+B");
  // The last argument is a limit counted from the front: 2 keeps A and Ctrl+B, and 0 gives an
  // empty list.
  EXPECT_EQ(first_action_chord_texts(bindings, false, Action::Undo, 2),
            (std::vector<std::string>{"A", "Ctrl+B"}));
  EXPECT_TRUE(first_action_chord_texts(bindings, false, Action::Undo, 0).empty());
  EXPECT_TRUE(action_chord_texts(bindings, false, Action::Redo).empty());
  const std::vector<std::string> names{"R", "H"};
  EXPECT_EQ(key_chips(names), (std::vector<std::string>{key_marked("R"), key_marked("H")}));
  const auto presets = preset_rows();
  ASSERT_EQ(presets.size(), 10u);
  EXPECT_EQ(presets[2].term, "CGoban 3");
  EXPECT_EQ(presets[9].term, "AI Sensei");
  EXPECT_EQ(area_label(docking::EditorKind::board), "Board area");
  EXPECT_EQ(panel_name(docking::EditorKind::properties), marked("SGF Properties"));
}

}  // namespace
}  // namespace tavro::help
