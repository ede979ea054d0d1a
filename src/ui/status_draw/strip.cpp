// The analysis progress strip under the menu bar.
#include <algorithm>
#include <string>

#include "ui/status_draw/status_draw.h"
#include "ui/toolkit/imm.h"
#include "ui/toolkit/paced_repaint.h"
#include "ui/toolkit/painter.h"
#include "ui/toolkit/theme.h"
#include "ui/toolkit/widgets.h"

namespace tavro::ui::status_draw {

// The repaint request and the clock reading belong together: without another frame due in 33 ms,
// about 30 a second, nothing would read the later time and the motion would stop.
double animation_clock(toolkit::Context& ui) {
  ui.request_repaint_after(std::chrono::milliseconds(33));
  return toolkit::elapsed_seconds();
}

void progress_strip(toolkit::Context& ui, float left, float width, bool busy, bool continuous,
                    std::uint64_t done, std::uint64_t total, bool positions, double fraction,
                    const StripLook& look) {
  const float height = STRIP_HEIGHT * ui.zoom();
  const toolkit::Vec2 cursor = toolkit::cursor_screen_pos();
  toolkit::set_cursor_screen_pos(toolkit::Vec2(left, cursor.y));
  toolkit::push_style_var(toolkit::StyleVar::ItemSpacing, toolkit::Vec2(0, 0));
  // A width of zero or less is raised to 1, so the item keeps a real rectangle for the painting
  // and the hover test below.
  toolkit::invisible_button(std::string(STRIP_ID).c_str(),
                            toolkit::Vec2(std::max(width, 1.0F), height));
  toolkit::pop_style_var();
  const toolkit::Vec2 a = toolkit::item_rect_min();
  const toolkit::Vec2 b = toolkit::item_rect_max();
  const std::string tip = activity::progress_tooltip(busy, continuous, done, total, positions);
  toolkit::record_last_item(ui, toolkit::Role::Image, tip, false, true);
  toolkit::DrawListPainter painter(toolkit::window_draw_list(), ui);
  painter.rect_filled({{a.x, a.y}, {b.x, b.y}}, 0, toolkit::theme_colors(ui).darkest);
  if (busy && fraction > 0) {
    // With animations off, or a style that does not move, the clock is not read and the phase
    // stays 0, which gives a still wash.
    const double phase =
        look.animations && activity::style_moves(look.style) ? toolkit::paced_clock(ui) : 0.0;
    activity::WashMesh mesh;
    // The cap keeps the wash inside the strip: 0.25 of a 400 wide strip fills 100, and 1.3 fills
    // 400, not 520.
    const float filled = static_cast<float>(std::min(fraction, 1.0)) * (b.x - a.x);
    activity::paint_activity_wash(mesh, {{a.x, a.y}, {a.x + filled, b.y}}, look.style, phase, 1.0F);
    painter.mesh(mesh.vertices, mesh.indices, nullptr);
  }
  if (toolkit::is_item_hovered()) toolkit::set_tooltip("%s", tip.c_str());
  // The areas start right under the strip.
  toolkit::set_cursor_screen_pos(toolkit::Vec2(cursor.x, b.y));
}

}  // namespace tavro::ui::status_draw
