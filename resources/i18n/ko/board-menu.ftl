### Scenes: main
### The rows at the top of a board's right-click menu: the candidate's variation, the move that placed a stone, and the sliders of the candidates and move numbers.


## Point menu

# @source 5e1f3d3d13eb
# @by machine
board-menu-add-variation-of =
    { $is_pass ->
        [yes] 패스 변화도 추가
       *[no] { $vertex }의 변화도 추가
    }
# @source b97c1553da9b
# @by machine
board-menu-add-variation = 변화도 추가
    .tooltip = 엔진의 후보수를 오른쪽 클릭하면 그 이어지는 수를 변화도로 추가합니다
# @source 10569bdb555d
# @by machine
board-menu-go-to-move = { $move }수로 이동 ({ $vertex })

## Sliders

# @source f5781bb24a45
# @by machine
board-menu-candidate-count = 표시할 후보수
    .tooltip = 각 바둑판에 표시할 엔진 후보수의 수(좋은 순)
# @source 0422cdc9a25a
# @by machine
board-menu-candidate-count-all = ∞
# @source bd297e04a805
# @by machine
board-menu-candidate-threshold = 후보수 기준
    .tooltip = 각 바둑판에 표시되는 후보수가 잃어도 되는 최대 집 수
# @source b8e548819569
# @by machine
board-menu-candidate-min-visits = 최소 방문 수
    .tooltip = 각 바둑판에 표시되려면 후보수가 받아야 하는 방문 수의 최소 비율
# @source c5301623a782
# @by machine
board-menu-numbers = 수 번호
    .tooltip = 이 바둑판에서 번호를 붙일 최근 수의 개수: 0은 없음, ∞는 전부

## Theme submenu

# @source 4a4a58e93004
# @by machine
board-menu-background = 배경
# @source 8f68d6048eba
# @by machine
board-menu-panel-default = 패널 기본값
# @source 267ca1635dab
# @by machine
board-menu-background-opacity = 불투명도
    .tooltip = 창 배경을 얼마나 덮는지
# @source d3a86277d55f
# @by machine
board-menu-margin = 여백
    .tooltip = 바둑판 주위에 비워 둘 패널의 비율
