/*
 * Paints each figure from scratch on every call and keeps nothing of its own between frames. Both
 * painters open a zoomed panel, stop early when it is out of view, divide its inner rectangle into
 * cells and give every cell its own LayoutScene. layout_window then draws the miniature window and
 * lays the advanced docking tree out in its body. The cells differ in palette in one figure and in
 * the two backgrounds in the other.
 */
#include "ui/help_examples/layout/stills.h"

#include <algorithm>

#include "help/figures.h"
#include "help/layout_captions.h"
#include "i18n/localizer.h"
#include "ui/help_examples/kit/paint.h"
#include "ui/help_examples/layout/paint.h"

namespace tavro::ui::help_examples::anim {

namespace {

// The order fixes both the cell and its caption, as theme_names walks the same array: index 2
// lands in the second row, first column.
constexpr std::array<toolkit::InterfaceTheme, 4> THEMES{
    toolkit::InterfaceTheme::BlenderDark, toolkit::InterfaceTheme::Midnight,
    toolkit::InterfaceTheme::Light, toolkit::InterfaceTheme::HighContrast};

// The colour may stay empty while the opacity is set, which is how background_cells describes its
// panels.
docking::Background colour(std::optional<std::string> c, float opacity) {
  docking::Background b;
  b.color = std::move(c);
  b.opacity = opacity;
  return b;
}

// A miniature of the advanced layout in a window of the given colours.
void layout_window(const LayoutScene& s, const toolkit::Rect& w, float bar, float scale,
                   const AreaLook& look, bool accent_square) {
  const MiniWindow win = miniature(s, w, bar, false);
  MiniWindow scaled = win;
  scaled.mini.scale = scale;
  // The square is 8 by 8 and starts 1.5 below the window's top, so in the theme grid's bar of 11
  // it leaves 1.5 free above and below.
  if (accent_square) {
    const float cx = (w.min.x + w.max.x) / 2;
    s.painter.rect_filled({{cx - 4, w.min.y + 1.5F}, {cx + 4, w.min.y + 9.5F}}, 2,
                          s.colours.accent);
  }
  const docking::DockTree tree = advanced_layout();
  const toolkit::Rect& body = win.mock.body;
  LeafRects leaves;
  // A body squeezed to one unit or less is not divided; mock_areas still runs, with no leaves.
  if (body.width() > 1 && body.height() > 1) {
    const docking::TreeRects rects =
        tree.scaled_rects({{body.min.x, body.min.y}, {body.max.x, body.max.y}}, scale);
    for (const auto& l : rects.leaves)
      leaves.emplace_back(
          l.key, toolkit::Rect{{l.rect.min.x, l.rect.min.y}, {l.rect.max.x, l.rect.max.y}});
  }
  mock_areas(s, look, tree, leaves, body);
}

// Only the height is zoomed here: the gaps and caption strips the painters subtract stay at fixed
// sizes.
struct Frame {
  kit::FigurePanel panel;
  Frame(Region& region, float height) : panel(region, height * region.zoom) {}
};

}  // namespace

// The preset must be a valid index into BACKGROUND_PRESETS, as it is not checked. The window stays
// fully opaque and the percentage goes to the panels alone: 75 becomes an opacity of 0.75.
std::vector<BackgroundCell> background_cells() {
  std::vector<BackgroundCell> out;
  for (auto& t : tavro::help::layout_figures::background_cell_texts()) {
    const auto& colour_text = tavro::help::BACKGROUND_PRESETS[t.preset].color;
    out.push_back(
        {std::move(t.caption),
         colour(colour_text ? std::optional<std::string>(*colour_text) : std::nullopt, 1.0F),
         colour(std::nullopt, static_cast<float>(t.percent) / 100)});
  }
  return out;
}

std::vector<std::string> theme_names() {
  std::vector<std::string> out;
  for (const auto t : THEMES) out.push_back(i18n::tr(toolkit::label_message(t)));
  return out;
}

std::optional<toolkit::InterfaceTheme> applied_theme(const FigureContext& context) {
  return toolkit::interface_theme_from_name(context.settings.display.interface_theme);
}

void paint_theme_grid(Region& region, const FigureContext& context, ExampleStates& states,
                      float height) {
  const Demo& demo = shared_demo(states);
  const kit::Measure measure = kit::measure_of(region.ui);
  const Frame frame(region, height);
  const toolkit::Rect& in = frame.panel.inner();
  if (!region.visible(frame.panel.outer())) return;
  // Two columns and two rows share one gap of 10: an inner width of 410 gives cells of 200, the
  // second starting at 210.
  const float cw = (in.width() - 10) / 2, ch = (in.height() - 10) / 2;
  const auto applied = applied_theme(context);
  const toolkit::ThemeColors text = toolkit::theme_colors(region.ui);
  const std::vector<std::string> names = theme_names();
  for (std::size_t i = 0; i < THEMES.size(); ++i) {
    const float x = in.min.x + static_cast<float>(i % 2) * (cw + 10);
    const float y = in.min.y + static_cast<float>(i / 2) * (ch + 10);
    // The lowest 18 units of a cell are left for its caption, and the clamps keep a cramped panel
    // from turning the window inside out.
    const toolkit::Rect w{{x, y}, {x + std::max(cw, 0.0F), y + std::max(ch - 18, 0.0F)}};
    const toolkit::Palette& palette = toolkit::palette(THEMES[i]);
    // The miniature takes its colours from the cell's own theme, while the outline and caption
    // below use the running interface's, so they stay legible on the panel around it.
    SceneColours colours = scene_colours(palette);
    const LayoutScene s{region.painter, context, measure, w, colours, demo};
    AreaLook look;
    look.labels = false;
    layout_window(s, w, 11, 0.26F, look, true);
    if (applied && *applied == THEMES[i])
      region.painter.rect_stroke({{w.min.x - 3, w.min.y - 3}, {w.max.x + 3, w.max.y + 3}}, 7, 2,
                                 toolkit::theme_chrome(region.ui).accent);
    const toolkit::Vec2 t = measure(toolkit::FontRole::Small, 12.5F, names[i]);
    region.painter.text({(w.min.x + w.max.x) / 2 - t.x / 2, y + ch - 7 - t.y / 2},
                        toolkit::FontRole::Small, 12.5F, names[i], text.text);
  }
}

void paint_background_cells(Region& region, const FigureContext& context, ExampleStates& states,
                            float height) {
  const Demo& demo = shared_demo(states);
  const kit::Measure measure = kit::measure_of(region.ui);
  const Frame frame(region, height);
  const toolkit::Rect& in = frame.panel.inner();
  if (!region.visible(frame.panel.outer())) return;
  const std::vector<BackgroundCell> cells = background_cells();
  const float n = static_cast<float>(cells.size());
  // With three cells and an inner width of 320, two gaps leave 300, so each is 100 wide and they
  // start at 0, 110 and 220.
  const float w = (in.width() - (n - 1) * 10) / n;
  const SceneColours colours = scene_colours(region.ui);
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const float x = in.min.x + static_cast<float>(i) * (w + 10);
    const toolkit::Rect win{{x, in.min.y},
                            {x + std::max(w, 0.0F), std::max(in.min.y, in.max.y - 34)}};
    const LayoutScene s{region.painter, context, measure, win, colours, demo};
    AreaLook look;
    look.labels = false;
    look.window_background = cells[i].window;
    look.area_background = cells[i].panels;
    layout_window(s, win, 10, 0.18F, look, false);
    const toolkit::Vec2 t = measure(toolkit::FontRole::Small, 11.5F, cells[i].caption);
    region.painter.text({x + w / 2 - t.x / 2, win.max.y + 4}, toolkit::FontRole::Small, 11.5F,
                        cells[i].caption, colours.text);
  }
}

}  // namespace tavro::ui::help_examples::anim
