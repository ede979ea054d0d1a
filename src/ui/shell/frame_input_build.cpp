/*
 * Copies one window's guards, events and held modifiers from the toolkit into the App's frame
 * input, and afterwards takes the events the App claimed out of the toolkit's log. Building notes
 * the log position of each event it passes on, and applying uses those positions to turn the App's
 * answer back into log entries. The log must stay as it was between the two calls, or the
 * positions would point at other events.
 */
#include "ui/shell/frame_input_build.h"

#include <algorithm>

#include "ui/frame/aux_window.h"
#include "ui/frame/frame_input_guards.h"
#include "ui/frame/key_chord.h"

namespace tavro::ui::shell {

namespace fi = app::core::frame_input;

app::core::FrameGuards frame_guards(const toolkit::Context& ui, bool main_window) {
  const frame::InputGuards g = frame::read_guards(ui, main_window);
  app::core::FrameGuards out;
  out.modal_open = g.modal_open;
  out.popup_open = g.popup_open;
  out.engine_popover_open = g.engine_popover_open;
  out.text_focus = g.text_focus;
  // Set for the main window alone, and not while a modal is open: modal_open reports that case by
  // itself.
  out.keyboard_elsewhere = main_window && g.keyboard_elsewhere && !g.modal_open;
  out.keyboard_held = g.keyboard_held;
  out.aux_window_open = frame::aux_windows::any_open(ui);
  // A menu the frame's keys closed while it was drawn still had those keys.
  if (const auto* at = ui.memory().get<frame::OpenAtInput>(toolkit::id(frame::OPEN_AT_INPUT_ID));
      at != nullptr && at->frame == ui.frame_number()) {
    // The frame check above ignores a record left by an earlier frame. The record can raise a flag
    // but not clear one.
    out.popup_open = out.popup_open || at->popup;
    out.modal_open = out.modal_open || at->modal;
  }
  return out;
}

BuiltFrameInput build_frame_input(const toolkit::Context& ui, std::optional<std::uint64_t> popout) {
  BuiltFrameInput built;
  auto& in = built.input;
  in.guards = frame_guards(ui, !popout.has_value());
  in.popout_id = popout;
  in.frame = ui.frame_number();
  const auto& events = ui.input().events();
  // Events of other kinds are skipped, so positions in the input and in the log drift apart: a log
  // of pointer move, key, text gives log_index {1, 2}.
  for (std::size_t i = 0; i < events.size(); ++i) {
    std::visit(
        [&](const auto& ev) {
          using T = std::decay_t<decltype(ev)>;
          if constexpr (std::is_same_v<T, toolkit::KeyEvent>) {
            if (auto chord = frame::key_chord(ev)) {
              in.events.emplace_back(fi::Key{*chord, ev.pressed, ev.repeat});
              built.log_index.push_back(i);
            }
          } else if constexpr (std::is_same_v<T, toolkit::CopyEvent>) {
            in.events.emplace_back(fi::Copy{});
            built.log_index.push_back(i);
          } else if constexpr (std::is_same_v<T, toolkit::CutEvent>) {
            in.events.emplace_back(fi::Cut{});
            built.log_index.push_back(i);
          } else if constexpr (std::is_same_v<T, toolkit::PasteEvent>) {
            in.events.emplace_back(fi::Paste{ev.text});
            built.log_index.push_back(i);
          } else if constexpr (std::is_same_v<T, toolkit::TextEvent>) {
            in.events.emplace_back(fi::Text{ev.text});
            built.log_index.push_back(i);
          }
        },
        events[i]);
  }
  const toolkit::Modifiers m = ui.input().modifiers();
  in.modifiers = {
      .alt = m.alt, .ctrl = m.ctrl, .shift = m.shift, .mac_cmd = m.mac_cmd, .command = m.command};
  return built;
}

void apply_frame_input_result(toolkit::Context& ui, const keymap::Keymap& keymap,
                              const BuiltFrameInput& built,
                              const app::core::FrameInputResult& result) {
  std::vector<std::size_t> gone;
  for (std::size_t i : result.consumed) {
    // Consumed numbers count within input.events; one past the end is dropped.
    if (i < built.log_index.size()) gone.push_back(built.log_index[i]);
  }
  if (result.drop_undo_redo) {
    for (std::size_t i = 0; i < built.input.events.size(); ++i) {
      const auto* k = std::get_if<fi::Key>(&built.input.events[i]);
      // Releases of Undo and Redo stay in the log.
      if (k == nullptr || !k->pressed) continue;
      const auto action = keymap.command_for(k->chord);
      if (action == keymap::Action::Undo || action == keymap::Action::Redo) {
        gone.push_back(built.log_index[i]);
      }
    }
  }
  // A press can be both consumed and dropped as Undo, so {4, 2, 4} becomes {2, 4} before removal.
  std::sort(gone.begin(), gone.end());
  gone.erase(std::unique(gone.begin(), gone.end()), gone.end());
  ui.input().remove_at(gone);
  if (result.release_text_focus) ui.release_text_focus();
}

}  // namespace tavro::ui::shell
