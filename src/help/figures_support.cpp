/*
 * Picks the search texts of a help and feedback figure by its number. Figure 0 is put together in
 * a loop over the shortcut presets, while the others are fixed lists of messages.
 */
#include "help/figures_support.h"

#include "help/figures.h"
#include "keymap/keymap.h"

namespace tavro::help::examples::support {

std::vector<std::string> captions(std::uint8_t number) {
  switch (number) {
    case 0: {
      std::vector<std::string> out;
      // Walks the keymap's own list of presets, so one added there is indexed without a change
      // here.
      for (keymap::KeymapPreset p : keymap::ALL_PRESETS) out.emplace_back(keymap::preset_name(p));
      out.push_back(caption("help-support-fig-in-use"));
      return out;
    }
    case 1:
      return {caption("help-support-fig-typing-text"), caption("help-support-fig-typing-ran")};
    case 2:
      return {caption("files-feedback-bug-title"), caption("files-feedback-bug-question"),
              caption("files-feedback-suggestion-title"),
              caption("files-feedback-suggestion-question"),
              caption("files-feedback-include-game")};
    case 3:
      return {caption("help-support-fig-translate")};
    case 4:
      return {caption("help-support-fig-logs")};
    default:
      return {};
  }
}

}  // namespace tavro::help::examples::support
