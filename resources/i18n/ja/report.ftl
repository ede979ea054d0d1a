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
# @source c8d785eddc56
# @by machine
report-partial = 途中経過：{ $moves } 手中 { $read } 手を読みました。検討が終わるまで数値は変わります。
# @source 11916cbe4366
# @by machine
report-from-quick-pass = 開いたときの簡易解析（1 手あたり { $visits } 訪問）による数値です。「対局全体を解析」で各手をより深く読みます。
# @source 9e0757b6f103
# @by machine
report-from-searches = 1 手あたり { $visits } 訪問以上の探索による数値です。
# @source 4f0a8b32bde8
# @by machine
report-hidden = 当てっこ中は非表示
# @source 0d815eaa92d4
# @by machine
report-hidden-play = 対局中は非表示
