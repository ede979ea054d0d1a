// The windows of the window pass draw from the App's view and answer only with commands: on a
// headless context with the commands recorded, not carried out. A question says nothing until it
// is answered and then answers once; the Re-analyze Game window keeps its boxes as its own state
// (made from Max visits once, whatever the setting does afterwards) and Start hands on one request.
#include <gtest/gtest.h>

#include <variant>

#include "app/core/command.h"
#include "app/harness/harness.h"
#include "i18n/localizer.h"
#include "review/analysis.h"
#include "ui/toolkit/key_codes.h"
#include "ui/toolkit/widgets.h"
#include "ui/window_kit/window_call.h"
#include "ui/windows/questions/questions.h"
#include "ui/windows/reanalyze/reanalyze_window.h"

namespace tavro::ui::shell {
namespace {

constexpr const char* GAME = "(;GM[1]SZ[9];B[aa];W[bb];B[cc];W[dd])";

// An App beside a headless window: each frame draws one window with the commands recorded.
struct Bench : ::testing::Test {
  app::harness::Harness h;
  toolkit::Context ui;
  app::core::RecordedCommands commands;
  app::core::Inside* a = nullptr;

  void SetUp() override {
    i18n::set_languages({*i18n::LanguageId::parse("en")});
    h.startup.sgf = h.write_file("g.sgf", GAME);
  }
  void start() { a = &h.start(); }
  template <class Draw>
  app::core::WindowResult frame(app::core::WindowId id, Draw&& draw) {
    ui.begin_headless_frame({1200, 800});
    toolkit::begin_background(ui);
    window_kit::WindowCall call{ui, a->view(), commands, app::core::window_spec(id)};
    app::core::WindowResult result = draw(call);
    toolkit::end_background();
    ui.end_headless_frame();
    return result;
  }
  // Presses and lets go of the primary button over the button named, a frame each.
  template <class Draw>
  app::core::WindowResult click(app::core::WindowId id, std::string_view button, Draw&& draw) {
    const toolkit::AccessNode* node = ui.access().find(toolkit::Role::Button, button);
    EXPECT_NE(node, nullptr) << button;
    if (node == nullptr) return {};
    const toolkit::Vec2 at = node->bounds.center();
    ui.input().push(toolkit::PointerMoved{at});
    ui.input().push(toolkit::PointerButtonEvent{toolkit::PointerButton::Primary, true, at, {}});
    (void)frame(id, draw);
    ui.input().push(toolkit::PointerButtonEvent{toolkit::PointerButton::Primary, false, at, {}});
    return frame(id, draw);
  }
};

TEST_F(Bench, AQuestionSaysNothingUntilAnsweredThenAnswersOnce) {
  start();
  review::RootInfo root;
  root.visits = 100;
  a->session().store().entry_or_default(a->view().current_node()).root = root;
  a->perform(keymap::Action::RecomputeAnalysis);
  ASSERT_TRUE(a->view().window_open(app::core::WindowId::DiscardQuestion));
  const auto discard = [](window_kit::WindowCall& c) { return windows::questions::discard(c); };
  for (int i = 0; i < 3; ++i) (void)frame(app::core::WindowId::DiscardQuestion, discard);
  EXPECT_TRUE(commands.commands().empty()) << "no answer, no command";

  ui.input().push(toolkit::KeyEvent{toolkit::keys::ENTER, true, false, {}, 0});
  (void)frame(app::core::WindowId::DiscardQuestion, discard);
  (void)frame(app::core::WindowId::DiscardQuestion, discard);
  ASSERT_EQ(commands.commands().size(), 1U);
  const auto* answer = std::get_if<app::questions::AnswerDiscard>(&commands.commands().front());
  ASSERT_NE(answer, nullptr);
  EXPECT_EQ(answer->answer, app::forms::DiscardAnswer::Keep) << "Enter keeps the analysis";
  EXPECT_TRUE(a->view().window_open(app::core::WindowId::DiscardQuestion))
      << "the window changed nothing itself";

  a->apply(commands.commands().front());
  EXPECT_FALSE(a->view().window_open(app::core::WindowId::DiscardQuestion));
}

TEST_F(Bench, TheReanalyzeBoxesAreTheWindowsOwnAndStartHandsOnOneRequest) {
  h.install_engine();  // Start is dimmed without one
  h.startup.settings.engine.max_visits = 500;
  start();
  windows::reanalyze::ReanalyzeWindowState state;
  const auto window = [&](window_kit::WindowCall& c) { return windows::reanalyze::draw(c, state); };
  (void)frame(app::core::WindowId::Reanalyze, window);
  ASSERT_TRUE(state.form.has_value());
  EXPECT_EQ(state.form->visits, 500U);

  // The boxes are made once: a later change of the setting leaves what the window shows.
  a->change_settings([](settings::Settings& s) { s.engine.max_visits = 9000; });
  for (int i = 0; i < 3; ++i) (void)frame(app::core::WindowId::Reanalyze, window);
  EXPECT_EQ(state.form->visits, 500U);
  EXPECT_TRUE(commands.commands().empty());

  const auto result =
      click(app::core::WindowId::Reanalyze, i18n::tr("files-reanalyze-start"), window);
  EXPECT_TRUE(result.closed);
  ASSERT_EQ(commands.commands().size(), 1U);
  const auto* start = std::get_if<app::questions::Reanalyze>(&commands.commands().front());
  ASSERT_NE(start, nullptr);
  EXPECT_EQ(start->request.visits, 500U);
  EXPECT_FALSE(start->request.range_on);
  EXPECT_TRUE(a->view().files().questions.dialogs().reanalyze_queue.empty())
      << "nothing is queued before the command is carried out";
}

}  // namespace
}  // namespace tavro::ui::shell
