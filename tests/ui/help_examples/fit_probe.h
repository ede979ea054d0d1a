#pragma once
// What a figure drew past its region in the frame just drawn. Called inside the frame, after the
// figure, with the region the figure took.
//
// Fitted (a page a reader reads at, 420 points and more): every text the recording painter took
// lies inside the region, and none of the figure's toolkit windows holds items (labels, buttons,
// table columns at their natural widths) wider than it shows, so that nothing is cut at its edge;
// a window the reader can scroll sideways may hold more.
// Kept in (any page, however narrow): what is painted, clipped as it is painted, and every window
// of the figure lie inside the region.
//
//   bench.frame([&](Region& r) {
//     const float h = draw_figure(f, r, context, states);
//     spills = fit_probe::spills(bench, {r.origin, {r.origin.x + r.width, r.origin.y + h}}, true);
//   });
#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "bench.h"
#include "i18n/language.h"
#include "ui/fonts/fonts.h"
#include "ui/toolkit/font_atlas.h"

namespace tavro::ui::help_examples::testing::fit_probe {

inline constexpr float SLACK = 1.0F;  // rounding of the toolkit's layout

// The bench's window draws with the program's own fonts for `language` (CJK included), as the
// help window does, rather than the toolkit's built-in face: widths are the reader's.
inline void use_program_fonts(FigureBench& b, const i18n::LanguageId& language) {
  fonts::install(b.ui, language);
  const std::optional<toolkit::FontDefinitions> defs = b.ui.take_pending_fonts();
  if (!defs) return;
  static std::vector<toolkit::FontDefinitions> kept;  // the atlas reads the faces' bytes
  kept.push_back(*defs);
  b.ui.make_current();
  const auto roles = toolkit::build_font_atlas(*b.ui.atlas(), kept.back());
  unsigned char* pixels = nullptr;
  int w = 0, h = 0;
  b.ui.atlas()->GetTexDataAsAlpha8(&pixels, &w, &h);
  b.ui.atlas()->SetTexID(reinterpret_cast<ImTextureID>(static_cast<intptr_t>(1)));
  b.ui.set_role_fonts(roles);
  ImGui::GetIO().FontDefault = roles[0];
}

inline std::string describe(const char* what, const toolkit::Rect& box, std::string_view name) {
  char buf[160];
  std::snprintf(buf, sizeof buf, "%s [%.1f, %.1f]-[%.1f, %.1f] ", what, box.min.x, box.min.y,
                box.max.x, box.max.y);
  return buf + std::string(name.substr(0, 80));
}

// The box a recorded text covers, wrapped when its layout says so.
inline toolkit::Rect text_box(toolkit::Context& ui, const toolkit::paint::Text& t) {
  const bool wrapped = t.layout.wrap && t.layout.width > 0;
  const toolkit::Vec2 size =
      ui.measure_text(t.role, t.text, t.size, wrapped ? t.layout.width : 0.0F);
  float x = t.pos.x;
  if (t.layout.width > 0 && !wrapped) {
    if (t.layout.align == toolkit::Align::Center) x += (t.layout.width - size.x) / 2;
    if (t.layout.align == toolkit::Align::Right) x += t.layout.width - size.x;
  }
  return {{x, t.pos.y}, {x + size.x, t.pos.y + size.y}};
}

inline toolkit::Rect meet(const toolkit::Rect& a, const toolkit::Rect& b) {
  toolkit::Rect r{{std::max(a.min.x, b.min.x), std::max(a.min.y, b.min.y)},
                  {std::min(a.max.x, b.max.x), std::min(a.max.y, b.max.y)}};
  r.max.x = std::max(r.max.x, r.min.x);
  r.max.y = std::max(r.max.y, r.min.y);
  return r;
}

inline bool empty(const toolkit::Rect& r) { return !(r.width() > 0) || !(r.height() > 0); }

inline bool inside(const toolkit::Rect& box, const toolkit::Rect& region) {
  return box.min.x >= region.min.x - SLACK && box.max.x <= region.max.x + SLACK &&
         box.min.y >= region.min.y - SLACK && box.max.y <= region.max.y + SLACK;
}

// Everything that leaves `region`; empty when the figure fits (`fitted`) or stays in.
inline std::vector<std::string> spills(FigureBench& b, const toolkit::Rect& region, bool fitted) {
  std::vector<std::string> out;
  std::vector<toolkit::Rect> clips{b.clip};
  for (const toolkit::paint::Op& op : b.painter.ops()) {
    if (const auto* c = std::get_if<toolkit::paint::PushClip>(&op)) {
      clips.push_back(meet(clips.back(), c->rect));
    } else if (std::holds_alternative<toolkit::paint::PopClip>(op)) {
      if (clips.size() > 1) clips.pop_back();
    } else if (const auto* t = std::get_if<toolkit::paint::Text>(&op)) {
      if (t->text.empty()) continue;
      toolkit::Rect box = text_box(b.ui, *t);
      if (!fitted) {
        box = meet(box, clips.back());
        if (t->layout.clip) box = meet(box, *t->layout.clip);
        if (empty(box)) continue;
      }
      if (!inside(box, region)) out.push_back(describe("text", box, t->text));
    }
  }
  ImGuiContext& g = *ImGui::GetCurrentContext();
  ImGuiWindow* page = ImGui::GetCurrentWindow();
  for (ImGuiWindow* w : g.Windows) {
    const bool child = w != page && (w->Flags & ImGuiWindowFlags_ChildWindow) != 0 &&
                       (w->Flags & ImGuiWindowFlags_Popup) == 0 && w->RootWindow == page &&
                       w->LastFrameActive == g.FrameCount;
    if (w != page && !child) continue;
    if (child) {
      const toolkit::Rect shown =
          meet({{w->Pos.x, w->Pos.y}, {w->Pos.x + w->Size.x, w->Pos.y + w->Size.y}},
               {{w->ClipRect.Min.x, w->ClipRect.Min.y}, {w->ClipRect.Max.x, w->ClipRect.Max.y}});
      if (!empty(shown) && !inside(shown, region))
        out.push_back(describe("window", shown, w->Name));
    }
    // A window the reader scrolls sideways may hold more, and so may a text box's own area,
    // which scrolls to its caret.
    const std::string_view name = w->Name;
    const bool text_box = child && name.substr(name.rfind('/') + 1).starts_with("##");
    if (!fitted || (w->Flags & ImGuiWindowFlags_HorizontalScrollbar) != 0 || text_box) continue;
    // The page window holds only the figure: its items stay inside the region; a child window's
    // stay inside what it shows of them.
    const float edge = w == page ? region.max.x : std::min(w->InnerClipRect.Max.x, region.max.x);
    const float wanted = std::max(w->DC.CursorMaxPos.x, w->DC.IdealMaxPos.x);
    if (wanted > edge + SLACK) {
      char buf[96];
      std::snprintf(buf, sizeof buf, "items reach %.1f (%.1f laid out) past the edge %.1f of ",
                    wanted, w->DC.CursorMaxPos.x, edge);
      out.push_back(buf + std::string(w->Name));
    }
  }
  if (!fitted) return out;
  // A table's column cuts what is wider than it (a fixed column keeps its width whatever it
  // holds): each column's widest item, header included, ends inside it.
  for (int n = 0; n < g.Tables.GetMapSize(); ++n) {
    ImGuiTable* t = g.Tables.TryGetMapData(n);
    if (t == nullptr || t->LastFrameActive != g.FrameCount || t->OuterWindow == nullptr ||
        t->OuterWindow->RootWindow != page || (t->Flags & ImGuiTableFlags_ScrollX) != 0)
      continue;
    for (int i = 0; i < t->ColumnsCount; ++i) {
      const ImGuiTableColumn& c = t->Columns[i];
      if (!c.IsEnabled) continue;
      const float content =
          std::max({c.ContentMaxXUnfrozen, c.ContentMaxXFrozen, c.ContentMaxXHeadersIdeal});
      const float edge = std::min(c.ClipRect.Max.x, region.max.x);
      if (content > edge + SLACK) {
        char buf[128];
        std::snprintf(buf, sizeof buf, "column %d reaches %.1f past its edge %.1f in a table of ",
                      i, content, edge);
        out.push_back(buf + std::string(t->OuterWindow->Name));
      }
    }
  }
  return out;
}

}  // namespace tavro::ui::help_examples::testing::fit_probe
