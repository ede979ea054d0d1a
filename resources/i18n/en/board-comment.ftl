### Scenes: main
### The Comment panel: the position's title, the note for the move and the review's words.

## Boxes

# The faint hint of the title box while it is empty.
# Room: one line of a narrow panel.
board-comment-title-hint = A name for this position
# The title box's name for screen readers.
# Room: a screen reader's name.
board-comment-title-name = Comment title
# The faint hint of the note box while it is empty.
# Room: one line of a narrow panel.
board-comment-note-hint = Your note for this move
# The note box's name for screen readers.
# Room: a screen reader's name.
board-comment-note-name = Comment

## Under the note

# Small print under the note box while it has the keyboard. $mac: yes on macOS (⌘ in place of Ctrl), no elsewhere.
# Room: two short lines of small print.
board-comment-shortcuts = { $mac ->
    [yes] Esc to leave the box — letters and arrows are the box's while it has focus; ⌘ letter shortcuts still work
   *[no] Esc to leave the box — letters and arrows are the box's while it has focus; Ctrl letter shortcuts still work
}
# The heading over the words a review wrote into the comment.
# Room: one short line.
board-comment-from-review = From the review:
