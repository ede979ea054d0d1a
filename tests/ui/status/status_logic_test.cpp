// The engine status indicator, the Focus Mode hint, the empty-analysis notes and the notices'
// rules, without the toolkit.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "i18n/localizer.h"
#include "notices/notices.h"
#include "ui/status/empty_note.h"
#include "ui/status/engine_status.h"
#include "ui/status/focus_hint.h"
#include "ui/status/toasts_logic.h"

namespace tavro::ui::status {
namespace {

using notices::NoticeKind;
namespace es = engine_state;

// Every fixture name below is an alias of this one, so each test that compares wording starts in
// English. The language is set through a free function and outlasts a single test, so it is set
// again before each one; otherwise the Korean of ALanguageChangeRewordsWhatIsListed could leak
// into tests run after it.
struct English : ::testing::Test {
  void SetUp() override { i18n::set_languages({*i18n::LanguageId::parse("en")}); }
};

// ---- notices ----------------------------------------------------------------------------------

using Notices = English;

// An information or warning notice without a button goes at age 8.0, while errors and notices with
// a button stay. The six rows are every pairing of three kinds with the button on or off, so a
// rule that looks at only one of the two fails somewhere.
TEST_F(Notices, ExpiryByKindAndButton) {
  struct Case {
    NoticeKind kind;
    bool button;
    // Whether the notice is still listed when its age is exactly 8, the first moment at which it
    // may go.
    bool kept_at_8;
  };
  for (const Case c :
       {Case{NoticeKind::Info, false, false}, Case{NoticeKind::Warning, false, false},
        Case{NoticeKind::Error, false, true}, Case{NoticeKind::Info, true, true},
        Case{NoticeKind::Warning, true, true}, Case{NoticeKind::Error, true, true}}) {
    SCOPED_TRACE(std::string(notices::to_string(c.kind)) + (c.button ? " with a button" : ""));
    // The qualifier is needed because the bare name Notices is the fixture alias here.
    notices::Notices list;
    std::optional<notices::NoticeAction> action;
    if (c.button)
      action = notices::NoticeAction{
          "Recompute", notices::notice_target::Command{keymap::Action::RecomputeAnalysis}};
    list.push(c.kind, notices::words("x"), action);
    // push is given no time, so the age runs from this first expire call. With 100.0 as the start,
    // 107.9 is age 7.9 and 108.0 is age 8.0. Without this call the later two would not measure
    // those ages.
    list.expire(100.0);
    list.expire(107.9);
    // Checked for all six rows, so a notice that goes too early fails even where it is expected to
    // go at 108.0.
    EXPECT_EQ(list.items().size(), 1u);
    list.expire(108.0);
    EXPECT_EQ(list.items().size(), c.kept_at_8 ? 1u : 0u);
  }
}

// The bound has to hold for errors too, since expiry does not shorten a list of them.
TEST_F(Notices, AtMostAHundredTheOldestDropped) {
  notices::Notices list;
  // Ten thousand distinct errors in one frame, which never expire.
  for (int i = 0; i < 10000; ++i)
    list.push(NoticeKind::Error, notices::words(std::to_string(i)), {});
  // Asserted rather than expected, because front and back below must not be called on an empty
  // list. The survivors 9900 to 9999 are 100 notices, so the drop is taken from the front and the
  // order of arrival is kept.
  ASSERT_EQ(list.items().size(), ui::status::toasts::MAX_NOTICES);
  EXPECT_EQ(list.items().front().text.words, "9900");
  EXPECT_EQ(list.items().back().text.words, "9999");
}

// A notice made with message keeps what it needs to be worded again, and render looks up the words
// at each call. The same list item therefore reads differently after the switch, without being
// pushed again.
TEST_F(Notices, ALanguageChangeRewordsWhatIsListed) {
  notices::Notices list;
  list.warn(notices::message("board-toast-dismiss"));
  EXPECT_EQ(list.items()[0].text.render(), "Dismiss");
  i18n::set_languages({*i18n::LanguageId::parse("ko")});
  EXPECT_EQ(list.items()[0].text.render(), "닫기");
}

// layout takes the number of notices and gives the index of the first one shown and how many are
// left out. With 4 notices, first is 1 and more is 1: items 1, 2 and 3 are shown and the oldest is
// only counted.
TEST_F(Notices, ShowingThreeAtMostWithTheCountOfTheRest) {
  // An empty list must give 0; a plain unsigned subtraction of three from zero would wrap to a
  // huge count.
  EXPECT_EQ(ui::status::toasts::layout(0).more, 0u);
  EXPECT_EQ(ui::status::toasts::layout(3).first, 0u);
  EXPECT_EQ(ui::status::toasts::layout(3).more, 0u);
  EXPECT_EQ(ui::status::toasts::layout(4).first, 1u);
  EXPECT_EQ(ui::status::toasts::layout(4).more, 1u);
  // Errors rank above the other two kinds, which share one level.
  EXPECT_EQ(ui::status::toasts::politeness(NoticeKind::Error), 2);
  EXPECT_EQ(ui::status::toasts::politeness(NoticeKind::Warning), 1);
  EXPECT_EQ(ui::status::toasts::politeness(NoticeKind::Info), 1);
  EXPECT_EQ(ui::status::toasts::kind_color(NoticeKind::Warning, ui::toolkit::WHITE),
            ui::toolkit::rgb(220, 150, 40));
  EXPECT_EQ(ui::status::toasts::kind_color(NoticeKind::Error, ui::toolkit::WHITE),
            ui::toolkit::rgb(210, 70, 60));
  // Information notices take the colour passed in, while the warning and error colours are fixed
  // whatever that argument is.
  EXPECT_EQ(ui::status::toasts::kind_color(NoticeKind::Info, ui::toolkit::WHITE),
            ui::toolkit::WHITE);
}

// Only the control bytes themselves are removed, not the sequence they introduce: the escape byte
// goes but the printable "[31m" after it stays as plain text. The line break is the one control
// character here that survives.
TEST_F(Notices, CardTextOfHostileInput) {
  // Control characters go, line breaks stay.
  EXPECT_EQ(ui::status::toasts::card_text("a\x01\x1b[31mb\nc\x7f"), "a[31mb\nc");
  // 100 KB of a three-byte character is cut at a character boundary.
  std::string big;
  // Each letter is two bytes in UTF-8, so this builds 68,000 bytes, long enough that the text must
  // be cut.
  for (int i = 0; i < 34000; ++i) big += "\u05d0";  // right-to-left letters
  const std::string shown = ui::status::toasts::card_text(big);
  // The ellipsis is added after the cut and takes three bytes itself, so the result may run
  // slightly over MAX_SHOWN_BYTES.
  EXPECT_LE(shown.size(), ui::status::toasts::MAX_SHOWN_BYTES + 6);
  EXPECT_TRUE(shown.ends_with("\u2026"));
  EXPECT_EQ((shown.size() - 3) % 2, 0u);  // whole two-byte letters before the ellipsis
}

// ---- the indicator ----------------------------------------------------------------------------

using Indicator = English;

// Each row gives an engine state and an optional install step, and checks the label made from
// both. An install step decides the label alone: a failed engine with an install running shows as
// busy, not as trouble.
TEST_F(Indicator, EngineStateAndInstallProgressGiveTextRingAndTone) {
  struct Case {
    EngineState state;
    std::optional<ui::status::InstallStep> install;
    // Empty for a ready engine, which has no text in its label; line_of puts in words where a full
    // line is needed.
    std::optional<std::string> text;
    RingKind ring;
    IndicatorTone tone;
  };
  // The flag picks "model" or "engine" in the wording, and the two numbers are the bytes so far
  // and the total. 42 of 100 gives "42%" in the text and 0.42 in the ring.
  const InstallStep half{InstallPhase::Downloading, true, 42, 100};
  // Without a total there is no share to show, so the text has no percentage and the ring spins,
  // even though 42 bytes have arrived.
  const InstallStep unknown{InstallPhase::Downloading, false, 42, std::nullopt};
  const std::vector<Case> cases{
      {es::Absent{"none"}, std::nullopt, "No engine", RingKind::None, IndicatorTone::Trouble},
      {es::Starting{}, std::nullopt, "Starting engine", RingKind::Spinning, IndicatorTone::Busy},
      {es::Starting{StartStage::LoadingModel}, std::nullopt, "Loading model", RingKind::Spinning,
       IndicatorTone::Busy},
      {es::Starting{StartStage::Tuning}, std::nullopt, "Tuning GPU (first run)", RingKind::Spinning,
       IndicatorTone::Busy},
      {es::Ready{}, std::nullopt, std::nullopt, RingKind::None, IndicatorTone::Ready},
      {es::Restarting{"x"}, std::nullopt, "Restarting engine", RingKind::Spinning,
       IndicatorTone::Busy},
      {es::Failed{"x"}, std::nullopt, "Engine failed", RingKind::None, IndicatorTone::Trouble},
      {es::NotAnswering{}, std::nullopt, "Engine not answering", RingKind::None,
       IndicatorTone::Trouble},
      // The install job is asked first.
      {es::Absent{"none"}, half, "Downloading model 42%", RingKind::Fraction, IndicatorTone::Busy},
      {es::Ready{}, unknown, "Downloading engine", RingKind::Spinning, IndicatorTone::Busy},
      {es::Failed{"x"}, InstallStep{InstallPhase::Installing, true, 0, std::nullopt},
       "Installing model", RingKind::Spinning, IndicatorTone::Busy},
      {es::Absent{"none"}, InstallStep{InstallPhase::Testing, false, 0, std::nullopt},
       "Testing engine", RingKind::Spinning, IndicatorTone::Busy},
  };
  for (const auto& c : cases) {
    const auto shown = indicator_label(c.state, c.install);
    SCOPED_TRACE(shown.text.value_or("(ready)"));
    EXPECT_EQ(shown.text, c.text);
    EXPECT_EQ(shown.ring.kind, c.ring);
    EXPECT_EQ(shown.tone, c.tone);
  }
  // The table compares only the kind of ring, so the filled share is checked here.
  EXPECT_FLOAT_EQ(indicator_label(es::Absent{}, half).ring.fraction, 0.42F);
  EXPECT_EQ(line_of(indicator_label(es::Ready{})), "Engine ready");
}

// The share is capped: 900 of 500 would be 180%, but both the text and the ring stop at the whole.
// The text and the ring must agree on this.
TEST_F(Indicator, MoreBytesThanTheSizeIsAFullRingAndAHundredPercent) {
  const auto shown = ui::status::indicator_label(
      es::Absent{}, ui::status::InstallStep{InstallPhase::Downloading, false, 900, 500});
  EXPECT_EQ(shown.text, "Downloading engine 100%");
  EXPECT_EQ(shown.ring.kind, RingKind::Fraction);
  EXPECT_FLOAT_EQ(shown.ring.fraction, 1.0F);
  // A size of zero says nothing of the share: the ring spins.
  EXPECT_EQ(ui::status::indicator_label(
                es::Absent{}, ui::status::InstallStep{InstallPhase::Downloading, false, 9, 0})
                .ring.kind,
            RingKind::Spinning);
}

// ring_path gives the outline as a closed list of points from the top centre, and ring_segment
// cuts a stretch out of it by start and end fraction of the way round.
TEST_F(Indicator, RingPathAndSegments) {
  const ui::toolkit::Rect r{{0, 0}, {20, 20}};
  const auto path = ui::status::ring_path(r);
  // Asserted first because path[1] and path[9] are read below. The last point repeats the first,
  // so 38 points make 37 edges and the outline closes without a special case.
  ASSERT_EQ(path.size(), 38u);
  EXPECT_EQ(path.front().x, 10.0F);
  EXPECT_EQ(path.front().y, 0.0F);
  EXPECT_EQ(path.front().x, path.back().x);
  EXPECT_EQ(path.front().y, path.back().y);
  // Clockwise on screen: the next points run right along the top, then down the right side.
  EXPECT_GT(path[1].x, path[0].x);
  EXPECT_NEAR(path[9].x, 20.0F, 1e-4);
  // A segment starting at 0.95 and a quarter long wraps past the top centre.
  const auto seg = ui::status::ring_segment(path, 0.95F, 1.2F);
  // The stretch from 0.95 to 1.2 crosses the point where the path starts, so it needs a point on
  // each side of the top centre and one between them.
  ASSERT_GE(seg.size(), 3u);
  EXPECT_LT(seg.front().x, 10.0F);  // on the top edge, left of the centre
  EXPECT_GT(seg.back().x, 10.0F);   // past the centre to the right
  EXPECT_NEAR(seg.front().y, 0.0F, 1e-4);
  // A negative start wraps up into 0..1; an empty or inverted stretch gives at most one point.
  const auto wrapped = ui::status::ring_segment(path, -0.05F, 0.2F);
  // -0.05 plus one whole turn is 0.95, so this stretch must begin where the previous one did.
  EXPECT_NEAR(wrapped.front().x, seg.front().x, 1e-3);
  EXPECT_LE(ui::status::ring_segment(path, 0.5F, 0.2F).size(), 2u);
  // Comparisons with NaN are false, so a range check written as comparisons can let it through; it
  // must give no points at all.
  EXPECT_TRUE(ui::status::ring_segment(path, std::numeric_limits<float>::quiet_NaN(), 1).empty());
}

// Covers the message, the engine's last output and the buttons for each state. Failed, restarting
// and silent engines carry the output lines; an absent one drops them even when they are passed
// in, and uses its reason in the message instead.
TEST_F(Indicator, BannerPerState) {
  const std::vector<std::string> lines{"line 1", "line 2"};
  const auto failed = ui::status::banner_text(es::Failed{"boom"}, lines, false);
  // An empty optional means no banner, so each result is asserted before it is read through the
  // arrow.
  ASSERT_TRUE(failed);
  EXPECT_EQ(failed->message, "The engine failed: boom");
  EXPECT_EQ(failed->detail, lines);
  EXPECT_EQ(failed->actions, (std::vector{tavro::app::engine_room::StatusAction::Retry,
                                          app::engine_room::StatusAction::UseCpu}));
  const auto restarting = ui::status::banner_text(es::Restarting{"died"}, lines, false);
  ASSERT_TRUE(restarting);
  // The restart is already under way, so the banner only informs and offers no button.
  EXPECT_TRUE(restarting->actions.empty());
  EXPECT_EQ(restarting->detail, lines);
  const auto absent = ui::status::banner_text(es::Absent{"no KataGo was found"}, lines, false);
  ASSERT_TRUE(absent);
  EXPECT_EQ(absent->message,
            "No analysis engine is set up (no KataGo was found). Games can be reviewed, but not "
            "analysed.");
  EXPECT_EQ(absent->actions, std::vector{tavro::app::engine_room::StatusAction::OpenSetup});
  EXPECT_TRUE(absent->detail.empty());
  // A path the user gave that is wrong is named as it is, with the way to put it right.
  const auto wrong = banner_text(es::Absent{"There is no program at /opt/kg", true}, lines, false);
  ASSERT_TRUE(wrong);
  EXPECT_TRUE(wrong->message.starts_with("There is no program at /opt/kg. Choose another"))
      << wrong->message;
  EXPECT_EQ(wrong->actions, std::vector{tavro::app::engine_room::StatusAction::OpenSetup});
  // A silent engine: its last output and Restart engine, once even when another one is chosen.
  const auto silent = banner_text(es::NotAnswering{}, lines, false);
  ASSERT_TRUE(silent);
  EXPECT_TRUE(silent->message.starts_with("The engine is running but has answered nothing"))
      << silent->message;
  EXPECT_EQ(silent->detail, lines);
  EXPECT_EQ(silent->actions, std::vector{tavro::app::engine_room::StatusAction::Restart});
  // with_restart puts Restart in front of the existing buttons, but must not add a second one when
  // the banner already has it, as the silent engine's does.
  EXPECT_EQ(ui::status::with_restart(silent, true)->actions,
            std::vector{tavro::app::engine_room::StatusAction::Restart});
  EXPECT_EQ(
      ui::status::with_restart(failed, true)->actions,
      (std::vector{tavro::app::engine_room::StatusAction::Restart,
                   app::engine_room::StatusAction::Retry, app::engine_room::StatusAction::UseCpu}));
  // The last argument suppresses the banner for an absent engine; the same state with false gives
  // one above.
  EXPECT_FALSE(banner_text(es::Absent{"x"}, lines, true));
  EXPECT_FALSE(banner_text(es::Ready{}, lines, false));
  EXPECT_FALSE(banner_text(es::Starting{}, lines, false));
  // A control-character failure text is carried as given (the label draws it unformatted).
  EXPECT_TRUE(banner_text(es::Failed{"a\x01\x02%s%n"}, {}, false)->message.ends_with("%s%n"));
}

TEST_F(Indicator, ActionLabels) {
  EXPECT_EQ(ui::status::action_label(app::engine_room::StatusAction::Retry), "Try again");
  EXPECT_EQ(ui::status::action_label(app::engine_room::StatusAction::UseCpu),
            "Use the CPU backend");
  EXPECT_EQ(ui::status::action_label(app::engine_room::StatusAction::OpenSetup),
            "Set up an engine…");
  EXPECT_EQ(ui::status::action_label(app::engine_room::StatusAction::Configure),
            "Configure Engine & Model…");
  EXPECT_EQ(ui::status::action_label(app::engine_room::StatusAction::TrainingOn),
            "KataGo Training");
  EXPECT_EQ(ui::status::action_label(app::engine_room::StatusAction::SetUpTraining),
            "Set up KataGo Training…");
  // The valid bytes have a gap: 6 gives nothing while 7 is an action. A check against the highest
  // value alone would wrongly accept 6.
  EXPECT_FALSE(tavro::ui::status::action_from_byte(6));
  EXPECT_FALSE(tavro::ui::status::action_from_byte(200));
  EXPECT_EQ(ui::status::action_from_byte(7), app::engine_room::StatusAction::SetUpTraining);
  // ready_line gives one line per label in the order passed, and fills in "Engine ready" for the
  // label that has no text.
  EXPECT_EQ(ui::status::ready_line({ui::status::indicator_label(es::Ready{}),
                                    ui::status::indicator_label(es::Failed{})}),
            (std::vector<std::string>{"Engine ready", "Engine failed"}));
}

// Two conditions must both hold: the tracker sees a change, and the state is one that opens the
// popover. The rows are one continuous history, so each result depends on the rows before it and
// reordering them changes the expectations.
TEST_F(Indicator, PopoverOpensOncePerChangeToTrouble) {
  struct Step {
    EngineState state;
    bool installing;
    bool opens;
  };
  const std::vector<Step> steps{
      {es::Starting{}, false, false},
      {es::Starting{}, false, false},
      {es::Ready{}, false, false},  // starting to ready never opens it
      {es::Restarting{"died"}, false, true},
      {es::Restarting{"died"}, false, false},  // the same: once only
      {es::Failed{"gone"}, false, true},
      {es::Failed{"gone"}, false, false},
      {es::Failed{"other"}, false, true},   // other words are another change
      {es::Absent{"none"}, true, false},    // not while installing
      {es::Absent{"later"}, false, false},  // no engine at all: the First Run prompt says so
      {es::Absent{"There is no program at /x", true}, false, true},  // a wrong path: it opens
      {es::Absent{"There is no program at /x", true}, false, false},
      {es::Ready{}, false, false},
      {es::NotAnswering{}, false, true},  // a silent engine is trouble too
      {es::NotAnswering{}, false, false},
      {es::Ready{}, false, false},  // it speaks again
  };
  // One tracker serves all the steps, since it has to remember the last state to tell a repeat
  // from a change.
  PopoverTracker tracker;
  for (std::size_t i = 0; i < steps.size(); ++i) {
    SCOPED_TRACE(i);
    // Called on its own line so that it runs at every step. Placed after opens_popover in the
    // condition below, it would be skipped whenever that is false, and the tracker would miss the
    // state.
    const bool changed = tracker.changed(steps[i].state);
    EXPECT_EQ(changed && opens_popover(steps[i].state, steps[i].installing), steps[i].opens);
  }
}

// The quiet spell counts from the first look with queries waiting, or from the last new line;
// no waiting, or another engine, starts afresh.
TEST(SilenceWatch, TheSpellCountsFromTheLastLineWhileQueriesWait) {
  using namespace std::chrono_literals;
  // The watch is handed the time on each call, so the test covers a minute without sleeping.
  ui::status::SilenceWatch w;
  const auto t = SilenceWatch::Clock::now();
  // Only the addresses matter: they stand for two different engines, and the values are never
  // read.
  const int one = 0, other = 0;
  const struct {
    const void* engine;
    std::uint64_t lines;
    bool waiting;
    // Offset from t, not from the previous step.
    std::chrono::milliseconds at;
    bool silent;
  } steps[] = {
      {&one, 5, false, 0ms, false},      // idle: never silent
      {&one, 5, false, 20000ms, false},  //
      {&one, 5, true, 20000ms, false},   // queries from now on
      {&one, 5, true, 29999ms, false},
      {&one, 5, true, 30000ms, true},   // ten seconds without a line
      {&one, 6, true, 30001ms, false},  // a line: it speaks again
      {&one, 6, true, 40001ms, true},
      {&other, 6, true, 40002ms, false},  // a fresh engine
      {&other, 6, false, 60000ms, false},
      {&other, 6, true, 60001ms, false},
  };
  // The steps share one watch and must run in order. Waiting begins at 20000, so 29999 is still
  // quiet enough and 30000 is silent; the new line at 30001 moves the limit to 40001, and the
  // other engine at 40002 starts again.
  for (std::size_t i = 0; i < std::size(steps); ++i) {
    SCOPED_TRACE(i);
    const auto& st = steps[i];
    EXPECT_EQ(w.silent(st.engine, st.lines, st.waiting, t + st.at, ui::status::QUIET_SPELL),
              st.silent);
  }
  // Continues from the last step, where waiting began at 60001, so the full ten seconds are left.
  EXPECT_EQ(w.until_silent(t + 60001ms, ui::status::QUIET_SPELL), 10000ms);
  // The limit passed at 70001, so what is left would be negative; it is held at zero, which a
  // caller can use as a delay.
  EXPECT_EQ(w.until_silent(t + 80000ms, ui::status::QUIET_SPELL), 0ms);
  (void)w.silent(&other, 6, false, t + 80001ms, ui::status::QUIET_SPELL);
  // Once no query waits there is no moment to wake for, and the result is empty rather than zero.
  EXPECT_FALSE(w.until_silent(t + 80001ms, tavro::ui::status::QUIET_SPELL));
}

// ---- the Focus Mode hint ------------------------------------------------------------------------

using Hint = English;

// step is called with the state, the time and whether Focus Mode is on. It gives a frame to draw,
// or nothing when no hint is due. The hint stays whole for 2500 ms and fades over the next 500 ms.
TEST_F(Hint, OpaqueThenFadingThenGone) {
  using namespace std::chrono_literals;
  ui::status::focus_hint::FocusHintState s;
  const auto t0 = ui::status::focus_hint::Clock::time_point(100s);
  auto f = ui::status::focus_hint::step(s, t0, true);
  ASSERT_TRUE(f);
  EXPECT_EQ(f->opacity, 1.0F);
  EXPECT_EQ(f->wake_after, 2500ms);  // one wake-up at the start of the fade
  f = ui::status::focus_hint::step(s, t0 + 2500ms, true);
  ASSERT_TRUE(f);
  // The fade begins from full opacity at exactly 2500 ms, so there is no jump at the boundary.
  EXPECT_EQ(f->opacity, 1.0F);
  f = ui::status::focus_hint::step(s, t0 + 2750ms, true);
  ASSERT_TRUE(f);
  // 250 ms into a 500 ms fade leaves half the opacity.
  EXPECT_NEAR(f->opacity, 0.5F, 1e-6);
  // During the fade the wait is zero, so that the next frame follows at once; a longer wait would
  // make the fade jump.
  EXPECT_EQ(f->wake_after.count(), 0);
  EXPECT_FALSE(tavro::ui::status::focus_hint::step(s, t0 + 3000ms, true));
  EXPECT_FALSE(tavro::ui::status::focus_hint::step(s, t0 + 9000ms,
                                                   true));  // not back while Focus Mode stays on
  // Left and entered again: anew at full opacity.
  EXPECT_FALSE(tavro::ui::status::focus_hint::step(s, t0 + 9100ms, false));
  // The call with false just before is what resets the state. Without it the hint would stay gone,
  // as at 9000 ms.
  f = ui::status::focus_hint::step(s, t0 + 9200ms, true);
  ASSERT_TRUE(f);
  EXPECT_EQ(f->opacity, 1.0F);
  // Leaving during the hint ends it at once; a clock stepping back keeps it whole.
  EXPECT_FALSE(tavro::ui::status::focus_hint::step(s, t0 + 9300ms, false));
  f = ui::status::focus_hint::step(s, t0 + 9400ms, true);
  // The hint began at 9400 ms and the time is now 9400 ms earlier, so its age is negative; it must
  // still count as showing.
  EXPECT_TRUE(tavro::ui::status::focus_hint::step(s, t0, true));
}

// The shortcut is optional. With none, the sentence names Esc alone instead of leaving a hole
// where the key would be.
TEST_F(Hint, Texts) {
  EXPECT_EQ(ui::status::focus_hint::hint_text(std::string("Ctrl+Shift+F")),
            "Focus Mode — press Ctrl+Shift+F or Esc to leave");
  EXPECT_EQ(ui::status::focus_hint::hint_text(std::nullopt), "Focus Mode — press Esc to leave");
}

// ---- empty-analysis notes -----------------------------------------------------------------------

using Notes = English;

// Checks what stands in an empty analysis panel. Being busy hides the note only for a ready
// engine; a loading or silent one is still named. The key appears only in the stopped-analysis
// text, so the absent row ignores the "D" it is given.
TEST_F(Notes, EngineStateBusyScopeAndKey) {
  struct Case {
    EngineState state;
    bool busy;
    // Chooses the ending of the stopped text: "the whole game" when true, "this position" when
    // false. It is not used when there is no key to press.
    bool game;
    std::optional<std::string> key;
    std::optional<std::string> text;
    std::optional<tavro::app::engine_room::StatusAction> action;
  };
  const std::vector<Case> cases{
      {es::Absent{}, false, true, "D", "No engine is set up.",
       app::engine_room::StatusAction::OpenSetup},
      {es::Ready{}, true, true, "D", std::nullopt, std::nullopt},
      {es::Ready{}, false, true, "D", "Analysis is stopped. Press D to analyze the whole game.",
       std::nullopt},
      {es::Ready{}, false, false, "Space",
       "Analysis is stopped. Press Space to analyze this position.", std::nullopt},
      {es::Ready{}, false, false, std::nullopt, "Analysis is stopped.", std::nullopt},
      {es::Failed{"x"}, false, true, std::nullopt, "The engine stopped.",
       app::engine_room::StatusAction::Retry},
      {es::Starting{StartStage::LoadingModel}, true, false, std::nullopt, "Loading model",
       std::nullopt},
      {es::Restarting{}, false, true, std::nullopt, "Restarting engine", std::nullopt},
      {es::NotAnswering{}, true, false, std::nullopt, "Engine not answering", std::nullopt},
  };
  for (const auto& c : cases) {
    const auto note =
        ui::status::empty_note::for_engine(c.state, std::nullopt, c.busy, c.game, c.key);
    SCOPED_TRACE(c.text.value_or("(none)"));
    // Stops the test on a mismatch, so that neither optional is read while empty; a row that
    // expects no note then ends at the continue.
    ASSERT_EQ(note.has_value(), c.text.has_value());
    if (!note) continue;
    EXPECT_EQ(note->text, *c.text);
    EXPECT_EQ(note->action, c.action);
  }
  // A download under way while the engine is absent: its progress, no button.
  const auto note = ui::status::empty_note::for_engine(
      es::Absent{}, ui::status::InstallStep{InstallPhase::Downloading, false, 1, std::nullopt},
      false, true, std::nullopt);
  ASSERT_TRUE(note);
  EXPECT_EQ(note->text, "Downloading engine");
  // The absent state alone offers OpenSetup, as the first row shows. A running download replaces
  // both the text and the button.
  EXPECT_FALSE(note->action);
}

}  // namespace
}  // namespace tavro::ui::status
