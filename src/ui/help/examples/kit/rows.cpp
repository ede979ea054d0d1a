/*
 * Lays out the rows of controls and the tooltips that figures show, mostly as live widgets that
 * write straight into the state the caller passes in. A tooltip comes in two forms, one made of
 * labels and one painted directly, and both must wrap at the same width to look alike. Widgets are
 * immediate: a change is applied in the frame it is reported, and the access record for a widget
 * has to follow it before another item is submitted. Pushed ids, fonts, indents and disabled
 * states are undone in reverse order before a function returns.
 */
#include "ui/help/examples/kit/rows.h"

#include <algorithm>
#include <array>
#include <string>

#include "i18n/localizer.h"
#include "ui/help/examples/kit/boards.h"
#include "ui/panels/board/point_menu.h"
#include "ui/toolkit/imm.h"
#include "ui/toolkit/painter.h"
#include "ui/toolkit/theme.h"
#include "ui/toolkit/widgets.h"

namespace tavro::help::examples::kit {

namespace {

void strong(gui::Context& ui, std::string_view text) {
  gui::push_font(ui.font(gui::FontRole::Strong));
  gui::label(ui, text);
  gui::pop_font();
}

// The last argument is the bare key text; the sentence around it is added here from the
// translation.
void tooltip_body(gui::Context& ui, float width, std::string_view title,
                  std::string_view description, const std::string& keys) {
  // A wrap position is an x in the window, not a width, so the cursor's x is added. The minimum of
  // 1 keeps it right of the cursor when the box is narrower than its padding.
  gui::push_text_wrap_pos(gui::cursor_pos_x() + std::max(1.0F, width));
  strong(ui, title);
  gui::label(ui, description);
  gui::weak_label(ui, i18n::tr("board-tooltip-shortcut", {{"keys", keys}}));
  gui::pop_text_wrap_pos();
}

}  // namespace

// Gives the finished line that tooltip_body would show for the same keys, which suits the shortcut
// parameter of paint_key_tooltip and key_tooltip_nodes.
std::string shortcut_line(const keymap::Keymap& keys, keymap::Action action, bool mac) {
  return i18n::tr("board-tooltip-shortcut", {{"keys", key_text(keys, action, mac)}});
}

void key_tooltip(gui::Context& ui, const gui::Rect& box, std::string_view title,
                 std::string_view description, const keymap::Keymap& keys, keymap::Action action,
                 bool mac) {
  tooltip_body(ui, box.width() - 16, title, description, key_text(keys, action, mac));
}

// Draws the tooltip through the painter, with no widgets, taking its colours and spacing from the
// current style. The shortcut is painted as given, so it must be the whole line and not just the
// keys.
void paint_key_tooltip(gui::Painter& painter, const gui::Context& ui, const gui::Rect& box,
                       std::string_view title, std::string_view description,
                       std::string_view shortcut) {
  const gui::Style style = gui::style();
  const float rounding = style.child_rounding(), border = style.child_border_size();
  const gui::Color fill = gui::from_imgui(gui::color_u32(gui::StyleColor::ChildBg));
  if (fill.a > 0) painter.rect_filled(box, rounding, fill);
  if (border > 0)
    painter.rect_stroke(box, rounding, border,
                        gui::from_imgui(gui::color_u32(gui::StyleColor::Border)));
  // Wrapped as key_tooltip wraps its labels: 16 short of the box from where they start.
  const float width = std::max(1.0F, box.width() - 16);
  gui::TextLayout layout;
  layout.width = width;
  layout.wrap = true;
  const gui::Vec2 pad = style.window_padding();
  float y = box.min.y + pad.y;
  // Draws at y, then moves y down by the wrapped height plus the item spacing. It changes the
  // captured y, so the calls must run from top to bottom.
  const auto line = [&](gui::FontRole role, std::string_view text, gui::StyleColor colour) {
    painter.text({box.min.x + pad.x, y}, role, 0, text, gui::from_imgui(gui::color_u32(colour)),
                 layout);
    y += ui.measure_text(role, text, 0, width).y + style.item_spacing().y;
  };
  // Text too tall for the box is cut off at its edge; the box does not grow.
  painter.push_clip(box);
  line(gui::FontRole::Strong, title, gui::StyleColor::Text);
  line(gui::FontRole::Body, description, gui::StyleColor::Text);
  line(gui::FontRole::Body, shortcut, gui::StyleColor::TextDisabled);
  painter.pop_clip();
}

// Adds the three texts as label nodes, in the order they are painted, since paint_key_tooltip
// itself records nothing for access.
void key_tooltip_nodes(gui::Context& ui, std::string_view title, std::string_view description,
                       std::string_view shortcut) {
  for (std::string_view text : {title, description, shortcut})
    ui.access().add(gui::make_node(0, gui::Role::Label, std::string(text)));
}

void tool_tooltip(gui::Context& ui, std::string_view title, std::string_view description,
                  std::string_view keys) {
  tooltip_body(ui, 280 * ui.zoom(), title, description, std::string(keys));
}

void blank_hint(gui::Context& ui) { gui::weak_label(ui, i18n::tr("board-blank-hint")); }

void coordinate_styles(gui::Context& ui, bool enabled, ::tavro::settings::DisplaySection& display) {
  struct Style {
    std::string_view stored, message;
  };
  // The first string of a row is the value kept in the settings and the second is a message key.
  // Changing a stored value would leave settings that hold the old one with no button selected.
  static constexpr std::array<Style, 3> STYLES{
      {{"gtp", "settings-display-coordinates-gtp"},
       {"from-top", "settings-display-coordinates-from-top"},
       {"kanji", "settings-display-coordinates-kanji"}}};
  gui::begin_disabled(!enabled);
  gui::push_id("styles");
  gui::indent();
  for (const Style& s : STYLES) {
    const std::string text = i18n::tr(s.message);
    // push_id reads up to a terminating zero, which a string_view does not promise; it holds here
    // because the entries are whole string literals.
    gui::push_id(s.stored.data());
    if (gui::radio_button(text.c_str(), display.coordinates == s.stored))
      display.coordinates = std::string(s.stored);
    gui::record_last_item(ui, gui::Role::CheckBox, text, true, enabled);
    gui::pop_id();
  }
  gui::unindent();
  gui::pop_id();
  gui::end_disabled();
}

void board_view_rows(gui::Context& ui, docking::BoardView& view) {
  namespace pm = dock_view::point_menu;
  int stop = pm::numbers_stop(view);
  // Made before the slider runs, so during a drag the slider's text and the access value lag one
  // frame behind the new stop.
  const std::string shown = pm::numbers_text(stop, view);
  const std::string name = i18n::tr("board-menu-numbers");
  gui::push_id("view_rows");
  // The view is replaced only when the slider moves. The checkboxes below then edit the updated
  // view.
  if (gui::slider_int(name.c_str(), &stop, 0, pm::NUMBERS_LAST, shown.c_str()))
    view = pm::with_numbers_stop(view, stop);
  gui::record_last_item(ui, gui::Role::Group, name, true, true, shown);
  gui::separator();
  struct Layer {
    keymap::Action action;
    // A pointer to member lets one loop bind a checkbox to a different flag of the same view; the
    // label comes from the keymap action.
    bool docking::BoardView::*flag;
  };
  static constexpr std::array<Layer, 7> LAYERS{{
      {keymap::Action::ToggleCandidates, &docking::BoardView::candidates},
      {keymap::Action::ToggleOwnership, &docking::BoardView::ownership},
      {keymap::Action::TogglePolicy, &docking::BoardView::policy},
      {keymap::Action::ToggleEvalDots, &docking::BoardView::eval_dots},
      {keymap::Action::ToggleDeathMarks, &docking::BoardView::death_marks},
      {keymap::Action::ToggleCoordinates, &docking::BoardView::coordinates},
      {keymap::Action::ToggleVariationLetters, &docking::BoardView::variation_letters},
  }};
  for (const Layer& l : LAYERS) (void)gui::checkbox(ui, keymap::label(l.action).name, view.*l.flag);
  (void)gui::checkbox(ui, i18n::tr("board-menu-preview-playout"), view.hover_pv);
  (void)gui::checkbox(ui, i18n::tr("board-menu-next-move"), view.next_move);
  (void)gui::checkbox(ui, i18n::tr("board-menu-board-buttons"), view.buttons);
  gui::pop_id();
}

void board_view_menu(gui::Context& ui, docking::BoardView& view) {
  // An item with width but no height, which keeps the menu from becoming narrower than 200 at zoom
  // 1.
  gui::dummy({200 * ui.zoom(), 0});
  board_view_rows(ui, view);
}

void figure_controls(gui::Context& ui, std::span<const keymap::Action> actions,
                     std::vector<bool>& flags, std::uint32_t& move, std::uint32_t moves) {
  gui::push_id("figure_controls");
  std::size_t boxes = 0;
  // Stops at the shorter of the two lists, so an action without a flag gets no box.
  for (std::size_t i = 0; i < actions.size() && i < flags.size(); ++i) {
    // A vector<bool> element is a proxy and cannot bind to a bool reference, so the checkbox edits
    // a copy that is written back on change.
    bool on = flags[i];
    if (i > 0) gui::same_line();
    gui::push_id(static_cast<int>(i));
    if (gui::checkbox(ui, keymap::label(actions[i]).name, on)) flags[i] = on;
    gui::pop_id();
    ++boxes;
  }
  if (boxes > 0) gui::same_line(0, 12 * ui.zoom());
  // The label stands to the right of the slider, so its width and a gap of 8 are taken off. With
  // 400 available, a label of 60 and zoom 1 the slider gets 332; it doesn't go below 40.
  gui::set_next_item_width(std::max(
      40 * ui.zoom(), gui::content_region_avail().x -
                          ui.measure_text(gui::FontRole::Body, i18n::tr("help-board-fig-move")).x -
                          8 * ui.zoom()));
  const std::string name = i18n::tr("help-board-fig-move");
  // The cap keeps the conversion to int in range for huge counts.
  const int top = static_cast<int>(std::min<std::uint32_t>(moves, 1U << 30));
  // A move past the end is shown as the last one, but the caller's value stays as it is until the
  // slider is used.
  int at = static_cast<int>(std::min<std::uint32_t>(move, static_cast<std::uint32_t>(top)));
  if (gui::slider_int(name.c_str(), &at, 0, top))
    move = static_cast<std::uint32_t>(std::max(at, 0));
  gui::record_last_item(ui, gui::Role::Group, name, true, true, std::to_string(at));
  gui::pop_id();
}

void clip_choices(gui::Context& ui, std::string_view first, std::string_view second,
                  std::uint8_t& choice) {
  gui::push_id("clip_choices");
  const std::array<std::string, 2> texts{std::string(first), std::string(second)};
  for (std::uint8_t i = 0; i < 2; ++i) {
    if (i == 1) gui::same_line();
    gui::push_id(i);
    // Without a width of its own a selectable fills the rest of the row, which would leave no room
    // for the second choice.
    const gui::Vec2 size = ui.measure_text(gui::FontRole::Body, texts[i]);
    if (gui::selectable(texts[i].c_str(), choice == i, gui::SelectableFlags::None,
                        {size.x + 8 * ui.zoom(), gui::frame_height()}))
      choice = i;
    gui::record_last_item(ui, gui::Role::Button, texts[i], true, true);
    gui::pop_id();
  }
  gui::dummy({0, 8 * ui.zoom()});
  gui::weak_label(ui, i18n::tr("help-files-clip-hint"));
  gui::pop_id();
}

}  // namespace tavro::help::examples::kit
