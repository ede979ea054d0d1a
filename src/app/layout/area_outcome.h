#pragma once
// app/layout/area_outcome.h: what one frame of one area asks of the layout, the settings and the
// commands, which the layout room carries out (Layout::apply_area_outcome, layout.h).
//
// An area's body and its menus never change the layout, the settings or the document while they
// draw: they fill an AreaOutcome, which the dock hands the App right after the area is drawn
// (`layout::ApplyAreaOutcome`). Every field starts unset; an unset field changes nothing.
// Several writers fill one record through `merge`: the earlier writer wins, the flags are
// combined, the queued commands appended.
//
// Not here: what the dock keeps of an outcome itself (the previews a menu row asks for, the
// picture dialog a board's Choose file opens): ui/dock/area_apply.h.
//
//   AreaOutcome out;
//   out.chosen_editor = docking::Editor::of(docking::EditorKind::chart);
//   out.merge(std::move(board_frame_actions));
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "docking/popout.h"
#include "docking/tree.h"
#include "docking/view_options.h"
#include "keymap/action.h"
#include "settings/settings.h"

namespace tavro::app::layout {

// The area's own background: left as it is, cleared (back to the panel background), or a new one.
struct BackgroundCleared {
  friend bool operator==(const BackgroundCleared&, const BackgroundCleared&) = default;
};
using AreaBackgroundChange = std::variant<std::monostate, BackgroundCleared, docking::Background>;

// The tree's two colour switches, each only when the tree reported it.
struct TreeOptionsChange {
  std::optional<bool> good_colors;
  std::optional<bool> mistake_colors;
  [[nodiscard]] bool empty() const { return !good_colors && !mistake_colors; }
  friend bool operator==(const TreeOptionsChange&, const TreeOptionsChange&) = default;
};

struct AreaOutcome {
  std::vector<keymap::Action> actions;  // commands to run for this area, in order
  std::optional<docking::Background> board_background;
  std::optional<docking::Background> background_preview;
  AreaBackgroundChange area_background;
  std::optional<docking::BoardView> board_view;
  std::optional<docking::ForceView> force_view;
  std::optional<docking::ChartView> chart_view;
  TreeOptionsChange tree_options;
  std::optional<docking::CandidatesOptions> candidates_options;
  std::optional<docking::MovesOptions> moves_options;
  std::optional<docking::TreeOrientation> tree_orientation;
  std::optional<std::uint8_t> stone_theme;     // 0 flat, 1 worn, 2 glossy, 3 night
  std::optional<std::uint8_t> last_move_mark;  // 0 ring, 1 corner_flag, 2 number, 3 none
  std::optional<std::uint8_t> board_theme;     // 0 kaya ... 5 night
  std::optional<docking::Editor> chosen_editor;
  std::optional<docking::Editor> hovered_editor;
  bool pick_area_background_image = false;
  bool pick_board_image = false;
  bool open_help = false;
  std::optional<std::string> picked_area_image;
  std::optional<std::string> picked_board_image;
  // Candidate Text: the figure (a TextField value) chosen for a slot (0 Line 1 ... 6 Bottom Right).
  std::optional<std::pair<std::uint8_t, std::uint8_t>> candidate_slot;

  // Takes what `source` set where this record has nothing yet; flags OR, actions appended.
  void merge(AreaOutcome source);
  // Whether nothing at all is asked for.
  [[nodiscard]] bool empty() const;
  friend bool operator==(const AreaOutcome&, const AreaOutcome&) = default;
};

// The settings' names of the three board-look fields ("flat", "corner_flag", "light_wood"...);
// empty for a value out of range.
std::string_view stone_theme_name(std::uint8_t value);
std::string_view last_move_mark_name(std::uint8_t value);
std::string_view board_theme_name(std::uint8_t value);

// Two kinds differ for a preview when their kinds differ, or both are graphs of other layouts.
bool kinds_differ(const docking::Editor& a, const docking::Editor& b);

// A settings background as the layouts keep it (the image as a plain path).
[[nodiscard]] docking::Background to_docking_background(const settings::Background& b);

// The help page of an editor kind ("help-title-panel-board"; coach and blank: "help-title-areas").
std::string_view help_page(const docking::Editor& editor);

}  // namespace tavro::app::layout
