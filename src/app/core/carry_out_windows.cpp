// The commands of the auxiliary windows and questions, the welcome screen, the find bar and the
// Count window (command.h), each carried out by the part of the App it drives.
#include <fmt/format.h>

#include <utility>
#include <variant>

#include "app/core/carry_out.h"
#include "app/core/core.h"
#include "app/core/find_bar.h"
#include "app/core/states.h"
#include "app/core/translate_edit.h"
#include "base/log.h"
#include "base/overloaded.h"

namespace tavro::app::core {

namespace {
constexpr std::string_view TRANSLATE_TARGET = "tavro_app::app::translate";
namespace te = translate_edit;
namespace tl = translate_logic;

void edit_translation(services::translate::TranslateModel& model, TranslateWindowState& w,
                      const te::Edit& edit) {
  std::visit(base::overloaded{
                 [&](const te::ChooseLanguage& c) { (void)tl::choose_language(model, w, c.tag); },
                 [&](const te::BeginNewLanguage&) {
                   w.new_language = std::string();
                   w.tag_error = false;
                 },
                 [&](const te::SetNewLanguage& n) {
                   if (w.new_language) *w.new_language = n.tag;
                 },
                 [&](const te::StartNewLanguage&) { (void)tl::start_new_language(model, w); },
                 [&](const te::SetFilter& f) { model.set_filter(f.filter); },
                 [&](const te::SetSearch& s) { model.set_search(s.text); },
                 [&](const te::ClickRow& r) { tl::row_clicked(model, w, r.row); },
                 [&](const te::SetDraft& d) { model.set_draft(d.draft); },
                 [&](const te::Revert&) {
                   if (!model.selection()) return;
                   const std::string id = model.rows()[*model.selection()].id;
                   if (auto r = model.revert_selected(); !r)
                     base::log::warn(TRANSLATE_TARGET,
                                     fmt::format("could not revert {}: {}", id,
                                                 services::translate::describe(r.error())));
                 },
                 [&](const te::Save&) { (void)model.save_selected(); },
                 [&](const te::SetTranslator& t) {
                   model.name = t.name;
                   model.contact = t.contact;
                 },
                 [&](const te::Reload&) { model.reload(); },
                 [&](const te::OpenReset&) { tl::open_reset(w); },
                 [&](const te::ConfirmReset&) { (void)tl::confirm_reset(model, w); },
                 [&](const te::CancelReset&) { w.reset_open = false; },
                 [&](const te::OpenSubmit&) { tl::open_submit(w); },
                 [&](const te::SettleSubmit& s) { tl::settle_submit_question(model, w, s.now); },
                 [&](const te::ConfirmSubmit&) { tl::confirm_submit(w); },
                 [&](const te::CancelSubmit&) { w.submit_open = false; },
             },
             edit);
}
}  // namespace

// ---- the questions ----
void carry_out(Core& app, const command::AnswerReplace& c) { app.answer_replace(c.answer); }
void carry_out(Core& app, const command::AnswerDiscard& c) { app.answer_discard(c.answer); }
void carry_out(Core& app, const command::SetLayoutSwitchName& c) {
  auto& pending = app.states_mut().windows.layout_switch.pending;
  if (pending) pending->name = c.name;
}
void carry_out(Core& app, const command::AnswerLayoutSwitch& c) {
  app.answer_layout_switch(c.answer);
}

// ---- the small windows ----
void carry_out(Core& app, const command::SetUrlText& c) { app.set_url_text(c.text); }
void carry_out(Core& app, const command::TakeUrlFocus& /*c*/) { (void)app.take_url_focus(); }
void carry_out(Core& app, const command::SetNewGameForm& c) {
  app.states_mut().windows.dialogs.new_game = c.form;
}
void carry_out(Core& app, const command::CreateNewGame& c) {
  if (auto game = forms::new_game::record(c.form))
    app.create_new_game(std::move(*game), forms::new_game::remembered_prefs(c.form));
}
void carry_out(Core& app, const command::Reanalyze& c) { app.reanalyze(c.request); }
void carry_out(Core& app, const command::SetLayoutsName& c) {
  app.states_mut().windows.layouts_window.name = c.name;
}
void carry_out(Core& app, const command::RunLayoutsRequests& c) {
  (void)app.carry_out_layouts(c.requests);
}
void carry_out(Core& app, const command::SetFeedbackWindow& c) {
  app.states_mut().windows.feedback.window(c.window.kind) = c.window;
}
void carry_out(Core& app, const command::SendFeedback& c) { app.send_feedback(c.kind, c.draft); }
void carry_out(Core& app, const command::EditTranslation& c) {
  TranslateState& s = app.states_mut().windows.translate;
  if (s.model) edit_translation(*s.model, s.window, c.edit);
}
void carry_out(Core& app, const command::TranslateAfterWindow& /*c*/) {
  app.translate_after_window();
}

// ---- the welcome screen, the find bar and the Count window ----
void carry_out(Core& app, const command::SetWelcomeChoices& c) {
  app.set_welcome_choices(c.choices);
}
void carry_out(Core& app, const command::FinishWelcome& c) { app.finish_welcome(c.answers); }
void carry_out(Core& app, const command::FindBarStart& /*c*/) {
  app.states_mut().panels.find.reveal.reset();
  refresh_find(app);
}
void carry_out(Core& app, const command::FindBarQuery& c) {
  {
    FindState& s = app.states_mut().panels.find;
    s.search.query = c.query;
    s.search.focus_request = false;
    s.box_active = c.box_active;
  }
  refresh_find(app);
}
void carry_out(Core& app, const command::FindBarAnswer& c) {
  if (c.close) {
    close_find(app);
    return;
  }
  if (c.step) find_step(app, *c.step);
  hand_on_reveal(app);
}
void carry_out(Core& app, const command::SetCountChoice& c) {
  app.states_mut().board.count_tool.choice = c.choice;
}
void carry_out(Core& app, const command::ApplyAreaActions& c) { app.apply_area_actions(c.actions); }

}  // namespace tavro::app::core
