#pragma once
// app/training/training.h: the training room of the App: the controller of the engine's
// contribute mode (contribute/training.h), the open document as the controller follows a live
// game in it and replaces it (`OpenDocument`), and the training feed the screensaver reads. One
// class owns all of it (`Training`); the Core keeps it, routes the room's commands (commands.h)
// and the Training events to it, and hands it what it needs of the rest (`Needs`) at each call.
//
// The controller's jobs post their one event back through the UiEvent Training; the Core hands it
// here, between frames. Dropping the controller (`drop`, at exit) ends its process.
//
//   room.start(needs);                                  // at start: no run
//   room.apply(training::OpenGame{id}, needs);          // a command of the interface
//   room.handle(event, needs);                          // a Training event arrived
//   room.publish_feed(needs);                           // each frame
#include <chrono>
#include <cstdint>
#include <expected>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/files/document.h"
#include "app/files/record.h"
#include "app/training/commands.h"
#include "base/secret_store.h"
#include "contribute/training.h"
#include "game/game.h"
#include "notices/notices.h"
#include "review/analysis.h"
#include "runtime/runtime.h"
#include "runtime/ui_event.h"
#include "services/feed.h"
#include "settings/settings.h"

namespace tavro::app::training {

// What the room asks of the rest of the App, for the length of one call.
struct Needs {
  // The controller's jobs run on the runtime and answer through the sender (used at start only;
  // none where a test hands the controller services of its own).
  runtime::BackgroundRuntime* runtime = nullptr;
  const runtime::UiEventSender& sender;
  const std::shared_ptr<settings::SecretStore>& credentials;
  // The contribution settings the Training tab edits, and the engine program the run uses.
  settings::Settings& settings;
  const std::filesystem::path& data_root;
  notices::Notices& notices;
  // The open document: its record (the followed live game's id, the analysis revision), its game
  // and answers, the node shown, and the open flow that replaces it.
  files::Document& document;
  std::function<game::Game&()> game;
  std::function<review::AnalysisStore&()> store;
  std::function<game::NodeKey()> current_node;
  std::function<void(game::NodeKey)> select_node;
  // The tree and the unsaved state changed (the analysis revision is the room's to advance).
  std::function<void()> mark_game_changed;
  // The arrival waiting behind the Replace this game? question, if any.
  std::function<const files::IncomingGame*()> waiting_arrival;
  // Applies an arrival now, or parks it behind the question.
  std::function<void(std::shared_ptr<files::OpenedRecord>, files::IncomingGame)> offer_game;
  // Reads a record file as the file opening does (the finished training games).
  std::function<std::expected<contribute::LoadedRecord, std::string>(const std::filesystem::path&)>
      load_record;
  // The App's clock, and a frame asked for at an instant (the feed's throttle).
  std::function<std::chrono::steady_clock::time_point()> now;
  std::function<void(std::chrono::steady_clock::time_point)> ask_repaint_at;
};

class Training;

// The open document as the controller sees it, over the room's needs for one call: following a
// live game, storing its answers, opening the games the user picks (an arrival over unsaved
// edits waits for the Replace this game? question).
class OpenDocument final : public contribute::TrainingDocument {
 public:
  OpenDocument(Training& room, const Needs& needs) : room_(room), needs_(needs) {}

  [[nodiscard]] std::optional<std::string> followed_id() const override;
  void stop_following() override;
  game::Game& game() override;
  [[nodiscard]] game::NodeKey current_node() const override;
  void select_node(game::NodeKey node) override;
  void store_turn_analysis(game::NodeKey node, const engine::AnalysisResponse& answer) override;
  void mark_changed() override;
  [[nodiscard]] bool replacement_pending() const override;
  void open_live_game(game::Game snapshot, const std::string& id,
                      const contribute::DisplayOrigin& origin) override;
  void open_record(contribute::LoadedRecord record,
                   const contribute::DisplayOrigin& origin) override;
  void error_notice(const std::string& text) override;

 private:
  Training& room_;
  const Needs& needs_;
};

class Training {
 public:
  Training();
  ~Training();
  Training(const Training&) = delete;
  Training& operator=(const Training&) = delete;

  // Builds the controller, with no run, on the runtime's services; the other form takes services
  // of the caller's (tests).
  void start(const Needs& needs);
  void start(contribute::TrainingServices services);
  // Once, at start: the read of the stored account that moves the account out of Unknown.
  void read_stored_account(const Needs& needs);
  // The exit path: the controller goes, and with it its process and idle watchers; events that
  // arrive later go with their payloads.
  void drop() { controller_.reset(); }

  // ---- the room's commands ----
  void apply(const SignIn& c, const Needs& needs);
  void apply(const SignOut& c, const Needs& needs);
  void apply(const SetChoices& c, const Needs& needs);
  void apply(const OpenGame& c, const Needs& needs);
  void apply(const Switch& c, const Needs& needs);
  void apply(const SetFeedSlot& c, const Needs& needs);
  // Stop All: contributing stops too while the user wants it running.
  void stop_all(const Needs& needs);

  // ---- events and the frame ----
  // A Training event; one without a training payload is logged and ignored.
  void handle(runtime::ui_event::Training& event, const Needs& needs);
  // Once a live game that waited behind the replace question is applied, following starts; when
  // the question was cancelled, nothing is followed. Called after the frame's events.
  void settle_pending_follow(const Needs& needs);
  // The frame's publication of the feed, at most four times a second (a repaint asked for the
  // rest of the quarter second), while a slot is set and the controller marked it.
  void publish_feed(const Needs& needs);

  // ---- what the interface reads ----
  // None before start and once dropped.
  [[nodiscard]] const contribute::Training* controller() const { return controller_.get(); }
  // The Training entry's status line (empty without a controller).
  [[nodiscard]] std::string status(const settings::Settings& settings,
                                   const std::filesystem::path& data_root) const;
  // The id of a live game parked behind the replace question.
  [[nodiscard]] const std::optional<std::string>& awaiting_follow() const { return awaiting_; }
  [[nodiscard]] std::uint64_t feed_publications() const { return feed_publications_; }

 private:
  friend class OpenDocument;
  // What the controller reads and writes of the App at one call, over `document`.
  static contribute::TrainingApp app_of(const Needs& needs, OpenDocument& document);
  void begin_following(const Needs& needs);

  std::unique_ptr<contribute::Training> controller_;
  std::optional<std::string> awaiting_;
  // The training feed the screensaver reads; none while no local listener serves it.
  std::optional<services::feed::FeedHandle> feed_slot_;
  services::feed::Publisher feed_publisher_;
  std::uint64_t feed_publications_ = 0;
};

}  // namespace tavro::app::training
