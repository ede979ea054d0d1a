#pragma once
// ui/toolkit/kept_run.h: what a run of painting put into a draw list, kept so that a frame whose
// run would paint the same again appends these corners and triangles instead: the same draw list
// byte for byte, so the same pixels, without working the shapes out again. A run is kept only
// while it stayed in one draw command (no change of texture or clip, no new command for want of
// indices), and appended again only into a command of the same texture and clip with the
// toolkit's drawing data (the atlas's coordinates, the tessellation) unchanged.
//
//   const auto start = gui::start_run(list);
//   ...paint the run into `list`...
//   gui::end_run(list, start, run);
//   next frame, nothing it depends on changed:
//   if (!gui::repeat_run(list, run)) ...paint it...
#include <cstddef>
#include <cstdint>
#include <vector>

struct ImDrawList;

namespace tavro::ui::toolkit {

struct KeptRun {
  std::vector<std::byte> vertices;  // the draw list's own corners
  std::vector<std::byte> indices;   // the draw list's own indices, as written
  unsigned corner = 0;              // the index of the run's first corner when it was written
  std::uint64_t state = 0;          // the command and the drawing data it was drawn with
  void* texture = nullptr;          // the texture of its own it draws from, else none
  bool kept = false;
};

// Where a run began in a draw list.
struct RunStart {
  int vertices = 0, indices = 0, commands = 0;
  unsigned corner = 0;
  std::uint64_t state = 0;
  void* texture = nullptr;
};

[[nodiscard]] RunStart start_run(const ImDrawList* list);
// A run of pictures that all draw from one texture: the texture is made the command's before
// the run starts and given back when it ends, so the run stays in one command and is kept.
[[nodiscard]] RunStart start_run(ImDrawList* list, void* texture);
// Keeps what was painted into the list since `start` (or leaves `run` not kept).
void end_run(ImDrawList* list, const RunStart& start, KeptRun& run);
// Appends a kept run again, from its texture when it has one; false (nothing appended) when it
// cannot be: paint it then.
[[nodiscard]] bool repeat_run(ImDrawList* list, const KeptRun& run);

// A run kept with every byte of what it was painted from (Painter::kept): appended again only
// while those bytes are the same.
struct KeptPaint {
  std::vector<std::byte> inputs;
  KeptRun run;
  std::uint64_t repeated = 0;  // frames that appended the run again rather than painting it
};

// Appends each value's bytes to `out`: the inputs a kept run is painted from, one value at a time
// (no padding between them).
template <class... T>
void add_bytes(std::vector<std::byte>& out, const T&... values) {
  (out.insert(out.end(), reinterpret_cast<const std::byte*>(&values),
              reinterpret_cast<const std::byte*>(&values) + sizeof values),
   ...);
}

}  // namespace tavro::ui::toolkit
