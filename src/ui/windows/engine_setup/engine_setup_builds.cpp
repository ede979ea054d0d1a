// The Engine tab's choice of build and the Model tab's Download and Remove: the rows are built
// without drawing (engine_setup/build_rows.h); this file draws them and turns clicks into the
// window's actions, which the window hands on after it was drawn.
#include "ui/windows/engine_setup/engine_setup_builds.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "app/core/command.h"
#include "app/engine_setup/build_rows.h"
#include "app/engine_setup/ranking.h"
#include "app/engine_window/engine_setup_state.h"
#include "app/engine_window/install_flow_state.h"
#include "app/updates/catalogue_refresh.h"
#include "app/updates/updates.h"
#include "base/overloaded.h"
#include "i18n/localizer.h"
#include "i18n/units.h"
#include "ui/install/install_progress.h"
#include "ui/toolkit/imm.h"
#include "ui/toolkit/widgets.h"

namespace tavro::ui::windows::engine_setup {

namespace {
namespace es = app::engine_setup;
namespace ifl = app::install_flow;

}  // namespace

// Each frame gathers its inputs anew, draws the rows and turns clicks into offers to an ActionSlot
// or commands for the sink; the installing and removing happen elsewhere. frame_inputs() joins
// catalogue, machine facts, settings and install flow into a Frame, from which the es functions
// make rows; option_row() draws one and resolves its click through es::row_click. What must
// outlast a frame, such as the expanded build or model and the licence tick, is in cx.state. While
// a refresh is being checked, the builds kept from before stand in for the catalogue, so the rows
// do not vanish.
const std::vector<provision::EngineAsset>* engine_catalogue(const app::core::View& app) {
  const auto& state = app.updates().catalogue().engines.state;
  if (const auto* loaded =
          std::get_if<app::updates::catalogue_state::Loaded<provision::EngineAsset>>(&state))
    return &loaded->rows;
  const auto& kept = app.updates().refresh().kept_engines;
  if (std::holds_alternative<app::updates::catalogue_state::Checking>(state) && kept) return &*kept;
  return nullptr;
}

namespace {
// Null unless the models are loaded: unlike the builds, they have no kept list to fall back on
// during a refresh, so each caller must handle null.
const std::vector<provision::ModelAsset>* model_catalogue(const app::core::View& app) {
  const auto* loaded = std::get_if<app::updates::catalogue_state::Loaded<provision::ModelAsset>>(
      &app.updates().catalogue().models.state);
  return loaded ? &loaded->rows : nullptr;
}

// One frame's inputs; the ranked list lives as long as the frame's drawing.
struct Frame {
  std::vector<es::RankedBuild> ranked;
  // Holds pointers into the application view (the machine and the sizes), so a Frame must not be
  // kept beyond the frame it was made for.
  es::BuildInputs in;
};

// Collects what the row builders need, so that they can work without the view. It is called once
// for the rows above the user's own engine and once for those below.
Frame frame_inputs(const SetupContext& cx) {
  Frame f;
  const app::core::View& app = cx.app;
  const auto& facts = app.engine_window().engine_setup_window.facts;
  const auto& flow = app.engine_window().install_flow.flow;
  const auto* engines = engine_catalogue(app);
  // Ranking needs both the catalogue and the machine's facts; until both are there the ranked list
  // stays empty.
  if (engines && facts) f.ranked = es::rank_builds(*engines, facts->machine);
  f.in.ranked = f.ranked;
  if (facts) {
    f.in.installed = facts->engines;
    f.in.machine = &facts->machine;
  }
  const auto& engine = app.settings().engine;
  f.in.executable_setting = engine.executable;
  f.in.backend = engine.backend;
  f.in.executable_in_use = app.engine().launch_config.executable;
  const auto& scene_engine = app.engine_window().engine_setup_window.scene_engine_in_use;
  // The launch configuration comes first; the scene's engine is asked only when that names no
  // executable.
  if (!f.in.executable_in_use && scene_engine) f.in.executable_in_use = scene_engine->executable;
  f.in.resolved = facts.has_value();
  f.in.install_running = ifl::running(flow.stage);
  f.in.install_from_tab = flow.origin == ifl::Origin::EngineTab;
  if (flow.plan.engine) f.in.installing_id = flow.plan.engine->id;
  f.in.probe_pending = flow.probe_pending;
  // Only a definite Metered answer counts here. The model download is stricter: it skips its
  // confirmation only on a definite NotMetered.
  f.in.metered = flow.metered == ifl::MeteredAnswer::Metered;
  f.in.expanded = cx.state.engine_tab_expanded;
  f.in.sizes = &app.updates().catalogue().sizes.build_sizes;
  // A model joins the plan only when neither the launch configuration nor the settings name one,
  // so installing a build does not bring a second model to a user who has one. The facts must have
  // arrived as well.
  if (f.in.resolved && !app.engine().launch_config.model && !engine.model)
    if (const auto* models = model_catalogue(app))
      if (const auto* m = es::recommended_model(*models)) f.in.plan_model = *m;
  return f;
}

// Opens the confirmation of the build with this id, closing that of another since one id is held;
// nullopt closes it.
void set_expanded(SetupContext& cx, std::optional<std::string> id) {
  cx.state.engine_tab_expanded = std::move(id);
}

// The heading's right side, laid out from the window's right edge leftwards: the channel's combo
// box and its label, 12 points, the update check.
void channel_row(toolkit::Context& ui, SetupContext& cx, es::ActionSlot& slot) {
  const app::core::View& app = cx.app;
  const std::string check_text = i18n::tr("wizard-check-updates");
  const toolkit::Style style = toolkit::style();
  // A checkbox is a square of the frame height, the inner spacing and its text: 20 + 4 + 120 gives
  // 144. It has to be computed beforehand because the group is placed by its left end.
  const float check_width = toolkit::frame_height() + style.item_inner_spacing().x +
                            toolkit::calc_text_size(check_text.c_str()).x;
  // The total must match what is drawn below, including the gap of 12: with 144 for the check and
  // 178 for the channel it is 334.
  to_right_edge(check_width + 12.0F + channel_combo_width());
  bool check = app.settings().update.check;
  if (toolkit::checkbox(ui, check_text, check)) {
    // The view is read-only and the command replaces the settings as a whole, so the change is
    // made in a full copy of the current ones.
    tavro::settings::Settings s = app.settings();
    s.update.check = check;
    cx.commands.push(app::preferences::ReplaceSettings{std::move(s)});
  }
  if (toolkit::is_item_hovered())
    toolkit::set_tooltip("%s", i18n::tr("wizard-check-updates.tooltip").c_str());
  toolkit::same_line(0.0F, 12.0F);
  // The channel goes through the slot as an action of the window, unlike the tick above, which
  // goes straight to the sink.
  if (const auto picked = channel_combo(ui, "##engine_channel", app.settings().engine.channel))
    slot.offer(es::action::SetChannel{*picked});
}

}  // namespace

namespace {
// Used both to measure and to draw the box; a different width in one of the two would push the row
// off the right edge.
constexpr float CHANNEL_BOX_WIDTH = 110.0F;
}  // namespace

// Must mirror what channel_combo() draws: label, item spacing, box. A label 60 wide with a spacing
// of 8 gives 60 + 8 + 110 = 178.
float channel_combo_width() {
  return toolkit::calc_text_size(i18n::tr("wizard-field-channel").c_str()).x +
         toolkit::style().item_spacing().x + CHANNEL_BOX_WIDTH;
}

// Continues the current line so that content of this width ends at the right edge. With 600 points
// left and a width of 334 the cursor moves on by 266; with too little room it stays put, so the
// content never moves back over what is already on the line.
void to_right_edge(float width) {
  toolkit::same_line();
  const float spare = toolkit::content_region_avail().x - width;
  if (spare > 0.0F) toolkit::set_cursor_pos_x(toolkit::cursor_pos_x() + spare);
}

// Returns a channel only on the frame in which a different one is picked; picking the current one
// again gives nothing, so callers can act on any value they get. The caller stores the choice and
// passes it back as channel.
std::optional<tavro::settings::Channel> channel_combo(toolkit::Context& ui, const char* id,
                                                      tavro::settings::Channel channel) {
  toolkit::label(ui, i18n::tr("wizard-field-channel"));
  toolkit::same_line();
  auto name = [](tavro::settings::Channel c) {
    return i18n::tr(c == tavro::settings::Channel::Beta ? "wizard-channel-beta"
                                                        : "wizard-channel-stable");
  };
  toolkit::set_next_item_width(CHANNEL_BOX_WIDTH);
  std::optional<tavro::settings::Channel> picked;
  if (toolkit::begin_combo(id, name(channel).c_str())) {
    for (auto c : {tavro::settings::Channel::Stable, tavro::settings::Channel::Beta})
      if (toolkit::selectable(name(c).c_str(), c == channel) && c != channel) picked = c;
    toolkit::end_combo();
  }
  toolkit::record_last_item(ui, toolkit::Role::Button, i18n::tr("wizard-field-channel"), true, true,
                            name(channel));
  if (toolkit::is_item_hovered())
    toolkit::set_tooltip("%s", i18n::tr("wizard-channel-hover-app").c_str());
  return picked;
}

namespace {

// The marks the caller draws before parts of a row (a tour's pointers, say).
struct RowMarker {
  // A reference to the caller's marks, so a marker lives no longer than the build_row() call that
  // made it.
  const BuildRowMarks& marks;
  float spacing;

  // An empty function means the caller has no marks, and calling an empty std::function would
  // throw.
  [[nodiscard]] bool carries(es::RowPart part) const {
    return marks.carries && marks.carries(part);
  }
  void mark(es::RowPart part) const {
    if (!carries(part) || !marks.draw) return;
    marks.draw(part);
    // Keeps the part on the same line as its mark, with the spacing that right_group() reckons
    // with.
    toolkit::same_line(0.0F, spacing);
  }
};

// What the group at the right of a row holds, left to right, and the width of each.
enum class Piece : std::uint8_t { Status, InUse, Download, Remove };
struct Placed {
  Piece piece;
  float width;
};

// The group at the right: the status, In use, Download and Remove, each with the space before
// it, pushed against the row's right edge (never over the title).
void right_group(toolkit::Context& ui, const es::OptionRow& row, bool probe_pending,
                 const RowMarker& marker, float title_end, float right, const std::string& in_use,
                 float in_use_width, BuildRowClicks& clicks) {
  const toolkit::Style style = toolkit::style();
  const float spacing = marker.spacing;
  std::vector<Placed> group;
  const std::string remove = i18n::tr("wizard-remove");
  const std::string download = i18n::tr("wizard-download");
  const float line = toolkit::text_line_height();
  // A mark is reckoned as a square of the text's line height plus the spacing: for a text 50 wide,
  // a line of 16 and a spacing of 8 give 74.
  const auto with_mark = [&](es::RowPart part, float width) {
    return width + (marker.carries(part) ? line + spacing : 0.0F);
  };
  if (row.status)
    group.push_back({Piece::Status, with_mark(es::RowPart::Status,
                                              toolkit::calc_text_size(row.status->c_str()).x)});
  if (row.in_use) group.push_back({Piece::InUse, with_mark(es::RowPart::InUse, in_use_width)});
  // Download stands only on the chosen row, and gives way to the progress while that build is
  // being installed.
  if (row.offer_download && row.chosen && !row.installing)
    group.push_back({Piece::Download,
                     toolkit::calc_text_size(download.c_str()).x + style.frame_padding().x * 2});
  if (row.removable)
    group.push_back(
        {Piece::Remove, with_mark(es::RowPart::Remove, toolkit::calc_text_size(remove.c_str()).x +
                                                           style.frame_padding().x * 2)});
  constexpr float GAP = 20.0F;
  // The wide gap follows the status and precedes Remove, which keeps Remove apart from its
  // neighbours; only In use followed by Download gets the plain spacing. Status, In use and Remove
  // thus have gaps of 0, 20 and 20.
  const auto space_before = [&](std::size_t i) {
    if (i == 0) return 0.0F;
    const Piece before = group[i - 1].piece;
    return before == Piece::Status || group[i].piece == Piece::Remove ? GAP : spacing;
  };
  float width = 0;
  for (std::size_t i = 0; i < group.size(); ++i) width += space_before(i) + group[i].width;
  // With the right edge at 600 and a group 200 wide the start is 400. If the title ends at 450, it
  // is 470 instead: the group then runs past the edge rather than over the title.
  const float start = std::max(title_end + GAP, right - width);
  for (std::size_t i = 0; i < group.size(); ++i) {
    if (i == 0)
      toolkit::same_line(start);
    else
      toolkit::same_line(0.0F, space_before(i));
    // Each piece draws its mark first, in the same order and with the same parts as were measured
    // above; a change here needs the matching change there.
    switch (group[i].piece) {
      case Piece::Status:
        marker.mark(es::RowPart::Status);
        toolkit::weak_label(ui, *row.status);
        break;
      case Piece::InUse:
        marker.mark(es::RowPart::InUse);
        // The width in in_use_width was measured in this font by build_row().
        toolkit::push_font(ui.font(toolkit::FontRole::Strong));
        toolkit::label(ui, in_use);
        toolkit::pop_font();
        break;
      case Piece::Download:
        clicks.download = toolkit::button(ui, download, row.enabled && !probe_pending);
        // ImGui reports no hover for a disabled item unless asked to, and the button is disabled
        // for as long as this explanation applies.
        if (probe_pending && toolkit::is_item_hovered(toolkit::HoveredFlags::AllowWhenDisabled))
          toolkit::set_tooltip("%s", i18n::tr("wizard-checking-metered").c_str());
        break;
      case Piece::Remove:
        marker.mark(es::RowPart::Remove);
        clicks.remove = toolkit::button(ui, remove);
        break;
    }
  }
}

// The details under the title, indented: the device, the description, the version, and the
// installation's progress while it runs.
void row_details(toolkit::Context& ui, const es::OptionRow& row, const RowMarker& marker,
                 const std::function<void()>& installing) {
  // Gives the widgets of the details, among them those of the installing callback, ids of their
  // own within the row.
  toolkit::push_id("details");
  toolkit::indent();
  // A narrow window wraps the details at its right edge.
  toolkit::push_text_wrap_pos(0.0F);
  if (row.device_note) {
    marker.mark(es::RowPart::Device);
    toolkit::push_font(ui.font(toolkit::FontRole::Strong));
    toolkit::label(ui, *row.device_note);
    toolkit::pop_font();
  }
  if (row.description) {
    marker.mark(es::RowPart::Description);
    toolkit::label(ui, *row.description);
  }
  if (row.version) {
    marker.mark(es::RowPart::Version);
    toolkit::weak_label(ui, *row.version);
  }
  // Popped before the callback, so that the progress lays itself out without the wrapping meant
  // for the texts.
  toolkit::pop_text_wrap_pos();
  // The callback may be empty, which is why it is tested before the call.
  if (row.installing && installing) installing();
  toolkit::unindent();
  toolkit::pop_id();
}

}  // namespace

// Draws one row and reports its clicks without acting on them, so the caller decides what a click
// means. The title comes first, because right_group() needs its end, and the details go below. Row
// captions repeat, so the caller should push an id per row, as option_row() does.
BuildRowClicks build_row(toolkit::Context& ui, const es::OptionRow& row, bool probe_pending,
                         const std::function<void()>& installing, const BuildRowMarks& marks) {
  const toolkit::Style style = toolkit::style();
  const RowMarker marker{marks, style.item_spacing().x};
  // The right edge of the row, in the window's own coordinates (as SameLine takes them).
  const float to_local = toolkit::scroll_x() - toolkit::window_pos().x;
  // Example: cursor at 110 on the screen, 500 points left, window at 100 and no scrolling give 110
  // + 500 - 100 = 510.
  const float right = toolkit::cursor_screen_pos().x + toolkit::content_region_avail().x + to_local;
  BuildRowClicks clicks;
  marker.mark(es::RowPart::Backend);
  // Only the title is disabled. The group at the right is drawn after end_disabled, so Remove
  // still works on a row that cannot be chosen.
  if (!row.enabled) toolkit::begin_disabled();
  toolkit::push_font(ui.font(toolkit::FontRole::Strong));
  // Limits the selectable to its text; without a size it would span the whole width and lie
  // beneath the buttons at the right.
  const toolkit::Vec2 size = toolkit::calc_text_size(row.title.c_str());
  // A click on a row that is both chosen and in use changes nothing and is dropped; a chosen row
  // not yet in use still reports it.
  if (toolkit::selectable(row.title.c_str(), row.chosen, toolkit::SelectableFlags::None, size) &&
      !(row.chosen && row.in_use))
    clicks.choose = true;
  const std::string in_use = i18n::tr("wizard-in-use");
  // Measured while the strong font is still pushed, since that is the font it is drawn in.
  const float in_use_width = toolkit::calc_text_size(in_use.c_str()).x;
  toolkit::pop_font();
  if (!row.enabled) toolkit::end_disabled();
  // The id is added to the recorded name so that rows with equal titles can be told apart.
  toolkit::record_last_item(ui, toolkit::Role::Button, row.title + " " + row.id, row.enabled, true,
                            row.chosen ? "selected" : "");
  // Read before anything else is drawn, while the title is still the last item.
  const float title_end = toolkit::item_rect_max().x + to_local;
  right_group(ui, row, probe_pending, marker, title_end, right, in_use, in_use_width, clicks);
  row_details(ui, row, marker, installing);
  toolkit::dummy({0, 4});
  return clicks;
}

bool catalogue_served(const app::core::View& app) {
  return app::updates::Updates::catalogue_served(app.settings(), app.places().manifest_url);
}

// Needs both an engine and the Ready status; neither alone counts as running.
bool engine_runs(const app::core::View& app) {
  return app.engine().has_engine &&
         std::holds_alternative<app::core::engine_status::Ready>(app.engine().status);
}

void refresh_failed_line(toolkit::Context& ui, const std::string& message, es::ActionSlot& slot) {
  // Keeps this Try again button apart from others with the same caption in the window.
  toolkit::push_id("refresh_failed");
  toolkit::push_font(ui.font(toolkit::FontRole::Small));
  toolkit::label(ui, i18n::tr("wizard-catalog-refresh-failed", {{"message", message}}));
  toolkit::pop_font();
  toolkit::same_line();
  if (toolkit::button(ui, i18n::tr("wizard-try-again"))) slot.offer(es::action::RetryCatalog{});
  toolkit::pop_id();
}

namespace {

// The catalogue line: fetching, failed with Try again, or no builds for this computer.
void catalogue_line(toolkit::Context& ui, const app::core::View& app, const Frame& f,
                    es::ActionSlot& slot) {
  const auto& state = app.updates().catalogue().engines.state;
  // The checks go from the broadest cause to the narrowest, and the first that applies ends the
  // method, so at most one message shows.
  if (!catalogue_served(app)) {
    toolkit::text_wrapped("%s", i18n::tr("wizard-no-catalogue-engine-tab").c_str());
    toolkit::weak_label(ui, KATAGO_RELEASES);
    return;
  }
  if (const auto* failed = std::get_if<app::updates::catalogue_state::Failed>(&state)) {
    // An engine that runs (the user's own KataGo, say) needs nothing from the catalogue.
    if (engine_runs(app)) return;
    toolkit::text_wrapped(
        "%s", i18n::tr("wizard-catalog-fetch-failed", {{"message", failed->error}}).c_str());
    if (toolkit::button(ui, i18n::tr("wizard-try-again"))) slot.offer(es::action::RetryCatalog{});
    return;
  }
  // Null at this point means that the list is neither loaded nor kept from before, and that
  // fetching it has not failed.
  if (!engine_catalogue(app)) {
    toolkit::label(ui, i18n::tr("wizard-fetching-engine-catalog"));
    return;
  }
  // The list on offer is the one kept when a refresh failed.
  if (const auto& why = app.updates().refresh().engine_failure) {
    refresh_failed_line(ui, *why, slot);
    return;
  }
  // One eligible build is enough to keep the line about an empty channel away.
  const bool runnable = std::any_of(f.ranked.begin(), f.ranked.end(),
                                    [](const es::RankedBuild& r) { return r.eligible(); });
  if (!runnable) {
    const auto channel = app.settings().engine.channel == tavro::settings::Channel::Beta
                             ? i18n::tr("wizard-channel-beta")
                             : i18n::tr("wizard-channel-stable");
    toolkit::label(ui, i18n::tr("wizard-channel-empty", {{"channel", channel}}));
  }
}

// The licence block and the download for one build.
void confirm_block(toolkit::Context& ui, SetupContext& cx, const Frame& f,
                   const provision::EngineAsset& build, es::ActionSlot& slot) {
  toolkit::push_id("confirm");
  toolkit::indent();
  const auto plan = es::plan_for_build(build, f.in);
  EngineSetupState& st = cx.state;
  // The tick counts only for the build it was given for: ticked for build "a", it reads as false
  // once "b" is opened.
  bool accepted = st.engine_tab_licences_for == build.id && st.engine_tab_licences;
  const auto licences = es::plan_licences(plan);
  if (!build.components.empty()) {
    toolkit::text_wrapped("%s", i18n::tr("wizard-components-intro").c_str());
    for (const auto& c : build.components)
      toolkit::label(
          ui, i18n::tr("wizard-component-row",
                       {{"name", c.name}, {"cached", "no"}, {"size", i18n::units::size(c.size)}}));
    toolkit::label(ui, i18n::tr("wizard-components-licenses-intro"));
    for (const auto& l : licences) toolkit::weak_label(ui, l.get().name + " — " + l.get().url);
    toolkit::checkbox(ui, i18n::tr("wizard-accept-licenses"), accepted);
  }
  std::uint64_t bytes = es::download_size(*f.in.sizes, build);
  // The button states the whole download: a build of 120 MB with a planned model of 90 MB shows
  // 210 MB.
  if (plan.model) bytes += plan.model->size;
  const std::string size = i18n::units::size(bytes);
  if (f.in.metered) install::warning_text(ui, i18n::tr("wizard-metered-warning", {{"size", size}}));
  // Download waits for three things: no other installation running, the licences accepted if there
  // are any, and the metered check finished.
  const bool enabled =
      !f.in.install_running && (licences.empty() || accepted) && !f.in.probe_pending;
  const std::string caption = f.in.metered ? i18n::tr("wizard-download-sized", {{"size", size}})
                                           : i18n::tr("wizard-download");
  if (toolkit::button(ui, caption, enabled)) {
    // The last value is false for the installs offered from the Engine tab and true for those from
    // the Model tab.
    slot.offer(es::action::Install{plan.engine, plan.model, accepted, f.in.metered, false});
    set_expanded(cx, std::nullopt);
  }
  if (f.in.probe_pending && toolkit::is_item_hovered(toolkit::HoveredFlags::AllowWhenDisabled))
    toolkit::set_tooltip("%s", i18n::tr("wizard-checking-metered").c_str());
  toolkit::same_line();
  if (toolkit::button(ui, i18n::tr("wizard-cancel"))) set_expanded(cx, std::nullopt);
  toolkit::unindent();
  toolkit::pop_id();
  // Written after the checkbox, so this frame's tick is kept; the build's id goes with it, for the
  // comparison at the top.
  st.engine_tab_licences_for = build.id;
  st.engine_tab_licences = accepted;
}

// One option row: the title line with its actions at the right, then the details.
void option_row(toolkit::Context& ui, SetupContext& cx, const Frame& f, const es::OptionRow& row,
                es::ActionSlot& slot) {
  const app::core::View& app = cx.app;
  // Titles and button captions can repeat between rows; the build's id keeps their widget ids
  // apart.
  toolkit::push_id(row.id.c_str());
  // The install under way, with its Cancel, in place of the corner box.
  auto progress = install::InstallOutcome::None;
  // The callback runs inside build_row(), and only for the row being installed; progress keeps its
  // outcome until the row is drawn. For other rows it stays None.
  const auto clicks = build_row(ui, row, f.in.probe_pending, [&] {
    const bool ready =
        std::holds_alternative<app::core::engine_status::Ready>(app.engine().status) &&
        app.engine().has_engine;
    progress =
        install::install_progress_body(ui, app.engine_window().install_flow.flow, ready, true);
    install::install_shown_in_tab(ui);
  });
  toolkit::pop_id();
  const bool chosen_click = clicks.choose;
  const bool download = clicks.download;
  const bool remove = clicks.remove;

  // An outcome of the progress comes first: other clicks on this row in the same frame are
  // dropped.
  if (progress != install::InstallOutcome::None) {
    if (auto command = install::install_outcome_command(progress))
      cx.commands.push(std::move(*command));
    return;
  }
  if (remove) {
    // The first value tells the kinds apart: false for a build, true for a model.
    slot.offer(es::action::Remove{false, row.id});
    return;
  }
  if (!chosen_click && !download) return;
  // Choosing the title and pressing Download lead to the same decision: es::row_click judges by
  // the row and the frame's inputs whether to switch to the build, install it directly or ask
  // first.
  std::visit(base::overloaded{
                 [](const es::click::Nothing&) {},
                 [&](const es::click::Use& use) {
                   slot.offer(es::action::UseBuild{use.executable, use.backend});
                 },
                 [&](const es::click::Install& install) {
                   slot.offer(es::action::Install{install.plan.engine, install.plan.model, false,
                                                  false, false});
                 },
                 [&](const es::click::Confirm& c) { set_expanded(cx, c.id); },
             },
             es::row_click(row, f.in));
}

}  // namespace

void engine_builds_above_own(toolkit::Context& ui, SetupContext& cx, es::ActionSlot& slot) {
  channel_row(ui, cx, slot);
  const Frame f = frame_inputs(cx);
  catalogue_line(ui, cx.app, f, slot);
  for (const auto& row : es::catalogue_rows(f.in)) {
    option_row(ui, cx, f, row, slot);
    // Tested after the row was drawn, so a confirmation opened by this frame's click appears at
    // once.
    if (cx.state.engine_tab_expanded == row.id)
      for (const auto& r : f.ranked)
        if (r.build.get().id == row.id) confirm_block(ui, cx, f, r.build.get(), slot);
  }
  // These rows get no confirmation block beneath them.
  for (const auto& row : es::off_catalogue_rows(f.in)) option_row(ui, cx, f, row, slot);
}

// Draws the builds that cannot run here in a section that can be folded, or nothing at all when
// there are none. Their rows offer no way to choose them, but an installed one can still be
// removed.
void engine_builds_below_own(toolkit::Context& ui, SetupContext& cx, es::ActionSlot& slot) {
  const Frame f = frame_inputs(cx);
  const auto rows = es::ineligible_rows(f.in);
  if (rows.empty()) return;
  toolkit::push_id("ineligible");
  const std::string title =
      i18n::tr("wizard-wont-run-here", {{"count", static_cast<std::int64_t>(rows.size())}});
  // The title holds the count, so the fixed id after "###" keeps the section open when the count
  // changes.
  const bool open = toolkit::collapsing_header((title + "###ineligible_builds").c_str());
  toolkit::record_last_item(ui, toolkit::Role::Button, title, true, true, open ? "open" : "");
  if (open) {
    for (const auto& r : rows) {
      // Without an id per row the Remove buttons would share one.
      toolkit::push_id(r.id.c_str());
      toolkit::label(ui, r.title);
      toolkit::same_line();
      toolkit::weak_label(ui, r.label);
      if (r.removable) {
        toolkit::same_line();
        if (toolkit::button(ui, i18n::tr("wizard-remove")))
          slot.offer(es::action::Remove{false, r.id});
      }
      toolkit::label(ui, r.needs);
      toolkit::pop_id();
    }
  }
  toolkit::pop_id();
}

// A model in use gets no button, one with a file gets Remove, and one without a file gets
// Download. Clicks become an action, a settings command or, when the download must be confirmed
// first, the name that model_download_confirmation() picks up.
void model_row_actions(toolkit::Context& ui, SetupContext& cx, const es::ModelRow& row,
                       es::ActionSlot& slot) {
  if (row.in_use) return;
  const app::core::View& app = cx.app;
  const auto& facts = app.engine_window().engine_setup_window.facts;
  if (row.file) {
    if (!toolkit::button(ui, i18n::tr("wizard-remove"))) return;
    const bool installed =
        facts && std::any_of(facts->models.begin(), facts->models.end(),
                             [&](const provision::InstalledModel& m) { return m.id == row.name; });
    if (installed) {
      slot.offer(es::action::Remove{true, row.name});
    } else {
      const auto path = *row.file;
      tavro::settings::Settings s = app.settings();
      // For a model outside the installed list only its entry in the settings goes; nothing here
      // touches the file. Every entry equal to the path is erased, so duplicates go too.
      std::erase_if(s.engine.added_models,
                    [&](const std::filesystem::path& p) { return p == path; });
      cx.commands.push(app::preferences::ReplaceSettings{std::move(s)});
      // Clears the window's pick when it was this model, so that it does not point to an entry
      // just taken off the list.
      if (cx.state.model_pick == path) cx.state.model_pick.reset();
    }
    return;
  }
  const auto& flow = app.engine_window().install_flow.flow;
  // Gives both the button's state and the key of the text that explains a disabled one.
  const auto guard = es::model_download_guard(ifl::running(flow.stage), app.engine().has_engine,
                                              flow.probe_pending);
  const bool clicked = toolkit::button(ui, i18n::tr("wizard-download"), guard.enabled);
  if (!guard.enabled && toolkit::is_item_hovered(toolkit::HoveredFlags::AllowWhenDisabled))
    toolkit::set_tooltip("%s", i18n::tr(guard.reason).c_str());
  if (!clicked) return;
  const auto* models = model_catalogue(app);
  // The models can be absent for a moment, during a refresh for instance; the click is then
  // dropped.
  if (!models) return;
  const auto it = std::find_if(models->begin(), models->end(),
                               [&](const provision::ModelAsset& m) { return m.id == row.name; });
  if (it == models->end()) return;
  // Only a definite NotMetered starts the download at once; any other answer opens the
  // confirmation with its size and warning.
  if (flow.metered == ifl::MeteredAnswer::NotMetered) {
    slot.offer(es::action::Install{std::nullopt, *it, false, false, true});
  } else {
    cx.state.model_tab_expanded = row.name;
  }
}

// Draws the question that model_row_actions() opened. The state holds only the model's id, so the
// asset is looked up on each frame and its size is the catalogue's current one.
void model_download_confirmation(toolkit::Context& ui, SetupContext& cx, es::ActionSlot& slot) {
  EngineSetupState& st = cx.state;
  if (!st.model_tab_expanded) return;
  const auto& flow = cx.app.engine_window().install_flow.flow;
  const auto* models = model_catalogue(cx.app);
  const provision::ModelAsset* found = nullptr;
  if (models)
    for (const auto& m : *models)
      if (m.id == *st.model_tab_expanded) {
        found = &m;
        break;
      }
  // Closes the question when the model is no longer listed, when the list is not loaded, or when
  // the connection proves not to be metered. In the last case nothing is installed yet: the next
  // press of Download starts at once.
  if (found == nullptr || flow.metered == ifl::MeteredAnswer::NotMetered) {
    st.model_tab_expanded.reset();
    return;
  }
  toolkit::push_id("model_confirm");
  const std::string size = i18n::units::size(found->size);
  toolkit::label(ui, i18n::tr("wizard-confirm-model-download", {{"id", found->id}}));
  install::warning_text(ui, i18n::tr("wizard-metered-warning", {{"size", size}}));
  const bool enabled = !ifl::running(flow.stage) && !flow.probe_pending;
  const auto model = *found;
  if (toolkit::button(ui, i18n::tr("wizard-download-sized", {{"size", size}}), enabled)) {
    // The fourth value, which confirm_block() fills from the metered flag, is true because the
    // warning is always shown above this button.
    slot.offer(es::action::Install{std::nullopt, model, false, true, true});
    st.model_tab_expanded.reset();
  }
  // Must stay between the Download button and Cancel, as it asks about the last item drawn.
  if (flow.probe_pending && toolkit::is_item_hovered(toolkit::HoveredFlags::AllowWhenDisabled))
    toolkit::set_tooltip("%s", i18n::tr("wizard-checking-metered").c_str());
  toolkit::same_line();
  if (toolkit::button(ui, i18n::tr("wizard-cancel"))) st.model_tab_expanded.reset();
  toolkit::pop_id();
}

}  // namespace tavro::ui::windows::engine_setup
