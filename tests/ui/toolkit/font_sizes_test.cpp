// The size choice, the rebake rule, weights and the bounded extra characters (no display, no
// fonts).
#include "ui/toolkit/font_sizes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "base/log.h"
#include "ui/toolkit/context.h"

namespace {

using namespace tavro::ui::toolkit;

// Pins down how a text size is matched to a baked one, when a zoom calls for a new atlas, which
// face a weight gets, and how characters the atlas lacks are collected. ExtraGlyphs::add() returns
// how many characters it newly took in, and take_changed() tells once whether there were such
// additions. The bound test also listens to the process's log, so it has to take its layer off
// again.
TEST(FontSizes, TheNearestBakedSizeDrawsAText) {
  const float baked[] = {8, 10, 12, 15, 24, 32, 48};
  struct Case {
    float pixels;
    std::optional<std::size_t> index;
  };
  // Distance decides: 31 is 7 from 24 but 1 from 32, so index 5. Sizes beyond either end take the
  // end entry, while zero, negative and non-finite sizes take none.
  const Case cases[] = {{8, 0},
                        {9, 1} /* a tie: the larger */,
                        {31, 5},
                        {15, 3},
                        {13, 2},
                        {1000, 6},
                        {1, 0},
                        {0, std::nullopt},
                        {-3, std::nullopt},
                        {NAN, std::nullopt},
                        {INFINITY, std::nullopt}};
  for (const auto& c : cases) EXPECT_EQ(nearest_size(baked, c.pixels), c.index) << c.pixels;
  EXPECT_EQ(nearest_size({}, 12), std::nullopt);
}

TEST(FontSizes, TheAtlasIsBakedAgainOnlyForASettledNewZoom) {
  struct Case {
    float baked, zoom;
    bool held, due;
  };
  // The second and third cases differ only in held: the same new zoom waits while held and is due
  // once released. NAN compares unequal to every number, so a bare inequality test would wrongly
  // ask for a bake.
  const Case cases[] = {{1.0F, 1.0F, false, false}, {1.0F, 1.5F, true, false},
                        {1.0F, 1.5F, false, true},  {1.5F, 1.5F, false, false},
                        {1.0F, NAN, false, false},  {1.0F, 0.0F, false, false}};
  for (const auto& c : cases) {
    EXPECT_EQ(rebake_due(c.baked, c.zoom, c.held), c.due) << c.baked << " " << c.zoom;
  }
}

TEST(FontSizes, Weights600And700AreTheRegularAndBoldFaces) {
  EXPECT_EQ(role_for_weight(FontRole::Body, 400), FontRole::Body);
  EXPECT_EQ(role_for_weight(FontRole::Body, 600), FontRole::Body);
  EXPECT_EQ(role_for_weight(FontRole::Body, 700), FontRole::Strong);
  // The weight overrides the role passed in, so Strong at 600 goes back to Body. Mono alone keeps
  // its face here.
  EXPECT_EQ(role_for_weight(FontRole::Strong, 600), FontRole::Body);
  EXPECT_EQ(role_for_weight(FontRole::Small, 900), FontRole::Strong);
  EXPECT_EQ(role_for_weight(FontRole::Mono, 700), FontRole::Mono);
}

TEST(ExtraGlyphs, TakesInWhatTheAtlasLacksAndDropsTheRest) {
  ExtraGlyphs extra;
  auto baked = [](std::uint32_t cp) { return cp < 0x80; };
  // A Korean name: three syllables, each once.
  EXPECT_EQ(extra.add("이창호 Lee 이창호", baked), 3u);
  EXPECT_TRUE(extra.take_changed());
  EXPECT_FALSE(extra.take_changed());
  EXPECT_EQ(extra.add("이창호", baked), 0u);
  EXPECT_FALSE(extra.take_changed());
  // Above U+FFFF, controls, surrogates, overlong forms and broken bytes are skipped.
  EXPECT_EQ(extra.add("\xF0\x9F\x98\x80\x01\x7F\xED\xA0\x80\xC0\xAF\xE4\xB8", baked), 0u);
  EXPECT_EQ(extra.add("\xFF\xFE가", baked), 1u);
  // The pairs are first and last code point, both included, in code point order: U+AC00 was added
  // last but comes first.
  EXPECT_EQ(extra.ranges(), (std::vector<std::uint32_t>{0xAC00, 0xAC00, 0xC774, 0xC774, 0xCC3D,
                                                        0xCC3D, 0xD638, 0xD638}));
}

// 20,000 different ideographs stop at the bound, with one log line however often it is hit.
TEST(ExtraGlyphs, StopAtTheBoundWithOneLogLine) {
  struct Count final : tavro::base::log::Layer {
    int warnings = 0;
    void on_event(const tavro::base::log::Event& e) override {
      if (e.level == tavro::base::log::Level::Warn) ++warnings;
    }
  };
  auto count = std::make_shared<Count>();
  tavro::base::log::add_layer(count);
  ExtraGlyphs extra(4096);
  std::string text;
  // The range ends at U+9C1F, so each character takes three UTF-8 bytes; U+4E00 becomes E4 B8 80.
  for (std::uint32_t cp = 0x4E00; cp < 0x4E00 + 20000; ++cp) {
    text += static_cast<char>(0xE0 | (cp >> 12));
    text += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (cp & 0x3F));
  }
  EXPECT_EQ(extra.add(text, {}), 4096u);
  // The second pass meets the bound again, which must not log a second warning.
  EXPECT_EQ(extra.add(text, {}), 0u);
  EXPECT_EQ(extra.points().size(), 4096u);
  EXPECT_TRUE(extra.bound_reached());
  tavro::base::log::remove_all_layers();
  EXPECT_EQ(count->warnings, 1);
}

}  // namespace
