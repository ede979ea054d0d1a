// The engine chapter's figures and the translate window figure at narrow pages: at 120, 200, 420
// and 900 points, in English, German and Japanese, every text they paint and every row of their
// window copies stays inside the figure's region (nothing runs past its right edge to be cut
// there), and the translate copy's note wraps onto further lines instead. And every figure's
// frames: none asked for while it is out of view.
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "bench.h"
#include "fit_probe.h"
#include "i18n/localizer.h"
#include "ui/help_examples/engine/scene.h"
#include "ui/help_examples/runner.h"
#include "ui/help_examples/support/translate.h"
#include "ui/toolkit/paced_repaint.h"

namespace tavro::ui::help_examples {
namespace {

using testing::FigureBench;

// From this page width on a figure fits: nothing of it is cut at an edge. Narrower pages (the
// 120 and 200 points of a help window squeezed) only keep everything inside the figure.
constexpr float READING_WIDTH = 420;

class FigureFit : public ::testing::Test {
 protected:
  void TearDown() override { i18n::set_languages({*i18n::LanguageId::parse("en")}); }
  ::tavro::settings::Settings user;
  keymap::Keymap keys = keymap::Keymap::resolve(keymap::KeymapPreset::Katrain, {});
  tavro::review::MoveClasses classes = tavro::review::MoveClasses::defaults();
  board::BoardStyle theme = board::theme_from_settings(user.display, user.analysis);
  FigureContext context{theme, classes, keys, user, false};

  // A bench per language, drawing with the program's fonts for it.
  FigureBench& bench_for(std::string_view lang) {
    auto& b = benches[std::string(lang)];
    if (!b) {
      b = std::make_unique<FigureBench>();
      testing::fit_probe::use_program_fonts(*b, *i18n::LanguageId::parse(lang));
    }
    return *b;
  }

  // The figure drawn a few frames into fresh states (the popover and the update strip size
  // themselves from the frame before); what the last frame put outside the region.
  std::vector<std::string> spills_of(tavro::help::FigureId f, float width, std::string_view lang,
                                     const std::function<void(ExampleStates&)>& prepare = {}) {
    i18n::set_languages({*i18n::LanguageId::parse(lang)});
    ExampleStates states;
    FigureBench& bench = bench_for(lang);
    bench.width = width;
    bench.id = figure_region_id(f);
    std::vector<std::string> out;
    for (int frame = 0; frame < 4; ++frame) {
      if (frame == 1 && prepare) prepare(states);
      bench.frame([&](Region& r) {
        const float h = draw_figure(f, r, context, states);
        out = testing::fit_probe::spills(
            bench, {r.origin, {r.origin.x + std::max(r.width, 0.0F), r.origin.y + h}},
            width >= READING_WIDTH);
      });
    }
    return out;
  }
  std::map<std::string, std::unique_ptr<FigureBench>> benches;
};

TEST_F(FigureFit, EveryEngineFigureStaysInsideItsRegion) {
  for (const float width : {120.0F, 200.0F, 420.0F, 900.0F}) {
    for (const std::string_view lang : {"en", "de", "ja"}) {
      for (std::uint8_t n = 0; n < 7; ++n) {
        const auto spills = spills_of({tavro::help::FigureChapter::Engine, n}, width, lang);
        for (const std::string& s : spills)
          ADD_FAILURE() << "engine figure " << int{n} << " at " << width << " pt in " << lang
                        << ": " << s;
      }
    }
  }
}

// The board chapter's layer figures (ownership, policy and loss dots): their row of check boxes
// and the Move slider with its label stay inside the figure at a reading width and at the help
// window's first page width, the slider going onto a line of its own where the boxes leave it
// too little room.
TEST_F(FigureFit, TheLayerFiguresKeepTheirMoveRowInside) {
  for (const float width : {420.0F, 680.0F, 900.0F}) {
    for (const std::string_view lang : {"en", "ja"}) {
      for (const std::uint8_t n : {5, 6, 7}) {
        const auto spills = spills_of({tavro::help::FigureChapter::Board, n}, width, lang);
        for (const std::string& s : spills)
          ADD_FAILURE() << "board figure " << int{n} << " at " << width << " pt in " << lang << ": "
                        << s;
        // The slider itself, as the reader finds it.
        const std::string move = i18n::tr("help-board-fig-move");
        FigureBench& bench = bench_for(lang);
        bool found = false;
        for (const auto& node : bench.ui.access().nodes()) {
          if (node.role != toolkit::Role::Group || node.name != move) continue;
          found = true;
          EXPECT_LE(node.bounds.max.x, 20.0F + width + 1.0F)  // the region starts at x 20
              << "board figure " << int{n} << " at " << width << " pt in " << lang;
        }
        EXPECT_TRUE(found) << "board figure " << int{n} << ": no Move slider";
      }
    }
  }
}

TEST_F(FigureFit, TheTranslateCopyStaysInsideItsRegion) {
  const tavro::help::FigureId translate{tavro::help::FigureChapter::Support, 3};
  for (const float width : {120.0F, 200.0F, 420.0F, 900.0F}) {
    for (const std::string_view lang : {"en", "de", "ja"}) {
      for (const std::string& s : spills_of(translate, width, lang))
        ADD_FAILURE() << "translate copy at " << width << " pt in " << lang << ": " << s;
    }
  }
}

// Every sample message's note, chosen in the editor, is written whole and wraps at the copy's
// right edge at 420 points: nothing of it is cut there.
TEST_F(FigureFit, EachNoteWrapsInsideTheTranslateCopy) {
  const tavro::help::FigureId translate{tavro::help::FigureChapter::Support, 3};
  const toolkit::Id key = toolkit::id(figure_region_id(translate), "translate");
  ExampleStates probe;
  FigureBench first;
  first.id = figure_region_id(translate);
  first.frame([&](Region& r) { (void)draw_figure(translate, r, context, probe); });
  auto [demo, state] = state_for<support::TranslateFigureState>(probe, key);
  (void)demo;
  ASSERT_FALSE(state.rows.empty());
  bool long_note = false;
  for (std::size_t row = 0; row < state.rows.size(); ++row) {
    const std::string note = state.rows[row].note;
    SCOPED_TRACE(state.rows[row].id);
    const auto spills = spills_of(translate, 420, "en", [&](ExampleStates& states) {
      auto [d, s] = state_for<support::TranslateFigureState>(states, key);
      (void)d;
      support::translate_select(s, row);
    });
    for (const std::string& s : spills) ADD_FAILURE() << s;
    long_note = long_note || note.size() > 60;
  }
  // At least one note is longer than the copy's line, or the case shows nothing.
  EXPECT_TRUE(long_note);
}

// A figure scrolled out of view asks for no frames (a page of them would otherwise keep the
// program drawing thirty times a second for nothing), and one in view asks for its next frame no
// sooner than its animation moves: every 33 ms at the most.
TEST_F(FigureFit, FiguresOutOfViewAskForNoFrames) {
  i18n::set_languages({*i18n::LanguageId::parse("en")});
  for (std::uint8_t c = 0; c < 14; ++c) {
    for (std::uint8_t n = 0; n < 30; ++n) {
      const tavro::help::FigureId f{static_cast<tavro::help::FigureChapter>(c), n};
      ExampleStates states;
      FigureBench bench;
      bench.id = figure_region_id(f);
      // The first frames in view (a figure that sizes itself settles there), then the page
      // scrolled far past it.
      for (int i = 0; i < 3; ++i) {
        bench.frame([&](Region& r) { (void)draw_figure(f, r, context, states); }, 1.0 / 30);
        if (bench.repaint && *bench.repaint < std::chrono::milliseconds(30) && i > 1)
          ADD_FAILURE() << int{c} << ":" << int{n} << " asks for a frame after "
                        << bench.repaint->count() << " ms";
      }
      bench.clip = {{0, 20000}, {1000, 20800}};
      for (int i = 0; i < 4; ++i) {
        bench.frame([&](Region& r) { (void)draw_figure(f, r, context, states); }, 1.0 / 30);
        const bool paced = toolkit::take_paced_repaint(bench.ui);
        if (i > 0 && (bench.repaint || paced))
          ADD_FAILURE() << int{c} << ":" << int{n} << " out of view asks for a frame"
                        << (paced ? " (paced)" : "");
      }
    }
  }
}

}  // namespace
}  // namespace tavro::ui::help_examples
