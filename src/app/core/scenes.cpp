// The documented scenes' commands: the preparation before the first picture and each scene's
// set-up and tear-down in the App.
#include "app/core/scenes.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/core/carry_out.h"
#include "app/core/core.h"
#include "app/core/core_access.h"
#include "app/core/scene_samples.h"
#include "app/feedback/feedback.h"
#include "app/updates/staged_offer.h"
#include "app/updates/updates.h"
#include "docking/experience.h"
#include "provision/gpu.h"

namespace tavro::app::core {

namespace {

// A window the command table toggles: opened when closed, closed when open.
void open_window(Inside app, keymap::Action toggle, WindowId window) {
  if (!app.view().window_open(window)) app.perform(toggle);
}
void close_window(Inside app, keymap::Action toggle, WindowId window) {
  if (app.view().window_open(window)) app.perform(toggle);
}

// The record browser on a folder of game records beside the open game's (the reviewed game among
// them, selected), its listing and the facts read before the picture. The path box shows the folder
// as it lies in a user's data folder, not where the scenes were made.
constexpr std::string_view SHOWN_GAMES_FOLDER = "~/.local/share/tavro/games";
std::vector<std::filesystem::path>& kept_recent_records() {
  static std::vector<std::filesystem::path> kept;
  return kept;
}
void open_file_browser(Inside app) {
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
  app.apply(file_browser::OpenBrowser{files::PickerKind::Record});
  file_browser::SettleBrowser settle;
  if (reviewed) {
    settle.folder = reviewed->parent_path();
    settle.reveal = *reviewed;
    settle.path_text = std::string(SHOWN_GAMES_FOLDER);
  }
  app.apply(settle);
}
void close_file_browser(Inside app) {
  app.apply(file_browser::CloseBrowser{});
  app.change_settings([](settings::Settings& s) {
    s.ui.recent_folders.record = std::exchange(kept_recent_records(), {});
  });
}

// The language Help Translate was on before the scene moved it off English.
std::string& translate_language_before() {
  static std::string tag;
  return tag;
}

// Help Translate on the interface's language (German in place of English, the language the
// others are translated from) with a message that has a placeholder selected.
void open_translate(Inside app) {
  if (!app.view().window_open(WindowId::Translate))
    app.apply(actions::Plain{actions::PlainCommand::ShowTranslate});
  const auto* model = &app.view().feedback().translate().model;
  if (!*model) return;
  translate_language_before().clear();
  if ((*model)->language() == "en") {
    translate_language_before() = "en";
    app.apply(feedback::EditTranslation{feedback::translate_edit::ChooseLanguage{"de"}});
    model = &app.view().feedback().translate().model;
    if (!*model) return;
  }
  const auto& rows = (*model)->rows();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (rows[i].id == "wizard-app-update-available") {
      app.apply(feedback::EditTranslation{feedback::translate_edit::ClickRow{i}});
      break;
    }
  }
}
void close_translate(Inside app) {
  if (const std::string before = std::exchange(translate_language_before(), {}); !before.empty())
    app.apply(feedback::EditTranslation{feedback::translate_edit::ChooseLanguage{before}});
  if (app.view().window_open(WindowId::Translate))
    app.apply(actions::Plain{actions::PlainCommand::ShowTranslate});
}

// The Layouts window centred, with two saved layouts and a name typed.
void open_layouts(Inside app) {
  {
    layout::AreaLayoutsState& s = app.layout().states_mut().area_layouts;
    s.saved.layouts.push_back(
        {"Quick review", docking::standard_layout(docking::Experience::simple)});
    s.saved.layouts.push_back(
        {"Deep study", docking::standard_layout(docking::Experience::developer)});
  }
  app.layout().states_mut().layouts_window.name = "Teaching";
  open_window(app, keymap::Action::SaveLayout, WindowId::Layouts);
}
void close_layouts(Inside app) {
  close_window(app, keymap::Action::SaveLayout, WindowId::Layouts);
  {
    layout::AreaLayoutsState& s = app.layout().states_mut().area_layouts;
    std::erase_if(s.saved.layouts, [](const docking::SavedLayout& l) {
      return l.name == "Quick review" || l.name == "Deep study";
    });
  }
  app.layout().states_mut().layouts_window.name.clear();
}

// The Settings window open on a tab.
void open_settings(Inside app, std::uint8_t tab) {
  app.questions().set_settings_tab(tab);
  open_window(app, keymap::Action::ShowSettings, WindowId::Settings);
}

// The tab of a Settings scene: General 0 … Keys 4.
std::uint8_t settings_tab(SceneSetUp scene) {
  return static_cast<std::uint8_t>(static_cast<std::uint8_t>(scene) -
                                   static_cast<std::uint8_t>(SceneSetUp::SettingsGeneral));
}

// The score scene: the game's last position, the Count tool in hand, its window beside the Count
// button; afterwards the Play tool again at the scenes' own move.
void take_up_count(Inside app) {
  const auto line = app.view().game().main_line();
  if (!line.empty()) app.select_node(line.back());
  if (app.view().modes().active_tool != board::Tool::Score) app.perform(keymap::Action::ToolScore);
}
void put_down_count(Inside app) {
  if (app.view().modes().active_tool == board::Tool::Score) app.perform(keymap::Action::ToolScore);
  const auto line = app.view().game().main_line();
  if (!line.empty()) app.select_node(line[std::min<std::size_t>(37, line.size() - 1)]);
}

// The Advanced KataGo configuration tab with two of its options set.
void open_katago(Inside app) {
  app.change_settings([](settings::Settings& s) {
    s.engine.launch_options["numAnalysisThreads"] = "8";
    s.engine.launch_options["analysisPVLen"] = "20";
  });
  app.run_command(actions::EngineSetup{3});
}
void close_katago(Inside app) {
  app.change_settings([](settings::Settings& s) {
    s.engine.launch_options.erase("numAnalysisThreads");
    s.engine.launch_options.erase("analysisPVLen");
  });
  if (app.view().window_open(WindowId::EngineSetup))
    app.run_command(actions::Plain{actions::PlainCommand::ToggleEngineSetup});
}

// The help window on its first page.
void open_help(Inside app) {
  open_window(app, keymap::Action::ShowHelp, WindowId::Help);
  app.layout().states_mut().area_frame.help_page =
      "help-title-welcome#" + std::to_string(app.view().clock().frame);
}

// The scenes of one window the command table toggles, with nothing stored: the toggle and the
// window.
std::optional<std::pair<keymap::Action, WindowId>> plain_window(SceneSetUp set_up) {
  using A = keymap::Action;
  switch (set_up) {
    case SceneSetUp::GameInfo:
      return std::pair{A::ShowGameInfo, WindowId::GameInfo};
    case SceneSetUp::Shortcuts:
      return std::pair{A::ShowShortcuts, WindowId::Shortcuts};
    case SceneSetUp::Reanalyze:
      return std::pair{A::ShowReanalyze, WindowId::Reanalyze};
    case SceneSetUp::Logs:
      return std::pair{A::ShowLogs, WindowId::Logs};
    case SceneSetUp::Credits:
      return std::pair{A::ShowCredits, WindowId::Credits};
    case SceneSetUp::Feedback:
      return std::pair{A::ReportBug, WindowId::ReportBug};
    default:
      return std::nullopt;
  }
}

// What a set-up does and what takes it away again.
struct Stage {
  void (*on)(Inside app, SceneSetUp scene);
  void (*off)(Inside app, SceneSetUp scene);
};

std::optional<Stage> stage_of(SceneSetUp scene) {
  using S = SceneSetUp;
  switch (scene) {
    case S::SettingsGeneral:
    case S::SettingsAnalysis:
    case S::SettingsTheme:
    case S::SettingsDisplay:
    case S::SettingsKeys:
      return Stage{[](Inside app, S s) { open_settings(app, settings_tab(s)); },
                   [](Inside app, S) {
                     close_window(app, keymap::Action::ShowSettings, WindowId::Settings);
                   }};
    case S::Katago:
      return Stage{[](Inside app, S) { open_katago(app); },
                   [](Inside app, S) { close_katago(app); }};
    case S::EngineTab:
      return Stage{[](Inside app, S) { scenes::open_engine_setup(app, 0); },
                   [](Inside app, S) { scenes::close_engine_setup(app); }};
    case S::ModelTab:
      return Stage{[](Inside app, S) { scenes::open_engine_setup(app, 1); },
                   [](Inside app, S) { scenes::close_engine_setup(app); }};
    case S::FirstRun:
      return Stage{[](Inside app, S) { scenes::open_first_run(app); },
                   [](Inside app, S) { scenes::close_first_run(app); }};
    case S::Welcome:
      return Stage{[](Inside app, S) { app.apply(questions::ShowWelcome{true}); },
                   [](Inside app, S) { app.apply(questions::ShowWelcome{false}); }};
    case S::InstallProgress:
      return Stage{[](Inside app, S) { scenes::open_install_progress(app); },
                   [](Inside app, S) { scenes::close_install_overlay(app); }};
    case S::InstallFailed:
      return Stage{[](Inside app, S) { scenes::open_install_failed(app); },
                   [](Inside app, S) { scenes::close_install_overlay(app); }};
    case S::OpenFromServer:
      return Stage{[](Inside app, S) { scenes::open_server_window(app); },
                   [](Inside app, S) { scenes::close_server_window(app); }};
    case S::FileBrowser:
      return Stage{[](Inside app, S) { open_file_browser(app); },
                   [](Inside app, S) { close_file_browser(app); }};
    case S::Layouts:
      return Stage{[](Inside app, S) { open_layouts(app); },
                   [](Inside app, S) { close_layouts(app); }};
    case S::Score:
      return Stage{[](Inside app, S) { take_up_count(app); },
                   [](Inside app, S) { put_down_count(app); }};
    case S::Translate:
      return Stage{[](Inside app, S) { open_translate(app); },
                   [](Inside app, S) { close_translate(app); }};
    case S::Help:
      return Stage{
          [](Inside app, S) { open_help(app); },
          [](Inside app, S) { close_window(app, keymap::Action::ShowHelp, WindowId::Help); }};
    default:
      return std::nullopt;
  }
}

void stage(Inside app, SceneSetUp scene, bool on) {
  if (const auto window = plain_window(scene)) {
    if (on) {
      open_window(app, window->first, window->second);
    } else {
      close_window(app, window->first, window->second);
    }
    return;
  }
  if (const auto stage = stage_of(scene)) (on ? stage->on : stage->off)(app, scene);
}

}  // namespace

template <>
void carry_out(Core& app, const command::PrepareScenes& /*c*/) {
  app.apply_updates(updates::ShowOffer{updates::scenes::staged_offer(provision::gpu::machine())});
  app.prepare_scenes();
}

template <>
void carry_out(Core& app, const command::StageScene& c) {
  stage(app, c.set_up, c.on);
}

}  // namespace tavro::app::core
