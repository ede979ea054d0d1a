/*
 * Searches the game tree and keeps the list of hits with a current position. set_query rebuilds
 * the list only when the query or the game's revision differs from the last search, step moves
 * through it and wraps around, and position_text reports the place. Both set_query and step leave
 * the node to show in reveal. Query and node text go through the same folding before they are
 * compared.
 */
#include "app/files/search.h"

#include <charconv>
#include <string_view>

#include "app/files/matching.h"
#include "app/files/text.h"
#include "i18n/localizer.h"
#include "review/sgf/tavro.h"

namespace tavro::app::files {

void TreeSearch::close() {
  hits.clear();
  index = 0;
  stepped = false;
  // Forgetting the last search makes the next set_query run in full and start at the first hit,
  // even for the same query.
  searched.reset();
  reveal.reset();
}

namespace search {

std::string prepare(std::string_view query) { return text::fold(base::text::trim_unicode(query)); }

namespace {
bool is_analysis_property(std::string_view id) {
  for (const char* a : review::sgf_props::ANALYSIS_PROPERTIES) {
    if (id == a) return true;
  }
  return false;
}

std::optional<std::uint32_t> move_number_query(std::string_view q) {
  // One leading plus is allowed: "+12" and "12" both give 12, while "+" and "12a" give nothing.
  if (!q.empty() && q.front() == '+') q.remove_prefix(1);
  if (q.empty()) return std::nullopt;
  for (char c : q) {
    if (c < '0' || c > '9') return std::nullopt;
  }
  std::uint32_t n = 0;
  auto r = std::from_chars(q.data(), q.data() + q.size(), n);
  // Digits alone can still overflow: "4294967296" does not fit 32 bits and is no move number.
  if (r.ec != std::errc() || r.ptr != q.data() + q.size()) return std::nullopt;
  return n;
}

bool contains_lowered(std::string_view value, std::string_view q) {
  // Folding can change lengths, so the whole value is folded before the search.
  return text::fold(value).find(q) != std::string::npos;
}
}  // namespace

// Expects q already passed through prepare. Coordinates, "pass" and move numbers must match whole,
// so "d1" does not hit a move at d10 by its coordinate; property values match on any part.
bool node_matches(const game::Game& game, game::NodeKey key, std::string_view q) {
  if (q.empty()) return false;
  const game::Node* found = game.attached_node(key);
  if (found == nullptr) return false;
  const auto& node = *found;
  if (node.move) {
    if (node.move->point) {
      if (text::fold(game::Point::gtp_name_opt(node.move->point, game.height())) == q) return true;
    } else if (q == "pass") {
      return true;
    }
    if (auto n = move_number_query(q); n && node.move_number == *n) return true;
  }
  for (const auto& prop : node.properties) {
    // Skipped so that stored analysis data never produces a hit.
    if (is_analysis_property(prop.id)) continue;
    for (const auto& v : prop.values) {
      if (contains_lowered(v, q)) return true;
    }
  }
  return false;
}

std::vector<game::NodeKey> collect_matches(std::span<const game::NodeKey> keys,
                                           const game::Game& game, std::string_view prepared) {
  std::vector<game::NodeKey> out;
  if (prepared.empty()) return out;
  for (auto k : keys) {
    // Keys no longer attached to the tree are passed over, and the hits keep the order of the keys
    // given.
    if (game.is_attached(k) && node_matches(game, k, prepared)) out.push_back(k);
  }
  return out;
}

std::vector<game::NodeKey> find_matches(const game::Game& game, std::span<const game::NodeKey> keys,
                                        std::string_view query) {
  // The query is folded once here, not again for each node.
  return collect_matches(keys, game, prepare(query));
}

std::vector<game::NodeKey> collect(const game::Game& game, const std::vector<game::NodeKey>& order,
                                   std::string_view query) {
  return find_matches(game, order, query);
}

void set_query(TreeSearch& s, const game::Game& game, const std::vector<game::NodeKey>& order,
               std::uint64_t revision) {
  if (s.searched && s.searched->first == s.query && s.searched->second == revision) return;
  // Must be read before searched is overwritten below.
  bool query_changed = !s.searched || s.searched->first != s.query;
  std::optional<game::NodeKey> current;
  // The hit's key is saved because its index may shift when the list is rebuilt.
  if (s.index < s.hits.size()) current = s.hits[s.index];
  s.hits = collect(game, order, s.query);
  ++s.rebuilds;
  s.searched = std::pair{s.query, revision};
  if (query_changed) {
    s.index = 0;
    s.stepped = false;
    s.reveal = s.hits.empty() ? std::nullopt : std::optional(s.hits.front());
    return;
  }
  // Same query, changed game: stay on the same node. If a new hit appears before the one at index
  // 2, the index becomes 3; if the node is gone, it falls back to 0. reveal is not set, so an edit
  // does not move the view.
  s.index = 0;
  if (current) {
    for (std::size_t i = 0; i < s.hits.size(); ++i) {
      if (s.hits[i] == *current) {
        s.index = i;
        break;
      }
    }
  }
}

void set_query(TreeSearch& s, const game::Game& game, std::uint64_t revision) {
  // Repeats the test so that an unchanged search does not collect all nodes.
  if (s.searched && s.searched->first == s.query && s.searched->second == revision) return;
  set_query(s, game, game.all_nodes(), revision);
}

std::optional<game::NodeKey> step(TreeSearch& s, int direction) {
  auto n = s.hits.size();
  if (n == 0) return std::nullopt;
  // The first forward step stays on the current hit, which may not have been visited yet; later
  // ones advance.
  if (s.stepped || direction < 0) {
    auto i = static_cast<long long>(s.index) + direction;
    auto m = static_cast<long long>(n);
    // The remainder of a negative number is negative, hence the added m: from index 0 of 3, a step
    // of -1 gives -1, then 2.
    s.index = static_cast<std::size_t>(((i % m) + m) % m);
  }
  s.stepped = true;
  s.reveal = s.hits[s.index];
  return s.hits[s.index];
}

std::optional<std::string> position_text(const TreeSearch& s) {
  // A blank query gives no text at all, as distinct from a search without hits.
  if (base::text::trim_unicode(s.query).empty()) return std::nullopt;
  if (s.hits.empty()) return i18n::tr("files-find-none");
  return i18n::tr("files-find-position", {{"at", s.index + 1}, {"total", s.hits.size()}});
}

}  // namespace search
}  // namespace tavro::app::files
