// The training entry of the menu bar, left of the engine's indicator while contributing is wished
// for an account: the status line; a click opens the Training tab of the Engine & Model window.
#include <algorithm>
#include <string>
#include <variant>

#include "app/engine_setup/window_rules.h"
#include "app/training/training.h"
#include "contribute/training.h"
#include "i18n/localizer.h"
#include "ui/frame/queries.h"
#include "ui/shell/passes.h"
#include "ui/status_draw/status_draw.h"
#include "ui/toolkit/imm.h"
#include "ui/toolkit/widgets.h"

namespace tavro::ui::shell::passes {

// Each early return leaves the entry undrawn for that frame: no training controller, contributing
// not wished for, an account not signed in, a focus set in the main tree, or a menu bar whose
// rectangle is not stored yet. Past those checks it draws a borderless window holding one button.
void training_button(FrameScope& scope) {
  app::core::App& app = scope.app;
  toolkit::Context& ui = scope.ui;
  const contribute::Training* training = app.view().training().controller;
  if (training == nullptr || !app.view().settings().contribute.running) return;
  if (!std::holds_alternative<contribute::account_state::SignedIn>(training->account())) return;
  if (app.view().windows().main_tree().focus()) return;
  const auto bar = frame::menu_bar::stored_rect(ui);
  if (!bar) return;
  const float z = ui.zoom();
  // Left of the engine's indicator, which stands at the bar's right end.
  const float right = bar->max.x - status_draw::INDICATOR_SIZE * z - 12 * z;
  const float height = toolkit::frame_height();
  // The pivot (1, 0) makes the x given here the window's right edge, so a longer status text grows
  // to the left and never over the indicator. Vertically it is centred: a bar 30 high with a frame
  // of 20 gives an offset of 5, and a bar lower than the frame gives 0.
  toolkit::set_next_window_pos(
      toolkit::Vec2(right, bar->min.y + std::max(0.0F, (bar->max.y - bar->min.y - height) / 2)),
      toolkit::Cond::Always, toolkit::Vec2(1, 0));
  toolkit::push_style_var(toolkit::StyleVar::WindowPadding, toolkit::Vec2(0, 0));
  const toolkit::WindowFlags flags =
      toolkit::WindowFlags::NoDecoration | toolkit::WindowFlags::NoMove |
      toolkit::WindowFlags::NoSavedSettings | toolkit::WindowFlags::AlwaysAutoResize |
      toolkit::WindowFlags::NoBackground | toolkit::WindowFlags::NoFocusOnAppearing;
  const bool shown = toolkit::begin_window("##training_bar", nullptr, flags);
  // The padding is taken up when the window begins, so it is popped at once, whether or not the
  // window is shown.
  toolkit::pop_style_var();
  if (shown) {
    const std::string text =
        app.view().training().room.status(app.view().settings(), app.view().places().data_root);
    toolkit::push_style_color(toolkit::StyleColor::Button, toolkit::Vec4(0, 0, 0, 0));
    const bool clicked = toolkit::small_button(text.c_str());
    toolkit::pop_style_color();
    toolkit::record_last_item(ui, toolkit::Role::Button, text, true, true);
    if (toolkit::is_item_hovered())
      toolkit::set_tooltip("%s", i18n::tr("training-bar-open").c_str());
    if (clicked) {
      app.apply(
          app::actions::EngineSetup{static_cast<std::uint8_t>(app::engine_setup::Tab::Training)});
    }
  }
  // Stands outside the test of shown, because each begun window must be ended even when its
  // contents are skipped.
  toolkit::end_window();
}

}  // namespace tavro::ui::shell::passes
