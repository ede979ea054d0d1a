#pragma once
// help/search.h: the manual's search: one entry per page with its whole text, the words of a
// query, the score of every page and a one-line snippet around its earliest match.
//
//   auto index = help::search::build_index(all_pages(), ctx);
//   for (const help::SearchHit& hit : help::search::search(index, "ko fight")) ...
//
// Positions count characters, not bytes. Matching is case folded (markup.h) and every term must
// be found, in the title or the body. A title match gives 60 at a word start, else 40; body
// matches give their count plus three per word start, at most 30, per term.

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "help/page.h"

namespace tavro::help {

struct SearchEntry {
  std::u32string title_folded;
  std::string body;  // the page's lines joined by newlines, as written (UTF-8)
  std::u32string body_folded;
  PageId page = 0;
};

struct SearchHit {
  std::string snippet;
  std::uint32_t score = 0;
  PageId page = 0;
  bool operator==(const SearchHit&) const = default;
};

namespace search {

// The step captions of a figure, in the interface language.
using Captions = std::function<std::vector<std::string>(FigureId)>;

// Every page id in order.
std::vector<PageId> all_pages();
std::vector<std::string> page_text(const HelpPage& page, const PageContext& context,
                                   const Captions& captions);
SearchEntry index_entry(PageId page, std::string_view title, std::span<const std::string> lines);
std::vector<SearchEntry> build_index(std::span<const PageId> pages, const PageContext& context,
                                     const Captions& captions);
std::vector<SearchEntry> build_index(std::span<const PageId> pages, const PageContext& context);

// The query split at Unicode white space, each piece folded.
std::vector<std::u32string> query_terms(std::string_view query);
// The query's words as typed (the highlight terms of a page opened from the search).
std::vector<std::string> query_words(std::string_view query);

struct Score {
  std::uint32_t score = 0;
  std::optional<std::size_t> earliest;  // character position in the body
};
// None when some term is found nowhere on the page.
std::optional<Score> score_entry(const SearchEntry& entry, std::span<const std::u32string> terms);
std::string snippet(const SearchEntry& entry, std::size_t at);
std::vector<SearchHit> score_all(std::span<const SearchEntry> index,
                                 std::span<const std::u32string> terms);
std::vector<SearchHit> search(std::span<const SearchEntry> index, std::string_view query);

// The bytes an index holds (for its budget).
std::size_t index_bytes(std::span<const SearchEntry> index);

}  // namespace search
}  // namespace tavro::help
