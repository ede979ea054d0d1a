// The training entry of the menu bar, left of the engine's indicator while contributing is wished
// for an account: the status line; a click opens the Training tab of the Engine & Model window.
#include <algorithm>
#include <string>
#include <variant>

#include "app/engine_setup/window_rules.h"
#include "contribute/training.h"
#include "i18n/localizer.h"
#include "ui/frame/queries.h"
#include "ui/shell/passes.h"
#include "ui/status/draw/status_draw.h"
#include "ui/toolkit/imm.h"
#include "ui/toolkit/widgets.h"

namespace tavro::shell::passes {

void training_button(FrameScope& scope) {
  app::App& app = scope.app;
  gui::Context& ui = scope.ui;
  const contribute::Training* training = app.view().training();
  if (training == nullptr || !app.view().settings().contribute.running) return;
  if (!std::holds_alternative<contribute::account_state::SignedIn>(training->account())) return;
  if (app.view().windows().main_tree().focus()) return;
  const auto bar = menu_bar::stored_rect(ui);
  if (!bar) return;
  const float z = ui.zoom();
  // Left of the engine's indicator, which stands at the bar's right end.
  const float right = bar->max.x - status::draw::INDICATOR_SIZE * z - 12 * z;
  const float height = gui::frame_height();
  gui::set_next_window_pos(
      gui::Vec2(right, bar->min.y + std::max(0.0F, (bar->max.y - bar->min.y - height) / 2)),
      gui::Cond::Always, gui::Vec2(1, 0));
  gui::push_style_var(gui::StyleVar::WindowPadding, gui::Vec2(0, 0));
  const gui::WindowFlags flags =
      gui::WindowFlags::NoDecoration | gui::WindowFlags::NoMove |
      gui::WindowFlags::NoSavedSettings | gui::WindowFlags::AlwaysAutoResize |
      gui::WindowFlags::NoBackground | gui::WindowFlags::NoFocusOnAppearing;
  const bool shown = gui::begin_window("##training_bar", nullptr, flags);
  gui::pop_style_var();
  if (shown) {
    const std::string text = app.view().training_status();
    gui::push_style_color(gui::StyleColor::Button, gui::Vec4(0, 0, 0, 0));
    const bool clicked = gui::small_button(text.c_str());
    gui::pop_style_color();
    gui::record_last_item(ui, gui::Role::Button, text, true, true);
    if (gui::is_item_hovered()) gui::set_tooltip("%s", i18n::tr("training-bar-open").c_str());
    if (clicked) {
      app.apply(app::command::EngineSetup{static_cast<std::uint8_t>(engine_setup::Tab::Training)});
    }
  }
  gui::end_window();
}

}  // namespace tavro::shell::passes
