#pragma once
// ui/help_examples/files/runs.h: SGF text split into coloured runs for the Files chapter's
// figures: punctuation, the game's properties, and the properties a save adds, told apart; long
// values shortened with their size after them. No toolkit.
//
//   std::vector<SgfRun> runs = files_figures::sgf_runs(text, 20);

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tavro::ui::help_examples::files_figures {

enum class RunStyle : std::uint8_t {
  Punctuation = 0,
  Property = 1,
  Value = 2,
  SavedProperty = 3,  // AP, CA, TVA, TVN, SBKV, SBKS
  SavedValue = 4,
  SizeNote = 5,
};

struct SgfRun {
  std::string text;
  RunStyle style = RunStyle::Punctuation;
  bool operator==(const SgfRun&) const = default;
};

// The first four nodes of the text (a "…" after them when there are more), a value longer than
// `longest` characters cut to that many with "…" and followed by " (size)".
std::vector<SgfRun> sgf_runs(std::string_view text, std::size_t longest);
// Whether the save adds the property (AP, CA, TVA, TVN, SBKV, SBKS).
bool saved_property(std::string_view id);

}  // namespace tavro::ui::help_examples::files_figures
