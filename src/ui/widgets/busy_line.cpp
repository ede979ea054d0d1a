#include "ui/widgets/busy_line.h"

#include <cmath>

#include "ui/toolkit/imm.h"
#include "ui/toolkit/widgets.h"

namespace tavro::panels::widgets {

void spinner(float size, float thickness) {
  const gui::Vec2 at = gui::cursor_screen_pos();
  gui::dummy({size, size});
  const gui::Vec2 centre{at.x + size * 0.5F, at.y + size * 0.5F};
  const auto start = static_cast<float>(std::fmod(gui::elapsed_seconds() * 6.0, 2.0 * 3.14159265));
  gui::DrawList draw = gui::window_draw_list();
  draw.path_arc_to(centre, size * 0.4F, start, start + 4.2F, 16);
  draw.path_stroke(gui::color_u32(gui::StyleColor::Text), gui::DrawFlags::None, thickness);
}

void busy_line(gui::Context& ui, std::string_view text) {
  const float size = gui::text_line_height();
  spinner(size, size * 0.12F);
  gui::same_line();
  gui::label(ui, text);
}

}  // namespace tavro::panels::widgets
