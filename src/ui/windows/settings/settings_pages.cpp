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

namespace tavro::settings_ui {

namespace {
namespace sw = settings_window;
using settings::Settings;

constexpr float ROW_HEIGHT = 24.0F;

// The number being typed into, kept from frame to frame until it is read back.
struct NumberTyping {
  gui::Id field = 0;
  std::string text;
  bool focus = true;
};

std::string escaped(std::string_view text) {
  std::string out;
  for (char c : text) {
    out += c;
    if (c == '%') out += '%';
  }
  return out;
}

std::string tooltip_id(std::string_view label) { return std::string(label) + ".tooltip"; }

void hover_text(std::string_view id) {
  if (gui::is_item_hovered()) gui::set_tooltip("%s", i18n::tr(id).c_str());
}

// A two-column grid with the settings pages' spacing; false when it is not shown.
bool begin_grid(gui::Context& ui, const char* id, bool min_height, bool striped = false) {
  gui::push_style_var(gui::StyleVar::CellPadding, {6.0F, 3.0F});
  gui::push_style_var(gui::StyleVar::ItemSpacing, {12.0F, 6.0F});
  (void)min_height;
  const gui::TableFlags flags = gui::TableFlags::SizingStretchProp |
                                (striped ? gui::TableFlags::RowBg : gui::TableFlags::None);
  if (!gui::begin_table(id, striped ? 3 : 2, flags)) {
    gui::pop_style_var(2);
    return false;
  }
  if (!striped) form_columns(ui);
  return true;
}

void end_grid() {
  gui::end_table();
  gui::pop_style_var(2);
}

// Starts a row: the label in the first column, the cursor in the second.
void row_label(gui::Context& ui, std::string_view message, bool min_height,
               bool label_tooltip = false) {
  gui::table_next_row(gui::TableRowFlags::None, min_height ? ROW_HEIGHT : 0.0F);
  gui::table_next_column();
  gui::align_text_to_frame_padding();
  const std::string text = i18n::tr(message);
  note_label(ui, text);
  gui::label(ui, text);
  if (label_tooltip) hover_text(tooltip_id(message));
  gui::table_next_column();
}

// The settings number field over a value of the row's kind; true when the value changed (it
// stays within the row's range). `id_text` tells fields of one label apart.
bool number_value(gui::Context& ui, const sw::NumberRow& row, double& value, bool& typing_now) {
  const std::string label = i18n::tr(row.label);
  const gui::Id id = gui::scoped_id(row.label.data(), row.label.data() + row.label.size());
  const auto key = gui::id("settings_number_typing");
  const auto* seen = ui.memory().get<NumberTyping>(key);
  gui::set_next_item_width(-1.0F);
  const double before = value;
  if (seen != nullptr && seen->field == id) {
    auto* typing = &ui.memory().get_or_insert<NumberTyping>(key);
    typing_now = true;
    if (typing->focus) {
      gui::set_keyboard_focus_here();
      typing->focus = false;
    }
    const std::string box = "##typed" + std::string(row.label);
    const bool entered =
        gui::input_text(box.c_str(), &typing->text,
                        gui::InputTextFlags::EnterReturnsTrue | gui::InputTextFlags::AutoSelectAll);
    gui::record_last_item(ui, gui::Role::TextField, label, true, true, typing->text);
    if (entered || gui::is_item_deactivated()) {
      if (auto v = sw::read_typed(row, typing->text, i18n::current_language())) value = *v;
      ui.memory().take<NumberTyping>(key);
    }
    return value != before;
  }
  const std::string shown = sw::shown_text(row, value);
  const std::string drag = "##drag" + std::string(row.label);
  double dragged = value;
  gui::drag_scalar(drag.c_str(), gui::DataType::Double, &dragged, static_cast<float>(row.speed),
                   &row.min, &row.max, escaped(shown).c_str(),
                   gui::SliderFlags::NoInput | gui::SliderFlags::AlwaysClamp);
  gui::record_last_item(ui, gui::Role::TextField, label, true, true, shown);
  if (row.tooltip) hover_text(tooltip_id(row.label));
  const bool open_typing =
      (gui::is_item_hovered() && gui::is_mouse_double_clicked(gui::MouseButton::Left)) ||
      (gui::is_item_focused() && gui::is_key_pressed(gui::key_index(gui::NamedKey::Enter)));
  if (dragged != before) {
    if (auto v = sw::clamped(row, dragged)) value = *v;
  }
  if (open_typing) ui.memory().put(key, NumberTyping{id, sw::number_text(row, value), true});
  return value != before;
}

bool number_field(gui::Context& ui, const sw::NumberRow& row, Settings& s, bool& typing) {
  double value = row.get(s);
  if (!number_value(ui, row, value, typing)) return false;
  return sw::store(row, s, value);
}

void number_rows(gui::Context& ui, std::span<const sw::NumberRow> rows, Settings& s, bool& typing) {
  for (const auto& row : rows) {
    row_label(ui, row.label, false);
    number_field(ui, row, s, typing);
  }
}

// A combo box of texts; the index picked, when another entry was clicked.
std::optional<std::size_t> combo(gui::Context& ui, const char* id, std::string_view label,
                                 const std::string& shown, const std::vector<std::string>& entries,
                                 std::optional<std::size_t> selected,
                                 std::string_view tooltip = {}) {
  std::optional<std::size_t> picked;
  gui::set_next_item_width(-1.0F);
  if (gui::begin_combo(id, shown.c_str())) {
    for (std::size_t i = 0; i < entries.size(); ++i) {
      gui::push_id(static_cast<int>(i));
      const bool is = selected == i;
      if (gui::selectable(entries[i].c_str(), is) && !is) picked = i;
      gui::pop_id();
    }
    gui::end_combo();
  }
  gui::record_last_item(ui, gui::Role::ComboBox, label, true, true, shown);
  if (!tooltip.empty()) hover_text(tooltip);
  return picked;
}

void setting_box(gui::Context& ui, std::string_view message, bool& value, bool tooltip = true) {
  gui::checkbox(ui, i18n::tr(message), value);
  if (tooltip) hover_text(tooltip_id(message));
}

void heading(gui::Context& ui, std::string_view message) {
  gui::spacing();
  gui::label(ui, i18n::tr(message));
}

void paragraph(gui::Context& ui, std::string_view message) {
  gui::push_text_wrap_pos(0.0F);
  gui::weak_label(ui, i18n::tr(message));
  gui::pop_text_wrap_pos();
}

// ---- General --------------------------------------------------------------------------------

void general_page(gui::Context& ui, Settings& s) {
  if (!begin_grid(ui, "settings_general", true)) return;
  row_label(ui, "settings-general-experience", true);
  {
    using settings::Experience;
    const Experience shown = sw::shown_experience(s.ui.experience);
    const std::vector<Experience> values{Experience::Simple, Experience::Advanced,
                                         Experience::Developer};
    std::vector<std::string> texts;
    for (auto e : values) texts.push_back(i18n::tr(sw::experience_message(e)));
    const auto at = static_cast<std::size_t>(shown);
    // Drawing writes nothing: only a pick stores an experience (an unset one stays unset).
    if (auto picked =
            combo(ui, "##settings_general_experience", i18n::tr("settings-general-experience"),
                  texts[at], texts, at, "settings-general-experience.tooltip")) {
      s.ui.experience = values[*picked];
    }
  }
  row_label(ui, "settings-general-reports", true);
  gui::begin_group();
  bool crash = s.privacy.crash_reports.value_or(false);
  if (gui::checkbox(ui, i18n::tr("settings-general-crash-reports"), crash))
    s.privacy.crash_reports = crash;
  hover_text("settings-general-crash-reports.tooltip");
  bool stats = s.privacy.statistics.value_or(false);
  if (gui::checkbox(ui, i18n::tr("settings-general-statistics"), stats))
    s.privacy.statistics = stats;
  hover_text("settings-general-statistics.tooltip");
  gui::end_group();
  end_grid();
}

// ---- Display --------------------------------------------------------------------------------

// The scale slider: a drag is applied when the pointer lets go; the box beside it reads a typed
// percent.
void scale_row(gui::Context& ui, Settings& s, bool& typing) {
  const auto pending_key = gui::id("settings_scale_pending");
  const float* pending = ui.memory().get<float>(pending_key);
  float shown = pending != nullptr ? *pending : s.display.interface_scale;
  if (!std::isfinite(shown)) shown = 1.0F;
  const float box_width = 64.0F;
  gui::set_next_item_width(
      std::max(60.0F, gui::content_region_avail().x - box_width - gui::style().item_spacing().x));
  const std::string text = sw::scale_text(shown);
  gui::slider_float("##settings_scale_drag", &shown, static_cast<float>(sw::SCALE_MIN),
                    static_cast<float>(sw::SCALE_MAX), escaped(text).c_str(),
                    gui::SliderFlags::NoInput | gui::SliderFlags::AlwaysClamp);
  gui::record_last_item(ui, gui::Role::TextField, i18n::tr("settings-display-scale"), true, true,
                        text);
  hover_text("settings-display-scale.tooltip");
  shown = static_cast<float>(sw::snap_scale(shown));
  if (gui::is_item_active()) {
    ui.memory().put(pending_key, shown);
  } else if (pending != nullptr) {
    ui.memory().take<float>(pending_key);
    s.display.interface_scale = shown;
  }
  gui::same_line();
  gui::set_next_item_width(box_width);
  const auto box_key = gui::id("settings_scale_text");
  const std::string* typed = ui.memory().get<std::string>(box_key);
  std::string box = typed != nullptr ? *typed : sw::scale_text(s.display.interface_scale);
  const bool entered =
      gui::input_text("##settings_scale_typed", &box, gui::InputTextFlags::EnterReturnsTrue);
  gui::record_last_item(ui, gui::Role::TextField, i18n::tr("settings-display-scale"), true, true,
                        box);
  if (gui::is_item_active()) {
    typing = true;
    ui.memory().put(box_key, box);
  }
  if (entered || gui::is_item_deactivated()) {
    if (auto v = sw::parse_percent(box))
      s.display.interface_scale = static_cast<float>(sw::snap_scale(*v));
    ui.memory().take<std::string>(box_key);
  }
}

void display_page(gui::Context& ui, Settings& s, bool& typing) {
  auto& d = s.display;
  if (begin_grid(ui, "settings_display", true)) {
    row_label(ui, "settings-display-language", true);
    {
      const auto entries = sw::language_entries(i18n::available_languages());
      std::vector<std::string> texts;
      std::optional<std::size_t> at;
      for (std::size_t i = 0; i < entries.size(); ++i) {
        texts.push_back(entries[i].tag.empty() ? i18n::tr("settings-display-language-system")
                                               : entries[i].name);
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
      for (std::uint8_t i = 0; i < 5; ++i)
        texts.push_back(i18n::tr(sw::label_sequence_message(settings::LabelSequence{i})));
      const auto at = static_cast<std::size_t>(d.label_sequence);
      if (auto p = combo(ui, "##settings_display_labels", i18n::tr("settings-display-labels"),
                         i18n::tr(sw::label_sequence_message(d.label_sequence)), texts, at))
        d.label_sequence = static_cast<settings::LabelSequence>(*p);
    }
    row_label(ui, "settings-display-scale", true);
    scale_row(ui, s, typing);
    row_label(ui, "settings-display-shapes", true);
    gui::begin_group();
    setting_box(ui, "settings-display-shape-names", d.shape_names);
    setting_box(ui, "settings-display-shape-outlines", d.shape_outlines);
    gui::end_group();
    row_label(ui, "settings-display-windows", true);
    setting_box(ui, "settings-display-separate-windows", d.separate_windows);
    row_label(ui, "settings-display-renderer", true);
    {
      std::vector<std::string> texts;
      for (std::uint8_t i = 0; i < 3; ++i)
        texts.push_back(i18n::tr(sw::renderer_message(settings::Renderer{i})));
      const auto at = static_cast<std::size_t>(d.renderer);
      if (auto p = combo(ui, "##settings_renderer", i18n::tr("settings-display-renderer"),
                         i18n::tr(sw::renderer_message(d.renderer)), texts, at,
                         "settings-display-renderer.tooltip"))
        d.renderer = static_cast<settings::Renderer>(*p);
    }
    end_grid();
  }
  gui::dummy({0, 6});
  gui::label(ui, i18n::tr("settings-display-renderer-notice"));
}

// ---- Analysis -------------------------------------------------------------------------------

void color_cell(gui::Context& ui, std::size_t index, std::string& text) {
  const auto c = sw::swatch_of(text);
  gui::push_id(static_cast<int>(index));
  gui::color_button("##swatch", {c.r / 255.0F, c.g / 255.0F, c.b / 255.0F, 1.0F},
                    gui::ColorEditFlags::NoTooltip, {ROW_HEIGHT - 4, ROW_HEIGHT - 4});
  gui::same_line();
  gui::set_next_item_width(-1.0F);
  std::string edited = text;
  if (gui::input_text("##hex", &edited) && settings::parse_hex_color(edited)) text = edited;
  gui::record_last_item(ui, gui::Role::TextField, i18n::tr("settings-analysis-column-color"), true,
                        true, text);
  gui::pop_id();
}

void mistake_scale(gui::Context& ui, Settings& s, bool& typing) {
  auto& a = s.analysis;
  if (!begin_grid(ui, "settings_classes", false, true)) return;
  gui::table_next_row();
  for (auto id : {"settings-analysis-column-name", "settings-analysis-column-threshold",
                  "settings-analysis-column-color"}) {
    gui::table_next_column();
    gui::label(ui, i18n::tr(id));
  }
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
    gui::table_next_row();
    gui::push_id(static_cast<int>(row.index));
    gui::table_next_column();
    if (row.name) {
      std::string name = *row.name;
      gui::set_next_item_width(120.0F);
      if (gui::input_text("##name", &name)) sw::set_class_name(a, row.index, name);
      gui::record_last_item(ui, gui::Role::TextField, i18n::tr("settings-analysis-column-name"),
                            true, true, name);
      if (gui::is_item_active()) typing = true;
    } else {
      gui::label(ui, "—");
    }
    gui::table_next_column();
    if (row.threshold) {
      double value = *row.threshold;
      gui::push_id("threshold");
      if (number_value(ui, threshold_row, value, typing)) a.thresholds[row.index] = value;
      gui::pop_id();
    } else {
      gui::label(ui, "—");
    }
    gui::table_next_column();
    if (row.color) {
      color_cell(ui, row.index, a.class_colors[row.index]);
    } else {
      gui::label(ui, "—");
    }
    gui::pop_id();
  }
  end_grid();
  if (!sw::thresholds_ordered(a.thresholds)) {
    gui::push_style_color(gui::StyleColor::Text, [&] {
      const auto v = gui::to_imgui_vec(gui::theme_colors(ui).warning);
      return gui::Vec4{v[0], v[1], v[2], v[3]};
    }());
    gui::push_text_wrap_pos(0.0F);
    gui::label(ui, i18n::tr("settings-analysis-thresholds-unordered"));
    gui::pop_text_wrap_pos();
    gui::pop_style_color();
  }
}

void findings_floor(gui::Context& ui, Settings& s) {
  auto& a = s.analysis;
  const auto labels = sw::class_labels_upto(a, sw::largest_floor_class(a));
  std::optional<std::size_t> at;
  if (a.findings_floor_class < labels.size()) at = static_cast<std::size_t>(a.findings_floor_class);
  if (auto p = combo(ui, "##settings_findings_floor", i18n::tr("settings-findings-floor"),
                     sw::floor_text(a), labels, at, "settings-findings-floor.tooltip"))
    a.findings_floor_class = *p;
}

void analysis_page(gui::Context& ui, Settings& s, bool& typing) {
  heading(ui, "settings-analysis-heading");
  paragraph(ui, "settings-analysis-description");
  mistake_scale(ui, s, typing);
  gui::separator();
  heading(ui, "settings-budget-heading");
  paragraph(ui, "settings-budget-description");
  if (begin_grid(ui, "settings_budgets", false)) {
    number_rows(ui, sw::BUDGET_ROWS, s, typing);
    end_grid();
  }
  gui::separator();
  setting_box(ui, "settings-analysis-auto-load", s.analysis.analyze_on_load);
  setting_box(ui, "settings-analysis-guess-advance", s.ui.guess_auto_advance);
  if (begin_grid(ui, "settings_analysis", false)) {
    number_rows(ui, sw::ANALYSIS_ROWS, s, typing);
    end_grid();
  }
  gui::separator();
  setting_box(ui, "settings-analysis-stop-settled", s.analysis.stop_when_settled);
  const bool settle = s.analysis.stop_when_settled;
  gui::begin_disabled(!settle);
  if (begin_grid(ui, "settings_settle", false)) {
    number_rows(ui, sw::SETTLE_ROWS, s, typing);
    end_grid();
  }
  gui::end_disabled();
  gui::separator();
  heading(ui, "settings-findings-heading");
  paragraph(ui, "settings-findings-description");
  if (begin_grid(ui, "settings_findings", false)) {
    for (std::size_t i = 0; i < sw::FINDINGS_ROWS.size(); ++i) {
      if (i == sw::FLOOR_ROW_AT) {
        row_label(ui, "settings-findings-floor", false);
        findings_floor(ui, s);
      }
      row_label(ui, sw::FINDINGS_ROWS[i].label, false);
      number_field(ui, sw::FINDINGS_ROWS[i], s, typing);
    }
    end_grid();
  }
  gui::separator();
  heading(ui, "settings-analysis-saving-heading");
  setting_box(ui, "settings-analysis-save-maps", s.save.include_maps);
}

std::optional<RestoredTab> restore_button(gui::Context& ui, Settings& s, sw::Tab tab) {
  gui::separator();
  const bool pressed = gui::button(ui, i18n::tr("settings-restore-defaults"));
  hover_text("settings-restore-defaults.tooltip");
  if (!pressed) return std::nullopt;
  auto previous = std::make_shared<const Settings>(s);
  sw::restore_tab(Settings::defaults(), s, tab);
  return RestoredTab{std::move(previous), static_cast<std::uint8_t>(tab)};
}

}  // namespace

void ownership_rows(gui::Context& ui, const char* grid_id, float& threshold,
                    std::uint8_t& strength) {
  const sw::NumberRow* shown = sw::number_row("settings-analysis-territory-shown");
  const sw::NumberRow* strong = sw::number_row("settings-analysis-territory-strength");
  if (shown == nullptr || strong == nullptr || !begin_grid(ui, grid_id, false)) return;
  bool typing = false;
  double t = threshold;
  row_label(ui, shown->label, false);
  if (number_value(ui, *shown, t, typing)) threshold = static_cast<float>(t);
  double a = strength;
  row_label(ui, strong->label, false);
  if (number_value(ui, *strong, a, typing))
    strength = static_cast<std::uint8_t>(std::clamp(a, 0.0, 255.0));
  end_grid();
}

SettingsPageOutcome settings_page_body(gui::Context& ui, windows::WindowCall& call,
                                       dock_view::ImageDialogState& images, sw::Tab tab,
                                       Settings& s, bool separate) {
  (void)separate;
  SettingsPageOutcome out;
  switch (tab) {
    case sw::Tab::Analysis:
      analysis_page(ui, s, out.wants_keyboard);
      break;
    case sw::Tab::Theme:
      theme_page(ui, call, images, s);
      break;
    case sw::Tab::Display:
      display_page(ui, s, out.wants_keyboard);
      break;
    case sw::Tab::Keys:
      keys_page(ui, call.app, s, out.wants_keyboard);
      break;
    case sw::Tab::General:
      general_page(ui, s);
      break;
  }
  if (sw::has_restore(tab)) out.restored = restore_button(ui, s, tab);
  return out;
}

namespace {
struct FormColumn {
  std::uint64_t frame = 0;
  float drawing = 0;  // the widest label of this frame so far
  float shown = 0;    // the widest of the frame before: the column's width
};
constexpr std::string_view FORM_COLUMN_ID = "settings_form_column";
FormColumn& form_column(gui::Context& ui) {
  auto& c = ui.memory().get_or_insert<FormColumn>(gui::id(FORM_COLUMN_ID));
  if (c.frame != ui.frame_number()) {
    if (c.drawing > 0) c.shown = c.drawing;
    c.drawing = 0;
    c.frame = ui.frame_number();
  }
  return c;
}
}  // namespace

void form_columns(gui::Context& ui) {
  const float width = form_column(ui).shown;
  if (width <= 0) return;
  gui::table_setup_column("##label", gui::TableColumnFlags::WidthFixed, width);
  gui::table_setup_column("##field", gui::TableColumnFlags::WidthStretch);
}

void note_label(gui::Context& ui, const std::string& label) {
  auto& c = form_column(ui);
  c.drawing = std::max(c.drawing, gui::calc_text_size(label.c_str()).x);
}

}  // namespace tavro::settings_ui
