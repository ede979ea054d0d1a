// The tool shelf drawn with the toolkit.
#include "ui/panels/tools/shelf.h"

#include <string>

#include "i18n/localizer.h"
#include "ui/menus/menu_rows.h"
#include "ui/panels/tools/rules.h"
#include "ui/toolkit/imm.h"
#include "ui/toolkit/widgets.h"
#include "ui/widgets/icons.h"
#include "ui/widgets/widgets.h"

namespace tavro::tool_shelf {
namespace {
using K = ShelfItem::Kind;

constexpr float BUTTON = 30.0F;
constexpr float TOOLTIP_WIDTH = 280.0F;

// The name in bold (the tooltip's first line), the description under it, and a faint shortcut
// line when one is given.
void rich_tooltip(const gui::Context& ui, const std::string& name, const std::string& description,
                  const std::optional<std::string>& keys) {
  if (ui.modal_open() || !gui::is_item_hovered(gui::HoveredFlags::AllowWhenDisabled)) return;
  gui::begin_tooltip();
  gui::push_text_wrap_pos(TOOLTIP_WIDTH);
  gui::text_unformatted(name.c_str());
  gui::text_unformatted(description.c_str());
  if (keys) {
    const std::string line = i18n::tr("board-tooltip-shortcut", {{"keys", *keys}});
    gui::text_disabled("%s", line.c_str());
  }
  gui::pop_text_wrap_pos();
  gui::end_tooltip();
}

void separator() {
  const gui::Vec2 at = gui::cursor_screen_pos();
  gui::dummy({BUTTON, 9.0F});
  gui::window_draw_list().add_line({at.x + 6.0F, at.y + 4.5F}, {at.x + BUTTON - 6.0F, at.y + 4.5F},
                                   gui::packed_color(0x46, 0x46, 0x46, 0xFF), 1.0F);
}

bool lit(const ShelfItem& item, const ShelfInput& in) {
  switch (item.kind) {
    case K::Tool:
      return item.tool == in.in_hand;
    case K::Command:
      return (item.action == keymap::Action::Region &&
              in.interaction == app::BoardInteraction::Region) ||
             (item.action == keymap::Action::ExcludeRegion &&
              in.interaction == app::BoardInteraction::Exclude);
    case K::Transform:
      return false;
  }
  return false;
}

void button(gui::Context& ui, const ShelfItem& item, const ShelfInput& in, ShelfOutcome& out) {
  std::string name;
  if (item.kind == K::Command)
    name = keymap::label(item.action).name;
  else
    name = i18n::tr(item.name);
  const auto r = panels::widgets::icon_toggle(ui, item.icon, name, lit(item, in), BUTTON);
  switch (item.kind) {
    case K::Tool:
      rich_tooltip(ui, name, i18n::tr(item.tooltip), std::nullopt);
      if (item.tool == app::Tool::Score) out.count_button = r.rect;
      if (r.clicked)
        out.actions.push_back(static_cast<keymap::Action>(
            static_cast<int>(keymap::Action::ToolPlay) + static_cast<int>(item.tool)));
      break;
    case K::Command: {
      const keymap::CommandState state;
      // As the other tooltips: none while a question is up (a tooltip under a modal window is a
      // fault in the toolkit).
      if (!ui.modal_open()) menus::command_card({ui, state, in.bindings, false}, item.action, true);
      if (r.clicked) out.actions.push_back(item.action);
      break;
    }
    case K::Transform: {
      std::optional<std::string> keys;
      if (in.in_hand == app::Tool::Move && in.region_drawn) keys = std::string(1, item.key);
      rich_tooltip(ui, name, i18n::tr(item.tooltip), keys);
      if (r.clicked) out.transform = item.transform;
      break;
    }
  }
}

void group(gui::Context& ui, Group g, const ShelfInput& in, std::size_t columns,
           ShelfOutcome& out) {
  const auto items = group_items(g);
  std::size_t at = 0;
  for (std::size_t row : row_sizes(items.size(), columns)) {
    for (std::size_t i = 0; i < row; ++i) {
      if (i > 0) gui::same_line();
      button(ui, items[at + i], in, out);
    }
    at += row;
  }
}

void label_box(gui::Context& ui, const ShelfInput& in, std::string& text, std::size_t columns,
               ShelfOutcome& out) {
  gui::set_next_item_width(label_box_width(columns));
  const std::string hint(settings::first_label(in.sequence));
  if (gui::input_text_with_hint("##label_text", hint.c_str(), &text)) out.label_edited = true;
  const std::string tip = i18n::tr("board-shelf-label-text");
  gui::record_last_item(ui, gui::Role::TextField, tip, true, true, text);
  if (!ui.modal_open() && gui::is_item_hovered()) gui::set_tooltip("%s", tip.c_str());
}

// "#rrggbb", the colour's name for screen readers and tooltips.
std::string hex(game::Rgb c) {
  static constexpr char DIGITS[] = "0123456789abcdef";
  std::string out = "#";
  for (std::uint8_t v : {c.r, c.g, c.b}) {
    out += DIGITS[v >> 4];
    out += DIGITS[v & 15];
  }
  return out;
}

// Rows of colour swatches; the one of the colour in force is framed. A click chooses it.
void swatch_rows(gui::Context& ui, std::span<const game::Rgb> colours, const game::Rgb& in_force,
                 const char* salt, std::size_t columns, ShelfOutcome& out) {
  gui::push_id(salt);
  const float side = 20.0F * ui.zoom();
  for (std::size_t i = 0; i < colours.size(); ++i) {
    if (i % columns != 0) gui::same_line();
    const game::Rgb c = colours[i];
    gui::push_id(static_cast<int>(i));
    const bool chosen = c == in_force;
    if (chosen) {
      gui::push_style_var(gui::StyleVar::FrameBorderSize, 2.0F);
      gui::push_style_color(gui::StyleColor::Border,
                            gui::style_color_vec4(gui::StyleColor::CheckMark));
    }
    const gui::Vec4 colour{static_cast<float>(c.r) / 255.0F, static_cast<float>(c.g) / 255.0F,
                           static_cast<float>(c.b) / 255.0F, 1.0F};
    const std::string name = i18n::tr("board-pick-swatch", {{"color", hex(c)}});
    const bool clicked = gui::color_button(
        "##swatch", colour, gui::ColorEditFlags::NoTooltip | gui::ColorEditFlags::NoDragDrop,
        {side, side});
    if (chosen) {
      gui::pop_style_color();
      gui::pop_style_var();
    }
    // A swatch scrolled or cut off out of the area is no widget of this frame.
    if (gui::is_item_visible())
      gui::record_last_item(ui, gui::Role::Button, name, true, true, chosen ? "selected" : "");
    if (!ui.modal_open() && gui::is_item_hovered()) gui::set_tooltip("%s", name.c_str());
    if (clicked) out.color = c;
    gui::pop_id();
  }
  gui::pop_id();
}

}  // namespace

ShelfOutcome shelf_body(gui::Context& ui, const ShelfInput& in, std::string& label_text,
                        std::size_t columns) {
  ShelfOutcome out;
  columns = std::max<std::size_t>(columns, 1);
  gui::push_style_var(gui::StyleVar::ItemSpacing, {2.0F, 2.0F});
  gui::dummy({0.0F, 4.0F});
  group(ui, Group::PlayMove, in, columns, out);
  separator();
  group(ui, Group::Setup, in, columns, out);
  separator();
  group(ui, Group::Count, in, columns, out);
  separator();
  group(ui, Group::Marks, in, columns, out);
  label_box(ui, in, label_text, columns, out);
  separator();
  group(ui, Group::Drawing, in, columns, out);
  swatch_rows(ui, in.palette, in.color, "palette-swatch", columns, out);
  swatch_rows(ui, in.recent, in.color, "recent-swatch", columns, out);
  separator();
  group(ui, Group::Regions, in, columns, out);
  separator();
  group(ui, Group::Transforms, in, columns, out);
  gui::pop_style_var();
  return out;
}

}  // namespace tavro::tool_shelf
