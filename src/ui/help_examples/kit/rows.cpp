/*
 * Draws the small controls and tooltips of the manual's figures: a call lays out its items at the
 * toolkit's cursor for this frame, and the interactive ones write a change straight into the value
 * passed by reference. The painted tooltip is the exception: it works out its own positions inside
 * a given box, and its texts reach assistive technology through a separate call. IDs, indent,
 * fonts, wrap position and disabled state are pushed and popped within one function, so an early
 * return added between the two would leak them into whatever is drawn next.
 */
#include "ui/help_examples/kit/rows.h"

#include <algorithm>
#include <array>
#include <string>

#include "i18n/localizer.h"
#include "ui/help_examples/kit/boards.h"
#include "ui/panels/board/point_menu.h"
#include "ui/panels/kit/area_menu.h"
#include "ui/toolkit/imm.h"
#include "ui/toolkit/painter.h"
#include "ui/toolkit/theme.h"
#include "ui/toolkit/widgets.h"

namespace tavro::ui::help_examples::kit {

namespace {

void strong(toolkit::Context& ui, std::string_view text) {
  toolkit::push_font(ui.font(toolkit::FontRole::Strong));
  toolkit::label(ui, text);
  toolkit::pop_font();
}

// The keys are the bare chord, put into the shortcut message here; handing in the result of
// shortcut_line would apply that message twice.
void tooltip_body(toolkit::Context& ui, float width, std::string_view title,
                  std::string_view description, const std::string& keys) {
  // The wrap position is an x inside the window, not a width, so the cursor's x is added: from x 8
  // with a width of 244, lines break at 252.
  toolkit::push_text_wrap_pos(toolkit::cursor_pos_x() + std::max(1.0F, width));
  strong(ui, title);
  toolkit::label(ui, description);
  toolkit::weak_label(ui, i18n::tr("board-tooltip-shortcut", {{"keys", keys}}));
  toolkit::pop_text_wrap_pos();
}

}  // namespace

std::string shortcut_line(const keymap::Keymap& keys, keymap::Action action, bool mac) {
  return i18n::tr("board-tooltip-shortcut", {{"keys", key_text(keys, action, mac)}});
}

void key_tooltip(toolkit::Context& ui, const toolkit::Rect& box, std::string_view title,
                 std::string_view description, const keymap::Keymap& keys, keymap::Action action,
                 bool mac) {
  tooltip_body(ui, box.width() - 16, title, description, key_text(keys, action, mac));
}

// Unlike in key_tooltip, the shortcut is painted exactly as given, so the caller passes the
// finished line that shortcut_line builds.
void paint_key_tooltip(toolkit::Painter& painter, const toolkit::Context& ui,
                       const toolkit::Rect& box, std::string_view title,
                       std::string_view description, std::string_view shortcut) {
  const toolkit::Style style = toolkit::style();
  const float rounding = style.child_rounding(), border = style.child_border_size();
  const toolkit::Color fill = toolkit::from_imgui(toolkit::color_u32(toolkit::StyleColor::ChildBg));
  if (fill.a > 0) painter.rect_filled(box, rounding, fill);
  if (border > 0)
    painter.rect_stroke(box, rounding, border,
                        toolkit::from_imgui(toolkit::color_u32(toolkit::StyleColor::Border)));
  // Wrapped as key_tooltip wraps its labels: 16 short of the box from where they start.
  const float width = std::max(1.0F, box.width() - 16);
  toolkit::TextLayout layout;
  layout.width = width;
  layout.wrap = true;
  const toolkit::Vec2 pad = style.window_padding();
  float y = box.min.y + pad.y;
  // Each text starts below the wrapped height of the one before, measured at the same width it is
  // painted with; a different width here would make the lines overlap or drift apart.
  const auto line = [&](toolkit::FontRole role, std::string_view text, toolkit::StyleColor colour) {
    painter.text({box.min.x + pad.x, y}, role, 0, text,
                 toolkit::from_imgui(toolkit::color_u32(colour)), layout);
    y += ui.measure_text(role, text, 0, width).y + style.item_spacing().y;
  };
  // The box does not grow with its text, so whatever runs past its edge is cut off.
  painter.push_clip(box);
  line(toolkit::FontRole::Strong, title, toolkit::StyleColor::Text);
  line(toolkit::FontRole::Body, description, toolkit::StyleColor::Text);
  line(toolkit::FontRole::Body, shortcut, toolkit::StyleColor::TextDisabled);
  painter.pop_clip();
}

void key_tooltip_nodes(toolkit::Context& ui, std::string_view title, std::string_view description,
                       std::string_view shortcut) {
  // Added in reading order, the same order in which the tooltip shows them.
  for (std::string_view text : {title, description, shortcut})
    ui.access().add(toolkit::make_node(0, toolkit::Role::Label, std::string(text)));
}

void tool_tooltip(toolkit::Context& ui, std::string_view title, std::string_view description,
                  std::string_view keys) {
  tooltip_body(ui, 280 * ui.zoom(), title, description, std::string(keys));
}

void blank_hint(toolkit::Context& ui) { toolkit::weak_label(ui, i18n::tr("board-blank-hint")); }

void coordinate_styles(toolkit::Context& ui, bool enabled,
                       ::tavro::settings::DisplaySection& display) {
  struct Style {
    std::string_view stored, message;
  };
  static constexpr std::array<Style, 3> STYLES{
      {{"gtp", "settings-display-coordinates-gtp"},
       {"from-top", "settings-display-coordinates-from-top"},
       {"kanji", "settings-display-coordinates-kanji"}}};
  toolkit::begin_disabled(!enabled);
  toolkit::push_id("styles");
  toolkit::indent();
  for (const Style& s : STYLES) {
    const std::string text = i18n::tr(s.message);
    // The stored names are string literals, so data() is null-terminated as the ID needs.
    toolkit::push_id(s.stored.data());
    // A stored value that is not in the table leaves all three buttons off until one is picked.
    if (toolkit::radio_button(text.c_str(), display.coordinates == s.stored))
      display.coordinates = std::string(s.stored);
    toolkit::record_last_item(ui, toolkit::Role::CheckBox, text, true, enabled);
    toolkit::pop_id();
  }
  toolkit::unindent();
  toolkit::pop_id();
  toolkit::end_disabled();
}

void board_view_rows(toolkit::Context& ui, docking::BoardView& view) {
  namespace pm = ui::panels::board::point_menu;
  int stop = pm::numbers_stop(view);
  // Made before the slider runs, so in the frame of a change the old stop's text is still shown
  // and recorded; the new one follows in the next frame.
  const std::string shown = pm::numbers_text(stop, view);
  const std::string name = i18n::tr("board-menu-numbers");
  toolkit::push_id("view_rows");
  if (toolkit::slider_int(name.c_str(), &stop, 0, pm::NUMBERS_LAST, shown.c_str()))
    view = pm::with_numbers_stop(view, stop);
  toolkit::record_last_item(ui, toolkit::Role::Group, name, true, true, shown);
  toolkit::separator();
  // A row holds a pointer to a flag of the view, so the check box edits the view itself and its
  // result can be dropped.
  for (const ui::panels::kit::BoardCheckRow& row : ui::panels::kit::board_check_rows())
    (void)toolkit::checkbox(ui, ui::panels::kit::board_check_label(row), view.*row.flag);
  toolkit::pop_id();
}

void board_view_menu(toolkit::Context& ui, docking::BoardView& view) {
  // An item without height that only forces the menu's least width, for example 300 at zoom 1.5.
  toolkit::dummy({200 * ui.zoom(), 0});
  board_view_rows(ui, view);
}

void figure_controls(toolkit::Context& ui, std::span<const keymap::Action> actions,
                     std::vector<bool>& flags, std::uint32_t& move, std::uint32_t moves,
                     std::optional<float> right) {
  toolkit::push_id("figure_controls");
  const float z = ui.zoom();
  const float left = toolkit::cursor_screen_pos().x;
  const float edge = right ? *right : left + toolkit::content_region_avail().x;
  const toolkit::Style style = toolkit::style();
  const float inner = style.item_inner_spacing().x;
  // Where the last item of the row ends, and whether the row has one yet.
  float end = left;
  bool started = false;
  // Call this before drawing an item: the toolkit starts a new line by default, so the item joins
  // the row only when its whole width ends at or before the edge. The first item has nothing to
  // join.
  auto place = [&](float width, float gap) {
    if (started && end + gap + width <= edge) toolkit::same_line(0, gap);
    started = true;
  };
  for (std::size_t i = 0; i < actions.size() && i < flags.size(); ++i) {
    // The elements of a vector<bool> are packed bits with no bool to refer to, so the check box
    // works on a copy that is written back on a change.
    bool on = flags[i];
    const std::string label = keymap::label(actions[i]).name;
    // The width has to match what the check box draws: a square as high as the frame, the inner
    // gap and the label.
    place(toolkit::frame_height() + inner + ui.measure_text(toolkit::FontRole::Body, label).x,
          style.item_spacing().x);
    toolkit::push_id(static_cast<int>(i));
    if (toolkit::checkbox(ui, label, on)) flags[i] = on;
    toolkit::pop_id();
    end = toolkit::item_rect_max().x;
  }
  const std::string name = i18n::tr("help-board-fig-move");
  const float label_w = ui.measure_text(toolkit::FontRole::Body, name).x + inner;
  const float least = 120 * z;
  // With zoom 1, left 0, a label width of 40 and the last check box ending at 250, the slider
  // needs 250 + 12 + 120 + 40 = 422. An edge at 500 keeps it in the row, 198 wide from x 262; an
  // edge at 400 sends it to its own line, 360 wide from x 0.
  const bool beside = started && end + 12 * z + least + label_w <= edge;
  if (beside) toolkit::same_line(0, 12 * z);
  const float x = beside ? end + 12 * z : left;
  toolkit::set_next_item_width(std::max(40 * z, edge - x - label_w));
  // The slider works on int, so the count is capped before the cast, and a move past the end of
  // the game is shown at the end. The caller's value stays as it was until the slider is used.
  const int top = static_cast<int>(std::min<std::uint32_t>(moves, 1U << 30));
  int at = static_cast<int>(std::min<std::uint32_t>(move, static_cast<std::uint32_t>(top)));
  // A negative value would turn into a huge move number in the unsigned cast.
  if (toolkit::slider_int(name.c_str(), &at, 0, top))
    move = static_cast<std::uint32_t>(std::max(at, 0));
  toolkit::record_last_item(ui, toolkit::Role::Group, name, true, true, std::to_string(at));
  toolkit::pop_id();
}

void clip_choices(toolkit::Context& ui, std::string_view first, std::string_view second,
                  std::uint8_t& choice) {
  toolkit::push_id("clip_choices");
  const std::array<std::string, 2> texts{std::string(first), std::string(second)};
  for (std::uint8_t i = 0; i < 2; ++i) {
    if (i == 1) toolkit::same_line();
    // The index as ID keeps the two buttons apart even when their texts are equal.
    toolkit::push_id(i);
    const toolkit::Vec2 size = ui.measure_text(toolkit::FontRole::Body, texts[i]);
    if (toolkit::selectable(texts[i].c_str(), choice == i, toolkit::SelectableFlags::None,
                            {size.x + 8 * ui.zoom(), toolkit::frame_height()}))
      choice = i;
    toolkit::record_last_item(ui, toolkit::Role::Button, texts[i], true, true);
    toolkit::pop_id();
  }
  toolkit::dummy({0, 8 * ui.zoom()});
  toolkit::weak_label(ui, i18n::tr("help-files-clip-hint"));
  toolkit::pop_id();
}

}  // namespace tavro::ui::help_examples::kit
