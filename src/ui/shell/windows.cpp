// The auxiliary windows and questions: the App runs the pass in its registry's order and this
// file draws each row. Rows of windows not built yet draw nothing and report nothing.
#include <optional>
#include <utility>
#include <vector>

#include "ui/frame/aux_window.h"
#include "ui/help/window.h"
#include "ui/shell/passes.h"
#include "ui/window_kit/window_call.h"
#include "ui/windows/browser/file_browser_window.h"
#include "ui/windows/credits/credits_window.h"
#include "ui/windows/engine_setup/engine_setup_window.h"
#include "ui/windows/feedback/feedback_window.h"
#include "ui/windows/first_run/first_run_window.h"
#include "ui/windows/game_info/game_info_window.h"
#include "ui/windows/layouts/layouts_window.h"
#include "ui/windows/logs/logs_window.h"
#include "ui/windows/new_game/new_game_window.h"
#include "ui/windows/open_from_server/open_from_server_window.h"
#include "ui/windows/open_from_url/url_window.h"
#include "ui/windows/questions/questions.h"
#include "ui/windows/reanalyze/reanalyze_window.h"
#include "ui/windows/recovery/recovery_window.h"
#include "ui/windows/settings/settings_window.h"
#include "ui/windows/shortcuts/shortcuts_window.h"
#include "ui/windows/translate/translate_window.h"

namespace tavro::ui::shell::passes {

namespace {

// The window system's key code of a bound key, for the keys a Close Window chord is made of.
std::optional<toolkit::KeyCode> key_code_of(keymap::Key key) {
  using K = keymap::Key;
  // Each range check below relies on the enumerators of `Key` running without gaps from A to Z,
  // Num0 to Num9 and F1 to F12, in the order of the codes they map to. K::C, for example, has n
  // two above K::A and gives 'a' + 2, which is 'c'.
  const auto n = static_cast<int>(key);
  if (key >= K::A && key <= K::Z) return 'a' + (n - static_cast<int>(K::A));
  if (key >= K::Num0 && key <= K::Num9) return '0' + (n - static_cast<int>(K::Num0));
  // Function keys have no character, so their codes count up from a base of their own: F1 is
  // 0x4000003A and F3 is 0x4000003C.
  if (key >= K::F1 && key <= K::F12) return 0x4000003A + (n - static_cast<int>(K::F1));
  switch (key) {
    case K::Escape:
      return toolkit::keys::ESCAPE;
    case K::Tab:
      return toolkit::keys::TAB;
    case K::Enter:
      return toolkit::keys::ENTER;
    case K::Space:
      return toolkit::keys::SPACE;
    case K::Backspace:
      return 8;
    case K::Delete:
      return 127;
    // A key with no code here yields none, and store_close_chords then leaves out the whole chord.
    default:
      return std::nullopt;
  }
}

// Windows drawn by a folder of their own, from the call and, where they keep one, their own
// state: one line each.
using Call = window_kit::WindowCall;
using W = WindowStates;
// `Draw` is a template argument, so each instantiation is an ordinary function with the signature
// RowEntry::draw needs. The scope is taken only to match that signature.
template <auto Draw>
app::core::WindowResult drawn(Call& call, FrameScope& /*scope*/) {
  return Draw(call);
}
// `State` is a pointer to a member of WindowStates, which picks the window's own state out of the
// scope at the call. A window with state kept elsewhere in the scope uses a lambda in ROWS
// instead.
template <auto Draw, auto State>
app::core::WindowResult with(Call& call, FrameScope& scope) {
  return Draw(call, scope.ui_states.windows.*State);
}
// `draw` is a plain function pointer: the lambdas in ROWS convert to it only as long as they
// capture nothing, so whatever a row needs has to come through the call or the scope.
struct RowEntry {
  app::core::WindowId id;
  app::core::WindowResult (*draw)(Call& call, FrameScope& scope);
};
// The order here does not decide what is drawn first, since rows are looked up by id and the
// caller chooses the sequence. An id should appear once, because the lookup stops at its first
// match. ReportBug and MakeSuggestion share one draw function and differ only in the window spec
// that the call carries.
constexpr RowEntry ROWS[] = {
    {app::core::WindowId::Settings,
     [](Call& c, FrameScope& s) {
       return windows::settings::draw(c, s.ui_states.dock.image_dialog);
     }},
    {app::core::WindowId::RecoveryQuestion, &drawn<&windows::recovery::draw>},
    {app::core::WindowId::OpenFromUrl, &with<&windows::open_from_url::draw, &W::open_from_url>},
    {app::core::WindowId::GameInfo, &drawn<&windows::game_info::draw>},
    {app::core::WindowId::Reanalyze, &with<&windows::reanalyze::draw, &W::reanalyze>},
    {app::core::WindowId::NewGame, &drawn<&windows::new_game::draw>},
    {app::core::WindowId::ReplaceQuestion, &drawn<&windows::questions::replace>},
    {app::core::WindowId::DiscardQuestion, &drawn<&windows::questions::discard>},
    {app::core::WindowId::StandardLayoutQuestion, &drawn<&windows::questions::standard_layout>},
    {app::core::WindowId::Layouts, &drawn<&windows::layouts::draw>},
    {app::core::WindowId::Credits, &drawn<&windows::credits::draw>},
    {app::core::WindowId::EngineSetup,
     [](Call& c, FrameScope& s) {
       return windows::engine_setup::draw(c, s.ui_states.engine_setup);
     }},
    {app::core::WindowId::FirstRun,
     [](Call& c, FrameScope& s) { return windows::first_run::draw(c, s.ui_states.first_run); }},
    {app::core::WindowId::OpenFromServer,
     &with<&windows::open_from_server::draw, &W::open_from_server>},
    {app::core::WindowId::ReportBug, &drawn<&windows::feedback::draw>},
    {app::core::WindowId::MakeSuggestion, &drawn<&windows::feedback::draw>},
    {app::core::WindowId::Translate, &with<&windows::translate::draw, &W::translate>},
    {app::core::WindowId::Logs,
     [](Call& c, FrameScope& s) { return windows::logs::draw(c, s.log_ring); }},
    {app::core::WindowId::Shortcuts, &drawn<&windows::shortcuts::draw>},
    {app::core::WindowId::Help, &with<&help::draw, &W::help>},
    {app::core::WindowId::FileBrowser, &drawn<&windows::browser::draw>},
};

// Lets the App call back into this table. It holds the scope by reference, so it must not outlive
// the pass that made it.
class Rows final : public app::core::WindowRows {
 public:
  explicit Rows(FrameScope& scope) : scope_(scope) {}

  // Chords are translated one by one, and one with an unknown key does not stop the others. If
  // none can be translated, an empty list is still handed on.
  void store_close_chords(std::span<const keymap::KeyChord> chords) override {
    std::vector<frame::Chord> out;
    for (const auto& c : chords) {
      auto code = key_code_of(c.key);
      if (!code) continue;
      out.push_back(
          frame::Chord{*code, toolkit::Modifiers{c.alt, c.ctrl, c.shift, c.mac_cmd, c.command}});
    }
    frame::aux_window::set_close_chords(scope_.ui, std::move(out));
  }

  app::core::WindowResult draw(const app::core::WindowSpec& window) override {
    for (const auto& row : ROWS) {
      if (row.id != window.id) continue;
      // The call is built afresh for each row and lives only for this draw, so a window must not
      // keep a reference to it.
      Call call{scope_.ui, scope_.app.view(), scope_.commands, window};
      return row.draw(call, scope_);
    }
    return {};  // not built yet: nothing drawn, nothing reported
  }

 private:
  FrameScope& scope_;
};

}  // namespace

// The adapter lives on the stack for this one call: the App decides which windows to ask for and
// calls back into `rows`.
void windows(FrameScope& scope) {
  Rows rows(scope);
  scope.app.windows_ui(rows);
}

}  // namespace tavro::ui::shell::passes
