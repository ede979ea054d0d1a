### Scenes: main, engine-stats
### The board and its labels, the notices of the board commands, and the Engine Stats panel.


## Coordinates

# @source 9fb172c08e89
# @by machine
board-vertex-kanji = { $column }の{ $row }
# @source 1edf9231d7cb
# @by machine
board-notice-too-little-for-dead = 死に石をマークするには解析が足りません
# @source 1514aad9fe5f
# @by machine
board-notice-branch-copied = 分岐をコピーしました
# @source d4eb4f500be1
# @by machine
board-notice-branch-paste-failed =
    分岐を貼り付けられませんでした: { $kind ->
        [unterminated] 値または変化が閉じられていません（{ $line } 行目）
       *[no-games] テキストに棋譜の木がありません
    }
# @source fa52590c773f
# @by machine
board-stats-reports = 応答
# @source 0674ba1bdb35
# @by machine
board-stats-interval = 間隔
# @source 6575212839fa
# @by machine
board-stats-asked-for = 要求値
# @source 4e4c498cd59e
# @by machine
board-stats-reports-per-second = 応答/秒
# @source b41c4f80d86f
# @by machine
board-stats-total = 合計
# @source 713a36548f28
# @by machine
board-stats-partial = 途中経過
# @source 8f90034fe2d8
# @by machine
board-stats-throughput = 処理量
# @source e838537c3c9d
# @by machine
board-stats-visits-per-second = 訪問/秒
# @source 6d3f996d27d2
# @by machine
board-stats-visits = 訪問数
# @source 7f6b789f66c4
# @by machine
board-stats-traffic = 通信量
# @source b8f8e5f4c600
# @by machine
board-stats-in-per-second = 受信/秒
# @source e7bca957fe3a
# @by machine
board-stats-out-per-second = 送信/秒
# @source 083db0a8fd85
# @by machine
board-stats-read = 受信済み
# @source 0cafac18dd85
# @by machine
board-stats-lines-read = 受信行数
# @source d03c509d6c93
# @by machine
board-stats-written = 送信済み
# @source 4e13b542f332
# @by machine
board-stats-lines-written = 送信行数
# @source c9e72d52e12d
# @by machine
board-stats-unparsed = 解析できない行
# @source ecaa15c76b78
# @by machine
board-stats-queue = キュー
# @source 067a99387125
# @by machine
board-stats-in-flight = 処理中
# @source e21196360060
# @by machine
board-stats-queued = 待機中
# @source 6c503a6a498b
# @by machine
board-stats-positions = 局面
# @source 3186319d352a
# @by machine
board-stats-process = プロセス
# @source 2ffb095589af
# @by machine
board-stats-state = 状態
# @source b782965bb11d
# @by machine
board-stats-uptime = 稼働時間
# @source 522c23306a40
# @by machine
board-stats-memory = メモリ
# @source 626f2eae196a
# @by machine
board-stats-restarts = 再起動
# @source d327760ed510
# @by machine
board-stats-version = バージョン
# @source d6ca92d0e749
# @by machine
board-stats-model = モデル
# @source b6d6ee2e077d
# @by machine
board-stats-ms = { $ms } ms
# @source 4c3e1f54e688
# @by machine
board-stats-state-ready = 準備完了

## Board menu

# @source dec8bfb6efe1
# @by machine
board-menu-orientation = 向き
# @source 608ea8054a4b
# @by machine
board-menu-panel = パネル
# @source ef214fece515
# @by machine
board-menu-area = エリア
# @source 7f52dfd41d8b
# @by machine
board-blank-hint = 右クリックでこのエリアのパネルを選びます
# @source fc62101b52c3
# @by machine
board-tooltip-shortcut = ショートカット: { $keys }
# @source 6b4e3048a597
# @by machine
board-pass-notice =
    { $player ->
        [white] 白がパス
       *[black] 黒がパス
    }
# @source caf5eb9ad28c
# @by machine
board-toast-more = ほか { $count } 件
# @source eb28ad8e6a80
# @by machine
board-toast-more-tip = すべての警告とエラーを一覧するヘルプ › ログを開きます
# @source e01b2377d8e8
# @by machine
board-toast-dismiss = 閉じる
# @source 4fc2923e22e2
# @by machine
board-toast-undo = 元に戻す
# @source 134d989c383c
# @by machine
board-progress-idle = 解析は待機中
# @source d1302b1d2efd
# @by machine
board-progress-continuous = 継続解析中
# @source 7b5e5d9ea018
# @by machine
board-progress-tasks = 解析: { $total } 件中 { $done } 件完了
# @source 46da1bc3b518
# @by machine
board-progress-positions = 解析：{ $total } 局面中 { $done } 局面を探索済み
# @source 38bfd1762626
# @by machine
board-activity-rainbow = 虹色
# @source 20e730809e02
# @by machine
board-activity-blue-wave = 青の波
# @source ead6cece2666
# @by machine
board-activity-solid-blue = 青（単色）
# @source 5ce870b0cfb9
# @by machine
board-activity-blue-pulse = 青の点滅
# @source edc857a944ba
# @by machine
board-activity-solid-gray = 灰色（単色）
# @source 45aa3fbc1a27
# @by machine
board-activity-solid-green = 緑（単色）
# @source 7618b71a3130
# @by machine
board-activity-gray-wave = 灰色の波
# @source b30fdaa2e106
# @by machine
board-activity-gray-pulse = 灰色の点滅
# @source d6117e5761f8
# @by machine
board-activity-green-wave = 緑の波
# @source 061c75f81fd4
# @by machine
board-activity-green-pulse = 緑の点滅
# @source 617a5f4c4c6b
# @by machine
board-empty-no-engine = エンジンが設定されていません。
# @source 62c4ad662338
# @by machine
board-empty-stopped =
    { $has_key ->
        [yes]
            { $scope ->
                [game] 解析は停止しています。{ $key } を押すと対局全体を解析します。
               *[position] 解析は停止しています。{ $key } を押すとこの局面を解析します。
            }
       *[no] 解析は停止しています。
    }
# @source 8a0889970e78
# @by machine
board-empty-failed = エンジンが停止しました。
# @source 4b1652a46751
# @by machine
board-graph-note-waiting = 解析を待っています…

## The influence key and the Count tool's words about the point under the pointer

# @source aefac70f936d
# @by machine
board-influence-better = { $vertex } が有利
# @source 23e0a87915d6
# @by machine
board-score-hover-territory =
    { $owner ->
        [white] 白の地
       *[black] 黒の地
    }
# @source 631d588eb70d
# @by machine
board-score-hover-dead =
    { $owner ->
        [black] 死に石（黒の地の中）
        [white] 死に石（白の地の中）
       *[none] 死に石（どちらの地でもない）
    }{ $scoring ->
        [area] { "" }
       *[territory] { "（アゲハマに数えます）" }
    }
# @source 02803a1fd52f
# @by machine
board-score-hover-neutral = ダメ
# @source 36f0d576758f
# @by machine
board-score-hover-seki = セキ：どちらの地でもありません
# @source 78cc79442733
# @by machine
board-score-hover-click =
    { $kill ->
        [yes] クリックで { $stones } 個の石を死に石にします
       *[no] クリックで { $stones } 個の石を生き石に戻します
    }
# @source c7e1dc0e0bd9
# @by machine
board-score-hover-shift = Shift+クリックでこの連だけ（{ $chain }）

## The Move Controls row

# @source 34e95d198b56
# @by machine
board-controls-prev-finding = 前へ
# @source c0296b70be7e
# @by machine
board-controls-next-finding = 次へ
# @source 117da0049091
# @by machine
board-controls-divider = 着手コントロールの区切り
# @source 3239b7cbf1e3
# @by machine
board-controls-goto-move = 対局のこの手数へ移動
# @source 61a7f70e7069
# @by machine
board-controls-finding-none = –/{ $total }
# @source 26f62972a15f
# @by machine
board-controls-finding-at = { $at }/{ $total }
# @source bd5913536e78
# @by machine
board-controls-finding-box = ドラッグするか番号を入力してその指摘へ移動
# @source a9c477afb5f8
# @by machine
board-controls-no-findings = このフィルターではこの手順に指摘はありません
# @source 6440977ca2a0
# @by machine
board-controls-finding-pending = –
    .tooltip = 対局が解析されると指摘が表示されます
# @source 340437605952
# @by machine
board-controls-filter = 指摘フィルター
    .tooltip = 矢印とボックスがたどる指摘の対象（どちらの手か、どの種類か）を選びます。

## The Moves panel

# @source 7e5a3f3273a6
# @by machine
board-move-details-none = まだ着手がありません
# @source 8f56078f3377
# @by machine
board-move-details-shape-help = クリックで形の説明を表示
    .tooltip = 着手の形の名前をクリックすると形の説明も開きます
# @source de59bfc49376
# @by machine
board-move-details-hover-moves = ポインタの手を盤に表示
    .tooltip = ポインタが着手の上にある間、盤にその手を番号付きで表示します
# @source e119960fb857
# @by machine
board-move-details-hover-position = ポインタの手の後の局面を表示
    .tooltip = ポインタが着手の上にある間、盤にその手の後の局面を表示します
# @source 548fed2472a5
# @by machine
board-position-move-name = 着手
# @source 157e930a05ba
# @by machine
board-position-column-loss = 変化
    .tooltip = 各手がその手番の目数をどれだけ変えたか: −0.8 は 0.8 を失った
# @source 8651e2301123
# @by machine
board-position-column-visits = 訪問 %
    .tooltip = その局面でその手が得たエンジンの訪問の割合
# @source 342bba68b2cf
# @by machine
board-position-column-best = 最善
    .tooltip = 打たれた手と異なるときのエンジンの第一候補。クリックで変化図として打ちます
# @source cb47f62ccfa0
# @by machine
board-details-table = 着手
# @source 9d7179109326
# @by machine
board-details-column-number = 手数
# @source fb0bb3eef352
# @by machine
board-details-column-player = 対局者
# @source 05d1f859d964
# @by machine
board-details-player =
    { $player ->
        [white] 白
       *[black] 黒
    }
# @source a4002efaebbb
# @by machine
board-position-branch = 変化図の中。対局の手ではありません
# @source 3d2d9964cf92
# @by machine
board-position-next-match = 指摘フィルターに一致し、次の手です。盤にその候補が表示されます
# @source 7cd6eec0de52
# @by machine
board-position-match = 指摘フィルターに一致

## The score chart: its corner labels, phase lines, axes and the hover card

# @source a971e7f32077
# @by machine
board-chart-black-ahead = 黒優勢
# @source cb663d5e5aa8
# @by machine
board-chart-white-ahead = 白優勢
# @source 972ed6e43a74
# @by machine
board-chart-white-area = 白の地
# @source 2b5fe49e1f43
# @by machine
board-chart-black-area = 黒の地
# @source fd0ed1150c87
# @by machine
board-chart-phase-opening = 序盤
# @source d3e8bf0ddc1d
# @by machine
board-chart-phase-midgame = 中盤
# @source 433a714ec7f7
# @by machine
board-chart-phase-endgame = 終盤
# @source ef5dbf415782
# @by machine
board-chart-axis-score =
    { $leader ->
        [black] 黒+{ $pts }
       *[white] 白+{ $pts }
    }
# @source d560b4dfe8f9
# @by machine
board-chart-axis-winrate =
    { $leader ->
        [black] 黒 75%
        [white] 白 75%
       *[even] 50%
    }
# @source a26a192ea371
# @by machine
board-chart-axis-half = 半分
# @source f4901c790fac
# @by machine
board-chart-start = 開始
# @source 2227968ffe15
# @by machine
board-chart-move = { $move }手目
# @source f3d9562ebc99
# @by machine
board-chart-move-hidden = { $move }手目 · —
# @source 539e5c6b04d7
# @by machine
board-chart-move-played =
    { $move }手目 · { $player ->
        [black] 黒
       *[white] 白
    } { $is_pass ->
        [yes] パス
       *[no] { $vertex }
    }
# @source 67c064aa20ec
# @by machine
board-position-winrate =
    { $leader ->
        [black] 黒 { $pct }%
       *[white] 白 { $pct }%
    }
# @source 2ccc4525e80f
# @by machine
board-chart-territory =
    黒 { $black } · 白 { $white }{ $has_komi ->
        [yes] { " " }{ $komi }
       *[no] { "" }
    }
# @source 58751db93788
# @by machine
board-chart-peak =
    { $player ->
        [black] 黒
       *[white] 白
    }が{ $from }手目から{ $to }手目まで{ $pct }%以上を保持
# @source 07e283bb67f7
# @by machine
board-chart-card-score = 目数差
# @source 5b316a7448ef
# @by machine
board-chart-card-winrate = 勝率
# @source e73e56144164
# @by machine
board-chart-card-territory = 地の数
# @source 12cb16dd53e5
# @by machine
board-chart-card-loss = 変化
# @source 6df305d03120
# @by machine
board-chart-card-click-finding = クリック: { $move }手目を打つ前の局面へ
# @source 530455ffb714
# @by machine
board-to-play =
    { $player ->
        [white] 白番
       *[black] 黒番
    }
# @source a1e295217f4a
# @by machine
board-placing-handicap = 黒が置き石を置いています: { $placed } / { $total }
# @source 94093c49d349
# @by machine
board-candidates-hidden = 候補手は盤上で非表示です
# @source 4101022bfdb4
# @by machine
board-candidates-none = 候補手はまだありません
# @source fb996c22a7a9
# @by machine
board-candidates-table = 候補手
# @source 84c18b76e9a1
# @by machine
board-candidates-after-move = * 勝率と目数は、この手を打った後の局面の探索によるものです（{ $visits } 訪問）。訪問数と割合は、この局面の探索がこの手に与えたものです。
# @source 56c2225be31a
# @by machine
board-candidates-shape-help = クリックで形の説明を表示
    .tooltip = 候補手の形の名前をクリックすると形の説明も開きます
# @source a37c04731e8f
# @by machine
board-candidates-hover-moves = ポインタの手を盤に表示
    .tooltip = ポインタが候補手の上にある間、または固定した候補手がある間、盤にはその手だけを表示します
# @source 5ed905fbe745
# @by machine
board-ranked-by-visits = 候補手は勝率ではなく訪問数の順に並んでいます。
# @source bc563233addf
# @by machine
board-column-move = 手
# @source e6d042127eb7
# @by machine
board-column-loss = 変化
    .tooltip = この手で手番側の目数がどれだけ変わるか: −0.8 は 0.8 を失う
# @source 2af8d957aa34
# @by machine
board-column-winrate =
    { $player ->
        [white] 白勝率
       *[black] 黒勝率
    }
    .tooltip =
        { $player ->
            [white] この手の後の白の勝率
           *[black] この手の後の黒の勝率
        }
# @source 259b7a279b0f
# @by machine
board-column-score =
    { $player ->
        [white] 白リード
       *[black] 黒リード
    }
    .tooltip =
        { $player ->
            [white] この手の後の白の予想リード(目)
           *[black] この手の後の黒の予想リード(目)
        }
# @source 01c543d811b9
# @by machine
board-column-visits = 訪問%
    .tooltip = エンジンの探索のうちこの手に向いた割合
# @source 0e77b9087329
# @by machine
board-column-visit-count = 訪問数
    .tooltip = この手の後にエンジンが読んだ局面の数
# @source 72085473b6e4
# @by machine
board-column-prior = 事前確率
# @source 059e232cfaf0
# @by machine
board-tree-node-start = 対局の開始
# @source 137598b63e88
# @by machine
board-tree-node-setup = { $move }手目の後に置いた石
# @source 592f2b2650b3
# @by machine
board-tree-node-hidden = { $move }手目 · —
# @source d4db3a0bb90e
# @by machine
board-tree-node-move =
    { $move }手目 · { $player ->
        [white] 白
       *[black] 黒
    } { $is_pass ->
        [yes] パス
       *[no] { $vertex }
    }
# @source 0bea20c50011
# @by machine
board-tree-no-node = （ここに手はありません）
# @source 64dc99af2593
# @by machine
board-tree-color-good = 良い手に色を付ける
# @source 1fd3b343993b
# @by machine
board-tree-color-mistakes = 損失に色を付ける
# @source a84cf3ba4f38
# @by machine
board-tree-orientation = 向き
# @source 5a5777688b03
# @by machine
board-tree-horizontal = 横
# @source 0a52b5352dc7
# @by machine
board-tree-vertical = 縦
# @source 0921b14204a4
# @by machine
board-tree-auto = 自動
# @source 3b5abefd92bb
# @by machine
board-tree-expand = 展開
# @source ce2c70bf097e
# @by machine
board-tree-collapse = 折りたたむ
# @source 954623904f8a
# @by machine
board-tree-promote = 本線にする
# @source 83ff10a7ed0a
# @by machine
board-tree-prune-siblings = 他の変化を削除
# @source e456e734f496
# @by machine
board-tree-cut-branch = 分岐を切り取り
# @source b655171c632a
# @by machine
board-tree-copy-branch = 分岐をコピー
# @source dc01a15919f5
# @by machine
board-tree-paste-branch = ここに分岐を貼り付け
# @source 117a0a691355
# @by machine
board-tree-delete-branch = 分岐を削除

## Labels

# @source ea9a02f90bf4
# @by machine
board-notice-label-empty = 先にツール棚でラベルの文字を入力してください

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

## Boxes

# @source 98c7314906a2
# @by machine
board-comment-title-hint = この局面の名前
# @source 7e80492e3ebd
# @by machine
board-comment-title-name = コメントの題名
# @source 03bb9d789206
# @by machine
board-comment-note-hint = この手へのメモ
# @source 27776c527b03
# @by machine
board-comment-note-name = コメント

## Under the note

# @source 9473602f3f69
# @by machine
board-comment-shortcuts =
    { $mac ->
        [yes] Esc で欄を離れます — 入力中は文字と矢印キーが欄に入ります。Cmd と文字のショートカットは使えます
       *[no] Esc で欄を離れます — 入力中は文字と矢印キーが欄に入ります。Ctrl と文字のショートカットは使えます
    }
# @source 30fa1b5f06c5
# @by machine
board-comment-from-review = 検討より:

## Area menu theme, Candidate Text and the colour picker

# @source dce8a25f8315
# @by machine
board-menu-candidate-text = 候補手の表示
# @source 1087b1d94b9b
# @by machine
board-menu-theme = テーマ
# @source 0e469172df25
# @by machine
board-menu-board = 碁盤
# @source d704f3d028bf
# @by machine
board-menu-stones = 碁石
# @source de01b70e9f52
# @by machine
board-menu-last-move = 最終手
# @source 33583365cd57
# @by machine
board-menu-choose-file = ファイルを選択…
# @source 843c2987fc1e
# @by machine
board-menu-tile = タイル
# @source 47138d4a5843
# @by machine
board-menu-opacity = 不透明度
    .tooltip = 碁盤が下のパネルをどれだけ覆うか
# @source d41792e93d3f
# @by machine
board-picker-name = カラーピッカー
# @source 40b986f62cdc
# @by machine
board-picker-square = 彩度と明度
# @source 1b9260c3397c
# @by machine
board-picker-square-value = 彩度 { $saturation }%、明度 { $brightness }%
# @source 09e2e8237882
# @by machine
board-picker-hue = 色相
# @source 4ee295772837
# @by machine
board-picker-red = R
# @source 0c907bd1fe8a
# @by machine
board-picker-green = G
# @source c27d9332d527
# @by machine
board-picker-blue = B
# @source 035bba38d37e
# @by machine
board-picker-red-name = 赤
# @source ccc2f52412ad
# @by machine
board-picker-green-name = 緑
# @source 7d5a302316f9
# @by machine
board-picker-blue-name = 青
# @source 5443b296588b
# @by machine
board-picker-hex = 16進
# @source d5413f22b4ec
# @by machine
board-picker-copy = コピー
    .tooltip = 16進コードをコピー

## The Count window

# @source d4286e45961a
# @by machine
board-count-window =
    { $leader ->
        [black] 計算: 黒+{ $margin }
        [white] 計算: 白+{ $margin }
       *[jigo] 計算: 持碁
    }
# @source 83b3f9bfbbf0
# @by machine
board-count-rules = { $rules }
# @source e647e64175d1
# @by machine
board-count-col-black = 黒
# @source 964bab0fc94c
# @by machine
board-count-col-white = 白
# @source 1da528543843
# @by machine
board-count-row-territory = 地
# @source 9ac5dad4d306
# @by machine
board-count-row-captures = アゲハマ
# @source d0663e1bb644
# @by machine
board-count-row-stones = 石
# @source 963b2daecbc5
# @by machine
board-count-row-komi = コミ
# @source 3f32d32aa0de
# @by machine
board-count-row-handicap = 置き石
# @source 0c59a9988ba8
# @by machine
board-count-row-total = 合計
# @source 376e5b2acd26
# @by machine
board-count-as = 数え方
    .tooltip = 対局のルールにかかわらず、この局面を地または面積で数えます。対局のルールは変わりません
# @source 3942d791d428
# @by machine
board-count-territory = 地
# @source 95663d9c487c
# @by machine
board-count-area = 面積
# @source 3e8e59a83173
# @by machine
board-count-autoscore = 死に石を推定
# @source e09234da38a0
# @by machine
board-count-clear = 消去
# @source 95c348918698
# @by machine
board-count-set-result = 結果を設定
# @source c2ad60dd6be1
# @by machine
board-count-reading = 局面を読んでいます…
# @source df9795aafcdb
# @by machine
board-count-guessed = エンジンが{ $groups }つのまとまりを死に石にしました。
# @source b7dfa6ab1bb7
# @by machine
board-count-hint = まとまりをクリックで死に石／生き石を切り替え、Shift+クリックで一つの連だけ。

## The Players panel

# @source 1b4226fc1359
# @by machine
board-players-captures = アゲハマ { $count }
# @source f543030a275d
# @by machine
board-players-captures-tooltip = 盤上の局面までにこの対局者が取った石
# @source cc06246e0224
# @by machine
board-players-clock-periods = { $time }（{ $periods }）
# @source d817fe077c0b
# @by machine
board-players-clock-tooltip = 最後の着手後のこの対局者の残り時間。括弧内は残りの秒読み回数または石数
# @source e132de21e66f
# @by machine
board-players-to-play = 手番

## Region notices

# @source e79ac5a24549
# @by machine
board-notice-stones-clipped =
    { $verb ->
        [cut] { $count }個の石を切り取りました
       *[copied] { $count }個の石をコピーしました
    }
# @source b316e8dd949a
# @by machine
board-notice-paste-does-not-fit = コピーした石はこの碁盤に収まりません
# @source 9fedfa8df210
# @by machine
board-notice-transform-does-not-fit = 選択範囲はその向きでは碁盤に収まりません
# @source fa7f3028894f
# @by machine
board-notice-transform-square = その向きに回せるのは正方形の碁盤だけです
# @source 5fddb84a38d3
# @by machine
board-notice-transform-into-exclusion = 石が除外範囲に入ってしまいます
# @source edaab64f8ae3
# @by machine
board-notice-exclusion-covers-all = その除外範囲では解析する所が残りません

## Heading and the Add row

# @source 92c8b3f60d9e
# @by machine
board-props-node = ノード
# @source a10abff1a654
# @by machine
board-props-add = プロパティを追加
# @source 24469a02ae2e
# @by machine
board-props-ident-hint = キー
# @source d446d7cb980d
# @by machine
board-props-add-button = 追加

## Rows

# @source cbdecfb2645c
# @by machine
board-props-unknown = 不明
# @source 9ef01ee219b6
# @by machine
board-props-no-type = 型の宣言なし
# @source 51cbfbee9974
# @by machine
board-props-type =
    { $kind ->
        [flag] フラグ
        [number] 数値
        [real] 実数
        [emphasis] 強調
        [color] 色
        [text] テキスト
        [text-block] テキストブロック
        [date] 日付
        [result] 結果
        [point] 点
        [move] 着手
        [stone] 石
        [number-number] 数値:数値
        [number-text] 数値:テキスト
        [text-text] テキスト:テキスト
        [point-text] 点:テキスト
        [point-point] 点:点
        [number-or-size] 数値または数値:数値
        [flag-or-number-text] フラグまたは数値:テキスト
       *[other] 複合値
    }
# @source c07574731fea
# @by machine
board-props-not-a =
    { $kind ->
        [flag] フラグではありません
        [number] 数値ではありません
        [real] 実数ではありません
        [emphasis] 強調ではありません
        [color] 色ではありません
        [text] テキストではありません
        [text-block] テキストブロックではありません
        [date] 日付ではありません
        [result] 結果ではありません
        [point] 点ではありません
        [move] 着手ではありません
        [stone] 石ではありません
        [number-number] 数値:数値ではありません
        [number-text] 数値:テキストではありません
        [text-text] テキスト:テキストではありません
        [point-text] 点:テキストではありません
        [point-point] 点:点ではありません
        [number-or-size] 数値または数値:数値ではありません
        [flag-or-number-text] フラグまたは数値:テキストではありません
       *[other] 複合値ではありません
    }
# @source 47c775f15b70
# @by machine
board-props-too-many = 値は1つだけですが、複数あります
# @source edb37c10f176
# @by machine
board-props-normal = 通常
# @source 4d8f38373afb
# @by machine
board-props-emphasized = 強調
# @source a2f80045a9a9
# @by machine
board-props-black = 黒
# @source 1bfd6d1971e3
# @by machine
board-props-white = 白

## Icons

# @source 1be6d8b33331
# @by machine
board-props-delete = { $key } を削除
# @source d6923df56075
# @by machine
board-props-add-value = { $key } に値を追加
# @source 332262ea23bf
# @by machine
board-props-delete-value = { $key } の値 { $index } を削除

## Source record

# @source e273ce19b982
# @by machine
board-props-source = インポート元の記録 · { $format }
# @source d3ab11f0cca2
# @by machine
board-props-line = { $line } 行目

## Refusals

# @source b29dfb252398
# @by machine
board-props-refused = { $key } に「{ $value }」は設定できません。元の値のままです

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
# @source 9d8cc5e8a269
# @by machine
board-menu-preview-playout = ポインタを置くと読み筋を表示
# @source 1a10b605c16e
# @by machine
board-menu-next-move = 次の一手を強調
# @source 08ca2abbf13d
# @by machine
board-menu-board-buttons = 碁盤のボタンを表示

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
# @source c89fb908f136
# @by machine
board-menu-custom-color = カスタム…
# @source 267ca1635dab
# @by machine
board-menu-background-opacity = 不透明度
    .tooltip = ウィンドウの背景をどれだけ覆うか
# @source d3a86277d55f
# @by machine
board-menu-margin = 余白
    .tooltip = 碁盤の周りに空けるパネルの割合

## Drawing colors

# @source 7c752e67da71
# @by machine
board-shelf-swatch = 色 { $hex }
# @source d2da4f68e522
# @by machine
board-shelf-swatch-tooltip = この色で描きます。ダブルクリックで変更、右クリックで編集・コピー・削除
# @source c49ea5ba09e2
# @by machine
board-shelf-pick-color = 色を選ぶ
    .tooltip = 好きな色を選びます。最近描いた色は上に残ります
# @source 6eb56ffa8a4e
# @by machine
board-shelf-reset-colors-menu = 色をリセット…
# @source fa65f976e2e8
# @by machine
board-shelf-edit-color = 色を編集
# @source cf0f686594e9
# @by machine
board-shelf-copy-color = 色をコピー
# @source 682f5d4a3024
# @by machine
board-shelf-copy-hex = { $hex } をコピー
# @source 9831ce7652c4
# @by machine
board-shelf-delete-color = 色を削除
# @source 76cd35c94fd4
# @by machine
board-shelf-reset-colors-heading = 描画色をリセットしますか？
# @source d4926ffb2550
# @by machine
board-shelf-reset-colors-body = 既定のパレットに戻し、追加した色と最近の色をすべて消します。
# @source fb388b16da68
# @by machine
board-shelf-reset-colors = 色をリセット
# @source 62b8ac80273a
# @by machine
board-shelf-cancel = キャンセル

## Text box

# @source 5968b3f764d3
# @by machine
board-text-box = 碁盤上のテキスト
# @source 042919bc367a
# @by machine
board-text-undo = 元に戻す
# @source b63546bba2a1
# @by machine
board-text-cut = 切り取り
# @source df5fa04b2754
# @by machine
board-text-copy = コピー
# @source 8ceda6bd978f
# @by machine
board-text-paste = 貼り付け
# @source 93fc1440504f
# @by machine
board-text-delete = 削除
# @source d6b8c0b0b89e
# @by machine
board-text-select-all = すべて選択

## Foresight panels

# @source 9e468489768e
# @by machine
board-graph-note-hidden = 推測中は非表示
# @source c66294e5f2aa
# @by machine
board-graph-note-hidden-play = 対局中は非表示
# @source d7485d73c4c7
# @by machine
board-graph-start = 開始
# @source 100f1d1820ad
# @by machine
board-graph-first-level = 第1階層
    .tooltip = 盤面の局面に表示する候補手の最大数
# @source 8ad09783adbd
# @by machine
board-graph-second-level = 第2階層
    .tooltip = 各候補手に表示する応手の最大数
# @source 5c2894f8dd02
# @by machine
board-graph-third-level = 第3階層
    .tooltip = 各応手の後に表示する候補手の最大数
# @source dd31685f17ca
# @by machine
board-graph-threshold = しきい値
    .tooltip = 目数の変化がこの値以上の候補手だけを表示します。各階層の最善手は常に表示されます
# @source 9a27d08799f2
# @by machine
board-graph-line-length = 手順の長さ
    .tooltip = 盤面の局面から各手順が続く手数
# @source c41011b92385
# @by machine
board-graph-board-pull = 盤上の位置へ引き寄せる
    .tooltip = 各手を盤上の位置へ引き寄せ、分岐を象限ごとにまとめます
# @source ddf60efa2ffd
# @by machine
board-graph-board-stones = 局面の石を表示
    .tooltip = 現在の盤上の石をマップの下に薄く描きます
# @source 5d2dcc937d57
# @by machine
board-graph-zoom-to-fit = 全体を表示
    .tooltip = ビューをマップの手に合わせます。オフにすると盤全体を表示します
# @source ab57494cf21e
# @by machine
board-graph-reset-view = 表示をリセット
    .tooltip = マップをパネルに合わせ直します。背景をダブルクリックしても同じです

## Screen-reader texts of the board (read aloud, never shown)

# @source fb5ab6df9447
# @by machine
board-access-summary =
    { $width }×{ $height }の碁盤、{ $player ->
        [white] 白
       *[black] 黒
    }の番
# @source f29e444dd667
# @by machine
board-access-name = 碁盤
# @source 64c536bda006
# @by machine
board-access-no-move = { $number }手目、石はまだ打たれていません。
# @source 9718ab628cc2
# @by machine
board-access-move =
    { $number }手目：{ $player ->
        [white] 白
       *[black] 黒
    }{ $is_pass ->
        [yes] はパス。
       *[no] { $vertex }。
    }
# @source 74f48256c65d
# @by machine
board-access-verdict =
    { $class ->
        [blunder] 大悪手
        [mistake] 悪手
        [inaccuracy] 疑問手
        [slight] 小さな損
        [good] 好手
        [best] 最善
        [extra] クラス { $n }
       *[custom] { $name }
    }、{ $loss }目。
# @source ed658840d78d
# @by machine
board-access-branches = { $count }通りの変化が続きます。
# @source 3be6e1af9f0d
# @by machine
board-access-point =
    { $point }{ $stone ->
        [black] 、黒石
        [white] 、白石
       *[empty] { "" }
    }{ $last ->
        [yes] 、最後の手
       *[no] { "" }
    }
# @source e3c51f4229a9
# @by machine
board-access-mark =
    { $kind ->
        [triangle] 三角
        [square] 四角
        [circle] 丸
        [cross] バツ
       *[label] ラベル { $text }
    }
