// The coach request made from the open game and the analysis stored beside it.
#include <algorithm>
#include <memory>

#include "game/board.h"
#include "game/game.h"
#include "game/rules.h"
#include "review/analysis.h"
#include "services/coach.h"

namespace tavro::services::coach {
namespace {

std::string color_text(game::Color c) { return c == game::Color::Black ? "B" : "W"; }

// The height is needed because GTP numbers rows upwards from the bottom edge, while the board's y
// counts from row 0.
ColoredMove colored_move(const game::Move& m, std::uint8_t height) {
  return {color_text(m.color), game::Point::gtp_name_opt(m.point, height)};
}

// The pass is tested first, as it has no coordinates to name.
std::string vertex_text(const review::Vertex& v, std::uint8_t height) {
  if (v.is_pass()) return "pass";
  return game::Point::gtp_name(v.x, v.y, height);
}

// Gives one string per row, each w characters long, with row 0 first. The cells are row-major: on
// a board 19 wide, x = 3 and y = 2 is cell 2 * 19 + 3 = 41.
std::vector<std::string> rows_of(const game::Board& board) {
  const std::uint8_t w = board.width();
  const std::uint8_t h = board.height();
  const auto cells = board.cells();
  std::vector<std::string> rows;
  rows.reserve(h);
  for (std::uint8_t y = 0; y < h; ++y) {
    std::string row(w, '.');
    for (std::uint8_t x = 0; x < w; ++x) {
      const std::uint8_t c = cells[std::size_t(y) * w + x];
      row[x] = c == 1 ? 'X' : c == 2 ? 'O' : '.';
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

// The order of the initialisers matters: Black's captures come first, then White's.
CoachCaptures captures_of(const game::Board& board) {
  return {board.captures(game::Color::Black), board.captures(game::Color::White)};
}

}  // namespace

// Copies the stored analysis of one position into the request's own form, with moves turned into
// text. The caller must expect an empty result and treat it like a position that has no entry.
std::optional<CoachAnalysis> coach_analysis(const review::NodeAnalysis& analysis,
                                            std::uint8_t width, std::uint8_t height) {
  // An entry without the engine's summary is a placeholder, not an analysed position.
  if (!analysis.root) return std::nullopt;
  CoachAnalysis out;
  out.visits = analysis.root->visits;
  out.winrate = analysis.root->winrate;
  out.score_lead = analysis.root->score_lead;
  out.score_stdev = analysis.root->score_stdev;
  out.ownership = analysis.ownership;
  out.policy = analysis.policy;
  out.complete = analysis.completed;
  // The candidates go out in the order ranked_candidates gives them, while the order field of each
  // is copied as stored. The list holds pointers, so each candidate is copied out field by field.
  const auto ranked = review::ranked_candidates(analysis);
  out.candidates.reserve(ranked.size());
  for (const review::Candidate* c : ranked) {
    CoachCandidate cc;
    cc.move = vertex_text(c->move, height);
    cc.visits = c->visits;
    cc.winrate = c->winrate;
    cc.score_lead = c->score_lead;
    cc.prior = c->prior;
    cc.order = c->order;
    // Caps the variation at its first 24 moves: one of 40 is cut to 24, one of 10 is kept whole.
    const std::size_t n = std::min<std::size_t>(c->pv.size(), 24);
    cc.pv.reserve(n);
    for (std::size_t i = 0; i < n; ++i) cc.pv.push_back(vertex_text(c->pv[i], height));
    out.candidates.push_back(std::move(cc));
  }
  (void)width;
  return out;
}

// Gathers what the coach needs about one node: the game's settings, the moves leading to it, the
// position there and one move earlier, and the stored analyses. Whatever is not in the store
// leaves its part of the request empty, so a request can be built before any analysis exists.
CoachRequest build_request(const game::Game& game, const game::NodeKey& node, std::string language,
                           const review::AnalysisStore& store,
                           const std::vector<std::vector<std::string>>& lines) {
  const std::uint8_t w = game.width();
  const std::uint8_t h = game.height();
  CoachRequest r;
  r.language = std::move(language);
  r.width = w;
  r.height = h;
  r.komi = game.komi();
  r.rules = game::KataRules::sgf_name(game.rules());
  r.handicap = game.handicap();
  const game::GameInfo info = game.info();
  r.black_rank = info.black_rank;
  r.white_rank = info.white_rank;

  const game::Node& n = game.node(node);
  r.move_number = n.move_number;
  // A node without a move adds nothing, so moves can be shorter than the path.
  for (const game::NodeKey& k : game.path_from_root(node)) {
    if (const auto& m = game.node(k).move) r.moves.push_back(colored_move(*m, h));
  }
  r.to_play = color_text(game.to_play(node));

  const auto board = game.board_at(node);
  r.board = rows_of(*board);
  r.captures = captures_of(*board);
  if (const auto ko = board->ko()) r.ko = ko->gtp_name(h);
  if (n.move) r.last_move = colored_move(*n.move, h);

  const std::optional<game::NodeKey> parent = game.parent(node);
  // Without a parent, before, before_captures, previous_move and parent stay at their defaults.
  if (parent) {
    const auto before = game.board_at(*parent);
    r.before = rows_of(*before);
    r.before_captures = captures_of(*before);
    if (const auto& pm = game.node(*parent).move) r.previous_move = colored_move(*pm, h);
  }

  // current ends up empty both when the node has no entry and when its entry has no root summary.
  if (const auto it = store.analyses.find(node); it != store.analyses.end())
    r.current = coach_analysis(it->second, w, h);
  if (parent) {
    if (const auto it = store.analyses.find(*parent); it != store.analyses.end()) {
      r.parent = coach_analysis(it->second, w, h);
    }
  }

  // Explorations are stored under the node first, then under the sequence of moves tried from it.
  const auto explored = store.explored.find(node);
  if (explored != store.explored.end()) {
    std::vector<review::Vertex> moves;
    for (const auto& line : lines) {
      moves.clear();
      // An empty line counts as unreadable from the start, so it is never looked up. One vertex
      // that does not parse drops its line but leaves the other lines alone.
      bool readable = !line.empty();
      for (const std::string& text : line) {
        const auto v = review::Vertex::from_gtp(text, w, h);
        if (!v) {
          readable = false;
          break;
        }
        moves.push_back(*v);
      }
      if (!readable) continue;
      // The whole sequence is the key, so the line D4 Q16 finds only an entry for those two moves
      // in that order, not one for D4 alone.
      const auto found = explored->second.find(moves);
      if (found == explored->second.end()) continue;
      auto a = coach_analysis(found->second, w, h);
      // Lines without a usable analysis are skipped, so explorations keeps the order of lines but
      // can be shorter, and positions in the two do not correspond.
      if (!a) continue;
      CoachExploration e;
      e.line.reserve(moves.size());
      // Written as the board names them, whatever case the plan used.
      for (const review::Vertex& v : moves) e.line.push_back(vertex_text(v, h));
      e.analysis = std::move(*a);
      r.explorations.push_back(std::move(e));
    }
  }
  return r;
}

}  // namespace tavro::services::coach
