// Recording a shortcut: the capture table (modifiers alone, Esc, Enter twice, chords with Esc and
// Enter), the conflicts in keymap order, accepting that takes the chord from the user's other
// lists, a list equal to the preset dropped, and random presses never leaving a stuck capture.
#include "app/settings_form/key_capture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace tavro::app::settings_form {
namespace {

using keymap::Action;
using keymap::Key;

// Runs shortcut recording, storing and the row menu as plain function calls, without a window.
// Presses go through capture into a Recording, accept writes its chord into the custom map under
// the command's id, and Keymap::resolve combines that map with a preset. The custom map holds what
// the user changed, while a resolved keymap shows what is in force, so a test resolves again to
// see the effect of a change. The press helper sets command along with ctrl, which the hand-built
// Apple press does not.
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
  // Cancelling does not clear the chord: A then Esc ends with cancel set and "A" still recorded,
  // so a caller has to look at cancel before using the chord. Enter counts as a chord only while
  // unmodified Enter has not been recorded just before; the second one sets accept and leaves
  // "Enter" in place.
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
    // A new Recording per case, because capture adds to the state it is given.
    Recording r;
    capture(r, c.presses);
    EXPECT_EQ(r.cancel, c.cancel) << c.name;
    EXPECT_EQ(r.accept, c.accept) << c.name;
    // Fatal on a mismatch, so that *c.chord below is read only when it holds a value.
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
  // Ctrl is set too, which shows that it is dropped when mac_cmd is present. The command flag is
  // not set on the press, so the recorded one has to come from mac_cmd.
  cmd.ctrl = true;
  capture(r, std::span<const KeyPress>(&cmd, 1));
  ASSERT_TRUE(r.chord);
  EXPECT_FALSE(r.chord->ctrl);
  EXPECT_TRUE(r.chord->command);
  EXPECT_FALSE(r.chord->mac_cmd);
}

TEST(KeyCapture, ConflictsAreInKeymapOrderAndAcceptingStealsTheChord) {
  keymap::CustomMap custom;
  // Both commands store F9, but the resolved keymap gives it to Save alone. Copy SGF is therefore
  // no conflict, although its stored list still names the key.
  custom["save"] = {"F9"};
  custom["copy_sgf"] = {"F9", "Ctrl+C"};
  auto km = keymap::Keymap::resolve(keymap::KeymapPreset::Katrain, custom);
  const auto f9 = *keymap::parse_chord("F9");
  const auto others = conflicting_actions(km, Action::StepForward, f9);
  ASSERT_EQ(others, std::vector<Action>{Action::Save}) << "Copy SGF's F9 is hidden by Save's";
  std::vector<Action> expected;
  // Rebuilds the answer straight from the bindings. The find keeps a command once, at its first
  // position, even if several of its bindings match.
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
  // The entry stays, with an empty list. That means the command has no key, whereas a missing
  // entry would bring the preset's keys back.
  EXPECT_TRUE(custom["save"].empty()) << "Save's own list lost F9";
  // F9 goes from this list too, though Copy SGF was not among the conflicts: accept clears the
  // chord from stored lists, not just from the key's present holder.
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
  // Replacing a key by itself gives back the preset's own list, so there is no difference to
  // store.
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
  // The fixed seed gives the same presses on each run, so a failure can be repeated.
  std::mt19937 rng(40);
  for (int round = 0; round < 1000; ++round) {
    Recording r;
    std::vector<KeyPress> presses;
    for (int i = 0; i < 100; ++i) {
      KeyPress p;
      // The modulus is NumLock + 1, so values from 0 up to and including NumLock can come up.
      p.key = static_cast<Key>(rng() % (static_cast<unsigned>(Key::NumLock) + 1));
      p.alt = rng() % 4 == 0;
      p.ctrl = rng() % 4 == 0;
      p.shift = rng() % 4 == 0;
      // Drawn separately from command and ctrl, so flag combinations that the press helper cannot
      // build are covered as well.
      p.mac_cmd = rng() % 8 == 0;
      p.command = rng() % 8 == 0;
      presses.push_back(p);
    }
    capture(r, presses);
    EXPECT_FALSE(r.cancel && r.accept);
    if (r.accept) {
      EXPECT_TRUE(r.chord);
    }
    // A bare Esc always ends it.
    const KeyPress esc = press(Key::Escape);
    capture(r, std::span<const KeyPress>(&esc, 1));
    // Either flag will do, because the random presses may already have accepted the recording
    // before this Esc arrives.
    EXPECT_TRUE(r.cancel || r.accept);
  }
}

}  // namespace
}  // namespace tavro::app::settings_form

namespace tavro::app::settings_form {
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
  // One flag per command, indexed by its enum value. A command without a key must still set its
  // flag through its keyless row.
  std::vector<bool> seen(keymap::ACTION_COUNT, false);
  for (const auto& r : rows) seen[static_cast<std::size_t>(r.action)] = true;
  EXPECT_EQ(std::count(seen.begin(), seen.end(), true), static_cast<long>(keymap::ACTION_COUNT));
  // The two rows are Save's F9 and F10. A misspelt source such as "users" matches nothing instead
  // of being ignored.
  EXPECT_EQ(keymap::filter_rows(rows, "@source:user", km.preset, false).size(), 2u);
  EXPECT_TRUE(keymap::filter_rows(rows, "@source:users", km.preset, false).empty());
}

TEST(KeyRowMenu, EntriesAndWhatTheyAsk) {
  using E = RowMenuEntry;
  using K = RowRequest::Kind;
  EXPECT_EQ(row_menu_entries(false), (std::vector<E>{E::Add, E::Reset, E::Separator, E::CopyId}));
  // A row with a key also offers the entries that act on that key: Change, Remove and ShowSame.
  EXPECT_EQ(row_menu_entries(true), (std::vector<E>{E::Change, E::Add, E::Remove, E::Reset,
                                                    E::Separator, E::CopyId, E::ShowSame}));
  const auto ctrl_s = *keymap::parse_chord("Ctrl+S");
  struct Case {
    E entry;
    std::optional<keymap::KeyChord> chord;
    std::optional<K> kind;
    std::optional<keymap::KeyChord> asked;
    std::string search;
  };
  // Change and Add both ask for a recording, and the chord tells them apart: Change passes the
  // row's key as the one to replace, Add passes none even when the row has one. Change and
  // ShowSame give no request without a key. ShowSame puts the label in quotes, so Ctrl+S is
  // searched as "Ctrl+S" with the quote marks.
  const Case cases[] = {
      {E::Change, ctrl_s, K::Record, ctrl_s, ""},
      {E::Change, std::nullopt, std::nullopt, std::nullopt, ""},
      {E::Add, ctrl_s, K::Record, std::nullopt, ""},
      {E::Remove, ctrl_s, K::Remove, ctrl_s, ""},
      {E::Reset, std::nullopt, K::Reset, std::nullopt, ""},
      {E::Separator, ctrl_s, std::nullopt, std::nullopt, ""},
      {E::CopyId, std::nullopt, K::CopyId, std::nullopt, ""},
      {E::ShowSame, ctrl_s, K::Search, std::nullopt, "\"Ctrl+S\""},
      {E::ShowSame, std::nullopt, std::nullopt, std::nullopt, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(row_menu_message(c.entry)));
    const auto r = row_menu_request(c.entry, Action::Save, c.chord, false);
    ASSERT_EQ(r.has_value(), c.kind.has_value());
    if (!r) continue;
    EXPECT_EQ(r->kind, *c.kind);
    EXPECT_EQ(r->chord, c.asked);
    EXPECT_EQ(r->search, c.search);
    EXPECT_EQ(r->action, Action::Save);
  }
}

TEST(KeyRowMenu, RemoveAndResetChangeOnlyThatCommand) {
  keymap::CustomMap custom;
  auto km = keymap::Keymap::resolve(keymap::KeymapPreset::Katrain, custom);
  const auto chords = km.chords_of(Action::Save);
  ASSERT_FALSE(chords.empty());
  EXPECT_TRUE(from_preset(km.preset, Action::Save, chords[0]));
  // Removing the command's last preset key leaves it with none, stored as an empty list.
  for (const auto& c : chords) {
    apply_row_request(custom, km, {RowRequest::Kind::Remove, Action::Save, c, {}});
    // Resolved again after each removal, so the next step and the check after the loop see the
    // keys that are left.
    km = keymap::Keymap::resolve(keymap::KeymapPreset::Katrain, custom);
  }
  EXPECT_TRUE(km.chords_of(Action::Save).empty());
  ASSERT_TRUE(custom.count("save"));
  EXPECT_TRUE(custom.at("save").empty());
  // Removing a key the command does not have changes nothing.
  const auto before = custom;
  apply_row_request(custom, km,
                    {RowRequest::Kind::Remove, Action::Save, *keymap::parse_chord("F11"), {}});
  EXPECT_EQ(custom, before);
  // Reset erases the entry itself, the empty list included, so the preset applies again.
  apply_row_request(custom, km, {RowRequest::Kind::Reset, Action::Save, std::nullopt, {}});
  EXPECT_TRUE(custom.empty());
  EXPECT_FALSE(
      from_preset(keymap::KeymapPreset::Katrain, Action::Save, *keymap::parse_chord("F11")));
}

TEST(KeyRowMenu, KeyCapsAreTheModifiersThenTheKey) {
  EXPECT_EQ(key_caps(*keymap::parse_chord("Ctrl+Shift+S"), false),
            (std::vector<std::string>{"Ctrl", "Shift", "S"}));
  EXPECT_EQ(key_caps(*keymap::parse_chord("F9"), false), (std::vector<std::string>{"F9"}));
  const auto caps = key_caps(*keymap::parse_chord("Ctrl+S"), true);
  // With true as the second argument only the number of caps and the final key are pinned, not the
  // modifier's text.
  ASSERT_EQ(caps.size(), 2U);
  EXPECT_EQ(caps.back(), "S");
}

}  // namespace
}  // namespace tavro::app::settings_form
