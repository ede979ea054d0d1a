// The panels chapter's figure captions: the "where it is" pictures' panel names and the record
// panels' live figures.
#include "docking/tree.h"
#include "help/figures.h"
#include "help/figures_start.h"

namespace tavro::help::examples {

// Numbers 0 to 3 are cast straight to a GraphKind, and 4 to 19 to an EditorKind after taking off
// 4: figure 4 is editor kind 0 and figure 19 is kind 15. The numeric values of both enums
// therefore decide which panel a figure names, and reordering either one would change the captions
// without a compile error.
std::vector<std::string> panel_place_captions(std::uint8_t number) {
  if (number < 4)
    return {start::area_title(docking::Editor::graph_of(static_cast<docking::GraphKind>(number)))};
  // Must stay ahead of the cast below, which does not check its range itself.
  if (number > 19) return {};
  return {start::area_title(docking::Editor::of(static_cast<docking::EditorKind>(number - 4)))};
}

namespace record_panels {

std::vector<std::string> tree_story_captions() {
  return {caption("help-panels-tree-story-drag"), caption("help-panels-tree-story-variation"),
          caption("help-panels-tree-story-menu"), caption("help-panels-tree-story-collapsed")};
}

std::vector<std::string> tree_menu_captions() {
  // Resolves two messages: the menu row's own text first, then the caption that quotes it as its
  // item. The row's wording thus lives in one message only.
  const auto item = [](std::string_view caption_id, std::string_view row) {
    return caption(caption_id, {{"item", caption(row)}});
  };
  return {item("help-editing-fig-tree-promote", "board-tree-promote"),
          item("help-editing-fig-tree-delete", "board-tree-delete-branch"),
          item("help-editing-fig-tree-prune", "board-tree-prune-siblings"),
          item("help-editing-fig-tree-collapse", "board-tree-collapse")};
}

std::vector<std::string> captions(std::uint8_t number) {
  // The place pictures are handed on before the switch, so its cases can start at 20 and its
  // default is reached only by numbers above 27.
  if (number < 20) return panel_place_captions(number);
  switch (number) {
    case 20:
      return {caption("help-panels-tree-reset"), caption("help-panels-tree-live-caption")};
    case 21:
      return tree_story_captions();
    case 22:
      return {caption("help-panels-comment-live-caption")};
    case 23:
      return {caption("help-panels-tools-live-caption"), caption("help-panels-tools-in-hand")};
    case 24:
      return {caption("help-panels-properties-root"), caption("help-panels-properties-move"),
              caption("help-panels-properties-live-caption")};
    case 25:
      return {caption("help-panels-game-info-live-caption")};
    case 26:
      return {caption("help-panels-engine-stats-live-caption")};
    case 27:
      return {caption("help-panels-move-controls-live-caption")};
    default:
      return {};
  }
}

}  // namespace record_panels
}  // namespace tavro::help::examples
