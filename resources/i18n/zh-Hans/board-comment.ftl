### Scenes: main
### The Comment panel: the position's title, the note for the move and the review's words.


## Boxes

# @source 98c7314906a2
# @by machine
board-comment-title-hint = 这个局面的名称
# @source 7e80492e3ebd
# @by machine
board-comment-title-name = 评论标题
# @source 03bb9d789206
# @by machine
board-comment-note-hint = 你对这一手的笔记
# @source 27776c527b03
# @by machine
board-comment-note-name = 评论

## Under the note

# @source 07bc6fa0d21b
# @by machine
board-comment-shortcuts =
    { $mac ->
        [yes] 按 Esc 离开输入框 — 输入框有焦点时字母和方向键归它；⌘ 字母快捷键仍然有效
       *[no] 按 Esc 离开输入框 — 输入框有焦点时字母和方向键归它；Ctrl 字母快捷键仍然有效
    }
# @source 30fa1b5f06c5
# @by machine
board-comment-from-review = 来自复盘：
