/*
 * Works out the welcome screen's rectangles from an area and the text heights, keeping no state.
 * The sizes build on one another, from content width to card width to card height to the centred
 * block; a card then gives its picture, a dock layout is scaled into that picture, and a leaf of
 * it can be filled with strokes.
 */
#include "app/install_flow/welcome_layout.h"

#include <algorithm>

namespace tavro::app::install_flow {

Geometry geometry(docking::Rect area, const Metrics& m) {
  Geometry g;
  const float left = area.min.x + MARGIN;
  const float right = area.max.x - MARGIN;
  const float top = area.min.y + MARGIN;
  const float bottom = area.max.y - MARGIN;
  g.content_width = std::max(0.0F, std::min(right - left, MAX_WIDTH));
  // The minimum wins over the content width: 300 gives 89.3, raised to 120, and the row is then
  // 392, wider than the content.
  g.card_width = std::max((g.content_width - 2 * CARD_GAP) / 3.0F, MIN_CARD);
  // The picture's share has to agree with picture_rect: 0.59375 is 760 / 1280, the same ratio as
  // dividing by 1.6842105 there.
  g.card_height = 12 + (g.card_width - 24) * 0.59375F + 10 + m.body + 6 + 3 * (m.small + 2) + 12;
  g.content_height = m.heading * 1.6F + 8 + 2 * m.body + 28 + g.card_height + 20 + m.interaction +
                     28 + m.interaction + 8;
  g.row_width = 3 * g.card_width + 2 * CARD_GAP;
  const float x = left + std::max(0.0F, (right - left - g.content_width) / 2);
  const float y = top + std::max((bottom - top - g.content_height) / 2, 0.0F);
  g.block = {{x, y}, {x + g.content_width, y + g.content_height}};
  return g;
}

docking::Rect picture_rect(docking::Rect card) {
  const float w = card.width() - 24;
  return {{card.min.x + 12, card.min.y + 12},
          {card.min.x + 12 + w, card.min.y + 12 + w / 1.6842105F}};
}

std::vector<MiniLeaf> miniature(const docking::DockTree& tree, docking::Rect picture) {
  const docking::Rect full{{0, 0}, {1280, 760}};
  const docking::Rect inner{{picture.min.x + 1, picture.min.y + 1},
                            {picture.max.x - 1, picture.max.y - 1}};
  const float sx = inner.width() / full.width();
  const float sy = inner.height() / full.height();
  std::vector<MiniLeaf> out;
  for (const auto& leaf : tree.leaf_rects(full).leaves) {
    // A key for which the tree gives no leaf still takes its place, as a blank one.
    const auto* view = tree.leaf(leaf.key);
    MiniLeaf m;
    m.kind = view ? view->editor.kind : docking::EditorKind::blank;
    m.rect = {{inner.min.x + leaf.rect.min.x * sx + 1, inner.min.y + leaf.rect.min.y * sy + 1},
              {inner.min.x + leaf.rect.max.x * sx - 1, inner.min.y + leaf.rect.max.y * sy - 1}};
    out.push_back(m);
  }
  return out;
}

std::vector<MiniLeaf> miniature(docking::Experience experience, docking::Rect picture) {
  return miniature(docking::standard_layout(experience), picture);
}

std::vector<Stroke> text_strokes(docking::Rect leaf) {
  std::vector<Stroke> out;
  if (leaf.width() <= 16) return out;
  constexpr float OFFSETS[3] = {5, 10, 15};
  constexpr float SHARES[3] = {0.7F, 0.5F, 0.6F};
  for (int i = 0; i < 3; ++i) {
    const float y = leaf.min.y + OFFSETS[i];
    // The offsets rise, so the first that does not fit ends the loop: a leaf 12 high keeps the
    // stroke at 5, but 10 + 2 reaches its bottom.
    if (y + 2 >= leaf.max.y) break;
    out.push_back({leaf.min.x + 4, y, (leaf.width() - 8) * SHARES[i]});
  }
  return out;
}

}  // namespace tavro::app::install_flow
