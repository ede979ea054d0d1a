#pragma once
// docking/history.h: undo and redo of layout changes.
// A step is a snapshot of every window's layout taken before a change. A change whose saved form
// is unchanged (maximizing, focus mode, moving a pop-out on the screen) is no step. Steps are
// stamped from a sequence shared with the document's history, so that Undo and Redo can tell
// which history holds the newer step; the stamp source is given by the application.

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "docking/popout.h"

namespace tavro::docking {

struct LayoutSnapshot {
  DockTree main;
  std::vector<PopoutWindow> popouts;
};

LayoutSnapshot snapshot(const Windows& windows);

// Whether two snapshots differ as steps: the main trees' saved forms, and the pop-outs' ids
// and saved forms position by position.
bool same_snapshot_layout(const LayoutSnapshot& a, const LayoutSnapshot& b);

class LayoutHistory {
 public:
  static constexpr std::size_t MAX_UNDO = 100;
  using StampSource = std::function<std::uint64_t()>;

  // Without a source, stamps come from a counter of this history's own (for tests and tools).
  explicit LayoutHistory(StampSource stamps = {});

  // Records `before` as one step when `after` differs from it; false when nothing changed.
  bool record(LayoutSnapshot before, const LayoutSnapshot& after);
  // Takes the newest undo entry; `current` goes onto the redo list with that entry's stamp.
  std::optional<LayoutSnapshot> undo(LayoutSnapshot current);
  std::optional<LayoutSnapshot> redo(LayoutSnapshot current);

  std::size_t undo_size() const { return undo_.size(); }
  std::size_t redo_size() const { return redo_.size(); }
  std::optional<std::uint64_t> newest_undo_stamp() const;
  std::optional<std::uint64_t> newest_redo_stamp() const;
  // Empties the redo list when its newest entry is older than `newest_undo`.
  void trim_redo(std::uint64_t newest_undo);

 private:
  struct Entry {
    LayoutSnapshot snapshot;
    std::uint64_t stamp;
  };
  StampSource stamps_;
  std::uint64_t own_counter_ = 1;
  std::deque<Entry> undo_;
  std::vector<Entry> redo_;
};

// Puts a snapshot taken from the history in place: the main tree and every pop-out that stays
// open keep the view options changed since (same lineage), open pop-outs keep their size and
// place, pop-outs the snapshot lacks are closed, and its others are opened again.
void apply_snapshot(Windows& windows, LayoutSnapshot snapshot);

// What menus learn about the targeted area; none when it is not a live leaf of an open window.
struct AreaContext {
  std::size_t area_count = 0;
  Editor editor;
  int fixed = 2;  // 1: its own half is fixed; 0: not fixed or the sibling's; 2: no parent
  bool zoomed = false;
  bool focus = false;
  bool only_area_of_popout = false;
};
std::optional<AreaContext> area_context(const Windows& windows);
// The targeted area shows a board, or the main window has one.
bool board_available(const Windows& windows);

// Whether Redo can act, from the newest stamps of the document's and the layout's lists: a redo
// entry older than the newest step of either history is stale.
bool can_redo(std::optional<std::uint64_t> document_undo,
              std::optional<std::uint64_t> document_redo, std::optional<std::uint64_t> layout_undo,
              std::optional<std::uint64_t> layout_redo);

}  // namespace tavro::docking
