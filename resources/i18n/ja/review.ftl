### Scenes: main
### The guess-the-move quiz's status lines in the candidates area, and the review summary: accuracy, mean loss and the move classes of each player.


## The guess-the-move quiz

# @source 9590caa5a89e
# @by machine
review-quiz-empty = 次の一手を当ててください：打ちたい場所をクリック
# @source c1ab10aa91b6
# @by machine
review-quiz-tally = { $guesses } 回、最善 { $best } 回、1 手あたり { $mean }
# @source 3cd1c87973bc
# @by machine
review-guess-outcome =
    { $guess_pass ->
        [yes] パス
       *[no] { $guess }
    }: { $loss }（{ $named ->
        [no]
            { $class ->
                [blunder] 大悪手
                [mistake] 悪手
                [inaccuracy] 疑問手
                [minor] 小さな損
                [good] 好手
                [best] 最善
               *[other] クラス { $n }
            }
       *[yes] { $name }
    }）{ $played ->
        [yes]
            { "、" }実戦 { $game_pass ->
                [yes] パス
               *[no] { $game_move }
            }: { $game_loss }
       *[no] { "" }
    }、エンジン: { $best_pass ->
        [yes] パス
       *[no] { $best }
    }

## The Summary panel

# @source 05cc5ecbb86b
# @by machine
review-summary-accuracy = 正確さ
    .tooltip = プレイヤーの手がエンジンの手にどれだけ近かったか（0〜100）。1手あたりの損失が大きいほど下がります。
# @source 5d698893a840
# @by machine
review-summary-mean-loss = 平均損失
    .tooltip = プレイヤーの手が1手あたり平均で失った目数。
# @source 749d9f9d9186
# @by machine
review-summary-count =
    { $who ->
        [named] { $player }
        [white] 白
       *[black] 黒
    }: { $count } { $name } 手
# @source d4f573d963cc
# @by machine
review-summary-walk-previous = このクラスの前の手
# @source 7b0c039eeedb
# @by machine
review-summary-walk-next = このクラスの次の手
# @source 7e1bc231b4f8
# @by machine
review-summary-walk-at = { $at }/{ $total }
# @source 934175e6a7fc
# @by machine
review-summary-walk-none = –/{ $total }

## The built-in names of the move classes

# @source 376675605791
# @by machine
review-class-blunder = 大悪手
# @source 26c44a669753
# @by machine
review-class-mistake = 悪手
# @source 2074f5a86350
# @by machine
review-class-inaccuracy = 疑問手
# @source 3e46c8d4c43d
# @by machine
review-class-slight = 小さな損
# @source cc670563ced5
# @by machine
review-class-good = 好手
# @source a039be788a7d
# @by machine
review-class-best = 最善
# @source 5d3a75ac4d52
# @by machine
review-class-extra = クラス { $n }

### The score chart's strip, its options menu and the findings marks' notes.

# @source f73d51621014
# @by machine
review-measure-points = 目数差
    .tooltip = 目数差をグラフにする
# @source c47d7207a3bf
# @by machine
review-measure-winrate = 勝率
    .tooltip = 黒の勝率をグラフにする
# @source 4bf76d64c1f5
# @by machine
review-measure-territory = 地の数
    .tooltip = 双方の地をグラフにする
# @source 8873313ee707
# @by machine
review-legend-decided = 決着
# @source 56713fd461f4
# @by machine
review-legend-decided-tooltip = 一方が{ $moves }手以上にわたり{ $percent }%以上を保持
# @source a5e6a0d5386f
# @by machine
review-legend-player =
    { $player ->
        [black] 黒:
       *[white] 白:
    }
# @source 4770796b2175
# @by machine
review-legend-mistakes = 損失 · 大きいほど悪い
# @source 2f78fd1d6d9b
# @by machine
review-legend-highlights = 好手
    .tooltip = AIの選んだ手を見つけた手
# @source f415006a8674
# @by machine
review-eval-hidden = 予想中は非表示
    .tooltip = 盤上の局面に対するAIの評価
# @source 5a856c5f8c6a
# @by machine
review-chart-menu-measure = 表示する値
# @source 5637fa2492e6
# @by machine
review-chart-menu-score-band = 目数の不確かさの帯
# @source 80c8255813ea
# @by machine
review-chart-menu-phase-lines = 序盤/中盤/終盤の線
# @source 845a9d5b1037
# @by machine
review-chart-menu-show = 表示
# @source 37eaa2c92eed
# @by machine
review-chart-menu-plot = メイングラフ
# @source 5b9ece4a3cee
# @by machine
review-chart-menu-findings = 指摘
# @source 245310a80247
# @by machine
review-chart-menu-x-axis = X軸
# @source 130d292df62b
# @by machine
review-chart-menu-y-axis = Y軸
# @source a8b4aad2c46f
# @by machine
review-chart-menu-measure-buttons = 値の切り替えボタン
# @source 212a15211974
# @by machine
review-chart-menu-legend = 凡例
# @source 15678b3d00b6
# @by machine
review-chart-menu-eval = 形勢評価
# @source e3e271473b01
# @by machine
review-chart-menu-hover-moves = ポインタ下の手を盤上に表示
# @source b56cd8cf6e6b
# @by machine
review-chart-menu-hover-position = ポインタ下の手の局面を表示
# @source ba4667131517
# @by machine
review-strip-note =
    { $kind ->
        [highlight] 好手
       *[mistake] { $name }
    } · { $loss } 目{ $low ->
        [yes] { " " }· 信頼度低
       *[no] { "" }
    }
# @source dfa6dc37066a
# @by machine
review-guess-prompt = 当てっこモード — 打ちたい場所をクリック
# @source fa00278e074d
# @by machine
review-guess-thinking = 考え中…
