// The notices in the bottom right corner of the main window: the count of those left out, then
// the three newest as cards, each with Dismiss and, when it carries one, its own button.
#include <algorithm>
#include <cmath>
#include <string>

#include "i18n/localizer.h"
#include "ui/status/draw/status_draw.h"
#include "ui/toolkit/imm.h"
#include "ui/toolkit/painter.h"
#include "ui/toolkit/theme.h"
#include "ui/toolkit/widgets.h"

namespace tavro::status::draw {

// Draws the notices as a borderless window pinned to the corner and reports what happened to them
// in a ToastFrame; the list itself is only read. toasts_ui sets up the window and calls toast_card
// for each notice shown, which paints the card, tests the pointer and marks its accessibility node
// as live. The politeness is also kept in the context's memory under an id derived from the
// node's, where live_politeness finds it again.
gui::Id live_id(gui::Id area) { return gui::id(area, "live_politeness"); }

std::optional<std::uint8_t> live_politeness(const gui::Context& ui, gui::Id area) {
  const auto mark = ui.memory().copy<LiveMark>(live_id(area));
  if (!mark) return std::nullopt;
  return mark->politeness;
}

// The node must already be in this frame's access tree; if it is not, nothing is stored and the
// result is false.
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
  // The true argument leaves the part from ### on out of the measurement, as the button does not
  // show it.
  const float width =
      gui::calc_text_size(text.c_str(), nullptr, true).x + 2 * gui::style().frame_padding().x;
  // Right to left: the button sits at the column's right edge.
  gui::set_cursor_pos_x(gui::cursor_pos_x() +
                        std::max(0.0F, gui::content_region_avail().x - width));
  const bool clicked = gui::plain_button(text.c_str());
  // Recorded without the ### suffix, which is an identity for the toolkit and not something to
  // read out.
  gui::record_last_item(ui, gui::Role::Button, text.substr(0, text.find("###")), true, true);
  if (gui::is_item_hovered()) gui::set_tooltip("%s", i18n::tr("board-toast-more-tip").c_str());
  return clicked;
}

struct CardResult {
  bool hovered = false;
  bool dismissed = false;
  bool attachment = false;
};

// Draws one card at the cursor and leaves the cursor below it. The height is known only once the
// wrapped text and the buttons are laid out, so the content is drawn first and the background
// afterwards.
CardResult toast_card(gui::Context& ui, const notices::Notice& n, gui::Color info) {
  CardResult out;
  const float z = ui.zoom();
  const float width = toasts::COLUMN_WIDTH * z;
  const gui::Vec2 pad(10 * z, 8 * z);
  const gui::Id card_id = gui::id(gui::id("toast"), n.id);
  // The mask keeps the low 31 bits, so the cast to int cannot turn negative.
  gui::push_id(static_cast<int>(n.id & 0x7fffffff));
  gui::DrawList list = gui::window_draw_list();
  // Content goes to channel 1 and the background to channel 0; the merge puts 0 underneath
  // although it is drawn later. Without the split the fill would cover the text.
  list.channels_split(2);
  list.channels_set_current(1);
  const gui::Vec2 top = gui::cursor_screen_pos();
  gui::set_cursor_screen_pos(gui::Vec2(top.x + pad.x, top.y + pad.y));
  gui::begin_group();
  const std::string text = toasts::card_text(n.text.render());
  gui::push_text_wrap_pos(gui::cursor_pos_x() + width - 2 * pad.x);
  gui::text_unformatted(text.c_str());
  gui::pop_text_wrap_pos();
  // The button row, right to left: Dismiss, then the attachment's button.
  const std::string dismiss = i18n::tr("board-toast-dismiss");
  const float fp = gui::style().frame_padding().x * 2;
  const float spacing = gui::style().item_spacing().x;
  const float dismiss_w = gui::calc_text_size(dismiss.c_str()).x + fp;
  // Includes the gap between the two buttons, so a notice without an action reserves neither.
  const float attach_w =
      n.action ? gui::calc_text_size(n.action->label.c_str()).x + fp + spacing : 0.0F;
  const float row_left = gui::cursor_pos_x();
  // Pushes the row to the right edge: with 280 inside the padding, 60 for Dismiss and 90 for the
  // other button, it starts 130 in. The floor of 0 keeps a row that is too wide from starting left
  // of the card.
  gui::set_cursor_pos_x(row_left + std::max(0.0F, width - 2 * pad.x - dismiss_w - attach_w));
  if (n.action) {
    // A scope of its own, so an action whose label equals the Dismiss text does not share that
    // button's id.
    gui::push_id("attachment");
    if (gui::button(ui, n.action->label)) out.attachment = true;
    gui::pop_id();
    gui::same_line();
  }
  if (gui::button(ui, dismiss)) out.dismissed = true;
  gui::end_group();
  const gui::Vec2 inner_max = gui::item_rect_max();
  const gui::Vec2 bottom(top.x + width, inner_max.y + pad.y);
  list.channels_set_current(0);
  const gui::Style style = gui::style();
  gui::DrawListPainter painter(list, ui);
  const gui::Rect card{{top.x, top.y}, {bottom.x, bottom.y}};
  painter.rect_filled(
      {{card.min.x + 2 * z, card.min.y + 3 * z}, {card.max.x + 2 * z, card.max.y + 3 * z}},
      style.window_rounding(), gui::theme_chrome(ui).shade);
  painter.rect_filled(card, style.window_rounding(), gui::theme_colors(ui).window_fill);
  painter.rect_stroke(card, style.window_rounding(), toasts::OUTLINE * z,
                      toasts::kind_color(n.kind, info));
  list.channels_merge();
  gui::set_cursor_screen_pos(gui::Vec2(top.x, bottom.y));
  // An empty item at the card's lower edge makes the window grow to include the bottom padding,
  // which moving the cursor alone would not do.
  gui::dummy(gui::Vec2(width, 0));
  // Tests the whole rectangle rather than an item, so the pointer counts as on the card while over
  // its text or buttons too.
  out.hovered = gui::is_mouse_hovering_rect(top, bottom, false);
  gui::AccessNode node = gui::make_node(card_id, gui::Role::Group, text, {}, card);
  // The node has to be added before mark_live, which looks it up.
  ui.access().add(std::move(node));
  (void)mark_live(ui, card_id, toasts::politeness(n.kind));
  gui::pop_id();
  return out;
}

}  // namespace

toasts::ToastFrame toasts_ui(gui::Context& ui, const notices::Notices& list) {
  toasts::ToastFrame frame;
  const auto& items = list.items();
  if (items.empty()) return frame;
  // Asks for another frame while notices exist, so that they can expire without any input.
  ui.request_repaint_after(std::chrono::milliseconds(toasts::REPAINT_MS));
  const float z = ui.zoom();
  const gui::Viewport vp = gui::main_viewport();
  // The pivot of (1, 1) pins the window's bottom right corner, so it grows up and to the left as
  // cards are added.
  gui::set_next_window_pos(gui::Vec2(vp.pos.x + vp.size.x - toasts::EDGE_OFFSET * z,
                                     vp.pos.y + vp.size.y - toasts::EDGE_OFFSET * z),
                           gui::Cond::Always, gui::Vec2(1, 1));
  gui::push_style_var(gui::StyleVar::WindowPadding, gui::Vec2(0, 0));
  gui::push_style_var(gui::StyleVar::ItemSpacing,
                      gui::Vec2(gui::style().item_spacing().x, toasts::CARD_GAP * z));
  const gui::WindowFlags flags = gui::WindowFlags::NoDecoration | gui::WindowFlags::NoMove |
                                 gui::WindowFlags::NoSavedSettings |
                                 gui::WindowFlags::AlwaysAutoResize |
                                 gui::WindowFlags::NoBackground |
                                 gui::WindowFlags::NoFocusOnAppearing | gui::WindowFlags::NoNav;
  if (gui::begin_window("##toasts", nullptr, flags)) {
    const auto shown = toasts::layout(items.size());
    if (shown.more > 0) {
      gui::dummy(gui::Vec2(toasts::COLUMN_WIDTH * z, 0));
      if (more_button(ui, shown.more))
        frame.out.emplace_back(notices::notice_target::Command{keymap::Action::ShowLogs});
    }
    const gui::Color info = gui::theme_chrome(ui).accent;
    for (std::size_t i = shown.first; i < items.size(); ++i) {
      const auto& n = items[i];
      const CardResult r = toast_card(ui, n, info);
      if (r.hovered) frame.hovered = n.id;
      // One card is removed per frame at most, the first one clicked. Its target is copied into
      // the frame, so it does not depend on the notice staying in the list.
      if ((r.dismissed || r.attachment) && !frame.removed) {
        frame.removed = n.id;
        if (r.attachment && n.action) frame.out.push_back(n.action->target);
      }
    }
  }
  // Needed whether or not begin_window returned true; the two style variables come off after it.
  gui::end_window();
  gui::pop_style_var(2);
  return frame;
}

}  // namespace tavro::status::draw
