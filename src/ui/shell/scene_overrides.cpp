#include "ui/shell/scene_overrides.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/core/area_state.h"
#include "app/core/engine_setup_state.h"
#include "app/core/layouts_window_state.h"
#include "app/core/states.h"
#include "app/core/translate_state.h"
#include "docking/experience.h"
#include "ui/frame/scenes.h"
#include "ui/menus/scene_menu.h"
#include "ui/shell/scene_engine_setup.h"
#include "ui/shell/scene_servers.h"
#include "ui/shell/scene_status.h"

namespace tavro::ui::shell {

namespace {

void nothing(app::core::Core& /*app*/) {}

void open_logs(app::core::Core& app) {
  if (!app.view().window_open(app::core::WindowId::Logs)) app.perform(keymap::Action::ShowLogs);
}
void close_logs(app::core::Core& app) {
  if (app.view().window_open(app::core::WindowId::Logs)) app.perform(keymap::Action::ShowLogs);
}

// The scenes menus-file … menus-help: menu n of the bar held open.
template <std::uint8_t N>
void open_bar_menu(InterfaceStates& states) {
  // A menu the previous scene left open still closes first.
  states.scene_menu.menu = N;
}
void close_bar_menu(InterfaceStates& states) { states.scene_menu = {std::nullopt, true}; }
constexpr std::uint8_t SCENE_MENUS_FILE = 1;
constexpr std::uint8_t SCENE_SHORTCUTS = 26;

void open_shortcuts(app::core::Core& app) {
  if (!app.view().window_open(app::core::WindowId::Shortcuts))
    app.perform(keymap::Action::ShowShortcuts);
}
void close_shortcuts(app::core::Core& app) {
  if (app.view().window_open(app::core::WindowId::Shortcuts))
    app.perform(keymap::Action::ShowShortcuts);
}

// The record browser on a folder of game records beside the open game's (the reviewed game among
// them, selected), its listing and the facts read before the picture. The path box shows the folder
// as it lies in a user's data folder, not where the scenes were made.
constexpr std::uint8_t SCENE_FILE_BROWSER = 24;
constexpr std::string_view SHOWN_GAMES_FOLDER = "~/.local/share/tavro/games";
std::vector<std::filesystem::path>& kept_recent_records() {
  static std::vector<std::filesystem::path> kept;
  return kept;
}
void open_file_browser(app::core::Core& app) {
  std::optional<std::filesystem::path> reviewed;
  if (const auto& path = app.view().document().path) {
    const auto folder = path->parent_path() / "games";
    struct Sample {
      const char* name;
      const char* text;
    };
    static constexpr Sample SAMPLES[3] = {
        {"club-league-round-3.sgf",
         "(;GM[1]FF[4]SZ[19]KM[6.5]PB[Aiko Tanaka]BR[3d]PW[Ben Carter]WR[2d]RE[B+R]"
         "DT[2025-11-02];B[pd];W[dp];B[pp];W[dd])"},
        {"teaching-game.sgf",
         "(;GM[1]FF[4]SZ[13]KM[0.5]HA[2]AB[jd][dj]PB[Student]PW[Teacher]WR[5d]RE[W+12.5]"
         "DT[2026-01-18];W[jj];B[cc])"},
        {"weekend-blitz.sgf",
         "(;GM[1]FF[4]SZ[9]KM[7]PB[Lena Vogt]PW[Marco Rossi]RE[W+T]DT[2026-03-07];B[ee];W[cg])"},
    };
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    for (const auto& sample : SAMPLES) {
      const auto file = folder / sample.name;
      if (std::filesystem::exists(file, ec)) continue;
      std::ofstream(file) << sample.text;
    }
    reviewed = folder / "spring-league-round-4.sgf";
    if (!std::filesystem::exists(*reviewed, ec)) std::filesystem::copy_file(*path, *reviewed, ec);
  }
  // The folder is the one recent place, as it is for a user who opens games from there.
  if (reviewed) {
    const auto games = reviewed->parent_path();
    app.change_settings([&](settings::Settings& s) {
      kept_recent_records() = s.ui.recent_folders.record;
      s.ui.recent_folders.record = {games};
    });
  }
  app.open_file_browser(app::files::PickerKind::Record);
  if (auto* browser = app.file_browser(); browser && reviewed)
    browser->model.current_folder = reviewed->parent_path();
  app.settle_file_browser();
  if (auto* browser = app.file_browser(); browser && reviewed) {
    app::files::reveal(browser->model, *reviewed);
    browser->model.path_text = std::string(SHOWN_GAMES_FOLDER);
  }
}
void close_file_browser(app::core::Core& app) {
  app.close_file_browser();
  app.change_settings([](settings::Settings& s) {
    s.ui.recent_folders.record = std::exchange(kept_recent_records(), {});
  });
}

// The Game Info, Re-analyze Game and Credits windows open on the scene's game.
constexpr std::uint8_t SCENE_GAME_INFO = 22;
constexpr std::uint8_t SCENE_REANALYZE = 27;
constexpr std::uint8_t SCENE_CREDITS = 31;
constexpr std::uint8_t SCENE_FEEDBACK = 32;
constexpr std::uint8_t SCENE_TRANSLATE = 33;

// Help Translate on the interface's language with a message that has a placeholder selected.
void open_translate(app::core::Core& app) {
  if (!app.view().window_open(app::core::WindowId::Translate)) app.toggle_translate_window();
  const auto open_model = [](app::core::TranslateState& s) {
    if (!s.model) return;
    const auto& rows = s.model->rows();
    for (std::size_t i = 0; i < rows.size(); ++i) {
      if (rows[i].id == "wizard-app-update-available") {
        s.model->select(i);
        break;
      }
    }
  };
  open_model(app.states_mut().translate);
}
void close_translate(app::core::Core& app) {
  if (app.view().window_open(app::core::WindowId::Translate)) app.toggle_translate_window();
}
template <keymap::Action A, app::core::WindowId W>
void open_window(app::core::Core& app) {
  if (!app.view().window_open(W)) app.perform(A);
}
template <keymap::Action A, app::core::WindowId W>
void close_window(app::core::Core& app) {
  if (app.view().window_open(W)) app.perform(A);
}

// The Layouts window centred, with two saved layouts and a name typed.
constexpr std::uint8_t SCENE_LAYOUTS = 25;
void open_layouts(app::core::Core& app) {
  {
    app::core::AreaLayoutsState& s = app.states_mut().area_layouts;
    s.saved.layouts.push_back(
        {"Quick review", docking::standard_layout(docking::Experience::simple)});
    s.saved.layouts.push_back(
        {"Deep study", docking::standard_layout(docking::Experience::developer)});
  }
  app.states_mut().layouts_window.name = "Teaching";
  if (!app.view().window_open(app::core::WindowId::Layouts))
    app.perform(keymap::Action::SaveLayout);
}
void close_layouts(app::core::Core& app) {
  if (app.view().window_open(app::core::WindowId::Layouts)) app.perform(keymap::Action::SaveLayout);
  {
    app::core::AreaLayoutsState& s = app.states_mut().area_layouts;
    std::erase_if(s.saved.layouts, [](const docking::SavedLayout& l) {
      return l.name == "Quick review" || l.name == "Deep study";
    });
  }
  app.states_mut().layouts_window.name.clear();
}

// The scenes settings-general … settings-keys: the Settings window open on tab N.
constexpr std::uint8_t SCENE_SETTINGS_GENERAL = 10;
template <std::uint8_t N>
void open_settings(app::core::Core& app) {
  app.states_mut().window_tabs.settings = N;
  if (!app.view().window_open(app::core::WindowId::Settings))
    app.perform(keymap::Action::ShowSettings);
}
void close_settings(app::core::Core& app) {
  if (app.view().window_open(app::core::WindowId::Settings))
    app.perform(keymap::Action::ShowSettings);
}

// The score scene: the game's last position, the Count tool in hand, its window beside the Count
// button; afterwards the Play tool again at the scenes' own move.
constexpr std::uint8_t SCENE_SCORE = 28;
void take_up_count(app::core::Core& app) {
  const auto line = app.view().game().main_line();
  if (!line.empty()) app.select_node(line.back());
  if (app.view().active_tool() != app::core::Tool::Score) app.perform(keymap::Action::ToolScore);
}
void put_down_count(app::core::Core& app) {
  if (app.view().active_tool() == app::core::Tool::Score) app.perform(keymap::Action::ToolScore);
  const auto line = app.view().game().main_line();
  if (!line.empty()) app.select_node(line[std::min<std::size_t>(37, line.size() - 1)]);
}

// The Advanced KataGo configuration tab with the Analysis section open and two of its options set.
constexpr std::uint8_t SCENE_KATAGO = 15;
void open_katago(app::core::Core& app) {
  app.change_settings([](settings::Settings& s) {
    s.engine.launch_options["numAnalysisThreads"] = "8";
    s.engine.launch_options["analysisPVLen"] = "20";
  });
  app.run_command(app::core::command::EngineSetup{3});
}
void open_katago_section(InterfaceStates& states) { states.engine_setup.scene_open_section = 0; }
void close_katago(app::core::Core& app) {
  app.change_settings([](settings::Settings& s) {
    s.engine.launch_options.erase("numAnalysisThreads");
    s.engine.launch_options.erase("analysisPVLen");
  });
  if (app.view().window_open(app::core::WindowId::EngineSetup))
    app.run_command(app::core::command::Plain{app::core::PlainCommand::ToggleEngineSetup});
}
void close_katago_section(InterfaceStates& states) {
  states.engine_setup.scene_open_section.reset();
}

// The welcome screen of a first launch, Advanced chosen and both privacy boxes unticked.
constexpr std::uint8_t SCENE_WELCOME = 19;
void open_welcome(app::core::Core& app) { app.show_welcome(true); }
void close_welcome(app::core::Core& app) { app.show_welcome(false); }

// The help window on its first page.
constexpr std::uint8_t SCENE_HELP = 34;
void open_help(app::core::Core& app) {
  if (!app.view().window_open(app::core::WindowId::Help)) app.perform(keymap::Action::ShowHelp);
  app.states_mut().area_frame.help_page =
      "help-title-welcome#" + std::to_string(app.view().frame());
}
void close_help(app::core::Core& app) {
  if (app.view().window_open(app::core::WindowId::Help)) app.perform(keymap::Action::ShowHelp);
}

// One line per scene, in scene order.
constexpr std::array REGISTERED{
    SceneOverride{frame::SCENE_MAIN, &nothing, &nothing},
    SceneOverride{SCENE_MENUS_FILE + 0, &nothing, &nothing, &open_bar_menu<0>, &close_bar_menu},
    SceneOverride{SCENE_MENUS_FILE + 1, &nothing, &nothing, &open_bar_menu<1>, &close_bar_menu},
    SceneOverride{SCENE_MENUS_FILE + 2, &nothing, &nothing, &open_bar_menu<2>, &close_bar_menu},
    SceneOverride{SCENE_MENUS_FILE + 3, &nothing, &nothing, &open_bar_menu<3>, &close_bar_menu},
    SceneOverride{SCENE_MENUS_FILE + 4, &nothing, &nothing, &open_bar_menu<4>, &close_bar_menu},
    SceneOverride{SCENE_MENUS_FILE + 5, &nothing, &nothing, &open_bar_menu<5>, &close_bar_menu},
    SceneOverride{SCENE_MENUS_FILE + 6, &nothing, &nothing, &open_bar_menu<6>, &close_bar_menu},
    SceneOverride{SCENE_MENUS_FILE + 7, &nothing, &nothing, &open_bar_menu<7>, &close_bar_menu},
    SceneOverride{SCENE_MENUS_FILE + 8, &nothing, &nothing, &open_bar_menu<8>, &close_bar_menu},
    SceneOverride{SCENE_SETTINGS_GENERAL + 0, &open_settings<0>, &close_settings},
    SceneOverride{SCENE_SETTINGS_GENERAL + 1, &open_settings<1>, &close_settings},
    SceneOverride{SCENE_SETTINGS_GENERAL + 2, &open_settings<2>, &close_settings},
    SceneOverride{SCENE_SETTINGS_GENERAL + 3, &open_settings<3>, &close_settings},
    SceneOverride{SCENE_SETTINGS_GENERAL + 4, &open_settings<4>, &close_settings},
    SceneOverride{SCENE_KATAGO, &open_katago, &close_katago, &open_katago_section,
                  &close_katago_section},
    SceneOverride{scene_engine_setup::SCENE_ENGINE, &scene_engine_setup::open_engine_tab,
                  &scene_engine_setup::close_window, &scene_engine_setup::show_suggested,
                  &scene_engine_setup::show_suggested},
    SceneOverride{scene_engine_setup::SCENE_MODEL, &scene_engine_setup::open_model_tab,
                  &scene_engine_setup::close_window, &scene_engine_setup::show_suggested,
                  &scene_engine_setup::show_suggested},
    SceneOverride{scene_engine_setup::SCENE_FIRST_RUN, &scene_engine_setup::open_first_run,
                  &scene_engine_setup::close_first_run, &scene_engine_setup::show_suggested,
                  &scene_engine_setup::forget_first_run},
    SceneOverride{SCENE_WELCOME, &open_welcome, &close_welcome},
    SceneOverride{scene_engine_setup::SCENE_PROGRESS, &scene_engine_setup::open_progress,
                  &scene_engine_setup::close_overlay},
    SceneOverride{scene_engine_setup::SCENE_FAILED, &scene_engine_setup::open_failed,
                  &scene_engine_setup::close_overlay},
    SceneOverride{SCENE_GAME_INFO,
                  &open_window<keymap::Action::ShowGameInfo, app::core::WindowId::GameInfo>,
                  &close_window<keymap::Action::ShowGameInfo, app::core::WindowId::GameInfo>},
    SceneOverride{scene_servers::SCENE_OPEN_FROM_SERVER, &scene_servers::open,
                  &scene_servers::close},
    SceneOverride{SCENE_FILE_BROWSER, &open_file_browser, &close_file_browser},
    SceneOverride{SCENE_LAYOUTS, &open_layouts, &close_layouts},
    SceneOverride{SCENE_SHORTCUTS, &open_shortcuts, &close_shortcuts},
    SceneOverride{SCENE_REANALYZE,
                  &open_window<keymap::Action::ShowReanalyze, app::core::WindowId::Reanalyze>,
                  &close_window<keymap::Action::ShowReanalyze, app::core::WindowId::Reanalyze>},
    SceneOverride{SCENE_SCORE, &take_up_count, &put_down_count},
    SceneOverride{scene_status::SCENE_ENGINE_STATUS, &nothing, &nothing,
                  &scene_status::open_popover, &scene_status::close_popover},
    SceneOverride{frame::SCENE_LOGS, &open_logs, &close_logs},
    SceneOverride{SCENE_CREDITS,
                  &open_window<keymap::Action::ShowCredits, app::core::WindowId::Credits>,
                  &close_window<keymap::Action::ShowCredits, app::core::WindowId::Credits>},
    SceneOverride{SCENE_FEEDBACK,
                  &open_window<keymap::Action::ReportBug, app::core::WindowId::ReportBug>,
                  &close_window<keymap::Action::ReportBug, app::core::WindowId::ReportBug>},
    SceneOverride{SCENE_TRANSLATE, &open_translate, &close_translate},
    SceneOverride{SCENE_HELP, &open_help, &close_help},
};

}  // namespace

std::span<const SceneOverride> scene_overrides() { return REGISTERED; }

const SceneOverride* scene_override(std::uint8_t scene) {
  for (const auto& row : REGISTERED) {
    if (row.scene == scene) return &row;
  }
  return nullptr;
}

}  // namespace tavro::ui::shell
