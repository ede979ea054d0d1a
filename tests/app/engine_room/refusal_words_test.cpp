// What the user reads when the engine refuses a query of the game: its own words in a notice, the
// board limit in a notice of its own, and nothing for answers this program lost on its side.
#include <gtest/gtest.h>

#include <string>

#include "app/harness/harness.h"
#include "engine/scheduler.h"

using namespace tavro;

TEST(RefusalWords, AnEngineRefusalIsSaidInTheEnginesOwnWords) {
  const struct {
    const char* name;
    std::string error;
    const char* record;
    std::string refused;  // the words of the refusal notice; empty: none
    std::size_t board_notices;
  } cases[] = {
      {"a komi the engine does not take", "Must be a integer or half-integer from -400.0 to 400.0",
       "(;SZ[9]KM[1000];B[aa];W[bb])",
       "The engine refused to analyse a position of this game: Must be a integer or half-integer "
       "from -400.0 to 400.0",
       0},
      {"a board larger than the engine reads", "Must provide an integer from 2 to 19",
       "(;SZ[21];B[aa];W[bb])", "", 1},
      {"answers this program dropped", engine::lag_message(3), "(;SZ[9];B[aa];W[bb])", "", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    app::harness::Harness h;
    h.install_engine();
    h.startup.sgf = h.write_file("g.sgf", c.record);
    auto& a = h.start();
    h.frame();
    const auto ids = h.in_flight_ids();
    ASSERT_FALSE(ids.empty());
    for (const auto& id : ids) h.fail(id, c.error);
    h.frame();
    const auto& notices = a.view().notices();
    EXPECT_EQ(notices.count("files-engine-refused"), c.refused.empty() ? 0U : 1U);
    EXPECT_EQ(notices.count("files-board-too-large"), c.board_notices);
    if (c.refused.empty()) continue;
    bool said = false;
    for (const auto& n : notices.items()) said = said || n.text.render() == c.refused;
    EXPECT_TRUE(said);
  }
}
