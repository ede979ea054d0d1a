#include "keymap/editing.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "english.h"

namespace tavro::keymap {
namespace {

using Texts = std::vector<std::string>;

KeyChord chord_of(std::string_view text) { return parse_chord(text).value(); }

// The invariant: an entry only for a command whose keys differ from its preset's.
void expect_invariant(const CustomMap& custom, KeymapPreset preset) {
  for (const auto& [id, texts] : custom) {
    const auto action = action_from_id(id);
    ASSERT_TRUE(action) << id;
    EXPECT_NE(texts, preset_labels(preset_list(preset), *action)) << id;
  }
}

TEST(Editing, PresetLabels) {
  EXPECT_EQ(preset_labels(preset_list(KeymapPreset::Katrain), Action::StepForward),
            (Texts{"Right", "X"}));
  EXPECT_TRUE(preset_labels(preset_list(KeymapPreset::Katrain), Action::ModeAnalysis).empty());
}

TEST(Editing, SetCustomKeepsOnlyDifferences) {
  CustomMap custom;
  set_custom(custom, KeymapPreset::Katrain, Action::Save, {"F9"});
  EXPECT_EQ(custom.at("save"), (Texts{"F9"}));
  set_custom(custom, KeymapPreset::Katrain, Action::Save, {"Cmd+S"});
  EXPECT_FALSE(custom.contains("save"));
  set_custom(custom, KeymapPreset::Katrain, Action::Save, {});
  EXPECT_EQ(custom.at("save"), Texts{});
  // The same keys in another order differ.
  set_custom(custom, KeymapPreset::Katrain, Action::StepForward, {"X", "Right"});
  EXPECT_TRUE(custom.contains("step_forward"));
  // Removing an entry that is not there does nothing.
  set_custom(custom, KeymapPreset::Katrain, Action::Pass, {"P"});
  EXPECT_FALSE(custom.contains("pass"));
  expect_invariant(custom, KeymapPreset::Katrain);
}

TEST(Editing, AddAndReplaceChords) {
  struct Step {
    enum { Add, Replace } op;
    std::string_view old_key;
    std::string_view new_key;
    std::optional<Texts> entry;  // none: no `save` entry
  };
  const Step steps[] = {
      {Step::Add, "", "Cmd+S", std::nullopt},        // already has it: still the preset's
      {Step::Add, "", "F9", Texts{"Cmd+S", "F9"}},   // joins the keys
      {Step::Add, "", "F9", Texts{"Cmd+S", "F9"}},   // not twice
      {Step::Replace, "F9", "Cmd+S", std::nullopt},  // back to the preset's after dropping repeats
      {Step::Replace, "Cmd+S", "F9", Texts{"F9"}},   // in place
      {Step::Replace, "F9", "Cmd+S", std::nullopt},  // and back
      {Step::Replace, "F5", "F6", Texts{"Cmd+S", "F6"}},  // a key it does not have: appended
  };
  CustomMap custom;
  for (const Step& step : steps) {
    const Keymap map = Keymap::resolve(KeymapPreset::Katrain, custom);
    if (step.op == Step::Add) {
      add_chord(custom, map, Action::Save, chord_of(step.new_key));
    } else {
      replace_chord(custom, map, Action::Save, chord_of(step.old_key), chord_of(step.new_key));
    }
    const auto it = custom.find("save");
    if (step.entry) {
      ASSERT_NE(it, custom.end()) << step.new_key;
      EXPECT_EQ(it->second, *step.entry);
    } else {
      EXPECT_EQ(it, custom.end()) << step.new_key;
    }
    expect_invariant(custom, KeymapPreset::Katrain);
  }
}

std::vector<ShortcutRow> table_rows(const Keymap& map) {
  std::vector<ShortcutRow> rows;
  for (Action action : ALL_ACTIONS) {
    const auto chords = map.chords_of(action);
    if (chords.empty()) rows.push_back(ShortcutRow{"Menu", std::nullopt, action});
    for (const KeyChord& c : chords) rows.push_back(ShortcutRow{"Menu", c, action});
  }
  return rows;
}

TEST(Editing, UnbindChordKeepsTheOtherKeysAndFindsThePresetAgain) {
  const Keymap preset = Keymap::resolve(KeymapPreset::Katrain, {});
  const std::vector<KeyChord> saves = preset.chords_of(Action::Save);
  ASSERT_FALSE(saves.empty());

  // The last key goes: an empty list stays as the command's entry.
  CustomMap custom;
  for (const KeyChord& c : saves) {
    const Keymap now = Keymap::resolve(KeymapPreset::Katrain, custom);
    EXPECT_TRUE(unbind_chord(custom, now, Action::Save, c));
  }
  EXPECT_EQ(custom.at("save"), Texts{});

  // A key the command does not have changes nothing.
  CustomMap untouched;
  EXPECT_FALSE(unbind_chord(untouched, preset, Action::Save, chord_of("F12")));
  EXPECT_TRUE(untouched.empty());

  // Taking away the one key added brings the preset's keys back: no entry remains.
  CustomMap added;
  add_chord(added, preset, Action::Save, chord_of("F9"));
  ASSERT_TRUE(added.contains("save"));
  EXPECT_TRUE(unbind_chord(added, Keymap::resolve(KeymapPreset::Katrain, added), Action::Save,
                           chord_of("F9")));
  EXPECT_FALSE(added.contains("save"));
  expect_invariant(added, KeymapPreset::Katrain);

  // Keys listed after an entry without a key are kept.
  CustomMap mixed{{"save", {"", "F9", "F10"}}};
  const Keymap with_blank = Keymap::resolve(KeymapPreset::Katrain, mixed);
  EXPECT_TRUE(unbind_chord(mixed, with_blank, Action::Save, chord_of("F9")));
  EXPECT_EQ(mixed.at("save"), Texts{"F10"});
}

TEST(Editing, UnbindChordOfACommandWithoutPresetKeysLeavesNoEntry) {
  // Pass has no key in the preset: once its own key goes, the command is back to its preset.
  const Keymap preset = Keymap::resolve(KeymapPreset::Katrain, {});
  Action bare = Action::StepForward;
  for (const Action a : ALL_ACTIONS)
    if (preset.chords_of(a).empty()) {
      bare = a;
      break;
    }
  ASSERT_TRUE(preset.chords_of(bare).empty());
  CustomMap custom;
  add_chord(custom, preset, bare, chord_of("F9"));
  ASSERT_EQ(custom.size(), 1U);
  EXPECT_TRUE(
      unbind_chord(custom, Keymap::resolve(KeymapPreset::Katrain, custom), bare, chord_of("F9")));
  EXPECT_TRUE(custom.empty());
}

class Search : public ::testing::Test {
 protected:
  testing::EnglishTexts texts;
  Keymap map = Keymap::resolve(KeymapPreset::Katrain, {{"save", {"Cmd+S", "F9"}}, {"pass", {}}});
  std::vector<ShortcutRow> rows = table_rows(map);

  std::vector<std::pair<Action, std::string>> shown(std::string_view query, bool apple = false) {
    std::vector<std::pair<Action, std::string>> out;
    for (const ShortcutRow& r : filter_rows(rows, query, map.preset, apple)) {
      out.emplace_back(r.action, r.chord ? chord_label(*r.chord) : "");
    }
    return out;
  }
};

TEST_F(Search, EmptyQueryShowsEverything) {
  EXPECT_EQ(shown("").size(), rows.size());
  EXPECT_EQ(shown("   ").size(), rows.size());
}

TEST_F(Search, SourceFilter) {
  using Rows = std::vector<std::pair<Action, std::string>>;
  EXPECT_EQ(shown("@source:user"), (Rows{{Action::Save, "F9"}}));
  // The user's list re-applies Cmd+S, but exactly that binding is in the preset: preset.
  EXPECT_EQ(shown("@source:user save"), (Rows{{Action::Save, "F9"}}));
  EXPECT_EQ(shown("@Source:Preset \"Ctrl+S\""), (Rows{{Action::Save, "Cmd+S"}}));
  EXPECT_TRUE(shown("@source:user \"Ctrl+S\"").empty());
  for (const auto& [action, key] : shown("@source:")) EXPECT_EQ(key, "") << name(action);
  EXPECT_FALSE(shown("@source:").empty());
  EXPECT_TRUE(shown("@source:other").empty());
}

TEST_F(Search, QuotedKeyFilter) {
  using Rows = std::vector<std::pair<Action, std::string>>;
  EXPECT_EQ(shown("\"Ctrl+S\""), (Rows{{Action::Save, "Cmd+S"}}));
  EXPECT_EQ(shown("\"ctrl+s\""), (Rows{{Action::Save, "Cmd+S"}}));
  EXPECT_EQ(shown("\"Cmd+S\"", true), (Rows{{Action::Save, "Cmd+S"}}));
  EXPECT_TRUE(shown("\"Ctrl+\"").empty());
  // Two quote characters alone are plain text, found nowhere.
  EXPECT_TRUE(shown("\"\"").empty());
}

TEST_F(Search, TextTermsIgnoreCaseAndMustAllMatch) {
  const auto copy = shown("COPY");
  const auto has = [&copy](Action a) {
    return std::ranges::any_of(copy, [a](const auto& r) { return r.first == a; });
  };
  EXPECT_TRUE(has(Action::CopySgf));
  EXPECT_TRUE(has(Action::CopySubtree));
  EXPECT_TRUE(has(Action::CutSubtree));  // its description says "Copy this move…"
  EXPECT_FALSE(has(Action::Open));
  EXPECT_FALSE(shown("copy sgf").empty());
  EXPECT_TRUE(shown("copy zzzz").empty());
  // The menu name and the id are in the haystack too.
  EXPECT_EQ(shown("step_forward_10").size(), 2u);  // Shift+Right and PageDown
  EXPECT_EQ(shown("menu").size(), rows.size());
}

TEST(SearchLower, UnicodeAware) { EXPECT_EQ(search_lower("ÄRGER Copy"), "ärger copy"); }

}  // namespace
}  // namespace tavro::keymap
