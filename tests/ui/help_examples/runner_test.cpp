// The runner and its player in a headless window: the clock moves only while the figure is seen,
// not pointed at and not held, asks for frames only then, and the player's button and dots set it.
#include "ui/help_examples/runner.h"

#include <gtest/gtest.h>

#include "bench.h"
#include "i18n/localizer.h"
#include "ui/help_examples/settings/scene.h"

namespace tavro::ui::help_examples {
namespace {

using testing::FigureBench;

const std::vector<std::string> THREE{"one", "two", "three"};
constexpr toolkit::Id CLOCK = 77;

struct Drawn {
  std::size_t calls = 0;
  std::size_t step = 0;
  float phase = 0;
};

class Runner : public ::testing::Test {
 protected:
  void SetUp() override { i18n::set_languages({*i18n::LanguageId::parse("en")}); }
  void TearDown() override { i18n::set_languages({*i18n::LanguageId::parse("en")}); }
  FigureBench bench;
  Drawn drawn;
  FigureFrame last;
  std::function<void(Region&)> figure(const std::vector<std::string>& captions = THREE) {
    return [this, captions](Region& r) {
      last =
          animated_figure(r, CLOCK, 200, captions,
                          [this](toolkit::Painter&, const toolkit::Rect&, std::size_t s, float p) {
                            ++drawn.calls;
                            drawn.step = s;
                            drawn.phase = p;
                          });
    };
  }
  double time() const { return figure_clock(bench.ui, CLOCK).time; }
  // The next frame, as late as the last one asked for it.
  void next(const std::function<void(Region&)>& story) {
    EXPECT_TRUE(bench.repaint) << "no frame asked for at " << time();
    bench.now +=
        static_cast<double>(bench.repaint.value_or(std::chrono::milliseconds(33)).count()) / 1000.0;
    bench.frame(story, 0.0);
  }
  // Frames 33 ms apart until the story, still, asks for a later one; whether it did.
  bool until_it_waits(const std::function<void(Region&)>& story) {
    bench.frame(story, 0.033);
    for (int i = 0; i < 20 && !(bench.repaint && bench.repaint->count() > 33); ++i)
      bench.frame(story, 0.033);
    return bench.repaint && bench.repaint->count() > 33;
  }
  // The story time the frame asked for falls at.
  double wake() const {
    return time() +
           static_cast<double>(bench.repaint.value_or(std::chrono::milliseconds(0)).count()) /
               1000.0;
  }
  // The squares the sliding story (`pausing`) painted in the last frame.
  std::size_t squares() const {
    std::size_t n = 0;
    for (const auto& r : bench.painter.all<toolkit::paint::RectFilled>())
      n += r.fill == toolkit::Color{1, 2, 3, 255} ? 1 : 0;
    return n;
  }
  bool badge() const {
    for (const auto& c : bench.painter.all<toolkit::paint::CircleFilled>())
      if (c.radius == 10 && c.fill == toolkit::Color{0, 0, 0, 140}) return true;
    return false;
  }
};

TEST_F(Runner, PlaysAndAsksForAFrameEvery33ms) {
  bench.frame(figure());
  EXPECT_EQ(time(), 0.0);  // the first frame
  bench.frame(figure(), 0.05);
  bench.frame(figure(), 0.05);
  EXPECT_NEAR(time(), 1.0 / 60 + 0.05, 1e-9);
  EXPECT_EQ(drawn.calls, 3u);
  ASSERT_TRUE(bench.repaint);
  EXPECT_GE(bench.repaint->count(), 32);
  EXPECT_LE(bench.repaint->count(), 33);
  EXPECT_EQ(last.scene, (toolkit::Rect{{20, 20}, {440, 220}}));
}

TEST_F(Runner, StandsStillUnderThePointerButNotOverThePlayer) {
  bench.frame(figure());
  bench.pointer = {100, 100};
  bench.frame(figure());
  bench.frame(figure());
  EXPECT_EQ(time(), 0.0);
  EXPECT_TRUE(badge());
  EXPECT_FALSE(bench.repaint);
  // The player row lies under the scene: the figure plays on.
  bench.pointer = {300, 236};
  bench.frame(figure());
  EXPECT_GT(time(), 0.0);
  EXPECT_FALSE(badge());
  EXPECT_TRUE(bench.repaint);
}

TEST_F(Runner, ScrolledAwayItStopsAndComesBackWithoutAJump) {
  bench.frame(figure());
  bench.frame(figure());
  const double before = time();
  bench.clip = {{0, 500}, {1000, 800}};
  for (int i = 0; i < 30; ++i) bench.frame(figure(), 1.0);
  EXPECT_EQ(time(), before);
  EXPECT_FALSE(bench.repaint);
  bench.clip = {{0, 0}, {1000, 800}};
  bench.frame(figure(), 10.0);  // the gap of the frames unseen: 0.1 at most
  EXPECT_NEAR(time(), before + 0.1, 1e-9);
}

TEST_F(Runner, TheButtonHoldsAndResumes) {
  bench.frame(figure());
  bench.frame(figure());
  // The button sits at the left of the row 4 below the scene.
  bench.tap({32, 235}, figure());
  const double held_at = time();
  EXPECT_TRUE(figure_clock(bench.ui, CLOCK).held);
  bench.pointer = {-100, -100};
  bench.frame(figure(), 1.0);
  EXPECT_EQ(time(), held_at);
  EXPECT_FALSE(bench.repaint);
  EXPECT_FALSE(bench.painter.all<toolkit::paint::ConvexFilled>().empty());  // the play triangle
  bench.tap({32, 235}, figure());
  EXPECT_FALSE(figure_clock(bench.ui, CLOCK).held);
  EXPECT_EQ(time(), held_at);
  // A frame moves the clock by the gap since the one before.
  bench.frame(figure(), 0.05);
  bench.frame(figure(), 0.05);
  EXPECT_NEAR(time(), held_at + 1.0 / 60 + 0.05, 1e-9);
}

TEST_F(Runner, ADotShowsItsStepFromTheStart) {
  bench.frame(figure());
  // Dots follow the 24-point button and a 4-point gap, 16 points apart; the third at 20+28+32.
  bench.tap({20 + 28 + 32 + 6, 235}, figure());
  // Shown the next frame, pointed at so that it stands at the start.
  bench.pointer = {100, 100};
  bench.frame(figure(), 0.0);
  EXPECT_EQ(drawn.step, 2u);
  EXPECT_LT(drawn.phase, 1e-5F);
}

TEST_F(Runner, NoCaptionsOneDotAndStepZero) {
  bench.frame(figure({}));
  for (int i = 0; i < 40; ++i) bench.frame(figure({}), 0.1);
  EXPECT_EQ(drawn.step, 0u);
  // One dot: the current one, radius 4.
  std::size_t dots = 0;
  for (const auto& c : bench.painter.all<toolkit::paint::CircleFilled>())
    dots += c.radius <= 4 ? 1 : 0;
  EXPECT_EQ(dots, 1u);
  EXPECT_TRUE(bench.painter.all<toolkit::paint::Text>().empty());
}

TEST_F(Runner, TheClockOutlivesAChangeOfLanguage) {
  ExampleStates states;
  bench.frame(figure());
  for (int i = 0; i < 5; ++i) bench.frame(figure(), 0.1);
  const double before = time();
  (void)shared_demo(states);
  i18n::set_languages({*i18n::LanguageId::parse("ja"), *i18n::LanguageId::parse("en")});
  (void)shared_demo(states);
  bench.frame(figure(), 0.1);
  EXPECT_NEAR(time(), before + 0.1, 1e-9);
}

// A story drawn by its painter alone: a square that slides while the phase is below `still_from`,
// stands still, and slides again from `again` on.
std::function<void(Region&)> pausing(Drawn& drawn, float still_from, float again,
                                     Drawing drawing = Drawing::PainterOnly) {
  return [&drawn, still_from, again, drawing](Region& r) {
    (void)animated_figure(
        r, CLOCK, 200, THREE,
        [&drawn, still_from, again](toolkit::Painter& p, const toolkit::Rect& scene, std::size_t s,
                                    float f) {
          ++drawn.calls;
          drawn.step = s;
          drawn.phase = f;
          const float x = std::min(f, still_from) + std::max(0.0F, f - again);
          p.rect_filled({{scene.min.x + 100 * x, scene.min.y}, {scene.min.x + 100 * x + 10, 30}}, 0,
                        {1, 2, 3, 255});
        },
        DrawOrder::BeforeBadge, drawing);
  };
}

TEST_F(Runner, AStoryStandingStillAsksForAFrameWhereItNextChanges) {
  // Moving for the first quarter of each 3.2 s step (0.8 s), still until 0.75 of it (2.4 s).
  const auto story = pausing(drawn, 0.25F, 0.75F);
  bench.frame(story, 0.0);
  while (time() < 0.7) {
    next(story);
    EXPECT_EQ(bench.repaint->count(), 33) << "moving at " << time();
  }
  // Still from one frame to the next: it looks ahead and asks for the frame 16 frames on, with
  // no drawing of the look reaching the screen.
  while (bench.repaint && bench.repaint->count() == 33 && time() < 1.0) next(story);
  EXPECT_GT(time(), 0.8);
  EXPECT_LT(time(), 0.8 + 3 * 0.033);
  EXPECT_EQ(bench.repaint->count(), 33 * LOOKAHEAD);
  EXPECT_EQ(squares(), 1u);
  // Woken as asked, the story moves on by the whole gap, not the 0.1 s a stalled window gets.
  const double before = time();
  next(story);
  EXPECT_NEAR(time(), before + 0.033 * LOOKAHEAD, 1e-6);
  // Each wait ends where the drawing changes again, 2.4 s into the step.
  while (wake() < 2.3) next(story);
  EXPECT_GT(wake(), 2.4);
  EXPECT_LE(wake(), 2.4 + 0.034);
  const std::size_t calls = drawn.calls;
  next(story);
  EXPECT_LE(drawn.calls - calls, 2u);  // moving again: no look ahead
  // Moving again: a frame every 33 ms to the end of the step.
  EXPECT_EQ(bench.repaint->count(), 33);
  EXPECT_EQ(drawn.step, 0u);
  EXPECT_GT(drawn.phase, 0.75F);
}

// A moving story is drawn once a frame and asks for the next a frame's time on; a late frame
// moves it on by 0.1 s at most.
TEST_F(Runner, AMovingStoryAsksForAFrameAtItsPace) {
  bench.draw_list = true;
  const auto story = pausing(drawn, 2.0F, 2.0F);  // moving all the time
  bench.frame(story, 0.0);
  EXPECT_EQ(drawn.calls, 1u);
  ASSERT_TRUE(bench.repaint);
  EXPECT_EQ(*bench.repaint, FRAME_INTERVAL);
  const double then = time();
  bench.now += 2.0;
  bench.frame(story, 0.0);
  EXPECT_EQ(drawn.calls, 2u);
  EXPECT_NEAR(time(), then + MAX_ADVANCE, 1e-6);
  EXPECT_EQ(*bench.repaint, FRAME_INTERVAL);
}

// A moving story asks for its frames at its pace whatever it paints into, and none while it
// stands (pointed at, held).
TEST_F(Runner, AStoryAsksForFramesWhileItMovesAndNoneWhileItStands) {
  struct Case {
    const char* name;
    bool draw_list, hovered, held;
    bool mixed = false;
    std::optional<int> repaint = 33;
    bool under_widgets = false;
  };
  const Case cases[] = {
      {"moving", true, false, false},
      {"a painter without a list", false, false, false},
      {"pointed at", true, true, false, false, std::nullopt},
      {"held", true, false, true, false, std::nullopt},
      {"a story with widgets", true, false, false, true},
      {"a story under widgets", true, false, false, false, 33, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FigureBench b;
    Drawn d;
    b.draw_list = c.draw_list;
    if (c.hovered) b.pointer = {100, 100};
    if (c.held) set_figure_clock(b.ui, CLOCK, FigureClock{std::nullopt, 0.5, true});
    const auto mixed = [&d](Region& r) {
      (void)animated_figure(
          r, CLOCK, 200, THREE,
          [&d](toolkit::Painter&, const toolkit::Rect&, std::size_t, float) { ++d.calls; });
    };
    const auto story =
        c.mixed ? std::function<void(Region&)>(mixed)
                : pausing(d, 2.0F, 2.0F,
                          c.under_widgets ? Drawing::PainterUnderWidgets : Drawing::PainterOnly);
    // The pointer is over the figure from the second frame on.
    b.frame(story, 0.033);
    const std::size_t before = d.calls;
    b.frame(story, 0.033);
    EXPECT_EQ(d.calls - before, 1u);
    EXPECT_EQ(b.repaint.has_value(), c.repaint.has_value());
    if (c.repaint && b.repaint) {
      EXPECT_EQ(b.repaint->count(), *c.repaint);
    }
  }
}

// A story under widgets waits for its next change while it stands still, as one that only
// paints does.
TEST_F(Runner, AStoryUnderWidgetsStillWaitsWhileItStandsStill) {
  bench.draw_list = true;
  const auto story = pausing(drawn, 0.25F, 0.75F, Drawing::PainterUnderWidgets);
  set_figure_clock(bench.ui, CLOCK, FigureClock{std::nullopt, 0.7, false});  // 0.1 s from still
  bench.frame(story, 0.0);
  EXPECT_TRUE(until_it_waits(story));
  EXPECT_EQ(bench.repaint->count(), 33 * LOOKAHEAD);
}

TEST_F(Runner, ScrolledAwayAStoryThatOnlyPaintsIsNotDrawn) {
  // Out of the page's view, a story drawn by its painter alone is not drawn (its clip would hide
  // all of it); a story with widgets of its own still is, so that they keep their place.
  const auto story = pausing(drawn, 0.25F, 0.75F);
  bench.frame(story, 0.0);
  EXPECT_EQ(squares(), 1u);
  const std::size_t seen = drawn.calls;
  bench.clip = {{0, 500}, {1000, 800}};
  for (int i = 0; i < 3; ++i) bench.frame(story, 0.033);
  EXPECT_EQ(drawn.calls, seen);
  EXPECT_EQ(squares(), 0u);
  Drawn mixed;
  const auto with_widgets = [&mixed](Region& r) {
    (void)animated_figure(
        r, CLOCK + 1, 200, THREE,
        [&mixed](toolkit::Painter&, const toolkit::Rect&, std::size_t, float) { ++mixed.calls; });
  };
  bench.frame(with_widgets, 0.033);
  EXPECT_EQ(mixed.calls, 1u);
  // In view again (the scene's last row is enough), it is drawn at once.
  bench.clip = {{0, 219}, {1000, 800}};
  bench.frame(story, 0.033);
  EXPECT_GT(drawn.calls, seen);
  EXPECT_EQ(squares(), 1u);
}

TEST_F(Runner, AClockSetFromOutsideDropsTheWaitPlannedBeforeIt) {
  const auto story = pausing(drawn, 0.1F, 2.0F);
  ASSERT_TRUE(until_it_waits(story));
  // A moment shown from outside (the figure snapshots set the clock), then a stalled window.
  set_figure_clock(bench.ui, CLOCK, FigureClock{bench.now, 1.0, false});
  bench.now += 2.0;
  bench.frame(story, 0.0);
  EXPECT_NEAR(time(), 1.0 + MAX_ADVANCE, 1e-9);
}

TEST_F(Runner, ADotTappedWhileTheStoryWaitsShowsItsStepAtOnce) {
  const auto story = pausing(drawn, 0.1F, 2.0F);
  ASSERT_TRUE(until_it_waits(story));
  // The third dot, tapped before the frame the story asked for, then the pointer leaves.
  bench.tap({20 + 28 + 32 + 6, 235}, story);
  bench.pointer = {-100, -100};
  bench.frame(story, 0.033);
  EXPECT_EQ(drawn.step, 2u);
  EXPECT_LT(drawn.phase, 0.05F);
  // The new step moves: a frame every 33 ms again.
  ASSERT_TRUE(bench.repaint);
  EXPECT_EQ(bench.repaint->count(), 33);
}

TEST_F(Runner, FramesAskedForByOthersWhileAStoryWaitsCostItNoLookAhead) {
  const auto story = pausing(drawn, 0.1F, 0.9F);
  ASSERT_TRUE(until_it_waits(story));
  const double wake_at = wake();
  // Another part of the window moves on: frames every 33 ms, each drawing the story once and
  // asking for the same moment.
  for (int i = 0; i < 10; ++i) {
    const std::size_t calls = drawn.calls;
    bench.frame(story, 0.033);
    EXPECT_EQ(drawn.calls - calls, 1u) << "frame " << i;
    ASSERT_TRUE(bench.repaint);
    EXPECT_NEAR(wake(), wake_at, 0.0011) << "frame " << i;
  }
}

TEST_F(Runner, AStillStoryWaitsNoLongerThanItsStep) {
  // Still from 0.9 of a step to its end: the wait ends with the step, where the caption changes.
  const auto story = pausing(drawn, 0.9F, 2.0F);
  bench.frame(story, 0.0);
  std::size_t frames = 0;
  while (wake() < 3.1) {
    next(story);
    ++frames;
  }
  EXPECT_NEAR(wake(), 3.2, 0.0011);
  EXPECT_LT(frames, 90u);  // 87 moving, then one look ahead
  for (int i = 0; i < 3 && drawn.step == 0; ++i) next(story);
  EXPECT_EQ(drawn.step, 1u);
  // Under the pointer it stands still and asks for nothing, looked ahead or not.
  bench.pointer = {100, 100};
  bench.frame(story, 0.0);
  bench.frame(story, 0.0);
  EXPECT_FALSE(bench.repaint);
}

TEST_F(Runner, APageOfStillFiguresAsksForNoFrames) {
  ExampleStates states;
  // With Animations off the progress bar styles stand still too.
  ::tavro::settings::Settings s;
  s.display.animations = false;
  const board::BoardStyle theme = board::theme_from_settings(s.display, s.analysis);
  const tavro::review::MoveClasses classes = tavro::review::MoveClasses::defaults();
  const keymap::Keymap keys = keymap::Keymap::resolve(keymap::KeymapPreset::Katrain, {});
  const FigureContext context{theme, classes, keys, s, false};
  for (int f = 0; f < 3; ++f) {
    bench.frame([&](Region& r) {
      for (std::uint8_t n = 0; n < 6; ++n)
        (void)draw_figure({tavro::help::FigureChapter::Settings, n}, r, context, states);
    });
    EXPECT_FALSE(bench.repaint);
  }
}

}  // namespace
}  // namespace tavro::ui::help_examples
