/*
 * Turns a figure's chapter and number into its list of step captions, and the indexes of look
 * choices into their display names. A caption request enters at figure_captions, which fetches the
 * chapter's function from the CAPTIONS table through captions_of and hands it the figure number;
 * that function picks the messages and fetches their text through caption. The label functions at
 * the end map indexes to message ids through fixed tables, and the settings and board chapters
 * call them for figures that show such choices. The tables are constant and each list is built
 * anew on every call, so there is no stored text to refresh.
 */
#include "help/figures.h"

#include "help/figures_analysis.h"
#include "help/figures_editing.h"
#include "help/figures_engine.h"
#include "help/figures_files.h"
#include "help/figures_review.h"
#include "help/figures_start.h"
#include "help/figures_support.h"
#include "help/layout_captions.h"
#include "i18n/localizer.h"

namespace tavro::help::examples {

namespace {

// Named once because two slots of the table below hold it, code 0 and code 7.
constexpr CaptionsFn ANALYSIS_PANELS = &analysis_panels::captions;

// Codes 0 to 13; 7 belongs to no chapter and answers as the analysis panels.
constexpr std::array<CaptionsFn, 14> CAPTIONS{
    ANALYSIS_PANELS,                   // analysis panels
    &record_panels::captions,          // record panels
    &start::captions,                  // start
    &board_figures::captions,          // board
    &navigate::captions,               // navigate
    &analysis::captions,               // analysis
    &review::captions,                 // review
    ANALYSIS_PANELS,                   // no chapter
    &editing::captions,                // editing
    &layout_figures::layout_captions,  // layout
    &files_figures::captions,          // files
    &settings::captions,               // settings
    &engine::captions,                 // engine
    &support::captions,                // support
};

// Gives one label per index, in the order given and with duplicates kept; an empty span gives an
// empty list. An index of N or more falls back to entry 0, so the lookup stays within the table:
// with the four stone themes, {1, 9} gives the worn name and then the flat one. The table must
// hold at least one id for that fallback to exist.
template <std::size_t N>
std::vector<std::string> labels_of(const std::array<std::string_view, N>& ids,
                                   std::span<const std::uint8_t> indexes) {
  std::vector<std::string> out;
  out.reserve(indexes.size());
  for (std::uint8_t i : indexes) out.push_back(caption(ids[i < N ? i : 0]));
  return out;
}

// In this table and the ones below, an entry's position is the index callers pass. Moving an entry
// changes the name an index stands for, and entry 0 also answers for indexes past the end.
constexpr std::array<std::string_view, 4> INTERFACE_THEMES{
    "settings-theme-interface-blender-dark", "settings-theme-interface-midnight",
    "settings-theme-interface-light", "settings-theme-interface-high-contrast"};
constexpr std::array<std::string_view, 6> BOARD_LOOKS{
    "settings-theme-board-kaya",  "settings-theme-board-light-wood", "settings-theme-board-walnut",
    "settings-theme-board-slate", "settings-theme-board-paper",      "settings-theme-board-night"};
constexpr std::array<std::string_view, 4> STONE_THEMES{
    "settings-theme-stone-flat", "settings-theme-stone-worn", "settings-theme-stone-glossy",
    "settings-theme-stone-night"};
constexpr std::array<std::string_view, 4> LAST_MOVE_MARKS{
    "settings-theme-last-move-ring", "settings-theme-last-move-corner-flag",
    "settings-theme-last-move-number", "settings-theme-last-move-none"};
constexpr std::array<std::string_view, 4> TREE_LINES{
    "settings-theme-tree-line-curved", "settings-theme-tree-line-manhattan",
    "settings-theme-tree-line-straight", "settings-theme-tree-line-angled"};
// Ordered by style index, not by display order: the settings figure passes ACTIVITY_ORDER to pick
// the sequence in which these names appear.
constexpr std::array<std::string_view, 10> ACTIVITY_STYLES{
    "board-activity-rainbow",    "board-activity-blue-wave",  "board-activity-solid-blue",
    "board-activity-blue-pulse", "board-activity-solid-gray", "board-activity-solid-green",
    "board-activity-gray-wave",  "board-activity-gray-pulse", "board-activity-green-wave",
    "board-activity-green-pulse"};
constexpr std::array<std::string_view, 3> COORDINATE_STYLES{"settings-display-coordinates-gtp",
                                                            "settings-display-coordinates-from-top",
                                                            "settings-display-coordinates-kanji"};
// Runs parallel to BACKGROUND_PRESETS in the header: a preset found at position 3 there ("slate")
// takes its label from position 3 here. A preset added, removed or moved in one table needs the
// same change in the other.
constexpr std::array<std::string_view, 6> BACKGROUND_PRESET_LABELS{
    "settings-background-preset-theme-shade", "settings-background-preset-black",
    "settings-background-preset-charcoal",    "settings-background-preset-slate",
    "settings-background-preset-light-gray",  "settings-background-preset-white"};

}  // namespace

std::string caption(std::string_view id, std::initializer_list<i18n::Arg> args) {
  return i18n::tr(id, args);
}

// The bound comes from the table's own size, 14, so code 14 is the first to give null. Callers
// must test the result before calling it.
CaptionsFn captions_of(std::uint8_t chapter) {
  return chapter < CAPTIONS.size() ? CAPTIONS[chapter] : nullptr;
}

// The chapter's numeric value is the slot in CAPTIONS, so the table has to keep the order of the
// chapter codes. A code without a slot gives an empty list, the same answer as a figure without
// captions.
std::vector<std::string> figure_captions(FigureId figure) {
  const CaptionsFn fn = captions_of(static_cast<std::uint8_t>(figure.chapter));
  return fn == nullptr ? std::vector<std::string>{} : fn(figure.number);
}

namespace analysis_panels {

// Numbers below 20 go to panel_place_captions, and the switch sees only the rest. 22 has no case,
// so like the numbers above 27 it gives an empty list.
std::vector<std::string> captions(std::uint8_t number) {
  if (number < 20) return panel_place_captions(number);
  switch (number) {
    case 20:
      return {caption("help-panels-board-figure")};
    case 21:
      return {caption("help-panels-board-story-click"), caption("help-panels-board-story-wheel"),
              caption("help-panels-board-story-middle"), caption("help-panels-board-story-shift")};
    case 23:
      return {caption("help-panels-candidates-figure")};
    case 24:
      return {caption("help-panels-chart-figure")};
    case 25:
      return {caption("help-panels-chart-story-click"), caption("help-panels-chart-story-drag"),
              caption("help-panels-chart-story-zoom"), caption("help-panels-chart-story-whole"),
              caption("help-panels-chart-story-strip")};
    case 26:
      return {caption("help-panels-graph-figure")};
    case 27:
      return {caption("help-panels-summary-figure")};
    default:
      return {};
  }
}

}  // namespace analysis_panels

namespace settings {

std::vector<std::string> captions(std::uint8_t number) {
  switch (number) {
    case 0:
      return {caption("help-settings-scale-axis")};
    case 1:
      return {caption("help-settings-territory-hint"), caption("help-settings-territory-yours"),
              caption("help-settings-territory-sliders")};
    case 2: {
      // Indexes into TREE_LINES, so the figure names its lines curved, manhattan, straight and
      // angled, in that order.
      static constexpr std::array<std::uint8_t, 4> STYLES{0, 1, 2, 3};
      return help::tree_line_style_labels(STYLES);
    }
    case 3:
      // Both the order and the number of labels come from the settings form's own list, so a
      // change there reaches this figure without an edit here. A style index of 10 or more in that
      // list would read as the first style's name until ACTIVITY_STYLES has an entry for it.
      return help::activity_style_labels(ACTIVITY_ORDER);
    case 4: {
      static constexpr std::array<std::uint8_t, 3> STYLES{0, 1, 2};
      return help::coordinate_style_labels(STYLES);
    }
    case 5:
      return {caption("help-settings-keys-table-note")};
    default:
      return {};
  }
}

}  // namespace settings

// The index counts from 0 while the label counts from 1: index 2 is announced with number 3. The
// current flag becomes the selected state, and the dot is enabled whether or not it is current.
StepDotInfo step_dot_widget_info(bool current, std::size_t index) {
  return StepDotInfo{i18n::tr("help-example-step", {{"number", index + 1}}), current, true};
}

}  // namespace tavro::help::examples

namespace tavro::help {

using examples::caption;

std::vector<std::string> interface_theme_labels(std::span<const std::uint8_t> themes) {
  return examples::labels_of(examples::INTERFACE_THEMES, themes);
}
std::vector<std::string> board_theme_labels(std::span<const std::uint8_t> looks) {
  return examples::labels_of(examples::BOARD_LOOKS, looks);
}
std::vector<std::string> stone_theme_labels(std::span<const std::uint8_t> themes) {
  return examples::labels_of(examples::STONE_THEMES, themes);
}
std::vector<std::string> last_move_mark_labels(std::span<const std::uint8_t> marks) {
  return examples::labels_of(examples::LAST_MOVE_MARKS, marks);
}
std::vector<std::string> tree_line_style_labels(std::span<const std::uint8_t> styles) {
  return examples::labels_of(examples::TREE_LINES, styles);
}
std::vector<std::string> activity_style_labels(std::span<const std::uint8_t> styles) {
  return examples::labels_of(examples::ACTIVITY_STYLES, styles);
}
std::vector<std::string> coordinate_style_labels(std::span<const std::uint8_t> styles) {
  return examples::labels_of(examples::COORDINATE_STYLES, styles);
}

// Matches each preset by name alone; its color plays no part, so a "slate" with another color
// still gets the slate label. The result has one label per preset given, in the same order.
std::vector<std::string> background_preset_labels(std::span<const BackgroundPreset> presets) {
  std::vector<std::string> out;
  out.reserve(presets.size());
  for (const BackgroundPreset& p : presets) {
    // Linear search that ends at the first equal name: "charcoal" stops at 2. An unknown name runs
    // to the table's size, 6, which marks it as not found.
    std::size_t i = 0;
    while (i < BACKGROUND_PRESETS.size() && BACKGROUND_PRESETS[i].name != p.name) ++i;
    // The not-found position would read past the label table, so it is turned into 0 and an
    // unknown preset is labelled as the theme's shade.
    out.push_back(
        caption(examples::BACKGROUND_PRESET_LABELS[i < BACKGROUND_PRESETS.size() ? i : 0]));
  }
  return out;
}

}  // namespace tavro::help
