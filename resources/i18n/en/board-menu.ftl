### Scenes: main
### The rows at the top of a board's right-click menu: the candidate's variation, the move that placed a stone, and the sliders of the candidates and move numbers.

## Point menu

# Adds the engine's continuation of the candidate under the pointer as a variation.
# $is_pass: yes for the pass candidate, no otherwise. $vertex: the candidate's point, such as D4; empty for a pass.
# Room: a menu row.
board-menu-add-variation-of = { $is_pass ->
    [yes] Add the Pass Variation
   *[no] Add { $vertex }'s Variation
}

# Greyed when the right click was not on a candidate marker.
# Room: a menu row; the tooltip two lines.
board-menu-add-variation = Add Variation
    .tooltip = Right-click one of the engine's candidate markers to add its continuation as a variation

# Goes to the move that placed the stone under the pointer.
# $move: the move number. $vertex: the point, such as D4.
# Room: a menu row.
board-menu-go-to-move = Go to Move { $move } ({ $vertex })

## Sliders

# Slider label: how many candidate markers each board shows.
# Room: a short label beside a slider; the tooltip two lines.
board-menu-candidate-count = Candidates shown
    .tooltip = How many of the engine's candidates each board marks, best first

# The top stop of a slider that means no limit.
# Room: a figure on a slider.
board-menu-candidate-count-all = ∞

# Slider label: the most points a marked candidate may lose.
# Room: a short label beside a slider; the tooltip two lines.
board-menu-candidate-threshold = Candidate threshold
    .tooltip = The most points a candidate may lose and still be marked on each board

# Slider label: the smallest share of the visits a marked candidate must have.
# Room: a short label beside a slider; the tooltip two lines.
board-menu-candidate-min-visits = Minimum visits
    .tooltip = The smallest share of the engine's visits a candidate must get to be marked on each board

# Slider label: how many of the last moves carry their number on this board.
# Room: a short label beside a slider; the tooltip two lines.
board-menu-numbers = Move numbers
    .tooltip = How many of the last moves are numbered on this board: 0 for none, ∞ for every move

## Theme submenu

# The submenu of an area's own background.
# Room: a menu row.
board-menu-background = Background

# The row that gives the area back the background every panel shares.
# Room: a menu row.
board-menu-panel-default = Panel Default

# Slider label: how much an area's own background covers the window under it.
# Room: a short label beside a slider; the tooltip two lines.
board-menu-background-opacity = Opacity
    .tooltip = How much of the window background it covers

# Slider label: the empty border around the board.
# Room: a short label beside a slider; the tooltip two lines.
board-menu-margin = Margin
    .tooltip = How much of the panel is left empty around the board
