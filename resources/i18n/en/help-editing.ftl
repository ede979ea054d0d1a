### Scenes: help
### The manual's chapter Editing a game: playing moves, setting up a position, marks and labels,
### drawing on the board, moving stones, counting a game, editing the tree, comments and titles,
### the game's information, and undo and redo.

## Playing moves

# The lead of the page on playing moves.
# Room: a paragraph.
help-editing-playing-lead = With the Play tool, a click on the board plays a move for whoever is to play. A move the game did not play becomes a variation, so you can try ideas without losing the game.

# A heading of the page.
# Room: a heading.
help-editing-playing-how-heading = Play a move

# A step: choosing the Play tool.
# $tool: the Play tool's name.
# $tools: the Tools panel's name.
# Room: a list item.
help-editing-playing-step-tool = Choose { $tool } in the { $tools } panel. It is the tool in hand unless you picked another; Esc puts any other tool down and takes this one up again.

# A step: going to the position.
# Room: a list item.
help-editing-playing-step-go = Go to the position you want to play from.

# A step: clicking a point.
# Room: a list item.
help-editing-playing-step-click = Click an empty point. The stone goes down for the side to play, any stones it captures come off, and the engine starts reading the new position.

# A heading of the page.
# Room: a heading.
help-editing-playing-variations-heading = How variations are made

# A bullet: a new variation.
# Room: a list item.
help-editing-playing-variations-new = Where the game goes on with another move, your move starts a new variation, placed after any variations already there. The game's own moves stay the main line.

# A bullet: the end of a line.
# Room: a list item.
help-editing-playing-variations-end = At the end of a line, the move continues it.

# A bullet: a move the tree already has.
# Room: a list item.
help-editing-playing-variations-existing = Where the tree already has the move, the click goes to it: nothing is added, and the game is not marked as changed.

# A bullet: making the variation the main line.
# $promote: the Promote to Main Line command's name.
# Room: a list item.
help-editing-playing-variations-promote = To make the variation the game's own line, use { $promote }.

# A heading of the page.
# Room: a heading.
help-editing-playing-pass-heading = Passing

# Passing.
# $key: the Pass command's key, or its menu place when it has none.
# $pass: the Pass command's menu place.
# Room: a paragraph.
help-editing-playing-pass = Press { $key } or choose { $pass } to pass for the side to play. A pass goes into the tree like a move: it follows a pass already there, or starts a variation. While a pass is the move on screen, the middle of the board says who passed; a click on that notice puts it away.

# A heading of the page.
# Room: a heading.
help-editing-playing-illegal-heading = Moves the rules forbid

# Refused moves.
# Room: a paragraph.
help-editing-playing-illegal = A suicide where the game's rules forbid it, and a move that retakes a ko at once, are refused; so is a move that repeats an earlier position where the rules forbid that too, as AGA and Tromp-Taylor do. A notice in the lower right corner says why. A click on a stone is no move at all and does nothing.

# A heading of the page.
# Room: a heading.
help-editing-playing-other-heading = Other ways to add moves

# A bullet: playing from the Candidates panel.
# $candidates: the Candidates panel's name.
# Room: a list item.
help-editing-playing-other-table = A double click on a row of the { $candidates } panel plays that move, whatever tool is in hand; a single click only shows it on the board.

# A bullet: adding a candidate's line.
# Room: a list item.
help-editing-playing-other-line = A middle click on a candidate on the board, or its right-click menu's Add Variation item, adds the candidate's whole line; each of its moves is an undo step of its own.

# A bullet: pasting moves.
# $paste: the Paste Branch command's name.
# Room: a list item.
help-editing-playing-other-paste = { $paste } adds moves copied as SGF, from this game or another, as a variation.

# A bullet: placing handicap stones.
# Room: a list item.
help-editing-playing-other-handicap = In a game where Black places the handicap stones by hand, a click with the Play tool puts one down and a click on one takes it back, until all are placed.

# A tip: going to the move that placed a stone.
# $shift: the Shift key, as a key.
# Room: a callout.
help-editing-playing-tip-shift = A { $shift }-click on a stone with the Play tool, or the stone's right-click menu item Go to Move, goes to the move that placed the stone.

# A caution: Guess mode.
# $guess: the Guess command's menu place.
# Room: a callout.
help-editing-playing-guess = While { $guess } is on, a click with the Play tool is a guess, not a move, and the game does not change until the answer is shown.

# A caution: playing against the engine.
# $white: the Play as White command's name.
# $black: the Play as Black command's name.
# Room: a callout.
help-editing-playing-play-as = During { $white } or { $black }, a click with the Play tool plays nothing on the engine's turn.

## Setting up a position

# The lead of the page on setup stones.
# Room: a paragraph.
help-editing-setup-lead = Add Black, Add White and Erase change the stones on the board directly, without playing moves: to set up a problem, a joseki from a book, or a position for the engine to read.

# What the Add Black tool does.
# Room: a table cell.
help-editing-setup-black = Places black stones.

# What the Add White tool does.
# Room: a table cell.
help-editing-setup-white = Places white stones.

# What the Erase tool does.
# Room: a table cell.
help-editing-setup-erase = Takes stones off, whatever their color.

# A heading of the page.
# Room: a heading.
help-editing-setup-use-heading = Clicks and drags

# A bullet: a click with a setup tool.
# Room: a list item.
help-editing-setup-use-click = A click on an empty point puts a stone of the tool's color there; a click on a stone of that color takes it off, and a stone of the other color is replaced. The faded stone under the pointer carries a small cross, so that it does not read as a move about to be played, and Erase crosses out the stone a click would take off.

# A bullet: a drag with a setup tool.
# Room: a list item.
help-editing-setup-use-drag = A drag puts a stone on every point the pointer crosses. The whole drag is one undo step, and the engine reads the position once the button is released.

# A bullet: a drag that clears.
# Room: a list item.
help-editing-setup-use-clear = A drag that starts on a stone of the tool's color clears every stone it crosses instead.

# A bullet: the other color.
# $shift: the Shift key, as a key.
# Room: a list item.
help-editing-setup-use-shift = Holding { $shift } places the other color: Add Black places white stones, Add White black ones. The faded stone under the pointer shows which.

# A heading of the page.
# Room: a heading.
help-editing-setup-where-heading = Where the stones go

# Which node setup stones go on.
# Room: a paragraph.
help-editing-setup-where = Setup stones belong to one node of the game, as the SGF properties AB, AW and AE. On a node that has no move of its own and nothing after it, such as the empty board of a new game, they change that node. Anywhere else (on a move, or on a position that moves follow) the first stone starts a new node after it with the same side to play, the view goes to that node, and the stones that follow go on it too.

# A caution: setup in the middle of a game.
# Room: a callout.
help-editing-setup-where-caution = Setting up stones partway through a game does not change the moves already in it: when moves follow the position, the new node is a variation beside them, and the game's own line is left as it was.

# The stone buttons of the Tools panel.
# $tools: the Tools panel's name.
# Room: a paragraph.
help-editing-setup-transforms = The stone buttons at the foot of the { $tools } panel flip and rotate the stones in a drawn region, or swap their colors, as setup and as one undo step; with no region drawn they change the whole board. Stones inside an exclusion stay where they are. A turn or a diagonal flip that does not fit is refused, with a notice that says why.

## Marks and labels

# The lead of the page on marks.
# Room: a paragraph.
help-editing-marks-lead = Marks point at stones and points: a triangle, a square, a circle, a cross, or a label of letters or numbers. They are saved in the SGF file, and every program that reads SGF shows them.

# A heading of the page.
# Room: a heading.
help-editing-marks-place-heading = Placing and removing marks

# A bullet: a click with a mark tool.
# Room: a list item.
help-editing-marks-place-click = Choose a mark in the Tools panel and click a point; clicking a point that already holds that mark takes it off. A point holds one mark at a time, and another mark replaces it.

# A bullet: a drag with a mark tool.
# Room: a list item.
help-editing-marks-place-drag = A drag marks every point the pointer crosses. A drag that starts on the tool's own mark takes that mark off every point it crosses and leaves other marks alone.

# A bullet: where marks belong.
# Room: a list item.
help-editing-marks-place-node = Marks belong to the position on the board: they show only there, and they neither change the stones nor start a new node.

# How marks are drawn.
# Room: a paragraph.
help-editing-marks-colors = Marks are drawn white on black stones and black elsewhere. A label on an empty point sits on a patch of the board's wood, so the grid lines do not cross it.

# A heading of the page.
# Room: a heading.
help-editing-marks-labels-heading = Labels

# A step: choosing the Label tool.
# $label: the Label tool's name.
# Room: a list item.
help-editing-marks-labels-type = Choose { $label } and type the text in the box under the mark tools: a letter, a number or a short word.

# A step: placing a label.
# Room: a list item.
help-editing-marks-labels-click = Click a point. With the box empty, a notice asks for the text. Otherwise the first label, counting on from the box, that the position does not have yet goes there, and the box moves on past it: a letter to the next letter, イ to ロ, 가 to 나, a number to the next number; other text stays unchanged. On another position the box starts over on the first label free there, unless you typed in it.

# A step: taking a label off.
# Room: a list item.
help-editing-marks-labels-remove = A click on a label takes it off, whatever its text; the box goes back to that text, so the next click puts it back.

# The run of labels.
# $setting: the Labels setting's place in the Settings window.
# Room: a paragraph.
help-editing-marks-labels-sequence = The box starts on A, or on the first label of the run that { $setting } chooses (a, イ, 가 or 1). Right-clicking the Label tool's button chooses the run too and takes up the tool. Changing it puts the box back on that first label, and the tool's button shows it.

# Keys with the Label tool.
# Room: a paragraph.
help-editing-marks-labels-keys = With the Label tool in hand, a letter or digit key that has no command of its own sets the box to that character, in capitals, or in small letters when the Labels setting is a, b, c. A key that has a command keeps its command.

# Dragging with the Label tool.
# Room: a paragraph.
help-editing-marks-labels-drag = A drag puts the same label on every point it crosses, and the box moves on once. A drag that starts on a label takes off every label it crosses, whatever its text.

# A heading of the page.
# Room: a heading.
help-editing-marks-clear-heading = Clearing marks

# Clearing every mark.
# $clear: the Clear Marks command's name.
# $key: that command's key, or its menu place when it has none.
# Room: a paragraph.
help-editing-marks-clear = { $clear } ({ $key }), and also the button after the Label tool, takes every mark and label off the position on the board, as one undo step.

## Drawing on the board

# The lead of the page on drawings.
# Room: a paragraph.
help-editing-drawings-lead = The drawing tools put freehand strokes, lines, arrows, rectangles, shaded areas and text on the board, in any color, to explain a position as you would on paper.

# What the Pen tool does.
# Room: a table cell.
help-editing-drawings-pen = Drag to draw freehand.

# What the Line tool does.
# $shift: the Shift key, as a key.
# Room: a table cell.
help-editing-drawings-line = Drag from one end to the other; holding { $shift } puts both ends on intersections.

# What the Arrow tool does.
# $shift: the Shift key, as a key.
# Room: a table cell.
help-editing-drawings-arrow = Like a line, with its head where the button is released; { $shift } puts both ends on intersections.

# What the Rectangle tool does.
# $shift: the Shift key, as a key.
# Room: a table cell.
help-editing-drawings-rect = Drag from corner to corner; { $shift } puts the corners on intersections. Dragging a rectangle by an edge or a corner resizes it.

# What the Shade tool does.
# $shift: the Shift key, as a key.
# Room: a table cell.
help-editing-drawings-shade = Drag to color an area under the stones; { $shift } puts its corners on intersections. Dragging inside a shaded area moves it, and dragging it by an edge or a corner resizes it.

# What the Text tool does.
# $shift: the Shift key, as a key.
# $enter: the Enter key, as a key.
# $esc: the Esc key, as a key.
# Room: a table cell.
help-editing-drawings-text = Click where the text goes and type; holding { $shift } while clicking centers it on the nearest point. { $enter }, { $esc } or a click elsewhere finishes. A click on a text edits it, and the Move tool moves it.

# Where drawings go.
# Room: a paragraph.
help-editing-drawings-anywhere = Unlike marks, drawings can go anywhere, between points or past the board's edge. While you drag, the shape shows faded; it is added on release, as one undo step, and Esc before the release drops it.

# A heading of the page.
# Room: a heading.
help-editing-drawings-colors-heading = Colors

# The drawing color.
# Room: a paragraph.
help-editing-drawings-colors = Every drawing tool draws in the color chosen under the drawing tools; a click on a swatch chooses it. While a drawing tool is in hand, the swatch in use has a ring around it. A drawing keeps the color it was drawn in. Choosing a color while another tool is in hand takes up the drawing tool used last.

# More about the swatches.
# $pick: the color picker button's name.
# $reset: the menu item that restores the default swatches.
# Room: a paragraph.
help-editing-drawings-colors-more = A double click or a right click on a swatch changes, copies or deletes it. { $pick }, the button under the swatches, opens a picker for any color, and the last colors drawn with from it stay as swatches above it. A right click on a swatch or on that button offers { $reset }, which asks first, then restores the default swatches and removes the others.

# A heading of the page.
# Room: a heading.
help-editing-drawings-remove-heading = Removing drawings

# A bullet: taking one drawing off.
# Room: a list item.
help-editing-drawings-remove-click = With any drawing tool but Text, a click on a drawing takes it off: the one on top, within a quarter of a point's width. A shaded area comes off only when nothing else is under the click.

# A bullet: taking every drawing off.
# $clear: the Clear Drawings command's name.
# $key: that command's key, or its menu place when it has none.
# Room: a list item.
help-editing-drawings-remove-all = { $clear } ({ $key }), and also the button after the Text tool, takes every drawing off the position.

# A bullet: taking a text off.
# Room: a list item.
help-editing-drawings-remove-text = With any drawing tool but Text, a click within half a point's width of a text's center takes the text off. With the Text tool, click the text and delete all its letters.

# A tip: where drawings belong.
# Room: a callout.
help-editing-drawings-tip-node = Drawings belong to the position they were drawn on, like marks, and do not show on another move. They are saved in the file with that position; other programs do not show them.

## Moving stones

# The lead of the page on the Move tool.
# Room: a paragraph.
help-editing-move-lead = The Move tool picks a stone up and puts it down somewhere else, to put right a stone set up on the wrong point or to shift a shape. With a region drawn, it moves every stone in the region at once.

# A step: choosing the Move tool.
# $tool: the Move tool's name.
# $tools: the Tools panel's name.
# Room: a list item.
help-editing-move-step-tool = Choose { $tool } in the { $tools } panel.

# A step: dragging a stone.
# Room: a list item.
help-editing-move-step-drag = Press on a stone and drag: it lifts off the board, and a faded stone follows the pointer from point to point.

# A step: dropping the stone.
# Room: a list item.
help-editing-move-step-drop = Release where the stone belongs; a stone already on that point is replaced. Nothing changes until the release, and the whole move is one undo step. Esc before the release calls it off.

# A heading of the page.
# Room: a heading.
help-editing-move-group-heading = Moving a group

# Moving a region's stones.
# $region: the Region command's name.
# $key: that command's key, or its menu place when it has none.
# Room: a paragraph.
help-editing-move-group = To move a shape, first draw a region around it with { $region } ({ $key }). Then, with the Move tool, press inside the region and drag: every stone in it moves, and the region with them. With several regions drawn, they all move together. The group stops at the board's edge and slides along it if the drag goes further.

# Keys for a region's stones.
# $turn: the five region keys R, H, V, D and I, as keys.
# $delete: the Delete key, as a key.
# $backspace: the Backspace key, as a key.
# Room: a paragraph.
help-editing-move-group-keys = While a region is drawn and the Move tool is in hand, { $turn } turn, flip and swap the colors of the region's stones, { $delete } or { $backspace } clears them, and the copy and cut keys take them up. With only exclusions drawn, these keys act on every stone outside them.

# Pasting stones.
# Room: a paragraph.
help-editing-move-group-paste = With the Move tool in hand, the paste key puts the copied stones down under the pointer, or on the first region when the pointer is off the board, replacing the stones in that rectangle. The region goes onto them, ready to move.

# A heading of the page.
# Room: a heading.
help-editing-move-text-heading = Moving text

# Moving a text drawing.
# $shift: the Shift key, as a key.
# Room: a paragraph.
help-editing-move-text = Pressing on a text drawing picks it up, and it follows the pointer anywhere, on the board or off it; holding { $shift } puts it on the nearest point. A text is picked up before a stone under it. The other drawings do not move with this tool.

# A caution: the Move tool edits the position.
# Room: a callout.
help-editing-move-setup = The Move tool changes the position, not the moves: the stones are placed again as setup stones. On a position reached by a move, the change goes on a new node after it, as with Add Black, and the moves stay in the game as they were.

## Counting a game

# The lead of the page on counting.
# Room: a paragraph.
help-editing-scoring-lead = At the end of a game the Count tool counts it: the engine marks the stones it judges dead, you correct its marks, and the tool adds up territory, captures or stones, and komi under the game's rules, and can write the result into the game.

# A step: going to the end.
# Room: a list item.
help-editing-scoring-step-end = Go to the final position.

# A step: choosing the Count tool.
# $tool: the Count tool's name.
# $tools: the Tools panel's name.
# $esc: the Esc key, as a key.
# Room: a list item.
help-editing-scoring-step-tool = Choose { $tool } in the { $tools } panel. The count opens in a window beside the button; clicking the Count tool again, pressing { $esc } or closing the window puts the tool down and goes back to the tool you had. Each point of territory gets a small square in its owner's color. While the engine reads the position the window says so; then the stones it judges dead are marked, and the window says how many groups it marked.

# A step: correcting the dead stones.
# Room: a list item.
help-editing-scoring-step-dead = Check the marks and click a stone to change them: every stone of its color in the area the other color walls off turns dead, or back to life. A Shift-click changes only the stone's own chain. While the pointer rests on a stone, the stones a click would change are outlined.

# A step: writing the result.
# $set: the Count window's button that writes the result.
# Room: a list item.
help-editing-scoring-step-result = When the count is right, click { $set } to write the count into the game's result.

# A heading of the page.
# Room: a heading.
help-editing-scoring-box-heading = The Count window

# A term: the Count window's title.
# Room: a table's first column.
help-editing-scoring-box-title = The title

# What the Count window's title says.
# Room: a table cell.
help-editing-scoring-box-count = Who is ahead and by how much, as in Count: B+3.5, or Count: Jigo when the count is even.

# The two counting buttons.
# Room: a table cell.
help-editing-scoring-box-rules = The two buttons show the count under territory or under area counting. This is only a preview and does not change the game's rules, which are named over the table; a click on the game's own counting leaves the preview.

# A term: the Count window's table.
# Room: a table's first column.
help-editing-scoring-box-lines = The table

# What the Count window's table holds.
# Room: a table cell.
help-editing-scoring-box-lines-text = One column for each side, holding its territory, then its captures under territory counting or its stones under area counting, komi for White, a handicap bonus where the rules give one, and the total.

# The Set result button.
# $command: the Set Result from Count command's name.
# $key: that command's key, or its menu place when it has none.
# Room: a table cell.
help-editing-scoring-box-set = Writes the count, dead stones taken off, into the game's result, counted as the window shows it, and keeps the position counted even when nothing on it is dead. It does the same as { $command } ({ $key }). Once the result says the same, the button is ticked and does nothing.

# The Guess dead stones button.
# $command: the Guess Dead Stones command's name.
# Room: a table cell.
help-editing-scoring-box-auto = Marks the chains the engine judges dead again, replacing the marks on this position: the same as { $command }. It needs a search of at least 40 visits on the position.

# The Clear button.
# $command: the Clear Dead Stones command's name.
# $key: that command's key, or its menu place when it has none.
# Room: a table cell.
help-editing-scoring-box-clear = Takes the count off this position, every dead mark with it, as { $command } ({ $key }) does. The engine does not mark the position again by itself.

# A heading of the page.
# Room: a heading.
help-editing-scoring-board-heading = On the board

# How a count is drawn.
# Room: a paragraph.
help-editing-scoring-board = Dead stones are drawn faded and crossed out. A gray cross means the stone is on no one's territory, because the area around it is open, so the marking does not add up yet. Each empty point of territory has a small square in its owner's color; points that score for no one (neutral points and points in seki) carry no mark. While the tool is in hand, the board leaves off marks, drawings, regions and the mark on the last move.

# Resting the pointer on a point.
# Room: a paragraph.
help-editing-scoring-hover = Resting the pointer on any point shows, at the bottom of the Count window, what the count makes of it: whose territory it is, whom a dead stone scores for, or why a point scores for no one. On a stone it also says what a click would do. Nothing covers the board meanwhile.

# How a count is kept.
# Room: a paragraph.
help-editing-scoring-saved = A count belongs to the position it was made on and is saved in the file as each side's territory, with the other side's dead stones in it, the way other Go programs read and write a count. Marking a stone counts the position, and so does setting the result. The engine marks a position only until it is counted, so a count with nothing dead, yours or one from another program, is left unchanged. The engine's marks undo like any edit but do not mark the game as changed. A counted position shows its territory on the board whatever tool is in hand.

# A tip: rules and komi.
# $info: the Game Info command's name.
# Room: a callout.
help-editing-scoring-tip-rules = The count uses the game's rules and komi. If they are wrong, open { $info } and correct them first.

# A caution: the engine's dead stones.
# $dead: the Engine's Dead Stones command's name.
# Room: a callout.
help-editing-scoring-auto-caution = The engine's marks are what it reads, and they can be wrong in an unsettled fight: look them over before you set the result. The { $dead } layer shows the engine's view as crosses without marking anything.

## Editing the tree

# The lead of the page on tree edits.
# Room: a paragraph.
help-editing-tree-lead = Reorder and trim the game's variations: make a variation the game's own line, delete unwanted lines, and copy branches from one game to another.

# Where the tree edits are.
# $tree: the Tree panel's name.
# Room: a paragraph.
help-editing-tree-where = The commands below act on the position on the board, from the Edit menu or their keys. A right click on a node in the { $tree } panel gives the same edits on that node, and collapses or expands it.

# A heading of the page.
# Room: a heading.
help-editing-tree-what-heading = What each one does

# Promote to Main Line.
# Room: a table cell.
help-editing-tree-promote = Makes this node's line the game's main line: at every fork between it and the start (each move with more than one continuation) it becomes the first choice. The old main line stays, as a variation.

# Delete Other Variations.
# Room: a table cell.
help-editing-tree-prune = Deletes every other variation at this fork and keeps this one, with everything after it.

# Delete Branch.
# Room: a table cell.
help-editing-tree-delete = Deletes the node and every move after it; a board showing one of them goes to the move before the node. The start of the game cannot be deleted.

# Cut Branch and Copy Branch.
# Room: a table cell.
help-editing-tree-copy = Copy puts the node and everything after it on the clipboard as SGF text; Cut does the same, then deletes them. From the Tree's menu they first go to the node clicked.

# Paste Branch Here.
# Room: a table cell.
help-editing-tree-paste = Adds the branch on the clipboard as a new variation from this node, after those already there. SGF from another game or another program works too, and a whole game pasted this way keeps its moves and leaves out its game information.

# Collapse and Expand.
# Room: a table cell.
help-editing-tree-collapse = Hides variations behind a + on the node, to keep a busy tree readable, and shows them again. On the main line it hides the variations that branch from the node, and the main line runs on; in a variation it hides everything after the node. A double click on a node does the same. A board on a move the collapse hides comes up to the node. The game does not change: collapsing is neither saved nor undone.

# A caution: the clipboard keys.
# $copy: the Copy SGF command's name.
# $key: that command's key, or its menu place when it has none.
# Room: a callout.
help-editing-tree-caution-clipboard = The plain copy, cut and paste keys act on the branch at the current node, not on the whole game, though the paste key opens a whole game copied from a web page or another program, or a link to one. To copy the whole game, use { $copy } ({ $key }). With a region drawn and the Move tool in hand, the same keys act on the region's stones instead.

# A tip: undoing a tree edit.
# $key: the Undo command's key, or its menu place when it has none.
# Room: a callout.
help-editing-tree-tip-undo = Each of these edits is one undo step, so { $key } brings back a branch deleted by mistake.

## Comments and titles

# The lead of the page on comments.
# Room: a paragraph.
help-editing-comments-lead = Every position can carry a title and a note of your own. They are written in the Comment panel and saved in the SGF file, where other programs show them too.

# A step: going to the position.
# Room: a list item.
help-editing-comments-step-go = Go to the position.

# A step: typing a title.
# $comment: the Comment panel's name.
# Room: a list item.
help-editing-comments-step-title = In the { $comment } panel, type a short title in the top box, such as Turning point.

# A step: typing a note.
# Room: a list item.
help-editing-comments-step-note = Type your note in the large box under it.

# A heading of the page.
# Room: a heading.
help-editing-comments-saved-heading = When they are written

# A bullet: the note.
# Room: a list item.
help-editing-comments-saved-note = The note is written into the game as you type. Keystrokes close together undo as one step, so a sentence typed in one go undoes at once.

# A bullet: the title.
# Room: a list item.
help-editing-comments-saved-title = The title is written when its box is left: with Enter, Tab or Esc, a click elsewhere, or by going to another position. An empty title removes it.

# A bullet: leaving the position.
# Room: a list item.
help-editing-comments-saved-move = Going to another position, saving and quitting all first write what the boxes hold, to the position they were typed on.

# A bullet: the dot in the tree.
# Room: a list item.
help-editing-comments-saved-dot = A position with a title or a note has a small blue dot on its node in the Tree.

# A heading of the page.
# Room: a heading.
help-editing-comments-keys-heading = Typing and shortcuts

# Keys while typing.
# $esc: the Esc key, as a key.
# Room: a paragraph.
help-editing-comments-keys = While a box has the keyboard, letters, arrows and Space type into it, so the one-key shortcuts rest. The arrows, Home, End, Backspace and Delete stay with the box with Ctrl or Cmd held too, to move or delete by a word or a line. Other shortcuts with Ctrl, Cmd or Alt, and the function keys, still work. { $esc } leaves the box and does nothing else, so the analysis keeps running.

# A heading of the page.
# Room: a heading.
help-editing-comments-find-heading = Finding your notes

# Finding notes.
# $next: the Next Comment command's name.
# $prev: the Previous Comment command's name.
# $find: the Find command's name.
# Room: a paragraph.
help-editing-comments-find = { $next } and { $prev } stop only at positions with a note; a title alone does not count. { $find } searches titles and notes for a word.

# Another program's review text.
# $from: the label the Comment panel puts over it.
# Room: a paragraph.
help-editing-comments-review = A comment written by another review program, such as KaTrain, shows under { $from } in the panel, read-only. Editing your note keeps it.

## Game info

# The lead of the page on game information.
# Room: a paragraph.
help-editing-info-lead = The facts of the game (players, ranks, result, date, event, komi and rules) are stored at the start of the game record, and every program that opens the file shows them.

# A step: opening the Game Info window.
# $info: the Game Info command's menu place.
# $key: that command's key, or its menu place when it has none.
# Room: a list item.
help-editing-info-step-open = Choose { $info } ({ $key }). The Game Info window opens.

# A step: editing.
# Room: a list item.
help-editing-info-step-edit = Change the fields you want.

# A step: applying.
# $apply: the Apply button's name.
# $revert: the Revert button's name.
# Room: a list item.
help-editing-info-step-apply = Click { $apply } to write the fields into the game, or { $revert } to throw the changes away.

# A heading of the page.
# Room: a heading.
help-editing-info-fields-heading = The fields

# The players' fields.
# Room: a table cell.
help-editing-info-players = The players' names.

# The rank fields.
# Room: a table cell.
help-editing-info-ranks = Their ranks, as text: 3k, 1d, 9p.

# The result field.
# Room: a table cell.
help-editing-info-result = The result as SGF writes it: B+3.5, W+R for a win by resignation, B+T on time, 0 for a draw.

# The date, event, place and game name fields.
# Room: a table cell.
help-editing-info-event = When, where and in what event the game was played, and its name; any text.

# The komi field.
# Room: a table cell.
help-editing-info-komi = The komi. Drag the value, or click it and type. A drag lands on half points, or on whole points under New Zealand and Ing rules; a typed value stays as typed.

# The rules field.
# Room: a table cell.
help-editing-info-rules = The rule set: Japanese, Chinese, Korean, AGA, Tromp-Taylor, New Zealand, Stone scoring or Ing. A game on other rules keeps them until one of these is picked. The rules decide how the Count tool counts and what the engine plays by.

# A heading of the page.
# Room: a heading.
help-editing-info-apply-heading = Applying

# A bullet: what Apply writes.
# Room: a list item.
help-editing-info-apply-undo = Apply writes only the fields that were changed, as one undo step, and the board stays where it is. A field that was emptied comes out of the game.

# A bullet: komi and rules for the analysis.
# Room: a list item.
help-editing-info-apply-analysis = A new komi or rule set applies to the analysis from then on.

# A bullet: what is typed but not applied.
# Room: a list item.
help-editing-info-apply-draft = Nothing is written until you apply, or until you save, quit or open another game, each of which applies what was typed first. If the game changes meanwhile, by an undo or another edit, the fields follow it, unless you have typed in them.

# A bullet: the Game Info panel.
# $panel: the Game Info panel's name.
# Room: a list item.
help-editing-info-apply-panel = The same editor is also a panel, { $panel }, which can be given an area of its own; the window and the panel share one set of changes.

# What is not edited here.
# $properties: the SGF Properties panel's name.
# Room: a paragraph.
help-editing-info-other = The board size and the handicap are not edited here. The game's other properties, such as its game comment, can be edited in the { $properties } panel at the start of the game.

# A tip: the result from a count.
# $set: the Set Result from Count command's name.
# Room: a callout.
help-editing-info-tip-result = { $set }, in the Game menu, writes the Count tool's count into the result.

## Undo and redo

# The lead of the page on undo and redo.
# Room: a paragraph.
help-editing-undo-lead = Every change you make to the game can be taken back: moves, setup stones, marks, drawings, dead stones, comments, tree edits and game information all undo the same way, whichever panel made them.

# A heading of the page.
# Room: a heading.
help-editing-undo-steps-heading = How it works

# A bullet: what Undo shows.
# Room: a list item.
help-editing-undo-steps-view = Undo takes back the last change and goes to the position it was made on, so that you see what came back. Redo puts the change back.

# A bullet: a drag is one step.
# Room: a list item.
help-editing-undo-steps-drag = A drag is one step, however many points it crossed: a row of setup stones, a trail of marks, a moved group. Esc during a drag ends it: a drag that acts when the button is released does nothing, and one that acts as it goes stops where it is.

# A bullet: typing.
# Room: a list item.
help-editing-undo-steps-typing = Typing a note is one step per burst: keystrokes less than half a second apart join.

# A bullet: layout changes.
# Room: a list item.
help-editing-undo-steps-layout = Changes to the layout undo too, in turn with changes to the game: splitting, moving, joining, swapping, resizing and closing areas, changing what an area shows, opening and closing panel windows, and resetting the layout. Maximizing an area, Focus Mode and a panel's own options, such as a board's layers, are not steps.

# A bullet: a new change after an undo.
# Room: a list item.
help-editing-undo-steps-new = A new change after an undo clears what could have been redone.

# A bullet: how much is kept.
# Room: a list item.
help-editing-undo-steps-limit = Undo holds the last 1000 changes to the game and the last 100 changes to the layout.

# A heading of the page.
# Room: a heading.
help-editing-undo-not-heading = What is not a change

# A bullet: going to another position.
# Room: a list item.
help-editing-undo-not-navigation = Going to another position is not a change, so undo does not take you back through the moves you looked at; clicking a move the tree already has only goes there.

# A bullet: collapsing.
# Room: a list item.
help-editing-undo-not-collapse = Collapsing a branch in the Tree is not a change either.

# A bullet: analysis regions.
# Room: a list item.
help-editing-undo-not-regions = Analysis regions undo like changes, but they are not saved in the file, so they do not mark the game as changed, and the view stays where it is.

# A caution: a new game starts a new history.
# Room: a callout.
help-editing-undo-caution-open = Opening another game, or pasting or downloading one, starts a new history: the game before it cannot be brought back with undo.

# A tip: the unsaved mark.
# $key: the Save command's key, or its menu place when it has none.
# Room: a callout.
help-editing-undo-tip-unsaved = While the game has changes that are not saved yet, its name at the right of the menu bar ends with a dot (•) and the window's title starts with an asterisk (*). { $key } saves them.


## The chapter's figures: the captions under each step, the texts the figures type and the hints
## under the two live figures.

# A step caption under an animated figure of the chapter.
# Room: a figure caption.
help-editing-fig-play-back = Step back through the game to the move you want to change.

# A step caption under an animated figure of the chapter.
# Room: a figure caption.
help-editing-fig-play-click = Click an empty point: the move starts a new variation beside the game's own move.

# A step caption under an animated figure of the chapter.
# Room: a figure caption.
help-editing-fig-play-continue = Keep clicking to continue the variation; the Tree adds each move.

# A step caption under an animated figure of the chapter.
# Room: a figure caption.
help-editing-fig-play-existing = Clicking the move the game already has there only goes to it: no new node.

# A step caption under an animated figure of the chapter.
# Room: a figure caption.
help-editing-fig-play-stone = Clicking a stone does nothing.

# A step caption under an animated figure of the chapter.
# Room: a figure caption.
help-editing-fig-setup-click = With Add Black, a click puts a stone down; after a move it starts a setup node.

# A step caption under an animated figure of the chapter.
# Room: a figure caption.
help-editing-fig-setup-drag = Drag to put a stone on every point you cross.

# A step caption under an animated figure of the chapter.
# Room: a figure caption.
help-editing-fig-setup-shift = Hold Shift to place the other colour.

# A step caption under an animated figure of the chapter.
# Room: a figure caption.
help-editing-fig-setup-clear = A drag that starts on a stone of the tool's colour clears the stones it crosses.

# A step caption under an animated figure of the chapter.
# Room: a figure caption.
help-editing-fig-setup-erase = Erase removes any stone you click.

# A step caption under an animated figure of the chapter.
# Room: a figure caption.
help-editing-fig-marks-click = Click points with a mark tool to mark them.

# A step caption under an animated figure of the chapter.
# Room: a figure caption.
help-editing-fig-marks-drag = Drag to mark every point you cross.

# A step caption under an animated figure of the chapter.
# Room: a figure caption.
help-editing-fig-marks-replace = A new mark on a marked point replaces the old one.

# A step caption under an animated figure of the chapter.
# Room: a figure caption.
help-editing-fig-marks-labels = The Label tool places the letter in its box, then offers the next one.

# A step caption under an animated figure of the chapter.
# Room: a figure caption.
help-editing-fig-marks-unlabel = Clicking a label removes it, and the box offers that letter again.

# A step caption under an animated figure of the chapter.
# $clear: the Clear Marks command's name.
# Room: a figure caption.
help-editing-fig-marks-clear = { $clear } removes every mark and label of the position.

# A step caption under an animated figure of the chapter.
# Room: a figure caption.
help-editing-fig-draw-pen = The Pen draws as you drag; the stroke is kept when you let go.

# A step caption under an animated figure of the chapter.
# Room: a figure caption.
help-editing-fig-draw-arrow = An arrow runs from where you press to where you let go; Shift puts both ends on points.

# A step caption under an animated figure of the chapter.
# Room: a figure caption.
help-editing-fig-draw-rect = A rectangle is dragged from corner to corner.

# A step caption under an animated figure of the chapter.
# Room: a figure caption.
help-editing-fig-draw-shade = A shade colours an area under the stones.

# A step caption under an animated figure of the chapter.
# Room: a figure caption.
help-editing-fig-draw-text = Click, type the text and press Enter.

# A step caption under an animated figure of the chapter.
# Room: a figure caption.
help-editing-fig-draw-remove = Click a drawing with its tool to remove it.

# The text the drawings figure types on its board.
# Room: a word on the board.
help-editing-fig-draw-sample = Ko

# A step caption under an animated figure of the chapter.
# Room: a figure caption.
help-editing-fig-move-stone = Drag a stone with the Move tool to move it.

# A step caption under an animated figure of the chapter.
# Room: a figure caption.
help-editing-fig-move-region = Drag inside a region to move it with its stones.

# A step caption under an animated figure of the chapter.
# Room: a figure caption.
help-editing-fig-move-text = A text drawing moves freely, between the points too.

# The text drawing the Move tool figure drags.
# Room: a word on the board.
help-editing-fig-move-sample = Aji

# The line under a live figure of the chapter.
# Room: a figure caption.
help-editing-fig-count-hint = Click a stone to mark its group dead or alive; Shift-click changes one chain only. This example has a game of its own: your game is not changed.

# A step caption under an animated figure of the chapter.
# $item: the node menu's item.
# Room: a figure caption.
help-editing-fig-tree-promote = { $item } makes the variation the main line.

# A step caption under an animated figure of the chapter.
# $item: the node menu's item.
# Room: a figure caption.
help-editing-fig-tree-delete = { $item } removes the node and everything after it.

# A step caption under an animated figure of the chapter.
# $item: the node menu's item.
# Room: a figure caption.
help-editing-fig-tree-prune = { $item } keeps this line and removes its sister lines.

# A step caption under an animated figure of the chapter.
# $item: the node menu's item.
# Room: a figure caption.
help-editing-fig-tree-collapse = { $item } hides the variations after the node behind a marker.

# A step caption under an animated figure of the chapter.
# Room: a figure caption.
help-editing-fig-comment-title = Type a title into the top box; it is written when you press Enter or leave the box.

# A step caption under an animated figure of the chapter.
# Room: a figure caption.
help-editing-fig-comment-note = A note is written into the game as you type it.

# A step caption under an animated figure of the chapter.
# $next: the Next Comment command's name.
# Room: a figure caption.
help-editing-fig-comment-next = { $next } goes to the next position with a note.

# The title the comments figure types into the Comment panel.
# Room: a line of a text box.
help-editing-fig-comment-sample-title = Opening

# A note the comments figure writes on one of its moves.
# Room: a line of a text box.
help-editing-fig-comment-sample-note = Black takes the centre early.

# A note the comments figure writes on one of its moves.
# Room: a line of a text box.
help-editing-fig-comment-later = White's shoulder hit asks Black to choose a side.

# The line under a live figure of the chapter.
# Room: a figure caption.
help-editing-fig-info-hint = Change a field and press Apply: the change goes into this example's own game, not yours.

# The event of the game information figure's sample game.
# Room: a line of a text box.
help-editing-fig-info-event = Club league, round 3

# A step caption under an animated figure of the chapter.
# Room: a figure caption.
help-editing-fig-undo-edits = A move and a mark: each is one step of the edit history.

# A step caption under an animated figure of the chapter.
# Room: a figure caption.
help-editing-fig-undo-undo = Undo takes the steps back one at a time.

# A step caption under an animated figure of the chapter.
# Room: a figure caption.
help-editing-fig-undo-redo = Redo puts them back.

# A step caption under an animated figure of the chapter.
# Room: a figure caption.
help-editing-fig-undo-new = After an undo, a new change clears what could have been redone.
