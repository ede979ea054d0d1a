#pragma once
// ui/help_examples/board/figures.h: the board chapter's figures and the painters several of them
// share: the still-figure frame, the mouse glyph of the animations, the class-colour legend; the
// live layer boards (ownership, policy, loss dots) and the gallery of board themes.
//
//   board_figures::layer_figure(region, context, states, "policy", POLICY_LAYERS, 14, false);
//   board_figures::themes_figure(region, context, states);
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "docking/view_options.h"
#include "keymap/action.h"
#include "ui/help_examples/figure.h"

namespace tavro::ui::help_examples::board_figures {

// ---- shared painters ------------------------------------------------------------------------

// The still figures' frame: the full width, `height` high, filled and outlined; the inner
// rectangle (8 inside).
toolkit::Rect still_frame(Region& region, float height);

// The mouse of the animations: 0 idle, 1 wheel turning (its ticks at `wheel`), 2 middle click,
// 3 right click.
void paint_mouse_glyph(toolkit::Painter& painter, toolkit::Color accent, std::uint8_t mode,
                       toolkit::Vec2 centre, float wheel);
// The heights of the turning wheel's three ticks below the slot's top, each in 0 .. 12.
std::array<float, 3> wheel_ticks(float wheel);

struct LegendEntry {
  toolkit::Color colour;
  std::string name;
};
// The legend's entries: the engine's choice first when asked for, then one per class colour
// named by the reader's own name for the class or its built-in one.
std::vector<LegendEntry> legend_entries(const FigureContext& context, bool with_best);
// The gap between entries of these widths in a row `width` wide: 4 to 24; 0 without entries.
float legend_gap(std::span<const float> entry_widths, float width);
// One row of entries centred in the rectangle; nothing without entries.
void class_legend(Region& region, const toolkit::Rect& r, const FigureContext& context,
                  bool with_best);

// ---- the layer figures (5, 6, 7) ------------------------------------------------------------

struct LayerBox {
  keymap::Action action;
  bool ticked;
};
struct LayerFigureState {
  std::optional<std::vector<bool>> ticked;  // none while new
  std::uint32_t move = 0;
};
inline constexpr std::array<LayerBox, 3> OWNERSHIP_BOXES{
    {{keymap::Action::ToggleOwnership, true},
     {keymap::Action::ToggleDeathMarks, true},
     {keymap::Action::ToggleCandidates, false}}};
inline constexpr std::array<LayerBox, 2> POLICY_BOXES{
    {{keymap::Action::TogglePolicy, true}, {keymap::Action::ToggleCandidates, false}}};
inline constexpr std::array<LayerBox, 2> EVAL_DOT_BOXES{
    {{keymap::Action::ToggleEvalDots, true}, {keymap::Action::ToggleMoveNumbers, false}}};
// The state under the salt, made with the boxes' first ticks and the initial move when new.
LayerFigureState& layer_state(Region& region, ExampleStates& states, std::string_view salt,
                              std::span<const LayerBox> boxes, std::uint32_t initial_move);
void layer_figure(Region& region, const FigureContext& context, ExampleStates& states,
                  std::string_view salt, std::span<const LayerBox> boxes,
                  std::uint32_t initial_move, bool legend);

// ---- the board buttons (9) -----------------------------------------------------------------

inline constexpr float BUTTONS_HEIGHT = 300;
// The figure's own view options: a new board area's.
struct ButtonsState {
  docking::BoardView view;
};
void buttons_figure(Region& region, const FigureContext& context, ExampleStates& states);

// ---- the board themes (11) ------------------------------------------------------------------

inline constexpr float THEMES_HEIGHT = 290;
// The tile outlined: the reader's board theme (kaya for an unknown name); none with a picture.
std::optional<std::uint8_t> outlined_theme(const ::tavro::settings::Settings& settings);
void themes_figure(Region& region, const FigureContext& context, ExampleStates& states);

}  // namespace tavro::ui::help_examples::board_figures
