/*
 * Maps each documented scene to what it needs beyond the plain window: an optional set-up for the
 * App, and an optional pair of functions that change the interface's own state on entering and on
 * leaving. A row may have either, both or, like the main scene, neither. The functions work only
 * on the InterfaceStates passed to them, so whatever an entering function sets, its partner has to
 * put back, or it would show in later scenes. Lookups go through scene_override, which searches
 * the same table that scene_overrides exposes.
 */
#include "ui/shell/scene_overrides.h"

#include <array>
#include <optional>

#include "ui/frame/scenes.h"
#include "ui/menus/scene_menu.h"
#include "ui/shell/scene_engine_setup.h"
#include "ui/shell/scene_status.h"

namespace tavro::ui::shell {

namespace {

using app::core::SceneSetUp;

// The scenes menus-file … menus-help: menu n of the bar held open.
template <std::uint8_t N>
void open_bar_menu(InterfaceStates& states) {
  // A menu the previous scene left open still closes first.
  states.scene_menu.menu = N;
}
// Clears the held menu and sets the second member to true. open_bar_menu writes only the menu, so
// that member is still true when the next scene opens another one.
void close_bar_menu(InterfaceStates& states) { states.scene_menu = {std::nullopt, true}; }

// The Advanced KataGo configuration tab with its Analysis section open.
void open_katago_section(InterfaceStates& states) { states.engine_setup.scene_open_section = 0; }
// Resets the optional instead of storing 0, because 0 is a real section, the one
// open_katago_section asks for.
void close_katago_section(InterfaceStates& states) {
  states.engine_setup.scene_open_section.reset();
}

// First of nine consecutive numbers, 1 to 9. The offset added in the table must equal the template
// argument beside it: scene 4 is 1 + 3 and holds menu 3 open.
constexpr std::uint8_t SCENE_MENUS_FILE = 1;
// First of five consecutive settings scenes, 10 to 14; the theme tab, for example, is 10 + 2 = 12.
// Another tab would run into SCENE_KATAGO at 15.
constexpr std::uint8_t SCENE_SETTINGS_GENERAL = 10;
constexpr std::uint8_t SCENE_KATAGO = 15;
// The numbers around this one, 16 to 18 and 20 to 21, are defined in scene_engine_setup, so they
// are taken even though this list skips them.
constexpr std::uint8_t SCENE_WELCOME = 19;
constexpr std::uint8_t SCENE_GAME_INFO = 22;
constexpr std::uint8_t SCENE_OPEN_FROM_SERVER = 23;
constexpr std::uint8_t SCENE_FILE_BROWSER = 24;
constexpr std::uint8_t SCENE_LAYOUTS = 25;
constexpr std::uint8_t SCENE_SHORTCUTS = 26;
constexpr std::uint8_t SCENE_REANALYZE = 27;
constexpr std::uint8_t SCENE_SCORE = 28;
// The two rows between 28 and this one in the table take their numbers from scene_status and
// frame.
constexpr std::uint8_t SCENE_CREDITS = 31;
constexpr std::uint8_t SCENE_FEEDBACK = 32;
constexpr std::uint8_t SCENE_TRANSLATE = 33;
constexpr std::uint8_t SCENE_HELP = 34;

// One line per scene, in scene order.
constexpr std::array REGISTERED{
    SceneOverride{frame::SCENE_MAIN, std::nullopt},
    SceneOverride{SCENE_MENUS_FILE + 0, std::nullopt, &open_bar_menu<0>, &close_bar_menu},
    SceneOverride{SCENE_MENUS_FILE + 1, std::nullopt, &open_bar_menu<1>, &close_bar_menu},
    SceneOverride{SCENE_MENUS_FILE + 2, std::nullopt, &open_bar_menu<2>, &close_bar_menu},
    SceneOverride{SCENE_MENUS_FILE + 3, std::nullopt, &open_bar_menu<3>, &close_bar_menu},
    SceneOverride{SCENE_MENUS_FILE + 4, std::nullopt, &open_bar_menu<4>, &close_bar_menu},
    SceneOverride{SCENE_MENUS_FILE + 5, std::nullopt, &open_bar_menu<5>, &close_bar_menu},
    SceneOverride{SCENE_MENUS_FILE + 6, std::nullopt, &open_bar_menu<6>, &close_bar_menu},
    SceneOverride{SCENE_MENUS_FILE + 7, std::nullopt, &open_bar_menu<7>, &close_bar_menu},
    SceneOverride{SCENE_MENUS_FILE + 8, std::nullopt, &open_bar_menu<8>, &close_bar_menu},
    SceneOverride{SCENE_SETTINGS_GENERAL + 0, SceneSetUp::SettingsGeneral},
    SceneOverride{SCENE_SETTINGS_GENERAL + 1, SceneSetUp::SettingsAnalysis},
    SceneOverride{SCENE_SETTINGS_GENERAL + 2, SceneSetUp::SettingsTheme},
    SceneOverride{SCENE_SETTINGS_GENERAL + 3, SceneSetUp::SettingsDisplay},
    SceneOverride{SCENE_SETTINGS_GENERAL + 4, SceneSetUp::SettingsKeys},
    SceneOverride{SCENE_KATAGO, SceneSetUp::Katago, &open_katago_section, &close_katago_section},
    SceneOverride{scene_engine_setup::SCENE_ENGINE, SceneSetUp::EngineTab,
                  &scene_engine_setup::show_suggested, &scene_engine_setup::show_suggested},
    SceneOverride{scene_engine_setup::SCENE_MODEL, SceneSetUp::ModelTab,
                  &scene_engine_setup::show_suggested, &scene_engine_setup::show_suggested},
    SceneOverride{scene_engine_setup::SCENE_FIRST_RUN, SceneSetUp::FirstRun,
                  &scene_engine_setup::show_suggested, &scene_engine_setup::forget_first_run},
    SceneOverride{SCENE_WELCOME, SceneSetUp::Welcome},
    SceneOverride{scene_engine_setup::SCENE_PROGRESS, SceneSetUp::InstallProgress},
    SceneOverride{scene_engine_setup::SCENE_FAILED, SceneSetUp::InstallFailed},
    SceneOverride{SCENE_GAME_INFO, SceneSetUp::GameInfo},
    SceneOverride{SCENE_OPEN_FROM_SERVER, SceneSetUp::OpenFromServer},
    SceneOverride{SCENE_FILE_BROWSER, SceneSetUp::FileBrowser},
    SceneOverride{SCENE_LAYOUTS, SceneSetUp::Layouts},
    SceneOverride{SCENE_SHORTCUTS, SceneSetUp::Shortcuts},
    SceneOverride{SCENE_REANALYZE, SceneSetUp::Reanalyze},
    SceneOverride{SCENE_SCORE, SceneSetUp::Score},
    SceneOverride{scene_status::SCENE_ENGINE_STATUS, std::nullopt, &scene_status::open_popover,
                  &scene_status::close_popover},
    SceneOverride{frame::SCENE_LOGS, SceneSetUp::Logs},
    SceneOverride{SCENE_CREDITS, SceneSetUp::Credits},
    SceneOverride{SCENE_FEEDBACK, SceneSetUp::Feedback},
    SceneOverride{SCENE_TRANSLATE, SceneSetUp::Translate},
    SceneOverride{SCENE_HELP, SceneSetUp::Help},
};

}  // namespace

// The span refers to a table with static storage, so it stays valid for the whole run.
std::span<const SceneOverride> scene_overrides() { return REGISTERED; }

// Returns null for a scene without a row, so callers must check before using the result. If two
// rows had the same number, the first would win and the second would never be found.
const SceneOverride* scene_override(std::uint8_t scene) {
  // Iterates by reference because the address of the row is returned; a copy would be gone once
  // the function ends.
  for (const auto& row : REGISTERED) {
    if (row.scene == scene) return &row;
  }
  return nullptr;
}

}  // namespace tavro::ui::shell
