### Scenes: help
### The Help window.

## Window titles

# The title of the Help window, in its title bar.
# Room: a short title.
help-window-title = Help

## Page titles

# The title of the help page about the Board panel, opened by Help on This Panel in its area's menu.
# Room: a heading.
help-title-panel-board = Board

# The title of the help page about the Moves panel, opened by Help on This Panel in its area's menu.
# Room: a heading.
help-title-panel-moves = Moves

# The title of the help page about the Candidates panel, opened by Help on This Panel in its area's menu.
# Room: a heading.
help-title-panel-candidates = Candidates

# The title of the help page about the Comment panel, opened by Help on This Panel in its area's menu.
# Room: a heading.
help-title-panel-comment = Comment

# The title of the help page about the Tree panel, opened by Help on This Panel in its area's menu.
# Room: a heading.
help-title-panel-tree = Tree

# The title of the help page about the Chart panel, opened by Help on This Panel in its area's menu.
# Room: a heading.
help-title-panel-chart = Chart

# The title of the help page about the Foresight panel, opened by Help on This Panel in its area's menu.
# Room: a heading.
help-title-panel-graph = Foresight

# The title of the help page about the Tools panel, opened by Help on This Panel in its area's menu.
# Room: a heading.
help-title-panel-tools = Tools

# The title of the help page about the Summary panel, opened by Help on This Panel in its area's menu.
# Room: a heading.
help-title-panel-summary = Summary

# The title of the help page about the SGF Properties panel, opened by Help on This Panel in its area's menu.
# Room: a heading.
help-title-panel-properties = SGF Properties

# The title of the help page about the Game Info panel, opened by Help on This Panel in its area's menu.
# Room: a heading.
help-title-panel-game-info = Game Info

# The title of the help page about the Engine Stats panel, opened by Help on This Panel in its area's menu.
# Room: a heading.
help-title-panel-engine-stats = Engine Stats

# The title of the help page about the Move Controls panel, opened by Help on This Panel in its area's menu.
# Room: a heading.
help-title-panel-move-controls = Move Controls

# The title of the help page about the Players panel, opened by Help on This Panel in its area's menu.
# Room: a heading.
help-title-panel-players = Players

# The title of the help page about areas: dividing the window, resizing, maximizing and choosing panels.
# Room: a heading.
help-title-areas = Areas and Layouts
