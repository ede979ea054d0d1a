#include "ui/widgets/busy_line.h"

#include <cmath>

#include "ui/toolkit/imm.h"
#include "ui/toolkit/widgets.h"

namespace tavro::ui::widgets::widgets {

void spinner(float size, float thickness) {
  const toolkit::Vec2 at = toolkit::cursor_screen_pos();
  toolkit::dummy({size, size});
  const toolkit::Vec2 centre{at.x + size * 0.5F, at.y + size * 0.5F};
  const auto start =
      static_cast<float>(std::fmod(toolkit::elapsed_seconds() * 6.0, 2.0 * 3.14159265));
  toolkit::DrawList draw = toolkit::window_draw_list();
  draw.path_arc_to(centre, size * 0.4F, start, start + 4.2F, 16);
  draw.path_stroke(toolkit::color_u32(toolkit::StyleColor::Text), toolkit::DrawFlags::None,
                   thickness);
}

void busy_line(toolkit::Context& ui, std::string_view text) {
  const float size = toolkit::text_line_height();
  spinner(size, size * 0.12F);
  toolkit::same_line();
  toolkit::label(ui, text);
}

}  // namespace tavro::ui::widgets::widgets
