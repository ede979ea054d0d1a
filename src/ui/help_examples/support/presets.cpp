/*
 * Draws a table comparing the shortcut keys of up to three presets, one command group at a time.
 * Each call of preset_compare_figure gathers the groups, works out which presets to show from the
 * one in use and the stored picks, resolves their keys and lays out two chip rows, a heading and a
 * scrolling body. The chips write to the caller's PresetCompareState, which carries the choice
 * from one call to the next. Headings, the highlighted band and the cells compute their x
 * positions separately from the same PresetTableWidths, so a change to one must be made in the
 * others.
 */
#include "ui/help_examples/support/presets.h"

#include <algorithm>
#include <string>

#include "i18n/localizer.h"
#include "keymap/command_groups.h"
#include "keymap/menu.h"
#include "ui/help_examples/kit/paint.h"
#include "ui/help_examples/kit/text_fit.h"
#include "ui/toolkit/frame_state.h"
#include "ui/toolkit/imm.h"
#include "ui/toolkit/theme.h"
#include "ui/toolkit/widgets.h"

namespace tavro::ui::help_examples::support {

namespace {

// Height of the invisible button that reserves each table row. Cell text is centred on that
// button's rectangle, so it follows a change here.
constexpr float ROW_HEIGHT = 21;

// A chip: the toolkit's selectable label as wide as its text; true when clicked.
bool chip(toolkit::Context& ui, const std::string& text, bool selected, std::size_t index) {
  // The id joins the text with an index after "##", which the widget uses for identity but doesn't
  // display. Two chips with the same words therefore stay separate as long as their indexes
  // differ.
  const toolkit::Vec2 t = ui.measure_text(toolkit::FontRole::Body, text);
  const std::string id = text + "##chip" + std::to_string(index);
  const bool clicked =
      toolkit::selectable(id.c_str(), selected, toolkit::SelectableFlags::None, {t.x, 0});
  toolkit::record_last_item(ui, toolkit::Role::Button, text, true, true,
                            selected ? "selected" : "");
  return clicked;
}

// Scales all four channels, alpha included, rounding to nearest: 200 at k = 0.14 gives 28.5,
// stored as 28. The clamp comes before the cast because converting an out-of-range float to
// uint8_t is undefined.
toolkit::Color strength(toolkit::Color c, float k) {
  const auto ch = [k](std::uint8_t v) {
    return static_cast<std::uint8_t>(std::clamp(static_cast<float>(v) * k + 0.5F, 0.0F, 255.0F));
  };
  return {ch(c.r), ch(c.g), ch(c.b), ch(c.a)};
}

void menu_chooser(toolkit::Context& ui, const std::vector<CommandGroup>& groups,
                  std::size_t& chosen, float right) {
  // The 4 here is the same 4 added in the wrap test below. If the two differ, chips wrap too early
  // or run past the right edge.
  toolkit::push_style_var(toolkit::StyleVar::ItemSpacing, {4.0F, 4.0F});
  for (std::size_t i = 0; i < groups.size(); ++i) {
    if (i > 0) {
      // Wrap onto the next line when the chip would pass the right edge.
      const float w = ui.measure_text(toolkit::FontRole::Body, groups[i].title).x;
      // The last item's right edge is still the previous chip's here. With that at 300, a next
      // chip 60 wide and a limit of 370, 364 fits and the chip joins the line; at a limit of 360
      // it starts a new one.
      if (toolkit::item_rect_max().x + 4 + w <= right) toolkit::same_line();
    }
    if (chip(ui, groups[i].title, i == chosen, i)) chosen = i;
  }
  toolkit::pop_style_var();
}

// Chips light up from `shown`, while a click changes `picked`. The caller computed `shown`
// beforehand, so a new pick reaches the chips and the table on the next call.
void preset_chooser(toolkit::Context& ui, const std::vector<keymap::KeymapPreset>& shown,
                    std::vector<keymap::KeymapPreset>& picked, float right) {
  toolkit::push_style_var(toolkit::StyleVar::ItemSpacing, {4.0F, 4.0F});
  for (std::size_t i = 0; i < keymap::ALL_PRESETS.size(); ++i) {
    const keymap::KeymapPreset p = keymap::ALL_PRESETS[i];
    const std::string name(keymap::preset_name(p));
    if (i > 0) {
      const float w = ui.measure_text(toolkit::FontRole::Body, name).x;
      if (toolkit::item_rect_max().x + 4 + w <= right) toolkit::same_line();
    }
    const bool on = std::find(shown.begin(), shown.end(), p) != shown.end();
    // Indexes start at 100 to keep these ids apart from the menu chips, which count from 0 under
    // the same pushed id.
    if (chip(ui, name, on, 100 + i)) pick_preset(picked, p);
  }
  toolkit::pop_style_var();
}

void text_clipped(toolkit::Painter& painter, toolkit::Context& ui, toolkit::FontRole role,
                  float size, std::string_view text, float left, float centre_y, float right,
                  toolkit::Color colour) {
  // Written as !(right > left) so that a NaN edge is refused as well as an empty or reversed span.
  if (text.empty() || !(right > left)) return;
  const toolkit::Vec2 t = ui.measure_text(role, text, size);
  toolkit::TextLayout layout;
  // The clip is twice the text's height around the centre line, so only the left and right edges
  // ever cut the text.
  layout.clip = toolkit::Rect{{left, centre_y - t.y}, {right, centre_y + t.y}};
  painter.text({left, centre_y - t.y / 2}, role, size, text, colour, layout);
}

// The table body: a row per command, hover-lit; nothing reacts to a click.
void preset_table_rows(toolkit::Context& ui, const std::vector<keymap::Action>& commands,
                       const std::vector<PresetColumnKeys>& columns, bool mac, float x0,
                       const PresetTableWidths& w, toolkit::Color weak, toolkit::Color strong) {
  const toolkit::ThemeColors colours = toolkit::theme_colors(ui);
  // Taken from the window current at this moment, so this must run inside the scrolling child for
  // the rows to be drawn there.
  toolkit::DrawListPainter painter = toolkit::current_window_painter(ui);
  for (std::size_t r = 0; r < commands.size(); ++r) {
    const PresetRowKeys row = preset_row_keys(columns, commands[r], mac);
    const float width = std::max(1.0F, toolkit::content_region_avail().x);
    const std::string id = "##row" + std::to_string(r);
    (void)toolkit::invisible_button(id.c_str(), {width, ROW_HEIGHT});
    const toolkit::Rect rect{toolkit::item_rect_min(), toolkit::item_rect_max()};
    // Filled before any text of the row, which keeps the hover colour underneath the words.
    if (toolkit::is_item_hovered()) painter.rect_filled(rect, 2, colours.faint);
    const float cy = (rect.min.y + rect.max.y) / 2;
    const std::string name = keymap::label(commands[r]).name;
    // Rows whose presets all agree are drawn weak, so the differing ones stand out. The 8 taken
    // off the right edge keeps a long name clear of the first key column.
    text_clipped(painter, ui, toolkit::FontRole::Body, 13, name, x0 + 2, cy, x0 + w.first - 8,
                 row.agree ? weak : colours.text);
    // Collects the whole row as one accessible text, the name and then each column after two
    // spaces, with a dash standing for a preset that has no key.
    std::string line = name;
    for (std::size_t i = 0; i < row.keys.size(); ++i) {
      const bool none = row.keys[i].empty();
      const float left = x0 + w.first + static_cast<float>(i) * w.column + 6;
      text_clipped(painter, ui, toolkit::FontRole::Mono, 12, none ? "\u2014" : row.keys[i], left,
                   cy, left + w.column - 8, !row.agree && !none ? strong : weak);
      line += "  " + (none ? std::string("\u2014") : row.keys[i]);
    }
    ui.access().add(toolkit::make_node(0, toolkit::Role::Row, line));
  }
}

}  // namespace

// Titles are translated on each call, so they follow the current language. Empty groups are
// dropped, which means an index such as PresetCompareState::menu counts the remaining groups and
// not the entries of MENUS.
std::vector<CommandGroup> collect_command_groups() {
  std::vector<CommandGroup> out;
  for (const keymap::Menu& m : keymap::MENUS) {
    std::vector<keymap::Action> actions = keymap::menu_actions(m.rows);
    if (!actions.empty()) out.push_back({keymap::menu_title(m.id), std::move(actions)});
  }
  for (const keymap::CommandList& g : keymap::extra_command_groups()) {
    if (g.actions.empty()) continue;
    out.push_back({i18n::tr(g.title_message), {g.actions.begin(), g.actions.end()}});
  }
  return out;
}

// With A in use and picks B, C, D (oldest first) the result is A, D, C. A pick equal to the preset
// in use takes no second column, and places still free are filled from ALL_PRESETS.
std::vector<keymap::KeymapPreset> shown_presets(keymap::KeymapPreset in_use,
                                                const std::vector<keymap::KeymapPreset>& picked) {
  std::vector<keymap::KeymapPreset> out{in_use};
  const auto add = [&out](keymap::KeymapPreset p) {
    if (out.size() < 3 && std::find(out.begin(), out.end(), p) == out.end()) out.push_back(p);
  };
  for (auto it = picked.rbegin(); it != picked.rend(); ++it) add(*it);
  for (keymap::KeymapPreset p : keymap::ALL_PRESETS) add(p);
  return out;
}

void pick_preset(std::vector<keymap::KeymapPreset>& picked, keymap::KeymapPreset preset) {
  // Erasing first keeps the list free of duplicates, so it can't grow beyond the number of
  // presets: picking A in {A, B, C} leaves {B, C, A}.
  std::erase(picked, preset);
  picked.push_back(preset);
}

std::vector<PresetColumnKeys> preset_columns(const std::vector<keymap::KeymapPreset>& shown) {
  std::vector<PresetColumnKeys> out;
  out.reserve(shown.size());
  for (keymap::KeymapPreset p : shown) out.push_back({p, keymap::Keymap::resolve(p, {})});
  return out;
}

PresetRowKeys preset_row_keys(const std::vector<PresetColumnKeys>& columns, keymap::Action action,
                              bool mac) {
  PresetRowKeys out;
  for (const PresetColumnKeys& c : columns)
    out.keys.push_back(keymap::joined_shortcuts(c.keys.bindings, action, mac));
  // Two columns without a key count as equal, but a key against none does not. With no columns the
  // loop never runs, so front() isn't called on an empty vector and `agree` keeps its initial
  // true.
  for (const std::string& k : out.keys) out.agree = out.agree && k == out.keys.front();
  return out;
}

PresetTableWidths preset_table_widths(float width, std::size_t columns) {
  const float w = kit::size_or_zero(width);
  PresetTableWidths out;
  // At width 600 and three columns this gives 204 for the commands and 132 per preset. At 300 the
  // minimum of 150 applies and each preset gets 50.
  out.first = std::max(0.34F * w, 150.0F);
  out.column = columns == 0 ? 0 : kit::size_or_zero((w - out.first) / static_cast<float>(columns));
  return out;
}

void preset_compare_figure(Region& region, PresetCompareState& state,
                           const FigureContext& context) {
  const std::vector<CommandGroup> groups = collect_command_groups();
  // The index lives on between calls while the group list is rebuilt, so it is cut to the last
  // group before it is used. The check for empty groups also keeps size() - 1 from wrapping.
  if (!groups.empty()) state.menu = std::min(state.menu, groups.size() - 1);
  const std::vector<keymap::KeymapPreset> shown =
      shown_presets(context.keymap.preset, state.picked);
  const kit::FigurePanel panel(region, 360 * region.zoom);
  const toolkit::Rect in = panel.inner();
  // Leaves before any id, group or child is opened, so nothing needs closing here. Resolving the
  // keymaps also waits until the figure is known to be visible.
  if (groups.empty() || !(in.width() > 1) || !region.visible(panel.outer())) return;
  const std::vector<PresetColumnKeys> columns = preset_columns(shown);
  const toolkit::ThemeColors colours = toolkit::theme_colors(region.ui);
  const toolkit::Color accent = toolkit::theme_chrome(region.ui).accent;

  toolkit::set_cursor_screen_pos(in.min);
  toolkit::push_id(static_cast<int>(region.key("presets")));
  toolkit::begin_group();
  menu_chooser(region.ui, groups, state.menu, in.max.x);
  toolkit::dummy({0, 4});
  preset_chooser(region.ui, shown, state.picked, in.max.x);
  toolkit::dummy({0, 6});
  toolkit::end_group();
  const float x0 = in.min.x;
  const PresetTableWidths w = preset_table_widths(in.width(), shown.size());
  const float y = toolkit::cursor_screen_pos().y;
  toolkit::set_cursor_screen_pos({x0, y});
  // Reserves the heading's 32 units so that the cursor moves below it; the painter's text at y + 2
  // and y + 19 doesn't move the cursor by itself.
  toolkit::dummy({in.width(), 32});
  for (std::size_t i = 0; i < shown.size(); ++i) {
    const float x = x0 + w.first + static_cast<float>(i) * w.column + 6;
    region.painter.text({x, y + 2}, toolkit::FontRole::Body, 14, keymap::preset_name(shown[i]),
                        colours.text);
    if (shown[i] == context.keymap.preset)
      region.painter.text({x, y + 19}, toolkit::FontRole::Body, 11,
                          i18n::tr("help-support-fig-in-use"), accent);
  }
  std::size_t k = 0;
  for (std::size_t i = 0; i < shown.size(); ++i)
    if (shown[i] == context.keymap.preset) k = i;
  // Runs from the heading down to the panel's bottom, behind the table body. The max keeps the
  // right edge from falling left of the start when a column is narrower than 4.
  const float band_left = x0 + w.first + static_cast<float>(k) * w.column;
  region.painter.rect_filled(
      {{band_left, y - 2}, {std::max(band_left, band_left + w.column - 4), in.max.y}}, 4,
      strength(accent, 0.14F));
  const float rule = toolkit::cursor_screen_pos().y;
  region.painter.line({x0, rule}, {in.max.x, rule}, 1,
                      toolkit::theme_chrome(region.ui).border.value_or(colours.weak_text));
  toolkit::set_cursor_screen_pos({x0, rule + 1});
  const float body_height = kit::size_or_zero(in.max.y - rule - 1);
  // Including the menu index gives each group its own child window, and so its own scroll
  // position.
  const std::string scroll_id = "presets" + std::to_string(state.menu);
  if (body_height > 1 && toolkit::begin_child(scroll_id.c_str(), {in.width(), body_height}, false,
                                              toolkit::WindowFlags::NoBackground)) {
    preset_table_rows(region.ui, groups[state.menu].actions, columns, context.mac, x0, w,
                      colours.weak_text, colours.text);
  }
  // Must run whenever begin_child was called, even if that returned false. The height test is
  // repeated because a body of 1 or less skips begin_child altogether.
  if (body_height > 1) toolkit::end_child();
  toolkit::pop_id();
}

}  // namespace tavro::ui::help_examples::support
