// SDL key events as the keymap's chords, and what the katrain keys make of them.
#include "ui/frame/key_chord.h"

#include <SDL_keycode.h>
#include <gtest/gtest.h>

#include <string>

#include "keymap/keymap.h"

namespace tavro::ui::frame {
namespace {

using keymap::Action;
using keymap::Key;

// Checks that SDL key codes plus modifiers turn into the expected keymap chord, and that the chord
// finds the expected command in the katrain preset. The small modifier builders feed a table of
// presses, and one parameterized body takes each row from event to chord, to its label, to its
// command. Separate tests walk the function and digit keys by arithmetic on their codes, compare a
// press with its release, and try a user binding on top of the preset.
toolkit::Modifiers none() { return {}; }
toolkit::Modifiers ctrl() { return toolkit::ctrl_only(); }
toolkit::Modifiers shift() { return toolkit::shift_only(); }
// Sets ctrl and command together, so a chord built from it is labelled with Cmd, as in
// "Cmd+Shift+S".
toolkit::Modifiers ctrl_shift() { return {.ctrl = true, .shift = true, .command = true}; }
toolkit::Modifiers alt() { return {.alt = true}; }

struct ChordCase {
  // Also becomes the test's name suffix, so it must be unique in the table and hold only letters,
  // digits and spaces.
  const char* what;
  toolkit::KeyCode code;
  toolkit::Modifiers modifiers;
  // The chord's stored text, or "" when the key has no name in the keymap.
  std::string chord;
  // Not read for a row whose chord is "", since the test body returns before the lookup.
  std::optional<Action> katrain;  // what the katrain keys run
};

class KeyChordTable : public ::testing::TestWithParam<ChordCase> {};

TEST_P(KeyChordTable, ReadsAsTheChordAndRunsItsCommand) {
  const auto& c = GetParam();
  const toolkit::KeyEvent event{.key = c.code, .pressed = true, .modifiers = c.modifiers};
  const auto chord = key_chord(event);
  if (c.chord.empty()) {
    // GoogleTest evaluates the streamed message only when the check fails, which is exactly when
    // the chord holds a value to dereference.
    EXPECT_FALSE(chord.has_value()) << keymap::chord_label(*chord);
    return;
  }
  // A failed ASSERT leaves the test body here, so the dereferences below run only on a chord that
  // exists.
  ASSERT_TRUE(chord.has_value());
  // The press carries Ctrl as both ctrl and command; the stored text writes it Cmd.
  EXPECT_EQ(keymap::chord_label(*chord), c.chord);
  // Static, so the preset is resolved once and shared by the rows run in the same process.
  static const auto katrain = keymap::Keymap::resolve(keymap::KeymapPreset::Katrain, {});
  EXPECT_EQ(katrain.command_for(*chord), c.katrain);
}

// Shift is absorbed when it selects another named character: Shift with slash gives
// "Questionmark", and Ctrl+Shift with equals gives "Cmd+Plus". It stays in the chord for letters
// and arrows, as in "Cmd+Shift+S" and "Shift+Right". Keypad digits, Enter, plus and minus share
// the names of the main keys, while keypad multiply has none.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyChordTable,
    ::testing::Values(
        ChordCase{"right", SDLK_RIGHT, none(), "Right", Action::StepForward},
        ChordCase{"left", SDLK_LEFT, none(), "Left", Action::StepBack},
        ChordCase{"up", SDLK_UP, none(), "Up", Action::TreeUp},
        ChordCase{"down", SDLK_DOWN, none(), "Down", Action::TreeDown},
        ChordCase{"shift right", SDLK_RIGHT, shift(), "Shift+Right", Action::StepForward10},
        ChordCase{"ctrl left", SDLK_LEFT, ctrl(), "Cmd+Left", Action::GoStart},
        ChordCase{"page up", SDLK_PAGEUP, none(), "PageUp", Action::StepBack10},
        ChordCase{"page down", SDLK_PAGEDOWN, none(), "PageDown", Action::StepForward10},
        ChordCase{"home", SDLK_HOME, none(), "Home", Action::GoStart},
        ChordCase{"end", SDLK_END, none(), "End", Action::GoEnd},
        ChordCase{"keypad 0", SDLK_KP_0, ctrl(), "Cmd+0", Action::ActualSize},
        ChordCase{"keypad 7", SDLK_KP_7, none(), "7", std::nullopt},
        ChordCase{"keypad enter", SDLK_KP_ENTER, none(), "Enter", std::nullopt},
        ChordCase{"keypad minus", SDLK_KP_MINUS, ctrl(), "Cmd+Minus", Action::ZoomOut},
        ChordCase{"keypad plus", SDLK_KP_PLUS, ctrl(), "Cmd+Plus", Action::ZoomIn},
        ChordCase{"ctrl s", SDLK_s, ctrl(), "Cmd+S", Action::Save},
        ChordCase{"ctrl shift s", SDLK_s, ctrl_shift(), "Cmd+Shift+S", Action::SaveAs},
        ChordCase{"shift slash", SDLK_SLASH, shift(), "Questionmark", std::nullopt},
        ChordCase{"slash", SDLK_SLASH, none(), "Slash", std::nullopt},
        ChordCase{"ctrl shift equals", SDLK_EQUALS, ctrl_shift(), "Cmd+Plus", Action::ZoomIn},
        ChordCase{"ctrl equals", SDLK_EQUALS, ctrl(), "Cmd+Equals", Action::ZoomIn},
        ChordCase{"shift bracket", SDLK_LEFTBRACKET, shift(), "OpenCurlyBracket", std::nullopt},
        ChordCase{"bracket", SDLK_LEFTBRACKET, none(), "OpenBracket", Action::PrevSibling},
        ChordCase{"german z key", SDLK_z, none(), "Z", Action::StepBack},
        ChordCase{"german y key", SDLK_y, none(), "Y", Action::ToggleDeathMarks},
        ChordCase{"ctrl z", SDLK_z, ctrl(), "Cmd+Z", Action::Undo},
        ChordCase{"ctrl y", SDLK_y, ctrl(), "Cmd+Y", Action::Redo},
        ChordCase{"alt g", SDLK_g, alt(), "Alt+G", Action::ExcludeRegion},
        ChordCase{"space", SDLK_SPACE, none(), "Space", Action::Deeper},
        ChordCase{"escape", SDLK_ESCAPE, none(), "Escape", Action::StopAll},
        ChordCase{"f1", SDLK_F1, none(), "F1", Action::ShowHelp},
        ChordCase{"shift f1", SDLK_F1, shift(), "Shift+F1", Action::ShowShortcuts},
        ChordCase{"f8", SDLK_F8, none(), "F8", Action::ShowSettings},
        ChordCase{"f11", SDLK_F11, none(), "F11", Action::ToggleFullscreen},
        ChordCase{"f12 unbound", SDLK_F12, none(), "F12", std::nullopt},
        ChordCase{"ctrl j unbound", SDLK_j, ctrl(), "Cmd+J", std::nullopt},
        ChordCase{"copy key", SDLK_COPY, none(), "Copy", std::nullopt},
        ChordCase{"left shift", SDLK_LSHIFT, shift(), "Shift+ShiftLeft", std::nullopt},
        ChordCase{"keypad multiply", SDLK_KP_MULTIPLY, none(), "", std::nullopt},
        ChordCase{"calculator", SDLK_CALCULATOR, none(), "", std::nullopt},
        ChordCase{"german sharp s", 0xDF, none(), "", std::nullopt},
        ChordCase{"nothing", 0, none(), "", std::nullopt}),
    [](const auto& info) {
      std::string name = info.param.what;
      // GoogleTest rejects spaces in parameter names: "ctrl shift s" becomes "ctrl_shift_s".
      for (char& ch : name) {
        if (ch == ' ') ch = '_';
      }
      return name;
    });

TEST(KeyChord, EveryFunctionKeyHasItsName) {
  for (int i = 0; i < 12; ++i) {
    // SDL numbers F1 to F12 consecutively, so i = 11 gives SDLK_F12 and the name "F12".
    auto chord = key_chord(SDLK_F1 + i, {});
    ASSERT_TRUE(chord.has_value()) << i;
    EXPECT_EQ(keymap::stored_name(chord->key), "F" + std::to_string(i + 1));
  }
  for (int i = 0; i < 10; ++i) {
    // SDL's keypad codes run from 1 to 9 with 0 after them, so 0 needs its own case; i = 9 gives
    // SDLK_KP_1 + 8, which is keypad 9. The main row's codes start at 0 and need no such split.
    const toolkit::KeyCode keypad = i == 0 ? SDLK_KP_0 : SDLK_KP_1 + (i - 1);
    auto a = key_chord(keypad, {});
    auto b = key_chord(SDLK_0 + i, {});
    ASSERT_TRUE(a && b) << i;
    EXPECT_EQ(a->key, b->key) << i;
  }
}

TEST(KeyChord, AReleaseReadsAsTheSameChordAndAQuestionMarkBindingMatchesShiftSlash) {
  const toolkit::KeyEvent press{.key = SDLK_SLASH, .pressed = true, .modifiers = shift()};
  toolkit::KeyEvent release = press;
  // Only the pressed flag differs from the press, so equal chords show that the flag plays no part
  // in the conversion.
  release.pressed = false;
  EXPECT_EQ(key_chord(press), key_chord(release));
  // A user binding written "?" runs on Shift+/.
  auto map = keymap::Keymap::resolve(keymap::KeymapPreset::Katrain, {{"show_shortcuts", {"?"}}});
  EXPECT_EQ(map.command_for(*key_chord(press)), Action::ShowShortcuts);
  // Without Shift the key reads as "Slash", a different chord, so the "?" binding must not catch
  // it.
  EXPECT_EQ(map.command_for(*key_chord(SDLK_SLASH, {})), std::nullopt);
}

}  // namespace
}  // namespace tavro::ui::frame
