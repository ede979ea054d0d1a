/*
 * Splits a stored comment at its separators and sorts the pieces into the user's and the review's,
 * blank ones counting as neither. Nothing is kept between calls: the stored text is split afresh
 * and read through views into it. note, note_span and is_note read the user's side and must agree
 * on which pieces count and how they are trimmed; merge is the way back.
 */
#include "app/panels/comment_text.h"

#include <vector>

#include "base/text.h"

namespace tavro::app::panels::comment_text {
namespace {

constexpr std::string_view ZERO_WIDTH_SPACE = "\xE2\x80\x8B";  // U+200B
constexpr std::string_view FILLER = "\xE3\x85\xA4";            // U+3164
constexpr std::string_view REVIEW_MARKER = "\xE3\x85\xA4\xE2\x80\x8B";

// Returns views into `stored`, which must outlive them. The leftmost match wins: of three U+3164
// before a U+200B, the first two are the separator and the third begins the review marker. Empty
// text gives one empty piece.
std::vector<std::string_view> pieces(std::string_view stored) {
  std::vector<std::string_view> out;
  for (;;) {
    const auto at = stored.find(SEPARATOR);
    if (at == std::string_view::npos) {
      out.push_back(stored);
      return out;
    }
    out.push_back(stored.substr(0, at));
    stored.remove_prefix(at + SEPARATOR.size());
  }
}

bool blank(std::string_view piece) { return tavro::base::text::trim(piece).empty(); }
bool review_section(std::string_view piece) {
  return piece.find(REVIEW_MARKER) != std::string_view::npos;
}

}  // namespace

std::string strip_markers(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const auto rest = text.substr(i);
    if (rest.starts_with(ZERO_WIDTH_SPACE)) {
      i += ZERO_WIDTH_SPACE.size();
    } else if (rest.starts_with(FILLER)) {
      i += FILLER.size();
    } else {
      out.push_back(text[i++]);
    }
  }
  return out;
}

std::string clean(std::string_view text) {
  return std::string(tavro::base::text::trim(strip_markers(text)));
}

// A U+3164 is kept only when neither U+3164 nor U+200B follows it, so cutting a mark out cannot
// join its neighbours into a new one.
std::string clean_note(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const auto rest = text.substr(i);
    if (rest.starts_with(SEPARATOR)) {
      i += SEPARATOR.size();
    } else if (rest.starts_with(REVIEW_MARKER)) {
      i += REVIEW_MARKER.size();
    } else {
      out.push_back(text[i++]);
    }
  }
  return std::string(tavro::base::text::trim(out));
}

std::string note(std::string_view stored) {
  // The user's pieces, each trimmed (so the whole is too): one copy of a long note, made once.
  std::vector<std::string_view> mine;
  std::size_t size = 0;
  for (auto piece : pieces(stored)) {
    if (blank(piece) || review_section(piece)) continue;
    mine.push_back(tavro::base::text::trim(piece));
    size += mine.back().size() + 2;
  }
  std::string out;
  out.reserve(size);
  for (const auto piece : mine) {
    if (!out.empty()) out += "\n\n";
    out += piece;
  }
  return out;
}

std::optional<std::pair<std::size_t, std::size_t>> note_span(std::string_view stored) {
  std::optional<std::string_view> mine;
  for (auto piece : pieces(stored)) {
    if (blank(piece) || review_section(piece)) continue;
    // With a second user piece the joined note is no longer one run of bytes in `stored`.
    if (mine) return std::nullopt;
    mine = tavro::base::text::trim(piece);
  }
  if (!mine) return std::nullopt;
  // The subtraction holds because the trimmed piece still points into `stored`: "  hi " gives
  // offset 2, length 2.
  return std::pair{static_cast<std::size_t>(mine->data() - stored.data()), mine->size()};
}

// Eats `text` from the front, piece by piece, and needs nothing left over: pieces "a" and "b"
// match "a\n\nb" but not "a\n\nbc".
bool is_note(std::string_view stored, std::string_view text) {
  bool first = true;
  for (auto piece : pieces(stored)) {
    if (blank(piece) || review_section(piece)) continue;
    if (!first) {
      if (!text.starts_with("\n\n")) return false;
      text.remove_prefix(2);
    }
    first = false;
    const std::string_view mine = tavro::base::text::trim(piece);
    if (!text.starts_with(mine)) return false;
    text.remove_prefix(mine.size());
  }
  return text.empty();
}

std::optional<std::string> merge(std::string_view stored, std::string_view edited) {
  std::vector<std::string> list;
  // Several user pieces become one here, while review pieces are copied untrimmed in their stored
  // order.
  if (auto mine = clean_note(edited); !mine.empty()) list.push_back(std::move(mine));
  for (auto piece : pieces(stored))
    if (!blank(piece) && review_section(piece)) list.emplace_back(piece);
  if (list.empty()) return std::nullopt;
  std::string out = list.front();
  for (std::size_t i = 1; i < list.size(); ++i) {
    out += SEPARATOR;
    out += list[i];
  }
  return out;
}

std::string review_words(std::string_view stored) {
  std::string out;
  bool first = true;
  for (auto piece : pieces(stored)) {
    if (blank(piece) || !review_section(piece)) continue;
    if (!first) out += '\n';
    first = false;
    out += clean(piece);
  }
  return out;
}

}  // namespace tavro::app::panels::comment_text
