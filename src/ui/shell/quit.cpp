// The quit flow's frame step and its question: asked while the quit state says so, with the
// saving form (a spinner) while the save of Save and quit is written.
#include <chrono>
#include <string>

#include "app/core/dialogs_state.h"
#include "app/core/states.h"
#include "app/files/document.h"
#include "i18n/localizer.h"
#include "ui/shell/passes.h"
#include "ui/toolkit/imm.h"
#include "ui/widgets/dialog_buttons.h"
#include "ui/windows/questions/question_window.h"

namespace tavro::shell::passes {

namespace {
namespace db = panels::dialog_buttons;
constexpr std::string_view QUESTION_ID = "quit_unsaved";
constexpr auto SAVING_REPAINT = std::chrono::milliseconds(33);
}  // namespace

void quit(FrameScope& scope) {
  app::App& app = scope.app;
  app.frame_step(app::FrameStep::BeforeWindows);
  // A question answered (or dropped) on an earlier frame leaves no modal layer behind.
  for (const auto id : {app::WindowId::ReplaceQuestion, app::WindowId::DiscardQuestion,
                        app::WindowId::StandardLayoutQuestion}) {
    if (!app.view().window_open(id)) question_window::close_if_open(app::window_spec(id).gui_id);
  }
  const auto state = app.view().states().dialogs.quit;
  const std::string title = i18n::tr("files-quit-title");
  if (dialogs::quit::saving(state)) {
    question_window::show(scope.ui, QUESTION_ID, [&](gui::Context& q) {
      question_window::heading(q, title);
      question_window::busy_line(q, i18n::tr("files-quit-saving"));
    });
    scope.ui.request_repaint_after(SAVING_REPAINT);
    return;
  }
  if (!dialogs::quit::asking(state)) {
    question_window::close_if_open(QUESTION_ID);
    return;
  }
  const std::string first = files::unsaved_message(app.view().document());
  auto answer = dialogs::quit::QuitAnswer::None;
  const auto modal = question_window::show(scope.ui, QUESTION_ID, [&](gui::Context& q) {
    question_window::heading(q, title);
    question_window::lines(q, first);
    gui::dummy({0, 6});
    const auto row = db::show(q, {i18n::tr("files-quit-save"), true, false},
                              {{i18n::tr("files-quit-discard"), true, true}},
                              {i18n::tr("files-quit-cancel"), true, false});
    if (row.primary.clicked) {
      answer = dialogs::quit::QuitAnswer::SaveAndQuit;
    } else if (!row.extras.empty() && row.extras.front().clicked) {
      answer = dialogs::quit::QuitAnswer::DiscardAndQuit;
    } else if (row.cancel.clicked) {
      answer = dialogs::quit::QuitAnswer::Cancel;
    }
  });
  const bool answered = answer != dialogs::quit::QuitAnswer::None;
  if (dialogs::keys_allowed(question_window::key_context(scope.ui, modal, answered))) {
    answer = dialogs::quit_key(question_window::keys(scope.ui));
  }
  app.apply(app::command::AnswerQuit{answer});
}

}  // namespace tavro::shell::passes
