// The Training tab: a spinner while the stored account is read; the sign-in page (the
// introduction, the link to make an account, the name and password fields, Sign in); or the
// signed-in page (the account with Sign out, games at once, when to contribute, the engine's
// output). The tab keeps nothing of its own beyond the typed form and the output's tail.
#include "ui/windows/engine_setup/training_tab.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <variant>

#include "app/core/command.h"
#include "base/log.h"
#include "contribute/config.h"
#include "contribute/training.h"
#include "contribute/training_tab.h"
#include "i18n/localizer.h"
#include "services/feed.h"
#include "services/open_url.h"
#include "ui/toolkit/form_keys.h"
#include "ui/toolkit/imm.h"
#include "ui/toolkit/text_undo.h"
#include "ui/toolkit/theme.h"
#include "ui/toolkit/widgets.h"
#include "ui/widgets/busy_line.h"

namespace tavro::ui::windows::engine_setup {

namespace {
namespace tab = contribute::tab;
constexpr std::string_view TRAINING_TAB_TARGET = "training_tab";
constexpr float FIELD_WIDTH = 180.0F;
constexpr float NUMBER_WIDTH = 90.0F;
constexpr float GAP = 8.0F;

// The password field as the toolkit knows it, from the last frame that drew it.
toolkit::Id& password_field() {
  // The id stays 0 until the sign-in page first draws the field. It is kept because `sign_in` and
  // `training_tab_hidden` need it outside the table, where the field's id can no longer be read as
  // the last item's.
  static toolkit::Id field = 0;  // one window, on the interface thread
  return field;
}

// Overwrites the characters before clearing, since `clear` alone only sets the length to 0 and
// leaves the old bytes in the buffer. The volatile pointer keeps the compiler from dropping writes
// that nothing reads afterwards. The loop must run before `clear`, while `size()` still counts the
// text.
void wipe(std::string& text) {
  volatile char* p = text.data();
  for (std::size_t i = 0; i < text.size(); ++i) p[i] = '\0';
  text.clear();
}

// A wrap position of 0 wraps at the window's right edge, so a long failure message grows downwards
// instead of being cut off. Both pushes are undone here, so the caller's style is unchanged.
void coloured_label(toolkit::Context& ui, toolkit::Color colour, const std::string& text) {
  toolkit::push_style_color(toolkit::StyleColor::Text, toolkit::style_vec(colour));
  toolkit::push_text_wrap_pos(0.0F);
  toolkit::label(ui, text);
  toolkit::pop_text_wrap_pos();
  toolkit::pop_style_color();
}

void spinner(toolkit::Context& ui) {
  const float size = 12.0F * ui.zoom();
  widgets::widgets::spinner(size, 1.5F);
  // Asks for another frame in 50 ms, about 20 a second, so that the spinner keeps turning while no
  // input arrives.
  ui.request_repaint_after(std::chrono::milliseconds(50));
}

// A number field with − and + held to 1..max; true when the value changed.
bool number_field(toolkit::Context& ui, const char* id, const std::string& name,
                  std::uint32_t& value, std::uint32_t max) {
  toolkit::set_next_item_width(NUMBER_WIDTH * ui.zoom());
  const std::uint32_t step = 1;
  // The edit goes to a copy, so `value` never holds an out-of-range number, even for a moment.
  std::uint32_t v = value;
  (void)toolkit::input_scalar(id, toolkit::DataType::U32, &v, &step);
  toolkit::record_last_item(ui, toolkit::Role::TextField, name, true, true, std::to_string(v));
  // With a max of 8, a typed 0 becomes 1 and a typed 50 becomes 8. A value that came in out of
  // range is corrected too, and then counts as changed without any edit.
  v = std::clamp<std::uint32_t>(v, 1, max);
  const bool changed = v != value;
  value = v;
  return changed;
}

// Edits `form` in place and answers SignIn or Nothing. It pushes no command itself: `training_tab`
// acts on the answer once the page is drawn.
contribute::tab::Outcome sign_in_page(toolkit::Context& ui, TrainingTabState& form,
                                      const std::optional<std::string>& message) {
  const float z = ui.zoom();
  toolkit::push_text_wrap_pos(0.0F);
  toolkit::label(ui, i18n::tr("training-intro"));
  toolkit::pop_text_wrap_pos();
  const std::string link = i18n::tr("training-create-account");
  toolkit::push_style_color(toolkit::StyleColor::Text,
                            toolkit::style_vec(toolkit::theme_colors(ui).hyperlink));
  toolkit::text_unformatted(link.c_str());
  toolkit::pop_style_color();
  // The link is drawn as plain text, so it is recorded as a button here for it to be found and
  // read out as something to press.
  toolkit::record_last_item(ui, toolkit::Role::Button, link, true, true);
  if (toolkit::is_item_hovered()) toolkit::set_mouse_cursor(toolkit::MouseCursor::Hand);
  if (toolkit::is_item_clicked()) {
    // A failure to open the site is only logged; the page shows nothing of it and the form stays
    // as typed.
    if (auto opened = services::open_url(std::string(contribute::TRAINING_SERVER_URL)); !opened)
      base::log::warn(TRAINING_TAB_TARGET,
                      "the training site was not opened: " + services::to_string(opened.error()));
  }
  toolkit::dummy({0, GAP * z});
  bool entered = false;
  if (toolkit::begin_table("training_sign_in", 2, toolkit::TableFlags::SizingFixedFit)) {
    const std::string name = i18n::tr("training-name");
    const std::string password = i18n::tr("training-password");
    toolkit::table_next_row();
    toolkit::table_next_column();
    toolkit::label(ui, name);
    toolkit::table_next_column();
    toolkit::set_next_item_width(FIELD_WIDTH * z);
    (void)toolkit::input_text("##training_name", &form.name);
    toolkit::record_last_item(ui, toolkit::Role::TextField, name, true, true, form.name);
    // Enter ends the edit, so losing the keyboard in the same frame as the key press means the
    // user confirmed. Leaving the field by Tab or a click does not sign in.
    if (toolkit::is_item_deactivated() && toolkit::enter_pressed()) entered = true;
    toolkit::table_next_row();
    toolkit::table_next_column();
    toolkit::label(ui, password);
    toolkit::table_next_column();
    toolkit::set_next_item_width(FIELD_WIDTH * z);
    (void)toolkit::input_text("##training_password", &form.password,
                              toolkit::InputTextFlags::Password);
    // Must directly follow the password field, because the next item drawn replaces the last
    // item's id.
    password_field() = toolkit::last_item_id();
    // The recorded value is left empty on purpose: the typed password must not be copied into the
    // accessibility record, unlike the name above.
    toolkit::record_last_item(ui, toolkit::Role::TextField, password, true, true, "");
    if (toolkit::is_item_deactivated() && toolkit::enter_pressed()) entered = true;
    toolkit::end_table();
  }
  // Whatever the user emptied leaves nothing behind in the field's undo memory either.
  if (form.password.empty()) toolkit::forget_text_field(password_field());
  // Worked out after both fields are drawn, so it judges this frame's text. It also guards Enter
  // below: pressing Enter in an incomplete form gives Nothing.
  const bool can = contribute::tab::can_sign_in(form.name, form.password);
  const bool clicked = toolkit::button(ui, i18n::tr("training-sign-in"), can);
  if (message) coloured_label(ui, toolkit::theme_colors(ui).warning, *message);
  return can && (clicked || entered) ? contribute::tab::Outcome::SignIn
                                     : contribute::tab::Outcome::Nothing;
}

void log_view(toolkit::Context& ui, TrainingTabState& state, const engine::EngineLog* log) {
  if (log == nullptr) return;
  // Reached only while the log section is unfolded, so the tail is not brought up to date while it
  // is folded.
  state.log.update(*log);
  const toolkit::Color weak = toolkit::theme_colors(ui).weak_text;
  for (const auto& line : state.log.lines()) {
    if (line.stream == engine::LogStream::Stderr) {
      toolkit::push_style_color(toolkit::StyleColor::Text, toolkit::style_vec(weak));
      toolkit::label(ui, line.text);
      toolkit::pop_style_color();
    } else {
      toolkit::label(ui, line.text);
    }
  }
}

// The run's games, each with Open; the id of the one whose Open was pressed.
std::optional<std::string> games_list(toolkit::Context& ui, const app::core::View& app,
                                      const contribute::Training& training) {
  std::optional<std::string> open;
  const std::string title = i18n::tr("training-window-title");
  toolkit::push_font(ui.font(toolkit::FontRole::Strong));
  toolkit::label(ui, title);
  toolkit::pop_font();
  const auto rows = contribute::tab::game_rows(training.games());
  if (rows.empty()) {
    // The note depends on whether contributing is running, and there may be none, in which case
    // only the title is shown.
    const auto note = services::feed::empty_message(false, app.settings().contribute.running);
    if (note) coloured_label(ui, toolkit::theme_colors(ui).weak_text, *note);
    return open;
  }
  if (!toolkit::begin_table("training_games", 4, toolkit::TableFlags::SizingFixedFit)) return open;
  const std::string open_text = i18n::tr("training-open");
  for (const auto& row : rows) {
    // Every row's button has the same label, so the game's id is pushed to tell them apart.
    // Without it the presses of different rows would clash.
    toolkit::push_id(row.id.c_str(), row.id.c_str() + row.id.size());
    toolkit::table_next_row();
    toolkit::table_next_column();
    toolkit::label(ui, row.players);
    toolkit::table_next_column();
    toolkit::label(ui, row.moves);
    toolkit::table_next_column();
    std::string marks;
    // The separator goes only between marks: "a" and "b" give "a · b", and a single mark stands
    // alone.
    for (const auto& m : row.marks) marks += (marks.empty() ? "" : " · ") + m;
    toolkit::push_style_color(toolkit::StyleColor::Text,
                              toolkit::style_vec(toolkit::theme_colors(ui).weak_text));
    toolkit::label(ui, marks);
    toolkit::pop_style_color();
    toolkit::table_next_column();
    // The id is copied, because `rows` is gone when the function returns.
    if (toolkit::button(ui, open_text)) open = row.id;
    toolkit::pop_id();
  }
  toolkit::end_table();
  return open;
}

// Edits reach the caller through `shown` and `open_game`; the return value tells only whether Sign
// out was pressed. The controller is dereferenced unchecked, so the caller must have ruled out
// null, as `training_tab` does.
contribute::tab::Outcome signed_in_page(toolkit::Context& ui, const app::core::View& app,
                                        TrainingTabState& state, const std::string& account,
                                        const std::optional<std::string>& message,
                                        contribute::tab::Shown& shown,
                                        std::optional<std::string>& open_game) {
  const contribute::Training& training = *app.training().controller;
  const float z = ui.zoom();
  contribute::tab::Outcome outcome = contribute::tab::Outcome::Nothing;
  toolkit::label(ui, i18n::tr("training-signed-in", {{"name", account}}));
  toolkit::same_line();
  if (toolkit::button(ui, i18n::tr("training-sign-out")))
    outcome = contribute::tab::Outcome::SignOut;
  if (message) coloured_label(ui, toolkit::theme_colors(ui).warning, *message);
  toolkit::dummy({0, GAP * z});
  // Games at once.
  const std::string games = i18n::tr("training-games");
  toolkit::label(ui, games);
  toolkit::same_line();
  (void)number_field(ui, "##training_games", games, shown.games, contribute::GAMES_MAX);
  if (toolkit::is_item_hovered())
    toolkit::set_tooltip("%s", i18n::tr("training-games.tooltip").c_str());
  // When to contribute.
  if (training.idle_supported()) {
    toolkit::label(ui, i18n::tr("training-when"));
    // Each choice first joins the current line, so both follow the label. The state is recorded
    // after the click is applied, so a choice just clicked is already reported as checked.
    auto radio = [&](const std::string& text, tavro::settings::ContributeWhen value) {
      toolkit::same_line();
      if (toolkit::radio_button(text.c_str(), shown.when == value)) shown.when = value;
      toolkit::record_last_item(ui, toolkit::Role::CheckBox, text, true, true,
                                shown.when == value ? "checked" : "");
    };
    radio(i18n::tr("training-when-always"), tavro::settings::ContributeWhen::Always);
    radio(i18n::tr("training-when-idle"), tavro::settings::ContributeWhen::Idle);
    // The hover test refers to the last item drawn, so it has to stay right after the idle choice.
    if (toolkit::is_item_hovered())
      toolkit::set_tooltip("%s", i18n::tr("training-when-idle.tooltip").c_str());
    // Reads the choice after the radio buttons ran, so the minutes field appears in the same frame
    // in which idle is picked.
    if (shown.when == tavro::settings::ContributeWhen::Idle) {
      toolkit::same_line();
      toolkit::label(ui, i18n::tr("training-idle-after"));
      toolkit::same_line();
      const std::string unit = i18n::tr("training-idle-minutes", {{"minutes", shown.idle_minutes}});
      (void)number_field(ui, "##training_idle_minutes", unit, shown.idle_minutes,
                         contribute::IDLE_MINUTES_MAX);
      toolkit::same_line();
      // The text is looked up again rather than reusing `unit`, which was made before the edit.
      // When 1 is raised to 2, the words shown already fit 2.
      toolkit::label(ui, i18n::tr("training-idle-minutes", {{"minutes", shown.idle_minutes}}));
    }
  }
  toolkit::dummy({0, GAP * z});
  open_game = games_list(ui, app, training);
  toolkit::dummy({0, GAP * z});
  const std::string title = i18n::tr("training-log");
  // The part after ### alone makes the header's id, so the section stays open or folded when the
  // translated title changes.
  const bool open = toolkit::collapsing_header((title + "###training_log").c_str());
  toolkit::record_last_item(ui, toolkit::Role::Heading, title, true, true,
                            open ? "open" : "closed");
  if (open) log_view(ui, state, training.engine_output().get());
  return outcome;
}

void sign_in(app::core::CommandSink& commands, TrainingTabState& state) {
  // The fields are emptied and the typed password leaves no copy here: the command carries the
  // one copy on to the job, and zeroes it when it goes.
  app::training::SignIn signing{std::exchange(state.name, std::string()),
                                app::training::SecretText(state.password)};
  // Comes after the command has taken the password; wiping first would send an empty one. The
  // field's undo memory is a separate store and is dropped next.
  wipe(state.password);
  toolkit::forget_text_field(password_field());
  commands.push(std::move(signing));
}

}  // namespace

void training_tab(toolkit::Context& ui, const app::core::View& app,
                  app::core::CommandSink& commands, TrainingTabState& state) {
  const contribute::Training* training = app.training().controller;
  if (training == nullptr) return;
  // While the account is unknown neither page is drawn and no command is pushed, so the sign-in
  // form does not flash up for a user who is already signed in.
  if (std::holds_alternative<contribute::account_state::Unknown>(training->account())) {
    spinner(ui);
    return;
  }
  const auto message = training->failure_text();
  // The page edits a copy and the original is kept to compare with. Raising the games from 2 to 3
  // pushes one SetChoices holding both states, so its receiver can tell which setting changed.
  const contribute::tab::Shown before = contribute::tab::shown_settings(app.settings().contribute);
  contribute::tab::Shown shown = before;
  contribute::tab::Outcome outcome = contribute::tab::Outcome::Nothing;
  std::optional<std::string> open_game;
  if (const auto* signed_in =
          std::get_if<contribute::account_state::SignedIn>(&training->account())) {
    outcome = signed_in_page(ui, app, state, signed_in->name, message, shown, open_game);
  } else {
    // Covers every account state other than Unknown and SignedIn. This page leaves `shown` and
    // `open_game` untouched, so only SignIn can follow from it.
    outcome = sign_in_page(ui, state, message);
  }
  if (outcome == contribute::tab::Outcome::SignIn) sign_in(commands, state);
  // Pushed before SignOut, so an edit made in the same frame is queued ahead of the signing out.
  if (shown != before) commands.push(app::training::SetChoices{before, shown});
  if (outcome == contribute::tab::Outcome::SignOut) commands.push(app::training::SignOut{});
  if (open_game) commands.push(app::training::OpenGame{std::move(*open_game)});
}

void training_tab_hidden(TrainingTabState& state) {
  // Nothing is left to do for an empty password: the sign-in page drops the undo memory in any
  // frame where the field is empty, and `sign_in` does so on sending. The typed name is kept for
  // the next showing.
  if (state.password.empty()) return;
  wipe(state.password);
  toolkit::forget_text_field(password_field());
}

}  // namespace tavro::ui::windows::engine_setup
