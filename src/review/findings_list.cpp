/*
 * Chooses the findings a filter keeps and turns them into steps along the line. The list can be
 * made by reading the analyses along the line, or from findings already stored by place; both ways
 * branch on the same kinds and join losses with highlights through with_lights. The stored way
 * needs findings_by_place first and refind_places after each change of analysis. For the walk,
 * finding_nodes gives the keys and finding_indices turns them into ascending line indices, which
 * the step, the status and the n-th lookup share, so they number findings alike.
 */
#include "review/findings_list.h"

#include <algorithm>
#include <unordered_set>

#include "review/findings_by_place.h"

namespace tavro::review {

namespace {

// The losses kept and the highlights in one list in move order: a move both lit and kept is
// listed once, as its highlight.
std::vector<Finding> with_lights(std::vector<Finding> kept, std::vector<Finding> lights) {
  // The keys are collected before the highlights are moved out below. A loss is dropped by its
  // node, not by its move number.
  std::unordered_set<NodeKey> lit;
  for (const auto& f : lights) lit.insert(f.node);
  std::vector<Finding> out;
  for (auto& f : kept) {
    if (!lit.contains(f.node)) out.push_back(std::move(f));
  }
  for (auto& f : lights) out.push_back(std::move(f));
  // The highlights were appended after all the losses, so sorting is what brings the two into one
  // order; kind decides between findings of the same move number.
  std::stable_sort(out.begin(), out.end(), [](const Finding& a, const Finding& b) {
    if (a.move_number != b.move_number) return a.move_number < b.move_number;
    return a.kind < b.kind;
  });
  return out;
}

}  // namespace

std::vector<Finding> filtered_findings(const GameLine& line, const Analyses& analyses,
                                       const MoveClasses& classes, const FindingSettings& settings,
                                       const FindingsFilter& filter) {
  // A player value above COLOUR_WHITE is read as COLOUR_EITHER, so an unexpected value widens the
  // list rather than emptying it.
  const std::uint8_t player = filter.player <= COLOUR_WHITE ? filter.player : COLOUR_EITHER;
  switch (filter.kind.tag) {
    case FindingsKindTag::Class:
      return findings_of_class(line, analyses, classes, filter.kind.class_index, player);
    case FindingsKindTag::Mistakes:
      return select_findings(line, analyses, classes, settings, player).kept;
    case FindingsKindTag::Highlights:
      return highlights(line, analyses, classes, settings, player);
    case FindingsKindTag::All:
      break;
  }
  return with_lights(select_findings(line, analyses, classes, settings, player).kept,
                     highlights(line, analyses, classes, settings, player));
}

// The move's highlight and the selection of losses, as report.cpp works them out.
std::optional<Finding> move_highlight(const Analyses& analyses, const MoveClasses& classes,
                                      const FindingSettings& settings, const LineNode& node,
                                      std::uint8_t width, std::uint8_t height);
SelectedFindings select_from(const std::vector<Finding>& candidates, const MoveClasses& classes,
                             const FindingSettings& settings);

// Gives the slot's index back for reuse. The old Finding stays in values_ until it is overwritten
// or the list is cleared. Setting the slot to NONE makes a second release do nothing, so an index
// is not put in free_ twice.
void PlaceFindingList::release(std::uint32_t& slot) {
  if (slot == NONE) return;
  free_.push_back(slot);
  slot = NONE;
}

void PlaceFindingList::resize(std::size_t places) {
  // Dropped places hand back their indices before slots_ shrinks; afterwards nothing would
  // remember which values were theirs.
  for (std::size_t i = places; i < slots_.size(); ++i) release(slots_[i]);
  slots_.resize(places, NONE);
  // With as many free indices as values, no slot refers to a value, so both lists can be emptied
  // and numbering starts again at 0.
  if (free_.size() == values_.size()) {
    values_.clear();
    free_.clear();
  }
}

void PlaceFindingList::clear_to(std::size_t places) {
  slots_.assign(places, NONE);
  values_.clear();
  free_.clear();
}

// The pointer leads into values_: a later set may move or overwrite what it points to, so it
// should not be held across changes.
const Finding* PlaceFindingList::at(std::size_t place) const {
  if (place >= slots_.size() || slots_[place] == NONE) return nullptr;
  return &values_[slots_[place]];
}

// A place past the end is ignored, not added, so the list must be sized first. An empty finding
// clears the place.
void PlaceFindingList::set(std::size_t place, std::optional<Finding> finding) {
  if (place >= slots_.size()) return;
  std::uint32_t& slot = slots_[place];
  if (!finding) {
    release(slot);
    return;
  }
  // A place reuses its own value first, then a freed one, and only then grows values_. With places
  // 0 and 1 filled, clearing 0 frees index 0; filling place 5 takes that index, and values_ still
  // holds two.
  if (slot != NONE) {
    values_[slot] = std::move(*finding);
  } else if (!free_.empty()) {
    slot = free_.back();
    free_.pop_back();
    values_[slot] = std::move(*finding);
  } else {
    // The size before the push is the index the new value will have.
    slot = static_cast<std::uint32_t>(values_.size());
    values_.push_back(std::move(*finding));
  }
}

namespace {
// Both lists are written even when there is no finding, which clears what an earlier reading left
// there. The place must be on the line: it is not checked here, so callers check it.
void find_place(FindingsByPlace& places, const GameLine& line, std::size_t place,
                const Analyses& analyses, const MoveClasses& classes,
                const FindingSettings& settings) {
  const LineNode& node = line.nodes[place];
  places.losses.set(place, node.move
                               ? move_findings(analyses, classes, node, FindingKind::Loss, false, 0)
                               : std::nullopt);
  places.lights.set(
      place, node.move ? move_highlight(analyses, classes, settings, node, line.width, line.height)
                       : std::nullopt);
}

// Copies the findings out, so the stored places can serve the next filter unchanged. They come in
// place order, which is line order.
std::vector<Finding> of_player(const PlaceFindingList& list, std::uint8_t player) {
  std::vector<Finding> out;
  list.each([&](const Finding& f) {
    if (player == COLOUR_EITHER || f.move.colour == player) out.push_back(f);
  });
  return out;
}
}  // namespace

FindingsByPlace findings_by_place(const GameLine& line, const Analyses& analyses,
                                  const MoveClasses& classes, const FindingSettings& settings) {
  FindingsByPlace places;
  // Sized before any place is read, because set ignores places past the end.
  places.losses.clear_to(line.nodes.size());
  places.lights.clear_to(line.nodes.size());
  // A finding needs analyses: without any, every place stays empty (a long line unanalysed is
  // not looked up position by position).
  if (analyses.empty()) return places;
  for (std::size_t i = 0; i < line.nodes.size(); ++i)
    find_place(places, line, i, analyses, classes, settings);
  return places;
}

void refind_places(FindingsByPlace& places, const GameLine& line, const Analyses& analyses,
                   const MoveClasses& classes, const FindingSettings& settings,
                   std::span<const std::size_t> changed) {
  // Fits both lists to the line first. Places not named in `changed` keep their findings, and a
  // place named twice is just read twice into the same slot.
  places.losses.resize(line.nodes.size());
  places.lights.resize(line.nodes.size());
  for (std::size_t i : changed) {
    if (i < line.nodes.size()) find_place(places, line, i, analyses, classes, settings);
  }
}

std::vector<Finding> filtered_findings(const FindingsByPlace& places, const MoveClasses& classes,
                                       const FindingSettings& settings,
                                       const FindingsFilter& filter) {
  const std::uint8_t player = filter.player <= COLOUR_WHITE ? filter.player : COLOUR_EITHER;
  switch (filter.kind.tag) {
    // The class list is taken straight from the stored losses, without select_from, so the
    // settings play no part in it.
    case FindingsKindTag::Class: {
      std::vector<Finding> out;
      for (auto& f : of_player(places.losses, player)) {
        if (f.move_class == static_cast<MoveClass>(filter.kind.class_index))
          out.push_back(std::move(f));
      }
      return out;
    }
    case FindingsKindTag::Mistakes:
      // The player is applied before the selection, so select_from sees only that colour's losses
      // as candidates.
      return select_from(of_player(places.losses, player), classes, settings).kept;
    case FindingsKindTag::Highlights:
      return of_player(places.lights, player);
    case FindingsKindTag::All:
      break;
  }
  return with_lights(select_from(of_player(places.losses, player), classes, settings).kept,
                     of_player(places.lights, player));
}

std::vector<NodeKey> finding_nodes(const std::vector<Finding>& findings) {
  std::vector<NodeKey> out;
  out.reserve(findings.size());
  for (const auto& f : findings) out.push_back(f.node);
  return out;
}

namespace {
// The line indices of the findings, ascending, each once; findings off the line are dropped.
// The line is walked once and each of its nodes looked up among the sorted findings: a table of
// the whole line for every question cost more than the rest of the menus' state together.
std::vector<std::size_t> finding_indices(std::span<const NodeKey> line,
                                         std::span<const NodeKey> findings) {
  std::vector<std::size_t> out;
  if (findings.empty()) return out;
  // Orders keys by index, then version. Sort and search must use the same order, and two keys that
  // share an index but differ in version count as different nodes.
  const auto less = [](const NodeKey& a, const NodeKey& b) {
    return a.index != b.index ? a.index < b.index : a.version < b.version;
  };
  std::vector<NodeKey> sorted(findings.begin(), findings.end());
  std::sort(sorted.begin(), sorted.end(), less);
  out.reserve(std::min(sorted.size(), line.size()));
  // A line passes through a node once, so the indices come out ascending and each once.
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (std::binary_search(sorted.begin(), sorted.end(), line[i], less)) out.push_back(i);
  }
  return out;
}
}  // namespace

// With findings at indices 5 and 9, going forward from 2 gives 4, and from 4 it gives 8, since 5
// is the move about to be played. Going backward from 7 gives 4, and from 5 also 4.
std::optional<std::size_t> finding_target(std::span<const NodeKey> line, std::size_t current,
                                          std::span<const NodeKey> findings, bool forward) {
  if (current >= line.size()) return std::nullopt;
  const auto at = finding_indices(line, findings);
  if (forward) {
    for (std::size_t i : at) {
      // Index 0 has no position before it, so it is passed over; i - 1 would wrap around.
      if (i <= current || i == 0) continue;
      if (i - 1 != current) return i - 1;
    }
    return std::nullopt;
  }
  // The current move is itself a finding: its own position first.
  if (current > 0 && std::binary_search(at.begin(), at.end(), current)) return current - 1;
  // Walked from the end, so the first index below the current one is the nearest.
  for (auto it = at.rbegin(); it != at.rend(); ++it) {
    if (*it<current&& * it> 0) return *it - 1;
  }
  return std::nullopt;
}

FindingsStatus findings_status(std::span<const NodeKey> line, std::optional<std::size_t> current,
                               std::span<const NodeKey> findings) {
  const auto at = finding_indices(line, findings);
  FindingsStatus s;
  // The total is set before the current position is checked, so it is reported even when the board
  // is off the line.
  s.total = at.size();
  if (!current || *current >= line.size()) return s;
  auto place = [&](std::size_t i) -> std::optional<std::size_t> {
    // Gives the 1-based rank of line index i among the findings, or none when i is not one of
    // them: with findings at 5 and 9, index 9 gives 2.
    auto it = std::lower_bound(at.begin(), at.end(), i);
    if (it == at.end() || *it != i) return std::nullopt;
    return static_cast<std::size_t>(it - at.begin()) + 1;
  };
  // The next move is asked first. With findings at 5 and 6 and the board at 5, the answer is the
  // second finding, not the first.
  if (*current + 1 < line.size()) s.at = place(*current + 1);
  if (!s.at) s.at = place(*current);
  return s;
}

std::optional<std::size_t> before_finding(std::span<const NodeKey> line,
                                          std::span<const NodeKey> findings, std::size_t n) {
  const auto at = finding_indices(line, findings);
  // Zero is tested first because n - 1 would wrap around. With findings at 5 and 9, n = 2 gives 8.
  if (n == 0 || n > at.size() || at[n - 1] == 0) return std::nullopt;
  return at[n - 1] - 1;
}

}  // namespace tavro::review
