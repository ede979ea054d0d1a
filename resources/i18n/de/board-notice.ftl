### Scenes: main
### Notices of the board commands that copy a branch or guess dead stones.

# @source 76a826b70bb7
# @by machine
board-notice-too-little-for-dead = Zu wenig Analyse, um die toten Steine zu schätzen; analysiere zuerst diese Stellung
# @source 1514aad9fe5f
# @by machine
board-notice-branch-copied = Zweig kopiert
