// The SGF Properties area: every property of the current node in a grid of key, name, value and
// icons, each value edited by its kind, with a row to add a property by its key. The panel only
// asks for edits; they are applied after it has drawn, each as one undo step.
#include "ui/panels/properties/draw.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "app/files/source_record.h"
#include "app/panels/node_props.h"
#include "base/text.h"
#include "game/game.h"
#include "i18n/coordinates.h"
#include "i18n/describe.h"
#include "i18n/localizer.h"
#include "i18n/units.h"
#include "ui/panels/kit/area_menu.h"
#include "ui/panels/properties/props_editor.h"
#include "ui/toolkit/access.h"
#include "ui/toolkit/color.h"
#include "ui/toolkit/imm.h"
#include "ui/toolkit/theme.h"
#include "ui/toolkit/widgets.h"
#include "ui/widgets/widgets.h"

namespace tavro::ui::panels::properties {
namespace {

using app::panels::node_props::PropEdit;
using app::panels::node_props::PropRow;
using app::panels::node_props::RowProblem;
using sgf::KindTag;
using sgf::ValueKind;

constexpr const char* WARNING_SIGN = "\xE2\x9A\xA0";  // U+26A0
// The Ident box's list of matching keys: one window, over the areas (one box has the keyboard).
constexpr const char* COMPLETION_LAYER = "##props_completion";

// Widths measured from the rows on show. When `wide` is false the property's name has no column
// and moves to the key's tooltip.
struct Columns {
  bool wide = false;
  float name_width = 0;
  float key_width = 0;
  float icon_width = 0;
  float icons_width = 0;
};

// What an editor reports to value_cell once drawn: `committed` in the frame its editing ended,
// `has_focus` while it is active, and the id to remember as the focused widget.
struct Editor {
  bool committed = false;
  bool has_focus = false;
  toolkit::Id id = 0;
};

// What one frame of the panel works on.
struct Frame {
  toolkit::Context& ui;
  app::panels::PropsPanelState& state;
  app::panels::PanelEntry& entry;
  const game::Game& game;
  const game::Node& node;
  // Edits queue here in the order they are asked for. `node` refers into the game, so nothing may
  // change the game while the frame is being drawn.
  std::vector<PropEdit> edits;
  std::uint32_t width = 19;
  std::uint32_t height = 19;
  toolkit::Color weak;
};

// A key outside the property table gets the "unknown" text, while a known key without a translated
// name gives an empty string; callers must cope with both.
std::string field_name(std::string_view key) {
  if (sgf::find_property(sgf::property_table(), key) == nullptr)
    return i18n::tr("board-props-unknown");
  // The record fields' names: empty for a field no language names yet.
  return i18n::describe::field_label("sgf", key).field;
}

std::string type_text(const PropRow& row) {
  if (!row.kind) return i18n::tr("board-props-no-type");
  return i18n::tr("board-props-type",
                  {{"kind", std::string(app::panels::node_props::value_type_name(*row.kind))}});
}

std::string not_a(const ValueKind& kind) {
  return i18n::tr("board-props-not-a",
                  {{"kind", std::string(app::panels::node_props::value_type_name(kind))}});
}

void weak_text(const Frame& f, const std::string& text) {
  toolkit::push_style_color(toolkit::StyleColor::Text, toolkit::to_imgui(f.weak));
  toolkit::text_unformatted(text.c_str());
  toolkit::pop_style_color();
}

// The warning sign, painted (the interface fonts have no glyph for it): a triangle in the
// theme's warning colour with an exclamation mark, one text line high.
float warning_width() { return toolkit::text_line_height(); }

void warning_sign(toolkit::Context& ui, const std::string& tooltip) {
  const float size = warning_width();
  const toolkit::Vec2 at = toolkit::cursor_screen_pos();
  // The dummy takes the space and is the item that the record and the hover test refer to. The
  // shapes painted over it make no items of their own.
  toolkit::dummy({size, size});
  toolkit::record_last_item(ui, toolkit::Role::Label, WARNING_SIGN, false, true, tooltip);
  toolkit::DrawList draw = toolkit::window_draw_list();
  const auto colour = toolkit::to_imgui(toolkit::theme_colors(ui).warning);
  draw.add_triangle_filled({at.x + size / 2, at.y + 1}, {at.x + size - 1, at.y + size - 1},
                           {at.x + 1, at.y + size - 1}, colour);
  const toolkit::Vec2 mark = toolkit::calc_text_size("!");
  draw.add_text({at.x + (size - mark.x) / 2, at.y + size - mark.y},
                toolkit::packed_color(0, 0, 0, 255), "!");
  if (toolkit::is_item_hovered()) toolkit::set_tooltip("%s", tooltip.c_str());
}

// The board coordinate two letters name, in weak text; the pass word for an empty value.
void point_label(const Frame& f, const std::string& text) {
  if (text.empty()) {
    toolkit::same_line();
    weak_text(f, i18n::tr("units-pass"));
    return;
  }
  // Text that point_of cannot turn into a point of this board gets no label.
  if (auto p = app::panels::node_props::point_of(text, f.width, f.height)) {
    toolkit::same_line();
    weak_text(f, i18n::coordinates::vertex_name(i18n::coordinates::label_script(), p->first,
                                                p->second, f.height));
  }
}

// The widest key and the widest name over all rows set the columns, so the cells of different rows
// line up. A key with a problem also needs room for its warning sign.
Columns columns(const std::vector<PropRow>& rows, float available) {
  const toolkit::Style style = toolkit::style();
  Columns c;
  for (const auto& row : rows) {
    float key = toolkit::calc_text_size(row.key.c_str()).x;
    if (row.problem != RowProblem::none) key += warning_width() + style.item_spacing().x;
    c.key_width = std::max(c.key_width, key);
    c.name_width = std::max(c.name_width, toolkit::calc_text_size(field_name(row.key).c_str()).x);
  }
  c.icon_width = 12.0F + 2.0F * style.frame_padding().x;
  c.icons_width = 2.0F * c.icon_width + style.item_spacing().x;
  // The 160 is the least room for a value beside a name column. With keys 40 wide, names 120,
  // spacing 8 and frame padding 4, an icon takes 20 and the icon pair 48, so the wide form needs
  // 40 + 120 + 160 + 20 + 48 + 32 = 420.
  c.wide = available >= c.key_width + c.name_width + 160.0F + c.icon_width + c.icons_width +
                            4.0F * style.item_spacing().x;
  return c;
}

// Must directly follow the widget it reports on. Deactivation counts as a commit even when the
// text is unchanged; value_cell does the comparing.
Editor result_of_last_item() {
  Editor e;
  e.id = toolkit::last_item_id();
  e.committed = toolkit::is_item_deactivated();
  e.has_focus = toolkit::is_item_active();
  return e;
}

Editor text_box(std::string& text, float width) {
  // ImGui gives zero and negative item widths meanings of their own, so the width is kept at 1 or
  // more here and in the other editors.
  toolkit::set_next_item_width(std::max(1.0F, width));
  toolkit::input_text("##text", &text);
  return result_of_last_item();
}

// A click is a commit at once, since there is no typing to finish, and has_focus stays false. Text
// that equals neither choice shows both unselected and is kept until one is clicked.
Editor choice_pair(std::string& text, const char* first_label, const char* first,
                   const char* second_label, const char* second) {
  Editor e;
  const std::string a = i18n::tr(first_label);
  const std::string b = i18n::tr(second_label);
  toolkit::push_id("choice");
  if (toolkit::selectable(a.c_str(), text == first, toolkit::SelectableFlags::None,
                          {toolkit::calc_text_size(a.c_str()).x, 0})) {
    text = first;
    e.committed = true;
  }
  e.id = toolkit::last_item_id();
  toolkit::same_line();
  if (toolkit::selectable(b.c_str(), text == second, toolkit::SelectableFlags::None,
                          {toolkit::calc_text_size(b.c_str()).x, 0})) {
    text = second;
    e.committed = true;
  }
  toolkit::pop_id();
  return e;
}

// The editor of a value by its kind; it may change the text.
Editor value_editor(const Frame& f, const std::optional<ValueKind>& kind,
                    const std::optional<ValueKind>& problem, std::string& text, float width) {
  // Taken before the warning sign is drawn, so that a box placed after the sign still ends at the
  // cell's edge.
  const float end = toolkit::cursor_pos_x() + width;  // the cell's right edge
  // A value its kind cannot read is edited as plain text, which shows what is stored; a number or
  // choice editor could only show its own reading of it.
  if (problem) {
    warning_sign(f.ui, not_a(*problem));
    toolkit::same_line();
    return text_box(text, end - toolkit::cursor_pos_x());
  }
  if (!kind) return text_box(text, width);
  // Either can nest, so the loop goes down until a plain kind is left: the left one if the text
  // reads as it, else the right one, which is taken untested. The text in the buffer decides, so
  // the editor can change while the value is edited.
  const ValueKind* k = &*kind;
  while (k->tag() == KindTag::Either) k = sgf::reads_as(k->left(), text) ? &k->left() : &k->right();
  switch (k->tag()) {
    case KindTag::Number: {
      // The text is rewritten only when the drag reports a change. Drawing alone therefore never
      // replaces a stored spelling with the number's own.
      auto n = app::panels::node_props::read_number(text);
      toolkit::set_next_item_width(std::max(1.0F, width));
      if (toolkit::drag_scalar("##number", toolkit::DataType::S64, &n, 0.2F))
        text = std::to_string(n);
      return result_of_last_item();
    }
    case KindTag::Real: {
      double v = app::panels::node_props::read_real(text);
      toolkit::set_next_item_width(std::max(1.0F, width));
      // A number typed beyond what a real holds keeps the old text.
      if (toolkit::drag_scalar("##real", toolkit::DataType::Double, &v, 0.1F, nullptr, nullptr,
                               "%g") &&
          std::isfinite(v))
        text = app::panels::node_props::real_text(v);
      return result_of_last_item();
    }
    case KindTag::Emphasis:
      return choice_pair(text, "board-props-normal", "1", "board-props-emphasized", "2");
    case KindTag::Color:
      return choice_pair(text, "board-props-black", "B", "board-props-white", "W");
    case KindTag::TextBlock: {
      toolkit::input_text_multiline(
          "##block", &text,
          {std::max(1.0F, width),
           toolkit::text_line_height() * 2.0F + toolkit::style().frame_padding().y * 2});
      return result_of_last_item();
    }
    case KindTag::Point:
    case KindTag::Move:
    case KindTag::Stone: {
      // The result is taken before the label is drawn, because the label then becomes the last
      // item.
      auto e = text_box(text, 32.0F);
      point_label(f, text);
      return e;
    }
    case KindTag::Compose: {
      // Only the first colon splits: "12:ab:c" gives "12" and "ab:c", so further colons stay in
      // the right half.
      const auto colon = text.find(':');
      const bool had_colon = colon != std::string::npos;
      std::string left = had_colon ? text.substr(0, colon) : text;
      std::string right = had_colon ? text.substr(colon + 1) : std::string();
      toolkit::push_id("left");
      // Each half goes through value_editor again under its own id, since both may use the same
      // widget label. The left half is 120 wide and the right one takes what remains of the cell.
      const auto a = value_editor(f, k->left(), std::nullopt, left, 120.0F);
      toolkit::pop_id();
      toolkit::same_line();
      toolkit::text_unformatted(":");
      toolkit::same_line();
      toolkit::push_id("right");
      const auto b = value_editor(f, k->right(), std::nullopt, right,
                                  std::max(1.0F, end - toolkit::cursor_pos_x()));
      toolkit::pop_id();
      // Drawing must not add a colon to a value that has none. With the text "5" the halves are
      // "5" and "", which would join to "5:", so the next test puts "5" back. Changing the left
      // half to "6" gives "6:", and typing x on the right gives "5:x".
      std::string rebuilt =
          (!had_colon && left.empty() && right.empty()) ? std::string() : left + ":" + right;
      if (!had_colon && right.empty() && left == text) rebuilt = text;
      if (rebuilt != text) text = rebuilt;
      // Leaving either half commits the whole value.
      return {a.committed || b.committed, a.has_focus || b.has_focus, a.id};
    }
    default:
      return text_box(text, width);
  }
}

// One editable value: draws its editor and queues the Set its commit asks for.
void value_cell(Frame& f, const PropRow& row, std::size_t index, float width) {
  const app::panels::ValueSlot slot{row.key, index};
  const std::string& stored = row.values[index].text;
  // The buffer holds the text being typed between frames, and `base` holds the stored text it
  // started from. try_emplace leaves a buffer that already exists alone.
  auto [it, made] = f.state.buffers.try_emplace(slot, app::panels::ValueBuffer{stored, stored});
  auto& buffer = it->second;
  // When the stored text is no longer the one the buffer started from, after an undo for example,
  // the buffer starts again from the record and drops what was typed. A pending row is left out of
  // this test.
  if (!row.pending && buffer.base != stored) buffer = {stored, stored};
  toolkit::push_id(static_cast<int>(index));
  // The target waits in the entry until a cell with that key and index is drawn, which can be a
  // later frame when the value has yet to be added. It is cleared on use, so focus is asked for
  // once.
  const bool focus = f.entry.focus_target && *f.entry.focus_target == slot;
  if (focus) {
    // ImGui gives the focus to the next widget, so this has to come before the editor.
    toolkit::set_keyboard_focus_here();
    f.entry.focus_target.reset();
  }
  const auto e = value_editor(f, row.kind, row.values[index].problem, buffer.text, width);
  toolkit::record_last_item(f.ui, toolkit::Role::TextField, row.key, true, true, buffer.text);
  toolkit::pop_id();
  if (e.has_focus) f.state.focused = e.id;
  if (!e.committed) return;
  // Clicking into a box and out again must not make an undo step, so an unchanged value writes
  // nothing. A pending property is written only once it has some text.
  const bool write = row.pending ? !buffer.text.empty() : buffer.text != stored;
  if (!write) return;
  // A Set carries the whole value list. The other values come from the record, not from their
  // buffers: with "a" and "b" stored, committing "c" in the second box sends "a", "c".
  std::vector<std::string> values;
  for (const auto& v : row.values) values.push_back(v.text);
  values[index] = buffer.text;
  f.edits.push_back(PropEdit::set(row.key, std::move(values)));
}

enum class IconAction : std::uint8_t { none, add_value, delete_property };

IconAction row_icons(Frame& f, const PropRow& row) {
  IconAction action = IconAction::none;
  if (widgets::widgets::icon_button(f.ui, widgets::Icon::Delete,
                                    i18n::tr("board-props-delete", {{"key", row.key}}))
          .clicked)
    action = IconAction::delete_property;
  // Only list properties can hold further values, and a pending one has no first value in the
  // record yet.
  if (row.list && !row.pending) {
    toolkit::same_line();
    if (widgets::widgets::icon_button(f.ui, widgets::Icon::ZoomIn,
                                      i18n::tr("board-props-add-value", {{"key", row.key}}))
            .clicked)
      action = IconAction::add_value;
  }
  return action;
}

// On the same line, at a column of the window.
void at_x(float x) {
  toolkit::same_line();
  toolkit::set_cursor_pos_x(x);
}

// Where a row's cells start, from the row's left edge.
struct Cells {
  float name = 0;
  float value = 0;
  float minus = 0;
  float icons = 0;
  float value_width = 0;
};

// Offsets count from the row's left edge. With the widths from columns() at 420, the name starts
// at 48, the value at 176 with a width of 160, the minus at 344 and the icons at 372, ending
// exactly at 420. Without the name column the value starts at 48 and is 288 wide. In a very narrow
// grid the value width stops at 0.
Cells cells_of(const Columns& c, float grid_width) {
  const float sp = toolkit::style().item_spacing().x;
  Cells x;
  x.name = c.key_width + sp;
  x.value = x.name + (c.wide ? c.name_width + sp : 0.0F);
  x.value_width = std::max(0.0F, grid_width - x.value - c.icon_width - c.icons_width - 2.0F * sp);
  x.minus = x.value + x.value_width + sp;
  x.icons = x.minus + c.icon_width + sp;
  return x;
}

// Leaves the cursor at the value column, where the caller goes on drawing.
void key_cell(const Frame& f, const PropRow& row, const Columns& c, const Cells& x, float left) {
  toolkit::text_unformatted(row.key.c_str());
  toolkit::record_last_item(f.ui, toolkit::Role::Label, row.key, false, true);
  // The hover test belongs to the key's text, so it comes before the warning sign, which would
  // become the last item.
  if (!c.wide && toolkit::is_item_hovered())
    toolkit::set_tooltip("%s\n%s", field_name(row.key).c_str(), type_text(row).c_str());
  if (row.problem == RowProblem::too_many) {
    toolkit::same_line();
    warning_sign(f.ui, i18n::tr("board-props-too-many"));
  }
  if (c.wide) {
    at_x(left + x.name);
    weak_text(f, field_name(row.key));
    if (toolkit::is_item_hovered()) toolkit::set_tooltip("%s", type_text(row).c_str());
  }
  at_x(left + x.value);
}

void readonly_value(const Frame& f, const PropRow& row, std::size_t index) {
  const auto& v = row.values[index];
  // This value is shown as its size in bytes instead of its text.
  if (row.key == "TVA") {
    toolkit::text_unformatted(i18n::units::size(v.text.size()).c_str());
  } else {
    toolkit::text_unformatted(v.text.c_str());
    toolkit::record_last_item(f.ui, toolkit::Role::Label, v.text, false, true);
    if (row.kind && (row.kind->tag() == KindTag::Point || row.kind->tag() == KindTag::Move ||
                     row.kind->tag() == KindTag::Stone))
      point_label(f, v.text);
  }
  if (v.problem) {
    toolkit::same_line();
    warning_sign(f.ui, not_a(*v.problem));
  }
}

// Draws a row in one of three forms: a checkbox for a flag, an empty cell for a property without
// values, or one line per value. Icon clicks are only noted while drawing and turned into edits at
// the end, when the row's value cells have queued theirs.
void row_ui(Frame& f, const PropRow& row, const Columns& c, float grid_width) {
  const Cells x = cells_of(c, grid_width);
  const float left = toolkit::cursor_pos_x();
  IconAction action = IconAction::none;
  std::optional<std::size_t> delete_value;
  // A flag gets the checkbox only with exactly one value and no problem. Otherwise it falls
  // through to the value cells, where each value's text can be seen and removed.
  const bool flag_row = row.kind && row.kind->tag() == KindTag::Flag &&
                        row.problem == RowProblem::none && row.values.size() == 1 &&
                        !row.values[0].problem;
  const auto icons = [&] {
    if (row.read_only) return;
    at_x(left + x.icons);
    const auto a = row_icons(f, row);
    if (a != IconAction::none) action = a;
  };
  if (flag_row) {
    key_cell(f, row, c, x, left);
    // A pending flag shows unticked because the record lacks it. Ticking queues a Set with one
    // empty value, which is how a flag is stored; unticking queues its removal.
    bool ticked = !row.pending;
    if (toolkit::plain_checkbox("##flag", &ticked)) {
      f.edits.push_back(ticked ? PropEdit::set(row.key, {std::string()})
                               : PropEdit::remove(row.key));
    }
    toolkit::record_last_item(f.ui, toolkit::Role::CheckBox, row.key, true, true);
    icons();
  } else if (row.values.empty()) {
    key_cell(f, row, c, x, left);
    // Stands in for the missing value with an item as wide as the value cell.
    toolkit::dummy({x.value_width, 1.0F});
    icons();
  } else {
    for (std::size_t i = 0; i < row.values.size(); ++i) {
      if (i == 0) {
        key_cell(f, row, c, x, left);
      } else {
        // Later values have no key beside them and line up under the first one.
        toolkit::set_cursor_pos_x(left + x.value);
      }
      // The group makes the whole cell a single item, so the minus button lands beside it even
      // when the editor has several parts or is two lines high.
      toolkit::begin_group();
      toolkit::push_item_width(x.value_width);
      if (row.read_only) {
        readonly_value(f, row, i);
      } else {
        value_cell(f, row, i, x.value_width);
      }
      toolkit::pop_item_width();
      toolkit::end_group();
      // A sole value has no minus button; the delete icon removes the property as a whole.
      if (row.values.size() >= 2 && !row.read_only) {
        at_x(left + x.minus);
        toolkit::push_id(static_cast<int>(i));
        if (widgets::widgets::icon_button(
                f.ui, widgets::Icon::ZoomOut,
                i18n::tr("board-props-delete-value",
                         {{"key", row.key}, {"index", std::to_string(i + 1)}}))
                .clicked)
          delete_value = i;
        toolkit::pop_id();
      }
      // The row's icons go on the first value's line only.
      if (i == 0) icons();
    }
  }
  // The row's icon action, after the row is drawn.
  if (action == IconAction::add_value) {
    // The click on the icon can also end the editing of a box in this row, and value_cell has then
    // queued a Set for the same key in this frame. dedupe therefore runs on the key before the
    // icon's own edit is queued.
    app::panels::node_props::dedupe(f.edits, row.key);
    std::vector<std::string> values;
    // Values come from the buffers here, so that typed text is not lost: with "a" and "b" stored
    // and the second box reading "c", the new list is "a", "c" and an empty value.
    for (std::size_t i = 0; i < row.values.size(); ++i) {
      const auto b = f.state.buffers.find({row.key, i});
      values.push_back(b != f.state.buffers.end() ? b->second.text : row.values[i].text);
    }
    values.emplace_back();
    f.edits.push_back(PropEdit::set(row.key, std::move(values)));
    // The old count is the index of the value just added. Its cell exists only once the edit has
    // been applied, and takes the focus then.
    f.entry.focus_target = app::panels::ValueSlot{row.key, row.values.size()};
  } else if (action == IconAction::delete_property) {
    // A pending property is not in the record, so forgetting its key is enough and no edit is
    // queued.
    if (row.pending) {
      f.entry.pending_key.reset();
    } else {
      app::panels::node_props::dedupe(f.edits, row.key);
      f.edits.push_back(PropEdit::remove(row.key));
    }
  } else if (delete_value) {
    app::panels::node_props::dedupe(f.edits, row.key);
    // The remaining values are sent as stored. Deleting the second of "a", "b", "c" sends "a",
    // "c"; the second box then finds "c" stored where its base was "b", and value_cell refills it.
    std::vector<std::string> values;
    for (std::size_t i = 0; i < row.values.size(); ++i)
      if (i != *delete_value) values.push_back(row.values[i].text);
    f.edits.push_back(PropEdit::set(row.key, std::move(values)));
  }
}

// The list keys the frame withheld from the widgets for an open list.
app::panels::node_props::ListKeys list_keys(const toolkit::Context& ui) {
  app::panels::node_props::ListKeys keys;
  for (const auto& k : ui.withheld()) {
    // Releases are skipped, so a key counts once, on its press. Up and down are counted rather
    // than flagged, so that two presses within a frame move two steps.
    if (!k.pressed || !app::panels::node_props::is_list_key(k.key)) continue;
    switch (k.key) {
      case 0x40000051:
        ++keys.down;
        break;
      case 0x40000052:
        ++keys.up;
        break;
      case 27:
        keys.dismiss = true;
        break;
      default:
        keys.pick = true;
        break;
    }
  }
  return keys;
}

void add_property_row(Frame& f) {
  auto& entry = f.entry;
  toolkit::push_id("add_row");
  // Set by the Add button and cleared here, so that the box takes the keyboard once and can lose
  // it again afterwards.
  if (entry.focus_key_box) {
    toolkit::set_keyboard_focus_here();
    entry.focus_key_box = false;
  }
  const std::string hint = i18n::tr("board-props-ident-hint");
  toolkit::set_next_item_width(44.0F * f.ui.zoom());
  toolkit::input_text_with_hint("##new key", hint.c_str(), &entry.key_text);
  toolkit::record_last_item(f.ui, toolkit::Role::TextField, hint, true, true, entry.key_text);
  // Focus, rectangle and id are read now, while the box is still the last item; the list drawn
  // below would replace it.
  const bool box_focused = toolkit::is_item_active();
  const toolkit::Vec2 box_min = toolkit::item_rect_min();
  const toolkit::Vec2 box_max = toolkit::item_rect_max();
  const toolkit::Id box_id = toolkit::last_item_id();

  auto& list = entry.completion;
  // The keys move the highlight or pick before the candidates are fetched, so the list drawn below
  // already shows this frame's step.
  std::optional<std::string> pick =
      app::panels::node_props::step_list(list, entry.key_text, list_keys(f.ui));
  const auto shown = app::panels::node_props::shown_candidates(list, entry.key_text);
  // A press on the list takes the keyboard from the box: the list stays for that frame.
  const bool pressing = list.open && (toolkit::is_mouse_down(toolkit::MouseButton::Left) ||
                                      toolkit::is_mouse_released(toolkit::MouseButton::Left));
  // A pick by key closes the list at once. A list without candidates is not shown either.
  const bool open = !pick && (box_focused || pressing) && !shown.empty();
  if (open) {
    // The list hangs from the box's lower edge, is at least as wide as the box and at most 240
    // high.
    toolkit::set_next_window_pos({box_min.x, box_max.y});
    toolkit::set_next_window_size_constraints({box_max.x - box_min.x, 0}, {FLT_MAX, 240.0F});
    // The window must not take the focus when it appears, or the box would lose the keyboard while
    // the user types.
    if (toolkit::begin_window(
            COMPLETION_LAYER, nullptr,
            toolkit::WindowFlags::NoTitleBar | toolkit::WindowFlags::NoMove |
                toolkit::WindowFlags::NoResize | toolkit::WindowFlags::AlwaysAutoResize |
                toolkit::WindowFlags::NoFocusOnAppearing | toolkit::WindowFlags::NoSavedSettings)) {
      for (std::size_t i = 0; i < shown.size(); ++i) {
        const std::string name = field_name(shown[i]);
        const std::string label = name.empty() ? shown[i] : shown[i] + "  " + name;
        toolkit::push_id(static_cast<int>(i));
        if (toolkit::selectable(label.c_str(), i == list.highlight)) pick = shown[i];
        toolkit::record_last_item(f.ui, toolkit::Role::MenuItem, label, true, true);
        toolkit::pop_id();
      }
    }
    // ImGui wants end_window even when begin_window returned false, so it stands outside the
    // condition.
    toolkit::end_window();
    f.ui.raise_layer(toolkit::id(COMPLETION_LAYER));
  }
  // Kept for the next frame, where the mouse test above asks whether the list was open.
  list.open = open;
  // The box lets go of the keyboard because an active ImGui text box works on its own copy of the
  // text and would write that back over the picked key.
  if (pick) {
    entry.key_text = *pick;
    app::panels::node_props::picked(list, *pick);
    if (f.ui.focused_widget() == box_id) f.ui.release_text_focus();
  }
  toolkit::same_line();
  // Checked after the pick has been copied in, so the test covers a picked key as well as a typed
  // one.
  const bool valid = app::panels::node_props::valid_key(entry.key_text);
  toolkit::begin_disabled(!valid);
  const std::string add = i18n::tr("board-props-add-button");
  const bool clicked = toolkit::plain_button(add.c_str());
  toolkit::record_last_item(f.ui, toolkit::Role::Button, add, true, valid);
  toolkit::end_disabled();
  toolkit::pop_id();
  // Picking from the list does the same as pressing the button; no second click is needed.
  if ((clicked || pick) && valid) {
    std::string key(tavro::base::text::trim(entry.key_text, " \t"));
    // A key the node already has makes no pending row. The focus then goes to the first value of
    // the existing row.
    if (!f.node.has(key)) entry.pending_key = key;
    entry.focus_target = app::panels::ValueSlot{key, 0};
    entry.adding = false;
    entry.key_text.clear();
    list = {};
  }
}

// What the imported file said about the node: a folded section under the grid, read-only.
void source_section(const Frame& f, const app::files::SourceRecord& source, game::NodeKey node) {
  if (!source.format) return;
  const std::string heading = i18n::tr(
      "board-props-source",
      {{"format", std::string(app::panels::node_props::source_format_name(*source.format))}});
  toolkit::dummy({1.0F, 2.0F});
  const bool open = toolkit::collapsing_header(heading.c_str());
  toolkit::record_last_item(f.ui, toolkit::Role::Heading, heading, true, true);
  // Tells the accessibility tree whether the section is unfolded, which the recorded heading does
  // not say.
  if (toolkit::AccessNode* n = f.ui.access().find(toolkit::last_item_id())) n->expanded = open;
  if (!open) return;
  const auto rows = app::panels::node_props::source_rows(source, f.game, node);
  toolkit::push_id("node_props");
  toolkit::push_id("source");
  // Unlike a window, an ImGui table is ended only when its begin returned true.
  if (toolkit::begin_table("source fields", 4, toolkit::TableFlags::SizingFixedFit)) {
    toolkit::Font* strong = f.ui.font(toolkit::FontRole::Strong);
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const auto& row = rows[i];
      toolkit::push_id(static_cast<int>(i));
      toolkit::table_next_row();
      toolkit::table_next_column();
      if (strong != nullptr) toolkit::push_font(strong);
      toolkit::text_unformatted(row.key.c_str());
      if (strong != nullptr) toolkit::pop_font();
      toolkit::record_last_item(f.ui, toolkit::Role::Label, row.key, false, true);
      toolkit::table_next_column();
      if (!row.name.empty()) weak_text(f, row.name);
      toolkit::table_next_column();
      toolkit::text_unformatted(row.values.c_str());
      toolkit::record_last_item(f.ui, toolkit::Role::Label, row.values, false, true);
      toolkit::table_next_column();
      const std::string line = i18n::tr("board-props-line", {{"line", row.line}});
      weak_text(f, line);
      toolkit::record_last_item(f.ui, toolkit::Role::Label, line, false, true);
      if (row.sgf_id) {
        toolkit::same_line();
        const std::string became = "\xE2\x86\x92 " + *row.sgf_id;  // U+2192
        toolkit::text_unformatted(became.c_str());
        toolkit::record_last_item(f.ui, toolkit::Role::Label, became, false, true);
      }
      toolkit::pop_id();
    }
    toolkit::end_table();
  }
  toolkit::pop_id();
  toolkit::pop_id();
}

// The grid of the node's properties, one row each, every second row on a faint band.
void property_grid(Frame& f, const std::vector<PropRow>& rows, float grid_width) {
  const Columns c = columns(rows, grid_width);
  toolkit::push_id("node_props");
  toolkit::push_id("fields");
  const float spacing = toolkit::style().item_spacing().y;
  const auto faint = toolkit::to_imgui(toolkit::theme_colors(f.ui).faint);
  for (std::size_t k = 0; k < rows.size(); ++k) {
    toolkit::DrawList draw = toolkit::window_draw_list();
    // The band lies under the row, yet its height is known only once the row is drawn. The row
    // therefore goes to channel 1 and the band afterwards to channel 0, which the merge puts
    // first.
    draw.channels_split(2);
    draw.channels_set_current(1);
    const toolkit::Vec2 top = toolkit::cursor_screen_pos();
    // The key, not the position, identifies the row, so its widgets keep their ids when rows above
    // it come or go.
    toolkit::push_id(rows[k].key.c_str());
    toolkit::begin_group();
    row_ui(f, rows[k], c, grid_width);
    toolkit::end_group();
    toolkit::pop_id();
    // Counting from 0, the odd rows get the band: the second, the fourth and so on.
    if (k % 2 == 1) {
      draw.channels_set_current(0);
      // The last item is the row's group, so this is the bottom of its tallest cell. The band
      // reaches half a spacing past the row on both sides: a row from 100 to 120 with spacing 4
      // gets a band from 98 to 122.
      const float bottom = toolkit::item_rect_max().y;
      draw.add_rect_filled({top.x, top.y - spacing / 2}, {top.x + grid_width, bottom + spacing / 2},
                           faint, 2.0F);
    }
    draw.channels_merge();
  }
  toolkit::pop_id();
  toolkit::pop_id();
}

}  // namespace

// Draws the panel in a child window and returns the edits the user asked for without applying
// them. Typed text, focus and the add row are changed directly in `state`, so the caller has to
// keep it for the next frame.
std::vector<app::panels::node_props::PropEdit> properties_editor(
    toolkit::Context& ui, app::panels::PropsPanelState& state, const game::Game& game,
    game::NodeKey node_key, toolkit::Id area, const app::files::SourceRecord* source,
    const toolkit::Rect& rect, const std::function<void()>& over) {
  const game::Node* node = game.attached_node(node_key);
  toolkit::set_cursor_screen_pos({rect.min.x, rect.min.y});
  toolkit::push_id("props_body");
  toolkit::begin_child("props_area", {std::max(1.0F, rect.width()), std::max(1.0F, rect.height())},
                       false, toolkit::WindowFlags::NoBackground);
  // Without the node there is nothing to edit, but `over` still runs, and the child and the id are
  // closed as on the normal path.
  if (node == nullptr) {
    if (over) over();
    toolkit::end_child();
    toolkit::pop_id();
    return {};
  }
  // Each area has its own entry for the add row, the pending key and the focus target; one is made
  // on first use. The typed buffers belong to the state and are shared between areas.
  auto& entry = state.entries[static_cast<std::uint64_t>(area)];
  Frame f{ui,           state,         entry,
          game,         *node,         {},
          game.width(), game.height(), toolkit::theme_colors(ui).weak_text};
  // The generation is part of the widget ids, so when it changes the boxes count as new ones to
  // ImGui and carry over no editing state.
  toolkit::push_id(static_cast<int>(state.generation));
  toolkit::set_cursor_pos({6.0F, 6.0F});
  toolkit::begin_group();
  const float grid_width = std::max(1.0F, toolkit::content_region_avail().x - 6.0F);
  // Header.
  const std::string heading = i18n::tr("board-props-node");
  toolkit::text_unformatted(heading.c_str());
  toolkit::record_last_item(ui, toolkit::Role::Heading, heading, false, true);
  toolkit::same_line();
  const std::string add = i18n::tr("board-props-add");
  // Pressing Add while the row is already open starts it again with an empty box.
  if (toolkit::plain_button(add.c_str())) {
    entry.adding = true;
    entry.focus_key_box = true;
    entry.key_text.clear();
    entry.completion = {};
  }
  toolkit::record_last_item(ui, toolkit::Role::Button, add, true, true);
  // Comes before the rows are built, so that a key accepted in this frame gets its pending row at
  // once.
  if (entry.adding) add_property_row(f);
  // Once the record holds the property, the pending key has to go, or the grid would show two rows
  // for the same key.
  if (entry.pending_key && node->has(*entry.pending_key)) entry.pending_key.reset();

  // The grid.
  auto rows = app::panels::node_props::rows_from_node(*node);
  // The pending row is always the last of the grid.
  if (entry.pending_key) rows.push_back(app::panels::node_props::pending_row(*entry.pending_key));
  property_grid(f, rows, grid_width);
  // Outside the generation's scope: the section stays open or closed from node to node.
  toolkit::pop_id();
  if (source != nullptr) source_section(f, *source, node_key);
  // Entered again to pair with the pop after the group.
  toolkit::push_id(static_cast<int>(state.generation));
  toolkit::end_group();
  // An item below the group makes the lower margin part of the scrolled content.
  toolkit::dummy({1.0F, 6.0F});
  toolkit::pop_id();
  // Runs while the child window is still the current one, after all its content.
  if (over) over();
  toolkit::end_child();
  toolkit::pop_id();
  return std::move(f.edits);
}

// Connects the editor to the application: it draws from a copy of the panel's state and sends
// every change back as a command. The application itself is only read here.
void properties_body(kit::BodyContext& body) {
  const app::core::View& app = body.app;
  // A preview must not write to the record or move the panel, so it skips the change of node.
  if (!body.preview && app.panels().props_panel.node != app.current_node()) {
    // Leaving a node: what its boxes hold is written first, then the editor lets go of it.
    body.commands.push(app::panels::FlushNodeProps{});
    const auto current = app.current_node();
    props_editor::release_keyboard(app.panels().props_panel, body.ui);
    body.commands.push(app::panels::FollowPropsNode{current});
  }
  // A working copy that the editor may change freely. The commands pushed above have not altered
  // it, so this frame still shows the node the panel was on.
  auto state = app.panels().props_panel;
  // Until the panel follows a node, it shows the current one.
  const auto node_key = state.node.value_or(app.current_node());
  const unsigned menu = kit::area_menu_id();
  auto edits = properties_editor(body.ui, state, app.game(), node_key, body.id,
                                 &app.session_room().source_record(), body.rect,
                                 [menu] { kit::open_area_menu_over(menu); });
  // A preview drops whatever the frame gathered, edits included. The same goes for a node that is
  // no longer attached, as there is nothing to apply edits to.
  if (body.preview || app.game().attached_node(node_key) == nullptr) return;
  {
    // The buffers and this area's entry as the frame left them; other areas keep theirs.
    app::panels::PropsPanelState s = app.panels().props_panel;
    // The buffers are replaced as a whole because the areas share them, while only this area's
    // entry is put back.
    s.buffers = std::move(state.buffers);
    s.entries[static_cast<std::uint64_t>(body.id)] =
        std::move(state.entries[static_cast<std::uint64_t>(body.id)]);
    s.focused = state.focused;
    body.commands.push(app::panels::SetPropsPanel{std::move(s)});
  }
  // The edits name the node that was drawn, which may differ from the current node while the panel
  // is changing over.
  for (const auto& e : edits) body.commands.push(app::panels::ApplyPropEdit{node_key, e});
}

}  // namespace tavro::ui::panels::properties
