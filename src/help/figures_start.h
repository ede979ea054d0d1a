#pragma once
// help/figures_start.h: the texts of the Getting-started chapter's figures (the window tour's
// steps and the captions the help search indexes for the chapter) and the board and navigation
// chapters' captions.
//
//   auto steps = help::examples::start::tour_steps();
//   auto shown = help::examples::start::tour_captions(steps);   // "Board — The position, …"
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "docking/tree.h"
#include "keymap/action.h"

namespace tavro::help::examples::start {

// One step of the window tour: the area it lights and the sentence on what the area shows.
struct TourStep {
  docking::Editor editor;
  std::string text;
};
// The tour's twelve steps, one area of the advanced layout each, in the interface language.
std::vector<TourStep> tour_steps();
// The area's title in the interface language.
std::string area_title(const docking::Editor& editor);
// What the figure shows under each step: the area's title, " \u2014 " and the sentence.
std::vector<std::string> tour_captions(const std::vector<TourStep>& steps);
// The captions of the chapter's figures the search indexes: the tour's steps joined by ": ",
// the three steps of the first review that name no key, the engine status labels.
std::vector<std::string> captions(std::uint8_t number);
// The engine status row's labels, in sample order.
std::vector<std::string> status_labels();

}  // namespace tavro::help::examples::start

namespace tavro::help::examples::board_figures {
// The captions of the board chapter's figures the search indexes.
std::vector<std::string> captions(std::uint8_t number);
// The steps of the wheel (3), the line preview (3), the letters (4) and the board menu (3); the
// seven labels of the candidate marker's anatomy in their numbered order.
std::vector<std::string> wheel_captions();
std::vector<std::string> line_captions();
std::vector<std::string> letters_captions();
std::vector<std::string> menu_captions();
std::vector<std::string> anatomy_texts();
}  // namespace tavro::help::examples::board_figures

namespace tavro::help::examples::navigate {
// How a caption writes a command's key: the reader's key in the figure, its name in the index.
using KeyRule = std::function<std::string(keymap::Action)>;
// The command's menu name.
std::string command_name(keymap::Action action);
// The seven steps of the stepping figure, the five of the remembered line, the eight of the
// tree keys.
std::vector<std::string> stepping_captions(const KeyRule& key);
std::vector<std::string> line_captions(const KeyRule& key);
std::vector<std::string> tree_captions(const KeyRule& key);
// The captions the search indexes: keys by the commands' names; the stepping figure's for a
// number of no figure.
std::vector<std::string> captions(std::uint8_t number);
}  // namespace tavro::help::examples::navigate
