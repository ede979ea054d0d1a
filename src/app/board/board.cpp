#include "app/board/board.h"

#include <fmt/format.h>

#include <algorithm>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>

#include "app/board/board_input.h"
#include "app/board/count_score.h"
#include "app/board/region_edits.h"
#include "app/board/text_box_steps.h"
#include "app/board/work.h"
#include "base/log.h"
#include "engine/process.h"
#include "game/command.h"

namespace tavro::app::board {

namespace {
constexpr std::string_view BOARD_TARGET = "tavro_app::app::board";
}  // namespace

void Board::apply(const Command& command, const Needs& needs) {
  const Work work{states_, needs, interaction_, active_tool_};
  std::visit(
      [&](const auto& c) {
        using T = std::decay_t<decltype(c)>;
        if constexpr (std::is_same_v<T, SetKeyBoard>) {
          states_.board_area.key_area = c.area;
        } else if constexpr (std::is_same_v<T, UpdateTextBox>) {
          states_.text_box.box = c.box;
        } else if constexpr (std::is_same_v<T, SetLabelText>) {
          states_.label_tool_text.next = c.text;
          states_.label_tool_text.shown = c.text;
        } else if constexpr (std::is_same_v<T, SetCountButton>) {
          states_.count_tool.button = c.box;
        } else if constexpr (std::is_same_v<T, SetCountHover>) {
          states_.count_tool.hover = c.text;
        } else if constexpr (std::is_same_v<T, QueueRegionTransform>) {
          states_.board_input.region_ops.push_back({c.transform, std::nullopt});
        } else if constexpr (std::is_same_v<T, SetDrawColor>) {
          states_.draw_color.color = c.color;
        } else if constexpr (std::is_same_v<T, SetCountChoice>) {
          states_.count_tool.choice = c.choice;
        } else if constexpr (std::is_same_v<T, BoardClick>) {
          board_input::click(work, c.geometry, c.at, c.modifiers, c.held, c.double_click);
        } else if constexpr (std::is_same_v<T, BoardDrag>) {
          board_input::drag(work, c.geometry, c.event, c.held, c.text_at_press);
        } else if constexpr (std::is_same_v<T, BoardSecondaryClick>) {
          board_input::secondary_click(work, c.geometry, c.at);
        } else if constexpr (std::is_same_v<T, EndUnseenBoardDrag>) {
          drop_unseen_drag();
        } else if constexpr (std::is_same_v<T, CommitTextBox>) {
          text_box::commit(work);
        } else if constexpr (std::is_same_v<T, SelectTool>) {
          select_tool(c.tool);
          drag_counter_ = 0;
        }
      },
      command);
}

void Board::drop_unseen_drag() {
  states_.board_area.dragging = false;
  states_.board_area.press_point.reset();
  states_.board_stroke.setup.reset();
  states_.board_stroke.mark.reset();
  states_.region_drag = {};
  states_.stone_drag.drag.reset();
  states_.text_drag.drag.reset();
}

bool Board::cancel_pending_interactions() {
  const bool cancelled = states_.board_input.pending_interactions != 0;
  states_.board_input.pending_interactions = 0;
  return cancelled;
}

void Board::restart_labels(const std::string& first) {
  states_.label_tool_text.next = first;
  states_.label_tool_text.shown = first;
}

void Board::bookkeeping(const Needs& needs) {
  const Work work{states_, needs, interaction_, active_tool_};
  // The region operations the keys and the shelf asked for this frame.
  board_edits::take_region_ops(work);
  session::AnalysisSession& session = needs.session.analysis();
  const auto& g = session.game();
  const auto cur = session.current();
  // The Count tool's own guess at the dead stones, once per position it is taken up on (or the
  // end of a line), as soon as the engine has read it well enough. Not after an undo: an undone
  // guess is not made again at once.
  if (active_tool_ == Tool::Score && g.is_attached(cur)) {
    auto count = states_.count_tool;
    if (!count.anchor) count.anchor = cur;
    const bool marked = g.has_territory(cur);
    const auto counted = [&] {
      return std::find(count.counted.begin(), count.counted.end(), cur) != count.counted.end();
    };
    if (marked && !counted()) count.counted.push_back(cur);
    const auto it = session.store().analyses.find(cur);
    const bool pending = session.planner().scheduler().in_flight_count() != 0;
    const bool read =
        it != session.store().analyses.end() && it->second.root && it->second.ownership &&
        (it->second.root->visits >= 100 || (it->second.root->visits >= 40 && !pending));
    if (!marked && !counted() && (!g.first_child(cur) || *count.anchor == cur) &&
        !needs.session.history().can_redo() && read) {
      count.counted.push_back(cur);
      auto guess = dead_guess(*g.board_at(cur), *it->second.ownership, 0.55F);
      if (!guess.points.empty()) {
        const bool modified = needs.session.document().modified;
        if (work.apply_edit(game::SetTerritory{cur, guess.points})) {
          needs.session.document().modified = modified;
          count.last_guess = CountToolState::Guess{cur, std::move(guess.points), guess.groups};
        }
      }
    }
    CountToolState& s = states_.count_tool;
    s.anchor = count.anchor;
    s.counted = std::move(count.counted);
    s.last_guess = std::move(count.last_guess);
  } else if (states_.count_tool.anchor) {
    states_.count_tool.anchor.reset();
  }
  bool request = false;
  const auto mark = [&](BoardAreaState& s) {
    // The board-changed mark advances the generation the painters compare with, once a frame.
    if (std::exchange(s.board_changed, false)) ++s.view_generation;
    // A position that changed under the current node (a setup edit, an undo on the same node) is
    // analysed afresh; a move to another node asked for its analysis when it was selected. Not
    // while a stroke is under way: its end asks once.
    if (s.dragging || !g.is_attached(cur)) return;
    auto board = g.board_at(cur);
    const bool same_node = s.position_node && *s.position_node == cur;
    const bool same_board =
        s.position_board && (s.position_board == board || *s.position_board == *board);
    if (same_node && same_board) return;
    request = same_node;
    s.position_node = cur;
    s.position_board = std::move(board);
    s.board_changed = true;
  };
  mark(states_.board_area);
  if (!request) return;
  if (auto r = session.request_focus(needs.mode_running); !r) {
    base::log::warn(BOARD_TARGET,
                    fmt::format("analysis request not sent: {}", engine::to_string(r.error())));
  }
}

void Board::select_tool(std::optional<Tool> tool) {
  if (tool) {
    // Count keeps the tool it replaces, and a second Count goes back to it.
    const auto next =
        take_up({active_tool_.value_or(Tool::Play), states_.tool_hand.previous}, *tool);
    active_tool_ = next.in_hand;
    ToolHand& h = states_.tool_hand;
    h.previous = next.previous;
    if (next.in_hand >= Tool::Pen && next.in_hand <= Tool::Text) h.last_drawing = next.in_hand;
  } else if (!active_tool_) {
    active_tool_ = kept_tool_;
    kept_tool_.reset();
  } else {
    kept_tool_ = active_tool_;
    active_tool_.reset();
  }
}

void Board::toggle_interaction(BoardInteraction interaction) {
  drag_counter_ = 0;
  interaction_ = interaction_ == interaction ? BoardInteraction::Plain : interaction;
}

void Board::take_play_tool() {
  interaction_ = BoardInteraction::Plain;
  active_tool_ = Tool::Play;
}

bool Board::leave_tool() {
  if (!active_tool_ || *active_tool_ == Tool::Play) return false;
  if (*active_tool_ == Tool::Score && kept_tool_ && *kept_tool_ != Tool::Score) {
    // The Score tool gives back the tool it was taken up from.
    active_tool_ = std::exchange(kept_tool_, std::nullopt);
  } else {
    if (*active_tool_ == Tool::Label) states_.input.pending_label.clear();
    active_tool_.reset();
  }
  drag_counter_ = 0;
  return true;
}

}  // namespace tavro::app::board
