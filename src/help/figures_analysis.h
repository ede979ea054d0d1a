#pragma once
// help/figures_analysis.h: the step captions of the analysis chapter's figures, for the figures
// (which draw them under the player) and for the search (which indexes them), and the texts of
// the chapter's still figures: the engine status labels and the failure message.
//
//   std::vector<std::string> c = analysis::captions(0);   // the four steps of the first figure
//
// Every text is the interface language's; a message no language holds reads "[id]".
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "keymap/action.h"

namespace tavro::help::examples::analysis {

std::vector<std::string> spread_captions();
// The modes figure's steps: the command each step clicks and its caption.
std::vector<std::pair<keymap::Action, std::string>> modes_steps();
std::vector<std::string> step_captions(
    const std::vector<std::pair<keymap::Action, std::string>>& steps);
// The whole-game and verify figures: four steps with the key that starts them, or (no key, for
// the search) the three that name none.
std::vector<std::string> sweep_captions(const std::optional<std::string>& key);
std::vector<std::string> verify_captions(const std::optional<std::string>& key);
std::vector<std::string> regions_captions();
std::vector<std::string> guess_captions();

// The turning-and-flipping figure's steps: the caption, the fixed key (never the user's binding:
// these keys are fixed while the Move tool acts on a region) and the change (0 R, 1 H, 2 V, 3 D,
// 4 I).
struct RegionKeyStep {
  std::string caption;
  std::string key;
  std::uint8_t kind = 0;
};
std::vector<RegionKeyStep> regions_steps();

// The labels of the ten engine status examples; none for the ready one.
std::vector<std::optional<std::string>> status_example_labels();
// The failure popover's message: "wizard-banner-failed" around the sample reason.
std::string status_failure_message();
std::vector<std::string> status_failure_output();

// The captions of figure `number`, for the search.
std::vector<std::string> captions(std::uint8_t number);

}  // namespace tavro::help::examples::analysis
