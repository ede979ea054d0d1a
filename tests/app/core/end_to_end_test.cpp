// Against the stand-in engine: open a 200-move record, sweep it at low visits, save, and start
// again on the saved file.
#include <gtest/gtest.h>

#include "app/harness/harness.h"
#include "test_util.h"

using namespace tavro;
using keymap::Action;
using tavro::app::harness::Harness;
using tavro::app::harness::HarnessOptions;

namespace {
HarnessOptions stand_in() { return {.use_stand_in = true, .stand_in_program = FAKE_KATAGO_PATH}; }
}  // namespace

TEST(EndToEnd, SweepSaveAndStartAgain) {
  std::filesystem::path saved;
  std::size_t analysed = 0;
  {
    tavro::app::harness::Harness h(stand_in());
    h.install_engine();
    h.startup.settings.engine.fast_visits = 2;
    h.startup.settings.engine.max_visits = 4;
    h.startup.sgf = h.write_file("long.sgf", app::harness::record_of_moves(200));
    auto& a = h.start();
    ASSERT_TRUE(a.view().engine().has_engine);
    ASSERT_EQ(a.view().game().node_count(), 201U);
    // The first query reaches the stand-in: an answer comes back on the board's node.
    ASSERT_TRUE(h.frames_until([&] { return a.session().visits_of(a.view().current_node()) > 0; },
                               std::chrono::seconds(20)));
    a.perform(Action::Sweep);
    ASSERT_TRUE(
        h.frames_until([&] { return a.view().modes().mode == app::core::AnalysisMode::None; },
                       std::chrono::seconds(40)));
    EXPECT_EQ(a.view().notices().items().back().arg("reason"), "done");
    for (auto n : a.session().line()) ASSERT_GE(a.session().visits_of(n), 4U);
    analysed = a.session().store().analyses.size();
    saved = h.data_dir / "saved.sgf";
    a.apply(app::documents::SaveTo{saved});
    ASSERT_TRUE(h.frames_until([&] { return a.view().notices().count("files-saved") == 1; }));
    auto kept = a.view().settings();
    h.stop();

    // Start again on the saved record, in the same data folder.
    h.startup.sgf = saved;
    h.startup.settings = kept;
    auto& b = h.start();
    ASSERT_FALSE(b.view().settings().ui.recent_files.empty());
    EXPECT_EQ(b.view().settings().ui.recent_files.front(), saved);
    EXPECT_GE(b.session().store().analyses.size(), 201U);
    for (auto n : b.session().line()) EXPECT_GE(b.session().visits_of(n), 4U);
  }
  EXPECT_GE(analysed, 201U);
}
