/*
 * Draws a miniature of the advanced dock layout in which the areas matching one figure number
 * stand out, and returns what it drew. place_figure takes the leaf rectangles of the shared layout
 * tree, insets each, and asks place_marks whether to accent it. title_size then picks the text
 * size from the list for marked or unmarked areas. The number conversions tie a one-byte figure
 * number to an editor kind, with the graph views sharing one kind.
 */
#include "ui/help_examples/panels/place.h"

#include <algorithm>

#include "docking/experience.h"
#include "help/figures_start.h"
#include "ui/help_examples/kit/paint.h"
#include "ui/toolkit/theme.h"

namespace tavro::ui::help_examples::panels {

namespace {

// The max edges are clamped to the new min edges, so a rectangle 2 wide shrunk by 1.5 ends with
// width 0 instead of turning inside out.
toolkit::Rect shrunk(const toolkit::Rect& r, float by) {
  return {{r.min.x + by, r.min.y + by},
          {std::max(r.min.x + by, r.max.x - by), std::max(r.min.y + by, r.max.y - by)}};
}

}  // namespace

std::optional<docking::Editor> place_editor(std::uint8_t number) {
  if (number < 4) return docking::Editor::graph_of(static_cast<docking::GraphKind>(number));
  if (number > 19) return std::nullopt;
  return docking::Editor::of(static_cast<docking::EditorKind>(number - 4));
}

std::uint8_t place_number(const docking::Editor& editor) {
  if (editor.kind == docking::EditorKind::graph) return static_cast<std::uint8_t>(editor.graph);
  // Undoes the subtraction in place_editor: kind value 3 gives 7, and 7 gives kind value 3 back.
  // Both directions rely on the enum values, so reordering an enum renumbers the figures.
  return static_cast<std::uint8_t>(static_cast<unsigned>(editor.kind) + 4);
}

bool place_marks(std::uint8_t number, const docking::Editor& editor) {
  const std::optional<docking::Editor> wanted = place_editor(number);
  if (!wanted || wanted->kind != editor.kind) return false;
  return wanted->kind != docking::EditorKind::graph || place_number(editor) == number;
}

std::optional<float> title_size(const TitleMeasure& measure, std::span<const float> sizes,
                                toolkit::Vec2 area, float slack) {
  for (const float size : sizes) {
    const toolkit::Vec2 t = measure(size);
    // Both comparisons are strict. In an area 60 wide a title measuring 56 is refused and the next
    // size is tried, so the lists must run from largest to smallest.
    if (t.x < area.x - 4 && t.y < area.y + slack) return size;
  }
  return std::nullopt;
}

const docking::DockTree& place_layout() {
  static const docking::DockTree tree = docking::standard_layout(docking::Experience::advanced);
  return tree;
}

std::vector<PlacedArea> place_figure(Region& region, std::uint8_t number,
                                     const PlaceOptions& options) {
  std::vector<PlacedArea> out;
  const kit::FigurePanel panel(region, options.height * region.zoom);
  const toolkit::Rect inner = panel.inner();
  const toolkit::ThemeChrome chrome = toolkit::theme_chrome(region.ui);
  const toolkit::ThemeColors colours = toolkit::theme_colors(region.ui);
  const toolkit::Color border = chrome.border.value_or(toolkit::scaled(colours.weak_text, 0.6F));
  toolkit::Painter& p = region.painter;
  toolkit::Rect window = inner;
  if (options.menu_bar) {
    const float bar = std::min(10.0F, inner.height());
    p.rect_filled({inner.min, {inner.max.x, inner.min.y + bar}}, 2, chrome.fills[0]);
    // The top edge stops at the panel's bottom: with an inner height of 6 the bar takes it all,
    // the window's height is 0 and the check below returns no areas.
    window.min.y = std::min(inner.max.y, inner.min.y + bar + 3);
  }
  if (!(window.width() > 1 && window.height() > 1) || !region.visible(panel.outer())) return out;
  const docking::DockTree& tree = place_layout();
  const docking::Rect within{{window.min.x, window.min.y}, {window.max.x, window.max.y}};
  const docking::TreeRects rects =
      options.scale == 1.0F ? tree.leaf_rects(within) : tree.scaled_rects(within, options.scale);
  for (const docking::LeafRect& leaf : rects.leaves) {
    const docking::AreaView* view = tree.leaf(leaf.key);
    if (view == nullptr) continue;
    const toolkit::Rect r =
        shrunk({{leaf.rect.min.x, leaf.rect.min.y}, {leaf.rect.max.x, leaf.rect.max.y}}, 1.5F);
    PlacedArea area{view->editor, r, place_marks(number, view->editor), std::nullopt};
    if (area.marked) {
      p.rect_filled(r, 3, kit::at_strength(chrome.accent, 40));
      p.rect_stroke(r, 3, 2, chrome.accent);
    } else {
      p.rect_filled(r, 3, options.card_fill ? chrome.shade : colours.darkest);
      p.rect_stroke(r, 3, 1, border);
    }
    const std::string title = tavro::help::examples::start::area_title(view->editor);
    area.title = title_size(
        [&](float size) { return region.ui.measure_text(toolkit::FontRole::Body, title, size); },
        area.marked ? options.marked_sizes : options.other_sizes, {r.width(), r.height()},
        options.height_slack);
    // An area too small for every size stays untitled but is still drawn and returned.
    if (area.title) {
      const toolkit::Vec2 t = region.ui.measure_text(toolkit::FontRole::Body, title, *area.title);
      p.text({(r.min.x + r.max.x - t.x) / 2, (r.min.y + r.max.y - t.y) / 2},
             toolkit::FontRole::Body, *area.title, title,
             area.marked ? colours.text : colours.weak_text);
    }
    out.push_back(std::move(area));
  }
  return out;
}

}  // namespace tavro::ui::help_examples::panels
