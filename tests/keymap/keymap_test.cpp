/*
 * Checks how a preset and a user's custom map are resolved into one list of bindings, and which
 * command a key press then runs. The resolving tests share one path: Keymap::resolve builds a map,
 * linux_press or chord_of turns a text into a press, and command_for, chords_of or binding_for
 * reads the answer back. Key lists are compared as chord_label texts, so the expectations also
 * lean on the parser and the labels of the keys header. The preset tests fix list sizes that later
 * tests repeat, so a preset that gains or loses a key has to be followed in several places.
 */
#include "keymap/keymap.h"

#include <gtest/gtest.h>

#include <thread>

#include "settings/settings.h"

namespace tavro::keymap {
namespace {

// A text that doesn't parse is reported but doesn't end the test: the caller goes on with a
// default KeyChord. Later failures in the same test may therefore only follow from the first one.
KeyChord chord_of(std::string_view text) {
  const auto c = parse_chord(text);
  EXPECT_TRUE(c) << text;
  return c.value_or(KeyChord{});
}

// A key press as the windowing layer reports it off Apple platforms (Control sets both flags).
KeyChord linux_press(std::string_view text) {
  // Either flag sets both, so "Cmd+S" and "Ctrl+S" become the same press here, and the spelling a
  // test picks makes no difference to the lookup. mac_cmd stays clear.
  KeyChord c = chord_of(text);
  if (c.ctrl || c.command) c.ctrl = c.command = true;
  return c;
}

// Keeps the order of chords_of. The vectors are compared element by element, so an expected list
// fixes the order of the keys as well as which keys there are.
std::vector<std::string> stored(const Keymap& map, Action action) {
  std::vector<std::string> out;
  for (const KeyChord& c : map.chords_of(action)) out.push_back(chord_label(c));
  return out;
}

using Texts = std::vector<std::string>;

TEST(Presets, IdsNamesAndFallback) {
  EXPECT_EQ(preset_from_id("ai_sensei"), KeymapPreset::AiSensei);
  EXPECT_EQ(preset_from_id("KaTrain"), std::nullopt);
  // Ids are matched exactly, so "KaTrain" is unknown and gets the default. The empty id in the
  // next check gives Katrain too, which shows a real fallback and not a match that ignores case.
  EXPECT_EQ(preset_or_default("KaTrain"), KeymapPreset::Katrain);
  EXPECT_EQ(preset_or_default(""), KeymapPreset::Katrain);
  EXPECT_EQ(preset_or_default("gogui"), KeymapPreset::Gogui);
  for (KeymapPreset p : ALL_PRESETS) EXPECT_EQ(preset_from_id(preset_id(p)), p);
  EXPECT_EQ(preset_name(KeymapPreset::Cgoban), "CGoban 3");
  EXPECT_EQ(preset_description_message(KeymapPreset::AiSensei), "settings-keys-preset-ai-sensei");
}

TEST(Presets, CountsAndNoRepeatedChord) {
  // Indexed by the numeric value of the preset, so the numbers must stand in enumerator order, and
  // a new preset needs its own entry or the index runs past the array. The sizes of Katrain (86)
  // and Pnr (62) are repeated in tests further down.
  const std::size_t counts[] = {86, 71, 67, 68, 64, 60, 57, 56, 62, 64};
  for (KeymapPreset p : ALL_PRESETS) {
    const auto list = preset_list(p);
    EXPECT_EQ(list.size(), counts[static_cast<std::size_t>(p)]) << preset_id(p);
    for (std::size_t i = 0; i < list.size(); ++i) {
      // The chord is dereferenced from here on, so a binding without one has to end the test.
      ASSERT_TRUE(list[i].chord);
      EXPECT_FALSE(list[i].chord->mac_cmd);
      // Both flags together are the shape of a press, not of a binding: chord_label writes such a
      // chord as Cmd alone, so the Ctrl would be lost once it is stored as text.
      EXPECT_FALSE(list[i].chord->ctrl && list[i].chord->command);
      // Starting at i + 1 compares each pair once. Since same_chord treats Ctrl and Cmd alike, a
      // preset holding both Ctrl+Q and Cmd+Q would fail here too.
      for (std::size_t j = i + 1; j < list.size(); ++j) {
        EXPECT_FALSE(same_chord(*list[i].chord, *list[j].chord))
            << preset_id(p) << ": " << chord_label(*list[i].chord) << " twice";
      }
    }
  }
}

TEST(Presets, BuiltListsFromTwoThreadsAreTheSame) {
  std::span<const KeyBinding> a, b;
  std::thread t1([&] { a = preset_list(KeymapPreset::Lizzie); });
  std::thread t2([&] { b = preset_list(KeymapPreset::Lizzie); });
  t1.join();
  t2.join();
  // Compares addresses, not contents: both threads must get a view of the same stored list, and
  // two equal copies would fail. The joins come first so that both spans are written before they
  // are read.
  EXPECT_EQ(a.data(), b.data());
}

TEST(Presets, KatrainAsShipped) {
  const Keymap map = Keymap::resolve(KeymapPreset::Katrain, {});
  EXPECT_EQ(map.bindings.size(), 86u);
  EXPECT_EQ(map.command_for(linux_press("Space")), Action::Deeper);
  EXPECT_EQ(map.command_for(linux_press("A")), Action::Deeper);
  // Modifiers count in the lookup: G with Alt and G alone run different commands.
  EXPECT_EQ(map.command_for(linux_press("Alt+G")), Action::ExcludeRegion);
  EXPECT_EQ(map.command_for(linux_press("G")), Action::Region);
  EXPECT_EQ(map.command_for(linux_press("Escape")), Action::StopAll);
  // Own bindings first, then the common ones kept, in table order.
  EXPECT_EQ(stored(map, Action::StepForward), (Texts{"Right", "X"}));
  // A command the preset binds keeps a common Cmd chord beside its own keys, nothing else.
  EXPECT_EQ(stored(map, Action::ShowSettings), (Texts{"F8", "Cmd+Comma"}));
  EXPECT_EQ(stored(map, Action::ShowReanalyze), (Texts{"F2", "Cmd+Shift+R"}));
  EXPECT_EQ(stored(map, Action::DeleteNode), (Texts{"Cmd+Delete", "Cmd+Backspace"}));
  EXPECT_TRUE(map.chords_of(Action::ModeAnalysis).empty());
}

TEST(Presets, FreedChords) {
  // In gogui the bare arrows run nothing while Cmd+Left still steps back, so a press must not
  // match a binding that merely shares its key.
  const Keymap gogui = Keymap::resolve(KeymapPreset::Gogui, {});
  for (std::string_view key : {"Left", "Right", "Up", "Down"}) {
    EXPECT_EQ(gogui.command_for(linux_press(key)), std::nullopt) << key;
  }
  EXPECT_EQ(gogui.command_for(linux_press("Cmd+Left")), Action::StepBack);

  const Keymap lizzie = Keymap::resolve(KeymapPreset::Lizzie, {});
  EXPECT_EQ(stored(lizzie, Action::Save), (Texts{"S", "Cmd+S"}));
  // A freed chord shows from both sides: the command lists no chord, and the press finds no
  // command.
  EXPECT_TRUE(lizzie.chords_of(Action::ActualSize).empty());
  EXPECT_EQ(lizzie.command_for(linux_press("Cmd+0")), std::nullopt);
}

TEST(Resolve, UserBindingsStealChords) {
  struct Case {
    std::string_view what;
    // A list for a known command replaces the preset's keys for it, even when the list is empty or
    // nothing in it parses. With pass set to "Ctrl++", pass ends up without a key and P runs
    // nothing.
    CustomMap custom;
    std::vector<std::pair<Action, Texts>> expected;
    // Looked up through linux_press; nullopt means that the press runs no command.
    std::vector<std::pair<std::string_view, std::optional<Action>>> presses;
  };
  // In the first case deeper and stop_all both ask for Space. The later stop_all gets it, and
  // deeper is left with nothing because its custom list had already replaced A. Escape is free as
  // well, since stop_all now has Space instead. In the third case Ctrl+Q and Cmd+Q count as one
  // chord, so quit loses its key to save.
  const Case cases[] = {
      {"later id keeps a contested chord",
       {{"deeper", {"Space"}}, {"stop_all", {"Space"}}},
       {{Action::Deeper, {}}, {Action::StopAll, {"Space"}}},
       {{"Space", Action::StopAll}, {"A", std::nullopt}, {"Escape", std::nullopt}}},
      {"an empty list takes every key off",
       {{"save", {}}},
       {{Action::Save, {}}},
       {{"Cmd+S", std::nullopt}}},
      {"Ctrl+Q steals Cmd+Q from quit",
       {{"save", {"Ctrl+Q"}}},
       {{Action::Save, {"Ctrl+Q"}}, {Action::Quit, {}}},
       {{"Ctrl+Q", Action::Save}, {"Cmd+S", std::nullopt}}},
      {"an unknown command id changes nothing",
       {{"no_such_command", {"F9"}}, {"Save", {"F9"}}},
       {{Action::Save, {"Cmd+S"}}},
       {{"F9", std::nullopt}}},
      {"texts that are no chord are dropped",
       {{"pass", {"Ctrl++"}}},
       {{Action::Pass, {}}},
       {{"P", std::nullopt}}},
      {"good texts keep their order past a bad one",
       {{"pass", {"F9", "bogus", "Shift+P"}}},
       {{Action::Pass, {"F9", "Shift+P"}}},
       {{"F9", Action::Pass}, {"Shift+P", Action::Pass}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Keymap map = Keymap::resolve(KeymapPreset::Katrain, c.custom);
    for (const auto& [action, texts] : c.expected)
      EXPECT_EQ(stored(map, action), texts) << name(action);
    for (const auto& [press, action] : c.presses)
      EXPECT_EQ(map.command_for(linux_press(press)), action) << press;
    // Whatever was stolen, a resolved map must not hold a chord twice, or one press would fit two
    // bindings.
    for (std::size_t i = 0; i < map.bindings.size(); ++i) {
      for (std::size_t j = i + 1; j < map.bindings.size(); ++j) {
        EXPECT_FALSE(same_chord(*map.bindings[i].chord, *map.bindings[j].chord));
      }
    }
  }
}

TEST(Resolve, UserBindingsComeAfterThePresets) {
  const Keymap map = Keymap::resolve(KeymapPreset::Katrain, {{"pass", {"F9"}}});
  // back() on an empty vector is undefined, so the test has to stop before it.
  ASSERT_FALSE(map.bindings.empty());
  EXPECT_EQ(map.bindings.back().action, Action::Pass);
  EXPECT_EQ(map.bindings.size(), 86u);  // lost P, gained F9
}

TEST(Resolve, FromSettingsUsesPresetAndCustom) {
  settings::KeysSection keys;
  // Not a valid id, so the preset falls back to Katrain, and the custom keys must still be applied
  // on top of the fallback.
  keys.preset = "KaTrain";
  keys.custom = {{"save", {"F9"}}};
  const Keymap map = Keymap::from_settings(keys);
  EXPECT_EQ(map.preset, KeymapPreset::Katrain);
  EXPECT_EQ(stored(map, Action::Save), (Texts{"F9"}));
}

TEST(Resolve, MatchesPresetIsOrderSensitive) {
  // katrain binds step_forward to Right, then X.
  EXPECT_TRUE(Keymap::resolve(KeymapPreset::Katrain, {}).matches_preset(Action::StepForward));
  // A custom list equal to the preset's still matches: what counts is the resulting keys, not
  // whether the user set them.
  EXPECT_TRUE(Keymap::resolve(KeymapPreset::Katrain, {{"step_forward", {"Right", "X"}}})
                  .matches_preset(Action::StepForward));
  const Keymap reordered =
      Keymap::resolve(KeymapPreset::Katrain, {{"step_forward", {"X", "Right"}}});
  EXPECT_FALSE(reordered.matches_preset(Action::StepForward));
  // A command that lost a key to another one no longer matches either.
  const Keymap stolen = Keymap::resolve(KeymapPreset::Katrain, {{"pass", {"X"}}});
  EXPECT_FALSE(stolen.matches_preset(Action::StepForward));
  // Only the robbed command is affected. pass took X, which leaves step_forward with Right alone,
  // while step_back still has its preset keys.
  EXPECT_TRUE(stolen.matches_preset(Action::StepBack));
}

TEST(Resolve, ApplePressesWantTheirOwnKeys) {
  const Keymap map = Keymap::resolve(KeymapPreset::Katrain, {});
  // Parsing leaves mac_cmd clear, so the test sets it by hand to imitate the Command key of an
  // Apple keyboard.
  KeyChord cmd_s = chord_of("Cmd+S");
  cmd_s.mac_cmd = true;
  EXPECT_EQ(map.command_for(cmd_s), Action::Save);
  KeyChord control_right = chord_of("Ctrl+Right");  // Control alone on an Apple keyboard
  EXPECT_EQ(map.command_for(control_right), Action::GoEnd);
  KeyChord cmd_right = chord_of("Cmd+Right");
  cmd_right.mac_cmd = true;
  // go_end is bound with Ctrl, which the Command key doesn't satisfy on Apple platforms.
  EXPECT_EQ(map.command_for(cmd_right), std::nullopt);
}

TEST(Resolve, ResolvePresetsAsTheyShip) {
  const KeymapPreset which[] = {KeymapPreset::Pnr, KeymapPreset::Katrain};
  const auto both = resolve_presets(which);
  // The results come back in the order asked for, and the indexing below needs both of them to be
  // there.
  ASSERT_EQ(both.size(), 2u);
  EXPECT_EQ(both[0].first, KeymapPreset::Pnr);
  EXPECT_EQ(both[0].second.bindings.size(), 62u);
  EXPECT_EQ(both[1].second.bindings.size(), 86u);
}

TEST(Resolve, WhoTakesABareEscape) {
  const KeyChord esc = chord_of("Escape");
  // Returns the action by value, because the map that the binding comes from ends with the call.
  const auto taker = [&](const CustomMap& custom) -> std::optional<Action> {
    const Keymap map = Keymap::resolve(KeymapPreset::Katrain, custom);
    const KeyBinding* b = map.binding_for(esc);
    if (b == nullptr) return std::nullopt;
    return b->action;
  };
  EXPECT_EQ(taker({}), Action::StopAll);
  // Moving stop_all to F12 leaves Escape without a command; nothing steps in for it.
  EXPECT_EQ(taker({{"stop_all", {"F12"}}}), std::nullopt);
  EXPECT_EQ(taker({{"deeper", {"Esc"}}}), Action::Deeper);
  // Shift+Escape is not a bare Escape.
  EXPECT_EQ(taker({{"stop_all", {"Shift+Escape"}}}), std::nullopt);
}

TEST(BindingTexts, InBindingOrder) {
  const Keymap map = Keymap::resolve(KeymapPreset::Katrain, {{"undo", {"Cmd+Z", "Cmd+Shift+Z"}}});
  // One list of bindings gives both texts: Cmd reads as Ctrl off Apple platforms, and Apple's form
  // puts Shift before Cmd. The order of the keys is that of the user's list.
  EXPECT_EQ(binding_texts(map.bindings, Action::Undo, false), (Texts{"Ctrl+Z", "Ctrl+Shift+Z"}));
  EXPECT_EQ(binding_texts(map.bindings, Action::Undo, true), (Texts{"Cmd+Z", "Shift+Cmd+Z"}));
  EXPECT_TRUE(binding_texts(map.bindings, Action::Redo, false) == (Texts{"Ctrl+Y"}));
  EXPECT_TRUE(binding_texts(map.bindings, Action::ModeAnalysis, false).empty());
}

}  // namespace
}  // namespace tavro::keymap
