// The update banner under the menu bar while an engine, model or program update is on offer: the
// engine row, then the release row, each a line of labels and buttons that wraps when the window
// is narrow. The areas start under it.
#include "app/updates/update_banner.h"

#include "i18n/localizer.h"
#include "ui/status_draw/overlays.h"
#include "ui/status_draw/update_row.h"
#include "ui/toolkit/imm.h"
#include "ui/toolkit/widgets.h"
#include "ui/widgets/busy_line.h"

namespace tavro::ui::status_draw {

namespace {
namespace up = services::updates;

// Starts the next item on this line when it fits before `right`, else on a new line.
void flow_item(float width, bool first, float left, float right) {
  if (first) {
    toolkit::set_cursor_screen_pos({left, toolkit::cursor_screen_pos().y});
    return;
  }
  toolkit::same_line();
  if (toolkit::cursor_screen_pos().x + width > right) {
    toolkit::new_line();
    toolkit::set_cursor_screen_pos({left, toolkit::cursor_screen_pos().y});
  }
}

}  // namespace

std::optional<up::Button> update_row(toolkit::Context& ui, const up::Row& r, float left,
                                     float right) {
  std::optional<up::Button> pressed;
  toolkit::set_cursor_screen_pos({left, toolkit::cursor_screen_pos().y});
  // The first item, or the one after a wrapped label: it starts a line of its own.
  bool first = true;
  const toolkit::Style style = toolkit::style();
  for (std::size_t i = 0; i < r.labels.size(); ++i) {
    const std::string text = app::updates::label_text(r.labels[i]);
    // The spinner goes before the last label (the busy text).
    const bool busy = r.spinner && i + 1 == r.labels.size();
    const float width = toolkit::calc_text_size(text.c_str()).x +
                        (busy ? toolkit::text_line_height() + style.item_spacing().x : 0.0F);
    flow_item(width, first, left, right);
    first = false;
    toolkit::align_text_to_frame_padding();
    if (busy) {
      widgets::widgets::busy_line(ui, text);
    } else {
      // A label longer than the whole row wraps at its right end rather than running past it.
      const bool wraps = width > right - left;
      if (wraps) toolkit::push_text_wrap_pos(right - toolkit::window_pos().x + toolkit::scroll_x());
      toolkit::label(ui, text);
      if (wraps) toolkit::pop_text_wrap_pos();
      first = wraps;
    }
  }
  for (const up::Button b : r.buttons) {
    const std::string text = i18n::tr(app::updates::button_message(b));
    const float width = toolkit::calc_text_size(text.c_str()).x + style.frame_padding().x * 2;
    flow_item(width, first, left, right);
    first = false;
    if (toolkit::button(ui, text)) pressed = b;
  }
  return pressed;
}

void update_banner_overlay(toolkit::Context& ui, const app::core::View& app,
                           app::core::CommandSink& sink) {
  if (app.windows().main_tree().focus()) return;
  const app::updates::UpdateBanner banner = app::updates::update_banner(app.updates());
  if (banner.empty()) return;
  const toolkit::Viewport vp = toolkit::main_viewport();
  const toolkit::Style style = toolkit::style();
  const float left = vp.pos.x + style.window_padding().x;
  const float right = vp.pos.x + vp.size.x - style.window_padding().x;
  const toolkit::Vec2 top = toolkit::cursor_screen_pos();
  const toolkit::Id group = ui.access().add(toolkit::make_node(
      toolkit::Id{toolkit::scoped_id("update_banner")}, toolkit::Role::Group, "update_banner"));
  ui.access().push_parent(group);
  toolkit::push_id("update_banner");
  toolkit::set_cursor_screen_pos({left, top.y + style.item_spacing().y});
  std::optional<std::pair<app::updates::UpdateRow, up::Button>> pressed;
  // Each row acts after the whole banner is drawn, so the frame shows it as it was.
  if (banner.engine) {
    toolkit::push_id("engine");
    if (auto b = update_row(ui, *banner.engine, left, right))
      pressed = std::pair{app::updates::UpdateRow::Engine, *b};
    toolkit::pop_id();
  }
  if (banner.release) {
    toolkit::push_id("release");
    if (auto b = update_row(ui, *banner.release, left, right))
      pressed = std::pair{app::updates::UpdateRow::Release, *b};
    toolkit::pop_id();
  }
  toolkit::pop_id();
  ui.access().pop_parent();
  // A rule under the banner; the areas start below it.
  const float bottom = toolkit::cursor_screen_pos().y;
  if (toolkit::AccessNode* node = ui.access().find(group))
    node->bounds = {{vp.pos.x, top.y}, {vp.pos.x + vp.size.x, bottom + 1}};
  toolkit::window_draw_list().add_line({vp.pos.x, bottom}, {vp.pos.x + vp.size.x, bottom},
                                       toolkit::color_u32(toolkit::StyleColor::Separator));
  toolkit::set_cursor_screen_pos({top.x, bottom + 1});
  if (pressed) sink.push(app::updates::PressUpdateStrip{pressed->first, pressed->second});
}

}  // namespace tavro::ui::status_draw
