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
        [white] 백
       *[black] 흑
    }
# @source de8e65fb02b3
# @by machine
report-no-analysis = 대국을 분석하는 중… 수를 읽는 대로 수치가 나타납니다.
# @source 4f0a8b32bde8
# @by machine
report-hidden = 맞히는 동안 숨김
# @source 0d815eaa92d4
# @by machine
report-hidden-play = 대국 중 숨김
