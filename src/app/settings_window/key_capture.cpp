/*
 * Turns the key presses of a frame into a recorded chord, and writes that chord into the user's
 * own key lists. `capture` moves a `Recording` forward over one or more frames until its cancel or
 * accept flag is set, and `accept` then stores the chord and removes it from the other lists.
 * `conflicting_actions` and `table_rows` only read the resolved keymap, so neither changes what is
 * stored.
 */
#include "app/settings_window/key_capture.h"

#include <algorithm>
#include <string>

namespace tavro::settings_window {

bool modifier_key(keymap::Key key) {
  using K = keymap::Key;
  switch (key) {
    case K::ShiftLeft:
    case K::ShiftRight:
    case K::ControlLeft:
    case K::ControlRight:
    case K::AltLeft:
    case K::AltRight:
    case K::SuperLeft:
    case K::SuperRight:
      return true;
    default:
      return false;
  }
}

void capture(Recording& recording, std::span<const KeyPress> presses) {
  // One call can both record and finish: Ctrl+K then Enter in the same frame sets the chord, then
  // the accept flag, and later presses are dropped.
  for (const auto& p : presses) {
    if (recording.cancel || recording.accept) return;
    if (modifier_key(p.key)) continue;
    // With a modifier held, Escape and Enter are ordinary keys, so Shift+Enter can be recorded as
    // a chord.
    const bool bare = !p.alt && !p.ctrl && !p.shift && !p.mac_cmd && !p.command;
    if (bare && p.key == keymap::Key::Escape) {
      recording.cancel = true;
      return;
    }
    if (bare && p.key == keymap::Key::Enter && recording.chord) {
      recording.accept = true;
      return;
    }
    keymap::KeyChord chord;
    chord.key = p.key;
    chord.alt = p.alt;
    chord.ctrl = p.ctrl && !p.mac_cmd;
    chord.shift = p.shift;
    chord.mac_cmd = false;
    // Ctrl and command never both end up in the chord. Ctrl+K reported with `ctrl` and `command`
    // both set is stored as ctrl alone; a press with `mac_cmd` is stored as command, even if
    // `ctrl` is set too.
    chord.command = p.mac_cmd || (p.command && !p.ctrl);
    recording.chord = chord;
  }
}

std::vector<keymap::Action> conflicting_actions(const keymap::Keymap& keymap, keymap::Action action,
                                                const keymap::KeyChord& chord) {
  std::vector<keymap::Action> out;
  for (const auto& b : keymap.bindings) {
    if (!b.chord || b.action == action || !keymap::same_chord(*b.chord, chord)) continue;
    if (std::find(out.begin(), out.end(), b.action) == out.end()) out.push_back(b.action);
  }
  return out;
}

void accept(keymap::CustomMap& custom, const keymap::Keymap& keymap, const Recording& recording) {
  if (!recording.chord) return;
  const auto& chord = *recording.chord;
  if (recording.old_chord) {
    keymap::replace_chord(custom, keymap, recording.action, *recording.old_chord, chord);
  } else {
    keymap::add_chord(custom, keymap, recording.action, chord);
  }
  // Every other list of the user's gives the chord up, also one the keymap did not show (a
  // later list in the resolution would otherwise win the chord back).
  const std::string own(keymap::name(recording.action));
  // The ids are copied first because `set_custom` below changes the map, which must not happen
  // while it is being iterated.
  std::vector<std::string> holders;
  for (const auto& [id, texts] : custom) {
    if (id != own) holders.push_back(id);
  }
  for (const auto& id : holders) {
    const auto other = keymap::action_from_id(id);
    // A list under an id that names no known command is left as it is.
    if (!other) continue;
    auto it = custom.find(id);
    std::vector<std::string> kept;
    for (const auto& text : it->second) {
      const auto parsed = keymap::parse_chord(text);
      // Texts that do not parse are kept, so only real matches for the chord disappear.
      if (!parsed || !keymap::same_chord(*parsed, chord)) kept.push_back(text);
    }
    // An unchanged size means the list never held the chord, so it is not rewritten.
    if (kept.size() != it->second.size())
      keymap::set_custom(custom, keymap.preset, *other, std::move(kept));
  }
}

std::vector<keymap::ShortcutRow> table_rows(const keymap::Keymap& keymap) {
  std::vector<keymap::ShortcutRow> rows;
  std::vector<bool> seen(keymap::ACTION_COUNT, false);
  auto add = [&](keymap::Action action, const std::string& menu) {
    const auto i = static_cast<std::size_t>(action);
    // A command listed in several menus gets its rows only under the first one.
    if (i >= seen.size() || seen[i]) return;
    seen[i] = true;
    const auto chords = keymap.chords_of(action);
    if (chords.empty()) rows.push_back({menu, std::nullopt, action});
    for (const auto& c : chords) rows.push_back({menu, c, action});
  };
  for (const auto& m : keymap::MENUS) {
    const std::string title = keymap::menu_title(m.id);
    for (const auto action : keymap::menu_actions(m.rows)) add(action, title);
  }
  // Commands already placed by a menu are skipped through `seen`, so this adds just the leftovers,
  // with an empty menu title.
  for (const auto action : keymap::ALL_ACTIONS) add(action, "");
  return rows;
}

}  // namespace tavro::settings_window
