// The auxiliary windows and questions: the App runs the pass in its registry's order and this
// file draws each row. Rows of windows not built yet draw nothing and report nothing.
#include <optional>
#include <utility>
#include <vector>

#include "ui/board/style.h"
#include "ui/frame/aux_window.h"
#include "ui/shell/dialog_rows.h"
#include "ui/shell/passes.h"
#include "ui/shell/record_windows.h"
#include "ui/windows/browser/file_browser_window.h"
#include "ui/windows/engine_setup/engine_setup_window.h"
#include "ui/windows/first_run/first_run_window.h"
#include "ui/windows/logs/logs_window.h"
#include "ui/windows/settings/settings_window.h"
#include "ui/windows/shortcuts/shortcuts_window.h"

namespace tavro::shell::passes {

namespace {

// The window system's key code of a bound key, for the keys a Close Window chord is made of.
std::optional<gui::KeyCode> key_code_of(keymap::Key key) {
  using K = keymap::Key;
  const auto n = static_cast<int>(key);
  if (key >= K::A && key <= K::Z) return 'a' + (n - static_cast<int>(K::A));
  if (key >= K::Num0 && key <= K::Num9) return '0' + (n - static_cast<int>(K::Num0));
  if (key >= K::F1 && key <= K::F12) return 0x4000003A + (n - static_cast<int>(K::F1));
  switch (key) {
    case K::Escape:
      return gui::keys::ESCAPE;
    case K::Tab:
      return gui::keys::TAB;
    case K::Enter:
      return gui::keys::ENTER;
    case K::Space:
      return gui::keys::SPACE;
    case K::Backspace:
      return 8;
    case K::Delete:
      return 127;
    default:
      return std::nullopt;
  }
}

Placement placement_of(app::WindowPlacement p) {
  switch (p) {
    case app::WindowPlacement::Centred:
      return Placement::Kind::Centred;
    case app::WindowPlacement::CentredOnScreen:
      return Placement::Kind::CentredOnScreen;
    case app::WindowPlacement::AtPoint:
      return Placement::Kind::AtPoint;
  }
  return Placement::Kind::Free;
}

// Windows drawn by a row function of their own file: one line each.
struct RowEntry {
  app::WindowId id;
  app::WindowResult (*draw)(FrameScope& scope, const app::WindowSpec& window);
};
constexpr RowEntry ROWS[] = {
    {app::WindowId::RecoveryQuestion, &recovery_row},
    {app::WindowId::OpenFromUrl, &url_row},
    {app::WindowId::GameInfo, &game_info_row},
    {app::WindowId::Reanalyze, &reanalyze_row},
    {app::WindowId::NewGame, &new_game_row},
    {app::WindowId::ReplaceQuestion, &replace_row},
    {app::WindowId::DiscardQuestion, &discard_row},
    {app::WindowId::StandardLayoutQuestion, &standard_layout_row},
    {app::WindowId::Layouts, &layouts_row},
    {app::WindowId::Credits, &credits_row},
    {app::WindowId::OpenFromServer, &open_from_server_row},
    {app::WindowId::ReportBug, &feedback_row},
    {app::WindowId::MakeSuggestion, &feedback_row},
    {app::WindowId::Translate, &translate_row},
};

// Windows drawn from the window kit's call and their own state, kept here: one line each.
using WindowCall = tavro::windows::WindowCall;
app::WindowResult settings_window(WindowCall& call, InterfaceStates& states) {
  return settings_ui::draw(call, states.dock.image_dialog);
}
app::WindowResult engine_setup_window(WindowCall& call, InterfaceStates& states) {
  return engine_setup_ui::draw(call, states.engine_setup);
}
app::WindowResult first_run_window(WindowCall& call, InterfaceStates& states) {
  return first_run_ui::draw(call, states.first_run);
}
struct CallEntry {
  app::WindowId id;
  app::WindowResult (*draw)(WindowCall& call, InterfaceStates& states);
};
constexpr CallEntry CALL_ROWS[] = {
    {app::WindowId::Settings, &settings_window},
    {app::WindowId::EngineSetup, &engine_setup_window},
    {app::WindowId::FirstRun, &first_run_window},
};

class Rows final : public app::WindowRows {
 public:
  explicit Rows(FrameScope& scope) : scope_(scope) {}

  void store_close_chords(std::span<const keymap::KeyChord> chords) override {
    std::vector<Chord> out;
    for (const auto& c : chords) {
      auto code = key_code_of(c.key);
      if (!code) continue;
      out.push_back(Chord{*code, gui::Modifiers{c.alt, c.ctrl, c.shift, c.mac_cmd, c.command}});
    }
    aux_window::set_close_chords(scope_.ui, std::move(out));
  }

  app::WindowResult draw(const app::WindowSpec& window) override {
    for (const auto& row : CALL_ROWS) {
      if (row.id != window.id) continue;
      WindowCall call{scope_.ui, scope_.app.view(), scope_.commands, window};
      return row.draw(call, scope_.ui_states);
    }
    for (const auto& row : ROWS) {
      if (row.id == window.id) return row.draw(scope_, window);
    }
    app::WindowResult result;
    bool open = true;
    switch (window.id) {
      case app::WindowId::Logs:
        logs::log_window(scope_.ui, scope_.log_ring, open, placement_of(window.placement),
                         window.claims_keyboard);
        break;
      case app::WindowId::Shortcuts: {
        const windows::WindowCall call{scope_.ui, scope_.app.view(), scope_.commands, window};
        return shortcuts_window::draw(call);
      }
      case app::WindowId::FileBrowser:
        if (auto* browser = scope_.app.file_browser()) {
          const browser::BoardLook look{board::theme_from_settings(
              scope_.app.view().settings().display, scope_.app.view().settings().analysis)};
          auto out = browser::file_browser_window(scope_.ui, *browser, open,
                                                  placement_of(window.placement), look);
          result.outcome = app::window_outcome::Browser{std::move(out)};
          result.wants_keyboard = browser->model.keyboard_owner;
          // A close by the shell is reported as Cancel, which closes the browser.
          open = true;
        }
        break;
      default:
        break;  // not built yet: nothing drawn, nothing reported
    }
    result.closed = !open;
    return result;
  }

 private:
  FrameScope& scope_;
};

}  // namespace

void windows(FrameScope& scope) {
  Rows rows(scope);
  scope.app.windows_ui(rows);
}

}  // namespace tavro::shell::passes
