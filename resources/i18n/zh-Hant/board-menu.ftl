### Scenes: main
### The rows at the top of a board's right-click menu: the candidate's variation, the move that placed a stone, and the sliders of the candidates and move numbers.


## Point menu

# @source 5e1f3d3d13eb
# @by machine
board-menu-add-variation-of =
    { $is_pass ->
        [yes] 新增虛手的變化
       *[no] 新增 { $vertex } 的變化
    }
# @source b97c1553da9b
# @by machine
board-menu-add-variation = 新增變化
    .tooltip = 在引擎的候選點上按右鍵，把它的後續著法新增為變化
# @source 10569bdb555d
# @by machine
board-menu-go-to-move = 前往第 { $move } 手（{ $vertex }）

## Sliders

# @source f5781bb24a45
# @by machine
board-menu-candidate-count = 顯示的候選點
    .tooltip = 每個棋盤標出的引擎候選點數量，依優劣排列
# @source 0422cdc9a25a
# @by machine
board-menu-candidate-count-all = ∞
# @source bd297e04a805
# @by machine
board-menu-candidate-threshold = 候選點門檻
    .tooltip = 候選點在每個棋盤上被標出時最多可以損失的目數
# @source b8e548819569
# @by machine
board-menu-candidate-min-visits = 最少訪問數
    .tooltip = 候選點在每個棋盤上被標出所需的引擎訪問數最小比例
# @source c5301623a782
# @by machine
board-menu-numbers = 手數編號
    .tooltip = 此棋盤上標號的最近手數：0 為不標，∞ 為全部

## Theme submenu

# @source 4a4a58e93004
# @by machine
board-menu-background = 背景
# @source 8f68d6048eba
# @by machine
board-menu-panel-default = 面板預設
# @source 267ca1635dab
# @by machine
board-menu-background-opacity = 不透明度
    .tooltip = 覆蓋視窗背景的程度
# @source d3a86277d55f
# @by machine
board-menu-margin = 邊距
    .tooltip = 棋盤周圍留空的面板比例
