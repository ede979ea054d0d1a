// What a frame's drawing changed on the screen since the frame before.
//
// The window keeps its last picture in an offscreen buffer and draws again only the rectangles
// whose pixels can differ: those covered by the triangles that are new, gone or drawn otherwise
// (another vertex, index, clip rectangle or texture). A frame that only moves a progress bar
// then costs the rasteriser the bar, not the whole window (under software rendering the whole
// window is several million blended pixels a frame).
//
// The comparison works on plain copies of the toolkit's draw lists (`Vert`, `Cmd`: the layout of
// ImGui's ImDrawVert and the parts of ImDrawCmd that decide the pixels), without the toolkit's
// headers, so it is tested without a display.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace tavro::ui::toolkit::present {

// A vertex as the toolkit draws it: position, texture coordinates, colour.
struct Vert {
  float x = 0;
  float y = 0;
  float u = 0;
  float v = 0;
  std::uint32_t col = 0;
  friend bool operator==(const Vert&, const Vert&) = default;
};

using Index = std::uint16_t;

// One draw command: its clip rectangle (x0, y0, x1, y1 in window points), texture, and its run of
// `elem_count` indices from `idx_offset`, which count from vertex `vtx_offset`. A command with a
// callback draws what the comparison cannot know.
struct Cmd {
  float clip[4] = {0, 0, 0, 0};
  std::uintptr_t texture = 0;
  std::uint32_t vtx_offset = 0;
  std::uint32_t idx_offset = 0;
  std::uint32_t elem_count = 0;
  bool callback = false;
};

// A draw list as the comparison sees it (views into the toolkit's own buffers).
struct ListView {
  std::string_view name;
  std::span<const Vert> verts;
  std::span<const Index> idx;
  std::span<const Cmd> cmds;
};

// A kept copy of a frame's draw lists.
struct List {
  std::string name;
  std::vector<Vert> verts;
  std::vector<Index> idx;
  std::vector<Cmd> cmds;
};

struct Frame {
  int width = 0;  // the framebuffer's pixels; a frame of another size is all new
  int height = 0;
  std::uint64_t textures = 0;  // the texture uploads so far: any upload redraws everything
  std::vector<List> lists;
  bool valid = false;
};

// Texture uploads and updates so far, counted by the toolkit's texture code: a picture whose pixels
// changed under the same texture name is a change the draw lists do not show.
std::uint64_t texture_uploads();
void count_texture_upload();

// A rectangle of framebuffer pixels, top-down rows: [x0, x1) × [y0, y1).
struct Rect {
  int x0 = 0;
  int y0 = 0;
  int x1 = 0;
  int y1 = 0;
  long long area() const { return static_cast<long long>(x1 - x0) * (y1 - y0); }
  bool empty() const { return x1 <= x0 || y1 <= y0; }
  friend bool operator==(const Rect&, const Rect&) = default;
};

// Where two rectangles meet (empty when they do not).
Rect intersect(const Rect& a, const Rect& b);

// At most this many rectangles: more are merged, the pair that grows least first.
inline constexpr std::size_t MAX_RECTS = 6;

// The rectangles to copy to the screen for `rects` (disjoint): pairs whose bounding box holds at
// most `slack` pixels more than the two are copied as that box, the pair that adds least first.
// Each copy costs the window system a round trip: a few more pixels cost less.
std::vector<Rect> copies(std::span<const Rect> rects, long long slack);

// The rectangles of `now` that differ from `before` (empty: nothing to draw), or none when the
// whole frame must be drawn: no kept frame, another size, a texture upload, other lists, a
// callback, or rectangles covering more than half the window.
std::optional<std::vector<Rect>> changed(const Frame& before, int width, int height,
                                         std::uint64_t textures, std::span<const ListView> now);

// `changed`, then `now` kept in `kept` for the next frame: only the lists that changed are copied.
std::optional<std::vector<Rect>> update(Frame& kept, int width, int height, std::uint64_t textures,
                                        std::span<const ListView> now);

// The bytes this thread's comparisons keep from one frame to the next beside the kept copies: the
// triangles of the last change they walked, at most a little more than that change needed. A
// frame that changed nothing, or one drawn whole without a walk (a texture upload, another size),
// leaves next to none.
std::size_t comparison_bytes();

// Keeps `now` in `into` for the next comparison, reusing its buffers.
void keep(Frame& into, int width, int height, std::uint64_t textures,
          std::span<const ListView> now);

// The scissor box the OpenGL renderer makes of a clip rectangle (window points, one pixel a point)
// on a framebuffer `fb_height` pixels high: it truncates the corner and the size, and counts its
// rows from the bottom; as top-down pixel rows, empty when it draws nothing. The clip's corners
// must be within reach of an int.
Rect scissor_of(const float clip[4], int fb_height);

// A clip rectangle as the OpenGL renderer turns it into a scissor box (it truncates the corner and
// the size), cut to `r`: the pixels the command draws inside `r`, in the same clip-rectangle
// terms, so that the renderer draws exactly those. Empty (x1 <= x0) when they do not meet.
void cut_clip(const float clip[4], int fb_height, const Rect& r, float out[4]);

// The triangles of a frame that can draw a pixel inside one rectangle, as one draw list of their
// own: drawn alone, it draws inside the rectangle exactly the pixels the whole frame draws there.
// Triangles keep their order; each command's clip is cut to the rectangle (`cut_clip`). Commands
// count their indices from vertex 0 until 16 bits no longer reach; from there on, from their
// `vtx_offset`.
struct Cut {
  std::vector<Vert> verts;
  std::vector<Index> idx;
  std::vector<Cmd> cmds;
  // Its first shape is an opaque background over all of the rectangle (see below): what the
  // rectangle held before need not be cleared.
  bool covered = false;
};
//
// Given `solid`, the renderer's plain colour (a texture and the texture coordinates of one of its
// white pixels), a rectangle starts at the last command that begins with an opaque convex shape of
// that colour covering the whole rectangle inside its clip (a window's or panel's background, its
// corners rounded or not): nothing drawn before it can show there.
struct PlainColour {
  std::uintptr_t texture = 0;
  float u = 0;
  float v = 0;
};
void cut_lists(std::span<const ListView> lists, int fb_height, const Rect& r, Cut& out,
               const PlainColour* solid = nullptr);
// The first of `lists` whose drawing can show in `r`: the last that begins a command with an
// opaque shape of `solid`'s colour over all of `r` (0 when none does). The cut of a rectangle
// inside `r` from the lists from there on is its cut from them all.
std::size_t hidden_below(std::span<const ListView> lists, int fb_height, const Rect& r,
                         const PlainColour& solid);
// The same for several rectangles in one walk: `out[k]` is the cut of `rects[k]`.
void cut_lists(std::span<const ListView> lists, int fb_height, std::span<const Rect> rects,
               std::vector<Cut>& out, const PlainColour* solid = nullptr);

// The pixels a convex shape covers whole, as one box: its bounding box drawn in evenly until its
// corners are inside, and a sixteenth of a pixel more. None when the shape is not convex or
// covers nothing, or when its bounding box holds fewer than `least` pixels.
std::optional<Rect> inner_box(std::span<const std::array<double, 2>> polygon, double least);

// The rectangles again, cut around the opaque shapes of `solid`'s colour that cover much of one
// but not all of it (a board over part of its area, a chart's background under its bars): a part
// inside such a shape starts at it or later (cut_lists), and what lies under the shape there is
// not drawn. The parts of a rectangle are disjoint and make it up whole; a part is cut again
// around a shape inside it; at most MOST_COVER_PARTS parts in all.
inline constexpr std::size_t MOST_COVER_PARTS = 16;
std::vector<Rect> split_at_covers(std::span<const ListView> lists, int fb_height,
                                  std::span<const Rect> rects, const PlainColour& solid);

}  // namespace tavro::ui::toolkit::present
