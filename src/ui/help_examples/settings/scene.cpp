/*
 * Turns a figure number into a painter call, first fetching what that figure keeps in
 * ExampleStates. Figures 1, 2 and 5 look their state up under a key of the region, figure 4 takes
 * the shared demo, and figures 0 and 3 need neither. The painters are handed their heights from
 * figure_height, so a height is changed there.
 */
#include "ui/help_examples/settings/scene.h"

#include <algorithm>
#include <string>

#include "base/log.h"
#include "i18n/localizer.h"
#include "ui/help_examples/kit/demo.h"
#include "ui/help_examples/kit/paint.h"
#include "ui/help_examples/settings/painters.h"
#include "ui/toolkit/theme.h"

namespace tavro::ui::help_examples::settings {

TerritoryCopy territory_copy(const ::tavro::settings::Settings& s) {
  return TerritoryCopy{s.display, s.analysis.ownership_threshold, s.analysis.ownership_max_alpha};
}

std::vector<keymap::KeymapPreset> preset_columns(keymap::KeymapPreset user) {
  std::vector<keymap::KeymapPreset> out;
  for (keymap::KeymapPreset p : keymap::ALL_PRESETS) {
    if (out.size() == 3) break;
    if (p != user) out.push_back(p);
  }
  // With the presets in code order, a user at code 1 starts from 0, 2, 3 and goes in at 1, giving
  // 0, 1, 2, 3; a user at code 5 goes last, giving 0, 1, 2, 5. The min with out.size() keeps the
  // insertion inside a shorter list.
  const auto at = std::min<std::size_t>(static_cast<std::size_t>(user), 3);
  out.insert(out.begin() + static_cast<std::ptrdiff_t>(std::min(at, out.size())), user);
  return out;
}

void refresh_presets(PresetsState& state, keymap::KeymapPreset user) {
  // An empty made_for equals no preset, so the first call builds.
  if (state.made_for == user) return;
  state.columns.clear();
  for (keymap::KeymapPreset p : preset_columns(user))
    state.columns.push_back({p, keymap::Keymap::resolve(p, {})});
  state.made_for = user;
  ++state.builds;
}

BoardPoint coordinates_point(std::uint8_t board_height) {
  // A height of 19 gives y 16. Below 3 the result is 0, since a negative difference cast to eight
  // bits would wrap to a large row.
  return {2, static_cast<std::uint8_t>(board_height >= 3 ? board_height - 3 : 0)};
}

float figure_height(std::uint8_t number, std::uint32_t tree_rows) {
  switch (number) {
    case 0:
      return 86;
    case 1:
      return 330;
    case 2:
      // Ten rows give 160 + 12 + 34 = 206.
      return static_cast<float>(tree_rows) * 16 + 12 + 34;
    case 3:
      return 138;
    case 4:
      return 236;
    case 5:
      return 422;
    default:
      return 0;
  }
}

void scene(std::uint8_t number, Region& region, const FigureContext& context,
           ExampleStates& states) {
  switch (number) {
    case 0:
      if (context.classes.size() == 0) return;
      scale_figure(region, context.classes, context.theme.class_colours, figure_height(0, 0));
      return;
    case 1: {
      auto [sample, state] = state_for<TerritoryState>(states, region.key("territory"));
      territory_figure(region, state, context, sample, figure_height(1, 0));
      return;
    }
    case 2: {
      auto [sample, state] = state_for<TreeLinesFigure>(states, region.key("tree-lines"));
      // The tree has to exist before its row count can size the figure.
      if (!state.tree) state.tree = kit::tree_game();
      tree_lines_figure(region, state, context, figure_height(2, state.tree->layout.rows));
      return;
    }
    case 3:
      activity_figure(region, context, figure_height(3, 0));
      return;
    case 4:
      coordinates_figure(region, shared_demo(states), context, figure_height(4, 0));
      return;
    case 5: {
      auto [sample, state] = state_for<PresetsState>(states, region.key("presets"));
      keys_figure(region, state, context, figure_height(5, 0));
      kit::caption_label(region, i18n::tr("help-settings-keys-table-note"));
      return;
    }
    default: {
      // Numbers above 5 are no figure of the chapter: nothing is drawn.
      static bool logged = false;
      if (!logged) {
        logged = true;
        base::log::warn("tavro_help::figures", "a Settings figure of no number",
                        {base::log::field("number", static_cast<unsigned>(number))});
      }
      return;
    }
  }
}

}  // namespace tavro::ui::help_examples::settings
