// The recovery copy in the App: written one minute after the first change it does not hold
// (analysis counts), removed when the work is saved and at a normal exit; copies of earlier runs
// offered at start, restored under their old name or discarded.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/core/test_util.h"
#include "app/go_servers/go_servers.h"
#include "app/harness/harness.h"
#include "servers/cache.h"

using namespace tavro;
using tavro::app::harness::Harness;
namespace fs = std::filesystem;
using tavro::testing::read_file;
using namespace std::chrono_literals;

namespace {

void edit(app::core::Inside& a) {
  static int n = 0;
  a.set_comment_draft("change " + std::to_string(++n));
  a.commit_pending_edits();
}

// One frame, then the file jobs it started have landed.
void frame_and_settle(tavro::app::harness::Harness& h) {
  h.frame();
  ASSERT_TRUE(runtime::runtime_block_on(h.app().runtime(), 5s));
}

app::files::CopyPaths own(const app::core::Inside& a) {
  return a.view().files().recovery_store->paths();
}

// A copy left behind by a run that ended without cleaning up: its lock is free.
void leave_copy(const fs::path& data_dir, const std::string& name, const app::files::Meta& meta,
                const std::string& sgf) {
  auto game = game::Game::create(9, 9, game::RuleSet{}, 6.5);
  auto store = app::files::RecoveryStore::with_name(data_dir / "recovery", name);
  auto snapshot = app::files::SaveSnapshot::take(game, nullptr, app::files::Document::fresh());
  ASSERT_TRUE(store.write_copy(snapshot, meta, review::payload::IncludeMaps::No));
  std::ofstream(store.paths().sgf, std::ios::binary | std::ios::trunc) << sgf;
  // The store goes out of scope without release: the lock is freed, the files stay.
}

}  // namespace

TEST(AppRecovery, TheCopyIsWrittenAMinuteAfterTheFirstChangeItDoesNotHold) {
  tavro::app::harness::Harness h;
  h.startup.sgf = h.write_file("g.sgf", app::core::testing::SMALL_TREE);
  auto& a = h.start();
  auto paths = own(a);

  frame_and_settle(h);
  EXPECT_FALSE(a.view().clock().repaint_due);  // nothing unsaved: nothing due
  edit(a);
  frame_and_settle(h);
  ASSERT_TRUE(a.view().clock().repaint_due);  // a frame is asked for even without input
  EXPECT_EQ(*a.view().clock().repaint_due - h.clock.steady, 60s);

  // Edits every 20 seconds do not postpone the copy.
  for (int i = 0; i < 2; ++i) {
    h.advance(20s);
    edit(a);
    frame_and_settle(h);
    EXPECT_FALSE(fs::exists(paths.sgf));
  }
  h.advance(19s);
  frame_and_settle(h);
  EXPECT_FALSE(fs::exists(paths.sgf));
  h.advance(1s);
  frame_and_settle(h);
  ASSERT_TRUE(fs::exists(paths.sgf));
  ASSERT_TRUE(fs::exists(paths.json));
  auto comment = a.view().game().node(a.view().current_node()).comment();
  ASSERT_TRUE(comment);
  EXPECT_NE(read_file(paths.sgf).find(*comment), std::string::npos);
  auto meta = app::files::read_meta(read_file(paths.json));
  ASSERT_TRUE(meta);
  EXPECT_EQ(meta->source,
            (app::files::DocumentSource{app::files::source::File{h.data_dir / "g.sgf"}}));
  EXPECT_EQ(meta->written, static_cast<std::uint64_t>(h.clock.unix_ms / 1000));
  EXPECT_TRUE(a.view().files().recovery_store->holds_lock());

  // Up to date: nothing further is due.
  frame_and_settle(h);
  EXPECT_FALSE(a.view().clock().repaint_due);

  // Analysis that arrives later also gets a copy.
  auto before = read_file(paths.json);
  a.poll_analysis(
      app::session::PolledAnalysis{{a.view().current_node()}, {}, {}, {}, {}, false, false});
  h.advance(1s);
  frame_and_settle(h);
  ASSERT_TRUE(a.view().clock().repaint_due);
  h.advance(60s);
  frame_and_settle(h);
  EXPECT_NE(read_file(paths.json), before);  // a later "written"

  // Saving removes the copy; the lock stays held.
  a.apply(app::documents::Save{});
  ASSERT_TRUE(h.frames_until([&] { return a.view().notices().count("files-saved") == 1; }));
  frame_and_settle(h);
  EXPECT_FALSE(fs::exists(paths.sgf));
  EXPECT_FALSE(fs::exists(paths.json));
  EXPECT_TRUE(fs::exists(paths.lock));

  // A normal exit leaves nothing.
  edit(a);
  frame_and_settle(h);
  h.advance(61s);
  frame_and_settle(h);
  ASSERT_TRUE(fs::exists(paths.sgf));
  h.stop();
  EXPECT_FALSE(fs::exists(paths.sgf));
  EXPECT_FALSE(fs::exists(paths.json));
  EXPECT_FALSE(fs::exists(paths.lock));
}

TEST(AppRecovery, CopiesOfEarlierRunsAreOfferedNewestFirstAndRestoredUnderTheirOldName) {
  tavro::app::harness::Harness h;
  auto old_path = h.data_dir / "games" / "old.sgf";
  leave_copy(h.data_dir, "100-1",
             app::files::Meta{app::files::DocumentSource{app::files::source::File{old_path}}, 1000},
             "(;GM[1]SZ[9];B[aa]C[unsaved work])");
  leave_copy(h.data_dir, "101-2",
             app::files::Meta{app::files::DocumentSource{app::files::source::Pasted{}}, 2000},
             "(;GM[1]SZ[9];B[bb];W[cc])");
  // A copy whose owner still runs (its lock is held) is not offered.
  auto living = app::files::RecoveryStore::with_name(h.data_dir / "recovery", "102-3");
  auto snapshot = app::files::SaveSnapshot::take(game::Game::create(9, 9, game::RuleSet{}, 6.5),
                                                 nullptr, app::files::Document::fresh());
  ASSERT_TRUE(living.write_copy(snapshot, app::files::Meta{app::files::DocumentSource{}, 3000},
                                review::payload::IncludeMaps::No));

  auto& a = h.start();
  ASSERT_EQ(a.view().files().recovery_offers.size(), 2U);
  EXPECT_EQ(a.view().files().recovery_offers[0].name, "101-2");
  EXPECT_EQ(a.view().files().recovery_offers[1].name, "100-1");

  // Discard the newest: its files go.
  a.apply(app::documents::DiscardRecovery{});
  ASSERT_TRUE(runtime::runtime_block_on(a.runtime(), 5s));
  EXPECT_FALSE(fs::exists(h.data_dir / "recovery" / "101-2.sgf"));
  EXPECT_FALSE(fs::exists(h.data_dir / "recovery" / "101-2.json"));

  // Restore the other: it comes back under its old path, with unsaved edits, and gets a copy of
  // its own while the old one goes.
  a.apply(app::documents::RestoreRecovery{});
  EXPECT_TRUE(a.view().files().recovery_offers.empty());
  ASSERT_TRUE(h.frames_until([&] { return a.view().document().path == old_path; }));
  EXPECT_TRUE(a.view().document().modified);
  EXPECT_EQ(a.view().game().node_count(), 2U);
  ASSERT_TRUE(runtime::runtime_block_on(a.runtime(), 5s));
  EXPECT_FALSE(fs::exists(h.data_dir / "recovery" / "100-1.sgf"));
  EXPECT_FALSE(fs::exists(h.data_dir / "recovery" / "100-1.lock"));
  EXPECT_TRUE(fs::exists(own(a).sgf));
  EXPECT_TRUE(fs::exists(h.data_dir / "recovery" / "102-3.sgf"));  // the living one is untouched
  living.release();
}

TEST(AppRecovery, AFailedRestoreKeepsTheCopyAndScreenshotsOfferNothing) {
  tavro::app::harness::Harness h;
  leave_copy(h.data_dir, "200-1", app::files::Meta{app::files::DocumentSource{}, 5},
             "no record in here");
  {
    tavro::app::harness::Harness shots;
    fs::copy(h.data_dir / "recovery", shots.data_dir / "recovery", fs::copy_options::recursive);
    shots.startup.screenshots = shots.data_dir / "shots";
    auto& s = shots.start();
    EXPECT_TRUE(s.view().files().recovery_offers.empty());
  }
  auto& a = h.start();
  ASSERT_EQ(a.view().files().recovery_offers.size(), 1U);
  a.apply(app::documents::RestoreRecovery{});
  ASSERT_TRUE(
      h.frames_until([&] { return a.view().notices().count("files-recovery-failed") == 1; }));
  EXPECT_TRUE(a.view().document().untitled());
  EXPECT_TRUE(fs::exists(h.data_dir / "recovery" / "200-1.sgf"));
  h.stop();
  auto& b = h.start();
  EXPECT_EQ(b.view().files().recovery_offers.size(), 1U);  // offered again at the next start
}

TEST(AppRecovery, AFailingWriteIsToldOncePerRun) {
  tavro::app::harness::Harness h;
  std::ofstream(h.data_dir / "recovery") << "a file where the folder should be";
  h.startup.sgf = h.write_file("g.sgf", app::core::testing::SMALL_TREE);
  auto& a = h.start();
  for (int i = 0; i < 3; ++i) {
    edit(a);
    frame_and_settle(h);
    h.advance(61s);
    frame_and_settle(h);
  }
  h.frame();
  EXPECT_EQ(a.view().notices().count("files-recovery-write-failed"), 1U);
  EXPECT_TRUE(h.logs->contains("could not write the recovery copy"));
}

TEST(AppRestore, TheFollowedPlayersAreReadFromTheServerCacheInTheBackground) {
  tavro::app::harness::Harness h;
  {
    auto cache = servers::ServerCache::load(h.data_dir / "servers");
    ASSERT_FALSE(cache.add_source(servers::PlayerRef{servers::ServerKind::Kgs, "ana", "Ana"}));
    servers::GameSummary g;
    g.id = "g1";
    g.black.name = "Ana";
    g.white.name = "Ben";
    g.ended = 1'700'000'000;
    ASSERT_FALSE(cache.merge_page(servers::ServerKind::Kgs, "ana", {g}, 1'700'000'100));
  }
  auto& a = h.start();
  ASSERT_TRUE(h.frames_until([&] { return a.view().servers().state() != nullptr; }));
  const auto& read = a.view().servers().state()->cache();
  ASSERT_EQ(read.sources().size(), 1U);
  EXPECT_EQ(read.sources()[0].player.id, "ana");
  EXPECT_EQ(read.sources()[0].player.server, servers::ServerKind::Kgs);
  EXPECT_EQ(read.sources()[0].last_refreshed, 1'700'000'100);
  auto games = read.games(servers::ServerKind::Kgs, "ana");
  ASSERT_EQ(games.size(), 1U);
  EXPECT_EQ(games[0].white.name, "Ben");
  EXPECT_EQ(games[0].ended, 1'700'000'000);
}

TEST(AppRestore, ServerBaseAddressesAreTheBuiltInOnesOrTheDeadLoopback) {
  auto normal = app::go_servers::server_base_addresses(true);
  ASSERT_EQ(normal.size(), 8U);
  for (const auto& b : normal) {
    EXPECT_EQ(b.rfind("https://", 0), 0U) << b;
  }
  for (const auto& b : app::go_servers::server_base_addresses(false))
    EXPECT_EQ(b, "http://127.0.0.1:9");

  tavro::app::harness::Harness h;
  h.startup.screenshots = h.data_dir / "shots";
  auto& a = h.start();
  for (const auto& b : a.view().places().server_bases) EXPECT_EQ(b, "http://127.0.0.1:9");
}

TEST(AppRestore, TheSelfUpdateCleanUpRunsOnlyForTheHolderOfTheDataFolder) {
  struct Case {
    const char* name;
    bool screenshots;
    bool other_copy_runs;
    bool called;
  };
  const Case cases[] = {{"normal", false, false, true},
                        {"another copy holds the folder", false, true, false},
                        {"screenshots", true, false, false}};
  for (const auto& c : cases) {
    tavro::app::harness::Harness h;
    std::vector<fs::path> calls;
    h.services.clean_up_updates = [&](const fs::path& root) { calls.push_back(root); };
    if (c.screenshots) h.startup.screenshots = h.data_dir / "shots";
    app::core::DataFolderLock other;
    if (c.other_copy_runs) other = app::core::DataFolderLock::try_acquire(h.data_dir);
    h.start();
    EXPECT_EQ(calls.size(), c.called ? 1U : 0U) << c.name;
    if (c.called && !calls.empty()) {
      EXPECT_EQ(calls[0], h.data_dir) << c.name;
    }
  }
}

TEST(AppRestore, ALinkOnTheCommandLineIsHandedToTheLinkLoader) {
  tavro::app::harness::Harness h;
  h.startup.link = "https://example.org/game/1";
  auto& a = h.start();
  EXPECT_EQ(a.view().questions().requests().link,
            std::optional<std::string>("https://example.org/game/1"));
  EXPECT_TRUE(a.view().document().untitled());  // nothing replaced before the link is loaded
}
