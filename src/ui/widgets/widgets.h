#pragma once
// ui/widgets/widgets.h: the small widgets every panel and window uses — pictogram buttons and
// toggles, joined segments, radio rows in menus, one-line table cells, selectable labels, stored
// texts and the theme's chrome colours.
//
// Each widget lays itself out, senses and paints in one call and returns what the pointer and
// keyboard did to it. Pictograms are painted with icons::paint in the colour the toolkit's style
// gives the widget's state, so they follow hover, press, selection and disabled looks like text.
//
//   if (panels::widgets::icon_button(ui, panels::Icon::Copy, tr("files-logs-copy")).clicked) ...
//   for (auto [i, pos] : row) panels::widgets::segmented_icons(ui, pos, i == current, icon, text);

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "ui/toolkit/context.h"
#include "ui/toolkit/ids.h"
#include "ui/toolkit/imm.h"
#include "ui/toolkit/painter.h"
#include "ui/widgets/icons.h"
#include "ui/widgets/widget_rules.h"

namespace tavro::ui::widgets::widgets {

// What the pointer and keyboard did to a widget this frame.
struct Response {
  toolkit::Id id = 0;
  toolkit::Rect rect;
  bool hovered = false;
  bool pressed = false;  // held down
  bool clicked = false;
  bool focused = false;
  bool enabled = true;
};

// The text measure icons use, in the interface's body font.
icons::TextMeasure icon_text_measure(const toolkit::Context& ui);

// A button showing only a 12-point pictogram; its frame shows while hovered or pressed. The
// tooltip names it for assistive technology and shows on hover.
Response icon_button(toolkit::Context& ui, Icon icon, std::string_view tooltip);
// A square of `size` points that toggles: filled (corner 4) while selected or hovered, the
// pictogram 0.6 × size in the middle. No tooltip: callers add one (widget_text).
Response icon_toggle(toolkit::Context& ui, Icon icon, std::string_view label, bool selected,
                     float size, settings::LabelSequence sequence = settings::LabelSequence::Upper);
// The same toggle's square, sensing and name without its paint, for a caller that paints it
// itself with paint_icon_toggle in the colours below (a figure whose frames are drawn ahead of
// the frames that sense them).
Response icon_toggle_area(toolkit::Context& ui, Icon icon, std::string_view label, bool selected,
                          float size);
// The fill and pictogram colours icon_toggle paints a toggle in, hovered or held down or neither.
struct ToggleColours {
  toolkit::Color fill;
  toolkit::Color foreground;
};
ToggleColours toggle_colours(bool hovered, bool pressed);
// One segment of a joined row (positions from row_positions; the caller sets the row's item
// spacing to 1 point). `icon` NO_ICON shows the text alone; an empty text the icon alone.
Response segmented_icons(toolkit::Context& ui, std::uint8_t position, bool selected,
                         std::uint8_t icon, std::string_view text);
// A radio row inside a menu: an accent disc with a white dot when selected, an empty circle
// otherwise, then the text.
Response menu_radio(toolkit::Context& ui, std::string_view text, bool selected);
// One line of text in a table cell, cut with "…" to the cell's width, centred vertically and
// clipped to the cell; creates no widget. An empty text draws nothing.
void table_cell_text(toolkit::Context& ui, toolkit::Painter& painter, const toolkit::Rect& cell,
                     std::string_view text, toolkit::Color color);
// The same with the window's draw list.
void table_cell_text(toolkit::Context& ui, const toolkit::Rect& cell, std::string_view text,
                     toolkit::Color color);
// A selectable row with a text cut to the available width.
Response elided_label(toolkit::Context& ui, bool selected, std::string_view text);
// Shows `tooltip` while the widget is hovered; returns the response.
Response widget_text(const Response& response, std::string_view tooltip);
// Names the last drawn widget for assistive technology; the selectable form also reports its
// selected state.
void button_galley(toolkit::Context& ui, const Response& response, std::string_view label);
void selectable_galley(toolkit::Context& ui, const Response& response, std::string_view label,
                       bool selected);
// A text kept between frames under an id (the hex box of the colour picker, search boxes).
std::optional<std::string> stored_text(const toolkit::Context& ui, toolkit::Id id);
void store_text(toolkit::Context& ui, toolkit::Id id, std::string text);

// Draws a mesh (feathered_area) into a draw list.
void draw_mesh(toolkit::DrawList list, const Mesh& mesh);

}  // namespace tavro::ui::widgets::widgets

namespace tavro::ui::widgets::theme {
// The applied theme's chrome colours (the dark theme's when none was applied).
widgets::Chrome chrome(const toolkit::Context& ui);
}  // namespace tavro::ui::widgets::theme
