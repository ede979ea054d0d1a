#pragma once
// ui/help_examples/settings/painters.h: the six figures of the Settings chapter, each a framed
// panel at its height over the inner region of the panel: the mistake scale, the ownership
// shading with its two sliders on a private copy, the four tree line styles, the ten progress bar
// styles, the three coordinate styles and the shortcut presets table. Each marks the reader's own
// choice (an accent outline and the "yours" pill), and none of them changes a setting.
//
//   settings::scale_figure(region, context.classes, context.theme.class_colours, 86);
//
// The sums the painters share are here too, so the tests can hold them without a window.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "i18n/coordinates.h"
#include "review/classes.h"
#include "ui/help_examples/figure.h"
#include "ui/help_examples/kit/text_fit.h"
#include "ui/help_examples/settings/scene.h"
#include "ui/toolkit/color.h"

namespace tavro::ui::help_examples::settings {

// A colour with every channel, alpha included, times k, rounded and clamped.
toolkit::Color settings_scaled(toolkit::Color c, float k);

// Mistake scale: the band colour of class index i (the last colour past the list, grey for none)
// and the name's colour over it (dark over a light band, white over a dark one).
toolkit::Color settings_band_colour(std::span<const toolkit::Color> colours, std::size_t index);
toolkit::Color settings_name_colour(toolkit::Color band);
// A threshold as the band writes it: the number (a decimal only when not whole) and the unit.
std::string settings_threshold_text(double points);
void scale_figure(Region& region, const tavro::review::MoveClasses& classes,
                  std::span<const toolkit::Color> colours, float height);

// Ownership shading: the hint, the two rows of the Settings window on the copy, and the two
// boards (the left with the user's values, the right with the copy's).
void territory_figure(Region& region, TerritoryState& state, const FigureContext& context,
                      const Demo& demo, float height);

// Move tree lines: the style in force (0 to 3) and the four trees.
std::uint8_t settings_tree_style(const ::tavro::settings::Settings& s);
void tree_lines_figure(Region& region, TreeLinesFigure& state, const FigureContext& context,
                       float height);

// Progress bar styles: the cell of display position k (column k / 5, row k % 5), and whether a
// style's strip moves in the figure.
struct SettingsActivityCell {
  std::uint8_t column = 0, row = 0;
  bool operator==(const SettingsActivityCell&) const = default;
};
SettingsActivityCell settings_activity_cell(std::size_t k);
bool settings_strip_moves(std::uint8_t style, bool animations);
void activity_figure(Region& region, const FigureContext& context, float height);

// Coordinate styles: the script in force (the Coordinates setting, else the language's), the
// side of the boards (never below 0) and the three figures' names of the marked point.
i18n::coordinates::CoordinateStyle settings_script_in_force(const ::tavro::settings::Settings& s,
                                                            std::string_view language);
float settings_board_side(float inner_height, float column_width);
void coordinates_figure(Region& region, const Demo& demo, const FigureContext& context,
                        float height);

// Shortcut presets: the twenty commands down the table; a column's text for a command (its
// chords joined by two spaces, empty for none).
std::span<const keymap::Action> settings_table_commands();
std::string settings_preset_keys(const keymap::Keymap& keys, keymap::Action action, bool mac);
void keys_figure(Region& region, PresetsState& state, const FigureContext& context, float height);

}  // namespace tavro::ui::help_examples::settings
