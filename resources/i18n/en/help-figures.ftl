### Scenes: help
### The texts of the manual's live figures that belong to no one page: the buttons, rows and hints
### the figures draw around the real panels.

# The move slider under the board chapter's live figures.
help-board-fig-move = Move

# The hint under the choices of the clipboard figure.
help-files-clip-hint = Nothing is copied: the figure shows what the command would copy.

# The first entry of the class-colour legend under the board chapter's figures: the engine's own choice.
help-board-legend-best = Engine's choice
