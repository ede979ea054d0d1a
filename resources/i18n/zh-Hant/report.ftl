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
report-no-analysis = 正在分析棋局… 隨著著手被讀取，數字會陸續出現。
# @source c8d785eddc56
# @by machine
report-partial = 部分結果：已讀 { $moves } 手中的 { $read } 手。覆盤結束前數字會變動。
# @source 11916cbe4366
# @by machine
report-from-quick-pass = 來自開啟時的快速分析（每手 { $visits } 次訪問）。「分析全局」會更深入地讀每一手。
# @source 9e0757b6f103
# @by machine
report-from-searches = 來自每手 { $visits } 次以上訪問的搜尋。
# @source 4f0a8b32bde8
# @by machine
report-hidden = 猜棋時隱藏
# @source 0d815eaa92d4
# @by machine
report-hidden-play = 對局時隱藏
