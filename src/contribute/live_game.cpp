/*
 * Rebuilds self-play games as trees from the engine's reports and stores the analysis of each
 * turn. A report can be worked out ahead by ReportPreparer::prepare, which plays its moves on a
 * position of its own, and then linked in by LiveGame::apply; without prepared work that fits,
 * apply parses and plays the report itself. Both count alike: a report of turn t holds t earlier
 * moves and one chosen move, so the game has t + 1 moves after it. Preparation moves the followed
 * position on, so a game's reports have to be prepared in turn order. The live_games functions
 * manage the list of games and hand out pointers into it.
 */
#include "contribute/live_game.h"

#include <algorithm>

#include "game/command.h"
#include "sgf/game_from_record.h"

namespace tavro::contribute {

std::optional<game::Color> report_color(std::string_view text) {
  if (text == "B" || text == "b") return game::Color::Black;
  if (text == "W" || text == "w") return game::Color::White;
  return std::nullopt;
}

// Gives none for an unknown colour and for a vertex that is neither a pass nor a point on this
// board.
std::optional<game::Move> report_move(const engine::Stone& stone, std::uint8_t width,
                                      std::uint8_t height) {
  auto color = report_color(stone.player);
  if (!color) return std::nullopt;
  auto v = game::Move::from_gtp(stone.vertex, width, height);
  if (v.is_pass()) return game::Move::pass(*color);
  if (v.is_point()) return game::Move::play(*color, v.point);
  return std::nullopt;
}

engine::AnalysisResponse LiveGame::turn_analysis(const SelfplayMove& report) {
  engine::AnalysisResponse r;
  r.turn_number = report.turn_number;
  r.root_info = report.root_info;
  r.move_infos = report.move_infos;
  r.ownership = report.ownership;
  r.policy = report.policy;
  return r;
}

// Moves the large parts out instead of copying them, so the report's analysis cannot be read
// afterwards; its moves and names are left alone.
engine::AnalysisResponse LiveGame::turn_analysis(SelfplayMove&& report) {
  engine::AnalysisResponse r;
  r.turn_number = report.turn_number;
  r.root_info = std::move(report.root_info);
  r.move_infos = std::move(report.move_infos);
  r.ownership = std::move(report.ownership);
  r.policy = std::move(report.policy);
  return r;
}

// Tries the move under the rules first and falls back to a node holding just the B or W property.
// The fallback keeps one node per move; if a refused move were left out, every later turn number
// would point at the wrong node.
std::optional<game::NodeKey> LiveGame::play(game::Game& g, game::NodeKey parent,
                                            const game::Move& move) {
  if (auto played = g.apply(game::PlayMove{parent, move.color, move.point})) return played->show;
  game::PropertyList bare{
      {move.color == game::Color::Black ? "B" : "W", {game::Move::to_sgf_value(move.point)}}};
  if (auto added = g.apply(game::AddNode{parent, std::move(bare)})) return added->show;
  return std::nullopt;
}

std::optional<game::NodeKey> LiveGame::play(game::Game& g, game::NodeKey parent,
                                            const game::Move& move, game::PreparedMove prepared) {
  // `prepared` is used up here, which is why the plain move is passed as well: the fallback node
  // is built from it.
  if (auto played = g.play_prepared(parent, std::move(prepared))) return played->show;
  game::PropertyList bare{
      {move.color == game::Color::Black ? "B" : "W", {game::Move::to_sgf_value(move.point)}}};
  if (auto added = g.apply(game::AddNode{parent, std::move(bare)})) return added->show;
  return std::nullopt;
}

std::optional<LiveGame> LiveGame::create(SelfplayMove report) {
  const auto w = report.board_x_size, h = report.board_y_size;
  if (w < 2 || w > 25 || h < 2 || h > 25) return std::nullopt;
  LiveGame live(
      game::Game::create(w, h, game::RuleSet::from_custom(report.rules.rules), report.rules.komi));
  // Room for a long game, taken where the game is built (off the interface thread as a rule).
  const std::size_t room = static_cast<std::size_t>(w) * h * 3 / 2 + 2;
  // One and a half times the number of points, plus 2: on 19 by 19 that is 1083 / 2 = 541, plus 2,
  // so 543.
  live.game.reserve(room);
  live.line.reserve(room);
  const auto root = live.game.root();
  std::vector<game::SetupItem> setup;
  for (const auto& s : report.initial_stones) {
    auto m = report_move(s, w, h);
    // A setup stone needs a point, so a pass among the initial stones refuses the whole report.
    if (!m || !m->point) return std::nullopt;
    setup.push_back({*m->point, m->color == game::Color::Black ? game::StoneKind::Black
                                                               : game::StoneKind::White});
  }
  if (!live.game.apply(game::SetProperty{root, "PB", {report.black_player}})) return std::nullopt;
  if (!live.game.apply(game::SetProperty{root, "PW", {report.white_player}})) return std::nullopt;
  if (!setup.empty() && !live.game.apply(game::SetStones{root, std::move(setup)}))
    return std::nullopt;
  // The side to move is written only for White; any other text leaves the root without PL.
  if ((report.initial_player == "W" || report.initial_player == "w") &&
      !live.game.apply(game::SetProperty{root, "PL", {"W"}}))
    return std::nullopt;
  // These copies have to be made before the report is moved into apply below.
  live.id = report.game_id;
  live.black = report.black_player;
  live.white = report.white_player;
  live.rating = report.black_player != report.white_player;
  // The root has to be in the line before apply runs, since moves_played subtracts one from its
  // size and would wrap on an empty line.
  live.line = {live.game.root()};
  // The first report may come from the middle of a game: with turn 5 and no moves in the tree yet,
  // apply plays the five earlier moves and then the chosen one.
  if (!live.apply(std::move(report))) return std::nullopt;
  return live;
}

// Compares the report's turn t with the c moves in the tree. With c = 10, turn 10 adds the chosen
// move alone, turn 12 adds moves[10], moves[11] and the chosen move, and turn 9 is already played,
// so at most its analysis is stored.
std::optional<LiveGame::Added> LiveGame::apply(SelfplayMove report, PreparedReport* prepared) {
  const std::uint32_t t = report.turn_number;
  const std::size_t c = moves_played();
  // The turn's answer: the prepared one when there is one (built from this very report).
  auto take_answer = [&] {
    // Call it once at most, since it moves the answer out. The prepared answer is taken even when
    // the prepared moves do not fit, because it depends on the report alone and not on the tree.
    if (prepared && !prepared->analysis.empty()) return std::move(prepared->analysis.mapped());
    return turn_analysis(std::move(report));
  };
  // Only the latest turn keeps its ownership and policy maps.
  auto drop_older_maps = [&] {
    // Has to run before turn t is stored; afterwards the last entry would be t itself and nothing
    // would be cleared. Looking at the last entry is enough, as earlier ones lost their maps when
    // a later turn came in.
    if (!analyses.empty() && analyses.rbegin()->first < t) {
      auto& previous = analyses.rbegin()->second;
      previous.ownership.reset();
      previous.policy.reset();
    }
  };
  if (t < c) {
    if (!analyses.contains(t)) {
      auto answer = take_answer();
      // A late answer behind a stored later turn is not the latest, so it goes in without its
      // maps.
      if (!analyses.empty() && analyses.rbegin()->first > t) {
        answer.ownership.reset();
        answer.policy.reset();
      }
      analyses.emplace(t, std::move(answer));
    }
    // None means here that no move was added; the analysis may well have been stored.
    return std::nullopt;
  }
  // The prepared moves are usable only if the tree still has as many moves as when they were
  // prepared and they lead exactly to turn t: from 10 with t = 12 there must be three. Otherwise
  // the report is worked out again below. Widening t before adding 1 keeps the sum from wrapping
  // at 32 bits where size_t is wider.
  if (prepared && prepared->from == c && prepared->played.size() == prepared->moves.size() &&
      c + prepared->moves.size() == static_cast<std::size_t>(t) + 1 &&
      !prepared->analysis.empty() && prepared->analysis.key() == t) {
    for (std::size_t k = 0; k < prepared->moves.size(); ++k) {
      auto key = play(game, line.back(), prepared->moves[k], std::move(prepared->played[k]));
      if (!key) return std::nullopt;
      // Pushed at once because the next move needs this node as its parent, and so that
      // moves_played agrees with the tree even if a later move fails.
      line.push_back(*key);
    }
    drop_older_maps();
    // The prepared entry goes in as it is: no new memory here.
    if (auto it = analyses.find(t); it != analyses.end()) {
      it->second = std::move(prepared->analysis.mapped());
    } else {
      analyses.insert(std::move(prepared->analysis));
    }
    return Added{std::move(prepared->moves), c};
  }
  // With fewer than t earlier moves the report cannot fill the gap up to its turn.
  if (report.moves.size() < t) return std::nullopt;
  const auto w = game.width(), h = game.height();
  std::vector<game::Move> parsed;
  parsed.reserve(t - c + 1);
  // All stones are parsed before the first is played, so an unreadable one leaves the tree
  // untouched. Moves before index c are taken as already present and are not compared.
  for (std::size_t i = c; i < t; ++i) {
    auto m = report_move(report.moves[i], w, h);
    if (!m) return std::nullopt;
    parsed.push_back(*m);
  }
  auto chosen = report_move(report.move, w, h);
  if (!chosen) return std::nullopt;
  parsed.push_back(*chosen);
  for (const auto& m : parsed) {
    auto key = play(game, line.back(), m);
    if (!key) return std::nullopt;
    line.push_back(*key);
  }
  drop_older_maps();
  analyses.insert_or_assign(t, take_answer());
  return Added{std::move(parsed), c};
}

void ReportPreparer::follow(const LiveGame& live) {
  // Makes room before the insertion by a linear search for the smallest `used`, a counter that
  // grows with each report and so orders the games by last use.
  if (followed_.size() >= GAMES_KEPT) {
    auto oldest = followed_.begin();
    for (auto it = followed_.begin(); it != followed_.end(); ++it)
      if (it->second.used < oldest->second.used) oldest = it;
    followed_.erase(oldest);
  }
  Followed f;
  f.position = live.game.board_at(live.line.back());
  // The hashes are gathered only for rules that look back at earlier positions; otherwise the set
  // stays empty.
  if (live.game.rules().uses_superko()) f.line = live.game.line_hashes(live.line.back());
  f.moves = live.moves_played();
  f.width = live.game.width();
  f.height = live.game.height();
  f.rules = live.game.rules();
  f.used = ++uses_;
  followed_.insert_or_assign(live.id, std::move(f));
}

ReportPreparer::Prepared ReportPreparer::prepare(const SelfplayMove& report) {
  if (!ids_.contains(report.game_id)) {
    auto created = LiveGame::create(report);
    if (!created) return {};
    // After clearing, the next report of a running game counts as a new id; its game is built
    // again and follow replaces the old entry.
    if (ids_.size() >= IDS_KEPT) ids_.clear();
    ids_.insert(report.game_id);
    // Has to come before the move in the return below, which empties *created.
    follow(*created);
    return {std::make_shared<LiveGame>(std::move(*created)), nullptr};
  }
  auto it = followed_.find(report.game_id);
  // The id is known but its game was dropped from followed_, so the empty answer leaves all the
  // work to LiveGame::apply.
  if (it == followed_.end()) return {};
  auto& f = it->second;
  f.used = ++uses_;
  const std::uint32_t t = report.turn_number;
  // A report about a turn already played, or one the game cannot take: the interface thread
  // deals with it as it is.
  if (t < f.moves || report.moves.size() < t) return {};
  auto out = std::make_shared<PreparedReport>();
  out->from = f.moves;
  out->moves.reserve(t - f.moves + 1);
  // A stone that cannot be read returns before f.position or f.moves change, so the followed game
  // still stands at its last good turn.
  for (std::size_t i = f.moves; i < t; ++i) {
    auto m = report_move(report.moves[i], f.width, f.height);
    if (!m) return {};
    out->moves.push_back(*m);
  }
  auto chosen = report_move(report.move, f.width, f.height);
  if (!chosen) return {};
  out->moves.push_back(*chosen);
  // A named empty set lets the conditional below yield a reference in both cases, so the hashes
  // are not copied for every move.
  static const game::PositionHashes no_hashes;
  const bool tracking = f.rules.uses_superko();
  out->played.reserve(out->moves.size());
  for (const auto& m : out->moves) {
    auto played = game::PreparedMove::make(f.position, m.color, m.point, f.rules,
                                           tracking ? f.line : no_hashes);
    // A move the rules refuse goes into the tree as a bare node, whose position is the stone
    // forced onto the board.
    f.position =
        played.after
            ? played.after
            : std::make_shared<const game::Board>(f.position->play_forced(m.color, *m.point));
    // Inserted after the move is made, so that each move is checked against earlier positions and
    // not against its own result.
    if (tracking) f.line.insert(f.position->hash());
    out->played.push_back(std::move(played));
  }
  f.moves = static_cast<std::size_t>(t) + 1;
  // A short-lived map serves only to allocate the entry; extract takes its node out, and apply can
  // hang it into the game's own map without allocating.
  Analyses one;
  out->analysis = one.extract(one.emplace(t, LiveGame::turn_analysis(report)).first);
  return {nullptr, std::move(out)};
}

// Copies by writing the game as a record and reading it back. A main line of another length would
// no longer match `line` and the turn numbers, so it gives none.
std::optional<game::Game> LiveGame::snapshot_game() const {
  auto copy = sgf::game_from_record::from_sgf_as_is(game.prepare_for_save());
  if (!copy) return std::nullopt;
  if (copy->main_line().size() != line.size()) return std::nullopt;
  return std::move(*copy);
}

// Turns without a stored answer are skipped: 3 to 6 with only 3 and 5 stored gives two pairs. The
// pointers stay valid while their entries remain in the map; inserting other turns does not move
// them.
std::vector<std::pair<std::uint32_t, const engine::AnalysisResponse*>> LiveGame::analyses_between(
    std::uint32_t first, std::uint32_t end) const {
  std::vector<std::pair<std::uint32_t, const engine::AnalysisResponse*>> out;
  for (auto it = analyses.lower_bound(first); it != analyses.end() && it->first < end; ++it)
    out.emplace_back(it->first, &it->second);
  return out;
}

namespace live_games {

// The pointer is good only until the list grows or is pruned, as both can move its elements.
LiveGame* find(std::vector<LiveGame>& games, std::string_view id) {
  for (auto& g : games)
    if (g.id == id) return &g;
  return nullptr;
}

void prune(std::vector<LiveGame>& games) {
  std::stable_partition(games.begin(), games.end(),
                        [](const LiveGame& g) { return g.in_progress(); });
  const auto running = count_in_progress(games);
  // With 3 games running and 10 ended, erasing starts at index 11 and drops the last 2. The
  // partition has to come first, or running games could lie in the erased range.
  if (games.size() > running + MAX_FINISHED_GAMES)
    games.erase(games.begin() + static_cast<std::ptrdiff_t>(running + MAX_FINISHED_GAMES),
                games.end());
}

LiveGame* oldest_in_progress(std::vector<LiveGame>& games) {
  LiveGame* best = nullptr;
  for (auto& g : games)
    if (g.in_progress() && (!best || g.last_seen < best->last_seen)) best = &g;
  return best;
}

std::size_t count_in_progress(const std::vector<LiveGame>& games) {
  return static_cast<std::size_t>(
      std::count_if(games.begin(), games.end(), [](const LiveGame& g) { return g.in_progress(); }));
}

}  // namespace live_games

}  // namespace tavro::contribute
