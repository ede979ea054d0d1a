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

namespace tavro::open_from_url {

namespace {
constexpr float URL_BUTTON_ROOM = 80.0F;

// What the field's callback compares: the text the App holds against the one last reported.
struct FieldSync {
  UrlWindowState& state;
  const std::string& wanted;
};

int replace_when_changed(gui::InputTextCallbackData* data) {
  auto* sync = static_cast<FieldSync*>(data->user_data());
  if (sync->wanted == sync->state.reported) return 0;
  data->delete_chars(0, data->buf_text_len());
  data->insert_chars(0, sync->wanted.c_str(), sync->wanted.c_str() + sync->wanted.size());
  sync->state.reported = sync->wanted;
  return 0;
}

// A turning arc the height of a text line (the toolkit has no spinner of its own).
void spinner() {
  const float size = gui::text_line_height();
  const gui::Vec2 at = gui::cursor_screen_pos();
  gui::dummy({size, size});
  const gui::Vec2 centre{at.x + size * 0.5F, at.y + size * 0.5F};
  const float radius = size * 0.4F;
  const auto start = static_cast<float>(std::fmod(gui::elapsed_seconds() * 6.0, 2.0 * 3.14159265));
  gui::DrawList draw = gui::window_draw_list();
  draw.path_arc_to(centre, radius, start, start + 4.2F, 16);
  draw.path_stroke(gui::color_u32(gui::StyleColor::Text), gui::DrawFlags::None, size * 0.12F);
}
}  // namespace

app::WindowResult draw(windows::WindowCall& call, UrlWindowState& state) {
  app::WindowResult result;
  const app::WindowSpec& window = call.spec;
  bool open = true;
  const auto& url = call.app.open_from_url();
  shell::aux_window::show(
      call.ui, window.gui_id, i18n::tr(window.title), {window.width, window.height}, open,
      shell::Placement::Kind::Centred, [&](gui::Context& ui) {
        const bool enabled = app::url_open_enabled(url);
        const std::string hint = i18n::tr("files-url-hint");
        std::string text = url.link;
        if (call.app.window_flags().url_focus) {
          call.commands.push(app::command::TakeUrlFocus{});
          gui::set_keyboard_focus_here();
        }
        gui::set_next_item_width(std::max(gui::content_region_avail().x - URL_BUTTON_ROOM, 40.0F));
        FieldSync sync{state, url.link};
        const bool entered = gui::input_text_with_hint(
            "##link", hint.c_str(), &text,
            gui::InputTextFlags::EnterReturnsTrue | gui::InputTextFlags::CallbackAlways,
            &replace_when_changed, &sync);
        state.reported = text;
        gui::record_last_item(ui, gui::Role::TextField, hint, true, true, text);
        if (gui::is_item_active()) result.wants_keyboard = true;
        if (text != url.link) call.commands.push(app::command::SetUrlText{text});
        gui::same_line();
        // Enter anywhere in the window opens, as it does in the field.
        const bool clicked = gui::button(ui, i18n::tr("files-url-open"), enabled) ||
                             (enabled && !entered && gui::enter_for_window(ui));
        if (url.downloading) {
          spinner();
          gui::same_line();
          gui::label(ui, i18n::tr("files-url-downloading"));
        } else if (url.error) {
          gui::label(ui, *url.error);
        }
        // Enabled is read again: the text may have changed in this frame.
        if ((clicked || entered) && app::url_open_enabled(call.app.open_from_url())) {
          result.outcome = app::window_outcome::LinkTyped{
              std::string(files::text::trim_unicode(call.app.open_from_url().link))};
        }
      });
  result.closed = !open;
  return result;
}

}  // namespace tavro::open_from_url
