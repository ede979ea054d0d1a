/*
 * Turns SGF text into a flat list of styled runs in one forward pass, without building a game tree
 * or checking the syntax. Each turn of the main loop looks at one byte and consumes a line break,
 * a node start, a property name, a bracketed value or a single other character. A property name
 * decides whether the values after it count as saved, and that choice holds until the next name
 * followed by a bracket.
 */
#include "ui/help_examples/files/runs.h"

#include <array>

#include "base/utf8.h"
#include "i18n/units.h"

namespace tavro::ui::help_examples::files_figures {

namespace {

constexpr std::size_t NODES_SHOWN = 4;

// One character of UTF-8 from `i` (i < s.size()): its length in bytes (at least 1).
std::size_t char_length(std::string_view s, std::size_t i) {
  return tavro::base::text::code_point_ceil(s, i + 1) - i;
}

void push(std::vector<SgfRun>& runs, std::string text, RunStyle style) {
  runs.push_back({std::move(text), style});
}

}  // namespace

bool saved_property(std::string_view id) {
  constexpr std::array<std::string_view, 6> SAVED{"AP", "CA", "TVA", "TVN", "SBKV", "SBKS"};
  for (const auto s : SAVED)
    if (s == id) return true;
  return false;
}

std::vector<SgfRun> sgf_runs(std::string_view text, std::size_t longest) {
  std::vector<SgfRun> runs;
  std::size_t nodes = 0;
  bool saved = false;  // the values now read belong to a property the save adds
  std::size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    if (c == '\r' || c == '\n') {
      ++i;
      continue;
    }
    if (c == ';') {
      // The fifth semicolon ends the scan, so later text is not read at all. Semicolons inside
      // values do not count, since the value branch consumes them.
      if (nodes == NODES_SHOWN) {
        push(runs, "\u2026", RunStyle::Punctuation);
        break;
      }
      // The break goes before each node but the first, and styled_layout recognises it as a run
      // that is exactly one newline.
      if (nodes > 0) push(runs, "\n", RunStyle::Punctuation);
      ++nodes;
      push(runs, ";", RunStyle::Punctuation);
      ++i;
      continue;
    }
    if (c >= 'A' && c <= 'Z') {
      std::size_t j = i;
      while (j < text.size() && text[j] >= 'A' && text[j] <= 'Z') ++j;
      const std::string_view id = text.substr(i, j - i);
      if (j < text.size() && text[j] == '[') {
        // Kept across turns because one property can have several values, as in AB[aa][bb], where
        // both take the style chosen at AB.
        saved = saved_property(id);
        runs.push_back({std::string(id), saved ? RunStyle::SavedProperty : RunStyle::Property});
      } else {
        push(runs, std::string(id), RunStyle::Punctuation);
      }
      i = j;
      continue;
    }
    if (c == '[') {
      push(runs, "[", RunStyle::Punctuation);
      ++i;
      std::string value;
      std::size_t chars = 0, bytes = 0, kept = std::string::npos;
      while (i < text.size() && text[i] != ']') {
        // A backslash and the character after it are taken as one unit, so an escaped bracket does
        // not end the value and a cut cannot part the pair. A lone backslash at the end of the
        // text counts by itself.
        const std::size_t n = text[i] == '\\' && i + 1 < text.size() ? 1 + char_length(text, i + 1)
                                                                     : char_length(text, i);
        // Reached only when one more character follows the first `longest`, so a value of exactly
        // that length stays whole. With `longest` 3, "abcd" records 3 here and becomes "abc…" with
        // a size of 4 bytes.
        if (chars == longest) kept = value.size();
        std::string piece(text.substr(i, n));
        for (char& ch : piece)
          if (ch == '\n') ch = ' ';
        value += piece;
        bytes += n;
        ++chars;
        i += n;
      }
      const RunStyle style = saved ? RunStyle::SavedValue : RunStyle::Value;
      if (kept != std::string::npos) {
        runs.push_back({value.substr(0, kept) + "\u2026", style});
        runs.push_back({" (" + i18n::units::size(bytes) + ")", RunStyle::SizeNote});
      } else if (!value.empty()) {
        runs.push_back({std::move(value), style});
      }
      // An unterminated value runs to the end of the text and gets no closing bracket.
      if (i < text.size()) {
        push(runs, "]", RunStyle::Punctuation);
        ++i;
      }
      continue;
    }
    const std::size_t n = char_length(text, i);
    push(runs, std::string(text.substr(i, n)), RunStyle::Punctuation);
    i += n;
  }
  return runs;
}

}  // namespace tavro::ui::help_examples::files_figures
