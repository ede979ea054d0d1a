#pragma once
// app/notice_board/notice_cards.h: what a frame of the notice cards in the window's corner does to
// the App's list of notices, by the notices' ids (a card's notice may have gone meanwhile): the
// card under the pointer keeps its notice, the clicked one leaves the list.
//
// Not here: which cards show and how they look (ui/status/toasts_logic.h), what a card's button
// does (the interface pushes its command), the list itself and its expiry (notices/notices.h).
//
//   app::notice_board::notice_cards::seen(list, now, hovered, removed);
#include <cstdint>
#include <optional>

#include "notices/notices.h"

namespace tavro::app::notice_board::notice_cards {

// Removes the notice with this id; false when none is listed (already gone).
bool remove_id(notices::Notices& notices, std::uint64_t id);
// Restarts the expiry clock of the notice with this id.
void mark_shown_id(notices::Notices& notices, std::uint64_t id, double now);

// After the cards were drawn: the hovered card's clock restarts, the clicked one leaves the list.
void seen(notices::Notices& notices, double now, std::optional<std::uint64_t> hovered,
          std::optional<std::uint64_t> removed);

}  // namespace tavro::app::notice_board::notice_cards
