### Scenes: main
### The rows at the top of a board's right-click menu: the candidate's variation, the move that placed a stone, and the sliders of the candidates and move numbers.


## Point menu

# @source 5e1f3d3d13eb
# @by machine
board-menu-add-variation-of =
    { $is_pass ->
        [yes] 添加停一手的变化
       *[no] 添加 { $vertex } 的变化
    }
# @source b97c1553da9b
# @by machine
board-menu-add-variation = 添加变化
    .tooltip = 右键点击引擎的候选点，把它的后续着法添加为变化
# @source 10569bdb555d
# @by machine
board-menu-go-to-move = 转到第 { $move } 手（{ $vertex }）

## Sliders

# @source f5781bb24a45
# @by machine
board-menu-candidate-count = 显示的候选点
    .tooltip = 每个棋盘标出的引擎候选点数量，按优劣排列
# @source 0422cdc9a25a
# @by machine
board-menu-candidate-count-all = ∞
# @source bd297e04a805
# @by machine
board-menu-candidate-threshold = 候选点阈值
    .tooltip = 候选点在每个棋盘上被标出时最多可以损失的目数
# @source b8e548819569
# @by machine
board-menu-candidate-min-visits = 最少访问数
    .tooltip = 候选点在每个棋盘上被标出所需的引擎访问数最小比例
# @source c5301623a782
# @by machine
board-menu-numbers = 手数编号
    .tooltip = 此棋盘上标号的最近手数：0 为不标，∞ 为全部

## Theme submenu

# @source 4a4a58e93004
# @by machine
board-menu-background = 背景
# @source 8f68d6048eba
# @by machine
board-menu-panel-default = 面板默认
# @source 267ca1635dab
# @by machine
board-menu-background-opacity = 不透明度
    .tooltip = 覆盖窗口背景的程度
# @source d3a86277d55f
# @by machine
board-menu-margin = 边距
    .tooltip = 棋盘周围留空的面板比例
