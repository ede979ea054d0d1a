// The General, Analysis, Theme and Display pages of the Settings window, and Restore defaults at
// the foot of the last three. Number rows show and read numbers in the interface language: a drag
// changes the value, a double click (or Enter) opens the number for typing.
#include "ui/windows/settings/settings_pages.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "i18n/localizer.h"
#include "ui/toolkit/color.h"
#include "ui/toolkit/ids.h"
#include "ui/toolkit/imm.h"
#include "ui/toolkit/theme.h"
#include "ui/toolkit/widgets.h"

namespace tavro::ui::windows::settings {

namespace {
namespace sw = app::settings_form;
using tavro::settings::Settings;

// In points: row_label and color_cell multiply it by the zoom, so a plain use as pixels would come
// out too small when zoomed in.
constexpr float ROW_HEIGHT = 24.0F;

// The number being typed into, kept from frame to frame until it is read back.
struct NumberTyping {
  // The scoped id of the number's field; number_value compares it with its own id to know whether
  // this entry is its own.
  toolkit::Id field = 0;
  std::string text;
  // True until the box has asked for the keyboard once. Asking again on later frames would pull
  // the focus back whenever the user clicked elsewhere, and the typing could not end that way.
  bool focus = true;
};

// Doubles each percent sign, because the drag and slider controls take their text as a printf
// format. "50%" becomes "50%%" and is drawn as "50%" again; a lone sign would be read as the start
// of a conversion.
std::string escaped(std::string_view text) {
  std::string out;
  for (char c : text) {
    out += c;
    if (c == '%') out += '%';
  }
  return out;
}

// Builds the message id of a label's tip: "settings-display-scale" gives
// "settings-display-scale.tooltip".
std::string tooltip_id(std::string_view label) { return std::string(label) + ".tooltip"; }

// Tests the item drawn last, so it has to follow its control directly. The translated text goes in
// as an argument of "%s", which keeps any percent sign in it literal.
void hover_text(std::string_view id) {
  if (toolkit::is_item_hovered()) toolkit::set_tooltip("%s", i18n::tr(id).c_str());
}

// A two-column grid with the settings pages' spacing; false when it is not shown.
bool begin_grid(toolkit::Context& ui, const char* id, bool min_height, bool striped = false) {
  // In points, at the interface's zoom, as the rest of the window.
  const float z = ui.zoom();
  // Two style values are pushed here. A grid that opens leaves them in place for its rows until
  // end_grid pops them; one that doesn't open pops them before returning.
  toolkit::push_style_var(toolkit::StyleVar::CellPadding, {6.0F * z, 3.0F * z});
  toolkit::push_style_var(toolkit::StyleVar::ItemSpacing, {12.0F * z, 6.0F * z});
  (void)min_height;
  const toolkit::TableFlags flags =
      toolkit::TableFlags::SizingStretchProp |
      (striped ? toolkit::TableFlags::RowBg : toolkit::TableFlags::None);
  // A table that did not begin must not be ended, so on false the caller skips both its rows and
  // end_grid.
  if (!toolkit::begin_table(id, striped ? 3 : 2, flags)) {
    toolkit::pop_style_var(2);
    return false;
  }
  // Column widths have to be set up before the first row. The striped grid has three columns of
  // its own and takes no part in the shared label width.
  if (!striped) form_columns(ui);
  return true;
}

// Closes what begin_grid opened, in reverse order; call it just when begin_grid returned true, or
// the table and style stacks go out of balance.
void end_grid() {
  toolkit::end_table();
  toolkit::pop_style_var(2);
}

// Starts a row: the label in the first column, the cursor in the second.
void row_label(toolkit::Context& ui, std::string_view message, bool min_height,
               bool label_tooltip = false) {
  // A height of 0 lets the row's content decide; otherwise the row is at least ROW_HEIGHT points
  // tall, 36 pixels at a zoom of 1.5.
  toolkit::table_next_row(toolkit::TableRowFlags::None, min_height ? ROW_HEIGHT * ui.zoom() : 0.0F);
  toolkit::table_next_column();
  // Lowers the plain text to the baseline of the framed field that follows in the next column.
  toolkit::align_text_to_frame_padding();
  const std::string text = i18n::tr(message);
  // Measures the translated text, not the message id, so the label column fits the interface
  // language from the next frame on.
  note_label(ui, text);
  toolkit::label(ui, text);
  if (label_tooltip) hover_text(tooltip_id(message));
  toolkit::table_next_column();
}

// The settings number field over a value of the row's kind; true when the value changed (it
// stays within the row's range). `id_text` tells fields of one label apart.
bool number_value(toolkit::Context& ui, const sw::NumberRow& row, double& value, bool& typing_now) {
  const std::string label = i18n::tr(row.label);
  // The id depends on the id stack as well as the label, so rows that share one label stay apart
  // as long as the caller pushes an id for each. The label is passed as a begin and end pair,
  // which needs no terminating zero.
  const toolkit::Id id = toolkit::scoped_id(row.label.data(), row.label.data() + row.label.size());
  const auto key = toolkit::id("settings_number_typing");
  const auto* seen = ui.memory().get<NumberTyping>(key);
  toolkit::set_next_item_width(-1.0F);
  // Kept to tell the caller whether this frame changed the value; both ways out compare against
  // it.
  const double before = value;
  // This number is the one being typed: a text box stands in place of the drag field until the
  // text is read back.
  if (seen != nullptr && seen->field == id) {
    auto* typing = &ui.memory().get_or_insert<NumberTyping>(key);
    // Set on each frame the box is drawn, including the one that closes it, so the page can report
    // that it wants the keyboard.
    typing_now = true;
    if (typing->focus) {
      toolkit::set_keyboard_focus_here();
      typing->focus = false;
    }
    const std::string box = "##typed" + std::string(row.label);
    const bool entered = toolkit::input_text(
        box.c_str(), &typing->text,
        toolkit::InputTextFlags::EnterReturnsTrue | toolkit::InputTextFlags::AutoSelectAll);
    toolkit::record_last_item(ui, toolkit::Role::TextField, label, true, true, typing->text);
    // Enter and leaving the box both end the typing and read the text. Text that can't be read as
    // a number leaves the value as it was, and the entry is dropped either way. The typing pointer
    // refers into that entry, so it must not be used after the take.
    if (entered || toolkit::is_item_deactivated()) {
      if (auto v = sw::read_typed(row, typing->text, i18n::current_language())) value = *v;
      ui.memory().take<NumberTyping>(key);
    }
    return value != before;
  }
  // The drag control gets finished text instead of a numeric format, so the number appears as
  // shown_text writes it and not in the C library's notation.
  const std::string shown = sw::shown_text(row, value);
  const std::string drag = "##drag" + std::string(row.label);
  // The control works on a copy, so the caller's value changes just through the row's own clamp
  // below.
  double dragged = value;
  toolkit::drag_scalar(drag.c_str(), toolkit::DataType::Double, &dragged,
                       static_cast<float>(row.speed), &row.min, &row.max, escaped(shown).c_str(),
                       toolkit::SliderFlags::NoInput | toolkit::SliderFlags::AlwaysClamp);
  toolkit::record_last_item(ui, toolkit::Role::TextField, label, true, true, shown);
  if (row.tooltip) hover_text(tooltip_id(row.label));
  // NoInput turns off the control's built-in typing, so the double click and Enter are looked for
  // here. Enter counts while the field has the focus, the double click while the pointer is over
  // it.
  const bool open_typing = (toolkit::is_item_hovered() &&
                            toolkit::is_mouse_double_clicked(toolkit::MouseButton::Left)) ||
                           (toolkit::is_item_focused() &&
                            toolkit::is_key_pressed(toolkit::key_index(toolkit::NamedKey::Enter)));
  // An untouched field skips the clamp, so drawing a value does not rewrite it. When the clamp
  // gives no result, the old value stays.
  if (dragged != before) {
    if (auto v = sw::clamped(row, dragged)) value = *v;
  }
  // Runs after the drag has been applied, so the box starts from the value as it now is. The drag
  // field has already been drawn, and the box takes its place on the next frame.
  if (open_typing) ui.memory().put(key, NumberTyping{id, sw::number_text(row, value), true});
  return value != before;
}

// Edits a copy read from the settings and calls store when it changed, so the row needs working
// accessors. The result is what store reports, not merely that the field moved.
bool number_field(toolkit::Context& ui, const sw::NumberRow& row, Settings& s, bool& typing) {
  double value = row.get(s);
  if (!number_value(ui, row, value, typing)) return false;
  return sw::store(row, s, value);
}

// The result of number_field is not needed here: a change has already been stored in the settings
// by then.
void number_rows(toolkit::Context& ui, std::span<const sw::NumberRow> rows, Settings& s,
                 bool& typing) {
  for (const auto& row : rows) {
    row_label(ui, row.label, false);
    number_field(ui, row, s, typing);
  }
}

// A combo box of texts; the index picked, when another entry was clicked.
std::optional<std::size_t> combo(toolkit::Context& ui, const char* id, std::string_view label,
                                 const std::string& shown, const std::vector<std::string>& entries,
                                 std::optional<std::size_t> selected,
                                 std::string_view tooltip = {}) {
  std::optional<std::size_t> picked;
  toolkit::set_next_item_width(-1.0F);
  if (toolkit::begin_combo(id, shown.c_str())) {
    for (std::size_t i = 0; i < entries.size(); ++i) {
      // Entries are told apart by position, so two with the same text still have ids of their own.
      toolkit::push_id(static_cast<int>(i));
      // An empty selection equals no index: nothing is highlighted and a click on any entry counts
      // as a pick.
      const bool is = selected == i;
      // Clicking the entry already selected reports nothing. With entry 1 selected, a click on 1
      // returns no index and a click on 2 returns 2.
      if (toolkit::selectable(entries[i].c_str(), is) && !is) picked = i;
      toolkit::pop_id();
    }
    toolkit::end_combo();
  }
  toolkit::record_last_item(ui, toolkit::Role::ComboBox, label, true, true, shown);
  if (!tooltip.empty()) hover_text(tooltip);
  return picked;
}

// The checkbox writes straight into the setting it is given, so a click takes effect for code
// later in the same frame.
void setting_box(toolkit::Context& ui, std::string_view message, bool& value, bool tooltip = true) {
  toolkit::checkbox(ui, i18n::tr(message), value);
  if (tooltip) hover_text(tooltip_id(message));
}

void heading(toolkit::Context& ui, std::string_view message) {
  toolkit::spacing();
  toolkit::label(ui, i18n::tr(message));
}

// A wrap position of 0 wraps the text at the right edge of the window or column it stands in.
void paragraph(toolkit::Context& ui, std::string_view message) {
  toolkit::push_text_wrap_pos(0.0F);
  toolkit::weak_label(ui, i18n::tr(message));
  toolkit::pop_text_wrap_pos();
}

// ---- General --------------------------------------------------------------------------------

void general_page(toolkit::Context& ui, Settings& s) {
  if (!begin_grid(ui, "settings_general", true)) return;
  row_label(ui, "settings-general-experience", true);
  {
    using tavro::settings::Experience;
    // What is shown may differ from what is stored: shown_experience turns the stored choice, set
    // or not, into one of the three entries.
    const Experience shown = sw::shown_experience(s.ui.experience);
    const std::vector<Experience> values{Experience::Simple, Experience::Advanced,
                                         Experience::Developer};
    std::vector<std::string> texts;
    for (auto e : values) texts.push_back(i18n::tr(sw::experience_message(e)));
    // The enum's number serves as the index into texts, so the values list above must keep the
    // enum's order, starting from 0, or the wrong entry would be shown.
    const auto at = static_cast<std::size_t>(shown);
    // Drawing writes nothing: only a pick stores an experience (an unset one stays unset).
    if (auto picked =
            combo(ui, "##settings_general_experience", i18n::tr("settings-general-experience"),
                  texts[at], texts, at, "settings-general-experience.tooltip")) {
      s.ui.experience = values[*picked];
    }
  }
  row_label(ui, "settings-general-reports", true);
  // Keeps both checkboxes together in the row's second cell, while each tip still belongs to the
  // box drawn just before it.
  toolkit::begin_group();
  // A choice not yet made is drawn as unticked but stays unset; a click is what stores true or
  // false. The statistics box works the same way.
  bool crash = s.privacy.crash_reports.value_or(false);
  if (toolkit::checkbox(ui, i18n::tr("settings-general-crash-reports"), crash))
    s.privacy.crash_reports = crash;
  hover_text("settings-general-crash-reports.tooltip");
  bool stats = s.privacy.statistics.value_or(false);
  if (toolkit::checkbox(ui, i18n::tr("settings-general-statistics"), stats))
    s.privacy.statistics = stats;
  hover_text("settings-general-statistics.tooltip");
  toolkit::end_group();
  end_grid();
}

// ---- Display --------------------------------------------------------------------------------

// A frame of the scale slider held (or let go) inside the main window: the drag's record begins
// with the window's place and the zoom as they are; a pointer that stayed where it was
// takes back what the slider read from it (the window under it may have been laid out at another
// zoom since); the pointer is kept for the next frame.
void follow_scale_drag(toolkit::Context& ui, Settings& s, float before, toolkit::Id window) {
  // A zoom of 0 or less is replaced by 1, as the positions below are divided by it. At a zoom of
  // 1.5, 300 pixels are 200 points.
  const float zoom = ui.zoom() > 0.0F ? ui.zoom() : 1.0F;
  const auto in_points = [&](toolkit::Rect r) {
    return toolkit::Rect{{r.min.x / zoom, r.min.y / zoom}, {r.max.x / zoom, r.max.y / zoom}};
  };
  auto& memory = ui.memory();
  ScaleDrag* drag = memory.get_mut<ScaleDrag>(scale_drag_id());
  // No record yet means this is the first frame of the drag; later frames leave the starting place
  // and zoom untouched.
  if (drag == nullptr) {
    ScaleDrag fresh;
    // Finds the window's rectangle by its layer id. If no layer matches, the record keeps its
    // default rectangle.
    for (const auto& layer : ui.paint_order()) {
      if (layer.id == window) fresh.window = in_points(layer.rect);
    }
    fresh.start_pixels_per_point = pixels_per_point(ui);
    fresh.layer = window;
    fresh.guarded = ui.frame_number();
    memory.put(scale_drag_id(), fresh);
    // Looked up again because put stores the record in memory; writing to the local one would be
    // lost.
    drag = memory.get_mut<ScaleDrag>(scale_drag_id());
  }
  std::optional<toolkit::Vec2> pointer;
  // Without a valid position the pointer is marked unknown below, so the next frame has nothing to
  // compare with and keeps what the slider read.
  if (toolkit::is_mouse_pos_valid(nullptr)) {
    const toolkit::Vec2 at = toolkit::mouse_pos();
    pointer = toolkit::Vec2{at.x / zoom, at.y / zoom};
  }
  // Less than 0.01 points between two frames counts as standing still: a move of 0.005 is taken
  // back, one of 0.5 is kept. The caller has already stored the slider's reading, and this puts
  // back the scale it read before drawing the slider.
  if (pointer && drag->pointer_known &&
      std::hypot(pointer->x - drag->last_pointer.x, pointer->y - drag->last_pointer.y) < 0.01F)
    s.display.interface_scale = before;
  drag->pointer_known = pointer.has_value();
  if (pointer) drag->last_pointer = *pointer;
}

// The scale slider. In a window of its own a drag is applied when the pointer lets go; inside
// the main window it is applied as it goes, the window's guard keeping the window (and the knob)
// where they are on the screen meanwhile. The box beside it reads a typed percent.
void scale_row(toolkit::Context& ui, Settings& s, bool& typing, toolkit::Id layer) {
  // A layer of 0 stands for a window of its own; any other value is the id of the layer inside the
  // main window.
  const bool native = layer == 0;
  const auto pending_key = toolkit::id("settings_scale_pending");
  // The scale of an unfinished drag, looked up in a separate window alone. It takes the place of
  // the stored scale so that the knob follows the pointer while the setting stays put.
  const float* pending = native ? ui.memory().get<float>(pending_key) : nullptr;
  const float before = s.display.interface_scale;
  float shown = pending != nullptr ? *pending : before;
  // A stored scale that is infinite or not a number is drawn as 1, without being overwritten by
  // that alone.
  if (!std::isfinite(shown)) shown = 1.0F;
  const float box_width = 64.0F * ui.zoom();
  // The slider takes what the typed box and the gap leave, but at least 60 points. At a zoom of 1,
  // with 300 pixels available and the grid's spacing of 12, it gets 300 - 64 - 12 = 224.
  toolkit::set_next_item_width(
      std::max(60.0F * ui.zoom(),
               toolkit::content_region_avail().x - box_width - toolkit::style().item_spacing().x));
  const std::string text = sw::scale_text(shown);
  const bool moved =
      toolkit::slider_float("##settings_scale_drag", &shown, static_cast<float>(sw::SCALE_MIN),
                            static_cast<float>(sw::SCALE_MAX), escaped(text).c_str(),
                            toolkit::SliderFlags::NoInput | toolkit::SliderFlags::AlwaysClamp);
  toolkit::record_last_item(ui, toolkit::Role::TextField, i18n::tr("settings-display-scale"), true,
                            true, text);
  const bool held = toolkit::is_item_active();
  // The tip would stand where the pointer reaches the window, not where it is seen, mid-drag.
  if (!held) hover_text("settings-display-scale.tooltip");
  // Snapped after the slider has read the pointer, so both the pending and the applied scale are
  // snapped ones. An unmoved slider in the main window drops the result.
  shown = static_cast<float>(sw::snap_scale(shown));
  if (native) {
    // While held, the scale goes to memory instead of the settings. The first frame after letting
    // go finds the pending value, removes it and applies it once; with none pending, the setting
    // is left alone.
    if (held) {
      ui.memory().put(pending_key, shown);
    } else if (pending != nullptr) {
      ui.memory().take<float>(pending_key);
      s.display.interface_scale = shown;
    }
  } else {
    // This must come before follow_scale_drag, which may take the new scale back if the pointer
    // did not move.
    if (moved) s.display.interface_scale = shown;
    // The pointer's button held on it, or let go of it in this frame (not the keyboard).
    const bool pointer = toolkit::is_mouse_down(toolkit::MouseButton::Left) ||
                         toolkit::is_mouse_released(toolkit::MouseButton::Left);
    if (pointer && (held || toolkit::is_item_deactivated()))
      follow_scale_drag(ui, s, before, layer);
  }
  toolkit::same_line();
  toolkit::set_next_item_width(box_width);
  // Holds the half-typed text between frames; without it the box would be refilled from the stored
  // scale.
  const auto box_key = toolkit::id("settings_scale_text");
  const std::string* typed = ui.memory().get<std::string>(box_key);
  // Read after the slider's part, so inside the main window the box shows a dragged scale in the
  // same frame. In a window of its own it keeps the old scale until the drag ends.
  std::string box = typed != nullptr ? *typed : sw::scale_text(s.display.interface_scale);
  const bool entered = toolkit::input_text("##settings_scale_typed", &box,
                                           toolkit::InputTextFlags::EnterReturnsTrue);
  toolkit::record_last_item(ui, toolkit::Role::TextField, i18n::tr("settings-display-scale"), true,
                            true, box);
  if (toolkit::is_item_active()) {
    typing = true;
    ui.memory().put(box_key, box);
  }
  // Comes after the put above, so the text is gone from memory even if both happen in one frame.
  // Text that is no percent leaves the scale as it was, and the box then shows the stored scale
  // again.
  if (entered || toolkit::is_item_deactivated()) {
    if (auto v = sw::parse_percent(box))
      s.display.interface_scale = static_cast<float>(sw::snap_scale(*v));
    ui.memory().take<std::string>(box_key);
  }
}

// Each combo shows the stored value's text even when no entry matches it, and writes to the
// settings just on a pick. The notice below is drawn whether or not the grid is.
void display_page(toolkit::Context& ui, Settings& s, bool& typing, toolkit::Id layer) {
  auto& d = s.display;
  if (begin_grid(ui, "settings_display", true)) {
    row_label(ui, "settings-display-language", true);
    {
      const auto entries = sw::language_entries(i18n::available_languages());
      std::vector<std::string> texts;
      std::optional<std::size_t> at;
      for (std::size_t i = 0; i < entries.size(); ++i) {
        // The entry with an empty tag stands for the system's language and gets a translated text;
        // the others use the name they come with.
        texts.push_back(entries[i].tag.empty() ? i18n::tr("settings-display-language-system")
                                               : entries[i].name);
        // A stored language that is not in the list leaves the selection empty, and picking any
        // entry then replaces it.
        if (entries[i].tag == d.language) at = i;
      }
      if (auto p = combo(ui, "##settings_display_language", i18n::tr("settings-display-language"),
                         sw::language_text(entries, d.language), texts, at))
        d.language = entries[*p].tag;
    }
    row_label(ui, "settings-display-coordinates", true, true);
    {
      std::vector<std::string> texts;
      std::optional<std::size_t> at;
      for (std::size_t i = 0; i < sw::COORDINATE_VALUES.size(); ++i) {
        texts.push_back(i18n::tr(sw::coordinates_message(sw::COORDINATE_VALUES[i])));
        // Compared by message and not by raw text, so a stored value that is described by the same
        // message as an entry selects that entry. If several match, the last one wins.
        if (sw::coordinates_message(sw::COORDINATE_VALUES[i]) ==
            sw::coordinates_message(d.coordinates))
          at = i;
      }
      if (auto p =
              combo(ui, "##settings_display_coordinates", i18n::tr("settings-display-coordinates"),
                    i18n::tr(sw::coordinates_message(d.coordinates)), texts, at))
        d.coordinates = std::string(sw::COORDINATE_VALUES[*p]);
    }
    row_label(ui, "settings-display-labels", true, true);
    {
      std::vector<std::string> texts;
      // The index doubles as the enum's number, here and in the cast back after a pick, so the
      // five values have to run from 0 to 4. A further one needs a higher bound, or it could not
      // be picked.
      for (std::uint8_t i = 0; i < 5; ++i)
        texts.push_back(i18n::tr(sw::label_sequence_message(tavro::settings::LabelSequence{i})));
      const auto at = static_cast<std::size_t>(d.label_sequence);
      if (auto p = combo(ui, "##settings_display_labels", i18n::tr("settings-display-labels"),
                         i18n::tr(sw::label_sequence_message(d.label_sequence)), texts, at))
        d.label_sequence = static_cast<tavro::settings::LabelSequence>(*p);
    }
    row_label(ui, "settings-display-scale", true);
    scale_row(ui, s, typing, layer);
    row_label(ui, "settings-display-shapes", true);
    toolkit::begin_group();
    setting_box(ui, "settings-display-shape-names", d.shape_names);
    setting_box(ui, "settings-display-shape-outlines", d.shape_outlines);
    toolkit::end_group();
    row_label(ui, "settings-display-windows", true);
    setting_box(ui, "settings-display-separate-windows", d.separate_windows);
    row_label(ui, "settings-display-renderer", true);
    {
      std::vector<std::string> texts;
      // The same agreement as for the labels: the renderers are numbered 0 to 2 and listed in that
      // order.
      for (std::uint8_t i = 0; i < 3; ++i)
        texts.push_back(i18n::tr(sw::renderer_message(tavro::settings::Renderer{i})));
      const auto at = static_cast<std::size_t>(d.renderer);
      if (auto p = combo(ui, "##settings_renderer", i18n::tr("settings-display-renderer"),
                         i18n::tr(sw::renderer_message(d.renderer)), texts, at,
                         "settings-display-renderer.tooltip"))
        d.renderer = static_cast<tavro::settings::Renderer>(*p);
    }
    end_grid();
  }
  toolkit::dummy({0, 6 * ui.zoom()});
  toolkit::label(ui, i18n::tr("settings-display-renderer-notice"));
}

// ---- Analysis -------------------------------------------------------------------------------

void color_cell(toolkit::Context& ui, std::size_t index, std::string& text) {
  // Taken from the stored text before this frame's edit, so a new colour reaches the swatch on the
  // next frame. Channels go from 0-255 to 0-1: 128 becomes about 0.5.
  const auto c = sw::swatch_of(text);
  // The ids "##swatch" and "##hex" repeat in each class's row; the index keeps them apart.
  toolkit::push_id(static_cast<int>(index));
  toolkit::color_button("##swatch", {c.r / 255.0F, c.g / 255.0F, c.b / 255.0F, 1.0F},
                        toolkit::ColorEditFlags::NoTooltip,
                        {(ROW_HEIGHT - 4) * ui.zoom(), (ROW_HEIGHT - 4) * ui.zoom()});
  toolkit::same_line();
  toolkit::set_next_item_width(-1.0F);
  // Edited on a copy that is stored just when it parses as a hex colour. Half-typed text therefore
  // does not reach the setting, while the active box holds on to it by itself.
  std::string edited = text;
  if (toolkit::input_text("##hex", &edited) && tavro::settings::parse_hex_color(edited))
    text = edited;
  toolkit::record_last_item(ui, toolkit::Role::TextField,
                            i18n::tr("settings-analysis-column-color"), true, true, text);
  toolkit::pop_id();
}

// Draws one row for each class with a name, threshold and colour. A class that lacks one of them
// gets a dash, which still fills the cell so that later cells stay in their columns.
void mistake_scale(toolkit::Context& ui, Settings& s, bool& typing) {
  auto& a = s.analysis;
  if (!begin_grid(ui, "settings_classes", false, true)) return;
  toolkit::table_next_row();
  for (auto id : {"settings-analysis-column-name", "settings-analysis-column-threshold",
                  "settings-analysis-column-color"}) {
    toolkit::table_next_column();
    toolkit::label(ui, i18n::tr(id));
  }
  // Gives number_value the range, step and unit for all thresholds. Its accessors are null, so it
  // must not go through number_field, which calls row.get; the loop below reads and writes the
  // threshold itself.
  const sw::NumberRow threshold_row{"settings-analysis-column-threshold",
                                    sw::THRESHOLD_MIN,
                                    sw::THRESHOLD_MAX,
                                    0.1,
                                    2,
                                    "settings-unit-pts",
                                    false,
                                    nullptr,
                                    nullptr};
  for (const auto& row : sw::class_rows(a)) {
    toolkit::table_next_row();
    // Needed because each row uses the same "##name" box and the same threshold label; without the
    // index they would share one id, and typing in one threshold would open them all.
    toolkit::push_id(static_cast<int>(row.index));
    toolkit::table_next_column();
    if (row.name) {
      // A copy for the text box; a change goes through set_class_name instead of being written in
      // place.
      std::string name = *row.name;
      toolkit::set_next_item_width(120.0F * ui.zoom());
      if (toolkit::input_text("##name", &name)) sw::set_class_name(a, row.index, name);
      toolkit::record_last_item(ui, toolkit::Role::TextField,
                                i18n::tr("settings-analysis-column-name"), true, true, name);
      if (toolkit::is_item_active()) typing = true;
    } else {
      toolkit::label(ui, "—");
    }
    toolkit::table_next_column();
    if (row.threshold) {
      double value = *row.threshold;
      toolkit::push_id("threshold");
      if (number_value(ui, threshold_row, value, typing)) a.thresholds[row.index] = value;
      toolkit::pop_id();
    } else {
      toolkit::label(ui, "—");
    }
    toolkit::table_next_column();
    if (row.color) {
      color_cell(ui, row.index, a.class_colors[row.index]);
    } else {
      toolkit::label(ui, "—");
    }
    toolkit::pop_id();
  }
  end_grid();
  // Checked after the rows, so an edit made in this frame counts. Thresholds out of order are kept
  // as entered, and the warning stays until they are in order.
  if (!sw::thresholds_ordered(a.thresholds)) {
    toolkit::push_style_color(toolkit::StyleColor::Text, [&] {
      const auto v = toolkit::to_imgui_vec(toolkit::theme_colors(ui).warning);
      return toolkit::Vec4{v[0], v[1], v[2], v[3]};
    }());
    toolkit::push_text_wrap_pos(0.0F);
    toolkit::label(ui, i18n::tr("settings-analysis-thresholds-unordered"));
    toolkit::pop_text_wrap_pos();
    toolkit::pop_style_color();
  }
}

void findings_floor(toolkit::Context& ui, Settings& s) {
  auto& a = s.analysis;
  const auto labels = sw::class_labels_upto(a, sw::largest_floor_class(a));
  std::optional<std::size_t> at;
  // A stored floor past the end of the list selects nothing: with 4 labels, a floor of 3 selects
  // the last and a floor of 5 none. The combo still shows floor_text, and the stored value stays
  // until another is picked.
  if (a.findings_floor_class < labels.size()) at = static_cast<std::size_t>(a.findings_floor_class);
  if (auto p = combo(ui, "##settings_findings_floor", i18n::tr("settings-findings-floor"),
                     sw::floor_text(a), labels, at, "settings-findings-floor.tooltip"))
    a.findings_floor_class = *p;
}

void analysis_page(toolkit::Context& ui, Settings& s, bool& typing) {
  heading(ui, "settings-analysis-heading");
  paragraph(ui, "settings-analysis-description");
  mistake_scale(ui, s, typing);
  toolkit::separator();
  heading(ui, "settings-budget-heading");
  paragraph(ui, "settings-budget-description");
  if (begin_grid(ui, "settings_budgets", false)) {
    number_rows(ui, sw::BUDGET_ROWS, s, typing);
    end_grid();
  }
  toolkit::separator();
  setting_box(ui, "settings-analysis-auto-load", s.analysis.analyze_on_load);
  setting_box(ui, "settings-analysis-guess-advance", s.ui.guess_auto_advance);
  if (begin_grid(ui, "settings_analysis", false)) {
    number_rows(ui, sw::ANALYSIS_ROWS, s, typing);
    end_grid();
  }
  toolkit::separator();
  setting_box(ui, "settings-analysis-stop-settled", s.analysis.stop_when_settled);
  // Read after the checkbox, so ticking it enables the rows below in the same frame. They stay
  // visible but greyed out when it is off.
  const bool settle = s.analysis.stop_when_settled;
  toolkit::begin_disabled(!settle);
  if (begin_grid(ui, "settings_settle", false)) {
    number_rows(ui, sw::SETTLE_ROWS, s, typing);
    end_grid();
  }
  toolkit::end_disabled();
  toolkit::separator();
  heading(ui, "settings-findings-heading");
  paragraph(ui, "settings-findings-description");
  if (begin_grid(ui, "settings_findings", false)) {
    for (std::size_t i = 0; i < sw::FINDINGS_ROWS.size(); ++i) {
      // The floor is a combo and not a number, so it can't be in FINDINGS_ROWS; it is slipped in
      // before the number row at this index, which therefore has to be less than the number of
      // rows.
      if (i == sw::FLOOR_ROW_AT) {
        row_label(ui, "settings-findings-floor", false);
        findings_floor(ui, s);
      }
      row_label(ui, sw::FINDINGS_ROWS[i].label, false);
      number_field(ui, sw::FINDINGS_ROWS[i], s, typing);
    }
    end_grid();
  }
  toolkit::separator();
  heading(ui, "settings-analysis-saving-heading");
  setting_box(ui, "settings-analysis-save-maps", s.save.include_maps);
}

// Returns nothing unless the button was pressed in this frame. When it was, the caller gets the
// settings from before the restore, together with the tab they belong to.
std::optional<RestoredTab> restore_button(toolkit::Context& ui, Settings& s, sw::Tab tab) {
  toolkit::separator();
  const bool pressed = toolkit::button(ui, i18n::tr("settings-restore-defaults"));
  hover_text("settings-restore-defaults.tooltip");
  if (!pressed) return std::nullopt;
  // Must be copied before restore_tab overwrites s. It holds all the settings, not just this
  // tab's.
  auto previous = std::make_shared<const Settings>(s);
  sw::restore_tab(Settings::defaults(), s, tab);
  return RestoredTab{std::move(previous), static_cast<std::uint8_t>(tab)};
}

}  // namespace

// Offers the two territory numbers outside the settings pages, with the ranges and texts of the
// settings rows but over the caller's own variables; no Settings object is read or written.
void ownership_rows(toolkit::Context& ui, const char* grid_id, float& threshold,
                    std::uint8_t& strength) {
  const sw::NumberRow* shown = sw::number_row("settings-analysis-territory-shown");
  const sw::NumberRow* strong = sw::number_row("settings-analysis-territory-strength");
  // begin_grid stands last so that a grid is opened just when both rows were found; returning
  // after it had opened would leave the table without its end.
  if (shown == nullptr || strong == nullptr || !begin_grid(ui, grid_id, false)) return;
  // number_value needs somewhere to report typing; this function does not pass it on.
  bool typing = false;
  double t = threshold;
  row_label(ui, shown->label, false);
  if (number_value(ui, *shown, t, typing)) threshold = static_cast<float>(t);
  double a = strength;
  row_label(ui, strong->label, false);
  // Clamped before the cast, as converting a double outside 0 to 255 to a byte is undefined. The
  // cast drops the fraction: 127.6 becomes 127.
  if (number_value(ui, *strong, a, typing))
    strength = static_cast<std::uint8_t>(std::clamp(a, 0.0, 255.0));
  end_grid();
}

// The one key of the drag's record; reading and writing it must both go through here to reach the
// same entry.
toolkit::Id scale_drag_id() { return toolkit::id("settings_scale_drag"); }

// The screen's own factor times the interface zoom: 2.0 at a zoom of 1.25 gives 2.5. A native
// factor that is absent, not finite or not above 0 counts as 1.
float pixels_per_point(const toolkit::Context& ui) {
  float native = 1.0F;
  if (ui.native_state() && std::isfinite(ui.native_state()->pixels_per_point) &&
      ui.native_state()->pixels_per_point > 0.0F)
    native = ui.native_state()->pixels_per_point;
  return native * ui.zoom();
}

// Draws one tab and gathers what the window has to act on: whether a field wants the keyboard, and
// what a restore replaced. Edits themselves go straight into s.
SettingsPageOutcome settings_page_body(toolkit::Context& ui, window_kit::WindowCall& call,
                                       dock::ImageDialogState& images, sw::Tab tab, Settings& s,
                                       toolkit::Id layer) {
  SettingsPageOutcome out;
  switch (tab) {
    case sw::Tab::Analysis:
      analysis_page(ui, s, out.wants_keyboard);
      break;
    case sw::Tab::Theme:
      theme_page(ui, call, images, s);
      break;
    case sw::Tab::Display:
      display_page(ui, s, out.wants_keyboard, layer);
      break;
    case sw::Tab::Keys:
      keys_page(ui, call.app, s, out.wants_keyboard);
      break;
    case sw::Tab::General:
      general_page(ui, s);
      break;
  }
  // Comes after the page, so the copy kept by a restore includes edits made earlier in this frame.
  if (sw::has_restore(tab)) out.restored = restore_button(ui, s, tab);
  return out;
}

namespace {
// The label column's width is gathered in one frame and used in the next, because a table wants
// its widths before its labels are drawn. Labels of 80 and 120 points in frame 10 make drawing
// 120; the first call in frame 11 moves that to shown and starts again from 0.
struct FormColumn {
  std::uint64_t frame = 0;
  float drawing = 0;  // the widest label of this frame so far
  float shown = 0;    // the widest of the frame before: the column's width (points)
};
// One id for all form grids, so their label columns share a width and the fields line up down the
// page.
constexpr std::string_view FORM_COLUMN_ID = "settings_form_column";
FormColumn& form_column(toolkit::Context& ui) {
  auto& c = ui.memory().get_or_insert<FormColumn>(toolkit::id(FORM_COLUMN_ID));
  // The first call in a new frame does the change-over, whether it comes from form_columns or
  // note_label; later calls in that frame find the number equal and just return the record.
  if (c.frame != ui.frame_number()) {
    // If no label was measured in the frame last recorded, the earlier width is kept instead of
    // collapsing to 0.
    if (c.drawing > 0) c.shown = c.drawing;
    c.drawing = 0;
    c.frame = ui.frame_number();
  }
  return c;
}
}  // namespace

// Call between the table's begin and its first row. Until some labels have been measured the width
// is 0 and the table falls back to its proportional sizing for that frame.
void form_columns(toolkit::Context& ui) {
  const float width = form_column(ui).shown * ui.zoom();
  if (width <= 0) return;
  toolkit::table_setup_column("##label", toolkit::TableColumnFlags::WidthFixed, width);
  toolkit::table_setup_column("##field", toolkit::TableColumnFlags::WidthStretch);
}

// Stores the width in points, so it still holds after the zoom changes: 180 pixels at a zoom of
// 1.5 are kept as 120 points, and form_columns multiplies by the zoom of its own frame.
void note_label(toolkit::Context& ui, const std::string& label) {
  auto& c = form_column(ui);
  const float z = ui.zoom() > 0.0F ? ui.zoom() : 1.0F;
  c.drawing = std::max(c.drawing, toolkit::calc_text_size(label.c_str()).x / z);
}

}  // namespace tavro::ui::windows::settings
