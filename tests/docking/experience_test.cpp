/*
 * Checks the standard layouts in three respects: their stored text, the trees read from it, and
 * whether replacing the current arrangement needs a question first. Texts and trees are compared
 * exactly, so an edit to a stored layout also needs the sizes and tree strings here changed. The
 * question tests start from an untouched standard tree, change one thing and compare the result
 * with a list of saved layouts.
 */
#include "docking/experience.h"

#include <gtest/gtest.h>

#include "tree_text.h"

namespace tavro::docking {
namespace {

using testing::nth_leaf;
using testing::tree_to_text;

TEST(StandardLayouts, TextsHaveTheirSizesAndRewriteUnchanged) {
  struct Case {
    Experience e;
    std::size_t bytes;
  } cases[] = {
      {Experience::simple, 2584}, {Experience::advanced, 4386}, {Experience::developer, 3223}};
  for (const Case& c : cases) {
    SCOPED_TRACE(to_string(c.e));
    std::string_view text = standard_layout_text(c.e);
    EXPECT_EQ(text.size(), c.bytes);
    auto saved = parse_layout_file(text);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->name, to_string(c.e));
    // Writing the parsed layout gives the stored text back byte for byte, apart from the final
    // newline, which the writer leaves out.
    EXPECT_EQ(layout_file_text(saved->name, saved->layout) + "\n", text);
  }
}

TEST(StandardLayouts, TreesAreTheExpectedArrangements) {
  EXPECT_EQ(
      tree_to_text(standard_layout(Experience::simple)),
      "(h 0.95 second:28 (v 0.70203125 (h 0.05 first:32 players (v 0.051092494 tools board)) "
      "(h 0.18019746 chart (h 0.58519995 (h 0.16223326 tree summary) comment))) move_controls)");
  EXPECT_EQ(
      tree_to_text(standard_layout(Experience::advanced)),
      "(h 0.95 second:28 (v 0.52781254 (v 0.10590329 first:63.049065 tools (h 0.05 first:32 "
      "players board)) "
      "(h 0.62433714 (h 0.26513314 chart (h 0.45236835 (v 0.49863717 summary candidates) moves)) "
      "(h 0.29264203 (v 0.6655125 tree comment) (v 0.5400786 graph_board graph_layered)))) "
      "move_controls)");
  EXPECT_EQ(
      tree_to_text(standard_layout(Experience::developer)),
      "(h 0.95 second:28 (v 0.52781254 (v 0.10590329 first:70 tools (h 0.05 first:32 players "
      "board)) "
      "(h 0.55540323 (h 0.32556984 chart (h 0.184701 tree (v 0.5046209 candidates game_info))) "
      "(v 0.5044715 engine_stats properties))) move_controls)");
  DockTree adv = standard_layout(Experience::advanced);
  auto moves = adv.find_editor(Editor::of(EditorKind::moves));
  ASSERT_TRUE(moves);
  // This setting is not part of the tree's text form, so the comparison above would not notice its
  // loss.
  EXPECT_TRUE(adv.leaf(*moves)->moves.hover_position);
  // Two calls for the same layout give trees with different identities, although their content is
  // equal.
  EXPECT_NE(standard_layout(Experience::simple).id(), standard_layout(Experience::simple).id());
}

TEST(StandardLayouts, ExperienceNames) {
  for (Experience e : ALL_EXPERIENCES) EXPECT_EQ(experience_from_string(to_string(e)), e);
  // Names are matched with their case, so a capital letter is enough to be refused.
  EXPECT_FALSE(experience_from_string("Simple"));
}

TEST(StandardLayoutQuestion, AskedOnlyWhenTheArrangementWouldBeLost) {
  std::vector<SavedLayout> saved;
  DockTree adv = standard_layout(Experience::advanced);
  EXPECT_FALSE(standard_layout_needs_question(adv, saved));
  adv.toggle_maximize(nth_leaf(adv, 2));  // maximizing does not change the compared form
  EXPECT_FALSE(standard_layout_needs_question(adv, saved));

  DockTree moved = standard_layout(Experience::simple);
  // Moving the root split from 0.95 to 0.9 is enough to make it an arrangement of its own.
  moved.split(moved.root())->fraction = 0.9f;
  EXPECT_TRUE(standard_layout_needs_question(moved, saved));
  // The saved copy has another identity and still counts as the same arrangement, so the
  // comparison goes by content.
  saved.push_back(SavedLayout{"mine", moved.copy_with_new_identity()});
  EXPECT_FALSE(standard_layout_needs_question(moved, saved));

  DockTree coords = standard_layout(Experience::developer);
  // A panel's own setting counts as well, though splits and panels are unchanged. Both
  // dereferences rely on the developer layout having a board.
  coords.leaf(*coords.find_editor(Editor::of(EditorKind::board)))->view.coordinates = false;
  EXPECT_TRUE(standard_layout_needs_question(coords, saved));
}

}  // namespace
}  // namespace tavro::docking
