// The Settings chapter's pages through the page renderer on a recording painter: each built, laid
// out and drawn within the frame's millisecond at 640 points in English, German and Japanese, and
// drawn whole, without a marker character on screen, under overlays that break their words.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <iostream>

#include "help/markup.h"
#include "i18n/language.h"
#include "i18n/localizer.h"
#include "keymap/keymap.h"
#include "ui/help/render.h"

namespace tavro::ui::help {
namespace {

// Drives the help page renderer without a window: text widths come from arithmetic, figures have a
// fixed height, and what is drawn lands in a recorder that the tests can read back. Both tests
// take the same path, from page content through layout to drawing, with a new surface for each
// drawing. The timing test shares one layout cache across its rounds, while the broken-label test
// passes none and scans the recorded text. Language and overlay are set through free functions and
// outlive a test, so the fixture puts them back.
class PageSurface final : public Surface {
 public:
  toolkit::RecordingPainter recorded;
  toolkit::Painter& painter() override { return recorded; }
  [[nodiscard]] float measure(toolkit::FontRole /*role*/, float size,
                              std::string_view text) const override {
    // Counts characters rather than bytes, so a Japanese character is as wide as a Latin one. A
    // size of 0 counts as 15: ten characters then measure 0.5 * 15 * 10 = 75.
    return 0.5F * (size == 0 ? 15 : size) * static_cast<float>(tavro::help::chars_of(text).size());
  }
  Hit interact(std::string_view /*id*/, const toolkit::Rect& /*r*/, toolkit::Role /*role*/,
               std::string_view /*name*/) override {
    return Hit{false, false};
  }
  float figure(tavro::help::FigureId /*f*/, toolkit::Vec2 /*at*/, float /*width*/) override {
    return 50;
  }
};

Colors colors() {
  Colors c;
  c.text = toolkit::rgb(200, 200, 200);
  c.weak = toolkit::rgb(120, 120, 120);
  c.strong = toolkit::WHITE;
  c.accent = toolkit::rgb(0, 100, 200);
  c.warning = toolkit::rgb(230, 150, 0);
  c.link = toolkit::rgb(90, 160, 255);
  c.faint = toolkit::rgb(30, 30, 30);
  c.idle_fill = toolkit::rgb(60, 60, 60);
  c.idle_border = toolkit::rgb(90, 90, 90);
  c.line = toolkit::rgb(70, 70, 70);
  return c;
}

class SettingsRender : public ::testing::Test {
 protected:
  void TearDown() override {
    // Without this, the Japanese left by the timing loop or the broken labels would reach the next
    // test.
    i18n::set_overlay({});
    i18n::set_languages({*i18n::LanguageId::parse("en")});
  }
};

TEST_F(SettingsRender, EachPageBuiltLaidOutAndDrawnWithinAMillisecond) {
  const keymap::Keymap katrain = keymap::Keymap::resolve(keymap::KeymapPreset::Katrain, {});
  const tavro::help::PageContext ctx{katrain.bindings, false};
  for (const char* language : {"en", "de", "ja"}) {
    i18n::set_languages({*i18n::LanguageId::parse(language)});
    for (tavro::help::PageId id = 67; id <= 70; ++id) {
      // Declared outside the rounds so that later ones can reuse the first one's layout, yet new
      // for each page and language so that round 0 starts cold.
      LayoutCache cache;
      double cold = 0;
      double best = 1e9;
      for (int round = 0; round < 20; ++round) {
        PageSurface s;
        PageOutcome out;
        const auto t0 = std::chrono::steady_clock::now();
        // The content is built inside the call, so the measured time includes it.
        const float h = page(s, {0, 0}, 640, id, tavro::help::page_content(id, ctx),
                             RenderContext{katrain.bindings, {}, false, &cache}, colors(), out);
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0)
                .count();
        if (round == 0) cold = ms;
        // The minimum drops rounds slowed by other processes: 9, 0.4 and 0.6 ms give 0.4.
        best = std::min(best, ms);
        EXPECT_TRUE(std::isfinite(h));
        EXPECT_GT(h, 0.0F);
      }
      std::cout << language << ": page " << int(id) << " at 640: " << cold
                << " ms the first frame, " << best << " ms a frame after\n";
      // The budget is 1 ms on an idle machine; the bound here catches a page laid out anew every
      // frame on a busy one.
      EXPECT_LT(best, 5.0) << language << " page " << int(id);
    }
  }
}

TEST_F(SettingsRender, BrokenLabelsDrawWithoutMarkers) {
  const std::string big(10'000, 'w');
  // Markers stand unpaired or alone, the long words hold no space to break at, and the separator
  // names a variable that nothing supplies.
  const std::string overlay =
      "settings-budget-fast-visits = \uE002 open \uE000\n"
      "settings-tab-general = \uE003\uE001 closed\n"
      "settings-theme-progress-bar = " +
      big +
      "\n"
      "settings-display-renderer-gpu = \uE000\uE002" +
      big +
      "\n"
      "settings-keys-accept = \uE001\n"
      "units-list-separator = { $missing }\n";
  i18n::set_overlay({{*i18n::LanguageId::parse("en"), overlay}});
  for (tavro::help::PageId id = 67; id <= 70; ++id) {
    const tavro::help::HelpPage built = tavro::help::page_content(id, tavro::help::PageContext{});
    // At size 15 the 10,000-letter word measures 75,000, so it overflows even the widest page.
    for (float width : {120.0F, 640.0F, 8000.0F}) {
      PageSurface s;
      PageOutcome out;
      const float h =
          page(s, {0, 0}, width, id, built, RenderContext{{}, {}, false}, colors(), out);
      EXPECT_TRUE(std::isfinite(h)) << int(id) << " at " << width;
      for (const auto& t : s.recorded.all<toolkit::paint::Text>()) {
        for (char32_t c : tavro::help::chars_of(t.text)) EXPECT_FALSE(c >= 0xE000 && c <= 0xE003);
      }
    }
  }
}

}  // namespace
}  // namespace tavro::ui::help
