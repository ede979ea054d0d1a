/*
 * Draws the chapter's figures afresh on each call, from values the caller hands in, so the
 * caller's state carries over between frames. The drawing functions first derive a layout from the
 * region's rectangle and zoom, then paint back to front, so fills come before the text and markers
 * on top of them. Positions on the loss scale go through `scale_x` and `loss_at`, which have to be
 * given the same left edge and width to agree. The candidate rows pass through two stages, first
 * the analysis of a node and then the shape names on its board, before the table shows them. Input
 * flows back to the caller through two references, the index in `move_arrows` and the marker in
 * `loss_scale_mock`.
 */
#include "ui/help_examples/review/figures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "i18n/coordinates.h"
#include "i18n/localizer.h"
#include "i18n/units.h"
#include "review/classes.h"
#include "ui/board_area/analysis_view.h"
#include "ui/board_area/help_board.h"
#include "ui/help_examples/kit/boards.h"
#include "ui/help_examples/kit/paint.h"
#include "ui/help_examples/kit/panels.h"
#include "ui/help_examples/kit/text_fit.h"
#include "ui/panels/candidates/candidates.h"
#include "ui/review_panels/shape_help_rules.h"
#include "ui/toolkit/imm.h"
#include "ui/toolkit/theme.h"
#include "ui/toolkit/widgets.h"

namespace tavro::ui::help_examples::review {

namespace {

constexpr toolkit::Color NO_CLASS = toolkit::hex(0xa0a0a0);
constexpr toolkit::Color DARK_NAME = toolkit::hex(0x141414);
// Both stone colours get this outline, so a dot stays visible where its fill is close to the
// background.
constexpr toolkit::Color DOT_EDGE = toolkit::hex(0x5a5a5a);

// An index past the palette takes its last colour, so with 3 colours class 5 is painted as class
// 2. The empty case must be tested first, as `size() - 1` would wrap around.
toolkit::Color class_colour(std::span<const toolkit::Color> colours, std::size_t index) {
  if (colours.empty()) return NO_CLASS;
  return colours[std::min(index, colours.size() - 1)];
}

// A theme without a border colour of its own gets its weak text colour scaled by 0.6.
toolkit::Color border_of(const toolkit::Context& ui) {
  return toolkit::theme_chrome(ui).border.value_or(
      toolkit::scaled(toolkit::theme_colors(ui).weak_text, 0.6F));
}

// A text of `size` points in the small role with the point `at` where the anchor (0 left or top,
// 0.5 centre, 1 right or bottom) puts it.
void anchored(Region& region, toolkit::Painter& painter, toolkit::Vec2 at, float size,
              std::string_view text, toolkit::Color colour, float ax, float ay,
              std::optional<toolkit::Rect> clip = std::nullopt) {
  if (text.empty()) return;
  // The measured size shifts the text back from the anchor point: a text 40 wide and 12 high at
  // (100, 50) with anchors 0.5 and 1 starts at (80, 38).
  const toolkit::Vec2 s = region.ui.measure_text(toolkit::FontRole::Small, text, size);
  toolkit::TextLayout layout;
  layout.clip = clip;
  painter.text({at.x - s.x * ax, at.y - s.y * ay}, toolkit::FontRole::Small, size, text, colour,
               layout);
}

// The board of the node on the left of the inner rectangle, the real Candidates table to its
// right under its own id; whatever the table reports is dropped.
void board_and_table(Region& region, const FigureContext& context, const Demo& demo,
                     game::NodeKey node, float height, std::string_view salt) {
  const kit::FigurePanel panel(region, height * region.zoom);
  const toolkit::Rect& in = panel.inner();
  // The panel has to exist before this test, which needs its outer rectangle. Off screen, neither
  // the board nor the table is built, which also saves the shape search.
  if (!region.visible(panel.outer())) return;
  // The board is a square as large as the inner height allows, or the width in a narrow region.
  // The table gets what remains after a gap of 14.
  const float side = kit::size_or_zero(std::min(in.height(), in.width()));
  const toolkit::Rect board{in.min, {in.min.x + side, in.min.y + side}};
  if (side > 1 && demo.game.is_attached(node)) {
    board_area::Example ex = kit::plain_view(demo, node);
    ex.coordinates = true;
    ex.candidates = true;
    ex.next_move = true;
    (void)board_area::paint_example_board(region.painter, board, ex,
                                          kit::board_context(region.ui, context));
  }
  const toolkit::Rect table{{board.max.x + 14 * region.zoom, in.min.y}, in.max};
  // Written as a negated comparison so that a size that is not a number also returns here. A
  // detached node leaves the panel empty, since the board above has the same condition.
  if (!(table.width() > 1 && table.height() > 1) || !demo.game.is_attached(node)) return;
  const std::vector<ui::panels::candidates::CandidateRow> rows =
      candidate_rows(demo.game, demo.analysis, node, context);
  ui::panels::candidates::CandidatesInput input;
  // The salt separates the tables of figures that use this function, and the same id scopes the
  // child window below, whose name "table" is shared by them.
  input.area_id = toolkit::id(region.id, salt);
  input.game = &demo.game;
  input.node = node;
  input.class_palette = context.theme.class_colours;
  input.shape_help = false;
  // The child window opens at the cursor, so the cursor must be moved before `begin_child`.
  toolkit::set_cursor_screen_pos(table.min);
  toolkit::push_id(static_cast<int>(input.area_id));
  if (toolkit::begin_child("table", {table.width(), table.height()}, false,
                           toolkit::WindowFlags::NoBackground)) {
    (void)ui::panels::candidates::candidates_panel_ui(region.ui, input, &rows);
  }
  // Runs whatever `begin_child` returned, so the child and id stacks stay balanced when the
  // contents are skipped.
  toolkit::end_child();
  toolkit::pop_id();
}

}  // namespace

// ---- the Candidates table's rows -----------------------------------------------------------

std::vector<ui::panels::candidates::CandidateRow> node_candidate_rows(
    const game::Game& game, const rv::AnalysisStore& store, game::NodeKey node,
    const FigureContext& context) {
  // Attachment is checked before the lookup, so an analysis still stored for a detached node
  // yields no rows.
  if (!game.is_attached(node)) return {};
  const auto it = store.analyses.find(node);
  if (it == store.analyses.end()) return {};
  return kit::candidate_rows(game, node, it->second, context, false);
}

void add_shape_names(const game::Game& game, game::NodeKey node,
                     std::vector<ui::panels::candidates::CandidateRow>& rows) {
  if (!game.is_attached(node)) return;
  // The position before the candidate is played; one board and one side to play serve all the
  // rows. Without a board the rows keep what they had.
  const auto board = game.board_at(node);
  if (!board) return;
  const game::Color player = game.to_play(node);
  for (ui::panels::candidates::CandidateRow& row : rows) {
    // A pass has no point on the board to look up a shape for.
    if (row.move.is_pass()) continue;
    if (auto shape = review_panels::shape_info(*board, player, game::Point{row.move.x, row.move.y},
                                               game.rules())) {
      // The name must be read before the next line moves the shape's contents away. A row whose
      // move forms no known shape is left as it was.
      row.shape = review_panels::shape_point_text(shape->name).name;
      row.shape_info = std::move(*shape);
    }
  }
}

// Takes the rows by value, so the caller's list stays unchanged unless it is moved in, and a
// temporary passes through without a copy.
std::vector<ui::panels::candidates::CandidateRow> rows_with_shapes(
    const game::Game& game, game::NodeKey node,
    std::vector<ui::panels::candidates::CandidateRow> rows) {
  add_shape_names(game, node, rows);
  return rows;
}

std::vector<ui::panels::candidates::CandidateRow> candidate_rows(const game::Game& game,
                                                                 const rv::AnalysisStore& store,
                                                                 game::NodeKey node,
                                                                 const FigureContext& context) {
  return rows_with_shapes(game, node, node_candidate_rows(game, store, node, context));
}

// ---- the board figures ---------------------------------------------------------------------

void numbers_figure_mock(Region& region, const FigureContext& context, const Demo& demo,
                         game::NodeKey node, float height) {
  board_and_table(region, context, demo, node, height, "numbers-candidates");
}

void only_move_figure_mock(Region& region, const FigureContext& context, const Demo& demo,
                           game::NodeKey node, float height) {
  // Differs from the numbers figure in the salt, which keeps the two tables' ids apart.
  board_and_table(region, context, demo, node, height, "only-table");
}

void move_arrows(Region& region, std::size_t& index, std::size_t last) {
  toolkit::Context& ui = region.ui;
  // An index kept from a longer line is pulled back first: 12 with a `last` of 9 becomes 9, and
  // the label and both buttons then work from 9.
  index = std::min(index, last);
  const toolkit::Rect row = region.allocate(toolkit::frame_height() + 4 * region.zoom);
  toolkit::set_cursor_screen_pos({row.min.x, row.min.y + 2 * region.zoom});
  toolkit::push_id(static_cast<int>(toolkit::id(region.id, "numbers-arrows")));
  // The second test keeps the unsigned index from wrapping below 0 whatever the button reports. A
  // step back happens before the label is drawn, so it shows at once; a step on, below, shows at
  // the next draw.
  if (toolkit::button(ui, "\u2039", index > 0) && index > 0) --index;
  toolkit::same_line();
  toolkit::align_text_to_frame_padding();
  toolkit::label(ui, i18n::tr("help-review-numbers-move", {{"n", static_cast<double>(index)}}));
  toolkit::same_line();
  if (toolkit::button(ui, "\u203a", index < last) && index < last) ++index;
  toolkit::pop_id();
}

// ---- the loss scale ------------------------------------------------------------------------

void loss_scale_mock(Region& region, const LossScale& scale, float height) {
  const float z = region.zoom;
  const kit::FigurePanel panel(region, height * z);
  const toolkit::Rect& in = panel.inner();
  toolkit::Painter& p = region.painter;
  const toolkit::ThemeColors colours = toolkit::theme_colors(region.ui);
  const toolkit::Color accent = toolkit::theme_chrome(region.ui).accent;
  const std::span<const toolkit::Color> palette = scale.context.theme.class_colours;
  const rv::MoveClasses& classes = scale.context.classes;
  const std::span<const ClassBand> segments = scale.segments;

  const float left = in.min.x + 10 * z;
  const float width = kit::size_or_zero(in.max.x - 10 * z - left);
  const float top = in.min.y + 70 * z, bottom = top + 34 * z;
  // At least one segment, so the division below is defined without bands. The segments are equally
  // wide whatever losses they cover, as `scale_x` and `loss_at` assume.
  const std::size_t n = std::max<std::size_t>(1, segments.size());
  const float w = width / static_cast<float>(n);

  // The pointer first, so the marker drawn below is where the reader put it this frame.
  toolkit::set_cursor_screen_pos(in.min);
  // The region's id keeps the drag area of one scale apart from that of another on the same page.
  toolkit::push_id(static_cast<int>(region.id));
  const bool released = toolkit::invisible_button(
      "scale-drag", {std::max(1.0F, in.width()), std::max(1.0F, in.height())});
  const bool held = toolkit::is_item_active();
  const bool over = toolkit::is_item_hovered();
  toolkit::pop_id();
  // The button's own result counts besides the held state, so a plain click sets the marker too.
  // An invalid mouse position leaves the marker where it was.
  if ((held || released) && toolkit::is_mouse_pos_valid()) {
    // `scale` is const, but `marker` is a reference, so this writes the figure's own value.
    // Without bands or width `loss_at` gives nothing and the value stays.
    if (auto loss = loss_at(segments, toolkit::mouse_pos().x, left, width)) scale.marker = *loss;
  }
  if (over || held) toolkit::set_mouse_cursor(toolkit::MouseCursor::ResizeEW);
  if (!region.visible(panel.outer())) return;

  for (std::size_t i = 0; i < segments.size(); ++i) {
    const float x0 = left + static_cast<float>(i) * w;
    // One unit is cut from each side to leave a gap between neighbours. The `max` keeps the right
    // edge from falling left of the left edge when a segment is narrower than two units.
    const toolkit::Rect seg{{x0 + 1 * z, top}, {std::max(x0 + 1 * z, x0 + w - 1 * z), bottom}};
    const toolkit::Color fill = class_colour(palette, segments[i].class_index);
    p.rect_filled(seg, 3 * z, fill);
    anchored(region, p, {(seg.min.x + seg.max.x) / 2, (top + bottom) / 2}, 12,
             review_panels::class_label(classes, segments[i].class_index).name,
             dark_on(fill) ? DARK_NAME : toolkit::WHITE, 0.5F, 0.5F, seg);
    // Each inner boundary shows the loss where its band starts. The first band has none, because
    // the axis caption takes that place.
    if (i > 0) {
      anchored(region, p, {x0, bottom + 4 * z}, 11, i18n::units::decimal(segments[i].low, 1),
               colours.weak_text, 0.5F, 0);
    }
  }
  anchored(region, p, {left, bottom + 4 * z}, 11, i18n::tr("help-review-scale-axis"),
           colours.weak_text, 0, 0);

  // A gain has a negative loss and is placed at 0, on the left edge. The list stays parallel to
  // `scale.dots`, so one index serves the dots, their x and their rows.
  std::vector<float> xs;
  xs.reserve(scale.dots.size());
  for (const MainLineLoss& d : scale.dots)
    xs.push_back(scale_x(segments, std::max(d.loss, 0.0), left, width));
  // With a gap of 9, dots at 100, 104 and 120 go to rows 0, 1 and 0.
  const std::vector<std::size_t> rows = dot_rows(xs, 9 * z);
  // Of the 70 units above the band, 9 lie below the first row and 6 above the highest centre,
  // which leaves 55. Five rises of 11 just fit; with ten, each shrinks to 5.5.
  const float rise = dot_row_step(rows, 70 * z - 9 * z - 6 * z, 11 * z);
  const std::span<const double> thresholds = classes.thresholds;
  for (std::size_t i = 0; i < scale.dots.size(); ++i) {
    const MainLineLoss& d = scale.dots[i];
    const toolkit::Vec2 c{xs[i], top - 9 * z - rise * static_cast<float>(rows[i])};
    const bool white = d.mover == rv::COLOUR_WHITE;
    p.circle_filled(c, 5 * z,
                    white ? scale.context.theme.white_stone : scale.context.theme.black_stone);
    p.circle_stroke(c, 5 * z, 1, DOT_EDGE);
    // Classes count from the worst, so a lower index is a worse move: a limit of 1 labels the dots
    // of classes 0 and 1.
    if (class_at(thresholds, d.loss) <= scale.label_limit) {
      anchored(region, p, {c.x, c.y - 7 * z}, 10.5F,
               i18n::units::decimal(static_cast<double>(d.index), 0), colours.text, 0.5F, 1);
    }
  }

  // Uses the same left edge and width as `loss_at` above, so the line lands under the pointer that
  // chose the loss.
  const float x = scale_x(segments, scale.marker, left, width);
  p.line({x, top - 2 * z}, {x, bottom + 2 * z}, 2.5F * z, accent);
  const std::array<toolkit::Vec2, 3> arrow{
      {{x, bottom + 18 * z}, {x + 7 * z, bottom + 28 * z}, {x - 7 * z, bottom + 28 * z}}};
  p.convex_filled(arrow, accent);
  const std::string label = i18n::tr(
      "help-review-scale-marker",
      {{"points", i18n::units::decimal(scale.marker, 1)},
       {"class", review_panels::class_label(classes, class_at(thresholds, scale.marker)).name}});
  anchored(region, p, {(in.min.x + in.max.x) / 2, in.max.y - 6 * z}, 13, label, colours.text, 0.5F,
           1);
}

// ---- the review's passes -------------------------------------------------------------------

void walk_chart(Region& region, toolkit::Painter& p, const toolkit::Rect& scene,
                const WalkChart& chart) {
  const float z = region.zoom;
  const toolkit::ThemeColors colours = toolkit::theme_colors(region.ui);
  const toolkit::ThemeChrome chrome = toolkit::theme_chrome(region.ui);
  p.rect_filled(scene, 6 * z, chrome.shade);
  p.rect_stroke(scene, 6 * z, 1, border_of(region.ui));

  // The left margin of 40 holds the bar's value. The `max` here and on the next line keep the
  // width and height from going negative in a small scene.
  const float L = scene.min.x + 40 * z, R = std::max(L, scene.max.x - 10 * z);
  const float B = std::max(scene.min.y + 24 * z, scene.max.y - 22 * z);
  const float H = B - (scene.min.y + 24 * z);
  const float w = (R - L) / static_cast<float>(std::max<std::size_t>(1, chart.slots));
  // A top that is zero, negative, infinite or not a number becomes 1.1, so the division in `y_of`
  // stays defined.
  const double top = chart.top > 0 && std::isfinite(chart.top) ? chart.top : 1.1;
  auto y_of = [&](double v) {
    // With a top of 11, a loss of 5.5 reaches half the height. Gains and values that are not
    // numbers sit on the baseline, and the limit of 10 heights keeps an infinite loss drawable.
    const double u = std::isnan(v) ? 0.0 : std::max(v, 0.0) / top;
    return B - static_cast<float>(std::min(u, 10.0)) * H;
  };
  const std::size_t m = chart.thresholds.size();

  p.line({L, B}, {R, B}, 1, colours.weak_text);
  for (const MainLineLoss& l : chart.losses) {
    // Moves count from 1, so move 1 is centred half a slot from the left edge. The bar fills 0.64
    // of its slot.
    const float x = L + (static_cast<float>(l.index) - 0.5F) * w;
    std::size_t h = 0;
    // Finds the class from the worst down: with thresholds 12, 6, 3 and 1.5 a loss of 4 passes 12
    // and 6 and stops at class 2, while 0.5 passes all four and is held to class 3. With fewer
    // than two thresholds it is class 0.
    if (m >= 2) {
      while (h < m && chart.thresholds[h] > l.loss) ++h;
      h = std::min(h, m - 1);
    }
    toolkit::Color c = class_colour(chart.colours, h);
    // A loss equal to the bar keeps its full colour, since it reaches it.
    if (l.loss < chart.value) c = toolkit::scaled(c, 0.22F);
    // A move that lost nothing still shows as a sliver 1.5 units high.
    const toolkit::Rect bar{{x - 0.32F * w, std::min(y_of(l.loss), B - 1.5F * z)},
                            {x + 0.32F * w, B}};
    p.rect_filled(bar, 2 * z, c);
    if (l.index % 5 == 0) {
      anchored(region, p, {x, B + 3 * z}, 10.5F,
               i18n::units::decimal(static_cast<double>(l.index), 0), colours.weak_text, 0.5F, 0);
    }
  }

  const float yb = y_of(chart.value);
  const float dash = 6 * z, gap = 4 * z;
  // The dashes are drawn one by one, the last cut off at the right edge.
  for (float x = L; x < R; x += dash + gap)
    p.line({x, yb}, {std::min(x + dash, R), yb}, 2 * z, chrome.accent);
  anchored(region, p, {L - 6 * z, yb}, 11, i18n::units::decimal(chart.value, 1), chrome.accent, 1,
           0.5F);
  // Counts against the sliding value, so the number changes as the bar passes each loss.
  anchored(region, p, {scene.max.x - 10 * z, scene.min.y + 4 * z}, 13,
           i18n::tr("help-review-walk-kept",
                    {{"count", static_cast<double>(losses_reaching(chart.losses, chart.value))}}),
           colours.text, 1, 0);
  // 8 in from the card's edge, as every figure panel's content is.
  anchored(region, p, {scene.min.x + 8 * z, scene.min.y + 4 * z}, 11,
           i18n::tr("help-review-walk-axis"), colours.weak_text, 0, 0);
}

// ---- the accuracy curve --------------------------------------------------------------------

void accuracy_curve_mock(Region& region, std::span<const CurveMark> players,
                         const FigureContext& context, float height) {
  const float z = region.zoom;
  const kit::FigurePanel panel(region, height * z);
  if (!region.visible(panel.outer())) return;
  const toolkit::Rect& in = panel.inner();
  toolkit::Painter& p = region.painter;
  const toolkit::ThemeColors colours = toolkit::theme_colors(region.ui);
  const toolkit::Color accent = toolkit::theme_chrome(region.ui).accent;
  const toolkit::Color border = border_of(region.ui);

  const toolkit::Rect plot{{in.min.x + 44 * z, in.min.y + 10 * z},
                           {std::max(in.min.x + 44 * z, in.max.x - 14 * z),
                            std::max(in.min.y + 10 * z, in.max.y - 36 * z)}};
  const float pw = plot.width(), ph = plot.height();
  // Maps losses 0 to 6 across the plot and accuracies 0 to 100 up it: a loss of 3 at accuracy 50
  // falls in the centre. The grid, curve and marks share this mapping and so line up.
  auto at = [&](double loss, double accuracy) {
    return toolkit::Vec2{plot.min.x + static_cast<float>(loss / 6.0) * pw,
                         plot.max.y - static_cast<float>(accuracy / 100.0) * ph};
  };

  for (const int a : {0, 25, 50, 75, 100}) {
    const float y = at(0, a).y;
    p.line({plot.min.x, y}, {plot.max.x, y}, 1, border);
    anchored(region, p, {plot.min.x - 6 * z, y}, 11, i18n::units::decimal(a, 0), colours.weak_text,
             1, 0.5F);
  }
  for (int k = 0; k <= 6; ++k) {
    anchored(region, p, {at(k, 0).x, plot.max.y + 3 * z}, 11, i18n::units::decimal(k, 0),
             colours.weak_text, 0.5F, 0);
  }
  anchored(region, p, {(plot.min.x + plot.max.x) / 2, in.max.y - 2 * z}, 11.5F,
           i18n::tr("help-review-curve-axis-loss"), colours.weak_text, 0.5F, 1);
  anchored(region, p, {plot.min.x + 6 * z, plot.min.y + 2 * z}, 11.5F,
           i18n::tr("help-review-curve-axis-accuracy"), colours.weak_text, 0, 0);

  // 121 points make 120 steps of 0.05 points lost; point 20 stands at a loss of 1, where the
  // accuracy is 75.
  std::array<toolkit::Vec2, 121> curve{};
  for (std::size_t i = 0; i < curve.size(); ++i) {
    const double x = 6.0 * static_cast<double>(i) / 120.0;
    curve[i] = at(x, accuracy_of(x));
  }
  p.polyline(curve, false, 2 * z, accent);

  for (std::size_t i = 0; i < players.size(); ++i) {
    const CurveMark& m = players[i];
    if (!std::isfinite(m.loss)) continue;
    // Taken from the loss before it is clamped for drawing, so the label gives the player's real
    // accuracy: a loss of 7 is marked at the right edge and reads 13.3.
    const double accuracy = accuracy_of(m.loss);
    const toolkit::Vec2 c = at(std::clamp(m.loss, 0.0, 6.0), accuracy);
    p.circle_filled(c, 6 * z, m.white ? context.theme.white_stone : context.theme.black_stone);
    p.circle_stroke(c, 6 * z, 1, DOT_EDGE);
    const std::string label =
        i18n::tr("help-review-curve-mark",
                 {{"player", m.label}, {"accuracy", i18n::units::decimal(accuracy, 1)}});
    // The first player's label sits above its mark and the other's below, so two players with
    // nearly equal losses stay readable.
    if (i == 0) {
      anchored(region, p, {c.x + 10 * z, c.y - 4 * z}, 12, label, colours.text, 0, 1);
    } else {
      anchored(region, p, {c.x + 10 * z, c.y + 4 * z}, 12, label, colours.text, 0, 0);
    }
  }
}

}  // namespace tavro::ui::help_examples::review
