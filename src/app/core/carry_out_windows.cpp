// The commands of the auxiliary windows and questions, the welcome screen, the find bar and the
// Count window (command.h), each carried out by the part of the App it drives.
#include <utility>
#include <variant>

#include "app/core/carry_out.h"
#include "app/core/core.h"
#include "app/core/core_access.h"
#include "app/core/find_bar.h"
#include "app/core/states.h"

namespace tavro::app::core {

// ---- the questions ----
template <>
void carry_out(Core& app, const command::AnswerDiscard& c) {
  app.answer_discard(c.answer);
}
template <>
void carry_out(Core& app, const command::SetLayoutSwitchName& c) {
  auto& pending = app.states_mut().windows.layout_switch.pending;
  if (pending) pending->name = c.name;
}
template <>
void carry_out(Core& app, const command::AnswerLayoutSwitch& c) {
  app.answer_layout_switch(c.answer);
}

// ---- the small windows ----
template <>
void carry_out(Core& app, const command::SetUrlText& c) {
  app.set_url_text(c.text);
}
template <>
void carry_out(Core& app, const command::TakeUrlFocus& /*c*/) {
  (void)app.take_url_focus();
}
template <>
void carry_out(Core& app, const command::SetNewGameForm& c) {
  app.states_mut().windows.dialogs.new_game = c.form;
}
template <>
void carry_out(Core& app, const command::CreateNewGame& c) {
  if (auto game = forms::new_game::record(c.form))
    app.create_new_game(std::move(*game), forms::new_game::remembered_prefs(c.form));
}
template <>
void carry_out(Core& app, const command::Reanalyze& c) {
  app.reanalyze(c.request);
}
template <>
void carry_out(Core& app, const command::SetLayoutsName& c) {
  app.states_mut().windows.layouts_window.name = c.name;
}
template <>
void carry_out(Core& app, const command::RunLayoutsRequests& c) {
  (void)app.carry_out_layouts(c.requests);
}

// ---- the welcome screen, the find bar and the Count window ----
template <>
void carry_out(Core& app, const command::SetWelcomeChoices& c) {
  app.set_welcome_choices(c.choices);
}
template <>
void carry_out(Core& app, const command::FinishWelcome& c) {
  app.finish_welcome(c.answers);
}
template <>
void carry_out(Core& app, const command::FindBarStart& /*c*/) {
  app.states_mut().panels.find.reveal.reset();
  refresh_find(app);
}
template <>
void carry_out(Core& app, const command::FindBarQuery& c) {
  {
    FindState& s = app.states_mut().panels.find;
    s.search.query = c.query;
    s.search.focus_request = false;
    s.box_active = c.box_active;
  }
  refresh_find(app);
}
template <>
void carry_out(Core& app, const command::FindBarAnswer& c) {
  if (c.close) {
    close_find(app);
    return;
  }
  if (c.step) find_step(app, *c.step);
  hand_on_reveal(app);
}
template <>
void carry_out(Core& app, const command::SetCountChoice& c) {
  app.states_mut().board.count_tool.choice = c.choice;
}
template <>
void carry_out(Core& app, const command::ApplyAreaActions& c) {
  app.apply_area_actions(c.actions);
}

}  // namespace tavro::app::core
