/*
 * Builds one binding list per preset and lays the user's keys over it to find the command a key
 * press runs. The built-in tables are parsed and merged once into lists that are only read
 * afterwards. Keymap::resolve copies one list and applies the custom entries to the copy. Lookups
 * scan that copy from the front, so the order of bindings decides both which one wins a press and
 * which key is shown first.
 */
#include "keymap/keymap.h"

#include <algorithm>
#include <array>
#include <mutex>

#include "base/log.h"
#include "settings/settings.h"

namespace tavro::keymap {
namespace {

struct TableBinding {
  Action action;
  std::string_view chord;
};

// The preset's own bindings, and in freed the chords it must not take over from COMMON_TABLE.
struct PresetTable {
  std::span<const TableBinding> own;
  std::span<const std::string_view> freed;
};

// clang-format off
#include "keymap/preset_tables.inc"
// clang-format on

static_assert(std::size(PRESET_TABLES) == PRESET_COUNT);

struct PresetInfo {
  std::string_view id;
  std::string_view name;
  std::string_view message;
};

// Rows follow the order of KeymapPreset, because the enum value indexes them and preset_from_id
// casts the row number back. The assert below checks the count, not the order.
constexpr PresetInfo PRESET_INFO[] = {
    {"katrain", "KaTrain", "settings-keys-preset-katrain"},
    {"sabaki", "Sabaki", "settings-keys-preset-sabaki"},
    {"cgoban", "CGoban 3", "settings-keys-preset-cgoban"},
    {"lizzie", "Lizzie", "settings-keys-preset-lizzie"},
    {"lizzieyzy", "LizzieYzy", "settings-keys-preset-lizzieyzy"},
    {"lizgoban", "LizGoban", "settings-keys-preset-lizgoban"},
    {"q5go", "q5Go", "settings-keys-preset-q5go"},
    {"gogui", "GoGui", "settings-keys-preset-gogui"},
    {"pnr", "PNR", "settings-keys-preset-pnr"},
    {"ai_sensei", "AI Sensei", "settings-keys-preset-ai-sensei"},
};
static_assert(std::size(PRESET_INFO) == PRESET_COUNT);

KeyChord table_chord(std::string_view text) {
  const std::optional<KeyChord> chord = parse_chord(text);
  if (!chord) TAVRO_FATAL("a built-in key table holds an unreadable chord");
  return *chord;
}

bool has_same_chord(std::span<const KeyBinding> list, const KeyChord& chord) {
  return std::ranges::any_of(
      list, [&](const KeyBinding& b) { return b.chord && same_chord(*b.chord, chord); });
}

// Own bindings go in first, so they come first in a lookup and has_same_chord blocks the common
// rows that clash with them. Of two common rows with the same chord, the earlier stays.
std::vector<KeyBinding> build_list(const PresetTable& table) {
  std::vector<KeyBinding> list;
  for (const TableBinding& own : table.own)
    list.push_back(KeyBinding{table_chord(own.chord), own.action});
  std::vector<KeyChord> freed;
  for (std::string_view text : table.freed) freed.push_back(table_chord(text));
  for (const TableBinding& common : COMMON_TABLE) {
    const KeyChord chord = table_chord(common.chord);
    if (has_same_chord(list, chord)) continue;
    if (std::ranges::any_of(freed, [&](const KeyChord& f) { return same_chord(f, chord); }))
      continue;
    // A command the preset binds itself gives up its common keys, except those with Cmd. If the
    // preset put a command on F2 and the common table had it on F5 and Cmd+S, F5 would be dropped
    // and Cmd+S added.
    const bool own_binds = std::ranges::any_of(
        table.own, [&](const TableBinding& b) { return b.action == common.action; });
    if (!own_binds || chord.command) list.push_back(KeyBinding{chord, common.action});
  }
  return list;
}

const std::array<std::vector<KeyBinding>, PRESET_COUNT>& preset_lists() {
  static std::once_flag once;
  static std::array<std::vector<KeyBinding>, PRESET_COUNT> lists;
  // One thread builds while any others wait here, so no caller sees a half-filled array.
  std::call_once(once, [] {
    for (std::size_t i = 0; i < PRESET_COUNT; ++i) lists[i] = build_list(PRESET_TABLES[i]);
  });
  return lists;
}

std::vector<KeyChord> chords_in(std::span<const KeyBinding> list, Action action) {
  std::vector<KeyChord> chords;
  for (const KeyBinding& b : list) {
    if (b.action == action && b.chord) chords.push_back(*b.chord);
  }
  return chords;
}

}  // namespace

const std::array<KeymapPreset, PRESET_COUNT> ALL_PRESETS = {
    KeymapPreset::Katrain,   KeymapPreset::Sabaki,   KeymapPreset::Cgoban, KeymapPreset::Lizzie,
    KeymapPreset::Lizzieyzy, KeymapPreset::Lizgoban, KeymapPreset::Q5go,   KeymapPreset::Gogui,
    KeymapPreset::Pnr,       KeymapPreset::AiSensei,
};

std::string_view preset_id(KeymapPreset preset) {
  return PRESET_INFO[static_cast<std::size_t>(preset)].id;
}
std::string_view preset_name(KeymapPreset preset) {
  return PRESET_INFO[static_cast<std::size_t>(preset)].name;
}
std::string_view preset_description_message(KeymapPreset preset) {
  return PRESET_INFO[static_cast<std::size_t>(preset)].message;
}

std::optional<KeymapPreset> preset_from_id(std::string_view id) {
  for (std::size_t i = 0; i < PRESET_COUNT; ++i) {
    if (PRESET_INFO[i].id == id) return static_cast<KeymapPreset>(i);
  }
  return std::nullopt;
}

KeymapPreset preset_or_default(std::string_view id) {
  return preset_from_id(id).value_or(KeymapPreset::Katrain);
}

std::span<const KeyBinding> preset_list(KeymapPreset preset) {
  return preset_lists()[static_cast<std::size_t>(preset)];
}

Keymap Keymap::resolve(KeymapPreset preset, const CustomMap& custom) {
  const std::span<const KeyBinding> base = preset_list(preset);
  Keymap map{std::vector<KeyBinding>(base.begin(), base.end()), preset};
  std::vector<KeyChord> chords;
  // The map is sorted by id, so when two commands list the same chord, the one with the later id
  // ends up with it.
  for (const auto& [id, texts] : custom) {
    const std::optional<Action> action = action_from_id(id);
    // An unknown id is skipped and changes nothing. For a known one, unreadable texts are dropped
    // singly, and the entry replaces the command's preset keys even when no chord is left.
    if (!action) continue;
    chords.clear();
    for (const std::string& text : texts) {
      if (auto chord = parse_chord(text)) chords.push_back(*chord);
    }
    std::erase_if(map.bindings, [&](const KeyBinding& b) { return b.action == *action; });
    // Removal by same_chord also reaches a chord this entry has just added: given Ctrl+S and then
    // Cmd+S, Cmd+S alone stays.
    for (const KeyChord& chord : chords) {
      std::erase_if(map.bindings,
                    [&](const KeyBinding& b) { return b.chord && same_chord(*b.chord, chord); });
      map.bindings.push_back(KeyBinding{chord, *action});
    }
  }
  return map;
}

Keymap Keymap::from_settings(const settings::KeysSection& keys) {
  return resolve(preset_or_default(keys.preset), keys.custom);
}

bool Keymap::matches_preset(Action action) const {
  return chords_in(bindings, action) == chords_in(preset_list(preset), action);
}

// The pointer leads into bindings, so it is valid only until that vector changes or the Keymap
// goes away.
const KeyBinding* Keymap::binding_for(const KeyChord& press) const {
  for (const KeyBinding& b : bindings) {
    // The key test first, here, keeps the scan cheap: most bindings differ in their key.
    if (b.chord && b.chord->key == press.key && press_matches(*b.chord, press)) return &b;
  }
  return nullptr;
}

std::optional<Action> Keymap::command_for(const KeyChord& press) const {
  const KeyBinding* b = binding_for(press);
  if (b == nullptr) return std::nullopt;
  return b->action;
}

std::vector<KeyChord> Keymap::chords_of(Action action) const { return chords_in(bindings, action); }

std::optional<KeyChord> Keymap::first_chord(Action action) const {
  for (const KeyBinding& b : bindings) {
    if (b.action == action && b.chord) return b.chord;
  }
  return std::nullopt;
}

std::vector<std::pair<KeymapPreset, Keymap>> resolve_presets(
    std::span<const KeymapPreset> presets) {
  std::vector<std::pair<KeymapPreset, Keymap>> out;
  out.reserve(presets.size());
  for (KeymapPreset p : presets) out.emplace_back(p, Keymap::resolve(p, {}));
  return out;
}

// These are the forms for display; preset_labels gives the stored forms that go into a CustomMap.
std::vector<std::string> binding_texts(std::span<const KeyBinding> bindings, Action action,
                                       bool apple) {
  std::vector<std::string> texts;
  for (const KeyBinding& b : bindings) {
    if (b.action == action && b.chord) texts.push_back(binding_text(*b.chord, apple));
  }
  return texts;
}

bool reaches_keymap_from_field(const KeyChord& press) {
  // These keys are answered before any modifier is looked at, so Ctrl+Left and Alt+Backspace stay
  // with the text field.
  switch (press.key) {
    case Key::Down:
    case Key::Left:
    case Key::Right:
    case Key::Up:
    case Key::Backspace:
    case Key::Space:
    case Key::Delete:
    case Key::Home:
    case Key::End:
    case Key::PageUp:
    case Key::PageDown:
      return false;
    default:
      break;
  }
  // The range test needs F1 to F12 to be consecutive in Key. F13 and above are treated like
  // ordinary keys and need a modifier.
  const auto k = static_cast<int>(press.key);
  if (k >= static_cast<int>(Key::F1) && k <= static_cast<int>(Key::F12)) return true;
  // Shift is left out on purpose of typing: Shift+A is a capital letter for the field, while
  // Ctrl+Shift+A goes to the keymap.
  return press.alt || press.ctrl || press.command || press.mac_cmd;
}

}  // namespace tavro::keymap
