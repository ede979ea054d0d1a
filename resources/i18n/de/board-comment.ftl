### Scenes: main
### The Comment panel: the position's title, the note for the move and the review's words.


## Boxes

# @source 98c7314906a2
# @by machine
board-comment-title-hint = Ein Name für diese Stellung
# @source 7e80492e3ebd
# @by machine
board-comment-title-name = Kommentartitel
# @source 03bb9d789206
# @by machine
board-comment-note-hint = Deine Notiz zu diesem Zug
# @source 27776c527b03
# @by machine
board-comment-note-name = Kommentar

## Under the note

# @source 07bc6fa0d21b
# @by machine
board-comment-shortcuts =
    { $mac ->
        [yes] Esc verlässt das Feld — Buchstaben und Pfeile gehören dem Feld, solange es den Fokus hat; ⌘-Buchstabenkürzel wirken weiter
       *[no] Esc verlässt das Feld — Buchstaben und Pfeile gehören dem Feld, solange es den Fokus hat; Strg-Buchstabenkürzel wirken weiter
    }
# @source 30fa1b5f06c5
# @by machine
board-comment-from-review = Aus der Analyse:
