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
# @source c8d785eddc56
# @by machine
report-partial = 部分结果：已读 { $moves } 手中的 { $read } 手。复盘结束前数字会变化。
# @source 11916cbe4366
# @by machine
report-from-quick-pass = 来自打开时的快速分析（每手 { $visits } 次访问）。“分析全局”会更深入地读每一手。
# @source 9e0757b6f103
# @by machine
report-from-searches = 来自每手 { $visits } 次及以上访问的搜索。
# @source 4f0a8b32bde8
# @by machine
report-hidden = 猜棋时隐藏
# @source 0d815eaa92d4
# @by machine
report-hidden-play = 对局时隐藏
