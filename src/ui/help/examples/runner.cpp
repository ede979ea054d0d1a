/*
 * Runs animated figures: a clock kept in the interface's memory between frames is advanced, turned
 * into a step and a phase, and handed to a drawing callback. The step is settled before the player
 * row is built, so a click on that row changes the clock now and the picture in the next frame.
 * The clock is written back at the end, once the row has had its chance to change it. Drawing can
 * come before or after the row, as the caller asks.
 */
#include "ui/help/examples/runner.h"

#include <algorithm>
#include <string>

#include "help/figures.h"
#include "i18n/localizer.h"
#include "ui/help/examples/kit/text_fit.h"
#include "ui/toolkit/imm.h"
#include "ui/toolkit/theme.h"
#include "ui/toolkit/widgets.h"

namespace tavro::help::examples {

namespace {

// The intersection of two rectangles, empty (not inverted) when they do not meet.
gui::Rect meet(const gui::Rect& a, const gui::Rect& b) {
  gui::Rect r{{std::max(a.min.x, b.min.x), std::max(a.min.y, b.min.y)},
              {std::min(a.max.x, b.max.x), std::min(a.max.y, b.max.y)}};
  r.max.x = std::max(r.max.x, r.min.x);
  r.max.y = std::max(r.max.y, r.min.y);
  return r;
}

// A button over the rectangle that answers clicks and the keyboard; true when pressed.
bool hit_area(gui::Context& ui, const char* id, const gui::Rect& r, std::string_view name) {
  gui::set_cursor_screen_pos(r.min);
  // An invisible button must not have a zero size, so an empty rectangle still gets one by one.
  const bool clicked =
      gui::invisible_button(id, {std::max(1.0F, r.width()), std::max(1.0F, r.height())});
  gui::record_last_item(ui, gui::Role::Button, name, true, true);
  return clicked;
}

}  // namespace

FigureClock figure_clock(const gui::Context& ui, gui::Id clock_id) {
  // A figure with no stored clock yet starts from a default one.
  return ui.memory().copy<FigureClock>(clock_id).value_or(FigureClock{});
}

void set_figure_clock(gui::Context& ui, gui::Id clock_id, const FigureClock& clock) {
  ui.memory().put(clock_id, clock);
}

void pause_badge(gui::Painter& painter, const gui::Rect& scene) {
  const gui::Vec2 c{scene.max.x - 14, scene.min.y + 14};
  painter.circle_filled(c, 10, {0, 0, 0, 140});
  painter.rect_filled({{c.x - 3.75F, c.y - 4.5F}, {c.x - 1.25F, c.y + 4.5F}}, 1, gui::WHITE);
  painter.rect_filled({{c.x + 1.25F, c.y - 4.5F}, {c.x + 3.75F, c.y + 4.5F}}, 1, gui::WHITE);
}

void play_pause_icon(gui::Painter& painter, const gui::Rect& r, bool held, gui::Color colour) {
  const gui::Vec2 c{(r.min.x + r.max.x) / 2, (r.min.y + r.max.y) / 2};
  // The icon shows what a press would do: a triangle to play while held, two bars to pause while
  // running.
  if (held) {
    const std::array<gui::Vec2, 3> t{{{c.x - 4, c.y - 5}, {c.x + 5, c.y}, {c.x - 4, c.y + 5}}};
    painter.convex_filled(t, colour);
    return;
  }
  painter.rect_filled({{c.x - 3.75F, c.y - 5}, {c.x - 1.25F, c.y + 5}}, 1, colour);
  painter.rect_filled({{c.x + 1.25F, c.y - 5}, {c.x + 3.75F, c.y + 5}}, 1, colour);
}

// Lays out the button, a dot per step and the wrapped caption in one row, and moves region.y below
// it. time and held are changed in place, while step stays the one already being drawn.
float player_controls(Region& region, double& time, bool& held, std::size_t steps, std::size_t step,
                      std::span<const std::string> captions) {
  gui::Context& ui = region.ui;
  const float z = region.zoom;
  const gui::ThemeColors colours = gui::theme_colors(ui);
  const gui::ThemeChrome chrome = gui::theme_chrome(ui);
  // A step without a caption gets an empty string, which leaves the row at its minimum height.
  const std::string caption = step < captions.size() ? captions[step] : std::string();
  const float button_w = 24 * z, row_h = 22 * z, dot = 12 * z, gap = 4 * z;
  const float dots_w = static_cast<float>(steps) * (dot + gap);
  // The caption gets what the dots leave over. With zoom 1, 5 steps and a region 400 wide, the
  // dots take 80, the caption starts 114 in and has 286 to wrap in.
  const float caption_x = region.origin.x + button_w + gap + dots_w + 6 * z;
  const float caption_w = kit::size_or_zero(region.origin.x + region.width - caption_x);
  const gui::Vec2 caption_size = caption.empty() ? gui::Vec2{0, 0}
                                                 : ui.measure_text(gui::FontRole::Small, caption, 0,
                                                                   std::max(1.0F, caption_w));
  const float height = std::max(row_h, caption_size.y);
  const float top = region.y, mid = top + height / 2;
  // Keeps the state from before the click, so the icon and tooltip agree with each other in this
  // frame though held may flip in between.
  const bool was_held = held;

  const std::string tip = i18n::tr(was_held ? "help-example-play" : "help-example-pause");
  const gui::Rect button{{region.origin.x, mid - row_h / 2},
                         {region.origin.x + button_w, mid + row_h / 2}};
  gui::push_id(static_cast<int>(region.id));
  if (hit_area(ui, "##play", button, tip)) held = !held;
  if (gui::is_item_hovered()) gui::set_tooltip("%s", tip.c_str());
  play_pause_icon(region.painter, button, was_held, colours.text);

  float x = button.max.x + gap;
  for (std::size_t i = 0; i < steps; ++i) {
    const gui::Rect cell{{x, mid - dot / 2}, {x + dot, mid + dot / 2}};
    // The dots share one widget name, so the index is what tells them apart.
    gui::push_id(static_cast<int>(i));
    const StepDotInfo info = step_dot_widget_info(i == step, i);
    gui::set_cursor_screen_pos(cell.min);
    if (gui::invisible_button("##dot", {dot, dot})) time = dot_time(i);
    gui::AccessNode node =
        gui::make_node(gui::last_item_id(), gui::Role::Button, info.label, {}, cell);
    node.checked = info.selected;
    ui.access().add(std::move(node));
    gui::pop_id();
    const gui::Vec2 c{(cell.min.x + cell.max.x) / 2, mid};
    if (i == step) {
      region.painter.circle_filled(c, 4 * z, chrome.accent);
    } else {
      region.painter.circle_filled(c, 3 * z, colours.weak_text);
    }
    x += dot + gap;
  }
  gui::pop_id();
  if (!caption.empty()) {
    gui::TextLayout layout;
    layout.width = caption_w;
    layout.wrap = true;
    region.painter.text({caption_x, mid - caption_size.y / 2}, gui::FontRole::Small, 0, caption,
                        colours.text, layout);
  }
  region.y = top + height;
  return height;
}

// The figure's identity is clock_id: two figures given the same one would share their time and
// held state.
FigureFrame animated_figure(Region& region, gui::Id clock_id, float height,
                            std::span<const std::string> captions, const DrawStep& draw,
                            DrawOrder order) {
  const std::size_t steps = step_count(captions.size());
  const gui::Rect scene = region.allocate(kit::size_or_zero(height) * region.zoom);
  FigureClock clock = figure_clock(region.ui, clock_id);
  const bool visible = region.visible(scene);
  const bool hovered = visible && region.hovered(scene);
  // Time runs only while the scene is visible, not hovered and not held. Hovering pauses without
  // touching held, so the figure goes on when the pointer leaves.
  advance(clock, region.now, visible && !hovered && !clock.held, steps);
  const StepPhase at = step_phase(clock.time, steps);

  auto content = [&] {
    // An empty callback leaves the scene blank, with the player row still working.
    if (!draw) return;
    // Restricts the callback to the part of the scene inside the region's clip, so it cannot paint
    // over its neighbours.
    region.painter.push_clip(meet(region.clip, scene));
    draw(region.painter, scene, at.step, at.phase);
    region.painter.pop_clip();
  };
  // Drawn at this point, the content lies under the pause badge; with AfterPlayer it is painted
  // over the badge and after the row's widgets.
  if (order == DrawOrder::BeforeBadge) content();
  if (hovered) pause_badge(region.painter, scene);
  region.space(4 * region.zoom);
  player_controls(region, clock.time, clock.held, steps, at.step, captions);
  // Must follow player_controls, which edits this local copy; stored earlier, a click on the
  // button or a dot would be lost.
  set_figure_clock(region.ui, clock_id, clock);
  // held is read after the click, so pressing play asks for the next frame at once and pressing
  // pause stops asking. A still figure requests no repaints.
  if (visible && !hovered && !clock.held) region.ui.request_repaint_after(FRAME_INTERVAL);
  if (order == DrawOrder::AfterPlayer) content();
  return {scene, at.step, at.phase};
}

}  // namespace tavro::help::examples
