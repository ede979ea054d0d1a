#pragma once
// ui/help_examples/engine/scene.h: the engine chapter's seven figures: the Engine tab's builds
// with their numbered parts (0, and every number above 6), the download-and-install story (1),
// the Model tab (2), four options of the Advanced tab (3), the Logs tab (4), the popover of an
// engine that failed to start (5) and the update strip (6).
//
//   examples::engine::scene(number, region, context, states);
//
// Each is the Engine & Model window's (or the menu bar's) own drawing over the figure's sample
// data and a state of its own under the figure's region: what a reader sets or clicks stays
// there. Nothing is downloaded, no engine is started or switched, no setting is written.

#include <cstdint>

#include "app/engine_setup/log_view.h"
#include "settings/settings.h"
#include "ui/help_examples/engine/rules.h"
#include "ui/help_examples/engine/window_copies.h"
#include "ui/help_examples/figure.h"

namespace tavro::ui::help_examples::engine {

inline constexpr float BUILDS_HEIGHT = 300;
inline constexpr float MODELS_HEIGHT = 232;
inline constexpr float OPTIONS_HEIGHT = 284;
inline constexpr float LOGS_HEIGHT = 262;

// The options figure's own values, by the route the engine takes them.
struct OptionsState {
  ::tavro::settings::StringMap launch;
  ::tavro::settings::StringMap query;
};
struct LogState {
  app::engine_setup::LogFilters filters;
};

// The builds figure on `rows`, its badges in `badge`; the badges it placed are in the state.
void builds_figure(Region& region, BuildsState& state,
                   std::span<const tavro::help::examples::engine::SampleBuildRow> rows,
                   toolkit::Color badge, float height);
// The install story.
void install_figure(Region& region);
// The Model tab over the figure's search, funnel and pick.
void models_panel(Region& region, FigureState& state, float height);
// The four option rows over the figure's own maps.
void options_panel(Region& region, OptionsState& state, float height);
// The popover of the failed start; the body's measured height into `measured`.
void failed_popover_figure(Region& region, const status::EngineIndicator& indicator,
                           const status::EngineBanner& detail, std::optional<float>& measured,
                           float height);
// The failed start as the popover's banner: its message, KataGo's lines, Try again and Use the
// CPU backend.
status::EngineBanner failed_popover_sample();
// The update strip; its content's measured height into `measured`.
void update_strip_figure(Region& region, BannerState& state, std::optional<float>& measured,
                         std::string_view offered, double now, float height);

void scene(std::uint8_t number, Region& region, const FigureContext& context,
           ExampleStates& states);

}  // namespace tavro::ui::help_examples::engine
