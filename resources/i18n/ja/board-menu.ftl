### Scenes: main
### The rows at the top of a board's right-click menu: the candidate's variation, the move that placed a stone, and the sliders of the candidates and move numbers.


## Point menu

# @source 5e1f3d3d13eb
# @by machine
board-menu-add-variation-of =
    { $is_pass ->
        [yes] パスの変化図を追加
       *[no] { $vertex } の変化図を追加
    }
# @source b97c1553da9b
# @by machine
board-menu-add-variation = 変化図を追加
    .tooltip = エンジンの候補手を右クリックすると、その続きを変化図として追加します
# @source 10569bdb555d
# @by machine
board-menu-go-to-move = 第{ $move }手へ移動（{ $vertex }）

## Sliders

# @source f5781bb24a45
# @by machine
board-menu-candidate-count = 表示する候補手
    .tooltip = 各碁盤に表示するエンジンの候補手の数（良い順）
# @source 0422cdc9a25a
# @by machine
board-menu-candidate-count-all = ∞
# @source bd297e04a805
# @by machine
board-menu-candidate-threshold = 候補手のしきい値
    .tooltip = 各碁盤に表示される候補手が失ってよい最大の目数
# @source b8e548819569
# @by machine
board-menu-candidate-min-visits = 最小訪問数
    .tooltip = 各碁盤に表示されるために候補手が必要とする訪問数の最小割合
# @source c5301623a782
# @by machine
board-menu-numbers = 手数表示
    .tooltip = この碁盤で番号を付ける直近の手の数：0 は付けない、∞ はすべて

## Theme submenu

# @source 4a4a58e93004
# @by machine
board-menu-background = 背景
# @source 8f68d6048eba
# @by machine
board-menu-panel-default = パネルの既定
# @source 267ca1635dab
# @by machine
board-menu-background-opacity = 不透明度
    .tooltip = ウィンドウの背景をどれだけ覆うか
# @source d3a86277d55f
# @by machine
board-menu-margin = 余白
    .tooltip = 碁盤の周りに空けるパネルの割合
