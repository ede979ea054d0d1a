// The update banner under the menu bar while an engine, model or program update is on offer: the
// engine row, then the release row, each a line of labels and buttons that wraps when the window
// is narrow. The areas start under it.
#include "app/core/update_banner.h"

#include "i18n/localizer.h"
#include "ui/status/draw/overlays.h"
#include "ui/status/draw/update_row.h"
#include "ui/toolkit/imm.h"
#include "ui/toolkit/widgets.h"
#include "ui/widgets/busy_line.h"

namespace tavro::status::draw {

namespace {
namespace up = services::updates;

// Starts the next item on this line when it fits before `right`, else on a new line.
void flow_item(float width, bool first, float left, float right) {
  if (first) {
    gui::set_cursor_screen_pos({left, gui::cursor_screen_pos().y});
    return;
  }
  gui::same_line();
  if (gui::cursor_screen_pos().x + width > right) {
    gui::new_line();
    gui::set_cursor_screen_pos({left, gui::cursor_screen_pos().y});
  }
}

}  // namespace

std::optional<up::Button> update_row(gui::Context& ui, const up::Row& r, float left, float right) {
  std::optional<up::Button> pressed;
  gui::set_cursor_screen_pos({left, gui::cursor_screen_pos().y});
  // The first item, or the one after a wrapped label: it starts a line of its own.
  bool first = true;
  const gui::Style style = gui::style();
  for (std::size_t i = 0; i < r.labels.size(); ++i) {
    const std::string text = app::label_text(r.labels[i]);
    // The spinner goes before the last label (the busy text).
    const bool busy = r.spinner && i + 1 == r.labels.size();
    const float width = gui::calc_text_size(text.c_str()).x +
                        (busy ? gui::text_line_height() + style.item_spacing().x : 0.0F);
    flow_item(width, first, left, right);
    first = false;
    gui::align_text_to_frame_padding();
    if (busy) {
      panels::widgets::busy_line(ui, text);
    } else {
      // A label longer than the whole row wraps at its right end rather than running past it.
      const bool wraps = width > right - left;
      if (wraps) gui::push_text_wrap_pos(right - gui::window_pos().x + gui::scroll_x());
      gui::label(ui, text);
      if (wraps) gui::pop_text_wrap_pos();
      first = wraps;
    }
  }
  for (const up::Button b : r.buttons) {
    const std::string text = i18n::tr(app::button_message(b));
    const float width = gui::calc_text_size(text.c_str()).x + style.frame_padding().x * 2;
    flow_item(width, first, left, right);
    first = false;
    if (gui::button(ui, text)) pressed = b;
  }
  return pressed;
}

void update_banner_overlay(gui::Context& ui, const app::View& app, app::CommandSink& sink) {
  if (app.windows().main_tree().focus()) return;
  const app::UpdateBanner banner = app::update_banner(app);
  if (banner.empty()) return;
  const gui::Viewport vp = gui::main_viewport();
  const gui::Style style = gui::style();
  const float left = vp.pos.x + style.window_padding().x;
  const float right = vp.pos.x + vp.size.x - style.window_padding().x;
  const gui::Vec2 top = gui::cursor_screen_pos();
  const gui::Id group = ui.access().add(
      gui::make_node(gui::Id{gui::scoped_id("update_banner")}, gui::Role::Group, "update_banner"));
  ui.access().push_parent(group);
  gui::push_id("update_banner");
  gui::set_cursor_screen_pos({left, top.y + style.item_spacing().y});
  std::optional<std::pair<app::UpdateRow, up::Button>> pressed;
  // Each row acts after the whole banner is drawn, so the frame shows it as it was.
  if (banner.engine) {
    gui::push_id("engine");
    if (auto b = update_row(ui, *banner.engine, left, right))
      pressed = std::pair{app::UpdateRow::Engine, *b};
    gui::pop_id();
  }
  if (banner.release) {
    gui::push_id("release");
    if (auto b = update_row(ui, *banner.release, left, right))
      pressed = std::pair{app::UpdateRow::Release, *b};
    gui::pop_id();
  }
  gui::pop_id();
  ui.access().pop_parent();
  // A rule under the banner; the areas start below it.
  const float bottom = gui::cursor_screen_pos().y;
  if (gui::AccessNode* node = ui.access().find(group))
    node->bounds = {{vp.pos.x, top.y}, {vp.pos.x + vp.size.x, bottom + 1}};
  gui::window_draw_list().add_line({vp.pos.x, bottom}, {vp.pos.x + vp.size.x, bottom},
                                   gui::color_u32(gui::StyleColor::Separator));
  gui::set_cursor_screen_pos({top.x, bottom + 1});
  if (pressed) sink.push(app::command::PressUpdateStrip{pressed->first, pressed->second});
}

}  // namespace tavro::status::draw
