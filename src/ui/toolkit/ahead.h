#pragma once
// ui/toolkit/ahead.h: the next frames of one part of the window, drawn ahead of their time. An
// animated figure whose picture follows from its clock alone draws its coming frames at once;
// the host then shows them one after another, each at its time, by putting each in the place of
// the part's drawing in the last frame's draw lists, without laying out the window again, for as
// long as nothing else asks for a frame (input, a repaint, a background job's wake-up). The next
// frame the toolkit draws lets them go.
//
//   painter.push_clip(part);
//   const auto from = painter.list_mark();
//   draw(painter, now);
//   const auto to = painter.list_mark();
//   painter.pop_clip();
//   ...
//   if (ui.draws_ahead() && from && to) {
//     gui::AheadFrames ahead(ui, *from, *to, 33ms);
//     for (int k = 1; k <= 8; ++k) draw(ahead.next_frame(), now + k * 0.033);
//     if (ui.offer_ahead(std::move(ahead))) return;  // the host asks for the frame after them
//   }
//   ui.request_repaint_after(33ms);
//
// The host takes an offer only where the part's drawing has commands of its own and nothing
// drawn after it reaches into its clip rectangle; else it asks for the next frame at the offer's
// interval, as the figure would have.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>

struct ImDrawList;
struct ImDrawData;

namespace tavro::ui::toolkit {

class Context;
class Painter;

// Where a draw list stood at a moment of the frame: its commands, indices and corners so far, and
// the clip rectangle and texture its next triangles get.
struct ListMark {
  const ImDrawList* list = nullptr;
  int commands = 0;
  int indices = 0;
  int corners = 0;
  float clip[4] = {0, 0, 0, 0};
  std::uintptr_t texture = 0;
};

// Where the part's drawing lies in a frame's draw data, as the host found it again.
struct AheadPlace {
  int list = 0;       // the index of its list among the frame's
  int first_cmd = 0;  // its commands: [first_cmd, end_cmd)
  int end_cmd = 0;
};

class AheadFrames {
 public:
  // The frames of the part drawn between the marks `from` (right after the part's clip was
  // pushed) and `to` (before it was popped), `interval` apart.
  AheadFrames(const Context& ui, const ListMark& from, const ListMark& to,
              std::chrono::milliseconds interval);
  ~AheadFrames();
  AheadFrames(AheadFrames&&) noexcept;
  AheadFrames& operator=(AheadFrames&&) noexcept;
  AheadFrames(const AheadFrames&) = delete;
  AheadFrames& operator=(const AheadFrames&) = delete;

  // A painter for the next frame, clipped as the part was; good until the next call.
  Painter& next_frame();
  // The frames drawn so far.
  [[nodiscard]] std::size_t size() const;
  [[nodiscard]] std::chrono::milliseconds interval() const;
  // The part's clip rectangle, in window points (min x, min y, max x, max y).
  [[nodiscard]] const float* clip() const;

  // ---- for the host ----
  // The part's drawing found in `d`: none when its list is not there, its range is no longer
  // what was marked, it shares a command with other drawing, or anything drawn after it (in its
  // list or a later one) reaches into its clip rectangle.
  [[nodiscard]] std::optional<AheadPlace> place(const ImDrawData& d) const;
  // `out` becomes `base` (the list the part was placed in) with the part's drawing replaced by
  // frame `k` (0 = the first drawn ahead). The commands after it count from corners moved on,
  // rather than from indices rewritten.
  void splice(const ImDrawList& base, const AheadPlace& at, std::size_t k, ImDrawList& out) const;

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace tavro::ui::toolkit
