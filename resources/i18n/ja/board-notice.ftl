### Scenes: main
### The notices of the board's editing tools.


## Labels

# @source ea9a02f90bf4
# @by machine
board-notice-label-empty = 先にツール棚でラベルの文字を入力してください
