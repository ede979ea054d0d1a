### Scenes: main
### The drawing colours of the tool shelf.


## Swatches

# @source f5040c5ee5ba
# @by machine
board-pick-swatch = 绘图颜色 { $color }
