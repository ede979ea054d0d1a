/*
 * Draws the tour of the window layout, the first review and the row of engine status indicators,
 * chosen by number in scene. The tour and the review give animated_figure their captions and a
 * callback, and the callback paints one frame from a step index and a phase within that step. The
 * review's board, score strip, pointer and key label follow the same step numbers, so a step added
 * or moved has to be changed in the captions, REVIEW_KEYS and the painters together. The status
 * row has no steps: it paints from the region's clock and asks for another frame while it holds a
 * spinning ring.
 */
#include "ui/help_examples/start/scene.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <numbers>
#include <optional>

#include "docking/experience.h"
#include "help/figures.h"
#include "help/markup.h"
#include "help/references.h"
#include "i18n/localizer.h"
#include "ui/help_examples/kit/boards.h"
#include "ui/help_examples/kit/paint.h"
#include "ui/help_examples/runner.h"
#include "ui/status_draw/status_draw.h"
#include "ui/toolkit/imm.h"
#include "ui/toolkit/theme.h"
#include "ui/toolkit/widgets.h"

namespace tavro::ui::help_examples::start {

namespace {

// Moves each side in by `by`. A rectangle too small for that collapses to zero size instead of
// inverting: 12 wide shrunk by 10 would end at 2 but is held at 10, where it starts.
toolkit::Rect shrunk(const toolkit::Rect& r, float by) {
  return {{r.min.x + by, r.min.y + by},
          {std::max(r.min.x + by, r.max.x - by), std::max(r.min.y + by, r.max.y - by)}};
}

// The little board of the tour's board area: a square in the area with five stones.
void mini_board(toolkit::Painter& painter, const toolkit::Rect& area) {
  const toolkit::Rect in = shrunk(area, 10);
  const float side = std::min(in.width(), in.height());
  // Written as a negation so that a side that is not a number is refused along with zero.
  if (!(side > 0)) return;
  const toolkit::Vec2 o{(in.min.x + in.max.x - side) / 2, (in.min.y + in.max.y - side) / 2};
  painter.rect_filled({o, {o.x + side, o.y + side}}, 3, toolkit::hex(0xdcb35c));
  // The nine lines run through the middles of nine cells, so the outer ones sit half a cell inside
  // the wood. With a side of 90, c is 10 and the lines fall at 5, 15 and so on to 85.
  const float c = side / 9;
  const toolkit::Color line{0, 0, 0, 120};
  for (int i = 0; i < 9; ++i) {
    const float at = (static_cast<float>(i) + 0.5F) * c;
    painter.line({o.x + at, o.y + 0.5F * c}, {o.x + at, o.y + side - 0.5F * c}, 0.6F, line);
    painter.line({o.x + 0.5F * c, o.y + at}, {o.x + side - 0.5F * c, o.y + at}, 0.6F, line);
  }
  struct Stone {
    int column, row;
    bool black;
  };
  // Columns and rows count from 0, so {4, 4} is the centre of the nine by nine grid.
  static constexpr std::array<Stone, 5> STONES{
      {{4, 4, true}, {6, 3, true}, {6, 2, false}, {7, 3, false}, {2, 4, false}}};
  for (const Stone& s : STONES) {
    const toolkit::Vec2 p{o.x + (static_cast<float>(s.column) + 0.5F) * c,
                          o.y + (static_cast<float>(s.row) + 0.5F) * c};
    // A radius of 0.46 cells leaves a thin gap between stones on neighbouring points.
    painter.circle_filled(p, 0.46F * c, s.black ? toolkit::hex(0x141414) : toolkit::hex(0xf0f0f0));
    painter.circle_stroke(p, 0.46F * c, 0.5F, toolkit::hex(0x3c3c3c));
  }
}

// Paints one frame of the tour: a mock menu bar, then the leaves of the layout tree scaled into
// the rest of the scene. Leaves whose editor equals `lit` get the accent fill, a thicker outline
// and a larger title.
void paint_tour(toolkit::Painter& painter, const toolkit::Context& ui, const toolkit::Rect& scene,
                const docking::Editor& lit, float phase) {
  const toolkit::ThemeColors colours = toolkit::theme_colors(ui);
  const toolkit::ThemeChrome chrome = toolkit::theme_chrome(ui);
  const toolkit::Color border = chrome.border.value_or(toolkit::scaled(colours.weak_text, 0.6F));
  const float left = scene.min.x, top = scene.min.y;
  painter.rect_filled({{left, top}, {scene.max.x, top + 14}}, 3, chrome.fills[0]);
  static constexpr std::array<float, 6> BARS{22, 20, 26, 16, 34, 20};
  // Bars start 36 apart and the widest is 34, so neighbours do not touch.
  for (std::size_t i = 0; i < BARS.size(); ++i) {
    const float x = left + 8 + 36 * static_cast<float>(i);
    painter.rect_filled({{x, top + 5}, {x + BARS[i], top + 9}}, 2,
                        toolkit::scaled(colours.weak_text, 0.6F));
  }
  const docking::DockTree& tree = tour_layout();
  // The layout starts 4 below the 14 high bar. The max keeps its height from going negative in a
  // scene shorter than 18.
  const docking::TreeRects rects =
      tree.leaf_rects({{left, top + 18}, {scene.max.x, std::max(top + 18, scene.max.y)}});
  // The highlight fades in over the first 15% of the step, from an accent strength of 0.25 at
  // phase 0 to 0.45 at phase 0.15, and then holds.
  const float fill = 0.25F + 0.2F * smoothstep(std::min(phase / 0.15F, 1.0F));
  for (const docking::LeafRect& leaf : rects.leaves) {
    const docking::AreaView* view = tree.leaf(leaf.key);
    if (view == nullptr) continue;
    const toolkit::Rect r =
        shrunk({{leaf.rect.min.x, leaf.rect.min.y}, {leaf.rect.max.x, leaf.rect.max.y}}, 1.5F);
    const bool on = view->editor == lit;
    if (on) {
      painter.rect_filled(r, 4, toolkit::scaled(chrome.accent, fill));
      painter.rect_stroke(r, 4, 2, chrome.accent);
    } else {
      painter.rect_filled(r, 4, chrome.shade);
      painter.rect_stroke(r, 4, 1, border);
    }
    const bool board = view->editor.kind == docking::EditorKind::board;
    // Painted before the title, which lies over the top of the board on a dark plate to stay
    // readable.
    if (board) mini_board(painter, r);
    const std::string title = tavro::help::examples::start::area_title(view->editor);
    const float size = on ? 12.5F : 11.0F;
    const toolkit::Vec2 t = ui.measure_text(toolkit::FontRole::Body, title, size);
    // A title that does not fit its area is left out, not cut; the lit one is measured at its
    // larger size, so it needs more room.
    if (!(r.width() - 4 > t.x && r.height() > t.y)) continue;
    const toolkit::Color text = on ? colours.text : colours.weak_text;
    if (board) {
      const toolkit::Vec2 at{(r.min.x + r.max.x - t.x) / 2, r.min.y + 4};
      painter.rect_filled({{at.x - 3, at.y - 3}, {at.x + t.x + 3, at.y + t.y + 3}}, 3,
                          {0, 0, 0, 120});
      painter.text(at, toolkit::FontRole::Body, size, title, text);
    } else {
      painter.text({(r.min.x + r.max.x - t.x) / 2, (r.min.y + r.max.y - t.y) / 2},
                   toolkit::FontRole::Body, size, title, text);
    }
  }
}

// The callback captures local variables by reference, so it must not be kept or called after this
// function returns.
void tour(Region& region) {
  const std::vector<tavro::help::examples::start::TourStep> steps =
      tavro::help::examples::start::tour_steps();
  const std::vector<std::string> shown = tavro::help::examples::start::tour_captions(steps);
  (void)animated_figure(
      region, region.key("tour"), TOUR_HEIGHT, shown,
      [&](toolkit::Painter& p, const toolkit::Rect& scene, std::size_t step, float phase) {
        // The step indexes `steps` directly, so one past the end paints nothing.
        if (step < steps.size()) paint_tour(p, region.ui, scene, steps[step].editor, phase);
      },
      DrawOrder::BeforeBadge, Drawing::PainterOnly);
}

// ---- the first review -----------------------------------------------------------------------

constexpr std::array<std::optional<keymap::Action>, 6> REVIEW_KEYS{
    std::nullopt, keymap::Action::Sweep, keymap::Action::NextMistake,
    std::nullopt, std::nullopt,          keymap::Action::Save};

// Paints the score strip under the review board: background, zero line, the part of the curve that
// score_fill allows, and from step 2 a white line at the position on the board. The chart's name
// goes last, over the curve.
void paint_strip(toolkit::Painter& painter, const toolkit::Context& ui, const Strip& s,
                 const Demo& demo, std::size_t step, float phase) {
  painter.rect_filled({{s.left, s.top}, {s.right, s.bottom}}, 4,
                      toolkit::theme_chrome(ui).fills[2]);
  painter.line({s.left, s.centre}, {s.right, s.centre}, 1, toolkit::hex(0x5a5a5a));
  const std::size_t n = demo.main_line.size();
  // Positions are spaced by n - 1, so fewer than two would divide by zero.
  if (n >= 2) {
    const float fill = score_fill(step, phase);
    // Index of the last position drawn: with 101 positions and a fill of 0.5, m is 50. At step 0
    // it is 0, which yields at most one point and so no curve.
    const auto m = std::min<std::size_t>(
        n - 1, static_cast<std::size_t>(std::lround(fill * static_cast<float>(n - 1))));
    const std::vector<toolkit::Vec2> points = score_points(s, demo, m);
    if (points.size() >= 2) painter.polyline(points, false, 2, toolkit::hex(0x5aa0f0));
    if (step >= 2) {
      // The 14 is the index review_board_index settles on from step 2, and the x formula is
      // score_point's. Change them together, or the line leaves the position shown on the board.
      const float x = s.left + 6 + (s.right - s.left - 12) * 14.0F / static_cast<float>(n - 1);
      painter.line({x, s.top + 2}, {x, s.bottom - 2}, 1.5F, toolkit::WHITE);
    }
  }
  painter.text({s.left + 8, s.top + 4}, toolkit::FontRole::Body, 10,
               i18n::tr("help-start-review-chart"), toolkit::hex(0xaaaaaa));
}

// Paints one frame of the review in layers: the board, the strip below it, then the ring, pointer
// and key label on top. The board position comes from review_board_index, and the strip reads the
// same step and phase, which keeps the two in time.
void paint_review(toolkit::Painter& painter, Region& region, const FigureContext& context,
                  const Demo& demo, const toolkit::Rect& scene, std::size_t step, float phase) {
  const std::size_t n = demo.main_line.size();
  if (n == 0) return;
  const std::size_t index = review_board_index(step, phase, n);
  const game::NodeKey node = demo.main_line[index];
  board_area::Example ex =
      step == 0 || step == 1 ? kit::plain_view(demo, node) : kit::default_view(demo, node);
  // Stays null when the position has no analysis, so the uses below test it first.
  const tavro::review::Candidate* best = nullptr;
  if (auto it = demo.analysis.analyses.find(node); it != demo.analysis.analyses.end())
    best = tavro::review::best_candidate(it->second);
  // The line appears a quarter into step 4, after the pointer is already on the move. The min
  // allows for a variation shorter than four moves: two moves show two.
  if (step == 4 && phase > 0.25F && best != nullptr) {
    std::vector<tavro::review::Vertex> line(
        best->pv.begin(), best->pv.begin() + std::min<std::ptrdiff_t>(4, std::ssize(best->pv)));
    ex.line = std::move(line);
  }
  // The board leaves 52 at the bottom: 46 for the strip and a gap of 6. The strip's centre lies 23
  // up, half its height.
  const toolkit::Rect board{scene.min, {scene.max.x, std::max(scene.min.y, scene.max.y - 52)}};
  const auto g =
      board_area::paint_example_board(painter, board, ex, kit::board_context(region.ui, context));
  const Strip strip{scene.min.x, scene.max.x, scene.max.y - 46, scene.max.y, scene.max.y - 23};
  paint_strip(painter, region.ui, strip, demo, step, phase);
  // The ring and pointer need the board's geometry and a first move with a place on it, which a
  // pass lacks.
  if (g && best != nullptr && !best->pv.empty() && !best->pv.front().is_pass() &&
      (step == 3 || step == 4)) {
    const game::ScreenPos p = g->to_screen(best->pv.front().x, best->pv.front().y);
    const float c = g->cell;
    if (step == 3) {
      // One and a half waves per step. The pulse runs between 0 and 1, so the ring's radius swings
      // between 0.6 and 0.672 cells; it starts and ends the step at the middle value.
      const float pulse = 0.5F + 0.5F * std::sin(2 * std::numbers::pi_v<float> * 1.5F * phase);
      painter.circle_stroke({p.x, p.y}, 0.48F * c * (1.25F + 0.15F * pulse), 2.5F,
                            toolkit::hex(0x3287f5));
      // Set off from the point by 0.3 cells to the right and down, so the pointer's position is
      // not the ring's centre.
      kit::paint_pointer(painter, false, {p.x + 0.3F * c, p.y + 0.3F * c});
    } else {
      kit::paint_pointer(painter, false, {p.x + 2, p.y + 2});
    }
  }
  // The size test has to come before the lookup. Steps 1, 2 and 5 have a key, the same actions
  // that review_captions names for them.
  if (step < REVIEW_KEYS.size() && REVIEW_KEYS[step]) {
    const std::string text = kit::key_text(context.keymap, *REVIEW_KEYS[step], context.mac);
    (void)kit::paint_label(painter, kit::measure_of(region.ui), text,
                           phase > 0.15F && phase < 0.35F, {scene.max.x - 40, scene.min.y + 20});
  }
}

// Captions are built from the reader's own keymap, so they name the same bindings as the key label
// painted in the figure.
void first_review(Region& region, const FigureContext& context, ExampleStates& states) {
  const Demo& demo = shared_demo(states);
  const std::vector<std::string> shown = review_captions(context.keymap, context.mac);
  (void)animated_figure(
      region, region.key("review"), REVIEW_HEIGHT, shown,
      [&](toolkit::Painter& p, const toolkit::Rect& scene, std::size_t step, float phase) {
        paint_review(p, region, context, demo, scene, step, phase);
      },
      DrawOrder::BeforeBadge, Drawing::PainterOnly);
}

}  // namespace

const docking::DockTree& tour_layout() {
  // Built on the first call and kept for the life of the program, so the returned reference stays
  // valid and repainting does not rebuild the tree.
  static const docking::DockTree tree = docking::standard_layout(docking::Experience::advanced);
  return tree;
}

// Picks the main line position for a frame, within the line for any `moves` above 0; for 0 moves
// it returns 0, which paint_review avoids by returning early.
std::size_t review_board_index(std::size_t step, float phase, std::size_t moves) {
  const std::size_t last = moves == 0 ? 0 : moves - 1;
  switch (step) {
    case 0: {
      // The game plays through in the first 71% or so of the step and then rests on its last
      // position. With 101 positions, phase 0.5 gives p 0.7 and index 70. The self-comparison
      // fails for a phase that is not a number, which clamp would let through to an undefined
      // integer cast.
      const float p = phase == phase ? std::clamp(1.4F * phase, 0.0F, 1.0F) : 0.0F;
      return std::min(last, static_cast<std::size_t>(std::floor(p * static_cast<float>(last))));
    }
    case 1:
      return last;
    default:
      // A line of 10 positions shows its last, index 9.
      return std::min<std::size_t>(last, 14);
  }
}

// Places one position's score on the strip, or returns nothing when the index is out of range, the
// line has fewer than two positions, or the analysis has no finite lead for it.
std::optional<toolkit::Vec2> score_point(const Strip& strip, const Demo& demo, std::size_t i) {
  const std::size_t n = demo.main_line.size();
  if (n < 2 || i >= n) return std::nullopt;
  const auto it = demo.analysis.analyses.find(demo.main_line[i]);
  if (it == demo.analysis.analyses.end() || !it->second.root) return std::nullopt;
  const double lead = it->second.root->score_lead;
  if (!std::isfinite(lead)) return std::nullopt;
  const float x =
      strip.left + 6 +
      (strip.right - strip.left - 12) * static_cast<float>(i) / static_cast<float>(n - 1);
  // Leads are clamped at 14 points either way, and a positive one goes up, as y grows downwards.
  // On the 46 high strip the reach is 19: a lead of 7 sits 9.5 above the centre and a lead of 20
  // sits 19 above.
  const float y = strip.centre - ((strip.bottom - strip.top) / 2 - 4) *
                                     static_cast<float>(std::clamp(lead / 14.0, -1.0, 1.0));
  return toolkit::Vec2{x, y};
}

std::vector<toolkit::Vec2> score_points(const Strip& strip, const Demo& demo, std::size_t last) {
  std::vector<toolkit::Vec2> out;
  const std::size_t n = demo.main_line.size();
  for (std::size_t i = 0; i <= last && i < n; ++i) {
    // Positions without a score are skipped, not set to zero, so the curve runs straight across
    // the gap. The result can therefore be shorter than last + 1.
    if (auto p = score_point(strip, demo, i)) out.push_back(*p);
  }
  return out;
}

float score_fill(std::size_t step, float phase) {
  if (step == 0) return 0;
  // The curve grows between phase 0.1 and 0.9 of the analysis step, leaving a short rest at both
  // ends; phase 0.5 is halfway.
  if (step == 1) return smoothstep(std::clamp((phase - 0.1F) / 0.8F, 0.0F, 1.0F));
  return 1;
}

// Returns the six captions in step order. The position in this list is the step number that
// paint_review and REVIEW_KEYS go by.
std::vector<std::string> review_captions(const keymap::Keymap& keys, bool mac) {
  const tavro::help::PageContext page{keys.bindings, mac};
  auto key = [&](keymap::Action a) {
    // The key's text is taken without its help markup before it is put into a caption.
    return tavro::help::strip_markup(help::action_key_text(page, a));
  };
  return {tavro::help::examples::caption("help-start-review-open"),
          tavro::help::examples::caption("help-start-review-analyze",
                                         {{"key", key(keymap::Action::Sweep)}}),
          tavro::help::examples::caption("help-start-review-jump",
                                         {{"key", key(keymap::Action::NextMistake)}}),
          tavro::help::examples::caption("help-start-review-best"),
          tavro::help::examples::caption("help-start-review-line",
                                         {{"item", i18n::tr("board-menu-preview-playout")}}),
          tavro::help::examples::caption("help-start-review-save",
                                         {{"key", key(keymap::Action::Save)}})};
}

// Builds the four samples in display order. The labels are read by index without a check, so
// status_labels has to supply at least four.
std::vector<StatusSample> status_samples() {
  using status::IndicatorRing;
  using status::IndicatorTone;
  using status::RingKind;
  const std::vector<std::string> labels = tavro::help::examples::start::status_labels();
  std::vector<StatusSample> out;
  // The ready state has no text in its indicator, so its label appears just below the icon.
  out.push_back({{std::nullopt, {}, IndicatorTone::Ready}, labels[0]});
  out.push_back(
      {{labels[1], IndicatorRing{RingKind::Spinning, 0}, IndicatorTone::Busy}, labels[1]});
  out.push_back(
      {{labels[2], IndicatorRing{RingKind::Fraction, 0.42F}, IndicatorTone::Busy}, labels[2]});
  out.push_back({{labels[3], {}, IndicatorTone::Trouble}, labels[3]});
  return out;
}

void engine_status_figure(Region& region, float height) {
  toolkit::Context& ui = region.ui;
  const kit::FigurePanel panel(region, height * region.zoom);
  const toolkit::Rect in = panel.inner();
  const std::vector<StatusSample> samples = status_samples();
  // Samples share the width equally, and the labels below wrap within their own column.
  const float w = in.width() / static_cast<float>(samples.size());
  // Stops before any widget is made if the columns are too narrow or the panel is out of view, so
  // no repaint is asked for either.
  if (!(w > 1) || !region.visible(panel.outer())) return;
  // The icons as the status bar's: the button with its tooltip and node, the icon painted. The
  // spinning ring is painted in a clip of its own, so that the window can show its next frames in
  // its place without laying out the page.
  struct Spinner {
    toolkit::Rect rect;
    const StatusSample* sample;
    std::optional<toolkit::Color> hover;
  };
  std::vector<Spinner> spinners;
  // The region's id and then the sample's index keep the buttons' ids apart. The pushes and pops
  // must stay paired, which is why the early return for no spinners comes after the last pop.
  toolkit::push_id(static_cast<int>(region.id));
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const StatusSample& sample = samples[i];
    const float x0 = in.min.x + static_cast<float>(i) * w;
    const float size = status_draw::INDICATOR_SIZE * ui.zoom();
    toolkit::push_id(static_cast<int>(i));
    toolkit::set_cursor_screen_pos({x0 + (w - size) / 2, in.min.y + 8 * region.zoom});
    const auto r = status_draw::status_indicator_area(ui, sample.indicator);
    toolkit::pop_id();
    const toolkit::Color tone = status_draw::tone_color(ui, sample.indicator.tone);
    const auto hover =
        r.hovered ? std::optional(status_draw::indicator_hover_fill()) : std::nullopt;
    if (sample.indicator.ring.kind == status::RingKind::Spinning) {
      // Keeps a pointer into `samples`, which must not grow or go away while the spinners are in
      // use.
      spinners.push_back({r.rect, &sample, hover});
    } else {
      status_draw::paint_indicator(region.painter, r.rect, sample.indicator, tone, hover,
                                   region.now, ui.zoom());
    }
    toolkit::TextLayout layout;
    layout.width = w;
    layout.wrap = true;
    layout.align = toolkit::Align::Center;
    region.painter.text({x0, in.min.y + (8 + 6) * region.zoom + size}, toolkit::FontRole::Small, 0,
                        sample.label, tone, layout);
  }
  toolkit::pop_id();
  if (spinners.empty()) return;
  // The smallest rectangle around the spinning icons, used as their clip.
  toolkit::Rect box = spinners.front().rect;
  for (const Spinner& s : spinners) {
    box = {{std::min(box.min.x, s.rect.min.x), std::min(box.min.y, s.rect.min.y)},
           {std::max(box.max.x, s.rect.max.x), std::max(box.max.y, s.rect.max.y)}};
  }
  // Takes the painter and the time as arguments and keeps the rectangles and hover fills found
  // above, so a later time changes the ring but not its place.
  const auto paint_spinners = [&](toolkit::Painter& painter, double now) {
    for (const Spinner& s : spinners) {
      status_draw::paint_indicator(painter, s.rect, s.sample->indicator,
                                   status_draw::tone_color(ui, s.sample->indicator.tone), s.hover,
                                   now, ui.zoom());
    }
  };
  region.painter.push_clip(box);
  paint_spinners(region.painter, region.now);
  region.painter.pop_clip();
  // Reached only with a spinner present; without this request the ring would stand still until
  // something else caused a repaint.
  ui.request_repaint_after(FRAME_INTERVAL);
}

void scene(std::uint8_t number, Region& region, const FigureContext& context,
           ExampleStates& states) {
  switch (number) {
    case 0:
      tour(region);
      return;
    case 1:
      first_review(region, context, states);
      return;
    // Any number other than 0 and 1 draws the status figure, so a new figure needs its own case
    // above this one.
    default:
      engine_status_figure(region, STATUS_HEIGHT);
      return;
  }
}

}  // namespace tavro::ui::help_examples::start
