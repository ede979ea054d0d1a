// The welcome screen's geometry without a display: the content width and card size from the
// window, the height estimate, the centred block that never scrolls, the miniature of a standard
// layout and the text strokes of a leaf.
#include "app/install_flow/welcome_layout.h"

#include <gtest/gtest.h>

#include <vector>

namespace tavro::app::install_flow {
namespace {

TEST(WelcomeLayout, Geometry) {
  const Metrics m{24, 15, 12.5F, 22};
  struct Case {
    float width, height;
    float content, card, left;
  };
  const std::vector<Case> cases = {
      // Wider than 828: 780 wide, centred.
      {1280, 800, 780, (780 - 32) / 3.0F, (1280 - 780) / 2.0F},
      {828, 800, 780, (780 - 32) / 3.0F, 24},
      // Narrower: the width less the margins; the cards keep 120.
      {600, 800, 552, (552 - 32) / 3.0F, 24},
      {300, 800, 252, 120, 24},
  };
  for (const auto& c : cases) {
    const auto g = geometry({{0, 0}, {c.width, c.height}}, m);
    EXPECT_FLOAT_EQ(g.content_width, c.content) << c.width;
    EXPECT_FLOAT_EQ(g.card_width, c.card) << c.width;
    EXPECT_FLOAT_EQ(g.block.min.x, c.left) << c.width;
    EXPECT_FLOAT_EQ(g.row_width, 3 * c.card + 32);
    const float ch = 12 + (g.card_width - 24) * 0.59375F + 10 + 15 + 6 + 3 * (12.5F + 2) + 12;
    EXPECT_FLOAT_EQ(g.card_height, ch);
    EXPECT_FLOAT_EQ(g.content_height, 24 * 1.6F + 8 + 30 + 28 + ch + 20 + 22 + 28 + 22 + 8);
  }
  // Centred vertically when it fits; at the top margin when it does not (no scrolling).
  const auto tall = geometry({{0, 0}, {1280, 1000}}, m);
  EXPECT_FLOAT_EQ(tall.block.min.y, 24 + (1000 - 48 - tall.content_height) / 2);
  const auto short_one = geometry({{0, 0}, {1280, 200}}, m);
  EXPECT_FLOAT_EQ(short_one.block.min.y, 24);
  // An offset area moves the block with it.
  const auto offset = geometry({{100, 50}, {1380, 1050}}, m);
  EXPECT_FLOAT_EQ(offset.block.min.x, tall.block.min.x + 100);
  EXPECT_FLOAT_EQ(offset.block.min.y, tall.block.min.y + 50);
}

TEST(WelcomeLayout, PictureAndMiniature) {
  const docking::Rect card{{0, 0}, {248, 300}};
  const auto pic = picture_rect(card);
  EXPECT_FLOAT_EQ(pic.min.x, 12);
  EXPECT_FLOAT_EQ(pic.width(), 224);
  EXPECT_NEAR(pic.height(), 224 * 19.0F / 32.0F, 0.01F);
  for (auto e : docking::ALL_EXPERIENCES) {
    const auto tree = docking::standard_layout(e);
    const auto leaves = miniature(e, pic);
    ASSERT_EQ(leaves.size(), tree.leaf_rects({{0, 0}, {1280, 760}}).leaves.size());
    bool board = false;
    for (const auto& l : leaves) {
      EXPECT_GE(l.rect.min.x, pic.min.x + 1);
      EXPECT_LE(l.rect.max.x, pic.max.x - 1);
      EXPECT_GE(l.rect.min.y, pic.min.y + 1);
      EXPECT_LE(l.rect.max.y, pic.max.y - 1);
      board = board || l.kind == docking::EditorKind::board;
    }
    EXPECT_TRUE(board) << docking::to_string(e);
  }
}

TEST(WelcomeLayout, TextStrokes) {
  struct Case {
    float width, height;
    std::size_t strokes;
  };
  const std::vector<Case> cases = {
      {16, 40, 0},    {17, 7, 0},     {17, 7.5F, 1}, {30, 12, 1},
      {30, 12.5F, 2}, {30, 17.5F, 3}, {30, 100, 3},
  };
  for (const auto& c : cases) {
    const auto s = text_strokes({{10, 20}, {10 + c.width, 20 + c.height}});
    EXPECT_EQ(s.size(), c.strokes) << c.width << "x" << c.height;
    if (!s.empty()) {
      EXPECT_FLOAT_EQ(s[0].x, 14);
      EXPECT_FLOAT_EQ(s[0].y, 25);
      EXPECT_FLOAT_EQ(s[0].length, (c.width - 8) * 0.7F);
    }
  }
}

}  // namespace
}  // namespace tavro::app::install_flow
