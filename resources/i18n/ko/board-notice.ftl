### Scenes: main
### Notices of the board commands that copy a branch or guess dead stones.

# @source 76a826b70bb7
# @by machine
board-notice-too-little-for-dead = 죽은 돌을 추정하기에는 분석이 부족합니다. 먼저 이 국면을 분석하세요
# @source 1514aad9fe5f
# @by machine
board-notice-branch-copied = 가지를 복사했습니다
