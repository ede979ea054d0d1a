// The Layouts window (Layout › Layouts…): a name field with Save or Replace, Import and Export
// current layout, then one row per saved layout with Use layout, Export… and Delete. The buttons
// only record requests; the App carries them out once the window is drawn.
#include "ui/windows/layouts/layouts_window.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "app/core/command.h"
#include "app/layout/area_state.h"
#include "app/layout/layouts_window_state.h"
#include "i18n/localizer.h"
#include "ui/frame/aux_window.h"
#include "ui/toolkit/imm.h"
#include "ui/toolkit/theme.h"
#include "ui/toolkit/widgets.h"

namespace tavro::ui::windows::layouts {

namespace {
namespace lw = app::layout::layouts_window;

// Draws the name box and, at its right, the button that saves under that name. The button's
// caption and whether it is enabled come from the name as it stood before this frame's typing, so
// a newly typed letter changes them on the next frame.
void save_row(toolkit::Context& ui, app::layout::LayoutsWindowState& state,
              const std::vector<docking::SavedLayout>& saved, lw::Requests& requests) {
  const std::string label = i18n::tr("files-layouts-name");
  toolkit::align_text_to_frame_padding();
  toolkit::label(ui, label);
  toolkit::same_line();
  const auto button = lw::save_button(saved, state.name);
  const std::string button_text = i18n::tr(button.label_id);
  // The button is drawn after the box, so its width is worked out here from its caption plus the
  // frame padding on both sides.
  const float button_width =
      toolkit::calc_text_size(button_text.c_str()).x + toolkit::style().frame_padding().x * 2.0F;
  // The box takes what the button and the gap leave, but at least 80: with 400 available, a button
  // of 70 and a gap of 8 it is 322 wide; with 120 available the sum gives 42 and the box stays at
  // 80.
  toolkit::set_next_item_width(std::max(
      80.0F, toolkit::content_region_avail().x - button_width - toolkit::style().item_spacing().x));
  toolkit::input_text("##layout_name", &state.name);
  // Describes the item drawn last, so it must follow the box directly. The box's own id starts
  // with ## and shows no caption, hence the label passed here.
  toolkit::record_last_item(ui, toolkit::Role::TextField, label, true, true, state.name);
  toolkit::same_line();
  if (toolkit::button(ui, button_text, button.enabled) && button.enabled) requests.save = true;
}

void actions(toolkit::Context& ui, lw::Requests& requests) {
  if (toolkit::button(ui, i18n::tr("files-layouts-import"))) requests.import = true;
  toolkit::same_line();
  if (toolkit::button(ui, i18n::tr("files-layouts-export-current"))) requests.export_current = true;
}

// The rows' buttons start at one x: past the widest name (a name wider than half the window is
// cut short on screen).
float names_width(const std::vector<docking::SavedLayout>& saved) {
  // The caller measures this once for the whole list. With 500 available, a widest name of 120
  // gives 120 and one of 300 gives 250.
  float widest = 0;
  for (const auto& l : saved) widest = std::max(widest, toolkit::calc_text_size(l.name.c_str()).x);
  return std::min(widest, toolkit::content_region_avail().x / 2);
}

// One saved layout's row. A click records the row's index in `saved`, not its name, so the index
// means something only against the list in this same order.
void row(toolkit::Context& ui, std::size_t index, const docking::SavedLayout& layout, float names,
         lw::Requests& requests) {
  // The captions repeat in every row; the index in the id keeps the buttons of different rows
  // apart.
  toolkit::push_id(static_cast<int>(index));
  toolkit::align_text_to_frame_padding();
  const float start = toolkit::cursor_pos_x();
  const toolkit::Vec2 at = toolkit::cursor_screen_pos();
  // Cuts a long name at the column's edge. The clip is popped before the buttons, which lie
  // outside it.
  toolkit::push_clip_rect(at, {at.x + names, at.y + toolkit::frame_height()}, true);
  toolkit::label(ui, layout.name);
  toolkit::pop_clip_rect();
  // Placed from the row's start and not from the end of the name, so neither a short nor a cut
  // name shifts the buttons.
  toolkit::same_line(start + names + toolkit::style().item_spacing().x);
  if (toolkit::button(ui, i18n::tr("files-layouts-use"))) requests.use_row = index;
  toolkit::same_line();
  if (toolkit::button(ui, i18n::tr("files-layouts-export"))) requests.export_row = index;
  const std::string del = i18n::tr("files-layouts-delete");
  // Measured before drawing, because Delete is placed from the right edge of the content.
  const float width =
      toolkit::calc_text_size(del.c_str()).x + toolkit::style().frame_padding().x * 2.0F;
  toolkit::same_line(
      std::max(toolkit::cursor_pos_x(), toolkit::window_content_region_max().x - width));
  if (toolkit::button(ui, del)) requests.delete_row = index;
  toolkit::pop_id();
}

lw::Requests body(toolkit::Context& ui, app::layout::LayoutsWindowState& state,
                  const std::vector<docking::SavedLayout>& saved) {
  // Starts empty each frame, so a click counts for the frame it happens in.
  lw::Requests requests;
  toolkit::push_text_wrap_pos(0.0F);
  toolkit::label(ui, i18n::tr("files-layouts-intro"));
  toolkit::pop_text_wrap_pos();
  toolkit::dummy({0, 4});
  save_row(ui, state, saved, requests);
  actions(ui, requests);
  toolkit::separator();
  if (saved.empty()) {
    toolkit::weak_label(ui, i18n::tr("files-layouts-none"));
  } else {
    const float names = names_width(saved);
    for (std::size_t i = 0; i < saved.size(); ++i) row(ui, i, saved[i], names, requests);
  }
  // The error stands below the rows, in the theme's error colour, for as long as the state holds
  // one. Each push here needs its pop, or the colour and the wrapping would carry on into later
  // text.
  if (state.error) {
    const std::string text = state.error->render();
    const auto c = toolkit::to_imgui_vec(toolkit::theme_colors(ui).error);
    toolkit::push_style_color(toolkit::StyleColor::Text, toolkit::Vec4{c[0], c[1], c[2], c[3]});
    toolkit::push_text_wrap_pos(0.0F);
    toolkit::label(ui, text);
    toolkit::pop_text_wrap_pos();
    toolkit::pop_style_color();
  }
  return requests;
}

}  // namespace

app::core::WindowResult draw(window_kit::WindowCall& call) {
  app::core::WindowResult result;
  const app::core::WindowSpec& window = call.spec;
  // A copy, since the view is read-only: the box edits the copy, and a changed name goes back as a
  // command.
  app::layout::LayoutsWindowState state = call.app.layout().states().layouts_window;
  const auto& saved = call.app.layout().states().area_layouts.saved.layouts;
  bool open = true;
  lw::Requests requests;
  frame::aux_window::show(call.ui, window.gui_id, i18n::tr(window.title),
                          {window.width, window.height}, open,
                          frame::Placement::Kind::CentredOnScreen, [&](toolkit::Context& ui) {
                            requests = body(ui, state, saved);
                            // An item in use, such as the name box during typing, makes the window
                            // ask for the keyboard.
                            if (toolkit::is_any_item_active()) result.wants_keyboard = true;
                          });
  // Sent only when the text changed, and ahead of the requests: if a letter and a click on Save
  // fall in one frame, the new name is queued before the save that reads it. The local name is
  // moved from here and must not be read afterwards.
  if (state.name != call.app.layout().states().layouts_window.name)
    call.commands.push(app::layout::SetLayoutsName{std::move(state.name)});
  if (requests.any()) call.commands.push(app::layout::RunLayoutsRequests{requests});
  // The close is reported after the commands are pushed, so a request made in the same frame is
  // still sent.
  result.closed = !open;
  return result;
}

}  // namespace tavro::ui::windows::layouts
