#pragma once
// ui/help_examples/engine/window_copies.h: the manual's live figures of the Engine & Model window,
// drawn with the window's own widgets over sample data and a state of the figure's own: the Model
// tab (its table, name cells and footer), the Logs tab, option rows of the Advanced tab, the Engine
// tab's builds (the heading with the channel, and sample build rows whose parts are numbered) and
// the update strip. Whatever a reader clicks in them stays in the figure: no
// catalogue, settings, engine, clipboard or desktop is reached.
//
//   help::examples::engine::FigureState figure;      // kept by the page that shows it
//   help::examples::engine::scene(ui, "models", figure);
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/engine_setup/build_figure.h"
#include "app/engine_setup/log_view.h"
#include "app/engine_setup/model_figure.h"
#include "services/update_flow.h"
#include "settings/settings.h"

namespace tavro::ui::toolkit {
class Context;
}

namespace tavro::ui::help_examples::engine {

// What the figures of the engine chapter keep between frames.
struct FigureState {
  // The Model tab figure: its search, whether the funnel is off (every sample shown) and the
  // radio pick.
  std::string search;
  bool funnel_off = false;
  app::engine_setup::figure::Pick pick;
  // The builds figure: the row chosen in it and its channel.
  app::engine_setup::figure::BuildPick builds;
  ::tavro::settings::Channel channel = ::tavro::settings::Channel::Stable;
  // The update strip figure: whether its engine and model offer was waved away.
  bool offer_waved = false;
  // The Logs tab figure's streams and search.
  app::engine_setup::LogFilters log;
  // The options figure's own map of values.
  ::tavro::settings::StringMap options;
};

// The funnel of the Model tab, over the figure's flag; true when it was clicked. Its words are
// cut with "…" to the room left on the row.
bool filter_toggle(toolkit::Context& ui, bool& funnel_off);
// The width the funnel takes with its words whole.
float filter_toggle_width();
// Puts the next item beside the last one when `width` more fits before the row's right end,
// else at the start of the next line.
void beside_if_room(float width);
// The text cut with "…" to `width` in the current font; whole when it fits.
std::string fitted(std::string_view text, float width);
// Use selected model, lit while the figure's pick names a model other than the one in use; a click
// clears the pick and nothing else. True when it was clicked.
bool use_selected_button(toolkit::Context& ui, app::engine_setup::figure::Pick& pick);
// The speed of a named model against the figure's fixed first sample (none when either name has
// no network part).
std::optional<double> speed_against_reference(std::string_view name);

// The sample Model tab: the table of the rows the funnel and the search leave, with their radio
// buttons, names, architectures, Elo, speeds, sizes and (idle) actions.
void model_table(toolkit::Context& ui, FigureState& state);
// A row's name cell: the warning sign of a model that needs a newer KataGo, the name, and the
// Recommended badge.
void model_name_cell(toolkit::Context& ui, std::size_t row);
// Add… (idle) and Use selected model.
void model_footer(toolkit::Context& ui, FigureState& state);
// The whole Model tab figure: search box, funnel, table and footer.
void models_figure(toolkit::Context& ui, FigureState& state);

// The Engine tab figure's heading, "Which engine to use", with the figure's list of builds drawn
// by `builds` in a scope of its own.
void engine_heading(toolkit::Context& ui, const std::function<void()>& builds);

// A part's number as the builds figure puts it before the part: a small accent disc, a line tall.
void part_number(toolkit::Context& ui, app::engine_setup::RowPart part);
// The sample build rows, drawn by the Engine tab's own row code with the figure's choice and the
// numbers of their parts; a click on a title moves the figure's choice, Download and Remove do
// nothing.
void build_list(toolkit::Context& ui, FigureState& state);
// The whole builds figure: the heading with the figure's channel, then the build list.
void builds_figure(toolkit::Context& ui, FigureState& state);

// The items of the sample update strip (a KataGo build and a model), none once waved away.
std::vector<std::string> update_items(bool waved);
// The sample engine row of the update strip, as the banner's own row builder makes it for the
// sample build and model: "An update is available: …" with Install…, Ignore this build and
// Dismiss; nothing once waved away.
services::updates::Row update_strip_row(bool waved);
// The sample update strip, drawn by the banner's own row code: Install… does nothing, Ignore this
// build and Dismiss wave the offer away in the figure only.
void updates_figure(toolkit::Context& ui, FigureState& state);

// The Logs tab figure: a box `height` points tall with the tab's controls (search 110 points wide;
// Copy all and Open log folder idle) and the sample lines that pass the figure's filters.
void log_figure(toolkit::Context& ui, app::engine_setup::LogFilters& filters, float height);
// The sample lines of the Logs tab figure, oldest first.
const app::engine_setup::LogLines& log_samples();

// Real option rows of the Advanced tab for nnCacheSizePowerOfTwo, cpuctExploration,
// conservativePass and maxVisits, over the figure's own map.
void options_figure(toolkit::Context& ui, ::tavro::settings::StringMap& options);

// One figure by its demonstration id: "builds", "models", "options", "logs" or "updates". An
// unknown id draws nothing.
void scene(toolkit::Context& ui, std::string_view demo, FigureState& state);

}  // namespace tavro::ui::help_examples::engine
