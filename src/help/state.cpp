/*
 * Moves the help window's state in response to page changes, the App's requests and the refresh of
 * each frame. Page changes keep two bounded stacks: the page being left goes onto one while the
 * other is popped or cleared. The search half builds the index late, on the first non-empty query
 * after it was dropped or its key changed, and searches that index.
 */
#include "help/state.h"

#include "base/text.h"

namespace tavro::help {

namespace {
// The newest page sits at the end, so the 201st entry pushes out the one at the front.
void remember(std::vector<PageId>& stack, PageId page) {
  stack.push_back(page);
  if (stack.size() > HISTORY_LIMIT) stack.erase(stack.begin());
}
}  // namespace

void navigate(HelpState& state, PageId page) {
  page = page_from_byte(page);
  // Showing the current page again leaves both stacks alone, yet still clears the marks and
  // scrolls up.
  if (page != state.page) {
    remember(state.back, state.page);
    state.forward.clear();
    state.page = page;
  }
  state.highlight_terms.clear();
  state.scroll_to_top = true;
}

void open_page(HelpState& state, PageId page) {
  navigate(state, page);
  // Must follow navigate, which clears the terms.
  state.highlight_terms = search::query_words(state.query);
}

bool go_back(HelpState& state) {
  if (state.back.empty()) return false;
  const PageId page = state.back.back();
  state.back.pop_back();
  remember(state.forward, state.page);
  state.page = page;
  state.highlight_terms.clear();
  state.scroll_to_top = true;
  return true;
}

bool go_forward(HelpState& state) {
  if (state.forward.empty()) return false;
  const PageId page = state.forward.back();
  state.forward.pop_back();
  remember(state.back, state.page);
  state.page = page;
  state.highlight_terms.clear();
  state.scroll_to_top = true;
  return true;
}

void apply(HelpState& state, const Request& request) {
  switch (request.kind) {
    case Request::Kind::Toggle:
      state.search_had_focus = false;
      if (!request.was_open) {
        state.focus_search = true;
        state.index.reset();
        state.results.reset();
      }
      break;
    case Request::Kind::ShowPage:
      // A closed window loses its index and results together, so the next non-empty query rebuilds
      // both.
      if (!request.was_open) {
        state.index.reset();
        state.results.reset();
      }
      state.focus_search = false;
      navigate(state, request.page);
      break;
    case Request::Kind::Closed:
      state.search_had_focus = false;
      break;
  }
}

void refresh_search(HelpState& state, const IndexKey& key, const PageContext& context) {
  const std::string_view query = base::text::trim_unicode(state.query);
  if (query.empty()) {
    // The index stays, so typing again costs a search but no build.
    state.results.reset();
    return;
  }
  if (!state.index || state.index->key != key) {
    // Hits came from the old index; without this reset an unchanged query would keep them.
    state.results.reset();
    const std::vector<PageId> pages = search::all_pages();
    state.index = IndexCache{key, search::build_index(pages, context)};
    ++state.index_builds;
  }
  // Both sides are trimmed: typing a space after "ko" starts no new search.
  if (!state.results || state.results->query != query) {
    state.results = Results{std::string(query), search::search(state.index->entries, query)};
    ++state.searches;
  }
}

}  // namespace tavro::help
