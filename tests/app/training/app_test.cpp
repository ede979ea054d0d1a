// The training room in the App: built with the App, fed by the event channel and the room's
// commands, following a live game through the App's own open flow, dropped on exit.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/harness/harness.h"
#include "app/training/training.h"
#include "contribute/account_file.h"
#include "contribute/report_builder.h"
#include "contribute/training.h"

using namespace tavro;
using tavro::app::harness::Harness;
namespace as = contribute::account_state;
namespace te = contribute::training_event;

namespace {

// A run handle that records being dropped (the real one kills its process then).
class FakeRun final : public contribute::ContributeRun {
 public:
  // The flag is shared with the test because the handle is owned elsewhere and the flag must be
  // readable after it is destroyed. Only destruction sets it; stop and kill leave it false.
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

// Hands the event straight to the App as the kind of event the channel carries. It is moved all
// the way because a Started event owns its run handle and can't be copied.
void post(app::core::Inside& a, contribute::TrainingEvent e) {
  a.handle_event(contribute::to_ui_event(std::move(e)));
}

}  // namespace

TEST(AppTraining, StartsWithNoRunAndFreshFigures) {
  for (bool screenshots : {false, true}) {
    SCOPED_TRACE(screenshots ? "screenshots" : "normal");
    tavro::app::harness::Harness h;
    // Startup options have to be set before start(), which builds the App from them.
    if (screenshots) h.startup.screenshots = h.data_dir / "shots";
    auto& a = h.start();
    const auto* t = a.view().training().controller;
    ASSERT_NE(t, nullptr);
    EXPECT_FALSE(t->has_run());
    EXPECT_TRUE(std::holds_alternative<contribute::run_status::Stopped>(t->run_status()));
    EXPECT_EQ(t->uploaded(), 0u);
    EXPECT_EQ(t->games_for_run(), 0u);
    EXPECT_EQ(t->idle_threshold(), 0u);
    EXPECT_EQ(t->generation(), 0u);
    EXPECT_TRUE(t->games().empty());
    EXPECT_FALSE(t->rate().has_value());
    EXPECT_FALSE(t->paused());
    EXPECT_FALSE(t->retry_pending());
    EXPECT_FALSE(t->watching_idle());
    ASSERT_NE(t->engine_output(), nullptr);
    if (screenshots) {
      // Nothing reads the stored account while the scenes are drawn, so no run can start.
      for (int i = 0; i < 5; ++i) h.frame();
      EXPECT_TRUE(std::holds_alternative<as::Unknown>(t->account()));
    } else {
      // No account file: the stored read answers "no account".
      EXPECT_TRUE(
          h.frames_until([&] { return std::holds_alternative<as::NoAccount>(t->account()); }));
    }
    // Asked again after the frames, since the account's answer arrives in them and must not start
    // a run by itself.
    EXPECT_FALSE(t->has_run());
  }
}

TEST(AppTraining, StopAllAlsoStopsAWantedContribution) {
  for (bool wanted : {true, false}) {
    SCOPED_TRACE(wanted ? "contribution wanted" : "contribution not wanted");
    tavro::app::harness::Harness h;
    auto& a = h.start();
    a.change_settings([&](settings::Settings& s) { s.contribute.running = wanted; });
    const auto* t = a.view().training().controller;
    ASSERT_NE(t, nullptr);
    // Read after the settings change, so the comparison below measures StopAll alone.
    const auto generation = t->generation();
    a.perform(keymap::Action::StopAll);
    // Stopping clears the wish and starts a new generation, so late reports of the run are dropped.
    EXPECT_FALSE(a.view().settings().contribute.running);
    // With nothing wanted there is nothing to stop, and the generation stays as it was.
    EXPECT_EQ(t->generation(), wanted ? generation + 1 : generation);
    EXPECT_TRUE(std::holds_alternative<contribute::run_status::Stopped>(t->run_status()));
  }
}

TEST(AppTraining, StoredAccountIsReadAtStart) {
  tavro::app::harness::Harness h;
  // The file must exist before start(), because the stored account is read then; the answer comes
  // some frames later, hence the wait.
  ASSERT_TRUE(contribute::write_account(h.data_dir / "contribute", "carol"));
  auto& a = h.start();
  EXPECT_TRUE(h.frames_until([&] {
    return a.view().training().controller->account() ==
           contribute::AccountState{as::SignedIn{"carol"}};
  }));
  // Without the wish to contribute, a known account starts nothing.
  EXPECT_FALSE(a.view().settings().contribute.running);
  EXPECT_FALSE(a.view().training().controller->has_run());
}

TEST(AppTraining, AccountAnswersPostedThroughTheChannelReachTheController) {
  struct Case {
    const char* name;
    std::uint64_t request_offset;  // added to the controller's request number
    // Three outcomes are nested here: an error when the file can't be read, an empty optional when
    // it names nobody, and otherwise the name.
    std::expected<std::optional<std::string>, std::string> account;
    contribute::AccountState expected;
    // An unreadable file gives the same NoAccount as a missing name; only the start error tells
    // them apart.
    bool io_error;
  } cases[] = {
      {"a name signs in", 0, std::optional<std::string>("alice"), as::SignedIn{"alice"}, false},
      {"no name", 0, std::optional<std::string>(), as::NoAccount{}, false},
      {"an unreadable file", 0, std::unexpected(std::string("permission denied")), as::NoAccount{},
       true},
      {"a stale request is dropped", 1, std::optional<std::string>("mallory"), as::Unknown{},
       false},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    tavro::app::harness::Harness h;
    h.startup.screenshots = h.data_dir / "shots";  // the account stays Unknown until an answer
    auto& a = h.start();
    const auto* t = a.view().training().controller;
    // An answer counts only under the controller's current request number. With an offset of 1 it
    // matches no request, so the account stays Unknown, not SignedIn as "mallory".
    post(a, te::AccountLoaded{t->account_request() + c.request_offset, c.account});
    h.frame();
    EXPECT_EQ(t->account(), c.expected);
    EXPECT_EQ(t->start_error().has_value(), c.io_error);
    EXPECT_FALSE(t->has_run());
  }
}

TEST(AppTraining, ExitDropsTheRunBeforeTheRuntimeStops) {
  tavro::app::harness::Harness h;
  h.startup.screenshots = h.data_dir / "shots";
  auto& a = h.start();
  auto dropped = std::make_shared<std::atomic<bool>>(false);
  te::Started started;
  // The run carries the controller's current generation, so it is taken as the present run and not
  // as a late report of an earlier one.
  started.generation = a.view().training().controller->generation();
  started.outcome = std::unique_ptr<contribute::ContributeRun>(std::make_unique<FakeRun>(dropped));
  post(a, std::move(started));
  h.frame();
  ASSERT_NE(a.view().training().controller, nullptr);
  EXPECT_TRUE(a.view().training().controller->has_run());
  // The handle must still be alive here, or the flag found set after the exit would prove nothing.
  EXPECT_FALSE(dropped->load());

  a.on_exit();
  // The view gives null from here on, so a controller pointer fetched before the exit must not be
  // used again.
  EXPECT_EQ(a.view().training().controller, nullptr);
  EXPECT_TRUE(dropped->load());

  // A handle that arrives after the exit goes with its event, never held.
  auto late = std::make_shared<std::atomic<bool>>(false);
  te::Started after;
  // The generation keeps its default, as there is no controller left to ask for one.
  after.outcome = std::unique_ptr<contribute::ContributeRun>(std::make_unique<FakeRun>(late));
  post(a, std::move(after));
  h.frame();
  EXPECT_TRUE(late->load());
}

TEST(AppTraining, FinishedTrainingGameOpensAsAServerGame) {
  tavro::app::harness::Harness h;
  h.startup.screenshots = h.data_dir / "shots";
  auto& a = h.start();
  auto path = h.write_file("done.sgf", "(;GM[1]SZ[9];B[aa];W[bb])");
  auto loaded = app::documents::load_record_file(path);
  ASSERT_TRUE(loaded);
  post(a, te::FinishedGameLoaded{std::make_shared<app::files::OpenedRecord>(std::move(*loaded)),
                                 {"katagotraining.org", "kata-b", "kata-w"}});
  h.frame();
  // The root and the two moves of the file make three nodes.
  EXPECT_EQ(a.view().game().main_line().size(), 3u);
  // A finished game gets no training id, so later reports can't add to it. It has no path either,
  // although it was read from one: it is not treated as the user's own file.
  EXPECT_FALSE(a.view().document().training_id.has_value());
  EXPECT_FALSE(a.view().document().path.has_value());

  // A failed load arrives as the same event with an error in place of the record, and its words
  // reach the user unchanged as a notice.
  post(a, te::FinishedGameLoaded{std::unexpected(std::string("could not read done.sgf")), {}});
  h.frame();
  ASSERT_FALSE(a.view().notices().items().empty());
  EXPECT_EQ(a.view().notices().items().back().text.words, "could not read done.sgf");
}

namespace {
// A self-play report of the run's live game `id`, as the run's reader posts it, handled in a frame.
void report(Harness& h, app::core::Inside& a, const std::string& id,
            const std::vector<std::string>& moves, const std::string& next,
            std::optional<std::uint32_t> visits = std::nullopt) {
  // `moves` is the position the engine searched and `next` the move it then played, so the live
  // game is one move longer than `moves`. The turn number is the count of `moves`.
  auto r = contribute::testing::report(id, static_cast<std::uint32_t>(moves.size()), moves, next);
  // Without visits the root figures stay as the builder made them.
  if (visits) {
    r.root_info.visits = *visits;
    r.root_info.winrate = 0.4;
  }
  post(a, te::Process{a.view().training().controller->generation(),
                      contribute::event::Line{contribute::line::Selfplay{r}}});
  h.frame();
}
}  // namespace

// Opening a live game and following it are two steps: the id is held until the arrival is applied,
// and following begins only then. Each answer to the question must leave no id waiting, including
// cancel, which must not tie the user's edited document to the game.
TEST(AppTraining, LiveGameOpensAndIsFollowedOnceApplied) {
  for (const char* answer : {"none needed", "replace", "cancel"}) {
    SCOPED_TRACE(answer);
    tavro::app::harness::Harness h;
    h.startup.screenshots = h.data_dir / "shots";
    auto& a = h.start();
    report(h, a, "g1", {"C7", "G3"}, "C3");  // three moves played: four nodes with the root
    const bool ask = std::string_view(answer) != "none needed";
    if (ask) {
      a.play_at(game::Point{4, 4});  // an unsaved edit: the arrival waits for the question
      ASSERT_TRUE(a.view().document().modified);
    }
    a.apply(app::training::OpenGame{"g1"});
    EXPECT_EQ(a.view().files().pending_open.has_value(), ask);
    if (std::string_view(answer) == "replace") a.documents().replace_pending(a.documents_needs());
    if (std::string_view(answer) == "cancel") a.documents().cancel_pending();
    // The frame lets the room see how the question was settled and either begin following or give
    // up.
    h.frame();
    EXPECT_FALSE(a.view().training().room.awaiting_follow().has_value());
    if (std::string_view(answer) == "cancel") {
      EXPECT_FALSE(a.view().document().training_id.has_value());
      EXPECT_TRUE(a.view().training().controller->follow_mirror().empty());
      continue;
    }
    EXPECT_EQ(a.view().document().training_id, std::optional<std::string>("g1"));
    // The controller keeps the followed line's node keys in step with the document's main line,
    // which is how later reports find their nodes.
    EXPECT_EQ(a.view().training().controller->follow_mirror(), a.view().game().main_line());
    EXPECT_EQ(a.view().game().main_line().size(), 4u);
    // The game's result ends following.
    post(a, te::ResultRead{"g1", "B+R"});
    h.frame();
    EXPECT_FALSE(a.view().document().training_id.has_value());
  }
}

TEST(AppTraining, TurnAnalysisGoesIntoTheSessionStore) {
  tavro::app::harness::Harness h;
  h.startup.screenshots = h.data_dir / "shots";
  auto& a = h.start();
  report(h, a, "g1", {"C7", "G3"}, "C3");
  a.apply(app::training::OpenGame{"g1"});
  h.frame();
  ASSERT_EQ(a.view().document().training_id, std::optional<std::string>("g1"));
  // Taken before the second report, while the last node is still the position after C3. That
  // report adds G7, so asking for the last node afterwards would give a different one.
  auto node = a.view().game().main_line().back();
  const auto before = a.view().document().analysis_revision;
  // The next report carries the answer of the position the last one reached.
  report(h, a, "g1", {"C7", "G3", "C3"}, "G7", 321);
  const auto& store = a.view().session().store();
  ASSERT_TRUE(store.analyses.contains(node));
  const auto& got = store.analyses.at(node);
  EXPECT_EQ(got.origin, review::AnalysisOrigin::Attached);
  ASSERT_TRUE(got.root.has_value());
  EXPECT_EQ(got.root->visits, 321u);
  // Only growth is asked for, since the number of steps one report causes is not part of the rule.
  EXPECT_GT(a.view().document().analysis_revision, before);
  EXPECT_TRUE(a.view().document().modified);
}
