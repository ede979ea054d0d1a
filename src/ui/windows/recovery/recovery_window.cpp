// The Restore unsaved game? question: the prompt of the first copy on offer, then Restore and
// Discard.
#include "ui/windows/recovery/recovery_window.h"

#include <string>

#include "app/core/record_windows.h"
#include "i18n/localizer.h"
#include "ui/toolkit/imm.h"
#include "ui/toolkit/widgets.h"

namespace tavro::ui::windows::recovery {

namespace {
// The prompt wraps at this width and the spacer under it is equally wide, so a short prompt cannot
// shrink the auto-sized window to its two buttons.
constexpr float RECOVERY_WIDTH = 420.0F;
}  // namespace

app::core::WindowResult draw(window_kit::WindowCall& call) {
  app::core::WindowResult result;
  const app::core::WindowSpec& window = call.spec;
  const auto& offers = call.app.files().recovery_offers;
  // Leaves before the window is begun, so no end_window is owed, and front() below can count on an
  // offer being there.
  if (offers.empty()) return result;
  const app::core::RecoveryBody body =
      app::core::recovery_body(offers.front(), call.app.clock().unix_seconds);
  const toolkit::Viewport view = toolkit::main_viewport();
  // Centred by the half pivot only when the window appears, so the user can drag it away
  // afterwards.
  toolkit::set_next_window_pos({view.pos.x + view.size.x * 0.5F, view.pos.y + view.size.y * 0.5F},
                               toolkit::Cond::Appearing, {0.5F, 0.5F});
  // The toolkit takes the identity from what follows ###, so a translated title keeps the same
  // window.
  const std::string title = i18n::tr(window.title) + "###" + std::string(window.gui_id);
  toolkit::begin_window(title.c_str(), nullptr,
                        toolkit::WindowFlags::AlwaysAutoResize | toolkit::WindowFlags::NoCollapse |
                            toolkit::WindowFlags::NoSavedSettings);
  toolkit::push_text_wrap_pos(toolkit::cursor_pos_x() + RECOVERY_WIDTH);
  toolkit::label(call.ui, body.prompt);
  toolkit::pop_text_wrap_pos();
  toolkit::dummy({RECOVERY_WIDTH, 6.0F});
  // Without a press the outcome stays as constructed; true restores, false discards.
  if (toolkit::button(call.ui, i18n::tr("files-recovery-restore"))) {
    result.outcome = app::core::window_outcome::RecoveryAnswered{true};
  }
  toolkit::same_line();
  if (toolkit::button(call.ui, i18n::tr("files-recovery-discard"))) {
    result.outcome = app::core::window_outcome::RecoveryAnswered{false};
  }
  toolkit::end_window();
  return result;
}

}  // namespace tavro::ui::windows::recovery
