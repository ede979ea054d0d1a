/*
 * Keeps one constant table of drawing entries and walks it on request: a caller names a pass, and
 * the rows of that pass are called from top to bottom with one shared FrameScope. Rows return
 * nothing, so their effects travel through the scope's App, command sink and interface states.
 * Each row asks the App for its view anew. A name can recur in another pass, as "quit" and
 * "notices" do, so it identifies a row only together with its pass.
 */
#include "ui/shell/passes.h"

#include <array>
#include <type_traits>

#include "ui/menus/bar.h"
#include "ui/status_draw/overlays.h"
#include "ui/windows/count/count_window.h"
#include "ui/windows/find_bar/find_bar.h"
#include "ui/windows/shape_help/shape_help_popup.h"
#include "ui/windows/welcome/welcome_screen.h"

namespace tavro::ui::shell::passes {

namespace {
using S = FrameScope;
// The entries drawn by a folder of their own: from the view, their commands carried out at once
// and, where they keep one, with their own state.
template <auto Draw>
void drawn(FrameScope& scope) {
  // Chosen at compile time from the type of Draw, and the branch not taken need not compile.
  // Default arguments do not count here, since a function pointer's type does not carry them.
  if constexpr (std::is_invocable_v<decltype(Draw), toolkit::Context&, const app::core::View&>) {
    Draw(scope.ui, scope.app.view());
  } else {
    Draw(scope.ui, scope.app.view(), scope.commands);
  }
}
// State is a pointer to a member of the window states, fixed at compile time, so each instance
// remains a plain function that fits PassEntry::run.
template <auto Draw, auto State>
void with(FrameScope& scope) {
  Draw(scope.ui, scope.app.view(), scope.commands, scope.ui_states.windows.*State);
}

// One line per entry, in drawing order within its pass.
constexpr std::array REGISTERED{
    PassEntry{Pass::Windows, "popover_escape",
              [](S& s) { status_draw::take_popover_escape(s.ui, s.ui_states.status); }},
    PassEntry{Pass::Windows, "quit", &quit},
    PassEntry{Pass::Windows, "windows", &windows},
    PassEntry{Pass::Windows, "theme_preview", &theme_preview_step},
    PassEntry{Pass::MenuBar, "menu_bar",
              [](S& s) {
                // The lambda captures nothing, which lets it convert to the function pointer in
                // PassEntry; what it needs must come through s.
                menus::menu_bar(s.ui, s.app.view(), s.commands, s.ui_states.frame_commands.state,
                                s.ui_states.scene_menu);
              }},
    PassEntry{Pass::MenuBar, "engine_status",
              [](S& s) {
                status_draw::engine_status_overlay(s.ui, s.app.view(), s.commands,
                                                   s.ui_states.status);
              }},
    PassEntry{
        Pass::MenuBar, "progress_strip",
        [](S& s) { status_draw::progress_strip_overlay(s.ui, s.app.view(), s.ui_states.status); }},
    PassEntry{Pass::MenuBar, "update_banner",
              [](S& s) { status_draw::update_banner_overlay(s.ui, s.app.view(), s.commands); }},
    PassEntry{Pass::MenuBar, "training_button", &training_button},
    PassEntry{Pass::Areas, "main_area", &main_area},
    PassEntry{Pass::Areas, "popouts", &popouts},
    PassEntry{Pass::Areas, "board_bookkeeping", &board_bookkeeping},
    PassEntry{Pass::Areas, "count_window", &drawn<&windows::count::draw>},
    PassEntry{Pass::Overlays, "shape_help", &drawn<&windows::shape_help::popup>},
    PassEntry{Pass::Overlays, "find_bar", &with<&windows::find_bar::draw, &WindowStates::find_bar>},
    PassEntry{Pass::Overlays, "install_overlay",
              [](S& s) { status_draw::install_overlay(s.ui, s.app.view(), s.commands); }},
    PassEntry{Pass::Overlays, "notices",
              [](S& s) {
                status_draw::notices_overlay(s.ui, s.app.view(), s.commands, s.ui_states.status);
              }},
    PassEntry{
        Pass::Overlays, "focus_hint",
        [](S& s) { status_draw::focus_hint_overlay(s.ui, s.app.view(), s.ui_states.status); }},
    PassEntry{Pass::Overlays, "pointer", &pointer},
    // The Quit command (Ctrl+Q) is carried out on the welcome screen too.
    PassEntry{Pass::FirstRun, "quit", &quit},
    PassEntry{Pass::FirstRun, "welcome", &drawn<&windows::welcome::draw>},
    // What start-up had to tell (a settings file that could not be used) shows over it too.
    PassEntry{Pass::FirstRun, "notices",
              [](S& s) {
                // Hands over the same status state as the Overlays row.
                status_draw::notices_overlay(s.ui, s.app.view(), s.commands, s.ui_states.status);
              }},
};
}  // namespace

std::string_view to_string(Pass pass) {
  switch (pass) {
    case Pass::FirstRun:
      return "first_run";
    case Pass::Windows:
      return "windows";
    case Pass::MenuBar:
      return "menu_bar";
    case Pass::Areas:
      return "areas";
    case Pass::Overlays:
      return "overlays";
  }
  // Reached only by a value cast from outside the enumerators.
  return "unknown";
}

// The span views the static table without copying it, so it stays valid for the whole run.
std::span<const PassEntry> entries() { return REGISTERED; }

// Scans the whole table, so rows of a pass need not be adjacent; only their relative order
// matters. Pass::FirstRun gives 3: quit, welcome, notices.
std::size_t run(Pass pass, FrameScope& scope) {
  std::size_t ran = 0;
  for (const auto& entry : REGISTERED) {
    // A row left with the default null function is skipped and not counted.
    if (entry.pass != pass || entry.run == nullptr) continue;
    entry.run(scope);
    ++ran;
  }
  return ran;
}

bool has_entries(Pass pass) {
  for (const auto& entry : REGISTERED) {
    if (entry.pass == pass) return true;
  }
  return false;
}

}  // namespace tavro::ui::shell::passes
