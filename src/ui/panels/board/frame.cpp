#include "ui/panels/board/frame.h"

#include <algorithm>
#include <cmath>

#include "app/board/board_input.h"
#include "app/board/board_state.h"
#include "app/board/board_tools.h"
#include "app/board/draw_drag_steps.h"
#include "app/board/region_drag_state.h"
#include "app/board/text_drag_steps.h"
#include "app/settings_window/theme_preview_state.h"
#include "base/log.h"
#include "i18n/localizer.h"
#include "keymap/action.h"
#include "keymap/command_state.h"
#include "review/exploration.h"
#include "review/report.h"
#include "ui/activity/activity.h"
#include "ui/board/candidates.h"
#include "ui/board/layers.h"
#include "ui/board/marks.h"
#include "ui/board/markup.h"
#include "ui/board/outline.h"
#include "ui/board/overlays.h"
#include "ui/board/paint.h"
#include "ui/board/stones.h"
#include "ui/board/style.h"
#include "ui/chart/chart_state.h"
#include "ui/dock/dock_geometry.h"
#include "ui/menus/menu_rows.h"
#include "ui/panels/board/analysis_state.h"
#include "ui/panels/board/board_access.h"
#include "ui/panels/board/board_actions.h"
#include "ui/panels/board/guess_marks.h"
#include "ui/panels/board/logic.h"
#include "ui/panels/board/text_box_ui.h"
#include "ui/review_panels/labels.h"
#include "ui/status_draw/status_draw.h"
#include "ui/toolkit/dialog_keys.h"
#include "ui/toolkit/frame_state.h"
#include "ui/toolkit/imm.h"
#include "ui/toolkit/key_codes.h"
#include "ui/toolkit/paced_repaint.h"
#include "ui/toolkit/pointer.h"
#include "ui/toolkit/theme.h"
#include "ui/toolkit/widgets.h"

namespace tavro::ui::panels::board {
namespace {

// The review's verdict on the node's move, from the kept answers before and after it; none while
// the engine's judgement is hidden or not known.
std::optional<board::Verdict> move_verdict(const app::core::View& app, game::NodeKey key) {
  const auto& g = app.game();
  if (!board_area::engine_moves_visible(app)) return std::nullopt;
  const auto loss = review::move_loss(app.session().store().analyses, review::line_node(g, key));
  if (!loss || !std::isfinite(*loss)) return std::nullopt;
  const auto& classes = app.session().config().classes;
  if (classes.size() == 0) return std::nullopt;
  const auto label = review_panels::class_label(classes, classes.class_of(*loss));
  return board::Verdict{label.key, label.name, label.number, review_panels::signed_points(-*loss)};
}

game::ScreenPos screen_pos(toolkit::Vec2 p) { return {p.x, p.y}; }

std::optional<game::ScreenPos> valid(toolkit::Vec2 p) {
  if (!toolkit::is_mouse_pos_valid(&p) || !std::isfinite(p.x) || !std::isfinite(p.y))
    return std::nullopt;
  return screen_pos(p);
}

bool inside(const toolkit::Rect& r, game::ScreenPos p) {
  return p.x >= r.min.x && p.x <= r.max.x && p.y >= r.min.y && p.y <= r.max.y;
}

app::board::board_input::ClickModifiers modifiers() {
  const toolkit::Io io = toolkit::io();
  return {.shift = io.key_shift(), .alt = io.key_alt(), .command = io.key_ctrl()};
}

// The keys held now (Alt or Ctrl held draws regions with any tool).
app::board::board_input::HeldKeys held_keys() {
  const toolkit::Modifiers held = toolkit::held_modifiers();
  return {.alt = held.alt, .ctrl = held.ctrl};
}

// The frame's wheel events while the pointer is over the board; taken from the log, so that no
// scroll area around the board moves with them.
std::vector<WheelInput> take_wheel(toolkit::Context& ui) {
  std::vector<WheelInput> out;
  for (const auto& e : ui.input().events()) {
    if (const auto* w = std::get_if<toolkit::WheelEvent>(&e)) {
      WheelInput in;
      in.delta = w->delta.y;
      in.unit = w->unit == toolkit::WheelUnit::Points  ? WheelUnit::Points
                : w->unit == toolkit::WheelUnit::Pages ? WheelUnit::Pages
                                                       : WheelUnit::Lines;
      out.push_back(in);
    }
  }
  if (!out.empty()) {
    ui.input().consume_if([](const toolkit::InputEvent& e) {
      return std::holds_alternative<toolkit::WheelEvent>(e);
    });
  }
  toolkit::io().set_mouse_wheel(0);
  return out;
}

ui::board::BoardStyle style_of(const app::core::View& app) {
  if (const auto& previewed = app.settings_window().theme_preview().display)
    return ui::board::theme_from_settings(*previewed, app.settings().analysis);
  return ui::board::theme_from_settings(app.settings().display, app.settings().analysis);
}

// Board texts measured as the painter draws them (sizes in points; 600 and heavier is bold).
ui::board::paint::TextMeasure text_measure(const toolkit::Context& ui) {
  return [&ui](std::string_view text, float size, int weight) {
    return ui.measure_text(weight >= 600 ? toolkit::FontRole::Strong : toolkit::FontRole::Body,
                           text, size);
  };
}

void apply_cursor(toolkit::Context& ui, board::BoardCursor c) {
  switch (c) {
    case board::BoardCursor::Unchanged:
      return;
    case board::BoardCursor::PointingHand:
      toolkit::set_mouse_cursor(toolkit::MouseCursor::Hand);
      return;
    // The toolkit has no grab cursors: the window draws its own open and closed hands.
    case board::BoardCursor::Grab:
      ui.set_cursor(toolkit::Cursor::Grab);
      return;
    case board::BoardCursor::Grabbing:
      ui.set_cursor(toolkit::Cursor::Grabbing);
      return;
    case board::BoardCursor::Text:
      toolkit::set_mouse_cursor(toolkit::MouseCursor::TextInput);
      return;
    case board::BoardCursor::ResizeHorizontal:
      toolkit::set_mouse_cursor(toolkit::MouseCursor::ResizeEW);
      return;
    case board::BoardCursor::ResizeVertical:
      toolkit::set_mouse_cursor(toolkit::MouseCursor::ResizeNS);
      return;
    case board::BoardCursor::ResizeDiagonalDown:
      toolkit::set_mouse_cursor(toolkit::MouseCursor::ResizeNWSE);
      return;
    case board::BoardCursor::ResizeDiagonalUp:
      toolkit::set_mouse_cursor(toolkit::MouseCursor::ResizeNESW);
      return;
  }
}

}  // namespace

// Where a click of the Play tool would go: a ring over a candidate (its figures stay readable), a
// translucent stone of the side to play over another empty point; nothing over a stone.
void paint_hover_mark(toolkit::Painter& painter, const game::Game& game, game::NodeKey node,
                      const game::BoardGeometry& geometry, game::ScreenPos at,
                      const ui::board::BoardStyle& style, bool on_candidate) {
  const auto point = geometry.to_point(at);
  const auto position = game.board_at(node);
  if (!point || position == nullptr || !position->contains(*point) || position->at(*point) != 0)
    return;
  const ui::board::MarkColours colours{style.black_stone, style.white_stone, style.stone_edge};
  const ui::board::MoverPoint mover{*point, game::color_index(game.to_play(node))};
  if (on_candidate) {
    ui::board::hover_ring(painter, geometry, colours, mover, false);
  } else {
    ui::board::ghost_stone(painter, geometry, colours, mover, false);
  }
}

std::optional<std::string> pass_notice_text(const app::core::View& app, game::NodeKey node,
                                            const std::optional<game::NodeKey>& dismissed,
                                            bool* white_passed) {
  const auto& g = app.game();
  if (!g.is_attached(node)) return std::nullopt;
  const auto& m = g.node_move(node);
  if (!m || !m->is_pass()) return std::nullopt;
  if (dismissed && *dismissed == node) return std::nullopt;
  const bool white = m->color == game::Color::White;
  if (white_passed != nullptr) *white_passed = white;
  return i18n::tr("board-pass-notice", {{"player", white ? "white" : "black"}});
}

namespace {

ui::board::CandidateSlots slots_of(const settings::CandidateText& t) {
  auto f = [](settings::TextField v) { return static_cast<i18n::units::TextField>(v); };
  return {f(t.line1),     f(t.line2),       f(t.line3),       f(t.top_left),
          f(t.top_right), f(t.bottom_left), f(t.bottom_right)};
}

// With the policy layer on, the candidates' markers cover the policy squares of the moves that
// matter most: each marker shows its move's policy itself, in the first free corner (or the third
// line), unless a slot shows it already.
ui::board::CandidateSlots with_policy(ui::board::CandidateSlots s) {
  using F = i18n::units::TextField;
  F* const all[] = {&s.line1,     &s.line2,       &s.line3,       &s.top_left,
                    &s.top_right, &s.bottom_left, &s.bottom_right};
  for (const F* f : all)
    if (*f == F::Prior) return s;
  for (F* f : {&s.bottom_right, &s.bottom_left, &s.top_right, &s.top_left, &s.line3}) {
    if (*f == F::None) {
      *f = F::Prior;
      break;
    }
  }
  return s;
}

std::optional<ui::board::NextMove> next_move_of(const app::core::View& app, game::NodeKey node,
                                                const docking::BoardView& view) {
  if (!view.next_move || !board_area::engine_moves_visible(app)) return std::nullopt;
  const auto& g = app.game();
  auto child = g.first_child(node);
  if (!child) return std::nullopt;
  const auto& m = g.node_move(*child);
  if (!m || !m->point) return std::nullopt;
  return ui::board::NextMove{*m->point, m->color};
}

// The key's backing: a dark panel (the board painters have no toolkit theme at hand here).
toolkit::Color app_panel_colour() { return toolkit::hex(0x2b2b2e); }

// The preview road: the position the line reaches, its stones numbered, the ownership and dead
// stones of its end once the engine read it, a Foresight line's level rings, the area's own last
// move and the first stone's ring. Returns the number of level rings drawn.
std::uint32_t paint_preview(toolkit::Painter& painter, const app::core::View& app,
                            const docking::BoardView& view, const FrameRecord& record,
                            const board_area::LinePreview& preview,
                            const ui::board::BoardStyle& style, ui::board::BoardPaintInput in) {
  const auto& g = app.game();
  ui::board::AnalysisOverlay overlay;
  if (view.ownership || view.death_marks) {
    const review::NodeAnalysis* end =
        review::line_end_analysis(g, app.session().store(), preview.start, preview.line);
    if (end != nullptr && end->ownership) {
      if (view.ownership) {
        const auto& a = app.settings().analysis;
        overlay.ownership =
            ui::board::ownership_fills(*end->ownership, g.width(), g.height(),
                                       a.ownership_threshold, a.ownership_max_alpha, style);
      }
      if (view.death_marks && end->root && end->root->visits >= ui::board::DEAD_MIN_VISITS)
        overlay.dead = ui::board::dead_stones(preview.board, *end->ownership, {});
    }
  }
  in.game = nullptr;
  in.position = &preview.board;
  in.numbering.reset();
  in.drawings = {};
  in.last_move_mark = false;
  in.overlay = &overlay;
  ui::board::paint_board(painter, in);
  ui::board::paint_point_text(painter, record.geometry, style, preview.board, preview.numbered,
                              preview.kind + 1, in.measure);
  std::uint32_t rings = 0;
  if (preview.kind == 1) {
    for (std::size_t i = 0; i < preview.numbered.size() && i < preview.levels.size(); ++i) {
      const auto& n = preview.numbered[i];
      if (ui::board::paint_level_ring(painter, record.geometry, n.column, n.row, preview.levels[i]))
        ++rings;
    }
  }
  // The area's own last move stays marked while its stone stands.
  if (const auto& m = g.node_move(record.node); m && m->point) {
    const std::uint8_t want = m->color == game::Color::Black ? 1 : 2;
    if (preview.board.contains(*m->point) && preview.board.at(*m->point) == want) {
      ui::board::paint_last_move_mark(painter, record.geometry, style, preview.board, m->point->x,
                                      m->point->y, {false, 0, false}, in.measure);
    }
  }
  // The engine's choice in place of the move played: where each does better, and the key.
  if (preview.comparison && g.is_attached(*preview.comparison)) {
    const auto& played = g.node_move(*preview.comparison);
    const auto parent = g.parent(*preview.comparison);
    const auto& store = app.session().store();
    auto own = store.analyses.find(*preview.comparison);
    if (played && parent && own != store.analyses.end() && own->second.ownership) {
      const auto* choice = review::after_move(g, store, *parent, played->color, preview.first);
      if (choice != nullptr && choice->ownership) {
        if (auto diff = ui::board::ownership_difference(*choice->ownership, *own->second.ownership,
                                                        played->color == game::Color::White,
                                                        g.width(), g.height())) {
          std::optional<game::Point> choice_point;
          if (!preview.first.is_pass())
            choice_point = game::Point{preview.first.x, preview.first.y};
          ui::board::paint_ownership_map(painter, record.geometry, *diff, g.width(), choice_point,
                                         played->point);
          auto spot = [](const std::optional<game::Point>& p) -> i18n::units::MoveSpot {
            if (!p) return std::nullopt;
            return i18n::units::BoardPoint{p->x, p->y};
          };
          const ui::board::InfluenceEntry entries[] = {
              {i18n::units::vertex_or_pass(spot(choice_point), g.width()),
               ui::board::INFLUENCE_CHOICE},
              {i18n::units::vertex_or_pass(spot(played->point), g.width()),
               ui::board::INFLUENCE_PLAYED}};
          ui::board::paint_influence_key(painter, ui::board::board_rect_of(record.geometry),
                                         entries, app_panel_colour(), toolkit::WHITE, in.measure);
        }
      }
    }
  }
  if (preview.kind == 0) {
    for (std::size_t i = 0; i < preview.numbered.size(); ++i) {
      if (i < preview.levels.size() && preview.levels[i] != 1) continue;
      const auto& n = preview.numbered[i];
      if (preview.board.at({n.column, n.row}) != 0)
        ui::board::paint_highlight_ring(painter, record.geometry, n.column, n.row);
      break;
    }
  }
  return rings;
}

// The hover slots of the Moves table and the chart, set this frame or the one before (a board
// may be drawn before the panels that fill them): the node whose move the boards draw numbered
// and the node whose position they show.
struct HoverNodes {
  std::optional<game::NodeKey> move;
  std::optional<game::NodeKey> position;
};
HoverNodes hover_nodes(const app::core::View& app, const kit::HoverSlotsState& moves,
                       const ui::chart::ChartState& chart_state) {
  HoverNodes out;
  const std::uint64_t frame = app.clock().frame;
  auto recent = [&](std::uint64_t at) { return at != ~0ULL && at + 1 >= frame; };
  if (recent(moves.moves_frame)) {
    out.move = moves.moves_move;
    out.position = moves.moves_position;
  }
  if (recent(chart_state.hover_frame)) {
    if (!out.move) out.move = chart_state.hover_move;
    if (!out.position) out.position = chart_state.hover_position;
  }
  const auto& g = app.game();
  if (out.move && !g.is_attached(*out.move)) out.move.reset();
  if (out.position && !g.is_attached(*out.position)) out.position.reset();
  return out;
}

// The hovered node's move, numbered with its move number, over whatever the board shows.
void paint_hovered_move(toolkit::Painter& painter, const app::core::View& app,
                        const FrameRecord& record, const ui::board::BoardStyle& style,
                        const ui::board::BoardPaintInput& in, game::NodeKey node) {
  const auto& g = app.game();
  const auto& n = g.node(node);
  const auto& move = n.move;
  if (!move || !move->point) return;
  const std::uint32_t number = n.move_number;
  ui::board::paint_numbered_stone(painter, record.geometry, style,
                                  {move->color, move->point->x, move->point->y, number},
                                  in.measure);
}

bool preview_shows_here(const app::core::View& app, const docking::BoardView& view,
                        const FrameRecord& record, const board_area::LinePreview& p) {
  if (app.modes().active_tool == app::board::Tool::Score) return false;
  if (p.shown_on != record.node) return false;
  return p.kind == 1 || p.comparison || view.hover_pv || (record.pointer_over && p.show_here);
}

// What the painter is handed for the area's node: the numbering, the fill, the stones and the
// drawings (which the caller keeps).
ui::board::BoardPaintInput paint_input(toolkit::Context& ui, const app::core::View& app,
                                       const docking::BoardView& view, const FrameRecord& record,
                                       const ui::board::BoardStyle& style,
                                       const game::Board* position,
                                       std::span<const game::Drawing> drawings) {
  ui::board::BoardPaintInput in;
  switch (view.numbers) {
    case docking::MoveNumbers::Off:
      break;
    case docking::MoveNumbers::Last:
      in.numbering = std::max<std::uint32_t>(view.numbers_last, 1);
      break;
    case docking::MoveNumbers::All:
      in.numbering = ui::board::NUMBER_ALL;
      break;
  }
  const auto& display = app.settings().display;
  in.fill = ui::board::ColourFill{std::clamp(display.board_background.opacity, 0.0F, 1.0F)};
  in.geometry = record.geometry;
  in.game = &app.game();
  in.node = record.node;
  in.position = position;
  in.style = &style;
  in.drawings = drawings;
  in.coordinates = view.coordinates;
  in.stones = &ui::board::textures_for(ui);
  in.measure = text_measure(ui);
  return in;
}

// A position the pointer rests on in the Moves table or the chart stands in for the current
// one, plain: its stones, marks and drawings, and the hovered move numbered. False when there is
// no such position to show.
bool paint_hovered_position(toolkit::Painter& painter, const app::core::View& app,
                            const FrameRecord& record, const ui::board::BoardStyle& style,
                            ui::board::BoardPaintInput& in, const HoverNodes& hovered) {
  const auto& g = app.game();
  if (!hovered.position || *hovered.position == record.node) return false;
  const auto shown = g.board_at(*hovered.position);
  if (!shown) return false;
  in.node = *hovered.position;
  in.position = shown.get();
  const auto shown_drawings = g.node(*hovered.position).drawings();
  in.drawings = shown_drawings;
  ui::board::paint_board(painter, in);
  ui::board::paint_markup(painter, in);
  ui::board::paint_drawings(painter, record.geometry, shown_drawings, 1.0F, in.measure);
  if (hovered.move) paint_hovered_move(painter, app, record, style, in, *hovered.move);
  return true;
}

// The halos of the points whose result changed, washed in the animation's colours.
std::vector<ui::board::Halo> result_halos(toolkit::Context& ui, const app::core::View& app,
                                          const FrameRecord& record,
                                          const review::NodeAnalysis* analysis,
                                          board_area::HaloMemory& memory) {
  std::vector<ui::board::Halo> halos;
  const auto& display = app.settings().display;
  board_area::update_halos(memory, app.document().id, record.node, analysis,
                           app.session().node_in_flight(record.node));
  if (!memory.intensity.empty()) {
    const auto style_byte = static_cast<std::uint8_t>(display.animation_style);
    const double phase =
        display.animations && activity::style_moves(style_byte) ? toolkit::paced_clock(ui) : 0.0;
    for (const auto& [p, intensity] : memory.intensity) {
      const game::Point point{static_cast<std::uint8_t>(p & 0xff),
                              static_cast<std::uint8_t>(p >> 8)};
      const auto at = record.geometry.to_screen(point.x, point.y);
      halos.push_back(
          ui::board::Halo{point, activity::wash_color(style_byte, at.x, at.y, phase, intensity)});
    }
  }
  return halos;
}

// Candidates, the next move, halos and loss dots; returns the points whose marks are covered.
std::vector<game::Point> paint_candidates(toolkit::Painter& painter, const app::core::View& app,
                                          const ui::board::BoardPaintInput& in,
                                          const docking::BoardView& view, const FrameRecord& record,
                                          std::span<const ui::board::Halo> halos,
                                          const review::NodeAnalysis* analysis,
                                          const std::optional<ui::board::NextMove>& next,
                                          bool count_tool) {
  const auto& settings = app.settings().analysis;
  std::vector<ui::board::Candidate> records;
  records.reserve(record.candidates.size());
  for (const auto& c : record.candidates) records.push_back(c.record);
  ui::board::CandidateMarkerOptions o;
  o.candidates = records;
  o.halos = halos;
  o.total_visits = analysis != nullptr ? board_area::total_visits(*analysis) : 0;
  o.low_visit_cutoff = settings.low_visits;
  o.faintest = std::min<float>(settings.candidate_min_opacity_percent, 100) / 100.0F;
  o.slots = slots_of(settings.candidate_text);
  if (view.policy && !count_tool) o.slots = with_policy(o.slots);
  o.next = next;
  o.loss_dots = view.eval_dots && !count_tool;
  o.variation_letters = view.variation_letters;
  return ui::board::paint_candidate_markers(painter, in, &app.session().store().analyses,
                                            app.session().config().classes.thresholds, o);
}

}  // namespace

void paint_board_area(toolkit::Painter& painter, toolkit::Context& ui, const app::core::View& app,
                      AnalysisBoardState& board_state, const kit::BoardHints& hints,
                      const ui::chart::ChartState& chart, const docking::BoardView& view,
                      const FrameRecord& record) {
  const auto& g = app.game();
  if (!g.is_attached(record.node)) return;
  const ui::board::BoardStyle style = style_of(app);
  const auto position = g.board_at(record.node);
  const auto& display = app.settings().display;
  const auto& settings = app.settings().analysis;
  // With a drag under way.
  const auto drawings =
      app::board::draw_drag::shown_drawings(app.game(), app.board().states(), record.node);
  ui::board::BoardPaintInput in =
      paint_input(ui, app, view, record, style, position.get(), drawings);

  const HoverNodes hovered = app.modes().active_tool == app::board::Tool::Score
                                 ? HoverNodes{}
                                 : hover_nodes(app, hints.hover_slots, chart);
  if (paint_hovered_position(painter, app, record, style, in, hovered)) return;

  const auto& state = board_state;
  if (state.preview && preview_shows_here(app, view, record, *state.preview)) {
    const auto rings = paint_preview(painter, app, view, record, *state.preview, style, in);
    if (state.preview->kind == 1) board_state.foresight_rings = rings;
    return;
  }

  // The overlay, rebuilt only when the node, the flags or the analysis changed.
  const bool count_tool = app.modes().active_tool == app::board::Tool::Score;
  board_area::OverlayFlags flags;
  if (!count_tool) {
    flags.ownership = view.ownership;
    flags.death = view.death_marks;
    flags.policy = view.policy && board_area::engine_moves_visible(app);
  }
  const auto& analyses = app.session().store().analyses;
  const auto analysis_it = analyses.find(record.node);
  const review::NodeAnalysis* analysis =
      analysis_it == analyses.end() ? nullptr : &analysis_it->second;
  const std::uint64_t document = app.document().id;
  ui::board::AnalysisOverlay overlay;
  std::optional<ui::board::AnalysisOverlay> built;
  std::vector<ui::board::Halo> halos;
  {
    AnalysisBoardState& s = board_state;
    AreaMemory& memory = s.areas[record.area_id];
    memory.last_frame = ui.frame_number();
    if (flags.any()) {
      const board_area::OverlayKey key{document, record.node, flags,
                                       app.document().analysis_revision};
      if (!(memory.overlay.key == key)) {
        memory.overlay = board_area::build_overlay(
            key, analysis, *position, {settings.ownership_threshold, settings.ownership_max_alpha},
            style, &memory.overlay);
        ++s.overlays_built;
      }
      built = memory.overlay.overlay;
    }
    if (display.result_halos) halos = result_halos(ui, app, record, analysis, memory.halos);
  }
  if (built) {
    overlay = std::move(*built);
    in.overlay = &overlay;
  }
  if (count_tool && record.count != nullptr) {
    in.marked_dead = record.count->dead;
    in.territory = &record.count->territory;
  }
  ui::board::paint_board(painter, in);

  const auto next = next_move_of(app, record.node, view);
  std::vector<game::Point> skip;
  if (view.candidates || view.eval_dots || next)
    skip = paint_candidates(painter, app, in, view, record, halos, analysis, next, count_tool);
  ui::board::paint_markup(painter, in);
  if (view.variation_letters) ui::board::paint_variation_letters(painter, in, skip);
  ui::board::paint_drawings(painter, record.geometry, drawings, 1.0F, in.measure);
  if (!count_tool) {
    if (auto marks = board_area::quiz_marks(app, record.node)) {
      paint_guess_marks(painter, record.geometry, *marks, skip,
                        next ? std::optional(next->point) : std::nullopt);
    }
  }
  if (hovered.move && *hovered.move != record.node)
    paint_hovered_move(painter, app, record, style, in, *hovered.move);
  if (record.pass_notice) {
    ui::board::paint_notice(painter, record.geometry, style, record.white_passed,
                            *record.pass_notice, in.measure, position.get());
  }
}

namespace {

// Whether a marker with figures stands on the candidate (the first choice, enough visits, or the
// move played next): the ones the pointer can rest on.
bool full_marker(const app::core::View& app, const board_area::BoardCandidate& c,
                 const std::optional<ui::board::NextMove>& next) {
  if (c.record.order == 0 || c.record.visits >= app.settings().analysis.low_visits) return true;
  return next && !c.move.is_pass() && next->point == game::Point{c.move.x, c.move.y};
}

// Levels of the preview's numbered stones: a Foresight line's from its request (by move number),
// a candidate's line all 1 (its first stone gets the ring). In place: no allocation once sized.
void set_levels(board_area::LinePreview& p, const std::vector<std::uint8_t>* by_move) {
  p.levels.resize(p.numbered.size());
  for (std::size_t i = 0; i < p.numbered.size(); ++i) {
    const std::size_t move = p.numbered[i].number - 1;
    if (by_move == nullptr)
      p.levels[i] = 1;
    else
      p.levels[i] = move < by_move->size() ? (*by_move)[move] : 0;
  }
}

board_area::PreviewAsk ask_for(const app::core::View& app, game::NodeKey shown_on,
                               game::NodeKey start, review::Vertex first,
                               std::span<const review::Vertex> line, std::size_t limit,
                               bool show_here) {
  board_area::PreviewAsk ask;
  ask.document = app.document().id;
  ask.stamp = app.game().change_count();
  ask.shown_on = shown_on;
  ask.start = start;
  ask.first = first;
  ask.line = line;
  ask.limit = limit;
  ask.show_here = show_here;
  return ask;
}

// The Moves panel's engine choice for a node: its parent's candidate with that move played out
// alone in the move's place; the preview stays when it already shows it.
void engine_choice_preview(AnalysisBoardState& s, const app::core::View& app,
                           const FrameRecord& record, const kit::EngineChoiceRequest& request,
                           bool hover_pv, bool panel_open) {
  const auto& g = app.game();
  const auto parent = g.is_attached(request.node) ? g.parent(request.node) : std::nullopt;
  if (!parent) {
    s.preview.reset();
    return;
  }
  auto& p = s.preview;
  if (p && p->shown_on == record.node && p->start == *parent && p->first == request.move &&
      p->limit == 0 && p->document == app.document().id && p->stamp == g.change_count()) {
    p->kind = 0;
    p->comparison = request.node;
    return;
  }
  const auto& analyses = app.session().store().analyses;
  const auto it = analyses.find(*parent);
  if (it == analyses.end()) {
    s.preview.reset();
    return;
  }
  const auto candidates =
      board_area::candidate_records(it->second, g.to_play(*parent), g.width(), g.height(),
                                    app.session().config().classes.thresholds);
  const auto c =
      std::find_if(candidates.begin(), candidates.end(),
                   [&](const board_area::BoardCandidate& x) { return x.move == request.move; });
  if (c == candidates.end() || c->line.empty()) {
    s.preview.reset();
    return;
  }
  const auto ask =
      ask_for(app, record.node, *parent, request.move, c->line, 0, hover_pv || !panel_open);
  if (board_area::set_line_preview(p, g, ask)) ++s.previews_built;
  p->kind = 0;
  p->comparison = request.node;
  set_levels(*p, nullptr);
}

// The key board's hover preview: resting 0.2 s on a candidate plays its line out; without one,
// the line another panel asks for (the Moves panel's engine choice, a Foresight line).
void hover_preview(const app::core::View& app, AnalysisBoardState& board_state,
                   const kit::LineRequests& requests, toolkit::Context& ui,
                   const docking::BoardView& view, const FrameRecord& record,
                   const board_area::BoardCandidate* hovered) {
  const auto now = app.clock().now;
  const bool visible = board_area::engine_moves_visible(app);
  const auto& g = app.game();
  const bool panel_open = app.session_room().line_requests().preview_panel_open;
  const std::uint64_t frame = ui.frame_number();
  const auto choose_preview = [&](AnalysisBoardState& s) {
    std::optional<review::Vertex> move;
    if (hovered != nullptr) move = hovered->move;
    const auto wait = board_area::dwell_wait(s.dwell, move, now);
    if (hovered == nullptr) {
      if (requests.engine_choice && kit::request_current(requests.engine_choice->frame, frame)) {
        if (!visible) {
          s.preview.reset();
          return;
        }
        engine_choice_preview(s, app, record, *requests.engine_choice, view.hover_pv, panel_open);
      } else if (requests.foresight && kit::request_current(requests.foresight->frame, frame)) {
        const auto& line = requests.foresight->line;
        if (line.empty() || !visible) {
          s.preview.reset();
          return;
        }
        const auto ask =
            ask_for(app, record.node, record.node, line.front(), line, line.size() - 1, false);
        if (board_area::set_line_preview(s.preview, g, ask)) ++s.previews_built;
        s.preview->kind = 1;
        s.preview->comparison.reset();
        set_levels(*s.preview, &requests.foresight->levels);
      } else {
        s.preview.reset();
      }
      return;
    }
    if (wait > std::chrono::nanoseconds{}) {
      ui.request_repaint_after(std::chrono::ceil<std::chrono::milliseconds>(wait));
      s.preview.reset();
      return;
    }
    if (!visible || !(view.hover_pv || panel_open)) {
      s.preview.reset();
      return;
    }
    const auto ask = ask_for(app, record.node, record.node, hovered->move, hovered->line,
                             hovered->line.empty() ? 0 : hovered->line.size() - 1, view.hover_pv);
    if (board_area::set_line_preview(s.preview, g, ask)) ++s.previews_built;
    s.preview->kind = 0;
    s.preview->comparison.reset();
    set_levels(*s.preview, nullptr);
  };
  choose_preview(board_state);
}

// Asks the engine for the ownership at the previewed line's end while the area shows ownership
// or dead stones and the answer lacks it.
void explore_preview_end(const app::core::View& app, const AnalysisBoardState& state,
                         app::core::CommandSink& commands, const docking::BoardView& view) {
  if (!(view.ownership || view.death_marks) || app.modes().active_tool == app::board::Tool::Score)
    return;
  if (!state.preview || state.preview->line.empty()) return;
  const board_area::LinePreview& p = *state.preview;
  const auto& session = app.session();
  const auto* end = review::line_end_analysis(session.game(), session.store(), p.start, p.line);
  if (end != nullptr && end->ownership) return;
  commands.push(app::session::RequestLine{p.start, p.line, review::PRIORITY_PREVIEW, true});
}

}  // namespace

namespace {

// The analysis regions outlined, the exclusions shaded, and the rectangle being drawn.
void paint_regions(toolkit::Painter& painter, const toolkit::Context& ui,
                   const app::core::View& app, const game::BoardGeometry& geometry,
                   std::optional<game::ScreenPos> pointer) {
  const auto& g = app.game();
  const auto& drag = app.board().states().region_drag;
  std::optional<game::PointRect> drawn;
  if (drag.origin && pointer) drawn = geometry.rect_between(*drag.origin, *pointer);
  const auto& moving = app.board().states().stone_drag.drag;
  const bool lifted = moving && moving->node == app.current_node();
  if (g.regions().empty() && g.exclusions().empty() && !drawn && !lifted) return;
  const auto box = [&](const game::PointRect& r) {
    const auto a = geometry.to_screen_f(r.x0 - 0.5F, r.y0 - 0.5F);
    const auto b = geometry.to_screen_f(r.x1 + 0.5F, r.y1 + 0.5F);
    return toolkit::Rect{{std::min(a.x, b.x), std::min(a.y, b.y)},
                         {std::max(a.x, b.x), std::max(a.y, b.y)}};
  };
  const toolkit::Color accent = toolkit::theme_chrome(ui).accent;
  const toolkit::Color excluded = toolkit::rgb(0xc0, 0x39, 0x2b);
  const float width = std::clamp(geometry.cell * 0.08F, 1.5F, 3.0F);
  for (std::size_t i = 0; i < g.regions().size(); ++i) {
    game::PointRect r = g.regions()[i];
    if (lifted &&
        std::find(moving->regions.begin(), moving->regions.end(), i) != moving->regions.end()) {
      const auto shift = [](std::uint8_t v, std::int32_t d) {
        return static_cast<std::uint8_t>(std::clamp<std::int32_t>(v + d, 0, 255));
      };
      r = {shift(r.x0, moving->offset.dx), shift(r.y0, moving->offset.dy),
           shift(r.x1, moving->offset.dx), shift(r.y1, moving->offset.dy)};
    }
    painter.rect_stroke(box(r), 3.0F, width, accent);
  }
  // The lifted stones as faint ghosts at their moved points.
  if (lifted) {
    for (const auto& st : moving->stones) {
      const auto c = geometry.to_screen_f(static_cast<float>(st.x + moving->offset.dx),
                                          static_cast<float>(st.y + moving->offset.dy));
      const toolkit::Color fill =
          st.white ? toolkit::rgb(0xec, 0xec, 0xec) : toolkit::rgb(0x12, 0x12, 0x12);
      painter.circle_filled({c.x, c.y}, geometry.cell * 0.46F, toolkit::scaled(fill, 0.55F));
    }
  }
  for (const auto& r : g.exclusions()) {
    painter.rect_filled(box(r), 3.0F, toolkit::scaled(excluded, 0.25F));
    painter.rect_stroke(box(r), 3.0F, width, excluded);
  }
  if (drawn) {
    const toolkit::Color c = drag.exclude ? excluded : accent;
    painter.rect_filled(box(*drawn), 3.0F, toolkit::scaled(c, 0.15F));
    painter.rect_stroke(box(*drawn), 3.0F, width, c);
  }
}

}  // namespace

namespace {

// The tool in hand as the area sees it: the cursor read from the App, the answers to the pointer
// handed to the App as commands with what the toolkit tells of the keys and the press.
class CommandedActions {
 public:
  CommandedActions(const app::core::View& app, app::core::CommandSink& commands,
                   ui::board::paint::TextMeasure measure)
      : app_(app), commands_(commands), measure_(std::move(measure)) {}

  void click(const game::BoardGeometry& geometry, game::ScreenPos at,
             app::board::board_input::ClickModifiers modifiers) {
    commands_.push(app::board::BoardClick{geometry, at, modifiers, held_keys(),
                                          toolkit::primary_double_clicked()});
  }
  void drag(const game::BoardGeometry& geometry, const app::board::board_input::DragEvent& event) {
    const auto held = held_keys();
    std::optional<std::size_t> text_at_press;
    if (event.phase == app::board::board_input::DragPhase::Started && event.press_origin &&
        measure_ &&
        app::board::board_input::answer_for(app_.board(), held).answerer ==
            app::board::board_input::Answerer::Move)
      text_at_press = board::text_drawing_at(app_, geometry, measure_, *event.press_origin);
    commands_.push(app::board::BoardDrag{geometry, event, held, text_at_press});
  }
  void secondary_click(const game::BoardGeometry* geometry, std::optional<game::ScreenPos> at) {
    std::optional<game::BoardGeometry> laid;
    if (geometry != nullptr) laid = *geometry;
    commands_.push(app::board::BoardSecondaryClick{laid, at});
  }
  [[nodiscard]] board::BoardCursor cursor(const game::BoardGeometry& geometry,
                                          std::optional<game::ScreenPos> pointer) const {
    return board::cursor_for(app_, measure_, geometry, pointer, held_keys());
  }

 private:
  const app::core::View& app_;
  app::core::CommandSink& commands_;
  ui::board::paint::TextMeasure measure_;
};

// The pointer as the area sees it: over the area (and the area's layer the topmost under it),
// and the board's own response to the buttons.
struct BoardPointer {
  std::optional<game::ScreenPos> at;
  bool over = false;
  bool hovered = false, active = false, deactivated = false;
  bool keys = false;  // the board has the keyboard focus Tab gave it: its cursor takes the keys
};

// The board's response: the area's rectangle senses clicks and drags of every button. The
// area's corner handles, drawn over the board afterwards, take the pointer in their corners: the
// board senses nothing there unless something of its own is already held.
void sense_board(BoardAreaCall& call, BoardPointer& pointer) {
  const toolkit::Rect area = call.rect;
  bool in_corner = false;
  if (!call.preview && !toolkit::is_any_item_active()) {
    const float z = std::max(call.ui.zoom(), 0.01F);
    const toolkit::Vec2 m = toolkit::io().mouse_pos();
    if (toolkit::is_mouse_pos_valid(&m)) {
      in_corner =
          dock::corner_hit({{area.min.x / z, area.min.y / z}, {area.max.x / z, area.max.y / z}},
                           {m.x / z, m.y / z})
              .has_value();
    }
  }
  if (!call.preview && !in_corner) {
    toolkit::set_cursor_screen_pos({area.min.x, area.min.y});
    toolkit::push_id(static_cast<int>(call.id & 0x7fffffff));
    toolkit::invisible_button(
        "##board", {std::max(area.width(), 1.0F), std::max(area.height(), 1.0F)},
        toolkit::ButtonFlags::MouseButtonLeft | toolkit::ButtonFlags::MouseButtonRight |
            toolkit::ButtonFlags::MouseButtonMiddle);
    toolkit::pop_id();
    const toolkit::Id item = toolkit::last_item_id();
    toolkit::add_pointer_surface(call.ui, item);  // the board sets its own shapes
    // A stop of Tab in the main window.
    toolkit::honour_focus_request(call.ui);
    call.ui.register_widget({.id = item,
                             .layer = toolkit::window_layer(),
                             .rect = area,
                             .click = false,
                             .drag = false,
                             .focusable = true,
                             .enabled = true,
                             .hovered = toolkit::is_item_hovered()});
    pointer.keys = toolkit::focus_drawn(call.ui) && call.ui.focused_widget() == item;
    if (pointer.keys) toolkit::reads_arrow_keys(call.ui, item);
    pointer.hovered = toolkit::is_item_hovered();
    pointer.active = toolkit::is_item_active();
    pointer.deactivated = toolkit::is_item_deactivated();
  }
}

// The pass notice is forgotten once the board shows another node. A new document starts the
// engine layers' memory afresh; areas long undrawn lose theirs.
void forget_stale(BoardAreaCall& call, game::NodeKey node, bool claims) {
  const app::core::View& app = call.app;
  {
    BoardPointerState& s = call.pointer;
    if (s.pass_dismissed && *s.pass_dismissed != node) s.pass_dismissed.reset();
  }
  if (call.board_state.document != app.document().id) {
    {
      AnalysisBoardState& s = call.board_state;
      s = AnalysisBoardState{};
      s.document = app.document().id;
    }
    {
      kit::LineRequests& s = call.hints.line_requests;
      s.foresight.reset();
      s.engine_choice.reset();
    }
    // The hover slots name nodes of the game gone (their keys may name others of the new one).
    call.hints.hover_slots = {};
    {
      ui::chart::ChartState& s = call.chart;
      s.hover_frame = ~0ULL;
      s.hover_move.reset();
      s.hover_position.reset();
    }
  }
  if (claims) call.board_state.forget_undrawn(call.ui.frame_number(), call.id);
}

// What the painter is handed for the node: the notice, the candidates (the one the Candidates
// panel points at or pinned shows alone).
FrameRecord frame_record(const app::core::View& app, const BoardAreaCall& call,
                         const docking::BoardView& view, const game::BoardGeometry& geometry,
                         game::NodeKey node, bool pointer_over) {
  FrameRecord record;
  record.geometry = geometry;
  record.node = node;
  record.pass_notice =
      pass_notice_text(app, node, call.pointer.pass_dismissed, &record.white_passed);
  record.area_id = call.id;
  record.pointer_over = pointer_over;
  record.candidates = board_area::candidates_for_node(app, node, view);
  if (const auto focus = call.hints.candidate_focus.focus(node, app.clock().frame)) {
    const auto same = [&](const board_area::BoardCandidate& c) { return c.move == *focus; };
    if (std::any_of(record.candidates.begin(), record.candidates.end(), same))
      std::erase_if(record.candidates,
                    [&](const board_area::BoardCandidate& c) { return !same(c); });
  }
  return record;
}

// The wheel steps through the game: up goes back.
void wheel_through_game(BoardAreaCall& call) {
  const auto wheel = take_wheel(call.ui);
  float remainder = call.pointer.wheel_remainder;
  const std::int32_t steps = wheel_steps(wheel, remainder);
  call.pointer.wheel_remainder = remainder;
  const auto step = steps > 0 ? keymap::Action::StepBack : keymap::Action::StepForward;
  for (std::int32_t i = 0; i < std::abs(steps); ++i) call.outcome.actions.push_back(step);
}

// Pointer routing: a click on the pass notice puts it away, else the buttons, the wheel and
// drags go to the tool in hand; then the cursor.
void route_pointer(BoardAreaCall& call, const BoardPointer& pointer,
                   const game::BoardGeometry& geometry, FrameRecord& record,
                   const std::optional<toolkit::Rect>& notice, CommandedActions& actions) {
  const app::core::View& app = call.app;
  const game::NodeKey node = record.node;
  const toolkit::Io io = toolkit::io();
  const bool hovered = pointer.hovered, active = pointer.active;
  const bool deactivated = pointer.deactivated;
  const bool released_left = toolkit::is_mouse_released(toolkit::MouseButton::Left);
  const float threshold = io.mouse_drag_threshold();
  const bool moved =
      io.mouse_drag_max_distance_sqr(toolkit::MouseButton::Left) >= threshold * threshold;
  const bool primary_click = deactivated && released_left && !moved && hovered;
  const auto press_origin = valid(io.mouse_clicked_pos(toolkit::MouseButton::Left));
  const bool press_on_notice =
      notice && press_origin && (active || deactivated) && inside(*notice, *press_origin);
  bool dragging = app.board().states().board_area.dragging;
  if (primary_click && notice && pointer.at && inside(*notice, *pointer.at)) {
    // A click on the notice only puts it away.
    call.pointer.pass_dismissed = node;
    record.pass_notice.reset();
  } else if (press_on_notice) {
    // The notice takes the whole press: nothing reaches the board under it.
  } else if (pointer.over || active || deactivated) {
    using app::board::board_input::DragPhase;
    if (hovered) wheel_through_game(call);
    if (primary_click && pointer.at) actions.click(geometry, *pointer.at, modifiers());
    // A middle click keeps the candidate's line under it as a variation; a secondary click
    // records its point for the board's menu.
    if (hovered && pointer.at && toolkit::is_mouse_clicked(toolkit::MouseButton::Middle)) {
      if (auto p = geometry.to_point(*pointer.at)) {
        if (const auto* c = board_area::candidate_at(record.candidates, *p);
            c && !c->line.empty()) {
          call.commands.push(app::session::AddLineAsVariation{node, c->line});
        }
      }
    }
    if (hovered && toolkit::is_mouse_released(toolkit::MouseButton::Right))
      actions.secondary_click(&geometry, pointer.at);
    // Drags of the primary button.
    if (active && toolkit::is_mouse_down(toolkit::MouseButton::Left) && moved) {
      const DragPhase phase = dragging ? DragPhase::Moved : DragPhase::Started;
      // The App keeps the drag under way until a step stops it.
      actions.drag(geometry, {phase, press_origin, pointer.at, modifiers()});
      dragging = true;
    } else if (dragging && deactivated) {
      actions.drag(geometry, {DragPhase::Stopped, press_origin, pointer.at, modifiers()});
      dragging = false;
    }
  }
  // A drag whose release this area never saw ends without a click.
  if (dragging && !active && !toolkit::is_mouse_down(toolkit::MouseButton::Left))
    call.commands.push(app::board::EndUnseenBoardDrag{});
  // Cursor: the pointing hand over the notice, else what the tool asks for.
  if (hovered && pointer.at) {
    if (notice && inside(*notice, *pointer.at))
      toolkit::set_mouse_cursor(toolkit::MouseCursor::Hand);
    else
      apply_cursor(call.ui, actions.cursor(geometry, pointer.at));
  }
}

// The stones of the shape whose name the pointer rests on in a move table.
void paint_shape_outline(toolkit::Painter& painter, const toolkit::Context& ui,
                         const app::core::View& app, const kit::ShapeOutlineState& outline,
                         const game::BoardGeometry& geometry) {
  for (const auto& p : outline.current(app.clock().frame)) {
    if (p.x >= geometry.columns || p.y >= geometry.rows) continue;
    const auto c = geometry.to_screen(p.x, p.y);
    painter.circle_stroke({c.x, c.y}, geometry.cell * 0.5F, std::max(2.0F, geometry.cell * 0.08F),
                          toolkit::theme_chrome(ui).accent);
  }
}

// What a screen reader is told of the board; the cell it activates is clicked as the pointer
// would click it.
void describe_for_screen_reader(BoardAreaCall& call, const game::BoardGeometry& geometry,
                                game::NodeKey node, bool claims, CommandedActions& actions) {
  const auto& game = call.app.game();
  const auto position = game.board_at(node);
  const auto& shown = game.node(node);
  board::BoardAccessInput access;
  access.board = position.get();
  access.markup = shown.markup();
  access.variations = static_cast<std::uint32_t>(shown.children.size());
  if (shown.move) {
    access.move = shown.move->color;
    access.move_at = shown.move->point;
  }
  access.move_number = shown.move_number;
  access.to_play = game.to_play(node);
  access.announce = claims;
  access.verdict = move_verdict(call.app, node);
  std::optional<game::Point> activated;
  activated = board::describe_board(call.ui.access(), call.id, call.rect, geometry, access);
  if (activated) {
    const auto at = geometry.to_screen(activated->x, activated->y);
    actions.click(geometry, at, {});
  }
}

// While the board has the keyboard focus Tab gave it, the arrow keys move its cursor from point
// to point as the board is drawn (mirrored or turned), and Enter or Space acts at the cursor as a
// click of the pointer there would, with the tool in hand. The cursor stays where it was left
// while the board keeps its size; it first stands on the last move, else on the centre point.
game::Point keyboard_cursor(BoardAreaCall& call, const game::BoardGeometry& geometry,
                            game::NodeKey node, CommandedActions& actions) {
  const auto& shown = call.app.game().node(node);
  std::optional<game::Point> last;
  if (shown.move && shown.move->point) last = *shown.move->point;
  const toolkit::Id key = toolkit::id(call.id, "keyboard cursor");
  const auto* kept = call.ui.memory().get<KeyboardCursor>(key);
  game::Point at = cursor_point(kept != nullptr ? std::optional(*kept) : std::nullopt,
                                geometry.columns, geometry.rows, last);
  bool act = false;
  call.ui.input().consume_if([&](const toolkit::InputEvent& e) {
    const auto* k = std::get_if<toolkit::KeyEvent>(&e);
    if (k == nullptr || !k->pressed || !k->modifiers.none()) return false;
    switch (k->key) {
      case toolkit::keys::LEFT:
        at = step_cursor(geometry, at, CursorStep::Left);
        return true;
      case toolkit::keys::RIGHT:
        at = step_cursor(geometry, at, CursorStep::Right);
        return true;
      case toolkit::keys::UP:
        at = step_cursor(geometry, at, CursorStep::Up);
        return true;
      case toolkit::keys::DOWN:
        at = step_cursor(geometry, at, CursorStep::Down);
        return true;
      case toolkit::keys::ENTER:
      case toolkit::keys::KP_ENTER:
      case toolkit::keys::SPACE:
        act = act || !k->repeat;
        return true;
      default:
        return false;
    }
  });
  call.ui.memory().put(key, KeyboardCursor{at, geometry.columns, geometry.rows});
  if (act) actions.click(geometry, geometry.to_screen(at.x, at.y), {});
  return at;
}

// The keyboard's cursor: a square round the point, in the accent colour on a light rim so that it
// shows on the wood and on stones of either colour.
void paint_keyboard_cursor(toolkit::Painter& painter, const toolkit::Context& ui,
                           const game::BoardGeometry& geometry, game::Point at) {
  const auto c = geometry.to_screen(at.x, at.y);
  const float half = geometry.cell * 0.5F;
  const float width = std::max(2.0F, geometry.cell * 0.08F);
  const toolkit::Rect square{{c.x - half, c.y - half}, {c.x + half, c.y + half}};
  painter.rect_stroke(square, width, width + 2.0F, toolkit::WHITE);
  painter.rect_stroke(square, width, width, toolkit::theme_chrome(ui).accent);
}

// The Count tool outlines what a click would mark: the group, or with Shift the chain.
void paint_count_outline(toolkit::Painter& painter, const game::Game& game,
                         const game::BoardGeometry& geometry, game::NodeKey node,
                         game::ScreenPos pointer) {
  const auto p = geometry.to_point(pointer);
  const auto position = game.board_at(node);
  if (p && position && position->at(*p) != 0) {
    const auto stones = toolkit::io().key_shift()
                            ? position->chain(*p)
                            : app::board::board_tools::count_group(*position, *p);
    std::vector<std::uint16_t> packed;
    packed.reserve(stones.size());
    for (auto q : stones) packed.push_back(static_cast<std::uint16_t>(q.x | (q.y << 8)));
    ui::board::paint_region_highlight(painter, geometry, packed);
  }
}

// The key board tells the Count window what the count makes of the point under the pointer.
void tell_count_hover(BoardAreaCall& call, const FrameRecord& record, const BoardPointer& pointer) {
  std::optional<std::string> text;
  const auto position = call.app.game().board_at(record.node);
  if (record.count != nullptr && position && pointer.over && pointer.at) {
    if (const auto p = record.geometry.to_point(*pointer.at)) {
      auto words = board_area::count_hover_text(
          board_area::count_hover(*position, *record.count, *p, toolkit::io().key_shift()));
      if (!words.empty()) text = std::move(words);
    }
  }
  if (call.app.board().states().count_tool.hover != text)
    call.commands.push(app::board::SetCountHover{std::move(text)});
}

// The layer strip over the board; a click on one of its buttons flips that layer of the view.
void layer_strip(toolkit::Painter& painter, BoardAreaCall& call, const BoardPointer& pointer) {
  const toolkit::Rect area = call.rect;
  const auto chrome = toolkit::theme_chrome(call.ui);
  const auto colors = toolkit::theme_colors(call.ui);
  const bool over_strip =
      pointer.at && inside(ui::board::strip_rect(area), *pointer.at) && pointer.over;
  ui::board::paint_layer_strip(painter, area, call.view, chrome.shade, chrome.accent, colors.text,
                               over_strip);
  // Each button tells what it turns on and off, with its shortcut, as the other command icons do.
  if (!call.preview && over_strip && !call.ui.modal_open() && !call.ui.popup_open()) {
    if (auto button = ui::board::strip_button_at(area, {pointer.at->x, pointer.at->y})) {
      if (auto action = keymap::action_from_id(ui::board::layer_toggles()[*button].action)) {
        const keymap::CommandState state;
        menus::command_card_now({call.ui, state, call.app.keymap().bindings, false}, *action, true);
      }
    }
  }
  if (!call.preview && pointer.over && pointer.at &&
      toolkit::is_mouse_clicked(toolkit::MouseButton::Left)) {
    if (auto button = ui::board::strip_button_at(area, {pointer.at->x, pointer.at->y})) {
      docking::BoardView changed = call.view;
      ui::board::flip(changed, *button);
      call.outcome.board_view = changed;
    }
  }
}

}  // namespace

void board_area_ui(BoardAreaCall& call) {
  const app::core::View& app = call.app;
  const toolkit::Rect area = call.rect;
  const auto& game = app.game();
  const bool count_tool = app.modes().active_tool == app::board::Tool::Score;
  const docking::BoardView view = frame_view(call.view, count_tool);

  // The pointer over the area (and the area's layer the topmost under it).
  BoardPointer pointer;
  pointer.over =
      !call.preview && toolkit::is_window_hovered() &&
      toolkit::is_mouse_hovering_rect({area.min.x, area.min.y}, {area.max.x, area.max.y});
  const bool claims =
      !call.preview && claims_key_board(pointer.over, call.pointer.board_drawn(app.clock().frame));
  sense_board(call, pointer);
  pointer.at = valid(toolkit::io().mouse_pos());
  auto actions = std::make_unique<CommandedActions>(app, call.commands, text_measure(call.ui));

  // Geometry.
  const toolkit::Rect fit = ui::board::board_rect(area, view, game.width(), game.height());
  const auto geometry =
      layout_board({fit.min.x, fit.min.y, fit.max.x, fit.max.y}, game.width(), game.height(), view);
  if (!geometry) {
    if (claims) call.pointer.key_geometry.reset();
    if (pointer.hovered && toolkit::is_mouse_released(toolkit::MouseButton::Right))
      actions->secondary_click(nullptr, pointer.at);
    return;
  }

  // The key board.
  if (claims) {
    {
      BoardPointerState& s = call.pointer;
      s.key_area_id = call.id;
      s.key_hover_pv = view.hover_pv;
      s.key_geometry = *geometry;
      s.claimed_frame = app.clock().frame;
      if (pointer.over) s.pointer_frame = app.clock().frame;
    }
    call.commands.push(app::board::SetKeyBoard{call.area});
  }

  const game::NodeKey node = app.current_node();
  forget_stale(call, node, claims);
  FrameRecord record = frame_record(app, call, view, *geometry, node, pointer.over);
  if (count_tool) {
    record.count = call.board_state.areas[call.id].count.get(
        game, app.document().id, node, app.board().states().count_tool.choice);
    if (claims && !call.preview) tell_count_hover(call, record, pointer);
  }
  const auto next = next_move_of(app, node, view);
  const board_area::BoardCandidate* under_pointer = nullptr;
  if (!call.preview && pointer.over && pointer.at) {
    if (auto p = geometry->to_point(*pointer.at)) {
      under_pointer = board_area::candidate_at(record.candidates, *p);
      if (under_pointer != nullptr && !full_marker(app, *under_pointer, next))
        under_pointer = nullptr;
    }
  }
  if (claims)
    hover_preview(app, call.board_state, call.hints.line_requests, call.ui, view, record,
                  under_pointer);
  std::optional<toolkit::Rect> notice;
  if (record.pass_notice) {
    const auto position = game.board_at(node);
    notice = ui::board::layout_notice(*geometry, *record.pass_notice, toolkit::WHITE,
                                      text_measure(call.ui), position.get())
                 .box;
  }
  if (!call.preview) route_pointer(call, pointer, *geometry, record, notice, *actions);
  std::optional<game::Point> cursor;
  if (!call.preview && pointer.keys) cursor = keyboard_cursor(call, *geometry, node, *actions);

  // Paint, then the layer strip over the board.
  ImDrawList* const list = toolkit::window_draw_list();
  toolkit::DrawListPainter painter(list, call.ui);
  painter.push_clip(area);
  explore_preview_end(app, call.board_state, call.commands, view);
  paint_board_area(painter, call.ui, app, call.board_state, call.hints, call.chart, view, record);
  if (!call.preview && pointer.over && pointer.at && !call.board_state.preview &&
      app.modes().active_tool.value_or(app::board::Tool::Play) == app::board::Tool::Play)
    paint_hover_mark(painter, game, node, *geometry, *pointer.at, style_of(app),
                     under_pointer != nullptr);
  paint_shape_outline(painter, call.ui, app, call.hints.shape_outline, *geometry);
  paint_regions(painter, call.ui, app, *geometry, pointer.at);
  if (!call.preview) text_box_ui(call.ui, app, call.commands, *geometry, call.id);
  if (!call.preview) describe_for_screen_reader(call, *geometry, node, claims, *actions);
  if (cursor) {
    // The focus ring inside the area's edge (outside it the area's neighbours draw), and the
    // cursor.
    const toolkit::Rect inner{{area.min.x + 1.5F, area.min.y + 1.5F},
                              {area.max.x - 1.5F, area.max.y - 1.5F}};
    painter.rect_stroke(inner, 0.0F, 2.0F, toolkit::theme_chrome(call.ui).accent);
    paint_keyboard_cursor(painter, call.ui, *geometry, *cursor);
    // The reader follows the cursor: its cell has the focus.
    if (call.ui.access().listening())
      call.ui.access().set_focus(board::cell_id(call.id, cursor->x, cursor->y));
  }
  if (count_tool && pointer.over && pointer.at)
    paint_count_outline(painter, game, *geometry, node, *pointer.at);
  if (view.buttons) layer_strip(painter, call, pointer);
  painter.pop_clip();
}

}  // namespace tavro::ui::panels::board
