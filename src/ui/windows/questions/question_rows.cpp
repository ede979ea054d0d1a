// The rows of Replace this game?, Discard all analysis? and Replace your layout?: each question is
// drawn while its record is pending, and its answer (a button, else Escape or Enter) goes to the
// App at once.
#include <chrono>
#include <optional>
#include <string>

#include "app/core/command.h"
#include "app/core/layout_switch_state.h"
#include "app/core/states.h"
#include "app/files/document.h"
#include "app/forms/questions.h"
#include "i18n/localizer.h"
#include "ui/toolkit/imm.h"
#include "ui/toolkit/widgets.h"
#include "ui/widgets/dialog_buttons.h"
#include "ui/windows/questions/question_window.h"
#include "ui/windows/questions/questions.h"

namespace tavro::questions {

namespace {
namespace db = panels::dialog_buttons;
constexpr auto SAVING_REPAINT = std::chrono::milliseconds(33);

std::string_view experience_label(docking::Experience e) {
  switch (e) {
    case docking::Experience::simple:
      return "menu-layout-simple";
    case docking::Experience::advanced:
      return "menu-layout-advanced";
    case docking::Experience::developer:
      return "menu-layout-developer";
  }
  return "menu-layout-advanced";
}
}  // namespace

app::WindowResult replace(windows::WindowCall& call) {
  app::WindowResult result;
  const app::View& app = call.app;
  const app::WindowSpec& window = call.spec;
  const auto& pending = app.pending_open();
  if (!pending || !pending->record) return result;
  const std::string title = i18n::tr(window.title);
  if (app.saving_first() && !app.save_dialog_shown()) {
    question_window::show(call.ui, window.gui_id, [&](gui::Context& q) {
      question_window::heading(q, title);
      question_window::busy_line(q, i18n::tr("files-replace-saving"));
    });
    call.ui.request_repaint_after(SAVING_REPAINT);
    return result;
  }
  const bool edits = app.document().modified;
  std::optional<std::string> first;
  if (edits) first = files::unsaved_message(app.document());
  const auto lines = dialogs::replace_lines(first, pending->record->game, pending->record->warnings,
                                            pending->incoming);
  auto answer = dialogs::ReplaceAnswer::None;
  const auto modal = question_window::show(call.ui, window.gui_id, [&](gui::Context& q) {
    question_window::heading(q, title);
    for (const auto& line : lines) question_window::lines(q, line);
    gui::dummy({0, 6});
    db::DialogButtonsResponse row;
    if (edits) {
      row = db::show(q, {i18n::tr("files-replace-save"), true, false},
                     {{i18n::tr("files-replace-replace"), true, true}},
                     {i18n::tr("files-replace-cancel"), true, false});
      if (row.primary.clicked) {
        answer = dialogs::ReplaceAnswer::SaveFirst;
      } else if (!row.extras.empty() && row.extras.front().clicked) {
        answer = dialogs::ReplaceAnswer::Replace;
      }
    } else {
      row = db::show(q, {i18n::tr("files-replace-replace"), true, false}, {},
                     {i18n::tr("files-replace-cancel"), true, false});
      if (row.primary.clicked) answer = dialogs::ReplaceAnswer::Replace;
    }
    if (answer == dialogs::ReplaceAnswer::None && row.cancel.clicked)
      answer = dialogs::ReplaceAnswer::Cancel;
  });
  const bool answered = answer != dialogs::ReplaceAnswer::None;
  if (dialogs::keys_allowed(question_window::key_context(call.ui, modal, answered))) {
    answer = dialogs::replace_key(question_window::keys(call.ui), edits);
  }
  if (answer != dialogs::ReplaceAnswer::None)
    call.commands.push(app::command::AnswerReplace{answer});
  return result;
}

app::WindowResult discard(windows::WindowCall& call) {
  app::WindowResult result;
  const app::WindowSpec& window = call.spec;
  const std::string title = i18n::tr(window.title);
  auto answer = dialogs::DiscardAnswer::None;
  const auto modal = question_window::show(call.ui, window.gui_id, [&](gui::Context& q) {
    question_window::heading(q, title);
    question_window::lines(q, i18n::tr("files-discard-text"));
    gui::dummy({0, 6});
    const auto row = db::show(q, {i18n::tr("files-discard-discard"), true, true}, {},
                              {i18n::tr("files-discard-cancel"), true, false});
    if (row.primary.clicked) {
      answer = dialogs::DiscardAnswer::Discard;
    } else if (row.cancel.clicked) {
      answer = dialogs::DiscardAnswer::Keep;
    }
  });
  const bool answered = answer != dialogs::DiscardAnswer::None;
  if (dialogs::keys_allowed(question_window::key_context(call.ui, modal, answered))) {
    answer = dialogs::discard_key(question_window::keys(call.ui));
  }
  if (answer != dialogs::DiscardAnswer::None)
    call.commands.push(app::command::AnswerDiscard{answer});
  return result;
}

app::WindowResult standard_layout(windows::WindowCall& call) {
  app::WindowResult result;
  const app::WindowSpec& window = call.spec;
  const auto& pending = call.app.states().layout_switch.pending;
  if (!pending) return result;
  const std::string title = i18n::tr(window.title);
  const std::string restore =
      i18n::tr("menu-title-layout") + " \u203A " + i18n::tr("menu-restore-layout-title");
  const std::string text =
      i18n::tr("files-standard-layout-text",
               {{"name", i18n::tr(experience_label(pending->experience))}, {"restore", restore}});
  std::string name = pending->name;
  auto answer = dialogs::StandardLayoutAnswer::None;
  const auto modal = question_window::show(call.ui, window.gui_id, [&](gui::Context& q) {
    question_window::heading(q, title);
    question_window::lines(q, text);
    gui::dummy({0, 6});
    const bool named = !dialogs::layout_name(name).empty();
    const std::string label = i18n::tr("files-standard-layout-name");
    gui::align_text_to_frame_padding();
    gui::label(q, label);
    gui::same_line();
    gui::set_next_item_width(-1.0F);
    const bool entered =
        gui::input_text("##layout_name", &name, gui::InputTextFlags::EnterReturnsTrue);
    gui::record_last_item(q, gui::Role::TextField, label, true, true, name);
    if (entered && !dialogs::layout_name(name).empty())
      answer = dialogs::StandardLayoutAnswer::SaveAndSwitch;
    gui::dummy({0, 6});
    const auto row = db::show(q, {i18n::tr("files-standard-layout-save"), named, false},
                              {{i18n::tr("files-standard-layout-switch"), true, true}},
                              {i18n::tr("files-standard-layout-cancel"), true, false});
    if (row.primary.clicked) {
      answer = dialogs::StandardLayoutAnswer::SaveAndSwitch;
    } else if (!row.extras.empty() && row.extras.front().clicked) {
      answer = dialogs::StandardLayoutAnswer::SwitchWithoutSaving;
    } else if (row.cancel.clicked) {
      answer = dialogs::StandardLayoutAnswer::Cancel;
    }
  });
  const bool answered = answer != dialogs::StandardLayoutAnswer::None;
  if (dialogs::keys_allowed(question_window::key_context(call.ui, modal, answered))) {
    answer = dialogs::layout_key(question_window::keys(call.ui), name);
  }
  if (name != pending->name) call.commands.push(app::command::SetLayoutSwitchName{name});
  if (answer != dialogs::StandardLayoutAnswer::None)
    call.commands.push(app::command::AnswerLayoutSwitch{answer});
  return result;
}

}  // namespace tavro::questions
