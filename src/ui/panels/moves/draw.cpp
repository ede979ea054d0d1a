// The Moves area: every move of the line the board is on with its figures. The rows and their
// widths are kept between frames and rebuilt only on a change; the panel reports a click, which
// this body carries out.
#include "ui/panels/moves/draw.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <span>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "app/findings/findings.h"
#include "i18n/coordinates.h"
#include "i18n/localizer.h"
#include "i18n/units.h"
#include "review/line_places.h"
#include "review/report.h"
#include "ui/board/style.h"
#include "ui/panels/kit/area_menu.h"
#include "ui/panels/kit/line_builds.h"
#include "ui/panels/moves/moves.h"
#include "ui/panels/moves/state.h"
#include "ui/review_panels/shape_help_rules.h"
#include "ui/toolkit/imm.h"

namespace tavro::ui::panels::moves {

namespace {
using moves::MoveRow;

std::string point_name(i18n::coordinates::CoordinateStyle style, const review::Vertex& v,
                       std::uint32_t height) {
  if (v.is_pass()) return i18n::tr("units-pass");
  return i18n::coordinates::vertex_name(style, v.x, v.y, height);
}

// The widest coordinate the board can produce: its widest column name with its widest row name.
float widest_coordinate(toolkit::Context& ui, i18n::coordinates::CoordinateStyle style,
                        std::uint32_t width, std::uint32_t height) {
  if (width == 0 || height == 0) return 0;
  auto w = [&](const std::string& t) { return ui.measure_text(toolkit::FontRole::Body, t).x; };
  std::uint32_t col = 0, row = 0;
  float best = -1;
  for (std::uint32_t x = 0; x < width; ++x) {
    const float v = w(i18n::coordinates::vertex_name(style, x, 0, height));
    if (v > best) best = v, col = x;
  }
  best = -1;
  for (std::uint32_t y = 0; y < height; ++y) {
    const float v = w(i18n::coordinates::vertex_name(style, 0, y, height));
    if (v > best) best = v, row = y;
  }
  return w(i18n::coordinates::vertex_name(style, col, row, height)) / ui.zoom();
}

// A row's figures before they are worded: the move's loss, the share of the engine's visits it
// had in the position before it (when it was among the engine's candidates; none when no
// candidate had visits) and the engine's choice where it differs from the move.
struct RowFigures {
  std::optional<double> loss;
  bool among_candidates = false;
  std::optional<double> visits_percent;
  std::optional<review::Vertex> best;
};

review::Vertex played_vertex(const game::Node& node) {
  return node.move->point ? review::Vertex::at(node.move->point->x, node.move->point->y)
                          : review::Vertex::pass();
}

RowFigures row_figures(const app::core::View& app, game::NodeKey key,
                       const review::Vertex& played) {
  const auto& g = app.game();
  const auto& analyses = app.session().store().analyses;
  const auto parent = g.node(key).parent;
  RowFigures f;
  const review::NodeAnalysis* before = nullptr;
  if (parent) {
    if (auto it = analyses.find(*parent); it != analyses.end()) before = &it->second;
  }
  const auto loss = review::move_loss(analyses, review::line_node(g, key));
  if (loss && std::isfinite(*loss)) f.loss = *loss;
  if (before) {
    // The best candidate, and the played move's share of the position's own search.
    const auto sum = static_cast<double>(review::search_total(*before));
    const review::Candidate* best = nullptr;
    for (const auto& [v, cand] : before->candidates) {
      if (best == nullptr || review::ranked_before(cand, *best)) best = &cand;
    }
    if (auto c = before->candidates.find(played); c != before->candidates.end()) {
      f.among_candidates = true;
      // A share of the position's own search: none for a move its newest search did not name
      // (what such a move holds is another search's, the position after it or an older one).
      if (sum > 0 && c->second.order < review::UNRANKED)
        f.visits_percent = 100.0 * review::own_visits(c->second) / sum;
    }
    if (best && !(best->move == played)) f.best = best->move;
  }
  return f;
}

std::string change_text(double loss) { return moves::signed_points(-loss); }

std::string visits_text(std::optional<double> percent) {
  return percent ? i18n::tr("units-percent", {{"value", i18n::units::decimal(*percent, 1)}})
                 : std::string("\u2014");
}

// The row of the move at `place` on the line; `in_variation` when the line has left the game's own
// moves at or above it.
MoveRow build_row(const app::core::View& app, game::NodeKey key, bool in_variation,
                  bool shape_names) {
  const auto& g = app.game();
  const auto& classes = app.session().config().classes;
  const auto style = i18n::coordinates::label_script();
  const auto& node = g.node(key);
  const auto parent = node.parent;
  MoveRow r;
  r.node = key;
  r.number = node.move_number;
  r.color = node.move->color;
  r.in_variation = in_variation;
  const review::Vertex played = played_vertex(node);
  r.point_text = point_name(style, played, g.height());
  const RowFigures f = row_figures(app, key, played);
  if (f.loss) {
    r.change_known = true;
    r.change_text = change_text(*f.loss);
    r.class_index = classes.class_of(*f.loss);
  }
  if (f.among_candidates) r.visits_text = visits_text(f.visits_percent);
  if (f.best) {
    r.best_move = *f.best;
    r.best_text = point_name(style, *f.best, g.height());
  }
  if (shape_names && parent) {
    if (const auto board = g.board_at(*parent)) {
      auto name = [&](const review::Vertex& v, std::optional<review_panels::ShapeInfo>& shape,
                      std::optional<std::string>& text) {
        if (v.is_pass()) return;
        shape =
            review_panels::shape_info(*board, node.move->color, game::Point{v.x, v.y}, g.rules());
        if (shape) text = review_panels::shape_point_text(shape->name).name;
      };
      name(played, r.shape, r.shape_name);
      if (r.best_move) name(*r.best_move, r.best_shape, r.best_shape_name);
    }
  }
  return r;
}

// The texts' widths in the body font, in points, each measured once while a line is read: the
// digits' advances (a number is as wide as its digits: the widest number is found by adding them,
// then measured), the coordinates and the figures.
class TextWidths {
 public:
  explicit TextWidths(toolkit::Context& ui) : ui_(ui) {
    for (int d = 0; d < 10; ++d) digit_[d] = text(std::string(1, static_cast<char>('0' + d)));
  }
  float text(const std::string& t) {
    if (auto it = texts_.find(t); it != texts_.end()) return it->second;
    const float w = ui_.measure_text(toolkit::FontRole::Body, t).x / ui_.zoom();
    texts_.emplace(t, w);
    return w;
  }
  float all_digits() const {
    float sum = 0;
    for (float d : digit_) sum += d;
    return sum;
  }
  float digits(std::uint32_t n) const {
    float sum = 0;
    do {
      sum += digit_[n % 10];
      n /= 10;
    } while (n != 0);
    return sum;
  }

 private:
  toolkit::Context& ui_;
  float digit_[10] = {};
  std::unordered_map<std::string, float> texts_;
};

// The kept widths of the figures' texts, made afresh when what they were measured with changed.
class FigureMemo {
 public:
  FigureMemo(moves::MovesFigureWidths& kept, TextWidths& widths, const std::string& language,
             float zoom, std::uint64_t fonts)
      : kept_(kept), widths_(widths) {
    constexpr std::size_t MOST = 1 << 16;
    const float digits = widths.all_digits();
    if (kept.language != language || kept.zoom != zoom || kept.digits != digits ||
        kept.fonts != fonts || kept.change.size() + kept.visits.size() > MOST) {
      kept.change.clear();
      kept.visits.clear();
      kept.language = language;
      kept.zoom = zoom;
      kept.digits = digits;
      kept.fonts = fonts;
    }
  }
  float change(double loss) {
    auto [it, fresh] = kept_.change.try_emplace(std::bit_cast<std::uint64_t>(loss), 0.0F);
    if (fresh) it->second = widths_.text(change_text(loss));
    return it->second;
  }
  float visits(std::optional<double> percent) {
    if (!percent) return widths_.text(visits_text(percent));
    auto [it, fresh] = kept_.visits.try_emplace(std::bit_cast<std::uint64_t>(*percent), 0.0F);
    if (fresh) it->second = widths_.text(visits_text(percent));
    return it->second;
  }

 private:
  moves::MovesFigureWidths& kept_;
  TextWidths& widths_;
};

// Measures the rows' texts for the index: the figures only where the engine's answers are kept,
// each worded and measured once while the language and the zoom stay.
class RowMeasurer {
 public:
  RowMeasurer(moves::MovesRowsState& s, kit::BodyContext& body, const std::string& language)
      : app_(body.app),
        style_(i18n::coordinates::label_script()),
        widths_(body.ui),
        memo_(s.figure_widths, widths_, language, body.ui.zoom(), body.ui.fonts_generation()),
        dash_(widths_.text("\u2014")),
        analyses_(body.app.session().store().analyses),
        points_(26 * 26 + 1, -1.0F) {}
  TextWidths& widths() { return widths_; }
  moves::MovesRowWidths row(game::NodeKey key, const game::Node& node) {
    moves::MovesRowWidths w;
    const review::Vertex played = played_vertex(node);
    w.point = point_width(played);
    w.change = dash_;
    w.visits = dash_;
    if (node.parent && !analyses_.empty() && analyses_.contains(*node.parent)) {
      // The figures as the row shows them (none without an answer for the position before).
      const RowFigures f = row_figures(app_, key, played);
      if (f.loss) w.change = memo_.change(*f.loss);
      if (f.among_candidates) w.visits = memo_.visits(f.visits_percent);
      if (f.best) w.best = point_width(*f.best);
    }
    return w;
  }

 private:
  float point_width(const review::Vertex& v) {
    const auto height = app_.game().height();
    const std::size_t at = v.is_pass() ? points_.size() - 1 : std::size_t{v.x} * 26 + v.y;
    if (at >= points_.size()) return widths_.text(point_name(style_, v, height));
    if (points_[at] < 0) points_[at] = widths_.text(point_name(style_, v, height));
    return points_[at];
  }
  const app::core::View& app_;
  i18n::coordinates::CoordinateStyle style_;
  TextWidths widths_;
  FigureMemo memo_;
  float dash_;
  const review::Analyses& analyses_;
  std::vector<float> points_;  // by vertex, the pass last
};

// The widest texts over the rows (the move numbers' and the line's kind are set apart).
void extend_over_rows(moves::MovesRowsState& s) {
  auto& e = s.extents;
  e.change = e.visits = e.either = e.point = e.best = 0;
  for (const moves::MovesRowWidths& w : s.row_widths) {
    e.change = std::max(e.change, w.change + 16);
    e.visits = std::max(e.visits, w.visits);
    e.either = std::max({e.either, w.point, w.best});
    e.point = std::max(e.point, w.point);
    e.best = std::max(e.best, w.best);
  }
}

// Reads the line from `from` on into the index: a row for every node with a move, its pair, and
// the widest texts.
void read_line(moves::MovesRowsState& s, kit::BodyContext& body,
               std::span<const game::NodeKey> line, std::size_t from, const std::string& language,
               std::uint32_t& widest_number) {
  const auto& g = body.app.game();
  RowMeasurer measure(s, body, language);
  TextWidths& widths = measure.widths();
  auto& e = s.extents;
  float number_sum = widest_number ? widths.digits(widest_number) : -1.0F;
  bool variation = s.first_variation_row != SIZE_MAX;
  for (std::size_t i = from; i < line.size(); ++i) {
    const game::NodeKey key = line[i];
    const game::Node& node = g.node(key);
    ++s.nodes_read;
    if (!variation && node.parent && g.node(*node.parent).children.front() != key) variation = true;
    if (!node.move) continue;
    const std::size_t row = s.row_line.size();
    s.row_line.push_back(static_cast<std::uint32_t>(i));
    if (variation && s.first_variation_row == SIZE_MAX) s.first_variation_row = row;
    moves::pair_next(s.pairs, row, node.move->color);
    if (const float sum = widths.digits(node.move_number); sum > number_sum) {
      number_sum = sum;
      widest_number = node.move_number;
    }
    s.row_widths.push_back(measure.row(key, node));
  }
  extend_over_rows(s);
  e.variation = s.first_variation_row != SIZE_MAX;
  if (widest_number) e.number = widths.text(std::to_string(widest_number));
}

// The room a shown shape name is given at least: its 6-point gap and four characters of the body
// font (a short name whole, "一間トビ", "Hane", and the start of a long one).
constexpr float NAME_CHARACTERS = 4;

moves::Measures measures(toolkit::Context& ui, float widest_coordinate, bool shape_names) {
  moves::Measures m;
  m.self = &ui;
  m.body = [](const std::string& t, const void* self) {
    return static_cast<const toolkit::Context*>(self)->measure_text(toolkit::FontRole::Body, t).x /
           static_cast<const toolkit::Context*>(self)->zoom();
  };
  m.heading = [](const std::string& t, const void* self) {
    return static_cast<const toolkit::Context*>(self)->measure_text(toolkit::FontRole::Small, t).x /
           static_cast<const toolkit::Context*>(self)->zoom();
  };
  m.widest_coordinate = widest_coordinate;
  m.name_room = shape_names ? 6 + NAME_CHARACTERS * m.body_font_size : 0;
  m.change_heading = i18n::tr("board-position-column-loss");
  m.visits_heading = i18n::tr("board-position-column-visits");
  m.move_heading = i18n::tr("board-position-move-name");
  m.best_heading = i18n::tr("board-position-column-best");
  return m;
}

// The key of the line's index: what the rows stand for.
struct IndexKey {
  std::uint64_t document, changes, shapes, analysis;
  std::size_t length;
  game::NodeKey end;
  const std::vector<double>& thresholds;
  const std::string& language;
  float zoom;
  std::uint64_t fonts;
  bool shape_names;
};

bool same_but_analysis_and_line(const moves::MovesRowsState& s, const IndexKey& k) {
  return s.builds > 0 && s.document == k.document && s.thresholds == k.thresholds &&
         s.language == k.language && s.zoom == k.zoom && s.fonts == k.fonts &&
         s.shape_names == k.shape_names;
}

bool same_but_line(const moves::MovesRowsState& s, const IndexKey& k) {
  return same_but_analysis_and_line(s, k) && s.analysis == k.analysis;
}

std::optional<std::size_t> place_on_line(std::span<const game::NodeKey> line,
                                         const app::session::AnalysisSession& session,
                                         game::NodeKey node, std::optional<std::size_t> near);

// Only answers came in since the index was made, on the same line: the rows of the positions they
// changed and of the moves played from them are measured again and built again when in view.
// False when the index must be made afresh.
bool update_answered(moves::MovesRowsState& s, kit::BodyContext& body,
                     std::span<const game::NodeKey> line, const IndexKey& k) {
  if (!same_but_analysis_and_line(s, k) || s.changes != k.changes || s.shapes != k.shapes ||
      s.line_length != k.length || !(s.line_end == k.end) ||
      s.row_widths.size() != s.row_line.size())
    return false;
  const auto& document = body.app.document();
  const auto changed = document.analysis_changes.since(s.analysis, k.analysis);
  if (!changed) return false;
  const auto& g = body.app.game();
  RowMeasurer measure(s, body, k.language);
  // A row is measured once however many of the changed positions it is played from or into.
  std::vector<bool> read(line.size(), false);
  review::LinePlaces places(line);
  for (const game::NodeKey& node : *changed) {
    if (!g.is_attached(node)) continue;
    const auto at = places.find(node);
    if (!at) continue;
    for (std::size_t place = *at; place < line.size() && place <= *at + 1; ++place) {
      if (read[place]) continue;
      read[place] = true;
      const auto it = std::lower_bound(s.row_line.begin(), s.row_line.end(), place);
      if (it == s.row_line.end() || *it != place) continue;
      const auto row = static_cast<std::size_t>(it - s.row_line.begin());
      s.row_widths[row] = measure.row(line[place], g.node(line[place]));
      s.built.erase(row);
    }
  }
  extend_over_rows(s);
  s.widths = moves::widths_of(
      s.extents,
      measures(body.ui,
               widest_coordinate(body.ui, i18n::coordinates::label_script(), g.width(), g.height()),
               k.shape_names));
  s.analysis = k.analysis;
  ++s.updates;
  return true;
}

// Keeps the index of the line: as it is while nothing it stands for changed; extended when the
// line only grew at its end (moves played there: one change of the tree's shape a move); else
// made afresh. False when a long line's index is left for a later frame.
bool keep_index(moves::MovesRowsState& s, kit::BodyContext& body,
                std::span<const game::NodeKey> line, const IndexKey& k) {
  const bool same = same_but_line(s, k);
  if (same && s.changes == k.changes && s.shapes == k.shapes && s.line_length == k.length &&
      s.line_end == k.end)
    return true;
  if (!same && update_answered(s, body, line, k)) return true;
  const bool grown = same && k.length > s.line_length && s.line_length > 0 &&
                     line[s.line_length - 1] == s.line_end && k.shapes > s.shapes &&
                     k.shapes - s.shapes <= k.length - s.line_length;
  const std::size_t from = grown ? s.line_length : 0;
  if (!kit::may_build_line(body.ui, body.id, line.size() - from)) return false;
  std::uint32_t widest = 0;
  if (grown) {
    widest = s.widest_number;
  } else {
    s.row_line.clear();
    s.row_line.shrink_to_fit();
    s.row_widths.clear();
    s.row_widths.shrink_to_fit();
    s.pairs.clear();
    s.pairs.shrink_to_fit();
    s.first_variation_row = SIZE_MAX;
    s.extents = {};
    ++s.builds;
  }
  s.built.clear();
  s.board_place.reset();
  s.current_row.reset();
  read_line(s, body, line, from, k.language, widest);
  s.widest_number = widest;
  const auto& g = body.app.game();
  s.widths = moves::widths_of(
      s.extents,
      measures(body.ui,
               widest_coordinate(body.ui, i18n::coordinates::label_script(), g.width(), g.height()),
               k.shape_names));
  s.document = k.document;
  s.changes = k.changes;
  s.shapes = k.shapes;
  s.analysis = k.analysis;
  s.line_length = k.length;
  s.line_end = k.end;
  s.thresholds = k.thresholds;
  s.language = k.language;
  s.zoom = k.zoom;
  s.fonts = k.fonts;
  s.shape_names = k.shape_names;
  return true;
}

// The place of a node on the line (the session's line or the start of it), found from the last one
// (a step along the line looks at the neighbours), else from the session's kept line, else by the
// node's depth; none off the line.
std::optional<std::size_t> place_on_line(std::span<const game::NodeKey> line,
                                         const app::session::AnalysisSession& session,
                                         game::NodeKey node, std::optional<std::size_t> near) {
  if (near) {
    for (std::size_t d : {std::size_t{0}, std::size_t{1}, std::size_t{2}}) {
      if (*near + d < line.size() && line[*near + d] == node) return *near + d;
      if (*near >= d && *near - d < line.size() && line[*near - d] == node) return *near - d;
    }
  }
  if (const auto kept = session.kept_line_place(node); kept && *kept < line.size()) {
    if (line[*kept] == node) return *kept;
  }
  const auto& g = session.game();
  std::size_t depth = 0;
  for (auto p = g.parent(node); p; p = g.parent(*p)) ++depth;
  if (depth < line.size() && line[depth] == node) return depth;
  return std::nullopt;
}

// The board's row: the entry of the move that led to the board's position (a node without a move,
// a record's closing setup or territory node, say, is shown at the move before it).
void keep_board_row(moves::MovesRowsState& s, std::span<const game::NodeKey> line,
                    const app::session::AnalysisSession& session, game::NodeKey board) {
  if (s.board_node == board && s.board_place) return;
  const auto& g = session.game();
  s.board_place = place_on_line(line, session, board, s.board_place);
  s.board_node = board;
  s.current_row.reset();
  if (!s.board_place) return;
  for (std::size_t place = *s.board_place + 1; place-- > 0;) {
    const auto it = std::lower_bound(s.row_line.begin(), s.row_line.end(), place);
    if (it != s.row_line.end() && *it == place) {
      s.current_row = static_cast<std::size_t>(it - s.row_line.begin());
      return;
    }
    if (g.node(line[place]).move) return;  // a move without a row: not in the list
  }
}

// What the panel is handed: the kept index, the board's row, the options and the find bar's
// matches (which the caller keeps); the rows themselves are built as they come into view.
moves::MovesInput moves_input(kit::BodyContext& body, moves::MovesRowsState& state,
                              std::span<const game::NodeKey> line,
                              const std::unordered_set<game::NodeKey>& matches,
                              std::span<const toolkit::Color> palette, bool shape_names) {
  const app::core::View& app = body.app;
  moves::MovesInput in;
  in.area_id = body.id;
  in.row_count = state.row_count();
  in.pairs = state.pairs;
  in.row = [&state, &app, &ui = body.ui, line, shape_names](std::size_t i) -> const MoveRow& {
    auto it = state.built.find(i);
    if (it == state.built.end()) {
      ++state.rows_built;
      const game::NodeKey key = line[state.row_line[i]];
      MoveRow row = build_row(app, key, i >= state.first_variation_row, shape_names);
      // The shape names measured once, as the row is built (the rows go with the zoom and the
      // language), not on every frame they are drawn.
      auto width = [&](const std::optional<std::string>& name) -> std::optional<float> {
        if (!name) return std::nullopt;
        return ui.measure_text(toolkit::FontRole::Body, *name).x / ui.zoom();
      };
      row.shape_name_width = width(row.shape_name);
      row.best_shape_name_width = width(row.best_shape_name);
      it = state.built.emplace(i, std::move(row)).first;
    }
    return it->second;
  };
  in.widths = &state.widths;
  in.board_node = app.current_node();
  in.current_row = state.current_row;
  in.class_palette = palette;
  in.shape_names = shape_names;
  in.shape_help =
      (body.outcome.moves_options ? *body.outcome.moves_options : body.view.moves).shape_help;
  if (!matches.empty()) in.filter_matches = &matches;
  // The next match: the move after the board's node, when the filter matches it.
  if (state.board_place && *state.board_place + 1 < line.size() && !matches.empty()) {
    const game::NodeKey next = line[*state.board_place + 1];
    if (app.game().node(next).move && matches.contains(next)) in.next_match = next;
  }
  return in;
}

// The hover slots: the row (or its move's shape name) under the pointer, by the area's options.
void fill_hover_slots(kit::BodyContext& body, const moves::MovesRowsState& state,
                      const moves::MovesOutput& out) {
  const app::core::View& app = body.app;
  const auto& options = body.outcome.moves_options ? *body.outcome.moves_options : body.view.moves;
  bool changed = false;
  {
    kit::HoverSlotsState& s = body.hints.hover_slots;
    if (s.moves_frame != app.clock().frame) {
      s.before_move = std::exchange(s.moves_move, std::nullopt);
      s.before_position = std::exchange(s.moves_position, std::nullopt);
      s.moves_frame = app.clock().frame;
    }
    const MoveRow* row = out.hover ? state.row(out.hover->row) : nullptr;
    if (row && (out.hover->part == moves::MoveHoverPart::Move ||
                out.hover->part == moves::MoveHoverPart::MoveName)) {
      const game::NodeKey node = row->node;
      if (options.hover_moves) s.moves_move = node;
      if (options.hover_position) s.moves_position = node;
    }
    changed = s.moves_move != s.before_move || s.moves_position != s.before_position;
  }
  if (changed) body.ui.request_repaint();
}

// The shape under the pointer: the move's on the position after it, or the engine's choice's
// on the position it was played on.
void outline_hovered_shape(kit::BodyContext& body, const MoveRow& row, moves::MoveHoverPart part) {
  const app::core::View& app = body.app;
  const auto& g = app.game();
  std::vector<game::Point> stones;
  if (part == moves::MoveHoverPart::MoveName && row.shape) {
    if (const auto after = g.board_at(row.node))
      stones = review_panels::outlined_stones(*row.shape, *after);
  } else if (part == moves::MoveHoverPart::BestName && row.best_shape && row.best_move &&
             !row.best_move->is_pass() && !app.modes().hides_analysis &&
             !app.modes().vs_engine.color) {
    const auto parent = g.parent(row.node);
    const auto& move = g.node(row.node).move;
    if (const auto before = parent ? g.board_at(*parent) : nullptr; before && move) {
      const auto played =
          before->play(move->color, game::Point{row.best_move->x, row.best_move->y}, g.rules(), {});
      stones = review_panels::outlined_stones(*row.best_shape, played ? *played : *before);
    }
  }
  if (!stones.empty()) {
    {
      kit::ShapeOutlineState& s = body.hints.shape_outline;
      s.show(std::move(stones), app.clock().frame);
    }
  }
}

// A click on the engine's choice plays it in place of the entry's move; a click elsewhere on a
// row goes to its node.
void go_where_clicked(kit::BodyContext& body, const moves::MovesOutput& out) {
  const app::core::View& app = body.app;
  const auto& g = app.game();
  if (out.play_best) {
    const auto parent = g.parent(out.play_best->first);
    if (parent && !app.modes().hides_analysis && !app.modes().vs_engine.color) {
      body.commands.push(app::session::SelectNode{*parent});
      const auto& v = out.play_best->second;
      body.commands.push(app::session::PlayAt{
          v.is_pass() ? std::nullopt : std::optional<game::Point>(game::Point{v.x, v.y})});
    } else {
      body.commands.push(app::session::SelectNode{out.play_best->first});
    }
  } else if (out.goto_node && g.is_attached(*out.goto_node)) {
    body.commands.push(app::session::SelectNode{*out.goto_node});
  }
}

}  // namespace

void moves_body(kit::BodyContext& body, moves::MovesRowsState& rows) {
  const app::core::View& app = body.app;
  const auto& g = app.game();
  std::span<const game::NodeKey> line = app.session().line();
  // While guessing, the list ends at the board's node: the next move is the answer.
  if (app.modes().hides_analysis) {
    if (auto at = place_on_line(line, app.session(), app.current_node(), rows.board_place))
      line = line.first(*at + 1);
  }
  const std::string language =
      i18n::tr("units-pass") + "|" + i18n::tr("board-position-column-loss") + "|" +
      i18n::coordinates::vertex_name(i18n::coordinates::label_script(), 0, 0, g.height());
  const bool shape_names = app.settings().display.shape_names;
  const IndexKey key{app.document().id,
                     g.change_count(),
                     g.shape_count(),
                     app.document().analysis_revision,
                     line.size(),
                     line.empty() ? game::NodeKey{} : line.back(),
                     app.session().config().classes.thresholds,
                     language,
                     body.ui.zoom(),
                     body.ui.fonts_generation(),
                     shape_names};
  if (!keep_index(rows, body, line, key)) return;  // another area takes this frame
  // The rows built while they were in view; a long scroll through the list leaves many behind.
  if (rows.built.size() > 4096) rows.built.clear();
  keep_board_row(rows, line, app.session(), app.current_node());
  auto& state = rows;
  body.commands.push(app::findings::RefreshLineFindings{});
  const auto& found = app.modes().findings.line();
  const std::unordered_set<game::NodeKey> matches(found.nodes.begin(), found.nodes.end());
  const auto palette = ui::board::class_colours(app.settings().analysis.class_colors);
  const moves::MovesInput in = moves_input(body, state, line, matches, palette, shape_names);

  const float pad = 4.0F * body.ui.zoom();
  toolkit::set_cursor_screen_pos({body.rect.min.x + pad, body.rect.min.y + pad});
  const unsigned menu = kit::area_menu_id();
  toolkit::push_id("moves_body");
  toolkit::begin_child(
      "moves_area",
      {std::max(1.0F, body.rect.width() - 2 * pad), std::max(1.0F, body.rect.height() - 2 * pad)},
      false, toolkit::WindowFlags::NoBackground | toolkit::WindowFlags::NoScrollbar);
  const auto out = moves::moves_panel_ui(body.ui, in);
  kit::open_area_menu_over(menu);
  toolkit::end_child();
  toolkit::pop_id();
  if (body.preview) return;
  fill_hover_slots(body, state, out);
  const MoveRow* hovered = out.hover ? state.row(out.hover->row) : nullptr;
  if (hovered && app.settings().display.shape_outlines)
    outline_hovered_shape(body, *hovered, out.hover->part);
  // The pointer on the engine's choice: the key board plays it out in place of the entry's move.
  if (hovered && !app.modes().hides_analysis && !app.modes().vs_engine.color &&
      (out.hover->part == moves::MoveHoverPart::Best ||
       out.hover->part == moves::MoveHoverPart::BestName)) {
    const MoveRow& row = *hovered;
    if (row.best_move) {
      const kit::EngineChoiceRequest request{body.ui.frame_number(), row.node, *row.best_move};
      body.hints.line_requests.engine_choice = request;
    }
  }
  go_where_clicked(body, out);
}

void moves_menu_rows(kit::MenuCall& call) {
  docking::MovesOptions options =
      call.outcome.moves_options ? *call.outcome.moves_options : call.view.moves;
  const auto check = [](const char* id, bool& value) {
    if (toolkit::menu_item(i18n::tr(id).c_str(), nullptr, value)) value = !value;
    if (toolkit::is_item_hovered())
      toolkit::set_tooltip("%s", i18n::tr(std::string(id) + ".tooltip").c_str());
  };
  check("board-move-details-shape-help", options.shape_help);
  check("board-move-details-hover-moves", options.hover_moves);
  check("board-move-details-hover-position", options.hover_position);
  toolkit::separator();
  if (!(options == call.view.moves)) call.outcome.moves_options = options;
}

}  // namespace tavro::ui::panels::moves
