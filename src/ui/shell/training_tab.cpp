// The Training tab: a spinner while the stored account is read; the sign-in page (the
// introduction, the link to make an account, the name and password fields, Sign in); or the
// signed-in page (the account with Sign out, games at once, when to contribute, the engine's
// output). The tab keeps nothing of its own beyond the typed form and the output's tail.
#include "ui/shell/training_tab.h"

#include <imgui.h>
#include <imgui_stdlib.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <variant>

#include "app/core/states.h"
#include "app/core/training_tab_state.h"
#include "app/engine_setup/window_rules.h"
#include "base/log.h"
#include "contribute/config.h"
#include "contribute/training.h"
#include "contribute/training_tab.h"
#include "i18n/localizer.h"
#include "services/feed.h"
#include "services/open_url.h"
#include "ui/frame/queries.h"
#include "ui/status/draw/status_draw.h"
#include "ui/toolkit/text_undo.h"
#include "ui/toolkit/theme.h"
#include "ui/toolkit/widgets.h"

namespace tavro::shell::passes {

namespace {
namespace tab = contribute::tab;
using app::TrainingTabState;
constexpr std::string_view TARGET = "training_tab";
// This width, NUMBER_WIDTH and GAP are sizes at zoom 1; the places that use them multiply by the
// zoom.
constexpr float FIELD_WIDTH = 180.0F;
constexpr float NUMBER_WIDTH = 90.0F;
constexpr float GAP = 8.0F;

// The password field as the toolkit knows it, from the last frame that drew it.
gui::Id& password_field() {
  // Held outside the page because sign_in and training_tab_hidden must name the field when they
  // clear its undo memory, and neither of them draws it. It is 0 until sign_in_page has drawn the
  // field once.
  static gui::Id field = 0;  // one window, on the interface thread
  return field;
}

// Overwrites the characters before dropping them, since clear() alone only sets the length to zero
// and leaves the bytes in the buffer. The volatile pointer keeps the compiler from removing writes
// whose result is never read.
void wipe(std::string& text) {
  volatile char* p = text.data();
  for (std::size_t i = 0; i < text.size(); ++i) p[i] = '\0';
  text.clear();
}

// Tells why a text field lost its activity. A field is also deactivated by Tab or by a click
// elsewhere, so sign_in_page pairs this with IsItemDeactivated to submit on Enter alone.
bool enter_pressed() {
  return ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_Enter)) ||
         ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_KeyPadEnter));
}

ImVec4 to_vec(gui::Color c) {
  const auto v = gui::to_imgui_vec(c);
  return {v[0], v[1], v[2], v[3]};
}

void coloured_label(gui::Context& ui, gui::Color colour, const std::string& text) {
  ImGui::PushStyleColor(ImGuiCol_Text, to_vec(colour));
  // A wrap position of 0 means the right edge of the window's content, so a long failure text
  // breaks into lines instead of running out of view.
  ImGui::PushTextWrapPos(0.0F);
  gui::label(ui, text);
  ImGui::PopTextWrapPos();
  ImGui::PopStyleColor();
}

// Draws an open arc whose start angle follows the clock, so nothing is stored between frames. At 6
// radians a second a full turn takes about 1.05 seconds.
void spinner(gui::Context& ui) {
  const float size = 12.0F * ui.zoom();
  const ImVec2 at = ImGui::GetCursorScreenPos();
  // Reserves the space in the layout. The position was read first, because this call moves the
  // cursor.
  ImGui::Dummy({size, size});
  const ImVec2 centre{at.x + size * 0.5F, at.y + size * 0.5F};
  // The remainder is taken in double before narrowing to float, so the angle stays fine-grained
  // however large the time has grown.
  const auto start = static_cast<float>(std::fmod(ImGui::GetTime() * 6.0, 2.0 * 3.14159265));
  ImDrawList* draw = ImGui::GetWindowDrawList();
  // The arc spans 4.2 radians, about 240 degrees, and the gap that is left makes the turning
  // visible. At zoom 1 the radius is 12 * 0.4 = 4.8.
  draw->PathArcTo(centre, size * 0.4F, start, start + 4.2F, 16);
  draw->PathStroke(ImGui::GetColorU32(ImGuiCol_Text), 0, 1.5F);
  // Asks for the next frame itself, about twenty a second, since the turning needs frames even
  // when there is no input.
  ui.request_repaint_after(std::chrono::milliseconds(50));
}

// A number field with − and + held to 1..max; true when the value changed.
bool number_field(gui::Context& ui, const char* id, const std::string& name, std::uint32_t& value,
                  std::uint32_t max) {
  ImGui::SetNextItemWidth(NUMBER_WIDTH * ui.zoom());
  const std::uint32_t step = 1;
  // The widget edits a copy, so the caller's value never holds a number outside the range, not
  // even for the length of this call.
  std::uint32_t v = value;
  (void)ImGui::InputScalar(id, ImGuiDataType_U32, &v, &step);
  gui::record_last_item(ui, gui::Role::TextField, name, true, true, std::to_string(v));
  // Typing and the − button can both leave the range. With value 1, pressing − gives 0, which is
  // clamped back to 1 and reported as no change. A value that comes in outside 1..max is pulled in
  // here too and counts as a change, without any action by the user.
  v = std::clamp<std::uint32_t>(v, 1, max);
  const bool changed = v != value;
  value = v;
  return changed;
}

// Draws the form straight onto the stored state and only reports what was asked for; training_tab
// does the signing in afterwards. It is shown for every account state other than Unknown and
// SignedIn, and message carries the last failure, if there is one.
tab::Outcome sign_in_page(gui::Context& ui, TrainingTabState& form,
                          const std::optional<std::string>& message) {
  const float z = ui.zoom();
  ImGui::PushTextWrapPos(0.0F);
  gui::label(ui, i18n::tr("training-intro"));
  ImGui::PopTextWrapPos();
  const std::string link = i18n::tr("training-create-account");
  ImGui::PushStyleColor(ImGuiCol_Text, to_vec(gui::theme_colors(ui).hyperlink));
  ImGui::TextUnformatted(link.c_str());
  ImGui::PopStyleColor();
  gui::record_last_item(ui, gui::Role::Button, link, true, true);
  if (ImGui::IsItemHovered()) ImGui::SetMouseCursor(ImGuiMouseCursor_Hand);
  if (ImGui::IsItemClicked()) {
    if (auto opened = services::open_url(std::string(contribute::TRAINING_SERVER_URL)); !opened)
      log::warn(TARGET, "the training site was not opened: " + services::to_string(opened.error()));
  }
  ImGui::Dummy({0, GAP * z});
  bool entered = false;
  if (ImGui::BeginTable("training_sign_in", 2, ImGuiTableFlags_SizingFixedFit)) {
    const std::string name = i18n::tr("training-name");
    const std::string password = i18n::tr("training-password");
    ImGui::TableNextRow();
    ImGui::TableNextColumn();
    gui::label(ui, name);
    ImGui::TableNextColumn();
    ImGui::SetNextItemWidth(FIELD_WIDTH * z);
    (void)ImGui::InputText("##training_name", &form.name);
    gui::record_last_item(ui, gui::Role::TextField, name, true, true, form.name);
    // Enter works from either field. It only sets a flag, because whether the form can be sent is
    // decided further down, once both fields have taken this frame's input.
    if (ImGui::IsItemDeactivated() && enter_pressed()) entered = true;
    ImGui::TableNextRow();
    ImGui::TableNextColumn();
    gui::label(ui, password);
    ImGui::TableNextColumn();
    ImGui::SetNextItemWidth(FIELD_WIDTH * z);
    (void)ImGui::InputText("##training_password", &form.password, ImGuiInputTextFlags_Password);
    // Must directly follow the password field, since it reads the id of the last item drawn.
    password_field() = gui::last_item_id();
    // The value recorded is an empty string, unlike the name field's, so the typed password does
    // not go into the record of the interface.
    gui::record_last_item(ui, gui::Role::TextField, password, true, true, "");
    if (ImGui::IsItemDeactivated() && enter_pressed()) entered = true;
    ImGui::EndTable();
  }
  // Whatever the user emptied leaves nothing behind in the field's undo memory either.
  if (form.password.empty()) gui::forget_text_field(password_field());
  // Worked out after the fields, so it judges the text as it stands in this frame.
  const bool can = tab::can_sign_in(form.name, form.password);
  const bool clicked = gui::button(ui, i18n::tr("training-sign-in"), can);
  if (message) coloured_label(ui, gui::theme_colors(ui).warning, *message);
  // Enter is held to the same condition as the button: with a form that cannot be sent, entered is
  // true but the result is still Nothing.
  return can && (clicked || entered) ? tab::Outcome::SignIn : tab::Outcome::Nothing;
}

// Brings the kept tail up to date from the engine's log and then draws it, with the error stream
// in the weak colour. A null log draws nothing. It is called only while the section is open, so
// the tail is not updated while the section is closed.
void log_view(gui::Context& ui, TrainingTabState& state, const engine::EngineLog* log) {
  if (log == nullptr) return;
  state.log.update(*log);
  const gui::Color weak = gui::theme_colors(ui).weak_text;
  for (const auto& line : state.log.lines()) {
    if (line.stream == engine::LogStream::Stderr) {
      ImGui::PushStyleColor(ImGuiCol_Text, to_vec(weak));
      gui::label(ui, line.text);
      ImGui::PopStyleColor();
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
  ImGui::PushFont(ui.font(gui::FontRole::Strong));
  gui::label(ui, title);
  ImGui::PopFont();
  const auto rows = tab::game_rows(training.games());
  if (rows.empty()) {
    // With no rows the table is skipped and a note may take its place. The function then returns
    // an empty optional, as it does when no button was pressed.
    const auto note =
        services::feed::empty_message(false, app.view().settings().contribute.running);
    if (note) coloured_label(ui, gui::theme_colors(ui).weak_text, *note);
    return open;
  }
  // EndTable may be called only when BeginTable returned true, which is why this path leaves
  // directly.
  if (!ImGui::BeginTable("training_games", 4, ImGuiTableFlags_SizingFixedFit)) return open;
  const std::string open_text = i18n::tr("training-open");
  for (const auto& row : rows) {
    // Every row's button has the same text, so the game's id is pushed to give each button an
    // identity of its own. Without it a click could not be told apart between rows.
    ImGui::PushID(row.id.c_str(), row.id.c_str() + row.id.size());
    ImGui::TableNextRow();
    ImGui::TableNextColumn();
    gui::label(ui, row.players);
    ImGui::TableNextColumn();
    gui::label(ui, row.moves);
    ImGui::TableNextColumn();
    std::string marks;
    // The separator goes in front of every mark but the first: marks a, b and c become "a · b ·
    // c".
    for (const auto& m : row.marks) marks += (marks.empty() ? "" : " · ") + m;
    ImGui::PushStyleColor(ImGuiCol_Text, to_vec(gui::theme_colors(ui).weak_text));
    gui::label(ui, marks);
    ImGui::PopStyleColor();
    ImGui::TableNextColumn();
    // Only copies the id. The game is opened by training_tab after the drawing is over, so the
    // rows are not acted on while they are being walked.
    if (gui::button(ui, open_text)) open = row.id;
    ImGui::PopID();
  }
  ImGui::EndTable();
  return open;
}

// Draws the account, the settings and the games, and changes nothing in the app itself: edits go
// into shown, a pressed Open into open_game and Sign out into the returned outcome. The caller
// compares and acts once the page is complete. It needs a non-null training controller, which
// training_tab has checked.
tab::Outcome signed_in_page(gui::Context& ui, app::App& app, TrainingTabState& state,
                            const std::string& account, const std::optional<std::string>& message,
                            tab::Shown& shown, std::optional<std::string>& open_game) {
  const contribute::Training& training = *app.training();
  const float z = ui.zoom();
  tab::Outcome outcome = tab::Outcome::Nothing;
  gui::label(ui, i18n::tr("training-signed-in", {{"name", account}}));
  ImGui::SameLine();
  if (gui::button(ui, i18n::tr("training-sign-out"))) outcome = tab::Outcome::SignOut;
  if (message) coloured_label(ui, gui::theme_colors(ui).warning, *message);
  ImGui::Dummy({0, GAP * z});
  // Games at once.
  const std::string games = i18n::tr("training-games");
  gui::label(ui, games);
  ImGui::SameLine();
  (void)number_field(ui, "##training_games", games, shown.games, contribute::GAMES_MAX);
  // Refers to the number field just drawn, so no other widget may come between the two.
  if (ImGui::IsItemHovered()) ImGui::SetTooltip("%s", i18n::tr("training-games.tooltip").c_str());
  // When to contribute.
  if (training.idle_supported()) {
    gui::label(ui, i18n::tr("training-when"));
    auto radio = [&](const std::string& text, settings::ContributeWhen value) {
      ImGui::SameLine();
      if (ImGui::RadioButton(text.c_str(), shown.when == value)) shown.when = value;
      gui::record_last_item(ui, gui::Role::CheckBox, text, true, true,
                            shown.when == value ? "checked" : "");
    };
    radio(i18n::tr("training-when-always"), settings::ContributeWhen::Always);
    radio(i18n::tr("training-when-idle"), settings::ContributeWhen::Idle);
    if (ImGui::IsItemHovered())
      ImGui::SetTooltip("%s", i18n::tr("training-when-idle.tooltip").c_str());
    // Reads the choice after the radio buttons have run, so the minutes field appears in the same
    // frame in which Idle is picked.
    if (shown.when == settings::ContributeWhen::Idle) {
      ImGui::SameLine();
      gui::label(ui, i18n::tr("training-idle-after"));
      ImGui::SameLine();
      // Built before the field is drawn, as the name it is recorded under. The visible label below
      // is built again, because the number may have changed in between.
      const std::string unit = i18n::tr("training-idle-minutes", {{"minutes", shown.idle_minutes}});
      (void)number_field(ui, "##training_idle_minutes", unit, shown.idle_minutes,
                         contribute::IDLE_MINUTES_MAX);
      ImGui::SameLine();
      gui::label(ui, i18n::tr("training-idle-minutes", {{"minutes", shown.idle_minutes}}));
    }
  }
  ImGui::Dummy({0, GAP * z});
  open_game = games_list(ui, app.view(), training);
  ImGui::Dummy({0, GAP * z});
  const std::string title = i18n::tr("training-log");
  // The part after ### alone makes the widget's identity, so the section stays open or closed when
  // the translated title changes.
  const bool open = ImGui::CollapsingHeader((title + "###training_log").c_str());
  gui::record_last_item(ui, gui::Role::Heading, title, true, true, open ? "open" : "closed");
  // A smart pointer returned by value lives until the end of this statement, so the raw pointer
  // stays valid for the whole call.
  if (open) log_view(ui, state, training.engine_output().get());
  return outcome;
}

void sign_in(app::App& app, TrainingTabState& state) {
  // The fields are emptied and the typed password leaves no copy here: one copy goes to the job.
  std::string name = std::exchange(state.name, std::string());
  // Copied rather than moved: a move normally leaves the source empty, and wipe overwrites only
  // size() characters, so it would have nothing left to overwrite.
  std::string password = state.password;
  wipe(state.password);
  gui::forget_text_field(password_field());
  auto view = app.training_app();
  // The password is passed without std::move, unlike the name, so the local string still holds its
  // text when the call returns and the wipe below can erase it.
  app.training()->sign_in(view, std::move(name), password);
  wipe(password);
}

}  // namespace

// Runs in two phases. First the page for the account's state is drawn and fills shown, outcome and
// open_game; then the results are carried out in order: sign-in, settings, sign-out, opening a
// game. While the account is Unknown only the spinner is drawn, and without a controller nothing
// is.
void training_tab(gui::Context& ui, app::App& app) {
  contribute::Training* training = app.training();
  if (training == nullptr) return;
  if (std::holds_alternative<contribute::account_state::Unknown>(training->account())) {
    spinner(ui);
    return;
  }
  const auto message = training->failure_text();
  // Two copies of the settings are held: the page edits shown, and before stays as it was.
  // Comparing them later finds any edit without each widget having to report one.
  const tab::Shown before = tab::shown_settings(app.view().settings().contribute);
  tab::Shown shown = before;
  tab::Outcome outcome = tab::Outcome::Nothing;
  std::optional<std::string> open_game;
  {
    // The block keeps the mutable reference to the state from living on into the calls below that
    // change settings and the run.
    TrainingTabState& state = app.states_mut().training_tab;
    if (const auto* signed_in =
            std::get_if<contribute::account_state::SignedIn>(&training->account())) {
      outcome = signed_in_page(ui, app, state, signed_in->name, message, shown, open_game);
    } else {
      outcome = sign_in_page(ui, state, message);
    }
    if (outcome == tab::Outcome::SignIn) sign_in(app, state);
  }
  if (shown != before) {
    bool redecide = false;
    // The lambda sets redecide, which is read right after the call, so this relies on
    // change_settings running it before returning.
    app.change_settings(
        [&](settings::Settings& s) { redecide = tab::write_back(s.contribute, before, shown); });
    if (redecide) {
      auto view = app.training_app();
      training->update_run(view);
    }
  }
  if (outcome == tab::Outcome::SignOut) {
    auto view = app.training_app();
    training->sign_out(view);
  }
  // Comes last because it moves the id out of open_game.
  if (open_game) {
    auto view = app.training_app();
    training->handle_event(view, contribute::training_event::OpenGame{std::move(*open_game)});
  }
}

// Does its work only when a password was typed, so the mutable state is not asked for otherwise.
// An empty password needs nothing here: sign_in_page already clears the undo memory in any frame
// that finds the field empty.
void training_tab_hidden(app::App& app) {
  if (app.view().states().training_tab.password.empty()) return;
  wipe(app.states_mut().training_tab.password);
  gui::forget_text_field(password_field());
}

// Draws the entry as a small window of its own, placed over the stored rectangle of the menu bar.
// It shows only for a signed-in account with contributing wished for, with no focus in the main
// tree and once the bar's rectangle is known.
void training_button(FrameScope& scope) {
  app::App& app = scope.app;
  gui::Context& ui = scope.ui;
  contribute::Training* training = app.training();
  if (training == nullptr || !app.view().settings().contribute.running) return;
  if (!std::holds_alternative<contribute::account_state::SignedIn>(training->account())) return;
  if (app.windows().main_tree().focus()) return;
  const auto bar = menu_bar::stored_rect(ui);
  if (!bar) return;
  const float z = ui.zoom();
  // Left of the engine's indicator, which stands at the bar's right end.
  const float right = bar->max.x - status::draw::INDICATOR_SIZE * z - 12 * z;
  const float height = ImGui::GetFrameHeight();
  // With the pivot (1, 0) the x is the window's right edge, so the auto-sized window widens to the
  // left as the status grows. The max keeps it from rising above the bar's top when the bar is
  // lower than a frame.
  ImGui::SetNextWindowPos(
      ImVec2(right, bar->min.y + std::max(0.0F, (bar->max.y - bar->min.y - height) / 2)),
      ImGuiCond_Always, ImVec2(1, 0));
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
  const ImGuiWindowFlags flags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove |
                                 ImGuiWindowFlags_NoSavedSettings |
                                 ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoBackground |
                                 ImGuiWindowFlags_NoFocusOnAppearing;
  const bool shown = ImGui::Begin("##training_bar", nullptr, flags);
  // Begin has already used the padding, and the pop must happen on both paths to keep the style
  // stack balanced.
  ImGui::PopStyleVar();
  if (shown) {
    const std::string text = training->status(app.training_app());
    ImGui::PushStyleColor(ImGuiCol_Button, ImVec4(0, 0, 0, 0));
    const bool clicked = ImGui::SmallButton(text.c_str());
    ImGui::PopStyleColor();
    gui::record_last_item(ui, gui::Role::Button, text, true, true);
    if (ImGui::IsItemHovered()) ImGui::SetTooltip("%s", i18n::tr("training-bar-open").c_str());
    if (clicked) {
      app.run_command(
          app::command::EngineSetup{static_cast<std::uint8_t>(engine_setup::Tab::Training)});
    }
  }
  // Begin needs its End even when it returned false, so this stays outside the block.
  ImGui::End();
}

}  // namespace tavro::shell::passes
