#pragma once
// help/walk.h: the captions of the findings-walk figure on the page about jumping to findings.
//
//   std::vector<std::string> captions{i18n::tr("help-navigate-walk-intro")};
//   help::walk_step_captions(steps, ctx, landing, captions);   // one caption a step, in order
//
// A step that presses Next Move says which move it steps onto, with the key as plain text (a
// caption is drawn without markup); a step that presses a findings command is captioned by the
// figure itself, which knows the sample game's review.

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "help/page.h"
#include "keymap/action.h"

namespace tavro::help {

// One step of the walk: the command it presses and the move number the board lands on.
struct WalkStep {
  keymap::Action action = keymap::Action::NextMistake;
  std::uint64_t at = 0;
};

// The caption of a step that presses a findings command, given the command and where it lands.
using LandingCaption = std::function<std::string(keymap::Action action, std::uint64_t at)>;

// The plain key text of the command's first record; its menu name when that record has no chord
// or there is none.
std::string first_key_plain(const PageContext& context, keymap::Action action);

// Appends one caption per step to `captions`, in step order; nothing for no steps.
void walk_step_captions(std::span<const WalkStep> steps, const PageContext& context,
                        const LandingCaption& landing, std::vector<std::string>& captions);

}  // namespace tavro::help
