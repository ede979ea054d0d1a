#pragma once
// ui/help_examples/support/typing.h: the keys-while-typing story: a Comment box takes the
// keyboard and a remark is typed into it; a plain letter goes into the box instead of running its
// command, a chord and a function key still run theirs, and after Esc the letter runs its command
// again. The keys are found in the reader's own bindings every frame.
//
//   auto steps = support::typing_steps(support::typing_command_groups(), keymap.bindings, mac);
//   support::typing_figure(region, region.key("typing"), support::typing_captions(steps), steps);
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "keymap/action.h"
#include "keymap/keymap.h"
#include "ui/help_examples/figure.h"

namespace tavro::ui::help_examples::support {

enum class TypingKind : std::uint8_t { Letter = 0, Chord = 1, FunctionKey = 2, Escape = 3 };

struct FoundKey {
  std::string text;  // as the platform writes it ("Ctrl+S")
  keymap::Action action = keymap::Action::StepForward;
  keymap::Key key = keymap::Key::Escape;
  bool operator==(const FoundKey&) const = default;
};
struct TypingStep {
  TypingKind kind = TypingKind::Letter;
  FoundKey found;
  bool operator==(const TypingStep&) const = default;
};

// The commands the finders walk, in the help's group order (menus, then the other groups).
std::vector<keymap::Action> typing_command_walk();

// The finders: the first binding of the walk (preferred commands first) that passes the test.
std::optional<FoundKey> find_letter_key(std::span<const keymap::Action> walk,
                                        std::span<const keymap::KeyBinding> bindings, bool mac);
std::optional<FoundKey> find_plain_key(std::span<const keymap::Action> walk,
                                       std::span<const keymap::KeyBinding> bindings, bool mac);
std::optional<FoundKey> find_chord_key(std::span<const keymap::Action> walk,
                                       std::span<const keymap::KeyBinding> bindings, bool mac);
std::optional<FoundKey> find_function_key(std::span<const keymap::Action> walk,
                                          std::span<const keymap::KeyBinding> bindings, bool mac);

// Letter (or a plain key), chord, function key and Esc, each only when found; Esc only after a
// letter.
std::vector<TypingStep> typing_steps(std::span<const keymap::Action> walk,
                                     std::span<const keymap::KeyBinding> bindings, bool mac);
std::vector<std::string> typing_captions(std::span<const TypingStep> steps);

// What the story shows at step s and fraction f: how much of the remark is typed, whether the
// box has the keyboard, and the commands run so far with their strength (0 to 1).
struct TypingMoment {
  std::size_t typed = 0;  // characters of the remark
  bool letter_landed = false;
  bool focused = false;
  std::vector<std::pair<keymap::Action, float>> ran;
};
TypingMoment typing_moment(std::span<const TypingStep> steps, std::size_t step, float f,
                           std::size_t remark_length);

// The story, 190 high, then its player row; nothing at all for no steps.
void typing_figure(Region& region, toolkit::Id clock_id, std::span<const std::string> captions,
                   std::span<const TypingStep> steps);

}  // namespace tavro::ui::help_examples::support
