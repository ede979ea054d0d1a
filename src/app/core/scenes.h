#pragma once
// app/core/scenes.h: what the documented scenes change in the App while they are photographed,
// as commands: the one-time preparation before the first picture (the staged offer, no notices,
// the scenes' own move) and, for each scene that needs one, its set-up on entering and its
// tear-down on leaving (a window opened on a tab, sample records stored, the install flow's
// stage, the servers' sample cache). What a scene changes in the interface's own state (a menu
// held open, a popover) is the shell's.
//
//   app->apply(app::command::PrepareScenes{});
//   app->apply(app::command::StageScene{app::SceneSetUp::Logs, true});    // entering the scene
//   app->apply(app::command::StageScene{app::SceneSetUp::Logs, false});   // leaving it
#include <cstdint>

namespace tavro::app::core {

// The App-side set-up of a documented scene, one a scene that changes the App.
enum class SceneSetUp : std::uint8_t {
  SettingsGeneral,   // the Settings window on its General tab …
  SettingsAnalysis,  // … Analysis …
  SettingsTheme,     // … Theme …
  SettingsDisplay,   // … Display …
  SettingsKeys,      // … and Keys tab
  Katago,            // the Advanced KataGo configuration tab with two options set
  EngineTab,         // Engine & Model on its Engine tab, over sample builds and a device report
  ModelTab,          // the same window on its Model tab
  FirstRun,          // the First Run prompt over the same samples
  Welcome,           // the welcome screen of a first launch
  InstallProgress,   // the install overlay downloading the model
  InstallFailed,     // the install overlay after a failed download
  GameInfo,          // the Game Info window
  OpenFromServer,    // Open from Server over a sample cache of three followed players
  FileBrowser,       // the record browser on a folder of sample records
  Layouts,           // the Layouts window with two saved layouts and a name typed
  Shortcuts,         // the Keyboard Shortcuts window
  Reanalyze,         // the Re-analyze Game window
  Score,             // the game's last position with the Count tool in hand
  Logs,              // the Logs window
  Credits,           // the Credits window
  Feedback,          // the Report a Bug window
  Translate,         // Help Translate with a message that has a placeholder selected
  Help,              // the help window on its first page
};

namespace command {

// The one-time preparation before the first scene is drawn: the staged engine and model offer
// shown, the engine status popover and the notices gone, the scenes' own move selected.
struct PrepareScenes {};
// A scene's set-up (`on`) or its tear-down (not `on`).
struct StageScene {
  SceneSetUp set_up = SceneSetUp::Logs;
  bool on = true;
};

}  // namespace command

}  // namespace tavro::app::core
