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

#include "app/core/catalogue_refresh.h"
#include "app/core/command.h"
#include "app/core/engine_setup_state.h"
#include "app/core/install_flow_state.h"
#include "app/core/states.h"
#include "app/engine_setup/build_rows.h"
#include "app/engine_setup/ranking.h"
#include "base/overloaded.h"
#include "i18n/localizer.h"
#include "i18n/units.h"
#include "ui/install/install_progress.h"
#include "ui/toolkit/imm.h"
#include "ui/toolkit/widgets.h"

namespace tavro::engine_setup_ui {

namespace {
namespace es = engine_setup;
namespace ifl = install_flow;

// The fresh list, else the one kept while a refresh runs.
const std::vector<provision::EngineAsset>* engine_catalogue(const app::View& app) {
  const auto& state = app.catalogue().engines.state;
  if (const auto* loaded =
          std::get_if<app::catalogue_state::Loaded<provision::EngineAsset>>(&state))
    return &loaded->rows;
  const auto& kept = app.states().catalogue_refresh.kept_engines;
  if (std::holds_alternative<app::catalogue_state::Checking>(state) && kept) return &*kept;
  return nullptr;
}
const std::vector<provision::ModelAsset>* model_catalogue(const app::View& app) {
  const auto* loaded = std::get_if<app::catalogue_state::Loaded<provision::ModelAsset>>(
      &app.catalogue().models.state);
  return loaded ? &loaded->rows : nullptr;
}

// One frame's inputs; the ranked list lives as long as the frame's drawing.
struct Frame {
  std::vector<es::RankedBuild> ranked;
  es::BuildInputs in;
};

Frame frame_inputs(const SetupContext& cx) {
  Frame f;
  const app::View& app = cx.app;
  const auto& facts = app.states().engine_setup_window.facts;
  const auto& flow = app.states().install_flow.flow;
  const auto* engines = engine_catalogue(app);
  if (engines && facts) f.ranked = es::rank_builds(*engines, facts->machine);
  f.in.ranked = f.ranked;
  if (facts) {
    f.in.installed = facts->engines;
    f.in.machine = &facts->machine;
  }
  const auto& engine = app.settings().engine;
  f.in.executable_setting = engine.executable;
  f.in.backend = engine.backend;
  f.in.executable_in_use = app.launch_config().executable;
  const auto& scene_engine = app.states().engine_setup_window.scene_engine_in_use;
  if (!f.in.executable_in_use && scene_engine) f.in.executable_in_use = scene_engine->executable;
  f.in.resolved = facts.has_value();
  f.in.install_running = ifl::running(flow.stage);
  f.in.install_from_tab = flow.origin == ifl::Origin::EngineTab;
  if (flow.plan.engine) f.in.installing_id = flow.plan.engine->id;
  f.in.probe_pending = flow.probe_pending;
  f.in.metered = flow.metered == ifl::MeteredAnswer::Metered;
  f.in.expanded = cx.state.engine_tab_expanded;
  f.in.sizes = &app.catalogue().sizes.build_sizes;
  if (f.in.resolved && !app.launch_config().model && !engine.model)
    if (const auto* models = model_catalogue(app))
      if (const auto* m = es::recommended_model(*models)) f.in.plan_model = *m;
  return f;
}

void set_expanded(SetupContext& cx, std::optional<std::string> id) {
  cx.state.engine_tab_expanded = std::move(id);
}

// The heading's right side, laid out from the window's right edge leftwards: the channel's combo
// box and its label, 12 points, the update check.
void channel_row(gui::Context& ui, SetupContext& cx, es::ActionSlot& slot) {
  const app::View& app = cx.app;
  const std::string check_text = i18n::tr("wizard-check-updates");
  const gui::Style style = gui::style();
  const float check_width = gui::frame_height() + style.item_inner_spacing().x +
                            gui::calc_text_size(check_text.c_str()).x;
  to_right_edge(check_width + 12.0F + channel_combo_width());
  bool check = app.settings().update.check;
  if (gui::checkbox(ui, check_text, check)) {
    settings::Settings s = app.settings();
    s.update.check = check;
    cx.commands.push(app::command::ReplaceSettings{std::move(s)});
  }
  if (gui::is_item_hovered())
    gui::set_tooltip("%s", i18n::tr("wizard-check-updates.tooltip").c_str());
  gui::same_line(0.0F, 12.0F);
  if (const auto picked = channel_combo(ui, "##engine_channel", app.settings().engine.channel))
    slot.offer(es::action::SetChannel{*picked});
}

}  // namespace

namespace {
constexpr float CHANNEL_BOX_WIDTH = 110.0F;
}  // namespace

float channel_combo_width() {
  return gui::calc_text_size(i18n::tr("wizard-field-channel").c_str()).x +
         gui::style().item_spacing().x + CHANNEL_BOX_WIDTH;
}

void to_right_edge(float width) {
  gui::same_line();
  const float spare = gui::content_region_avail().x - width;
  if (spare > 0.0F) gui::set_cursor_pos_x(gui::cursor_pos_x() + spare);
}

std::optional<settings::Channel> channel_combo(gui::Context& ui, const char* id,
                                               settings::Channel channel) {
  gui::label(ui, i18n::tr("wizard-field-channel"));
  gui::same_line();
  auto name = [](settings::Channel c) {
    return i18n::tr(c == settings::Channel::Beta ? "wizard-channel-beta" : "wizard-channel-stable");
  };
  gui::set_next_item_width(CHANNEL_BOX_WIDTH);
  std::optional<settings::Channel> picked;
  if (gui::begin_combo(id, name(channel).c_str())) {
    for (auto c : {settings::Channel::Stable, settings::Channel::Beta})
      if (gui::selectable(name(c).c_str(), c == channel) && c != channel) picked = c;
    gui::end_combo();
  }
  gui::record_last_item(ui, gui::Role::Button, i18n::tr("wizard-field-channel"), true, true,
                        name(channel));
  if (gui::is_item_hovered()) gui::set_tooltip("%s", i18n::tr("wizard-channel-hover-app").c_str());
  return picked;
}

namespace {

// The marks the caller draws before parts of a row (a tour's pointers, say).
struct RowMarker {
  const BuildRowMarks& marks;
  float spacing;

  [[nodiscard]] bool carries(es::RowPart part) const {
    return marks.carries && marks.carries(part);
  }
  void mark(es::RowPart part) const {
    if (!carries(part) || !marks.draw) return;
    marks.draw(part);
    gui::same_line(0.0F, spacing);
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
void right_group(gui::Context& ui, const es::OptionRow& row, bool probe_pending,
                 const RowMarker& marker, float title_end, float right, const std::string& in_use,
                 float in_use_width, BuildRowClicks& clicks) {
  const gui::Style style = gui::style();
  const float spacing = marker.spacing;
  std::vector<Placed> group;
  const std::string remove = i18n::tr("wizard-remove");
  const std::string download = i18n::tr("wizard-download");
  const float line = gui::text_line_height();
  const auto with_mark = [&](es::RowPart part, float width) {
    return width + (marker.carries(part) ? line + spacing : 0.0F);
  };
  if (row.status)
    group.push_back({Piece::Status,
                     with_mark(es::RowPart::Status, gui::calc_text_size(row.status->c_str()).x)});
  if (row.in_use) group.push_back({Piece::InUse, with_mark(es::RowPart::InUse, in_use_width)});
  if (row.offer_download && row.chosen && !row.installing)
    group.push_back(
        {Piece::Download, gui::calc_text_size(download.c_str()).x + style.frame_padding().x * 2});
  if (row.removable)
    group.push_back(
        {Piece::Remove, with_mark(es::RowPart::Remove, gui::calc_text_size(remove.c_str()).x +
                                                           style.frame_padding().x * 2)});
  constexpr float GAP = 20.0F;
  const auto space_before = [&](std::size_t i) {
    if (i == 0) return 0.0F;
    const Piece before = group[i - 1].piece;
    return before == Piece::Status || group[i].piece == Piece::Remove ? GAP : spacing;
  };
  float width = 0;
  for (std::size_t i = 0; i < group.size(); ++i) width += space_before(i) + group[i].width;
  const float start = std::max(title_end + GAP, right - width);
  for (std::size_t i = 0; i < group.size(); ++i) {
    if (i == 0)
      gui::same_line(start);
    else
      gui::same_line(0.0F, space_before(i));
    switch (group[i].piece) {
      case Piece::Status:
        marker.mark(es::RowPart::Status);
        gui::weak_label(ui, *row.status);
        break;
      case Piece::InUse:
        marker.mark(es::RowPart::InUse);
        gui::push_font(ui.font(gui::FontRole::Strong));
        gui::label(ui, in_use);
        gui::pop_font();
        break;
      case Piece::Download:
        clicks.download = gui::button(ui, download, row.enabled && !probe_pending);
        if (probe_pending && gui::is_item_hovered(gui::HoveredFlags::AllowWhenDisabled))
          gui::set_tooltip("%s", i18n::tr("wizard-checking-metered").c_str());
        break;
      case Piece::Remove:
        marker.mark(es::RowPart::Remove);
        clicks.remove = gui::button(ui, remove);
        break;
    }
  }
}

// The details under the title, indented: the device, the description, the version, and the
// installation's progress while it runs.
void row_details(gui::Context& ui, const es::OptionRow& row, const RowMarker& marker,
                 const std::function<void()>& installing) {
  gui::push_id("details");
  gui::indent();
  // A narrow window wraps the details at its right edge.
  gui::push_text_wrap_pos(0.0F);
  if (row.device_note) {
    marker.mark(es::RowPart::Device);
    gui::push_font(ui.font(gui::FontRole::Strong));
    gui::label(ui, *row.device_note);
    gui::pop_font();
  }
  if (row.description) {
    marker.mark(es::RowPart::Description);
    gui::label(ui, *row.description);
  }
  if (row.version) {
    marker.mark(es::RowPart::Version);
    gui::weak_label(ui, *row.version);
  }
  gui::pop_text_wrap_pos();
  if (row.installing && installing) installing();
  gui::unindent();
  gui::pop_id();
}

}  // namespace

BuildRowClicks build_row(gui::Context& ui, const es::OptionRow& row, bool probe_pending,
                         const std::function<void()>& installing, const BuildRowMarks& marks) {
  const gui::Style style = gui::style();
  const RowMarker marker{marks, style.item_spacing().x};
  // The right edge of the row, in the window's own coordinates (as SameLine takes them).
  const float to_local = gui::scroll_x() - gui::window_pos().x;
  const float right = gui::cursor_screen_pos().x + gui::content_region_avail().x + to_local;
  BuildRowClicks clicks;
  marker.mark(es::RowPart::Backend);
  if (!row.enabled) gui::begin_disabled();
  gui::push_font(ui.font(gui::FontRole::Strong));
  const gui::Vec2 size = gui::calc_text_size(row.title.c_str());
  if (gui::selectable(row.title.c_str(), row.chosen, gui::SelectableFlags::None, size) &&
      !(row.chosen && row.in_use))
    clicks.choose = true;
  const std::string in_use = i18n::tr("wizard-in-use");
  const float in_use_width = gui::calc_text_size(in_use.c_str()).x;
  gui::pop_font();
  if (!row.enabled) gui::end_disabled();
  gui::record_last_item(ui, gui::Role::Button, row.title + " " + row.id, row.enabled, true,
                        row.chosen ? "selected" : "");
  const float title_end = gui::item_rect_max().x + to_local;
  right_group(ui, row, probe_pending, marker, title_end, right, in_use, in_use_width, clicks);
  row_details(ui, row, marker, installing);
  gui::dummy({0, 4});
  return clicks;
}

void refresh_failed_line(gui::Context& ui, const std::string& message, es::ActionSlot& slot) {
  gui::push_id("refresh_failed");
  gui::push_font(ui.font(gui::FontRole::Small));
  gui::label(ui, i18n::tr("wizard-catalog-refresh-failed", {{"message", message}}));
  gui::pop_font();
  gui::same_line();
  if (gui::button(ui, i18n::tr("wizard-try-again"))) slot.offer(es::action::RetryCatalog{});
  gui::pop_id();
}

namespace {

// The catalogue line: fetching, failed with Try again, or no builds for this computer.
void catalogue_line(gui::Context& ui, const app::View& app, const Frame& f, es::ActionSlot& slot) {
  const auto& state = app.catalogue().engines.state;
  if (const auto* failed = std::get_if<app::catalogue_state::Failed>(&state)) {
    gui::text_wrapped(
        "%s", i18n::tr("wizard-catalog-fetch-failed", {{"message", failed->error}}).c_str());
    if (gui::button(ui, i18n::tr("wizard-try-again"))) slot.offer(es::action::RetryCatalog{});
    return;
  }
  if (!engine_catalogue(app)) {
    gui::label(ui, i18n::tr("wizard-fetching-engine-catalog"));
    return;
  }
  // The list on offer is the one kept when a refresh failed.
  if (const auto& why = app.states().catalogue_refresh.engine_failure) {
    refresh_failed_line(ui, *why, slot);
    return;
  }
  const bool runnable = std::any_of(f.ranked.begin(), f.ranked.end(),
                                    [](const es::RankedBuild& r) { return r.eligible(); });
  if (!runnable) {
    const auto channel = app.settings().engine.channel == settings::Channel::Beta
                             ? i18n::tr("wizard-channel-beta")
                             : i18n::tr("wizard-channel-stable");
    gui::label(ui, i18n::tr("wizard-channel-empty", {{"channel", channel}}));
  }
}

// The licence block and the download for one build.
void confirm_block(gui::Context& ui, SetupContext& cx, const Frame& f,
                   const provision::EngineAsset& build, es::ActionSlot& slot) {
  gui::push_id("confirm");
  gui::indent();
  const auto plan = es::plan_for_build(build, f.in);
  EngineSetupState& st = cx.state;
  bool accepted = st.engine_tab_licences_for == build.id && st.engine_tab_licences;
  const auto licences = es::plan_licences(plan);
  if (!build.components.empty()) {
    gui::text_wrapped("%s", i18n::tr("wizard-components-intro").c_str());
    for (const auto& c : build.components)
      gui::label(
          ui, i18n::tr("wizard-component-row",
                       {{"name", c.name}, {"cached", "no"}, {"size", i18n::units::size(c.size)}}));
    gui::label(ui, i18n::tr("wizard-components-licenses-intro"));
    for (const auto& l : licences) gui::weak_label(ui, l.get().name + " — " + l.get().url);
    gui::checkbox(ui, i18n::tr("wizard-accept-licenses"), accepted);
  }
  std::uint64_t bytes = es::download_size(*f.in.sizes, build);
  if (plan.model) bytes += plan.model->size;
  const std::string size = i18n::units::size(bytes);
  if (f.in.metered)
    gui::text_wrapped("%s", i18n::tr("wizard-metered-warning", {{"size", size}}).c_str());
  const bool enabled =
      !f.in.install_running && (licences.empty() || accepted) && !f.in.probe_pending;
  const std::string caption = f.in.metered ? i18n::tr("wizard-download-sized", {{"size", size}})
                                           : i18n::tr("wizard-download");
  if (gui::button(ui, caption, enabled)) {
    slot.offer(es::action::Install{plan.engine, plan.model, accepted, f.in.metered, false});
    set_expanded(cx, std::nullopt);
  }
  if (f.in.probe_pending && gui::is_item_hovered(gui::HoveredFlags::AllowWhenDisabled))
    gui::set_tooltip("%s", i18n::tr("wizard-checking-metered").c_str());
  gui::same_line();
  if (gui::button(ui, i18n::tr("wizard-cancel"))) set_expanded(cx, std::nullopt);
  gui::unindent();
  gui::pop_id();
  st.engine_tab_licences_for = build.id;
  st.engine_tab_licences = accepted;
}

// One option row: the title line with its actions at the right, then the details.
void option_row(gui::Context& ui, SetupContext& cx, const Frame& f, const es::OptionRow& row,
                es::ActionSlot& slot) {
  const app::View& app = cx.app;
  gui::push_id(row.id.c_str());
  // The install under way, with its Cancel, in place of the corner box.
  auto progress = install_ui::InstallOutcome::None;
  const auto clicks = build_row(ui, row, f.in.probe_pending, [&] {
    const bool ready =
        std::holds_alternative<app::engine_status::Ready>(app.engine_status()) && app.has_engine();
    progress = install_ui::install_progress_body(ui, app.states().install_flow.flow, ready, true);
    install_ui::install_shown_in_tab(ui);
  });
  gui::pop_id();
  const bool chosen_click = clicks.choose;
  const bool download = clicks.download;
  const bool remove = clicks.remove;

  if (progress != install_ui::InstallOutcome::None) {
    if (auto command = install_ui::install_outcome_command(progress))
      cx.commands.push(std::move(*command));
    return;
  }
  if (remove) {
    slot.offer(es::action::Remove{false, row.id});
    return;
  }
  if (!chosen_click && !download) return;
  std::visit(overloaded{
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

void engine_builds_above_own(gui::Context& ui, SetupContext& cx, es::ActionSlot& slot) {
  channel_row(ui, cx, slot);
  const Frame f = frame_inputs(cx);
  catalogue_line(ui, cx.app, f, slot);
  for (const auto& row : es::catalogue_rows(f.in)) {
    option_row(ui, cx, f, row, slot);
    if (cx.state.engine_tab_expanded == row.id)
      for (const auto& r : f.ranked)
        if (r.build.get().id == row.id) confirm_block(ui, cx, f, r.build.get(), slot);
  }
  for (const auto& row : es::off_catalogue_rows(f.in)) option_row(ui, cx, f, row, slot);
}

void engine_builds_below_own(gui::Context& ui, SetupContext& cx, es::ActionSlot& slot) {
  const Frame f = frame_inputs(cx);
  const auto rows = es::ineligible_rows(f.in);
  if (rows.empty()) return;
  gui::push_id("ineligible");
  const std::string title =
      i18n::tr("wizard-wont-run-here", {{"count", static_cast<std::int64_t>(rows.size())}});
  const bool open = gui::collapsing_header((title + "###ineligible_builds").c_str());
  gui::record_last_item(ui, gui::Role::Button, title, true, true, open ? "open" : "");
  if (open) {
    for (const auto& r : rows) {
      gui::push_id(r.id.c_str());
      gui::label(ui, r.title);
      gui::same_line();
      gui::weak_label(ui, r.label);
      if (r.removable) {
        gui::same_line();
        if (gui::button(ui, i18n::tr("wizard-remove"))) slot.offer(es::action::Remove{false, r.id});
      }
      gui::label(ui, r.needs);
      gui::pop_id();
    }
  }
  gui::pop_id();
}

void model_row_actions(gui::Context& ui, SetupContext& cx, const es::ModelRow& row,
                       es::ActionSlot& slot) {
  if (row.in_use) return;
  const app::View& app = cx.app;
  const auto& facts = app.states().engine_setup_window.facts;
  if (row.file) {
    if (!gui::button(ui, i18n::tr("wizard-remove"))) return;
    const bool installed =
        facts && std::any_of(facts->models.begin(), facts->models.end(),
                             [&](const provision::InstalledModel& m) { return m.id == row.name; });
    if (installed) {
      slot.offer(es::action::Remove{true, row.name});
    } else {
      const auto path = *row.file;
      settings::Settings s = app.settings();
      std::erase_if(s.engine.added_models,
                    [&](const std::filesystem::path& p) { return p == path; });
      cx.commands.push(app::command::ReplaceSettings{std::move(s)});
      if (cx.state.model_pick == path) cx.state.model_pick.reset();
    }
    return;
  }
  const auto& flow = app.states().install_flow.flow;
  const auto guard =
      es::model_download_guard(ifl::running(flow.stage), app.has_engine(), flow.probe_pending);
  const bool clicked = gui::button(ui, i18n::tr("wizard-download"), guard.enabled);
  if (!guard.enabled && gui::is_item_hovered(gui::HoveredFlags::AllowWhenDisabled))
    gui::set_tooltip("%s", i18n::tr(guard.reason).c_str());
  if (!clicked) return;
  const auto* models = model_catalogue(app);
  if (!models) return;
  const auto it = std::find_if(models->begin(), models->end(),
                               [&](const provision::ModelAsset& m) { return m.id == row.name; });
  if (it == models->end()) return;
  if (flow.metered == ifl::MeteredAnswer::NotMetered) {
    slot.offer(es::action::Install{std::nullopt, *it, false, false, true});
  } else {
    cx.state.model_tab_expanded = row.name;
  }
}

void model_download_confirmation(gui::Context& ui, SetupContext& cx, es::ActionSlot& slot) {
  EngineSetupState& st = cx.state;
  if (!st.model_tab_expanded) return;
  const auto& flow = cx.app.states().install_flow.flow;
  const auto* models = model_catalogue(cx.app);
  const provision::ModelAsset* found = nullptr;
  if (models)
    for (const auto& m : *models)
      if (m.id == *st.model_tab_expanded) {
        found = &m;
        break;
      }
  if (found == nullptr || flow.metered == ifl::MeteredAnswer::NotMetered) {
    st.model_tab_expanded.reset();
    return;
  }
  gui::push_id("model_confirm");
  const std::string size = i18n::units::size(found->size);
  gui::label(ui, i18n::tr("wizard-confirm-model-download", {{"id", found->id}}));
  gui::text_wrapped("%s", i18n::tr("wizard-metered-warning", {{"size", size}}).c_str());
  const bool enabled = !ifl::running(flow.stage) && !flow.probe_pending;
  const auto model = *found;
  if (gui::button(ui, i18n::tr("wizard-download-sized", {{"size", size}}), enabled)) {
    slot.offer(es::action::Install{std::nullopt, model, false, true, true});
    st.model_tab_expanded.reset();
  }
  if (flow.probe_pending && gui::is_item_hovered(gui::HoveredFlags::AllowWhenDisabled))
    gui::set_tooltip("%s", i18n::tr("wizard-checking-metered").c_str());
  gui::same_line();
  if (gui::button(ui, i18n::tr("wizard-cancel"))) st.model_tab_expanded.reset();
  gui::pop_id();
}

}  // namespace tavro::engine_setup_ui
