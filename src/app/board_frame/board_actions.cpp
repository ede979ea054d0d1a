#include "app/board_frame/board_actions.h"

#include "app/app/app.h"
#include "app/app/board_state.h"
#include "app/app/board_tools.h"
#include "app/board_frame/logic.h"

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
    app_.update_state<app::BoardAreaState>(
        [&](app::BoardAreaState& s) { s.right_click_point = record; });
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
      app_.update_state<app::BoardAreaState>(
          [&](app::BoardAreaState& s) { s.press_point = press; });
      return;
    }
    if (event.phase != DragPhase::Stopped) return;
    std::optional<app::BoardPointRecord> press;
    app_.update_state<app::BoardAreaState>(
        [&](app::BoardAreaState& s) { press = std::exchange(s.press_point, std::nullopt); });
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

}  // namespace

std::unique_ptr<BoardActions> actions_for(app::App& app) {
  const auto tool = app.active_tool().value_or(app::Tool::Play);
  if (tool == app::Tool::Play || tool == app::Tool::Score)
    return std::make_unique<PressReleaseActions>(app);
  if (app::board_tools::is_setup_tool(tool) || app::board_tools::is_mark_tool(tool))
    return std::make_unique<StrokeActions>(app, tool);
  return std::make_unique<ClickActions>(app);
}

}  // namespace tavro::board
