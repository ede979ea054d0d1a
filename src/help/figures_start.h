#pragma once
// help/figures_start.h: the texts of the Getting-started chapter's figures (the window tour's
// steps and the captions the help search indexes for the chapter) and the board chapter's captions.
//
//   auto steps = help::examples::start::tour_steps();
//   auto shown = help::examples::start::tour_captions(steps);   // "Board — The position, …"
#include <cstdint>
#include <string>
#include <vector>

#include "docking/tree.h"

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
}  // namespace tavro::help::examples::board_figures
