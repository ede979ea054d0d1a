// The Engine & Model window: the tab strip, the Engine tab (the engine's status, a KataGo of the
// user's own, the cache memory and this computer's hardware), the Model tab (the models on offer
// and on this computer, Add… and Use selected model), the Logs, Advanced and Training tabs (files
// of their own). The facts of this computer are gathered off the interface thread.
#include "ui/windows/engine_setup/engine_setup_window.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "app/analysis/launch_config.h"
#include "app/core/command.h"
#include "app/engine_setup/hardware_text.h"
#include "app/engine_setup/window_rules.h"
#include "app/engine_window/engine_setup_state.h"
#include "app/engine_window/install_flow_state.h"
#include "app/updates/catalogue_refresh.h"
#include "base/overloaded.h"
#include "i18n/localizer.h"
#include "i18n/render.h"
#include "i18n/units.h"
#include "ui/frame/aux_window.h"
#include "ui/install/blocked_notice.h"
#include "ui/toolkit/imm.h"
#include "ui/toolkit/widgets.h"
#include "ui/windows/engine_setup/engine_setup_builds.h"
#include "ui/windows/engine_setup/engine_setup_facts.h"
#include "ui/windows/engine_setup/engine_setup_tabs.h"
#include "ui/windows/engine_setup/training_tab.h"

namespace tavro::ui::windows::engine_setup {

namespace {
namespace es = app::engine_setup;
namespace fs = std::filesystem;
constexpr float PATH_FIELD_WIDTH = 260.0F;

bool same_path(const fs::path& a, const fs::path& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end());
}

void heading(toolkit::Context& ui, std::string_view text) {
  toolkit::text_unformatted(text.data(), text.data() + text.size());
  toolkit::record_last_item(ui, toolkit::Role::Heading, text, false, true);
}

// ---- Engine tab ---------------------------------------------------------------------------------

// Whether the program that runs is one the user brought: none of the builds the program
// downloaded has it.
bool own_katago_runs(const app::core::View& app) {
  const auto& program = app.engine().program;
  const auto& facts = app.engine_window().engine_setup_window.facts;
  if (!program || !facts) return false;
  return std::none_of(
      facts->engines.begin(), facts->engines.end(),
      [&](const provision::InstalledEngine& e) { return same_path(e.executable, *program); });
}

// The downloaded build that runs `program`, and the card it runs on; none for a program of the
// user's own or before the computer's facts are in.
std::optional<std::string> running_build(const app::core::View& app,
                                         const std::filesystem::path& program) {
  const auto& computer = app.engine_window().engine_setup_window.facts;
  if (!computer) return std::nullopt;
  std::vector<es::RankedBuild> ranked;
  if (const auto* engines = engine_catalogue(app))
    ranked = es::rank_builds(*engines, computer->machine);
  return es::running_build_text(computer->engines, program, ranked, &computer->machine);
}

void status_section(toolkit::Context& ui, SetupContext& cx, es::ActionSlot& slot) {
  const app::core::View& app = cx.app;
  if (const auto& shown = app.engine_window().engine_setup_window.scene_engine_in_use) {
    std::vector<std::string> facts = {
        i18n::tr("wizard-status-version", {{"version", shown->version}})};
    if (auto build = running_build(app, shown->executable)) facts.push_back(std::move(*build));
    toolkit::label(ui,
                   "● " + i18n::tr("wizard-status-running") + "  " + i18n::render::details(facts));
    toolkit::weak_label(ui, shown->executable.string());
    return;
  }
  std::visit(
      base::overloaded{
          [&](const app::core::engine_status::Ready&) {
            if (!app.engine().has_engine) {
              toolkit::label(ui, i18n::tr("wizard-status-absent"));
              return;
            }
            std::vector<std::string> facts;
            if (const auto process = app.engine_process(); process && process->version)
              facts.push_back(
                  i18n::tr("wizard-status-version", {{"version", process->version->version}}));
            if (own_katago_runs(app)) {
              facts.push_back(i18n::tr("wizard-status-own-katago"));
            } else if (const auto& program = app.engine().program) {
              if (auto build = running_build(app, *program)) facts.push_back(std::move(*build));
            }
            // The network by the name it carries (the file's name when it carries none).
            if (const auto& network = app.session().model_name(); network && !network->empty())
              facts.push_back(i18n::tr("wizard-status-network", {{"network", *network}}));
            std::string line = "● " + i18n::tr("wizard-status-running");
            if (!facts.empty()) line += "  " + i18n::render::details(facts);
            toolkit::label(ui, line);
          },
          [&](const app::core::engine_status::Starting&) {
            toolkit::label(ui, i18n::tr("wizard-status-starting"));
          },
          [&](const app::core::engine_status::Restarting&) {
            toolkit::label(ui, i18n::tr("wizard-status-starting"));
          },
          [&](const app::core::engine_status::Failed& f) {
            if (app.engine().no_engine_program || f.text.empty()) {
              toolkit::label(ui, i18n::tr("wizard-status-absent"));
              return;
            }
            const std::string line = i18n::tr("wizard-status-failed", {{"message", f.text}});
            const std::string see = i18n::tr("wizard-see-log");
            // A message longer than the row (a long path in it) wraps, its button under it.
            const toolkit::Style style = toolkit::style();
            const float row = toolkit::calc_text_size(line.c_str()).x + style.item_spacing().x +
                              toolkit::calc_text_size(see.c_str()).x + 2 * style.frame_padding().x;
            if (row <= toolkit::content_region_avail().x) {
              toolkit::label(ui, line);
              toolkit::same_line();
            } else {
              toolkit::text_wrapped("%s", line.c_str());
              toolkit::record_last_item(ui, toolkit::Role::Label, line, false, true);
            }
            if (toolkit::button(ui, see)) slot.offer(es::action::ShowLogs{});
          },
      },
      app.engine().status);
  // Which program runs, also when it was found on the search path rather than named.
  if (const auto& exe = app.engine().program) {
    toolkit::weak_label(ui, exe->string());
  } else if (const auto& named = app.engine().launch_config.executable) {
    toolkit::weak_label(ui, named->string());
  }
  // Settings changed since the engine started (a path typed, a build or model chosen while it
  // could not start): the chosen engine is one press away.
  if (app::analysis::other_engine_chosen(app::analysis::launch_config(app.settings().engine),
                                         app.engine().launch_config)) {
    if (toolkit::button(ui, i18n::tr("wizard-restart-engine"))) slot.offer(es::action::Restart{});
  }
}

// My own KataGo: the path field with Browse… and Clear. A typed path is handed over, as Browse…'s
// answer is, when the field is left or Enter is pressed: it becomes the executable (back end
// automatic) and the engine starts with it.
void own_katago(toolkit::Context& ui, SetupContext& cx, es::ActionSlot& slot) {
  const auto& engine = cx.app.settings().engine;
  EngineSetupState& st = cx.state;
  // Follow the settings when they changed elsewhere (the file browser's pick, say).
  if (st.own_path_synced != engine.own_executable) {
    st.own_path_text = engine.own_executable ? engine.own_executable->string() : std::string();
    st.own_path_synced = engine.own_executable;
  }
  heading(ui, i18n::tr("wizard-own-katago"));
  toolkit::push_id("own_path");
  toolkit::indent();
  std::string text = st.own_path_text;
  // Opened from the set-up prompt's Use my own KataGo…: typing goes into the field at once.
  const std::uint64_t focus = cx.app.engine_window().engine_setup_window.own_path_focus;
  if (focus != st.own_path_focus_seen) {
    st.own_path_focus_seen = focus;
    toolkit::set_scroll_here_y(0.25F);
    toolkit::set_keyboard_focus_here();
  }
  toolkit::set_next_item_width(PATH_FIELD_WIDTH);
  const std::string hint = i18n::tr("wizard-path-hint");
  (void)toolkit::input_text_with_hint("##engine_tab_own_katago", hint.c_str(), &text);
  const bool handed_over = toolkit::is_item_deactivated_after_edit();
  toolkit::record_last_item(ui, toolkit::Role::TextField, i18n::tr("wizard-own-katago"), true, true,
                            text);
  toolkit::same_line();
  if (toolkit::button(ui, i18n::tr("wizard-browse"))) slot.offer(es::action::PickExecutable{});
  toolkit::same_line();
  bool cleared = false;
  if (toolkit::button(ui, i18n::tr("wizard-clear"))) {
    text.clear();
    cleared = true;
  }
  toolkit::weak_label(ui, i18n::tr("wizard-path-note"));
  toolkit::unindent();
  toolkit::pop_id();
  st.own_path_text = text;
  if (!handed_over && !cleared) return;
  const auto after = es::path_from_field(text);
  slot.offer(es::action::UseOwnPath{after});
  st.own_path_synced = after;
}

void memory_section(toolkit::Context& ui, SetupContext& cx, es::ActionSlot& slot) {
  const app::core::View& app = cx.app;
  const auto& facts = app.engine_window().engine_setup_window.facts;
  const std::optional<std::uint64_t> total = facts ? facts->total_memory : std::nullopt;
  const auto& engine = app.settings().engine;
  heading(ui, i18n::tr("wizard-heading-memory"));
  const double gib = static_cast<double>(1ULL << 30);
  const auto maximum = app::analysis::cache_maximum(total);
  float shown = static_cast<float>(
      static_cast<double>(app::analysis::cache_budget(engine.cache_memory_mb, total)) / gib);
  toolkit::label(ui, i18n::tr("wizard-field-cache-memory"));
  toolkit::same_line();
  toolkit::set_next_item_width(220.0F);
  const std::string format = "%.2f" + i18n::tr("wizard-unit-gb");
  const float top = std::max(1.0F, static_cast<float>(static_cast<double>(maximum) / gib));
  if (toolkit::slider_float("##cache_memory", &shown, 1.0F, top, format.c_str())) {
    tavro::settings::Settings s = app.settings();
    s.engine.cache_memory_mb = es::cache_mb_from_slider(shown);
    cx.commands.push(app::preferences::ReplaceSettings{std::move(s)});
  }
  if (toolkit::is_item_hovered())
    toolkit::set_tooltip("%s", i18n::tr("wizard-field-cache-memory.tooltip").c_str());
  toolkit::record_last_item(ui, toolkit::Role::TextField, i18n::tr("wizard-field-cache-memory"),
                            true, true, format);
  if (app.settings().engine.cache_memory_mb) {
    toolkit::same_line();
    if (toolkit::button(ui, i18n::tr("wizard-memory-default"))) {
      tavro::settings::Settings s = app.settings();
      s.engine.cache_memory_mb.reset();
      cx.commands.push(app::preferences::ReplaceSettings{std::move(s)});
    }
  }
  toolkit::same_line();
  const auto wanted = app::analysis::launch_config(app.settings().engine, total).cache_power;
  const bool changed = wanted != app.engine().launch_config.cache_power;
  if (toolkit::button(ui, i18n::tr("wizard-apply"), changed)) slot.offer(es::action::Apply{});
  if (toolkit::is_item_hovered(toolkit::HoveredFlags::AllowWhenDisabled))
    toolkit::set_tooltip("%s", i18n::tr("wizard-apply.tooltip").c_str());
  if (engine.launch_options.contains("nnCacheSizePowerOfTwo"))
    toolkit::weak_label(ui, i18n::tr("wizard-memory-replaced"));
}

void this_computer(toolkit::Context& ui, SetupContext& cx) {
  heading(ui, i18n::tr("wizard-this-computer"));
  const auto& facts = cx.app.engine_window().engine_setup_window.facts;
  if (!facts) return;
  const auto& gpus = facts->machine.gpus;
  toolkit::push_style_var(toolkit::StyleVar::CellPadding, {6.0F, 3.0F});
  if (!toolkit::begin_table("engine_tab_this_computer", 2, toolkit::TableFlags::SizingFixedFit)) {
    toolkit::pop_style_var();
    return;
  }
  auto row = [&](const std::string& name, const std::string& value) {
    toolkit::table_next_row();
    toolkit::table_next_column();
    toolkit::label(ui, name);
    toolkit::table_next_column();
    toolkit::label(ui, value);
  };
  std::optional<std::string_view> driver;
  if (gpus.nvidia) driver = gpus.nvidia->driver;
  for (const auto& d : gpus.devices) row(d.name, es::device_details(d, driver));
  row(i18n::tr("wizard-field-cpu"), es::avx2_text(gpus, facts->machine.avx2));
  if (facts->total_memory)
    row(i18n::tr("wizard-field-memory"), es::memory_total_text(*facts->total_memory));
  toolkit::end_table();
  toolkit::pop_style_var();
  // Check again: this computer's facts read afresh, the device access among them.
  if (install::blocked_build_notice(ui, cx.app))
    cx.commands.push(app::engine_window::CheckComputerAgain{});
}

void engine_tab(toolkit::Context& ui, SetupContext& cx, es::ActionSlot& slot) {
  toolkit::push_id("status");
  status_section(ui, cx, slot);
  toolkit::pop_id();
  toolkit::dummy({0, 8});
  toolkit::push_id("choice");
  heading(ui, i18n::tr("wizard-heading-which-engine"));
  engine_builds_above_own(ui, cx, slot);
  own_katago(ui, cx, slot);
  engine_builds_below_own(ui, cx, slot);
  toolkit::pop_id();
  toolkit::dummy({0, 8});
  toolkit::separator();
  toolkit::push_id("memory");
  memory_section(ui, cx, slot);
  toolkit::pop_id();
  toolkit::dummy({0, 8});
  toolkit::separator();
  toolkit::push_id("this_computer");
  this_computer(ui, cx);
  toolkit::pop_id();
}

// ---- Model tab ----------------------------------------------------------------------------------

// The model catalogue's state: the fetch under way, or its failure with Try again, or the
// failed refresh of a list already shown. Answers the models offered once loaded.
const std::vector<provision::ModelAsset>* catalogue_line(toolkit::Context& ui,
                                                         const app::core::View& app,
                                                         es::ActionSlot& slot) {
  const auto& catalogue = app.updates().catalogue();
  const std::vector<provision::ModelAsset>* offered = nullptr;
  if (const auto* loaded =
          std::get_if<app::updates::catalogue_state::Loaded<provision::ModelAsset>>(
              &catalogue.models.state))
    offered = &loaded->rows;
  if (!catalogue_served(app)) {
    toolkit::text_wrapped("%s", i18n::tr("wizard-no-catalogue-model-tab").c_str());
    toolkit::weak_label(ui, KATAGO_NETWORKS);
    return offered;
  }
  if (std::holds_alternative<app::updates::catalogue_state::Checking>(catalogue.models.state))
    toolkit::label(ui, i18n::tr("wizard-fetching-model-catalog"));
  if (const auto* failed =
          std::get_if<app::updates::catalogue_state::Failed>(&catalogue.models.state)) {
    if (engine_runs(app)) return offered;
    toolkit::label(ui, i18n::tr("wizard-catalog-fetch-failed", {{"message", failed->error}}));
    toolkit::push_id("catalog_state");
    if (toolkit::button(ui, i18n::tr("wizard-try-again"))) slot.offer(es::action::RetryCatalog{});
    toolkit::pop_id();
  } else if (offered) {
    if (const auto& why = app.updates().refresh().model_failure)
      refresh_failed_line(ui, *why, slot);
  }
  return offered;
}

// The model picked in the table: the one kept from the last frame, or a file added since then
// (picked at once); none when it is the model in use.
std::optional<fs::path> model_pick(const tavro::settings::EngineSection& engine,
                                   const EngineSetupState& st) {
  std::optional<fs::path> pick = st.model_pick;
  if (st.added_seen) {
    for (const auto& p : engine.added_models) {
      const bool seen = std::any_of(st.added_seen->begin(), st.added_seen->end(),
                                    [&](const fs::path& q) { return same_path(p, q); });
      if (!seen) {
        pick = p;
        break;
      }
    }
  }
  if (pick && engine.model && same_path(*pick, *engine.model)) pick.reset();
  return pick;
}

// One model's row (the table's i-th): its choice, name with its marks, architecture, Elo, size
// and actions.
void model_row(toolkit::Context& ui, SetupContext& cx, const es::ModelRow& r, int i,
               const std::optional<fs::path>& selected, std::optional<fs::path>& pick,
               es::ActionSlot& slot) {
  toolkit::push_id(i);
  toolkit::table_next_row();
  toolkit::table_next_column();
  const bool chosen = r.file && selected && same_path(*r.file, *selected);
  if (!r.file) toolkit::begin_disabled();
  if (toolkit::radio_button("##pick", chosen) && r.file && !chosen) pick = *r.file;
  if (!r.file) toolkit::end_disabled();
  toolkit::record_last_item(ui, toolkit::Role::CheckBox, r.name, true, r.file.has_value(),
                            chosen ? "selected" : "");
  toolkit::table_next_column();
  std::string name = r.name;
  if (r.in_use) name += "  · " + i18n::tr("wizard-model-in-use");
  if (r.recommended) name += "  · " + i18n::tr("wizard-recommended");
  if (r.added) name += "  · " + i18n::tr("wizard-model-added");
  toolkit::label(ui, name);
  const std::string none = i18n::tr("wizard-no-value");
  toolkit::table_next_column();
  toolkit::label(ui, r.architecture.empty() ? none : r.architecture);
  toolkit::table_next_column();
  toolkit::label(ui, r.elo ? i18n::units::decimal(*r.elo, 0) : none);
  toolkit::table_next_column();
  toolkit::label(ui, r.speed
                         ? i18n::tr("wizard-speed", {{"speed", i18n::units::decimal(*r.speed, 1)}})
                         : none);
  if (toolkit::is_item_hovered())
    toolkit::set_tooltip("%s", i18n::tr("wizard-column-speed-hover").c_str());
  toolkit::table_next_column();
  toolkit::label(ui, r.size > 0 ? i18n::units::size(r.size) : none);
  toolkit::table_next_column();
  const auto day = std::string_view(r.upload_time).substr(0, r.upload_time.find('T'));
  toolkit::label(ui, day.empty() ? none : std::string(day));
  toolkit::table_next_column();
  toolkit::label(ui, r.min_katago ? *r.min_katago : none);
  toolkit::table_next_column();
  model_row_actions(ui, cx, r, slot);
  toolkit::pop_id();
}

// What the model path field keeps between frames: its text, and the model it last showed.
struct ModelPathField {
  std::string text;
  std::optional<std::optional<fs::path>> synced;
};

// The model file by its path: a field whose path is handed over, as the own-KataGo field's is,
// when it is left, Enter is pressed or Clear is pressed; it then becomes the model in use (a file
// outside the models folder listed with the added ones, as Add… lists it) and the engine starts
// with it. Empty: the model is chosen automatically.
void model_path_field(toolkit::Context& ui, SetupContext& cx, es::ActionSlot& slot) {
  const auto& engine = cx.app.settings().engine;
  const auto& model = engine.model;
  const toolkit::Id key = toolkit::id("model_tab_model_path_field");
  auto* kept = ui.memory().get<ModelPathField>(key);
  ModelPathField st = kept != nullptr ? *kept : ModelPathField{};
  if (st.synced != model) {
    st.text = model ? model->string() : std::string();
    st.synced = model;
  }
  toolkit::push_id("model_path");
  const std::string label = i18n::tr("wizard-model-path");
  toolkit::align_text_to_frame_padding();
  toolkit::label(ui, label);
  toolkit::same_line();
  std::string text = st.text;
  toolkit::set_next_item_width(PATH_FIELD_WIDTH);
  const std::string hint = i18n::tr("wizard-model-path-hint");
  (void)toolkit::input_text_with_hint("##model_tab_model_path", hint.c_str(), &text);
  const bool handed_over = toolkit::is_item_deactivated_after_edit();
  toolkit::record_last_item(ui, toolkit::Role::TextField, label, true, true, text);
  if (toolkit::is_item_hovered())
    toolkit::set_tooltip("%s", i18n::tr("wizard-model-path-note").c_str());
  toolkit::same_line();
  bool cleared = false;
  if (toolkit::button(ui, i18n::tr("wizard-clear"))) {
    text.clear();
    cleared = true;
  }
  toolkit::pop_id();
  st.text = text;
  if (handed_over || cleared) {
    const auto after = es::path_from_field(text);
    st.synced = after;
    const bool same =
        after.has_value() == model.has_value() && (!after || same_path(*after, *model));
    if (!same && after) {
      // Listed with the added models when it is a file of its own, then run.
      std::error_code ec;
      const auto models_dir = provision::DataDirs{cx.app.places().data_root}.models();
      const auto& added = engine.added_models;
      if (fs::is_regular_file(*after, ec) && !same_path(after->parent_path(), models_dir) &&
          std::none_of(added.begin(), added.end(),
                       [&](const fs::path& p) { return same_path(p, *after); })) {
        tavro::settings::Settings s = cx.app.settings();
        s.engine.added_models.push_back(*after);
        cx.commands.push(app::preferences::ReplaceSettings{std::move(s)});
      }
      slot.offer(es::action::UseModel{*after});
    } else if (!same) {
      tavro::settings::Settings s = cx.app.settings();
      s.engine.model.reset();
      cx.commands.push(app::preferences::ReplaceSettings{std::move(s)});
      slot.offer(es::action::Restart{});
    }
  }
  ui.memory().put(key, std::move(st));
}

// The table of the models shown (a note when there is none), filling the tab above its footer
// (the buttons' row and the model path's).
void model_table(toolkit::Context& ui, SetupContext& cx,
                 const std::vector<const es::ModelRow*>& shown,
                 const std::optional<fs::path>& selected, std::optional<fs::path>& pick,
                 es::ActionSlot& slot) {
  const float footer = 2 * toolkit::frame_height_with_spacing() + toolkit::style().item_spacing().y;
  if (shown.empty()) {
    toolkit::label(ui, i18n::tr("wizard-no-models"));
  } else if (toolkit::begin_table(
                 "model_table", 9,
                 toolkit::TableFlags::ScrollY | toolkit::TableFlags::RowBg |
                     toolkit::TableFlags::SizingFixedFit,
                 {0, std::max(80.0F, toolkit::content_region_avail().y - footer)})) {
    toolkit::table_setup_scroll_freeze(0, 1);
    toolkit::table_setup_column("##choice");
    toolkit::table_setup_column(i18n::tr("wizard-column-name").c_str(),
                                toolkit::TableColumnFlags::WidthStretch);
    toolkit::table_setup_column(i18n::tr("wizard-column-architecture").c_str());
    toolkit::table_setup_column(i18n::tr("wizard-column-elo").c_str());
    toolkit::table_setup_column(i18n::tr("wizard-column-speed").c_str());
    toolkit::table_setup_column(i18n::tr("wizard-column-size").c_str());
    toolkit::table_setup_column(i18n::tr("wizard-column-date").c_str());
    toolkit::table_setup_column(i18n::tr("wizard-column-min-katago").c_str());
    toolkit::table_setup_column("##actions");
    toolkit::table_headers_row();
    toolkit::ListClipper clipper;
    clipper.begin(static_cast<int>(shown.size()));
    while (clipper.step()) {
      for (int i = clipper.display_start(); i < clipper.display_end(); ++i)
        model_row(ui, cx, *shown[static_cast<std::size_t>(i)], i, selected, pick, slot);
    }
    toolkit::end_table();
  }
}

void model_tab(toolkit::Context& ui, SetupContext& cx, es::ActionSlot& slot) {
  const auto& engine = cx.app.settings().engine;
  const std::vector<provision::ModelAsset>* offered = catalogue_line(ui, cx.app, slot);

  EngineSetupState& st = cx.state;
  const auto& facts = cx.app.engine_window().engine_setup_window.facts;
  // A model in use from outside the models folder is listed as an added one (the settings are
  // left as they are).
  std::vector<fs::path> added = engine.added_models;
  const auto models_dir = provision::DataDirs{cx.app.places().data_root}.models();
  if (engine.model && !same_path(engine.model->parent_path(), models_dir) &&
      std::none_of(added.begin(), added.end(),
                   [&](const fs::path& p) { return same_path(p, *engine.model); }))
    added.push_back(*engine.model);
  std::optional<fs::path> pick = model_pick(engine, st);
  const std::optional<fs::path> selected = pick ? pick : engine.model;

  bool show_all = st.show_all;
  bool suggested = !show_all;
  const std::string search_hint = i18n::tr("files-browser-search");
  toolkit::set_next_item_width(180.0F);
  (void)toolkit::input_text_with_hint("##model_search", search_hint.c_str(), &st.model_search);
  toolkit::record_last_item(ui, toolkit::Role::TextField, search_hint, true, true, st.model_search);
  toolkit::same_line();
  if (toolkit::checkbox(ui, i18n::tr("wizard-filter-suggested-only"), suggested))
    show_all = !suggested;

  static const std::vector<provision::InstalledModel> NONE;
  const auto& installed = facts ? facts->models : NONE;
  const es::ModelSources sources{offered ? std::span<const provision::ModelAsset>(*offered)
                                         : std::span<const provision::ModelAsset>(),
                                 installed, added, engine.model};
  const auto& rows = st.rows->rows(sources);
  std::vector<const es::ModelRow*> shown;
  for (const auto& r : rows)
    if ((show_all || r.recommended || r.file || r.best_of_architecture) &&
        es::matches_search(r, st.model_search))
      shown.push_back(&r);

  model_table(ui, cx, shown, selected, pick, slot);
  model_download_confirmation(ui, cx, slot);
  if (pick && engine.model && same_path(*pick, *engine.model)) pick.reset();
  if (toolkit::button(ui, i18n::tr("wizard-add-model"))) slot.offer(es::action::PickModel{});
  toolkit::same_line();
  if (toolkit::button(ui, i18n::tr("wizard-use-selected-model"), pick.has_value()) && pick) {
    slot.offer(es::action::UseModel{*pick});
    pick.reset();
  }
  model_path_field(ui, cx, slot);
  st.model_pick = pick;
  st.added_seen = engine.added_models;
  st.show_all = show_all;
}

// Whether the engine runs with other launch options or another cache size than the settings ask.
bool launch_differs(const app::core::View& app) {
  const auto& facts = app.engine_window().engine_setup_window.facts;
  const auto wanted = app::analysis::launch_config(
      app.settings().engine, facts ? facts->total_memory : std::optional<std::uint64_t>());
  const auto& in_use = app.engine().launch_config;
  return wanted.launch_options != in_use.launch_options || wanted.cache_power != in_use.cache_power;
}

// Hands on the frame's action, after the window was drawn: Show logs goes with the window's
// result, as its tab changes do; the App carries out every other.
void hand_on(app::core::CommandSink& commands, es::SetupAction action,
             app::core::WindowResult& result) {
  if (std::holds_alternative<es::action::ShowLogs>(action)) {
    result.commands.emplace_back(
        app::actions::EngineSetup{static_cast<std::uint8_t>(es::Tab::Logs)});
    return;
  }
  commands.push(app::engine_window::RunSetupAction{std::move(action)});
}

}  // namespace

app::core::WindowResult draw(window_kit::WindowCall& call, EngineSetupState& state) {
  app::core::WindowResult result;
  const app::core::View& app = call.app;
  const app::core::WindowSpec& window = call.spec;
  SetupContext cx{app, call.commands, state};
  gather_engine_setup_facts(call.ui, app, call.commands);
  const auto stored = app.questions().flags().engine_setup_tab;
  std::uint8_t tab = es::shown_tab(stored);
  const auto& style = toolkit::style();
  const float width = window.width > 0
                          ? window.width
                          : es::default_width(style.item_spacing().x, style.scrollbar_size());
  bool open = true;
  es::ActionSlot slot;
  frame::aux_window::show(
      call.ui, window.gui_id, i18n::tr(window.title), {width, window.height}, open,
      frame::Placement::Kind::Centred, [&](toolkit::Context& ui) {
        for (std::uint8_t t = 0; t < es::SHOWN_TABS; ++t) {
          if (t > 0) toolkit::same_line();
          const std::string name = i18n::tr(es::TAB_MESSAGES[t]);
          const toolkit::Vec2 size = toolkit::calc_text_size(name.c_str());
          if (toolkit::selectable(name.c_str(), tab == t, toolkit::SelectableFlags::None, size) &&
              tab != t)
            tab = t;
          toolkit::record_last_item(ui, toolkit::Role::Button, name, true, true,
                                    tab == t ? "selected" : "");
        }
        toolkit::separator();
        if (tab == static_cast<std::uint8_t>(es::Tab::Model)) {
          model_tab(ui, cx, slot);
        } else if (tab == static_cast<std::uint8_t>(es::Tab::Engine)) {
          toolkit::begin_child("engine_tab_body", {0, 0}, false);
          engine_tab(ui, cx, slot);
          toolkit::end_child();
        } else if (tab == static_cast<std::uint8_t>(es::Tab::Logs)) {
          engine_log_tab(ui, app);
        } else if (tab == static_cast<std::uint8_t>(es::Tab::Advanced)) {
          if (katago_tab(ui, cx, launch_differs(app))) slot.offer(es::action::Apply{});
        } else if (tab == static_cast<std::uint8_t>(es::Tab::Training)) {
          toolkit::begin_child("training_tab_body", {0, 0}, false);
          training_tab(ui, app, call.commands, state.training);
          toolkit::end_child();
        }
        if (toolkit::is_any_item_active()) result.wants_keyboard = true;
      });
  if (tab != stored) result.commands.emplace_back(app::actions::EngineSetup{tab});
  if (auto action = slot.take()) hand_on(call.commands, std::move(*action), result);
  result.closed = !open;
  if (result.closed || tab != static_cast<std::uint8_t>(es::Tab::Training))
    training_tab_hidden(state.training);
  return result;
}

}  // namespace tavro::ui::windows::engine_setup
