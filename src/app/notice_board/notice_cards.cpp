/*
 * Finds notices by id with a linear search at the moment of each change, because positions in the
 * list shift as notices come and go.
 */
#include "app/notice_board/notice_cards.h"

namespace tavro::app::notice_board::notice_cards {

namespace {
std::optional<std::size_t> index_of(const notices::Notices& notices, std::uint64_t id) {
  const auto& items = notices.items();
  for (std::size_t i = 0; i < items.size(); ++i)
    if (items[i].id == id) return i;
  return std::nullopt;
}
}  // namespace

bool remove_id(notices::Notices& notices, std::uint64_t id) {
  const auto at = index_of(notices, id);
  if (!at) return false;
  notices.remove(*at);
  return true;
}

void mark_shown_id(notices::Notices& notices, std::uint64_t id, double now) {
  if (const auto at = index_of(notices, id)) notices.mark_shown(*at, now);
}

void seen(notices::Notices& notices, double now, std::optional<std::uint64_t> hovered,
          std::optional<std::uint64_t> removed) {
  // Each step looks its id up afresh. A card both hovered and clicked has its clock restarted,
  // then is removed.
  if (hovered) mark_shown_id(notices, *hovered, now);
  if (removed) (void)remove_id(notices, *removed);
}

}  // namespace tavro::app::notice_board::notice_cards
