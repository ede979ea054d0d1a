/*
 * Paints two help figures about candidate markers from one node of a shared demo game. Both build
 * a candidate list for that node, fit a magnified board geometry into a frame, and pass the two to
 * candidate_board, which draws position and markers. The first figure also picks points worth
 * explaining and ties numbered badges on the board to a numbered list beside it. The second lets
 * the reader edit the marker text on a copy held in the example states, so the settings stay
 * untouched.
 */
#include "ui/help_examples/board/anatomy.h"

#include <algorithm>

#include "help/figures_start.h"
#include "i18n/localizer.h"
#include "ui/activity/activity.h"
#include "ui/board/paint.h"
#include "ui/help_examples/board/figures.h"
#include "ui/help_examples/board/stories.h"
#include "ui/help_examples/kit/boards.h"
#include "ui/toolkit/imm.h"
#include "ui/toolkit/theme.h"
#include "ui/toolkit/widgets.h"
#include "ui/widgets/candidate_text_grid.h"

namespace tavro::ui::help_examples::board_figures {

namespace {

toolkit::Vec2 screen(const game::BoardGeometry& g, game::Point p) {
  const game::ScreenPos s = g.to_screen(p.x, p.y);
  return {s.x, s.y};
}

std::optional<game::Point> point_of(const tavro::review::Vertex& v) {
  if (v.is_pass()) return std::nullopt;
  return game::Point{v.x, v.y};
}

game::NodeKey node_after_14(const Demo& demo) { return demo::node_at_step(demo, 14); }

// Looks up the stored analysis of the node and turns it into records for the side to move there. A
// node without analysis gives an empty list, so the callers then draw a board without markers.
std::vector<board_area::BoardCandidate> candidates_at(const Demo& demo, game::NodeKey node,
                                                      std::span<const double> thresholds) {
  const auto it = demo.analysis.analyses.find(node);
  if (it == demo.analysis.analyses.end()) return {};
  const game::Game& g = demo.game;
  return board_area::candidate_records(it->second, g.to_play(node), g.width(), g.height(),
                                       thresholds);
}

// Centres the number by its measured size, so one and two digits both sit in the middle of the
// disc. The sizes are plain pixels and do not follow the region's zoom.
void badge(toolkit::Painter& painter, const toolkit::Context& ui, toolkit::Vec2 c, std::size_t n,
           toolkit::Color accent) {
  painter.circle_filled(c, 8.5F, accent);
  painter.circle_stroke(c, 8.5F, 1.5F, toolkit::WHITE);
  const std::string t = std::to_string(n);
  const toolkit::Vec2 size = ui.measure_text(toolkit::FontRole::Strong, t, 11);
  painter.text({c.x - size.x / 2, c.y - size.y / 2}, toolkit::FontRole::Strong, 11, t,
               toolkit::WHITE);
}

}  // namespace

void candidate_board(toolkit::Painter& painter, const game::BoardGeometry& geometry,
                     const Demo& demo, game::NodeKey node, const CandidateBoardOptions& options,
                     const FigureContext& context, const toolkit::Context& ui) {
  const game::Game& g = demo.game;
  // The node has to be checked before board_at and the child lookup below use it; a detached node
  // draws nothing.
  if (!g.is_attached(node)) return;
  const auto position = g.board_at(node);
  const board_area::Context board = kit::board_context(ui, context);
  board::BoardPaintInput in;
  in.geometry = geometry;
  in.game = &g;
  in.node = node;
  in.position = position.get();
  in.style = &context.theme;
  in.coordinates = false;
  in.measure = board.measure;
  board::paint_board(painter, in);
  std::vector<board::Candidate> records;
  std::uint64_t total = 0;
  // The total is summed over the candidates handed in, not read from the analysis, so added extras
  // count too: visits of 80, 14 and 6 give 100.
  for (const auto& c : options.candidates) {
    records.push_back(c.record);
    total += c.record.visits;
  }
  std::optional<board::NextMove> next;
  // The ringed next move is that of the first child. Without a child, or with a move that has no
  // point, it stays empty.
  if (const auto child = g.first_child(node)) {
    if (const auto& m = g.node_move(*child); m && m->point)
      next = board::NextMove{*m->point, m->color};
  }
  board::CandidateMarkerOptions o;
  o.candidates = records;
  o.halos = options.halos;
  o.total_visits = total;
  o.low_visit_cutoff = options.low_visit_cutoff;
  // The percentage is capped before the division so the opacity cannot pass 1: 35 gives 0.35 and
  // 250 gives 1.0.
  o.faintest = static_cast<float>(std::min<std::uint32_t>(
                   context.settings.analysis.candidate_min_opacity_percent, 100)) /
               100.0F;
  o.slots = options.slots;
  o.next = next;
  (void)board::paint_candidate_markers(painter, in, nullptr, board.thresholds, o);
}

// ---- the anatomy -----------------------------------------------------------------------------

std::vector<AnatomyLabel> anatomy_labels() {
  const std::vector<std::string> texts = tavro::help::examples::board_figures::anatomy_texts();
  std::vector<AnatomyLabel> out;
  // The kind is just the text's index, so the texts must come in the order of AnatomyKind: the
  // third one, k = 2, becomes Visits. AnatomyInput::points and BADGE_OFFSETS rely on the same
  // order.
  for (std::size_t k = 0; k < texts.size(); ++k)
    out.push_back({static_cast<AnatomyKind>(k), texts[k]});
  return out;
}

// Each extra is a full copy of the last candidate with its move, visits, order and line replaced,
// so the remaining fields hold plausible values. Extras are compared with the given candidates but
// not with each other, so their points must be distinct.
std::vector<board_area::BoardCandidate> extra_candidates(
    std::span<const ExtraCandidate> extras, const game::Board& position,
    std::span<const board_area::BoardCandidate> candidates) {
  std::vector<board_area::BoardCandidate> out;
  if (candidates.empty()) return out;
  const board_area::BoardCandidate& templ = candidates.back();
  for (const ExtraCandidate& e : extras) {
    // The bounds test has to come before color_at. An extra at {5, 7} needs a board at least 6
    // wide and 8 high.
    if (e.point.x >= position.width() || e.point.y >= position.height()) continue;
    if (position.color_at(e.point)) continue;
    const bool taken = std::any_of(candidates.begin(), candidates.end(), [&](const auto& c) {
      return !c.move.is_pass() && c.move.x == e.point.x && c.move.y == e.point.y;
    });
    if (taken) continue;
    board_area::BoardCandidate c = templ;
    c.move = tavro::review::Vertex::at(e.point.x, e.point.y);
    c.record.move = i18n::units::BoardPoint{e.point.x, e.point.y};
    c.record.visits = e.visits;
    // Orders carry on from the template by the number already kept, so a skipped extra leaves no
    // gap: after a last order of 9 the kept ones get 10 and 11.
    c.record.order = templ.record.order + static_cast<std::uint32_t>(out.size()) + 1;
    c.line = {c.move};
    out.push_back(std::move(c));
  }
  return out;
}

// Fills in the points in dependent steps: best and next must be known before the scan for halo and
// other, which leaves both out. A point that cannot be found stays empty and simply gets no badge.
AnatomyInput anatomy_input(const Demo& demo, const FigureContext& context,
                           std::span<const double> thresholds) {
  AnatomyInput in;
  in.progress_style = static_cast<std::uint8_t>(context.settings.display.animation_style);
  if (demo.main_line.empty()) return in;
  const game::Game& g = demo.game;
  in.node = node_after_14(demo);
  in.candidates = candidates_at(demo, in.node, thresholds);
  if (const auto position = g.board_at(in.node)) {
    // The extras are finished in a vector of their own before the first push_back. Growing
    // in.candidates while extra_candidates still read it through its span could leave that span
    // dangling.
    for (auto& e : extra_candidates(EXTRA_CANDIDATES, *position, in.candidates))
      in.candidates.push_back(std::move(e));
  }
  for (const auto& c : in.candidates) {
    if (c.record.order == 0) {
      in.best = point_of(c.move);
      break;
    }
  }
  if (const auto child = g.first_child(in.node)) {
    if (const auto& m = g.node_move(*child); m && m->point) in.next = *m->point;
  }
  const board_area::BoardCandidate* most = nullptr;
  const board_area::BoardCandidate* fewest = nullptr;
  for (const auto& c : in.candidates) {
    const auto p = point_of(c.move);
    // Candidates under 10 visits are left for the low label further down, which also keeps the
    // extras, with 6 and 8 visits, out of this choice.
    if (!p || p == in.best || p == in.next || c.record.visits < 10) continue;
    // Ties are split on purpose of the two comparisons: >= keeps the later candidate and < the
    // earlier. With two candidates of 30 visits, halo marks the second and other the first; a lone
    // candidate serves as both.
    if (most == nullptr || c.record.visits >= most->record.visits) most = &c;
    if (fewest == nullptr || c.record.visits < fewest->record.visits) fewest = &c;
  }
  if (most != nullptr) in.halo = point_of(most->move);
  if (fewest != nullptr) in.other = point_of(fewest->move);
  // Takes the first candidate under 10 visits. Extras stand last in the list, so one of them is
  // chosen only when the analysis itself has none that low.
  for (const auto& c : in.candidates) {
    if (c.record.visits < 10) {
      in.low = point_of(c.move);
      break;
    }
  }
  return in;
}

void anatomy_figure(Region& region, const FigureContext& context, ExampleStates& states) {
  const Demo& demo = shared_demo(states);
  const board_area::Context board = kit::board_context(region.ui, context);
  const AnatomyInput input = anatomy_input(demo, context, board.thresholds);
  // The frame is reserved before the early return, so the figure takes up its height on the page
  // even without a demo line. The negated test below also turns away sizes that are not numbers.
  const toolkit::Rect in = still_frame(region, ANATOMY_HEIGHT);
  if (demo.main_line.empty() || !(in.width() > 1 && in.height() > 40)) return;
  const toolkit::Rect area{in.min, {in.min.x + 0.52F * in.width(), in.max.y - 32}};
  // A sixth of the tighter side: an area of 300 by 312 gives min(50, 52) = 50.
  const float c = std::min(area.width() / 6, area.height() / 6);
  const toolkit::Color accent = toolkit::theme_chrome(region.ui).accent;
  region.painter.push_clip(in);
  if (c > 0) {
    const toolkit::Vec2 centre{(area.min.x + area.max.x) / 2, (area.min.y + area.max.y) / 2};
    const toolkit::Rect r = zoom_rect(centre, c, 2.5F, 5.5F, demo.game.width(), demo.game.height());
    if (const auto g = game::BoardGeometry::create(r.min.x, r.min.y, r.max.x, r.max.y,
                                                   demo.game.width(), demo.game.height(), false)) {
      std::vector<board::Halo> halos;
      // The wash colour depends on the screen position, so halos can be built only once the
      // geometry exists. A missing point adds none.
      const auto halo = [&](std::optional<game::Point> p, float strength) {
        if (!p) return;
        const toolkit::Vec2 at = screen(*g, *p);
        halos.push_back({*p, activity::wash_color(input.progress_style, at.x, at.y, 0, strength)});
      };
      halo(input.best, 0.5F);
      halo(input.halo, 1.0F);
      CandidateBoardOptions o;
      o.candidates = input.candidates;
      o.halos = halos;
      // The floor of 10 matches the limit anatomy_input uses for the low point, whatever the
      // reader's setting: 3 becomes 10, while 25 stays 25.
      o.low_visit_cutoff = std::max<std::uint32_t>(context.settings.analysis.low_visits, 10);
      o.slots = {};  // score delta on the first line, visits on the second
      region.painter.push_clip(area);
      candidate_board(region.painter, *g, demo, input.node, o, context, region.ui);
      const auto points = input.points();
      // A missing point is skipped without renumbering, so badge k + 1 still matches row k + 1 of
      // the list. The first three labels share the best point and are held apart by their offsets;
      // at a cell of 50 pixels, 0.72 means 36.
      for (std::size_t k = 0; k < points.size(); ++k) {
        if (!points[k]) continue;
        const toolkit::Vec2 at = screen(*g, *points[k]);
        badge(region.painter, region.ui,
              {at.x + BADGE_OFFSETS[k].x * g->cell, at.y + BADGE_OFFSETS[k].y * g->cell}, k + 1,
              accent);
      }
      region.painter.pop_clip();
    }
  }
  // The list: a row per label beside the board.
  const std::vector<AnatomyLabel> labels = anatomy_labels();
  const float row = area.height() / static_cast<float>(labels.size());
  const float x = area.max.x + 16;
  // Text starts 40 pixels right of the board area and x already includes 16 of them, so taking off
  // 26 more ends the wrapped text 2 pixels inside the frame.
  const float wrap = std::max(20.0F, in.max.x - x - 26);
  const toolkit::Color text = toolkit::theme_colors(region.ui).text;
  for (std::size_t k = 0; k < labels.size(); ++k) {
    const float mid = in.min.y + (static_cast<float>(k) + 0.5F) * row;
    badge(region.painter, region.ui, {area.max.x + 25, mid}, k + 1, accent);
    const toolkit::Vec2 size =
        region.ui.measure_text(toolkit::FontRole::Body, labels[k].text, 12, wrap);
    region.painter.text({area.max.x + 40, mid - size.y / 2}, toolkit::FontRole::Body, 12,
                        labels[k].text, text, toolkit::TextLayout{.width = wrap, .wrap = true});
  }
  region.painter.pop_clip();
  class_legend(region, {{in.min.x, in.max.y - 26}, in.max}, context, true);
}

// ---- the candidate text ----------------------------------------------------------------------

board::CandidateSlots slots_of(const ::tavro::settings::CandidateText& t) {
  // The cast carries the number across, so both TextField enums must give the same fields the same
  // values.
  const auto f = [](::tavro::settings::TextField v) {
    return static_cast<i18n::units::TextField>(v);
  };
  return {f(t.line1),     f(t.line2),       f(t.line3),       f(t.top_left),
          f(t.top_right), f(t.bottom_left), f(t.bottom_right)};
}

void marker_text_figure(Region& region, const FigureContext& context, ExampleStates& states) {
  auto [demo, state] = state_for<MarkerTextState>(states, region.key("marker-text"));
  // Copied from the settings on the first draw only; afterwards the reader's edits are kept and
  // later changes in the settings do not reach this copy.
  if (!state.text) state.text = context.settings.analysis.candidate_text;
  ::tavro::settings::CandidateText& text = *state.text;
  const toolkit::Rect in = still_frame(region, MARKER_TEXT_HEIGHT);
  if (demo.main_line.empty() || !(in.width() > 1 && in.height() > 1)) return;
  const float column = 250 * region.zoom;
  // Off screen only the widgets are skipped. The edited text lives in the state, so the board
  // below still draws with it.
  if (region.visible(in)) {
    toolkit::set_cursor_screen_pos(in.min);
    toolkit::push_id(static_cast<int>(region.key("marker-text")));
    toolkit::begin_child("slots", {std::min(column, in.width()), in.height()}, false,
                         toolkit::WindowFlags::NoBackground | toolkit::WindowFlags::NoScrollbar |
                             toolkit::WindowFlags::NoScrollWithMouse);
    toolkit::push_style_var(toolkit::StyleVar::CellPadding, {5 * region.zoom, 3 * region.zoom});
    if (toolkit::begin_table("slots", 2)) {
      (void)widgets::candidate_text_slots(region.ui, text);
      toolkit::end_table();
    }
    toolkit::pop_style_var();
    toolkit::dummy({1, 6 * region.zoom});
    // Resets to the built-in defaults, not to the reader's settings. Since text refers to the
    // stored state, the board drawn below shows the change in the same frame.
    if (toolkit::button(region.ui, i18n::tr("help-board-fig-reset-text")))
      text = ::tavro::settings::CandidateText{};
    toolkit::end_child();
    toolkit::pop_id();
  }
  // The board gets what the controls leave, 262 pixels in from the left at zoom 1. On a narrower
  // frame the width is not positive, c fails the test below, and just the controls remain.
  const toolkit::Rect area{{in.min.x + column + 12 * region.zoom, in.min.y}, in.max};
  const float c = std::min(area.width() / 6, area.height() / 5);
  if (!(c > 0)) return;
  const board_area::Context board = kit::board_context(region.ui, context);
  const game::NodeKey node = node_after_14(demo);
  const std::vector<board_area::BoardCandidate> candidates =
      candidates_at(demo, node, board.thresholds);
  const toolkit::Vec2 centre{(area.min.x + area.max.x) / 2, (area.min.y + area.max.y) / 2};
  const toolkit::Rect r = zoom_rect(centre, c, 2.5F, 5, demo.game.width(), demo.game.height());
  const auto g = game::BoardGeometry::create(r.min.x, r.min.y, r.max.x, r.max.y, demo.game.width(),
                                             demo.game.height(), false);
  if (!g) return;
  CandidateBoardOptions o;
  o.candidates = candidates;
  // The reader's own cutoff is used as it is, without the floor of anatomy_figure, because no
  // extras or low badge appear here.
  o.low_visit_cutoff = context.settings.analysis.low_visits;
  o.slots = slots_of(text);
  region.painter.push_clip(area);
  candidate_board(region.painter, *g, demo, node, o, context, region.ui);
  region.painter.pop_clip();
}

}  // namespace tavro::ui::help_examples::board_figures
