### Scenes: main
### The text box in which the Text tool's text is typed on the board.


## Text box

# @source 5968b3f764d3
# @by machine
board-text-box = 棋盘上的文字
