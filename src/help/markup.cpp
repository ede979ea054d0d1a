/*
 * Handles help text in which keys and names are marked inline by single private-use characters,
 * and finds search terms in text. The markup functions walk the UTF-8 once, either splitting it
 * into styled runs or dropping the markers. The search works on folded UTF-32, so its positions
 * count characters, not bytes. Text and terms pass through the same folding before they are
 * compared, which makes a match ignore case.
 */
#include "help/markup.h"

#include <unicode/uchar.h>

#include "base/utf8.h"

namespace tavro::help {

namespace {
// The four values must stay consecutive, because is_marker tests them as one range.
constexpr char32_t KEY_OPEN = 0xE000;
constexpr char32_t KEY_CLOSE = 0xE001;
constexpr char32_t NAME_OPEN = 0xE002;
constexpr char32_t NAME_CLOSE = 0xE003;

bool is_marker(char32_t c) { return c >= KEY_OPEN && c <= NAME_CLOSE; }
}  // namespace

std::u32string chars_of(std::string_view text) {
  std::u32string out;
  // The byte count is an upper bound, since a character takes at least one byte in UTF-8.
  out.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) out.push_back(base::text::decode_next(text, at));
  return out;
}

std::string utf8_of(std::u32string_view chars) {
  std::string out;
  out.reserve(chars.size());
  for (char32_t c : chars) base::text::append_utf8(out, c);
  return out;
}

// Maps each character to exactly one, so length and positions stay those of the input;
// highlight_marks relies on this. ASCII capitals are shifted by 32, so K (75) becomes k (107), and
// the rest goes through ICU's single-character mapping.
std::u32string fold(std::u32string_view chars) {
  std::u32string out(chars);
  for (char32_t& c : out) {
    if (c >= 'A' && c <= 'Z') {
      c = c + ('a' - 'A');
    } else if (c >= 0x80) {
      c = static_cast<char32_t>(u_tolower(static_cast<UChar32>(c)));
    }
  }
  return out;
}

std::u32string folded_chars(std::string_view text) { return fold(chars_of(text)); }

std::vector<MarkupRun> parse_markup(std::string_view text) {
  std::vector<MarkupRun> runs;
  RunStyle style = RunStyle::Plain;
  std::string buffer;
  // Closes the run under the style its text was read in, so it has to be called before the style
  // changes. An empty buffer adds no run, so neighbouring markers leave no empty ones.
  const auto flush = [&] {
    if (!buffer.empty()) runs.push_back(MarkupRun{style, std::move(buffer)});
    buffer.clear();
  };
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t start = at;
    const char32_t c = base::text::decode_next(text, at);
    if (is_marker(c)) {
      flush();
      // Either closing marker returns to Plain. No stack is kept, so styles do not nest: after a
      // name closed inside a key, the rest of that key is plain.
      style = c == KEY_OPEN ? RunStyle::Key : c == NAME_OPEN ? RunStyle::Name : RunStyle::Plain;
      continue;
    }
    // Copies the character's original bytes, so nothing is encoded again.
    buffer.append(text.substr(start, at - start));
  }
  flush();
  return runs;
}

std::string strip_markup(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t start = at;
    if (!is_marker(base::text::decode_next(text, at))) out.append(text.substr(start, at - start));
  }
  return out;
}

std::string marked(std::string_view text) {
  std::string out(NAME_START);
  out += text;
  out += NAME_END;
  return out;
}

std::string key_marked(std::string_view text) {
  std::string out(KEY_START);
  out += text;
  out += KEY_END;
  return out;
}

// Overlapping matches count: aa in aaa gives 0 and 1. An empty term gives none, which also keeps
// term[0] below valid.
std::vector<std::size_t> find_all(std::u32string_view chars, std::u32string_view term) {
  std::vector<std::size_t> out;
  if (term.empty() || term.size() > chars.size()) return out;
  for (std::size_t p = 0; p + term.size() <= chars.size(); ++p) {
    if (chars[p] == term[0] && chars.compare(p, term.size(), term) == 0) out.push_back(p);
  }
  return out;
}

std::vector<bool> highlight_marks(std::string_view text, const std::vector<std::string>& terms) {
  const std::u32string folded = folded_chars(text);
  std::vector<bool> marks(folded.size(), false);
  for (const std::string& term : terms) {
    const std::u32string t = folded_chars(term);
    for (std::size_t p : find_all(folded, t)) {
      // The index stays in range because find_all returns only positions where the whole term
      // fits. Terms that overlap just set the same flags again.
      for (std::size_t i = 0; i < t.size(); ++i) marks[p + i] = true;
    }
  }
  return marks;
}

}  // namespace tavro::help
