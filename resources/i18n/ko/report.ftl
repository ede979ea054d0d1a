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
# @source c8d785eddc56
# @by machine
report-partial = 중간 결과: { $moves }수 중 { $read }수를 읽었습니다. 검토가 끝날 때까지 수치가 바뀝니다.
# @source 11916cbe4366
# @by machine
report-from-quick-pass = 열 때 한 빠른 분석의 결과입니다(수마다 { $visits }방문). 대국 전체 분석은 모든 수를 더 깊이 읽습니다.
# @source 9e0757b6f103
# @by machine
report-from-searches = 수마다 { $visits }방문 이상의 탐색 결과입니다.
# @source 4f0a8b32bde8
# @by machine
report-hidden = 맞히는 동안 숨김
# @source 0d815eaa92d4
# @by machine
report-hidden-play = 대국 중 숨김
