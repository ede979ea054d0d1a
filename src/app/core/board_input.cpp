#include "app/core/board_input.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "app/board/board_state.h"
#include "app/board/region_clip.h"
#include "app/board/region_drag_state.h"
#include "app/board/stroke_state.h"
#include "app/core/board_tools.h"
#include "app/core/core.h"
#include "app/core/core_access.h"
#include "app/core/draw_drag.h"
#include "app/core/region_edits.h"
#include "app/core/states.h"
#include "app/core/text_drag.h"

namespace tavro::app::core::board_input {
namespace {

// The tools whose clicks are the whole of what they do: every click goes to the App's one click
// handler, a drag does nothing more, and the right click only records its point for the menu.
class ClickActions {
 public:
  explicit ClickActions(Inside app) : app_(app) {}
  virtual ~ClickActions() = default;
  ClickActions(const ClickActions&) = delete;
  ClickActions& operator=(const ClickActions&) = delete;

  virtual void click(const game::BoardGeometry& geometry, game::ScreenPos at,
                     ClickModifiers modifiers, bool /*double_click*/) {
    app_.board_click(geometry, modifiers.shift, at);
  }

  virtual void drag(const game::BoardGeometry& /*geometry*/, const DragEvent& /*event*/,
                    std::optional<std::size_t> /*text_at_press*/) {}

 protected:
  Inside app_;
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
      app_.board().states_mut().board_area.press_point = press;
      return;
    }
    if (event.phase != DragPhase::Stopped) return;
    std::optional<board::BoardPointRecord> press;
    press = std::exchange(app_.board().states_mut().board_area.press_point, std::nullopt);
    if (!press || !press->on_board || !event.position) return;
    const auto released = geometry.to_point(*event.position);
    if (released && *released == press->point)
      app_.board_click(geometry, event.modifiers.shift, *event.position);
  }
};

// Add Black, Add White, Erase, the marks and Label: a drag is a stroke over every point it
// crosses, one undo step for the whole of it.
class StrokeActions final : public ClickActions {
 public:
  StrokeActions(Inside app, board::Tool tool) : ClickActions(app), tool_(tool) {}

  void drag(const game::BoardGeometry& geometry, const DragEvent& event,
            std::optional<std::size_t> /*text_at_press*/) override {
    if (event.phase == DragPhase::Started) {
      if (!event.press_origin) return;
      board_tools::begin_stroke(app_, geometry, tool_, *event.press_origin, event.modifiers.shift);
    }
    board_tools::continue_stroke(app_, geometry, event.position, event.phase == DragPhase::Stopped);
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
  DrawActions(Inside app, board::Tool tool) : ClickActions(app), tool_(tool) {}

  void drag(const game::BoardGeometry& geometry, const DragEvent& event,
            std::optional<std::size_t> /*text_at_press*/) override {
    if (event.phase == DragPhase::Started) {
      if (!event.press_origin) return;
      draw_drag::begin(app_, tool_, board_pos(geometry, *event.press_origin),
                       event.modifiers.shift);
    }
    std::optional<game::BoardPos> at;
    if (event.position) at = board_pos(geometry, *event.position);
    draw_drag::follow(app_, at, event.modifiers.shift, event.phase == DragPhase::Stopped);
  }

 private:
  board::Tool tool_;
};

// The stone drag: the lifted stones and regions follow the pointer in whole points, kept on the
// board, and are written at their new places on release as one undo step. A drag of another
// node is dropped. True while the drag goes on or ended this frame.
bool follow_stone_drag(Inside app, const game::BoardGeometry& geometry, const DragEvent& event) {
  auto drag = app.view().board().states().stone_drag.drag;
  if (!drag) return false;
  if (drag->node != app.view().current_node()) {
    app.board().states_mut().stone_drag.drag.reset();
    return false;
  }
  if (event.position) {
    if (const auto q = geometry.to_point(*event.position)) {
      const auto& g = app.view().game();
      drag->offset =
          board::move_tool::drag_region(drag->stones, drag->regions, g.regions(), g.width(),
                                        g.height(), {q->x - drag->grab.x, q->y - drag->grab.y});
    }
  }
  if (event.phase == DragPhase::Stopped) {
    app.board().states_mut().stone_drag.drag.reset();
    board_edits::shift_selection(app, drag->stones, drag->regions, drag->offset);
    return true;
  }
  app.board().states_mut().stone_drag.drag = drag;
  return true;
}

void start_stone_drag(Inside app, game::Point at, board::move_tool::PickUp lifted) {
  board::StoneDragState& s = app.board().states_mut().stone_drag;
  s.drag = board::StoneDragState::Drag{
      std::move(lifted.stones), std::move(lifted.regions), app.view().current_node(), at, {}};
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
      text_drag::begin(app_, *text_at_press, {x, y});
    }
    std::optional<game::BoardPos> at;
    if (event.position) {
      const auto [x, y] = geometry.to_board_f(*event.position);
      at = game::BoardPos{x, y};
    }
    if (text_drag::follow(app_, at, event.modifiers.shift, event.phase == DragPhase::Stopped))
      return;
    if (event.phase == DragPhase::Started && event.press_origin) {
      const auto p = geometry.to_point(*event.press_origin);
      const auto& g = app_.view().game();
      const auto board = g.board_at(app_.view().current_node());
      if (p && board) {
        auto lifted = board::move_tool::pick_up_stones(*board, g.regions(), g.exclusions(), *p);
        if (!lifted.stones.empty() || !lifted.regions.empty())
          start_stone_drag(app_, *p, std::move(lifted));
      }
    }
    follow_stone_drag(app_, geometry, event);
  }
};

// Region mode: a click takes or drops a point, a drag draws a rectangle, a double click clears.
// Region and Exclude Region are the board's interactions; Alt or Ctrl held draws regions with
// any tool.
class RegionActions final : public ClickActions {
 public:
  RegionActions(Inside app, bool exclude) : ClickActions(app), exclude_(exclude) {}

  void click(const game::BoardGeometry& geometry, game::ScreenPos at, ClickModifiers modifiers,
             bool double_click) override {
    if (double_click) {
      board_edits::clear_regions(app_, exclude_);
      return;
    }
    const auto p = geometry.to_point(at);
    if (!p) return;
    const game::PointRect one{p->x, p->y, p->x, p->y};
    if (exclude_)
      board_edits::add_exclusion(app_, one);
    else
      board_edits::set_analysis_region(app_, one, additive(modifiers));
  }

  void drag(const game::BoardGeometry& geometry, const DragEvent& event,
            std::optional<std::size_t> /*text_at_press*/) override {
    if (follow_stone_drag(app_, geometry, event)) return;
    if (event.phase == DragPhase::Started) {
      // Pressed inside a region with Region (no Shift): the regions move, the stones stay.
      const auto& regions = app_.view().game().regions();
      const auto p = event.press_origin ? geometry.to_point(*event.press_origin) : std::nullopt;
      if (!exclude_ && !additive(event.modifiers) && p &&
          std::any_of(regions.begin(), regions.end(),
                      [&](const game::PointRect& r) { return r.contains(*p); })) {
        board::move_tool::PickUp all;
        for (std::size_t i = 0; i < regions.size(); ++i) all.regions.push_back(i);
        start_stone_drag(app_, *p, std::move(all));
        follow_stone_drag(app_, geometry, event);
        return;
      }
      app_.board().states_mut().region_drag = {event.press_origin, additive(event.modifiers),
                                               exclude_};
      return;
    }
    if (event.phase != DragPhase::Stopped) return;
    board::RegionDragState drag;
    drag = std::exchange(app_.board().states_mut().region_drag, {});
    if (!drag.origin || !event.position) return;
    const auto rect = geometry.rect_between(*drag.origin, *event.position);
    if (!rect) return;
    if (drag.exclude)
      board_edits::add_exclusion(app_, *rect);
    else
      board_edits::set_analysis_region(app_, *rect, drag.additive);
  }

 private:
  // With a region interaction Shift or Ctrl adds; with another tool (Alt or Ctrl held) Shift.
  bool additive(ClickModifiers m) const {
    const bool interaction = app_.view().modes().interaction != BoardInteraction::Plain;
    return m.shift || (interaction && m.command);
  }
  bool exclude_;
};

std::unique_ptr<ClickActions> actions_for(Inside app, HeldKeys held) {
  const auto [answerer, tool] = answer_for(app.view(), held);
  switch (answerer) {
    case Answerer::Region:
      return std::make_unique<RegionActions>(app, false);
    case Answerer::Exclude:
      return std::make_unique<RegionActions>(app, true);
    case Answerer::PressRelease:
      return std::make_unique<PressReleaseActions>(app);
    case Answerer::Move:
      return std::make_unique<MoveActions>(app);
    case Answerer::Stroke:
      return std::make_unique<StrokeActions>(app, tool);
    case Answerer::Draw:
      return std::make_unique<DrawActions>(app, tool);
    case Answerer::Click:
      break;
  }
  return std::make_unique<ClickActions>(app);
}

}  // namespace

Answer answer_for(const View& app, HeldKeys held) {
  const auto interaction = app.modes().interaction;
  if (interaction == BoardInteraction::Region) return {Answerer::Region, board::Tool::Play};
  if (interaction == BoardInteraction::Exclude) return {Answerer::Exclude, board::Tool::Play};
  if (held.alt || held.ctrl) return {Answerer::Region, board::Tool::Play};
  const auto tool = app.modes().active_tool.value_or(board::Tool::Play);
  if (tool == board::Tool::Play || tool == board::Tool::Score)
    return {Answerer::PressRelease, tool};
  if (tool == board::Tool::Move) return {Answerer::Move, tool};
  if (board_tools::is_setup_tool(tool) || board_tools::is_mark_tool(tool))
    return {Answerer::Stroke, tool};
  if (board_tools::is_drawing_tool(tool) && tool != board::Tool::Text)
    return {Answerer::Draw, tool};
  return {Answerer::Click, tool};
}

void click(Inside app, const game::BoardGeometry& geometry, game::ScreenPos at,
           ClickModifiers modifiers, HeldKeys held, bool double_click) {
  actions_for(app, held)->click(geometry, at, modifiers, double_click);
}

void drag(Inside app, const game::BoardGeometry& geometry, const DragEvent& event, HeldKeys held,
          std::optional<std::size_t> text_at_press) {
  actions_for(app, held)->drag(geometry, event, text_at_press);
  app.board().states_mut().board_area.dragging = event.phase != DragPhase::Stopped;
}

void secondary_click(Inside app, const std::optional<game::BoardGeometry>& geometry,
                     std::optional<game::ScreenPos> at) {
  board::BoardPointRecord record;
  if (geometry && at) {
    if (auto p = geometry->to_point(*at)) record = {true, *p};
  }
  app.board().states_mut().board_area.right_click_point = record;
}

void drop_unseen_drag(Inside app) { app.board().drop_unseen_drag(); }

}  // namespace tavro::app::core::board_input
