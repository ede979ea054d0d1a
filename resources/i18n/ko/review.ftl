### Scenes: main
### The guess-the-move quiz's status lines in the candidates area, and the review summary: accuracy, mean loss and the move classes of each player.


## The guess-the-move quiz

# @source 9590caa5a89e
# @by machine
review-quiz-empty = 다음 수 맞히기: 두고 싶은 곳을 클릭하세요
# @source c1ab10aa91b6
# @by machine
review-quiz-tally = { $guesses }회, 최선 { $best }회, 한 수당 { $mean }
# @source 3cd1c87973bc
# @by machine
review-guess-outcome =
    { $guess_pass ->
        [yes] 패스
       *[no] { $guess }
    }: { $loss } ({ $named ->
        [no]
            { $class ->
                [blunder] 대악수
                [mistake] 악수
                [inaccuracy] 의문수
                [minor] 작은 손해
                [good] 좋은 수
                [best] 최선
               *[other] 등급 { $n }
            }
       *[yes] { $name }
    }){ $played ->
        [yes]
            { "; " }실전 { $game_pass ->
                [yes] 패스
               *[no] { $game_move }
            }: { $game_loss }
       *[no] { "" }
    }; 엔진: { $best_pass ->
        [yes] 패스
       *[no] { $best }
    }

## The Summary panel

# @source 05cc5ecbb86b
# @by machine
review-summary-accuracy = 정확도
    .tooltip = 플레이어의 수가 엔진의 수에 얼마나 가까웠는지(0~100). 한 수당 잃은 집이 많을수록 낮아집니다.
# @source 5d698893a840
# @by machine
review-summary-mean-loss = 평균 손실
    .tooltip = 플레이어의 수가 한 수당 평균으로 잃은 집.
# @source 749d9f9d9186
# @by machine
review-summary-count =
    { $who ->
        [named] { $player }
        [white] 백
       *[black] 흑
    }: { $count } { $name } 수
# @source d4f573d963cc
# @by machine
review-summary-walk-previous = 이 등급의 이전 수
# @source 7b0c039eeedb
# @by machine
review-summary-walk-next = 이 등급의 다음 수
# @source 7e1bc231b4f8
# @by machine
review-summary-walk-at = { $at }/{ $total }
# @source 934175e6a7fc
# @by machine
review-summary-walk-none = –/{ $total }

## The built-in names of the move classes

# @source 376675605791
# @by machine
review-class-blunder = 대악수
# @source 26c44a669753
# @by machine
review-class-mistake = 악수
# @source 2074f5a86350
# @by machine
review-class-inaccuracy = 부정확
# @source 3e46c8d4c43d
# @by machine
review-class-slight = 작은 손해
# @source cc670563ced5
# @by machine
review-class-good = 좋은 수
# @source a039be788a7d
# @by machine
review-class-best = 최선
# @source 5d3a75ac4d52
# @by machine
review-class-extra = 등급 { $n }

### The score chart's strip, its options menu and the findings marks' notes.

# @source f73d51621014
# @by machine
review-measure-points = 집 차이
    .tooltip = 집 차이를 그래프로 표시
# @source c47d7207a3bf
# @by machine
review-measure-winrate = 승률
    .tooltip = 흑의 승률을 그래프로 표시
# @source 4bf76d64c1f5
# @by machine
review-measure-territory = 집 계산
    .tooltip = 양쪽의 집을 그래프로 표시
# @source 8873313ee707
# @by machine
review-legend-decided = 승부 결정
# @source 56713fd461f4
# @by machine
review-legend-decided-tooltip = 한쪽이 { $moves }수 이상 { $percent }% 이상을 유지
# @source a5e6a0d5386f
# @by machine
review-legend-player =
    { $player ->
        [black] 흑:
       *[white] 백:
    }
# @source 4770796b2175
# @by machine
review-legend-mistakes = 손실 · 클수록 나쁨
# @source 2f78fd1d6d9b
# @by machine
review-legend-highlights = 호수
    .tooltip = AI가 고른 수를 찾아낸 수
# @source f415006a8674
# @by machine
review-eval-hidden = 추측하는 동안 숨김
    .tooltip = 판 위 국면에 대한 AI의 평가
# @source 5a856c5f8c6a
# @by machine
review-chart-menu-measure = 표시 값
# @source 5637fa2492e6
# @by machine
review-chart-menu-score-band = 집 차이 불확실성 띠
# @source 80c8255813ea
# @by machine
review-chart-menu-phase-lines = 포석/중반/끝내기 선
# @source 845a9d5b1037
# @by machine
review-chart-menu-show = 표시
# @source 37eaa2c92eed
# @by machine
review-chart-menu-plot = 주 그래프
# @source 5b9ece4a3cee
# @by machine
review-chart-menu-findings = 지적
# @source 245310a80247
# @by machine
review-chart-menu-x-axis = X축
# @source 130d292df62b
# @by machine
review-chart-menu-y-axis = Y축
# @source a8b4aad2c46f
# @by machine
review-chart-menu-measure-buttons = 값 전환 버튼
# @source 212a15211974
# @by machine
review-chart-menu-legend = 범례
# @source 15678b3d00b6
# @by machine
review-chart-menu-eval = 형세 평가
# @source e3e271473b01
# @by machine
review-chart-menu-hover-moves = 포인터 아래의 수를 판에 표시
# @source b56cd8cf6e6b
# @by machine
review-chart-menu-hover-position = 포인터 아래 수의 국면 표시
# @source ba4667131517
# @by machine
review-strip-note =
    { $kind ->
        [highlight] 호수
       *[mistake] { $name }
    } · { $loss }집{ $low ->
        [yes] { " " }· 신뢰도 낮음
       *[no] { "" }
    }
# @source dfa6dc37066a
# @by machine
review-guess-prompt = 맞히기 모드 — 두고 싶은 곳을 클릭하세요
# @source fa00278e074d
# @by machine
review-guess-thinking = 생각 중…
