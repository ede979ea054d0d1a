// The quit flow's frame step and its question: asked while the quit state says so, with the
// saving form (a spinner) while the save of Save and quit is written.
#include <chrono>
#include <string>

#include "app/files/document.h"
#include "app/questions/questions.h"
#include "i18n/localizer.h"
#include "ui/shell/passes.h"
#include "ui/toolkit/imm.h"
#include "ui/widgets/dialog_buttons.h"
#include "ui/windows/questions/question_window.h"

namespace tavro::ui::shell::passes {

namespace {
namespace db = widgets::dialog_buttons;
// Shared by the asking and the saving form, so going from one to the other keeps the same popup
// open and only its content changes.
constexpr std::string_view QUESTION_ID = "quit_unsaved";
// About 30 frames a second, enough for the arc to turn smoothly.
constexpr auto SAVING_REPAINT = std::chrono::milliseconds(33);
}  // namespace

// Each frame takes one of three paths: saving draws the form without buttons and returns, not
// asking closes the popup and returns, and asking draws the buttons and hands the answer to the
// App.
void quit(FrameScope& scope) {
  app::core::App& app = scope.app;
  app.frame_step(app::core::FrameStep::BeforeWindows);
  // A question answered (or dropped) on an earlier frame leaves no modal layer behind.
  for (const auto id : {app::core::WindowId::ReplaceQuestion, app::core::WindowId::DiscardQuestion,
                        app::core::WindowId::StandardLayoutQuestion}) {
    if (!app.view().window_open(id))
      windows::questions::close_if_open(app::core::window_spec(id).gui_id);
  }
  // Read after the frame step above, so the form drawn follows whatever that step changed.
  const auto state = app.view().files().questions.dialogs().quit;
  const std::string title = i18n::tr("files-quit-title");
  if (app::forms::quit::saving(state)) {
    windows::questions::show(scope.ui, QUESTION_ID, [&](toolkit::Context& q) {
      windows::questions::heading(q, title);
      windows::questions::busy_line(q, i18n::tr("files-quit-saving"));
    });
    // The arc moves only when a frame is drawn, so the next one is requested here instead of
    // waiting for input.
    scope.ui.request_repaint_after(SAVING_REPAINT);
    return;
  }
  if (!app::forms::quit::asking(state)) {
    windows::questions::close_if_open(QUESTION_ID);
    return;
  }
  const std::string first = app::files::unsaved_message(app.view().document());
  // The body writes this through its reference capture while show runs. If another modal holds the
  // screen, the body is not run and the answer stays None.
  auto answer = app::forms::quit::QuitAnswer::None;
  const auto modal = windows::questions::show(scope.ui, QUESTION_ID, [&](toolkit::Context& q) {
    windows::questions::heading(q, title);
    windows::questions::lines(q, first);
    toolkit::dummy({0, 6});
    const auto row = db::show(q, {i18n::tr("files-quit-save"), true, false},
                              {{i18n::tr("files-quit-discard"), true, true}},
                              {i18n::tr("files-quit-cancel"), true, false});
    if (row.primary.clicked) {
      answer = app::forms::quit::QuitAnswer::SaveAndQuit;
    } else if (!row.extras.empty() && row.extras.front().clicked) {
      answer = app::forms::quit::QuitAnswer::DiscardAndQuit;
    } else if (row.cancel.clicked) {
      answer = app::forms::quit::QuitAnswer::Cancel;
    }
  });
  const bool answered = answer != app::forms::quit::QuitAnswer::None;
  const auto key = windows::questions::keys(
      scope.ui, windows::questions::key_context(scope.ui, modal, answered));
  // A key replaces the button's answer, which is why key_context is told beforehand whether a
  // button was already clicked.
  if (key != app::forms::QuestionKey::None) answer = app::forms::quit_key(key);
  // Applied on every asking frame, with None while nothing has been chosen.
  app.apply(app::questions::AnswerQuit{answer});
}

}  // namespace tavro::ui::shell::passes
