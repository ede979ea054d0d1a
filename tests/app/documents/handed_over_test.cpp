// Records handed over by later launches of the program (a file manager's Open on a selection
// starts one launch a record, all at once): each is opened, or asked about with Replace this
// game?, as a record arriving alone would be; none is dropped because another came after it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/core/test_util.h"
#include "app/harness/harness.h"
#include "runtime/ui_event.h"

using namespace tavro;
using tavro::app::harness::Harness;
namespace fs = std::filesystem;

namespace {

std::vector<fs::path> five_records(Harness& h) {
  std::vector<fs::path> paths;
  for (int i = 0; i < 5; ++i) {
    paths.push_back(h.write_file("r" + std::to_string(i) + ".sgf",
                                 "(;GM[1]SZ[9]C[record " + std::to_string(i) + "];B[aa])"));
  }
  return paths;
}

void hand_over(Harness& h, const std::vector<fs::path>& paths) {
  for (const auto& p : paths) {
    h.post(runtime::UiEvent{
        runtime::ui_event::LaunchReceived{runtime::Launch{runtime::Launch::Path{p}}}});
  }
}

bool remembered(const app::core::Inside& a, const fs::path& p) {
  const auto& recent = a.view().settings().ui.recent_files;
  return std::find(recent.begin(), recent.end(), p) != recent.end();
}

std::optional<fs::path> pending_path(const app::core::Inside& a) {
  const auto& p = a.view().files().pending_open;
  if (!p) return std::nullopt;
  const auto* file = std::get_if<app::files::incoming::File>(&p->incoming);
  if (file == nullptr) return std::nullopt;
  return file->path;
}

void edit(app::core::Inside& a) {
  a.set_comment_draft("an edit");
  a.commit_pending_edits();
}

TEST(HandedOver, FiveRecordsAtOnceAreEachOpenedInTurnAndAllRemembered) {
  Harness h;
  auto& a = h.start();
  const auto paths = five_records(h);
  hand_over(h, paths);
  ASSERT_TRUE(h.frames_until([&] {
    return std::all_of(paths.begin(), paths.end(), [&](const auto& p) { return remembered(a, p); });
  })) << "not every record handed over was opened";
  // One of them is shown, without a question (nothing was unsaved); none was dropped.
  ASSERT_TRUE(a.view().document().path);
  EXPECT_NE(std::find(paths.begin(), paths.end(), *a.view().document().path), paths.end());
  EXPECT_FALSE(a.view().files().pending_open);
  EXPECT_FALSE(h.logs->contains("dropped"));
}

TEST(HandedOver, OverUnsavedEditsEachWaitsForTheAnswerAboutTheOneBefore) {
  Harness h;
  const auto open = h.write_file("open.sgf", app::core::testing::SMALL_TREE);
  h.startup.sgf = open;
  auto& a = h.start();
  edit(a);
  const auto paths = five_records(h);
  hand_over(h, paths);
  // The first to arrive is asked about; the four after it wait, in the order they arrived.
  ASSERT_TRUE(
      h.frames_until([&] { return pending_path(a) && a.documents().state().waiting.size() == 4; }));
  const fs::path first = *pending_path(a);
  EXPECT_EQ(a.view().document().path, open) << "replaced unasked";
  // Cancel keeps the edited game; the next one is asked about.
  a.apply(app::documents::AnswerReplace{app::forms::ReplaceAnswer::Cancel});
  ASSERT_TRUE(pending_path(a));
  EXPECT_NE(*pending_path(a), first);
  EXPECT_EQ(a.documents().state().waiting.size(), 3U);
  EXPECT_TRUE(a.view().document().modified);
  // Replace: the game has no unsaved edits any more, so the rest open one after the other.
  const fs::path second = *pending_path(a);
  a.apply(app::documents::AnswerReplace{app::forms::ReplaceAnswer::Replace});
  EXPECT_FALSE(a.view().files().pending_open);
  EXPECT_TRUE(a.documents().state().waiting.empty());
  for (const auto& p : paths) {
    if (p != first) {
      EXPECT_TRUE(remembered(a, p)) << p;
    }
  }
  EXPECT_FALSE(remembered(a, first)) << "the record the user declined was opened";
  EXPECT_NE(a.view().document().path, second);
}

TEST(HandedOver, AHandedOverRecordStillOpensWhenALaterOpenStarted) {
  Harness h;
  auto& a = h.start();
  const auto handed = h.write_file("handed.sgf", "(;GM[1]SZ[9];B[cc])");
  const auto chosen = h.write_file("chosen.sgf", "(;GM[1]SZ[9];B[dd])");
  hand_over(h, {handed});
  a.open_path(chosen);  // File > Open right after: the newest of the user's own opens
  ASSERT_TRUE(h.frames_until([&] { return remembered(a, handed) && remembered(a, chosen); }));
}

}  // namespace
