// The notices in the bottom right corner of the main window: the count of those left out, then
// the three newest as cards, each with Dismiss and, when it carries one, its own button.
#include <algorithm>
#include <cmath>
#include <string>

#include "i18n/localizer.h"
#include "ui/status_draw/status_draw.h"
#include "ui/toolkit/imm.h"
#include "ui/toolkit/painter.h"
#include "ui/toolkit/theme.h"
#include "ui/toolkit/widgets.h"

namespace tavro::ui::status_draw {

// Both mark_live and live_politeness build their memory key here, so a mark written for an area is
// found again under the same area id.
toolkit::Id live_id(toolkit::Id area) { return toolkit::id(area, "live_politeness"); }

// Gives the politeness last stored for the area, or nullopt when none is. The frame number kept in
// the mark is not compared here, so the value may come from an earlier pass.
std::optional<std::uint8_t> live_politeness(const toolkit::Context& ui, toolkit::Id area) {
  const auto mark = ui.memory().copy<LiveMark>(live_id(area));
  if (!mark) return std::nullopt;
  return mark->politeness;
}

// The area's node must already be in the tree: when it is missing, nothing is stored and the
// result is false. Only politeness 1 sets the node's polite flag; any other value clears it but is
// still remembered.
bool mark_live(toolkit::Context& ui, toolkit::Id area, std::uint8_t politeness) {
  toolkit::AccessNode* node = ui.access().find(area);
  if (node == nullptr) return false;
  node->live_polite = politeness == 1;
  ui.memory().put(live_id(area), LiveMark{ui.frame_number(), politeness});
  return true;
}

namespace {

bool more_button(toolkit::Context& ui, std::size_t more) {
  // ImGui takes the id from the part after "###", so the button stays the same widget when the
  // count in its label changes from, say, 2 to 3.
  const std::string text =
      i18n::tr("board-toast-more", {{"count", static_cast<double>(more)}}) + "###toast_more";
  // The last argument leaves the "###" part out of the measure, as it is not drawn either.
  const float width = toolkit::calc_text_size(text.c_str(), nullptr, true).x +
                      2 * toolkit::style().frame_padding().x;
  // Right to left: the button sits at the column's right edge.
  toolkit::set_cursor_pos_x(toolkit::cursor_pos_x() +
                            std::max(0.0F, toolkit::content_region_avail().x - width));
  const bool clicked = toolkit::plain_button(text.c_str());
  toolkit::record_last_item(ui, toolkit::Role::Button, text.substr(0, text.find("###")), true,
                            true);
  if (toolkit::is_item_hovered())
    toolkit::set_tooltip("%s", i18n::tr("board-toast-more-tip").c_str());
  return clicked;
}

struct CardResult {
  bool hovered = false;
  bool dismissed = false;
  bool attachment = false;
};

// Lays out the text and buttons first and paints the card behind them afterwards, because the
// height is known only once the text has wrapped. The presses and the hover are only reported;
// toasts_ui decides what they do.
CardResult toast_card(toolkit::Context& ui, const notices::Notice& n, toolkit::Color info) {
  CardResult out;
  const float z = ui.zoom();
  const float width = status::toasts::COLUMN_WIDTH * z;
  const toolkit::Vec2 pad(10 * z, 8 * z);
  const toolkit::Id card_id = toolkit::id(toolkit::id("toast"), n.id);
  // The mask keeps the low 31 bits so the value fits a non-negative int. The accessibility id
  // above is made from the whole notice id.
  toolkit::push_id(static_cast<int>(n.id & 0x7fffffff));
  toolkit::DrawList list = toolkit::window_draw_list();
  // The contents go to channel 1 and the background, painted later, to channel 0. The merge puts
  // channel 0 first, so the card ends up under its text.
  list.channels_split(2);
  list.channels_set_current(1);
  const toolkit::Vec2 top = toolkit::cursor_screen_pos();
  toolkit::set_cursor_screen_pos(toolkit::Vec2(top.x + pad.x, top.y + pad.y));
  toolkit::begin_group();
  const std::string text = status::toasts::card_text(n.text.render());
  toolkit::push_text_wrap_pos(toolkit::cursor_pos_x() + width - 2 * pad.x);
  toolkit::text_unformatted(text.c_str());
  toolkit::pop_text_wrap_pos();
  // The button row, right to left: Dismiss, then the attachment's button.
  const std::string dismiss = i18n::tr("board-toast-dismiss");
  const float fp = toolkit::style().frame_padding().x * 2;
  const float spacing = toolkit::style().item_spacing().x;
  const float dismiss_w = toolkit::calc_text_size(dismiss.c_str()).x + fp;
  // The gap before Dismiss is counted here, so a card without an action reserves neither a button
  // nor a gap.
  const float attach_w =
      n.action ? toolkit::calc_text_size(n.action->label.c_str()).x + fp + spacing : 0.0F;
  const float row_left = toolkit::cursor_pos_x();
  // With 300 of inner width, a Dismiss of 70 and 90 for the attachment, the row starts 140 in.
  // When the buttons need more than the inner width, the row starts at the left edge.
  toolkit::set_cursor_pos_x(row_left + std::max(0.0F, width - 2 * pad.x - dismiss_w - attach_w));
  if (n.action) {
    // An id scope of its own keeps this button apart from Dismiss even if both carry the same
    // label.
    toolkit::push_id("attachment");
    if (toolkit::button(ui, n.action->label)) out.attachment = true;
    toolkit::pop_id();
    toolkit::same_line();
  }
  if (toolkit::button(ui, dismiss)) out.dismissed = true;
  toolkit::end_group();
  // Right after end_group the last item is the whole group, so this is the bottom of the text and
  // button row together. It must be read before another item is submitted.
  const toolkit::Vec2 inner_max = toolkit::item_rect_max();
  const toolkit::Vec2 bottom(top.x + width, inner_max.y + pad.y);
  list.channels_set_current(0);
  const toolkit::Style style = toolkit::style();
  toolkit::DrawListPainter painter(list, ui);
  const toolkit::Rect card{{top.x, top.y}, {bottom.x, bottom.y}};
  // The shadow, 2 right and 3 down, is painted first so that the card's fill covers all of it but
  // the edge that sticks out; the outline comes last.
  painter.rect_filled(
      {{card.min.x + 2 * z, card.min.y + 3 * z}, {card.max.x + 2 * z, card.max.y + 3 * z}},
      style.window_rounding(), toolkit::theme_chrome(ui).shade);
  painter.rect_filled(card, style.window_rounding(), toolkit::theme_colors(ui).window_fill);
  painter.rect_stroke(card, style.window_rounding(), status::toasts::OUTLINE * z,
                      status::toasts::kind_color(n.kind, info));
  list.channels_merge();
  toolkit::set_cursor_screen_pos(toolkit::Vec2(top.x, bottom.y));
  // Moving the cursor alone does not add an item. This one, of no height, makes the window's
  // content reach the card's bottom padding, and the item spacing after it becomes the gap to the
  // next card.
  toolkit::dummy(toolkit::Vec2(width, 0));
  // This is a plain rectangle test without clipping to the window, so the pointer over one of the
  // card's buttons counts as hovering the card too.
  out.hovered = toolkit::is_mouse_hovering_rect(top, bottom, false);
  toolkit::AccessNode node = toolkit::make_node(card_id, toolkit::Role::Group, text, {}, card);
  // The node goes in before mark_live, which looks it up by id.
  ui.access().add(std::move(node));
  const std::uint8_t politeness = status::toasts::politeness(n.kind);
  (void)mark_live(ui, card_id, politeness);
  // An error is said at once: a status line of its own, which a reader reads when it comes.
  if (politeness == 2) {
    toolkit::AccessNode alert =
        toolkit::make_node(toolkit::id(card_id, "alert"), toolkit::Role::Status, text, {}, card);
    // The parent is set by hand because the card was never pushed as an open group; add() would
    // otherwise take the innermost open one.
    alert.parent = card_id;
    ui.access().add(std::move(alert));
  }
  toolkit::pop_id();
  return out;
}

}  // namespace

// The list is const here: the notice to remove, the hovered one and the targets to open go back to
// the caller in the frame. An empty list returns before a repaint is asked for, so no toasts means
// no timed frames.
status::toasts::ToastFrame toasts_ui(toolkit::Context& ui, const notices::Notices& list) {
  status::toasts::ToastFrame frame;
  const auto& items = list.items();
  if (items.empty()) return frame;
  ui.request_repaint_after(std::chrono::milliseconds(status::toasts::REPAINT_MS));
  const float z = ui.zoom();
  const toolkit::Viewport vp = toolkit::main_viewport();
  // The pivot (1, 1) places the window by its bottom right corner, so it grows up and to the left
  // as cards come. The position is set in each frame and so follows the main window.
  toolkit::set_next_window_pos(
      toolkit::Vec2(vp.pos.x + vp.size.x - status::toasts::EDGE_OFFSET * z,
                    vp.pos.y + vp.size.y - status::toasts::EDGE_OFFSET * z),
      toolkit::Cond::Always, toolkit::Vec2(1, 1));
  toolkit::push_style_var(toolkit::StyleVar::WindowPadding, toolkit::Vec2(0, 0));
  toolkit::push_style_var(
      toolkit::StyleVar::ItemSpacing,
      toolkit::Vec2(toolkit::style().item_spacing().x, status::toasts::CARD_GAP * z));
  const toolkit::WindowFlags flags =
      toolkit::WindowFlags::NoDecoration | toolkit::WindowFlags::NoMove |
      toolkit::WindowFlags::NoSavedSettings | toolkit::WindowFlags::AlwaysAutoResize |
      toolkit::WindowFlags::NoBackground | toolkit::WindowFlags::NoFocusOnAppearing |
      toolkit::WindowFlags::NoNav;
  if (toolkit::begin_window("##toasts", nullptr, flags)) {
    const auto shown = status::toasts::layout(items.size());
    if (shown.more > 0) {
      // A full-width item comes first because more_button finds the right edge from the content
      // width.
      toolkit::dummy(toolkit::Vec2(status::toasts::COLUMN_WIDTH * z, 0));
      if (more_button(ui, shown.more))
        frame.out.emplace_back(notices::notice_target::Command{keymap::Action::ShowLogs});
    }
    const toolkit::Color info = toolkit::theme_chrome(ui).accent;
    for (std::size_t i = shown.first; i < items.size(); ++i) {
      const auto& n = items[i];
      const CardResult r = toast_card(ui, n, info);
      if (r.hovered) frame.hovered = n.id;
      // The first card pressed wins, so a frame removes at most one notice. Both buttons remove
      // it, but only the attachment also sends its target.
      if ((r.dismissed || r.attachment) && !frame.removed) {
        frame.removed = n.id;
        if (r.attachment && n.action) frame.out.push_back(n.action->target);
      }
    }
  }
  // ImGui wants the window ended even when begin_window returned false, and the two style
  // variables popped on either path.
  toolkit::end_window();
  toolkit::pop_style_var(2);
  return frame;
}

}  // namespace tavro::ui::status_draw
