// The windows of the window pass draw from the App's view and answer only with commands: on a
// headless context with the commands recorded, not carried out. A question says nothing until it
// is answered and then answers once; the Re-analyze Game window keeps its boxes as its own state
// (made from Max visits once, whatever the setting does afterwards) and Start hands on one request.
#include <gtest/gtest.h>

#include <variant>

#include "app/core/command.h"
#include "app/core/core.h"
#include "app/core/states.h"
#include "app/harness/harness.h"
#include "i18n/localizer.h"
#include "review/analysis.h"
#include "ui/toolkit/key_codes.h"
#include "ui/toolkit/widgets.h"
#include "ui/windows/kit/window_call.h"
#include "ui/windows/questions/questions.h"
#include "ui/windows/reanalyze/reanalyze_window.h"

namespace tavro::shell {
namespace {

constexpr const char* GAME = "(;GM[1]SZ[9];B[aa];W[bb];B[cc];W[dd])";

// An App beside a headless window: each frame draws one window with the commands recorded.
struct Bench : ::testing::Test {
  app::testing::Harness h;
  gui::Context ui;
  app::RecordedCommands commands;
  app::Core* a = nullptr;

  void SetUp() override {
    i18n::set_languages({*i18n::LanguageId::parse("en")});
    h.startup.sgf = h.write_file("g.sgf", GAME);
  }
  void start() { a = &h.start(); }
  template <class Draw>
  app::WindowResult frame(app::WindowId id, Draw&& draw) {
    ui.begin_headless_frame({1200, 800});
    gui::begin_background(ui);
    windows::WindowCall call{ui, a->view(), commands, app::window_spec(id)};
    app::WindowResult result = draw(call);
    gui::end_background();
    ui.end_headless_frame();
    return result;
  }
  // Presses and lets go of the primary button over the button named, a frame each.
  template <class Draw>
  app::WindowResult click(app::WindowId id, std::string_view button, Draw&& draw) {
    const gui::AccessNode* node = ui.access().find(gui::Role::Button, button);
    EXPECT_NE(node, nullptr) << button;
    if (node == nullptr) return {};
    const gui::Vec2 at = node->bounds.center();
    ui.input().push(gui::PointerMoved{at});
    ui.input().push(gui::PointerButtonEvent{gui::PointerButton::Primary, true, at, {}});
    (void)frame(id, draw);
    ui.input().push(gui::PointerButtonEvent{gui::PointerButton::Primary, false, at, {}});
    return frame(id, draw);
  }
};

TEST_F(Bench, AQuestionSaysNothingUntilAnsweredThenAnswersOnce) {
  start();
  review::RootInfo root;
  root.visits = 100;
  a->session().store().entry_or_default(a->view().current_node()).root = root;
  a->perform(keymap::Action::RecomputeAnalysis);
  ASSERT_TRUE(a->view().window_open(app::WindowId::DiscardQuestion));
  const auto discard = [](windows::WindowCall& c) { return questions::discard(c); };
  for (int i = 0; i < 3; ++i) (void)frame(app::WindowId::DiscardQuestion, discard);
  EXPECT_TRUE(commands.commands().empty()) << "no answer, no command";

  ui.input().push(gui::KeyEvent{gui::keys::ENTER, true, false, {}, 0});
  (void)frame(app::WindowId::DiscardQuestion, discard);
  (void)frame(app::WindowId::DiscardQuestion, discard);
  ASSERT_EQ(commands.commands().size(), 1U);
  const auto* answer = std::get_if<app::command::AnswerDiscard>(&commands.commands().front());
  ASSERT_NE(answer, nullptr);
  EXPECT_EQ(answer->answer, dialogs::DiscardAnswer::Keep) << "Enter keeps the analysis";
  EXPECT_TRUE(a->view().window_open(app::WindowId::DiscardQuestion))
      << "the window changed nothing itself";

  a->apply(commands.commands().front());
  EXPECT_FALSE(a->view().window_open(app::WindowId::DiscardQuestion));
}

TEST_F(Bench, TheReanalyzeBoxesAreTheWindowsOwnAndStartHandsOnOneRequest) {
  h.install_engine();  // Start is dimmed without one
  h.startup.settings.engine.max_visits = 500;
  start();
  reanalyze::ReanalyzeWindowState state;
  const auto window = [&](windows::WindowCall& c) { return reanalyze::draw(c, state); };
  (void)frame(app::WindowId::Reanalyze, window);
  ASSERT_TRUE(state.form.has_value());
  EXPECT_EQ(state.form->visits, 500U);

  // The boxes are made once: a later change of the setting leaves what the window shows.
  a->change_settings([](settings::Settings& s) { s.engine.max_visits = 9000; });
  for (int i = 0; i < 3; ++i) (void)frame(app::WindowId::Reanalyze, window);
  EXPECT_EQ(state.form->visits, 500U);
  EXPECT_TRUE(commands.commands().empty());

  const auto result = click(app::WindowId::Reanalyze, i18n::tr("files-reanalyze-start"), window);
  EXPECT_TRUE(result.closed);
  ASSERT_EQ(commands.commands().size(), 1U);
  const auto* start = std::get_if<app::command::Reanalyze>(&commands.commands().front());
  ASSERT_NE(start, nullptr);
  EXPECT_EQ(start->request.visits, 500U);
  EXPECT_FALSE(start->request.range_on);
  EXPECT_TRUE(a->view().states().dialogs.reanalyze_queue.empty())
      << "nothing is queued before the command is carried out";
}

}  // namespace
}  // namespace tavro::shell
