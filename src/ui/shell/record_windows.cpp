// The rows of the Restore unsaved game? question and the Open from URL window.
#include "ui/shell/record_windows.h"

#include <cmath>
#include <string>

#include "app/core/record_windows.h"
#include "app/files/text.h"
#include "i18n/localizer.h"
#include "ui/frame/aux_window.h"
#include "ui/toolkit/imm.h"
#include "ui/toolkit/widgets.h"

namespace tavro::shell::passes {

namespace {
constexpr float RECOVERY_WIDTH = 420.0F;
// Width kept free to the right of the link field for the Open button on the same line.
constexpr float URL_BUTTON_ROOM = 80.0F;

// The link field's text as the field last reported it. A text the App put in since (a link from
// the clipboard) replaces what an active field holds, which it would otherwise write back.
struct FieldSync {
  std::string reported;
  // Points at the App's link, not owned, and is set only around the field's call in url_row; null
  // makes the callback do nothing.
  const std::string* wanted = nullptr;
};

// Runs inside the field's call and compares the App's link with the last reported text, not with
// the buffer. With both at "abc" and the buffer at "abcd", the user has just typed and the buffer
// is left alone. If the App now holds "xyz", the whole buffer becomes "xyz", and reported follows
// so that the replacement happens once.
int replace_when_changed(gui::InputTextCallbackData* data) {
  auto* sync = static_cast<FieldSync*>(data->user_data());
  if (sync->wanted == nullptr || *sync->wanted == sync->reported) return 0;
  data->delete_chars(0, data->buf_text_len());
  data->insert_chars(0, sync->wanted->c_str(), sync->wanted->c_str() + sync->wanted->size());
  sync->reported = *sync->wanted;
  return 0;
}

FieldSync& url_field_sync() {
  static FieldSync sync;  // one Open from URL window, on the interface thread
  return sync;
}

// A turning arc the height of a text line (the toolkit has no spinner of its own).
void spinner() {
  const float size = gui::text_line_height();
  // Taken before the dummy item moves the cursor on, since the arc is drawn over the space that
  // item reserves.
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

// Asks about the first offer only; with no offers it draws nothing and returns an untouched
// result. An outcome is set only in the frame a button is clicked, true for restore and false for
// discard.
app::WindowResult recovery_row(FrameScope& scope, const app::WindowSpec& window) {
  app::WindowResult result;
  const auto& offers = scope.app.view().recovery_offers();
  if (offers.empty()) return result;
  const app::RecoveryBody body =
      app::recovery_body(offers.front(), scope.app.view().unix_seconds());
  const gui::Viewport view = gui::main_viewport();
  // Centres the window when it appears and not on later frames, so the user can move it.
  gui::set_next_window_pos({view.pos.x + view.size.x * 0.5F, view.pos.y + view.size.y * 0.5F},
                           gui::Cond::Appearing, {0.5F, 0.5F});
  // The identity comes from gui_id after "###", so a change of language alters the title without
  // making a new window.
  const std::string title = i18n::tr(window.title) + "###" + std::string(window.gui_id);
  gui::begin_window(title.c_str(), nullptr,
                    gui::WindowFlags::AlwaysAutoResize | gui::WindowFlags::NoCollapse |
                        gui::WindowFlags::NoSavedSettings);
  gui::push_text_wrap_pos(gui::cursor_pos_x() + RECOVERY_WIDTH);
  gui::label(scope.ui, body.prompt);
  gui::pop_text_wrap_pos();
  gui::dummy({RECOVERY_WIDTH, 6.0F});
  if (gui::button(scope.ui, i18n::tr("files-recovery-restore"))) {
    result.outcome = app::window_outcome::RecoveryAnswered{true};
  }
  gui::same_line();
  if (gui::button(scope.ui, i18n::tr("files-recovery-discard"))) {
    result.outcome = app::window_outcome::RecoveryAnswered{false};
  }
  gui::end_window();
  return result;
}

app::WindowResult url_row(FrameScope& scope, const app::WindowSpec& window) {
  app::WindowResult result;
  bool open = true;
  const auto& url = scope.app.view().open_from_url();
  aux_window::show(
      scope.ui, window.gui_id, i18n::tr(window.title), {window.width, window.height}, open,
      Placement::Kind::Centred, [&](gui::Context& ui) {
        const bool enabled = app::url_open_enabled(url);
        const std::string hint = i18n::tr("files-url-hint");
        // The field edits this copy; the App's link changes only through set_url_text below.
        std::string text = url.link;
        // Focus goes to the next item submitted, so this has to stay ahead of the field.
        if (scope.app.take_url_focus()) gui::set_keyboard_focus_here();
        // With 300 available the field gets 220; with 100 it gets the minimum of 40 instead of 20.
        gui::set_next_item_width(std::max(gui::content_region_avail().x - URL_BUTTON_ROOM, 40.0F));
        FieldSync& sync = url_field_sync();
        sync.wanted = &url.link;
        const bool entered = gui::input_text_with_hint(
            "##link", hint.c_str(), &text,
            gui::InputTextFlags::EnterReturnsTrue | gui::InputTextFlags::CallbackAlways,
            &replace_when_changed, &sync);
        sync.wanted = nullptr;
        // Remembers what the field holds now, so a difference next frame means that the App's link
        // was changed by something other than this field.
        sync.reported = text;
        gui::record_last_item(ui, gui::Role::TextField, hint, true, true, text);
        if (gui::is_item_active()) result.wants_keyboard = true;
        if (text != url.link) scope.app.set_url_text(text);
        gui::same_line();
        const bool clicked = gui::button(ui, i18n::tr("files-url-open"), enabled);
        if (url.downloading) {
          spinner();
          gui::same_line();
          gui::label(ui, i18n::tr("files-url-downloading"));
        } else if (url.error) {
          gui::label(ui, *url.error);
        }
        // Enabled is read again: the text may have changed in this frame.
        if ((clicked || entered) && app::url_open_enabled(scope.app.view().open_from_url())) {
          // Sends the link as the App now holds it, trimmed at both ends, and not the copy made at
          // the start of the frame.
          result.outcome = app::window_outcome::LinkTyped{
              std::string(files::text::trim_unicode(scope.app.view().open_from_url().link))};
        }
      });
  // The window helper clears open when the user closes the window.
  result.closed = !open;
  return result;
}

}  // namespace tavro::shell::passes
