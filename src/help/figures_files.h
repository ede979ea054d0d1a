#pragma once
// help/figures_files.h: the captions of the Files chapter's figures, in the interface language:
// the steps of the opening-a-game and servers animations, and the texts the help search finds
// each figure by.
//
//   std::vector<std::string> shown = help::examples::files_figures::open_captions(context);
//   std::vector<std::string> found = help::examples::files_figures::captions(3);

#include <cstdint>
#include <string>
#include <vector>

#include "help/page.h"

namespace tavro::help::examples::files_figures {

// The six steps of the opening animation; keys as the user's bindings name them, or the
// commands' menu places when unbound, without markup.
std::vector<std::string> open_captions(const PageContext& context);
// The six steps of the servers animation.
std::vector<std::string> servers_captions();
// What the help search indexes for a figure of the chapter.
std::vector<std::string> captions(std::uint8_t number);

}  // namespace tavro::help::examples::files_figures
