### Scenes: main
### The review report's texts: the players' names and the note while nothing is analysed.


## Players and notes

# @source 63ed289ce262
# @by machine
report-player =
    { $who ->
        [named]
            { $has_rank ->
                [yes] { $player } ({ $rank })
               *[no] { $player }
            }
        [white] 白方
       *[black] 黑方
    }
# @source de8e65fb02b3
# @by machine
report-no-analysis = 正在分析棋局… 随着着手被读取，数字会陆续出现。
# @source 4f0a8b32bde8
# @by machine
report-hidden = 猜棋时隐藏
# @source 0d815eaa92d4
# @by machine
report-hidden-play = 对局时隐藏
