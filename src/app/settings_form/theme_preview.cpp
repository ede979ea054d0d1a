/*
 * Keeps temporary theme and background previews apart from the stored display settings. Offers
 * fill slots and claim them; sweep then drops a slot that was not claimed again since the previous
 * sweep. plan compares the surviving choice with what was last applied and tells the caller what
 * to redo, and the display functions lay the previews over a DisplaySection. The caller holds the
 * Slots and Applied state between calls.
 */
#include "app/settings_form/theme_preview.h"

namespace tavro::app::settings_form::theme_preview {

std::span<const std::string_view> options(Kind kind) {
  switch (kind) {
    case Kind::Interface:
      return INTERFACE_THEMES;
    case Kind::Board:
      return BOARD_THEMES;
    case Kind::Stones:
      return STONE_THEMES;
    case Kind::LastMove:
      return LAST_MOVE_MARKS;
  }
  return {};
}

// An index past the list gives an empty text, which previewed_display takes as no preview.
std::string_view value_of(Choice choice) {
  const auto list = options(choice.kind);
  return choice.index < list.size() ? list[choice.index] : std::string_view{};
}

std::optional<std::uint8_t> index_of(Kind kind, std::string_view stored) {
  const auto list = options(kind);
  for (std::size_t i = 0; i < list.size(); ++i) {
    // The result is one byte, so a list may hold at most 256 entries.
    if (list[i] == stored) return static_cast<std::uint8_t>(i);
  }
  return std::nullopt;
}

void offer_choice(Slots& slots, Choice choice) {
  slots.choice = choice;
  slots.choice_claimed = true;
}

void offer_background(Slots& slots, Surface surface, const settings::Background& background) {
  const auto i = static_cast<std::size_t>(surface);
  slots.backgrounds[i] = background;
  slots.background_claimed[i] = true;
}

// An offer lasts through the next sweep, which uses up its claim; without a new offer the sweep
// after that clears it and returns true. A new offer alone does not make the result true.
bool sweep(Slots& slots) {
  bool cleared = false;
  if (slots.choice_claimed) {
    slots.choice_claimed = false;
  } else if (slots.choice) {
    slots.choice.reset();
    cleared = true;
  }
  for (std::size_t i = 0; i < slots.backgrounds.size(); ++i) {
    if (slots.background_claimed[i]) {
      slots.background_claimed[i] = false;
    } else if (slots.backgrounds[i]) {
      slots.backgrounds[i].reset();
      cleared = true;
    }
  }
  return cleared;
}

Step plan(const Slots& slots, Applied& applied) {
  Step step;
  const auto& p = slots.choice;
  if (!p) {
    // With no preview applied there is nothing to undo. Otherwise the interface is reapplied once,
    // with no theme named in the step.
    if (!applied.present || !applied.choice) return step;
    step.reapply_interface = true;
    step.repaint = true;
    applied.choice.reset();
    return step;
  }
  // An unchanged choice skips this block, so the reapply and repaint are asked for once, while the
  // board override below is returned on every call.
  if (!(applied.present && applied.choice == p)) {
    step.reapply_interface = true;
    if (p->kind == Kind::Interface) step.interface_theme = p->index;
    step.repaint = true;
    applied.present = true;
    applied.choice = p;
  }
  step.board_override = p;
  return step;
}

settings::DisplaySection previewed_display(const settings::DisplaySection& stored,
                                           std::optional<Choice> override_choice) {
  settings::DisplaySection d = stored;
  if (!override_choice) return d;
  const auto value = std::string(value_of(*override_choice));
  if (value.empty()) return d;
  switch (override_choice->kind) {
    case Kind::Interface:
      // An interface theme changes no field here; plan passes it on through interface_theme.
      break;
    case Kind::Board:
      d.board_theme = value;
      break;
    case Kind::Stones:
      d.stone_theme = value;
      break;
    case Kind::LastMove:
      d.last_move_mark = value;
      break;
  }
  return d;
}

void put_previewed_backgrounds(settings::DisplaySection& display, const Slots& slots) {
  // The order has to match the Surface values that offer_background uses as indexes, or a preview
  // lands on the wrong surface.
  const std::array<settings::Background*, 3> surfaces{
      &display.window_background, &display.panel_background, &display.board_background};
  for (std::size_t i = 0; i < surfaces.size(); ++i) {
    if (slots.backgrounds[i]) *surfaces[i] = *slots.backgrounds[i];
  }
}

bool previews_background(const Slots& slots) {
  for (const auto& b : slots.backgrounds) {
    if (b) return true;
  }
  return false;
}

}  // namespace tavro::app::settings_form::theme_preview
