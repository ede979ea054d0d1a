// The manual's sample Model tab: the rows the funnel and the search leave, the speeds against the
// first sample, and the pick that lights Use selected model without reaching anything real.
#include "app/engine_setup/model_figure.h"

#include <gtest/gtest.h>

namespace tavro::app::engine_setup::figure {
namespace {

using Rows = std::vector<std::size_t>;

TEST(ModelFigure, TheFunnelAndTheSearchChooseTheRows) {
  const struct {
    bool funnel;
    std::string_view search;
    Rows rows;
  } cases[] = {
      {true, "", {0, 1, 3, 4}},                             // the older b18 network hidden
      {false, "", {0, 1, 2, 3, 4}},                         // every sample
      {true, "b15", {3}},           {true, "  B15 ", {3}},  // trimmed, any case
      {false, "b18c384", {0, 2}},   {true, "b18c384", {0}}, {true, "b99", {}},
      {true, "   ", {0, 1, 3, 4}},  // only spaces: no search
  };
  for (const auto& c : cases) EXPECT_EQ(shown_rows(c.funnel, c.search), c.rows) << c.search;
}

TEST(ModelFigure, SpeedsAgainstTheFirstSample) {
  const char* expected[] = {"1.0", "0.4", "1.0", "4.8", "16.2"};
  ASSERT_EQ(samples().size(), 5U);
  for (std::size_t i = 0; i < samples().size(); ++i)
    EXPECT_EQ(speed_text(samples()[i].name), expected[i]) << i;
  EXPECT_EQ(speed_text("my-own-model.bin.gz"), "—");
  EXPECT_FALSE(speed_against_reference(""));
  EXPECT_FALSE(speed_against_reference("kata1-b0c0-s1-d1"));
}

TEST(ModelFigure, PickingLightsUseSelectedModel) {
  Pick pick;
  EXPECT_TRUE(picked(pick, 0));  // the model in use, with no pick
  EXPECT_FALSE(use_lit(pick));
  // Only models on this computer can be picked.
  click(pick, 1);
  EXPECT_FALSE(pick.row);
  click(pick, 4);
  EXPECT_TRUE(use_lit(pick));
  EXPECT_TRUE(picked(pick, 4));
  EXPECT_FALSE(picked(pick, 0));
  // Picking the model in use again dims it.
  click(pick, 0);
  EXPECT_FALSE(pick.row);
  EXPECT_FALSE(use_lit(pick));
  // Use selected model clears the pick and nothing else.
  click(pick, 4);
  use_clicked(pick);
  EXPECT_FALSE(pick.row);
  EXPECT_FALSE(pickable(99));
}

}  // namespace
}  // namespace tavro::app::engine_setup::figure
