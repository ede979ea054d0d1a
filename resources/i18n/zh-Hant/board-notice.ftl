### Scenes: main
### The notices of the board's editing tools.


## Labels

# @source ea9a02f90bf4
# @by machine
board-notice-label-empty = 請先在工具列中輸入標籤文字
