/*
 * Decides who gets the keyboard, partly from small marks kept in the context's memory under fixed
 * ids. A mark holds a frame number, a widget id or a flag, and a missing one reads as no. Of these
 * functions, only enter_for_window takes keys out of the input.
 */
#include "ui/toolkit/dialog_keys.h"

#include <cstdint>

#include "ui/toolkit/internals.h"
#include "ui/toolkit/key_codes.h"

namespace tavro::ui::toolkit {
namespace {
// The frame in which a modal dialog that reads every key itself was drawn.
constexpr std::string_view READS_KEYS = "modal dialog reads every key";
}  // namespace

std::optional<Id> front_modal_layer(const Context& ui) {
  const std::optional<PopupWindow> front = front_popup(ui);
  if (!front || front->id == 0 || !front->modal) return std::nullopt;
  return front->id;
}

void modal_reads_keys(Context& ui) { ui.memory().put(id(READS_KEYS), ui.frame_number()); }

bool modal_reads_keys_now(const Context& ui) {
  const auto* frame = ui.memory().get<std::uint64_t>(id(READS_KEYS));
  return frame != nullptr && *frame == ui.frame_number();
}

bool modal_read_keys(const Context& ui) {
  const auto* frame = ui.memory().get<std::uint64_t>(id(READS_KEYS));
  // A mark put in frame 7 still answers yes in frame 8, but no longer in frame 9.
  return frame != nullptr && *frame + 1 >= ui.frame_number();
}

Id text_input_layer(const Context& ui) {
  if (!ui.wants_text_input()) return 0;
  return active_item_root(ui);
}

bool focus_drawn(const Context& ui) { return focus_highlighted(ui); }

Id tab_target_id(Id layer) { return id(layer, "tab target"); }

bool panel_focus_shown(const Context& ui) {
  if (!focus_drawn(ui) || ui.wants_text_input() || ui.modal_open()) return false;
  const auto* target = ui.memory().get<Id>(tab_target_id(Context::background_layer()));
  // The focus may have moved since Tab set the target, so the two must still agree.
  return target != nullptr && *target == focus_item(ui);
}

void hide_focus(Context& ui) { hide_focus_highlight(ui); }

namespace {
constexpr std::string_view ARROW_KEYS = "focus reads the arrow keys";
}  // namespace

// One slot serves all widgets, so a new mark replaces the last.
void reads_arrow_keys(Context& ui, Id widget) { ui.memory().put(id(ARROW_KEYS), widget); }

bool focus_reads_arrow_keys(const Context& ui) {
  // No frame is asked of the mark: the quiet frames in between put the widget's last drawing
  // back without drawing it anew.
  const auto* widget = ui.memory().get<Id>(id(ARROW_KEYS));
  return widget != nullptr && focus_drawn(ui) && !ui.wants_text_input() &&
         focus_item(ui) == *widget;
}

bool window_appearing() { return window_appears(); }

Id window_layer() { return current_window_root(); }

bool enter_went_to_field(const Context& ui) {
  const auto* went = ui.memory().get<bool>(id(ENTER_TO_FIELD_MARK));
  return went != nullptr && *went;
}

bool enter_for_window(Context& ui) {
  // These checks come before the key is consumed, so a refused Enter stays in the input for
  // others.
  if (enter_went_to_field(ui) || ui.wants_text_input()) return false;
  const Id root = current_root(ui);
  if (root == 0 || focus_root(ui) != root) return false;
  // A popup in front blocks Enter unless it is the very window being drawn, as a modal dialog is
  // for its own button.
  if (const std::optional<PopupWindow> front = front_popup(ui);
      front && (front->id == 0 || front->root != root))
    return false;
  // The sum consumes both Enter keys; a short-circuiting "or" would leave the keypad's press
  // behind when both came in one frame.
  const int taken =
      ui.input().consume_key(keys::ENTER, {}) + ui.input().consume_key(keys::KP_ENTER, {});
  return taken > 0;
}

}  // namespace tavro::ui::toolkit
