#pragma once
// app/board/edit_join.h: whether Core::apply_edit joins its edit to the newest undo step, kept in
// the board room. A gesture that edits as it goes (a stroke across points, a paragraph typed
// into the comment box) sets it after its first edit and clears it when it ends, so it undoes
// as one step.
//
//   app.board().states_mut().edit_join.joining = true;
namespace tavro::app::board {

struct EditJoin {
  bool joining = false;
};

}  // namespace tavro::app::board
