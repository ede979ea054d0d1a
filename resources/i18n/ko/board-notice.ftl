### Scenes: main
### The notices of the board's editing tools.


## Labels

# @source ea9a02f90bf4
# @by machine
board-notice-label-empty = 먼저 도구 선반에 글자를 입력하세요
