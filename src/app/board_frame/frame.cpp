/*
 * Runs one board area for a frame: lays out the board, routes the pointer, then paints. The
 * pointer is sensed by one invisible button over the whole area, and its clicks and drags go to
 * the BoardActions of the tool in hand. State that must survive the frame, such as the drag flag,
 * wheel remainder and dismissed pass, lives in BoardAreaState, which all areas share. Game steps
 * and view changes are returned in the call's outcome for the caller to carry out. Routing comes
 * before painting, so a notice put away by a click is already missing from that frame.
 */
#include "app/board_frame/frame.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>

#include "app/app/board_state.h"
#include "app/board/layers.h"
#include "app/board/markup.h"
#include "app/board/paint.h"
#include "app/board/stones.h"
#include "app/board/style.h"
#include "app/board_frame/board_actions.h"
#include "app/board_frame/logic.h"
#include "app/gui/theme.h"
#include "app/i18n/localizer.h"

namespace tavro::board_frame {
namespace {

game::ScreenPos screen_pos(ImVec2 p) { return {p.x, p.y}; }

// Both tests are needed: ImGui marks an absent mouse with a huge negative but finite position,
// which isfinite alone would let through.
std::optional<game::ScreenPos> valid(ImVec2 p) {
  if (!ImGui::IsMousePosValid(&p) || !std::isfinite(p.x) || !std::isfinite(p.y))
    return std::nullopt;
  return screen_pos(p);
}

bool inside(const gui::Rect& r, game::ScreenPos p) {
  return p.x >= r.min.x && p.x <= r.max.x && p.y >= r.min.y && p.y <= r.max.y;
}

board::ClickModifiers modifiers() {
  const ImGuiIO& io = ImGui::GetIO();
  return {.shift = io.KeyShift, .alt = io.KeyAlt, .command = io.KeyCtrl};
}

// The frame's wheel events while the pointer is over the board; taken from the log, so that no
// scroll area around the board moves with them.
std::vector<WheelInput> take_wheel(gui::Context& ui) {
  std::vector<WheelInput> out;
  // Only the vertical delta is read, and each event keeps its own unit because one frame can mix
  // lines, points and pages.
  for (const auto& e : ui.input().events()) {
    if (const auto* w = std::get_if<gui::WheelEvent>(&e)) {
      WheelInput in;
      in.delta = w->delta.y;
      in.unit = w->unit == gui::WheelUnit::Points  ? WheelUnit::Points
                : w->unit == gui::WheelUnit::Pages ? WheelUnit::Pages
                                                   : WheelUnit::Lines;
      out.push_back(in);
    }
  }
  if (!out.empty()) {
    ui.input().consume_if(
        [](const gui::InputEvent& e) { return std::holds_alternative<gui::WheelEvent>(e); });
  }
  // Cleared even when the log held no wheel event, so code reading ImGui's own value later in the
  // frame sees no scrolling.
  ImGui::GetIO().MouseWheel = 0;
  return out;
}

board::BoardStyle style_of(const app::App& app) {
  return board::theme_from_settings(app.settings().display, app.settings().analysis);
}

// Board texts measured as the painter draws them (sizes in points; 600 and heavier is bold).
board::paint::TextMeasure text_measure(const gui::Context& ui) {
  // The returned function holds the context by reference and must not outlive it.
  return [&ui](std::string_view text, float size, int weight) {
    return ui.measure_text(weight >= 600 ? gui::FontRole::Strong : gui::FontRole::Body, text, size);
  };
}

void apply_cursor(board::BoardCursor c) {
  switch (c) {
    // Returns without touching ImGui, so a cursor set earlier in the frame stays.
    case board::BoardCursor::Unchanged:
      return;
    case board::BoardCursor::PointingHand:
    case board::BoardCursor::Grab:  // the toolkit has no grab cursors: the hand stands in
    case board::BoardCursor::Grabbing:
      ImGui::SetMouseCursor(ImGuiMouseCursor_Hand);
      return;
    case board::BoardCursor::Text:
      ImGui::SetMouseCursor(ImGuiMouseCursor_TextInput);
      return;
    case board::BoardCursor::ResizeHorizontal:
      ImGui::SetMouseCursor(ImGuiMouseCursor_ResizeEW);
      return;
    case board::BoardCursor::ResizeVertical:
      ImGui::SetMouseCursor(ImGuiMouseCursor_ResizeNS);
      return;
    case board::BoardCursor::ResizeDiagonalDown:
      ImGui::SetMouseCursor(ImGuiMouseCursor_ResizeNWSE);
      return;
    case board::BoardCursor::ResizeDiagonalUp:
      ImGui::SetMouseCursor(ImGuiMouseCursor_ResizeNESW);
      return;
  }
}

}  // namespace

// Gives no text for a detached node, a node without a move, a move that isn't a pass, or a pass
// already dismissed. white_passed may be null and is written only when a text is returned.
std::optional<std::string> pass_notice_text(const app::App& app, game::NodeKey node,
                                            bool* white_passed) {
  const auto& g = app.game();
  if (!g.is_attached(node)) return std::nullopt;
  const auto& m = g.node_move(node);
  if (!m || !m->is_pass()) return std::nullopt;
  const auto& dismissed = app.state<app::BoardAreaState>().pass_dismissed;
  if (dismissed && *dismissed == node) return std::nullopt;
  const bool white = m->color == game::Color::White;
  if (white_passed != nullptr) *white_passed = white;
  return i18n::tr("board-pass-notice", {{"player", white ? "white" : "black"}});
}

// Paints the node in the record, which the caller fixed earlier in the frame. The paint input
// points at the local style and position, so these must live until the last paint call. Later
// calls paint over earlier ones: board, marks, variation letters, drawings, and the notice on top.
void paint_board_area(gui::Painter& painter, gui::Context& ui, const app::App& app,
                      const docking::BoardView& view, const FrameRecord& record) {
  const auto& g = app.game();
  if (!g.is_attached(record.node)) return;
  const board::BoardStyle style = style_of(app);
  const auto position = g.board_at(record.node);
  board_paint::BoardPaintInput in;
  switch (view.numbers) {
    case docking::MoveNumbers::Off:
      break;
    case docking::MoveNumbers::Last:
      // A stored count of 0 still numbers the last move.
      in.numbering = std::max<std::uint32_t>(view.numbers_last, 1);
      break;
    case docking::MoveNumbers::All:
      in.numbering = board_paint::NUMBER_ALL;
      break;
  }
  const auto& display = app.settings().display;
  in.fill = board_paint::ColourFill{std::clamp(display.board_background.opacity, 0.0F, 1.0F)};
  in.geometry = record.geometry;
  in.game = &g;
  in.node = record.node;
  in.position = position.get();
  in.style = &style;
  const auto drawings = g.node(record.node).drawings();
  in.drawings = drawings;
  in.coordinates = view.coordinates;
  in.stones = &stone_paint::textures_for(ui);
  in.measure = text_measure(ui);
  board_paint::paint_board(painter, in);
  // The engine's layers (candidates, ownership, policy, dead stones, halos, previews) go here,
  // between the base board and the record's own marks, once they are drawn.
  board_paint::paint_markup(painter, in);
  if (view.variation_letters) board_paint::paint_variation_letters(painter, in);
  board_paint::paint_drawings(painter, record.geometry, drawings, 1.0F, in.measure);
  if (record.pass_notice) {
    board_paint::paint_notice(painter, record.geometry, style, record.white_passed,
                              *record.pass_notice, in.measure);
  }
}

// The steps depend on their order: the button must exist before its item state is read, the
// geometry before any click can be turned into a point, and the record before it is painted. A
// preview skips the button and all pointer handling and is only painted.
void board_area_ui(BoardAreaCall& call) {
  app::App& app = call.app;
  const gui::Rect area = call.rect;
  const auto& game = app.game();
  const bool count_tool = app.active_tool() == app::Tool::Score;
  const docking::BoardView view = frame_view(call.view, count_tool);

  // The pointer over the area (and the area's layer the topmost under it).
  const bool pointer_over =
      !call.preview && ImGui::IsWindowHovered() &&
      ImGui::IsMouseHoveringRect({area.min.x, area.min.y}, {area.max.x, area.max.y});
  // Decided before this area sets board_drawn below, so the answer depends on whether another area
  // has claimed the key board already.
  const bool claims =
      !call.preview && claims_key_board(pointer_over, app.state<app::BoardAreaState>().board_drawn);

  // The board's response: the area's rectangle senses clicks and drags of every button.
  bool hovered = false, active = false, deactivated = false;
  if (!call.preview) {
    ImGui::SetCursorScreenPos({area.min.x, area.min.y});
    // PushID takes an int, so the id is cut to its low 31 bits, which can't come out negative.
    ImGui::PushID(static_cast<int>(call.id & 0x7fffffff));
    // ImGui asserts on an invisible button of zero size, hence the minimum of 1 each way for a
    // collapsed area.
    ImGui::InvisibleButton("##board", {std::max(area.width(), 1.0F), std::max(area.height(), 1.0F)},
                           ImGuiButtonFlags_MouseButtonLeft | ImGuiButtonFlags_MouseButtonRight |
                               ImGuiButtonFlags_MouseButtonMiddle);
    ImGui::PopID();
    hovered = ImGui::IsItemHovered();
    active = ImGui::IsItemActive();
    deactivated = ImGui::IsItemDeactivated();
  }
  const ImGuiIO& io = ImGui::GetIO();
  const auto pointer = valid(io.MousePos);
  auto actions = board::actions_for(app);

  // Geometry.
  const gui::Rect fit = board_rect(area, view, game.width(), game.height());
  const auto geometry =
      layout_board({fit.min.x, fit.min.y, fit.max.x, fit.max.y}, game.width(), game.height(), view);
  // With no room for a board, a claiming area drops the key geometry so that no stale layout stays
  // behind. A right click is still passed on, with no geometry, which makes the tool record a
  // point off the board instead of keeping the old one.
  if (!geometry) {
    if (claims) {
      app.update_state<app::BoardAreaState>([](app::BoardAreaState& s) { s.key_geometry.reset(); });
    }
    if (hovered && ImGui::IsMouseReleased(ImGuiMouseButton_Right))
      actions->secondary_click(nullptr, pointer);
    return;
  }

  // The key board.
  if (claims) {
    // The two flags are only raised here, never lowered, so a later area can't undo what an
    // earlier one reported.
    app.update_state<app::BoardAreaState>([&](app::BoardAreaState& s) {
      s.key_area = call.area;
      s.key_area_id = call.id;
      s.key_hover_pv = view.hover_pv;
      s.key_geometry = *geometry;
      s.board_drawn = true;
      if (pointer_over) s.pointer_on_board = true;
    });
  }

  // The pass notice: forgotten once the board shows another node.
  const game::NodeKey node = app.current_node();
  // This runs before the notice text is asked for, so leaving a dismissed pass and coming back to
  // it shows the notice again.
  app.update_state<app::BoardAreaState>([&](app::BoardAreaState& s) {
    if (s.pass_dismissed && *s.pass_dismissed != node) s.pass_dismissed.reset();
  });
  FrameRecord record{*geometry, node, std::nullopt, false};
  record.pass_notice = pass_notice_text(app, node, &record.white_passed);
  std::optional<gui::Rect> notice;
  if (record.pass_notice) {
    // Laid out here only for its box, which the hit tests below need before anything is painted.
    notice = board_paint::layout_notice(*geometry, *record.pass_notice, gui::WHITE,
                                        text_measure(call.ui))
                 .box;
  }

  // Pointer routing.
  if (!call.preview) {
    const bool released_left = ImGui::IsMouseReleased(ImGuiMouseButton_Left);
    const float threshold = io.MouseDragThreshold;
    // ImGui keeps the greatest squared distance since the press, so the threshold is squared too.
    // With a threshold of 6, a pointer that went 7 away and came back gives 49 against 36 and
    // still counts as moved, not as a click.
    const bool moved = io.MouseDragMaxDistanceSqr[0] >= threshold * threshold;
    // The button must let go in this very frame, by the left button, with the pointer still over
    // it and no drag behind it.
    const bool primary_click = deactivated && released_left && !moved && hovered;
    const auto press_origin = valid(io.MouseClickedPos[0]);
    // Looks at where the press began, not where the pointer is now, so a drag that starts on the
    // notice and leaves it stays off the board.
    const bool press_on_notice =
        notice && press_origin && (active || deactivated) && inside(*notice, *press_origin);
    bool dragging = app.state<app::BoardAreaState>().dragging;
    if (primary_click && notice && pointer && inside(*notice, *pointer)) {
      // A click on the notice only puts it away.
      app.update_state<app::BoardAreaState>(
          [&](app::BoardAreaState& s) { s.pass_dismissed = node; });
      record.pass_notice.reset();
    } else if (press_on_notice) {
      // The notice takes the whole press: nothing reaches the board under it.
    } else if (pointer_over || active || deactivated) {
      // The wheel steps through the game: up goes back.
      if (hovered) {
        const auto wheel = take_wheel(call.ui);
        // The remainder is read from the shared state, handed to wheel_steps and stored again, so
        // scrolling carries over from one frame to the next.
        float remainder = app.state<app::BoardAreaState>().wheel_remainder;
        const std::int32_t steps = wheel_steps(wheel, remainder);
        app.update_state<app::BoardAreaState>(
            [&](app::BoardAreaState& s) { s.wheel_remainder = remainder; });
        const auto step = steps > 0 ? keymap::Action::StepBack : keymap::Action::StepForward;
        // Two steps down, -2, queue StepForward twice; 0 queues nothing, whatever action was
        // chosen above.
        for (std::int32_t i = 0; i < std::abs(steps); ++i) call.outcome.actions.push_back(step);
      }
      if (primary_click && pointer) actions->click(*geometry, *pointer, modifiers());
      // A middle click adds the candidate's line under it as a variation once candidates are
      // listed; a secondary click records its point for the board's menu.
      if (hovered && ImGui::IsMouseReleased(ImGuiMouseButton_Right))
        actions->secondary_click(&*geometry, pointer);
      // Drags of the primary button.
      if (active && ImGui::IsMouseDown(ImGuiMouseButton_Left) && moved) {
        // The first frame past the threshold is Started and later ones are Moved. The press origin
        // goes along because the pointer has already left it by then, and a stroke has to begin
        // where the button went down.
        const board::DragPhase phase =
            dragging ? board::DragPhase::Moved : board::DragPhase::Started;
        actions->drag(*geometry, {phase, press_origin, pointer, modifiers()});
        dragging = true;
      } else if (dragging && deactivated) {
        // Sent once, in the frame the button lets go. The tools finish their work here: a stroke
        // ends, and Play compares the release with its press point.
        actions->drag(*geometry, {board::DragPhase::Stopped, press_origin, pointer, modifiers()});
        dragging = false;
      }
      app.update_state<app::BoardAreaState>([&](app::BoardAreaState& s) { s.dragging = dragging; });
    }
    if (dragging && !active && !ImGui::IsMouseDown(ImGuiMouseButton_Left)) {
      // A drag whose release this area never saw ends without a click.
      app.update_state<app::BoardAreaState>([](app::BoardAreaState& s) {
        s.dragging = false;
        // Forgotten together with the drag, so a later release isn't matched with this old press.
        s.press_point.reset();
      });
    }
    // Cursor: the pointing hand over the notice, else what the tool asks for.
    if (hovered && pointer) {
      if (notice && inside(*notice, *pointer))
        ImGui::SetMouseCursor(ImGuiMouseCursor_Hand);
      else
        apply_cursor(actions->cursor(*geometry, pointer));
    }
  }

  // Paint, then the layer strip over the board.
  gui::DrawListPainter painter(ImGui::GetWindowDrawList(), call.ui);
  // Pairs with the pop_clip at the end; a return added between them would leave the clip in force.
  painter.push_clip(area);
  paint_board_area(painter, call.ui, app, view, record);
  if (view.buttons) {
    const auto chrome = gui::theme_chrome(call.ui);
    const auto colors = gui::theme_colors(call.ui);
    const bool over_strip = pointer && inside(strip_rect(area), *pointer) && pointer_over;
    paint_layer_strip(painter, area, call.view, chrome.shade, chrome.accent, colors.text,
                      over_strip);
    if (!call.preview && pointer_over && pointer && ImGui::IsMouseClicked(ImGuiMouseButton_Left)) {
      if (auto button = strip_button_at(area, {pointer->x, pointer->y})) {
        // The flip starts from the caller's view, not from the one frame_view adjusted for this
        // frame, so temporary changes for the Count tool aren't written back as the user's choice.
        docking::BoardView changed = call.view;
        flip(changed, *button);
        call.outcome.board_view = changed;
      }
    }
  }
  painter.pop_clip();
}

}  // namespace tavro::board_frame
