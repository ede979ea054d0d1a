// The notices in the bottom right corner of the main window: the count of those left out, then
// the three newest as cards, each with Dismiss and, when it carries one, its own button.
#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "i18n/localizer.h"
#include "ui/status/draw/status_draw.h"
#include "ui/toolkit/painter.h"
#include "ui/toolkit/theme.h"
#include "ui/toolkit/widgets.h"

namespace tavro::status::draw {

gui::Id live_id(gui::Id area) { return gui::id(area, "live_politeness"); }

std::optional<std::uint8_t> live_politeness(const gui::Context& ui, gui::Id area) {
  const auto mark = ui.memory().copy<LiveMark>(live_id(area));
  if (!mark) return std::nullopt;
  return mark->politeness;
}

bool mark_live(gui::Context& ui, gui::Id area, std::uint8_t politeness) {
  gui::AccessNode* node = ui.access().find(area);
  if (node == nullptr) return false;
  node->live_polite = politeness == 1;
  ui.memory().put(live_id(area), LiveMark{ui.frame_number(), politeness});
  return true;
}

namespace {

bool more_button(gui::Context& ui, std::size_t more) {
  const std::string text =
      i18n::tr("board-toast-more", {{"count", static_cast<double>(more)}}) + "###toast_more";
  const float width =
      ImGui::CalcTextSize(text.c_str(), nullptr, true).x + 2 * ImGui::GetStyle().FramePadding.x;
  // Right to left: the button sits at the column's right edge.
  ImGui::SetCursorPosX(ImGui::GetCursorPosX() +
                       std::max(0.0F, ImGui::GetContentRegionAvail().x - width));
  const bool clicked = ImGui::Button(text.c_str());
  gui::record_last_item(ui, gui::Role::Button, text.substr(0, text.find("###")), true, true);
  if (ImGui::IsItemHovered()) ImGui::SetTooltip("%s", i18n::tr("board-toast-more-tip").c_str());
  return clicked;
}

struct CardResult {
  bool hovered = false;
  bool dismissed = false;
  bool attachment = false;
};

CardResult toast_card(gui::Context& ui, const notices::Notice& n, gui::Color info) {
  CardResult out;
  const float z = ui.zoom();
  const float width = toasts::COLUMN_WIDTH * z;
  const ImVec2 pad(10 * z, 8 * z);
  const gui::Id card_id = gui::id(gui::id("toast"), n.id);
  ImGui::PushID(static_cast<int>(n.id & 0x7fffffff));
  ImDrawList* list = ImGui::GetWindowDrawList();
  list->ChannelsSplit(2);
  list->ChannelsSetCurrent(1);
  const ImVec2 top = ImGui::GetCursorScreenPos();
  ImGui::SetCursorScreenPos(ImVec2(top.x + pad.x, top.y + pad.y));
  ImGui::BeginGroup();
  const std::string text = toasts::card_text(n.text.render());
  ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + width - 2 * pad.x);
  ImGui::TextUnformatted(text.c_str());
  ImGui::PopTextWrapPos();
  // The button row, right to left: Dismiss, then the attachment's button.
  const std::string dismiss = i18n::tr("board-toast-dismiss");
  const float fp = ImGui::GetStyle().FramePadding.x * 2;
  const float spacing = ImGui::GetStyle().ItemSpacing.x;
  const float dismiss_w = ImGui::CalcTextSize(dismiss.c_str()).x + fp;
  const float attach_w =
      n.action ? ImGui::CalcTextSize(n.action->label.c_str()).x + fp + spacing : 0.0F;
  const float row_left = ImGui::GetCursorPosX();
  ImGui::SetCursorPosX(row_left + std::max(0.0F, width - 2 * pad.x - dismiss_w - attach_w));
  if (n.action) {
    ImGui::PushID("attachment");
    if (gui::button(ui, n.action->label)) out.attachment = true;
    ImGui::PopID();
    ImGui::SameLine();
  }
  if (gui::button(ui, dismiss)) out.dismissed = true;
  ImGui::EndGroup();
  const ImVec2 inner_max = ImGui::GetItemRectMax();
  const ImVec2 bottom(top.x + width, inner_max.y + pad.y);
  list->ChannelsSetCurrent(0);
  const ImGuiStyle& style = ImGui::GetStyle();
  gui::DrawListPainter painter(list, ui);
  const gui::Rect card{{top.x, top.y}, {bottom.x, bottom.y}};
  painter.rect_filled(
      {{card.min.x + 2 * z, card.min.y + 3 * z}, {card.max.x + 2 * z, card.max.y + 3 * z}},
      style.WindowRounding, gui::theme_chrome(ui).shade);
  painter.rect_filled(card, style.WindowRounding, gui::theme_colors(ui).window_fill);
  painter.rect_stroke(card, style.WindowRounding, toasts::OUTLINE * z,
                      toasts::kind_color(n.kind, info));
  list->ChannelsMerge();
  ImGui::SetCursorScreenPos(ImVec2(top.x, bottom.y));
  ImGui::Dummy(ImVec2(width, 0));
  out.hovered = ImGui::IsMouseHoveringRect(top, bottom, false);
  gui::AccessNode node = gui::make_node(card_id, gui::Role::Group, text, {}, card);
  ui.access().add(std::move(node));
  (void)mark_live(ui, card_id, toasts::politeness(n.kind));
  ImGui::PopID();
  return out;
}

}  // namespace

std::vector<notices::NoticeTarget> toasts_ui(gui::Context& ui, notices::Notices& list, double now) {
  list.expire(now);
  toasts::ToastFrame frame;
  const auto& items = list.items();
  if (items.empty()) return {};
  ui.request_repaint_after(std::chrono::milliseconds(toasts::REPAINT_MS));
  const float z = ui.zoom();
  const ImGuiViewport* vp = ImGui::GetMainViewport();
  ImGui::SetNextWindowPos(ImVec2(vp->Pos.x + vp->Size.x - toasts::EDGE_OFFSET * z,
                                 vp->Pos.y + vp->Size.y - toasts::EDGE_OFFSET * z),
                          ImGuiCond_Always, ImVec2(1, 1));
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
  ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing,
                      ImVec2(ImGui::GetStyle().ItemSpacing.x, toasts::CARD_GAP * z));
  const ImGuiWindowFlags flags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove |
                                 ImGuiWindowFlags_NoSavedSettings |
                                 ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoBackground |
                                 ImGuiWindowFlags_NoFocusOnAppearing | ImGuiWindowFlags_NoNav;
  if (ImGui::Begin("##toasts", nullptr, flags)) {
    const auto shown = toasts::layout(items.size());
    if (shown.more > 0) {
      ImGui::Dummy(ImVec2(toasts::COLUMN_WIDTH * z, 0));
      if (more_button(ui, shown.more))
        frame.out.emplace_back(notices::notice_target::Command{keymap::Action::ShowLogs});
    }
    const gui::Color info = gui::theme_chrome(ui).accent;
    for (std::size_t i = shown.first; i < items.size(); ++i) {
      const auto& n = items[i];
      const CardResult r = toast_card(ui, n, info);
      if (r.hovered) frame.hovered = n.id;
      if ((r.dismissed || r.attachment) && !frame.removed) {
        frame.removed = n.id;
        if (r.attachment && n.action) frame.out.push_back(n.action->target);
      }
    }
  }
  ImGui::End();
  ImGui::PopStyleVar(2);
  toasts::finish(list, now, frame);
  return std::move(frame.out);
}

}  // namespace tavro::status::draw
