#pragma once
// ui/toolkit/kept_window.h: what a child window and the child windows begun inside it left in a
// frame, kept so that a later frame in which nothing they show can have changed puts the same
// back instead of drawing them again: every draw list byte for byte (commands, indices, corners,
// clip and texture stacks), each window's place, size, scroll and content size, in the order
// they were begun, so that the frame's draw data and the toolkit's windows are those a frame
// that drew them would leave.
//
// A window is kept only at rest: begun and drawn this frame, nothing of it hovered, held,
// focused for navigation or moved by a scroll still to come, and the span that drew it began no
// other window and drew into no other list. What decides that nothing changed is the caller's.
//
// Not for the widgets and accessibility nodes the span registered (the caller keeps those) nor
// for a top-level window.
//
//   const auto mark = gui::mark_span();                 // before begin_child
//   ...begin_child(id), draw, end_child...
//   ...begin_child, const gui::Id w = gui::current_window(), draw, end_child...
//   if (auto kept = gui::keep_window(mark, w)) ...       // right after end_child
//   next frame, nothing changed, inside begin_child:
//   if (gui::fits(*kept, w)) { gui::begin_kept_children(*kept); end_child; gui::put_back(*kept); }
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/toolkit/context.h"
#include "ui/toolkit/geometry.h"
#include "ui/toolkit/ids.h"

namespace tavro::ui::toolkit {

namespace detail {
struct KeptCorners;  // a list's corners and indices, in the toolkit's own buffers
}

// A draw list's contents: its commands, clip and texture stacks as raw bytes of their own types;
// its corners and indices in buffers of the toolkit's own, lent to the list they are put back
// into (not copied) until the next frame begins.
struct KeptList {
  std::vector<std::byte> commands, clips, textures, header;
  std::shared_ptr<detail::KeptCorners> corners;
  std::size_t corner_count = 0, index_count = 0;
  unsigned corner = 0;  // the index the next corner gets (_VtxCurrentIdx)
  int flags = 0;
  float fringe = 1.0F;
  std::uint64_t tag = 0;  // these bytes' own number, never given to other bytes
};

// One window of a kept tree.
struct KeptWindow {
  std::string name;  // the toolkit's own name of the window (its id follows from it)
  Id id = 0;
  int flags = 0;
  Rect outer, clip, inner_clip;  // as begun: to check that a window begun again lies the same
  Vec2 size_full, padding;
  float border = 0, rounding = 0;
  // What the next frame reads of this one.
  Vec2 content, content_ideal, scroll, scroll_max, cursor_start, cursor_max, ideal_max;
  Vec2 scrollbar_sizes;
  bool scrollbar_x = false, scrollbar_y = false, nav_has_scroll = false;
  int nav_layers = 0, nav_layers_next = 0;
  KeptList list;
  std::vector<KeptWindow> children;  // in the order they were begun
};

// What the frame had begun and drawn outside the current window before a span.
struct SpanMark {
  int windows_begun = 0;
  int outside_commands = 0, outside_vertices = 0;  // the current window's and the screen's lists
};

[[nodiscard]] SpanMark mark_span();
// The toolkit's id of the window being drawn into (what the functions below take).
[[nodiscard]] Id current_window();
// Right after the child window `id` (a child of the current window) ended: its tree, when it
// rests and the span since `mark` touched nothing else; none otherwise.
[[nodiscard]] std::optional<KeptWindow> keep_window(const SpanMark& mark, Id id);
// The same answer without keeping anything.
[[nodiscard]] bool window_rests(const SpanMark& mark, Id id);
// Inside the child window `id` just begun: whether it lies, scrolls and clips as `kept` did, so
// that putting `kept` back is exact.
[[nodiscard]] bool fits(const KeptWindow& kept, Id id);
// Begins and ends the kept child windows inside the current window (which is kept's own) as
// they were begun, empty.
void begin_kept_children(const KeptWindow& kept);
// After the kept window ended again: puts back every list and what the next frame reads. False
// when a window of the tree was not found as it was begun (its lists are then left as drawn).
bool put_back(const KeptWindow& kept);
// The frames asked for before a span, held aside while it draws (hold_repaints) and put back
// after it with what it asked for itself (release_repaints: whether it asked for any, a paced one
// too).
struct HeldRepaints {
  std::optional<std::chrono::steady_clock::time_point> at;
  bool paced = false;
};
[[nodiscard]] HeldRepaints hold_repaints(Context& ui);
[[nodiscard]] bool release_repaints(Context& ui, const HeldRepaints& held);

// A number never given to any bytes before, for a copy of a draw list's bytes to be known by.
[[nodiscard]] std::uint64_t new_source_tag();

// The tag of the kept bytes put back this frame into `draw_list` (the toolkit's list) when it
// still holds just those (as many corners and indices), so that what compares it with the frame
// before need not read it; 0 otherwise.
[[nodiscard]] std::uint64_t put_back_source(const void* draw_list, std::size_t corners,
                                            std::size_t indices);

// The pointer as the toolkit has it this frame: where (none off the window), the buttons held
// (a bit each), whether the wheel turned or text was typed, and whether a widget is held.
struct PointerFacts {
  std::optional<Vec2> position;
  unsigned held = 0;
  bool wheel = false;
  bool typed = false;
  bool item_active = false;  // a widget of any window is held
};
[[nodiscard]] PointerFacts pointer_facts();

// The pointer surfaces (pointer.h) marked so far in this pass, and those marked since a count.
[[nodiscard]] std::size_t pointer_surface_count(const Context& ui);
[[nodiscard]] std::vector<Id> pointer_surfaces_since(const Context& ui, std::size_t count);

// The corners and indices a tree holds (what keeping it costs, in its lists' sizes).
[[nodiscard]] std::size_t kept_bytes(const KeptWindow& kept);

}  // namespace tavro::ui::toolkit
