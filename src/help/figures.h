#pragma once
// help/figures.h: what the pages and the search know of the example figures: their step
// captions, by chapter, and the lists of a look setting's choices the pages and captions name.
// The figures themselves are drawn by the example runtime (ui/help_examples).
//
//   std::vector<std::string> c = help::examples::figure_captions(FigureId{FigureChapter::Settings,
//   3}); std::vector<std::string> names = help::stone_theme_labels({0, 1, 2, 3});
//
// Every text is the interface language's; a message no language holds reads "[id]".

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/settings_form/backgrounds.h"
#include "help/page.h"
#include "i18n/args.h"

namespace tavro::help::examples {

// The figure's step captions in the interface language; empty for a figure without any.
std::vector<std::string> figure_captions(FigureId figure);

// The captions of one chapter's figure, by its number.
using CaptionsFn = std::vector<std::string> (*)(std::uint8_t number);
// The captions function of a chapter code (0 to 13; 7 as the analysis panels); null above 13.
CaptionsFn captions_of(std::uint8_t chapter);

// The one rule of every caption: the message with its arguments, "[id]" when none holds it.
std::string caption(std::string_view id, std::initializer_list<i18n::Arg> args = {});

// The caption of a panels chapter's "where it is" figure 0 to 19: the title of the panel kind it
// picks out (the four Foresight views 0 to 3, then board 4 and on); none above 19.
std::vector<std::string> panel_place_captions(std::uint8_t number);

namespace analysis_panels {
// The captions of the analysis panels' figures: the live figures 20 to 27, and the place figures
// 0 to 19, captioned with the panel's name.
std::vector<std::string> captions(std::uint8_t number);
}  // namespace analysis_panels

namespace record_panels {
// The captions of the record panels' figures: the place figures 0 to 19 with the panel's name,
// the live figures 20 to 27 with their buttons' and captions' texts.
std::vector<std::string> captions(std::uint8_t number);
// The tree gestures story's four step captions.
std::vector<std::string> tree_story_captions();
// The captions of the editing chapter's tree-edit figure: Promote to Main Line, Delete Branch,
// Delete Other Variations and Collapse, each with the menu row's name.
std::vector<std::string> tree_menu_captions();
}  // namespace record_panels

namespace settings {
// The captions of the Settings chapter's six figures; none for another number.
std::vector<std::string> captions(std::uint8_t number);
// The progress bar styles in the order the figure sets them out: the Theme tab's list.
inline constexpr const auto& ACTIVITY_ORDER = app::settings_form::PROGRESS_STYLE_ORDER;
}  // namespace settings

// What a step dot under an animated figure tells a screen reader: a button named after its step
// ("Step 3"), enabled, selected when it is the step shown.
struct StepDotInfo {
  std::string label;
  bool selected = false;
  bool enabled = true;
  bool operator==(const StepDotInfo&) const = default;
};
StepDotInfo step_dot_widget_info(bool current, std::size_t index);

}  // namespace tavro::help::examples

namespace tavro::help {

// The display names of choices by their index, in the order given (an index past the choices
// gives the first choice's name).
std::vector<std::string> interface_theme_labels(std::span<const std::uint8_t> themes);
std::vector<std::string> board_theme_labels(std::span<const std::uint8_t> looks);
std::vector<std::string> stone_theme_labels(std::span<const std::uint8_t> themes);
std::vector<std::string> last_move_mark_labels(std::span<const std::uint8_t> marks);
std::vector<std::string> tree_line_style_labels(std::span<const std::uint8_t> styles);
std::vector<std::string> activity_style_labels(std::span<const std::uint8_t> styles);
std::vector<std::string> coordinate_style_labels(std::span<const std::uint8_t> styles);

struct BackgroundPreset {
  std::string_view name;
  std::optional<std::string_view> color;  // none: the theme's own shade
};
inline constexpr std::array<BackgroundPreset, 6> BACKGROUND_PRESETS{{
    {"theme_shade", std::nullopt},
    {"black", "#000000"},
    {"charcoal", "#1e1e1e"},
    {"slate", "#2e3440"},
    {"light_gray", "#d8d8d8"},
    {"white", "#ffffff"},
}};
std::vector<std::string> background_preset_labels(std::span<const BackgroundPreset> presets);

}  // namespace tavro::help
