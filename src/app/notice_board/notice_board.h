#pragma once
// app/notice_board/notice_board.h: the notices room of the App: the list of notices the window's
// corner shows (posted by every part of the program, expired by the interface's clock) and what a
// frame of the corner's cards does to it (notice_cards.h). One class owns it (`NoticeBoard`); the
// Core keeps it, routes the room's commands to it, and hands the list itself to the other rooms,
// which post to it.
//
// Not here: the notices and their expiry rules (notices/notices.h), which cards show and how they
// look (ui/status/toasts_logic.h), what a card's button does (the interface pushes its command).
//
//   sink.push(app::notice_board::PostNotice{notices::NoticeKind::Warning, text});
//   for (const auto& n : view.notices().items()) ... draw a card
#include <cstdint>
#include <optional>
#include <variant>

#include "notices/notices.h"

namespace tavro::app::notice_board {

// ---- The room's commands --------------------------------------------------------------------
// A notice the interface raises itself (files dropped beside the one opened, say).
struct PostNotice {
  notices::NoticeKind kind = notices::NoticeKind::Info;
  notices::NoticeText text;
};
// A notice with a button, raised by the interface (a record analysed by other networks, say).
struct PostActionNotice {
  notices::NoticeKind kind = notices::NoticeKind::Warning;
  notices::NoticeText text;
  notices::NoticeAction action;
};
// Before the corner's cards are drawn: the notices not drawn yet are stamped with `now` (the
// interface clock's seconds) and the expired ones go.
struct ExpireNotices {
  double now = 0;
};
// After they are drawn: the card under the pointer keeps its notice from `now` on, the clicked
// one leaves the list (by the notices' ids; one gone already changes nothing).
struct NoticeCardsSeen {
  double now = 0;
  std::optional<std::uint64_t> hovered;
  std::optional<std::uint64_t> removed;
};
using Command = std::variant<PostNotice, PostActionNotice, ExpireNotices, NoticeCardsSeen>;

class NoticeBoard {
 public:
  // Carries out one of the room's commands now; true when the number of notices listed changed
  // (one posted, expired or clicked away; an equal one posted again only moves last).
  bool apply(const Command& command);

  // The list, for the parts of the program that post to it (the other rooms' Needs) and clear it.
  [[nodiscard]] notices::Notices& list() { return list_; }
  // ---- What the view reads -----------------------------------------------------------------
  [[nodiscard]] const notices::Notices& list() const { return list_; }

 private:
  notices::Notices list_;
};

}  // namespace tavro::app::notice_board
