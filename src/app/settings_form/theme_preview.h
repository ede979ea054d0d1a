#pragma once
// app/settings_form/theme_preview.h: showing a theme choice on the whole window while the
// pointer rests on it, before it is picked. Rows offer their choice every frame they are hovered;
// the sweep at the end of the frame keeps what was offered and clears what was not; `plan` then
// says what the interface must do, and `previewed_display` is what the boards draw with.
//
//   if (hovered) theme_preview::offer_choice(slots, {Kind::Stones, 0});   // while drawing
//   theme_preview::sweep(slots);                                           // after the windows
//   auto step = theme_preview::plan(slots, applied);                       // then apply it
//
// Nothing here writes a setting: only a click on a row does.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "settings/settings.h"

namespace tavro::app::settings_form::theme_preview {

enum class Kind : std::uint8_t { Interface, Board, Stones, LastMove };

struct Choice {
  Kind kind = Kind::Interface;
  std::uint8_t index = 0;
  bool operator==(const Choice&) const = default;
};

inline constexpr std::array<std::string_view, 4> INTERFACE_THEMES{"blender_dark", "midnight",
                                                                  "light", "high_contrast"};
inline constexpr std::array<std::string_view, 6> BOARD_THEMES{"kaya",  "light_wood", "walnut",
                                                              "slate", "paper",      "night"};
inline constexpr std::array<std::string_view, 4> STONE_THEMES{"flat", "worn", "glossy", "night"};
inline constexpr std::array<std::string_view, 4> LAST_MOVE_MARKS{"ring", "corner_flag", "number",
                                                                 "none"};
// The options of a kind, in index order.
std::span<const std::string_view> options(Kind kind);
// The stored text of a choice; empty for an index past the list.
std::string_view value_of(Choice choice);
// The index of a stored text among a kind's options.
std::optional<std::uint8_t> index_of(Kind kind, std::string_view stored);

enum class Surface : std::uint8_t { Window, Panel, Board };

// The four slots and their claim marks, kept from frame to frame (the toolkit's memory).
struct Slots {
  std::optional<Choice> choice;
  bool choice_claimed = false;
  std::array<std::optional<settings::Background>, 3> backgrounds;
  std::array<bool, 3> background_claimed{};
};

void offer_choice(Slots& slots, Choice choice);
void offer_background(Slots& slots, Surface surface, const settings::Background& background);
// The end of the frame: keeps every slot offered in it, clears the others; true when a slot was
// cleared (a repaint shows the stored look again).
bool sweep(Slots& slots);

// What `plan` last put in force: missing until the first preview, then a choice or nothing.
struct Applied {
  bool present = false;
  std::optional<Choice> choice;
};

struct Step {
  // Apply the stored interface look again (a previous preview is taken back).
  bool reapply_interface = false;
  // Then apply this interface theme over it, with the stored accent and scale.
  std::optional<std::uint8_t> interface_theme;
  // The choice the boards draw with, in place of the stored one.
  std::optional<Choice> board_override;
  bool repaint = false;
  // Nothing to do: no preview and nothing to take back.
  [[nodiscard]] bool idle() const {
    return !reapply_interface && !interface_theme && !board_override && !repaint;
  }
};
// Moves `applied` and says what to do this frame.
Step plan(const Slots& slots, Applied& applied);

// The stored display section with the override's option in place (the one the boards draw).
settings::DisplaySection previewed_display(const settings::DisplaySection& stored,
                                           std::optional<Choice> override_choice);
// The display section with the backgrounds the slots hold in place of the stored ones.
void put_previewed_backgrounds(settings::DisplaySection& display, const Slots& slots);
// Whether any background slot holds a preview.
bool previews_background(const Slots& slots);

}  // namespace tavro::app::settings_form::theme_preview
