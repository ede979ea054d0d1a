// The Training tab of the Engine & Model window through whole frames: signing in from the form
// (the name trimmed, both fields emptied, the password's undo memory gone), the settings as shown
// and as stored, the run re-decided in the frame the when choice or the minutes change, Sign out
// stopping contributing before the login is forgotten, and only the newest output lines drawn.
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "app/harness/harness.h"
#include "contribute/report_builder.h"
#include "contribute/training.h"
#include "support/gui_harness.h"
#include "ui/shell/app_client.h"
#include "ui/shell/interface_states.h"
#include "ui/toolkit/text_undo.h"
#include "ui/windows/engine_setup/training_tab_state.h"

namespace tavro::ui::shell {
namespace {

using gui_testing::GuiHarness;
namespace account = contribute::account_state;

bool in_window(const gui_testing::PaintedRun& run) {
  return run.layer.find("engine_setup") != std::string::npos;
}

bool window_painted(GuiHarness& g, std::string_view text) {
  for (const auto& run : g.painted_runs())
    if (in_window(run) && run.text.find(text) != std::string::npos) return true;
  return false;
}

const contribute::AccountState& account_of(GuiHarness& g) {
  return g.app().view().training().controller->account();
}

// The Training tab open, past the read of the stored account.
void open_tab(GuiHarness& g) {
  g.start();
  g.frame();
  g.app().run_command(app::actions::EngineSetup{4});
  ASSERT_TRUE(g.frames_until(
      [&] { return !std::holds_alternative<account::Unknown>(account_of(g)); }, 2000));
  g.frames(2);
  ASSERT_EQ(g.app().view().questions().flags().engine_setup_tab, 4);
}

void type_into(GuiHarness& g, std::string_view field, std::string_view text) {
  ASSERT_TRUE(g.click(toolkit::Role::TextField, field)) << field;
  g.type(text);
  g.frames(2);
}

// Signs in as "ann" through the form and waits for the account.
void sign_in(GuiHarness& g) {
  type_into(g, "Name", "ann");
  type_into(g, "Password", "pw");
  ASSERT_TRUE(g.click(toolkit::Role::Button, "Sign in"));
  ASSERT_TRUE(g.frames_until(
      [&] { return std::holds_alternative<account::SignedIn>(account_of(g)); }, 2000));
  g.frames(2);
}

TEST(TrainingTab, SignInTrimsTheNameAndLeavesNoPasswordBehind) {
  struct Case {
    const char* how;
    bool enter;  // Enter in the password field instead of the button
  };
  for (const Case c : {Case{"button", false}, Case{"enter", true}}) {
    SCOPED_TRACE(c.how);
    GuiHarness g;
    open_tab(g);
    ASSERT_TRUE(std::holds_alternative<account::NoAccount>(account_of(g)));
    EXPECT_TRUE(window_painted(g, "katagotraining.org"));
    EXPECT_FALSE(window_painted(g, "Games at once"));
    // Blank name: the button does nothing.
    type_into(g, "Name", "   ");
    type_into(g, "Password", "hunter2");
    const auto requests = g.app().view().training().controller->account_request();
    ASSERT_TRUE(g.click(toolkit::Role::Button, "Sign in"));
    EXPECT_EQ(g.app().view().training().controller->account_request(), requests);
    EXPECT_EQ(g.ui_states().engine_setup.training.password, "hunter2");
    ASSERT_TRUE(g.click(toolkit::Role::TextField, "Name"));
    g.type("ann  ");
    g.frames(2);
    ASSERT_TRUE(g.click(toolkit::Role::TextField, "Password"));
    g.type("x");
    g.frames(2);
    const auto* field = g.find(toolkit::Role::TextField, "Password");
    ASSERT_NE(field, nullptr);
    const toolkit::Id password_id = field->id;
    EXPECT_TRUE(toolkit::text_field_has_undo(password_id));
    if (c.enter) {
      g.press("Enter");
      g.frames(2);
    } else {
      ASSERT_TRUE(g.click(toolkit::Role::Button, "Sign in"));
    }
    EXPECT_EQ(g.app().view().training().controller->account_request(), requests + 1);
    const auto& form = g.ui_states().engine_setup.training;
    EXPECT_EQ(form.name, "");
    EXPECT_EQ(form.password, "");
    EXPECT_FALSE(toolkit::text_field_has_undo(password_id));
    ASSERT_TRUE(g.frames_until(
        [&] { return std::holds_alternative<account::SignedIn>(account_of(g)); }, 2000));
    EXPECT_EQ(std::get<account::SignedIn>(account_of(g)).name, "ann");
    g.frames(2);
    EXPECT_TRUE(window_painted(g, "Signed in as ann"));
    EXPECT_TRUE(window_painted(g, "Games at once"));
  }
}

TEST(TrainingTab, ATypedPasswordGoesWhenAnotherTabIsShown) {
  GuiHarness g;
  open_tab(g);
  type_into(g, "Password", "hunter2");
  EXPECT_EQ(g.ui_states().engine_setup.training.password, "hunter2");
  ASSERT_TRUE(g.click(toolkit::Role::Button, "Engine"));
  g.frames(2);
  EXPECT_EQ(g.ui_states().engine_setup.training.password, "");
  // The typed name stays; the field is empty again.
  ASSERT_TRUE(g.click(toolkit::Role::Button, "Training"));
  g.frames(2);
  EXPECT_EQ(g.ui_states().engine_setup.training.password, "");
}

TEST(TrainingTab, StoredValuesOutOfRangeShowHeldAndStayUntilMoved) {
  GuiHarness g;
  g.harness().startup.settings.contribute.games = 0;
  g.harness().startup.settings.contribute.idle_minutes = 0;
  g.harness().startup.settings.contribute.when = settings::ContributeWhen::Idle;
  open_tab(g);
  sign_in(g);
  const auto* games = g.find(toolkit::Role::TextField, "Games at once");
  ASSERT_NE(games, nullptr);
  EXPECT_EQ(games->value, "1");
  g.frames(3);
  EXPECT_EQ(g.app().view().settings().contribute.games, 0U);
  EXPECT_EQ(g.app().view().settings().contribute.idle_minutes, 0U);
}

TEST(TrainingTab, TheWhenChoiceAndTheMinutesReDecideTheRunInTheFrame) {
  GuiHarness g;
  open_tab(g);
  sign_in(g);
  const auto* training = g.app().view().training().controller;
  if (!training->idle_supported()) GTEST_SKIP() << "this display cannot tell idleness";
  EXPECT_FALSE(training->watching_idle());
  // Contributing is wished for but cannot start here (no engine); When idle watches at once.
  g.app().change_settings([](settings::Settings& s) { s.contribute.running = true; });
  ASSERT_TRUE(g.click(toolkit::Role::CheckBox, "When idle"));
  EXPECT_EQ(g.app().view().settings().contribute.when, settings::ContributeWhen::Idle);
  EXPECT_TRUE(training->watching_idle());
  EXPECT_EQ(training->idle_threshold(), 5U * 60U);
  // The minutes field, typed: the threshold follows in the frame.
  // Into the text of the field (its group ends with the step buttons).
  const auto* minutes = g.find(toolkit::Role::TextField, "minutes");
  ASSERT_NE(minutes, nullptr);
  g.click_at({minutes->bounds.min.x + 8, (minutes->bounds.min.y + minutes->bounds.max.y) / 2});
  g.press("Ctrl+A");
  g.type("7");
  g.press("Enter");
  g.frames(2);
  EXPECT_EQ(g.app().view().settings().contribute.idle_minutes, 7U);
  EXPECT_EQ(training->idle_threshold(), 7U * 60U);
  // Back to Always: no watching.
  ASSERT_TRUE(g.click(toolkit::Role::CheckBox, "Always"));
  EXPECT_FALSE(training->watching_idle());
}

TEST(TrainingTab, SignOutStopsContributingThenForgetsTheLogin) {
  GuiHarness g;
  open_tab(g);
  sign_in(g);
  g.app().change_settings([](settings::Settings& s) { s.contribute.running = true; });
  const auto generation = g.app().view().training().controller->generation();
  const auto requests = g.app().view().training().controller->account_request();
  ASSERT_TRUE(g.click(toolkit::Role::Button, "Sign out"));
  EXPECT_FALSE(g.app().view().settings().contribute.running);
  EXPECT_GT(g.app().view().training().controller->generation(), generation);
  EXPECT_EQ(g.app().view().training().controller->account_request(), requests + 1);
  ASSERT_TRUE(g.frames_until(
      [&] { return std::holds_alternative<account::NoAccount>(account_of(g)); }, 2000));
  g.frames(2);
  EXPECT_TRUE(window_painted(g, "Sign in"));
}

TEST(TrainingTab, OnlyTheNewestOutputLinesAreDrawn) {
  GuiHarness g;
  open_tab(g);
  sign_in(g);
  auto log = g.app().view().training().controller->engine_output();
  for (int i = 0; i < 250; ++i) log->push(engine::LogStream::Stdout, "line " + std::to_string(i));
  ASSERT_TRUE(g.click(toolkit::Role::Heading, "KataGo's output"));
  g.frames(2);
  const auto& tail = g.ui_states().engine_setup.training.log.lines();
  ASSERT_EQ(tail.size(), 200U);
  EXPECT_EQ(tail.front().text, "line 50");
  EXPECT_EQ(tail.back().text, "line 249");
  EXPECT_TRUE(window_painted(g, "line 50"));
  EXPECT_FALSE(window_painted(g, "line 49"));
  // A later line: still the newest 200.
  log->push(engine::LogStream::Stderr, "line 250");
  g.frames(2);
  ASSERT_EQ(tail.size(), 200U);
  EXPECT_EQ(tail.front().text, "line 51");
  EXPECT_EQ(tail.back().text, "line 250");
}

TEST(TrainingTab, TheRunsGamesAreListedAndOpenTakesOneIntoTheMainView) {
  GuiHarness g;
  open_tab(g);
  sign_in(g);
  // No game yet: the list says how games get there.
  EXPECT_TRUE(window_painted(g, "Training games"));
  EXPECT_TRUE(window_painted(g, "Turn on KataGo Training"));
  EXPECT_FALSE(window_painted(g, "[Turn on")) << "the message is its text, not looked up again";

  const auto* training = g.app().view().training().controller;
  auto report = [&](const std::string& id, std::vector<std::string> moves, const char* next) {
    auto r = contribute::testing::report(id, static_cast<std::uint32_t>(moves.size()), moves, next);
    r.black_player = "kata-b18";
    r.white_player = id == "R" ? "kata-b28" : "kata-b18";
    g.app().handle_event(contribute::to_ui_event(contribute::training_event::Process{
        training->generation(), contribute::event::Line{contribute::line::Selfplay{r}}}));
  };
  report("G", {"E5", "D4"}, "C3");
  g.frames(2);
  ASSERT_EQ(training->games().size(), 1U);
  EXPECT_TRUE(window_painted(g, "kata-b18")) << g.painter_text();
  EXPECT_TRUE(window_painted(g, "Move 3"));

  // Open on the first row: the game in progress becomes the document, followed as it goes on.
  const auto document = g.app().view().document().id;
  ASSERT_TRUE(g.click(toolkit::Role::Button, "Open"));
  ASSERT_TRUE(g.frames_until([&] { return g.app().view().document().id != document; }, 2000));
  EXPECT_EQ(g.app().view().game().main_line().size(), 4U);
  EXPECT_EQ(g.app().view().document().training_id, std::optional<std::string>("G"));
}

}  // namespace
}  // namespace tavro::ui::shell
