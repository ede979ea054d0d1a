/*
 * Keeps copies of whole layouts on an undo and a redo list, and puts a chosen copy back into the
 * live windows. The history never touches the windows: a caller passes the current snapshot to
 * undo or redo and hands the answer to apply_snapshot. Each step keeps its stamp while it moves
 * between the lists, which is what lets can_redo compare it with the document's steps.
 */
#include "docking/history.h"

#include <algorithm>

#include "docking/layout_json.h"

namespace tavro::docking {

LayoutSnapshot snapshot(const Windows& windows) {
  return LayoutSnapshot{windows.main_tree(), windows.popouts()};
}

bool same_snapshot_layout(const LayoutSnapshot& a, const LayoutSnapshot& b) {
  if (!same_layout(a.main, b.main) || a.popouts.size() != b.popouts.size()) return false;
  // Pop-outs are compared by position, so the same ones in another order count as a change. Their
  // place and size are not compared.
  for (std::size_t i = 0; i < a.popouts.size(); ++i)
    if (a.popouts[i].id != b.popouts[i].id || !same_layout(a.popouts[i].tree, b.popouts[i].tree))
      return false;
  return true;
}

LayoutHistory::LayoutHistory(StampSource stamps) : stamps_(std::move(stamps)) {}

bool LayoutHistory::record(LayoutSnapshot before, const LayoutSnapshot& after) {
  if (same_snapshot_layout(before, after)) return false;
  // A new change starts another branch, which the undone steps no longer fit.
  redo_.clear();
  const bool full = undo_.size() >= MAX_UNDO;
  // The stamp is drawn only after the comparison above, so a call that changed nothing uses none
  // up.
  undo_.push_back(Entry{std::move(before), stamps_ ? stamps_() : own_counter_++});
  if (full) undo_.pop_front();
  return true;
}

std::optional<LayoutSnapshot> LayoutHistory::undo(LayoutSnapshot current) {
  if (undo_.empty()) return std::nullopt;
  Entry e = std::move(undo_.back());
  undo_.pop_back();
  // The stamp goes along with the step, so its place among the document's steps is kept.
  redo_.push_back(Entry{std::move(current), e.stamp});
  return std::move(e.snapshot);
}

std::optional<LayoutSnapshot> LayoutHistory::redo(LayoutSnapshot current) {
  if (redo_.empty()) return std::nullopt;
  Entry e = std::move(redo_.back());
  redo_.pop_back();
  // None is needed: record empties the redo list, so both lists together never hold more than
  // MAX_UNDO steps.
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

void apply_snapshot(Windows& windows, LayoutSnapshot snapshot) {
  // View options must be taken over before the next line replaces the live tree they come from.
  snapshot.main.adopt_view_state(windows.main_tree());
  windows.main_tree() = std::move(snapshot.main);
  // The ids are gathered first because closing a pop-out changes the list this loop walks.
  std::vector<std::uint64_t> to_close;
  for (const PopoutWindow& open : windows.popouts()) {
    const bool kept = std::any_of(snapshot.popouts.begin(), snapshot.popouts.end(),
                                  [&](const PopoutWindow& p) { return p.id == open.id; });
    if (!kept) to_close.push_back(open.id);
  }
  for (std::uint64_t id : to_close) windows.close_popout(id);
  std::vector<PopoutWindow> next;
  for (PopoutWindow& p : snapshot.popouts) {
    // A pop-out still open passes its present place and size to the copy; one to be reopened keeps
    // those of the snapshot.
    if (const PopoutWindow* open = windows.popout(p.id)) {
      p.tree.adopt_view_state(open->tree);
      p.x = open->x;
      p.y = open->y;
      p.width = open->width;
      p.height = open->height;
    }
    next.push_back(std::move(p));
  }
  // The snapshot's order is restored too, as same_snapshot_layout compares by position.
  windows.popouts() = std::move(next);
}

std::optional<AreaContext> area_context(const Windows& windows) {
  if (!windows.targeted) return std::nullopt;
  const DockTree* tree = windows.tree_of(windows.targeted->window);
  const AreaKey key = windows.targeted->key;
  if (!tree || !tree->is_leaf(key)) return std::nullopt;
  AreaContext c;
  c.area_count = tree->leaf_count();
  c.editor = tree->leaf(key)->editor;
  if (auto p = tree->parent_side(key)) {
    const SplitNode* s = tree->split(p->first);
    c.fixed = s->fixed && s->fixed->half == p->second ? 1 : 0;
  }
  c.zoomed = tree->zoomed() == key;
  c.focus = c.zoomed && tree->focus();
  c.only_area_of_popout = !windows.targeted->window.is_main() && c.area_count == 1;
  return c;
}

// A targeted board counts in a pop-out as well; without one, only the main window is searched.
bool board_available(const Windows& windows) {
  if (windows.targeted) {
    const AreaView* a = windows.area(*windows.targeted);
    if (a && a->editor.kind == EditorKind::board) return true;
  }
  return windows.main_tree().find_editor(Editor::of(EditorKind::board)).has_value();
}

bool can_redo(std::optional<std::uint64_t> document_undo,
              std::optional<std::uint64_t> document_redo, std::optional<std::uint64_t> layout_undo,
              std::optional<std::uint64_t> layout_redo) {
  if (!document_undo && !layout_undo) return document_redo.has_value() || layout_redo.has_value();
  // A missing stamp counts as 0. With a document undo of 7 and a layout undo of 5, a layout redo
  // stamped 6 is stale and one stamped 8 can act.
  const std::uint64_t u = std::max(document_undo.value_or(0), layout_undo.value_or(0));
  return (document_redo && *document_redo >= u) || (layout_redo && *layout_redo >= u);
}

}  // namespace tavro::docking
