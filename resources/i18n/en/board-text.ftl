### Scenes: main
### The text box in which the Text tool's text is typed on the board.

## Text box

# The text field over the board, for screen readers.
# Room: a short name.
board-text-box = Text on the board
