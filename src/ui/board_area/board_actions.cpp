#include "ui/board_area/board_actions.h"

#include <algorithm>
#include <utility>

#include "app/core/app.h"
#include "app/core/board_state.h"
#include "app/core/board_tools.h"
#include "app/core/draw_drag.h"
#include "app/core/region_drag_state.h"
#include "app/core/region_edits.h"
#include "app/core/states.h"
#include "app/core/text_drag.h"
#include "ui/board/layers.h"
#include "ui/board_area/logic.h"
#include "ui/toolkit/frame_state.h"

namespace tavro::board {
namespace {

// The tools whose clicks are the whole of what they do: every click goes to the App's one click
// handler, a drag does nothing more, and the right click only records its point for the menu.
class ClickActions : public BoardActions {
 public:
  explicit ClickActions(app::App& app) : app_(app) {}

  void click(const game::BoardGeometry& geometry, game::ScreenPos at,
             ClickModifiers modifiers) override {
    app_.board_click(geometry, modifiers.shift, at);
  }

  void drag(const game::BoardGeometry& /*geometry*/, const DragEvent& /*event*/) override {}

  void secondary_click(const game::BoardGeometry* geometry,
                       std::optional<game::ScreenPos> at) override {
    app::BoardPointRecord record;
    if (geometry != nullptr && at) {
      if (auto p = geometry->to_point(*at)) record = {true, *p};
    }
    app_.states_mut().board_area.right_click_point = record;
  }

  [[nodiscard]] BoardCursor cursor(const game::BoardGeometry& /*geometry*/,
                                   std::optional<game::ScreenPos> /*pointer*/) const override {
    return BoardCursor::Unchanged;
  }

 protected:
  app::App& app_;
};

// Play (and Count): a press and a release on the same point is a click too, so a hand that moves
// a little while clicking still plays; a release on another point does nothing.
class PressReleaseActions final : public ClickActions {
 public:
  using ClickActions::ClickActions;

  void drag(const game::BoardGeometry& geometry, const DragEvent& event) override {
    if (event.phase == DragPhase::Started) {
      app::BoardPointRecord press;
      if (event.press_origin) {
        if (auto p = geometry.to_point(*event.press_origin)) press = {true, *p};
      }
      app_.states_mut().board_area.press_point = press;
      return;
    }
    if (event.phase != DragPhase::Stopped) return;
    std::optional<app::BoardPointRecord> press;
    press = std::exchange(app_.states_mut().board_area.press_point, std::nullopt);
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
  StrokeActions(app::App& app, app::Tool tool) : ClickActions(app), tool_(tool) {}

  void drag(const game::BoardGeometry& geometry, const DragEvent& event) override {
    if (event.phase == DragPhase::Started) {
      if (!event.press_origin) return;
      app::board_tools::begin_stroke(app_, geometry, tool_, *event.press_origin,
                                     event.modifiers.shift);
    }
    app::board_tools::continue_stroke(app_, geometry, event.position,
                                      event.phase == DragPhase::Stopped);
  }

 private:
  app::Tool tool_;
};

game::BoardPos board_pos(const game::BoardGeometry& geometry, game::ScreenPos at) {
  const auto [x, y] = geometry.to_board_f(at);
  return {x, y};
}

// The drawing tools' cursor: the hand over a drawing the drag would move, the resize arrows over
// an edge it would pull.
BoardCursor draw_cursor(const app::View& app, app::Tool tool, const game::BoardGeometry& geometry,
                        std::optional<game::ScreenPos> pointer) {
  if (!pointer || app.view().states().draw_drag.drag) return BoardCursor::Unchanged;
  const auto drawings = app.view().game().node(app.view().current_node()).drawings();
  const auto hit = app::draw_drag::grab(drawings, tool, board_pos(geometry, *pointer));
  if (!hit) return BoardCursor::Unchanged;
  const auto g = hit->second;
  if (g.all()) return BoardCursor::Grab;
  const bool across = g.left || g.right, down = g.top || g.bottom;
  if (across && down)
    return (g.left == g.top) ? BoardCursor::ResizeDiagonalDown : BoardCursor::ResizeDiagonalUp;
  return across ? BoardCursor::ResizeHorizontal : BoardCursor::ResizeVertical;
}

// Pen, Line, Arrow, Rectangle and Shade: a drag draws a new drawing, or (Rectangle, Shade) moves
// the edges of the one it grabs; the release writes it. Clicks remove what they hit.
class DrawActions final : public ClickActions {
 public:
  DrawActions(app::App& app, app::Tool tool) : ClickActions(app), tool_(tool) {}

  void drag(const game::BoardGeometry& geometry, const DragEvent& event) override {
    if (event.phase == DragPhase::Started) {
      if (!event.press_origin) return;
      app::draw_drag::begin(app_, tool_, board_pos(geometry, *event.press_origin),
                            event.modifiers.shift);
    }
    std::optional<game::BoardPos> at;
    if (event.position) at = board_pos(geometry, *event.position);
    app::draw_drag::follow(app_, at, event.modifiers.shift, event.phase == DragPhase::Stopped);
  }

  [[nodiscard]] BoardCursor cursor(const game::BoardGeometry& geometry,
                                   std::optional<game::ScreenPos> pointer) const override {
    return draw_cursor(app_.view(), tool_, geometry, pointer);
  }

 private:
  app::Tool tool_;
};

// The stone drag: the lifted stones and regions follow the pointer in whole points, kept on the
// board, and are written at their new places on release as one undo step. A drag of another
// node is dropped. True while the drag goes on or ended this frame.
bool follow_stone_drag(app::App& app, const game::BoardGeometry& geometry, const DragEvent& event) {
  auto drag = app.view().states().stone_drag.drag;
  if (!drag) return false;
  if (drag->node != app.view().current_node()) {
    app.states_mut().stone_drag.drag.reset();
    return false;
  }
  if (event.position) {
    if (const auto q = geometry.to_point(*event.position)) {
      const auto& g = app.view().game();
      drag->offset =
          app::move_tool::drag_region(drag->stones, drag->regions, g.regions(), g.width(),
                                      g.height(), {q->x - drag->grab.x, q->y - drag->grab.y});
    }
  }
  if (event.phase == DragPhase::Stopped) {
    app.states_mut().stone_drag.drag.reset();
    app::board_edits::shift_selection(app, drag->stones, drag->regions, drag->offset);
    return true;
  }
  app.states_mut().stone_drag.drag = drag;
  return true;
}

void start_stone_drag(app::App& app, game::Point at, app::move_tool::PickUp lifted) {
  {
    app::StoneDragState& s = app.states_mut().stone_drag;
    s.drag = app::StoneDragState::Drag{
        std::move(lifted.stones), std::move(lifted.regions), app.view().current_node(), at, {}};
  }
}

// The topmost text drawing of the current node whose box on the screen holds the point, edges
// included.
std::optional<std::size_t> text_drawing_at(const app::View& app,
                                           const game::BoardGeometry& geometry,
                                           const paint::TextMeasure& measure, game::ScreenPos at) {
  const auto drawings = app.view().game().node(app.view().current_node()).drawings();
  for (std::size_t i = drawings.size(); i-- > 0;) {
    const auto* text = std::get_if<game::drawing::Text>(&drawings[i].shape);
    if (text == nullptr) continue;
    const std::string line = paint::one_line(text->text);
    if (line.empty()) continue;
    const auto box = board_frame::text_rect(measure, geometry, line, text->at.x, text->at.y);
    if (at.x >= box.min.x && at.x <= box.max.x && at.y >= box.min.y && at.y <= box.max.y) return i;
  }
  return std::nullopt;
}

// The Move tool's cursor: the hand over a text drawing it can carry, closed while carrying one.
BoardCursor move_cursor(const app::View& app, const paint::TextMeasure& measure,
                        const game::BoardGeometry& geometry,
                        std::optional<game::ScreenPos> pointer) {
  if (app.view().states().text_drag.drag) return BoardCursor::Grabbing;
  if (!pointer || !measure || app.view().states().stone_drag.drag) return BoardCursor::Unchanged;
  return text_drawing_at(app, geometry, measure, *pointer) ? BoardCursor::Grab
                                                           : BoardCursor::Unchanged;
}

// The Move tool: a drag carries the text drawing under the press, else lifts the stones of the
// regions with the regions (pressed inside one) or the stone under the press.
class MoveActions final : public ClickActions {
 public:
  MoveActions(app::App& app, paint::TextMeasure measure)
      : ClickActions(app), measure_(std::move(measure)) {}

  void drag(const game::BoardGeometry& geometry, const DragEvent& event) override {
    if (event.phase == DragPhase::Started && event.press_origin && measure_) {
      if (const auto i = text_drawing_at(app_.view(), geometry, measure_, *event.press_origin)) {
        const auto [x, y] = geometry.to_board_f(*event.press_origin);
        app::text_drag::begin(app_, *i, {x, y});
      }
    }
    std::optional<game::BoardPos> at;
    if (event.position) {
      const auto [x, y] = geometry.to_board_f(*event.position);
      at = game::BoardPos{x, y};
    }
    if (app::text_drag::follow(app_, at, event.modifiers.shift, event.phase == DragPhase::Stopped))
      return;
    if (event.phase == DragPhase::Started && event.press_origin) {
      const auto p = geometry.to_point(*event.press_origin);
      const auto& g = app_.view().game();
      const auto board = g.board_at(app_.view().current_node());
      if (p && board) {
        auto lifted = app::move_tool::pick_up_stones(*board, g.regions(), g.exclusions(), *p);
        if (!lifted.stones.empty() || !lifted.regions.empty())
          start_stone_drag(app_, *p, std::move(lifted));
      }
    }
    follow_stone_drag(app_, geometry, event);
  }

  [[nodiscard]] BoardCursor cursor(const game::BoardGeometry& geometry,
                                   std::optional<game::ScreenPos> pointer) const override {
    return move_cursor(app_.view(), measure_, geometry, pointer);
  }

 private:
  paint::TextMeasure measure_;
};

// Region mode: a click takes or drops a point, a drag draws a rectangle, a double click clears.
// Region and Exclude Region are the board's interactions; Alt or Ctrl held draws regions with
// any tool.
class RegionActions final : public ClickActions {
 public:
  RegionActions(app::App& app, bool exclude) : ClickActions(app), exclude_(exclude) {}

  void click(const game::BoardGeometry& geometry, game::ScreenPos at,
             ClickModifiers modifiers) override {
    if (gui::primary_double_clicked()) {
      app::board_edits::clear_regions(app_, exclude_);
      return;
    }
    const auto p = geometry.to_point(at);
    if (!p) return;
    const game::PointRect one{p->x, p->y, p->x, p->y};
    if (exclude_)
      app::board_edits::add_exclusion(app_, one);
    else
      app::board_edits::set_analysis_region(app_, one, additive(modifiers));
  }

  void drag(const game::BoardGeometry& geometry, const DragEvent& event) override {
    if (follow_stone_drag(app_, geometry, event)) return;
    if (event.phase == DragPhase::Started) {
      // Pressed inside a region with Region (no Shift): the regions move, the stones stay.
      const auto& regions = app_.view().game().regions();
      const auto p = event.press_origin ? geometry.to_point(*event.press_origin) : std::nullopt;
      if (!exclude_ && !additive(event.modifiers) && p &&
          std::any_of(regions.begin(), regions.end(),
                      [&](const game::PointRect& r) { return r.contains(*p); })) {
        app::move_tool::PickUp all;
        for (std::size_t i = 0; i < regions.size(); ++i) all.regions.push_back(i);
        start_stone_drag(app_, *p, std::move(all));
        follow_stone_drag(app_, geometry, event);
        return;
      }
      {
        app::RegionDragState& s = app_.states_mut().region_drag;
        s = {event.press_origin, additive(event.modifiers), exclude_};
      }
      return;
    }
    if (event.phase != DragPhase::Stopped) return;
    app::RegionDragState drag;
    drag = std::exchange(app_.states_mut().region_drag, {});
    if (!drag.origin || !event.position) return;
    const auto rect = geometry.rect_between(*drag.origin, *event.position);
    if (!rect) return;
    if (drag.exclude)
      app::board_edits::add_exclusion(app_, *rect);
    else
      app::board_edits::set_analysis_region(app_, *rect, drag.additive);
  }

 private:
  // With a region interaction Shift or Ctrl adds; with another tool (Alt or Ctrl held) Shift.
  bool additive(ClickModifiers m) const {
    const bool interaction = app_.view().interaction() != app::BoardInteraction::Plain;
    return m.shift || (interaction && m.command);
  }
  bool exclude_;
};

}  // namespace

namespace {

enum class Kind : std::uint8_t { Region, Exclude, PressRelease, Move, Stroke, Draw, Click };

// Which tool answers the pointer: a region interaction, else Alt or Ctrl held (regions too),
// else the tool in hand.
std::pair<Kind, app::Tool> kind_for(const app::View& app) {
  const gui::Modifiers held = gui::held_modifiers();
  const auto interaction = app.view().interaction();
  if (interaction == app::BoardInteraction::Region) return {Kind::Region, app::Tool::Play};
  if (interaction == app::BoardInteraction::Exclude) return {Kind::Exclude, app::Tool::Play};
  if (held.alt || held.ctrl) return {Kind::Region, app::Tool::Play};
  const auto tool = app.view().active_tool().value_or(app::Tool::Play);
  if (tool == app::Tool::Play || tool == app::Tool::Score) return {Kind::PressRelease, tool};
  if (tool == app::Tool::Move) return {Kind::Move, tool};
  if (app::board_tools::is_setup_tool(tool) || app::board_tools::is_mark_tool(tool))
    return {Kind::Stroke, tool};
  if (app::board_tools::is_drawing_tool(tool) && tool != app::Tool::Text) return {Kind::Draw, tool};
  return {Kind::Click, tool};
}

}  // namespace

std::unique_ptr<BoardActions> actions_for(app::App& app, paint::TextMeasure measure) {
  const auto [kind, tool] = kind_for(app.view());
  switch (kind) {
    case Kind::Region:
      return std::make_unique<RegionActions>(app, false);
    case Kind::Exclude:
      return std::make_unique<RegionActions>(app, true);
    case Kind::PressRelease:
      return std::make_unique<PressReleaseActions>(app);
    case Kind::Move:
      return std::make_unique<MoveActions>(app, std::move(measure));
    case Kind::Stroke:
      return std::make_unique<StrokeActions>(app, tool);
    case Kind::Draw:
      return std::make_unique<DrawActions>(app, tool);
    case Kind::Click:
      break;
  }
  return std::make_unique<ClickActions>(app);
}

BoardCursor cursor_for(const app::View& app, const paint::TextMeasure& measure,
                       const game::BoardGeometry& geometry,
                       std::optional<game::ScreenPos> pointer) {
  const auto [kind, tool] = kind_for(app);
  if (kind == Kind::Move) return move_cursor(app, measure, geometry, pointer);
  if (kind == Kind::Draw) return draw_cursor(app, tool, geometry, pointer);
  return BoardCursor::Unchanged;
}

}  // namespace tavro::board
