#pragma once
// services/feed.h: the game feed of live training games: the records written by the program
// and read by the screensaver, the throttled publishing step and the loopback poller.
//
//   std::string text = feed::to_json(snapshot);
//   auto back = feed::read_snapshot(text);            // strict: duplicates, missing, u8 ranges
//   if (auto wait = publisher.step(now, dirty)) ...   // at most one publication per 250 ms
#include <atomic>
#include <chrono>
#include <cstdint>
#include <expected>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "services/read_error.h"

namespace tavro::contribute {
class LiveGame;
}

namespace tavro::services::feed {

struct FeedGame {
  std::string id;
  std::uint8_t width = 19;
  std::uint8_t height = 19;
  std::string stones;  // width*height of '.', 'X', 'O', row 0 first
  std::optional<std::pair<std::uint8_t, std::uint8_t>> last;  // column, row
  std::string label;
  std::optional<double> winrate;
  bool ended = false;
  std::optional<std::string> result;
  bool operator==(const FeedGame&) const = default;
};

struct Snapshot {
  std::string status;
  std::optional<std::string> message;
  std::vector<FeedGame> games;
  bool operator==(const Snapshot&) const = default;
};

std::string to_json(const Snapshot& snapshot);
std::expected<Snapshot, ReadError> read_snapshot(std::string_view text);

// What a live game of the training controller gives the feed.
struct LiveGameView {
  std::string id;
  std::uint8_t width = 19;
  std::uint8_t height = 19;
  std::vector<std::uint8_t> points;  // row-major: 0 empty, 1 black, 2 white
  std::optional<std::pair<std::uint8_t, std::uint8_t>> last_move;  // none for a pass or no move
  std::uint32_t moves_played = 0;
  std::optional<double> latest_winrate;  // of the analysis with the highest turn number
  bool finished = false;                 // its record file is known
  bool stopped = false;
  std::optional<std::string> result;
};

// The label is the message "training-move" with $number.
FeedGame to_feed_game(const LiveGameView& game);

// What a training controller's live game shows: the position after its line's last node, that
// node's move point, the moves played, the win rate of the analysis with the highest turn number.
LiveGameView view_of(const contribute::LiveGame& game);
FeedGame to_feed_game(const contribute::LiveGame& game);
// Every live game of the controller's list, in list order.
std::vector<FeedGame> feed_games(const std::vector<contribute::LiveGame>& games);

// The message shown when no game is listed: none when there are games; "training-waiting" while
// contributing is on; else "training-screensaver-start".
std::optional<std::string> empty_message(bool has_games, bool running);

// What the Training controller holds to publish: the newest text under a lock.
struct FeedHandle {
  struct Shared {
    std::mutex lock;
    std::string text;
  };
  std::shared_ptr<Shared> text = std::make_shared<Shared>();
  std::shared_ptr<std::atomic<bool>> stop = std::make_shared<std::atomic<bool>>(false);
  std::uint16_t port = 47315;
};

void publish_snapshot(FeedHandle& handle, const Snapshot& snapshot);
std::string current_text(const FeedHandle& handle);

inline constexpr std::chrono::milliseconds PUBLISH_INTERVAL{250};

// The throttle of the per-frame publishing step.
class Publisher {
 public:
  using Clock = std::chrono::steady_clock;
  struct Step {
    bool publish = false;
    std::optional<std::chrono::milliseconds> repaint_after;  // ask for another frame then
  };
  // Whether to publish now; when `dirty` but too soon, how long until it may.
  Step step(Clock::time_point now, bool dirty, bool has_handle) const;
  void published(Clock::time_point now) { last_ = now; }
  [[nodiscard]] std::optional<Clock::time_point> last() const { return last_; }

 private:
  std::optional<Clock::time_point> last_;
};

struct PollOptions {
  std::chrono::milliseconds timeout{2000};
  std::size_t max_bytes = 1u << 20;
};

// Why one poll of the feed gave no snapshot; `detail` is the English text ("connect: Connection
// refused", "the feed answered HTTP/1.0 404 Not Found").
struct PollError {
  enum class Kind : std::uint8_t {
    Network,   // the socket, the connection, sending or receiving failed
    TimedOut,  // no connection or no whole answer within the time
    TooLarge,  // an answer larger than the poll accepts
    NoHead,    // an answer without a status line and headers
    Status,    // a status other than 200
    Reply,     // a body that does not read as a snapshot: the reader's words
  };
  Kind kind = Kind::Network;
  std::string detail;
  friend bool operator==(const PollError&, const PollError&) = default;
};
inline const std::string& to_string(const PollError& error) { return error.detail; }

// One poll of the feed on 127.0.0.1:port: "GET /v1/games HTTP/1.0", read until the connection
// closes; accepted when the status line holds " 200 " and the body reads as a Snapshot.
std::expected<Snapshot, PollError> http_get_games(std::uint16_t port,
                                                  const PollOptions& options = {});

// The request text the poller sends.
std::string poll_request(std::uint16_t port);

}  // namespace tavro::services::feed
