// Recording a shortcut: the capture table (modifiers alone, Esc, Enter twice, chords with Esc and
// Enter), the conflicts in keymap order, accepting that takes the chord from the user's other
// lists, a list equal to the preset dropped, and random presses never leaving a stuck capture.
#include "app/settings_window/key_capture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace tavro::settings_window {
namespace {

using keymap::Action;
using keymap::Key;

// Tests the settings_window functions that record a shortcut, store it and list the commands. A
// Recording is filled by capture or by hand, accept moves its chord into the custom map, and the
// keymap resolved from preset and custom map supplies the conflicts and the table rows. Stored
// lists and keys in force can differ, since two lists may name one key while a single command
// holds it. The press helper raises command whenever it raises ctrl.
KeyPress press(Key key, bool ctrl = false, bool shift = false) {
  KeyPress p;
  p.key = key;
  p.ctrl = ctrl;
  p.command = ctrl;
  p.shift = shift;
  return p;
}

TEST(KeyCapture, CaptureTable) {
  struct Case {
    const char* name;
    std::vector<KeyPress> presses;
    std::optional<std::string> chord;  // the stored form recorded
    bool cancel;
    bool accept;
  };
  // The outcome depends on the modifiers and on what came before. Plain Esc cancels but Ctrl+Esc
  // is recorded, and a second plain Enter accepts without changing the chord. A cancelled
  // recording can still hold a chord, as A followed by Esc shows.
  const Case cases[] = {
      {"Shift alone is ignored", {press(Key::ShiftLeft, false, true)}, std::nullopt, false, false},
      {"Shift+A",
       {press(Key::ShiftLeft, false, true), press(Key::A, false, true)},
       "Shift+A",
       false,
       false},
      {"bare Esc cancels", {press(Key::Escape)}, std::nullopt, true, false},
      {"Esc cancels after a chord", {press(Key::A), press(Key::Escape)}, "A", true, false},
      {"first Enter is the chord", {press(Key::Enter)}, "Enter", false, false},
      {"second Enter accepts", {press(Key::Enter), press(Key::Enter)}, "Enter", false, true},
      {"Ctrl+Enter is a chord", {press(Key::Enter, true)}, "Ctrl+Enter", false, false},
      {"Ctrl+Esc is a chord", {press(Key::Escape, true)}, "Ctrl+Escape", false, false},
      {"a later press replaces", {press(Key::A), press(Key::B, true)}, "Ctrl+B", false, false},
  };
  for (const auto& c : cases) {
    // Starts empty for each case, so an earlier chord or flag cannot affect the result.
    Recording r;
    capture(r, c.presses);
    EXPECT_EQ(r.cancel, c.cancel) << c.name;
    EXPECT_EQ(r.accept, c.accept) << c.name;
    // Stops the test on a mismatch, which keeps the dereference of c.chord valid.
    ASSERT_EQ(r.chord.has_value(), c.chord.has_value()) << c.name;
    if (r.chord) {
      EXPECT_EQ(keymap::chord_label(*r.chord), *c.chord) << c.name;
    }
  }
  // The Apple command key is recorded as the command flag, never as Ctrl.
  Recording r;
  KeyPress cmd;
  cmd.key = Key::S;
  cmd.mac_cmd = true;
  // With both flags raised on the press, the checks below prove that ctrl is removed and not
  // merely absent.
  cmd.ctrl = true;
  capture(r, std::span<const KeyPress>(&cmd, 1));
  ASSERT_TRUE(r.chord);
  EXPECT_FALSE(r.chord->ctrl);
  EXPECT_TRUE(r.chord->command);
  EXPECT_FALSE(r.chord->mac_cmd);
}

TEST(KeyCapture, ConflictsAreInKeymapOrderAndAcceptingStealsTheChord) {
  keymap::CustomMap custom;
  custom["save"] = {"F9"};
  // F9 is stored twice on purpose: resolving leaves it with Save, so only Save is reported as a
  // conflict.
  custom["copy_sgf"] = {"F9", "Ctrl+C"};
  auto km = keymap::Keymap::resolve(keymap::KeymapPreset::Katrain, custom);
  const auto f9 = *keymap::parse_chord("F9");
  const auto others = conflicting_actions(km, Action::StepForward, f9);
  ASSERT_EQ(others, std::vector<Action>{Action::Save}) << "Copy SGF's F9 is hidden by Save's";
  std::vector<Action> expected;
  // Walks the bindings in their own order and adds each matching command once, which gives the
  // order the conflicts must have.
  for (const auto& b : km.bindings) {
    if (b.chord && keymap::same_chord(*b.chord, f9) &&
        std::find(expected.begin(), expected.end(), b.action) == expected.end())
      expected.push_back(b.action);
  }
  EXPECT_EQ(others, expected);
  EXPECT_TRUE(conflicting_actions(km, Action::Save, f9).empty()) << "its own key is no conflict";

  Recording r;
  r.action = Action::StepForward;
  r.chord = f9;
  accept(custom, km, r);
  ASSERT_TRUE(custom.count("save"));
  // An empty list is kept in the map to say that Save has no key; erasing the entry would restore
  // the preset's keys.
  EXPECT_TRUE(custom["save"].empty()) << "Save's own list lost F9";
  // The hidden F9 is removed as well, while the unrelated Ctrl+C stays.
  EXPECT_EQ(custom["copy_sgf"], (std::vector<std::string>{"Ctrl+C"}));
  ASSERT_TRUE(custom.count("step_forward"));
  EXPECT_NE(std::find(custom["step_forward"].begin(), custom["step_forward"].end(), "F9"),
            custom["step_forward"].end());
}

TEST(KeyCapture, AListEqualToThePresetIsDropped) {
  keymap::CustomMap custom;
  auto km = keymap::Keymap::resolve(keymap::KeymapPreset::Katrain, custom);
  const auto first = km.first_chord(Action::StepForward);
  ASSERT_TRUE(first);
  Recording r;
  r.action = Action::StepForward;
  // Old and new chord are the same, so the resulting list equals the preset's and no entry is
  // written.
  r.old_chord = first;
  r.chord = first;
  accept(custom, km, r);
  EXPECT_EQ(custom.count("step_forward"), 0u);
  // Nothing recorded: nothing stored.
  Recording none;
  accept(custom, km, none);
  EXPECT_TRUE(custom.empty());
}

TEST(KeyCapture, RandomPressesNeverLeaveAStuckCapture) {
  // A constant seed makes the 1000 rounds repeatable.
  std::mt19937 rng(40);
  for (int round = 0; round < 1000; ++round) {
    Recording r;
    std::vector<KeyPress> presses;
    for (int i = 0; i < 100; ++i) {
      KeyPress p;
      // Adding 1 before taking the remainder lets NumLock itself be drawn.
      p.key = static_cast<Key>(rng() % (static_cast<unsigned>(Key::NumLock) + 1));
      p.alt = rng() % 4 == 0;
      p.ctrl = rng() % 4 == 0;
      p.shift = rng() % 4 == 0;
      p.mac_cmd = rng() % 8 == 0;
      p.command = rng() % 8 == 0;
      presses.push_back(p);
    }
    capture(r, presses);
    // The two endings exclude each other, and an accepted recording must hold a chord.
    EXPECT_FALSE(r.cancel && r.accept);
    if (r.accept) {
      EXPECT_TRUE(r.chord);
    }
    // A bare Esc always ends it.
    const KeyPress esc = press(Key::Escape);
    capture(r, std::span<const KeyPress>(&esc, 1));
    // The recording may have been accepted before this Esc, so cancel alone cannot be required.
    EXPECT_TRUE(r.cancel || r.accept);
  }
}

}  // namespace
}  // namespace tavro::settings_window

namespace tavro::settings_window {
namespace {

// The table: one row per key in force, a row without a key for a command that has none; the
// search's source terms.
TEST(KeyTable, RowsAndSourceSearch) {
  keymap::CustomMap custom;
  custom["save"] = {"F9", "F10"};
  const auto km = keymap::Keymap::resolve(keymap::KeymapPreset::Katrain, custom);
  const auto rows = table_rows(km);
  std::size_t save_rows = 0;
  for (const auto& r : rows) save_rows += r.action == Action::Save ? 1 : 0;
  EXPECT_EQ(save_rows, 2u);
  // Marks each command that has at least one row; the count then proves that commands without a
  // key are listed too.
  std::vector<bool> seen(keymap::ACTION_COUNT, false);
  for (const auto& r : rows) seen[static_cast<std::size_t>(r.action)] = true;
  EXPECT_EQ(std::count(seen.begin(), seen.end(), true), static_cast<long>(keymap::ACTION_COUNT));
  // Save's two custom keys are the user rows. The source name has to match in full, so "users"
  // finds none.
  EXPECT_EQ(keymap::filter_rows(rows, "@source:user", km.preset, false).size(), 2u);
  EXPECT_TRUE(keymap::filter_rows(rows, "@source:users", km.preset, false).empty());
}

}  // namespace
}  // namespace tavro::settings_window
