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
        [white] 白
       *[black] 黒
    }
# @source de8e65fb02b3
# @by machine
report-no-analysis = 対局を解析中… 手が読まれるにつれて数値が表示されます。
# @source 4f0a8b32bde8
# @by machine
report-hidden = 当てっこ中は非表示
# @source 0d815eaa92d4
# @by machine
report-hidden-play = 対局中は非表示
