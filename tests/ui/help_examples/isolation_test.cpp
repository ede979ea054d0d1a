// Every figure, drawn for hundreds of frames under scripted pointer, wheel, drag and typing at
// four page widths, leaves the world as it found it: the user's settings byte for byte, no file
// written, the clipboard untouched, no ImGui assertion; and it reports what a frame costs.
#include <gtest/gtest.h>
#include <imgui.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <random>

#include "bench.h"
#include "i18n/localizer.h"
#include "settings/settings_file.h"
#include "support/temp_dir.h"
#include "ui/help_examples/kit/tree.h"
#include "ui/help_examples/runner.h"

namespace tavro::ui::help_examples {
namespace {

using testing::FigureBench;

// Draws the help figures headless through a FigureBench, queueing input events before a frame and
// then checking what the figures changed or asked for. What a figure remembers between frames
// lives in the ExampleStates a test passes to each draw, found by id, so one instance serves a
// whole test. The clipboard callbacks count their calls in file-wide counters, which the first
// test expects to be zero at its end. The language is set outside the bench, so each test chooses
// its own before drawing.
int clipboard_writes = 0;
int clipboard_reads = 0;
// ImGui takes plain function pointers here, which cannot capture, hence the counters outside the
// tests. The text is dropped, so the system's clipboard is never reached.
void fake_set_clipboard(void*, const char*) { ++clipboard_writes; }
const char* fake_get_clipboard(void*) {
  ++clipboard_reads;
  return "";
}

// Every figure a page can name: each chapter code with the numbers its chapters use, and the
// codes no chapter has.
std::vector<tavro::help::FigureId> every_figure() {
  std::vector<tavro::help::FigureId> out;
  // 16 codes with 30 numbers each give 480 ids. The bound of 16 must agree with chapter_ms in the
  // first test, which is indexed by the chapter code.
  for (std::uint8_t c = 0; c < 16; ++c) {
    for (std::uint8_t n = 0; n < 30; ++n)
      out.push_back({static_cast<tavro::help::FigureChapter>(c), n});
  }
  return out;
}

// The scripted reader: moves over the figure, clicks, drags, turns the wheel and types.
void script(FigureBench& b, int frame, std::mt19937& rng) {
  // The range runs 40 past the page's width, so some events land beside the figure.
  std::uniform_real_distribution<float> x(0, b.width + 40), y(0, 560);
  // Braces evaluate left to right, so x is drawn before y and the same seed replays the same
  // script.
  const toolkit::Vec2 at{x(rng), y(rng)};
  b.pointer = at;
  switch (frame % 6) {
    case 0:
      b.ui.input().push(toolkit::PointerButtonEvent{toolkit::PointerButton::Primary, true, at, {}});
      b.ui.input().push(
          toolkit::PointerButtonEvent{toolkit::PointerButton::Primary, false, at, {}});
      break;
    case 1:
      // Pressed here and released in the next frame at another random point, which makes a drag.
      // Case 0 puts both in one frame, a click.
      b.ui.input().push(toolkit::PointerButtonEvent{toolkit::PointerButton::Primary, true, at, {}});
      break;
    case 2:
      b.ui.input().push(
          toolkit::PointerButtonEvent{toolkit::PointerButton::Primary, false, at, {}});
      break;
    case 3:
      // Every sixth frame turns the wheel, in alternating directions: frame 3 gives 1, frame 9
      // gives -1.
      b.ui.input().push(
          toolkit::WheelEvent{{0, frame % 12 < 6 ? 1.0F : -1.0F}, toolkit::WheelUnit::Lines});
      break;
    case 4: {
      b.ui.input().push(toolkit::TextEvent{"x]"});
      toolkit::KeyEvent tab;
      tab.key = toolkit::keys::TAB;
      b.ui.input().push(tab);
      break;
    }
    default:
      b.ui.input().push(
          toolkit::PointerButtonEvent{toolkit::PointerButton::Secondary, true, at, {}});
      b.ui.input().push(
          toolkit::PointerButtonEvent{toolkit::PointerButton::Secondary, false, at, {}});
      break;
  }
}

TEST(Isolation, EveryFigureLeavesTheWorldAsItFoundIt) {
  i18n::set_languages({*i18n::LanguageId::parse("en")});
  tavro::testing::TempDir home;
  const char* old_home = std::getenv("HOME");
  // Copied because setenv may invalidate the pointer getenv returned.
  const std::string kept_home = old_home != nullptr ? old_home : "";
  // Whatever is written under the home directory now lands in the empty one checked at the end.
  setenv("HOME", home.path().c_str(), 1);

  ::tavro::settings::Settings user;
  user.display.coordinates = "kanji";
  const std::string before = ::tavro::settings::to_json_text(user);
  const keymap::Keymap keys = keymap::Keymap::resolve(keymap::KeymapPreset::Lizzie, {});
  const tavro::review::MoveClasses classes = tavro::review::MoveClasses::defaults();
  const board::BoardStyle theme = board::theme_from_settings(user.display, user.analysis);
  const FigureContext context{theme, classes, keys, user, false};
  ExampleStates states;
  // A fixed seed, so that a failure comes back with the same events.
  std::mt19937 rng(63);

  const std::vector<tavro::help::FigureId> figures = every_figure();
  double worst_ms = 0, tree_ms = 0;
  std::array<double, 16> chapter_ms{};
  for (const float width : {120.0F, 200.0F, 420.0F, 900.0F}) {
    // A new bench for each width, but the same states: a figure meets at 200 what it remembered at
    // 120.
    FigureBench b;
    b.width = width;
    ImGuiIO& io = ImGui::GetIO();
    // The callbacks belong to the current ImGui context's IO, so they are installed again once
    // each bench exists.
    io.SetClipboardTextFn = &fake_set_clipboard;
    io.GetClipboardTextFn = &fake_get_clipboard;
    for (const tavro::help::FigureId f : figures) {
      b.id = figure_region_id(f);
      const int frames = 300;
      const auto start = std::chrono::steady_clock::now();
      for (int i = 0; i < frames; ++i) {
        script(b, i, rng);
        // Frames 49, 99 and so on to 299 step 12 seconds, the others a sixtieth. A figure's 300
        // frames thus cover about 77 seconds of its time (294 / 60 + 6 * 12), enough to run
        // through long animations without drawing them in full.
        b.frame([&](Region& r) { (void)draw_figure(f, r, context, states); },
                i % 50 == 49 ? 12.0 : 1.0 / 60.0);
      }
      const double ms =
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
              .count() /
          frames;
      // ms is the mean of 300 frames, scripted input included, so this keeps the slowest figure's
      // mean and not the slowest single frame.
      worst_ms = std::max(worst_ms, ms);
      double& c = chapter_ms[static_cast<std::uint8_t>(f.chapter)];
      c = std::max(c, ms);
    }
    // The live Tree figure, which the record panels' chapter will show: its menu, folds and
    // commands act on its own copy only.
    b.id = toolkit::id(4243, "tree");
    auto [demo, slot] = state_for<kit::TreeFigureHolder>(states, b.id);
    (void)demo;
    // The id is the same at every width, so the tree is built only when its holder is still empty,
    // and its folds and edits carry over.
    if (!slot.figure) slot.figure = kit::tree_figure_from(demo::sample_game());
    kit::TreeFigureState* tree = &*slot.figure;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 300; ++i) {
      script(b, i, rng);
      b.frame([&](Region& r) { kit::tree_panel_figure(*tree, r, r.allocate(220), context); },
              i % 50 == 49 ? 12.0 : 1.0 / 60.0);
    }
    tree_ms = std::max(
        tree_ms, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                         .count() /
                     300);
  }
  std::printf("the live Tree figure's frame: %.3f ms\n", tree_ms);
  std::printf("worst figure frame (headless, with the toolkit's frame): %.3f ms\n", worst_ms);
  for (std::size_t c = 0; c < chapter_ms.size(); ++c)
    std::printf("  chapter %zu: %.3f ms\n", c, chapter_ms[c]);
  const auto demo_start = std::chrono::steady_clock::now();
  (void)demo::sample_game();
  std::printf(
      "the sample game with its analysis: %.3f ms\n",
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - demo_start)
          .count());

  // Compared after all widths, so a change made by any figure at any point shows here.
  EXPECT_EQ(::tavro::settings::to_json_text(user), before);
  EXPECT_EQ(clipboard_writes, 0);
  EXPECT_EQ(clipboard_reads, 0);
  EXPECT_TRUE(std::filesystem::is_empty(home.path()));
  if (old_home != nullptr) setenv("HOME", kept_home.c_str(), 1);
}

// Every figure asks for its frames at its own pace: never sooner than a frame's time from the
// last, whatever it draws.
TEST(Isolation, EveryFigureAsksForFramesAtItsOwnPace) {
  i18n::set_languages({*i18n::LanguageId::parse("en")});
  const testing::FigureWorld world;
  const FigureContext context = world.context();
  ExampleStates states;
  std::size_t asked = 0;
  for (const tavro::help::FigureId f : every_figure()) {
    // A new bench for each figure, so frames 0 and 1, which the check below exempts, are the
    // figure's own first frames.
    FigureBench b;
    b.draw_list = true;
    b.id = figure_region_id(f);
    for (int i = 0; i < 150; ++i) {
      // 150 frames of 0.1 seconds follow each figure for 15 seconds.
      b.frame([&](Region& r) { (void)draw_figure(f, r, context, states); }, 0.1);
      if (!b.repaint) continue;
      ++asked;
      // The first frames of a figure with widgets may ask for the next at once, to lay them out.
      if (i > 1 && *b.repaint < FRAME_INTERVAL) {
        ADD_FAILURE() << "figure " << int{static_cast<std::uint8_t>(f.chapter)} << ":"
                      << int{f.number} << " at frame " << i << " asked for a frame in "
                      << b.repaint->count() << " ms";
        // One report a figure is enough; the loop goes on with the next.
        break;
      }
    }
  }
  // Without this the test would also pass if no figure ever asked for a frame.
  EXPECT_GT(asked, 0u);
}

TEST(Isolation, TheLanguageSwitchedEveryFrame) {
  ::tavro::settings::Settings user;
  const keymap::Keymap keys = keymap::Keymap::resolve(keymap::KeymapPreset::Katrain, {});
  const tavro::review::MoveClasses classes = tavro::review::MoveClasses::defaults();
  const board::BoardStyle theme = board::theme_from_settings(user.display, user.analysis);
  const FigureContext context{theme, classes, keys, user, false};
  ExampleStates states;
  FigureBench b;
  // Even frames are Japanese and odd ones English, so every frame draws in another language than
  // the one before.
  for (int i = 0; i < 20; ++i) {
    i18n::set_languages({*i18n::LanguageId::parse(i % 2 == 0 ? "ja" : "en")});
    b.frame([&](Region& r) {
      for (std::uint8_t n = 0; n < 6; ++n)
        (void)draw_figure({tavro::help::FigureChapter::Settings, n}, r, context, states);
    });
  }
  // One build for each of the 20 frames, though each draws six figures: a switch rebuilds the demo
  // once and the figures share it.
  EXPECT_EQ(states.demo_builds(), 20u);
  i18n::set_languages({*i18n::LanguageId::parse("en")});
}

}  // namespace
}  // namespace tavro::ui::help_examples

namespace tavro::ui::help_examples {
namespace {

// Sizes and settings no figure expects, and a flood of random input: no crash, no assertion, no
// clock that stops moving.
TEST(Isolation, BadSizesBadSettingsAndAFloodOfEvents) {
  i18n::set_languages({*i18n::LanguageId::parse("en")});
  ::tavro::settings::Settings user;
  user.display.stone_theme = "no such stones";
  user.display.last_move_mark = "";
  // Not a number, negative and huge, and in no order. The move classes and the board style are
  // both derived from settings like these before anything is drawn.
  user.analysis.thresholds = {std::nan(""), -1, 1e300};
  keymap::Keymap keys;  // every command unbound
  const tavro::review::MoveClasses classes =
      tavro::review::MoveClasses::from_thresholds(user.analysis.thresholds);
  const board::BoardStyle theme = board::theme_from_settings(user.display, user.analysis);
  const FigureContext context{theme, classes, keys, user, false};
  ExampleStates states;
  const std::vector<tavro::help::FigureId> figures{
      {tavro::help::FigureChapter::Board, 12},   {tavro::help::FigureChapter::Board, 13},
      {tavro::help::FigureChapter::Settings, 0}, {tavro::help::FigureChapter::Settings, 2},
      {tavro::help::FigureChapter::Settings, 5}, {tavro::help::FigureChapter::Engine, 0},
      {tavro::help::FigureChapter::Engine, 1},   {tavro::help::FigureChapter::Engine, 5},
      {tavro::help::FigureChapter::Engine, 6}};
  // Nothing is compared in this loop: the figures pass by getting through no width, one point, a
  // huge page and a width that is not a number.
  for (const float width : {0.0F, 1.0F, 10000.0F, std::nanf("")}) {
    FigureBench b;
    b.width = width;
    for (int i = 0; i < 5; ++i) {
      b.frame([&](Region& r) {
        for (const tavro::help::FigureId f : figures) (void)draw_figure(f, r, context, states);
      });
    }
  }
  // 100,000 random events, 25 a frame, over the figures and a playing story.
  FigureBench b;
  std::mt19937 rng(100000);
  std::uniform_real_distribution<float> x(-50, 1100), y(-50, 900);
  std::uniform_int_distribution<int> kind(0, 4);
  const std::vector<std::string> captions{"a", "b"};
  const toolkit::Id clock = 99;
  // 4000 frames of 25 events make the 100,000. Presses and releases are drawn independently, so a
  // release may come without a press, or several presses in a row.
  for (int frame = 0; frame < 4000; ++frame) {
    for (int e = 0; e < 25; ++e) {
      const toolkit::Vec2 at{x(rng), y(rng)};
      switch (kind(rng)) {
        case 0:
          b.ui.input().push(toolkit::PointerMoved{at});
          break;
        case 1:
          b.ui.input().push(
              toolkit::PointerButtonEvent{toolkit::PointerButton::Primary, true, at, {}});
          break;
        case 2:
          b.ui.input().push(
              toolkit::PointerButtonEvent{toolkit::PointerButton::Primary, false, at, {}});
          break;
        case 3:
          b.ui.input().push(toolkit::WheelEvent{{0, 1}, toolkit::WheelUnit::Lines});
          break;
        default:
          b.ui.input().push(toolkit::TextEvent{"q"});
          break;
      }
    }
    b.pointer = {x(rng), y(rng)};
    // Frame 0 and each 97th step back 5 seconds, and each 89th leaps 1e12; below 4000 the two meet
    // only at frame 0, where the step back wins. A clock that simply added up such leaps in single
    // precision would stop: floats near 1e12 lie 65536 apart, so a sixtieth would vanish.
    const double step = frame % 97 == 0 ? -5.0 : (frame % 89 == 0 ? 1e12 : 1.0 / 60);
    b.frame(
        [&](Region& r) {
          for (const tavro::help::FigureId f : figures) (void)draw_figure(f, r, context, states);
          (void)animated_figure(r, clock, 120, captions, {});
        },
        step);
  }
  // The story still moves once the flood is over and nothing holds it.
  FigureClock c = figure_clock(b.ui, clock);
  // The flood may have left the story held, so the hold is cleared and the pointer moved off the
  // page.
  c.held = false;
  set_figure_clock(b.ui, clock, c);
  b.pointer = {-100, -100};
  // Drawn once before the time is read, so that the cleared hold and the new pointer have taken
  // effect when the two readings are compared.
  b.frame([&](Region& r) { (void)animated_figure(r, clock, 120, captions, {}); });
  const double before = figure_clock(b.ui, clock).time;
  b.frame([&](Region& r) { (void)animated_figure(r, clock, 120, captions, {}); });
  // Any change counts, forwards or back.
  EXPECT_NE(figure_clock(b.ui, clock).time, before);
}

}  // namespace
}  // namespace tavro::ui::help_examples
