/*
 * Measures a text, scales it by the interface zoom and draws it in the theme's weak text colour,
 * centred in the body's rectangle.
 */
#include "ui/panels/kit/faint_text.h"

#include "ui/toolkit/imm.h"
#include "ui/toolkit/theme.h"

namespace tavro::ui::panels::kit {

void faint_centred_text(BodyContext& body, std::string_view text) {
  const auto colors = toolkit::theme_colors(body.ui);
  const float zoom = body.ui.zoom();
  const toolkit::Vec2 size = body.ui.measure_text(toolkit::FontRole::Body, text);
  // The font size below is zoomed as well; scaling only one of the two would put the text off
  // centre.
  const float w = size.x * zoom, h = size.y * zoom;
  toolkit::DrawList dl = toolkit::window_draw_list();
  const toolkit::Vec2 at{body.rect.min.x + (body.rect.width() - w) * 0.5F,
                         body.rect.min.y + (body.rect.height() - h) * 0.5F};
  dl.add_text(body.ui.font(toolkit::FontRole::Body), toolkit::FONT_SIZES[0] * zoom, at,
              toolkit::to_imgui(colors.weak_text), text.data(), text.data() + text.size());
}

}  // namespace tavro::ui::panels::kit
