#pragma once
// help/figures_editing.h: the step captions of the editing chapter's figures, one list a figure,
// in the interface language; the length of a list is the figure's number of steps.
//
//   std::vector<std::string> steps = help::examples::editing::captions(0);   // five steps
#include <cstdint>
#include <string>
#include <vector>

namespace tavro::help::examples::editing {

std::vector<std::string> play_captions();
std::vector<std::string> setup_captions();
std::vector<std::string> marks_captions();
std::vector<std::string> drawings_captions();
std::vector<std::string> move_captions();
std::vector<std::string> tree_captions();
std::vector<std::string> comment_captions();
std::vector<std::string> undo_captions();
// The captions of figure `number` (0 to 9): the steps of an animated figure, the one hint line
// of the count (5) and game information (8) figures; none for another number.
std::vector<std::string> captions(std::uint8_t number);

}  // namespace tavro::help::examples::editing
