/*
 * Records frames of one part of a draw list ahead of time and later puts one of them in that
 * part's place. The two marks given to the constructor bound the part, and next_frame() hands out
 * a painter for each recorded frame. place() then checks the finished draw data and finds the
 * part's commands, and splice() builds a copy of the list with frame k in their stead. splice()
 * does not repeat those checks, so it needs a result of place() for the same list.
 */
#include "ui/toolkit/ahead.h"

#include <imgui.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "ui/toolkit/painter.h"

namespace tavro::ui::toolkit {

// The lists are held by pointer, so they keep their addresses when the vector grows. The painter
// draws into the newest one and, declared last, is destroyed before them.
struct AheadFrames::Impl {
  const Context* ui = nullptr;
  ListMark from, to;
  std::chrono::milliseconds interval{0};
  ImDrawListFlags flags = 0;
  float fringe = 1.0F;
  std::vector<std::unique_ptr<ImDrawList>> frames;
  std::unique_ptr<DrawListPainter> painter;
};

AheadFrames::AheadFrames(const Context& ui, const ListMark& from, const ListMark& to,
                         std::chrono::milliseconds interval)
    : impl_(std::make_unique<Impl>()) {
  // Only the address is kept, so the context must outlive the calls to next_frame().
  impl_->ui = &ui;
  impl_->from = from;
  impl_->to = to;
  impl_->interval = interval;
  if (from.list != nullptr) {
    impl_->flags = from.list->Flags;
    impl_->fringe = from.list->_FringeScale;
  }
}

// The destructor and the moves are defined here because unique_ptr needs the complete Impl to
// delete it.
AheadFrames::~AheadFrames() = default;
AheadFrames::AheadFrames(AheadFrames&&) noexcept = default;
AheadFrames& AheadFrames::operator=(AheadFrames&&) noexcept = default;

Painter& AheadFrames::next_frame() {
  Impl& m = *impl_;
  auto list = std::make_unique<ImDrawList>(ImGui::GetDrawListSharedData());
  list->_ResetForNewFrame();
  // The new list takes over the flags, fringe, texture and clip of the marked one, so that the
  // frame is drawn under the same conditions as the part it replaces.
  list->Flags = m.flags;
  list->_FringeScale = m.fringe;
  list->PushTextureID(reinterpret_cast<ImTextureID>(m.from.texture));
  list->PushClipRect({m.from.clip[0], m.from.clip[1]}, {m.from.clip[2], m.from.clip[3]}, false);
  // This destroys the painter of the call before, so a reference returned earlier must not be used
  // any more.
  m.painter = std::make_unique<DrawListPainter>(list.get(), *m.ui);
  m.frames.push_back(std::move(list));
  return *m.painter;
}

std::size_t AheadFrames::size() const { return impl_->frames.size(); }
std::chrono::milliseconds AheadFrames::interval() const { return impl_->interval; }
const float* AheadFrames::clip() const { return impl_->from.clip; }

namespace {

// Whether any triangle of the commands `[from, cmds.Size)` of `l` covers part of `r` inside its
// clip rectangle (a callback might draw anything: it counts as covering).
bool reaches(const ImDrawList& l, int from, const ImVec4& r) {
  for (int c = from; c < l.CmdBuffer.Size; ++c) {
    const ImDrawCmd& cmd = l.CmdBuffer[c];
    if (cmd.UserCallback != nullptr) return true;
    if (cmd.ElemCount == 0) continue;
    const float x0 = std::max(cmd.ClipRect.x, r.x);
    const float y0 = std::max(cmd.ClipRect.y, r.y);
    const float x1 = std::min(cmd.ClipRect.z, r.z);
    const float y1 = std::min(cmd.ClipRect.w, r.w);
    if (!(x0 < x1 && y0 < y1)) continue;
    const unsigned end =
        std::min<unsigned>(cmd.IdxOffset + cmd.ElemCount, static_cast<unsigned>(l.IdxBuffer.Size));
    for (unsigned i = cmd.IdxOffset; i + 3 <= end; i += 3) {
      float lo_x = FLT_MAX, lo_y = FLT_MAX, hi_x = -FLT_MAX, hi_y = -FLT_MAX;
      for (unsigned k = 0; k < 3; ++k) {
        const std::size_t v = std::size_t{cmd.VtxOffset} + l.IdxBuffer[static_cast<int>(i + k)];
        // The index counts from the command's VtxOffset. One that points past the corners cannot
        // be judged, so it counts as covering.
        if (v >= static_cast<std::size_t>(l.VtxBuffer.Size)) return true;
        const ImVec2 p = l.VtxBuffer[static_cast<int>(v)].pos;
        lo_x = std::min(lo_x, p.x);
        lo_y = std::min(lo_y, p.y);
        hi_x = std::max(hi_x, p.x);
        hi_y = std::max(hi_y, p.y);
      }
      // The test uses the triangle's bounding box, so it may report a cover where only the box
      // overlaps, but it does not miss a real one. Boxes that merely share an edge do not count.
      if (std::max(lo_x, x0) < std::min(hi_x, x1) && std::max(lo_y, y0) < std::min(hi_y, y1))
        return true;
    }
  }
  return false;
}

}  // namespace

std::optional<AheadPlace> AheadFrames::place(const ImDrawData& d) const {
  const Impl& m = *impl_;
  if (m.from.list == nullptr || m.to.list != m.from.list || m.frames.empty()) return std::nullopt;
  int at = -1;
  for (int i = 0; i < d.CmdListsCount; ++i) {
    if (d.CmdLists[i] == m.from.list) at = i;
  }
  if (at < 0) return std::nullopt;
  const ImDrawList& l = *d.CmdLists[at];
  const int i0 = m.from.indices;
  const int i1 = m.to.indices;
  if (i0 < 0 || i1 < i0 || i1 > l.IdxBuffer.Size || m.from.corners < 0 ||
      m.to.corners < m.from.corners || m.to.corners > l.VtxBuffer.Size)
    return std::nullopt;
  // The part's first command is the one its clip began, with none of what came before in it.
  const int first = m.from.commands - 1;
  // A command that began before i0 would also hold triangles drawn ahead of the part, and splice()
  // would drop them with it.
  if (first < 0 || first >= l.CmdBuffer.Size ||
      l.CmdBuffer[first].IdxOffset != static_cast<unsigned>(i0))
    return std::nullopt;
  int end = first;
  // Takes the commands up to i1. With the part at 300 to 900, commands of 400 indices at 300 and
  // 200 at 700 fit exactly; 260 at 700 would end at 960, in what was drawn later, and there is no
  // place.
  while (end < l.CmdBuffer.Size && l.CmdBuffer[end].IdxOffset < static_cast<unsigned>(i1)) {
    const ImDrawCmd& c = l.CmdBuffer[end];
    if (c.UserCallback != nullptr || c.IdxOffset + c.ElemCount > static_cast<unsigned>(i1))
      return std::nullopt;
    ++end;
  }
  const ImVec4 clip{m.from.clip[0], m.from.clip[1], m.from.clip[2], m.from.clip[3]};
  // What is drawn after the part lies over it: the rest of this list, then each later list. Any of
  // it reaching the clip rectangle rules the place out.
  if (reaches(l, end, clip)) return std::nullopt;
  for (int i = at + 1; i < d.CmdListsCount; ++i) {
    if (reaches(*d.CmdLists[i], 0, clip)) return std::nullopt;
  }
  return AheadPlace{at, first, end};
}

// Writes each buffer as the base before the part, the frame, then the base after it. `out` must be
// a different list from `base`, which is still read after `out` has been resized.
void AheadFrames::splice(const ImDrawList& base, const AheadPlace& at, std::size_t k,
                         ImDrawList& out) const {
  const Impl& m = *impl_;
  const ImDrawList& f = *m.frames.at(k);
  const int i0 = m.from.indices;
  const int i1 = m.to.indices;
  const int v0 = m.from.corners;
  const int v1 = m.to.corners;
  // The frame's corners take at least the room the part's took: the commands after it then
  // count from corners moved on, never back.
  const int corners = std::max(f.VtxBuffer.Size, v1 - v0);
  // For a part of 100 corners, a frame of 130 moves the later ones by 30. A frame of 80 moves them
  // by 0 and leaves 20 unused corners, which are zeroed below.
  const auto moved = static_cast<unsigned>(corners - (v1 - v0));
  const int indices = f.IdxBuffer.Size;

  out.VtxBuffer.resize(base.VtxBuffer.Size + static_cast<int>(moved));
  ImDrawVert* vd = out.VtxBuffer.Data;
  std::memcpy(vd, base.VtxBuffer.Data, sizeof(ImDrawVert) * static_cast<std::size_t>(v0));
  std::memcpy(vd + v0, f.VtxBuffer.Data,
              sizeof(ImDrawVert) * static_cast<std::size_t>(f.VtxBuffer.Size));
  if (corners > f.VtxBuffer.Size)
    std::memset(static_cast<void*>(vd + v0 + f.VtxBuffer.Size), 0,
                sizeof(ImDrawVert) * static_cast<std::size_t>(corners - f.VtxBuffer.Size));
  std::memcpy(vd + v0 + corners, base.VtxBuffer.Data + v1,
              sizeof(ImDrawVert) * static_cast<std::size_t>(base.VtxBuffer.Size - v1));

  // Indices need no padding: from 1200, with a part of 600 and a frame of 450, 1050 remain.
  out.IdxBuffer.resize(base.IdxBuffer.Size - (i1 - i0) + indices);
  ImDrawIdx* id = out.IdxBuffer.Data;
  std::memcpy(id, base.IdxBuffer.Data, sizeof(ImDrawIdx) * static_cast<std::size_t>(i0));
  std::memcpy(id + i0, f.IdxBuffer.Data, sizeof(ImDrawIdx) * static_cast<std::size_t>(indices));
  std::memcpy(id + i0 + indices, base.IdxBuffer.Data + i1,
              sizeof(ImDrawIdx) * static_cast<std::size_t>(base.IdxBuffer.Size - i1));

  out.CmdBuffer.resize(0);
  out.CmdBuffer.reserve(base.CmdBuffer.Size + f.CmdBuffer.Size);
  for (int c = 0; c < at.first_cmd; ++c) out.CmdBuffer.push_back(base.CmdBuffer[c]);
  for (const ImDrawCmd& c : f.CmdBuffer) {
    // ImGui can leave an empty command at the end of a list; it draws nothing and is left out.
    if (c.ElemCount == 0) continue;
    ImDrawCmd moved_cmd = c;
    // The frame was recorded in a list of its own, so its offsets count from 0 and are moved to
    // where its data now starts.
    moved_cmd.IdxOffset += static_cast<unsigned>(i0);
    moved_cmd.VtxOffset += static_cast<unsigned>(v0);
    out.CmdBuffer.push_back(moved_cmd);
  }
  for (int c = at.end_cmd; c < base.CmdBuffer.Size; ++c) {
    ImDrawCmd later = base.CmdBuffer[c];
    // The sum is done in int because the shift may be negative: 900 - 600 + 450 = 750. The indices
    // themselves stay as they are, since raising VtxOffset moves the corners they count from.
    later.IdxOffset =
        static_cast<unsigned>(static_cast<int>(later.IdxOffset) - (i1 - i0) + indices);
    later.VtxOffset += moved;
    out.CmdBuffer.push_back(later);
  }
  out.Flags = base.Flags;
  out._OwnerName = base._OwnerName;
}

}  // namespace tavro::ui::toolkit
