### Scenes: main
### The Comment panel: the position's title, the note for the move and the review's words.


## Boxes

# @source 98c7314906a2
# @by machine
board-comment-title-hint = 이 국면의 이름
# @source 7e80492e3ebd
# @by machine
board-comment-title-name = 코멘트 제목
# @source 03bb9d789206
# @by machine
board-comment-note-hint = 이 수에 대한 메모
# @source 27776c527b03
# @by machine
board-comment-note-name = 코멘트

## Under the note

# @source 07bc6fa0d21b
# @by machine
board-comment-shortcuts =
    { $mac ->
        [yes] Esc로 칸을 벗어납니다 — 입력 중에는 글자와 화살표가 칸에 들어갑니다. ⌘ 글자 단축키는 그대로 작동합니다
       *[no] Esc로 칸을 벗어납니다 — 입력 중에는 글자와 화살표가 칸에 들어갑니다. Ctrl 글자 단축키는 그대로 작동합니다
    }
# @source 30fa1b5f06c5
# @by machine
board-comment-from-review = 검토에서:
