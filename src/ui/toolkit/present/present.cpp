#include "ui/toolkit/present/present.h"

#include <GL/gl.h>
#include <SDL.h>
#include <imgui.h>
#include <imgui_impl_opengl3.h>
#include <imgui_internal.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <iterator>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/log.h"
#include "ui/toolkit/present/damage.h"
#include "ui/toolkit/present/overdraw.h"
#include "ui/toolkit/present/rect_present.h"

namespace tavro::ui::toolkit::present {
namespace {

constexpr const char* PRESENT_TARGET = "tavro_ui::present";

static_assert(sizeof(Vert) == sizeof(ImDrawVert));
static_assert(offsetof(ImDrawVert, pos) == offsetof(Vert, x));
static_assert(offsetof(ImDrawVert, uv) == offsetof(Vert, u));
static_assert(offsetof(ImDrawVert, col) == offsetof(Vert, col));
static_assert(sizeof(ImDrawIdx) == sizeof(Index));

// The framebuffer entry points of OpenGL 3, looked up once; none when the driver lacks one.
struct FramebufferCalls {
  PFNGLGENFRAMEBUFFERSPROC gen = nullptr;
  PFNGLDELETEFRAMEBUFFERSPROC del = nullptr;
  PFNGLBINDFRAMEBUFFERPROC bind = nullptr;
  PFNGLFRAMEBUFFERTEXTURE2DPROC attach = nullptr;
  PFNGLCHECKFRAMEBUFFERSTATUSPROC status = nullptr;
  PFNGLBLITFRAMEBUFFERPROC blit = nullptr;
  [[nodiscard]] bool ok() const { return gen && del && bind && attach && status && blit; }
};

FramebufferCalls load_framebuffer_calls() {
  FramebufferCalls f;
  f.gen = reinterpret_cast<PFNGLGENFRAMEBUFFERSPROC>(SDL_GL_GetProcAddress("glGenFramebuffers"));
  f.del =
      reinterpret_cast<PFNGLDELETEFRAMEBUFFERSPROC>(SDL_GL_GetProcAddress("glDeleteFramebuffers"));
  f.bind = reinterpret_cast<PFNGLBINDFRAMEBUFFERPROC>(SDL_GL_GetProcAddress("glBindFramebuffer"));
  f.attach = reinterpret_cast<PFNGLFRAMEBUFFERTEXTURE2DPROC>(
      SDL_GL_GetProcAddress("glFramebufferTexture2D"));
  f.status = reinterpret_cast<PFNGLCHECKFRAMEBUFFERSTATUSPROC>(
      SDL_GL_GetProcAddress("glCheckFramebufferStatus"));
  f.blit = reinterpret_cast<PFNGLBLITFRAMEBUFFERPROC>(SDL_GL_GetProcAddress("glBlitFramebuffer"));
  return f;
}

// What every window shares: the entry points, whether the driver draws with the processor (Mesa's
// llvmpipe and softpipe), whether it gave no offscreen buffer. Asked on the first frame, on the
// one OpenGL context the windows share.
struct Driver {
  FramebufferCalls calls;
  bool software = false;
  bool no_offscreen = false;
};

Driver& driver() {
  static Driver d = [] {
    Driver made;
    made.calls = load_framebuffer_calls();
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string_view r = name != nullptr ? name : "";
    made.software = r.find("llvmpipe") != std::string_view::npos ||
                    r.find("softpipe") != std::string_view::npos;
    base::log::debug(PRESENT_TARGET,
                     made.software ? "frames drawn again where they changed: software drawing"
                                   : "frames drawn whole: the driver is a graphics card's",
                     {base::log::field("renderer", std::string(r))});
    return made;
  }();
  return d;
}

// The colour a window is cleared with, opaque, as the toolkit packs colours.
ImU32 packed_clear_colour() {
  const auto& bg = ImGui::GetStyle().Colors[ImGuiCol_WindowBg];
  return ImGui::ColorConvertFloat4ToU32({bg.x, bg.y, bg.z, 1.0F});
}

// The toolkit's plain colour: its atlas at the white pixel.
PlainColour plain_colour() {
  const ImVec2 white = ImGui::GetDrawListSharedData()->TexUvWhitePixel;
  return {reinterpret_cast<std::uintptr_t>(ImGui::GetIO().Fonts->TexID), white.x, white.y};
}

// The frame's draw lists as the comparison sees them: views into its buffers, with their commands
// copied into `cmds`.
void view_lists(const ImDrawData& d, std::vector<ListView>& lists,
                std::vector<std::vector<Cmd>>& cmds) {
  lists.resize(static_cast<std::size_t>(d.CmdListsCount));
  cmds.resize(lists.size());
  for (int i = 0; i < d.CmdListsCount; ++i) {
    const ImDrawList* l = d.CmdLists[i];
    auto& of_list = cmds[static_cast<std::size_t>(i)];
    of_list.resize(static_cast<std::size_t>(l->CmdBuffer.Size));
    for (int c = 0; c < l->CmdBuffer.Size; ++c) {
      const ImDrawCmd& from = l->CmdBuffer[c];
      Cmd& to = of_list[static_cast<std::size_t>(c)];
      std::memcpy(to.clip, &from.ClipRect, sizeof to.clip);
      to.texture = reinterpret_cast<std::uintptr_t>(from.TextureId);
      to.vtx_offset = from.VtxOffset;
      to.idx_offset = from.IdxOffset;
      to.elem_count = from.ElemCount;
      to.callback = from.UserCallback != nullptr;
    }
    const auto corners = static_cast<std::size_t>(l->VtxBuffer.Size);
    const auto indices = static_cast<std::size_t>(l->IdxBuffer.Size);
    lists[static_cast<std::size_t>(i)] =
        ListView{l->_OwnerName != nullptr ? std::string_view(l->_OwnerName) : std::string_view(),
                 {reinterpret_cast<const Vert*>(l->VtxBuffer.Data), corners},
                 {l->IdxBuffer.Data, indices},
                 of_list};
  }
}

// Renders the list `l` alone, at the frame's place and scale.
void render_alone(const ImDrawData& d, ImDrawList& l) {
  ImDrawList* one = &l;
  ImDrawData part = d;
  part.CmdLists = &one;
  part.CmdListsCount = 1;
  part.TotalVtxCount = l.VtxBuffer.Size;
  part.TotalIdxCount = l.IdxBuffer.Size;
  ImGui_ImplOpenGL3_RenderDrawData(&part);
}

// A cut's command as the renderer takes it, for a cut whose vertices and indices start at `vtx`
// and `idx` in the list it is drawn from.
ImDrawCmd draw_cmd(const Cmd& from, std::size_t vtx, std::size_t idx) {
  ImDrawCmd to;
  to.ClipRect = {from.clip[0], from.clip[1], from.clip[2], from.clip[3]};
  to.TextureId = reinterpret_cast<ImTextureID>(from.texture);
  to.VtxOffset = from.vtx_offset + static_cast<unsigned>(vtx);
  to.IdxOffset = from.idx_offset + static_cast<unsigned>(idx);
  to.ElemCount = from.elem_count;
  return to;
}

// The corners and indices of the quad that clears a rectangle.
constexpr std::size_t QUAD_VERTS = 4;
constexpr std::size_t QUAD_INDICES = 6;

// The cut's indices and vertices its commands before the first that counts from a later vertex
// hold: those that count from its first vertex.
struct FirstRun {
  std::size_t indices = 0, verts = 0;
};
FirstRun first_run(const Cut& cut) {
  for (const Cmd& c : cut.cmds) {
    if (c.vtx_offset != 0) return {c.idx_offset, c.vtx_offset};
  }
  return {cut.idx.size(), cut.verts.size()};
}

// Whether the cut's first command draws with the atlas in all of the rectangle from its first
// vertex, with room in the indices of its first run for the four corners of the quad that clears
// the rectangle before it: the quad's command then draws it too.
bool joins_clear(const Cut& cut, const Rect& r, ImTextureID atlas, const FirstRun& run) {
  if (cut.cmds.empty()) return false;
  const Cmd& first = cut.cmds[0];
  const float box[4] = {static_cast<float>(r.x0), static_cast<float>(r.y0),
                        static_cast<float>(r.x1), static_cast<float>(r.y1)};
  return !first.callback && first.texture == reinterpret_cast<std::uintptr_t>(atlas) &&
         first.vtx_offset == 0 && first.idx_offset == 0 &&
         std::equal(box, box + 4, std::begin(first.clip)) &&
         run.verts + QUAD_VERTS <= std::size_t{std::numeric_limits<ImDrawIdx>::max()} + 1;
}

// Lends a cut's vertices and indices to the draw list that hands them to the renderer, for one
// draw: the renderer reads them where they are, and the list holds no copy of its own (a cut of a
// large change is megabytes, which the list would keep for the rest of the run).
class LentCut {
 public:
  LentCut(ImDrawList& list, Cut& cut) : list_(list) {
    lend(list_.VtxBuffer, reinterpret_cast<ImDrawVert*>(cut.verts.data()), cut.verts.size());
    lend(list_.IdxBuffer, cut.idx.data(), cut.idx.size());
  }
  ~LentCut() {
    lend(list_.VtxBuffer, static_cast<ImDrawVert*>(nullptr), 0);
    lend(list_.IdxBuffer, static_cast<ImDrawIdx*>(nullptr), 0);
  }
  LentCut(const LentCut&) = delete;
  LentCut& operator=(const LentCut&) = delete;

 private:
  template <typename T>
  static void lend(ImVector<T>& v, T* data, std::size_t n) {
    v.Data = data;
    v.Size = static_cast<int>(n);
    v.Capacity = v.Size;
  }
  ImDrawList& list_;
};

// Draws each split command as its runs of triangles, each in its own clip rectangle or in each of
// the run's instead, and each run of commands that share a clip as one command.
void rebuild_commands(ImDrawData& d, std::span<const ClipSplit> splits,
                      std::span<const SharedClip> shared) {
  std::size_t s = 0;
  std::size_t r = 0;
  while (s < splits.size() || r < shared.size()) {
    const std::size_t list = std::min(s < splits.size() ? splits[s].list : SIZE_MAX,
                                      r < shared.size() ? shared[r].list : SIZE_MAX);
    ImDrawList& l = *d.CmdLists[list];
    ImVector<ImDrawCmd> cmds;
    cmds.reserve(l.CmdBuffer.Size);
    for (int ci = 0; ci < l.CmdBuffer.Size; ++ci) {
      const ImDrawCmd& c = l.CmdBuffer[ci];
      const auto at = static_cast<std::size_t>(ci);
      if (s < splits.size() && splits[s].list == list && splits[s].cmd == at) {
        for (const ClipPart& part : splits[s].parts) {
          ImDrawCmd run = c;
          run.IdxOffset = part.idx_offset;
          run.ElemCount = part.elem_count;
          if (part.own_clip) cmds.push_back(run);
          for (const auto& clip : part.clips) {
            run.ClipRect = {clip[0], clip[1], clip[2], clip[3]};
            cmds.push_back(run);
          }
        }
        ++s;
      } else if (r < shared.size() && shared[r].list == list && shared[r].first == at &&
                 at + shared[r].count <= static_cast<std::size_t>(l.CmdBuffer.Size)) {
        ImDrawCmd one = c;
        const ImDrawCmd& last = l.CmdBuffer[static_cast<int>(at + shared[r].count - 1)];
        one.ElemCount = last.IdxOffset + last.ElemCount - c.IdxOffset;
        one.ClipRect = {shared[r].clip[0], shared[r].clip[1], shared[r].clip[2], shared[r].clip[3]};
        cmds.push_back(one);
        ci += static_cast<int>(shared[r].count) - 1;
        ++r;
      } else {
        cmds.push_back(c);
      }
    }
    l.CmdBuffer.swap(cmds);
    // Changes of a list in another order than its commands' are not made.
    while (s < splits.size() && splits[s].list == list) ++s;
    while (r < shared.size() && shared[r].list == list) ++r;
  }
}

// Draws a whole frame over the window just cleared, without the fills of the clear colour that
// would change none of its pixels, and what opaque shapes paint over drawn only around them
// (overdraw.h): under software drawing each of those is the processor's work. `views` are the
// frame's lists as the comparison sees them.
void draw_whole(ImDrawData& d, std::span<const ListView> views) {
  const ClearedWindow window{{d.DisplayPos.x, d.DisplayPos.y},
                             {d.FramebufferScale.x, d.FramebufferScale.y},
                             packed_clear_colour()};
  const PlainColour solid = plain_colour();
  // A left-out triangle keeps its place in the list with no area: it covers no pixel, and is not
  // cut around what covers it.
  for (const TriangleAt& t : hidden_clear_fills(views, window, solid)) {
    ImDrawIdx* idx = d.CmdLists[t.list]->IdxBuffer.Data + t.first_index;
    idx[1] = idx[0];
    idx[2] = idx[0];
  }
  const int fb_height = static_cast<int>(d.DisplaySize.y * d.FramebufferScale.y);
  const std::vector<ClipSplit> splits = covered_clips(views, window, solid, fb_height);
  rebuild_commands(d, splits, shared_clips(views, window, fb_height, splits));
  ImGui_ImplOpenGL3_RenderDrawData(&d);
}

// The pixels more than a frame's changed rectangles a copy to the screen may take, rather than
// another round trip to the window system.
constexpr long long COPY_SLACK = 256 * 256;
// From this many pixels of change a change is drawn in parts cut around the opaque shapes over
// much of it.
constexpr long long SPLIT_FROM = 8192;
// The vertices of the one draw list of the changed rectangles kept from frame to frame (a figure
// that moves, a bar that grows): about 400 KB with their indices.
constexpr int KEPT_CUT_VERTS = 1 << 14;

}  // namespace

struct Presenter::State {
  SDL_Window* window = nullptr;
  Options options;
  // The window's picture, kept between frames so that a frame draws only what changed: the
  // offscreen buffer, its size, and the draw lists that drew it.
  GLuint fbo = 0;
  GLuint texture = 0;
  int width = 0;
  int height = 0;
  Frame kept;
  std::vector<ListView> lists;         // this frame's draw lists, for the comparison
  std::vector<std::vector<Cmd>> cmds;  // their commands, in the comparison's terms
  double redrawn_share = 1;
  // On X11 only the rectangles drawn again are copied from the kept picture to the screen; the
  // frame's rectangles (none: all).
  std::optional<RectPresenter> screen;
  bool screen_looked_up = false;
  std::optional<std::vector<Rect>> to_copy;
  bool copy_whole = true;
  // The triangles of each changed rectangle, and the draw list they are drawn from; the parts a
  // large change is drawn in.
  std::vector<Cut> cuts;
  std::unique_ptr<ImDrawList> cut_list;
  std::vector<Rect> parts;

  [[nodiscard]] bool kept_valid() const { return kept.valid && fbo != 0; }

  // The offscreen buffer of the window's picture at this size; false when there can be none.
  bool kept_buffer(int w, int h) {
    Driver& gl = driver();
    if (!gl.calls.ok() || w <= 0 || h <= 0 || gl.no_offscreen) return false;
    if (fbo != 0 && width == w && height == h) return true;
    GLint last_texture = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &last_texture);
    if (texture == 0) glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(last_texture));
    if (fbo == 0) gl.calls.gen(1, &fbo);
    gl.calls.bind(GL_FRAMEBUFFER, fbo);
    gl.calls.attach(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    const bool complete = gl.calls.status(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    gl.calls.bind(GL_FRAMEBUFFER, 0);
    kept.valid = false;
    if (!complete) {
      release();
      gl.no_offscreen = true;
      base::log::info(PRESENT_TARGET, "the window is drawn whole every frame: no offscreen buffer");
      return false;
    }
    width = w;
    height = h;
    return true;
  }

  void release() {
    Driver& gl = driver();
    if (fbo != 0 && gl.calls.ok()) gl.calls.del(1, &fbo);
    if (texture != 0) glDeleteTextures(1, &texture);
    fbo = 0;
    texture = 0;
    width = 0;
    height = 0;
    kept.valid = false;
  }

  // Clears each rectangle and draws its cut over it, in that order, as one draw list: the renderer
  // sets up and uploads once a frame, not once a rectangle. A rectangle is cleared by a quad of the
  // clear colour drawn like the rest of the list: a software driver clears a part of the window
  // with shaders of its own, compiled and kept for that alone. A rectangle whose cut begins with an
  // opaque background over all of it is not cleared: that background paints each of its pixels.
  // Its commands count from the vertex each cut starts at (the renderer must count from any
  // vertex).
  void draw_cuts(const ImDrawData& d, std::span<const Rect> rects) {
    if (!cut_list) cut_list = std::make_unique<ImDrawList>(ImGui::GetDrawListSharedData());
    ImDrawList& l = *cut_list;
    std::size_t verts = 0;
    std::size_t indices = 0;
    std::size_t commands = 0;
    for (std::size_t ri = 0; ri < rects.size(); ++ri) {
      if (!cuts[ri].covered) {
        verts += QUAD_VERTS;
        indices += QUAD_INDICES;
        ++commands;
      }
      verts += cuts[ri].verts.size();
      indices += cuts[ri].idx.size();
      commands += cuts[ri].cmds.size();
    }
    l.VtxBuffer.resize(static_cast<int>(verts));
    l.IdxBuffer.resize(static_cast<int>(indices));
    l.CmdBuffer.resize(0);
    l.CmdBuffer.reserve(static_cast<int>(commands));
    const ImU32 clear_colour = packed_clear_colour();
    const PlainColour plain = plain_colour();
    const ImVec2 white{plain.u, plain.v};
    const ImTextureID atlas = ImGui::GetIO().Fonts->TexID;
    std::size_t vtx = 0;
    std::size_t idx = 0;
    const auto clear_quad = [&](const Rect& r) {
      const auto x0 = static_cast<float>(r.x0);
      const auto y0 = static_cast<float>(r.y0);
      const auto x1 = static_cast<float>(r.x1);
      const auto y1 = static_cast<float>(r.y1);
      ImDrawVert* q = l.VtxBuffer.Data + vtx;
      q[0] = {{x0, y0}, white, clear_colour};
      q[1] = {{x1, y0}, white, clear_colour};
      q[2] = {{x1, y1}, white, clear_colour};
      q[3] = {{x0, y1}, white, clear_colour};
      ImDrawIdx* qi = l.IdxBuffer.Data + idx;
      qi[0] = 0;
      qi[1] = 1;
      qi[2] = 2;
      qi[3] = 0;
      qi[4] = 2;
      qi[5] = 3;
      ImDrawCmd clear;
      clear.ClipRect = {x0, y0, x1, y1};
      clear.TextureId = atlas;
      clear.VtxOffset = static_cast<unsigned>(vtx);
      clear.IdxOffset = static_cast<unsigned>(idx);
      clear.ElemCount = QUAD_INDICES;
      l.CmdBuffer.push_back(clear);
      vtx += QUAD_VERTS;
      idx += QUAD_INDICES;
    };
    for (std::size_t ri = 0; ri < rects.size(); ++ri) {
      const Cut& cut = cuts[ri];
      // A cut whose background hides all of its rectangle paints every pixel of it.
      if (!cut.covered) clear_quad(rects[ri]);
      if (cut.idx.empty()) continue;
      std::memcpy(static_cast<void*>(l.VtxBuffer.Data + vtx), cut.verts.data(),
                  cut.verts.size() * sizeof(ImDrawVert));
      std::memcpy(l.IdxBuffer.Data + idx, cut.idx.data(), cut.idx.size() * sizeof(ImDrawIdx));
      const FirstRun run = first_run(cut);
      const bool joined = !cut.covered && joins_clear(cut, rects[ri], atlas, run);
      if (joined) {
        // The clearing quad's command draws the cut's first command too: the indices of the cut's
        // first run of vertices count from the quad's first corner.
        for (std::size_t i = 0; i < run.indices; ++i)
          l.IdxBuffer.Data[idx + i] += static_cast<ImDrawIdx>(QUAD_VERTS);
        l.CmdBuffer.back().ElemCount += cut.cmds[0].elem_count;
      }
      for (std::size_t k = joined ? 1 : 0; k < cut.cmds.size(); ++k) {
        const Cmd& from = cut.cmds[k];
        l.CmdBuffer.push_back(
            draw_cmd(from, joined && from.vtx_offset == 0 ? vtx - QUAD_VERTS : vtx, idx));
      }
      vtx += cut.verts.size();
      idx += cut.idx.size();
    }
    render_alone(d, l);
    // The cuts of a large change are megabytes, which the list would keep for the rest of the run:
    // it keeps only the room a small change needs.
    if (l.VtxBuffer.Capacity > KEPT_CUT_VERTS) {
      l.VtxBuffer.clear();
      l.IdxBuffer.clear();
    }
  }

  // The same for a renderer that cannot count from another vertex: one rectangle at a time.
  void draw_cuts_one_by_one(ImDrawData& d, std::span<const Rect> rects, int h) {
    if (!cut_list) cut_list = std::make_unique<ImDrawList>(ImGui::GetDrawListSharedData());
    std::vector<ImVec4> clips;
    for (std::size_t ri = 0; ri < rects.size(); ++ri) {
      const Rect& r = rects[ri];
      Cut& cut = cuts[ri];
      glEnable(GL_SCISSOR_TEST);
      glScissor(r.x0, h - r.y1, r.x1 - r.x0, r.y1 - r.y0);
      glClear(GL_COLOR_BUFFER_BIT);
      glDisable(GL_SCISSOR_TEST);
      if (cut.idx.empty()) continue;
      if (!cut.cmds.empty() && cut.cmds.back().vtx_offset != 0) {
        // A cut that counts from another vertex: the rectangle is drawn from the whole frame.
        for (int i = 0; i < d.CmdListsCount; ++i) {
          for (ImDrawCmd& c : d.CmdLists[i]->CmdBuffer) {
            clips.push_back(c.ClipRect);
            const float from[4] = {c.ClipRect.x, c.ClipRect.y, c.ClipRect.z, c.ClipRect.w};
            float clipped[4];
            cut_clip(from, h, r, clipped);
            c.ClipRect = {clipped[0], clipped[1], clipped[2], clipped[3]};
          }
        }
        ImGui_ImplOpenGL3_RenderDrawData(&d);
        std::size_t k = 0;
        for (int i = 0; i < d.CmdListsCount; ++i) {
          for (ImDrawCmd& c : d.CmdLists[i]->CmdBuffer) c.ClipRect = clips[k++];
        }
        clips.clear();
        continue;
      }
      ImDrawList& l = *cut_list;
      const LentCut lent(l, cut);
      l.CmdBuffer.resize(0);
      for (const Cmd& from : cut.cmds) l.CmdBuffer.push_back(draw_cmd(from, 0, 0));
      render_alone(d, l);
    }
  }

  // Draws the frame into the window's kept picture, only where it differs from the last one:
  // show() then copies the rectangles drawn to the screen (X11), or the whole picture to the back
  // buffer. The picture is never kept in the back buffer itself: with another window of the
  // program drawn between frames, or the window resized, the software driver may hand the window
  // a new one. False when the frame must be drawn the plain way.
  bool draw_changes(ImDrawData& d, int w, int h) {
    if (!options.changes_only || !driver().software) return false;
    if (!screen_looked_up) {
      screen_looked_up = true;
      if (options.copy_rectangles) screen = RectPresenter::of(window);
    }
    if (!kept_buffer(w, h)) return false;
    view_lists(d, lists, cmds);
    // The clip rectangles are cut in window points: only where they are the pixels.
    const bool exact = d.DisplayPos.x == 0 && d.DisplayPos.y == 0 && d.FramebufferScale.x == 1 &&
                       d.FramebufferScale.y == 1;
    std::optional<std::vector<Rect>> rects;
    if (exact) {
      rects = update(kept, w, h, texture_uploads(), lists);
    } else {
      keep(kept, w, h, texture_uploads(), lists);
    }
    const FramebufferCalls& gl = driver().calls;
    gl.bind(GL_FRAMEBUFFER, fbo);
    to_copy = rects;
    long long redrawn = static_cast<long long>(w) * h;
    if (rects) {
      redrawn = 0;
      for (const Rect& r : *rects) redrawn += r.area();
    }
    redrawn_share = static_cast<double>(redrawn) / (static_cast<double>(w) * h);
    if (!rects) {
      // A whole frame draws no cuts: those of the change before it are let go, megabytes after a
      // large one, which would otherwise stay beside the renderer's own for the whole frame.
      std::vector<Cut>().swap(cuts);
      cut_list.reset();
      glClear(GL_COLOR_BUFFER_BIT);
      draw_whole(d, lists);
    } else {
      // Each rectangle is cleared and drawn again from the triangles that can reach it alone: a
      // small change costs the renderer its own triangles, not one upload of every list. Behind an
      // opaque background nothing earlier shows: the toolkit's plain colour is its atlas at the
      // white pixel.
      const PlainColour solid = plain_colour();
      const std::span<const ListView> walked = lists;
      // A large change is drawn in parts cut around the opaque shapes over much of it: what lies
      // under them there is not drawn.
      std::span<const Rect> drawn = *rects;
      if (redrawn >= SPLIT_FROM) {
        parts = split_at_covers(walked, h, *rects, solid);
        drawn = parts;
      }
      cut_lists(walked, h, drawn, cuts, &solid);
      if ((ImGui::GetIO().BackendFlags & ImGuiBackendFlags_RendererHasVtxOffset) != 0) {
        draw_cuts(d, drawn);
      } else {
        draw_cuts_one_by_one(d, drawn, h);
      }
    }
    glDisable(GL_SCISSOR_TEST);
    if (screen) {
      gl.bind(GL_FRAMEBUFFER, 0);
      return true;
    }
    gl.bind(GL_READ_FRAMEBUFFER, fbo);
    gl.bind(GL_DRAW_FRAMEBUFFER, 0);
    gl.blit(0, 0, w, h, 0, 0, w, h, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    gl.bind(GL_FRAMEBUFFER, 0);
    return true;
  }

  void show() {
    const FramebufferCalls& gl = driver().calls;
    if (screen && kept_valid() && !screen->sized(width, height)) {
      // Resized since the frame was laid out: the window takes the whole picture the plain way,
      // and its next frame is drawn at the new size.
      copy_whole = true;
      gl.bind(GL_READ_FRAMEBUFFER, fbo);
      gl.bind(GL_DRAW_FRAMEBUFFER, 0);
      gl.blit(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
      gl.bind(GL_FRAMEBUFFER, 0);
      SDL_GL_SwapWindow(window);
    } else if (screen && kept_valid()) {
      // The rectangles go from the kept picture into the back buffer, and from there alone to the
      // screen.
      const auto put = [&](int x, int y, int w, int h) {
        gl.blit(x, y, x + w, y + h, x, y, x + w, y + h, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        screen->copy(x, y, w, h);
      };
      gl.bind(GL_READ_FRAMEBUFFER, fbo);
      gl.bind(GL_DRAW_FRAMEBUFFER, 0);
      if (copy_whole || !to_copy) {
        put(0, 0, width, height);
      } else {
        for (const Rect& r : copies(*to_copy, COPY_SLACK))
          put(r.x0, height - r.y1, r.x1 - r.x0, r.y1 - r.y0);
      }
      gl.bind(GL_FRAMEBUFFER, 0);
      copy_whole = false;
    } else {
      SDL_GL_SwapWindow(window);
    }
  }
};

Presenter::Presenter(SDL_Window* window, Options options) : state_(std::make_unique<State>()) {
  state_->window = window;
  state_->options = options;
}
Presenter::~Presenter() = default;
Presenter::Presenter(Presenter&&) noexcept = default;
Presenter& Presenter::operator=(Presenter&&) noexcept = default;

void Presenter::draw(ImDrawData& frame, int width, int height) {
  if (state_->draw_changes(frame, width, height)) return;
  // Drawn whole into the back buffer: the next frame starts from nothing kept.
  State& s = *state_;
  s.kept.valid = false;
  s.redrawn_share = 1;
  if (s.fbo != 0) s.release();
  glClear(GL_COLOR_BUFFER_BIT);
  if (driver().software) {
    std::vector<ListView> views;
    std::vector<std::vector<Cmd>> cmds;
    view_lists(frame, views, cmds);
    draw_whole(frame, views);
  } else {
    ImGui_ImplOpenGL3_RenderDrawData(&frame);
  }
}

void Presenter::show() { state_->show(); }

void Presenter::lost() { state_->copy_whole = true; }

void Presenter::bind_for_reading(int width, int height) {
  // The frame drawn into the kept picture is read from there (the back buffer may hold only what
  // is copied to the screen).
  const State& s = *state_;
  if (s.kept_valid() && s.width == width && s.height == height) {
    driver().calls.bind(GL_READ_FRAMEBUFFER, s.fbo);
  } else {
    glReadBuffer(GL_BACK);
  }
}

void Presenter::unbind_reading() {
  if (state_->kept_valid() && driver().calls.ok()) driver().calls.bind(GL_READ_FRAMEBUFFER, 0);
}

double Presenter::redrawn_share() const { return state_->redrawn_share; }

void Presenter::release() { state_->release(); }

}  // namespace tavro::ui::toolkit::present
