#pragma once
// help/figures_support.h: the texts of the help and feedback chapter's figures that the help
// search indexes: the shortcut presets' names, the typing story's words, the feedback window's
// titles and questions, and the captions under the translate and Logs copies.
//
//   auto texts = help::examples::support::captions(0);   // "KaTrain", "Sabaki", …, "in use"
#include <cstdint>
#include <string>
#include <vector>

namespace tavro::help::examples::support {

// The texts of the chapter's figure by its number; none for another number.
std::vector<std::string> captions(std::uint8_t number);

}  // namespace tavro::help::examples::support
