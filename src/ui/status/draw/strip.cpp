// The analysis progress strip under the menu bar.
#include <algorithm>
#include <string>

#include "ui/status/draw/status_draw.h"
#include "ui/toolkit/imm.h"
#include "ui/toolkit/paced_repaint.h"
#include "ui/toolkit/painter.h"
#include "ui/toolkit/theme.h"
#include "ui/toolkit/widgets.h"

namespace tavro::status::draw {

// Draws the strip as one invisible item, for hover and accessibility, with a dark track and an
// activity wash painted over its rectangle. animation_clock gives the elapsed seconds and books
// another frame 33 ms ahead, about 30 a second; progress_strip takes its phase from
// gui::paced_clock instead.
double animation_clock(gui::Context& ui) {
  ui.request_repaint_after(std::chrono::milliseconds(33));
  return gui::elapsed_seconds();
}

void progress_strip(gui::Context& ui, float left, float width, bool busy, bool continuous,
                    std::uint64_t done, std::uint64_t total, double fraction,
                    const StripLook& look) {
  const float height = STRIP_HEIGHT * ui.zoom();
  const gui::Vec2 cursor = gui::cursor_screen_pos();
  gui::set_cursor_screen_pos(gui::Vec2(left, cursor.y));
  gui::push_style_var(gui::StyleVar::ItemSpacing, gui::Vec2(0, 0));
  // An invisible button must not have a zero width, hence the floor of 1.
  gui::invisible_button(std::string(STRIP_ID).c_str(), gui::Vec2(std::max(width, 1.0F), height));
  gui::pop_style_var();
  const gui::Vec2 a = gui::item_rect_min();
  const gui::Vec2 b = gui::item_rect_max();
  const std::string tip = progress_tooltip(busy, continuous, done, total);
  gui::record_last_item(ui, gui::Role::Image, tip, false, true);
  gui::DrawListPainter painter(gui::window_draw_list(), ui);
  painter.rect_filled({{a.x, a.y}, {b.x, b.y}}, 0, gui::theme_colors(ui).darkest);
  if (busy && fraction > 0) {
    // The clock is read only when the style moves and animations are on; otherwise the phase stays
    // at 0 and the wash stands still.
    const double phase = look.animations && style_moves(look.style) ? gui::paced_clock(ui) : 0.0;
    WashMesh mesh;
    // Capped at the full width: on a strip 800 wide, 0.25 fills 200 and 1.3 fills 800.
    const float filled = static_cast<float>(std::min(fraction, 1.0)) * (b.x - a.x);
    paint_activity_wash(mesh, {{a.x, a.y}, {a.x + filled, b.y}}, look.style, phase, 1.0F);
    painter.mesh(mesh.vertices, mesh.indices, nullptr);
  }
  if (gui::is_item_hovered()) gui::set_tooltip("%s", tip.c_str());
  // The areas start right under the strip.
  gui::set_cursor_screen_pos(gui::Vec2(cursor.x, b.y));
}

}  // namespace tavro::status::draw
