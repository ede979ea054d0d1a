// The "yours" pill of the Settings figures on a recording painter with a fixed measure: its
// place, size and rounding for any word, and odd words and anchors drawn or skipped.
#include "ui/help_examples/settings/yours.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "i18n/language.h"
#include "i18n/localizer.h"
#include "ui/toolkit/context.h"

namespace tavro::help {
namespace {

// 6 points a byte, 12 high; the size and role asked for are recorded.
struct FixedMeasure {
  float* size = nullptr;
  ui::toolkit::FontRole* role = nullptr;
  ui::toolkit::Vec2 operator()(ui::toolkit::FontRole r, float s, std::string_view text) const {
    if (size != nullptr) *size = s;
    if (role != nullptr) *role = r;
    return {6.0F * static_cast<float>(text.size()), 12.0F};
  }
};

class Yours : public ::testing::Test {
 protected:
  void TearDown() override {
    i18n::set_overlay({});
    i18n::set_languages({*i18n::LanguageId::parse("en")});
  }
};

TEST_F(Yours, OnePillRightOfNothingThenTheWord) {
  struct Case {
    std::string word;  // the overlay's text; empty: the shipped "yours"
    float x, y;
  };
  const std::vector<Case> cases = {
      {"", 100, 50}, {"deins", 300, 20}, {"Ihre aktuelle Wahl", 300, 20}, {"x", 0, 0}};
  const ui::toolkit::Color fill = ui::toolkit::rgb(10, 120, 200);
  for (const Case& c : cases) {
    if (!c.word.empty())
      i18n::set_overlay(
          {{*i18n::LanguageId::parse("en"), "help-settings-yours = " + c.word + "\n"}});
    const std::string word = c.word.empty() ? "yours" : c.word;
    float size = 0;
    ui::toolkit::FontRole role = ui::toolkit::FontRole::Heading;
    ui::toolkit::RecordingPainter p;
    ui::help_examples::settings_yours_marker(p, FixedMeasure{&size, &role}, fill, c.x, c.y);
    ASSERT_EQ(p.ops().size(), 2u) << word;
    const auto pill = std::get<ui::toolkit::paint::RectFilled>(p.ops()[0]);
    const auto text = std::get<ui::toolkit::paint::Text>(p.ops()[1]);
    const float w = 6.0F * static_cast<float>(word.size());
    EXPECT_EQ(pill.rect.max.x, c.x) << word;
    EXPECT_FLOAT_EQ(pill.rect.width(), w + 8) << word;
    EXPECT_FLOAT_EQ(pill.rect.height(), 12 + 4) << word;
    EXPECT_FLOAT_EQ((pill.rect.min.y + pill.rect.max.y) / 2, c.y) << word;
    EXPECT_EQ(pill.rounding, 3.0F);
    EXPECT_EQ(pill.corners, ui::toolkit::Corners::All);
    EXPECT_EQ(pill.fill, fill);
    EXPECT_EQ(text.text, word);
    EXPECT_EQ(text.pos.x, pill.rect.min.x + 4);
    EXPECT_EQ(text.pos.y, pill.rect.min.y + 2);
    EXPECT_EQ(text.color, ui::toolkit::WHITE);
    EXPECT_EQ(text.size, 10.0F);
    EXPECT_EQ(size, 10.0F);
    EXPECT_EQ(role, ui::toolkit::FontRole::Body);
    EXPECT_EQ(text.layout, ui::toolkit::TextLayout{});
  }
}

// An empty word leaves an empty pill; a 5,000-character one a long pill still ending at x; an
// anchor that is no number draws nothing, one far away draws where the painter can.
TEST_F(Yours, OddWordsAndAnchors) {
  const ui::toolkit::Color fill = ui::toolkit::rgb(1, 2, 3);
  i18n::set_overlay({{*i18n::LanguageId::parse("en"), "help-settings-yours = { \"\" }\n"}});
  ui::toolkit::RecordingPainter empty;
  ui::help_examples::settings_yours_marker(empty, FixedMeasure{}, fill, 40, 40);
  ASSERT_EQ(empty.ops().size(), 1u);
  EXPECT_FLOAT_EQ(std::get<ui::toolkit::paint::RectFilled>(empty.ops()[0]).rect.width(), 8);

  i18n::set_overlay(
      {{*i18n::LanguageId::parse("en"), "help-settings-yours = " + std::string(5000, 'y') + "\n"}});
  ui::toolkit::RecordingPainter long_word;
  ui::help_examples::settings_yours_marker(long_word, FixedMeasure{}, fill, 40, 40);
  ASSERT_EQ(long_word.ops().size(), 2u);
  const auto pill = std::get<ui::toolkit::paint::RectFilled>(long_word.ops()[0]);
  EXPECT_EQ(pill.rect.max.x, 40);
  EXPECT_FLOAT_EQ(pill.rect.width(), 30008);

  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  for (const auto& [x, y] : std::vector<std::pair<float, float>>{{nan, 0}, {0, nan}, {inf, 5}}) {
    ui::toolkit::RecordingPainter p;
    ui::help_examples::settings_yours_marker(p, FixedMeasure{}, fill, x, y);
    EXPECT_TRUE(p.ops().empty());
  }
  ui::toolkit::RecordingPainter far;
  ui::help_examples::settings_yours_marker(far, FixedMeasure{}, fill, 1e9F, -1e9F);
  ASSERT_EQ(far.ops().size(), 2u);
  EXPECT_TRUE(
      ui::toolkit::drawable_rect(std::get<ui::toolkit::paint::RectFilled>(far.ops()[0]).rect));

  // A measure that answers with no number gives the empty pill rather than a broken one.
  ui::toolkit::RecordingPainter odd;
  ui::help_examples::settings_yours_marker(
      odd,
      [](ui::toolkit::FontRole, float, std::string_view) {
        return ui::toolkit::Vec2{NAN, -3};
      },
      fill, 10, 10);
  ASSERT_FALSE(odd.ops().empty());
  EXPECT_FLOAT_EQ(std::get<ui::toolkit::paint::RectFilled>(odd.ops()[0]).rect.width(), 8);
}

}  // namespace
}  // namespace tavro::help
