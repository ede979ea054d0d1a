#pragma once
// app/panels/comment_text.h: the user's note inside a stored comment (SGF C).
//
// A review may write sections of its own into a comment: pieces joined by the separator
// U+3164 U+3164, a review section carrying the marker U+3164 U+200B. The comment box edits only
// the user's part and keeps the review sections behind it when it writes back.
//
//   comment_text::note("mine" SEP "\u3164\u200Breview") == "mine"
//   comment_text::merge(stored, "edited") == "edited" SEP "\u3164\u200Breview"
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace tavro::app::panels::comment_text {

inline constexpr std::string_view SEPARATOR = "\xE3\x85\xA4\xE3\x85\xA4";  // U+3164 U+3164

// The text without U+200B and U+3164; every other character kept in order.
std::string strip_markers(std::string_view text);
// strip_markers, then white space trimmed at both ends.
std::string clean(std::string_view text);
// A typed note as it is stored: the separator and the review marker taken out (so typed text
// never makes a section of its own), white space trimmed; any other character kept.
std::string clean_note(std::string_view text);
// The user's note: the pieces that are neither blank nor review sections, joined with a blank
// line between them, trimmed.
std::string note(std::string_view stored);
// Where note(stored) lies inside `stored` when it is one piece of it (trimmed), as an offset and a
// length: none when the note joins several pieces (or there is none).
std::optional<std::pair<std::size_t, std::size_t>> note_span(std::string_view stored);
// Whether `text` is note(stored), read without making the note.
bool is_note(std::string_view stored, std::string_view text);
// What to store for an edited note: the note after clean_note (when not empty), then the stored
// review sections, joined by the separator; none when both are empty (no comment at all).
std::optional<std::string> merge(std::string_view stored, std::string_view edited);
// The commentary shown under the note box: the review sections only, each cleaned, one a line.
std::string review_words(std::string_view stored);

}  // namespace tavro::app::panels::comment_text
