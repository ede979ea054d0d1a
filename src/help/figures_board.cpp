// The board chapter's figure captions, as the help search indexes them.
#include "help/figures.h"
#include "help/figures_start.h"
#include "keymap/action.h"

namespace tavro::help::examples::board_figures {

// Only the last step takes an argument: the key name is passed in as the fixed text "Shift", not
// looked up in the keymap.
std::vector<std::string> wheel_captions() {
  return {caption("help-board-steps-wheel"), caption("help-board-steps-back"),
          caption("help-board-steps-shift", {{"key", "Shift"}})};
}

std::vector<std::string> line_captions() {
  return {caption("help-board-line-rest"), caption("help-board-line-middle"),
          caption("help-board-line-added")};
}

std::vector<std::string> letters_captions() {
  return {caption("help-board-letters-shown"), caption("help-board-letters-click"),
          caption("help-board-letters-followed"), caption("help-board-letters-marker-caption")};
}

std::vector<std::string> menu_captions() {
  return {caption("help-board-menu-candidate"), caption("help-board-menu-layer"),
          caption("help-board-menu-stone")};
}

// Seven texts, one for each thing the figure points out; captions returns them unchanged for
// figure 2.
std::vector<std::string> anatomy_texts() {
  return {caption("help-board-anatomy-best"),   caption("help-board-anatomy-figure"),
          caption("help-board-anatomy-visits"), caption("help-board-anatomy-other"),
          caption("help-board-anatomy-next"),   caption("help-board-anatomy-low"),
          caption("help-board-anatomy-halo")};
}

// Figures 0, 5, 6 and 7 share one caption. The cases do not stand in number order, so look for an
// existing case before adding a number; one without a case gives an empty list.
std::vector<std::string> captions(std::uint8_t number) {
  switch (number) {
    case 0:
    case 5:
    case 6:
    case 7:
      return {caption("help-board-fig-move")};
    case 1:
      return wheel_captions();
    case 2:
      return anatomy_texts();
    case 3:
      return {caption("board-menu-candidate-text")};
    case 4:
      return line_captions();
    case 8:
      return letters_captions();
    case 10:
      return menu_captions();
    case 9: {
      std::vector<std::string> out;
      // Names the five display toggles in this order, taking each name from the keymap so that the
      // caption matches the command's own label.
      for (const keymap::Action a :
           {keymap::Action::ToggleCandidates, keymap::Action::ToggleOwnership,
            keymap::Action::TogglePolicy, keymap::Action::ToggleEvalDots,
            keymap::Action::ToggleDeathMarks})
        out.push_back(keymap::label(a).name);
      return out;
    }
    case 11: {
      // Lists all six board looks by index, 0 for kaya to 5 for night. A new look needs its id in
      // BOARD_LOOKS as well as its index here: an index past that table repeats the first name.
      // The stone themes and last-move marks below follow the same rule with four entries each.
      static constexpr std::array<std::uint8_t, 6> LOOKS{0, 1, 2, 3, 4, 5};
      return help::board_theme_labels(LOOKS);
    }
    case 12: {
      static constexpr std::array<std::uint8_t, 4> THEMES{0, 1, 2, 3};
      return help::stone_theme_labels(THEMES);
    }
    case 13: {
      static constexpr std::array<std::uint8_t, 4> MARKS{0, 1, 2, 3};
      return help::last_move_mark_labels(MARKS);
    }
    default:
      return {};
  }
}

}  // namespace tavro::help::examples::board_figures
