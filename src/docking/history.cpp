#include "docking/history.h"

#include <algorithm>

#include "docking/layout_json.h"

namespace tavro::docking {

LayoutSnapshot snapshot(const Windows& windows) {
  return LayoutSnapshot{windows.main_tree(), windows.popouts()};
}

bool same_snapshot_layout(const LayoutSnapshot& a, const LayoutSnapshot& b) {
  if (!same_layout(a.main, b.main) || a.popouts.size() != b.popouts.size()) return false;
  for (std::size_t i = 0; i < a.popouts.size(); ++i)
    if (a.popouts[i].id != b.popouts[i].id || !same_layout(a.popouts[i].tree, b.popouts[i].tree))
      return false;
  return true;
}

LayoutHistory::LayoutHistory(StampSource stamps) : stamps_(std::move(stamps)) {}

bool LayoutHistory::record(LayoutSnapshot before, const LayoutSnapshot& after) {
  if (same_snapshot_layout(before, after)) return false;
  redo_.clear();
  const bool full = undo_.size() >= MAX_UNDO;
  undo_.push_back(Entry{std::move(before), stamps_ ? stamps_() : own_counter_++});
  if (full) undo_.pop_front();
  return true;
}

std::optional<LayoutSnapshot> LayoutHistory::undo(LayoutSnapshot current) {
  if (undo_.empty()) return std::nullopt;
  Entry e = std::move(undo_.back());
  undo_.pop_back();
  redo_.push_back(Entry{std::move(current), e.stamp});
  return std::move(e.snapshot);
}

std::optional<LayoutSnapshot> LayoutHistory::redo(LayoutSnapshot current) {
  if (redo_.empty()) return std::nullopt;
  Entry e = std::move(redo_.back());
  redo_.pop_back();
  undo_.push_back(Entry{std::move(current), e.stamp});  // no limit applied here
  return std::move(e.snapshot);
}

std::optional<std::uint64_t> LayoutHistory::newest_undo_stamp() const {
  if (undo_.empty()) return std::nullopt;
  return undo_.back().stamp;
}

std::optional<std::uint64_t> LayoutHistory::newest_redo_stamp() const {
  if (redo_.empty()) return std::nullopt;
  return redo_.back().stamp;
}

void LayoutHistory::trim_redo(std::uint64_t newest_undo) {
  if (!redo_.empty() && redo_.back().stamp < newest_undo) redo_.clear();
}

bool can_redo(std::optional<std::uint64_t> document_undo,
              std::optional<std::uint64_t> document_redo, std::optional<std::uint64_t> layout_undo,
              std::optional<std::uint64_t> layout_redo) {
  if (!document_undo && !layout_undo) return document_redo.has_value() || layout_redo.has_value();
  const std::uint64_t u = std::max(document_undo.value_or(0), layout_undo.value_or(0));
  return (document_redo && *document_redo >= u) || (layout_redo && *layout_redo >= u);
}

}  // namespace tavro::docking
