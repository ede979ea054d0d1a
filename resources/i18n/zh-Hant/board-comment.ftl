### Scenes: main
### The Comment panel: the position's title, the note for the move and the review's words.


## Boxes

# @source 98c7314906a2
# @by machine
board-comment-title-hint = 這個局面的名稱
# @source 7e80492e3ebd
# @by machine
board-comment-title-name = 評論標題
# @source 03bb9d789206
# @by machine
board-comment-note-hint = 你對這一手的筆記
# @source 27776c527b03
# @by machine
board-comment-note-name = 評論

## Under the note

# @source 07bc6fa0d21b
# @by machine
board-comment-shortcuts =
    { $mac ->
        [yes] 按 Esc 離開輸入框 — 輸入框有焦點時字母和方向鍵歸它；⌘ 字母快捷鍵仍然有效
       *[no] 按 Esc 離開輸入框 — 輸入框有焦點時字母和方向鍵歸它；Ctrl 字母快捷鍵仍然有效
    }
# @source 30fa1b5f06c5
# @by machine
board-comment-from-review = 來自覆盤：
