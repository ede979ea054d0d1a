### Scenes: main, engine-stats
### The board and its labels, the notices of the board commands, and the Engine Stats panel.

## Coordinates

# The name of a board point in the kanji style: the column number and the row in kanji numerals.
# $column: the column label. $row: the row label.
# Room: a short label.
board-vertex-kanji = { $column }-{ $row }

## Notices of the board commands that copy a branch or guess dead stones

# Shown when Guess Dead Stones has too little analysis of the position to go on.
# Room: one line of a notice.
board-notice-too-little-for-dead = Not enough analysis to mark dead stones

# Shown when the current move and what follows it were copied as a game record.
# Room: one line of a notice.
board-notice-branch-copied = Branch copied

# Paste Branch could not read the clipboard's text as branches (warning notice).
# $kind: unterminated (a value or a tree is not closed) or no-games (no game tree at all). $line: the line where reading stopped, empty for no-games.
# Room: two lines of a notice.
board-notice-branch-paste-failed = Could not paste the branch: { $kind ->
    [unterminated] a value or variation is never closed (line { $line })
   *[no-games] the text contains no game tree
}

## The Engine Stats panel and the summary in the engine status popover: row names, headings and units

# Section heading of the Engine Stats panel over the figures of the engine's answers.
# Room: a short row name or figure in a narrow panel column.
board-stats-reports = Reports

# Row name: the mean time between two answers over the last second.
# Room: a short row name or figure in a narrow panel column.
board-stats-interval = Interval

# Row name: the report interval the program asks the engine for.
# Room: a short row name or figure in a narrow panel column.
board-stats-asked-for = Asked for

# Row name: answers per second over the last second.
# Room: a short row name or figure in a narrow panel column.
board-stats-reports-per-second = Reports/s

# Row name: all answers so far.
# Room: a short row name or figure in a narrow panel column.
board-stats-total = Total

# Row name: answers sent while the search was still running.
# Room: a short row name or figure in a narrow panel column.
board-stats-partial = Partial

# Section heading over the search speed figures.
# Room: a short row name or figure in a narrow panel column.
board-stats-throughput = Throughput

# Row name: visits searched per second over the last second.
# Room: a short row name or figure in a narrow panel column.
board-stats-visits-per-second = Visits/s

# Row name: the visits stored for the open game.
# Room: a short row name or figure in a narrow panel column.
board-stats-visits = Visits

# Section heading over the bytes and lines exchanged with the engine.
# Room: a short row name or figure in a narrow panel column.
board-stats-traffic = Traffic

# Row name: bytes read from the engine per second.
# Room: a short row name or figure in a narrow panel column.
board-stats-in-per-second = In/s

# Row name: bytes written to the engine per second.
# Room: a short row name or figure in a narrow panel column.
board-stats-out-per-second = Out/s

# Row name: all bytes read from the engine.
# Room: a short row name or figure in a narrow panel column.
board-stats-read = Read

# Row name: all lines read from the engine.
# Room: a short row name or figure in a narrow panel column.
board-stats-lines-read = Lines read

# Row name: all bytes written to the engine.
# Room: a short row name or figure in a narrow panel column.
board-stats-written = Written

# Row name: all lines (commands) written to the engine.
# Room: a short row name or figure in a narrow panel column.
board-stats-lines-written = Lines written

# Row name: output lines of the engine that could not be read; shown only when there are some.
# Room: a short row name or figure in a narrow panel column.
board-stats-unparsed = Unparsed lines

# Section heading over the work waiting for the engine.
# Room: a short row name or figure in a narrow panel column.
board-stats-queue = Queue

# Row name: queries sent and not answered yet.
# Room: a short row name or figure in a narrow panel column.
board-stats-in-flight = In flight

# Row name: positions still waiting to be sent.
# Room: a short row name or figure in a narrow panel column.
board-stats-queued = Queued

# Row name: distinct positions among the queries in flight.
# Room: a short row name or figure in a narrow panel column.
board-stats-positions = Positions

# Section heading over the engine process.
# Room: a short row name or figure in a narrow panel column.
board-stats-process = Process

# Row name: what the engine is doing (starting, ready, failed...).
# Room: a short row name or figure in a narrow panel column.
board-stats-state = State

# Row name: how long the engine process has been running.
# Room: a short row name or figure in a narrow panel column.
board-stats-uptime = Uptime

# Row name: the memory the engine process uses.
# Room: a short row name or figure in a narrow panel column.
board-stats-memory = Memory

# Row name: how often the engine was started again after it stopped by itself.
# Room: a short row name or figure in a narrow panel column.
board-stats-restarts = Restarts

# Row name: the engine's version.
# Room: a short row name or figure in a narrow panel column.
board-stats-version = Version

# Row name: the name of the model the engine runs.
# Room: a short row name or figure in a narrow panel column.
board-stats-model = Model

# A time in milliseconds in the Engine Stats panel; $ms is the number.
# Room: a short row name or figure in a narrow panel column.
board-stats-ms = { $ms } ms

# The State row while the engine runs and answers.
# Room: a short row name or figure in a narrow panel column.
board-stats-state-ready = Ready

## Board menu

# The title of the board's Orientation submenu (Rotate View, Flip View, Reset View), also the heading of those commands in the shortcuts list.
# Room: a menu title.
board-menu-orientation = Orientation

# The title of the submenu of an area's right-click menu that chooses what the area shows (Board, Moves, Chart, ...).
# Room: a menu title.
board-menu-panel = Panel

# The title of the submenu of an area's right-click menu with the commands on the area itself (split, maximize, close).
# Room: a menu title.
board-menu-area = Area

# Shown, faint, in the middle of an area that shows no panel.
# Room: one line in the middle of a panel; may wrap.
board-blank-hint = Right-click to choose a panel for this area

## Command cards

# The last, faint line of a command's card on hover (the bar's command strip, the tool shelf, the board's strip). $keys: the command's first key, such as Ctrl+S.
# Room: one short line of a 280-point card.
board-tooltip-shortcut = Shortcut: { $keys }

## The board area

# The notice in the middle of the board after a pass; a click on it puts it away.
# $player: black or white, the side that passed.
# Room: one short line over the middle of the board.
board-pass-notice = { $player ->
    [white] White passes
   *[black] Black passes
}

## The notices in the window corner

# The button over the notices that counts those left out. $count: how many.
# Room: a small button.
board-toast-more = +{ $count } more

# The tooltip of the count button.
# Room: one line of a tooltip.
board-toast-more-tip = Open Help › Logs, which lists every warning and error

# The button of a notice that removes it.
# Room: a small button of a 360-point card.
board-toast-dismiss = Dismiss

# The button of a notice that undoes what the notice reports.
# Room: A small button of a 360-point card.
board-toast-undo = Undo

## The analysis progress strip under the menu bar and its looks

# The strip's tooltip while the engine has nothing to do.
# Room: one line of a tooltip.
board-progress-idle = Analysis idle

# The strip's tooltip while a mode analyses without end (Analyze Deeper, say).
# Room: one line of a tooltip.
board-progress-continuous = Continuous analysis

# The strip's tooltip while queued work is done. $done: tasks done; $total: tasks queued.
# Room: one line of a tooltip.
board-progress-tasks = Analysis: { $done } of { $total } tasks complete

# The strip's tooltip while Analyze Whole Game searches the line. $done: the line's positions searched as far as this round goes; $total: the line's positions.
# Room: one line of a tooltip.
board-progress-positions = Analysis: { $done } of { $total } positions searched

# A look of the analysis wash (Theme settings, progress bar list): drifting hues.
# Room: an entry of a list.
board-activity-rainbow = Rainbow

# A look of the analysis wash: blue, with waves moving right.
# Room: an entry of a list.
board-activity-blue-wave = Blue wave

# A look of the analysis wash: plain blue, still.
# Room: an entry of a list.
board-activity-solid-blue = Solid blue

# A look of the analysis wash: blue, pulsing.
# Room: an entry of a list.
board-activity-blue-pulse = Blue pulse

# A look of the analysis wash: plain gray, still.
# Room: an entry of a list.
board-activity-solid-gray = Solid gray

# A look of the analysis wash: plain green, still.
# Room: an entry of a list.
board-activity-solid-green = Solid green

# A look of the analysis wash: gray, with waves.
# Room: an entry of a list.
board-activity-gray-wave = Gray wave

# A look of the analysis wash: gray, pulsing.
# Room: an entry of a list.
board-activity-gray-pulse = Gray pulse

# A look of the analysis wash: green, with waves.
# Room: an entry of a list.
board-activity-green-wave = Green wave

# A look of the analysis wash: green, pulsing.
# Room: an entry of a list.
board-activity-green-pulse = Green pulse

## The notes of analysis panels that have nothing to show

# The note when no engine is set up; a button sets one up.
# Room: a line in the middle of a panel.
board-empty-no-engine = No engine is set up.

# The note when the engine is ready but nothing is analysed. $scope: game or position; $has_key: yes or no; $key: the key that starts the analysis.
# Room: two lines in the middle of a panel.
board-empty-stopped = { $has_key ->
    [yes] { $scope ->
        [game] Analysis is stopped. Press { $key } to analyze the whole game.
       *[position] Analysis is stopped. Press { $key } to analyze this position.
    }
   *[no] Analysis is stopped.
}

# The note when the engine stopped; a button starts it again.
# Room: a line in the middle of a panel.
board-empty-failed = The engine stopped.

# The chart's note while the engine works on a line that has no analysis yet.
# Room: a line in the middle of the chart.
board-graph-note-waiting = Waiting for analysis…

## The influence key and the Count tool's words about the point under the pointer

# The key beside a colour of the ownership-difference map: where this move does better.
# $vertex: the move's coordinate, or the word for a pass.
# Room: a short label.
board-influence-better = { $vertex } better
# The Count tool on territory. $owner: black or white.
board-score-hover-territory = { $owner ->
    [white] White's territory
   *[black] Black's territory
}
# The Count tool on a stone marked dead. $owner: whose territory the point is (black, white or none). $scoring: territory or area.
board-score-hover-dead = { $owner ->
    [black] Dead, in Black's territory
    [white] Dead, in White's territory
   *[none] Dead, but on no one's territory
}{ $scoring ->
    [area] { "" }
   *[territory] { " (counts as a prisoner)" }
}
# The Count tool on an empty point owned by no one.
board-score-hover-neutral = Neutral point
# The Count tool on a point in seki.
board-score-hover-seki = Seki: no one's territory
# What a click on the stone would do. $kill: yes (marks them dead) or no (brings them back). $stones: how many stones.
board-score-hover-click = { $kill ->
    [yes] Click to mark { $stones } { $stones ->
        [one] stone
       *[other] stones
    } dead
   *[no] Click to bring { $stones } { $stones ->
        [one] stone
       *[other] stones
    } back to life
}
# A hint that Shift limits the click to the stone's own chain. $chain: the chain's size.
board-score-hover-shift = Shift-click for this chain only ({ $chain })

## The Move Controls row

# The accessible name of the previous-finding arrow of the move controls.
# Room: a short button name.
board-controls-prev-finding = Previous

# The accessible name of the next-finding arrow of the move controls.
# Room: a short button name.
board-controls-next-finding = Next

# The accessible name of the thin line between the move steps and the findings walk.
# Room: read by screen readers only.
board-controls-divider = Move controls divider

# The tooltip of the move number box.
# Room: one line of a tooltip.
board-controls-goto-move = Jump to this move number in the game

# The findings box while the board is on none of the findings: a dash over the number of findings.
# $total: how many findings the filter keeps on the line.
# Room: a small box, about 6 characters.
board-controls-finding-none = –/{ $total }

# The findings box on a finding. $at: which finding the board is on. $total: how many there are.
# Room: a small box, about 6 characters.
board-controls-finding-at = { $at }/{ $total }

# The tooltip of the findings box.
# Room: one line of a tooltip.
board-controls-finding-box = Drag or type a number to jump to that finding

# The tooltip of the findings box when the filter keeps no finding on the line.
# Room: one line of a tooltip.
board-controls-no-findings = No finding on this line under the filter

# The findings box while the findings are still being worked out: a bare dash.
# Room: a small box, one character.
board-controls-finding-pending = –
    .tooltip = Findings appear once the game is analyzed

# The title of the findings filter button's tooltip, and the button's accessible name.
# Room: a tooltip title, a few words.
board-controls-filter = Findings filter
    .tooltip = Choose whose moves and which kind of finding the arrows and the box walk through.

## The Moves panel

# The Moves panel's note when the line has no move.
# Room: a line at the top of a panel.
board-move-details-none = No moves yet

# A checkbox row of the Moves area's right-click menu.
# Room: a menu row.
board-move-details-shape-help = Show a Shape's Help on Click
    .tooltip = A click on a move's shape name also explains the shape

# A checkbox row of the Moves area's right-click menu.
# Room: a menu row.
board-move-details-hover-moves = Show the Hovered Move on the Board
    .tooltip = While the pointer is on a move, the boards mark it with its number

# A checkbox row of the Moves area's right-click menu.
# Room: a menu row.
board-move-details-hover-position = Show the Hovered Move's Position
    .tooltip = While the pointer is on a move, the boards show the position after it

# The heading of the Moves panel's column of points.
# Room: a column heading, one short word.
board-position-move-name = Move

# The heading of the Moves panel's column of changes.
# Room: a column heading, one short word.
board-position-column-loss = Change
    .tooltip = The points each move changed its player's score by: −0.8 gave away 0.8

# The heading of the Moves panel's column of visit shares.
# Room: a column heading, one short word.
board-position-column-visits = Visit %
    .tooltip = The share of the engine's visits the move got in the position it was played in

# The heading of the Moves panel's column of the engine's choices.
# Room: a column heading, one short word.
board-position-column-best = Best
    .tooltip = The engine's first choice where it differs from the move played; click it to play it as a variation

# What screen readers call the Moves panel's table of moves.
# Room: read aloud only, one or two words.
board-details-table = Moves

# What screen readers call the Moves table's column of move numbers.
# Room: read aloud only, a few words.
board-details-column-number = Move number

# What screen readers call the Moves table's column of the stones that played.
# Room: read aloud only, one word.
board-details-column-player = Player

# What screen readers read in a Moves table entry's player column.
# $player: black or white.
# Room: read aloud only, one word.
board-details-player = { $player ->
    [white] White
   *[black] Black
}

# The tooltip of a move number inside a variation.
# Room: one line of a tooltip.
board-position-branch = In a variation, not the game's own moves

# The tooltip of the next move's number when the findings filter matches it.
# Room: one line of a tooltip.
board-position-next-match = Matches the findings filter, and is the next move: the board shows the options for it

# The tooltip of a move number the findings filter matches.
# Room: one line of a tooltip.
board-position-match = Matches the findings filter

## The score chart: its corner labels, phase lines, axes and the hover card

# The chart's upper corner label on the score and win-rate measures.
# Room: a short label.
board-chart-black-ahead = Black ahead

# The chart's lower corner label on the score and win-rate measures.
# Room: a short label.
board-chart-white-ahead = White ahead

# The chart's upper corner label on the area-count measure.
# Room: a short label.
board-chart-white-area = White’s area

# The chart's lower corner label on the area-count measure.
# Room: a short label.
board-chart-black-area = Black’s area

# Left of the line where the opening ends.
# Room: one word.
board-chart-phase-opening = opening

# Right of the line where the opening ends.
# Room: one word.
board-chart-phase-midgame = midgame

# Right of the line where the endgame begins.
# Room: one word.
board-chart-phase-endgame = endgame

# A label of the chart's score axis.
# $leader: black or white. $pts: the points, already written.
# Room: a few characters.
board-chart-axis-score = { $leader ->
    [black] B+{ $pts }
   *[white] W+{ $pts }
}

# A label of the chart's win-rate axis: 75% for Black, even, 75% for White.
# $leader: black, even or white.
# Room: a few characters.
board-chart-axis-winrate = { $leader ->
    [black] B 75%
    [white] W 75%
   *[even] 50%
}

# The middle label of the chart's area-count axis.
# Room: a few characters.
board-chart-axis-half = half

# The hover card's title for the start of the game.
# Room: a short title.
board-chart-start = Start

# The hover card's title for a position without a move (a setup node).
# $move: the position's number.
# Room: a short title.
board-chart-move = Move { $move }

# The hover card's title for the move the guess asks about.
# $move: the move's number.
# Room: a short title.
board-chart-move-hidden = Move { $move } · —

# The hover card's title for a played move.
# $move: the move's number. $player: black or white. $is_pass: yes or no. $vertex: the point.
# Room: a short title.
board-chart-move-played = Move { $move } · { $player ->
    [black] B
   *[white] W
} { $is_pass ->
    [yes] pass
   *[no] { $vertex }
}

# A position's win rate for the leading side.
# $leader: black or white. $pct: the percentage, already written.
# Room: a table cell.
board-position-winrate = { $leader ->
    [black] B { $pct }%
   *[white] W { $pct }%
}

# The area count of a position: Black's points, White's points before komi, and the komi.
# $black, $white: the counts. $has_komi: yes or no. $komi: the komi with its sign, already written.
# Room: a table cell.
board-chart-territory = B { $black } · W { $white }{ $has_komi ->
    [yes] { " " }{ $komi }
   *[no] { "" }
}

# The hover card's line for a stretch where the game was already decided.
# $player: black or white. $pct: the bound. $from, $to: the first and last move.
# Room: one line of a small card.
board-chart-peak = { $player ->
    [black] Black
   *[white] White
} held ≥{ $pct }% from move { $from } to move { $to }

# The hover card's row labels.
# Room: a short label.
board-chart-card-score = Score

# Room: a short label.
board-chart-card-winrate = Win rate

# Room: a short label.
board-chart-card-territory = Area count

# Room: a short label.
board-chart-card-loss = Change

# The hover card's last line over a findings mark: where a click goes.
# $move: the move's number.
# Room: one line of a small card.
board-chart-card-click-finding = Click: the position move { $move } was played from

## The Candidates panel

# The Candidates panel's line about whose turn it is. $player: black or white.
# Room: a short line.
board-to-play = { $player ->
    [white] White to play
   *[black] Black to play
}

# The Candidates panel's turn line while Black places free handicap stones. $placed: stones placed. $total: the handicap.
# Room: a short line.
board-placing-handicap = Black places handicap stones: { $placed } of { $total }

# The Candidates panel's note while the first board hides its candidates.
# Room: a line of a panel.
board-candidates-hidden = Candidates are hidden on the board

# The Candidates panel's note while the position has no candidates.
# Room: a line of a panel.
board-candidates-none = No candidates yet

# The name screen readers give the candidates table.
# Room: not shown.
board-candidates-table = Candidate moves

# The tooltip of a candidate row whose win rate and score (marked with *) come from the
# search of the position after the move, deeper than this position's own search of it.
# Room: a tooltip.
board-candidates-after-move = * Win rate and score of the search of the position after this move ({ $visits } visits). Visits and share: what this position's search gave the move.

# A checkbox row of the Candidates area's right-click menu.
# Room: a menu row.
board-candidates-shape-help = Show a Shape's Help on Click
    .tooltip = A click on a candidate's shape name also explains the shape

# A checkbox row of the Candidates area's right-click menu.
# Room: a menu row.
board-candidates-hover-moves = Show the Hovered Move on the Board
    .tooltip = While the pointer is on a candidate, or one is pinned, the boards show that move alone

# The candidates table's reminder under every heading's tooltip.
# Room: a tooltip line.
board-ranked-by-visits = Candidates are ranked by visits, not by win rate.

# The candidates table's heading of the move column.
# Room: a column heading, one short word.
board-column-move = Move

# The candidates table's heading of the change each move makes.
# Room: a column heading, one short word.
board-column-loss = Change
    .tooltip = The points this move changes the score by for the side to play: −0.8 gives away 0.8

# The candidates table's heading of the win rate. $player: black or white, the side to play.
# Room: a column heading, two short words.
board-column-winrate = { $player ->
    [white] W win%
   *[black] B win%
}
    .tooltip = { $player ->
        [white] White's chance of winning after the move
       *[black] Black's chance of winning after the move
    }

# The candidates table's heading of the score lead. $player: black or white, the side to play.
# Room: a column heading, two short words.
board-column-score = { $player ->
    [white] W lead
   *[black] B lead
}
    .tooltip = { $player ->
        [white] White's expected lead in points after the move
       *[black] Black's expected lead in points after the move
    }

# The candidates table's heading of each move's share of the search.
# Room: a column heading, one short word.
board-column-visits = Visit %
    .tooltip = The share of the engine's search that went to this move

# The candidates table's heading of the visit counts.
# Room: a column heading, one short word.
board-column-visit-count = Visits
    .tooltip = How many positions the engine read after this move

# The candidates table's heading of the network's first guess at each move, in percent.
# Room: a column heading, one short word.
board-column-prior = Prior

## The Tree panel: node names and its right-click menu

# The tree's name of the game's first position (menu heading, tooltip).
# Room: a menu heading.
board-tree-node-start = Start of the game

# The tree's name of a node that places stones without a move.
# $move: the number of the move before it.
# Room: a menu heading.
board-tree-node-setup = Stones placed after move { $move }

# The tree's name of the move the guessing game asks about (its point hidden).
# $move: the move's number.
# Room: a menu heading.
board-tree-node-hidden = Move { $move } · —

# The tree's name of a move.
# $move: its number. $player: black or white. $is_pass: yes or no. $vertex: the point, empty for a pass.
# Room: a menu heading.
board-tree-node-move =
    Move { $move } · { $player ->
        [white] White
       *[black] Black
    } { $is_pass ->
        [yes] passes
       *[no] { $vertex }
    }

# The tree's right-click menu opened over empty space.
# Room: a menu row.
board-tree-no-node = (No Move Here)

# Tree menu switch: ring the moves that lost little in their class colour.
# Room: a menu row.
board-tree-color-good = Color Good Moves

# Tree menu switch: ring the moves that lost points in their class colour.
# Room: a menu row.
board-tree-color-mistakes = Color Losses

# Tree menu: the submenu choosing which way the moves run.
# Room: a menu row.
board-tree-orientation = Orientation

# Tree orientation: the moves run left to right.
# Room: a menu row.
board-tree-horizontal = Horizontal

# Tree orientation: the moves run top to bottom.
# Room: a menu row.
board-tree-vertical = Vertical

# Tree orientation: chosen by the area's shape.
# Room: a menu row.
board-tree-auto = Auto

# Tree menu: show the moves hidden under a folded node again.
# Room: a menu row.
board-tree-expand = Expand

# Tree menu: hide the variations after a node.
# Room: a menu row.
board-tree-collapse = Collapse

# Tree menu: make the node's line the main line.
# Room: a menu row.
board-tree-promote = Promote to Main Line

# Tree menu: delete the other variations at the node's fork.
# Room: a menu row.
board-tree-prune-siblings = Delete Other Variations

# Tree menu: copy the node and what follows to the clipboard, then delete it.
# Room: a menu row.
board-tree-cut-branch = Cut Branch

# Tree menu: copy the node and what follows to the clipboard.
# Room: a menu row.
board-tree-copy-branch = Copy Branch

# Tree menu: add the branch on the clipboard as a variation after the node.
# Room: a menu row.
board-tree-paste-branch = Paste Branch Here

# Tree menu: delete the node and everything after it.
# Room: a menu row.
board-tree-delete-branch = Delete Branch

## Labels

# Shown when the Label tool is used while its text box in the tool shelf is empty.
# Room: one line of a notice.
board-notice-label-empty = Type the label text in the tool shelf first


## Tools

# Room: a tooltip's bold first line (the tooltips are at most 280 points wide), also the button's name for screen readers.
board-shelf-play = Play
    .tooltip = Play a move for whoever is to move
# Room: a tooltip's bold first line.
board-shelf-move = Move
    .tooltip = Drag a stone to another point, or a text label anywhere; drag inside a region to move every stone in it, and the region, together. Nothing changes until you let go. With a region drawn, R, H, V, D, I, Delete and the copy, cut and paste keys work on its stones
# Room: a tooltip's bold first line.
board-shelf-add-black = Add Black
    .tooltip = Place a black setup stone, or drag to lay out a row of them; click one again to clear it
# Room: a tooltip's bold first line.
board-shelf-add-white = Add White
    .tooltip = Place a white setup stone, or drag to lay out a row of them; click one again to clear it
# Room: a tooltip's bold first line.
board-shelf-erase = Erase
    .tooltip = Take a stone off the position as a setup edit, or drag to clear several
# Room: a tooltip's bold first line.
board-shelf-score = Count tool
    .tooltip = Click a group to mark it dead, or alive again; Shift-click for one chain. The count opens in a window beside this button. Click this button again to go back to the tool you had

## Marks

# Room: a tooltip's bold first line.
board-shelf-triangle = Triangle
# Room: a tooltip's bold first line.
board-shelf-square = Square
# Room: a tooltip's bold first line.
board-shelf-circle = Circle
# Room: a tooltip's bold first line.
board-shelf-cross = Cross
# The tooltip shared by the four mark buttons.
# Room: a 280-point tooltip.
board-shelf-mark-tooltip = Click or drag to place it; start on one already there to remove
# Room: a tooltip's bold first line.
board-shelf-label = Label
    .tooltip = Put the text below on a point, or drag to put it on several; a key sets the letter and each one placed moves on to the next. Right-click to choose A, a, イ, 가 or 1
# The tooltip of the label box under the marks.
# Room: one line of a tooltip.
board-shelf-label-text = The text the Label tool places

## Drawing tools

# Room: a tooltip's bold first line.
board-shelf-pen = Pen
    .tooltip = Drag to draw freehand; click a drawing to remove it
# Room: a tooltip's bold first line.
board-shelf-line = Line
    .tooltip = Drag a straight line, Shift to snap its ends to intersections; click one to remove it
# Room: a tooltip's bold first line.
board-shelf-arrow = Arrow
    .tooltip = Drag a line with an arrowhead where you let go, Shift to snap its ends to intersections; click one to remove it
# Room: a tooltip's bold first line.
board-shelf-rectangle = Rectangle
    .tooltip = Drag a rectangle, Shift to snap it to intersections; drag one by an edge or corner to resize it; click its edge to remove it
# Room: a tooltip's bold first line.
board-shelf-shade = Shade
    .tooltip = Drag to color an area, Shift to snap it to intersections; drag inside one to move it, or by an edge or corner to resize it; click inside to remove it
# Room: a tooltip's bold first line.
board-shelf-text = Text
    .tooltip = Click to type text there, Shift for the nearest point; click a text label to edit it, and empty it to remove it. Enter, Esc or a click elsewhere finishes. Move it with the Move tool

## Region transforms

# Room: a tooltip's bold first line.
board-shelf-flip-horizontal = Flip stones horizontally
    .tooltip = Edit the game: mirror the stones in the drawn region, or on the whole board without one, left to right
# Room: a tooltip's bold first line.
board-shelf-flip-vertical = Flip stones vertically
    .tooltip = Edit the game: mirror the stones in the drawn region, or on the whole board without one, top to bottom
# Room: a tooltip's bold first line.
board-shelf-flip-diagonal = Flip stones diagonally
    .tooltip = Edit the game: mirror the stones in the drawn region, or on the whole board without one, across the diagonal from its top-left corner
# Room: a tooltip's bold first line.
board-shelf-rotate = Rotate stones
    .tooltip = Edit the game: turn the stones in the drawn region, or on the whole board without one, a quarter turn clockwise
# Room: a tooltip's bold first line.
board-shelf-invert-colors = Invert stone colors
    .tooltip = Edit the game: swap the color of every stone in the drawn region, or on the whole board without one


## Boxes

# The faint hint of the title box while it is empty.
# Room: one line of a narrow panel.
board-comment-title-hint = A name for this position
# The title box's name for screen readers.
# Room: a screen reader's name.
board-comment-title-name = Comment title
# The faint hint of the note box while it is empty.
# Room: one line of a narrow panel.
board-comment-note-hint = Your note for this move
# The note box's name for screen readers.
# Room: a screen reader's name.
board-comment-note-name = Comment

## Under the note

# Small print under the note box while it has the keyboard. $mac: yes on macOS (Cmd in place of Ctrl), no elsewhere.
# Room: two short lines of small print.
board-comment-shortcuts = { $mac ->
    [yes] Esc to leave the box — letters and arrows are the box's while it has focus; Cmd letter shortcuts still work
   *[no] Esc to leave the box — letters and arrows are the box's while it has focus; Ctrl letter shortcuts still work
}
# The heading over the words a review wrote into the comment.
# Room: one short line.
board-comment-from-review = From the review:

## Area menu theme, Candidate Text and the colour picker


# A submenu of the board's right-click menu: which figures the candidate markers show.
board-menu-candidate-text = Candidate Text

# A submenu of an area's right-click menu: its look.
board-menu-theme = Theme

# A submenu of a board's Theme submenu: the board look.
board-menu-board = Board

# A submenu of a board's Theme submenu: the stones and the last-move mark.
board-menu-stones = Stones

# A quiet heading in the Stones submenu.
board-menu-last-move = Last move

# A row of the Board submenu: opens the image dialog for the board.
board-menu-choose-file = Choose File…

# A box of the Board submenu.
board-menu-tile = Tile

# A slider of the Board submenu: how much the board covers the panel under it.
board-menu-opacity = Opacity
    .tooltip = How much of the panel under the board it covers

# The colour picker popup, for screen readers.
board-picker-name = Color picker

# The saturation and brightness square, for screen readers.
board-picker-square = Saturation and brightness

# The square's value, for screen readers.
board-picker-square-value = Saturation { $saturation } %, brightness { $brightness } %

# The hue bar, for screen readers.
board-picker-hue = Hue

# The prefix inside the red box.
board-picker-red = R

# The prefix inside the green box.
board-picker-green = G

# The prefix inside the blue box.
board-picker-blue = B

# The red box, for screen readers.
board-picker-red-name = Red

# The green box, for screen readers.
board-picker-green-name = Green

# The blue box, for screen readers.
board-picker-blue-name = Blue

# The label before the hex box.
board-picker-hex = Hex

# The button after the hex box.
board-picker-copy = Copy
    .tooltip = Copy the hex code

## The Count window

# The Count window's title. $leader: black, white or jigo; $margin: the lead in points.
# Room: a window title.
board-count-window = { $leader ->
    [black] Count: B+{ $margin }
    [white] Count: W+{ $margin }
   *[jigo] Count: Jigo
}
# The heading of the count table's label column. $rules: the rule set's name.
# Room: a short heading in small print.
board-count-rules = { $rules } rules
# The count table's heading over Black's figures.
# Room: a 44-point column.
board-count-col-black = Black
# The count table's heading over White's figures.
# Room: a 44-point column.
board-count-col-white = White
# The count table's first row: each side's territory.
# Room: a table row's label.
board-count-row-territory = Territory
# The count table's second row under territory counting: the stones each side captured, dead stones included.
# Room: a table row's label.
board-count-row-captures = Captures
# The count table's second row under area counting: each side's living stones.
# Room: a table row's label.
board-count-row-stones = Stones
# The count table's komi row.
# Room: a table row's label.
board-count-row-komi = Komi
# The count table's row of White's handicap bonus.
# Room: a table row's label.
board-count-row-handicap = Handicap
# The count table's last row: each side's total.
# Room: a table row's label.
board-count-row-total = Total
# The label before the choice between territory and area counting.
# Room: a short label.
board-count-as = Count as
    .tooltip = Count this position by territory or by area, whatever the game's rules say. The game's rules stay as they are
# The segment that counts by territory.
# Room: a short button.
board-count-territory = Territory
# The segment that counts by area.
# Room: a short button.
board-count-area = Area
# The button that marks the engine's guess at the dead stones.
# Room: a button.
board-count-autoscore = Guess dead stones
# The button that takes every dead-stone mark off the position.
# Room: a button.
board-count-clear = Clear
# The button that writes the count into the record's result.
# Room: a button.
board-count-set-result = Set result
# Small print while the engine reads the position for its guess at the dead stones.
# Room: one line of small print.
board-count-reading = Reading the position…
# Small print while the dead-stone marks are those the engine guessed. $groups: how many groups.
# Room: one line of small print.
board-count-guessed = { $groups ->
    [one] The engine marked 1 group dead.
   *[other] The engine marked { $groups } groups dead.
}
# Small print when nothing else is said.
# Room: two lines of small print.
board-count-hint = Click a group to mark it dead or alive; Shift-click for one chain.

## The Players panel

# The stones a side has captured. $count: how many.
# Room: a short label.
board-players-captures = { $count ->
    [one] 1 capture
   *[other] { $count } captures
}
# The tooltip of the captures.
# Room: a tooltip.
board-players-captures-tooltip = Stones this player has captured by the position on the board
# A clock with periods. $time: the time left; $periods: the periods or stones left.
# Room: a short label.
board-players-clock-periods = { $time } ({ $periods })
# The tooltip of the clock.
# Room: a tooltip.
board-players-clock-tooltip = Time left on this player's clock after their latest move, with the byo-yomi periods or stones left in brackets
# Read by screen readers after the name of the side to play.
# Room: read by screen readers only.
board-players-to-play = To play

## Region notices

# Stones copied or cut from the drawn regions into the stone clipboard. $verb: copied or cut; $count: how many stones.
# Room: a notice line.
board-notice-stones-clipped = { $verb ->
    [cut] { NUMBER($count) ->
        [one] Cut { $count } stone
       *[other] Cut { $count } stones
    }
   *[copied] { NUMBER($count) ->
        [one] Copied { $count } stone
       *[other] Copied { $count } stones
    }
}
# A paste of stones wider or taller than the board.
# Room: a notice line.
board-notice-paste-does-not-fit = The copied stones do not fit on this board
# A quarter turn or diagonal flip of the regions that does not fit on the board.
# Room: a notice line.
board-notice-transform-does-not-fit = The selection does not fit on the board that way
# A quarter turn or diagonal flip of a whole board that is not square.
# Room: a notice line.
board-notice-transform-square = Only a square board turns that way
# A transform that would move stones into an exclusion.
# Room: a notice line.
board-notice-transform-into-exclusion = That would put stones inside an exclusion
# An exclusion that would cover every point of the board.
# Room: a notice line.
board-notice-exclusion-covers-all = That exclusion would leave nothing to analyze

## Heading and the Add row

# The heading over the node's properties.
# Room: a heading, one short word.
board-props-node = Node

# The button that opens the row to add a property.
# Room: a button.
board-props-add = Add property

# The hint in the empty box where a property's key is typed (SGF keys are capital letters).
# Room: a box 44 points wide; keep it very short.
board-props-ident-hint = Ident

# The button that adds the property named in the box.
# Room: a button, one short word.
board-props-add-button = Add

## Rows

# The name of a property the program does not know.
# Room: a table cell.
board-props-unknown = unknown

# The type of a property the program does not know, in a tooltip.
# Room: a tooltip line.
board-props-no-type = no declared type

# The type of a property's values, in a tooltip.
# $kind: flag, number, real, emphasis, color, text, text-block, date, result, point, move, stone, number-number, number-text, text-text, point-text, point-point, number-or-size, flag-or-number-text or other.
# Room: a tooltip line.
board-props-type = { $kind ->
    [flag] flag
    [number] number
    [real] real number
    [emphasis] emphasis
    [color] color
    [text] text
    [text-block] text block
    [date] date
    [result] result
    [point] point
    [move] move
    [stone] stone
    [number-number] number:number
    [number-text] number:text
    [text-text] text:text
    [point-text] point:text
    [point-point] point:point
    [number-or-size] number or number:number
    [flag-or-number-text] flag or number:text
   *[other] composed value
}

# The tooltip of the warning sign after a value that does not read as its type.
# $kind: as in board-props-type.
# Room: a tooltip line.
board-props-not-a = { $kind ->
    [flag] Not a flag
    [number] Not a number
    [real] Not a real number
    [emphasis] Not an emphasis
    [color] Not a color
    [text] Not a text
    [text-block] Not a text block
    [date] Not a date
    [result] Not a result
    [point] Not a point
    [move] Not a move
    [stone] Not a stone
    [number-number] Not a number:number
    [number-text] Not a number:text
    [text-text] Not a text:text
    [point-text] Not a point:text
    [point-point] Not a point:point
    [number-or-size] Not a number or number:number
    [flag-or-number-text] Not a flag or number:text
   *[other] Not a composed value
}

# The tooltip of the warning sign after the key of a property that takes one value and holds several.
# Room: a tooltip line.
board-props-too-many = One value only, and this field has several

# The two choices of an emphasis value.
# Room: a short label.
board-props-normal = normal

# Room: a short label.
board-props-emphasized = emphasized

# The two choices of a colour value.
# Room: a short label.
board-props-black = Black

# Room: a short label.
board-props-white = White

## Icons

# Tooltip of the bin that removes a property.
# $key: the property's key, such as KM.
# Room: a tooltip line.
board-props-delete = Delete { $key }

# Tooltip of the plus that adds one more value to a property.
# $key: the property's key.
# Room: a tooltip line.
board-props-add-value = Add value to { $key }

# Tooltip of the minus that removes one value of a property.
# $key: the property's key. $index: the value's position, counted from 1.
# Room: a tooltip line.
board-props-delete-value = Delete { $key } value { $index }

## Source record

# Heading of the folded section under the properties that lists what an imported file said about the node.
# $format: the file's format: SGF, GIB, NGF or UGF.
# Room: a section heading.
board-props-source = Source record · { $format }

# The line of the imported file a field was on.
# $line: the line number, counted from 1.
# Room: a short table cell.
board-props-line = Line { $line }

## Refusals

# A notice: the value typed cannot be written (a number that is not finite, a komi beyond 150, a board side outside 2 to 25, a point off the board).
# $key: the property's key. $value: the value typed.
# Room: a notice of two lines.
board-props-refused = { $key } cannot hold “{ $value }”; the record keeps its old value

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

# A checkbox of the board's right-click menu: play out a candidate's whole line while the pointer rests on it.
# Room: a menu row.
board-menu-preview-playout = Show Playout on Hover

# A checkbox of the board's right-click menu: ring the move the game played next.
# Room: a menu row.
board-menu-next-move = Highlight Next Move

# A checkbox of the board's right-click menu: the five layer buttons in the board's corner.
# Room: a menu row.
board-menu-board-buttons = Show Board Buttons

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

# The submenu of the Background list that picks any colour for the area.
# Room: a menu row.
board-menu-custom-color = Custom…

# Slider label: how much an area's own background covers the window under it.
# Room: a short label beside a slider; the tooltip two lines.
board-menu-background-opacity = Opacity
    .tooltip = How much of the window background it covers

# Slider label: the empty border around the board.
# Room: a short label beside a slider; the tooltip two lines.
board-menu-margin = Margin
    .tooltip = How much of the panel is left empty around the board

## Drawing colors

# The accessible name of a colour swatch on the tool shelf. $hex: the colour as "#rrggbb".
# Room: a short name.
board-shelf-swatch = Color { $hex }

# The tooltip of a colour swatch on the tool shelf.
# Room: one or two lines of a tooltip.
board-shelf-swatch-tooltip = Draw in this color; double-click to change it, or right-click to edit, copy or delete it

# The button under the swatches that opens a colour picker for any colour, and its tooltip.
# Room: a short name; the tooltip one line.
board-shelf-pick-color = Pick a color
    .tooltip = Pick any color; the last ones drawn with are kept above

# A row of a swatch's right-click menu: asks whether to reset every drawing colour.
# Room: a menu row.
board-shelf-reset-colors-menu = Reset Colors…

# A row of a swatch's right-click menu: opens its colour picker.
# Room: a menu row.
board-shelf-edit-color = Edit Color

# A row of a swatch's right-click menu: puts the colour's code on the clipboard.
# Room: a menu row.
board-shelf-copy-color = Copy Color

# The tooltip of Copy Color. $hex: the colour as "#rrggbb".
# Room: a short tooltip.
board-shelf-copy-hex = Copy { $hex }

# A row of a swatch's right-click menu: removes the colour from its list.
# Room: a menu row.
board-shelf-delete-color = Delete Color

# The heading of the question Reset Colors… asks.
# Room: one line of a heading.
board-shelf-reset-colors-heading = Reset drawing colors?

# The text of the question Reset Colors… asks.
# Room: two lines.
board-shelf-reset-colors-body = Restore the default palette and remove all custom and recent colors.

# The button of the question that resets the colours.
# Room: a short button.
board-shelf-reset-colors = Reset colors

# The button of the question that leaves the colours as they are.
# Room: a short button.
board-shelf-cancel = Cancel


## Text box

# The text field over the board, for screen readers.
# Room: a short name.
board-text-box = Text on the board

# The first row of a text box's right-click menu: runs Edit › Undo on the game, not in the box.
# Room: a short menu row.
board-text-undo = Undo

# A text box's right-click menu: moves the box's selected text to the clipboard.
# Room: a short menu row.
board-text-cut = Cut

# A text box's right-click menu: copies the box's selected text to the clipboard.
# Room: a short menu row.
board-text-copy = Copy

# A text box's right-click menu: puts the clipboard's text into the box.
# Room: a short menu row.
board-text-paste = Paste

# A text box's right-click menu: removes the box's selected text.
# Room: a short menu row.
board-text-delete = Delete

# A text box's right-click menu: selects the box's whole text.
# Room: a short menu row.
board-text-select-all = Select All

## Foresight panels

# The Foresight panels' corner note while the user guesses the next move.
# Room: a short line in a panel's corner.
board-graph-note-hidden = Hidden while you guess
# The Foresight panels' corner note during a game against the engine.
# Room: a short line in a panel's corner.
board-graph-note-hidden-play = Hidden while you play
# The label inside the disc of the position on the board, where every line of the map starts.
# Room: very short, inside a small disc.
board-graph-start = Start
# Slider label in the Foresight menu: how many candidates the map shows for the position.
# Room: a short label beside a slider; the tooltip one line.
board-graph-first-level = First level
    .tooltip = Candidates shown for the position on the board, at most
# Slider label: how many replies to each candidate.
# Room: a short label beside a slider; the tooltip one line.
board-graph-second-level = Second level
    .tooltip = Replies shown to each of those candidates, at most
# Slider label: how many candidates after each reply.
# Room: a short label beside a slider; the tooltip one line.
board-graph-third-level = Third level
    .tooltip = Candidates shown after each of those replies, at most
# Slider label: the smallest score change, in points, a candidate must make to be shown.
# Room: a short label beside a slider; the tooltip two lines.
board-graph-threshold = Threshold
    .tooltip = Only candidates whose score change is at least this; each level's best is always shown
# Slider label: how many moves each line of the map runs to.
# Room: a short label beside a slider; the tooltip one line.
board-graph-line-length = Line length
    .tooltip = Moves from the position on the board each line runs to
# Check box in the Foresight Nodes menu.
# Room: a menu row; the tooltip two lines.
board-graph-board-pull = Pull Toward Board Position
    .tooltip = Tug each move toward where it lies on the board, grouping branches by quadrant
# Check box in the Foresight Board menu.
# Room: a menu row; the tooltip one line.
board-graph-board-stones = Show the Position's Stones
    .tooltip = Draw the stones on the board now, faintly, under the map
# Check box in the Foresight Board menu.
# Room: a menu row; the tooltip one line.
board-graph-zoom-to-fit = Zoom to Fit
    .tooltip = Fit the view to the map's moves; off, show the whole board
# Button in the Foresight menus.
# Room: a short button; the tooltip two lines.
board-graph-reset-view = Reset View
    .tooltip = Fit the map to the panel again; double-clicking the background does too

## Screen-reader texts of the board (read aloud, never shown)

# The board's description for a screen reader. $width, $height: its size. $player: black or white, the side to play.
# Room: read aloud; not shown on screen.
board-access-summary = { $width }×{ $height } board, { $player ->
    [white] White
   *[black] Black
} to play

# The board's name for a screen reader.
# Room: read aloud; not shown on screen.
board-access-name = Go board

# The screen reader's status line at a position without a move. $number: the move number.
# Room: read aloud; not shown on screen.
board-access-no-move = Move { $number }, no stone played.

# The status line's move. $number: the move number. $player: black or white. $is_pass: yes or no. $vertex: the point, empty for a pass.
# Room: read aloud; not shown on screen.
board-access-move = Move { $number }: { $player ->
    [white] White
   *[black] Black
} { $is_pass ->
    [yes] passes.
   *[no] { $vertex }.
}

# The review's verdict on the move. $class: blunder, mistake, inaccuracy, slight, good, best, extra or custom. $name: the class's name. $n: its number. $loss: the change in points, already written.
# Room: read aloud; not shown on screen.
board-access-verdict = { $class ->
    [blunder] Blunder
    [mistake] Mistake
    [inaccuracy] Inaccuracy
    [slight] Minor
    [good] Good
    [best] Best
    [extra] Class { $n }
   *[custom] { $name }
}, { $loss } points.

# The variations that follow the position. $count: how many (more than one).
# Room: read aloud; not shown on screen.
board-access-branches = { $count ->
    [one] { $count } variation follows.
   *[other] { $count } variations follow.
}

# A point of the board for a screen reader. $point: its coordinate. $stone: black, white or empty. $last: yes when the last move was played there.
# Room: read aloud; not shown on screen.
board-access-point = { $point }{ $stone ->
    [black] , black stone
    [white] , white stone
   *[empty] { "" }
}{ $last ->
    [yes] , the last move
   *[no] { "" }
}

# A mark on a point. $kind: triangle, square, circle, cross or label. $text: the label's text.
# Room: read aloud; not shown on screen.
board-access-mark = { $kind ->
    [triangle] triangle
    [square] square
    [circle] circle
    [cross] cross
   *[label] label { $text }
}
