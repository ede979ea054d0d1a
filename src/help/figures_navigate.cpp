// The navigation chapter's figure captions: the steps of its walks, with the key of each command
// written by a rule the caller gives (the reader's key in the figure, the command's name in the
// search's index).
#include "help/figures.h"
#include "help/figures_start.h"
#include "i18n/localizer.h"

namespace tavro::help::examples::navigate {

// Only the action goes in, no bindings, so this rule can serve the index, where no reader's keys
// are at hand.
std::string command_name(keymap::Action action) { return keymap::label(action).name; }

// The rule is called once for each step that names a command, in step order. The wheel step names
// none, so a rule cannot change it.
std::vector<std::string> stepping_captions(const KeyRule& key) {
  using keymap::Action;
  return {caption("help-navigate-step-next", {{"key", key(Action::StepForward)}}),
          caption("help-navigate-step-prev", {{"key", key(Action::StepBack)}}),
          caption("help-navigate-step-forward10", {{"key", key(Action::StepForward10)}}),
          caption("help-navigate-step-back10", {{"key", key(Action::StepBack10)}}),
          caption("help-navigate-step-end", {{"key", key(Action::GoEnd)}}),
          caption("help-navigate-step-start", {{"key", key(Action::GoStart)}}),
          caption("help-navigate-step-wheel")};
}

std::vector<std::string> line_captions(const KeyRule& key) {
  using keymap::Action;
  // Looked up once because the first and the last step both name this title and must agree.
  const std::string title = i18n::tr("help-demo-title-better");
  return {caption("help-navigate-line-start", {{"title", title}}),
          caption("help-navigate-line-back", {{"key", key(Action::StepBack)}}),
          caption("help-navigate-line-forward", {{"key", key(Action::StepForward)}}),
          caption("help-navigate-line-home", {{"key", key(Action::GoStart)}}),
          caption("help-navigate-line-end", {{"key", key(Action::GoEnd)}, {"title", title}})};
}

// Every step after the first depends on the rule; the first only introduces the demo game by its
// title.
std::vector<std::string> tree_captions(const KeyRule& key) {
  using keymap::Action;
  return {caption("help-navigate-tree-intro", {{"title", i18n::tr("help-demo-title-better")}}),
          caption("help-navigate-tree-next-variation", {{"key", key(Action::NextSibling)}}),
          caption("help-navigate-tree-prev-variation", {{"key", key(Action::PrevSibling)}}),
          caption("help-navigate-tree-down", {{"key", key(Action::TreeDown)}}),
          caption("help-navigate-tree-up", {{"key", key(Action::TreeUp)}}),
          caption("help-navigate-tree-main", {{"key", key(Action::ReturnToMainLine)}}),
          caption("help-navigate-tree-prev-fork", {{"key", key(Action::PrevFork)}}),
          caption("help-navigate-tree-next-comment", {{"key", key(Action::NextComment)}})};
}

std::vector<std::string> captions(std::uint8_t number) {
  // Wraps the free function in the std::function type that the builders take. The figure passes a
  // rule of its own to the same builders, so a step added to one of them reaches both the figure
  // and the index.
  const KeyRule name = &command_name;
  switch (number) {
    case 1:
      return line_captions(name);
    case 2:
      return tree_captions(name);
    case 3:
      return {caption("help-navigate-try-caption")};
    case 4:
      return {caption("help-navigate-walk-intro")};
    case 5:
      return {caption("help-navigate-autoplay-stop"), caption("help-navigate-autoplay-end")};
    case 6:
      return {caption("help-navigate-find-caption")};
    // Number 0 comes here together with everything above 6, so the result is never empty. A new
    // figure without a case of its own would be found by the stepping captions.
    default:
      return stepping_captions(name);
  }
}

}  // namespace tavro::help::examples::navigate
