#pragma once
// ui/status/toasts_logic.h: the decisions of the notices in the window corner, without the
// toolkit: which notices show, the count of those left out, the outline colours, how a reader is
// told of each, and what a frame's pointer and clicks make of the cards.
//
// Not here: what the frame does to the App's list (app/notice_board/notice_cards.h, carried out
// as notice_board::NoticeCardsSeen), the list and its expiry (notices/notices.h).
//
//   const auto shown = toasts::layout(notices.items().size());
//   ... draw, filling a ToastFrame; then the hovered and removed ids and the payloads go to the
//   App as commands
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "notices/notices.h"
#include "ui/toolkit/color.h"

namespace tavro::ui::status::toasts {

inline constexpr std::size_t VISIBLE = 3;
// The most notices the list keeps (Notices::push drops the oldest beyond it).
inline constexpr std::size_t MAX_NOTICES = 100;
inline constexpr float COLUMN_WIDTH = 360.0F;
inline constexpr float EDGE_OFFSET = 12.0F;
inline constexpr float CARD_GAP = 6.0F;
inline constexpr float OUTLINE = 1.5F;
inline constexpr int REPAINT_MS = 250;
// Bounded drawing: a notice's text is shown up to this many bytes (the log keeps it whole).
inline constexpr std::size_t MAX_SHOWN_BYTES = 2000;

struct ToastLayout {
  std::size_t first = 0;  // the index of the first notice shown
  std::size_t more = 0;   // how many older ones are left out
};
ToastLayout layout(std::size_t count);

// The outline of a card: info in the theme's notice colour, warnings orange, errors red.
toolkit::Color kind_color(notices::NoticeKind kind, toolkit::Color info);
// Live-region politeness (off 0, polite 1, assertive 2): errors interrupt, the others wait.
std::uint8_t politeness(notices::NoticeKind kind);

// A notice's words as a card shows them: control characters (other than line breaks and tabs)
// dropped, cut at a character boundary after MAX_SHOWN_BYTES with an ellipsis.
std::string card_text(std::string_view text);

// What the pointer and the buttons did in one frame.
struct ToastFrame {
  std::optional<std::uint64_t> hovered;    // the card under the pointer
  std::optional<std::uint64_t> removed;    // Dismiss or the attachment's button was clicked
  std::vector<notices::NoticeTarget> out;  // the clicked payloads, in click order
};

}  // namespace tavro::ui::status::toasts
