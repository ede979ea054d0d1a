#pragma once
// app/core/windows_registry.h: the auxiliary windows and questions of the main window, in the
// order of the per-frame window pass, with their GUI ids, title messages and default sizes, and
// the drawing side of the pass (`WindowRows`) that the interface implements.
//
// The App runs the pass (`Core::windows_ui`): it collects the chords bound to Close Window, then
// for each window that is open it asks the rows to draw it and carries out the window's result in
// one place, before the next window is drawn: a window its shell closed is closed, a window that
// wants the keyboard keeps the frame's keys from the keymap, its commands run in order, and its
// own outcome is acted on. A row of a window that is not built yet draws nothing and reports
// nothing.
//
//   for (const auto& w : app::WINDOW_TABLE) std::puts(w.gui_id.data());
//   app.windows_ui(rows);   // once per frame, after the quit question
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "app/actions/commands.h"
#include "app/files/browser.h"
#include "app/questions/windows_state.h"
#include "keymap/keys.h"
#include "settings/settings.h"

namespace tavro::app::core {

// In the order of the pass (the questions room keeps which of them are open).
using questions::WINDOW_COUNT;
using questions::WindowId;

// Where a window first appears: centred on the main window, or centred and kept on screen (its
// top-left never above or left of the main window's), or at a point its opener gives.
enum class WindowPlacement : std::uint8_t { Centred, CentredOnScreen, AtPoint };

// A window of its own, or one of the questions drawn through the question shell.
enum class WindowKind : std::uint8_t { Window, Question };

struct WindowSpec {
  WindowId id = WindowId::Settings;
  WindowKind kind = WindowKind::Window;
  std::string_view gui_id;
  // The title message; empty when the window titles itself (the file browser, by purpose).
  std::string_view title;
  // The default size in points; a width of 0 is worked out by the window from its content.
  float width = 0.0F;
  float height = 0.0F;
  // What the App keeps for it, and how it opens (for the reader; the pass does not use them).
  std::string_view kept;
  std::string_view opens;
  WindowPlacement placement = WindowPlacement::CentredOnScreen;
  // Whether the window takes the keyboard when it opens.
  bool claims_keyboard = true;
};

inline constexpr std::array<WindowSpec, WINDOW_COUNT> WINDOW_TABLE{{
    {WindowId::Settings, WindowKind::Window, "settings", "settings-title", 660, 620,
     "open flag, current tab", "show_settings toggles it; Customize… of the shortcuts opens Keys",
     WindowPlacement::Centred},
    {WindowId::EngineSetup, WindowKind::Window, "engine_setup", "wizard-window-title", 0, 640,
     "open flag, current tab", "show_engine_setup", WindowPlacement::Centred},
    {WindowId::FirstRun, WindowKind::Window, "first_run", "wizard-first-run-title", 460, 320,
     "open flag, follow flag", "the first-run offer at start-up", WindowPlacement::Centred},
    {WindowId::RecoveryQuestion, WindowKind::Question, "recovery_question", "files-recovery-title",
     0, 0, "recovery candidates", "copies of earlier runs found"},
    {WindowId::Layouts, WindowKind::Window, "layouts", "files-layouts-title", 420, 360, "open flag",
     "a command of the Layout menu"},
    {WindowId::GameInfo, WindowKind::Window, "game_info", "files-game-info-title", 460, 420,
     "form state with open flag", "show_game_info toggles it"},
    {WindowId::Reanalyze, WindowKind::Window, "reanalyze", "files-reanalyze-title", 380, 260,
     "re-analysis state", "show_reanalyze toggles it"},
    {WindowId::OpenFromServer, WindowKind::Window, "open_from_server", "servers-title", 900, 560,
     "open flag, window state", "open_from_server sets it"},
    {WindowId::OpenFromUrl, WindowKind::Window, "open_from_url", "files-url-title", 520, 90,
     "window state with open flag", "open_from_url", WindowPlacement::Centred},
    {WindowId::NewGame, WindowKind::Window, "new_game", "files-new-title", 460, 480,
     "window state with open flag", "new_game", WindowPlacement::Centred},
    {WindowId::ReplaceQuestion, WindowKind::Question, "replace_game", "files-replace-title", 0, 0,
     "the pending replacement", "an arrival over unsaved work"},
    {WindowId::DiscardQuestion, WindowKind::Question, "discard_analysis", "files-discard-title", 0,
     0, "the discard flag", "recompute_analysis with stored analysis"},
    {WindowId::StandardLayoutQuestion, WindowKind::Question, "standard_layout",
     "files-standard-layout-title", 0, 0, "the pending layout switch",
     "another experience over a changed layout"},
    {WindowId::Shortcuts, WindowKind::Window, "shortcuts", "menu-shortcuts-title", 440, 520,
     "open flag", "show_shortcuts toggles it"},
    {WindowId::Help, WindowKind::Window, "help", "help-window-title", 980, 680,
     "help viewer state with open flag", "show_help", WindowPlacement::Centred},
    {WindowId::Logs, WindowKind::Window, "logs", "files-logs-title", 720, 420, "open flag",
     "show_logs toggles it"},
    {WindowId::Credits, WindowKind::Window, "credits", "credits-title", 620, 640, "open flag",
     "show_credits toggles it; show_about opens it"},
    {WindowId::Translate, WindowKind::Window, "translate", "translate-title", 780, 640,
     "optional editor state", "show_translate"},
    {WindowId::ReportBug, WindowKind::Window, "report_bug", "files-feedback-bug-title", 460, 320,
     "feedback state (bug)", "report_bug toggles it"},
    {WindowId::MakeSuggestion, WindowKind::Window, "make_suggestion",
     "files-feedback-suggestion-title", 460, 320, "feedback state (suggestion)",
     "make_suggestion toggles it"},
    {WindowId::FileBrowser, WindowKind::Window, "file_browser", "", 820, 560,
     "optional browser state", "open (records)"},
}};

constexpr const WindowSpec& window_spec(WindowId id) {
  return WINDOW_TABLE[static_cast<std::size_t>(id)];
}

// What a window reported on the frame it was drawn.
namespace window_outcome {
struct None {
  bool operator==(const None&) const = default;
};
// Open from URL: the user typed a link and pressed Open.
struct LinkTyped {
  std::string link;
  bool operator==(const LinkTyped&) const = default;
};
// Restore unsaved game?: Restore (true) or Discard (false) was pressed for the first copy.
struct RecoveryAnswered {
  bool restore = false;
  bool operator==(const RecoveryAnswered&) const = default;
};
// Keyboard Shortcuts: Customize… was pressed.
struct CustomizeKeys {
  bool operator==(const CustomizeKeys&) const = default;
};
// Settings: Restore defaults was pressed on a tab; the record as it was before, for Undo.
struct SettingsRestored {
  std::shared_ptr<const settings::Settings> previous;
  std::uint8_t tab = 1;
  bool operator==(const SettingsRestored&) const = default;
};
// The file browser drew a frame: what it reported (none most frames); its preferences are written
// back either way.
struct Browser {
  std::optional<files::BrowserOutcome> outcome;
  bool operator==(const Browser&) const = default;
};
}  // namespace window_outcome
using WindowOutcome = std::variant<window_outcome::None, window_outcome::LinkTyped,
                                   window_outcome::CustomizeKeys, window_outcome::RecoveryAnswered,
                                   window_outcome::Browser, window_outcome::SettingsRestored>;

// What a window's row reports on the frame it drew the window.
struct WindowResult {
  // The window's shell closed it (its close button, Escape, a close chord or request).
  bool closed = false;
  // A widget of the window has the keyboard (a field being edited, a list moved with the arrows):
  // this frame's keys reach the keymap only as they do from a focused field.
  bool wants_keyboard = false;
  // Commands the window gives, run in order once it is drawn.
  std::vector<actions::AppCommand> commands;
  WindowOutcome outcome;
};

// The tabs the Settings and Engine & Model windows open on: the questions room's.
using questions::SETTINGS_TAB_KEYS;
using questions::WindowTabs;

// The interface's side of the pass.
class WindowRows {
 public:
  virtual ~WindowRows() = default;
  // Before any window: the chords bound to Close Window, in binding order.
  virtual void store_close_chords(std::span<const keymap::KeyChord> chords) = 0;
  // Draws an open window and says what became of it.
  virtual WindowResult draw(const WindowSpec& window) = 0;
};

}  // namespace tavro::app::core
