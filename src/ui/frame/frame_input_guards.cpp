/*
 * Decides which key presses become the program's shortcuts and which stay with the widgets.
 * read_guards condenses the open popups, the focus and the auxiliary windows into an InputGuards,
 * and withheld_from_widgets weighs one event against it in a fixed order of tests, where the first
 * that matches wins. zoom_key_actions consults no guards and reads the frame's event log directly.
 * Both turn presses into chords through key_chord and pass over a press that has none.
 */
#include "ui/frame/frame_input_guards.h"

#include "ui/frame/aux_window.h"
#include "ui/frame/key_chord.h"
#include "ui/toolkit/dialog_keys.h"

namespace tavro::ui::frame {

using keymap::Key;

InputGuards read_guards(const toolkit::Context& ui, bool main_window) {
  InputGuards g;
  g.modal_open = ui.modal_open();
  const toolkit::Id* popover = ui.memory().get<toolkit::Id>(toolkit::id(ENGINE_POPOVER_ID));
  const auto popups = ui.open_popups();
  for (toolkit::Id p : popups) {
    // While no id is stored for the popover, every open popup counts as an ordinary one.
    if (popover != nullptr && p == *popover) {
      g.engine_popover_open = true;
    } else {
      g.popup_open = true;
    }
  }
  g.text_focus = ui.wants_text_input();
  // A modal takes the keyboard in either kind of window; the auxiliary windows are asked only for
  // the main one.
  if (g.modal_open) {
    g.keyboard_elsewhere = true;
  } else if (main_window) {
    g.keyboard_elsewhere = aux_windows::keyboard_window_open(ui).has_value() ||
                           aux_windows::window_under_pointer(ui).has_value();
  }
  g.panel_focus = main_window && !g.popup_open && toolkit::panel_focus_shown(ui);
  g.focus_reads_arrows = g.panel_focus && toolkit::focus_reads_arrow_keys(ui);
  // The mark is written at the end of a frame; this frame's or the last one's counts.
  if (const auto* m = ui.memory().get<HeldMark>(toolkit::keyboard_held_id(ui.window_id()))) {
    // A mark from frame 9 still counts in frame 10 (9 + 1 >= 10) but not in frame 11.
    g.keyboard_held = m->held && m->frame + 1 >= ui.frame_number();
  }
  return g;
}

bool withheld_from_widgets(const keymap::Keymap& keymap, const InputGuards& guards,
                           const toolkit::InputEvent& event) {
  const auto* key = std::get_if<toolkit::KeyEvent>(&event);
  if (key == nullptr || !key->pressed) return false;
  // A menu, popup or modal navigates with the keys; they stay its own.
  if (guards.modal_open || guards.popup_open) return false;
  const auto chord = key_chord(*key);
  if (!chord) return false;
  // Must stay ahead of the panel_focus test: focus_reads_arrows implies panel_focus, so that test
  // would hand Space and Enter to the toolkit first. These keys are withheld even when nothing is
  // bound to them.
  if (guards.focus_reads_arrows && key->modifiers.none() &&
      (chord->key == Key::Space || chord->key == Key::Enter || chord->key == Key::Left ||
       chord->key == Key::Right || chord->key == Key::Up || chord->key == Key::Down))
    return true;
  if (guards.panel_focus && key->modifiers.none() &&
      (chord->key == Key::Space || chord->key == Key::Enter))
    return false;
  if ((guards.text_focus || guards.keyboard_elsewhere) &&
      !keymap::reaches_keymap_from_field(*chord)) {
    return false;
  }
  // Escape belongs to the field or window that holds the keyboard.
  if (chord->key == Key::Escape && (guards.text_focus || guards.keyboard_held)) return false;
  return keymap.binding_for(*chord) != nullptr;
}

namespace input {

std::vector<keymap::Action> zoom_key_actions(const toolkit::Context& ui,
                                             const keymap::Keymap& keymap) {
  std::vector<keymap::Action> out;
  for (const auto& e : ui.input().events()) {
    const auto* k = std::get_if<toolkit::KeyEvent>(&e);
    if (k == nullptr || !k->pressed) continue;
    const auto chord = key_chord(*k);
    if (!chord) continue;
    // An empty result equals none of the three actions, so the dereference below is reached only
    // with a value.
    const auto action = keymap.command_for(*chord);
    if (action == keymap::Action::ZoomIn || action == keymap::Action::ZoomOut ||
        action == keymap::Action::ActualSize) {
      out.push_back(*action);
    }
  }
  return out;
}

}  // namespace input

}  // namespace tavro::ui::frame
