// The editing chapter's figure captions.
#include "help/figures_editing.h"

#include "help/figures.h"
#include "i18n/localizer.h"
#include "keymap/action.h"

namespace tavro::help::examples::editing {

namespace {

// Looks up messages that take no arguments, one text per id in the order given. A caption that
// needs an argument has to be built with caption directly, as marks_captions does for its last
// step.
std::vector<std::string> plain(std::initializer_list<std::string_view> ids) {
  std::vector<std::string> out;
  out.reserve(ids.size());
  for (std::string_view id : ids) out.push_back(caption(id));
  return out;
}

// Fetches a menu row's own text, which tree_captions then sets into a caption as its argument.
std::string menu_item(std::string_view id) { return i18n::tr(id); }

}  // namespace

// The order of the ids is the order of the steps, here and in the lists below, so adding or moving
// an id changes which step a text belongs to.
std::vector<std::string> play_captions() {
  return plain({"help-editing-fig-play-back", "help-editing-fig-play-click",
                "help-editing-fig-play-continue", "help-editing-fig-play-existing",
                "help-editing-fig-play-stone"});
}

std::vector<std::string> setup_captions() {
  return plain({"help-editing-fig-setup-click", "help-editing-fig-setup-drag",
                "help-editing-fig-setup-shift", "help-editing-fig-setup-clear",
                "help-editing-fig-setup-erase"});
}

std::vector<std::string> marks_captions() {
  std::vector<std::string> out =
      plain({"help-editing-fig-marks-click", "help-editing-fig-marks-drag",
             "help-editing-fig-marks-replace", "help-editing-fig-marks-labels",
             "help-editing-fig-marks-unlabel"});
  // The clear step names a command, so it cannot go through plain with the other five. Appending
  // it afterwards makes it the sixth and last step.
  out.push_back(caption("help-editing-fig-marks-clear",
                        {{"clear", keymap::label(keymap::Action::ClearMarks).name}}));
  return out;
}

std::vector<std::string> drawings_captions() {
  return plain({"help-editing-fig-draw-pen", "help-editing-fig-draw-arrow",
                "help-editing-fig-draw-rect", "help-editing-fig-draw-shade",
                "help-editing-fig-draw-text", "help-editing-fig-draw-remove"});
}

std::vector<std::string> move_captions() {
  return plain({"help-editing-fig-move-stone", "help-editing-fig-move-region",
                "help-editing-fig-move-text"});
}

// Each caption takes two lookups: first the menu row's text, then the message that receives it as
// "item". The captions therefore quote the same messages as the rows they name, and a reworded row
// needs no change here.
std::vector<std::string> tree_captions() {
  return {
      caption("help-editing-fig-tree-promote", {{"item", menu_item("board-tree-promote")}}),
      caption("help-editing-fig-tree-delete", {{"item", menu_item("board-tree-delete-branch")}}),
      caption("help-editing-fig-tree-prune", {{"item", menu_item("board-tree-prune-siblings")}}),
      caption("help-editing-fig-tree-collapse", {{"item", menu_item("board-tree-collapse")}})};
}

std::vector<std::string> comment_captions() {
  return {caption("help-editing-fig-comment-title"), caption("help-editing-fig-comment-note"),
          caption("help-editing-fig-comment-next",
                  {{"next", keymap::label(keymap::Action::NextComment).name}})};
}

std::vector<std::string> undo_captions() {
  return plain({"help-editing-fig-undo-edits", "help-editing-fig-undo-undo",
                "help-editing-fig-undo-redo", "help-editing-fig-undo-new"});
}

// Figures 5 and 8 return one hint instead of a list of steps, so their length of 1 does not
// describe an animation. Each call builds its list again from the messages.
std::vector<std::string> captions(std::uint8_t number) {
  switch (number) {
    case 0:
      return play_captions();
    case 1:
      return setup_captions();
    case 2:
      return marks_captions();
    case 3:
      return drawings_captions();
    case 4:
      return move_captions();
    case 5:
      return {caption("help-editing-fig-count-hint")};
    case 6:
      return tree_captions();
    case 7:
      return comment_captions();
    case 8:
      return {caption("help-editing-fig-info-hint")};
    case 9:
      return undo_captions();
    default:
      return {};
  }
}

}  // namespace tavro::help::examples::editing
