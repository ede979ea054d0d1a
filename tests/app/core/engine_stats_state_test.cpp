// The State row of the Engine Stats panel names where the engine is in the interface language,
// in the words of the status's caption: never the engine layer's own names of its start phases.
#include <gtest/gtest.h>

#include <string>

#include "app/analysis/engine_stats_text.h"
#include "app/harness/harness.h"

using namespace tavro;
using tavro::app::harness::Harness;
namespace ue = runtime::ui_event;
namespace es = engine::state;

TEST(EngineStatsState, TheStateRowNamesTheStartPhaseAndTheRestartInWords) {
  struct Case {
    const char* name;
    engine::EngineState state;
    bool restart_notice;  // the engine layer says it starts the engine again
    std::string shown;
  };
  const Case cases[] = {
      {"launching", es::Starting{engine::StartPhase::Launching}, false, "Starting engine"},
      {"loading the model", es::Starting{engine::StartPhase::LoadingModel}, false, "Loading model"},
      {"tuning", es::Starting{engine::StartPhase::Tuning}, false, "Tuning GPU (first run)"},
      {"starting again", es::Starting{engine::StartPhase::LoadingModel}, true, "Restarting engine"},
      {"ready", es::Ready{}, false, "Ready"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Harness h;
    h.install_engine();
    h.startup.sgf = h.write_file("g.sgf", "(;GM[1]SZ[9];B[cc];W[gg])");
    auto& a = h.start();
    h.engine->set_state(c.state);
    if (c.restart_notice) h.post(ue::EngineRestarting{});
    h.post(ue::EnginePhase{"LoadingModel"});
    h.engine_state(c.state);
    h.frame();
    const auto view = app::core::engine_stats_view(a.view());
    EXPECT_EQ(view.state, c.shown);
    namespace stats = app::analysis::engine_stats;
    bool found = false;
    for (const auto& row : stats::panel_rows(a.view().engine().stats.history(), view)) {
      if (row.name != "State") continue;
      found = true;
      EXPECT_EQ(stats::shown(row), c.shown);
    }
    EXPECT_TRUE(found) << "the panel has a State row";
  }
}
