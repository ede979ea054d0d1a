// The notices in the corner, the engine status indicator with its popover and caption, and the
// progress strip, frame by frame: directly on a headless context and through the whole program's
// frame.
#include <gtest/gtest.h>
#include <imgui.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <thread>

#include "app/engine_window/install_report.h"
#include "app/harness/harness.h"
#include "app/layout/area_state.h"
#include "app/notice_board/notice_cards.h"
#include "contribute/training.h"
#include "i18n/localizer.h"
#include "keymap/action.h"
#include "provision/gpu.h"
#include "runtime/ui_event.h"
#include "support/gui_harness.h"
#include "ui/menus/bar.h"
#include "ui/shell/interface_states.h"
#include "ui/status/app_status.h"
#include "ui/status/shown_engine.h"
#include "ui/status/status_state.h"
#include "ui/status_draw/status_draw.h"
#include "ui/toolkit/paced_repaint.h"
#include "ui/toolkit/widgets.h"

namespace tavro::ui::status {
namespace {

using gui_testing::GuiHarness;
using notices::NoticeKind;

// ---- the notices panel on a headless context -------------------------------------------------

struct Toasts : ::testing::Test {
  ui::toolkit::Context ui;
  notices::Notices list;
  std::vector<notices::NoticeTarget> out;
  ui::toolkit::Vec2 window{1200, 800};
  void SetUp() override { i18n::set_languages({*i18n::LanguageId::parse("en")}); }
  // One frame at `now`, with the pointer events given.
  void frame(double now, std::vector<ui::toolkit::InputEvent> events = {}) {
    for (auto& e : events) ui.input().push(std::move(e));
    ui.begin_headless_frame(window);
    ui::toolkit::begin_background(ui);
    ui::toolkit::end_background();
    list.expire(now);
    const auto drawn = ui::status_draw::toasts_ui(ui, list);
    app::notice_board::notice_cards::seen(list, now, drawn.hovered, drawn.removed);
    out = drawn.out;
    ui.end_headless_frame();
  }
  std::size_t cards() const {
    std::size_t n = 0;
    for (const auto& node : ui.access().nodes())
      if (node.role == ui::toolkit::Role::Group && ui::status_draw::live_politeness(ui, node.id))
        ++n;
    return n;
  }
  const ui::toolkit::AccessNode* button(std::string_view name) const {
    return ui.access().find(ui::toolkit::Role::Button, name);
  }
  void click(const ui::toolkit::AccessNode* node, double now) {
    ASSERT_NE(node, nullptr);
    const ui::toolkit::Vec2 at{(node->bounds.min.x + node->bounds.max.x) / 2,
                               (node->bounds.min.y + node->bounds.max.y) / 2};
    frame(now, {ui::toolkit::PointerMoved{at}});
    frame(now,
          {ui::toolkit::PointerButtonEvent{ui::toolkit::PointerButton::Primary, true, at, {}}});
    frame(now,
          {ui::toolkit::PointerButtonEvent{ui::toolkit::PointerButton::Primary, false, at, {}}});
  }
};

TEST_F(Toasts, FourWarningsShowThreeUnderTheCountAndExpireTogether) {
  for (int i = 0; i < 4; ++i) list.warn(notices::words("warning " + std::to_string(i)));
  frame(10.0);
  frame(10.0);
  EXPECT_EQ(cards(), 3u);
  ASSERT_NE(button("+1 more"), nullptr);
  EXPECT_EQ(ui.access().find(ui::toolkit::Role::Group, "warning 0"),
            nullptr);  // the oldest is left out
  EXPECT_TRUE(ui.take_repaint().has_value());
  frame(17.9);
  EXPECT_EQ(list.items().size(), 4u);
  frame(18.0);
  EXPECT_TRUE(list.items().empty());  // the hidden one too
  // None listed: nothing drawn, no repaint asked.
  (void)ui.take_repaint();
  frame(19.0);
  EXPECT_EQ(cards(), 0u);
  EXPECT_FALSE(ui.take_repaint().has_value());
}

TEST_F(Toasts, DismissingAnErrorBringsTheOldestIntoView) {
  for (int i = 0; i < 4; ++i) list.error(notices::words("error " + std::to_string(i)));
  frame(1.0);
  frame(1.0);
  ASSERT_NE(button("+1 more"), nullptr);
  click(button("Dismiss"), 1.0);
  EXPECT_EQ(list.items().size(), 3u);
  frame(1.0);
  EXPECT_EQ(button("+1 more"), nullptr);
  EXPECT_NE(ui.access().find(ui::toolkit::Role::Group, "error 0"), nullptr);
  // Errors never expire; they are announced assertively.
  frame(1000.0);
  EXPECT_EQ(list.items().size(), 3u);
  const auto* card = ui.access().find(ui::toolkit::Role::Group, "error 0");
  EXPECT_EQ(ui::status_draw::live_politeness(ui, card->id), 2);
  EXPECT_FALSE(card->live_polite);
}

TEST_F(Toasts, AnAttachmentsPayloadComesBackOnceAndTheNoticeGoes) {
  list.warn_with(notices::words("other networks"), "Recompute",
                 notices::notice_target::Command{keymap::Action::RecomputeAnalysis});
  list.warn(notices::words("plain"));
  frame(1.0);
  frame(1.0);
  const auto* plain = ui.access().find(ui::toolkit::Role::Group, "plain");
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(ui::status_draw::live_politeness(ui, plain->id), 1);
  EXPECT_TRUE(plain->live_polite);
  const auto* recompute = button("Recompute");
  ASSERT_NE(recompute, nullptr);
  const ui::toolkit::Vec2 at{(recompute->bounds.min.x + recompute->bounds.max.x) / 2,
                             (recompute->bounds.min.y + recompute->bounds.max.y) / 2};
  frame(1.0, {ui::toolkit::PointerMoved{at}});
  frame(1.0, {ui::toolkit::PointerButtonEvent{ui::toolkit::PointerButton::Primary, true, at, {}}});
  frame(1.0, {ui::toolkit::PointerButtonEvent{ui::toolkit::PointerButton::Primary, false, at, {}}});
  ASSERT_EQ(out.size(), 1u);
  const auto* command = std::get_if<notices::notice_target::Command>(&out[0]);
  ASSERT_NE(command, nullptr);
  EXPECT_EQ(command->action, keymap::Action::RecomputeAnalysis);
  ASSERT_EQ(list.items().size(), 1u);
  EXPECT_EQ(list.items()[0].text.words, "plain");
  frame(1.0);
  EXPECT_TRUE(out.empty());
}

TEST_F(Toasts, ARestingPointerKeepsACard) {
  list.warn(notices::words("read me"));
  frame(0.0);
  frame(0.0);
  const auto* card = ui.access().find(ui::toolkit::Role::Group, "read me");
  ASSERT_NE(card, nullptr);
  const ui::toolkit::Vec2 on{card->bounds.min.x + 4, card->bounds.min.y + 4};
  frame(1.0, {ui::toolkit::PointerMoved{on}});
  for (double t = 2; t <= 12; t += 1) frame(t);
  EXPECT_EQ(list.items().size(), 1u);
  frame(12.0, {ui::toolkit::PointerMoved{{5, 5}}});
  frame(19.9);
  EXPECT_EQ(list.items().size(), 1u);
  frame(20.1);
  EXPECT_TRUE(list.items().empty());
}

TEST_F(Toasts, TheCountButtonAsksForTheLogsAndRemovesNothing) {
  for (int i = 0; i < 5; ++i) list.error(notices::words("e" + std::to_string(i)));
  frame(1.0);
  frame(1.0);
  click(button("+2 more"), 1.0);
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(std::get<notices::notice_target::Command>(out[0]).action, keymap::Action::ShowLogs);
  EXPECT_EQ(list.items().size(), 5u);
}

TEST_F(Toasts, TenThousandPostsInAFrameAndHugeTexts) {
  for (int i = 0; i < 10000; ++i)
    list.error(notices::words(std::string(100, 'x') + std::to_string(i)));
  list.warn(notices::words(std::string(100 * 1024, 'y')));
  list.warn(notices::words("\xd7\x90\xd7\x91 \x01\x02 rtl"));
  frame(1.0);
  frame(1.0);
  EXPECT_EQ(list.items().size(), ui::status::toasts::MAX_NOTICES);
  EXPECT_EQ(cards(), 3u);
}

// How long after now the frame asked for the next one; none when it asked for none.
std::optional<std::chrono::milliseconds> repaint_delay(ui::toolkit::Context& ui) {
  const auto at = ui.take_repaint();
  if (!at) return std::nullopt;
  return std::chrono::ceil<std::chrono::milliseconds>(*at - std::chrono::steady_clock::now());
}

// One notice asks for a frame every 250 ms (four a second) until it expires, then for none.
TEST_F(Toasts, OneNoticeRepaintsFourTimesASecondUntilItExpires) {
  list.warn(notices::words("brief"));
  for (double t = 0; t < 8.0; t += 0.25) {
    SCOPED_TRACE(t);
    frame(t);
    const auto delay = repaint_delay(ui);
    ASSERT_TRUE(delay);
    EXPECT_GT(*delay, std::chrono::milliseconds(200));
    EXPECT_LE(*delay, std::chrono::milliseconds(250));
  }
  frame(8.0);
  EXPECT_TRUE(list.items().empty());
  EXPECT_FALSE(repaint_delay(ui));
}

// The strip asks for paced frames (drawn with the engine's wake-ups, not thirty a second) only
// while a moving wash is shown: not for the solid looks, not with animations off, not while idle,
// not with nothing done yet; and never for a frame of its own at a fixed delay.
TEST_F(Toasts, TheStripRepaintsOnlyForAMovingWash) {
  struct Case {
    const char* name;
    std::uint8_t style;
    bool animations;
    bool busy;
    double fraction;
    bool repaints;
  };
  const Case cases[] = {
      {"rainbow", 0, true, true, 0.4, true},
      {"blue wave", 1, true, true, 1.0, true},
      {"a style number above 9 is solid", 12, true, true, 0.4, false},
      {"solid blue", 2, true, true, 0.4, false},
      {"grey", 4, true, true, 1.0, false},
      {"animations off", 0, false, true, 0.4, false},
      {"idle", 0, true, false, 0.4, false},
      {"nothing done", 0, true, true, 0.0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    (void)ui.take_repaint();
    (void)ui::toolkit::take_paced_repaint(ui);
    ui.begin_headless_frame(window);
    ui::toolkit::begin_background(ui);
    ui::status_draw::progress_strip(ui, 0, 1200, c.busy, false, 4, 10, false, c.fraction,
                                    {c.style, c.animations});
    ui::toolkit::end_background();
    ui.end_headless_frame();
    EXPECT_FALSE(ui.take_repaint().has_value());
    EXPECT_EQ(ui::toolkit::take_paced_repaint(ui), c.repaints);
  }
}

// ---- the popover's training row on a headless context --------------------------------------

struct Popover : Toasts {
  std::optional<app::engine_room::StatusAction> chosen;
  std::optional<ui::status::EngineBanner> banner;
  void show(std::optional<std::uint8_t> training,
            std::vector<ui::toolkit::InputEvent> events = {}) {
    for (auto& e : events) ui.input().push(std::move(e));
    ui.begin_headless_frame(window);
    ui::toolkit::begin_background(ui);
    const EngineIndicator ready{std::nullopt, {RingKind::None, 0}, IndicatorTone::Ready};
    if (auto c = ui::status_draw::popover_body(ui, ready, banner, nullptr, training)) chosen = c;
    ui::toolkit::end_background();
    ui.end_headless_frame();
  }
  void press(const ui::toolkit::AccessNode* node, std::optional<std::uint8_t> training) {
    ASSERT_NE(node, nullptr);
    const ui::toolkit::Vec2 at = node->bounds.center();
    show(training, {ui::toolkit::PointerMoved{at}});
    show(training,
         {ui::toolkit::PointerButtonEvent{ui::toolkit::PointerButton::Primary, true, at, {}}});
    show(training,
         {ui::toolkit::PointerButtonEvent{ui::toolkit::PointerButton::Primary, false, at, {}}});
  }
};

// Not set up: the set-up link; off or on: the check box, which reports its new state; hidden:
// neither. Configure is always at the foot.
TEST_F(Popover, TheTrainingRowByState) {
  struct Case {
    std::optional<std::uint8_t> training;
    const char* control;  // what it shows, none for nothing
    bool checked;
    std::optional<app::engine_room::StatusAction> pressed;
  };
  const Case cases[] = {
      {std::nullopt, nullptr, false, std::nullopt},
      {0, "KataGo Training", false, app::engine_room::StatusAction::TrainingOn},
      {1, "KataGo Training", true, app::engine_room::StatusAction::TrainingOff},
      {2, "Set up KataGo Training…", false, app::engine_room::StatusAction::SetUpTraining},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.training ? std::to_string(*c.training) : "hidden");
    chosen.reset();
    show(c.training);
    show(c.training);
    EXPECT_NE(button("Configure Engine & Model…"), nullptr);
    const auto* box = ui.access().find(ui::toolkit::Role::CheckBox, "KataGo Training");
    const auto* set_up = button("Set up KataGo Training…");
    if (c.control == nullptr) {
      EXPECT_EQ(box, nullptr);
      EXPECT_EQ(set_up, nullptr);
      continue;
    }
    const bool is_box = std::string_view(c.control) == "KataGo Training";
    EXPECT_EQ(box != nullptr, is_box);
    EXPECT_EQ(set_up != nullptr, !is_box);
    if (is_box && box != nullptr) {
      EXPECT_EQ(box->checked, c.checked);
    }
    press(is_box ? box : set_up, c.training);
    EXPECT_EQ(chosen, c.pressed);
  }
}

// The message's buttons by engine state, in order, and twenty 10 KB lines of engine output shown
// without harm.
TEST_F(Popover, ButtonsPerStateAndLongEngineOutput) {
  const std::vector<std::string> lines(20, std::string(10 * 1024, 'k') + "\x01\x1b[0m");
  struct Case {
    EngineState state;
    std::vector<std::string> buttons;
  };
  const std::vector<Case> cases{
      {engine_state::Failed{"boom"}, {"Try again", "Use the CPU backend"}},
      {engine_state::Absent{"none"}, {"Set up an engine…"}},
      {engine_state::Restarting{"died"}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.buttons.empty() ? "restarting" : c.buttons.front());
    banner = banner_text(c.state, lines, false);
    ASSERT_TRUE(banner);
    show(std::nullopt);
    show(std::nullopt);
    float left = -1;
    for (const auto& name : c.buttons) {
      const auto* b = button(name);
      ASSERT_NE(b, nullptr) << name;
      EXPECT_GT(b->bounds.min.x, left) << name;  // left to right, in the message's order
      left = b->bounds.min.x;
    }
    for (const char* other : {"Try again", "Use the CPU backend", "Set up an engine…"})
      if (std::find(c.buttons.begin(), c.buttons.end(), other) == c.buttons.end()) {
        EXPECT_EQ(button(other), nullptr) << other;
      }
  }
  // The engine output opened: the long lines draw, the buttons still answer.
  banner = banner_text(engine_state::Failed{"boom"}, lines, false);
  show(std::nullopt);
  const auto* header = ui.access().find(ui::toolkit::Role::Button, "Engine output");
  if (header != nullptr) press(header, std::nullopt);
  show(std::nullopt);
  chosen.reset();
  press(button("Try again"), std::nullopt);
  EXPECT_EQ(chosen, app::engine_room::StatusAction::Retry);
}

// ---- the whole frame ----------------------------------------------------------------------------

struct Frame : ::testing::Test {
  GuiHarness g;
  void SetUp() override {
    i18n::set_languages({*i18n::LanguageId::parse("en")});
    g.start();
    g.move({700, 500});
    g.frames(3);
  }
};

// Without any engine one message says so: the indicator's caption (the First Run prompt, which
// the bench keeps closed, comes first on a real start); the popover waits for a click and names no
// reason of the program's own making.
TEST_F(Frame, NoEngineShowsTheCaptionAndThePopoverOnAClick) {
  // (The toolkit's own font, which the bench draws with, has no ellipsis: the texts are matched
  // without it.)
  // The popover's texts joined, so that a sentence it wraps is found whole.
  const auto in_popover = [&](std::string_view text) {
    std::string all;
    for (const auto& run : g.painted_runs())
      if (run.layer.find("engine_status_popover") != std::string::npos) all += run.text + " ";
    return all.find(text) != std::string::npos;
  };
  EXPECT_TRUE(g.painted("No engine"));
  EXPECT_FALSE(in_popover("Set up an engine"));
  const auto* icon = g.find(ui::toolkit::Role::Button, "Engine status");
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->value, "No engine");
  ASSERT_TRUE(g.click(tavro::ui::toolkit::Role::Button, "Engine status"));
  g.frames(2);
  EXPECT_TRUE(in_popover("Set up an engine"));
  EXPECT_TRUE(in_popover("no KataGo was found"));
  EXPECT_FALSE(in_popover("screenshots"));
  EXPECT_TRUE(g.painted("Configure Engine & Model"));
  EXPECT_FALSE(g.painted("Try again"));
  ASSERT_TRUE(g.click_text("Set up an engine"));
  g.frames(2);
  EXPECT_TRUE(g.app().view().questions().flags().engine_setup);
  EXPECT_FALSE(in_popover("Set up an engine"));
}

// An engine shown in place of the App's (as the documented scenes show one, running none): the
// popover names its version and network, and the Analysis menu's commands are those of a ready
// engine, not greyed.
TEST_F(Frame, AnEngineShownAsRunningNamesItselfAndEnablesTheAnalysisCommands) {
  const auto row_enabled = [&](keymap::Action a) -> std::optional<bool> {
    const auto* node = g.find(ui::toolkit::Role::MenuItem, keymap::label(a).name);
    if (node == nullptr) return std::nullopt;
    for (const auto& w : g.ui().widgets())
      if (w.id == node->id) return w.enabled;
    return std::nullopt;
  };
  const auto open_analysis_menu = [&] {
    ASSERT_TRUE(ui::menus::open_menu(g.ui(), 6));  // Analysis, the seventh of the bar
    g.frames(2);
  };
  open_analysis_menu();
  EXPECT_EQ(row_enabled(keymap::Action::Deeper), false) << g.painter_text();  // no engine
  g.press("Escape");
  g.frames(2);
  ui::status::show_engine_as(ui::status::engine_state::Ready{}, {"1.16.4", "b18-net"});
  g.frames(2);
  open_analysis_menu();
  EXPECT_EQ(row_enabled(keymap::Action::Deeper), true);
  EXPECT_EQ(row_enabled(keymap::Action::Sweep), true);
  g.press("Escape");
  g.frames(2);
  ASSERT_TRUE(g.click(tavro::ui::toolkit::Role::Button, "Engine status"));
  g.frames(3);
  EXPECT_TRUE(g.painted("1.16.4")) << g.painter_text();
  EXPECT_TRUE(g.painted("b18-net"));
  ui::status::show_engine_as(std::nullopt);
  g.frames(2);
}

// A path the user gave that names no program opens the popover by itself, naming the path.
TEST(StatusGui, AWrongPathOpensThePopoverNamingIt) {
  i18n::set_languages({*i18n::LanguageId::parse("en")});
  GuiHarness g;
  g.harness().startup.settings.engine.executable = g.harness().data_dir / "no" / "katago";
  g.start();
  g.move({700, 500});
  g.frames(3);
  const std::string path = (g.harness().data_dir / "no" / "katago").string();
  bool named = false;
  for (const auto& run : g.painted_runs())
    named = named || (run.layer.find("engine_status_popover") != std::string::npos &&
                      run.text.find("There is no program at") != std::string::npos);
  EXPECT_TRUE(named) << g.painter_text();
  EXPECT_TRUE(g.painted("Set up an engine"));
}

// Both back ends of Use the processor are the engine room's test (tests/app/engine_room); here the
// App's button picks the one of this machine's processor.
TEST_F(Frame, TheCpuBackEndFollowsTheProcessor) {
  using app::engine_room::RunStatusAction;
  using app::engine_room::StatusAction;
  g.app().apply(RunStatusAction{StatusAction::UseCpu});
  EXPECT_EQ(g.app().view().settings().engine.backend, provision::gpu::cpu_has_avx2()
                                                          ? settings::BackendChoice::EigenAvx2
                                                          : settings::BackendChoice::Eigen);
  // Configure opens the Engine & Model window and keeps it open when asked again.
  g.app().apply(RunStatusAction{StatusAction::Configure});
  g.app().apply(RunStatusAction{StatusAction::Configure});
  EXPECT_TRUE(g.app().view().questions().flags().engine_setup);
}

// Without a training account the popover offers its set-up, which opens the Engine & Model
// window on the training tab (the Engine tab until that tab is built); Configure opens it on the
// first.
TEST_F(Frame, WithoutAnAccountThePopoverOffersTheTrainingSetUp) {
  ASSERT_TRUE(g.frames_until([&] {
    return g.app().view().training().controller != nullptr &&
           std::holds_alternative<contribute::account_state::NoAccount>(
               g.app().view().training().controller->account());
  }));
  EXPECT_EQ(ui::status::training_state_of(g.app().view()), 2);
  g.frames(2);
  ASSERT_TRUE(g.click(tavro::ui::toolkit::Role::Button, "Engine status"));
  g.frames(2);
  ASSERT_NE(g.find(ui::toolkit::Role::Button, "Set up KataGo Training…"), nullptr);
  EXPECT_EQ(g.find(ui::toolkit::Role::CheckBox, "KataGo Training"), nullptr);
  ASSERT_TRUE(g.click(tavro::ui::toolkit::Role::Button, "Set up KataGo Training…"));
  g.frames(2);
  EXPECT_TRUE(g.app().view().questions().flags().engine_setup);
  // The window opens on its Training tab; Configure goes back to the Engine tab.
  EXPECT_EQ(g.app().view().questions().flags().engine_setup_tab, 4);
  g.app().apply(app::engine_room::RunStatusAction{app::engine_room::StatusAction::Configure});
  EXPECT_TRUE(g.app().view().questions().flags().engine_setup);
  EXPECT_EQ(g.app().view().questions().flags().engine_setup_tab, 0);
}

TEST_F(Frame, TheNotesOfThePanelsFollowTheEngine) {
  const auto note = ui::status::empty_analysis_note(g.app().view(), 1);
  ASSERT_TRUE(note);
  EXPECT_EQ(note->text, "No engine is set up.");
  EXPECT_EQ(note->action, app::engine_room::StatusAction::OpenSetup);
}

TEST_F(Frame, EngineStatsSampleOnlyWhileShown) {
  for (int i = 0; i < 4; ++i) {
    g.harness().advance(std::chrono::milliseconds(300));
    g.frame();
  }
  EXPECT_TRUE(g.app().view().engine().stats.history().empty());
  g.app().apply(app::layout::ShowPanel{docking::Editor::of(docking::EditorKind::engine_stats)});
  g.frames(2);
  // The first frame's sample: rates are "—" while fewer than five samples exist, the view's own
  // figures are there.
  EXPECT_TRUE(g.painted("Asked for"));
  EXPECT_TRUE(g.painted("State"));
  EXPECT_TRUE(g.painted("Version"));
  const auto* interval = g.find(ui::toolkit::Role::Label, "Asked for");
  ASSERT_NE(interval, nullptr);
  for (int i = 0; i < 3; ++i) {
    g.harness().advance(std::chrono::milliseconds(300));
    g.frame();
  }
  EXPECT_EQ(g.app().view().engine().stats.history().size(), 4u);
  EXPECT_EQ(g.find(ui::toolkit::Role::Label, "Reports/s"), nullptr);  // its figure is a dimmed dash
  EXPECT_TRUE(g.repaint_asked());
}

TEST_F(Frame, TheStripIsIdleWithoutWork) {
  const auto* strip = g.find(ui::toolkit::Role::Image, "Analysis idle");
  ASSERT_NE(strip, nullptr);
  EXPECT_NEAR(strip->bounds.max.y - strip->bounds.min.y, 3.0F, 0.01F);
}

// The quick pass over the line sends its positions a few at a time: those still to send count
// with the batch from the start, so the strip's total holds while the pass goes on (it grew with
// each top-up before) and only the done part moves.
TEST_F(Frame, TheStripsTotalHoldsWhileTheQuickPassSendsItsPositions) {
  auto& planner = g.app().session().planner();
  const auto root = g.app().view().game().root();
  planner.line_queue.assign(10, root);
  StatusState status;
  auto figures = strip_figures(g.app().view(), status);
  EXPECT_EQ(figures.total, 10u);
  EXPECT_EQ(figures.done, 0u);
  EXPECT_FALSE(figures.positions);
  for (int sent = 1; sent <= 10; ++sent) {
    planner.line_queue.pop_back();
    figures = strip_figures(g.app().view(), status);
    EXPECT_EQ(figures.total, 10u) << sent;
    EXPECT_EQ(figures.done, static_cast<std::uint64_t>(sent));
  }
}

TEST_F(Frame, NoticesShowInTheCornerAndTheCountOpensTheLogs) {
  // An open popover closes first (a click outside it would only close it).
  g.ui_states().status.close_popover = true;
  for (int i = 0; i < 6; ++i)
    g.app().notice_board().list().post(NoticeKind::Warning,
                                       notices::words("w" + std::to_string(i)));
  g.frames(2);
  EXPECT_TRUE(g.painted("+"));
  EXPECT_TRUE(g.painted("w5"));
  const auto* more = g.find(ui::toolkit::Role::Button, "+3 more");
  ASSERT_NE(more, nullptr);
  ASSERT_TRUE(g.click(tavro::ui::toolkit::Role::Button, "+3 more"));
  g.frames(2);
  EXPECT_TRUE(g.app().view().window_open(tavro::app::core::WindowId::Logs));
}

}  // namespace
}  // namespace tavro::ui::status

namespace tavro::ui::status {
namespace {

// ---- the install job, training and Focus Mode through the whole frame ---------------------------

runtime::UiEvent stage_event(std::uint64_t job, provision::setup::Stage s) {
  return runtime::ui_event::SetupJobReport{
      std::make_shared<provision::setup::StageEvent>(provision::setup::StageEvent{job, s})};
}
runtime::UiEvent download_event(std::uint64_t job, provision::job::DownloadKind kind,
                                std::uint64_t received, std::optional<std::uint64_t> total) {
  provision::job::InstallProgress p;
  p.job = job;
  p.kind = kind;
  p.progress.received = received;
  p.progress.total = total;
  return runtime::ui_event::SetupProgress{std::make_shared<provision::job::InstallProgress>(p)};
}

TEST(InstallSteps, TheJobsReportsAsTheIndicatorsStep) {
  using provision::job::DownloadKind;
  using provision::setup::Stage;
  const auto progress = [](DownloadKind kind, std::uint64_t received,
                           std::optional<std::uint64_t> total) {
    provision::job::InstallProgress p;
    p.kind = kind;
    p.progress.received = received;
    p.progress.total = total;
    return p;
  };
  struct Case {
    const char* name;
    app::engine_window::InstallReport report;
    std::optional<ui::status::InstallStep> step;
  };
  const Case cases[] = {
      {"no job", {}, std::nullopt},
      {"engine stage, nothing counted yet",
       {1, Stage::Engine, std::nullopt},
       ui::status::InstallStep{ui::status::InstallPhase::Downloading, false, 0, std::nullopt}},
      {"engine download",
       {1, Stage::Engine, progress(DownloadKind::Engine, 30, 100)},
       InstallStep{InstallPhase::Downloading, false, 30, 100}},
      {"size unknown",
       {1, Stage::Model, progress(DownloadKind::Model, 30, std::nullopt)},
       InstallStep{InstallPhase::Downloading, true, 30, std::nullopt}},
      {"all bytes in: installing",
       {1, Stage::Model, progress(DownloadKind::Model, 100, 100)},
       InstallStep{InstallPhase::Installing, true, 100, 100}},
      {"the engine's count during the model stage",
       {1, Stage::Model, progress(DownloadKind::Engine, 100, 100)},
       InstallStep{InstallPhase::Downloading, true, 0, std::nullopt}},
      {"testing",
       {1, Stage::Testing, std::nullopt},
       InstallStep{InstallPhase::Testing, false, 0, std::nullopt}},
      {"recording",
       {1, Stage::Recording, std::nullopt},
       InstallStep{InstallPhase::Testing, false, 0, std::nullopt}},
  };
  for (const auto& c : cases) EXPECT_EQ(install_step(c.report), c.step) << c.name;
}

// The networks a record's stored analysis came from, other than the active one.
TEST(NetworkNotice, TheOtherNetworksInTheSetsOrder) {
  struct Case {
    std::set<std::string> networks;
    std::optional<std::string> active;
    std::vector<std::string> others;
  };
  const Case cases[] = {
      {{}, "b18", {}},
      {{"b18"}, "b18", {}},
      {{"b18", "b28", "b40"}, "b28", {"b18", "b40"}},
      {{"b18", "b28"}, std::nullopt, {"b18", "b28"}},
      {{"b18"}, "B18", {"b18"}},  // names compare byte for byte
  };
  for (const auto& c : cases)
    EXPECT_EQ(ui::status::differing_networks(c.networks, c.active), c.others);
}

// A record whose stored analysis came from other networks than the engine's: one warning with a
// Recompute button as soon as the engine names its network, and no other for the same record.
TEST(NetworkNotice, AWarningWithRecomputeOncePerRecord) {
  struct Case {
    const char* what;
    std::set<std::string> stored;
    std::optional<std::string> listed;  // the notice's networks; none for no notice
  };
  const Case cases[] = {
      {"other networks", {"b18", "b40"}, "b18, b40"},
      {"the engine's among others", {"b18", "b28"}, "b18"},
      {"the engine's own", {"b28"}, std::nullopt},
  };
  const auto differs = [](GuiHarness& g) -> const notices::Notice* {
    for (const auto& n : g.app().view().notices().items())
      if (n.text.message == "files-network-differs") return &n;
    return nullptr;
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    GuiHarness g;
    i18n::set_languages({*i18n::LanguageId::parse("en")});
    g.start();
    g.app().session().store().models = c.stored;
    g.frames(2);
    EXPECT_EQ(differs(g), nullptr);  // the engine has named no network yet
    g.app().session().set_model_name("b28");
    g.frames(2);
    const notices::Notice* n = differs(g);
    if (!c.listed) {
      EXPECT_EQ(n, nullptr);
      continue;
    }
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->kind, NoticeKind::Warning);
    EXPECT_EQ(n->arg("networks"), *c.listed);
    EXPECT_EQ(n->arg("active"), "b28");
    ASSERT_TRUE(n->action);
    EXPECT_EQ(n->action->label, "Recompute");
    const auto* target = std::get_if<tavro::notices::notice_target::Command>(&n->action->target);
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->action, keymap::Action::RecomputeAnalysis);
    // Checked once for the record: the later frames post it no more.
    const auto id = n->id;
    g.frames(3);
    ASSERT_NE(differs(g), nullptr);
    EXPECT_EQ(differs(g)->id, id);
    EXPECT_EQ(g.app().view().notices().count("files-network-differs"), 1U);
  }
}

struct Whole : ::testing::Test {
  GuiHarness g;
  void SetUp() override {
    i18n::set_languages({*i18n::LanguageId::parse("en")});
    g.start();
    g.ui_states().status.close_popover = true;
    g.move({700, 500});
    g.frames(3);
  }
  std::string indicator() {
    const auto* icon = g.find(ui::toolkit::Role::Button, "Engine status");
    return icon != nullptr ? icon->value : std::string("(no indicator)");
  }
};

// The set-up job's reports reach the indicator: its download share, then the test, then, once
// the job ends, the engine's own state again.
TEST_F(Whole, TheInstallJobShowsInTheIndicator) {
  using provision::job::DownloadKind;
  using provision::setup::Stage;
  EXPECT_EQ(indicator(), "No engine");
  g.harness().post(stage_event(7, Stage::Engine));
  g.harness().post(download_event(7, DownloadKind::Engine, 50, 100));
  g.frames(2);
  EXPECT_EQ(indicator(), "Downloading engine 50%");
  g.harness().post(stage_event(7, Stage::Testing));
  g.frames(2);
  EXPECT_EQ(indicator(), "Testing engine");
  auto outcome = std::make_shared<tavro::provision::setup::SetupOutcome>();
  outcome->job = 7;
  g.harness().post(runtime::ui_event::SmokeTestResult{outcome});
  g.frames(2);
  EXPECT_EQ(indicator(), "No engine");
}

// Focus Mode's hint through the whole frame: fully opaque to 2.5 s, half faded at 2.75 s with a
// frame asked within 33 ms, gone at 3 s.
TEST_F(Whole, TheFocusModeHintFadesOutAndGoes) {
  using std::chrono::milliseconds;
  const auto hint = [&]() -> std::optional<int> {
    for (const auto& run : g.painted_runs())
      if (run.text.find("Focus Mode") != std::string::npos &&
          run.layer.find("focus hint") != std::string::npos)
        return run.alpha;
    return std::nullopt;
  };
  g.frames(2);
  EXPECT_FALSE(hint());
  g.app().perform(keymap::Action::FocusMode);
  g.frames(2);
  ASSERT_TRUE(hint());
  const int opaque = *hint();
  EXPECT_GT(opaque, 200);
  g.harness().advance(milliseconds(1000));
  g.frame();
  ASSERT_TRUE(hint());
  EXPECT_EQ(*hint(), opaque);
  g.harness().advance(milliseconds(1500));  // exactly 2.5 s: still whole
  g.frame();
  ASSERT_TRUE(hint());
  EXPECT_EQ(*hint(), opaque);
  g.harness().advance(milliseconds(250));  // 2.75 s: half
  g.frame();
  ASSERT_TRUE(hint()) << "fading";
  EXPECT_NEAR(*hint(), opaque / 2.0, 2.0);
  ASSERT_TRUE(g.repaint_delay());
  EXPECT_LE(*g.repaint_delay(), milliseconds(33));
  g.harness().advance(milliseconds(250));  // 3 s: gone
  g.frame();
  EXPECT_FALSE(hint());
  // Leaving and entering again shows it anew.
  g.app().perform(keymap::Action::FocusMode);
  g.frames(2);
  g.app().perform(keymap::Action::FocusMode);
  g.frames(2);
  ASSERT_TRUE(hint());
  EXPECT_EQ(*hint(), opaque);
}

// A notice's Undo of a deleted saved layout puts the layout back at the place it had.
TEST_F(Whole, UndoPutsADeletedSavedLayoutBack) {
  {
    app::layout::AreaLayoutsState& s = g.app().layout().states_mut().area_layouts;
    s.saved.layouts.push_back({"Kept", g.app().windows().main_tree().copy_with_new_identity()});
  }
  docking::SavedLayout deleted{"Mine", g.app().windows().main_tree().copy_with_new_identity()};
  auto& list = const_cast<notices::Notices&>(g.app().view().notices());
  list.warn_with(notices::words("Layout deleted"), "Undo",
                 notices::notice_target::RestoreLayout{std::move(deleted), 0});
  g.frames(2);
  ASSERT_TRUE(g.click_text("Undo"));
  g.frames(2);
  const auto& saved = g.app().view().layout().states().area_layouts.saved.layouts;
  ASSERT_EQ(saved.size(), 2U);
  EXPECT_EQ(saved[0].name, "Mine");
  EXPECT_EQ(saved[1].name, "Kept");
}

#ifdef FAKE_KATAGO_PATH
// A ready engine that writes nothing while queries wait is shown as not answering once the quiet
// spell has passed (shortened here), without other input: the popover opens by itself with its
// message and Restart engine. An engine that stalls and then answers is plain again; one that
// stays silent is started again by Restart engine, and the new one answers.
TEST(EngineSilence, ASilentEngineIsShownNotAnsweringWithRestart) {
  const struct {
    const char* what;
    const char* scenario;
    bool press_restart;
  } cases[] = {
      {"a stall", "pause_after_version_ms 1500\n", false},
      {"a silent engine", "ignore_queries\ndie_times 1\n", true},
  };
  i18n::set_languages({*i18n::LanguageId::parse("en")});
  ui::status::set_quiet_spell(std::chrono::milliseconds(300));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto dir =
        std::filesystem::temp_directory_path() / ("tavro-silence-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto scenario = dir / "scenario.txt";
    std::filesystem::remove(dir / "starts");
    std::ofstream(scenario) << c.scenario << "death_counter " << (dir / "starts").string() << "\n";
    ::setenv("TAVRO_FAKE_KATAGO_SCENARIO", scenario.c_str(), 1);
    gui_testing::GuiOptions o;
    o.harness = {.use_stand_in = true, .stand_in_program = FAKE_KATAGO_PATH};
    GuiHarness g(o);
    g.harness().install_engine();
    g.start();
    g.move({700, 500});
    const auto until = [&](const std::function<bool()>& done) {
      for (int i = 0; i < 2000; ++i) {
        g.frame();
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
      }
      return false;
    };
    const auto indicator = [&] {
      const auto* icon = g.find(ui::toolkit::Role::Button, "Engine status");
      return icon != nullptr ? icon->value : std::string("(no indicator)");
    };
    ASSERT_TRUE(until([&] {
      return std::holds_alternative<tavro::ui::status::engine_state::NotAnswering>(
          ui::status::engine_state_of(g.app().view()));
    }));
    g.frames(2);
    EXPECT_EQ(indicator(), "Engine not answering");
    EXPECT_TRUE(g.painted("The engine is running but has answered")) << g.painter_text();
    EXPECT_EQ(g.app().view().engine_process()->restarts, 0U);
    const auto launches = g.harness().launches;
    if (c.press_restart) {
      ASSERT_TRUE(g.click(tavro::ui::toolkit::Role::Button, "Restart engine"));
      g.frame();
      EXPECT_EQ(g.harness().launches, launches + 1);
    }
    EXPECT_TRUE(until([&] {
      auto& a = g.app();
      return std::holds_alternative<tavro::ui::status::engine_state::Ready>(
                 ui::status::engine_state_of(a.view())) &&
             a.session().visits_of(a.view().current_node()) > 0;
    })) << "the engine answers";
    ::unsetenv("TAVRO_FAKE_KATAGO_SCENARIO");
    std::filesystem::remove_all(dir);
  }
  ui::status::set_quiet_spell(std::nullopt);
}

// The stand-in engine dies at every start until it is told otherwise: the popover offers Try
// again, which brings the engine to Ready.
TEST(EngineRetry, TryAgainBringsTheStandInToReady) {
  const auto scenario = std::filesystem::temp_directory_path() /
                        ("tavro-status-retry-" + std::to_string(::getpid()) + ".txt");
  std::ofstream(scenario) << "exit_at_start\nexit_code 3\n";
  ::setenv("TAVRO_FAKE_KATAGO_SCENARIO", scenario.c_str(), 1);
  gui_testing::GuiOptions o;
  o.harness = {.use_stand_in = true, .stand_in_program = FAKE_KATAGO_PATH};
  GuiHarness g(o);
  i18n::set_languages({*i18n::LanguageId::parse("en")});
  g.harness().install_engine();
  g.start();
  const auto until = [&](const std::function<bool()>& done) {
    for (int i = 0; i < 3000; ++i) {
      g.frame();
      if (done()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
  };
  const bool failed = until([&] {
    return std::holds_alternative<tavro::ui::status::engine_state::Failed>(
        ui::status::engine_state_of(g.app().view()));
  });
  std::ofstream(scenario, std::ios::trunc) << "# starts normally\n";
  ASSERT_TRUE(failed) << "the stand-in never failed";
  g.frames(2);
  EXPECT_TRUE(g.painted("Try again"));
  ASSERT_TRUE(g.click_text("Try again"));
  EXPECT_TRUE(until([&] {
    return std::holds_alternative<tavro::ui::status::engine_state::Ready>(
        ui::status::engine_state_of(g.app().view()));
  })) << "the engine came back";
  ::unsetenv("TAVRO_FAKE_KATAGO_SCENARIO");
  std::filesystem::remove(scenario);
}
#endif

}  // namespace
}  // namespace tavro::ui::status
