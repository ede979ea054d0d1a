/*
 * Applies the board tools to the current node: a click is routed by tool to one edit, and a drag
 * becomes a stroke of many joined edits. Helpers that only compute (hit tests, group search,
 * dead-stone toggling) feed functions that write through apply_edit. A stroke lives in the room's
 * state between pointer events: its start settles what it puts down or takes away without touching
 * the game, and each later step edits the points crossed since the last position. Cell contents
 * are numbers throughout: 0 empty, 1 black, 2 white.
 */
#include "app/board/board_tools.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "app/board/board_labels.h"
#include "app/board/count_state.h"
#include "app/board/edit_join.h"
#include "app/board/label_text.h"
#include "app/board/stroke_state.h"
#include "app/board/text_box_steps.h"
#include "app/board/work.h"
#include "base/overloaded.h"
#include "base/text.h"

namespace tavro::app::board::board_tools {
namespace {

// Measured in the fractional board coordinates of BoardPos, not in pixels, so the reach of a click
// grows and shrinks with the drawn board.
constexpr float CLICK_TOLERANCE = 0.25F;
// A segment this short counts as its first end point.
constexpr float DEGENERATE_SEGMENT = 1.0F / 8388608.0F;  // 2^-23

// Projects p onto the line through a and b and clamps the result to the segment, so beyond an end
// the distance is to that end. With a (0,0), b (4,0) and p (5,1), t is 20/16 = 1.25, clamped to 1,
// and the distance is hypot(1,1), about 1.41.
float segment_distance(game::BoardPos p, game::BoardPos a, game::BoardPos b) {
  const float dx = b.x - a.x;
  const float dy = b.y - a.y;
  const float len2 = dx * dx + dy * dy;
  float t = 0.0F;
  // Keeps the division away from zero: when both ends coincide t stays 0 and the distance is to a.
  // The limit is compared with the squared length.
  if (len2 > DEGENERATE_SEGMENT)
    t = std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / len2, 0.0F, 1.0F);
  return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

std::optional<float> within(float distance, float tolerance) {
  if (distance <= tolerance) return distance;
  return std::nullopt;
}

// A point outside the board reads as 0, the same as an empty one, so callers cannot tell the two
// apart.
std::uint8_t cell_at(const Work& work, game::Point p) {
  auto board = work.game().board_at(work.current_node());
  if (p.x >= board->width() || p.y >= board->height()) return 0;
  return board->at(p);
}

// The pointer leads into the markup passed in, so that container must outlive it and stay
// unmodified while it is used.
const game::MarkupEntry* mark_at(const game::Markup& markup, game::Point p) {
  for (const auto& e : markup)
    if (e.point == p) return &e;
  return nullptr;
}

// Whether the markup holds, at the point, what a stroke of this mark looks for.
bool stroke_finds(const game::Markup& markup, game::Point p, const game::Mark& mark,
                  bool removing) {
  const auto* e = mark_at(markup, p);
  if (e == nullptr) return false;
  // A label stroke that adds looks for its own text, so "B" drawn over an "A" does not count as
  // found and replaces it. One that removes accepts a label of any text.
  if (mark.kind == game::MarkKind::Label)
    return e->mark.kind == game::MarkKind::Label && (removing || e->mark.text == mark.text);
  return e->mark.kind == mark.kind;
}

void warn_label_empty(const Work& work) {
  work.post_notice(notices::NoticeKind::Warning, notices::message("board-notice-label-empty"));
}

// The label box's text as the Label tool reads it, and its next free label on the current node.
std::string box_label(const Work& work) {
  // A box holding " A " on a node labelled A and B gives "C". A blank box gives an empty string,
  // which callers treat as nothing to place.
  const auto used = used_labels(work.game().node(work.current_node()).markup());
  return board::label::next_free(
      std::string(base::text::trim(work.states.label_tool_text.next, " \t\n\r")), used);
}

void set_box(const Work& work, std::string text) {
  {
    board::LabelToolText& t = work.states.label_tool_text;
    // Copy first, move second: the other order would leave one of the two fields with a moved-from
    // string.
    t.next = text;
    t.shown = std::move(text);
  }
}

// One point of a setup stroke.
void stroke_setup_point(const Work& work, board::SetupStroke& stroke, game::Point p) {
  // Points that already hold the content are skipped, so a stroke crossing its own path makes no
  // further edits there.
  if (cell_at(work, p) == stroke.content) return;
  const auto stone = stroke.content == 1   ? game::StoneKind::Black
                     : stroke.content == 2 ? game::StoneKind::White
                                           : game::StoneKind::Empty;
  // False until one edit of the stroke has applied, then true, so later points join the first
  // one's undo step. It is cleared right after the edit, or unrelated edits that follow would join
  // too.
  work.states.edit_join.joining = stroke.changed;
  const bool applied = work.apply_edit(game::SetStone{work.current_node(), p, stone});
  work.states.edit_join.joining = false;
  if (!applied) return;
  stroke.changed = true;
  // The edit may leave another node current. The stroke follows it, because continue_stroke drops
  // a stroke whose node is no longer the current one.
  stroke.node = work.current_node();
}

// One point of a mark stroke (adding only where the mark is missing, removing only where it is).
// One point of a mark stroke. `markup` is the node's markup, read once for the whole stroke and
// kept as each point's edit leaves it (the edit's own rule: whatever lay at the point goes, the
// stroke's mark takes its place), so a long stroke does not read every mark again at each point.
void stroke_mark_point(const Work& work, board::MarkStroke& stroke, game::Markup& markup,
                       game::Point p) {
  // Goes on only when the two agree: removing where the mark is found, or adding where it is not.
  // The other two pairings have nothing to change.
  if (stroke.removing != stroke_finds(markup, p, stroke.mark, stroke.removing)) return;
  std::optional<game::Mark> mark;
  if (!stroke.removing) mark = stroke.mark;
  work.states.edit_join.joining = stroke.changed;
  const game::NodeKey node = work.current_node();
  const bool applied = work.apply_edit(game::SetMark{node, p, mark});
  work.states.edit_join.joining = false;
  if (!applied) return;
  if (work.current_node() != node) {
    // The edit moved to another node, so the kept copy describes the wrong one and is read again.
    markup = work.game().node(work.current_node()).markup();
  } else {
    std::erase_if(markup, [&](const game::MarkupEntry& e) { return e.point == p; });
    if (mark) markup.push_back({p, std::move(*mark)});
  }
  stroke.changed = true;
  stroke.node = work.current_node();
}

}  // namespace

bool is_setup_tool(board::Tool tool) {
  return tool == board::Tool::SetupBlack || tool == board::Tool::SetupWhite ||
         tool == board::Tool::Erase;
}

// A drag with one of these or a setup tool is answered as a stroke. Label belongs here although
// its mark also needs a text.
bool is_mark_tool(board::Tool tool) {
  return tool == board::Tool::Triangle || tool == board::Tool::Square ||
         tool == board::Tool::Circle || tool == board::Tool::Cross || tool == board::Tool::Label;
}

// Text counts as a drawing tool for clicks, while the drag dispatch in board_input.cpp excludes it
// by name.
bool is_drawing_tool(board::Tool tool) {
  return tool == board::Tool::Pen || tool == board::Tool::Line || tool == board::Tool::Arrow ||
         tool == board::Tool::Rect || tool == board::Tool::Shade || tool == board::Tool::Text;
}

// Shift swaps the two colours. Erase, like every tool not listed, gives 0 with or without it.
std::uint8_t setup_content(board::Tool tool, bool shift) {
  switch (tool) {
    case board::Tool::SetupBlack:
      return shift ? 2 : 1;
    case board::Tool::SetupWhite:
      return shift ? 1 : 2;
    default:
      return 0;
  }
}

// The label comes back with empty text, which begin_stroke fills from the label box. Tools that
// make no mark give none, so test the result unless the tool is known to be one of these.
std::optional<game::Mark> tool_mark(board::Tool tool) {
  switch (tool) {
    case board::Tool::Triangle:
      return game::Mark::triangle();
    case board::Tool::Square:
      return game::Mark::square();
    case board::Tool::Circle:
      return game::Mark::circle();
    case board::Tool::Cross:
      return game::Mark::cross();
    case board::Tool::Label:
      return game::Mark::label({});
    default:
      return std::nullopt;
  }
}

// Gives the distance to the drawing when p is close enough to hit it, none otherwise. What counts
// as close depends on the shape.
std::optional<float> drawing_hit(const game::Drawing& drawing, game::BoardPos p, float tolerance) {
  using namespace game::drawing;
  return std::visit(
      base::overloaded{
          [&](const Pen& pen) -> std::optional<float> {
            if (pen.points.empty()) return std::nullopt;
            if (pen.points.size() == 1)
              return within(std::hypot(p.x - pen.points[0].x, p.y - pen.points[0].y), tolerance);
            // At least two points remain here, so one segment or more is measured and the infinite
            // start value never survives the loop.
            float best = INFINITY;
            for (std::size_t i = 1; i < pen.points.size(); ++i)
              best = std::min(best, segment_distance(p, pen.points[i - 1], pen.points[i]));
            return within(best, tolerance);
          },
          [&](const Line& l) { return within(segment_distance(p, l.from, l.to), tolerance); },
          [&](const Arrow& a) { return within(segment_distance(p, a.from, a.to), tolerance); },
          [&](const Rect& r) {
            // The corners are sorted because a rectangle may be stored from any corner to its
            // opposite. Only the four edges can be hit: in a rectangle from (2,2) to (6,6), a
            // click at (4,4) is 2 away from each and misses at 0.25.
            const game::BoardPos tl{std::min(r.from.x, r.to.x), std::min(r.from.y, r.to.y)};
            const game::BoardPos br{std::max(r.from.x, r.to.x), std::max(r.from.y, r.to.y)};
            const game::BoardPos tr{br.x, tl.y};
            const game::BoardPos bl{tl.x, br.y};
            const float d = std::min({segment_distance(p, tl, tr), segment_distance(p, tr, br),
                                      segment_distance(p, br, bl), segment_distance(p, bl, tl)});
            return within(d, tolerance);
          },
          [&](const Shade& s) -> std::optional<float> {
            // A shade is hit anywhere inside it, borders included, at distance 0; the tolerance
            // does not widen it.
            const bool in = p.x >= std::min(s.from.x, s.to.x) &&
                            p.x <= std::max(s.from.x, s.to.x) &&
                            p.y >= std::min(s.from.y, s.to.y) && p.y <= std::max(s.from.y, s.to.y);
            if (in) return 0.0F;
            return std::nullopt;
          },
          [&](const Text& t) {
            // Measured from the text's anchor, not its box, with a reach of at least 0.5 even
            // though drawing_under passes 0.25.
            return within(std::hypot(p.x - t.at.x, p.y - t.at.y), std::max(tolerance, 0.5F));
          },
      },
      drawing.shape);
}

std::optional<std::size_t> drawing_under(std::span<const game::Drawing> drawings,
                                         game::BoardPos p) {
  // Shades wait for a second pass, since their whole area would otherwise catch clicks meant for a
  // line lying on them. Within a pass the later drawing wins: for line, shade, pen the order tried
  // is pen, line, shade.
  for (bool shades : {false, true}) {
    for (std::size_t i = drawings.size(); i-- > 0;) {
      const bool shade = std::holds_alternative<game::drawing::Shade>(drawings[i].shape);
      if (shade != shades) continue;
      if (drawing_hit(drawings[i], p, CLICK_TOLERANCE)) return i;
    }
  }
  return std::nullopt;
}

// The clicked stone alone decides the direction and the whole group follows. With a dead and the
// group a, b, a click on b makes both dead without listing a twice, while a click on a revives
// both.
std::vector<game::Point> toggle_dead(std::span<const game::Point> dead,
                                     std::span<const game::Point> stones, game::Point clicked) {
  std::vector<game::Point> out(dead.begin(), dead.end());
  const bool was_dead = std::find(dead.begin(), dead.end(), clicked) != dead.end();
  if (was_dead) {
    std::erase_if(out, [&](game::Point p) {
      return std::find(stones.begin(), stones.end(), p) != stones.end();
    });
  } else {
    for (auto p : stones)
      if (std::find(out.begin(), out.end(), p) == out.end()) out.push_back(p);
  }
  return out;
}

// Flood fill from the clicked stone that also crosses empty points, so stones of one colour with
// no contact between them can be counted as one group. An empty or off-board start gives an empty
// list.
std::vector<game::Point> count_group(const game::Board& board, game::Point point) {
  std::vector<game::Point> out;
  const std::uint8_t w = board.width();
  const std::uint8_t h = board.height();
  if (point.x >= w || point.y >= h) return out;
  const std::optional<game::Color> colour = board.color_at(point);
  if (!colour) return out;
  const game::Color other = game::opponent(*colour);
  const auto index = [&](game::Point p) { return std::size_t(p.y) * w + p.x; };
  const auto neighbours = [&](game::Point p, auto&& visit) {
    if (p.x > 0) visit(game::Point{static_cast<std::uint8_t>(p.x - 1), p.y});
    if (p.x + 1 < w) visit(game::Point{static_cast<std::uint8_t>(p.x + 1), p.y});
    if (p.y > 0) visit(game::Point{p.x, static_cast<std::uint8_t>(p.y - 1)});
    if (p.y + 1 < h) visit(game::Point{p.x, static_cast<std::uint8_t>(p.y + 1)});
  };
  // An opposing stone blocks the way, and so does an empty point with an opposing stone beside it.
  // Black stones at (3,3) and (3,5) connect through an empty (3,4), unless a white stone at (2,4)
  // closes that path.
  const auto passable = [&](game::Point p) {
    const std::optional<game::Color> cell = board.color_at(p);
    if (cell == colour) return true;
    if (cell) return false;
    bool touches = false;
    neighbours(p, [&](game::Point q) { touches |= board.color_at(q) == other; });
    return !touches;
  };
  std::vector<bool> seen(std::size_t(w) * h, false);
  std::vector<game::Point> stack{point};
  // Points are marked when pushed, not when popped, so none enters the stack twice.
  seen[index(point)] = true;
  while (!stack.empty()) {
    const auto p = stack.back();
    stack.pop_back();
    // Empty points only carry the search onward; the result holds stones alone.
    if (board.color_at(p) == colour) out.push_back(p);
    neighbours(p, [&](game::Point q) {
      if (!seen[index(q)] && passable(q)) {
        seen[index(q)] = true;
        stack.push_back(q);
      }
    });
  }
  return out;
}

std::vector<std::string> used_labels(const game::Markup& markup) {
  std::vector<std::string> out;
  for (const auto& e : markup)
    if (e.mark.kind == game::MarkKind::Label) out.push_back(e.mark.text);
  return out;
}

// ---- clicks ------------------------------------------------------------------------------------

void set_setup_stone(const Work& work, game::Point point, std::uint8_t content) {
  const std::uint8_t cell = cell_at(work, point);
  // Clicking a stone with its own colour clears the point: content 1 on cell 1 wants 0. Content 2
  // on cell 1 replaces black with white, and erasing an empty point wants what is there and makes
  // no edit.
  const std::uint8_t want = cell == content ? 0 : content;
  if (want == cell) return;
  const auto stone = want == 1   ? game::StoneKind::Black
                     : want == 2 ? game::StoneKind::White
                                 : game::StoneKind::Empty;
  work.apply_edit(game::SetStone{work.current_node(), point, stone});
}

void toggle_mark(const Work& work, game::Point point, const game::Mark& mark) {
  const auto markup = work.game().node(work.current_node()).markup();
  const auto* e = mark_at(markup, point);
  std::optional<game::Mark> set = mark;
  // The whole mark is compared, so only an identical one is taken off; a different mark at the
  // point is replaced.
  if (e != nullptr && e->mark == mark) set.reset();
  work.apply_edit(game::SetMark{work.current_node(), point, std::move(set)});
}

// A click on a label lifts it back into the box, ready to be put elsewhere. On any other point it
// places the box's label and moves the box on to the next free one.
void place_label(const Work& work, game::Point point) {
  const auto markup = work.game().node(work.current_node()).markup();
  if (const auto* e = mark_at(markup, point); e && e->mark.kind == game::MarkKind::Label) {
    std::string text = e->mark.text;
    if (work.apply_edit(game::SetMark{work.current_node(), point, std::nullopt}))
      set_box(work, std::move(text));
    return;
  }
  auto used = used_labels(markup);
  const std::string text = box_label(work);
  if (text.empty()) {
    warn_label_empty(work);
    return;
  }
  // The markup was read before the edit and lacks the new label, so it is added by hand. With A
  // and C on the node and "A" in the box, "B" is placed and the box moves on to "D".
  used.push_back(text);
  std::string following = board::label::next_free(board::label::next(text), used);
  if (work.apply_edit(game::SetMark{work.current_node(), point, game::Mark::label(text)}))
    set_box(work, std::move(following));
}

void toggle_dead_chain(const Work& work, game::Point point, bool shift) {
  const auto& g = work.game();
  const auto cur = work.current_node();
  auto board = g.board_at(cur);
  if (point.x >= board->width() || point.y >= board->height() || board->at(point) == 0) return;
  // The dead stones are the territory marks that lie on stones.
  std::vector<game::Point> dead;
  // Territory marks on empty points are left out, so the edit below carries dead stones only.
  for (auto p : g.territory_points(cur))
    if (p.x < board->width() && p.y < board->height() && board->at(p) != 0) dead.push_back(p);
  // Shift narrows the click to the board's own chain, where count_group would also reach across
  // open points.
  const auto stones = shift ? board->chain(point) : count_group(*board, point);
  work.apply_edit(game::SetTerritory{cur, toggle_dead(dead, stones, point)});
}

void remove_drawing(const Work& work, std::size_t index) {
  // Works on a copy and writes the whole list back, as the edit takes all drawings of the node at
  // once. An index past the end changes nothing.
  auto drawings = work.game().node(work.current_node()).drawings();
  if (index >= drawings.size()) return;
  drawings.erase(drawings.begin() + static_cast<std::ptrdiff_t>(index));
  work.apply_edit(game::SetDrawings{work.current_node(), std::move(drawings)});
}

void tool_click(const Work& work, board::Tool tool, std::optional<game::Point> point,
                game::BoardPos at, bool shift) {
  // An open text box is written before the click acts.
  text_box::commit(work);
  // Handled before the test for a point because drawings use the fractional position, which exists
  // even where no board point does.
  if (is_drawing_tool(tool)) {
    // The Text tool opens the board's text box; the others remove what they hit.
    if (tool == board::Tool::Text) {
      text_box::open(work, at, shift);
      return;
    }
    const auto drawings = work.game().node(work.current_node()).drawings();
    if (auto i = drawing_under(drawings, at)) remove_drawing(work, *i);
    return;
  }
  if (!point) return;
  switch (tool) {
    case board::Tool::SetupBlack:
    case board::Tool::SetupWhite:
    case board::Tool::Erase:
      set_setup_stone(work, *point, setup_content(tool, shift));
      return;
    case board::Tool::Triangle:
    case board::Tool::Square:
    case board::Tool::Circle:
    case board::Tool::Cross:
      toggle_mark(work, *point, *tool_mark(tool));
      return;
    case board::Tool::Label:
      place_label(work, *point);
      return;
    case board::Tool::Score: {
      const auto cur = work.current_node();
      {
        board::CountToolState& s = work.states.count_tool;
        // The node is noted once, however often it is clicked, and even when the click falls on an
        // empty point and toggles nothing.
        if (std::find(s.counted.begin(), s.counted.end(), cur) == s.counted.end())
          s.counted.push_back(cur);
      }
      toggle_dead_chain(work, *point, shift);
      return;
    }
    default:
      return;
  }
}

// ---- strokes -----------------------------------------------------------------------------------

void begin_stroke(const Work& work, const game::BoardGeometry& geometry, board::Tool tool,
                  game::ScreenPos press, bool shift) {
  {
    // Both kinds are cleared first, so a press that starts nothing leaves no earlier stroke for
    // continue_stroke to pick up.
    board::BoardStrokeState& s = work.states.board_stroke;
    s.setup.reset();
    s.mark.reset();
  }
  const auto under = geometry.points_along(press, press);
  if (under.empty()) return;
  const game::Point p = under.front();
  if (is_setup_tool(tool)) {
    // The press is stored as the last position, so the first continue_stroke begins its path there
    // and edits the pressed point too.
    board::SetupStroke stroke{press, work.current_node(), setup_content(tool, shift), false};
    // A stroke that starts on a stone of its own colour takes stones away.
    if (stroke.content != 0 && cell_at(work, p) == stroke.content) stroke.content = 0;
    work.states.board_stroke.setup = stroke;
    return;
  }
  auto mark = tool_mark(tool);
  if (!mark) return;
  const auto markup = work.game().node(work.current_node()).markup();
  board::MarkStroke stroke{*mark, work.current_node(), press, false, false};
  if (tool == board::Tool::Label) {
    const auto* e = mark_at(markup, p);
    stroke.removing = e != nullptr && e->mark.kind == game::MarkKind::Label;
    stroke.mark.text = box_label(work);
    // A blank box matters only when adding; a stroke that starts on a label removes labels and
    // needs no text.
    if (!stroke.removing && stroke.mark.text.empty()) {
      warn_label_empty(work);
      return;
    }
  } else {
    stroke.removing = stroke_finds(markup, p, stroke.mark, false);
  }
  work.states.board_stroke.mark = stroke;
}

void continue_stroke(const Work& work, const game::BoardGeometry& geometry,
                     std::optional<game::ScreenPos> pointer, bool stopped) {
  std::optional<board::SetupStroke> setup;
  std::optional<board::MarkStroke> mark;
  {
    board::BoardStrokeState& s = work.states.board_stroke;
    // The stroke is taken out of the state and put back only at the end of a step that does not
    // stop it, so every early return below also ends it.
    setup = std::exchange(s.setup, std::nullopt);
    mark = std::exchange(s.mark, std::nullopt);
  }
  if (setup) {
    if (setup->node != work.current_node()) return;
    if (pointer) {
      for (auto p : geometry.points_along(setup->last, *pointer))
        stroke_setup_point(work, *setup, p);
      setup->last = *pointer;
    }
    work.select_node(setup->node);
    if (!stopped) work.states.board_stroke.setup = setup;
    return;
  }
  if (!mark || mark->node != work.current_node()) return;
  if (!pointer) return;
  game::Markup markup = work.game().node(mark->node).markup();
  for (auto p : geometry.points_along(mark->last, *pointer))
    stroke_mark_point(work, *mark, markup, p);
  mark->last = *pointer;
  work.select_node(mark->node);
  if (!stopped) {
    work.states.board_stroke.mark = mark;
    return;
  }
  // Every point of one label stroke gets the same text, and the box advances only on release, if
  // something was placed: "A" drawn over three points leaves "B" in the box when B is free.
  if (mark->mark.kind == game::MarkKind::Label && !mark->removing && mark->changed) {
    const auto used = used_labels(work.game().node(mark->node).markup());
    set_box(work, board::label::next_free(board::label::next(mark->mark.text), used));
  }
}

}  // namespace tavro::app::board::board_tools
