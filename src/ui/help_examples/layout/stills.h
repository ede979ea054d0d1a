#pragma once
// ui/help_examples/layout/stills.h: the layout chapter's two still figures: the four interface
// themes side by side over the advanced layout, the applied one outlined, and three windows that
// differ only in their window background and panel opacity.
//
//   anim::paint_theme_grid(region, context, states, 290);
//   anim::paint_background_cells(region, context, states, 170);

#include <optional>
#include <string>
#include <vector>

#include "docking/view_options.h"
#include "ui/help_examples/figure.h"
#include "ui/toolkit/theme.h"

namespace tavro::ui::help_examples::anim {

struct BackgroundCell {
  std::string caption;
  docking::Background window;
  docking::Background panels;
};
// The three cells: the theme's shade, slate and light gray; panels at 75 %, 75 % and 40 %.
std::vector<BackgroundCell> background_cells();
// The interface themes' names in figure order (Dark, Midnight, Light, High contrast).
std::vector<std::string> theme_names();
// The interface theme the settings name; none for a name no theme has.
std::optional<toolkit::InterfaceTheme> applied_theme(const FigureContext& context);

inline constexpr float THEMES_HEIGHT = 290, BACKGROUNDS_HEIGHT = 170;
void paint_theme_grid(Region& region, const FigureContext& context, ExampleStates& states,
                      float height);
void paint_background_cells(Region& region, const FigureContext& context, ExampleStates& states,
                            float height);

}  // namespace tavro::ui::help_examples::anim
