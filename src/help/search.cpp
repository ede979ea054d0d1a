/*
 * Searches the manual by plain scanning of folded text. Building goes from a page's blocks to
 * lines of text, then to one entry with the original body and its folded copy. A query is split
 * and folded the same way, each entry is scored against all terms, and the hits are sorted by
 * score. Match positions are character positions in the folded body, and the snippet reads the
 * original body at the same positions, so folding must keep one character for one. An index holds
 * the key texts and wording of the moment it was built and needs rebuilding when those change.
 */
#include "help/search.h"

#include <unicode/uchar.h>

#include <algorithm>

#include "base/overloaded.h"
#include "base/text.h"
#include "base/utf8.h"
#include "help/figures.h"
#include "help/markup.h"
#include "keymap/action.h"

namespace tavro::help::search {

namespace {

bool is_word_char(char32_t c) {
  // ASCII is settled without asking ICU; an underscore or hyphen is not a word character.
  if (c < 0x80) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
  }
  // Values above the last Unicode code point are turned away before the cast to ICU's signed type.
  if (c > 0x10FFFF) return false;
  const auto u = static_cast<UChar32>(c);
  if (u_hasBinaryProperty(u, UCHAR_ALPHABETIC) != 0) return true;
  const auto type = static_cast<UCharCategory>(u_charType(u));
  return type == U_DECIMAL_DIGIT_NUMBER || type == U_LETTER_NUMBER || type == U_OTHER_NUMBER;
}

bool word_start(std::u32string_view chars, std::size_t p) {
  // Looks just at the character before p: in "keyboard" a match of "board" at 3 is no word start,
  // in "key-board" at 4 it is.
  return p == 0 || !is_word_char(chars[p - 1]);
}

// The byte offset of character `n` of a UTF-8 text (the end for n past it).
std::size_t byte_of(std::string_view text, std::size_t n) {
  std::size_t at = 0;
  // UTF-8 characters differ in length, so they are stepped through one by one. In "éa" character 1
  // lies at byte 2, and asking for character 5 stops at the end, byte 3.
  for (std::size_t i = 0; i < n && at < text.size(); ++i) base::text::decode_next(text, at);
  return at;
}

void add_actions(std::vector<std::string>& lines, const std::vector<keymap::Action>& actions,
                 const PageContext& context) {
  for (keymap::Action a : actions) {
    keymap::Label l = keymap::label(a);
    lines.push_back(std::move(l.name));
    lines.push_back(std::move(l.description));
    // Adds every chord of the command, not just that of its first record, so a page can be found
    // by a second key as well.
    for (const keymap::KeyBinding& b : context.bindings) {
      if (b.action == a && b.chord) lines.push_back(keymap::binding_text(*b.chord, context.mac));
    }
  }
}

}  // namespace

std::vector<PageId> all_pages() {
  std::vector<PageId> out(PAGE_COUNT);
  // Relies on the page ids running from 0 to PAGE_COUNT - 1 without gaps.
  for (std::size_t i = 0; i < PAGE_COUNT; ++i) out[i] = static_cast<PageId>(i);
  return out;
}

std::vector<std::string> page_text(const HelpPage& page, const PageContext& context,
                                   const Captions& captions) {
  std::vector<std::string> lines;
  lines.push_back(strip_markup(page.lead));
  for (const HelpBlock& b : page.blocks) {
    // Every kind of block needs a handler or the visit does not compile. The empty one for
    // see-also blocks keeps the links to other pages out of this page's text.
    std::visit(base::overloaded{
                   [&](const block::Heading& h) { lines.push_back(strip_markup(h.text)); },
                   [&](const block::Paragraph& p) { lines.push_back(strip_markup(p.text)); },
                   [&](const block::Tip& t) { lines.push_back(strip_markup(t.text)); },
                   [&](const block::Warning& w) { lines.push_back(strip_markup(w.text)); },
                   [&](const block::Steps& s) {
                     for (const auto& i : s.items) lines.push_back(strip_markup(i));
                   },
                   [&](const block::Bullets& s) {
                     for (const auto& i : s.items) lines.push_back(strip_markup(i));
                   },
                   [&](const block::Table& t) {
                     // Term and description become separate lines, so a snippet shows one or the
                     // other and never runs across both.
                     for (const auto& r : t.rows) {
                       lines.push_back(strip_markup(r.term));
                       lines.push_back(strip_markup(r.description));
                     }
                   },
                   [&](const block::KeyTable& k) { add_actions(lines, k.actions, context); },
                   [&](const block::CommandButtons& k) { add_actions(lines, k.actions, context); },
                   [&](const block::Figure& f) {
                     // An empty captions function is allowed and makes figures add no text.
                     if (!captions) return;
                     for (auto& c : captions(f.id)) lines.push_back(std::move(c));
                   },
                   [&](const block::SeeAlso&) {},
               },
               b);
  }
  return lines;
}

SearchEntry index_entry(PageId page, std::string_view title, std::span<const std::string> lines) {
  SearchEntry e;
  e.page = page;
  e.title_folded = folded_chars(title);
  std::size_t size = 0;
  // One extra byte per line covers the newline; "ab" and "c" reserve 5 for the 4 bytes of "ab\nc".
  for (const auto& l : lines) size += l.size() + 1;
  e.body.reserve(size);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // Newlines go between lines, not after the last. snippet finds the limits of a line by them.
    if (i > 0) e.body.push_back('\n');
    e.body += lines[i];
  }
  // Folded from the finished body, newlines included, so that positions in both texts count the
  // same characters.
  e.body_folded = folded_chars(e.body);
  e.body_folded.shrink_to_fit();
  return e;
}

std::vector<SearchEntry> build_index(std::span<const PageId> pages, const PageContext& context,
                                     const Captions& captions) {
  std::vector<SearchEntry> index;
  index.reserve(pages.size());
  for (PageId p : pages) {
    // The converted id is used for content, title and entry alike, so a hit leads to the page
    // whose text was indexed.
    const PageId page = page_from_byte(p);
    const std::vector<std::string> lines =
        page_text(page_content(page, context), context, captions);
    index.push_back(index_entry(page, page_title(page), lines));
  }
  return index;
}

// The usual form, which takes the figure captions from the manual's examples.
std::vector<SearchEntry> build_index(std::span<const PageId> pages, const PageContext& context) {
  return build_index(pages, context, &examples::figure_captions);
}

std::vector<std::u32string> query_terms(std::string_view query) {
  std::vector<std::u32string> terms;
  std::u32string current;
  for (char32_t c : chars_of(query)) {
    if (base::text::is_white_space(c)) {
      // Folding has to match what index_entry does to titles and bodies, or terms with capitals
      // would not be found. Runs of spaces leave current empty and add no term.
      if (!current.empty()) terms.push_back(fold(current));
      current.clear();
    } else {
      current.push_back(c);
    }
  }
  // The last word usually has no white space after it, so it is still waiting here.
  if (!current.empty()) terms.push_back(fold(current));
  return terms;
}

// Splits exactly as query_terms does but keeps the words as typed, in UTF-8 and unfolded.
std::vector<std::string> query_words(std::string_view query) {
  std::vector<std::string> words;
  std::u32string current;
  for (char32_t c : chars_of(query)) {
    if (base::text::is_white_space(c)) {
      if (!current.empty()) words.push_back(utf8_of(current));
      current.clear();
    } else {
      current.push_back(c);
    }
  }
  if (!current.empty()) words.push_back(utf8_of(current));
  return words;
}

std::optional<Score> score_entry(const SearchEntry& entry, std::span<const std::u32string> terms) {
  Score s;
  for (const std::u32string& term : terms) {
    const std::vector<std::size_t> t = find_all(entry.title_folded, term);
    const std::vector<std::size_t> b = find_all(entry.body_folded, term);
    // Every term must occur in the title or the body; one that is in neither rejects the page,
    // whatever the others scored.
    if (t.empty() && b.empty()) return std::nullopt;
    if (!t.empty()) {
      const bool at_start = std::any_of(
          t.begin(), t.end(), [&](std::size_t p) { return word_start(entry.title_folded, p); });
      // Given once per term, however often the title holds it, and the higher value needs just one
      // match at a word start.
      s.score += at_start ? 60 : 40;
    }
    if (!b.empty()) {
      std::size_t starts = 0;
      for (std::size_t p : b) starts += word_start(entry.body_folded, p) ? 1 : 0;
      // Four matches, two at word starts, give 4 + 3 * 2 = 10. Ten matches all at word starts
      // would give 40 and are cut to 30, so for one term a title match always outweighs the body.
      s.score += static_cast<std::uint32_t>(std::min<std::size_t>(b.size() + 3 * starts, 30));
      // Keeps the smallest position over all terms, which relies on find_all listing matches in
      // ascending order. It stays empty when the terms are found in the title alone.
      if (!s.earliest || b.front() < *s.earliest) s.earliest = b.front();
    }
  }
  return s;
}

std::string snippet(const SearchEntry& entry, std::size_t d) {
  const std::u32string_view chars = entry.body_folded;
  if (d >= chars.size()) return {};
  // The search for the previous newline starts one before d; at d = 0 that would wrap around, so 0
  // is passed and line_start is set by hand below.
  const std::size_t before = chars.rfind(U'\n', d == 0 ? 0 : d - 1);
  std::size_t line_start = before == std::u32string_view::npos ? 0 : before + 1;
  if (d == 0) line_start = 0;
  const std::size_t after = chars.find(U'\n', d);
  const std::size_t line_end = after == std::u32string_view::npos ? chars.size() : after;
  // The text runs from 48 characters before the match to 96 after its start, within its line. In a
  // line from 100 to 400, d = 200 gives 152 to 296 with an ellipsis at both ends; d = 120 starts
  // at 100 with none in front. The d < 48 test keeps the unsigned subtraction from wrapping.
  const std::size_t from = std::max(line_start, d < 48 ? 0 : d - 48);
  const std::size_t to = std::min(line_end, d + 96);
  // from and to count characters, while substr needs bytes. The second count goes on from a, so
  // the start of the body is not decoded twice.
  const std::size_t a = byte_of(entry.body, from);
  const std::size_t b = a + byte_of(std::string_view(entry.body).substr(a), to - from);
  std::string out;
  if (from > line_start) out += "\u2026";
  out += std::string_view(entry.body).substr(a, b - a);
  if (to < line_end) out += "\u2026";
  return std::string(base::text::trim_unicode(out));
}

std::vector<SearchHit> score_all(std::span<const SearchEntry> index,
                                 std::span<const std::u32string> terms) {
  std::vector<SearchHit> hits;
  for (const SearchEntry& e : index) {
    auto s = score_entry(e, terms);
    if (!s) continue;
    hits.push_back(
        SearchHit{s->earliest ? snippet(e, *s->earliest) : std::string(), s->score, e.page});
  }
  // The stable sort leaves pages of equal score in index order, so results do not jump about
  // between runs.
  std::stable_sort(hits.begin(), hits.end(),
                   [](const SearchHit& x, const SearchHit& y) { return x.score > y.score; });
  return hits;
}

std::vector<SearchHit> search(std::span<const SearchEntry> index, std::string_view query) {
  const std::vector<std::u32string> terms = query_terms(query);
  // Without this a blank query would match every page, since score_entry rejects a page only for a
  // missing term.
  if (terms.empty()) return {};
  return score_all(index, terms);
}

// Counts capacity rather than length, so unused room in the strings is included; it is an
// estimate, not an exact heap size.
std::size_t index_bytes(std::span<const SearchEntry> index) {
  std::size_t n = index.size() * sizeof(SearchEntry);
  for (const SearchEntry& e : index) {
    n += e.title_folded.capacity() * sizeof(char32_t) + e.body.capacity() +
         e.body_folded.capacity() * sizeof(char32_t);
  }
  return n;
}

}  // namespace tavro::help::search
