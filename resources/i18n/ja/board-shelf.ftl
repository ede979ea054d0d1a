### Scenes: main
### The tool shelf: the tools' names and tooltips, the label box and the region transforms.


## Tools

# @source 75dfa582926b
# @by machine
board-shelf-play = 着手
    .tooltip = 手番の側の手を打ちます
# @source bf9685911765
# @by machine
board-shelf-move = 移動
    .tooltip = 石を別の点へ、文字ラベルを好きな場所へドラッグします。領域の内側をドラッグすると、中の石すべてを領域ごと動かします。放すまで何も変わりません。領域があるときは R、H、V、D、I、Delete とコピー・切り取り・貼り付けのキーがその石に働きます
# @source 2d9f4e791691
# @by machine
board-shelf-add-black = 黒石を置く
    .tooltip = 黒の配置石を置きます。ドラッグで一列に並べます。もう一度クリックすると取り除きます
# @source 8cb815c7f703
# @by machine
board-shelf-add-white = 白石を置く
    .tooltip = 白の配置石を置きます。ドラッグで一列に並べます。もう一度クリックすると取り除きます
# @source bb6386a66d36
# @by machine
board-shelf-erase = 消去
    .tooltip = 配置の編集として石を取り除きます。ドラッグで複数を消します
# @source 38fba6d06a38
# @by machine
board-shelf-score = 計算ツール
    .tooltip = 石のまとまりをクリックすると死に石に、もう一度で生きに戻します。Shift+クリックで一つの連だけ。計算はこのボタンの横のウィンドウに開きます。もう一度このボタンを押すと前のツールに戻ります

## Marks

# @source 534c10d47d3f
# @by machine
board-shelf-triangle = 三角
# @source 98758aa61634
# @by machine
board-shelf-square = 四角
# @source cb31ea560dc6
# @by machine
board-shelf-circle = 丸
# @source 01adea1be183
# @by machine
board-shelf-cross = バツ
# @source c576aeb97acb
# @by machine
board-shelf-mark-tooltip = クリックかドラッグで置きます。すでにある記号から始めると取り除きます
# @source d9073580bc09
# @by machine
board-shelf-label = ラベル
    .tooltip = 下の文字を点に置きます。ドラッグで複数の点に置きます。キーで文字を決め、置くたびに次の文字へ進みます。右クリックで A、a、イ、가、1 を選びます
# @source 3ee918ec88e5
# @by machine
board-shelf-label-text = ラベルツールが置く文字

## Drawing tools

# @source 8fa7a4cb53f1
# @by machine
board-shelf-pen = ペン
    .tooltip = ドラッグで自由に描きます。描画をクリックすると消します
# @source 653b37c58d6c
# @by machine
board-shelf-line = 線
    .tooltip = 直線をドラッグします。Shift で端を交点に合わせます。クリックで消します
# @source 3580c67e273c
# @by machine
board-shelf-arrow = 矢印
    .tooltip = 放した側に矢じりのある線をドラッグします。Shift で端を交点に合わせます。クリックで消します
# @source 1eba91484e6f
# @by machine
board-shelf-rectangle = 長方形
    .tooltip = 長方形をドラッグします。Shift で交点に合わせます。辺や角をドラッグして大きさを変え、辺をクリックして消します
# @source 2316bdf82835
# @by machine
board-shelf-shade = 塗り
    .tooltip = ドラッグで範囲を塗ります。Shift で交点に合わせます。内側をドラッグで移動、辺や角で大きさを変え、内側をクリックで消します
# @source c12af63a07a8
# @by machine
board-shelf-text = 文字
    .tooltip = クリックした所に文字を入力します。Shift で最寄りの点に。文字ラベルをクリックで編集し、空にすると消えます。Enter、Esc、ほかの場所のクリックで確定します。移動ツールで動かせます

## Region transforms

# @source 5b433acf5aca
# @by machine
board-shelf-flip-horizontal = 石を左右反転
    .tooltip = 棋譜を編集：描いた領域の石を、領域がなければ盤全体の石を、左右に反転します
# @source c331b0b08ab1
# @by machine
board-shelf-flip-vertical = 石を上下反転
    .tooltip = 棋譜を編集：描いた領域の石を、領域がなければ盤全体の石を、上下に反転します
# @source 25039afa8ac7
# @by machine
board-shelf-flip-diagonal = 石を対角線で反転
    .tooltip = 棋譜を編集：描いた領域の石を、領域がなければ盤全体の石を、左上の角からの対角線で反転します
# @source ff126d95514f
# @by machine
board-shelf-rotate = 石を回転
    .tooltip = 棋譜を編集：描いた領域の石を、領域がなければ盤全体の石を、時計回りに90度回します
# @source 4ca01411e316
# @by machine
board-shelf-invert-colors = 石の色を反転
    .tooltip = 棋譜を編集：描いた領域の、領域がなければ盤全体のすべての石の色を入れ替えます
