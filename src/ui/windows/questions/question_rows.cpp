// The rows of Replace this game?, Discard all analysis? and Replace your layout?: each question is
// drawn while its record is pending, and its answer (a button, else Escape or Enter) goes to the
// App at once.
#include <chrono>
#include <optional>
#include <string>

#include "app/core/command.h"
#include "app/files/document.h"
#include "app/forms/questions.h"
#include "app/layout/layout_switch_state.h"
#include "i18n/localizer.h"
#include "ui/toolkit/imm.h"
#include "ui/toolkit/widgets.h"
#include "ui/widgets/dialog_buttons.h"
#include "ui/windows/questions/question_window.h"
#include "ui/windows/questions/questions.h"

namespace tavro::ui::windows::questions {

namespace {
namespace db = widgets::dialog_buttons;
// While a save runs the question asks for a new frame every 33 ms, about 30 a second, so that its
// busy line keeps moving when no input arrives.
constexpr auto SAVING_REPAINT = std::chrono::milliseconds(33);

// The result is a message key, not text: the caller still has to pass it through i18n::tr. The
// switch has no default, so the last return serves only a value outside the three enumerators and
// falls back to the advanced name.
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

// Nothing is drawn unless an open is pending and its record is there. The answer leaves as a
// command, never in the returned result, which stays at its defaults on every path.
app::core::WindowResult replace(window_kit::WindowCall& call) {
  app::core::WindowResult result;
  const app::core::View& app = call.app;
  const app::core::WindowSpec& window = call.spec;
  const auto& pending = app.files().pending_open;
  if (!pending || !pending->record) return result;
  const std::string title = i18n::tr(window.title);
  // This form has no buttons and returns before the keys are read, so neither Escape nor Enter can
  // answer while it is up. Once the save dialog is shown, the full question below is drawn
  // instead.
  if (app.files().saving_first && !app.files().save_dialog_shown) {
    questions::show(call.ui, window.gui_id, [&](toolkit::Context& q) {
      questions::heading(q, title);
      questions::busy_line(q, i18n::tr("files-replace-saving"));
    });
    call.ui.request_repaint_after(SAVING_REPAINT);
    return result;
  }
  // Unsaved analysis is unsaved work as edits are: its line says which, and Save first keeps it.
  const bool edits = app.document().modified || app.document().unsaved_analysis();
  // Stays empty when there is nothing unsaved, so replace_lines is told that case apart from an
  // empty message.
  std::optional<std::string> first;
  if (edits) first = app::files::unsaved_message(app.document());
  const auto lines = app::forms::replace_lines(first, pending->record->game,
                                               pending->record->warnings, pending->incoming);
  // The body runs inside show, or not at all when the question has to wait. The answer is
  // therefore settled when show returns, and None then means that no button was clicked.
  auto answer = app::forms::ReplaceAnswer::None;
  const auto modal = questions::show(call.ui, window.gui_id, [&](toolkit::Context& q) {
    questions::heading(q, title);
    for (const auto& line : lines) questions::lines(q, line);
    toolkit::dummy({0, 6});
    db::DialogButtonsResponse row;
    // The first button changes its meaning with the unsaved work: with edits it saves first and
    // Replace is the extra button beside it, without edits it is Replace itself and there is no
    // extra. The same flag goes to replace_key below, so a key is judged against the form that was
    // drawn.
    if (edits) {
      row = db::show(q, {i18n::tr("files-replace-save"), true, false},
                     {{i18n::tr("files-replace-replace"), true, true}},
                     {i18n::tr("files-replace-cancel"), true, false});
      if (row.primary.clicked) {
        answer = app::forms::ReplaceAnswer::SaveFirst;
      } else if (!row.extras.empty() && row.extras.front().clicked) {
        answer = app::forms::ReplaceAnswer::Replace;
      }
    } else {
      row = db::show(q, {i18n::tr("files-replace-replace"), true, false}, {},
                     {i18n::tr("files-replace-cancel"), true, false});
      if (row.primary.clicked) answer = app::forms::ReplaceAnswer::Replace;
    }
    // Cancel counts only when no other button has answered in this frame.
    if (answer == app::forms::ReplaceAnswer::None && row.cancel.clicked)
      answer = app::forms::ReplaceAnswer::Cancel;
  });
  // Taken before the keys are read, since the key context must know whether a button has already
  // answered.
  const bool answered = answer != app::forms::ReplaceAnswer::None;
  const auto key = questions::keys(call.ui, questions::key_context(call.ui, modal, answered));
  // A key that was let through overwrites the answer with whatever replace_key gives, so the
  // command below is sent only if that is not None.
  if (key != app::forms::QuestionKey::None) answer = app::forms::replace_key(key, edits);
  if (answer != app::forms::ReplaceAnswer::None)
    call.commands.push(app::documents::AnswerReplace{answer});
  return result;
}

// Unlike the other two questions this one looks at no pending record: it is drawn whenever it is
// called, so the caller decides how long it stays. Its one safe way out is Cancel, which is
// reported as Keep.
app::core::WindowResult discard(window_kit::WindowCall& call) {
  app::core::WindowResult result;
  const app::core::WindowSpec& window = call.spec;
  const std::string title = i18n::tr(window.title);
  auto answer = app::forms::DiscardAnswer::None;
  const auto modal = questions::show(call.ui, window.gui_id, [&](toolkit::Context& q) {
    questions::heading(q, title);
    questions::lines(q, i18n::tr("files-discard-text"));
    toolkit::dummy({0, 6});
    const auto row = db::show(q, {i18n::tr("files-discard-discard"), true, true}, {},
                              {i18n::tr("files-discard-cancel"), true, false});
    if (row.primary.clicked) {
      answer = app::forms::DiscardAnswer::Discard;
    } else if (row.cancel.clicked) {
      answer = app::forms::DiscardAnswer::Keep;
    }
  });
  const bool answered = answer != app::forms::DiscardAnswer::None;
  const auto key = questions::keys(call.ui, questions::key_context(call.ui, modal, answered));
  // Only a key that was consumed is translated; without this test a clicked answer would be run
  // through discard_key with no key at all.
  if (key != app::forms::QuestionKey::None) answer = app::forms::discard_key(key);
  if (answer != app::forms::DiscardAnswer::None)
    call.commands.push(app::questions::AnswerDiscard{answer});
  return result;
}

// The layout name lives in the App's pending record between frames. Each frame edits a fresh copy
// of it and sends the copy back when it differs, so text that is not sent back would be lost on
// the next frame.
app::core::WindowResult standard_layout(window_kit::WindowCall& call) {
  app::core::WindowResult result;
  const app::core::WindowSpec& window = call.spec;
  const auto& pending = call.app.layout().states().layout_switch.pending;
  if (!pending) return result;
  const std::string title = i18n::tr(window.title);
  const std::string restore =
      i18n::tr("menu-title-layout") + " \u203A " + i18n::tr("menu-restore-layout-title");
  const std::string text =
      i18n::tr("files-standard-layout-text",
               {{"name", i18n::tr(experience_label(pending->experience))}, {"restore", restore}});
  std::string name = pending->name;
  auto answer = app::forms::StandardLayoutAnswer::None;
  const auto modal = questions::show(call.ui, window.gui_id, [&](toolkit::Context& q) {
    questions::heading(q, title);
    questions::lines(q, text);
    toolkit::dummy({0, 6});
    // Worked out before the field is drawn, so the Save button follows the name as it stood when
    // the frame began. When the first letter is typed into an empty field, the button is still
    // disabled in that frame and enabled in the next.
    const bool named = !app::forms::layout_name(name).empty();
    const std::string label = i18n::tr("files-standard-layout-name");
    toolkit::align_text_to_frame_padding();
    toolkit::label(q, label);
    toolkit::same_line();
    toolkit::set_next_item_width(-1.0F);
    const bool entered =
        toolkit::input_text("##layout_name", &name, toolkit::InputTextFlags::EnterReturnsTrue);
    toolkit::record_last_item(q, toolkit::Role::TextField, label, true, true, name);
    // The name is tested again here, because the field may have changed it since the test above.
    // Enter on a name that layout_name reduces to nothing gives no answer.
    if (entered && !app::forms::layout_name(name).empty())
      answer = app::forms::StandardLayoutAnswer::SaveAndSwitch;
    toolkit::dummy({0, 6});
    const auto row = db::show(q, {i18n::tr("files-standard-layout-save"), named, false},
                              {{i18n::tr("files-standard-layout-switch"), true, true}},
                              {i18n::tr("files-standard-layout-cancel"), true, false});
    if (row.primary.clicked) {
      answer = app::forms::StandardLayoutAnswer::SaveAndSwitch;
    } else if (!row.extras.empty() && row.extras.front().clicked) {
      answer = app::forms::StandardLayoutAnswer::SwitchWithoutSaving;
    } else if (row.cancel.clicked) {
      answer = app::forms::StandardLayoutAnswer::Cancel;
    }
  });
  const bool answered = answer != app::forms::StandardLayoutAnswer::None;
  const auto key = questions::keys(call.ui, questions::key_context(call.ui, modal, answered));
  // Gets the edited copy rather than the pending name, so the key is judged by what the field
  // shows now.
  if (key != app::forms::QuestionKey::None) answer = app::forms::layout_key(key, name);
  // Queued ahead of the answer, so that a name typed in the same frame as the answer comes before
  // it.
  if (name != pending->name) call.commands.push(app::layout::SetLayoutSwitchName{name});
  if (answer != app::forms::StandardLayoutAnswer::None)
    call.commands.push(app::layout::AnswerLayoutSwitch{answer});
  return result;
}

}  // namespace tavro::ui::windows::questions
