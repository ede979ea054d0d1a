### Scenes: help
### The manual's chapter on the panels, its first half: the panels that read the engine's analysis
### (Board, Moves, Candidates, Chart, the Foresight panels and Summary). The menu rows, columns,
### filter choices and panel names these pages name are the panels' own messages, looked up and
### passed in as arguments or used as the terms of the tables.

## Headings the analysis panels' pages share

# A heading over what a panel's parts show.
# Room: a heading of the page, one line.
help-panels-parts-heading = What it shows

# A heading over what the pointer does in a panel.
# Room: a heading of the page, one line.
help-panels-mouse-heading = With the pointer

# A heading over a panel's own right-click menu.
# Room: a heading of the page, one line.
help-panels-menu-heading = The right-click menu

# A heading over where the default layout puts a panel.
# Room: a heading of the page, one line.
help-panels-where-heading = Where it is

# The term of the row that stands for the rows every area's menu has.
# Room: the term column of a table, one short line.
help-panels-menu-common = Panel, Theme, Area

## The Board panel

# The lead of the Board panel's page.
# Room: the page's lead, wrapped to the page's width.
help-panels-board-lead = The Board panel shows the position with the engine's reading drawn over it. It is where you play, step through the game and explore lines with the pointer.

# The caption of the live board at the top of the page.
# Room: a figure's caption, two lines.
help-panels-board-figure = Try it: the buttons in the board's corner and its right-click menu change this board's layers, and the pointer shows where a click would play.

# A heading of the Board panel's page.
# Room: a heading of the page, one line.
help-panels-board-shows-heading = What is on the board

# What the board follows and draws.
# Room: a paragraph.
help-panels-board-shows = The board follows the current position. What is drawn over the stones depends on the layers turned on for this board; the pages linked at the bottom cover each layer.

# A term of the table of what is on the board.
# Room: the term column of a table, one short line.
help-panels-board-stones = Stones

# The stones and the last-move mark. $theme: the Theme submenu's name. $stones: its Stones submenu. $last: the heading of the last-move choices there.
# Room: a table row's text, wrapped in the table's second column.
help-panels-board-stones-text = The position after the current move, with a mark on the stone just played: a ring, unless another mark is chosen under { $theme } › { $stones } › { $last }.

# A term of the table of what is on the board.
# Room: the term column of a table, one short line.
help-panels-board-markers = Candidate markers

# The candidate markers.
# Room: a table row's text, wrapped in the table's second column.
help-panels-board-markers-text = The engine's candidate moves for the side to play: blue for its first choice, the others in the colour of their mistake class, with the change in score and the visits written inside.

# A term of the table of what is on the board.
# Room: the term column of a table, one short line.
help-panels-board-next = Next move

# The next-move mark.
# Room: a table row's text, wrapped in the table's second column.
help-panels-board-next-text = A ring and a small triangle where the game went next, so you can compare the move played with the engine's choices.

# A term of the table of what is on the board.
# Room: the term column of a table, one short line.
help-panels-board-letters = Letters

# The variation letters.
# Room: a table row's text, wrapped in the table's second column.
help-panels-board-letters-text = Where the game tree has other moves from this position, the letters A, B, C… stand on their points, and a faint stone without a letter marks the game's own next move. Clicking one follows that branch.

# A term of the table of what is on the board.
# Room: the term column of a table, one short line.
help-panels-board-maps = Other layers

# The other layers.
# Room: a table row's text, wrapped in the table's second column.
help-panels-board-maps-text = Ownership shading, policy, loss dots, the engine's dead stones, coordinates and move numbers, each switched on or off for this board alone.

# The Board page's heading over what the pointer does.
# Room: a heading of the page, one line.
help-panels-board-mouse-heading = With the pointer

# A step caption of the board's gestures.
# Room: a figure's caption, one line.
help-panels-board-story-click = A click on a candidate the game already has goes to that move.

# A step caption of the board's gestures.
# Room: a figure's caption, one line.
help-panels-board-story-wheel = The wheel steps one move per notch.

# A step caption of the board's gestures.
# Room: a figure's caption, one line.
help-panels-board-story-middle = A middle click adds the candidate's line and goes to its end.

# A step caption of the board's gestures.
# Room: a figure's caption, one line.
help-panels-board-story-shift = Shift and a click on a stone goes back to the move that played it.

# A term of the table of gestures.
# Room: the term column of a table, one short line.
help-panels-board-click = Click

# A click on the board.
# Room: a table row's text, wrapped in the table's second column.
help-panels-board-click-text = With the Play tool, a click plays a move for the side to play, and a click on a candidate plays the engine's move. A click on a lettered point, or on a move the game already has, goes to that move instead of adding it again.

# A term of the table of gestures. $shift: the Shift key.
# Room: the term column of a table, one short line.
help-panels-board-shift-click = { $shift } + click a stone

# Shift and a click on a stone.
# Room: a table row's text, wrapped in the table's second column.
help-panels-board-shift-click-text = With the Play tool, goes to the move that played that stone.

# A term of the table of gestures.
# Room: the term column of a table, one short line.
help-panels-board-wheel = Wheel

# The wheel over the board.
# Room: a table row's text, wrapped in the table's second column.
help-panels-board-wheel-text = Steps through the game one move per notch: forward when turned down, back when turned up.

# A term of the table of gestures.
# Room: the term column of a table, one short line.
help-panels-board-hover = Pointing

# Resting the pointer on the board. $preview: the menu row that plays out a candidate's line.
# Room: a table row's text, wrapped in the table's second column.
help-panels-board-hover-text = A faint stone shows where a click would play. With { $preview } on, resting on a candidate plays out its whole line.

# A term of the table of gestures.
# Room: the term column of a table, one short line.
help-panels-board-middle = Middle-click a candidate

# A middle click on a candidate.
# Room: a table row's text, wrapped in the table's second column.
help-panels-board-middle-text = Adds the candidate's line to the game as a variation and goes to its end. Each move of it is its own undo step.

# A term of the table of gestures.
# Room: the term column of a table, one short line.
help-panels-board-right = Right-click

# A right click on the board.
# Room: a table row's text, wrapped in the table's second column.
help-panels-board-right-text = Opens the board's menu, described further down. Opened on a candidate or on a stone, the menu starts with rows for that candidate or that stone.

# A term of the table of gestures. $alt: the Alt key (Option on a Mac). $ctrl: the Ctrl key (Cmd on a Mac).
# Room: the term column of a table, one short line.
help-panels-board-alt-drag = { $alt } or { $ctrl } + drag

# Drawing a region with a modifier held.
# Room: a table row's text, wrapped in the table's second column.
help-panels-board-alt-drag-text = Draws an analysis region with any tool in hand, so that the engine reads only that part of the board. Some Linux desktops keep Alt-drag for moving the window; Ctrl-drag works there.

# A tip under the gestures. $tools: the Tools panel's name.
# Room: a paragraph in a framed box.
help-panels-board-tools-tip = Clicks and drags do what the tool chosen in the { $tools } panel does: set up stones, mark, draw or count. The wheel and the right-click menu work the same with every tool.

# A heading of the Board panel's page.
# Room: a heading of the page, one line.
help-panels-board-buttons-heading = Board buttons

# The floating layer buttons.
# Room: a paragraph.
help-panels-board-buttons = Five buttons float in the board's corner: down the right edge when the area is wider than tall, along the top otherwise. They are drawn faintly until the pointer is over them. A lit button means its layer is on for this board, and a click turns the layer on or off.

# A heading of the Board panel's page.
# Room: a heading of the page, one line.
help-panels-board-menu-heading = The board's right-click menu

# What the board's menu holds.
# Room: a paragraph.
help-panels-board-menu = The menu starts with rows about what was right-clicked, then come the board's own rows, then the rows every area has. The defaults given are those of a new board.

# The Add Variation row.
# Room: a table row's text, wrapped in the table's second column.
help-panels-board-menu-add-text = Opened on a candidate marker, the row's label names that candidate's point (Add D4's variation for a candidate at D4), and the row adds the candidate's line to the game as a middle click does. Anywhere else the row is grayed.

# A term of the table of the board menu's rows: the row that goes to the move that played a stone.
# Room: the term column of a table, one short line.
help-panels-board-menu-go = Go to Move…

# The Go to Move row.
# Room: a table row's text, wrapped in the table's second column.
help-panels-board-menu-go-text = Opened on a stone played on the way to this position, goes to the move that played it.

# The Candidate Text submenu.
# Room: a table row's text, wrapped in the table's second column.
help-panels-board-menu-text-text = Chooses what the candidate markers say in each of their slots. The choice is shared by every board.

# The Candidates shown slider.
# Room: a table row's text, wrapped in the table's second column.
help-panels-board-menu-count-text = How many candidate markers to draw, best first: 1 to 20, or the last stop, ∞, which draws them all and is the default. Shared by every board. The move played next is marked even where this would leave it off.

# The Candidate threshold slider.
# Room: a table row's text, wrapped in the table's second column.
help-panels-board-menu-threshold-text = The most points a candidate may lose against the position's evaluation and still be drawn: 0 to 10, or the last stop, ∞, which draws them however much they lose. The default is 1.2. Shared by every board; the move played next is marked regardless.

# The Minimum visits slider.
# Room: a table row's text, wrapped in the table's second column.
help-panels-board-menu-min-visits-text = The smallest share of the engine's visits in the position that a candidate must get to be drawn: from 0%, which draws them all, to 20%. The default is 2%. Shared by every board; the move played next is marked regardless.

# The Move numbers slider.
# Room: a table row's text, wrapped in the table's second column.
help-panels-board-menu-numbers-text = How many of the last moves carry their number on this board: 0 for none, 1 to 30, or ∞ for every move. 0 by default, so move numbers start off; the Move Numbers key steps from none to the last few, 10 at first, then to every move.

# A term of the table of the board menu's rows: the group of layer checkboxes.
# Room: the term column of a table, one short line.
help-panels-board-menu-layers = Layers

# The layer checkboxes.
# Room: a table row's text, wrapped in the table's second column.
help-panels-board-menu-layers-text = The seven layer checkboxes Candidates, Ownership, Policy, Loss Dots, Engine's Dead Stones, Coordinates and Variation Letters. Candidates, Coordinates and Variation Letters are on by default, the other four off.

# The Show Playout on Hover row.
# Room: a table row's text, wrapped in the table's second column.
help-panels-board-menu-preview-text = Plays out a candidate's whole line once the pointer has rested on it a moment, so the board does not change under a passing pointer. Off by default.

# The Highlight Next Move row.
# Room: a table row's text, wrapped in the table's second column.
help-panels-board-menu-next-text = Marks where the game went next. On by default.

# The Show Board Buttons row.
# Room: a table row's text, wrapped in the table's second column.
help-panels-board-menu-buttons-text = Shows the five buttons in the board's corner. On by default.

# The Orientation submenu.
# Room: a table row's text, wrapped in the table's second column.
help-panels-board-menu-orientation-text = Rotate View and Flip View turn or mirror this board on screen, and Reset View puts it back. None of them changes the game.

# The Margin slider.
# Room: a table row's text, wrapped in the table's second column.
help-panels-board-menu-margin-text = In the Theme submenu: leaves room around the board, from 0 to 25% of each side. 0 by default.

# The rows every area's menu has. $maximize: the Maximize Area command. $focus: the Focus Mode command. $help: the last row of every area's menu.
# Room: a table row's text, wrapped in the table's second column.
help-panels-board-menu-common-text = These rows choose another panel for the area, its background, board and stone theme, and hold the area commands such as { $maximize } and { $focus }. The last row, { $help }, opens this page.

# A tip on the layers of several boards.
# Room: a paragraph in a framed box.
help-panels-board-per-board = Each board has its own layers, so with two boards one can show ownership while the other shows candidates. A layer's key acts on the board the pointer was last over, or on the first board when the pointer was last over another panel.

# Where the Board panel is.
# Room: a paragraph.
help-panels-board-where = In the default layout the Board is at the left of the window, under the Players strip, between the Tools on its left and the analysis panels on its right. Focus Mode gives it the whole window and hides the menu bar; Maximize Area gives any area the whole window.

## The Moves panel

# The lead of the Moves panel's page.
# Room: the page's lead, wrapped to the page's width.
help-panels-moves-lead = The Moves panel lists every move of the line on the board, from the first move to the end of that line, so the whole game can be read move by move.

# What a move's row holds.
# Room: a paragraph.
help-panels-moves-table = Each move reads its number, its stone and point, what the move is called, the points it changed its player's score by (−0.8 means it gave away 0.8), its share of the engine's visits, and the engine's choice in its place. The move the board is on is lit and framed. The moves of a branch off the main line are tinted amber with a small fork before the number, and resting the pointer on the number recalls what that means; while the board is on a move in a branch, that move is lit and framed in amber too, so exploring a variation shows at a glance.

# The two-sided layout. $best: the heading of the engine's-choice column.
# Room: a paragraph.
help-panels-moves-sides = Where the panel is wide enough, Black's moves stand on the left and White's on the right, each move beside the reply to it, and each side leaves its { $best } column out when there is no room for it. In a narrower panel each move has a row of its own.

# The tint of the findings filter. $either: the filter's choice of both players. $all: its choice of every kind.
# Room: a paragraph.
help-panels-moves-filter = While the findings filter is set to anything but { $either } and { $all }, the moves it matches are tinted a dim purple, and every move can still be clicked. With one player and { $all }, that player's moves are tinted; with a kind or a class, only the moves the filter walks are. When the board is on the move just before a tinted one, that next move turns a bright purple, since the board then shows the position it was played in and the alternatives to it.

# A bullet on what the pointer does.
# Room: a list item.
help-panels-moves-scroll = When the board goes to another move, the list scrolls to put that move in the middle. Between moves you scroll freely.

# A bullet on what the pointer does.
# Room: a list item.
help-panels-moves-click = Click a move to go to it.

# A bullet on resting the pointer on a move. $option: the menu row that marks the move on the board. $position: the menu row that shows the position after it.
# Room: a list item.
help-panels-moves-hover = Resting the pointer on a move marks it on the board, numbered and with a heavy rim, over the position on screen. With { $position } turned on in the panel's right-click menu the board shows the position as it stood after the move instead; with { $option } turned off the move is left unmarked.

# A bullet on a move's name. $option: the menu row that explains shapes.
# Room: a list item.
help-panels-moves-name = Resting the pointer on a move's name also outlines its shape's stones on the board. Clicking the name goes to its move, as a click on the move does, and shows what the name means; with { $option } turned off a click on a name only goes to its move.

# A bullet on the engine's-choice column. $best: its heading.
# Room: a list item.
help-panels-moves-best = Resting the pointer on a move's { $best } column shows the engine's choice on the board in place of the move, ringed in blue, with the difference it makes; on the choice's name its shape's stones are outlined too. A click goes to the engine's choice as a branch from the move before, and a click on the choice's name also shows what the name means.

# What the Moves panel's menu holds.
# Room: a paragraph.
help-panels-moves-menu = A right click on the panel gives its own rows above the rows every area has. They belong to this panel alone.

# The shape-help row of the Moves panel's menu.
# Room: a table row's text, wrapped in the table's second column.
help-panels-moves-menu-shape-text = A click on a shape's name also shows what the name means. On by default.

# The hovered-move row of the Moves panel's menu.
# Room: a table row's text, wrapped in the table's second column.
help-panels-moves-menu-hover-moves-text = The move under the pointer, numbered on the board. On by default.

# The hovered-position row of the Moves panel's menu.
# Room: a table row's text, wrapped in the table's second column.
help-panels-moves-menu-hover-position-text = The board as it stood after the move under the pointer, in place of the position on screen. Off in a new Moves area; the Moves area of the default layout has it on.

# A tip on guess mode.
# Room: a paragraph in a framed box.
help-panels-moves-guess = In guess mode the list stops at the move the board is on, since the next move is the answer.

# Where the Moves panel is. $panel: the area menu's Panel submenu. $moves: the Moves panel's name.
# Room: a paragraph.
help-panels-moves-open = In the default layout the panel is right of the board, under the Summary and the Candidates panel and above the Tree and the Comment. To show it in another area, right-click the area and choose { $panel } › { $moves }.

## The Candidates panel

# The lead of the Candidates panel's page.
# Room: the page's lead, wrapped to the page's width.
help-panels-candidates-lead = The Candidates panel lists the engine's candidate moves for the side to play, best first, with the numbers behind each one.

# The caption of the live Candidates panel.
# Room: a figure's caption, two lines.
help-panels-candidates-figure = Rest the pointer on a row to see its move on the board; a click keeps it there and a double-click plays it. Moving the pointer off the figure starts it again.

# A heading of the Candidates panel's page.
# Room: a heading of the page, one line.
help-panels-candidates-columns-heading = The table

# What the table lists and which columns show.
# Room: a paragraph.
help-panels-candidates-columns = Above the table the panel says whose turn it is, or how far Black is through placing a free handicap. The table lists the candidates that the first board draws, in the engine's own order: the same moves as the markers, and as many. While that board's markers are turned off the panel says so in place of the table. The first five columns are always there; the others appear, in the order of the table below, as the panel grows wide enough for them.

# The Move column. $option: the menu row that explains shapes.
# Room: a table row's text, wrapped in the table's second column.
help-panels-candidates-move-text = The candidate's coordinate after a dot in its mistake class colour, then what the move is called. Clicking the name previews the move, as a click on the row does, and shows what the name means; resting the pointer on it outlines the stones it is about. With { $option } turned off in the panel's right-click menu a click on a name only previews the move.

# The Change column.
# Room: a table row's text, wrapped in the table's second column.
help-panels-candidates-loss-text = The points the move would change the mover's score by against the engine's reading of the position: −0.8 gives away 0.8. Even the first row can show a small figure.

# The win-rate column.
# Room: a table row's text, wrapped in the table's second column.
help-panels-candidates-winrate-text = The chance of winning after the move for the side to play, whose letter heads the column: B win% while Black is to play, W win% while White is.

# The lead column.
# Room: a table row's text, wrapped in the table's second column.
help-panels-candidates-score-text = The score lead after the move for the side to play, named in the heading the same way: B lead or W lead. The chart gives the same lead as B+ or W+.

# The visit-share column.
# Room: a table row's text, wrapped in the table's second column.
help-panels-candidates-visits-text = The move's share of the visits spent on all the candidates.

# The visit-count column.
# Room: a table row's text, wrapped in the table's second column.
help-panels-candidates-count-text = The number of visits, drawn faintly right of the share and shortened past ten thousand (12.3k). It is the first column to go when the panel is narrow; the share stays.

# The prior column.
# Room: a table row's text, wrapped in the table's second column.
help-panels-candidates-prior-text = How likely the engine's model thought the move before searching.

# The rows' tints.
# Room: a paragraph.
help-panels-candidates-rows = The first row is tinted with the accent colour and the others are striped. A candidate pointed at on the board lights its row.

# A term of the table of gestures.
# Room: the term column of a table, one short line.
help-panels-candidates-hover = Point at a row

# Resting the pointer on a row. $option: the menu row that shows the move alone.
# Room: a table row's text, wrapped in the table's second column.
help-panels-candidates-hover-text = Shows that candidate alone on the board: its marker stays with its figures while every other candidate's marker goes. With { $option } turned off in the panel's right-click menu the board stays as it was.

# A term of the table of gestures.
# Room: the term column of a table, one short line.
help-panels-candidates-click = Click or double-click a row

# Clicking a row.
# Room: a table row's text, wrapped in the table's second column.
help-panels-candidates-click-text = A click shows the move on the board as resting the pointer does, and keeps it there until the next click or move, adding nothing to the game. A double-click plays the move and goes to the new position, or goes to the move when the game already has it.

# A term of the table of gestures.
# Room: the term column of a table, one short line.
help-panels-candidates-header = Point at the header

# Resting the pointer on the header.
# Room: a table row's text, wrapped in the table's second column.
help-panels-candidates-header-text = Recalls that the engine ranks its candidates by visits, not by win rate.

# What the panel says before there are candidates.
# Room: a paragraph.
help-panels-candidates-empty = Before the engine has any candidates for the position, the panel says why: that it is waiting; that analysis is stopped, and which key starts it; that the engine is starting; or that the engine stopped or none is set up, with a button to try again or to set one up. The Foresight panels, the Chart and the Summary say the same. In guess mode the table is hidden until you have guessed, and it is hidden while you play the engine.

# What the Candidates panel's menu holds.
# Room: a paragraph.
help-panels-candidates-menu = A right click on the panel gives its own rows above the rows every area has. They belong to this panel alone.

# The shape-help row of the Candidates panel's menu.
# Room: a table row's text, wrapped in the table's second column.
help-panels-candidates-menu-shape-text = A click on a shape's name also shows what the name means. On by default.

# The hovered-move row of the Candidates panel's menu.
# Room: a table row's text, wrapped in the table's second column.
help-panels-candidates-menu-hover-text = The candidate under the pointer, or the one clicked, alone on the board. On by default.

# Where the Candidates panel is. $panel: the area menu's Panel submenu. $candidates: the Candidates panel's name.
# Room: a paragraph.
help-panels-candidates-where = In the default layout the panel is right of the board, under the Chart and beside the Summary. To show it in another area, right-click the area and choose { $panel } › { $candidates }.

## The Chart panel

# The lead of the Chart panel's page.
# Room: the page's lead, wrapped to the page's width.
help-panels-chart-lead = The Chart panel draws the whole game as one line, so you can see where the game turned and go to any move with a click.

# The caption of the live chart.
# Room: a figure's caption, two lines.
help-panels-chart-figure = Try it: click or drag along the chart to move the board, turn the wheel or pinch to zoom, switch the measure with the buttons, and right-click for the chart's menu.

# A term of the table of the chart's parts.
# Room: the term column of a table, one short line.
help-panels-chart-line = Line

# The chart's line.
# Room: a table row's text, wrapped in the table's second column.
help-panels-chart-line-text = The measure at each move of the line the board is on, from that line's start to its end. Up is always Black. A move without analysis leaves a gap and is never drawn as zero.

# A term of the table of the chart's parts.
# Room: the term column of a table, one short line.
help-panels-chart-shading = Shading

# The shading under the line.
# Room: a table row's text, wrapped in the table's second column.
help-panels-chart-shading-text = Dark between the line and the middle where Black is ahead, light where White is.

# A term of the table of the chart's parts.
# Room: the term column of a table, one short line.
help-panels-chart-band = Uncertainty band

# The band around the score line.
# Room: a table row's text, wrapped in the table's second column.
help-panels-chart-band-text = A faint band around the score line, one standard deviation either way (the ± figure of the card), wider where the engine is less sure of the score. With the Score measure only.

# A term of the table of the chart's parts.
# Room: the term column of a table, one short line.
help-panels-chart-phases = Phase lines

# The phase lines.
# Room: a table row's text, wrapped in the table's second column.
help-panels-chart-phases-text = Two thin vertical lines where the opening ends and where the endgame begins, labelled opening, midgame and endgame.

# The Decided wash.
# Room: a table row's text, wrapped in the table's second column.
help-panels-chart-decided-text = A violet wash in the strip over stretches where one side held at least a 95% chance of winning for five or more moves in a row: where the game was already decided.

# A term of the table of the chart's parts.
# Room: the term column of a table, one short line.
help-panels-chart-cursor = Cursor

# The cursor line.
# Room: a table row's text, wrapped in the table's second column.
help-panels-chart-cursor-text = A white vertical line at the move on the board.

# A term of the table of the chart's parts.
# Room: the term column of a table, one short line.
help-panels-chart-washing = Analyzing wash

# The wash over the moves being read.
# Room: a table row's text, wrapped in the table's second column.
help-panels-chart-washing-text = A drifting wash of colour over the moves the engine is reading right now. It stands still when animations are off in Settings.

# A term of the table of the chart's parts.
# Room: the term column of a table, one short line.
help-panels-chart-strip = Findings strip

# The findings strip.
# Room: a table row's text, wrapped in the table's second column.
help-panels-chart-strip-text = Under the plot, Black's findings on the upper row and White's on the lower. A loss is a circle in its class colour, bigger for worse; a highlight is a gold diamond. A mark is filled once the engine has verified it with its full budget and hollow until then. The finding the board is looking at is lit with a soft light around its mark.

# A term of the table of the chart's parts.
# Room: the term column of a table, one short line.
help-panels-chart-card = Card

# The hover card. $position: the chart menu's row that shows the hovered move's position.
# Room: a table row's text, wrapped in the table's second column.
help-panels-chart-card-text = Resting the pointer on the chart shows a card with the move, its score, win rate, area count and loss, the plotted measure first; over the strip the card also names the finding. The board marks the move too, numbered and with a heavy rim. Turning on { $position } in the chart's menu shows the position that move reached in place of your own.

# A term of the table of the chart's parts.
# Room: the term column of a table, one short line.
help-panels-chart-bar = Buttons, legend and evaluation

# The bar under the chart.
# Room: a table row's text, wrapped in the table's second column.
help-panels-chart-bar-text = At the left, the three measure buttons and the legend: Decided, a mark for each mistake class the findings reach, and Highlights. Resting the pointer on a mark names its class. While the findings filter is set, the legend names only the marks it keeps and whose moves they are. At the right end stands the evaluation of the position on the board: who leads and by how many points, with the ± spread, and that side's chance of winning, as the card gives them. A dash means no analysis yet, and in guess mode the figures are hidden. In a narrow panel the legend takes a row of its own.

# A heading of the Chart panel's page.
# Room: a heading of the page, one line.
help-panels-chart-measures-heading = Measures

# The Score measure.
# Room: a table row's text, wrapped in the table's second column.
help-panels-chart-points-text = The score lead, B+10 at the top and W+10 at the bottom. The scale is at least ten points each way and fits nearly every move on screen, so one late blowout does not flatten the rest of the game; a lead past the scale runs along the edge with a small triangle where it leaves. Zoomed in, the scale fits the stretch shown. This measure is the default.

# The Win rate measure.
# Room: a table row's text, wrapped in the table's second column.
help-panels-chart-winrate-text = Black's chance of winning, from 100% at the top to 0% at the bottom.

# The Area count measure.
# Room: a table row's text, wrapped in the table's second column.
help-panels-chart-territory-text = Black's area rises from the bottom, White's area with komi comes down from the top, and the gap between them is still undecided.

# A step caption of the chart's gestures.
# Room: a figure's caption, one line.
help-panels-chart-story-click = Click to go to that move.

# A step caption of the chart's gestures.
# Room: a figure's caption, one line.
help-panels-chart-story-drag = Drag along the chart and the board follows.

# A step caption of the chart's gestures.
# Room: a figure's caption, one line.
help-panels-chart-story-zoom = Turn the wheel to zoom in about the pointer.

# A step caption of the chart's gestures.
# Room: a figure's caption, one line.
help-panels-chart-story-whole = Double-click to see the whole game again.

# A step caption of the chart's gestures.
# Room: a figure's caption, one line.
help-panels-chart-story-strip = Click a strip mark and the board goes to the move before that finding.

# A term of the table of gestures.
# Room: the term column of a table, one short line.
help-panels-chart-click = Click or drag

# A click on the chart.
# Room: a table row's text, wrapped in the table's second column.
help-panels-chart-click-text = Goes to the move under the pointer; while you drag, the board follows.

# A term of the table of gestures.
# Room: the term column of a table, one short line.
help-panels-chart-strip-click = Click a mark

# A click in the strip. $next: the Next Finding command.
# Room: a table row's text, wrapped in the table's second column.
help-panels-chart-strip-click-text = In the strip the pointer snaps to the nearest finding, and a click goes to the move before it, where the question was, as { $next } does.

# A term of the table of gestures.
# Room: the term column of a table, one short line.
help-panels-chart-wheel = Wheel or pinch

# Zooming the chart.
# Room: a table row's text, wrapped in the table's second column.
help-panels-chart-wheel-text = Zooms in or out about the move under the pointer, down to ten moves across. A zoomed chart scrolls to keep the current move in view.

# A term of the table of gestures.
# Room: the term column of a table, one short line.
help-panels-chart-pan = Sideways scroll

# Scrolling a zoomed chart. $shift: the Shift key.
# Room: a table row's text, wrapped in the table's second column.
help-panels-chart-pan-text = Scrolling sideways, or holding { $shift } and turning the wheel, moves a zoomed chart along the game.

# A term of the table of gestures.
# Room: the term column of a table, one short line.
help-panels-chart-double = Double-click

# A double click on the chart.
# Room: a table row's text, wrapped in the table's second column.
help-panels-chart-double-text = Shows the whole game again.

# What the chart's menu holds.
# Room: a paragraph.
help-panels-chart-menu = Right-clicking the chart gives its own rows above the rows every area has. They belong to this chart alone. The defaults are those of a new chart, where every row but the last is on.

# The measure row of the chart's menu.
# Room: a table row's text, wrapped in the table's second column.
help-panels-chart-menu-measure-text = Score, Win rate or Area count, as the buttons choose. Score by default.

# The band row of the chart's menu.
# Room: a table row's text, wrapped in the table's second column.
help-panels-chart-menu-band-text = The band around the score line. Only with Score.

# The phase-lines row of the chart's menu.
# Room: a table row's text, wrapped in the table's second column.
help-panels-chart-menu-phases-text = The opening, midgame and endgame lines.

# The plot row of the chart's menu.
# Room: a table row's text, wrapped in the table's second column.
help-panels-chart-menu-plot-text = The plot itself; turn it off to keep only the strip.

# The strip row of the chart's menu.
# Room: a table row's text, wrapped in the table's second column.
help-panels-chart-menu-findings-text = The findings strip under the plot.

# The x-axis row of the chart's menu.
# Room: a table row's text, wrapped in the table's second column.
help-panels-chart-menu-x-text = The move numbers along the bottom.

# The y-axis row of the chart's menu.
# Room: a table row's text, wrapped in the table's second column.
help-panels-chart-menu-y-text = The gridlines, the values along the left and the corner labels.

# The buttons row of the chart's menu.
# Room: a table row's text, wrapped in the table's second column.
help-panels-chart-menu-buttons-text = The three buttons at the bottom left.

# The legend row of the chart's menu.
# Room: a table row's text, wrapped in the table's second column.
help-panels-chart-menu-legend-text = The legend beside the buttons.

# The evaluation row of the chart's menu.
# Room: a table row's text, wrapped in the table's second column.
help-panels-chart-menu-eval-text = The score lead and win rate of the position on the board, at the bottom right.

# The hovered-move row of the chart's menu.
# Room: a table row's text, wrapped in the table's second column.
help-panels-chart-menu-hover-moves-text = The move under the pointer, numbered on the board.

# The hovered-position row of the chart's menu.
# Room: a table row's text, wrapped in the table's second column.
help-panels-chart-menu-hover-position-text = The board as it stood after the move under the pointer, in place of the position on screen. Off at first, so that moving the pointer across the chart leaves the board alone.

# The findings strip's own menu. $next: the Next Finding command. $controls: the Move Controls panel's name.
# Room: a paragraph.
help-panels-chart-filter = Right-clicking the findings strip instead gives the findings filter: whose findings, and which kind or class. It is the same filter that { $next } and the { $controls } panel use.

# Where the Chart panel is.
# Room: a paragraph.
help-panels-chart-where = In the default layout the Chart is at the top of the column right of the board, above the Summary and the Candidates panel.

## The Foresight panels

# The lead of the Foresight panels' page.
# Room: the page's lead, wrapped to the page's width.
help-panels-graph-lead = The Foresight panels draw the engine's candidates for the position on the board, and the replies to each, as a map of lines to explore with the pointer.

# The caption of the live Foresight example.
# Room: a figure's caption, two lines.
help-panels-graph-figure = Rest the pointer on a node to play its line on the board. Drawn here as Foresight Graph; right-click it to try the others.

# A heading of the Foresight panels' page.
# Room: a heading of the page, one line.
help-panels-graph-panels-heading = Four arrangements

# The four panels.
# Room: a paragraph.
help-panels-graph-panels = Four panels draw the same map, each arranged its own way. Each is a panel of its own, so two can sit side by side.

# A term of the table of the map's parts.
# Room: the term column of a table, one short line.
help-panels-graph-center = Center

# The map's centre.
# Room: a table row's text, wrapped in the table's second column.
help-panels-graph-center-text = The position on the board, labelled with the move that reached it, or Start.

# A term of the table of the map's parts.
# Room: the term column of a table, one short line.
help-panels-graph-discs = Candidate discs

# The candidate discs.
# Room: a table row's text, wrapped in the table's second column.
help-panels-graph-discs-text = The candidates at each branching level. A disc is bigger for more visits and rimmed in its mistake class colour (blue for the engine's first choice), with a ring in the mover's stone colour and its loss written under it.

# A term of the table of the map's parts.
# Room: the term column of a table, one short line.
help-panels-graph-line-stones = Line stones

# The line stones.
# Room: a table row's text, wrapped in the table's second column.
help-panels-graph-line-stones-text = The engine's best line continuing past the last branching level.

# A term of the table of the map's parts.
# Room: the term column of a table, one short line.
help-panels-graph-merged = Shared moves

# Moves that several lines reach.
# Room: a table row's text, wrapped in the table's second column.
help-panels-graph-merged-text = A stone reached by several lines is drawn once, with a link from each; a link on several lines is drawn wider.

# The waiting note.
# Room: a table row's text, wrapped in the table's second column.
help-panels-graph-waiting-text = The map asks the engine for each position it needs. Until a position's analysis arrives its level follows the line the engine expected, and this note shows in the corner. When the engine is not at work the note says why instead, as the Candidates panel does; in guess mode and while you play the engine it says the map is hidden.

# The level colours.
# Room: a paragraph.
help-panels-graph-colors = Each move of a line has a colour by how far it is from the position on the board. Its node in the map, the links into it, and its ring when the line is played on the board take that colour.

# The term of a row of the level colours. $n: the move's place in the line, 1 to 5.
# Room: the term column of a table, one short line.
help-panels-graph-ply = { $n ->
    [1] First move
    [2] Second move
    [3] Third move
    [4] Fourth move
   *[other] Fifth move
}

# The first level colour.
# Room: a table row's text, wrapped in the table's second column.
help-panels-graph-ply-first = The candidates for the position on the board.

# The later level colours.
# Room: a table row's text, wrapped in the table's second column.
help-panels-graph-ply-later = The moves that far into each line.

# A term of the table of gestures.
# Room: the term column of a table, one short line.
help-panels-graph-hover = Point at a node

# Resting the pointer on a node.
# Room: a table row's text, wrapped in the table's second column.
help-panels-graph-hover-text = Lights the node's whole line and plays it on every board, each move ringed in its colour. Pointing at a link lights the line through it.

# A term of the table of gestures.
# Room: the term column of a table, one short line.
help-panels-graph-click = Click a node

# Clicking a node.
# Room: a table row's text, wrapped in the table's second column.
help-panels-graph-click-text = Adds the line from the position on the board to that node as a variation and goes to its end.

# A term of the table of gestures.
# Room: the term column of a table, one short line.
help-panels-graph-drag = Drag

# Dragging in the map.
# Room: a table row's text, wrapped in the table's second column.
help-panels-graph-drag-text = Dragging the background pans. Dragging a node moves it, and it stays where it is dropped, except in Foresight Board, where it goes back to its point.

# A term of the table of gestures.
# Room: the term column of a table, one short line.
help-panels-graph-wheel = Wheel or pinch

# Zooming the map.
# Room: a table row's text, wrapped in the table's second column.
help-panels-graph-wheel-text = Zooms about the pointer.

# A term of the table of gestures.
# Room: the term column of a table, one short line.
help-panels-graph-double = Double-click

# A double click in the map.
# Room: a table row's text, wrapped in the table's second column.
help-panels-graph-double-text = Fits the map to the panel again and lets go of the nodes you moved.

# What the map's menu holds.
# Room: a paragraph.
help-panels-graph-menu = Right-clicking the map gives its own rows above the rows every area has. They belong to this map alone. The defaults are those of a new map.

# The first-level row of the map's menu.
# Room: a table row's text, wrapped in the table's second column.
help-panels-graph-first-text = How many candidates the position on the board shows, at most: 1 to 10, 5 by default.

# The second-level row of the map's menu.
# Room: a table row's text, wrapped in the table's second column.
help-panels-graph-second-text = How many replies each of those shows, at most: 0 to 5, 3 by default. 0 ends the branching at the first level.

# The third-level row of the map's menu.
# Room: a table row's text, wrapped in the table's second column.
help-panels-graph-third-text = How many candidates follow each reply, at most: 0 to 5, 2 by default.

# The threshold row of the map's menu.
# Room: a table row's text, wrapped in the table's second column.
help-panels-graph-threshold-text = Leaves out candidates that lose more than this many points, though each level's best move is always shown: −10.0 to 0.0, −1.2 by default.

# The line-length row of the map's menu.
# Room: a table row's text, wrapped in the table's second column.
help-panels-graph-length-text = How many moves from the position each line runs to: 3 to 5, 3 by default.

# The board-pull row of the map's menu.
# Room: a table row's text, wrapped in the table's second column.
help-panels-graph-pull-text = Only in Foresight Nodes: tugs each move toward where it lies on the board, grouping lines by corner. Off by default.

# The position's-stones row of the map's menu.
# Room: a table row's text, wrapped in the table's second column.
help-panels-graph-stones-text = Only in Foresight Board: draws the position's stones faintly under the map. On by default.

# The zoom-to-fit row of the map's menu.
# Room: a table row's text, wrapped in the table's second column.
help-panels-graph-zoom-text = Only in Foresight Board: fits the view to the map's moves; when off, the view shows the whole board. On by default.

# The reset-view row of the map's menu.
# Room: a table row's text, wrapped in the table's second column.
help-panels-graph-reset-text = Fits the map to the panel again, as a double-click on the background does.

# A caution on the engine's work for the map.
# Room: a paragraph in a framed box.
help-panels-graph-engine = While a map is on screen it asks the engine to analyse the positions its lines lead to, with a short search each, after the position on the board and ahead of background work. Wider levels mean more positions to read.

# The first step of showing a Foresight panel.
# Room: a list item.
help-panels-add-right-click = Right-click the area where the panel should go, such as the Comment area.

# The second step of showing a Foresight panel. $panel: the area menu's Panel submenu. $editor: the Foresight Nodes panel's name.
# Room: a list item.
help-panels-add-choose = Choose { $panel } › { $editor }. The area shows the new panel at once; to keep the panel it showed before as well, split the area first.

# A tip on where a map fits.
# Room: a paragraph in a framed box.
help-panels-graph-tip = The default layout shows Foresight Board and Foresight Graph side by side, under the Tree and the Comment. A map wants room: a tall area beside the board suits it better than a short strip.

## The Summary panel

# The lead of the Summary panel's page.
# Room: the page's lead, wrapped to the page's width.
help-panels-summary-lead = The Summary panel sums up how each player did over the game: an accuracy figure, the mean loss per move, and how many of each player's moves fell in each mistake class.

# The caption of the Summary panel figure.
# Room: a figure's caption, two lines.
help-panels-summary-figure = The summary with Black's Mistakes chosen: click a count to choose another, or an arrow beside the chosen one to walk its moves.

# A heading of the Summary panel's page.
# Room: a heading of the page, one line.
help-panels-summary-view-heading = The summary

# A term of the table of the summary's rows.
# Room: the term column of a table, one short line.
help-panels-summary-names = Names

# The players' names.
# Room: a table row's text, wrapped in the table's second column.
help-panels-summary-names-text = Black and White as the game record names them, with their ranks, or the words Black and White where the record names nobody. A long name wraps in a narrow panel.

# The accuracy row.
# Room: a table row's text, wrapped in the table's second column.
help-panels-summary-accuracy-text = Each player's accuracy, out of 100 and not a percentage: no points lost gives 100, and one point lost per move gives 75, by KaTrain's formula. Resting the pointer on it recalls this. A dash means the player has no move with analysis yet.

# The mean-loss row.
# Room: a table row's text, wrapped in the table's second column.
help-panels-summary-mean-loss-text = The points each player gave away per move on average, the figure Go players most often compare.

# A term of the table of the summary's rows.
# Room: the term column of a table, one short line.
help-panels-summary-classes = Class rows

# The class rows.
# Room: a table row's text, wrapped in the table's second column.
help-panels-summary-classes-text = One row per mistake class, Best at the top and Blunder at the bottom, each with the class's name after a disc in its colour, Black's count and White's count.

# Clicking a count. $moves: the Moves panel's name.
# Room: a paragraph.
help-panels-summary-filter = A click on a count sets the findings filter to that player's moves of that class. The other counts are grayed but still answer a click, and the { $moves } panel, the chart's marks and the findings walk follow the filter. The clicked count then reads which of its moves the board is on out of how many (3/20), between arrows that go to the previous and the next of them, with a dash in place of the first number while the board is on none of them. A click on another count chooses it instead, and a click on the same count again clears the filter.

# Which moves are counted.
# Room: a paragraph.
help-panels-summary-counted = The counts cover the game's main line, whichever line the board is on, and only moves where both the move and the position before it have analysis.

# What the panel says before there are figures.
# Room: a paragraph.
help-panels-summary-empty = Until some move has analysis on both itself and the move before it, the panel says why: that the engine is reading the game and the figures fill in as it goes, or, when the engine is not at work, why not, as the Candidates panel does.

# Where the Summary panel is. $panel: the area menu's Panel submenu. $summary: the Summary panel's name.
# Room: a paragraph.
help-panels-summary-where = In the default layout the panel is right of the board, under the Chart and beside the Candidates panel. To show it in another area, right-click the area and choose { $panel } › { $summary }.

## The live figures' own words

# The tag over a figure's board naming the move it shows.
# Room: a short tag on a board, a few words.
help-panels-move-tag = Move { $n }
