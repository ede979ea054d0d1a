### Scenes: main
### The Comment panel: the position's title, the note for the move and the review's words.


## Boxes

# @source 98c7314906a2
# @by machine
board-comment-title-hint = この局面の名前
# @source 7e80492e3ebd
# @by machine
board-comment-title-name = コメントの題名
# @source 03bb9d789206
# @by machine
board-comment-note-hint = この手へのメモ
# @source 27776c527b03
# @by machine
board-comment-note-name = コメント

## Under the note

# @source 07bc6fa0d21b
# @by machine
board-comment-shortcuts =
    { $mac ->
        [yes] Esc で欄を離れます — 入力中は文字と矢印キーが欄に入ります。⌘ と文字のショートカットは使えます
       *[no] Esc で欄を離れます — 入力中は文字と矢印キーが欄に入ります。Ctrl と文字のショートカットは使えます
    }
# @source 30fa1b5f06c5
# @by machine
board-comment-from-review = 検討より:
