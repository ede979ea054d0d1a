/*
 * Stateless rules for which notices show and how each is coloured, announced and worded.
 */
#include "ui/status/toasts_logic.h"

#include <string>

#include "base/utf8.h"

namespace tavro::ui::status::toasts {

ToastLayout layout(std::size_t count) {
  // With 5 notices, `first` and `more` are both 2, so indexes 2 to 4 show.
  if (count <= VISIBLE) return {0, 0};
  return {count - VISIBLE, count - VISIBLE};
}

toolkit::Color kind_color(notices::NoticeKind kind, toolkit::Color info) {
  switch (kind) {
    case notices::NoticeKind::Warning:
      return toolkit::rgb(220, 150, 40);
    case notices::NoticeKind::Error:
      return toolkit::rgb(210, 70, 60);
    case notices::NoticeKind::Info:
      break;
  }
  return info;
}

std::uint8_t politeness(notices::NoticeKind kind) {
  return kind == notices::NoticeKind::Error ? 2 : 1;
}

std::string card_text(std::string_view text) {
  std::string out;
  out.reserve(std::min(text.size(), MAX_SHOWN_BYTES + 3));
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Unsigned, or UTF-8 bytes from 0x80 up could turn negative and be dropped below.
    const auto c = static_cast<unsigned char>(text[i]);
    if (c < 0x20 && c != '\n' && c != '\t') continue;
    if (c == 0x7F) continue;
    // Counts kept bytes only; a character begun before the limit is finished, and exactly 2000
    // bytes get no ellipsis.
    if (out.size() >= MAX_SHOWN_BYTES && !tavro::base::text::is_continuation_byte(text[i])) {
      out += "\u2026";
      return out;
    }
    out.push_back(text[i]);
  }
  return out;
}

}  // namespace tavro::ui::status::toasts
