#include "app/board/board_input.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "app/board/board.h"
#include "app/board/board_click.h"
#include "app/board/board_state.h"
#include "app/board/board_tools.h"
#include "app/board/draw_drag_steps.h"
#include "app/board/region_clip.h"
#include "app/board/region_drag_state.h"
#include "app/board/region_edits.h"
#include "app/board/stroke_state.h"
#include "app/board/text_drag_steps.h"
#include "app/board/work.h"

namespace tavro::app::board::board_input {
namespace {

// The tools whose clicks are the whole of what they do: every click goes to the room's one click
// handler, a drag does nothing more, and the right click only records its point for the menu.
class ClickActions {
 public:
  explicit ClickActions(const Work& work) : work_(work) {}
  virtual ~ClickActions() = default;
  ClickActions(const ClickActions&) = delete;
  ClickActions& operator=(const ClickActions&) = delete;

  virtual void click(const game::BoardGeometry& geometry, game::ScreenPos at,
                     ClickModifiers modifiers, bool /*double_click*/) {
    board_click(work_, geometry, modifiers.shift, at);
  }

  virtual void drag(const game::BoardGeometry& /*geometry*/, const DragEvent& /*event*/,
                    std::optional<std::size_t> /*text_at_press*/) {}

 protected:
  const Work& work_;
};

// Play (and Count): a press and a release on the same point is a click too, so a hand that moves
// a little while clicking still plays; a release on another point does nothing.
class PressReleaseActions final : public ClickActions {
 public:
  using ClickActions::ClickActions;

  void drag(const game::BoardGeometry& geometry, const DragEvent& event,
            std::optional<std::size_t> /*text_at_press*/) override {
    if (event.phase == DragPhase::Started) {
      board::BoardPointRecord press;
      if (event.press_origin) {
        if (auto p = geometry.to_point(*event.press_origin)) press = {true, *p};
      }
      work_.states.board_area.press_point = press;
      return;
    }
    if (event.phase != DragPhase::Stopped) return;
    std::optional<board::BoardPointRecord> press;
    press = std::exchange(work_.states.board_area.press_point, std::nullopt);
    if (!press || !press->on_board || !event.position) return;
    const auto released = geometry.to_point(*event.position);
    if (released && *released == press->point)
      board_click(work_, geometry, event.modifiers.shift, *event.position);
  }
};

// Add Black, Add White, Erase, the marks and Label: a drag is a stroke over every point it
// crosses, one undo step for the whole of it.
class StrokeActions final : public ClickActions {
 public:
  StrokeActions(const Work& work, board::Tool tool) : ClickActions(work), tool_(tool) {}

  void drag(const game::BoardGeometry& geometry, const DragEvent& event,
            std::optional<std::size_t> /*text_at_press*/) override {
    if (event.phase == DragPhase::Started) {
      if (!event.press_origin) return;
      board_tools::begin_stroke(work_, geometry, tool_, *event.press_origin, event.modifiers.shift);
    }
    board_tools::continue_stroke(work_, geometry, event.position,
                                 event.phase == DragPhase::Stopped);
  }

 private:
  board::Tool tool_;
};

game::BoardPos board_pos(const game::BoardGeometry& geometry, game::ScreenPos at) {
  const auto [x, y] = geometry.to_board_f(at);
  return {x, y};
}

// Pen, Line, Arrow, Rectangle and Shade: a drag draws a new drawing, or (Rectangle, Shade) moves
// the edges of the one it grabs; the release writes it. Clicks remove what they hit.
class DrawActions final : public ClickActions {
 public:
  DrawActions(const Work& work, board::Tool tool) : ClickActions(work), tool_(tool) {}

  void drag(const game::BoardGeometry& geometry, const DragEvent& event,
            std::optional<std::size_t> /*text_at_press*/) override {
    if (event.phase == DragPhase::Started) {
      if (!event.press_origin) return;
      draw_drag::begin(work_, tool_, board_pos(geometry, *event.press_origin),
                       event.modifiers.shift);
    }
    std::optional<game::BoardPos> at;
    if (event.position) at = board_pos(geometry, *event.position);
    draw_drag::follow(work_, at, event.modifiers.shift, event.phase == DragPhase::Stopped);
  }

 private:
  board::Tool tool_;
};

// The stone drag: the lifted stones and regions follow the pointer in whole points, kept on the
// board, and are written at their new places on release as one undo step. A drag of another
// node is dropped. True while the drag goes on or ended this frame.
bool follow_stone_drag(const Work& work, const game::BoardGeometry& geometry,
                       const DragEvent& event) {
  auto drag = work.states.stone_drag.drag;
  if (!drag) return false;
  if (drag->node != work.current_node()) {
    work.states.stone_drag.drag.reset();
    return false;
  }
  if (event.position) {
    if (const auto q = geometry.to_point(*event.position)) {
      const auto& g = work.game();
      drag->offset =
          board::move_tool::drag_region(drag->stones, drag->regions, g.regions(), g.width(),
                                        g.height(), {q->x - drag->grab.x, q->y - drag->grab.y});
    }
  }
  if (event.phase == DragPhase::Stopped) {
    work.states.stone_drag.drag.reset();
    board_edits::shift_selection(work, drag->stones, drag->regions, drag->offset);
    return true;
  }
  work.states.stone_drag.drag = drag;
  return true;
}

void start_stone_drag(const Work& work, game::Point at, board::move_tool::PickUp lifted) {
  board::StoneDragState& s = work.states.stone_drag;
  s.drag = board::StoneDragState::Drag{
      std::move(lifted.stones), std::move(lifted.regions), work.current_node(), at, {}};
}

// The Move tool: a drag carries the text drawing under the press, else lifts the stones of the
// regions with the regions (pressed inside one) or the stone under the press.
class MoveActions final : public ClickActions {
 public:
  using ClickActions::ClickActions;

  void drag(const game::BoardGeometry& geometry, const DragEvent& event,
            std::optional<std::size_t> text_at_press) override {
    if (event.phase == DragPhase::Started && event.press_origin && text_at_press) {
      const auto [x, y] = geometry.to_board_f(*event.press_origin);
      text_drag::begin(work_, *text_at_press, {x, y});
    }
    std::optional<game::BoardPos> at;
    if (event.position) {
      const auto [x, y] = geometry.to_board_f(*event.position);
      at = game::BoardPos{x, y};
    }
    if (text_drag::follow(work_, at, event.modifiers.shift, event.phase == DragPhase::Stopped))
      return;
    if (event.phase == DragPhase::Started && event.press_origin) {
      const auto p = geometry.to_point(*event.press_origin);
      const auto& g = work_.game();
      const auto board = g.board_at(work_.current_node());
      if (p && board) {
        auto lifted = board::move_tool::pick_up_stones(*board, g.regions(), g.exclusions(), *p);
        if (!lifted.stones.empty() || !lifted.regions.empty())
          start_stone_drag(work_, *p, std::move(lifted));
      }
    }
    follow_stone_drag(work_, geometry, event);
  }
};

// Region mode: a click takes or drops a point, a drag draws a rectangle, a double click clears.
// Region and Exclude Region are the board's interactions; Alt or Ctrl held draws regions with
// any tool.
class RegionActions final : public ClickActions {
 public:
  RegionActions(const Work& work, bool exclude) : ClickActions(work), exclude_(exclude) {}

  void click(const game::BoardGeometry& geometry, game::ScreenPos at, ClickModifiers modifiers,
             bool double_click) override {
    if (double_click) {
      board_edits::clear_regions(work_, exclude_);
      return;
    }
    const auto p = geometry.to_point(at);
    if (!p) return;
    const game::PointRect one{p->x, p->y, p->x, p->y};
    if (exclude_)
      board_edits::add_exclusion(work_, one);
    else
      board_edits::set_analysis_region(work_, one, additive(modifiers));
  }

  void drag(const game::BoardGeometry& geometry, const DragEvent& event,
            std::optional<std::size_t> /*text_at_press*/) override {
    if (follow_stone_drag(work_, geometry, event)) return;
    if (event.phase == DragPhase::Started) {
      // Pressed inside a region with Region (no Shift): the regions move, the stones stay.
      const auto& regions = work_.game().regions();
      const auto p = event.press_origin ? geometry.to_point(*event.press_origin) : std::nullopt;
      if (!exclude_ && !additive(event.modifiers) && p &&
          std::any_of(regions.begin(), regions.end(),
                      [&](const game::PointRect& r) { return r.contains(*p); })) {
        board::move_tool::PickUp all;
        for (std::size_t i = 0; i < regions.size(); ++i) all.regions.push_back(i);
        start_stone_drag(work_, *p, std::move(all));
        follow_stone_drag(work_, geometry, event);
        return;
      }
      work_.states.region_drag = {event.press_origin, additive(event.modifiers), exclude_};
      return;
    }
    if (event.phase != DragPhase::Stopped) return;
    board::RegionDragState drag;
    drag = std::exchange(work_.states.region_drag, {});
    if (!drag.origin || !event.position) return;
    const auto rect = geometry.rect_between(*drag.origin, *event.position);
    if (!rect) return;
    if (drag.exclude)
      board_edits::add_exclusion(work_, *rect);
    else
      board_edits::set_analysis_region(work_, *rect, drag.additive);
  }

 private:
  // With a region interaction Shift or Ctrl adds; with another tool (Alt or Ctrl held) Shift.
  bool additive(ClickModifiers m) const {
    const bool interaction = work_.interaction != BoardInteraction::Plain;
    return m.shift || (interaction && m.command);
  }
  bool exclude_;
};

// Who answers the pointer under the board's interaction and the tool in hand.
Answer answer(BoardInteraction interaction, std::optional<board::Tool> active_tool, HeldKeys held) {
  if (interaction == BoardInteraction::Region) return {Answerer::Region, board::Tool::Play};
  if (interaction == BoardInteraction::Exclude) return {Answerer::Exclude, board::Tool::Play};
  if (held.alt || held.ctrl) return {Answerer::Region, board::Tool::Play};
  const auto tool = active_tool.value_or(board::Tool::Play);
  if (tool == board::Tool::Play || tool == board::Tool::Score)
    return {Answerer::PressRelease, tool};
  if (tool == board::Tool::Move) return {Answerer::Move, tool};
  if (board_tools::is_setup_tool(tool) || board_tools::is_mark_tool(tool))
    return {Answerer::Stroke, tool};
  if (board_tools::is_drawing_tool(tool) && tool != board::Tool::Text)
    return {Answerer::Draw, tool};
  return {Answerer::Click, tool};
}

std::unique_ptr<ClickActions> actions_for(const Work& work, HeldKeys held) {
  const auto [answerer, tool] = answer(work.interaction, work.active_tool, held);
  switch (answerer) {
    case Answerer::Region:
      return std::make_unique<RegionActions>(work, false);
    case Answerer::Exclude:
      return std::make_unique<RegionActions>(work, true);
    case Answerer::PressRelease:
      return std::make_unique<PressReleaseActions>(work);
    case Answerer::Move:
      return std::make_unique<MoveActions>(work);
    case Answerer::Stroke:
      return std::make_unique<StrokeActions>(work, tool);
    case Answerer::Draw:
      return std::make_unique<DrawActions>(work, tool);
    case Answerer::Click:
      break;
  }
  return std::make_unique<ClickActions>(work);
}

}  // namespace

Answer answer_for(const Board& board, HeldKeys held) {
  return answer(board.interaction(), board.active_tool(), held);
}

void board_click(const Work& work, const game::BoardGeometry& geometry, bool shift,
                 game::ScreenPos at) {
  const auto point = geometry.to_point(at);
  const board::Tool tool = work.active_tool.value_or(board::Tool::Play);
  if (tool != board::Tool::Play) {
    // Off the board only the drawing tools go on, with the fractional position.
    const auto [fx, fy] = geometry.to_board_f(at);
    board_tools::tool_click(work, tool, point, game::BoardPos{fx, fy}, shift);
    return;
  }
  if (!point) return;
  if (work.needs.take_guess(*point)) return;
  const auto& g = work.game();
  const auto decision = board::play_click(g, work.current_node(), *point, shift);
  if (decision.kind == board::PlayClick::Kind::Select) {
    work.select_node(decision.node);
    return;
  }
  // While the engine plays a colour, the user's clicks wait for its move.
  if (const auto& color = work.needs.engine_color;
      color && g.to_play(work.current_node()) == *color)
    return;
  work.play_at(decision.point);
}

void click(const Work& work, const game::BoardGeometry& geometry, game::ScreenPos at,
           ClickModifiers modifiers, HeldKeys held, bool double_click) {
  actions_for(work, held)->click(geometry, at, modifiers, double_click);
}

void drag(const Work& work, const game::BoardGeometry& geometry, const DragEvent& event,
          HeldKeys held, std::optional<std::size_t> text_at_press) {
  actions_for(work, held)->drag(geometry, event, text_at_press);
  work.states.board_area.dragging = event.phase != DragPhase::Stopped;
}

void secondary_click(const Work& work, const std::optional<game::BoardGeometry>& geometry,
                     std::optional<game::ScreenPos> at) {
  board::BoardPointRecord record;
  if (geometry && at) {
    if (auto p = geometry->to_point(*at)) record = {true, *p};
  }
  work.states.board_area.right_click_point = record;
}

}  // namespace tavro::app::board::board_input
