### Scenes: main
### Notices of the board commands that copy a branch or guess dead stones.

# @source 76a826b70bb7
# @by machine
board-notice-too-little-for-dead = 死に石を推定するには解析が足りません。先にこの局面を解析してください
# @source 1514aad9fe5f
# @by machine
board-notice-branch-copied = 分岐をコピーしました
