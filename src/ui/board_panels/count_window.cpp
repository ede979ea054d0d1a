/*
 * Draws the Count window's body from top to bottom and gathers the commands clicked on the way.
 * The figures, the segment in force and the ticked state of Set result come from count_rules,
 * while the layout is worked out here. Clicks leave by two routes: a counting segment writes
 * straight into the caller's choice, and a command button appends an action to the returned list.
 * Style and font pushes are paired with pops inside each helper, so a new early return must undo
 * what was pushed before it.
 */
#include "ui/board_panels/count_window.h"

#include <algorithm>
#include <string>

#include "i18n/localizer.h"
#include "ui/menus/menu_rows.h"
#include "ui/toolkit/color.h"
#include "ui/toolkit/imm.h"
#include "ui/toolkit/painter.h"
#include "ui/toolkit/widgets.h"
#include "ui/widgets/icons.h"
#include "ui/widgets/widgets.h"

namespace tavro::ui::board_panels {
namespace {

// label_column_width takes a fixed 116 off the table's width, and the two figure columns use 88 of
// that, so a change here needs a matching look there.
constexpr float FIGURE = 44.0F;
constexpr float TICK = 12.0F;

// Either font may be null, and then the current font stays; each push and its pop test the same
// pointer to remain paired.
struct Fonts {
  toolkit::Font* strong = nullptr;
  toolkit::Font* small = nullptr;
};

// A figure cell: 44 points wide, the text against its right edge.
void figure_cell(toolkit::Context& ui, const std::string& text, bool weak) {
  const float w = toolkit::calc_text_size(text.c_str()).x;
  const toolkit::Vec2 at = toolkit::cursor_pos();
  // Text 30 wide starts 14 in and ends at 44. Text wider than the cell starts at its left edge and
  // runs over on the right instead of moving into the column before.
  toolkit::set_cursor_pos_x(at.x + std::max(0.0F, FIGURE - w));
  if (weak)
    toolkit::weak_label(ui, text);
  else
    toolkit::label(ui, text);
  // The cursor is put at the cell's right edge whatever the text's width, and the empty item there
  // gives the row a full frame height.
  toolkit::same_line(0, 0);
  toolkit::set_cursor_pos_x(at.x + FIGURE);
  toolkit::dummy({0, toolkit::frame_height()});
}

// Needs a non-null view.score; count_window checks it before calling.
void count_table(toolkit::Context& ui, const CountView& view, const Fonts& fonts) {
  const auto rows = count_rows(*view.score);
  const std::string heading = i18n::tr("board-count-rules", {{"rules", view.rules}});
  toolkit::push_style_var(toolkit::StyleVar::CellPadding, {7.0F, 1.0F});
  const toolkit::TableFlags flags =
      toolkit::TableFlags::SizingFixedFit | toolkit::TableFlags::NoPadOuterX;
  // When the table is not begun, end_table must not be called, but the padding pushed above still
  // has to be popped.
  if (!toolkit::begin_table("count-table", 3, flags)) {
    toolkit::pop_style_var();
    return;
  }
  const float label_w = label_column_width(toolkit::content_region_avail().x);
  toolkit::table_setup_column("label", toolkit::TableColumnFlags::WidthFixed, label_w);
  toolkit::table_setup_column("black", toolkit::TableColumnFlags::WidthFixed, FIGURE);
  toolkit::table_setup_column("white", toolkit::TableColumnFlags::WidthFixed, FIGURE);
  toolkit::table_next_row();
  toolkit::table_next_column();
  if (fonts.small) toolkit::push_font(fonts.small);
  toolkit::weak_label(ui, heading);
  if (fonts.small) toolkit::pop_font();
  toolkit::table_next_column();
  figure_cell(ui, i18n::tr("board-count-col-black"), true);
  toolkit::table_next_column();
  figure_cell(ui, i18n::tr("board-count-col-white"), true);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const bool total = i + 1 == rows.size();
    // The font goes on before the cells because figure_cell measures its text in the current font;
    // measured in another, the total would miss the right edge.
    if (total && fonts.strong) toolkit::push_font(fonts.strong);
    toolkit::table_next_row();
    toolkit::table_next_column();
    toolkit::align_text_to_frame_padding();
    toolkit::label(ui, rows[i].label);
    toolkit::table_next_column();
    figure_cell(ui, rows[i].black, false);
    toolkit::table_next_column();
    figure_cell(ui, rows[i].white, false);
    if (total && fonts.strong) toolkit::pop_font();
  }
  toolkit::end_table();
  toolkit::pop_style_var();
}

void counting_mode_toggle(toolkit::Context& ui, const CountView& view,
                          app::board::CountChoice& choice) {
  const std::string tip = i18n::tr("board-count-as.tooltip");
  toolkit::align_text_to_frame_padding();
  toolkit::label(ui, i18n::tr("board-count-as"));
  if (!ui.modal_open() && toolkit::is_item_hovered()) toolkit::set_tooltip("%s", tip.c_str());
  toolkit::same_line();
  // Read once before drawing, so both segments show the same state even when one is clicked in
  // this frame; the highlight moves on the next call.
  const bool territory = territory_in_force(choice, view.game_territory);
  // Only the horizontal gap shrinks, to 1 point, so the two segments read as one control; the
  // vertical spacing is kept.
  toolkit::push_style_var(toolkit::StyleVar::ItemSpacing,
                          {1.0F, toolkit::style().item_spacing().y});
  namespace w = widgets::widgets;
  const auto left = w::widget_text(
      w::segmented_icons(ui, static_cast<std::uint8_t>(w::SegmentPosition::First), territory,
                         widgets::NO_ICON, i18n::tr("board-count-territory")),
      tip);
  toolkit::same_line();
  const auto right =
      w::widget_text(w::segmented_icons(ui, static_cast<std::uint8_t>(w::SegmentPosition::Last),
                                        !territory, widgets::NO_ICON, i18n::tr("board-count-area")),
                     tip);
  toolkit::pop_style_var();
  // Clicking the segment already in force never changes the counting; at most an explicit choice
  // equal to the game's own turns into ByRules.
  if (left.clicked) choice = choose(true, view.game_territory);
  if (right.clicked) choice = choose(false, view.game_territory);
}

// A command button: its command card on hover, its action queued when clicked.
void queue_on_click(toolkit::Context& ui, std::span<const keymap::KeyBinding> bindings,
                    bool clicked, keymap::Action action, std::vector<keymap::Action>& out) {
  const keymap::CommandState state;
  menus::command_card({ui, state, bindings, false}, action, true);
  if (clicked) out.push_back(action);
}

// Draws Set result in one of two forms. While the result is not yet set it is a normal button that
// queues SetResult; once set it is a disabled one, painted by hand, that queues nothing.
void set_result_button(toolkit::Context& ui, bool set, std::span<const keymap::KeyBinding> bindings,
                       std::vector<keymap::Action>& out) {
  const std::string label = i18n::tr("board-count-set-result");
  if (!set) {
    const bool clicked = toolkit::button(ui, label);
    queue_on_click(ui, bindings, clicked, keymap::Action::SetResult, out);
    return;
  }
  // Ticked and disabled: the tick's room first, then the label.
  toolkit::begin_disabled();
  const toolkit::Vec2 text = toolkit::calc_text_size(label.c_str());
  const toolkit::Style style = toolkit::style();
  // With text 60 wide, inner spacing 4 and frame padding 4 the width is 60 + 12 + 4 + 8 = 84.
  // dead_stone_buttons computes the same sum to place the button, so both must change together.
  const toolkit::Vec2 size{
      text.x + TICK + style.item_inner_spacing().x + 2 * style.frame_padding().x,
      toolkit::frame_height()};
  // Taken before the button is drawn, since that moves the cursor; the tick and the label are
  // placed from this corner.
  const toolkit::Vec2 at = toolkit::cursor_screen_pos();
  const std::string id = "##count_set_result";
  toolkit::plain_button(id.c_str(), size);
  // The button's id shows no text, so the item is recorded under the label painted below.
  toolkit::record_last_item(ui, toolkit::Role::Button, label, true, false);
  toolkit::end_disabled();
  // Passing false keeps the command card on hover but can never queue the action.
  queue_on_click(ui, bindings, false, keymap::Action::SetResult, out);
  toolkit::DrawList list = toolkit::window_draw_list();
  toolkit::DrawListPainter painter(list, ui);
  // The tick is centred on the button's height: at y 100 and height 20, cy is 110 and the tick
  // spans 104 to 116.
  const float cy = at.y + size.y / 2;
  const toolkit::Rect tick{{at.x + style.frame_padding().x, cy - TICK / 2},
                           {at.x + style.frame_padding().x + TICK, cy + TICK / 2}};
  widgets::icons::paint(painter, tick, widgets::Icon::Check, widgets::theme::chrome(ui).accent);
  // Painted text takes its colour as an argument, so the greyed look is given here explicitly.
  const toolkit::Color colour =
      toolkit::from_imgui(toolkit::color_u32(toolkit::StyleColor::TextDisabled));
  painter.text({tick.max.x + style.item_inner_spacing().x, at.y + style.frame_padding().y},
               toolkit::FontRole::Body, 0, label, colour);
}

void dead_stone_buttons(toolkit::Context& ui, const CountView& view,
                        std::span<const keymap::KeyBinding> bindings,
                        std::vector<keymap::Action>& out) {
  // Decides both the width reserved for the button and the form drawn, so the two agree within a
  // frame.
  const bool set = result_is_set(view);
  const std::string label = i18n::tr("board-count-set-result");
  const toolkit::Style style = toolkit::style();
  const float width = toolkit::calc_text_size(label.c_str()).x + 2 * style.frame_padding().x +
                      (set ? TICK + style.item_inner_spacing().x : 0.0F);
  const float row_start = toolkit::cursor_pos_x();
  // The row's right edge is fixed before the first button, because the available width shrinks as
  // the cursor moves along.
  const float row_end = row_start + toolkit::content_region_avail().x;
  // The button is an argument, so it is drawn before queue_on_click's body asks for its command
  // card.
  queue_on_click(ui, bindings, toolkit::button(ui, i18n::tr("board-count-autoscore")),
                 keymap::Action::AutoMarkDead, out);
  toolkit::same_line();
  queue_on_click(ui, bindings, toolkit::button(ui, i18n::tr("board-count-clear")),
                 keymap::Action::ClearDead, out);
  toolkit::same_line();
  const float left = row_end - toolkit::cursor_pos_x();
  // With 80 left and spacing 8, a button 70 wide stays (78), while one 75 wide needs 83 and goes
  // to a new line.
  if (!set_result_fits(width, style.item_spacing().x, left)) toolkit::new_line();
  // Sets the button against the right edge; the max keeps it from moving back over Clear, or left
  // of the row when it is wider than the row.
  toolkit::set_cursor_pos_x(std::max(toolkit::cursor_pos_x(), row_end - width));
  set_result_button(ui, set, bindings, out);
}

constexpr float SMALL_PRINT_LINES = 6;

void small_print(toolkit::Context& ui, const CountView& view, const Fonts& fonts) {
  if (fonts.small) toolkit::push_font(fonts.small);
  // Without vertical spacing the height used is made of text lines alone and can be compared with
  // a whole number of line heights.
  toolkit::push_style_var(toolkit::StyleVar::ItemSpacing,
                          {toolkit::style().item_spacing().x, 0.0F});
  const float wrap = toolkit::cursor_pos_x() + toolkit::content_region_avail().x;
  toolkit::push_text_wrap_pos(wrap);
  const float top = toolkit::cursor_pos_y();
  if (view.status) toolkit::weak_label(ui, *view.status);
  // The hover words take the hint's place, while the status line, when there is one, stays above
  // either.
  toolkit::weak_label(ui, view.hover ? *view.hover : i18n::tr("board-count-hint"));
  // The window fits its height to its first frame: room is kept for the longest words the
  // pointer brings (a dead stone's three lines, wrapped), so that they are never cut off.
  const float kept = SMALL_PRINT_LINES * toolkit::text_line_height();
  const float used = toolkit::cursor_pos_y() - top;
  // At a line height of 14, 84 is kept: two lines use 28 and 56 is filled in. Longer text gets no
  // filler.
  if (used < kept) toolkit::dummy({1.0F, kept - used});
  toolkit::pop_text_wrap_pos();
  toolkit::pop_style_var();
  if (fonts.small) toolkit::pop_font();
}

}  // namespace

std::vector<keymap::Action> count_window(toolkit::Context& ui, const CountView& view,
                                         app::board::CountChoice& choice,
                                         std::span<const keymap::KeyBinding> bindings) {
  std::vector<keymap::Action> out;
  // Without a score nothing is drawn, choice is left alone and the list is empty; the helpers
  // below rely on this check.
  if (view.score == nullptr) return out;
  const Fonts fonts{ui.font(toolkit::FontRole::Strong), ui.font(toolkit::FontRole::Small)};
  count_table(ui, view, fonts);
  toolkit::dummy({0, 6.0F});
  counting_mode_toggle(ui, view, choice);
  toolkit::dummy({0, 6.0F});
  toolkit::separator();
  dead_stone_buttons(ui, view, bindings, out);
  toolkit::dummy({0, 6.0F});
  small_print(ui, view, fonts);
  return out;
}

}  // namespace tavro::ui::board_panels
