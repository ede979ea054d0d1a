### Scenes: main
### The notices of the board's editing tools.

## Labels

# Shown when the Label tool is used while its text box in the tool shelf is empty.
# Room: one line of a notice.
board-notice-label-empty = Type the label text in the tool shelf first
