### Scenes: main
### The board and its labels.

## Coordinates

# The name of a board point in the kanji style: the column number and the row in kanji numerals.
# $column: the column label. $row: the row label.
# Room: a short label.
board-vertex-kanji = { $column }-{ $row }
