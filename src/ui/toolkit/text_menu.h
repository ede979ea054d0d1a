#pragma once
// ui/toolkit/text_menu.h: the editing rows of a right-clicked text box, the toolkit's side.
//
// A right click would lose a text box's selection, and a row chosen in a menu reaches the box only
// on a later frame, so three hooks run every frame, before the areas' bodies draw:
//
//   gui::text_menu::keep_on_right_press(ui);   // the focused box's selection as the button went
//   down gui::text_menu::restore_kept(ui);          // written back while a menu is open
//   gui::text_menu::apply_queued(ui);          // a chosen row, carried out in the box
//
// and a menu that lists the rows for a box queues the chosen one:
//
//   if (clicked_cut) gui::text_menu::queue(ui, box, gui::text_menu::Command::Cut);
//
// A queued command waits one frame, gives the box the keyboard (the toolkit then takes the box's
// text afresh), puts back the selection the box had when the menu was used, and hands the box the
// command's own shortcut with the next frame's input, which the box carries out like a typed one.
// Both records live in the window's GUI memory under "text_menu_queued" and "text_menu_kept".

#include <cstdint>
#include <optional>

#include "ui/toolkit/context.h"

namespace tavro::ui::toolkit::text_menu {

// What a row does to the box (the byte values the menu reports).
enum class Command : std::uint8_t { Cut = 0, Copy = 1, Paste = 2, Delete = 3, SelectAll = 4 };

// The selection of a text box, in characters of its text: the two ends and the caret.
struct Selection {
  int start = 0;
  int end = 0;
  int cursor = 0;
  bool operator==(const Selection&) const = default;
};

struct QueuedTextCommand {
  Id box = 0;
  Command command = Command::Copy;
  std::optional<Selection> selection;
  Id window = 0;
  std::uint64_t frame = 0;
  // Set once the box was given the keyboard; the shortcut follows on the next frame.
  bool focused = false;
};

struct KeptTextSelection {
  Id box = 0;
  Selection selection;
};

// The selection the toolkit keeps for the box, none when it keeps no state for it.
std::optional<Selection> selection_of(Id box);
// Whether the box has a selection: its state exists and the two ends differ.
bool has_selection(Id box);

// The text box under the pointer among the accessibility nodes added since the node `from` (an
// index into AccessTree::nodes), none when the pointer rests on none.
std::optional<Id> hovered_text_box(const Context& ui, std::size_t from);

// Where the shortcuts of queued commands wait for the next frame's input (a list of Command,
// read by Context::feed_input).
Id posted_keys_id();

// Queues a command for the box with its selection now, in this window and frame.
void queue(Context& ui, Id box, Command command);

void keep_on_right_press(Context& ui);
void restore_kept(Context& ui);
void apply_queued(Context& ui);

// Draws the kept selection over the box just drawn (its frame `frame`) while the box is not
// being edited: the menu has the keyboard, and the toolkit shows a selection only in the box
// being edited. Called for every text box as it is recorded; nothing for the others.
void draw_kept_selection(Context& ui, Id box, const Rect& frame);

// The records, for tests.
const QueuedTextCommand* queued(const Context& ui);
const KeptTextSelection* kept(const Context& ui);

}  // namespace tavro::ui::toolkit::text_menu
