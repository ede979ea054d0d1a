#include "ui/toolkit/line_breaks.h"

#include <cstddef>
#include <cstdint>

#include "base/utf8.h"

namespace tavro::ui::toolkit::line_breaks {

namespace {

struct Char {
  char32_t c = 0;
  std::size_t at = 0;   // byte offset
  std::size_t end = 0;  // byte offset after it
};

std::vector<Char> decode(std::string_view s) {
  std::vector<Char> out;
  // Read by the first bytes alone: a byte that starts nothing, or a sequence cut short, stays one
  // character of its own (wrapping never fails on ill-formed text).
  for (std::size_t i = 0; i < s.size();) {
    const std::size_t at = i;
    const char32_t c = tavro::base::text::decode_unchecked(s, i);
    out.push_back({c, at, i});
  }
  return out;
}

bool is_cjk(char32_t c) {
  return (c >= 0x3000 && c <= 0x30FF) ||  // CJK punctuation, hiragana, katakana
         (c >= 0x3400 && c <= 0x4DBF) ||  // ideographs, extension A
         (c >= 0x4E00 && c <= 0x9FFF) ||  // ideographs
         (c >= 0xF900 && c <= 0xFAFF) ||  // compatibility ideographs
         (c >= 0xFF00 && c <= 0xFFEF) ||  // full-width forms
         (c >= 0x31F0 && c <= 0x31FF);    // small katakana
}

// Never at the start of a line.
bool closing(char32_t c) {
  switch (c) {
    case U'、':
    case U'。':
    case U'，':
    case U'．':
    case U'・':
    case U'：':
    case U'；':
    case U'？':
    case U'！':
    case U'ー':
    case U'」':
    case U'』':
    case U'）':
    case U'］':
    case U'｝':
    case U'〕':
    case U'〉':
    case U'》':
    case U'】':
    case U'ゝ':
    case U'ゞ':
    case U'ぁ':
    case U'ぃ':
    case U'ぅ':
    case U'ぇ':
    case U'ぉ':
    case U'っ':
    case U'ゃ':
    case U'ゅ':
    case U'ょ':
    case U'ゎ':
    case U'ァ':
    case U'ィ':
    case U'ゥ':
    case U'ェ':
    case U'ォ':
    case U'ッ':
    case U'ャ':
    case U'ュ':
    case U'ョ':
    case U'ヮ':
    case U'ヵ':
    case U'ヶ':
    case U'…':
    case U'‥':
    case U'％':
    case ')':
    case ']':
    case '}':
    case '.':
    case ',':
    case '!':
    case '?':
    case ':':
    case ';':
    case '%':
      return true;
    default:
      return false;
  }
}

// Never at the end of a line.
bool opening(char32_t c) {
  switch (c) {
    case U'「':
    case U'『':
    case U'（':
    case U'［':
    case U'｛':
    case U'〔':
    case U'〈':
    case U'《':
    case U'【':
    case '(':
    case '[':
    case '{':
      return true;
    default:
      return false;
  }
}

bool space(char32_t c) { return c == ' ' || c == '\t' || c == U'\u3000'; }

// A line may end before character k (k > 0).
bool may_break_before(const std::vector<Char>& t, std::size_t k) {
  const char32_t prev = t[k - 1].c, cur = t[k].c;
  if (space(cur)) return false;  // the break comes after the spaces
  if (space(prev)) return !closing(cur);
  if (closing(cur) || opening(prev)) return false;
  return is_cjk(prev) || is_cjk(cur);
}

}  // namespace

bool has_cjk(std::string_view text) {
  for (const auto& ch : decode(text))
    if (is_cjk(ch.c)) return true;
  return false;
}

std::vector<std::string_view> wrap(std::string_view text, float width,
                                   const std::function<float(char32_t)>& advance) {
  const auto t = decode(text);
  std::vector<std::string_view> lines;
  std::size_t start = 0;                               // index of the line's first character
  auto emit = [&](std::size_t from, std::size_t to) {  // characters [from, to), spaces trimmed
    while (to > from && space(t[to - 1].c)) --to;
    const std::size_t a = from < t.size() ? t[from].at : text.size();
    const std::size_t b = to > from ? t[to - 1].end : a;
    lines.push_back(text.substr(a, b - a));
  };
  auto skip_spaces = [&](std::size_t k) {
    while (k < t.size() && space(t[k].c)) ++k;
    return k;
  };
  float x = 0;
  std::size_t last_break = 0;  // a place to break (index of the next line's first character)
  for (std::size_t k = 0; k < t.size(); ++k) {
    if (t[k].c == '\n') {
      emit(start, k);
      start = k + 1;
      x = 0;
      last_break = 0;
      continue;
    }
    if (k > start && may_break_before(t, k)) last_break = k;
    const float w = advance(t[k].c);
    if (x + w > width && k > start && !space(t[k].c)) {
      std::size_t at = last_break > start ? last_break : k;
      // No rule allows a break: cut where the line is full, though not before closing marks.
      if (at == k && last_break <= start)
        while (at > start + 1 && closing(t[at].c)) --at;
      emit(start, at);
      start = skip_spaces(at);
      last_break = 0;
      x = 0;
      for (std::size_t j = start; j <= k && j < t.size(); ++j) {
        if (j > start && may_break_before(t, j)) last_break = j;
        x += advance(t[j].c);
      }
      continue;
    }
    x += w;
  }
  if (start < t.size() || lines.empty()) emit(start, t.size());
  return lines;
}

}  // namespace tavro::ui::toolkit::line_breaks
