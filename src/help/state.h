#pragma once
// help/state.h: the help window's state between frames and the operations that move it: the
// reading history, the query and its results, the search index with the key it was built for,
// and the one-shot requests of the next frame.
//
//   help::HelpState s;
//   help::open_page(s, 25);          // a search result: the query's words are marked on it
//   help::go_back(s);
//
// The window's open flag is the App's; what the App asks of the window (open it, show a page)
// reaches it as `Request`s, which the window applies on the next frame it draws.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "help/page.h"
#include "help/search.h"
#include "keymap/keymap.h"

namespace tavro::help {

// The most pages Back or Forward remember; older ones drop off the far end.
inline constexpr std::size_t HISTORY_LIMIT = 200;

// What the search index was built for: it is stale once any of these differs.
struct IndexKey {
  std::string language;        // the interface language's tag ("en-US")
  std::uint64_t messages = 0;  // the localizer's generation (languages and overlay)
  keymap::KeymapPreset preset = keymap::KeymapPreset::Katrain;
  std::vector<keymap::KeyBinding> bindings;
  bool mac = false;
  bool operator==(const IndexKey&) const = default;
};

struct IndexCache {
  IndexKey key;
  std::vector<SearchEntry> entries;
};

struct Results {
  std::string query;  // trimmed
  std::vector<SearchHit> hits;
};

struct HelpState {
  std::vector<PageId> back;
  std::vector<PageId> forward;
  std::string query;
  std::vector<std::string> highlight_terms;
  std::optional<Results> results;
  std::optional<IndexCache> index;
  bool scroll_to_top = false;
  bool focus_search = false;
  bool search_had_focus = false;
  PageId page = 0;
  // How many searches ran and indexes were built (for tests and the figures).
  std::uint64_t searches = 0;
  std::uint64_t index_builds = 0;
};

// Shows `page` as a navigation from the page shown: the page left goes onto Back and Forward is
// emptied, unless it is the page already shown; the search words are cleared and the page shows
// from its top.
void navigate(HelpState& state, PageId page);
// A search result: navigate, then mark the query's words on the page.
void open_page(HelpState& state, PageId page);
bool go_back(HelpState& state);
bool go_forward(HelpState& state);

// What the App asks of the window.
struct Request {
  enum class Kind : std::uint8_t { Toggle, ShowPage, Closed };
  Kind kind = Kind::Toggle;
  PageId page = 0;
  bool was_open = false;  // the window's open flag before the request
  bool operator==(const Request&) const = default;
};
void apply(HelpState& state, const Request& request);

// The search refresh of one frame: none for an empty trimmed query; otherwise the index is built
// when stale and the query searched when it differs from the last one searched.
void refresh_search(HelpState& state, const IndexKey& key, const PageContext& context);

}  // namespace tavro::help
