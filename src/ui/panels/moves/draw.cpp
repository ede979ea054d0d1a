// The Moves area: every move of the line the board is on with its figures. The rows and their
// widths are kept between frames and rebuilt only on a change; the panel reports a click, which
// this body carries out.
#include "ui/panels/moves/draw.h"

#include <cmath>
#include <unordered_set>
#include <utility>

#include "app/core/findings.h"
#include "app/core/quiz_flow.h"
#include "i18n/coordinates.h"
#include "i18n/localizer.h"
#include "i18n/units.h"
#include "review/report.h"
#include "ui/board/style.h"
#include "ui/panels/kit/area_menu.h"
#include "ui/panels/moves/moves.h"
#include "ui/panels/moves/state.h"
#include "ui/review_panels/shape_help_rules.h"
#include "ui/toolkit/imm.h"

namespace tavro::dock_view {

namespace {
using moves_panel::MoveRow;

std::string point_name(i18n::coordinates::CoordinateStyle style, const review::Vertex& v,
                       std::uint32_t height) {
  if (v.is_pass()) return i18n::tr("units-pass");
  return i18n::coordinates::vertex_name(style, v.x, v.y, height);
}

// The widest coordinate the board can produce: its widest column name with its widest row name.
float widest_coordinate(gui::Context& ui, i18n::coordinates::CoordinateStyle style,
                        std::uint32_t width, std::uint32_t height) {
  if (width == 0 || height == 0) return 0;
  auto w = [&](const std::string& t) { return ui.measure_text(gui::FontRole::Body, t).x; };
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

std::vector<MoveRow> build_rows(const app::View& app, const std::vector<game::NodeKey>& line,
                                bool shape_names) {
  const auto& g = app.game();
  const auto& analyses = app.session().store().analyses;
  const auto& classes = app.session().config().classes;
  const auto style = i18n::coordinates::label_script();
  std::vector<MoveRow> rows;
  bool variation = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const auto key = line[i];
    const auto& node = g.node(key);
    const auto parent = g.parent(key);
    if (parent && g.node(*parent).children.front() != key) variation = true;
    if (!node.move) continue;
    MoveRow r;
    r.node = key;
    r.number = node.move_number;
    r.color = node.move->color;
    r.in_variation = variation;
    const review::Vertex played = node.move->point
                                      ? review::Vertex::at(node.move->point->x, node.move->point->y)
                                      : review::Vertex::pass();
    r.point_text = point_name(style, played, g.height());
    const review::NodeAnalysis* before = nullptr;
    if (parent) {
      if (auto it = analyses.find(*parent); it != analyses.end()) before = &it->second;
    }
    const auto loss = review::move_loss(analyses, review::line_node(g, key));
    if (loss && std::isfinite(*loss)) {
      r.change_known = true;
      r.change_text = moves_panel::signed_points(-*loss);
      r.class_index = classes.class_of(*loss);
    }
    if (before) {
      if (auto c = before->candidates.find(played); c != before->candidates.end()) {
        double sum = 0;
        for (const auto& [v, cand] : before->candidates) sum += cand.visits;
        r.visits_text =
            sum > 0 ? i18n::tr("units-percent",
                               {{"value", i18n::units::decimal(100.0 * c->second.visits / sum, 1)}})
                    : std::string("\u2014");
      }
      if (const review::Candidate* best = review::best_candidate(*before);
          best && !(best->move == played)) {
        r.best_move = best->move;
        r.best_text = point_name(style, best->move, g.height());
      }
    }
    if (shape_names && parent) {
      if (const auto board = g.board_at(*parent)) {
        auto name = [&](const review::Vertex& v, std::optional<shape_help::ShapeInfo>& shape,
                        std::optional<std::string>& text) {
          if (v.is_pass()) return;
          shape =
              shape_help::shape_info(*board, node.move->color, game::Point{v.x, v.y}, g.rules());
          if (shape) text = shape_help::shape_point_text(shape->name).name;
        };
        name(played, r.shape, r.shape_name);
        if (r.best_move) name(*r.best_move, r.best_shape, r.best_shape_name);
      }
    }
    rows.push_back(std::move(r));
  }
  return rows;
}
// The rows built afresh with their widths, and what they were built for.
void rebuild_rows(moves_panel::MovesRowsState& s, BodyContext& body,
                  const std::vector<game::NodeKey>& line, const std::string& language,
                  bool shape_names) {
  const app::View& app = body.app;
  const auto& g = app.game();
  s.rows = build_rows(app, line, shape_names);
  auto width = [&](const std::optional<std::string>& t) -> std::optional<float> {
    if (!t) return std::nullopt;
    return body.ui.measure_text(gui::FontRole::Body, *t).x / body.ui.zoom();
  };
  for (auto& r : s.rows) {
    r.shape_name_width = width(r.shape_name);
    r.best_shape_name_width = width(r.best_shape_name);
  }
  s.widths = moves_panel::measure_rows(
      body.ui, s.rows,
      widest_coordinate(body.ui, i18n::coordinates::label_script(), g.width(), g.height()));
  s.document = app.document().id;
  s.changes = g.change_count();
  s.analysis = app.document().analysis_revision;
  s.line = line;
  s.thresholds = app.session().config().classes.thresholds;
  s.language = language;
  s.zoom = body.ui.zoom();
  s.shape_names = shape_names;
  ++s.builds;
}

// What the panel is handed: the kept rows, the board's row, the options and the find bar's
// matches (which the caller keeps).
moves_panel::MovesInput moves_input(const BodyContext& body,
                                    const moves_panel::MovesRowsState& state,
                                    const std::unordered_set<game::NodeKey>& matches,
                                    std::span<const gui::Color> palette, bool shape_names) {
  const app::View& app = body.app;
  const auto& g = app.game();
  moves_panel::MovesInput in;
  in.area_id = body.id;
  in.rows = state.rows;
  in.widths = &state.widths;
  in.board_node = app.current_node();
  // The entry of the move that led to the board's position: a node without a move (a record's
  // closing setup or territory node, say) is shown at the move before it.
  std::optional<game::NodeKey> moved = in.board_node;
  while (moved && !g.node(*moved).move) moved = g.parent(*moved);
  for (std::size_t i = 0; moved && i < state.rows.size(); ++i) {
    if (state.rows[i].node == *moved) {
      in.current_row = i;
      break;
    }
  }
  in.class_palette = palette;
  in.shape_names = shape_names;
  in.shape_help =
      (body.outcome.moves_options ? *body.outcome.moves_options : body.view.moves).shape_help;
  if (!matches.empty()) in.filter_matches = &matches;
  for (const auto& r : state.rows) {
    if (g.parent(r.node) == std::optional<game::NodeKey>(in.board_node) && matches.contains(r.node))
      in.next_match = r.node;
  }
  return in;
}

// The hover slots: the row (or its move's shape name) under the pointer, by the area's options.
void fill_hover_slots(BodyContext& body, const moves_panel::MovesRowsState& state,
                      const moves_panel::MovesOutput& out) {
  const app::View& app = body.app;
  const auto& options = body.outcome.moves_options ? *body.outcome.moves_options : body.view.moves;
  bool changed = false;
  {
    HoverSlotsState& s = body.hints.hover_slots;
    if (s.moves_frame != app.frame()) {
      s.before_move = std::exchange(s.moves_move, std::nullopt);
      s.before_position = std::exchange(s.moves_position, std::nullopt);
      s.moves_frame = app.frame();
    }
    if (out.hover && out.hover->row < state.rows.size() &&
        (out.hover->part == moves_panel::MoveHoverPart::Move ||
         out.hover->part == moves_panel::MoveHoverPart::MoveName)) {
      const game::NodeKey node = state.rows[out.hover->row].node;
      if (options.hover_moves) s.moves_move = node;
      if (options.hover_position) s.moves_position = node;
    }
    changed = s.moves_move != s.before_move || s.moves_position != s.before_position;
  }
  if (changed) body.ui.request_repaint();
}

// The shape under the pointer: the move's on the position after it, or the engine's choice's
// on the position it was played on.
void outline_hovered_shape(BodyContext& body, const MoveRow& row, moves_panel::MoveHoverPart part) {
  const app::View& app = body.app;
  const auto& g = app.game();
  std::vector<game::Point> stones;
  if (part == moves_panel::MoveHoverPart::MoveName && row.shape) {
    if (const auto after = g.board_at(row.node))
      stones = shape_help::outlined_stones(*row.shape, *after);
  } else if (part == moves_panel::MoveHoverPart::BestName && row.best_shape && row.best_move &&
             !row.best_move->is_pass() && !app::quiz_flow::hides_analysis(app) &&
             !app.vs_engine().color) {
    const auto parent = g.parent(row.node);
    const auto& move = g.node(row.node).move;
    if (const auto before = parent ? g.board_at(*parent) : nullptr; before && move) {
      const auto played =
          before->play(move->color, game::Point{row.best_move->x, row.best_move->y}, g.rules(), {});
      stones = shape_help::outlined_stones(*row.best_shape, played ? *played : *before);
    }
  }
  if (!stones.empty()) {
    {
      ShapeOutlineState& s = body.hints.shape_outline;
      s.show(std::move(stones), app.frame());
    }
  }
}

// A click on the engine's choice plays it in place of the entry's move; a click elsewhere on a
// row goes to its node.
void go_where_clicked(BodyContext& body, const moves_panel::MovesOutput& out) {
  const app::View& app = body.app;
  const auto& g = app.game();
  if (out.play_best) {
    const auto parent = g.parent(out.play_best->first);
    if (parent && !app::quiz_flow::hides_analysis(app) && !app.vs_engine().color) {
      body.commands.push(app::command::SelectNode{*parent});
      const auto& v = out.play_best->second;
      body.commands.push(app::command::PlayAt{
          v.is_pass() ? std::nullopt : std::optional<game::Point>(game::Point{v.x, v.y})});
    } else {
      body.commands.push(app::command::SelectNode{out.play_best->first});
    }
  } else if (out.goto_node && g.is_attached(*out.goto_node)) {
    body.commands.push(app::command::SelectNode{*out.goto_node});
  }
}

}  // namespace

void moves_body(BodyContext& body, moves_panel::MovesRowsState& rows) {
  const app::View& app = body.app;
  const auto& g = app.game();
  auto line = app.session().line();
  // While guessing, the list ends at the board's node: the next move is the answer.
  if (app::quiz_flow::hides_analysis(app)) {
    if (auto at = std::find(line.begin(), line.end(), app.current_node()); at != line.end())
      line.erase(at + 1, line.end());
  }
  const std::string language =
      i18n::tr("units-pass") + "|" + i18n::tr("board-position-column-loss") + "|" +
      i18n::coordinates::vertex_name(i18n::coordinates::label_script(), 0, 0, g.height());
  const bool shape_names = app.settings().display.shape_names;
  const auto& kept = rows;
  const bool same =
      kept.builds > 0 && kept.document == app.document().id && kept.changes == g.change_count() &&
      kept.analysis == app.document().analysis_revision && kept.line == line &&
      kept.thresholds == app.session().config().classes.thresholds && kept.language == language &&
      kept.zoom == body.ui.zoom() && kept.shape_names == shape_names;
  if (!same) {
    {
      moves_panel::MovesRowsState& s = rows;
      rebuild_rows(s, body, line, language, shape_names);
    }
  }
  const auto& state = rows;
  body.commands.push(app::command::RefreshLineFindings{});
  const auto& found = app.states().line_findings;
  const std::unordered_set<game::NodeKey> matches(found.nodes.begin(), found.nodes.end());
  const auto palette = board::class_colours(app.settings().analysis.class_colors);
  const moves_panel::MovesInput in = moves_input(body, state, matches, palette, shape_names);

  const float pad = 4.0F * body.ui.zoom();
  gui::set_cursor_screen_pos({body.rect.min.x + pad, body.rect.min.y + pad});
  const unsigned menu = area_menu_id();
  gui::push_id("moves_body");
  gui::begin_child(
      "moves_area",
      {std::max(1.0F, body.rect.width() - 2 * pad), std::max(1.0F, body.rect.height() - 2 * pad)},
      false, gui::WindowFlags::NoBackground | gui::WindowFlags::NoScrollbar);
  const auto out = moves_panel::moves_panel_ui(body.ui, in);
  open_area_menu_over(menu);
  gui::end_child();
  gui::pop_id();
  if (body.preview) return;
  fill_hover_slots(body, state, out);
  if (out.hover && app.settings().display.shape_outlines && out.hover->row < state.rows.size())
    outline_hovered_shape(body, state.rows[out.hover->row], out.hover->part);
  // The pointer on the engine's choice: the key board plays it out in place of the entry's move.
  if (out.hover && out.hover->row < state.rows.size() && !app::quiz_flow::hides_analysis(app) &&
      !app.vs_engine().color &&
      (out.hover->part == moves_panel::MoveHoverPart::Best ||
       out.hover->part == moves_panel::MoveHoverPart::BestName)) {
    const MoveRow& row = state.rows[out.hover->row];
    if (row.best_move) {
      const EngineChoiceRequest request{body.ui.frame_number(), row.node, *row.best_move};
      body.hints.line_requests.engine_choice = request;
    }
  }
  go_where_clicked(body, out);
}

}  // namespace tavro::dock_view
