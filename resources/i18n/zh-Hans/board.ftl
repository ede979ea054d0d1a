### Scenes: main
### The board and its labels.


## Coordinates

# @source 9fb172c08e89
# @by machine
board-vertex-kanji = { $column }-{ $row }
