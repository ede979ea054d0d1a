// The training room without an App: a live game of the run opened through an open flow of the
// test's own and followed once applied (or not, when the question was cancelled or another
// arrival took its place), the engine's answers stored on the game's nodes only, finished games
// and their errors, the feed's throttle, and a controller dropped at exit.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/files/record.h"
#include "app/training/training.h"
#include "contribute/report_builder.h"
#include "contribute/training.h"
#include "settings/keyring.h"

using namespace tavro;
using namespace std::chrono_literals;
namespace te = contribute::training_event;
using app::training::Training;

namespace {

// What the Core would hand the room, over a document, a game and an open flow of the test's own.
// An arrival applies at once unless `modified` holds, when it waits as `waiting` until the test
// applies or drops it.
struct Fixture {
  std::pair<runtime::UiEventSender, runtime::Receiver<runtime::UiEvent>> channel =
      runtime::ui_channel([] {});
  std::shared_ptr<settings::SecretStore> credentials =
      std::make_shared<settings::MemorySecretStore>();
  settings::Settings settings;
  std::filesystem::path data_root = "/nonexistent/data";
  notices::Notices notices;
  app::files::Document document;
  game::Game game = game::Game::create(9, 9, game::RuleSet{}, 6.5);
  review::AnalysisStore store;
  game::NodeKey current = game.root();
  int game_changes = 0;
  bool modified = false;
  std::optional<std::pair<std::shared_ptr<app::files::OpenedRecord>, app::files::IncomingGame>>
      waiting;
  std::vector<app::files::IncomingGame> offered;
  std::chrono::steady_clock::time_point clock{std::chrono::hours(1)};
  std::vector<std::chrono::steady_clock::time_point> repaints;

  // Installs an arrival as the App does: its game becomes the document's, a live game's id is
  // followed.
  void install(const std::shared_ptr<app::files::OpenedRecord>& record,
               const app::files::IncomingGame& incoming) {
    game = std::move(record->game);
    current = game.main_line().back();
    const auto* live = std::get_if<app::files::incoming::Training>(&incoming);
    document.training_id = live ? std::optional<std::string>(live->id) : std::nullopt;
  }

  app::training::Needs needs() {
    return app::training::Needs{
        .runtime = nullptr,
        .sender = channel.first,
        .credentials = credentials,
        .settings = settings,
        .data_root = data_root,
        .notices = notices,
        .document = document,
        .game = [this]() -> game::Game& { return game; },
        .store = [this]() -> review::AnalysisStore& { return store; },
        .current_node = [this] { return current; },
        .select_node = [this](game::NodeKey node) { current = node; },
        .mark_game_changed = [this] { ++game_changes; },
        .waiting_arrival = [this]() -> const app::files::IncomingGame* {
          return waiting ? &waiting->second : nullptr;
        },
        .offer_game =
            [this](std::shared_ptr<app::files::OpenedRecord> record,
                   app::files::IncomingGame incoming) {
              offered.push_back(incoming);
              if (modified) {
                waiting.emplace(std::move(record), std::move(incoming));
              } else {
                install(record, incoming);
              }
            },
        .load_record = {},
        .now = [this] { return clock; },
        .ask_repaint_at =
            [this](std::chrono::steady_clock::time_point at) { repaints.push_back(at); },
    };
  }

  // A controller whose jobs never run: what these cases feed it comes as events.
  static contribute::TrainingServices services() {
    contribute::TrainingServices s;
    s.spawn_blocking = [](const std::function<void()>&) {};
    s.run_after = [](std::chrono::milliseconds, const std::function<void()>&) {};
    s.post = [](const contribute::TrainingEvent&) {};
    s.watcher_disabled = true;
    return s;
  }

  void handle(Training& room, contribute::TrainingEvent event) {
    auto ui = contribute::to_ui_event(std::move(event));
    room.handle(std::get<runtime::ui_event::Training>(ui), needs());
  }
  // A self-play report of the run's live game `id`.
  void report(Training& room, const std::string& id, const std::vector<std::string>& moves,
              const std::string& next) {
    auto r = contribute::testing::report(id, static_cast<std::uint32_t>(moves.size()), moves, next);
    handle(room, te::Process{room.controller()->generation(),
                             contribute::event::Line{contribute::line::Selfplay{r}}});
  }
};

// A run handle that records being dropped (the real one kills its process then).
class FakeRun final : public contribute::ContributeRun {
 public:
  explicit FakeRun(std::shared_ptr<std::atomic<bool>> dropped) : dropped_(std::move(dropped)) {}
  ~FakeRun() override { dropped_->store(true); }
  void stop() override {}
  void kill() override {}
  void pause() override {}
  void resume() override {}
  [[nodiscard]] std::optional<std::uint32_t> pid() const override { return std::nullopt; }

 private:
  std::shared_ptr<std::atomic<bool>> dropped_;
};

}  // namespace

TEST(TrainingRoom, ALiveGameIsFollowedOnceTheOpenFlowAppliesIt) {
  enum class Then { AppliedAtOnce, Replaced, Cancelled, AnotherArrival };
  const struct Case {
    const char* name;
    Then then;
    bool followed;
  } cases[] = {
      {"no question", Then::AppliedAtOnce, true},
      {"replaced after the question", Then::Replaced, true},
      {"the question cancelled", Then::Cancelled, false},
      {"another arrival took its place", Then::AnotherArrival, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Fixture f;
    Training room;
    room.start(Fixture::services());
    f.report(room, "G", {"E5", "D4"}, "C3");
    ASSERT_EQ(room.controller()->games().size(), 1u);
    f.modified = c.then != Then::AppliedAtOnce;

    room.apply(app::training::OpenGame{"G"}, f.needs());
    ASSERT_EQ(f.offered.size(), 1u);
    const auto* live = std::get_if<app::files::incoming::Training>(&f.offered[0]);
    ASSERT_NE(live, nullptr);
    EXPECT_EQ(live->id, "G");
    EXPECT_EQ(live->server, contribute::TRAINING_HOST);
    if (c.then == Then::AppliedAtOnce) {
      EXPECT_FALSE(room.awaiting_follow().has_value());
    } else {
      EXPECT_EQ(room.awaiting_follow(), std::optional<std::string>("G"));
      EXPECT_TRUE(room.controller()->follow_mirror().empty());
      // A second Open while the question waits starts nothing.
      room.apply(app::training::OpenGame{"G"}, f.needs());
      EXPECT_EQ(f.offered.size(), 1u);
      auto [record, incoming] = std::move(*f.waiting);
      f.waiting.reset();
      if (c.then == Then::Replaced) f.install(record, incoming);
      if (c.then == Then::AnotherArrival)
        f.waiting.emplace(record, app::files::incoming::File{"/elsewhere.sgf"});
      room.settle_pending_follow(f.needs());
      EXPECT_FALSE(room.awaiting_follow().has_value());
    }
    EXPECT_EQ(f.document.training_id.has_value(), c.followed);
    if (c.followed) {
      EXPECT_EQ(room.controller()->follow_mirror(), f.game.main_line());
      EXPECT_EQ(f.game.main_line().size(), 4u);
      // The next move of the live game reaches the followed document.
      f.report(room, "G", {"E5", "D4", "C3"}, "F6");
      EXPECT_EQ(f.game.main_line().size(), 5u);
      EXPECT_EQ(f.current, f.game.main_line().back());
    } else {
      EXPECT_TRUE(room.controller()->follow_mirror().empty());
    }
  }
}

TEST(TrainingRoom, TurnAnalysisGoesIntoTheStoreOnlyForNodesOfTheGame) {
  Fixture f;
  Training room;
  room.start(Fixture::services());
  auto played = f.game.apply(game::PlayMove{f.game.root(), game::Color::Black, game::Point{2, 2}});
  ASSERT_TRUE(played);
  const auto node = played->show;
  const auto needs = f.needs();
  app::training::OpenDocument doc(room, needs);
  engine::AnalysisResponse r;
  r.root_info = engine::RootInfo{};
  r.root_info->visits = 321;
  r.root_info->winrate = 0.4;
  const auto before = f.document.analysis_revision;
  doc.store_turn_analysis(node, r);
  doc.mark_changed();
  ASSERT_TRUE(f.store.analyses.contains(node));
  const auto& got = f.store.analyses.at(node);
  EXPECT_EQ(got.origin, review::AnalysisOrigin::Attached);
  ASSERT_TRUE(got.root.has_value());
  EXPECT_EQ(got.root->visits, 321u);
  EXPECT_EQ(f.document.analysis_revision, before + 1);
  EXPECT_EQ(f.game_changes, 1);
  // A node that is not in the game is left alone.
  doc.store_turn_analysis(game::NodeKey{}, r);
  EXPECT_FALSE(f.store.analyses.contains(game::NodeKey{}));
  // Following stops when asked.
  f.document.training_id = "G";
  EXPECT_EQ(doc.followed_id(), std::optional<std::string>("G"));
  doc.stop_following();
  EXPECT_FALSE(f.document.training_id.has_value());
}

TEST(TrainingRoom, AFinishedGameOpensAsAServerGameAndItsErrorIsANotice) {
  Fixture f;
  Training room;
  room.start(Fixture::services());
  auto record = std::make_shared<app::files::OpenedRecord>(app::files::OpenedRecord{
      game::Game::create(9, 9, game::RuleSet{}, 6.5), {}, {}, 0, sgf::RecordFormat::SGF, {}, {}});
  f.handle(room, te::FinishedGameLoaded{record, {"katagotraining.org", "kata-b", "kata-w"}});
  ASSERT_EQ(f.offered.size(), 1u);
  const auto* server = std::get_if<app::files::incoming::Server>(&f.offered[0]);
  ASSERT_NE(server, nullptr);
  EXPECT_EQ(server->black, "kata-b");
  EXPECT_EQ(server->white, "kata-w");
  EXPECT_FALSE(f.document.training_id.has_value());

  f.handle(room,
           te::FinishedGameLoaded{std::unexpected(std::string("could not read done.sgf")), {}});
  ASSERT_FALSE(f.notices.items().empty());
  EXPECT_EQ(f.notices.items().back().text.words, "could not read done.sgf");
  EXPECT_EQ(f.offered.size(), 1u);
}

TEST(TrainingRoom, TheFeedIsPublishedOnlyWithASlotAndAtMostFourTimesASecond) {
  Fixture f;
  Training room;
  room.start(Fixture::services());
  room.publish_feed(f.needs());
  EXPECT_EQ(room.feed_publications(), 0u);
  EXPECT_TRUE(room.controller()->feed_dirty);

  services::feed::FeedHandle slot;
  room.apply(app::training::SetFeedSlot{slot}, f.needs());
  room.publish_feed(f.needs());
  EXPECT_EQ(room.feed_publications(), 1u);
  EXPECT_FALSE(room.controller()->feed_dirty);
  EXPECT_FALSE(services::feed::current_text(slot).empty());

  // Marked again 100 ms later: held back, with a repaint at the end of the quarter second.
  f.clock += 100ms;
  room.apply(app::training::OpenGame{"no such game"}, f.needs());
  room.publish_feed(f.needs());
  EXPECT_EQ(room.feed_publications(), 1u);
  ASSERT_EQ(f.repaints.size(), 1u);
  EXPECT_EQ(f.repaints[0], f.clock + 150ms);
  f.clock += 150ms;
  room.publish_feed(f.needs());
  EXPECT_EQ(room.feed_publications(), 2u);

  // No slot any more: nothing goes out.
  room.apply(app::training::SetFeedSlot{std::nullopt}, f.needs());
  room.apply(app::training::OpenGame{"no such game"}, f.needs());
  f.clock += 1s;
  room.publish_feed(f.needs());
  EXPECT_EQ(room.feed_publications(), 2u);
}

TEST(TrainingRoom, DroppedAtExitTheRunGoesAndLaterEventsGoWithTheirPayloads) {
  Fixture f;
  Training room;
  room.start(Fixture::services());
  auto dropped = std::make_shared<std::atomic<bool>>(false);
  te::Started started;
  started.generation = room.controller()->generation();
  started.outcome = std::unique_ptr<contribute::ContributeRun>(std::make_unique<FakeRun>(dropped));
  f.handle(room, std::move(started));
  ASSERT_TRUE(room.controller()->has_run());

  room.drop();
  EXPECT_EQ(room.controller(), nullptr);
  EXPECT_TRUE(dropped->load());
  EXPECT_EQ(room.status(f.settings, f.data_root), "");

  // A handle that arrives after the exit goes with its event; commands change nothing.
  auto late = std::make_shared<std::atomic<bool>>(false);
  te::Started after;
  after.outcome = std::unique_ptr<contribute::ContributeRun>(std::make_unique<FakeRun>(late));
  f.handle(room, std::move(after));
  EXPECT_TRUE(late->load());
  room.apply(app::training::Switch{true}, f.needs());
  EXPECT_FALSE(f.settings.contribute.running);
}
