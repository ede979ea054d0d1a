// The board chapter's figure captions, as the help search indexes them.
#include "help/figures.h"
#include "help/figures_start.h"
#include "keymap/action.h"

namespace tavro::help::examples::board_figures {

std::vector<std::string> captions(std::uint8_t number) {
  switch (number) {
    case 0:
    case 5:
    case 6:
    case 7:
      return {caption("help-board-fig-move")};
    case 3:
      return {caption("board-menu-candidate-text")};
    case 9: {
      std::vector<std::string> out;
      for (const keymap::Action a :
           {keymap::Action::ToggleCandidates, keymap::Action::ToggleOwnership,
            keymap::Action::TogglePolicy, keymap::Action::ToggleEvalDots,
            keymap::Action::ToggleDeathMarks})
        out.push_back(keymap::label(a).name);
      return out;
    }
    case 11: {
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
    default:  // the animations and the anatomy figure, until they are drawn
      return {};
  }
}

}  // namespace tavro::help::examples::board_figures
