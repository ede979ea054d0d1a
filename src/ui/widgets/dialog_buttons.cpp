/*
 * Draws a dialog's buttons as one row in the platform's order and answers by role, so the caller
 * needn't know where each button stood. show passes the current platform to show_for, which gets
 * the slots and the default position, measures the texts, has plan turn them into widths and a
 * leading gap, and draws from left to right. Slots, text widths, planned widths and the default
 * position share one index.
 */
#include "ui/widgets/dialog_buttons.h"

#include "ui/toolkit/imm.h"
#include "ui/toolkit/widgets.h"

namespace tavro::ui::widgets::dialog_buttons {
namespace {

widgets::Response draw_button(toolkit::Context& ui, const DialogButton& b, float width, bool accent,
                              int index) {
  // The slot number keeps the ids of two buttons with the same text apart, since their label
  // suffix is the same.
  toolkit::push_id(index);
  // Kept in one flag because the pops after the button must match these pushes exactly: four
  // colours and one style variable.
  const bool styled = accent && b.enabled;
  if (styled) {
    // The theme's accent is the selection colour of this program's styles.
    auto a = toolkit::to_imgui_vec(theme::chrome(ui).accent);
    const toolkit::Vec4 sel{a[0], a[1], a[2], 1.0F};
    toolkit::push_style_color(toolkit::StyleColor::Text, toolkit::Vec4{1, 1, 1, 1});
    toolkit::push_style_color(toolkit::StyleColor::Button, sel);
    toolkit::push_style_color(toolkit::StyleColor::ButtonHovered,
                              toolkit::Vec4{sel.x * 1.1F, sel.y * 1.1F, sel.z * 1.1F, 1});
    toolkit::push_style_color(toolkit::StyleColor::ButtonActive,
                              toolkit::Vec4{sel.x * 0.9F, sel.y * 0.9F, sel.z * 0.9F, 1});
    toolkit::push_style_var(toolkit::StyleVar::FrameBorderSize, 1.0F);
  }
  if (!b.enabled) toolkit::begin_disabled();
  const std::string label = b.text + "##dialog_button";
  bool clicked = toolkit::plain_button(label.c_str(), toolkit::Vec2(width, 0));
  if (!b.enabled) toolkit::end_disabled();
  if (styled) {
    toolkit::pop_style_var();
    toolkit::pop_style_color(4);
  }
  widgets::Response r;
  // These queries speak of the last item drawn, so no other item may come between the button and
  // here.
  r.id = toolkit::last_item_id();
  r.rect = {toolkit::item_rect_min(), toolkit::item_rect_max()};
  r.hovered = toolkit::is_item_hovered();
  r.pressed = toolkit::is_item_active();
  r.clicked = clicked && b.enabled;
  r.focused = toolkit::is_item_focused();
  r.enabled = b.enabled;
  toolkit::record_last_item(ui, toolkit::Role::Button, b.text, b.enabled, b.enabled);
  toolkit::pop_id();
  return r;
}

}  // namespace

DialogButtonsResponse show(toolkit::Context& ui, DialogButton primary,
                           std::vector<DialogButton> extras, DialogButton cancel) {
  return show_for(ui, current_platform(), std::move(primary), std::move(extras), std::move(cancel));
}

DialogButtonsResponse show_for(toolkit::Context& ui, Platform platform, DialogButton primary,
                               std::vector<DialogButton> extras, DialogButton cancel) {
  const std::vector<Slot> slots = order(platform, extras.size(), primary.destructive);
  const std::size_t default_at = default_slot(platform, extras.size());
  const toolkit::Style style = toolkit::style();
  auto button_of = [&](const Slot& s) -> const DialogButton* {
    switch (s.kind) {
      case SlotKind::Primary:
        return &primary;
      case SlotKind::Cancel:
        return &cancel;
      case SlotKind::Extra:
        return &extras[s.extra];
      case SlotKind::Spacer:
        return nullptr;
    }
    return nullptr;
  };
  std::vector<float> text_widths;
  text_widths.reserve(slots.size());
  for (const Slot& s : slots) {
    const DialogButton* b = button_of(s);
    // A spacer keeps its place with width 0, so that the widths stay in step with the slots.
    text_widths.push_back(b ? toolkit::calc_text_size(b->text.c_str(), nullptr, true).x : 0.0F);
  }
  const RowPlan row = plan(slots, text_widths, style.frame_padding().x, style.item_spacing().x,
                           toolkit::content_region_avail().x);
  DialogButtonsResponse out;
  // Sized up front because the loop writes by s.extra: answers follow the caller's order of
  // extras, not the order on screen.
  out.extras.resize(extras.size());
  toolkit::push_id("dialog_buttons");
  toolkit::begin_group();
  bool first = true;
  // same_line adds the item spacing after the blank, so the blank is made that much narrower: a
  // gap of 100 with spacing 8 takes 92, before rounding. Without a gap no blank is drawn, and the
  // row starts at the edge.
  if (row.leading > 0) {
    toolkit::dummy(
        toolkit::Vec2(round_32(row.leading - style.item_spacing().x), toolkit::frame_height()));
    first = false;
  }
  for (std::size_t i = 0; i < slots.size(); ++i) {
    if (!first) toolkit::same_line();
    first = false;
    const Slot& s = slots[i];
    if (s.kind == SlotKind::Spacer) {
      toolkit::dummy(
          toolkit::Vec2(round_32(SPACER_WIDTH - style.item_spacing().x), toolkit::frame_height()));
      continue;
    }
    // Spacers have already gone on to the next slot, so button_of doesn't give null here.
    widgets::Response r =
        draw_button(ui, *button_of(s), row.widths[i], i == default_at, static_cast<int>(i));
    switch (s.kind) {
      case SlotKind::Primary:
        out.primary = r;
        break;
      case SlotKind::Cancel:
        out.cancel = r;
        break;
      case SlotKind::Extra:
        out.extras[s.extra] = r;
        break;
      case SlotKind::Spacer:
        break;
    }
  }
  toolkit::end_group();
  toolkit::pop_id();
  return out;
}

}  // namespace tavro::ui::widgets::dialog_buttons
