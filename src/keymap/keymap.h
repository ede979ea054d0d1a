#pragma once
// keymap/keymap.h: the ten shortcut presets and the bindings in force.
//
//   auto map = keymap::Keymap::resolve(keymap::preset_or_default(keys.preset), keys.custom);
//   if (auto action = map.command_for(press)) run(*action);
//
// The preset lists are built once, on first use, and shared read-only by every thread.

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "keymap/action.h"
#include "keymap/keys.h"

namespace tavro::settings {
struct KeysSection;
}

namespace tavro::keymap {

enum class KeymapPreset : std::uint8_t {
  Katrain,
  Sabaki,
  Cgoban,
  Lizzie,
  Lizzieyzy,
  Lizgoban,
  Q5go,
  Gogui,
  Pnr,
  AiSensei,
};

inline constexpr std::size_t PRESET_COUNT = 10;
extern const std::array<KeymapPreset, PRESET_COUNT> ALL_PRESETS;

// The id the settings file stores ("ai_sensei").
std::string_view preset_id(KeymapPreset preset);
// The name the picker shows ("AI Sensei").
std::string_view preset_name(KeymapPreset preset);
// The message id of the picker's description line ("settings-keys-preset-ai-sensei").
std::string_view preset_description_message(KeymapPreset preset);
// Exact, case-sensitive; none for any other text.
std::optional<KeymapPreset> preset_from_id(std::string_view id);
// As preset_from_id, with katrain for an unknown id.
KeymapPreset preset_or_default(std::string_view id);

// A command and the chord that runs it. A binding without a chord is no key; readers skip it.
struct KeyBinding {
  std::optional<KeyChord> chord;
  Action action = Action::StepForward;

  bool operator==(const KeyBinding&) const = default;
};

// Command id -> chord texts in the stored form; the keys section's `custom`.
using CustomMap = std::map<std::string, std::vector<std::string>>;

// The preset's built list.
std::span<const KeyBinding> preset_list(KeymapPreset preset);

struct Keymap {
  std::vector<KeyBinding> bindings;
  KeymapPreset preset = KeymapPreset::Katrain;

  // The preset's list with the user's bindings applied in the map's order: a chord the user gives
  // a command is taken from whichever command had it.
  static Keymap resolve(KeymapPreset preset, const CustomMap& custom);
  // From the settings' keys section (an unknown preset id counts as katrain).
  static Keymap from_settings(const settings::KeysSection& keys);

  // Whether the command's chords here are, in order, exactly its chords in the preset's list.
  bool matches_preset(Action action) const;

  // The command of the first binding a key press matches.
  std::optional<Action> command_for(const KeyChord& press) const;
  // The binding of the first binding a key press matches.
  const KeyBinding* binding_for(const KeyChord& press) const;

  // The command's chords, in the bindings' order.
  std::vector<KeyChord> chords_of(Action action) const;
  // The first chord of a command, as its menu row shows it.
  std::optional<KeyChord> first_chord(Action action) const;

  bool operator==(const Keymap&) const = default;
};

// Each preset with its keymap as it ships (no user bindings).
std::vector<std::pair<KeymapPreset, Keymap>> resolve_presets(std::span<const KeymapPreset> presets);

// Whether a key press with text focus or the keyboard elsewhere still goes to the keymap: F1 to
// F12, and keys held with Alt, Ctrl or the command modifier, never the moving and editing keys.
bool reaches_keymap_from_field(const KeyChord& press);

// Displayed texts of a command's chords, in the bindings' order.
std::vector<std::string> binding_texts(std::span<const KeyBinding> bindings, Action action,
                                       bool apple);

}  // namespace tavro::keymap
