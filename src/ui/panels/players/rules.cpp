#include "ui/panels/players/rules.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "i18n/localizer.h"
#include "i18n/units.h"
#include "ui/review_panels/labels.h"

namespace tavro::ui::panels::players {

Sides sides_without_clocks(const game::Game& game, game::NodeKey node) {
  Sides out;
  const game::GameInfo info = game.info();
  out.black.name = info.black;
  out.black.rank = info.black_rank;
  out.white.name = info.white;
  out.white.rank = info.white_rank;
  if (!game.is_attached(node)) return out;
  if (auto board = game.board_at(node)) {
    out.black.captures = board->captures(game::Color::Black);
    out.white.captures = board->captures(game::Color::White);
  }
  out.white_to_play = game.to_play(node) == game::Color::White;
  return out;
}

namespace {
// The node's move is the side's and carries its time left (BL or WL).
bool gives_clock(const game::Game& game, game::NodeKey key, game::Color colour) {
  const game::Node& n = game.node(key);
  return n.move && n.move->color == colour && n.has(colour == game::Color::Black ? "BL" : "WL");
}
std::optional<Clock> clock_of(const std::optional<game::TimeLeft>& t) {
  if (!t) return std::nullopt;
  return Clock{t->seconds, t->moves};
}
}  // namespace

Sides sides_of(const game::Game& game, game::NodeKey node) {
  Sides out = sides_without_clocks(game, node);
  if (!game.is_attached(node)) return out;
  out.black.clock = clock_of(game.time_left(node, game::Color::Black));
  out.white.clock = clock_of(game.time_left(node, game::Color::White));
  return out;
}

bool clocks_kept(const game::Game& game, std::uint64_t document, game::NodeKey node,
                 const ClockMemo& memo) {
  return memo.document == document && memo.changes == game.change_count() &&
         memo.known.contains(node);
}

ClockMemo::Both clocks_at(const game::Game& game, std::uint64_t document, game::NodeKey node,
                          ClockMemo& memo) {
  if (memo.document != document || memo.changes != game.change_count()) {
    memo.known.clear();
    memo.document = document;
    memo.changes = game.change_count();
  }
  if (auto it = memo.known.find(node); it != memo.known.end()) return it->second;
  // Up to the nearest kept node, or to the first node that gives each side's clock.
  std::vector<game::NodeKey> walked;
  ClockMemo::Both found;
  bool black_done = false, white_done = false;
  // Where on the walk each side's clock was met (the nodes at and below share it).
  std::size_t black_at = SIZE_MAX, white_at = SIZE_MAX;
  for (std::optional<game::NodeKey> cur = node; cur && !(black_done && white_done);
       cur = game.node(*cur).parent) {
    if (auto it = memo.known.empty() ? memo.known.end() : memo.known.find(*cur);
        it != memo.known.end()) {
      if (!black_done) found.first = it->second.first;
      if (!white_done) found.second = it->second.second;
      break;
    }
    ++memo.nodes_read;
    walked.push_back(*cur);
    // A node that gives a side's clock decides it (the game reads it, and walks on up when the
    // value is not a number).
    if (!black_done && gives_clock(game, *cur, game::Color::Black)) {
      found.first = game.time_left(*cur, game::Color::Black);
      black_done = true;
      black_at = walked.size() - 1;
    }
    if (!white_done && gives_clock(game, *cur, game::Color::White)) {
      found.second = game.time_left(*cur, game::Color::White);
      white_done = true;
      white_at = walked.size() - 1;
    }
  }
  // What holds at the node holds at the nodes walked over up to where a side's clock was met:
  // the node itself and every 1024th of those nodes are kept.
  memo.known.emplace(node, found);
  const std::size_t shared = std::min(black_at, white_at);
  for (std::size_t i = 1024; i < walked.size() && i <= shared; i += 1024)
    memo.known.emplace(walked[i], found);
  if (memo.known.size() > 100'000) memo.known.clear();
  return found;
}

Sides sides_of(const game::Game& game, game::NodeKey node, std::uint64_t document,
               ClockMemo& memo) {
  Sides out = sides_without_clocks(game, node);
  if (!game.is_attached(node)) return out;
  const auto both = clocks_at(game, document, node, memo);
  out.black.clock = clock_of(both.first);
  out.white.clock = clock_of(both.second);
  return out;
}

StripRows strip_rows(const toolkit::Rect& area) {
  const toolkit::Rect r{{area.min.x + 4, area.min.y + 4}, {area.max.x - 4, area.max.y - 4}};
  StripRows out;
  out.stacked = r.width() < 360.0F && r.height() >= 56.0F;
  if (out.stacked) {
    const float mid = (r.min.y + r.max.y) / 2;
    out.black = {r.min, {r.max.x, mid - 2}};
    out.white = {{r.min.x, mid + 2}, r.max};
  } else {
    const float mid = (r.min.x + r.max.x) / 2;
    out.black = {r.min, {mid - 2, r.max.y}};
    out.white = {{mid + 2, r.min.y}, r.max};
  }
  return out;
}

std::string captures_text(std::uint32_t captures) {
  return i18n::tr("board-players-captures", {{"count", captures}});
}

std::string clock_text(const Clock& clock) {
  const double seconds = std::isnan(clock.seconds) || clock.seconds < 0 ? 0.0 : clock.seconds;
  const std::string time = i18n::units::clock(seconds);
  if (!clock.periods) return time;
  return i18n::tr("board-players-clock-periods", {{"time", time}, {"periods", *clock.periods}});
}

std::string player_line(const PlayerSide& side, bool white) {
  return review_panels::player_line({side.name, side.rank, white});
}

}  // namespace tavro::ui::panels::players
