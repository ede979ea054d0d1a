#pragma once
// ui/screensaver/view.h: what the screensaver window shows and where it gets it. A polling
// thread asks the running copy's loopback feed for its games once a second and keeps the newest
// answer in a shared snapshot (three failures in a row empty it); each frame the window copies
// the snapshot out and draws it: the status line, then a grid of small boards with a win-rate bar
// and a caption under each, or an empty board with the feed's message while there is no game.
//
//   auto shared = std::make_shared<screensaver::SharedSnapshot>();
//   std::thread(screensaver::fetch_games, shared, screensaver::FetchOptions{}).detach();
//   screensaver::draw_view(painter, area, screensaver::snapshot(*shared), metrics);
#include <atomic>
#include <chrono>
#include <cstdint>
#include <expected>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

#include "game/board.h"
#include "services/feed.h"
#include "ui/board/style.h"
#include "ui/board/text.h"
#include "ui/toolkit/painter.h"

namespace tavro::ui::screensaver {

using services::feed::FeedGame;
using services::feed::Snapshot;

// The snapshot the poller writes and the window reads, under one lock.
struct SharedSnapshot {
  mutable std::mutex lock;
  std::optional<Snapshot> snapshot;
};

// A copy of the shared snapshot.
std::optional<Snapshot> snapshot(const SharedSnapshot& shared);

// The poller's memory between polls: an answer replaces the snapshot and resets the count; from
// the third failure in a row the snapshot is emptied, earlier ones keep it.
class PollCount {
 public:
  void apply(SharedSnapshot& shared, std::expected<Snapshot, services::feed::PollError> answer);
  [[nodiscard]] std::uint32_t failures() const { return failures_; }

 private:
  std::uint32_t failures_ = 0;
};

struct FetchOptions {
  std::uint16_t port = 47315;
  std::chrono::milliseconds interval{1000};
  std::function<void()> repaint;            // after every poll; may be empty
  std::shared_ptr<std::atomic<bool>> stop;  // ends the loop when set; none: never
};
// The polling loop (its own thread): one poll of 127.0.0.1 per interval.
void fetch_games(std::shared_ptr<SharedSnapshot> shared, FetchOptions options);

// The view's fixed colours: a plain board and stones, whatever the user's settings say.
board::BoardStyle theme();

// The position a game shows: its stones text read row by row; a text of another length (or a
// size the board cannot have) shows an empty board of the announced size, each side held to
// 2..52.
game::Board position_of(const FeedGame& game);

// The dark part of the win-rate bar: the win rate held to 0..1 times the width; 0 without one.
float winrate_width(std::optional<double> winrate, float width);

struct ViewMetrics {
  float heading_height = 24;          // one line of the status text
  float body_height = 15;             // one line of a caption
  board::paint::TextMeasure measure;  // none: texts estimated from their length
};

// Draws one view over `area`.
void draw_view(toolkit::Painter& painter, toolkit::Rect area, const std::optional<Snapshot>& shown,
               const ViewMetrics& metrics);

}  // namespace tavro::ui::screensaver
