/*
 * Turns a frame's key presses into one decision for the menu bar, with functions that keep no
 * state between calls. find_access_press goes through the menus' keys, passes over those a binding
 * already answers to and reports the press it found; bar_key_decision then weighs that menu
 * against F10 or Alt alone. is_menu_key_press does not look at the bindings, so a caller asks
 * f10_taken first.
 */
#include "ui/menus/bar_keys.h"

#include <cctype>
#include <string>

namespace tavro::ui::menus {

std::optional<keymap::Key> access_key_code(keymap::MenuId menu) {
  const auto letter = keymap::menu_access_key(menu);
  if (!letter || letter->size() != 1) return std::nullopt;
  // The unsigned cast matters: isalnum and toupper are undefined for negative char values.
  const unsigned char c = static_cast<unsigned char>((*letter)[0]);
  if (std::isalnum(c) == 0) return std::nullopt;
  const std::string name(1, static_cast<char>(std::toupper(c)));
  auto chord = keymap::parse_chord(name);
  if (!chord) return std::nullopt;
  return chord->key;
}

bool access_chord_taken(std::span<const keymap::KeyBinding> bindings, keymap::Key key) {
  const keymap::KeyChord press{.key = key, .alt = true};
  for (const auto& b : bindings) {
    if (b.chord && keymap::press_matches(*b.chord, press)) return true;
  }
  return false;
}

bool f10_taken(std::span<const keymap::KeyBinding> bindings) {
  const keymap::KeyChord press{.key = keymap::Key::F10};
  for (const auto& b : bindings) {
    if (b.chord && keymap::press_matches(*b.chord, press)) return true;
  }
  return false;
}

bool is_access_press(const keymap::KeyChord& press, keymap::Key key) {
  return press.key == key && press.alt && !press.ctrl && !press.command && !press.mac_cmd;
}

bool is_menu_key_press(const keymap::KeyChord& press) {
  return press.key == keymap::Key::F10 && !press.ctrl && !press.command && !press.mac_cmd;
}

std::optional<AccessPress> find_access_press(std::span<const keymap::KeyChord> presses,
                                             std::span<const keymap::KeyBinding> bindings) {
  // A frame without presses (most of them) finds nothing: no menu's key is worked out.
  if (presses.empty()) return std::nullopt;
  // Menu order beats press order: if Alt with View's letter comes before Alt with File's, File is
  // returned with index 1.
  for (const auto& m : keymap::MENUS) {
    const auto key = access_key_code(m.id);
    if (!key || access_chord_taken(bindings, *key)) continue;
    for (std::size_t i = 0; i < presses.size(); ++i) {
      if (is_access_press(presses[i], *key)) return AccessPress{m.id, i};
    }
  }
  return std::nullopt;
}

BarKeyAction bar_key_decision(const BarKeys& keys) {
  using Kind = BarKeyAction::Kind;
  if (keys.focus_mode || keys.apple) return {};
  // Tested before `alone`, so an access key opens its menu even when a popup is open.
  if (keys.menu) return {Kind::Open, static_cast<std::uint8_t>(*keys.menu)};
  if (!keys.alone) return {};
  if (keys.popup_open) return {Kind::CloseAll, 0};
  return {Kind::Open, 0};
}

}  // namespace tavro::ui::menus
