#pragma once
// app/settings_form/pages.h: what the Settings window's pages show and how their values are
// read and written, without the GUI: the tabs, the number rows of the Analysis tab with their
// ranges and units, the interface scale's percent text, the mistake-scale table's rows, the
// Display tab's lists and the fields each tab's Restore defaults puts back.
//
//   const auto& row = settings_window::ANALYSIS_ROWS[0];
//   row.set(settings, *settings_window::read_typed(row, "12", language));
//   settings_window::restore_tab(Settings::defaults(), live, settings_window::Tab::Theme);
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "i18n/language.h"
#include "settings/settings.h"

namespace tavro::app::settings_form {

// The tabs, in the order of the strip. The window opens on Analysis at start.
enum class Tab : std::uint8_t { General, Analysis, Theme, Display, Keys };
inline constexpr std::uint8_t FIRST_TAB = 1;

struct TabEntry {
  Tab tab;
  std::string_view message;
};
inline constexpr std::array<TabEntry, 5> TABS{{
    {Tab::General, "settings-tab-general"},
    {Tab::Analysis, "settings-tab-analysis"},
    {Tab::Theme, "settings-tab-theme"},
    {Tab::Display, "settings-tab-display"},
    {Tab::Keys, "settings-tab-keys"},
}};

// The page a stored tab byte shows: any value past Shortcuts shows General.
Tab shown_tab(std::uint8_t stored);
// Whether the page ends with Restore defaults (Analysis, Theme and Display).
bool has_restore(Tab tab);

// One number row: its label message (the tooltip is the label's id with ".tooltip" when
// `tooltip` is set), range, drag speed, the most decimals it shows (0: a whole number), its unit
// message and the field it edits.
struct NumberRow {
  std::string_view label;
  double min = 0;
  double max = 0;
  double speed = 0.25;
  int decimals = 0;
  std::string_view unit;
  bool tooltip = true;
  double (*get)(const settings::Settings&) = nullptr;
  void (*set)(settings::Settings&, double) = nullptr;
};

// The tab's own grid, the search limits, the stop-when-stable limits and the findings' number
// rows, each in the order drawn.
extern const std::array<NumberRow, 8> ANALYSIS_ROWS;
extern const std::array<NumberRow, 4> BUDGET_ROWS;
extern const std::array<NumberRow, 6> SETTLE_ROWS;
extern const std::array<NumberRow, 3> FINDINGS_ROWS;
// The floor combo sits between the first and the second findings row.
inline constexpr std::size_t FLOOR_ROW_AT = 1;
// The row of one of the four tables above, by its label message; none for another message.
const NumberRow* number_row(std::string_view label);
// The mistake-scale table's threshold boxes, in points.
inline constexpr double THRESHOLD_MIN = 0;
inline constexpr double THRESHOLD_MAX = 1000;

// A value brought into the row's range, rounded to a whole number for whole rows; nothing for a
// value that is not a number.
std::optional<double> clamped(const NumberRow& row, double value);
// Writes a value through `clamped`; false (and nothing written) when it is not a number.
bool store(const NumberRow& row, settings::Settings& s, double value);
// The control's number text in the language's notation, without the unit.
std::string number_text(const NumberRow& row, double value);
// The text shown: the number and the localised unit.
std::string shown_text(const NumberRow& row, double value);
// Reads what was typed in the language's notation, a trailing unit allowed; the value clamped
// into the range; nothing when it does not read.
std::optional<double> read_typed(const NumberRow& row, std::string_view typed,
                                 const i18n::LanguageId& language);

// The interface scale: 0.5 to 3.0 in steps of 0.05.
inline constexpr double SCALE_MIN = 0.5;
inline constexpr double SCALE_MAX = 3.0;
inline constexpr double SCALE_STEP = 0.05;
// Typed percent: white space trimmed, trailing "%" removed, the rest a decimal number with a
// point; divided by 100. "150" and "150%" give 1.5; "125 %" and "1e9" do not read.
std::optional<double> parse_percent(std::string_view text);
// The value clamped to the range and put on a step; 1.0 for a value that is not a number.
double snap_scale(double value);
// "125%": the value times 100, rounded, not localised.
std::string scale_text(double value);

// The standard name of a move class in the interface language ("Blunder" … "Best", "Class 7").
std::string standard_class_name(std::size_t index);
// The name in force: the custom one when present and not empty, else the standard one.
std::string class_name(const settings::AnalysisSection& a, std::size_t index);
// Labels of the classes 0 to `largest` inclusive, worst first; always at least one.
std::vector<std::string> class_labels_upto(const settings::AnalysisSection& a, std::size_t largest);
// The largest class index the findings floor offers: thresholds − 1, 0 when there are none.
std::size_t largest_floor_class(const settings::AnalysisSection& a);
// The floor combo's closed text.
std::string floor_text(const settings::AnalysisSection& a);

// One row of the mistake-scale table, top (best) to bottom (worst). A cell its list has no entry
// for is absent and shows "—".
struct ClassRow {
  std::size_t index = 0;
  std::optional<std::string> name;  // the name shown in the box
  std::optional<double> threshold;
  std::optional<std::string> color;  // the stored text
};
// The rows over the largest of the three lists; names past the stored list (shorter than the
// thresholds) count as standard names, so drawing never writes the record.
std::vector<ClassRow> class_rows(const settings::AnalysisSection& a);
// What a typed name stores: nothing when it is empty or the standard name, else the text.
std::optional<std::string> name_after_edit(std::size_t index, std::string_view typed);
// Writes a name at `index`, padding `class_names` with absent entries up to it.
void set_class_name(settings::AnalysisSection& a, std::size_t index, std::string_view typed);
// Pads `class_names` with absent entries up to the length of `thresholds` (a record read from a
// file; a longer list is kept as it is).
void pad_class_names(settings::AnalysisSection& a);
// Whether the thresholds fall from the worst class to the best (each at most the one before); a
// table that does not is classed in an order the user may not expect.
bool thresholds_ordered(std::span<const double> thresholds);

// The grey a colour text that does not read shows as.
inline constexpr settings::Color UNREADABLE_SWATCH{160, 160, 160, 255};
settings::Color swatch_of(std::string_view text);

// The Display tab's language list: System (the empty tag), the built-in languages named in their
// own script, then the further tags given (shown as the tag) not already listed.
struct LanguageEntry {
  std::string tag;
  std::string name;  // empty for System (its message is looked up when drawn)
};
std::vector<LanguageEntry> language_entries(std::span<const std::string> available);
// The closed text: System's for the empty tag, the entry's name, else the tag itself.
std::string language_text(std::span<const LanguageEntry> entries, std::string_view stored);

inline constexpr std::array<std::string_view, 4> COORDINATE_VALUES{"", "gtp", "from-top", "kanji"};
// The message of a stored coordinates text ("Language default" for any unknown text).
std::string_view coordinates_message(std::string_view stored);
std::string_view label_sequence_message(settings::LabelSequence value);
std::string_view renderer_message(settings::Renderer value);
std::string_view experience_message(settings::Experience value);
// The experience the combo shows: the stored one, Advanced when none is stored.
settings::Experience shown_experience(const std::optional<settings::Experience>& stored);

// Copies the tab's fields from `source` into `live`; nothing else is touched. Analysis keeps the
// live Candidate Text slots. General and Shortcuts have no fields to restore.
void restore_tab(const settings::Settings& source, settings::Settings& live, Tab tab);
// "analysis", "theme" or "display": the notice's argument for a restored tab.
std::string_view tab_argument(Tab tab);

}  // namespace tavro::app::settings_form
