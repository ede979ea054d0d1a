// The Restore unsaved game? question: the prompt of the first copy on offer, then Restore and
// Discard.
#include "ui/windows/recovery/recovery_window.h"

#include <string>

#include "app/core/record_windows.h"
#include "i18n/localizer.h"
#include "ui/toolkit/imm.h"
#include "ui/toolkit/widgets.h"

namespace tavro::recovery {

namespace {
constexpr float RECOVERY_WIDTH = 420.0F;
}  // namespace

app::WindowResult draw(windows::WindowCall& call) {
  app::WindowResult result;
  const app::WindowSpec& window = call.spec;
  const auto& offers = call.app.recovery_offers();
  if (offers.empty()) return result;
  const app::RecoveryBody body = app::recovery_body(offers.front(), call.app.unix_seconds());
  const gui::Viewport view = gui::main_viewport();
  gui::set_next_window_pos({view.pos.x + view.size.x * 0.5F, view.pos.y + view.size.y * 0.5F},
                           gui::Cond::Appearing, {0.5F, 0.5F});
  const std::string title = i18n::tr(window.title) + "###" + std::string(window.gui_id);
  gui::begin_window(title.c_str(), nullptr,
                    gui::WindowFlags::AlwaysAutoResize | gui::WindowFlags::NoCollapse |
                        gui::WindowFlags::NoSavedSettings);
  gui::push_text_wrap_pos(gui::cursor_pos_x() + RECOVERY_WIDTH);
  gui::label(call.ui, body.prompt);
  gui::pop_text_wrap_pos();
  gui::dummy({RECOVERY_WIDTH, 6.0F});
  if (gui::button(call.ui, i18n::tr("files-recovery-restore"))) {
    result.outcome = app::window_outcome::RecoveryAnswered{true};
  }
  gui::same_line();
  if (gui::button(call.ui, i18n::tr("files-recovery-discard"))) {
    result.outcome = app::window_outcome::RecoveryAnswered{false};
  }
  gui::end_window();
  return result;
}

}  // namespace tavro::recovery
