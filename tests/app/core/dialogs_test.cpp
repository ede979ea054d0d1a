// The App's side of the replace question: its answers and notices; and the visit limit's
// ceiling.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/harness/harness.h"
#include "app/questions/questions.h"
#include "test_util.h"

using namespace tavro;
using tavro::app::harness::Harness;
using tavro::testing::read_file;

namespace {

// Leaves the game with an unsaved change, which is what makes a later open or new game wait for an
// answer. The counter gives each call a different text, so a repeated call still changes the
// comment.
void edit(app::core::Inside& a) {
  static int n = 0;
  a.set_comment_draft("dialog edit " + std::to_string(++n));
  a.commit_pending_edits();
}

TEST(AppReplace, CancelRaisesTheNoticeOfTheArrival) {
  tavro::app::harness::Harness h;
  h.startup.sgf = h.write_file("open.sgf", app::core::testing::SMALL_TREE);
  auto& a = h.start();
  auto next = h.write_file("next.sgf", "(;SZ[9];B[aa])");
  edit(a);
  a.open_path(next);
  // The question comes up only after some frames have run, unlike the new game's below, which is
  // there as soon as its command returns.
  ASSERT_TRUE(h.frames_until([&] { return a.view().files().pending_open.has_value(); }));
  a.apply(app::documents::AnswerReplace{app::forms::ReplaceAnswer::Cancel});
  EXPECT_FALSE(a.view().files().pending_open);
  ASSERT_EQ(a.view().notices().count("files-replace-canceled"), 1U);
  EXPECT_EQ(a.view().notices().count("files-replace-new-canceled"), 0U);
  // A new game over the edits waits too; its Cancel has its own notice.
  app::forms::new_game::NewGameForm thirteen;
  thirteen.size = 13;
  thirteen.komi = 7;
  a.apply(app::questions::CreateNewGame{thirteen});
  ASSERT_TRUE(a.view().files().pending_open);
  a.apply(app::documents::AnswerReplace{app::forms::ReplaceAnswer::Cancel});
  EXPECT_EQ(a.view().notices().count("files-replace-new-canceled"), 1U);
  EXPECT_NE(a.view().game().width(), 13);
  // Replace installs it.
  a.apply(app::questions::CreateNewGame{thirteen});
  a.apply(app::documents::AnswerReplace{app::forms::ReplaceAnswer::Replace});
  EXPECT_EQ(a.view().game().width(), 13);
  EXPECT_FALSE(a.view().files().pending_open);
}

TEST(AppReplace, SaveFirstOnAnUntitledGameWithTheDialogCancelledKeepsTheQuestion) {
  tavro::app::harness::Harness h;
  auto& a = h.start();
  edit(a);
  a.open_path(h.write_file("next.sgf", "(;SZ[9];B[aa])"));
  ASSERT_TRUE(h.frames_until([&] { return a.view().files().pending_open.has_value(); }));
  // With next_save empty the dialog gives back no path, as when the user cancels it. The game was
  // started without a file, so SaveFirst has to ask for one.
  h.dialogs->next_save.reset();
  a.apply(app::documents::AnswerReplace{app::forms::ReplaceAnswer::SaveFirst});
  EXPECT_TRUE(a.view().files().pending_open);
  EXPECT_FALSE(a.view().files().saving_first);
  EXPECT_EQ(h.dialogs->suggested.size(), 1U);  // the dialog was asked
}

TEST(AppVisitLimit, DoublingStopsAtTenMillion) {
  tavro::app::harness::Harness h;
  auto& a = h.start();
  // Far more raises than fit: from a base of 1, 23 doublings give 8388608 and a 24th would pass
  // ten million, so the rest must change nothing.
  for (int i = 0; i < 40; ++i) a.apply(app::modes::RaiseVisitLimit{});
  // 64 bits keep the products below from wrapping. A max_visits of 0 counts as 1, since a zero
  // base would make both products 0 and fail the second check.
  const std::uint64_t base = std::max<std::uint32_t>(a.view().settings().engine.max_visits, 1);
  EXPECT_LE(base * a.view().modes().visit_multiplier, app::forms::reanalyze::MAX_VISITS);
  // One more doubling must overshoot, so stopping too early fails as well.
  EXPECT_GT(base * a.view().modes().visit_multiplier * 2, app::forms::reanalyze::MAX_VISITS);
}

}  // namespace
