/*
 * Records a key chord, stores it in the user's custom map and supplies the shortcut table's rows,
 * menus and key caps. capture fills a Recording from key presses until it is cancelled or
 * accepted; accept then writes the chord and takes it from the other custom lists. Row menu
 * entries become a RowRequest, of which apply_row_request carries out the kinds that change the
 * map. Lookups read the Keymap passed in, while changes go to the CustomMap.
 */
#include "app/settings_form/key_capture.h"

#include <algorithm>
#include <string>

namespace tavro::app::settings_form {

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
  for (const auto& p : presses) {
    // Once either flag is set, further presses are ignored, in this batch and in later calls with
    // the same recording.
    if (recording.cancel || recording.accept) return;
    // A modifier pressed alone is no chord; it counts through the flags of the key pressed with
    // it.
    if (modifier_key(p.key)) continue;
    const bool bare = !p.alt && !p.ctrl && !p.shift && !p.mac_cmd && !p.command;
    if (bare && p.key == keymap::Key::Escape) {
      recording.cancel = true;
      return;
    }
    // The first bare Enter, with no chord yet, is recorded as the chord itself; only a later one
    // accepts. Escape cancels only when bare, so Ctrl+Escape can be recorded.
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
    // One physical modifier may set two flags, and the chord must name it once. Ctrl with command
    // set gives ctrl alone; mac_cmd with command set gives command alone.
    chord.command = p.mac_cmd || (p.command && !p.ctrl);
    // A later press replaces the earlier chord, so the last one before Enter counts.
    recording.chord = chord;
  }
}

std::vector<keymap::Action> conflicting_actions(const keymap::Keymap& keymap, keymap::Action action,
                                                const keymap::KeyChord& chord) {
  std::vector<keymap::Action> out;
  for (const auto& b : keymap.bindings) {
    if (!b.chord || b.action == action || !keymap::same_chord(*b.chord, chord)) continue;
    // An action bound to the chord twice is listed once.
    if (std::find(out.begin(), out.end(), b.action) == out.end()) out.push_back(b.action);
  }
  return out;
}

void accept(keymap::CustomMap& custom, const keymap::Keymap& keymap, const Recording& recording) {
  if (!recording.chord) return;
  const auto& chord = *recording.chord;
  // With an old chord the new one takes its place; without one it joins the action's other chords.
  if (recording.old_chord) {
    keymap::replace_chord(custom, keymap, recording.action, *recording.old_chord, chord);
  } else {
    keymap::add_chord(custom, keymap, recording.action, chord);
  }
  // Every other list of the user's gives the chord up, also one the keymap did not show (a
  // later list in the resolution would otherwise win the chord back).
  const std::string own(keymap::name(recording.action));
  // The ids are gathered first because set_custom changes the map, which must not happen while a
  // loop walks it.
  std::vector<std::string> holders;
  for (const auto& [id, texts] : custom) {
    if (id != own) holders.push_back(id);
  }
  for (const auto& id : holders) {
    const auto other = keymap::action_from_id(id);
    // Entries whose id names no known action are left as they are.
    if (!other) continue;
    auto it = custom.find(id);
    std::vector<std::string> kept;
    for (const auto& text : it->second) {
      const auto parsed = keymap::parse_chord(text);
      // Text that does not parse is kept, so the list loses nothing but this chord.
      if (!parsed || !keymap::same_chord(*parsed, chord)) kept.push_back(text);
    }
    if (kept.size() != it->second.size())
      keymap::set_custom(custom, keymap.preset, *other, std::move(kept));
  }
}

std::vector<keymap::ShortcutRow> table_rows(const keymap::Keymap& keymap) {
  std::vector<keymap::ShortcutRow> rows;
  std::vector<bool> seen(keymap::ACTION_COUNT, false);
  auto add = [&](keymap::Action action, const std::string& menu) {
    const auto i = static_cast<std::size_t>(action);
    // An action found in several menus is listed under the first one only.
    if (i >= seen.size() || seen[i]) return;
    seen[i] = true;
    const auto chords = keymap.chords_of(action);
    // An action without chords still gets one row, so it can be given one; an action with two
    // chords gets two rows.
    if (chords.empty()) rows.push_back({menu, std::nullopt, action});
    for (const auto& c : chords) rows.push_back({menu, c, action});
  };
  for (const auto& m : keymap::MENUS) {
    const std::string title = keymap::menu_title(m.id);
    for (const auto action : keymap::menu_actions(m.rows)) add(action, title);
  }
  // Runs after the menus, so only actions found in none of them are added here, with an empty
  // title.
  for (const auto action : keymap::ALL_ACTIONS) add(action, "");
  return rows;
}

std::vector<RowMenuEntry> row_menu_entries(bool has_chord) {
  using E = RowMenuEntry;
  // Leaves out Change, Remove and ShowSame, the entries for which row_menu_request gives nothing
  // without a chord.
  if (!has_chord) return {E::Add, E::Reset, E::Separator, E::CopyId};
  return {E::Change, E::Add, E::Remove, E::Reset, E::Separator, E::CopyId, E::ShowSame};
}

std::string_view row_menu_message(RowMenuEntry entry) {
  switch (entry) {
    case RowMenuEntry::Change:
      return "settings-keys-change";
    case RowMenuEntry::Add:
      return "settings-keys-add";
    case RowMenuEntry::Remove:
      return "settings-keys-remove";
    case RowMenuEntry::Reset:
      return "settings-keys-reset";
    case RowMenuEntry::Separator:
      break;
    case RowMenuEntry::CopyId:
      return "settings-keys-copy-id";
    case RowMenuEntry::ShowSame:
      return "settings-keys-show-same";
  }
  return {};
}

std::optional<RowRequest> row_menu_request(RowMenuEntry entry, keymap::Action action,
                                           const std::optional<keymap::KeyChord>& chord,
                                           bool apple) {
  using K = RowRequest::Kind;
  switch (entry) {
    case RowMenuEntry::Change:
      if (!chord) return std::nullopt;
      return RowRequest{K::Record, action, chord, {}};
    case RowMenuEntry::Add:
      // Change and Add are both Record requests; the missing chord is what marks this one as an
      // addition.
      return RowRequest{K::Record, action, std::nullopt, {}};
    case RowMenuEntry::Remove:
      if (!chord) return std::nullopt;
      return RowRequest{K::Remove, action, chord, {}};
    case RowMenuEntry::Reset:
      return RowRequest{K::Reset, action, std::nullopt, {}};
    case RowMenuEntry::Separator:
      return std::nullopt;
    case RowMenuEntry::CopyId:
      return RowRequest{K::CopyId, action, std::nullopt, {}};
    case RowMenuEntry::ShowSame:
      if (!chord) return std::nullopt;
      return RowRequest{K::Search, action, std::nullopt,
                        "\"" + keymap::binding_text(*chord, apple) + "\""};
  }
  return std::nullopt;
}

void apply_row_request(keymap::CustomMap& custom, const keymap::Keymap& keymap,
                       const RowRequest& request) {
  switch (request.kind) {
    case RowRequest::Kind::Remove: {
      if (request.chord) (void)keymap::unbind_chord(custom, keymap, request.action, *request.chord);
      return;
    }
    case RowRequest::Kind::Reset:
      // Only this action's own entry is dropped; chords that accept took from other lists do not
      // come back.
      custom.erase(std::string(keymap::name(request.action)));
      return;
    // The other kinds leave the custom map unchanged.
    default:
      return;
  }
}

bool from_preset(keymap::KeymapPreset preset, keymap::Action action,
                 const keymap::KeyChord& chord) {
  for (const auto& b : keymap::preset_list(preset)) {
    if (b.action == action && b.chord && keymap::same_chord(*b.chord, chord)) return true;
  }
  return false;
}

std::vector<std::string> key_caps(const keymap::KeyChord& chord, bool apple) {
  // The key's own name is the last part even when it is "+" itself.
  keymap::KeyChord bare = chord;
  bare.alt = bare.ctrl = bare.shift = bare.mac_cmd = bare.command = false;
  // The key's text is the tail of the full text, so cutting off its length leaves the modifiers.
  // For "Ctrl++" the key is "+", the rest is "Ctrl+", and the caps are "Ctrl" and "+".
  const std::string key = keymap::binding_text(bare, apple);
  const std::string all = keymap::binding_text(chord, apple);
  std::vector<std::string> parts;
  if (all.size() > key.size()) {
    const std::string mods = all.substr(0, all.size() - key.size());
    std::string part;
    for (char c : mods) {
      if (c == '+') {
        if (!part.empty()) parts.push_back(std::move(part));
        part.clear();
      } else {
        part += c;
      }
    }
    // Modifier text that does not end in "+" is still pending after the loop and becomes a cap of
    // its own.
    if (!part.empty()) parts.push_back(std::move(part));
  }
  if (!key.empty()) parts.push_back(key);
  return parts;
}

}  // namespace tavro::app::settings_form
