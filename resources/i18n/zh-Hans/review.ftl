### Scenes: main
### The guess-the-move quiz's status lines in the candidates area, and the review summary: accuracy, mean loss and the move classes of each player.


## The guess-the-move quiz

# @source 9590caa5a89e
# @by machine
review-quiz-empty = 猜下一手：点击你想下的位置
# @source c1ab10aa91b6
# @by machine
review-quiz-tally = { $guesses } 次，最佳 { $best } 次，每手 { $mean }
# @source 3cd1c87973bc
# @by machine
review-guess-outcome =
    { $guess_pass ->
        [yes] 停一手
       *[no] { $guess }
    }：{ $loss }（{ $named ->
        [no]
            { $class ->
                [blunder] 大恶手
                [mistake] 恶手
                [inaccuracy] 疑问手
                [minor] 小亏
                [good] 好棋
                [best] 最佳
               *[other] 等级 { $n }
            }
       *[yes] { $name }
    }）{ $played ->
        [yes]
            { "；" }实战 { $game_pass ->
                [yes] 停一手
               *[no] { $game_move }
            }：{ $game_loss }
       *[no] { "" }
    }；引擎：{ $best_pass ->
        [yes] 停一手
       *[no] { $best }
    }

## The Summary panel

# @source 05cc5ecbb86b
# @by machine
review-summary-accuracy = 准确度
    .tooltip = 该棋手的着手与引擎着手的接近程度，从 0 到 100：每手损失越多越低。
# @source 5d698893a840
# @by machine
review-summary-mean-loss = 平均损失
    .tooltip = 该棋手的着手平均每手损失的目数。
# @source 749d9f9d9186
# @by machine
review-summary-count =
    { $who ->
        [named] { $player }
        [white] 白方
       *[black] 黑方
    }: { $count } { $name } 手
# @source d4f573d963cc
# @by machine
review-summary-walk-previous = 此类别的上一手
# @source 7b0c039eeedb
# @by machine
review-summary-walk-next = 此类别的下一手
# @source 7e1bc231b4f8
# @by machine
review-summary-walk-at = { $at }/{ $total }
# @source 934175e6a7fc
# @by machine
review-summary-walk-none = –/{ $total }

## The built-in names of the move classes

# @source 376675605791
# @by machine
review-class-blunder = 大恶手
# @source 26c44a669753
# @by machine
review-class-mistake = 恶手
# @source 2074f5a86350
# @by machine
review-class-inaccuracy = 疑问手
# @source 3e46c8d4c43d
# @by machine
review-class-slight = 小损
# @source cc670563ced5
# @by machine
review-class-good = 好手
# @source a039be788a7d
# @by machine
review-class-best = 最佳
# @source 5d3a75ac4d52
# @by machine
review-class-extra = 类别 { $n }

### The score chart's strip, its options menu and the findings marks' notes.

# @source f73d51621014
# @by machine
review-measure-points = 目差
    .tooltip = 绘制目差曲线
# @source c47d7207a3bf
# @by machine
review-measure-winrate = 胜率
    .tooltip = 绘制黑方胜率曲线
# @source 4bf76d64c1f5
# @by machine
review-measure-territory = 地盘计数
    .tooltip = 绘制双方地盘
# @source 8873313ee707
# @by machine
review-legend-decided = 胜负已定
# @source 56713fd461f4
# @by machine
review-legend-decided-tooltip = 一方在 { $moves } 手或更多手中保持至少 { $percent }%
# @source a5e6a0d5386f
# @by machine
review-legend-player =
    { $player ->
        [black] 黑方：
       *[white] 白方：
    }
# @source 4770796b2175
# @by machine
review-legend-mistakes = 损失 · 越大越差
# @source 2f78fd1d6d9b
# @by machine
review-legend-highlights = 妙手
    .tooltip = 找到了引擎首选的着法
# @source f415006a8674
# @by machine
review-eval-hidden = 猜棋时隐藏
    .tooltip = 引擎对棋盘上局面的评估
# @source 5a856c5f8c6a
# @by machine
review-chart-menu-measure = 度量
# @source 5637fa2492e6
# @by machine
review-chart-menu-score-band = 目差不确定带
# @source 80c8255813ea
# @by machine
review-chart-menu-phase-lines = 布局/中盘/官子线
# @source 845a9d5b1037
# @by machine
review-chart-menu-show = 显示
# @source 37eaa2c92eed
# @by machine
review-chart-menu-plot = 主图
# @source 5b9ece4a3cee
# @by machine
review-chart-menu-findings = 发现
# @source 245310a80247
# @by machine
review-chart-menu-x-axis = X 轴
# @source 130d292df62b
# @by machine
review-chart-menu-y-axis = Y 轴
# @source a8b4aad2c46f
# @by machine
review-chart-menu-measure-buttons = 度量按钮
# @source 212a15211974
# @by machine
review-chart-menu-legend = 图例
# @source 15678b3d00b6
# @by machine
review-chart-menu-eval = 形势评估
# @source e3e271473b01
# @by machine
review-chart-menu-hover-moves = 在棋盘上显示指针处的着法
# @source b56cd8cf6e6b
# @by machine
review-chart-menu-hover-position = 显示指针处着法的局面
# @source ba4667131517
# @by machine
review-strip-note =
    { $kind ->
        [highlight] 妙手
       *[mistake] { $name }
    } · { $loss } 目{ $low ->
        [yes] { " " }· 置信度低
       *[no] { "" }
    }
# @source dfa6dc37066a
# @by machine
review-guess-prompt = 猜棋模式 — 点击你想下的位置
# @source fa00278e074d
# @by machine
review-guess-thinking = 思考中…
