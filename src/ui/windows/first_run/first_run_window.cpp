// The First Run prompt: what the program would download for this computer (the build, what it
// was chosen for, the model, the size), the vendor licences it needs, the metered warning, and
// Download, Choose… and Not now. Closing the window is Not now.
#include "ui/windows/first_run/first_run_window.h"

#include <algorithm>
#include <cfloat>
#include <optional>
#include <string>
#include <vector>

#include "app/core/command.h"
#include "app/engine_setup/hardware_text.h"
#include "app/engine_window/engine_setup_state.h"
#include "app/engine_window/install_flow_state.h"
#include "app/updates/catalogue_refresh.h"
#include "app/updates/engine_offer.h"
#include "i18n/localizer.h"
#include "i18n/units.h"
#include "ui/frame/aux_window.h"
#include "ui/install/blocked_notice.h"
#include "ui/install/install_progress.h"
#include "ui/toolkit/imm.h"
#include "ui/toolkit/widgets.h"
#include "ui/windows/engine_setup/engine_setup_builds.h"
#include "ui/windows/engine_setup/engine_setup_facts.h"
#include "ui/windows/engine_setup/engine_setup_tabs.h"

namespace tavro::ui::windows::first_run {

namespace {
namespace ifl = app::install_flow;
constexpr float BODY_WIDTH = 480.0F;

void wrapped(const std::string& text) { toolkit::text_wrapped("%s", text.c_str()); }

// The plan for this computer: the best build of the preferred back end, and the recommended
// model unless a model is at hand already.
std::optional<ifl::InstallPlan> plan_for(const app::core::View& app) {
  const auto* engines = std::get_if<app::updates::catalogue_state::Loaded<provision::EngineAsset>>(
      &app.updates().catalogue().engines.state);
  const auto& facts = app.engine_window().engine_setup_window.facts;
  if (engines == nullptr || !facts) return std::nullopt;
  const auto* build = app::engine_setup::best_build_of(
      engines->rows, facts->machine, app::updates::pinned_backend(app.settings().engine.backend));
  if (build == nullptr) return std::nullopt;
  ifl::InstallPlan plan;
  plan.engine = *build;
  const bool has_model = app.settings().engine.model.has_value() || !facts->models.empty();
  if (!has_model) {
    if (const auto* models =
            std::get_if<app::updates::catalogue_state::Loaded<provision::ModelAsset>>(
                &app.updates().catalogue().models.state))
      if (const auto* m = app::engine_setup::recommended_model(models->rows)) plan.model = *m;
  }
  return plan;
}

// A web address on lines of its own, broken after a slash (or where a line must end, for a name
// longer than the line), never inside a word.
void address(toolkit::Context& ui, const std::string& url, float width) {
  std::vector<std::string> pieces;
  for (std::size_t start = 0; start < url.size();) {
    std::size_t slash = url.find('/', start);
    // The slashes of "https://" stay together.
    while (slash != std::string::npos && slash + 1 < url.size() && url[slash + 1] == '/') ++slash;
    const std::size_t end = slash == std::string::npos ? url.size() : slash + 1;
    pieces.push_back(url.substr(start, end - start));
    start = end;
  }
  std::string line;
  for (const auto& piece : pieces) {
    if (!line.empty() && toolkit::calc_text_size((line + piece).c_str()).x > width) {
      toolkit::weak_label(ui, line);
      line.clear();
    }
    line += piece;
  }
  if (!line.empty()) toolkit::weak_label(ui, line);
}

void grid_row(toolkit::Context& ui, const std::string& name, const std::string& value) {
  toolkit::table_next_row();
  toolkit::table_next_column();
  toolkit::label(ui, name);
  toolkit::table_next_column();
  toolkit::label(ui, value);
}

// The vendor libraries and their licences in a frame as tall as its text (a child window would
// take the rest of the prompt and push its buttons out of sight).
void licences(toolkit::Context& ui, const provision::EngineAsset& build, bool& accepted) {
  constexpr float PAD = 6.0F;
  toolkit::push_id("first_run_licences_frame");
  const float width = std::min(BODY_WIDTH - 16, toolkit::content_region_avail().x);
  const toolkit::Vec2 top_left = toolkit::cursor_screen_pos();
  // The content on the upper channel, the frame's fill and outline under it once its height is
  // known.
  toolkit::DrawList list = toolkit::window_draw_list();
  list.channels_split(2);
  list.channels_set_current(1);
  toolkit::set_cursor_screen_pos({top_left.x + PAD, top_left.y + PAD});
  toolkit::begin_group();
  toolkit::push_text_wrap_pos(toolkit::cursor_pos_x() + width - 2 * PAD);
  wrapped(i18n::tr("wizard-components-intro"));
  for (const auto& c : build.components)
    toolkit::label(
        ui, i18n::tr("wizard-component-row",
                     {{"name", c.name}, {"cached", "no"}, {"size", i18n::units::size(c.size)}}));
  toolkit::label(ui, i18n::tr("wizard-components-licenses-intro"));
  // The licences refer into the plan, which must outlive them.
  const ifl::InstallPlan plan{std::nullopt, build};
  for (const auto& l : app::engine_setup::plan_licences(plan)) {
    toolkit::weak_label(ui, l.get().name);
    address(ui, l.get().url, width - 2 * PAD);
  }
  toolkit::checkbox(ui, i18n::tr("wizard-accept-licenses"), accepted);
  toolkit::pop_text_wrap_pos();
  toolkit::end_group();
  const float bottom = toolkit::item_rect_max().y + PAD;
  list.channels_set_current(0);
  list.add_rect_filled(top_left, {top_left.x + width, bottom},
                       toolkit::color_u32(toolkit::StyleColor::ChildBg), 4.0F);
  list.add_rect(top_left, {top_left.x + width, bottom},
                toolkit::color_u32(toolkit::StyleColor::Border), 4.0F, toolkit::DrawFlags::None,
                1.0F);
  list.channels_merge();
  toolkit::set_cursor_screen_pos({top_left.x, bottom});
  toolkit::dummy({width, 0});
  toolkit::pop_id();
}

// The prompt's body; the clicks of this frame.
ifl::FirstRunClicks body(toolkit::Context& ui, const app::core::View& app,
                         app::core::CommandSink& commands,
                         const std::optional<ifl::InstallPlan>& plan,
                         ifl::LicenceAcceptance& licence) {
  ifl::FirstRunClicks clicks;
  const auto& flow = app.engine_window().install_flow.flow;
  const auto& record = app.updates().catalogue();
  // Wrapped within the window as well as the body's width: a long failure text never runs past
  // the window's edge.
  toolkit::push_text_wrap_pos(toolkit::cursor_pos_x() +
                              std::min(BODY_WIDTH * ui.zoom(), toolkit::content_region_avail().x));
  if (!plan) {
    // A build without a catalogue says so and asks nothing; a catalogue that could not be reached
    // says why, until a KataGo of the user's own runs.
    const bool served = engine_setup::catalogue_served(app);
    const auto* f = std::get_if<app::updates::catalogue_state::Failed>(&record.engines.state);
    if (!served) {
      wrapped(i18n::tr("wizard-no-catalogue"));
    } else if (f != nullptr) {
      if (!engine_setup::engine_runs(app))
        wrapped(i18n::tr("wizard-catalog-fetch-failed", {{"message", f->error}}));
    } else if (std::holds_alternative<
                   app::updates::catalogue_state::Loaded<provision::EngineAsset>>(
                   record.engines.state) &&
               app.engine_window().engine_setup_window.facts) {
      wrapped(i18n::tr("wizard-no-plan", {{"os", "linux"}, {"arch", "x86_64"}}));
    } else {
      toolkit::label(ui, i18n::tr("wizard-fetching-engine-catalog"));
      toolkit::pop_text_wrap_pos();
      return clicks;
    }
    toolkit::dummy({0, 4});
    wrapped(i18n::tr("wizard-own-katago-sources"));
    const float width = std::min(BODY_WIDTH * ui.zoom(), toolkit::content_region_avail().x);
    address(ui, std::string(engine_setup::KATAGO_RELEASES), width);
    address(ui, std::string(engine_setup::KATAGO_NETWORKS), width);
    toolkit::dummy({0, 8});
    if (served) {
      clicks.try_again = toolkit::button(ui, i18n::tr("wizard-try-again"));
      toolkit::same_line();
    }
    clicks.own_katago = toolkit::button(ui, i18n::tr("wizard-use-own-katago"));
    if (served) {
      toolkit::same_line();
      clicks.choose = toolkit::button(ui, i18n::tr("wizard-choose"));
    }
    toolkit::pop_text_wrap_pos();
    return clicks;
  }
  wrapped(i18n::tr("wizard-first-run-intro", {{"has", std::string(ifl::plan_has(*plan))}}));
  toolkit::dummy({0, 4});
  const std::uint64_t bytes = ifl::plan_bytes(*plan, record.sizes.build_sizes);
  const std::string size = i18n::units::size(bytes);
  toolkit::push_style_var(toolkit::StyleVar::CellPadding, {6.0F, 2.0F});
  if (toolkit::begin_table("first_run_plan", 2, toolkit::TableFlags::SizingFixedFit)) {
    if (plan->engine) {
      grid_row(ui, i18n::tr("wizard-field-engine"), ifl::engine_name(*plan->engine));
      if (const auto& facts = app.engine_window().engine_setup_window.facts)
        grid_row(ui, i18n::tr("wizard-field-chosen-for"),
                 app::engine_setup::detected_for_text(*plan->engine, facts->machine));
    }
    if (plan->model) grid_row(ui, i18n::tr("wizard-field-model"), plan->model->id);
    grid_row(ui, i18n::tr("wizard-field-size"), size);
    toolkit::end_table();
  }
  toolkit::pop_style_var();
  // Check again: this computer's facts read afresh, the device access among them.
  if (install::blocked_build_notice(ui, app))
    commands.push(app::engine_window::CheckComputerAgain{});
  const auto& refresh = app.updates().refresh();
  const auto& refresh_failure =
      refresh.engine_failure ? refresh.engine_failure : refresh.model_failure;
  if (app::updates::catalogue_checking(record))
    toolkit::weak_label(ui, i18n::tr("wizard-checking-newer"));
  else if (refresh_failure)
    toolkit::weak_label(ui,
                        i18n::tr("wizard-catalog-refresh-failed", {{"message", *refresh_failure}}));
  const bool needs_licences = plan->engine && !app::engine_setup::plan_licences(*plan).empty();
  if (needs_licences) {
    toolkit::dummy({0, 8});
    licences(ui, *plan->engine, licence.accepted);
  }
  const bool metered = flow.metered == ifl::MeteredAnswer::Metered;
  if (metered) {
    toolkit::dummy({0, 8});
    install::warning_text(ui, i18n::tr("wizard-metered-warning", {{"size", size}}));
  }
  const bool busy = ifl::running(flow.stage);
  if (busy) {
    toolkit::dummy({0, 4});
    toolkit::weak_label(ui, i18n::tr("wizard-install-underway-note"));
  }
  toolkit::dummy({0, 8});
  const bool enabled = !busy && !flow.probe_pending && (!needs_licences || licence.accepted);
  const std::string caption =
      metered ? i18n::tr("wizard-download-sized", {{"size", size}}) : i18n::tr("wizard-download");
  clicks.download = toolkit::button(ui, caption, enabled);
  if (flow.probe_pending && toolkit::is_item_hovered(toolkit::HoveredFlags::AllowWhenDisabled))
    toolkit::set_tooltip("%s", i18n::tr("wizard-checking-metered").c_str());
  toolkit::same_line();
  clicks.choose = toolkit::button(ui, i18n::tr("wizard-choose"));
  toolkit::same_line();
  clicks.not_now = toolkit::button(ui, i18n::tr("wizard-not-now"));
  toolkit::pop_text_wrap_pos();
  return clicks;
}

}  // namespace

app::core::WindowResult draw(window_kit::WindowCall& call, FirstRunState& state) {
  app::core::WindowResult result;
  const app::core::View& app = call.app;
  const app::core::WindowSpec& window = call.spec;
  engine_setup::gather_engine_setup_facts(call.ui, app, call.commands);
  const auto plan = plan_for(app);
  std::optional<std::string> build_id;
  if (plan && plan->engine) build_id = plan->engine->id;
  auto licence = ifl::licence_state(state.licences, build_id);
  bool open = true;
  ifl::FirstRunClicks clicks;
  // The prompt is as large as what it says in the language in force, up to most of the screen:
  // the body's height of the frame before, with the title bar and the padding around it.
  const toolkit::Style style = toolkit::style();
  const toolkit::Id fit_id = toolkit::id("first_run_body_height");
  const float z = call.ui.zoom();
  const float* measured = call.ui.memory().get<float>(fit_id);
  const float body_height = measured != nullptr ? *measured : window.height * z;
  const float width = BODY_WIDTH * z + 2 * style.window_padding().x + style.scrollbar_size();
  const float height =
      std::min(body_height + toolkit::frame_height() + 2 * style.window_padding().y,
               toolkit::main_viewport().work_size.y * 0.9F);
  toolkit::set_next_window_size_constraints({std::max(window.width * z, width), height},
                                            {FLT_MAX, FLT_MAX});
  frame::aux_window::show(call.ui, window.gui_id, i18n::tr(window.title),
                          {window.width, window.height}, open, frame::Placement::Kind::Centred,
                          [&](toolkit::Context& ui) {
                            // A long notice or licence list scrolls up and down; the buttons stay
                            // reachable.
                            toolkit::begin_child("first_run_body", {0, 0}, false);
                            clicks = body(ui, app, call.commands, plan, licence);
                            ui.memory().put(fit_id, toolkit::cursor_pos_y());
                            toolkit::end_child();
                          });
  if (plan) state.licences = licence;
  const auto& flow = app.engine_window().install_flow.flow;
  const auto answer = ifl::first_run_outcome(clicks, !open, licence.accepted, flow.metered);
  if (answer) call.commands.push(app::engine_window::AnswerFirstRun{*answer, plan});
  return result;
}

}  // namespace tavro::ui::windows::first_run
