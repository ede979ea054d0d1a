#pragma once
// app/board/label_text.h: the Label tool's next label and the copy of it the tool shows, kept in
// the board room. A change of the label sequence setting restarts both at the sequence's
// first label ("A", "a", "イ", "가" or "1").
//
//   board.apply(board::SetLabelText{"B"}, needs);   // as typed in the shelf's box
#include <string>

namespace tavro::app::board {

struct LabelToolText {
  std::string next = "A";
  std::string shown = "A";
};

}  // namespace tavro::app::board
