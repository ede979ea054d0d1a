### Scenes: main
### Notices of the board commands that copy a branch or guess dead stones.

# @source 76a826b70bb7
# @by machine
board-notice-too-little-for-dead = Hay poco análisis para adivinar las piedras muertas; analiza primero esta posición
# @source 1514aad9fe5f
# @by machine
board-notice-branch-copied = Rama copiada
