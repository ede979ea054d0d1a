#pragma once
// app/board/board_labels.h: the label that follows a label, for the Label tool's text box.
//
// Numbers count up, single Latin letters go round the alphabet, and single characters of the
// iroha (katakana or hiragana) and hangul sequences move on to the next one; any other text has
// no successor and stays as it is.
//
//   label::next("9") == "10";   label::next("Z") == "A";   label::next("イ") == "ロ"
//   label::next_free("A", {"A", "B"}) == "C"
#include <span>
#include <string>
#include <string_view>

namespace tavro::app::board::label {

// The label after `text`; the text itself when it has none (empty, two letters, the last
// character of a kana or hangul sequence, a number past 4294967295).
std::string next(std::string_view text);

// `text` when no label in `used` has it, else the first successor not in use; `text` itself
// when the sequence stops moving or comes round to it again.
std::string next_free(std::string_view text, std::span<const std::string> used);

}  // namespace tavro::app::board::label
