// The Move Controls row, drawn with the toolkit.
#include "ui/panels/move_controls/move_controls.h"

#include <string>
#include <string_view>

#include "i18n/localizer.h"
#include "ui/menus/findings_menu.h"
#include "ui/menus/menu_rows.h"
#include "ui/toolkit/imm.h"
#include "ui/toolkit/painter.h"
#include "ui/toolkit/widgets.h"
#include "ui/widgets/icons.h"
#include "ui/widgets/widgets.h"

namespace tavro::ui::panels::move_controls {

namespace {
using keymap::Action;
using widgets::Icon;
using widgets::widgets::SegmentPosition;

// What the drawing helpers share for one call of move_controls_ui. It holds references to the
// caller's input and output, so it must not outlive that call.
struct Row {
  toolkit::Context& ui;
  const MoveControlsInput& in;
  MoveControlsOutput& out;
  toolkit::Id id;
  std::span<const keymap::KeyBinding> bindings;
  // The zoom, set from ui.zoom(). Fixed sizes below are multiplied by it; font and style sizes are
  // used as they come.
  float z = 1;
};

std::uint8_t pos(SegmentPosition p) { return static_cast<std::uint8_t>(p); }

// Looks up the access node by the id the segment returned and overwrites its name. Without such a
// node it does nothing.
void name_last(Row& row, const widgets::widgets::Response& r, const std::string& name) {
  if (toolkit::AccessNode* node = row.ui.access().find(r.id)) node->name = name;
}

// The text a command segment shows beside its icon: Autoplay's name, none for the others.
std::string segment_text(Action action) {
  // Both the drawing and segment_width take their text from here, so a change to it keeps the
  // measured and the drawn row in step.
  return action == Action::ToggleAutoplay ? keymap::label(action).name : std::string();
}

// The width a command segment takes (as panels::widgets::segmented_icons lays it out).
float segment_width(Action action, Icon icon) {
  const toolkit::Style style = toolkit::style();
  const std::string text = segment_text(action);
  // A segment without text passes a zero size, so no label size is measured for an icon alone.
  const toolkit::Vec2 ts =
      text.empty() ? toolkit::Vec2(0, 0) : toolkit::calc_text_size(text.c_str());
  return widgets::widgets::segment_layout(static_cast<std::uint8_t>(icon), {ts.x, ts.y},
                                          {style.frame_padding().x, style.frame_padding().y},
                                          style.item_inner_spacing().x)
      .size.x;
}

// One command segment: the icon (Autoplay with its name), the command card on hover; a click
// queues the command.
void command(Row& row, Action action, Icon icon, SegmentPosition p, bool selected = false,
             const char* name_id = nullptr) {
  const auto lbl = keymap::label(action);
  const std::string text = segment_text(action);
  const auto r = widgets::widgets::segmented_icons(row.ui, pos(p), selected,
                                                   static_cast<std::uint8_t>(icon), text);
  // An icon alone carries no words, so the name is set separately: the text of name_id where one
  // is given, otherwise the command's own label.
  name_last(row, r, name_id != nullptr ? i18n::tr(name_id) : lbl.name);
  const keymap::CommandState state;
  menus::command_card({row.ui, state, row.bindings, false}, action, true);
  // Nothing runs while the row is being drawn. The action waits in the output, and
  // move_controls_body passes it on afterwards, unless it is drawing a preview.
  if (r.clicked) row.out.actions.push_back(action);
}

// Tests the item drawn last, so it must be called straight after that item and before another is
// added.
void tooltip(const char* id) {
  if (!toolkit::is_item_hovered(toolkit::HoveredFlags::AllowWhenDisabled)) return;
  const std::string t = i18n::tr(id);
  // The text goes in as an argument, not as the format, so a percent sign in a translation is
  // shown as it is.
  toolkit::set_tooltip("%s", t.c_str());
}

// Doubles each percent sign, for text handed over as a printf format: "50%" becomes "50%%" and is
// shown as "50%" again. Text such as "3/12" passes unchanged.
std::string escaped(const std::string& text) {
  std::string out;
  for (char c : text) {
    out += c;
    if (c == '%') out += '%';
  }
  return out;
}

// A drag box over 0..top holding an in-progress value in the toolkit's memory while dragged or
// edited; returns the value when it changed this frame.
std::optional<std::uint32_t> drag_box(Row& row, const char* key, std::string_view name,
                                      std::uint32_t shown, std::uint32_t top,
                                      const std::string& format, float width) {
  // The key is mixed with the row's id, so the two boxes, and rows with different ids, keep
  // separate values.
  const toolkit::Id mem = toolkit::id(row.id, key);
  // A value in progress wins over `shown`, which follows the game and would otherwise pull the box
  // back during a drag.
  std::uint32_t value = row.ui.memory().copy<std::uint32_t>(mem).value_or(shown);
  // The top can fall while a value is held: a stored 40 with a top of 30 becomes 30 before the
  // widget sees it.
  value = std::min(value, top);
  const std::uint32_t lo = 0;
  toolkit::set_next_item_width(width);
  // The "##" prefix gives the widget an id without a visible label.
  const std::string label = std::string("##") + key;
  const bool changed =
      toolkit::drag_scalar(label.c_str(), toolkit::DataType::U32, &value, 1.0F, &lo, &top,
                           format.c_str(), toolkit::SliderFlags::AlwaysClamp);
  toolkit::record_last_item(row.ui, toolkit::Role::TextField, name, true, true,
                            std::to_string(value));
  std::optional<std::uint32_t> result;
  if (changed) {
    row.ui.memory().put(mem, value);
    result = value;
  }
  // Removal comes after the store above. A change made in the frame that ends the edit is still
  // returned, yet nothing stays in memory, and the next frame shows the game's own number again.
  if (toolkit::is_item_deactivated()) row.ui.memory().remove(mem);
  return result;
}

// The move box: wide enough for the last move's number.
float move_box_width(const Row& row) {
  const float digits = toolkit::calc_text_size(std::to_string(move_box_top(row.in)).c_str()).x;
  // With a zoom of 1 and a padding of 4, digits 20 wide need 28, so the minimum of 46 holds;
  // digits 40 wide give 48. row_width uses the same function, so the estimate follows.
  return std::max(46 * row.z, digits + 2 * toolkit::style().frame_padding().x);
}

void moves_half(Row& row) {
  // Narrows the gap to one scaled point so that the three segments read as one group. It is popped
  // before the same_line that leads to the move box, which therefore gets the row's wider gap.
  toolkit::push_style_var(toolkit::StyleVar::ItemSpacing, {row.z, 4 * row.z});
  command(row, Action::GoStart, Icon::GoStart, SegmentPosition::First);
  toolkit::same_line();
  command(row, Action::StepBack10, Icon::StepBack10, SegmentPosition::Middle);
  toolkit::same_line();
  command(row, Action::StepBack, Icon::StepBack, SegmentPosition::Last);
  toolkit::pop_style_var();
  toolkit::same_line();

  const std::uint32_t top = move_box_top(row.in);
  // A reader hears the box by what its tooltip says it does.
  if (auto v = drag_box(row, "goto_move", i18n::tr("board-controls-goto-move"), row.in.move_number,
                        top, "%u", move_box_width(row))) {
    // Dragging back to the current number asks for nothing. The body looks a requested number up
    // on the main line, so this also keeps a position in a side line with that same number from
    // being left.
    if (*v != row.in.move_number) row.out.goto_move = *v;
  }
  tooltip("board-controls-goto-move");
  toolkit::same_line();

  toolkit::push_style_var(toolkit::StyleVar::ItemSpacing, {row.z, 4 * row.z});
  command(row, Action::StepForward, Icon::StepForward, SegmentPosition::First);
  toolkit::same_line();
  command(row, Action::StepForward10, Icon::StepForward10, SegmentPosition::Middle);
  toolkit::same_line();
  command(row, Action::GoEnd, Icon::GoEnd, SegmentPosition::Last);
  toolkit::pop_style_var();
  toolkit::same_line();
  command(row, Action::ToggleAutoplay, Icon::Autoplay, SegmentPosition::Alone, row.in.autoplay);
}

void divider(Row& row) {
  // The spacing that same_line adds is taken off the dummy. With the row's spacing of 6 and a zoom
  // of 1 the dummy is 4 wide, and 4 + 6 makes the 10 points before the line; the last dummy
  // mirrors this after it.
  toolkit::dummy({10 * row.z - toolkit::style().item_spacing().x, 1});
  toolkit::same_line();
  // The line is only painted, so this button supplies the item: it reserves the space, gives the
  // rectangle to paint in and carries the accessible entry.
  toolkit::invisible_button("##divider", {row.z, 18 * row.z});
  toolkit::record_last_item(row.ui, toolkit::Role::Group, i18n::tr("board-controls-divider"), false,
                            true);
  const toolkit::Vec2 a = toolkit::item_rect_min(), b = toolkit::item_rect_max();
  const float x = (a.x + b.x) * 0.5F;
  toolkit::window_draw_list().add_line({x, a.y}, {x, b.y},
                                       toolkit::color_u32(toolkit::StyleColor::Separator), row.z);
  toolkit::same_line();
  toolkit::dummy({10 * row.z - toolkit::style().item_spacing().x, 1});
}

// The findings box: wide enough for the last finding's "n/n", or the text shown without any.
float findings_box_width(const Row& row) {
  // Measures the total against itself, for instance 12 of 12, so the box keeps its width while the
  // user walks from the first finding to the last.
  const std::string text = row.in.finding_total > 0
                               ? finding_text(row.in.finding_total, row.in.finding_total)
                               : no_findings_text(row.in.findings_known);
  return std::max(46 * row.z,
                  toolkit::calc_text_size(text.c_str()).x + 2 * toolkit::style().frame_padding().x);
}

// With findings this is a drag box; without them it is a painted label that takes no input, whose
// text and tooltip depend on whether the findings are known yet.
void findings_box(Row& row) {
  const auto& in = row.in;
  if (in.finding_total > 0) {
    const toolkit::Id mem = toolkit::id(row.id, "goto_finding");
    // Reads the same memory slot as drag_box, because the text must be built from the value in
    // progress before the box is drawn. With no current finding the box starts from 0.
    const std::uint32_t shown =
        row.ui.memory().copy<std::uint32_t>(mem).value_or(in.finding_at.value_or(0));
    const std::string text = finding_text(shown, in.finding_total);
    // The whole text serves as the format, with no number conversion in it, which is why it has to
    // be escaped first.
    if (auto v = drag_box(row, "goto_finding", i18n::tr("board-controls-finding-box"), shown,
                          in.finding_total, escaped(text), findings_box_width(row))) {
      row.out.goto_finding = finding_request(*v, in.finding_at);
    }
    tooltip("board-controls-finding-box");
    return;
  }
  const std::string text = no_findings_text(in.findings_known);
  const toolkit::Vec2 ts = toolkit::calc_text_size(text.c_str());
  const toolkit::Vec2 size{findings_box_width(row), toolkit::frame_height()};
  toolkit::invisible_button("##finding_static", size, toolkit::ButtonFlags::None);
  toolkit::record_last_item(row.ui, toolkit::Role::Label, text, false, true);
  const toolkit::Vec2 a = toolkit::item_rect_min(), b = toolkit::item_rect_max();
  toolkit::DrawList list = toolkit::window_draw_list();
  toolkit::Vec4 fill = toolkit::style_color_vec4(toolkit::StyleColor::FrameBg);
  // Lowers the fill's alpha to 60 percent, so an alpha of 0.5 becomes 0.3 and the label looks
  // fainter than the editable box.
  fill.w *= 0.6F;
  list.add_rect_filled(a, b, toolkit::color_u32(fill), 4 * row.z);
  // Centres the text: in a box from 100 to 146, text 30 wide starts at 108 and leaves 8 on each
  // side.
  list.add_text({(a.x + b.x - ts.x) * 0.5F, (a.y + b.y - ts.y) * 0.5F},
                toolkit::color_u32(toolkit::StyleColor::Text), text.c_str());
  tooltip(in.findings_known ? "board-controls-no-findings"
                            : "board-controls-finding-pending.tooltip");
}

const review::MoveClasses& classes_of(const Row& row) {
  // Static because a reference to it is returned; a local would be gone by the time the caller
  // used it.
  static const review::MoveClasses NO_CLASSES;
  return row.in.classes != nullptr ? *row.in.classes : NO_CLASSES;
}

// The filter button's size around its label of size `ts`: the swatch, the kind's name and the
// drop-down mark.
toolkit::Vec2 filter_size(const Row& row, toolkit::Vec2 ts) {
  const auto& style = toolkit::style();
  const float sq = 12 * row.z;
  const float gap = style.item_inner_spacing().x;
  // With a zoom of 1, padding and gap of 4 and a label 50 wide, the width is 8 + 12 + 4 + 50 + 4 +
  // 12 = 90. filter_button places its parts by the same sums, so the two must change together.
  return {2 * style.frame_padding().x + sq + gap + ts.x + gap + sq,
          std::max(ts.y, sq) + 2 * style.frame_padding().y};
}

// An invisible button takes the clicks and the visible parts are painted over its rectangle. The
// popover then edits `filter` in place, after the label has been taken, so a new choice is drawn
// from the next frame on.
void filter_button(Row& row, review::FindingsFilter& filter) {
  const auto& style = toolkit::style();
  const auto& classes = classes_of(row);
  const std::string label = menus::findings_kind_label(filter.kind, classes);
  const toolkit::Vec2 ts = toolkit::calc_text_size(label.c_str());
  const float sq = 12 * row.z;
  const float gap = style.item_inner_spacing().x;
  const toolkit::Vec2 size = filter_size(row, ts);
  const bool clicked = toolkit::invisible_button("##findings_filter", size);
  const std::string name = i18n::tr("board-controls-filter");
  toolkit::record_last_item(row.ui, toolkit::Role::Button, name, true, true, label);
  // The item's state and rectangle are read now, since they belong to the last item and the
  // tooltip and popover below add others.
  const bool hovered = toolkit::is_item_hovered();
  const bool held = toolkit::is_item_active();
  const toolkit::Vec2 a = toolkit::item_rect_min(), b = toolkit::item_rect_max();
  toolkit::DrawList list = toolkit::window_draw_list();
  const toolkit::PackedColor fill =
      toolkit::color_u32(held      ? toolkit::StyleColor::ButtonActive
                         : hovered ? toolkit::StyleColor::ButtonHovered
                                   : toolkit::StyleColor::Button);
  // Only the right corners are rounded: the button closes the group that the next-finding segment
  // opens on its left.
  list.add_rect_filled(
      a, b, fill, 4 * row.z,
      toolkit::DrawFlags::RoundCornersTopRight | toolkit::DrawFlags::RoundCornersBottomRight);
  // The swatch: the player in force.
  const toolkit::Vec2 sc{a.x + style.frame_padding().x + sq * 0.5F, (a.y + b.y) * 0.5F};
  // One scaled point less than half the square, which leaves room for the outline: 6 - 1 = 5 at a
  // zoom of 1.
  const float r = sq * 0.5F - row.z;
  const toolkit::PackedColor black = toolkit::packed_color(20, 20, 20, 255),
                             white = toolkit::packed_color(235, 235, 235, 255);
  list.add_circle_filled(sc, r, filter.player == review::COLOUR_BLACK ? black : white, 24);
  // A value above COLOUR_WHITE stands for neither colour alone. The circle is already white by
  // then, and a black half is laid over it.
  if (filter.player > review::COLOUR_WHITE) {
    std::vector<toolkit::Vec2> half;
    for (auto p : swatch_half({sc.x, sc.y}, r)) half.push_back({p.x, p.y});
    list.add_convex_poly_filled(half.data(), static_cast<int>(half.size()), black);
  }
  // Drawn last, in grey, so the edge shows on black and on white whatever the background.
  list.add_circle(sc, r, toolkit::packed_color(150, 150, 150, 255), 24, row.z);
  const float tx = a.x + style.frame_padding().x + sq + gap;
  list.add_text({tx, (a.y + b.y - ts.y) * 0.5F}, toolkit::color_u32(toolkit::StyleColor::Text),
                label.c_str());
  {
    toolkit::DrawListPainter painter(list, row.ui);
    const float cx = tx + ts.x + gap;
    const float cy = (a.y + b.y - sq) * 0.5F;
    widgets::icons::paint(painter, {{cx, cy}, {cx + sq, cy + sq}}, Icon::Dropdown,
                          toolkit::from_imgui(toolkit::color_u32(toolkit::StyleColor::Text)),
                          settings::LabelSequence::Upper,
                          widgets::widgets::icon_text_measure(row.ui));
  }
  // The tooltip stays away while the popover is open, as both would appear by the button.
  if (hovered && !toolkit::is_popup_open("##findings_filter_popover")) {
    toolkit::begin_tooltip();
    if (toolkit::Font* strong = row.ui.font(toolkit::FontRole::Strong)) toolkit::push_font(strong);
    toolkit::text_unformatted(name.c_str());
    // Repeats the test made before the push, so a missing strong font leaves the font stack
    // balanced.
    if (row.ui.font(toolkit::FontRole::Strong) != nullptr) toolkit::pop_font();
    const std::string line = i18n::tr("board-controls-filter.tooltip");
    toolkit::push_text_wrap_pos(toolkit::cursor_pos_x() + 260 * row.z);
    toolkit::text_unformatted(line.c_str());
    toolkit::pop_text_wrap_pos();
    toolkit::end_tooltip();
  }
  if (clicked) {
    if (toolkit::is_popup_open("##findings_filter_popover"))
      toolkit::close_current_popup();
    else
      toolkit::open_popup("##findings_filter_popover");
  }
  // Places the popover under the button's left edge, and only as it appears.
  toolkit::set_next_window_pos({a.x, b.y}, toolkit::Cond::Appearing);
  if (toolkit::begin_popup("##findings_filter_popover")) {
    menus::push_body(row.ui, menus::STATE_MENU_MIN_WIDTH * row.z);
    // The menu writes into `filter` itself; its result only says whether to close.
    // move_controls_body compares the filter with a copy taken before drawing to see whether there
    // is anything to apply.
    if (menus::findings_menu(row.ui, filter, classes)) toolkit::close_current_popup();
    menus::pop_body();
    toolkit::end_popup();
  }
}

void findings_half(Row& row, review::FindingsFilter& filter) {
  command(row, Action::PrevMistake, Icon::PrevMistake, SegmentPosition::Alone, false,
          "board-controls-prev-finding");
  toolkit::same_line();
  findings_box(row);
  toolkit::same_line();
  // Pushed only after the gap behind the findings box is set, so the narrow spacing joins just the
  // next-finding segment and the filter button.
  toolkit::push_style_var(toolkit::StyleVar::ItemSpacing, {row.z, 4 * row.z});
  command(row, Action::NextMistake, Icon::NextMistake, SegmentPosition::First, false,
          "board-controls-next-finding");
  toolkit::same_line();
  filter_button(row, filter);
  toolkit::pop_style_var();
}

// The row's width before it is drawn, from the sizes its items take and the spacings between
// them (`outer` between the row's parts, `inner` within a group of segments), as drawn above.
float row_width(const Row& row, const review::FindingsFilter& filter) {
  // These two must equal the spacings pushed in move_controls_ui and in the halves. An item added
  // to a half needs its width and its gap here too, or a row measured first is centred wrongly.
  const float outer = 6 * row.z;
  const float inner = row.z;
  const float moves = segment_width(Action::GoStart, Icon::GoStart) + inner +
                      segment_width(Action::StepBack10, Icon::StepBack10) + inner +
                      segment_width(Action::StepBack, Icon::StepBack) + outer +
                      move_box_width(row) + outer +
                      segment_width(Action::StepForward, Icon::StepForward) + inner +
                      segment_width(Action::StepForward10, Icon::StepForward10) + inner +
                      segment_width(Action::GoEnd, Icon::GoEnd) + outer +
                      segment_width(Action::ToggleAutoplay, Icon::Autoplay);
  // Ten points each side of a line one point wide.
  const float divider = 21 * row.z;
  const float findings =
      segment_width(Action::PrevMistake, Icon::PrevMistake) + outer + findings_box_width(row) +
      outer + segment_width(Action::NextMistake, Icon::NextMistake) + inner +
      filter_size(row, toolkit::calc_text_size(
                           menus::findings_kind_label(filter.kind, classes_of(row)).c_str()))
          .x;
  return moves + outer + divider + outer + findings;
}
}  // namespace

// The one key for the remembered width: move_controls_body reads it before drawing and
// move_controls_ui writes it, both with the body's id.
toolkit::Id width_id(toolkit::Id id) { return toolkit::id(id, "move_controls_width"); }

void move_controls_ui(toolkit::Context& ui, float available, float remembered,
                      const MoveControlsInput& input, MoveControlsOutput& output,
                      review::FindingsFilter& filter, toolkit::Id id,
                      std::span<const keymap::KeyBinding> bindings) {
  Row row{ui, input, output, id, bindings, ui.zoom()};
  // The main window centres the row by the width remembered and draws the frame again when the
  // width changed; a window of its own (a pop-out) measures the row before drawing it instead, so
  // none of its frames is thrown away and drawn twice within the main window's frame. With no
  // width remembered yet (the first frame) the main window measures it too.
  const bool own_window = ui.window_id() != 0;
  // Written as a negation so that zero, a negative width and NaN all count as nothing remembered.
  const bool measured_first = own_window || !(remembered > 0);
  const float centred_width = measured_first ? row_width(row, filter) : remembered;
  toolkit::push_id("move_controls");
  toolkit::push_style_var(toolkit::StyleVar::ItemSpacing, {6 * row.z, 4 * row.z});
  // Read after the push, so it is the row's own spacing, the amount taken off the measured width
  // below.
  const float spacing = toolkit::style().item_spacing().x;
  const float pad = centring_padding(available, centred_width);
  if (pad > 0) {
    toolkit::dummy({pad, 1});
    // The zero spacing keeps the row's first item exactly `pad` from the left; the usual gap would
    // shift it by 6 scaled points.
    toolkit::same_line(0, 0);
  }
  const float start = toolkit::cursor_pos_x();
  moves_half(row);
  toolkit::same_line();
  divider(row);
  toolkit::same_line();
  findings_half(row, filter);
  toolkit::same_line();
  // The same_line above moves the cursor one spacing past the last item, so that is taken off.
  // With a start of 20, a cursor at 426 and a spacing of 6 the row is 400 wide.
  const float measured = toolkit::cursor_pos_x() - spacing - start;
  toolkit::new_line();
  toolkit::pop_style_var();
  toolkit::pop_id();
  if (width_changed(measured, remembered)) {
    ui.memory().put(width_id(id), measured);
    // Storing and redrawing are separate questions. If 400 was remembered and the row now measures
    // 420, it was centred by the wrong width and the frame is discarded. On a first frame centred
    // by a matching estimate, the width is stored without a redraw.
    if (!own_window && width_changed(measured, centred_width))
      ui.request_discard("the move controls changed width");
  }
}

}  // namespace tavro::ui::panels::move_controls
