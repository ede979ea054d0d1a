/*
 * Picks a Settings figure by its number, prepares the state that figure needs and paints a
 * numbered placeholder panel at the figure's height. scene() fetches kept state from ExampleStates
 * by region key and fills it on first use, or again when the keymap preset changes.
 * figure_height() answers in unzoomed units and painter_stub() applies the zoom, so a height must
 * not be scaled before it gets there.
 */
#include "ui/help/examples/settings/scene.h"

#include <algorithm>
#include <string>

#include "base/log.h"
#include "i18n/localizer.h"
#include "ui/help/examples/kit/demo.h"
#include "ui/help/examples/kit/paint.h"
#include "ui/toolkit/theme.h"

namespace tavro::help::examples::settings {

namespace {

// Until the figure painters are built: the framed panel at the painter's height with the
// figure's number, so the page keeps its layout.
void painter_stub(Region& region, std::uint8_t number, float height) {
  const kit::FigurePanel panel(region, height * region.zoom);
  const gui::ThemeColors colours = gui::theme_colors(region.ui);
  const std::string label =
      i18n::tr("help-figure-placeholder", {{"chapter", 11}, {"number", static_cast<int>(number)}});
  gui::TextLayout layout;
  layout.width = panel.inner().width();
  layout.align = gui::Align::Center;
  region.painter.text({panel.inner().min.x, (panel.inner().min.y + panel.inner().max.y) / 2 - 8},
                      gui::FontRole::Small, 0, label, colours.weak_text, layout);
}

}  // namespace

TerritoryCopy territory_copy(const ::tavro::settings::Settings& s) {
  return TerritoryCopy{s.display, s.analysis.ownership_threshold, s.analysis.ownership_max_alpha};
}

// Takes the first three presets other than the user's, then inserts the user's at the index of its
// enum value, at most 3. With ALL_PRESETS in value order, user 1 gives 0, 1, 2, 3 and user 5 gives
// 0, 1, 2, 5.
std::vector<keymap::KeymapPreset> preset_columns(keymap::KeymapPreset user) {
  std::vector<keymap::KeymapPreset> out;
  for (keymap::KeymapPreset p : keymap::ALL_PRESETS) {
    if (out.size() == 3) break;
    if (p != user) out.push_back(p);
  }
  const auto at = std::min<std::size_t>(static_cast<std::size_t>(user), 3);
  // The second clamp matters when fewer than three other presets exist: an index past the end
  // would make the insert undefined.
  out.insert(out.begin() + static_cast<std::ptrdiff_t>(std::min(at, out.size())), user);
  return out;
}

// Keymaps are resolved again only when the preset differs from the one the columns were made for;
// builds counts these rebuilds.
void refresh_presets(PresetsState& state, keymap::KeymapPreset user) {
  if (state.made_for == user) return;
  state.columns.clear();
  for (keymap::KeymapPreset p : preset_columns(user))
    state.columns.push_back({p, keymap::Keymap::resolve(p, {})});
  state.made_for = user;
  ++state.builds;
}

// A height of 19 gives 16. Below 3 the difference would be negative and wrap in the cast, so 0 is
// used.
BoardPoint coordinates_point(std::uint8_t board_height) {
  return {2, static_cast<std::uint8_t>(board_height >= 3 ? board_height - 3 : 0)};
}

// Only figure 2 depends on tree_rows: 5 rows give 5 * 16 + 12 + 34 = 126. An unknown number takes
// no height.
float figure_height(std::uint8_t number, std::uint32_t tree_rows) {
  switch (number) {
    case 0:
      return 86;
    case 1:
      return 330;
    case 2:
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
      painter_stub(region, number, figure_height(0, 0));
      return;
    case 1: {
      auto [sample, state] = state_for<TerritoryState>(states, region.key("territory"));
      // Copied once per region key, so later changes to the real settings do not reach a figure
      // already shown.
      if (!state.copy) state.copy = territory_copy(context.settings);
      (void)demo::node_at_step(sample, sample.main_line.size() - 1);
      painter_stub(region, number, figure_height(1, 0));
      return;
    }
    case 2: {
      auto [sample, state] = state_for<TreeLinesFigure>(states, region.key("tree-lines"));
      // The tree must exist before the height is asked for, since its row count is read through
      // state.tree.
      if (!state.tree) state.tree = kit::tree_game();
      painter_stub(region, number, figure_height(2, state.tree->layout.rows));
      return;
    }
    case 3:
      painter_stub(region, number, figure_height(3, 0));
      return;
    case 4: {
      const Demo& sample = shared_demo(states);
      (void)demo::node_at_step(sample, 8);
      (void)coordinates_point(sample.game.height());
      painter_stub(region, number, figure_height(4, 0));
      return;
    }
    case 5: {
      auto [sample, state] = state_for<PresetsState>(states, region.key("presets"));
      refresh_presets(state, context.keymap.preset);
      painter_stub(region, number, figure_height(5, 0));
      kit::caption_label(region, i18n::tr("help-settings-keys-table-note"));
      return;
    }
    default: {
      // Numbers above 5 are no figure of the chapter: nothing is drawn.
      static bool logged = false;
      // The flag is static, so repeated draws of a bad number leave one warning per run.
      if (!logged) {
        logged = true;
        log::warn("tavro_help::figures", "a Settings figure of no number",
                  {log::field("number", static_cast<unsigned>(number))});
      }
      return;
    }
  }
}

}  // namespace tavro::help::examples::settings
