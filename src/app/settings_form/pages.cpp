/*
 * Converts settings values to the texts and rows the pages show, and typed text back to values.
 * Four constant tables tie a number row to its settings field through a pair of conversion
 * functions; read_typed parses and bounds the text, and store bounds a number again before handing
 * it to the row's setter. The move class functions work over three parallel lists of the analysis
 * section that may differ in length, with class_name supplying a name where none is stored.
 * Localised texts are looked up on the call, and nothing is kept between calls except constant
 * tables.
 */
#include "app/settings_form/pages.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "base/text.h"
#include "i18n/localizer.h"
#include "i18n/numbers.h"

namespace tavro::app::settings_form {

namespace {
using settings::Settings;

}  // namespace

// The fields, as conversions to and from a double (the rows clamp before they set).
#define TAVRO_ROW_FIELD(expr, type)                              \
  [](const Settings& s) { return static_cast<double>(s.expr); }, \
      [](Settings& s, double v) { s.expr = static_cast<type>(v); }

// The setters cast without a check, and converting a double that does not fit an integer type is
// undefined, so a range must stay inside its field's type: 0 to 255 just fills the std::uint8_t of
// the territory strength. The rows reach into the display, engine and ui sections too, and
// restore_tab names those fields one by one.
const std::array<NumberRow, 8> ANALYSIS_ROWS{{
    {"settings-analysis-candidates-shown", 0, 361, 0.25, 0, "", true,
     TAVRO_ROW_FIELD(display.candidate_count, std::uint32_t)},
    {"settings-analysis-low-visits", 0, 100000, 0.25, 0, "", true,
     TAVRO_ROW_FIELD(analysis.low_visits, std::uint32_t)},
    {"settings-analysis-play-visits", 1, 1000000, 0.25, 0, "", true,
     TAVRO_ROW_FIELD(analysis.play_visits, std::uint32_t)},
    {"settings-analysis-candidate-min-opacity", 0, 100, 0.25, 0, "settings-unit-percent", true,
     TAVRO_ROW_FIELD(analysis.candidate_min_opacity_percent, std::uint8_t)},
    {"settings-analysis-territory-shown", 0, 1, 0.01, 2, "", true,
     TAVRO_ROW_FIELD(analysis.ownership_threshold, float)},
    {"settings-analysis-territory-strength", 0, 255, 0.25, 0, "", true,
     TAVRO_ROW_FIELD(analysis.ownership_max_alpha, std::uint8_t)},
    {"settings-analysis-report-interval", 0.05, 5, 0.01, 2, "settings-unit-seconds", true,
     TAVRO_ROW_FIELD(engine.report_every, double)},
    {"settings-analysis-autoplay-interval", 200, 5000, 0.25, 0, "settings-unit-ms", true,
     TAVRO_ROW_FIELD(ui.autoplay_interval_ms, std::uint64_t)},
}};

// The visit and time limits carry no tooltip, hence the false before their conversions. A row
// added here for another engine field also needs a line in restore_tab, which does not copy the
// engine section as a whole.
const std::array<NumberRow, 4> BUDGET_ROWS{{
    {"settings-budget-fast-visits", 1, 100000, 0.25, 0, "", true,
     TAVRO_ROW_FIELD(engine.fast_visits, std::uint32_t)},
    {"settings-budget-max-visits", 1, 10000000, 0.25, 0, "", false,
     TAVRO_ROW_FIELD(engine.max_visits, std::uint32_t)},
    {"settings-budget-max-time", 0.1, 3600, 0.1, 1, "", false,
     TAVRO_ROW_FIELD(engine.max_time, double)},
    {"settings-budget-wide-root-noise", 0, 1, 0.01, 2, "", true,
     TAVRO_ROW_FIELD(engine.wide_root_noise, double)},
}};

// With 0 decimals the longest time is rounded to whole seconds by clamped although its field is a
// double, while the shorter settle time keeps its fraction. The wide ranges have faster drag
// speeds, 1 and 1000.
const std::array<NumberRow, 6> SETTLE_ROWS{{
    {"settings-analysis-settle-winrate", 0, 100, 0.01, 2, "settings-unit-percent", true,
     TAVRO_ROW_FIELD(analysis.settle_winrate_percent, double)},
    {"settings-analysis-settle-score", 0, 100, 0.01, 2, "settings-unit-pts", true,
     TAVRO_ROW_FIELD(analysis.settle_score, double)},
    {"settings-analysis-settle-seconds", 0, 600, 0.1, 1, "settings-unit-seconds", true,
     TAVRO_ROW_FIELD(analysis.settle_seconds, double)},
    {"settings-analysis-settle-visits", 0, 10000000, 0.25, 0, "settings-unit-visits", true,
     TAVRO_ROW_FIELD(analysis.settle_visits, std::uint32_t)},
    {"settings-analysis-settle-max-seconds", 0, 86400, 1, 0, "settings-unit-seconds", true,
     TAVRO_ROW_FIELD(analysis.settle_max_seconds, double)},
    {"settings-analysis-settle-max-visits", 0, 100000000, 1000, 0, "settings-unit-visits", true,
     TAVRO_ROW_FIELD(analysis.settle_max_visits, std::uint32_t)},
}};

// FLOOR_ROW_AT counts positions in this table, so moving or inserting a row at the front shifts
// what the floor combo sits between.
const std::array<NumberRow, 3> FINDINGS_ROWS{{
    {"settings-findings-wanted", 1, 50, 0.25, 0, "", true,
     TAVRO_ROW_FIELD(analysis.findings_target, std::uint64_t)},
    {"settings-findings-margin", 0, 20, 0.1, 1, "settings-unit-pts", true,
     TAVRO_ROW_FIELD(analysis.highlight_margin, double)},
    {"settings-findings-prior-rank", 0, 50, 0.25, 0, "", true,
     TAVRO_ROW_FIELD(analysis.highlight_prior_rank, std::uint64_t)},
}};

#undef TAVRO_ROW_FIELD

// Searches the tables in turn and compares the whole label. The pointer leads into a constant
// table, so the caller neither owns nor frees it.
const NumberRow* number_row(std::string_view label) {
  // The arrays differ in length and so in type; spans give them one type to loop over.
  for (std::span<const NumberRow> rows :
       {std::span<const NumberRow>(ANALYSIS_ROWS), std::span<const NumberRow>(BUDGET_ROWS),
        std::span<const NumberRow>(SETTLE_ROWS), std::span<const NumberRow>(FINDINGS_ROWS)}) {
    for (const NumberRow& row : rows)
      if (row.label == label) return &row;
  }
  return nullptr;
}

// Keys has to remain the last enumerator for this comparison to hold. Stored 4 shows Keys, while 5
// falls back to General and never becomes an invalid Tab.
Tab shown_tab(std::uint8_t stored) {
  return stored <= static_cast<std::uint8_t>(Tab::Keys) ? static_cast<Tab>(stored) : Tab::General;
}

// Has to agree with the cases of restore_tab that copy something.
bool has_restore(Tab tab) {
  return tab == Tab::Analysis || tab == Tab::Theme || tab == Tab::Display;
}

std::optional<double> clamped(const NumberRow& row, double value) {
  // Infinities are refused here as well, not pulled to the nearest limit. A NaN has to stop here
  // because std::clamp would pass it on.
  if (!std::isfinite(value)) return std::nullopt;
  value = std::clamp(value, row.min, row.max);
  // Rounding after the clamp cannot leave the range, as the limits of the whole-number rows are
  // whole themselves. For candidates shown, 12.5 gives 13 and 400 gives 361. Rows with decimals
  // keep their full precision: 0.123 is stored as it is, even where two decimals are shown.
  if (row.decimals == 0) value = std::round(value);
  return value;
}

bool store(const NumberRow& row, Settings& s, double value) {
  const auto v = clamped(row, value);
  if (!v) return false;
  row.set(s, *v);
  return true;
}

std::string number_text(const NumberRow& row, double value) {
  return i18n::numbers::drag_value_text(value, 0, row.decimals);
}

std::string shown_text(const NumberRow& row, double value) {
  std::string text = number_text(row, value);
  if (!row.unit.empty()) text += i18n::tr(row.unit);
  return text;
}

// Text that parses but lies outside the range is accepted and clamped, so nullopt means unreadable
// text and not a value too large or too small.
std::optional<double> read_typed(const NumberRow& row, std::string_view typed,
                                 const i18n::LanguageId& language) {
  std::string_view text = tavro::base::text::trim(typed, " \t\r\n");
  if (!row.unit.empty()) {
    const std::string unit = i18n::tr(row.unit);
    // The localised unit may carry a space that shown_text puts between number and unit. It is
    // compared without that space, and the number is trimmed again after the cut, so "12%" and "12
    // %" read alike.
    const std::string_view bare = tavro::base::text::trim(unit, " \t\r\n");
    if (!bare.empty() && text.ends_with(bare))
      text = tavro::base::text::trim(text.substr(0, text.size() - bare.size()), " \t\r\n");
  }
  // Checked after the unit is cut, so a unit typed alone is refused as empty. The limit counts
  // bytes, not characters.
  if (text.empty() || text.size() > 64) return std::nullopt;
  const auto value = i18n::numbers::parse_decimal(language, text);
  if (!value) return std::nullopt;
  return clamped(row, *value);
}

// Reads digits by hand, independent of the interface language, unlike read_typed. "-12.5%" becomes
// 12.5 in the loop, then -0.125. The result is not bounded here; snap_scale does that.
std::optional<double> parse_percent(std::string_view text) {
  text = tavro::base::text::trim(text, " \t\r\n");
  while (text.ends_with('%')) text.remove_suffix(1);
  // At most 32 characters also keeps the sum far below the largest double, so no overflow check is
  // needed in the loop.
  if (text.empty() || text.size() > 32) return std::nullopt;
  std::size_t i = 0;
  bool negative = false;
  if (text[0] == '-' || text[0] == '+') {
    negative = text[0] == '-';
    ++i;
  }
  double whole = 0;
  double scale = 1;
  bool digits = false;
  bool point = false;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c >= '0' && c <= '9') {
      digits = true;
      if (point) {
        // The scale shrinks before use: in "12.34" the 3 adds 3 * 0.1 and the 4 adds 4 * 0.01.
        scale /= 10;
        whole += (c - '0') * scale;
      } else {
        whole = whole * 10 + (c - '0');
      }
    } else if (c == '.' && !point) {
      point = true;
    } else {
      // A second point, an exponent, an inner space or a sign after the start refuses the whole
      // text.
      return std::nullopt;
    }
  }
  // Catches a lone sign or point; "5." and ".5" have a digit and are read.
  if (!digits) return std::nullopt;
  return (negative ? -whole : whole) / 100.0;
}

// Both limits lie on a step (10 and 60 steps), so rounding after the clamp stays in range. 1.13 is
// 22.6 steps, rounds to 23 and gives 1.15, subject to floating-point error, so compare results
// with a tolerance.
double snap_scale(double value) {
  if (!std::isfinite(value)) return 1.0;
  value = std::clamp(value, SCALE_MIN, SCALE_MAX);
  return std::round(value / SCALE_STEP) * SCALE_STEP;
}

std::string scale_text(double value) {
  if (!std::isfinite(value)) value = 1.0;
  // Rounding matters: 1.15 * 100 comes out slightly below 115 in a double, and cutting it off
  // would show 114%.
  return fmt::format("{}%", static_cast<long long>(std::lround(value * 100)));
}

std::string standard_class_name(std::size_t index) {
  static constexpr std::array<std::string_view, 6> IDS{
      "review-class-blunder", "review-class-mistake", "review-class-inaccuracy",
      "review-class-slight",  "review-class-good",    "review-class-best"};
  if (index < IDS.size()) return i18n::tr(IDS[index]);
  // Indexes count from 0 but the shown number from 1, so the first class past the table, index 6,
  // is numbered 7.
  return i18n::tr("review-class-extra", {{"n", static_cast<std::int64_t>(index + 1)}});
}

std::string class_name(const settings::AnalysisSection& a, std::size_t index) {
  if (index < a.class_names.size() && a.class_names[index] && !a.class_names[index]->empty())
    return *a.class_names[index];
  return standard_class_name(index);
}

std::vector<std::string> class_labels_upto(const settings::AnalysisSection& a,
                                           std::size_t largest) {
  std::vector<std::string> out;
  out.reserve(largest + 1);
  for (std::size_t i = 0; i <= largest; ++i) out.push_back(class_name(a, i));
  return out;
}

std::size_t largest_floor_class(const settings::AnalysisSection& a) {
  // The empty case is separate because size() - 1 would wrap to a huge index.
  return a.thresholds.empty() ? 0 : a.thresholds.size() - 1;
}

// A stored floor past the thresholds is shown without being corrected. With 6 thresholds, stored 9
// gives the standard name numbered 10, even if a custom name exists at that index.
std::string floor_text(const settings::AnalysisSection& a) {
  const auto stored = a.findings_floor_class;
  if (stored <= largest_floor_class(a)) return class_name(a, static_cast<std::size_t>(stored));
  // The cap applies before the narrowing cast, so a huge stored number cannot wrap into a small,
  // valid-looking index.
  return standard_class_name(static_cast<std::size_t>(std::min<std::uint64_t>(stored, 1U << 20)));
}

std::vector<ClassRow> class_rows(const settings::AnalysisSection& a) {
  const std::size_t count =
      std::max({a.thresholds.size(), a.class_colors.size(), a.class_names.size()});
  std::vector<ClassRow> rows;
  rows.reserve(count);
  // Tests k before lowering it, so the body sees count - 1 down to 0, and an empty table ends at
  // once without wrapping the unsigned k.
  for (std::size_t k = count; k-- > 0;) {
    ClassRow row;
    row.index = k;
    // A row that exists just because of its colour gets no name. With 6 thresholds, 2 names and 7
    // colours, rows 2 to 5 get standard names and row 6 has a colour alone.
    if (k < std::max(a.class_names.size(), a.thresholds.size())) row.name = class_name(a, k);
    if (k < a.thresholds.size()) row.threshold = a.thresholds[k];
    if (k < a.class_colors.size()) row.color = a.class_colors[k];
    rows.push_back(std::move(row));
  }
  return rows;
}

// Storing nothing for the standard name lets class_name look it up again later, so it follows a
// change of language. The comparison uses the current language; a standard name typed from another
// one is kept as custom text.
std::optional<std::string> name_after_edit(std::size_t index, std::string_view typed) {
  if (typed.empty() || typed == standard_class_name(index)) return std::nullopt;
  return std::string(typed);
}

void set_class_name(settings::AnalysisSection& a, std::size_t index, std::string_view typed) {
  if (a.class_names.size() <= index) a.class_names.resize(index + 1);
  a.class_names[index] = name_after_edit(index, typed);
}

void pad_class_names(settings::AnalysisSection& a) {
  // The comparison is needed because resize alone would cut off the names of a longer list.
  if (a.class_names.size() < a.thresholds.size()) a.class_names.resize(a.thresholds.size());
}

bool thresholds_ordered(std::span<const double> thresholds) {
  for (std::size_t i = 1; i < thresholds.size(); ++i) {
    // Written as a negated <= so that a NaN counts as out of order. Equal neighbours pass, as do
    // an empty list and a single threshold.
    if (!(thresholds[i] <= thresholds[i - 1])) return false;
  }
  return true;
}

settings::Color swatch_of(std::string_view text) {
  return settings::parse_hex_color(text).value_or(UNREADABLE_SWATCH);
}

std::vector<LanguageEntry> language_entries(std::span<const std::string> available) {
  std::vector<LanguageEntry> out{
      {"", ""},         {"en", "English"}, {"de", "Deutsch"},       {"es", "Español"},
      {"ja", "日本語"}, {"ko", "한국어"},  {"zh-Hans", "简体中文"}, {"zh-Hant", "繁體中文"},
  };
  for (const auto& tag : available) {
    if (tag.empty()) continue;
    // Searches the growing list, so a tag given twice is added once. Tags must match exactly:
    // "en-US" gets an entry of its own beside "en".
    const bool listed =
        std::any_of(out.begin(), out.end(), [&](const LanguageEntry& e) { return e.tag == tag; });
    if (!listed) out.push_back({tag, tag});
  }
  return out;
}

std::string language_text(std::span<const LanguageEntry> entries, std::string_view stored) {
  // Must come before the loop, where the System entry would match and return its empty name.
  if (stored.empty()) return i18n::tr("settings-display-language-system");
  for (const auto& e : entries) {
    if (e.tag == stored) return e.name;
  }
  return std::string(stored);
}

std::string_view coordinates_message(std::string_view stored) {
  if (stored == "gtp") return "settings-display-coordinates-gtp";
  if (stored == "from-top") return "settings-display-coordinates-from-top";
  if (stored == "kanji") return "settings-display-coordinates-kanji";
  return "settings-display-coordinates-default";
}

std::string_view label_sequence_message(settings::LabelSequence value) {
  // Indexed by the enumerator's number, so the order has to follow settings::LabelSequence. A
  // number past the table shows the first message.
  static constexpr std::array<std::string_view, 5> IDS{
      "settings-display-labels-upper", "settings-display-labels-lower",
      "settings-display-labels-iroha", "settings-display-labels-hangul",
      "settings-display-labels-numbers"};
  const auto i = static_cast<std::size_t>(value);
  return i < IDS.size() ? IDS[i] : IDS[0];
}

std::string_view renderer_message(settings::Renderer value) {
  switch (value) {
    case settings::Renderer::Opengl:
      return "settings-display-renderer-opengl";
    case settings::Renderer::Gpu:
      return "settings-display-renderer-gpu";
    // Auto shares the final return with values outside the enumeration.
    case settings::Renderer::Auto:
      break;
  }
  return "settings-display-renderer-auto";
}

std::string_view experience_message(settings::Experience value) {
  switch (value) {
    case settings::Experience::Simple:
      return "settings-general-experience-simple";
    case settings::Experience::Developer:
      return "settings-general-experience-developer";
    case settings::Experience::Advanced:
      break;
  }
  return "settings-general-experience-advanced";
}

settings::Experience shown_experience(const std::optional<settings::Experience>& stored) {
  return stored.value_or(settings::Experience::Advanced);
}

// The Theme and Display cases both write to live.display but to separate fields, so restoring one
// page leaves the other's choices alone. A new setting on these pages has to be added to its case.
void restore_tab(const Settings& source, Settings& live, Tab tab) {
  switch (tab) {
    case Tab::Analysis: {
      // Taken out first because the next assignment replaces the whole analysis section, these
      // slots included.
      auto kept = std::move(live.analysis.candidate_text);
      live.analysis = source.analysis;
      live.analysis.candidate_text = std::move(kept);
      // Single fields from here on, so whatever else these sections hold keeps its live value.
      live.engine.fast_visits = source.engine.fast_visits;
      live.engine.max_visits = source.engine.max_visits;
      live.engine.max_time = source.engine.max_time;
      live.engine.wide_root_noise = source.engine.wide_root_noise;
      live.engine.report_every = source.engine.report_every;
      live.display.candidate_count = source.display.candidate_count;
      live.ui.autoplay_interval_ms = source.ui.autoplay_interval_ms;
      live.ui.guess_auto_advance = source.ui.guess_auto_advance;
      live.save.include_maps = source.save.include_maps;
      break;
    }
    case Tab::Theme: {
      auto& d = live.display;
      const auto& f = source.display;
      d.interface_theme = f.interface_theme;
      d.accent_color = f.accent_color;
      d.window_background = f.window_background;
      d.panel_background = f.panel_background;
      d.board_theme = f.board_theme;
      d.board_background = f.board_background;
      d.stone_theme = f.stone_theme;
      d.last_move_mark = f.last_move_mark;
      d.tree_line_style = f.tree_line_style;
      d.animation_style = f.animation_style;
      d.animations = f.animations;
      d.result_halos = f.result_halos;
      break;
    }
    case Tab::Display: {
      auto& d = live.display;
      const auto& f = source.display;
      d.language = f.language;
      d.coordinates = f.coordinates;
      d.label_sequence = f.label_sequence;
      d.interface_scale = f.interface_scale;
      d.shape_names = f.shape_names;
      d.shape_outlines = f.shape_outlines;
      d.separate_windows = f.separate_windows;
      d.renderer = f.renderer;
      break;
    }
    case Tab::General:
    case Tab::Keys:
      break;
  }
}

std::string_view tab_argument(Tab tab) {
  switch (tab) {
    case Tab::Analysis:
      return "analysis";
    case Tab::Theme:
      return "theme";
    // Also takes General and Keys, for which has_restore is false.
    default:
      return "display";
  }
}

}  // namespace tavro::app::settings_form
