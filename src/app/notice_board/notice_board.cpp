/*
 * Dispatches each command to the notice list and reports a change by comparing the list's length
 * before and after, so a restarted expiry clock alone returns false.
 */
#include "app/notice_board/notice_board.h"

#include <cstddef>
#include <type_traits>

#include "app/notice_board/notice_cards.h"

namespace tavro::app::notice_board {

bool NoticeBoard::apply(const Command& command) {
  const std::size_t before = list_.items().size();
  std::visit(
      [&](const auto& c) {
        using T = std::decay_t<decltype(c)>;
        if constexpr (std::is_same_v<T, PostNotice>) {
          list_.post(c.kind, c.text);
        } else if constexpr (std::is_same_v<T, PostActionNotice>) {
          list_.post(c.kind, c.text, c.action);
        } else if constexpr (std::is_same_v<T, ExpireNotices>) {
          list_.expire(c.now);
        } else {
          // A command type added to the variant without a branch here stops the build instead of
          // being handled as seen cards.
          static_assert(std::is_same_v<T, NoticeCardsSeen>);
          notice_cards::seen(list_, c.now, c.hovered, c.removed);
        }
      },
      command);
  return list_.items().size() != before;
}

}  // namespace tavro::app::notice_board
