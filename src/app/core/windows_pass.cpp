// The per-frame window pass: every open auxiliary window and question in the registry's order,
// each drawn by the interface's row and its outcome carried out before the next one is drawn.
#include <fmt/format.h>

#include "app/core/core.h"
#include "app/core/core_access.h"
#include "app/core/windows_registry.h"
#include "base/log.h"
#include "base/overloaded.h"
#include "i18n/localizer.h"

namespace tavro::app::core {

namespace {
constexpr std::string_view WINDOWS_PASS_TARGET = "tavro_app::app::windows";
}  // namespace

// The questions room answers for the windows it keeps; the others' rooms for theirs.
bool Core::window_open(WindowId id) const {
  // Some windows have no flag of their own here: a question is open while what it asks about is
  // still there. With two recovery copies found, the recovery question stays open until the list
  // is empty.
  switch (id) {
    case WindowId::FirstRun:
      return engine_window_.state().install_flow.first_run_open;
    case WindowId::RecoveryQuestion:
      return !documents_.state().found.empty();
    case WindowId::OpenFromServer:
      return servers_.window().open;
    case WindowId::OpenFromUrl:
      return documents_.url().open;
    case WindowId::ReplaceQuestion:
      return documents_.state().pending.has_value();
    case WindowId::StandardLayoutQuestion:
      return layout_.states().layout_switch.pending.has_value();
    case WindowId::FileBrowser:
      return file_browser_.open() != nullptr;
    default:
      return questions_.window_open(id);
  }
}

// Closing a window goes through the room that keeps it, so that room can clear its own state as
// well.
void Core::set_window_closed(WindowId id) {
  switch (id) {
    case WindowId::OpenFromServer:
      servers_.close();
      break;
    case WindowId::OpenFromUrl:
      documents_.close_url_window();
      break;
    case WindowId::FileBrowser:
      apply_file_browser(file_browser::CloseBrowser{});
      break;
    default:
      // The questions stay until they are answered; their answers are outcomes of their own.
      questions_.set_window_open(id, false);
      break;
  }
}

// Whether a window is open is asked only when its row is reached. If a command from Settings, the
// first row, opens Logs, Logs is drawn in this same pass; if one from Logs opens Settings, that
// waits for the next frame.
void Core::windows_ui(WindowRows& rows) {
  const auto chords = keymap().chords_of(keymap::Action::CloseWindow);
  rows.store_close_chords(chords);
  std::optional<WindowId> keyboard;
  for (const WindowSpec& spec : WINDOW_TABLE) {
    if (!window_open(spec.id)) continue;
    WindowResult result = rows.draw(spec);
    apply_window_result(spec, result, keyboard);
  }
  // Noted even when no window wants the keyboard, so an earlier frame's claim doesn't linger.
  questions_.note_window_pass(frame_, keyboard);
}

// Takes the result by mutable reference because the old settings are moved into the notice's Undo
// target. With no old settings there is nothing to undo, and no notice is posted.
void Core::post_settings_restored(window_outcome::SettingsRestored& restored) {
  if (!restored.previous) return;
  // Tab 1 is Analysis, 2 is Theme and any other number, such as 0, is Display. The message
  // argument below repeats this mapping, so change both together.
  const auto tab = restored.tab == 1   ? notices::SettingsTab::Analysis
                   : restored.tab == 2 ? notices::SettingsTab::Theme
                                       : notices::SettingsTab::Display;
  const std::string arg = restored.tab == 1 ? "analysis" : restored.tab == 2 ? "theme" : "display";
  notice_board_.list().warn_with(
      notices::message("settings-restored-defaults", {{"tab", arg}}), i18n::tr("board-toast-undo"),
      notices::notice_target::RestoreSettings{std::move(restored.previous), tab});
}

// Everything a window's result does to the App, before the next window is drawn.
void Core::apply_window_result(const WindowSpec& spec, WindowResult& result,
                               std::optional<WindowId>& keyboard) {
  // Closing comes before the commands, so a command that opens the same window again has the last
  // word.
  if (result.closed) set_window_closed(spec.id);
  // A window closed on this frame makes no claim. When several want the keyboard, the last one
  // drawn keeps it.
  if (result.wants_keyboard && !result.closed) keyboard = spec.id;
  for (const auto& command : result.commands) run_command(command);
  // There is no catch-all handler, so a new outcome type does not compile until it is handled
  // here.
  std::visit(
      base::overloaded{
          [](const window_outcome::None&) {},
          [&](window_outcome::LinkTyped& typed) {
            documents_.submit_link(std::move(typed.link), documents_needs());
          },
          [&](const window_outcome::CustomizeKeys&) { questions_.customize_keys(); },
          [&](const window_outcome::RecoveryAnswered& answered) {
            if (answered.restore) {
              apply_documents(documents::RestoreRecovery{});
            } else {
              apply_documents(documents::DiscardRecovery{});
            }
          },
          [&](window_outcome::SettingsRestored& restored) { post_settings_restored(restored); },
          [&](window_outcome::Browser& browser) {
            apply_file_browser(file_browser::TakeOutcome{std::move(browser.outcome)});
          },
      },
      result.outcome);
  // A browser that reported nothing counts as quiet, or an open one would log a line on every
  // frame. The test still holds after the move above, because a moved-from optional keeps its
  // has-value state.
  const bool quiet = std::holds_alternative<window_outcome::None>(result.outcome) ||
                     (std::holds_alternative<window_outcome::Browser>(result.outcome) &&
                      !std::get<window_outcome::Browser>(result.outcome).outcome);
  if ((!result.commands.empty() || !quiet) && base::log::enabled(base::log::Level::Debug)) {
    base::log::debug(WINDOWS_PASS_TARGET, fmt::format("window result handled: {} ({} commands)",
                                                      spec.gui_id, result.commands.size()));
  }
}

}  // namespace tavro::app::core
