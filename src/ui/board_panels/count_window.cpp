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

namespace tavro::count_tool {
namespace {

constexpr float FIGURE = 44.0F;
constexpr float TICK = 12.0F;

struct Fonts {
  gui::Font* strong = nullptr;
  gui::Font* small = nullptr;
};

// A figure cell: 44 points wide, the text against its right edge.
void figure_cell(gui::Context& ui, const std::string& text, bool weak) {
  const float w = gui::calc_text_size(text.c_str()).x;
  const gui::Vec2 at = gui::cursor_pos();
  gui::set_cursor_pos_x(at.x + std::max(0.0F, FIGURE - w));
  if (weak)
    gui::weak_label(ui, text);
  else
    gui::label(ui, text);
  gui::same_line(0, 0);
  gui::set_cursor_pos_x(at.x + FIGURE);
  gui::dummy({0, gui::frame_height()});
}

void count_table(gui::Context& ui, const CountView& view, const Fonts& fonts) {
  const auto rows = count_rows(*view.score);
  const std::string heading = i18n::tr("board-count-rules", {{"rules", view.rules}});
  gui::push_style_var(gui::StyleVar::CellPadding, {7.0F, 1.0F});
  const gui::TableFlags flags = gui::TableFlags::SizingFixedFit | gui::TableFlags::NoPadOuterX;
  if (!gui::begin_table("count-table", 3, flags)) {
    gui::pop_style_var();
    return;
  }
  const float label_w = label_column_width(gui::content_region_avail().x);
  gui::table_setup_column("label", gui::TableColumnFlags::WidthFixed, label_w);
  gui::table_setup_column("black", gui::TableColumnFlags::WidthFixed, FIGURE);
  gui::table_setup_column("white", gui::TableColumnFlags::WidthFixed, FIGURE);
  gui::table_next_row();
  gui::table_next_column();
  if (fonts.small) gui::push_font(fonts.small);
  gui::weak_label(ui, heading);
  if (fonts.small) gui::pop_font();
  gui::table_next_column();
  figure_cell(ui, i18n::tr("board-count-col-black"), true);
  gui::table_next_column();
  figure_cell(ui, i18n::tr("board-count-col-white"), true);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const bool total = i + 1 == rows.size();
    if (total && fonts.strong) gui::push_font(fonts.strong);
    gui::table_next_row();
    gui::table_next_column();
    gui::align_text_to_frame_padding();
    gui::label(ui, rows[i].label);
    gui::table_next_column();
    figure_cell(ui, rows[i].black, false);
    gui::table_next_column();
    figure_cell(ui, rows[i].white, false);
    if (total && fonts.strong) gui::pop_font();
  }
  gui::end_table();
  gui::pop_style_var();
}

void counting_mode_toggle(gui::Context& ui, const CountView& view, app::CountChoice& choice) {
  const std::string tip = i18n::tr("board-count-as.tooltip");
  gui::align_text_to_frame_padding();
  gui::label(ui, i18n::tr("board-count-as"));
  if (!ui.modal_open() && gui::is_item_hovered()) gui::set_tooltip("%s", tip.c_str());
  gui::same_line();
  const bool territory = territory_in_force(choice, view.game_territory);
  gui::push_style_var(gui::StyleVar::ItemSpacing, {1.0F, gui::style().item_spacing().y});
  namespace w = panels::widgets;
  const auto left = w::widget_text(
      w::segmented_icons(ui, static_cast<std::uint8_t>(w::SegmentPosition::First), territory,
                         panels::NO_ICON, i18n::tr("board-count-territory")),
      tip);
  gui::same_line();
  const auto right =
      w::widget_text(w::segmented_icons(ui, static_cast<std::uint8_t>(w::SegmentPosition::Last),
                                        !territory, panels::NO_ICON, i18n::tr("board-count-area")),
                     tip);
  gui::pop_style_var();
  if (left.clicked) choice = choose(true, view.game_territory);
  if (right.clicked) choice = choose(false, view.game_territory);
}

// A command button: its command card on hover, its action queued when clicked.
void queue_on_click(gui::Context& ui, std::span<const keymap::KeyBinding> bindings, bool clicked,
                    keymap::Action action, std::vector<keymap::Action>& out) {
  const keymap::CommandState state;
  menus::command_card({ui, state, bindings, false}, action, true);
  if (clicked) out.push_back(action);
}

void set_result_button(gui::Context& ui, bool set, std::span<const keymap::KeyBinding> bindings,
                       std::vector<keymap::Action>& out) {
  const std::string label = i18n::tr("board-count-set-result");
  if (!set) {
    const bool clicked = gui::button(ui, label);
    queue_on_click(ui, bindings, clicked, keymap::Action::SetResult, out);
    return;
  }
  // Ticked and disabled: the tick's room first, then the label.
  gui::begin_disabled();
  const gui::Vec2 text = gui::calc_text_size(label.c_str());
  const gui::Style style = gui::style();
  const gui::Vec2 size{text.x + TICK + style.item_inner_spacing().x + 2 * style.frame_padding().x,
                       gui::frame_height()};
  const gui::Vec2 at = gui::cursor_screen_pos();
  const std::string id = "##count_set_result";
  gui::plain_button(id.c_str(), size);
  gui::record_last_item(ui, gui::Role::Button, label, true, false);
  gui::end_disabled();
  queue_on_click(ui, bindings, false, keymap::Action::SetResult, out);
  gui::DrawList list = gui::window_draw_list();
  gui::DrawListPainter painter(list, ui);
  const float cy = at.y + size.y / 2;
  const gui::Rect tick{{at.x + style.frame_padding().x, cy - TICK / 2},
                       {at.x + style.frame_padding().x + TICK, cy + TICK / 2}};
  panels::icons::paint(painter, tick, panels::Icon::Check, panels::theme::chrome(ui).accent);
  const gui::Color colour = gui::from_imgui(gui::color_u32(gui::StyleColor::TextDisabled));
  painter.text({tick.max.x + style.item_inner_spacing().x, at.y + style.frame_padding().y},
               gui::FontRole::Body, 0, label, colour);
}

void dead_stone_buttons(gui::Context& ui, const CountView& view,
                        std::span<const keymap::KeyBinding> bindings,
                        std::vector<keymap::Action>& out) {
  const bool set = result_is_set(view);
  const std::string label = i18n::tr("board-count-set-result");
  const gui::Style style = gui::style();
  const float width = gui::calc_text_size(label.c_str()).x + 2 * style.frame_padding().x +
                      (set ? TICK + style.item_inner_spacing().x : 0.0F);
  const float row_start = gui::cursor_pos_x();
  const float row_end = row_start + gui::content_region_avail().x;
  queue_on_click(ui, bindings, gui::button(ui, i18n::tr("board-count-autoscore")),
                 keymap::Action::AutoMarkDead, out);
  gui::same_line();
  queue_on_click(ui, bindings, gui::button(ui, i18n::tr("board-count-clear")),
                 keymap::Action::ClearDead, out);
  gui::same_line();
  const float left = row_end - gui::cursor_pos_x();
  if (!set_result_fits(width, style.item_spacing().x, left)) gui::new_line();
  gui::set_cursor_pos_x(std::max(gui::cursor_pos_x(), row_end - width));
  set_result_button(ui, set, bindings, out);
}

constexpr float SMALL_PRINT_LINES = 6;

void small_print(gui::Context& ui, const CountView& view, const Fonts& fonts) {
  if (fonts.small) gui::push_font(fonts.small);
  gui::push_style_var(gui::StyleVar::ItemSpacing, {gui::style().item_spacing().x, 0.0F});
  const float wrap = gui::cursor_pos_x() + gui::content_region_avail().x;
  gui::push_text_wrap_pos(wrap);
  const float top = gui::cursor_pos_y();
  if (view.status) gui::weak_label(ui, *view.status);
  gui::weak_label(ui, view.hover ? *view.hover : i18n::tr("board-count-hint"));
  // The window fits its height to its first frame: room is kept for the longest words the
  // pointer brings (a dead stone's three lines, wrapped), so that they are never cut off.
  const float kept = SMALL_PRINT_LINES * gui::text_line_height();
  const float used = gui::cursor_pos_y() - top;
  if (used < kept) gui::dummy({1.0F, kept - used});
  gui::pop_text_wrap_pos();
  gui::pop_style_var();
  if (fonts.small) gui::pop_font();
}

}  // namespace

std::vector<keymap::Action> count_window(gui::Context& ui, const CountView& view,
                                         app::CountChoice& choice,
                                         std::span<const keymap::KeyBinding> bindings) {
  std::vector<keymap::Action> out;
  if (view.score == nullptr) return out;
  const Fonts fonts{ui.font(gui::FontRole::Strong), ui.font(gui::FontRole::Small)};
  count_table(ui, view, fonts);
  gui::dummy({0, 6.0F});
  counting_mode_toggle(ui, view, choice);
  gui::dummy({0, 6.0F});
  gui::separator();
  dead_stone_buttons(ui, view, bindings, out);
  gui::dummy({0, 6.0F});
  small_print(ui, view, fonts);
  return out;
}

}  // namespace tavro::count_tool
