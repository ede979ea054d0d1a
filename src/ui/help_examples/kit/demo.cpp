/*
 * Writes a short 9x9 game as SGF text, loads it and gives its positions an analysis computed from
 * the tables below. sample_game parses the output of sample_text, collects the main line and the
 * variation, pairs their nodes with scores and runs analyse on each pair. The score list has to be
 * complete before the first analysis, since analyse looks up the score of the move played next.
 * Scores are Black's lead throughout; only losses are counted for the side to move.
 */
#include "ui/help_examples/kit/demo.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string_view>

#include "base/log.h"
#include "i18n/localizer.h"
#include "sgf/game_from_record.h"
#include "sgf/parser.h"
#include "ui/help_examples/kit/games.h"

namespace tavro::ui::help_examples::demo {

namespace {

using game::NodeKey;
using game::Point;

constexpr std::string_view BLACK_NAME = kit::SAMPLE_NAMES[0];
constexpr std::string_view WHITE_NAME = kit::SAMPLE_NAMES[1];
// Black has the even places. analyse and sample_text refer to positions in this list by number (9,
// 14, 19 and others), so inserting or dropping a move shifts comments, fork and suggestions off
// their positions.
constexpr std::array<std::string_view, 24> MAIN_MOVES{
    "ee", "gc", "gd", "hd", "fc", "gb", "he", "ce", "cd", "dd", "dc", "de",
    "bd", "bf", "eg", "cg", "dg", "dh", "eh", "ch", "fb", "ic", "ie", "hb"};
constexpr std::array<std::string_view, 3> VARIATION_MOVES{"df", "cf", "eg"};
// Entry k is the score after k moves, so there is one entry more than moves. The step between
// neighbours is what the move cost: 4.0 to -3.1 makes Black's move 15 lose 7.1 points.
constexpr std::array<double, 25> MAIN_SCORES{0.4,  0.6,  0.5,  0.8,  0.3,  0.9,  1.1,  1.3,  1.0,
                                             1.2,  4.6,  4.3,  4.7,  4.2,  4.0,  -3.1, -2.9, -2.4,
                                             -0.4, -2.2, 10.6, 10.9, 10.4, 10.6, 10.5};
constexpr std::array<double, 3> VARIATION_SCORES{4.3, 4.5, 4.4};
// By candidate rank, best first; the seven add up to the 500 visits analyse gives the root.
constexpr std::array<std::uint32_t, 7> VISITS{262, 104, 58, 34, 22, 12, 8};
constexpr std::array<double, 7> PRIORS{0.41, 0.19, 0.11, 0.07, 0.04, 0.02, 0.01};
constexpr std::size_t PV_MORE = 4;

// A translated text as an SGF value: backslashes and closing brackets escaped.
std::string value_of(std::string_view message) {
  const std::string text = i18n::tr(message);
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    // An unescaped ] would end the property value early, and a lone backslash would swallow the
    // character after it, so such a translation could spoil the record.
    if (c == '\\' || c == ']') out.push_back('\\');
    out.push_back(c);
  }
  return out;
}

Point point_of(std::string_view two) {
  return {static_cast<std::uint8_t>(two[0] - 'a'), static_cast<std::uint8_t>(two[1] - 'a')};
}

struct Scored {
  NodeKey node;
  double score = 0;
  std::size_t number = 0;
  bool main = false;
};

std::optional<double> score_of(NodeKey key, const std::vector<Scored>& scored) {
  for (const Scored& s : scored) {
    if (s.node == key) return s.score;
  }
  return std::nullopt;
}

// The empty points off the first line, nearest to `anchor` first, then by row, then by column.
std::vector<Point> nearest_empty(const game::Board& board, Point anchor) {
  std::vector<Point> out;
  const int w = board.width(), h = board.height();
  for (int y = 1; y + 1 < h; ++y) {
    for (int x = 1; x + 1 < w; ++x) {
      const Point p{static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y)};
      if (board.at(p) == 0) out.push_back(p);
    }
  }
  const auto d2 = [&](Point p) {
    const int dx = p.x - anchor.x, dy = p.y - anchor.y;
    return dx * dx + dy * dy;
  };
  // Row and column settle equal distances, so the order does not depend on the sort and figures
  // stay the same.
  std::stable_sort(out.begin(), out.end(), [&](Point a, Point b) {
    if (d2(a) != d2(b)) return d2(a) < d2(b);
    if (a.y != b.y) return a.y < b.y;
    return a.x < b.x;
  });
  return out;
}

tavro::review::Vertex vertex_of(const std::optional<Point>& p) {
  return p ? tavro::review::Vertex::at(p->x, p->y) : tavro::review::Vertex::pass();
}

// Runs from -1 for White to 1 for Black. A stone weighs 1 on its own point and about 0.68 one step
// away; the score shifts every point alike, a lead of 10.5 adding 0.875 before tanh.
float black_ownership(const game::Board& board, std::uint8_t x, std::uint8_t y, double s) {
  float sum = 0.0F;
  for (std::uint8_t sy = 0; sy < board.height(); ++sy) {
    for (std::uint8_t sx = 0; sx < board.width(); ++sx) {
      const std::uint8_t cell = board.at({sx, sy});
      if (cell == 0) continue;
      const float w = cell == game::cell_value(game::Color::Black) ? 1.0F : -1.0F;
      const float dx = static_cast<float>(sx) - static_cast<float>(x);
      const float dy = static_cast<float>(sy) - static_cast<float>(y);
      sum += w * std::exp(-(dx * dx + dy * dy) / 2.6F);
    }
  }
  return std::tanh(1.3F * sum + static_cast<float>(s / 12.0));
}

tavro::review::NodeAnalysis analyse(const Demo& demo, const Scored& at,
                                    const std::vector<Scored>& all) {
  const game::Game& g = demo.game;
  const game::Node& node = g.node(at.node);
  const double s = at.score;
  const std::size_t n = at.number;
  // Turns Black's score to the side to move. After 9 moves White is to play and the score goes
  // from 1.2 to 4.6, so the loss is (1.2 - 4.6) * -1 = 3.4.
  const double sigma = g.to_play(at.node) == game::Color::White ? -1.0 : 1.0;
  const std::shared_ptr<const game::Board> board = g.board_at(at.node);
  const std::uint8_t w = g.width(), h = g.height();
  const Point centre{static_cast<std::uint8_t>(w / 2), static_cast<std::uint8_t>(h / 2)};
  const Point anchor = node.move && node.move->point ? *node.move->point : centre;

  struct Entry {
    std::optional<Point> point;
    double loss = 0;
  };
  std::vector<Entry> list;
  std::optional<Point> suggestion;
  // Better moves for the three commented mistakes. Their loss of -0.1 ranks them above the played
  // moves, which lose 3.4, 7.1 and 12.8 there.
  if (at.main) {
    if (n == 9) suggestion = point_of("cc");
    if (n == 14) suggestion = point_of("df");
    if (n == 19) suggestion = point_of("fh");
  }
  if (suggestion) list.push_back({suggestion, -0.1});
  std::optional<Entry> played;
  // The first child continues the main line, so at the fork this is eg and not the variation's df.
  // A line's last node has no played move.
  if (!node.children.empty()) {
    const NodeKey child = node.children.front();
    const game::Node& c = g.node(child);
    if (c.move) {
      const std::optional<double> sc = score_of(child, all);
      if (sc) played = Entry{c.move->point, (s - *sc) * sigma};
    }
  }
  if (played) list.push_back(*played);

  std::vector<double> fillers;
  // The played move has a loss of (10.9 - 10.4) * -1 = -0.5 here, and these fillers leave it well
  // ahead of the rest.
  if (at.main && n == 21) {
    fillers = {3.4, 4.8, 6.1};
  } else if (suggestion) {
    fillers = {1.1, 2.4};
  } else {
    fillers = {0.7, 1.6, 2.9, 4.4};
  }
  const std::vector<Point> free = nearest_empty(*board, anchor);
  std::size_t next = 0;
  for (double loss : fillers) {
    // Passes over points that already have an entry, so no move is listed twice; a played pass
    // matches no point.
    while (next < free.size() &&
           ((suggestion && free[next] == *suggestion) || (played && played->point == free[next])))
      ++next;
    if (next >= free.size()) break;
    list.push_back({free[next++], loss});
  }
  std::stable_sort(list.begin(), list.end(),
                   [](const Entry& a, const Entry& b) { return a.loss < b.loss; });

  tavro::review::NodeAnalysis a;
  for (std::size_t r = 0; r < list.size(); ++r) {
    const Entry& e = list[r];
    tavro::review::Candidate c;
    c.move = vertex_of(e.point);
    c.order = static_cast<std::uint32_t>(r);
    c.visits = VISITS[std::min<std::size_t>(r, 6)];
    c.prior = PRIORS[std::min<std::size_t>(r, 6)];
    // Turns the loss back into Black's lead; for the played move that is the child's own score, as
    // in 1.2 - 3.4 * -1 = 4.6.
    c.score_lead = s - e.loss * sigma;
    c.winrate = 1.0 / (1.0 + std::exp(-c.score_lead / 3.5));
    c.pv.push_back(c.move);
    std::optional<NodeKey> same;
    // A move already in the tree takes its line from there by first children: at the fork, df
    // gives df, cf, eg and stops where the variation ends.
    for (NodeKey child : node.children) {
      const game::Node& cn = g.node(child);
      if (cn.move && cn.move->point == e.point) {
        same = child;
        break;
      }
    }
    if (same) {
      std::optional<NodeKey> k = g.first_child(*same);
      while (k && c.pv.size() < 1 + PV_MORE) {
        const game::Node& kn = g.node(*k);
        if (kn.move) c.pv.push_back(vertex_of(kn.move->point));
        k = g.first_child(*k);
      }
    } else {
      const Point from = e.point ? *e.point : anchor;
      for (Point p : nearest_empty(*board, from)) {
        if (c.pv.size() >= 1 + PV_MORE) break;
        if (e.point && p == *e.point) continue;
        c.pv.push_back(tavro::review::Vertex::at(p.x, p.y));
      }
    }
    a.candidates.emplace(c.move, std::move(c));
  }

  tavro::review::RootInfo root;
  root.visits = 500;
  root.score_lead = s;
  root.winrate = 1.0 / (1.0 + std::exp(-s / 3.5));
  // Falls from 9.0 at the root to 2.56 after 23 moves; after 24 the formula gives 2.28 and the
  // floor of 2.5 holds.
  root.score_stdev = std::max(9.0 - 0.28 * static_cast<double>(n), 2.5);
  root.current_player = sigma < 0 ? "W" : "B";
  a.root = root;
  a.visits_requested = 500;

  std::vector<float> ownership(static_cast<std::size_t>(w) * h);
  for (std::uint8_t y = 0; y < h; ++y) {
    for (std::uint8_t x = 0; x < w; ++x) {
      // The four by four corner at the upper right counts as Black's from move 20 on, whatever
      // stones stand there.
      const bool corner = at.main && n >= 20 && y < 4 && x >= 5;
      ownership[static_cast<std::size_t>(y) * w + x] =
          corner ? 0.92F : black_ownership(*board, x, y, s);
    }
  }
  a.ownership = std::move(ownership);
  // One slot for each point and a last one for a pass, which stays 0 because the loop below skips
  // moves without a point.
  std::vector<float> policy(static_cast<std::size_t>(w) * h + 1, 0.002F);
  policy.back() = 0.0F;
  for (const auto& [move, c] : a.candidates) {
    if (move.present) policy[move.index(w, h)] = static_cast<float>(c.prior.value_or(0));
  }
  a.policy = std::move(policy);
  a.completed = true;
  a.origin = tavro::review::AnalysisOrigin::Engine;
  return a;
}

}  // namespace

std::string sample_text() {
  // The names go in unescaped, so they must hold no ] or backslash.
  std::string text = fmt::format("(;GM[1]FF[4]SZ[9]KM[7]RU[Japanese]PB[{}]PW[{}]RE[B+10.5]",
                                 BLACK_NAME, WHITE_NAME);
  for (std::size_t i = 0; i < MAIN_MOVES.size(); ++i) {
    // Forks after 14 moves. The main line goes on in the first branch, which makes the variation
    // the second child, where sample_game looks for it.
    if (i == 14) text += "(";
    text += fmt::format(";{}[{}]", i % 2 == 0 ? "B" : "W", MAIN_MOVES[i]);
    if (i == 9) text += fmt::format("C[{}]", value_of("help-demo-comment-slow"));
    if (i == 14)
      text += fmt::format("N[{}]C[{}]", value_of("help-demo-title-turning-point"),
                          value_of("help-demo-comment-turning-point"));
    if (i == 19) text += fmt::format("C[{}]", value_of("help-demo-comment-blunder"));
  }
  text += ")(";
  for (std::size_t i = 0; i < VARIATION_MOVES.size(); ++i) {
    text += fmt::format(";{}[{}]", i % 2 == 0 ? "B" : "W", VARIATION_MOVES[i]);
    if (i == 0) text += fmt::format("N[{}]", value_of("help-demo-title-better"));
  }
  text += "))";
  return text;
}

Demo sample_game() {
  const std::string text = sample_text();
  auto parsed = sgf::parse(text);
  if (!parsed) TAVRO_FATAL("the sample game parses");
  auto loaded = sgf::game_from_record::load_sgf(parsed->games.front());
  if (!loaded) TAVRO_FATAL("the sample game loads");
  Demo demo{std::move(*loaded), {}, {}, {}};
  demo.main_line = demo.game.main_line();
  if (demo.main_line.size() > 14) {
    const game::Node& fork = demo.game.node(demo.main_line[14]);
    if (fork.children.size() > 1) {
      std::optional<NodeKey> k = fork.children[1];
      while (k) {
        demo.variation.push_back(*k);
        k = demo.game.first_child(*k);
      }
    }
  }
  std::vector<Scored> scored;
  for (std::size_t k = 0; k < std::min(demo.main_line.size(), MAIN_SCORES.size()); ++k)
    scored.push_back({demo.main_line[k], MAIN_SCORES[k], k, true});
  for (std::size_t k = 0; k < std::min(demo.variation.size(), VARIATION_SCORES.size()); ++k)
    scored.push_back({demo.variation[k], VARIATION_SCORES[k], 15 + k, false});
  for (const Scored& s : scored) demo.analysis.analyses[s.node] = analyse(demo, s, scored);
  return demo;
}

NodeKey node_at_step(const Demo& demo, std::size_t step) {
  // On an empty list size() - 1 below would wrap around to a huge index.
  if (demo.main_line.empty()) TAVRO_FATAL("the sample game has a root");
  return demo.main_line[std::min(step, demo.main_line.size() - 1)];
}

}  // namespace tavro::ui::help_examples::demo
