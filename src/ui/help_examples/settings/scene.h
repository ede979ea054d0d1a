#pragma once
// ui/help_examples/settings/scene.h: the Settings chapter's six figures, drawn by the dispatch
// itself: what each one takes from the user's settings and keeps in its state, and the painter
// it hands that to.
//
//   examples::settings::scene(number, region, context, states);
//
// The painters themselves (the mistake scale, the ownership shading, the tree line styles, the
// progress bar styles, the coordinate styles and the shortcut presets table) are in painters.h.

#include <cstdint>
#include <optional>
#include <vector>

#include "keymap/keymap.h"
#include "settings/settings.h"
#include "ui/help_examples/figure.h"
#include "ui/help_examples/kit/games.h"

namespace tavro::ui::help_examples::settings {

inline constexpr std::uint8_t FIGURE_COUNT = 6;

// Figure 1's private copy of what its sliders change: the display settings and the two
// ownership values, never the rest of the user's settings.
struct TerritoryCopy {
  ::tavro::settings::DisplaySection display;
  float ownership_threshold = 0;
  std::uint8_t ownership_max_alpha = 0;
};
struct TerritoryState {
  std::optional<TerritoryCopy> copy;
};
TerritoryCopy territory_copy(const ::tavro::settings::Settings& settings);

// Figure 2: the tree of the variation game, laid out once.
struct TreeLinesFigure {
  std::optional<kit::TreeLinesState> tree;
};

// Figure 5: four presets side by side, the user's among them, each with its shipped bindings.
struct PresetColumn {
  keymap::KeymapPreset preset = keymap::KeymapPreset::Katrain;
  keymap::Keymap keys;
};
struct PresetsState {
  std::vector<PresetColumn> columns;
  std::optional<keymap::KeymapPreset> made_for;  // none before the first draw
  std::size_t builds = 0;
};
// The four presets shown for a user's preset, in code order: the first three others and the
// user's at min(its code, 3).
std::vector<keymap::KeymapPreset> preset_columns(keymap::KeymapPreset user);
// Rebuilds the columns when the user's preset is not the one they were made for.
void refresh_presets(PresetsState& state, keymap::KeymapPreset user);

// Figure 4: the point every coordinate style names, the lower left star point.
struct BoardPoint {
  std::uint8_t x = 0, y = 0;
  bool operator==(const BoardPoint&) const = default;
};
BoardPoint coordinates_point(std::uint8_t board_height);

// The height of each figure's painter, in points (figure 2 from its tree's rows).
float figure_height(std::uint8_t number, std::uint32_t tree_rows);

void scene(std::uint8_t number, Region& region, const FigureContext& context,
           ExampleStates& states);

}  // namespace tavro::ui::help_examples::settings
