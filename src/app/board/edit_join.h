#pragma once
// app/board/edit_join.h: whether an edit of the open game joins the newest undo step, kept in
// the board room. A gesture that edits as it goes (a stroke across points, a paragraph typed
// into the comment box) sets it after its first edit and clears it when it ends, so it undoes
// as one step.
//
//   board.set_edit_joining(true);   // the paragraph typed goes on
namespace tavro::app::board {

struct EditJoin {
  bool joining = false;
};

}  // namespace tavro::app::board
