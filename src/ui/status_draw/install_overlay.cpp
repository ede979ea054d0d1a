// The install overlay: a small box in the top-left corner of the main window while the engine
// set-up job runs, with its progress and Cancel; after a failure or Cancel why, with Resume or Try
// again, Details and Dismiss; after a good end "ready" for four seconds. The same body is drawn in
// the Engine tab beside the build being installed, and the box stays away while it is.
#include <chrono>
#include <cmath>

#include "app/engine_window/install_flow_state.h"
#include "i18n/localizer.h"
#include "ui/install/install_progress.h"
#include "ui/status_draw/overlays.h"
#include "ui/toolkit/imm.h"
#include "ui/toolkit/widgets.h"

namespace tavro::ui::status_draw {

namespace {
namespace ifl = app::install_flow;
}  // namespace

void install_overlay(toolkit::Context& ui, const app::core::View& app,
                     app::core::CommandSink& sink) {
  const auto& state = app.engine_window().install_flow;
  if (std::holds_alternative<ifl::stage::Idle>(state.flow.stage)) return;
  // The Engine tab drew it beside the build this frame.
  if (install::install_was_shown_in_tab(ui)) return;
  if (std::holds_alternative<ifl::stage::Ready>(state.flow.stage)) {
    // The App's clock, so that the four seconds follow the injected one in tests.
    const double now = std::chrono::duration<double>(app.clock().now.time_since_epoch()).count();
    // The first frame drawn starts the four seconds; once they are past the App puts it away.
    sink.push(app::engine_window::InstallReadyShown{now});
    const auto& since = state.flow.ready_since;
    const double remaining = since ? *since + ifl::READY_SECONDS - now : 0.0;
    if (remaining <= 0) return;
    ui.request_repaint_after(
        std::chrono::milliseconds(static_cast<std::int64_t>(std::ceil(remaining * 1000))));
  }
  const toolkit::Viewport vp = toolkit::main_viewport();
  const float top = vp.pos.y + toolkit::frame_height() + 3.0F;
  toolkit::set_next_window_pos({vp.pos.x + 8, top + 8});
  toolkit::set_next_window_size({install::BOX_WIDTH + 2 * toolkit::style().window_padding().x, 0});
  const bool ready = std::holds_alternative<app::core::engine_status::Ready>(app.engine().status) &&
                     app.engine().has_engine;
  auto out = install::InstallOutcome::None;
  const std::string name = i18n::tr("wizard-overlay-name") + "###install_overlay";
  if (toolkit::begin_window(
          name.c_str(), nullptr,
          toolkit::WindowFlags::NoTitleBar | toolkit::WindowFlags::NoResize |
              toolkit::WindowFlags::NoMove | toolkit::WindowFlags::NoSavedSettings |
              toolkit::WindowFlags::NoCollapse | toolkit::WindowFlags::AlwaysAutoResize |
              toolkit::WindowFlags::NoFocusOnAppearing)) {
    out = install::install_progress_body(ui, state.flow, ready, false);
  }
  toolkit::end_window();
  if (auto command = install::install_outcome_command(out)) sink.push(std::move(*command));
}

}  // namespace tavro::ui::status_draw
