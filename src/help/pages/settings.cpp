// The Settings chapter: the Analysis tab with the window as a whole and its General tab, the
// Theme tab, the Display tab with the Records tab, and the Shortcuts tab. Every option is a row
// that ends in one sentence of its shipped default and its range or choices.
#include "help/pages/settings.h"

#include <cmath>
#include <limits>
#include <vector>

#include "app/settings_form/backgrounds.h"
#include "app/settings_form/help_texts.h"
#include "help/figures.h"
#include "help/pages/compose.h"
#include "help/pages/pages.h"
#include "i18n/render.h"
#include "i18n/units.h"

namespace tavro::help::pages {

using keymap::Action;
namespace sw = app::settings_form;

namespace {
// Builds the pages of the Settings chapter as lists of blocks in reading order. The Analysis,
// Theme and Display pages each take their own copy of the shipped settings and turn an option into
// a table row through option, with the default read from that copy or named by message id. Number
// rows take a longer path: ranged hands a StatedRange to range_sentence, which finds the Settings
// window's own row by label and reads its default, limits and unit there. The Shortcuts page
// states no defaults and uses plain two-column rows instead. Nothing is kept between calls apart
// from the constant range tables.
constexpr auto SETTINGS = FigureChapter::Settings;

// Range limits, defaults and percentages written here share this one formatter. The caller picks
// the decimals because a double does not say how many it needs: 0.5 wants one, 800 wants none.
std::string number(double value, unsigned decimals) {
  return i18n::units::decimal(value, decimals);
}

// The returned word is the whole closing of a switch's row. An optional value can be stated the
// same way, as the accent colour is with has_value().
std::string on_off(bool on) { return t(on ? "help-settings-on" : "help-settings-off"); }

// The label and the description are message ids that get rendered here, while the closing is text
// already rendered by the caller. The args reach the description only, so a label message must
// stand without arguments.
TableRow option(std::string_view label, std::string_view description, std::string closing,
                std::initializer_list<i18n::Arg> args = {}) {
  return setting_row(plain(label), t(description, args), std::move(closing));
}

// The description is rendered without arguments, so a message named in one of the range tables
// must not expect any.
TableRow ranged(const StatedRange& range, const settings::Settings& shipped) {
  return option(range.label, range.description, range_sentence(range, shipped));
}

// Keeps the order of the table, and an empty span gives no rows. It suits tables that consist of
// ranges from the start; those that open with switches append through ranged instead.
std::vector<TableRow> ranged_rows(std::span<const StatedRange> ranges,
                                  const settings::Settings& shipped) {
  std::vector<TableRow> rows;
  rows.reserve(ranges.size());
  for (const StatedRange& r : ranges) rows.push_back(ranged(r, shipped));
  return rows;
}

std::string percent_text(std::int64_t value) {
  return sw::help_texts::percent(number(static_cast<double>(value), 0));
}

}  // namespace

// The three numbers are the decimals of the default, the minimum and the maximum, in that order.
// Each label must be one that sw::number_row knows, since that lookup supplies the values. The
// array size is repeated in the header and has to change with the list: a size left too large
// would add an entry with an empty label.
const std::array<StatedRange, 4> BUDGET_RANGES{{
    {"settings-budget-fast-visits", "help-settings-fast-visits-text", 0, 0, 0},
    {"settings-budget-max-visits", "help-settings-max-visits-text", 0, 0, 0},
    {"settings-budget-max-time", "help-settings-max-time-text", 1, 1, 0},
    {"settings-budget-wide-root-noise", "help-settings-wide-root-noise-text", 2, 0, 0},
}};

// These follow the two switches of the board table. Decimals are set for each value separately
// because one setting can need different precision at its ends: the report interval is written
// with one decimal for its default, two for its minimum and none for its maximum.
const std::array<StatedRange, 8> BOARD_RANGES{{
    {"settings-analysis-candidates-shown", "help-settings-candidates-text", 0, 0, 0},
    {"settings-analysis-low-visits", "help-settings-low-visits-text", 0, 0, 0},
    {"settings-analysis-play-visits", "help-settings-play-visits-text", 0, 0, 0},
    {"settings-analysis-candidate-min-opacity", "help-settings-candidate-min-opacity-text", 0, 0,
     0},
    {"settings-analysis-territory-shown", "help-settings-territory-shown-text", 2, 0, 0},
    {"settings-analysis-territory-strength", "help-settings-territory-strength-text", 0, 0, 0},
    {"settings-analysis-report-interval", "help-settings-report-text", 1, 2, 0},
    {"settings-analysis-autoplay-interval", "help-settings-autoplay-text", 0, 0, 0},
}};

// These follow the stop-when-settled switch in the same table. Only the defaults of the winrate
// and score rows carry a decimal; the limits are written as whole numbers.
const std::array<StatedRange, 6> SETTLE_RANGES{{
    {"settings-analysis-settle-winrate", "help-settings-settle-winrate-text", 1, 0, 0},
    {"settings-analysis-settle-score", "help-settings-settle-score-text", 1, 0, 0},
    {"settings-analysis-settle-seconds", "help-settings-settle-seconds-text", 0, 0, 0},
    {"settings-analysis-settle-visits", "help-settings-settle-visits-text", 0, 0, 0},
    {"settings-analysis-settle-max-seconds", "help-settings-settle-max-seconds-text", 0, 0, 0},
    {"settings-analysis-settle-max-visits", "help-settings-settle-max-visits-text", 0, 0, 0},
}};

// The floor row is absent because its value is a choice among class names and not a number.
// settings_analysis inserts it by position, so adding, removing or reordering entries here can
// change which rows it stands between.
const std::array<StatedRange, 3> FINDINGS_RANGES{{
    {"settings-findings-wanted", "help-settings-findings-wanted-text", 0, 0, 0},
    {"settings-findings-margin", "help-settings-findings-margin-text", 1, 0, 0},
    {"settings-findings-prior-rank", "help-settings-findings-prior-text", 0, 0, 0},
}};

// The limits come from the window's row and the default from the settings passed in, read through
// the row's own getter. The range itself contributes only the label and the decimals.
std::string range_sentence(const StatedRange& range, const settings::Settings& shipped) {
  const sw::NumberRow* row = sw::number_row(range.label);
  // A label without a number row gives a sentence with question marks in place of all three
  // values. The return also has to come before the lambda below, which reads through the pointer.
  if (row == nullptr) return setting_range_text("?", "?", "?");
  // The decimals differ from value to value while the unit is shared by the row. A row with no
  // unit, such as a bare count, returns the number alone and skips with_unit.
  const auto text = [&](double value, unsigned decimals) {
    std::string out = number(value, decimals);
    return row->unit.empty() ? out : with_unit(out, row->unit);
  };
  return setting_range_text(text(row->get(shipped), range.default_decimals),
                            text(row->min, range.min_decimals), text(row->max, range.max_decimals));
}

std::int64_t whole_percent(double factor) {
  const double scaled = factor * 100.0;
  // NaN has to be caught first: it compares false against both bounds below and would reach the
  // cast, where converting it is undefined behaviour.
  if (std::isnan(scaled)) return 0;
  constexpr auto LOW = std::numeric_limits<std::int64_t>::min();
  constexpr auto HIGH = std::numeric_limits<std::int64_t>::max();
  // Past ±2^63 a double no longer converts; the ends stand for everything beyond.
  if (scaled <= -9.2233720368547758e18) return LOW;
  // The bound is 2^63 written as a double, and it is excluded because the largest std::int64_t is
  // one less. Comparing with HIGH would come to the same, as HIGH itself rounds up to 2^63 when
  // converted to double.
  if (scaled >= 9.2233720368547758e18) return HIGH;
  // Rounding also absorbs binary error: 1.15 times 100 comes out slightly below 115, and a bare
  // cast would give 114. It cannot push a value past the bounds just checked, since doubles that
  // large are already whole.
  return static_cast<std::int64_t>(std::round(scaled));
}

// The preset is looked up by the colour as stored, and the result is an index into
// BACKGROUND_PRESETS. A colour that matches none falls through to the custom name, the same
// message settings_theme puts last in its list of choices, so a default named here is worded like
// the choice it refers to.
std::string background_name(const std::optional<std::string>& color) {
  if (const auto preset = sw::preset_of(color)) return plain(sw::BACKGROUND_PRESETS[*preset].label);
  return plain("settings-background-custom-color");
}

// The tables that mix switches, ranges and the floor choice are put together first as vectors,
// because their rows come from several sources. The blocks are then written in one list that moves
// them in.
HelpPage settings_analysis(const PageContext& ctx) {
  const settings::Settings shipped = settings_defaults();
  // A reference into the local copy, so shipped has to stay alive for as long as it is used.
  const settings::AnalysisSection& a = shipped.analysis;
  HelpPage p;
  p.lead = t("help-settings-analysis-lead");
  // The names are read from the window's own tab list, so a tab added or reordered there is
  // carried into the sentence below.
  std::vector<std::string> tabs;
  for (const sw::TabEntry& tab : sw::TABS) tabs.push_back(plain(tab.message));
  const std::vector<std::string> thresholds = sw::help_texts::threshold_texts(a.thresholds);

  // Switches come first and the number rows are appended after them. The second switch is stored
  // in the ui section, not with the analysis settings.
  std::vector<TableRow> board{
      option("settings-analysis-auto-load", "help-settings-auto-text", on_off(a.analyze_on_load)),
      option("settings-analysis-guess-advance", "help-settings-guess-text",
             on_off(shipped.ui.guess_auto_advance)),
  };
  for (const StatedRange& r : BOARD_RANGES) board.push_back(ranged(r, shipped));
  std::vector<TableRow> settle{option("settings-analysis-stop-settled", "help-settings-settle-text",
                                      on_off(a.stop_when_settled))};
  for (const StatedRange& r : SETTLE_RANGES) settle.push_back(ranged(r, shipped));
  // Starts with the three number rows alone; the next statement places the floor row among them.
  std::vector<TableRow> findings = ranged_rows(FINDINGS_RANGES, shipped);
  // The position counts from the first row, so 1 would put the floor after the wanted count and
  // before the margin. It must lie between 0 and the number of rows, or the iterator is invalid.
  // The choices stop at the largest class allowed as a floor, and the default is worded by
  // floor_text.
  findings.insert(findings.begin() + sw::FLOOR_ROW_AT,
                  option("settings-findings-floor", "help-settings-findings-floor-text",
                         setting_choices_text(sw::class_labels_upto(a, sw::largest_floor_class(a)),
                                              sw::floor_text(a))));

  // board, settle and findings are moved from inside this list, so they must not be read
  // afterwards. Figure numbers run on through the chapter: 0 and 1 here, 2 and 3 on the Theme
  // page, 4 on the Display page and 5 on the Shortcuts page.
  p.blocks = {
      heading("help-settings-window-heading"),
      paragraph(t("help-settings-window", {{"key", action_key_text(ctx, Action::ShowSettings)},
                                           {"tabs", i18n::render::list(tabs)},
                                           {"records", plain("settings-tab-records")}})),
      paragraph(t("help-settings-general", {{"general", text_of("settings-tab-general")},
                                            {"experience", text_of("settings-general-experience")},
                                            {"reports", text_of("settings-general-crash-reports")},
                                            {"statistics", text_of("settings-general-statistics")},
                                            {"page", text_of("help-title-feedback")}})),
      buttons({Action::ShowSettings}),
      paragraph(
          t("help-settings-window-restore", {{"button", text_of("settings-restore-defaults")}})),
      warning(t("help-settings-window-withheld")),
      heading("settings-analysis-heading"),
      paragraph(t("help-settings-scale")),
      figure(SETTINGS, 0),
      table({
          row(plain("settings-analysis-column-name"), t("help-settings-scale-name-text")),
          row(plain("settings-analysis-column-threshold"),
              t("help-settings-scale-threshold-text", {{"defaults", i18n::render::list(thresholds)},
                                                       {"min", number(sw::THRESHOLD_MIN, 0)},
                                                       {"max", number(sw::THRESHOLD_MAX, 0)}})),
          row(plain("settings-analysis-column-color"), t("help-settings-scale-color-text")),
      }),
      tip(t("help-settings-scale-tip")),
      heading("settings-budget-heading"),
      paragraph(t("help-settings-budget")),
      table(ranged_rows(BUDGET_RANGES, shipped)),
      heading("help-settings-board-heading"),
      table(std::move(board)),
      figure(SETTINGS, 1),
      heading("help-settings-settle-heading"),
      table(std::move(settle)),
      heading("settings-findings-heading"),
      paragraph(t("help-settings-findings")),
      table(std::move(findings)),
      heading("settings-analysis-saving-heading"),
      table({option("settings-analysis-save-maps", "help-settings-save-maps-text",
                    on_off(shipped.save.include_maps))}),
      see_also({34, 35, 25, 26, 14}),
  };
  return p;
}

// Defaults are stated in two ways. Backgrounds, opacity, tree lines, progress bar and switches are
// read from the shipped settings, so they follow a change there. Interface theme, board, stones
// and last-move mark name their default by message id, so those ids have to be kept in step with
// the shipped values by hand.
HelpPage settings_theme() {
  const settings::Settings shipped = settings_defaults();
  const settings::DisplaySection& d = shipped.display;
  HelpPage p;
  p.lead = t("help-settings-theme-lead");

  std::vector<std::string> backgrounds;
  for (const sw::BackgroundPreset& preset : sw::BACKGROUND_PRESETS)
    backgrounds.push_back(plain(preset.label));
  // Custom is not a preset, so it is added by hand after them. background_name can return it, and
  // the list should contain whatever that function may name as the default.
  backgrounds.push_back(plain("settings-background-custom-color"));
  // The label helpers take stored values as bytes and the choices appear in this order. The array
  // of four serves interface themes, stones, last-move marks and tree lines, and the array of six
  // serves boards. A value added to one of these settings is not listed until its array includes
  // it.
  const std::array<std::uint8_t, 4> four{0, 1, 2, 3};
  const std::array<std::uint8_t, 6> six{0, 1, 2, 3, 4, 5};
  // Held in a named variable because the label helper takes a span, and {&tree_style, 1} below
  // points at this byte for a list of one.
  const std::uint8_t tree_style = static_cast<std::uint8_t>(d.tree_line_style);
  const std::uint8_t bar_style = static_cast<std::uint8_t>(d.animation_style);
  // Takes the default as a message id and renders it, whereas setting_choices_text expects
  // finished text. Rows whose default is already a name call that function directly.
  const auto choices = [](const std::vector<std::string>& names, std::string_view default_id) {
    return setting_choices_text(names, plain(default_id));
  };
  // Unwraps the list of one that a label helper returns for a single value. The check is needed
  // because front() on an empty vector is undefined; with no label the default is an empty string.
  const auto one = [](std::vector<std::string> names) {
    return names.empty() ? std::string() : std::move(names.front());
  };

  // The panels row states only its default, as the background row just above it already lists the
  // choices. Panel opacity is stored as a factor and needs whole_percent, so 0.85 reads as 85
  // percent, while its two limits are percentages already and are only cast.
  p.blocks = {
      paragraph(
          t("help-settings-theme-preview", {{"tree", text_of("settings-theme-tree-lines")},
                                            {"bar", text_of("settings-theme-progress-bar")}})),
      buttons({Action::ShowSettings}),
      heading("help-settings-theme-interface-heading"),
      table({
          option("settings-interface-label", "help-settings-theme-interface-text",
                 choices(interface_theme_labels(four), "settings-theme-interface-blender-dark")),
          option("settings-interface-accent", "help-settings-theme-accent-text",
                 on_off(d.accent_color.has_value()),
                 {{"custom", text_of("settings-interface-accent-custom")}}),
          option("settings-interface-background", "help-settings-theme-background-text",
                 setting_choices_text(backgrounds, background_name(d.window_background.color)),
                 {{"tile", text_of("settings-tile")}}),
          option(
              "settings-interface-panels", "help-settings-theme-panels-text",
              t("help-settings-default", {{"default", background_name(d.panel_background.color)}})),
          option(
              "settings-interface-panel-opacity", "help-settings-theme-opacity-text",
              setting_range_text(percent_text(whole_percent(d.panel_background.opacity)),
                                 percent_text(static_cast<std::int64_t>(sw::OPACITY_PERCENT_MIN)),
                                 percent_text(static_cast<std::int64_t>(sw::OPACITY_PERCENT_MAX)))),
      }),
      heading("help-settings-theme-board-heading"),
      table({
          option("settings-theme-board", "help-settings-theme-board-text",
                 choices(board_theme_labels(six), "settings-theme-board-kaya"),
                 {{"tile", text_of("settings-tile")}}),
          option("settings-theme-stones", "help-settings-theme-stones-text",
                 choices(stone_theme_labels(four), "settings-theme-stone-worn")),
          option("settings-theme-last-move", "help-settings-theme-last-move-text",
                 choices(last_move_mark_labels(four), "settings-theme-last-move-ring")),
          option("settings-theme-tree-lines", "help-settings-theme-tree-text",
                 setting_choices_text(tree_line_style_labels(four),
                                      one(tree_line_style_labels({&tree_style, 1})))),
      }),
      figure(SETTINGS, 2),
      heading("help-settings-theme-progress-heading"),
      table({
          option("settings-theme-progress-bar", "help-settings-theme-progress-text",
                 setting_choices_text(activity_style_labels(sw::PROGRESS_STYLE_ORDER),
                                      one(activity_style_labels({&bar_style, 1})))),
          option("settings-theme-animations", "help-settings-theme-animations-text",
                 on_off(d.animations)),
          option("settings-theme-result-halos", "help-settings-theme-halos-text",
                 on_off(d.result_halos)),
      }),
      figure(SETTINGS, 3),
      see_also({10, 19, 41, 25}),
  };
  return p;
}

// Covers two tabs: the Display options fill the two tables, split so that the coordinates example
// and its figure follow the coordinates row directly, and the Records tab gets a heading and one
// paragraph at the end.
HelpPage settings_display() {
  const settings::Settings shipped = settings_defaults();
  const settings::DisplaySection& d = shipped.display;
  HelpPage p;
  p.lead = t("help-settings-display-lead");
  // The first coordinate value is left out because the language default is handed to the label
  // helper separately, by name. The list must hold at least one value for begin() + 1 to be valid.
  const std::vector<std::string> styles(sw::COORDINATE_VALUES.begin() + 1,
                                        sw::COORDINATE_VALUES.end());
  // Used both as a label in the list and as the stated default, so the two read word for word the
  // same.
  const std::string language_default = plain("settings-display-coordinates-default");
  const std::vector<std::string> coordinates =
      sw::help_texts::coordinate_style_labels(language_default, styles);
  // Sets the order in which the label sequences are listed. A new sequence has to be added here by
  // hand to appear among the choices.
  constexpr std::array<settings::LabelSequence, 5> SEQUENCES{
      settings::LabelSequence::Upper, settings::LabelSequence::Lower,
      settings::LabelSequence::Iroha, settings::LabelSequence::Hangul,
      settings::LabelSequence::Numbers};
  // Automatic has to stay first, because the renderer row states renderers.front() as the default.
  const std::vector<std::string> renderers{plain("settings-display-renderer-auto"),
                                           plain("settings-display-renderer-opengl"),
                                           plain("settings-display-renderer-gpu")};

  // Interface scale is a factor throughout, so the default, both limits and the step go through
  // whole_percent, unlike the opacity limits on the Theme page. The zoom commands are passed as
  // arguments, so the description names them as the interface does.
  p.blocks = {
      buttons({Action::ShowSettings}),
      table({
          option(
              "settings-display-language", "help-settings-display-language-text",
              t("help-settings-default", {{"default", plain("settings-display-language-system")}})),
          option("settings-display-coordinates", "help-settings-display-coordinates-text",
                 setting_choices_text(coordinates, language_default)),
      }),
      paragraph(t("help-settings-display-coordinates-example")),
      figure(SETTINGS, 4),
      table({
          option("settings-display-labels", "help-settings-display-labels-text",
                 setting_choices_text(sw::help_texts::label_sequence_labels(SEQUENCES),
                                      plain(sw::label_sequence_message(d.label_sequence)))),
          option("settings-display-scale", "help-settings-display-scale-text",
                 setting_range_text(percent_text(whole_percent(d.interface_scale)),
                                    percent_text(whole_percent(sw::SCALE_MIN)),
                                    percent_text(whole_percent(sw::SCALE_MAX))),
                 {{"zoom_in", action_location_text(Action::ZoomIn)},
                  {"zoom_out", action_name_text(Action::ZoomOut)},
                  {"actual_size", action_name_text(Action::ActualSize)},
                  {"step", percent_text(whole_percent(sw::SCALE_STEP))}}),
          option("settings-display-shapes", "help-settings-display-shapes-text",
                 on_off(d.shape_names),
                 {{"names", text_of("settings-display-shape-names")},
                  {"outlines", text_of("settings-display-shape-outlines")}}),
          option("settings-display-windows", "help-settings-display-windows-text",
                 on_off(d.separate_windows),
                 {{"checkbox", text_of("settings-display-separate-windows")}}),
          option("settings-display-renderer", "help-settings-display-renderer-text",
                 setting_choices_text(renderers, renderers.front()),
                 {{"auto", text_of("settings-display-renderer-auto")},
                  {"opengl", text_of("settings-display-renderer-opengl")},
                  {"gpu", text_of("settings-display-renderer-gpu")}}),
      }),
      heading("help-settings-records-heading"),
      paragraph(t("help-settings-records", {{"button", text_of("settings-records-claim")}})),
      see_also({11, 8, 80, 61}),
  };
  return p;
}

// The context is needed for a single argument, the key that opens the shortcuts window; the rest
// of the page does not depend on it.
HelpPage settings_keys(const PageContext& ctx) {
  HelpPage p;
  p.lead = t("help-settings-keys-lead");
  // Like option but without a closing sentence, since a column or a menu command has no default to
  // state. The args let one command's text name another, as the change row does with add.
  const auto menu_row = [](std::string_view label, std::string_view text,
                           std::initializer_list<i18n::Arg> args = {}) {
    return row(plain(label), t(text, args));
  };
  // Esc and Enter are written as fixed keys and not looked up from an action. Sharing the marked
  // text keeps the accept step, the tip and the typing paragraph alike.
  const std::string esc = key_marked("Esc");
  const std::string enter = key_marked("Enter");
  // Follows the order of use: choose a preset, read the table, search it, change a key, then the
  // menu commands. The three steps are one sequence of record, press and accept, so their order
  // carries meaning.
  p.blocks = {
      buttons({Action::ShowSettings, Action::ShowShortcuts}),
      paragraph(t("help-settings-keys-presets")),
      figure(SETTINGS, 5),
      heading("help-settings-keys-preset-heading"),
      table(preset_rows()),
      paragraph(
          t("help-settings-keys-preset-keep", {{"reset", text_of("settings-keys-reset-all")}})),
      heading("help-settings-keys-table-heading"),
      paragraph(t("help-settings-keys-table")),
      table({
          menu_row("settings-keys-column-command", "help-settings-keys-col-command-text"),
          menu_row("settings-keys-column-keybinding", "help-settings-keys-col-key-text"),
          menu_row("settings-keys-column-menu", "help-settings-keys-col-menu-text"),
          row(plain("settings-keys-column-source"),
              t("help-settings-keys-col-source-text",
                {{"preset", text_of("settings-keys-source-preset")},
                 {"user", text_of("settings-keys-source-user")}})),
      }),
      heading("help-settings-keys-search-heading"),
      bullets({
          t("help-settings-keys-search-words"),
          t("help-settings-keys-search-quoted"),
          t("help-settings-keys-search-source"),
      }),
      heading("help-settings-keys-change-heading"),
      steps({
          t("help-settings-keys-step-record", {{"change", text_of("settings-keys-change")}}),
          t("help-settings-keys-step-press"),
          t("help-settings-keys-step-accept",
            {{"accept", text_of("settings-keys-accept")}, {"enter", enter}, {"esc", esc}}),
      }),
      tip(t("help-settings-keys-enter-esc",
            {{"enter", enter}, {"esc", esc}, {"example", key_marked("Ctrl+Enter")}})),
      warning(t("help-settings-keys-conflict")),
      heading("help-settings-keys-menu-heading"),
      table({
          menu_row("settings-keys-change", "help-settings-keys-menu-change-text",
                   {{"add", text_of("settings-keys-add")}}),
          menu_row("settings-keys-add", "help-settings-keys-menu-add-text"),
          menu_row("settings-keys-remove", "help-settings-keys-menu-remove-text"),
          menu_row("settings-keys-reset", "help-settings-keys-menu-reset-text"),
          menu_row("settings-keys-copy-id", "help-settings-keys-menu-copy-text"),
          menu_row("settings-keys-show-same", "help-settings-keys-menu-same-text"),
      }),
      paragraph(t("help-settings-keys-typing", {{"esc", esc}})),
      paragraph(
          t("help-settings-keys-shortcuts", {{"window", action_name_text(Action::ShowShortcuts)},
                                             {"key", action_key_text(ctx, Action::ShowShortcuts)},
                                             {"customize", text_of("menu-shortcuts-customize")}})),
      see_also({77, 3, 67}),
  };
  return p;
}

}  // namespace tavro::help::pages
