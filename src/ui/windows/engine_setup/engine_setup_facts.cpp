/*
 * Asks the App for this computer's facts and keeps frames coming while the view shows a detection
 * under way.
 */
#include "ui/windows/engine_setup/engine_setup_facts.h"

#include <chrono>

#include "app/engine_window/engine_setup_state.h"

namespace tavro::ui::windows::engine_setup {

namespace {
constexpr auto POLL = std::chrono::milliseconds(100);
}

void gather_engine_setup_facts(toolkit::Context& ui, const app::core::View& app,
                               app::core::CommandSink& commands) {
  // Pushed on every call, with no check here for facts already held.
  commands.push(app::engine_window::GatherEngineFacts{});
  // Still under way: they are looked for again shortly.
  if (app.engine_window().engine_setup_window.detection) ui.request_repaint_after(POLL);
}

}  // namespace tavro::ui::windows::engine_setup
