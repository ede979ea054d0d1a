#include "ui/widgets/dialog_buttons.h"

#include "ui/toolkit/imm.h"
#include "ui/toolkit/widgets.h"

namespace tavro::panels::dialog_buttons {
namespace {

widgets::Response draw_button(gui::Context& ui, const DialogButton& b, float width, bool accent,
                              int index) {
  gui::push_id(index);
  const bool styled = accent && b.enabled;
  if (styled) {
    // The theme's accent is the selection colour of this program's styles.
    auto a = gui::to_imgui_vec(theme::chrome(ui).accent);
    const gui::Vec4 sel{a[0], a[1], a[2], 1.0F};
    gui::push_style_color(gui::StyleColor::Text, gui::Vec4{1, 1, 1, 1});
    gui::push_style_color(gui::StyleColor::Button, sel);
    gui::push_style_color(gui::StyleColor::ButtonHovered,
                          gui::Vec4{sel.x * 1.1F, sel.y * 1.1F, sel.z * 1.1F, 1});
    gui::push_style_color(gui::StyleColor::ButtonActive,
                          gui::Vec4{sel.x * 0.9F, sel.y * 0.9F, sel.z * 0.9F, 1});
    gui::push_style_var(gui::StyleVar::FrameBorderSize, 1.0F);
  }
  if (!b.enabled) gui::begin_disabled();
  const std::string label = b.text + "##dialog_button";
  bool clicked = gui::plain_button(label.c_str(), gui::Vec2(width, 0));
  if (!b.enabled) gui::end_disabled();
  if (styled) {
    gui::pop_style_var();
    gui::pop_style_color(4);
  }
  widgets::Response r;
  r.id = gui::last_item_id();
  r.rect = {gui::item_rect_min(), gui::item_rect_max()};
  r.hovered = gui::is_item_hovered();
  r.pressed = gui::is_item_active();
  r.clicked = clicked && b.enabled;
  r.focused = gui::is_item_focused();
  r.enabled = b.enabled;
  gui::record_last_item(ui, gui::Role::Button, b.text, b.enabled, b.enabled);
  gui::pop_id();
  return r;
}

}  // namespace

DialogButtonsResponse show(gui::Context& ui, DialogButton primary, std::vector<DialogButton> extras,
                           DialogButton cancel) {
  return show_for(ui, current_platform(), std::move(primary), std::move(extras), std::move(cancel));
}

DialogButtonsResponse show_for(gui::Context& ui, Platform platform, DialogButton primary,
                               std::vector<DialogButton> extras, DialogButton cancel) {
  const std::vector<Slot> slots = order(platform, extras.size(), primary.destructive);
  const std::size_t default_at = default_slot(platform, extras.size());
  const gui::Style style = gui::style();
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
    text_widths.push_back(b ? gui::calc_text_size(b->text.c_str(), nullptr, true).x : 0.0F);
  }
  const RowPlan row = plan(slots, text_widths, style.frame_padding().x, style.item_spacing().x,
                           gui::content_region_avail().x);
  DialogButtonsResponse out;
  out.extras.resize(extras.size());
  gui::push_id("dialog_buttons");
  gui::begin_group();
  bool first = true;
  if (row.leading > 0) {
    gui::dummy(gui::Vec2(round_32(row.leading - style.item_spacing().x), gui::frame_height()));
    first = false;
  }
  for (std::size_t i = 0; i < slots.size(); ++i) {
    if (!first) gui::same_line();
    first = false;
    const Slot& s = slots[i];
    if (s.kind == SlotKind::Spacer) {
      gui::dummy(gui::Vec2(round_32(SPACER_WIDTH - style.item_spacing().x), gui::frame_height()));
      continue;
    }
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
  gui::end_group();
  gui::pop_id();
  return out;
}

}  // namespace tavro::panels::dialog_buttons
