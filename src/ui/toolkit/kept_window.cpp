#include "ui/toolkit/kept_window.h"

#include <imgui.h>

#include <algorithm>
#include <atomic>
#include <cfloat>
#include <cmath>
#include <cstring>

#include "ui/toolkit/internals.h"
#include "ui/toolkit/paced_repaint.h"
#include "ui/toolkit/pointer.h"
#include "ui/toolkit/pointer_rule.h"

namespace tavro::ui::toolkit {
namespace {

template <typename T>
void keep_bytes(const ImVector<T>& from, std::vector<std::byte>& into) {
  const auto* first = reinterpret_cast<const std::byte*>(from.Data);
  into.assign(first, first + sizeof(T) * static_cast<std::size_t>(from.Size));
}

template <typename T>
void put_bytes(const std::vector<std::byte>& from, ImVector<T>& into) {
  into.resize(static_cast<int>(from.size() / sizeof(T)));
  if (!from.empty()) std::memcpy(static_cast<void*>(into.Data), from.data(), from.size());
}

std::atomic<std::uint64_t> g_tags{0};

}  // namespace

namespace detail {
struct KeptCorners {
  ImVector<ImDrawIdx> idx;
  ImVector<ImDrawVert> vtx;
  bool lent = false;  // in a list now, which holds these buffers while this holds the list's
  bool lost = false;  // the list was drawn into while it held them: they are not these any more
};
}  // namespace detail

namespace {

// The corners and indices lent to a list put back, until the next frame of its context begins
// (or the context ends): then each list gets its own buffers back, and the kept ones return, as
// long as the list holds just them. The toolkit's windows begin a new frame by emptying their
// lists: nothing may reach the kept buffers then.
struct Lent {
  ImGuiContext* context = nullptr;
  ImDrawList* list = nullptr;
  std::shared_ptr<detail::KeptCorners> corners;
  const ImDrawVert* vtx = nullptr;
  const ImDrawIdx* idx = nullptr;
  int vtx_count = 0, idx_count = 0;
};
thread_local std::vector<Lent> g_lent;
thread_local std::vector<ImGuiContext*> g_hooked;

void give_back(ImGuiContext* context) {
  std::erase_if(g_lent, [&](Lent& l) {
    if (l.context != context) return false;
    detail::KeptCorners& k = *l.corners;
    ImDrawList& list = *l.list;
    k.lent = false;
    if (list.VtxBuffer.Data == l.vtx && list.VtxBuffer.Size == l.vtx_count &&
        list.IdxBuffer.Data == l.idx && list.IdxBuffer.Size == l.idx_count) {
      list.VtxBuffer.swap(k.vtx);
      list.IdxBuffer.swap(k.idx);
      list._VtxWritePtr = list.VtxBuffer.Data + list.VtxBuffer.Size;
      list._IdxWritePtr = list.IdxBuffer.Data + list.IdxBuffer.Size;
    } else {
      // Drawn into since: the list keeps what it holds, and the kept bytes are gone.
      k.lost = true;
      k.vtx.clear();
      k.idx.clear();
    }
    return true;
  });
}

void on_new_frame(ImGuiContext* context) { give_back(context); }

void on_shutdown(ImGuiContext* context) {
  give_back(context);
  std::erase(g_hooked, context);
}

// The context tells when its frames begin and when it ends, from the first list lent in it on.
void watch(ImGuiContext* context) {
  if (std::ranges::find(g_hooked, context) != g_hooked.end()) return;
  watch_frames(context, &on_new_frame, &on_shutdown);
  g_hooked.push_back(context);
}

// The lists put back in the current frame: which bytes, and how many corners and indices.
struct PutBack {
  const ImDrawList* list = nullptr;
  std::uint64_t tag = 0;
  std::size_t corners = 0, indices = 0;
};
struct PutBacks {
  const ImGuiContext* context = nullptr;
  int frame = -1;
  std::vector<PutBack> lists;
};
thread_local PutBacks g_put_backs;

void note_put_back(const KeptList& k, const ImDrawList& list) {
  const ImGuiContext* g = ImGui::GetCurrentContext();
  if (g_put_backs.context != g || g_put_backs.frame != frame_count()) {
    g_put_backs.context = g;
    g_put_backs.frame = frame_count();
    g_put_backs.lists.clear();
  }
  std::erase_if(g_put_backs.lists, [&](const PutBack& p) { return p.list == &list; });
  g_put_backs.lists.push_back({&list, k.tag, static_cast<std::size_t>(list.VtxBuffer.Size),
                               static_cast<std::size_t>(list.IdxBuffer.Size)});
}

KeptList keep_list(const ImDrawList& list) {
  KeptList k;
  k.tag = g_tags.fetch_add(1, std::memory_order_relaxed) + 1;
  keep_bytes(list.CmdBuffer, k.commands);
  k.corners = std::make_shared<detail::KeptCorners>();
  if (list.IdxBuffer.Size > 0) k.corners->idx = list.IdxBuffer;
  if (list.VtxBuffer.Size > 0) k.corners->vtx = list.VtxBuffer;
  k.corner_count = static_cast<std::size_t>(list.VtxBuffer.Size);
  k.index_count = static_cast<std::size_t>(list.IdxBuffer.Size);
  keep_bytes(list._ClipRectStack, k.clips);
  keep_bytes(list._TextureIdStack, k.textures);
  const auto* header = reinterpret_cast<const std::byte*>(&list._CmdHeader);
  k.header.assign(header, header + sizeof(ImDrawCmdHeader));
  k.corner = list._VtxCurrentIdx;
  k.flags = list.Flags;
  k.fringe = list._FringeScale;
  return k;
}

// False when the kept corners are not at hand: lent to another list this frame, or lost.
bool put_list(const KeptList& k, ImDrawList& list) {
  detail::KeptCorners* corners = k.corners.get();
  if (corners == nullptr || corners->lent || corners->lost ||
      static_cast<std::size_t>(corners->vtx.Size) != k.corner_count ||
      static_cast<std::size_t>(corners->idx.Size) != k.index_count)
    return false;
  ImGuiContext* context = ImGui::GetCurrentContext();
  watch(context);
  put_bytes(k.commands, list.CmdBuffer);
  // What the list drew this frame goes aside until the next frame: the list shows the kept ones.
  list.IdxBuffer.swap(corners->idx);
  list.VtxBuffer.swap(corners->vtx);
  corners->lent = true;
  g_lent.push_back({context, &list, k.corners, list.VtxBuffer.Data, list.IdxBuffer.Data,
                    list.VtxBuffer.Size, list.IdxBuffer.Size});
  put_bytes(k.clips, list._ClipRectStack);
  put_bytes(k.textures, list._TextureIdStack);
  std::memcpy(static_cast<void*>(&list._CmdHeader), k.header.data(), sizeof(ImDrawCmdHeader));
  list._VtxCurrentIdx = k.corner;
  list._VtxWritePtr = list.VtxBuffer.Data + list.VtxBuffer.Size;
  list._IdxWritePtr = list.IdxBuffer.Data + list.IdxBuffer.Size;
  list._Path.resize(0);
  list.Flags = k.flags;
  list._FringeScale = k.fringe;
  note_put_back(k, list);
  return true;
}

ImVec2 im(Vec2 p) { return {p.x, p.y}; }

void begin_children(const KeptWindow& kept) {
  for (const KeptWindow& child : kept.children) {
    ImGui::SetCursorScreenPos(im(child.outer.min));
    ImGui::SetNextWindowSize(im(child.size_full));
    ImGui::PushStyleVar(ImGuiStyleVar_ChildBorderSize, child.border);
    ImGui::PushStyleVar(ImGuiStyleVar_ChildRounding, child.rounding);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, im(child.padding));
    ImGui::Begin(child.name.c_str(), nullptr, child.flags);
    ImGui::PopStyleVar(3);
    begin_children(child);
    ImGui::EndChild();
  }
}

}  // namespace

SpanMark mark_span() { return span_mark(); }

Id current_window() { return drawn_window(); }

bool window_rests(const SpanMark& mark, Id id) { return window_tree_rests(mark, id); }

std::optional<KeptWindow> keep_window(const SpanMark& mark, Id id) {
  if (!window_rests(mark, id)) return std::nullopt;
  KeptWindow kept;
  if (!keep_window_tree(id, kept, &keep_list)) return std::nullopt;
  return kept;
}

bool fits(const KeptWindow& kept, Id id) { return current_window_fits(kept, id); }

void begin_kept_children(const KeptWindow& kept) { begin_children(kept); }

bool put_back(const KeptWindow& kept) { return put_back_window_tree(kept, &put_list); }

namespace {
void ask_again(Context& ui, std::chrono::steady_clock::time_point at) {
  const auto now = std::chrono::steady_clock::now();
  if (at <= now) {
    ui.request_repaint();
  } else {
    ui.request_repaint_after(std::chrono::ceil<std::chrono::milliseconds>(at - now));
  }
}
}  // namespace

HeldRepaints hold_repaints(Context& ui) { return {ui.take_repaint(), take_paced_repaint(ui)}; }

bool release_repaints(Context& ui, const HeldRepaints& held) {
  const auto asked = ui.take_repaint();
  const bool paced = take_paced_repaint(ui);
  if (held.at) ask_again(ui, *held.at);
  if (asked) ask_again(ui, *asked);
  if (held.paced || paced) request_paced_repaint(ui);
  return asked.has_value() || paced;
}

std::uint64_t new_source_tag() { return g_tags.fetch_add(1, std::memory_order_relaxed) + 1; }

std::uint64_t put_back_source(const void* draw_list, std::size_t corners, std::size_t indices) {
  const ImGuiContext* g = ImGui::GetCurrentContext();
  if (g == nullptr || g_put_backs.context != g || g_put_backs.frame != frame_count()) return 0;
  for (const PutBack& p : g_put_backs.lists) {
    if (p.list == draw_list) return p.corners == corners && p.indices == indices ? p.tag : 0;
  }
  return 0;
}

PointerFacts pointer_facts() {
  const ImGuiIO& io = ImGui::GetIO();
  PointerFacts f;
  if (ImGui::IsMousePosValid(&io.MousePos) && std::isfinite(io.MousePos.x) &&
      std::isfinite(io.MousePos.y))
    f.position = Vec2{io.MousePos.x, io.MousePos.y};
  for (int b = 0; b < IM_ARRAYSIZE(io.MouseDown); ++b)
    if (io.MouseDown[b]) f.held |= 1U << static_cast<unsigned>(b);
  f.wheel = io.MouseWheel != 0 || io.MouseWheelH != 0;
  f.typed = io.InputQueueCharacters.Size > 0;
  f.item_active = active_item() != 0;
  return f;
}

std::size_t pointer_surface_count(const Context& ui) {
  const auto* entry = ui.memory().get<PointerSurfaces>(pointer_surfaces_id(ui));
  return surfaces_of(entry, ui.pass_number()).size();
}

std::vector<Id> pointer_surfaces_since(const Context& ui, std::size_t count) {
  const auto* entry = ui.memory().get<PointerSurfaces>(pointer_surfaces_id(ui));
  const auto ids = surfaces_of(entry, ui.pass_number());
  if (count >= ids.size()) return {};
  return {ids.begin() + static_cast<std::ptrdiff_t>(count), ids.end()};
}

std::size_t kept_bytes(const KeptWindow& kept) {
  std::size_t n = kept.list.commands.size() + kept.list.index_count * sizeof(ImDrawIdx) +
                  kept.list.corner_count * sizeof(ImDrawVert);
  for (const KeptWindow& child : kept.children) n += kept_bytes(child);
  return n;
}

}  // namespace tavro::ui::toolkit
