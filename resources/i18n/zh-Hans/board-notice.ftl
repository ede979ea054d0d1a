### Scenes: main
### Notices of the board commands that copy a branch or guess dead stones.

# @source 76a826b70bb7
# @by machine
board-notice-too-little-for-dead = 分析不足，无法推测死子；请先分析此局面
# @source 1514aad9fe5f
# @by machine
board-notice-branch-copied = 已复制分支
