/*
 * Fetches the running copy's games on a polling thread and paints them on the thread that draws,
 * with SharedSnapshot as the state between the two. fetch_games hands each answer to
 * PollCount::apply, which stores it under the lock, and snapshot copies it out under the same
 * lock, so painting works on data the poller can't touch. draw_view then splits its area into a
 * status band and a games area, asks grid_layout for the board size, and for each game goes
 * through position_of, paint_board and winrate_width.
 */
#include "ui/screensaver/view.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <thread>
#include <vector>

#include "app/screensaver/screensaver.h"
#include "game/geometry.h"
#include "ui/board/paint.h"
#include "ui/toolkit/context.h"

namespace tavro::ui::screensaver {

namespace {
constexpr toolkit::Color BACKDROP = toolkit::rgb(12, 12, 12);
constexpr toolkit::Color TEXT = toolkit::rgb(200, 200, 200);
constexpr toolkit::Color BAR = toolkit::rgb(235, 235, 235);
constexpr toolkit::Color BAR_FILL = toolkit::rgb(40, 40, 40);
constexpr toolkit::Color VEIL{0, 0, 0, 110};
constexpr std::uint8_t MAX_SIDE = 52;

// Gives position_of's fallback board a size within 2..52 whatever the feed announced: 0 becomes 2,
// 60 becomes 52 and 19 stays.
std::uint8_t held_side(std::uint8_t side) { return std::clamp<std::uint8_t>(side, 2, MAX_SIDE); }

toolkit::Vec2 text_box(const ViewMetrics& m, std::string_view text, float size) {
  return board::paint::text_size(m.measure, text, board::paint::Font{size, 400});
}

// One line centred in the rectangle (its width the layout's, its height the measured line's).
void centred_text(toolkit::Painter& painter, const ViewMetrics& m, toolkit::Rect r,
                  std::string_view text, toolkit::FontRole role, float size) {
  if (text.empty() || r.width() <= 0) return;
  const toolkit::Vec2 box = text_box(m, text, size);
  toolkit::TextLayout layout;
  layout.width = r.width();
  layout.align = toolkit::Align::Center;
  layout.clip = r;
  // The point given is the text's top left corner: half the measured height above the middle
  // centres it vertically, while the layout's width and alignment centre it horizontally.
  painter.text({r.min.x, r.center().y - box.y / 2}, role, size, text, TEXT, layout);
}

void paint_board(toolkit::Painter& painter, toolkit::Rect square, const game::Board& position,
                 std::optional<game::Point> last) {
  const auto geometry =
      game::BoardGeometry::create(square.min.x, square.min.y, square.max.x, square.max.y,
                                  position.width(), position.height(), false);
  if (!geometry) return;
  // Built on the first call and reused for every later board and frame.
  static const board::BoardStyle style = theme();
  board::paint_plain_board(painter, *geometry, style, board::ColourFill{1.0F}, position, last);
}
}  // namespace

std::optional<Snapshot> snapshot(const SharedSnapshot& shared) {
  // The returned copy is complete before the guard lets go, so a poll can't replace the snapshot
  // halfway through.
  std::lock_guard guard(shared.lock);
  return shared.snapshot;
}

void PollCount::apply(SharedSnapshot& shared,
                      std::expected<Snapshot, services::feed::PollError> answer) {
  std::lock_guard guard(shared.lock);
  if (answer) {
    shared.snapshot = std::move(*answer);
    failures_ = 0;
    return;
  }
  ++failures_;
  // Failures 1 and 2 leave the old games on show and the third clears them; one good answer in
  // between starts the count again.
  if (failures_ > 2) shared.snapshot.reset();
}

void fetch_games(std::shared_ptr<SharedSnapshot> shared, FetchOptions options) {
  PollCount count;
  // The flag is read once per round, so a stop set during the sleep takes effect when that sleep
  // ends. The shared pointers held by value keep the snapshot and the flag alive for a detached
  // thread.
  while (!(options.stop && options.stop->load())) {
    // The request finishes before apply takes the lock, so a slow answer never holds up a frame
    // that is copying the snapshot. The repaint comes after the store, so the frame it causes can
    // find the new answer.
    count.apply(*shared, services::feed::http_get_games(options.port));
    if (options.repaint) options.repaint();
    std::this_thread::sleep_for(options.interval);
  }
}

board::BoardStyle theme() {
  board::BoardStyle s;
  s.class_colours = {toolkit::rgb(216, 45, 45),  toolkit::rgb(232, 140, 40),
                     toolkit::rgb(226, 200, 40), toolkit::rgb(160, 213, 108),
                     toolkit::rgb(70, 170, 80),  toolkit::rgb(28, 150, 140)};
  s.board = toolkit::rgb(220, 179, 92);
  s.line = toolkit::rgb(60, 42, 24);
  s.star_point = toolkit::rgb(60, 42, 24);
  s.stone_edge = toolkit::rgb(30, 30, 32);
  s.white_stone = toolkit::rgb(236, 234, 228);
  s.black_stone = toolkit::rgb(12, 12, 12);
  s.coordinate = toolkit::rgb(80, 60, 36);
  s.dark_ownership = toolkit::rgb(20, 26, 44);
  s.light_ownership = toolkit::rgb(250, 248, 238);
  s.policy = toolkit::rgb(56, 116, 232);
  s.rendering = board::StoneRendering::Worn;
  s.last_move = board::LastMoveMark::Ring;
  return s;
}

game::Board position_of(const FeedGame& game) {
  const std::size_t cells = std::size_t(game.width) * game.height;
  const bool fits = game.width >= 1 && game.height >= 1 && game.width <= MAX_SIDE &&
                    game.height <= MAX_SIDE && game.stones.size() == cells;
  if (!fits) return game::Board(held_side(game.width), held_side(game.height));
  std::vector<game::Point> black, white;
  for (std::size_t i = 0; i < cells; ++i) {
    // Row by row from the top left: on a 19 wide board index 45 is column 45 % 19 = 7, row 45 / 19
    // = 2. The casts lose nothing, as both sides are at most 52 here.
    const game::Point p{static_cast<std::uint8_t>(i % game.width),
                        static_cast<std::uint8_t>(i / game.width)};
    const char c = game.stones[i];
    // Any other character leaves its point empty.
    if (c == 'X' || c == 'x' || c == '#') black.push_back(p);
    if (c == 'O' || c == 'o') white.push_back(p);
  }
  return game::Board(game.width, game.height).with_setup({}, black, white);
}

float winrate_width(std::optional<double> winrate, float width) {
  // Tested before the clamp because std::clamp hands a NaN straight through, which would make the
  // width NaN too. In range, 0.25 of a 200 wide bar is 50, and 1.2 fills it.
  if (!winrate || !std::isfinite(*winrate)) return 0;
  return static_cast<float>(std::clamp(*winrate, 0.0, 1.0)) * width;
}

void draw_view(toolkit::Painter& painter, toolkit::Rect area, const std::optional<Snapshot>& shown,
               const ViewMetrics& m) {
  const float l = area.min.x, t = area.min.y, r = area.max.x, b = area.max.y;
  const float hh = m.heading_height, hb = m.body_height;
  const float heading = toolkit::FONT_SIZES[static_cast<std::size_t>(toolkit::FontRole::Heading)];
  const float body = toolkit::FONT_SIZES[static_cast<std::size_t>(toolkit::FontRole::Body)];
  painter.rect_filled(area, 0, BACKDROP);
  if (shown && !shown->status.empty()) {
    // The band is 24 taller than a heading line, which leaves 12 above and below it. The games
    // area starts at its lower edge, and that room is kept even when there is no status, so the
    // grid doesn't jump.
    centred_text(painter, m, {{l + 24, t + 12}, {r - 24, t + 36 + hh}}, shown->status,
                 toolkit::FontRole::Heading, heading);
  }
  const toolkit::Rect games{{l + 24, t + 36 + hh}, {r - 24, b - 24}};
  const float w = games.width(), h = games.height();
  if (shown && !shown->games.empty() && w > 0 && h > 0) {
    const std::size_t n = shown->games.size();
    // Room under each board: the bar takes 3 to 6 below it and the text 8 to hb + 12, so a body
    // line of 15 gives 27.
    const float caption = hb + 12;
    const app::screensaver::GridLayout grid = app::screensaver::grid_layout(n, w, h, caption);
    const float side = grid.side;
    const float cf = static_cast<float>(grid.columns), rf = static_cast<float>(grid.rows);
    // Gaps lie only between cells, so three columns take three sides and two gaps; half of what is
    // left over goes on each side of the grid.
    const float grid_w = (cf - 1) * app::screensaver::GRID_GAP + cf * side;
    const float grid_h = (rf - 1) * app::screensaver::GRID_GAP + rf * (caption + side);
    const float x0 = games.min.x + (w - grid_w) / 2, y0 = games.min.y + (h - grid_h) / 2;
    for (std::size_t k = 0; k < n; ++k) {
      const FeedGame& game = shown->games[k];
      // Cells fill row by row: with 3 columns, game 4 lands in column 1 of row 1. A last row that
      // isn't full stays to the left.
      const float col = static_cast<float>(k % grid.columns);
      const float row = static_cast<float>(k / grid.columns);
      const toolkit::Vec2 at{x0 + col * (side + app::screensaver::GRID_GAP),
                             y0 + row * (side + caption + app::screensaver::GRID_GAP)};
      const toolkit::Rect square{at, {at.x + side, at.y + side}};
      if (side <= 0) continue;
      const game::Board position = position_of(game);
      std::optional<game::Point> last;
      // Checked against the board really shown, whose size can differ from the announced one. A
      // last move outside it, such as column 19 on a 19 wide board, loses its mark but not the
      // board.
      if (game.last && game.last->first < position.width() && game.last->second < position.height())
        last = game::Point{game.last->first, game.last->second};
      paint_board(painter, square, position, last);
      // Painted after the stones so that it dims the whole board of a finished game; the bar and
      // caption lie below the square and keep their full brightness.
      if (game.ended) painter.rect_filled(square, 0, VEIL);
      if (game.winrate) {
        const toolkit::Rect bar{{at.x, square.max.y + 3}, {square.max.x, square.max.y + 6}};
        painter.rect_filled(bar, 0, BAR);
        const float dark = winrate_width(game.winrate, side);
        if (dark > 0) painter.rect_filled({bar.min, {bar.min.x + dark, bar.max.y}}, 0, BAR_FILL);
      }
      std::string text = game.label;
      if (game.result) text += "  " + *game.result;
      centred_text(painter, m, {{at.x, square.max.y + 8}, {square.max.x, square.max.y + hb + 12}},
                   text, toolkit::FontRole::Body, body);
    }
    return;
  }
  // No game: an empty board, and the feed's message under it.
  const float side = std::max(0.0F, 0.8F * std::min(w, h - (hh + 24)));
  const toolkit::Vec2 at{games.min.x + (w - side) / 2, games.min.y + 24};
  if (side > 0) paint_board(painter, {at, {at.x + side, at.y + side}}, game::Board(19, 19), {});
  if (shown && shown->message) {
    centred_text(painter, m,
                 {{games.min.x, at.y + side + 12}, {games.max.x, at.y + side + hh + 36}},
                 *shown->message, toolkit::FontRole::Heading, heading);
  }
}

}  // namespace tavro::ui::screensaver
