// The Layouts window (Layout › Layouts…): a name field with Save or Replace, Import and Export
// current layout, then one row per saved layout with Use layout, Export… and Delete. The buttons
// only record requests; the App carries them out once the window is drawn.
#include "ui/windows/layouts/layouts_window.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "app/core/area_state.h"
#include "app/core/command.h"
#include "app/core/layouts_window_state.h"
#include "app/core/states.h"
#include "i18n/localizer.h"
#include "ui/frame/aux_window.h"
#include "ui/toolkit/imm.h"
#include "ui/toolkit/theme.h"
#include "ui/toolkit/widgets.h"

namespace tavro::layouts {

namespace {
namespace lw = app::layouts_window;

void save_row(gui::Context& ui, app::LayoutsWindowState& state,
              const std::vector<docking::SavedLayout>& saved, lw::Requests& requests) {
  const std::string label = i18n::tr("files-layouts-name");
  gui::align_text_to_frame_padding();
  gui::label(ui, label);
  gui::same_line();
  const auto button = lw::save_button(saved, state.name);
  const std::string button_text = i18n::tr(button.label_id);
  const float button_width =
      gui::calc_text_size(button_text.c_str()).x + gui::style().frame_padding().x * 2.0F;
  gui::set_next_item_width(std::max(
      80.0F, gui::content_region_avail().x - button_width - gui::style().item_spacing().x));
  gui::input_text("##layout_name", &state.name);
  gui::record_last_item(ui, gui::Role::TextField, label, true, true, state.name);
  gui::same_line();
  if (gui::button(ui, button_text, button.enabled) && button.enabled) requests.save = true;
}

void actions(gui::Context& ui, lw::Requests& requests) {
  if (gui::button(ui, i18n::tr("files-layouts-import"))) requests.import = true;
  gui::same_line();
  if (gui::button(ui, i18n::tr("files-layouts-export-current"))) requests.export_current = true;
}

// The rows' buttons start at one x: past the widest name (a name wider than half the window is
// cut short on screen).
float names_width(const std::vector<docking::SavedLayout>& saved) {
  float widest = 0;
  for (const auto& l : saved) widest = std::max(widest, gui::calc_text_size(l.name.c_str()).x);
  return std::min(widest, gui::content_region_avail().x / 2);
}

void row(gui::Context& ui, std::size_t index, const docking::SavedLayout& layout, float names,
         lw::Requests& requests) {
  gui::push_id(static_cast<int>(index));
  gui::align_text_to_frame_padding();
  const float start = gui::cursor_pos_x();
  const gui::Vec2 at = gui::cursor_screen_pos();
  gui::push_clip_rect(at, {at.x + names, at.y + gui::frame_height()}, true);
  gui::label(ui, layout.name);
  gui::pop_clip_rect();
  gui::same_line(start + names + gui::style().item_spacing().x);
  if (gui::button(ui, i18n::tr("files-layouts-use"))) requests.use_row = index;
  gui::same_line();
  if (gui::button(ui, i18n::tr("files-layouts-export"))) requests.export_row = index;
  const std::string del = i18n::tr("files-layouts-delete");
  const float width = gui::calc_text_size(del.c_str()).x + gui::style().frame_padding().x * 2.0F;
  gui::same_line(std::max(gui::cursor_pos_x(), gui::window_content_region_max().x - width));
  if (gui::button(ui, del)) requests.delete_row = index;
  gui::pop_id();
}

lw::Requests body(gui::Context& ui, app::LayoutsWindowState& state,
                  const std::vector<docking::SavedLayout>& saved) {
  lw::Requests requests;
  gui::push_text_wrap_pos(0.0F);
  gui::label(ui, i18n::tr("files-layouts-intro"));
  gui::pop_text_wrap_pos();
  gui::dummy({0, 4});
  save_row(ui, state, saved, requests);
  actions(ui, requests);
  gui::separator();
  if (saved.empty()) {
    gui::weak_label(ui, i18n::tr("files-layouts-none"));
  } else {
    const float names = names_width(saved);
    for (std::size_t i = 0; i < saved.size(); ++i) row(ui, i, saved[i], names, requests);
  }
  if (state.error) {
    const std::string text = state.error->render();
    const auto c = gui::to_imgui_vec(gui::theme_colors(ui).error);
    gui::push_style_color(gui::StyleColor::Text, gui::Vec4{c[0], c[1], c[2], c[3]});
    gui::push_text_wrap_pos(0.0F);
    gui::label(ui, text);
    gui::pop_text_wrap_pos();
    gui::pop_style_color();
  }
  return requests;
}

}  // namespace

app::WindowResult draw(windows::WindowCall& call) {
  app::WindowResult result;
  const app::WindowSpec& window = call.spec;
  app::LayoutsWindowState state = call.app.states().layouts_window;
  const auto& saved = call.app.states().area_layouts.saved.layouts;
  bool open = true;
  lw::Requests requests;
  shell::aux_window::show(call.ui, window.gui_id, i18n::tr(window.title),
                          {window.width, window.height}, open,
                          shell::Placement::Kind::CentredOnScreen, [&](gui::Context& ui) {
                            requests = body(ui, state, saved);
                            if (gui::is_any_item_active()) result.wants_keyboard = true;
                          });
  if (state.name != call.app.states().layouts_window.name)
    call.commands.push(app::command::SetLayoutsName{std::move(state.name)});
  if (requests.any()) call.commands.push(app::command::RunLayoutsRequests{requests});
  result.closed = !open;
  return result;
}

}  // namespace tavro::layouts
