### Scenes: main
### Notices of the board commands that copy a branch or guess dead stones.

# Shown when Guess Dead Stones has too little analysis of the position to go on.
# Room: one line of a notice.
board-notice-too-little-for-dead = Too little analysis to guess the dead stones; analyze this position first

# Shown when the current move and what follows it were copied as a game record.
# Room: one line of a notice.
board-notice-branch-copied = Branch copied
