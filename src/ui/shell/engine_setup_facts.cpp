#include "ui/shell/engine_setup_facts.h"

#include <chrono>

#include "app/analysis/engine_stats.h"
#include "app/core/engine_setup_state.h"
#include "app/core/states.h"

namespace tavro::shell::passes {

namespace {
constexpr auto POLL = std::chrono::milliseconds(100);
}

void gather_engine_setup_facts(gui::Context& ui, app::App& app) {
  using app::EngineSetupWindowState;
  const auto& s = app.view().states().engine_setup_window;
  if (s.facts && !s.facts_stale && !s.detection) return;
  if (!s.detection) {
    auto& rt = app.runtime();
    auto slot = engine_setup::start_detection(
        [&rt](std::function<void()> task) { rt.spawn_blocking(std::move(task)); },
        app.view().data_root(), {{}, [] { return analysis::engine_stats::total_memory(); }, {}});
    {
      EngineSetupWindowState& st = app.states_mut().engine_setup_window;
      st.detection = std::move(slot);
      st.facts_stale = false;
    }
  }
  auto facts = app.view().states().engine_setup_window.detection->take();
  if (!facts) {
    ui.request_repaint_after(POLL);
    return;
  }
  {
    EngineSetupWindowState& st = app.states_mut().engine_setup_window;
    st.facts = std::move(*facts);
    st.detection.reset();
  }
}

}  // namespace tavro::shell::passes
