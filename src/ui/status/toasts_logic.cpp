#include "ui/status/toasts_logic.h"

#include <string>

namespace tavro::status::toasts {

ToastLayout layout(std::size_t count) {
  if (count <= VISIBLE) return {0, 0};
  return {count - VISIBLE, count - VISIBLE};
}

gui::Color kind_color(notices::NoticeKind kind, gui::Color info) {
  switch (kind) {
    case notices::NoticeKind::Warning:
      return gui::rgb(220, 150, 40);
    case notices::NoticeKind::Error:
      return gui::rgb(210, 70, 60);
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
    const auto c = static_cast<unsigned char>(text[i]);
    if (c < 0x20 && c != '\n' && c != '\t') continue;
    if (c == 0x7F) continue;
    if (out.size() >= MAX_SHOWN_BYTES && (c & 0xC0U) != 0x80U) {
      out += "\u2026";
      return out;
    }
    out.push_back(text[i]);
  }
  return out;
}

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

void finish(notices::Notices& notices, double now, const ToastFrame& frame) {
  if (frame.hovered) mark_shown_id(notices, *frame.hovered, now);
  if (frame.removed) (void)remove_id(notices, *frame.removed);
}

}  // namespace tavro::status::toasts
