// The Open from URL window: the link field, Open, the spinner of a download and the failure line.
#include "ui/windows/open_from_url/url_window.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/core/command.h"
#include "app/core/record_windows.h"
#include "app/files/text.h"
#include "i18n/localizer.h"
#include "ui/frame/aux_window.h"
#include "ui/toolkit/dialog_keys.h"
#include "ui/toolkit/imm.h"
#include "ui/toolkit/widgets.h"

namespace tavro::ui::windows::open_from_url {

namespace {
constexpr float URL_BUTTON_ROOM = 80.0F;

// What the field's callback compares: the text the App holds against the one last reported.
struct FieldSync {
  UrlWindowState& state;
  const std::string& wanted;
};

int replace_when_changed(toolkit::InputTextCallbackData* data) {
  auto* sync = static_cast<FieldSync*>(data->user_data());
  if (sync->wanted == sync->state.reported) return 0;
  data->delete_chars(0, data->buf_text_len());
  data->insert_chars(0, sync->wanted.c_str(), sync->wanted.c_str() + sync->wanted.size());
  sync->state.reported = sync->wanted;
  return 0;
}

// A turning arc the height of a text line (the toolkit has no spinner of its own).
void spinner() {
  const float size = toolkit::text_line_height();
  const toolkit::Vec2 at = toolkit::cursor_screen_pos();
  toolkit::dummy({size, size});
  const toolkit::Vec2 centre{at.x + size * 0.5F, at.y + size * 0.5F};
  const float radius = size * 0.4F;
  const auto start =
      static_cast<float>(std::fmod(toolkit::elapsed_seconds() * 6.0, 2.0 * 3.14159265));
  toolkit::DrawList draw = toolkit::window_draw_list();
  draw.path_arc_to(centre, radius, start, start + 4.2F, 16);
  draw.path_stroke(toolkit::color_u32(toolkit::StyleColor::Text), toolkit::DrawFlags::None,
                   size * 0.12F);
}
}  // namespace

app::core::WindowResult draw(window_kit::WindowCall& call, UrlWindowState& state) {
  app::core::WindowResult result;
  const app::core::WindowSpec& window = call.spec;
  bool open = true;
  const auto& url = call.app.files().open_from_url;
  frame::aux_window::show(
      call.ui, window.gui_id, i18n::tr(window.title), {window.width, window.height}, open,
      frame::Placement::Kind::Centred, [&](toolkit::Context& ui) {
        const bool enabled = app::core::url_open_enabled(url);
        const std::string hint = i18n::tr("files-url-hint");
        std::string text = url.link;
        if (call.app.questions().flags().url_focus) {
          call.commands.push(app::core::command::TakeUrlFocus{});
          toolkit::set_keyboard_focus_here();
        }
        toolkit::set_next_item_width(
            std::max(toolkit::content_region_avail().x - URL_BUTTON_ROOM, 40.0F));
        FieldSync sync{state, url.link};
        const bool entered = toolkit::input_text_with_hint(
            "##link", hint.c_str(), &text,
            toolkit::InputTextFlags::EnterReturnsTrue | toolkit::InputTextFlags::CallbackAlways,
            &replace_when_changed, &sync);
        state.reported = text;
        toolkit::record_last_item(ui, toolkit::Role::TextField, hint, true, true, text);
        if (toolkit::is_item_active()) result.wants_keyboard = true;
        if (text != url.link) call.commands.push(app::core::command::SetUrlText{text});
        toolkit::same_line();
        // Enter anywhere in the window opens, as it does in the field.
        const bool clicked = toolkit::button(ui, i18n::tr("files-url-open"), enabled) ||
                             (enabled && !entered && toolkit::enter_for_window(ui));
        if (url.downloading) {
          spinner();
          toolkit::same_line();
          toolkit::label(ui, i18n::tr("files-url-downloading"));
        } else if (url.error) {
          toolkit::label(ui, *url.error);
        }
        // Enabled is read again: the text may have changed in this frame.
        if ((clicked || entered) && app::core::url_open_enabled(call.app.files().open_from_url)) {
          result.outcome = app::core::window_outcome::LinkTyped{
              std::string(app::files::text::trim_unicode(call.app.files().open_from_url.link))};
        }
      });
  result.closed = !open;
  return result;
}

}  // namespace tavro::ui::windows::open_from_url
