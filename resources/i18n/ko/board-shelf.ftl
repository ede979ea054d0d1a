### Scenes: main
### The tool shelf: the tools' names and tooltips, the label box and the region transforms.


## Tools

# @source 75dfa582926b
# @by machine
board-shelf-play = 착수
    .tooltip = 둘 차례인 쪽의 수를 둡니다
# @source bf9685911765
# @by machine
board-shelf-move = 이동
    .tooltip = 돌을 다른 점으로, 글자 표시를 원하는 곳으로 끕니다. 영역 안에서 끌면 그 안의 돌 전부를 영역과 함께 옮깁니다. 놓을 때까지 아무것도 바뀌지 않습니다. 영역이 있으면 R, H, V, D, I, Delete와 복사·잘라내기·붙여넣기 키가 그 돌에 작용합니다
# @source 2d9f4e791691
# @by machine
board-shelf-add-black = 흑돌 놓기
    .tooltip = 흑 배치돌을 놓거나 끌어서 한 줄로 놓습니다. 다시 클릭하면 지웁니다
# @source 8cb815c7f703
# @by machine
board-shelf-add-white = 백돌 놓기
    .tooltip = 백 배치돌을 놓거나 끌어서 한 줄로 놓습니다. 다시 클릭하면 지웁니다
# @source bb6386a66d36
# @by machine
board-shelf-erase = 지우기
    .tooltip = 배치 편집으로 돌을 들어내거나 끌어서 여러 개를 지웁니다
# @source 38fba6d06a38
# @by machine
board-shelf-score = 계가 도구
    .tooltip = 돌 무리를 클릭하면 죽은 돌로, 다시 클릭하면 산 돌로 표시합니다. Shift+클릭은 한 사슬만. 계가는 이 단추 옆 창에 열립니다. 이 단추를 다시 누르면 전에 쓰던 도구로 돌아갑니다

## Marks

# @source 534c10d47d3f
# @by machine
board-shelf-triangle = 세모
# @source 98758aa61634
# @by machine
board-shelf-square = 네모
# @source cb31ea560dc6
# @by machine
board-shelf-circle = 동그라미
# @source 01adea1be183
# @by machine
board-shelf-cross = 엑스
# @source c576aeb97acb
# @by machine
board-shelf-mark-tooltip = 클릭하거나 끌어서 놓습니다. 이미 있는 표시에서 시작하면 지웁니다
# @source d9073580bc09
# @by machine
board-shelf-label = 글자
    .tooltip = 아래 글자를 한 점에 놓거나 끌어서 여러 점에 놓습니다. 키로 글자를 정하고 하나 놓을 때마다 다음 글자로 넘어갑니다. 오른쪽 클릭으로 A, a, イ, 가, 1을 고릅니다
# @source 3ee918ec88e5
# @by machine
board-shelf-label-text = 글자 도구가 놓는 글자

## Drawing tools

# @source 8fa7a4cb53f1
# @by machine
board-shelf-pen = 펜
    .tooltip = 끌어서 자유롭게 그립니다. 그림을 클릭하면 지웁니다
# @source 653b37c58d6c
# @by machine
board-shelf-line = 선
    .tooltip = 직선을 끕니다. Shift로 끝을 교차점에 맞춥니다. 클릭하면 지웁니다
# @source 3580c67e273c
# @by machine
board-shelf-arrow = 화살표
    .tooltip = 놓는 쪽에 화살촉이 있는 선을 끕니다. Shift로 끝을 교차점에 맞춥니다. 클릭하면 지웁니다
# @source 1eba91484e6f
# @by machine
board-shelf-rectangle = 사각형
    .tooltip = 사각형을 끕니다. Shift로 교차점에 맞춥니다. 변이나 모서리를 끌어 크기를 바꾸고, 변을 클릭하면 지웁니다
# @source 2316bdf82835
# @by machine
board-shelf-shade = 칠하기
    .tooltip = 끌어서 영역을 칠합니다. Shift로 교차점에 맞춥니다. 안쪽을 끌면 옮기고, 변이나 모서리로 크기를 바꾸며, 안쪽을 클릭하면 지웁니다
# @source c12af63a07a8
# @by machine
board-shelf-text = 텍스트
    .tooltip = 클릭한 곳에 글을 씁니다. Shift는 가장 가까운 점에. 글 표시를 클릭하면 고치고, 비우면 지웁니다. Enter, Esc 또는 다른 곳 클릭으로 마칩니다. 이동 도구로 옮깁니다

## Region transforms

# @source 5b433acf5aca
# @by machine
board-shelf-flip-horizontal = 돌 좌우 뒤집기
    .tooltip = 기보 편집: 그린 영역의 돌을, 영역이 없으면 판 전체의 돌을 좌우로 뒤집습니다
# @source c331b0b08ab1
# @by machine
board-shelf-flip-vertical = 돌 상하 뒤집기
    .tooltip = 기보 편집: 그린 영역의 돌을, 영역이 없으면 판 전체의 돌을 위아래로 뒤집습니다
# @source 25039afa8ac7
# @by machine
board-shelf-flip-diagonal = 돌 대각선 뒤집기
    .tooltip = 기보 편집: 그린 영역의 돌을, 영역이 없으면 판 전체의 돌을 왼쪽 위 모서리에서 내린 대각선으로 뒤집습니다
# @source ff126d95514f
# @by machine
board-shelf-rotate = 돌 회전
    .tooltip = 기보 편집: 그린 영역의 돌을, 영역이 없으면 판 전체의 돌을 시계 방향으로 90도 돌립니다
# @source 4ca01411e316
# @by machine
board-shelf-invert-colors = 돌 색 바꾸기
    .tooltip = 기보 편집: 그린 영역의, 영역이 없으면 판 전체의 모든 돌 색을 바꿉니다
