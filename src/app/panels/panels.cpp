#include "app/panels/panels.h"

#include <type_traits>

namespace tavro::app::panels {

void Panels::apply(const Command& command) {
  std::visit(
      [this](const auto& c) {
        using T = std::decay_t<decltype(c)>;
        if constexpr (std::is_same_v<T, SetCommentBoxes>) {
          comment_editor.name = c.name;
          comment_editor.comment = c.comment;
          comment_editor.title_focused = c.title_focused;
          comment_editor.note_focused = c.note_focused;
        } else if constexpr (std::is_same_v<T, EndTyping>) {
          comment_editor::end_typing(comment_editor);
        } else if constexpr (std::is_same_v<T, FollowPropsNode>) {
          node_props::clear(props_panel);
          props_panel.node = c.node;
        } else {
          static_assert(std::is_same_v<T, SetPropsPanel>);
          props_panel = c.state;
        }
      },
      command);
}

}  // namespace tavro::app::panels
