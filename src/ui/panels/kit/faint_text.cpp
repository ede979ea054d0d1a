#include "ui/panels/kit/faint_text.h"

#include "ui/toolkit/imm.h"
#include "ui/toolkit/theme.h"

namespace tavro::dock_view {

void faint_centred_text(BodyContext& body, std::string_view text) {
  const auto colors = gui::theme_colors(body.ui);
  const float zoom = body.ui.zoom();
  const gui::Vec2 size = body.ui.measure_text(gui::FontRole::Body, text);
  const float w = size.x * zoom, h = size.y * zoom;
  gui::DrawList dl = gui::window_draw_list();
  const gui::Vec2 at{body.rect.min.x + (body.rect.width() - w) * 0.5F,
                     body.rect.min.y + (body.rect.height() - h) * 0.5F};
  dl.add_text(body.ui.font(gui::FontRole::Body), gui::FONT_SIZES[0] * zoom, at,
              gui::to_imgui(colors.weak_text), text.data(), text.data() + text.size());
}

}  // namespace tavro::dock_view
