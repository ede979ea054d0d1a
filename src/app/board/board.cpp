#include "app/board/board.h"

#include <type_traits>
#include <variant>

namespace tavro::app::board {

void Board::apply(const Command& command) {
  std::visit(
      [this](const auto& c) {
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

}  // namespace tavro::app::board
