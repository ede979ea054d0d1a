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
#include "app/core/states.h"
#include "base/log.h"
#include "contribute/config.h"
#include "contribute/training.h"
#include "contribute/training_tab.h"
#include "i18n/localizer.h"
#include "services/feed.h"
#include "services/open_url.h"
#include "ui/toolkit/imm.h"
#include "ui/toolkit/text_undo.h"
#include "ui/toolkit/theme.h"
#include "ui/toolkit/widgets.h"
#include "ui/widgets/busy_line.h"

namespace tavro::engine_setup_ui {

namespace {
namespace tab = contribute::tab;
constexpr std::string_view TARGET = "training_tab";
constexpr float FIELD_WIDTH = 180.0F;
constexpr float NUMBER_WIDTH = 90.0F;
constexpr float GAP = 8.0F;

// The password field as the toolkit knows it, from the last frame that drew it.
gui::Id& password_field() {
  static gui::Id field = 0;  // one window, on the interface thread
  return field;
}

void wipe(std::string& text) {
  volatile char* p = text.data();
  for (std::size_t i = 0; i < text.size(); ++i) p[i] = '\0';
  text.clear();
}

bool enter_pressed() {
  return gui::is_key_pressed(gui::key_index(gui::NamedKey::Enter)) ||
         gui::is_key_pressed(gui::key_index(gui::NamedKey::KeyPadEnter));
}

gui::Vec4 to_vec(gui::Color c) {
  const auto v = gui::to_imgui_vec(c);
  return {v[0], v[1], v[2], v[3]};
}

void coloured_label(gui::Context& ui, gui::Color colour, const std::string& text) {
  gui::push_style_color(gui::StyleColor::Text, to_vec(colour));
  gui::push_text_wrap_pos(0.0F);
  gui::label(ui, text);
  gui::pop_text_wrap_pos();
  gui::pop_style_color();
}

void spinner(gui::Context& ui) {
  const float size = 12.0F * ui.zoom();
  panels::widgets::spinner(size, 1.5F);
  ui.request_repaint_after(std::chrono::milliseconds(50));
}

// A number field with − and + held to 1..max; true when the value changed.
bool number_field(gui::Context& ui, const char* id, const std::string& name, std::uint32_t& value,
                  std::uint32_t max) {
  gui::set_next_item_width(NUMBER_WIDTH * ui.zoom());
  const std::uint32_t step = 1;
  std::uint32_t v = value;
  (void)gui::input_scalar(id, gui::DataType::U32, &v, &step);
  gui::record_last_item(ui, gui::Role::TextField, name, true, true, std::to_string(v));
  v = std::clamp<std::uint32_t>(v, 1, max);
  const bool changed = v != value;
  value = v;
  return changed;
}

tab::Outcome sign_in_page(gui::Context& ui, TrainingTabState& form,
                          const std::optional<std::string>& message) {
  const float z = ui.zoom();
  gui::push_text_wrap_pos(0.0F);
  gui::label(ui, i18n::tr("training-intro"));
  gui::pop_text_wrap_pos();
  const std::string link = i18n::tr("training-create-account");
  gui::push_style_color(gui::StyleColor::Text, to_vec(gui::theme_colors(ui).hyperlink));
  gui::text_unformatted(link.c_str());
  gui::pop_style_color();
  gui::record_last_item(ui, gui::Role::Button, link, true, true);
  if (gui::is_item_hovered()) gui::set_mouse_cursor(gui::MouseCursor::Hand);
  if (gui::is_item_clicked()) {
    if (auto opened = services::open_url(std::string(contribute::TRAINING_SERVER_URL)); !opened)
      log::warn(TARGET, "the training site was not opened: " + services::to_string(opened.error()));
  }
  gui::dummy({0, GAP * z});
  bool entered = false;
  if (gui::begin_table("training_sign_in", 2, gui::TableFlags::SizingFixedFit)) {
    const std::string name = i18n::tr("training-name");
    const std::string password = i18n::tr("training-password");
    gui::table_next_row();
    gui::table_next_column();
    gui::label(ui, name);
    gui::table_next_column();
    gui::set_next_item_width(FIELD_WIDTH * z);
    (void)gui::input_text("##training_name", &form.name);
    gui::record_last_item(ui, gui::Role::TextField, name, true, true, form.name);
    if (gui::is_item_deactivated() && enter_pressed()) entered = true;
    gui::table_next_row();
    gui::table_next_column();
    gui::label(ui, password);
    gui::table_next_column();
    gui::set_next_item_width(FIELD_WIDTH * z);
    (void)gui::input_text("##training_password", &form.password, gui::InputTextFlags::Password);
    password_field() = gui::last_item_id();
    gui::record_last_item(ui, gui::Role::TextField, password, true, true, "");
    if (gui::is_item_deactivated() && enter_pressed()) entered = true;
    gui::end_table();
  }
  // Whatever the user emptied leaves nothing behind in the field's undo memory either.
  if (form.password.empty()) gui::forget_text_field(password_field());
  const bool can = tab::can_sign_in(form.name, form.password);
  const bool clicked = gui::button(ui, i18n::tr("training-sign-in"), can);
  if (message) coloured_label(ui, gui::theme_colors(ui).warning, *message);
  return can && (clicked || entered) ? tab::Outcome::SignIn : tab::Outcome::Nothing;
}

void log_view(gui::Context& ui, TrainingTabState& state, const engine::EngineLog* log) {
  if (log == nullptr) return;
  state.log.update(*log);
  const gui::Color weak = gui::theme_colors(ui).weak_text;
  for (const auto& line : state.log.lines()) {
    if (line.stream == engine::LogStream::Stderr) {
      gui::push_style_color(gui::StyleColor::Text, to_vec(weak));
      gui::label(ui, line.text);
      gui::pop_style_color();
    } else {
      gui::label(ui, line.text);
    }
  }
}

// The run's games, each with Open; the id of the one whose Open was pressed.
std::optional<std::string> games_list(gui::Context& ui, const app::View& app,
                                      const contribute::Training& training) {
  std::optional<std::string> open;
  const std::string title = i18n::tr("training-window-title");
  gui::push_font(ui.font(gui::FontRole::Strong));
  gui::label(ui, title);
  gui::pop_font();
  const auto rows = tab::game_rows(training.games());
  if (rows.empty()) {
    const auto note = services::feed::empty_message(false, app.settings().contribute.running);
    if (note) coloured_label(ui, gui::theme_colors(ui).weak_text, *note);
    return open;
  }
  if (!gui::begin_table("training_games", 4, gui::TableFlags::SizingFixedFit)) return open;
  const std::string open_text = i18n::tr("training-open");
  for (const auto& row : rows) {
    gui::push_id(row.id.c_str(), row.id.c_str() + row.id.size());
    gui::table_next_row();
    gui::table_next_column();
    gui::label(ui, row.players);
    gui::table_next_column();
    gui::label(ui, row.moves);
    gui::table_next_column();
    std::string marks;
    for (const auto& m : row.marks) marks += (marks.empty() ? "" : " · ") + m;
    gui::push_style_color(gui::StyleColor::Text, to_vec(gui::theme_colors(ui).weak_text));
    gui::label(ui, marks);
    gui::pop_style_color();
    gui::table_next_column();
    if (gui::button(ui, open_text)) open = row.id;
    gui::pop_id();
  }
  gui::end_table();
  return open;
}

tab::Outcome signed_in_page(gui::Context& ui, const app::View& app, TrainingTabState& state,
                            const std::string& account, const std::optional<std::string>& message,
                            tab::Shown& shown, std::optional<std::string>& open_game) {
  const contribute::Training& training = *app.training();
  const float z = ui.zoom();
  tab::Outcome outcome = tab::Outcome::Nothing;
  gui::label(ui, i18n::tr("training-signed-in", {{"name", account}}));
  gui::same_line();
  if (gui::button(ui, i18n::tr("training-sign-out"))) outcome = tab::Outcome::SignOut;
  if (message) coloured_label(ui, gui::theme_colors(ui).warning, *message);
  gui::dummy({0, GAP * z});
  // Games at once.
  const std::string games = i18n::tr("training-games");
  gui::label(ui, games);
  gui::same_line();
  (void)number_field(ui, "##training_games", games, shown.games, contribute::GAMES_MAX);
  if (gui::is_item_hovered()) gui::set_tooltip("%s", i18n::tr("training-games.tooltip").c_str());
  // When to contribute.
  if (training.idle_supported()) {
    gui::label(ui, i18n::tr("training-when"));
    auto radio = [&](const std::string& text, settings::ContributeWhen value) {
      gui::same_line();
      if (gui::radio_button(text.c_str(), shown.when == value)) shown.when = value;
      gui::record_last_item(ui, gui::Role::CheckBox, text, true, true,
                            shown.when == value ? "checked" : "");
    };
    radio(i18n::tr("training-when-always"), settings::ContributeWhen::Always);
    radio(i18n::tr("training-when-idle"), settings::ContributeWhen::Idle);
    if (gui::is_item_hovered())
      gui::set_tooltip("%s", i18n::tr("training-when-idle.tooltip").c_str());
    if (shown.when == settings::ContributeWhen::Idle) {
      gui::same_line();
      gui::label(ui, i18n::tr("training-idle-after"));
      gui::same_line();
      const std::string unit = i18n::tr("training-idle-minutes", {{"minutes", shown.idle_minutes}});
      (void)number_field(ui, "##training_idle_minutes", unit, shown.idle_minutes,
                         contribute::IDLE_MINUTES_MAX);
      gui::same_line();
      gui::label(ui, i18n::tr("training-idle-minutes", {{"minutes", shown.idle_minutes}}));
    }
  }
  gui::dummy({0, GAP * z});
  open_game = games_list(ui, app, training);
  gui::dummy({0, GAP * z});
  const std::string title = i18n::tr("training-log");
  const bool open = gui::collapsing_header((title + "###training_log").c_str());
  gui::record_last_item(ui, gui::Role::Heading, title, true, true, open ? "open" : "closed");
  if (open) log_view(ui, state, training.engine_output().get());
  return outcome;
}

void sign_in(app::CommandSink& commands, TrainingTabState& state) {
  // The fields are emptied and the typed password leaves no copy here: the command carries the
  // one copy on to the job, and zeroes it when it goes.
  app::command::SignInTraining signing{std::exchange(state.name, std::string()),
                                       app::command::SecretText(state.password)};
  wipe(state.password);
  gui::forget_text_field(password_field());
  commands.push(std::move(signing));
}

}  // namespace

void training_tab(gui::Context& ui, const app::View& app, app::CommandSink& commands,
                  TrainingTabState& state) {
  const contribute::Training* training = app.training();
  if (training == nullptr) return;
  if (std::holds_alternative<contribute::account_state::Unknown>(training->account())) {
    spinner(ui);
    return;
  }
  const auto message = training->failure_text();
  const tab::Shown before = tab::shown_settings(app.settings().contribute);
  tab::Shown shown = before;
  tab::Outcome outcome = tab::Outcome::Nothing;
  std::optional<std::string> open_game;
  if (const auto* signed_in =
          std::get_if<contribute::account_state::SignedIn>(&training->account())) {
    outcome = signed_in_page(ui, app, state, signed_in->name, message, shown, open_game);
  } else {
    outcome = sign_in_page(ui, state, message);
  }
  if (outcome == tab::Outcome::SignIn) sign_in(commands, state);
  if (shown != before) commands.push(app::command::SetTrainingChoices{before, shown});
  if (outcome == tab::Outcome::SignOut) commands.push(app::command::SignOutTraining{});
  if (open_game) commands.push(app::command::OpenTrainingGame{std::move(*open_game)});
}

void training_tab_hidden(TrainingTabState& state) {
  if (state.password.empty()) return;
  wipe(state.password);
  gui::forget_text_field(password_field());
}

}  // namespace tavro::engine_setup_ui
