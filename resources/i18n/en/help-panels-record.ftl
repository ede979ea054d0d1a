### Scenes: help
### The manual's chapter Panels, its second half: the Comment, Tree, Tools, SGF Properties, Game
### Info, Engine Stats, Move Controls and Players panels.

## The Comment panel

# The lead of the page on the Comment panel.
# Room: a paragraph.
help-panels-comment-lead = The Comment panel holds your title and note for the position on the board. Both are saved in the SGF file with the game.

# The caption of the live comment figure: a strip of the tree above a working Comment panel.
# Room: a figure caption, two lines.
help-panels-comment-live-caption = Click a move in the tree strip and type a note: a blue dot then shows on that move in the tree. The example works on a copy of the sample game, never on yours.

# A heading of the page.
# Room: a heading.
help-panels-comment-parts-heading = What the panel shows

# A row term: the title box.
# Room: a table term.
help-panels-comment-title = Title box

# What the title box holds.
# Room: a table cell.
help-panels-comment-title-text = A short name for the position, such as “Turning point”. It is stored as the node's name (N), which Find searches and other SGF programs show.

# A row term: the note box.
# Room: a table term.
help-panels-comment-note = Note box

# What the note box holds.
# Room: a table cell.
help-panels-comment-note-text = Your note for the move, of any length. It is stored as the node's comment (C). The box fills the rest of the panel and scrolls its own text.

# A row term: the line under the note while you type.
# Room: a table term.
help-panels-comment-hint = Shortcut line

# What the shortcut line says.
# Room: a table cell.
help-panels-comment-hint-text = While you type in the note, a line under it reminds you that letter shortcuts are off and that Esc leaves the box.

# A row term: the other review program's words. $label: the panel's own label over them.
# Room: a table term.
help-panels-comment-review = { $label }

# What the review's words are.
# Room: a table cell.
help-panels-comment-review-text = Commentary that another review program, such as KaTrain, wrote into the file. It is shown but cannot be edited, and changes to your note leave it as it is.

# A heading of the page.
# Room: a heading.
help-panels-comment-saving-heading = When your words are written

# A bullet: the note is written as you type. $undo: the Undo command's key, or its menu place.
# Room: a list item.
help-panels-comment-saving-note = The note is written into the game as you type. A sentence typed without long pauses undoes as one step with { $undo }.

# A bullet: when the title is written.
# Room: a list item.
help-panels-comment-saving-title = The title is written when you leave its box: with a click elsewhere, or with Tab, Enter or Esc. Spaces at either end are removed, and an empty title removes the name.

# A bullet: moving away while typing.
# Room: a list item.
help-panels-comment-saving-move = Moving to another position first writes what the boxes hold to the position you typed them on, never to the new one.

# A bullet: saving while typing.
# Room: a list item.
help-panels-comment-saving-save = Saving writes what is in the boxes first, so the file always has what you see.

# A heading of the page.
# Room: a heading.
help-panels-comment-keys-heading = Keys while you type

# The keys while a box has the keyboard. $cmd: the command key (Cmd or Ctrl); $esc: the Esc key.
# Room: a paragraph.
help-panels-comment-keys = While a box has the keyboard, letters, arrows and Space type into it instead of stepping through the game, even with { $cmd } held. Other shortcuts with { $cmd } or Alt, and the function keys, still work. { $esc } leaves the box and does nothing else.

# The right-click menu of the boxes.
# Room: a paragraph.
help-panels-comment-menu = Right-clicking a box gives the usual editing rows, such as Cut and Paste, above the rows every area has.

# A heading of the page.
# Room: a heading.
help-panels-comment-place-heading = Where it is

# Where the panel is. $tree: the Tree panel's name; $moves: the Moves panel's name.
# Room: a paragraph.
help-panels-comment-place = In the default layout the Comment panel is right of the board, beside the { $tree } panel and under the { $moves } panel.

# A tip: jumping between notes. $next, $prev: the Next and Previous Comment commands' keys, or
# their menu places.
# Room: a tip.
help-panels-comment-tip = { $next } and { $prev } jump to the next and the previous position with a note, so a commented game reads like a lesson.

## The Tree panel

# The lead of the page on the Tree panel.
# Room: a paragraph.
help-panels-tree-lead = The Tree panel is a map of the whole game: every move and every variation is a small disc, and the position on the board is framed. Click a disc to go there.

# The button over the live tree that builds the example's copy of the game again.
# Room: a button.
help-panels-tree-reset = Reset example

# The caption of the live tree figure.
# Room: a figure caption, three lines.
help-panels-tree-live-caption = Click or drag along the tree, or right-click a disc. Type in the box to light what Find would find: a word of a note, a point such as E5, or a move number. Deleting a branch here changes nothing of yours, and cut, copy and paste do nothing here.

# A heading of the page.
# Room: a heading.
help-panels-tree-reading-heading = Reading the tree

# A row term: a disc.
# Room: a table term.
help-panels-tree-disc = Disc

# What a disc is.
# Room: a table cell.
help-panels-tree-disc-text = One move, in the color of the stone played. Resting the pointer on it shows its number, its point and the position's title. The first disc, the start of the game, is gray, and so is a position that only adds stones without a move.

# A row term: the rows of the tree.
# Room: a table term.
help-panels-tree-rows = Rows

# How the rows are laid out.
# Room: a table cell.
help-panels-tree-rows-text = The game's own moves run along the top row. Each variation takes a row below the move it branches from, the one that branches latest nearest the top, so the tree stays low.

# A row term: the ring around a disc.
# Room: a table term.
help-panels-tree-ring = Ring

# What a disc's ring says.
# Room: a table cell.
help-panels-tree-ring-text = A move that lost enough to count as a loss is ringed in its class color, as its dot on the board is. Other moves have a thin plain ring. Guess Mode leaves the rings off the moves you are asked to guess.

# A row term: the small blue dot on a disc.
# Room: a table term.
help-panels-tree-note = Note dot

# What the note dot says.
# Room: a table cell.
help-panels-tree-note-text = The position has a title or a note in the Comment panel.

# A row term: the gold frame.
# Room: a table term.
help-panels-tree-current = Frame

# What the frame marks.
# Room: a table cell.
help-panels-tree-current-text = The position on the board. When you move with the keys, the board or the chart, the tree scrolls so that it stays in the middle.

# A row term: the plus on a disc.
# Room: a table term.
help-panels-tree-plus = Plus sign

# What the plus says.
# Room: a table cell.
help-panels-tree-plus-text = The moves after this one are hidden. Double-click the plus, or right-click it and choose Expand, to show them again.

# A row term: the halo around a match.
# Room: a table term.
help-panels-tree-match = Halo

# What a halo says. $find: the Find command's name.
# Room: a table cell.
help-panels-tree-match-text = While { $find } has results, each match has a halo and every other disc is dimmed. The match the find bar is on has a filled halo.

# A row term: the lines between discs.
# Room: a table term.
help-panels-tree-lines = Lines

# What the lines show. $setting: the Theme tab's row for tree lines.
# Room: a table cell.
help-panels-tree-lines-text = Each line joins a move to the one before it. The line through the position on the board, from the start of the game to where Forward and End lead, is drawn heavier in the accent color. The lines' shape is the { $setting } setting on the Theme tab of Settings: curved, right-angled, straight or angled.

# A heading of the page.
# Room: a heading.
help-panels-tree-using-heading = Moving around

# A bullet: clicking a disc.
# Room: a list item.
help-panels-tree-using-click = Click a disc to go to that position, as soon as the button is pressed.

# A bullet: dragging across the tree.
# Room: a list item.
help-panels-tree-using-drag = Press on a disc and drag across the tree: the board follows every disc the pointer passes, a quick way to scrub through a line. Press on empty space instead to drag the tree itself, like a map.

# A bullet: double-clicking a disc.
# Room: a list item.
help-panels-tree-using-double = Double-click a disc to hide the moves its Collapse item hides; double-click a disc with a plus to show them again.

# A bullet: the mouse wheel.
# Room: a list item.
help-panels-tree-using-scroll = The mouse wheel scrolls the tree. Over the tree it does not change the move, as it does over the board.

# A caption of the tree gestures figure: dragging along the tree.
# Room: a figure caption, one line.
help-panels-tree-story-drag = Press on a disc and drag: the board follows each move the pointer passes.

# A caption of the tree gestures figure: going into a variation.
# Room: a figure caption, one line.
help-panels-tree-story-variation = Click a disc in a lower row to go into that variation.

# A caption of the tree gestures figure: the disc's menu.
# Room: a figure caption, one line.
help-panels-tree-story-menu = Right-click a disc for its menu, here Collapse.

# A caption of the tree gestures figure: the variation folded away.
# Room: a figure caption, one line.
help-panels-tree-story-collapsed = The variation is hidden behind a plus on the disc, and the main line runs on.

# The keys that move through the tree.
# Room: a paragraph.
help-panels-tree-using-keys = These keys work wherever the pointer is. Next Branch and Previous Branch switch between the variations at the fork behind the move, in the order the tree lists them.

# A heading of the page.
# Room: a heading.
help-panels-tree-menu-heading = The right-click menu

# How the disc's menu is made.
# Room: a paragraph.
help-panels-tree-menu = Right-clicking a disc gives these items, under a line that names its move. Items that can do nothing for that disc are grayed rather than hidden, so the menu always has the same shape. Under them are the area's own items, as on every panel. Right-clicking empty space gives only the colors, the orientation and the area's items.

# What Collapse and Expand do.
# Room: a table cell.
help-panels-tree-menu-collapse = Hides or shows the variations after this move. On the main line it hides the variations that branch from this move, and the main line runs on past it; in a variation it hides everything after the move, the rest of the variation and every branch under it. Grayed where there is nothing to hide. A collapsed move carries a plus; a double-click on a move also collapses it, and a double-click on a collapsed move shows the moves again. It changes only the view: it is not an edit, is not saved, and is forgotten when another game is opened.

# What Promote to Main Line does.
# Room: a table cell.
help-panels-tree-menu-promote = Makes this variation the game's own line at every fork back to the start (each move with more than one continuation).

# What Delete Other Variations does.
# Room: a table cell.
help-panels-tree-menu-prune = Delete every other variation at this fork, keeping this one.

# What Cut, Copy and Paste Branch do.
# Room: a table cell.
help-panels-tree-menu-clipboard = Copies this move and everything after it as SGF, deleting it for Cut; or adds the SGF on the clipboard as a new variation from this move.

# What Delete Branch does.
# Room: a table cell.
help-panels-tree-menu-delete = Delete this move and everything after it.

# What the two color switches do.
# Room: a table cell.
help-panels-tree-menu-colors = Chooses which rings are colored: the losses only (the default), or the good moves too, so that the tree shows every class.

# What the orientation choices do. $horizontal, $vertical, $auto: the three choices' names.
# Room: a table cell.
help-panels-tree-menu-orientation = Runs the moves across ({ $horizontal }) or down ({ $vertical }). { $auto }, the default, runs them down in an area taller than it is wide.

# A caution: the edits that remove moves. $undo: the Undo command's key, or its menu place.
# Room: a caution.
help-panels-tree-caution = Delete Branch, Delete Other Variations and Cut Branch remove moves from the game. Each is one step that { $undo } takes back.

# A heading of the page.
# Room: a heading.
help-panels-tree-place-heading = Where it is

# Where the panel is. $moves: the Moves panel's name.
# Room: a paragraph.
help-panels-tree-place = In the default layout the tree is right of the board, beside the Comment panel, under the { $moves } panel and above Foresight Board and Foresight Graph. The colors and the orientation belong to each Tree area, so two trees can be set differently; the collapsed moves are the same in every Tree area.

## The Tools panel

# The lead of the page on the Tools panel.
# Room: a paragraph.
help-panels-tools-lead = The Tools panel is the shelf of edit tools beside the board. The lit button is the tool in hand, which decides what a left click on the board does.

# The small label over the name of the tool in hand, beside the live shelf.
# Room: a short label.
help-panels-tools-in-hand = In hand

# The caption of the live shelf figure.
# Room: a figure caption, two lines.
help-panels-tools-live-caption = Click a tool to read what it does, or rest the pointer on one for its tooltip. The buttons that act at once, such as Clear Marks, change nothing here.

# How the shelf is laid out.
# Room: a paragraph.
help-panels-tools-layout = The tools come in groups from top to bottom. The shelf puts as many buttons side by side as its width allows, at most seven, and scrolls when the window is too short.

# A heading of the page.
# Room: a heading.
help-panels-tools-stones-heading = Moves and stones

# A heading of the page.
# Room: a heading.
help-panels-tools-count-heading = Counting

# A heading of the page.
# Room: a heading.
help-panels-tools-marks-heading = Marks

# What the four symbol tools do.
# Room: a table cell.
help-panels-tools-symbols-text = Click or drag to place a triangle, square, circle or cross. Starting on one already there removes it. A point holds one mark.

# A row term: the box with the next label's text.
# Room: a table term.
help-panels-tools-label-box = Label text

# What the label box holds.
# Room: a table cell.
help-panels-tools-label-box-text = The text the Label tool places next. After each label it moves on, A to B or 1 to 2. A key that is not a shortcut sets it too.

# A heading of the page.
# Room: a heading.
help-panels-tools-draw-heading = Drawing

# A row term: the drawing colors.
# Room: a table term.
help-panels-tools-colors = Colors

# What the swatches do.
# Room: a table cell.
help-panels-tools-colors-text = Click a swatch to draw in its color. Double-click or right-click it to change, copy or delete it, or to reset the palette. The button under the swatches picks any color, and the colors you drew with lately stay above it. Picking a color while another tool is in hand takes up the last drawing tool.

# A heading of the page.
# Room: a heading.
help-panels-tools-region-heading = Regions

# A heading of the page.
# Room: a heading.
help-panels-tools-transform-heading = Flipping and turning stones

# The transform buttons. $keys: the five region keys, in the shelf's order.
# Room: a paragraph.
help-panels-tools-transform = These buttons edit the game: they change the stones inside a region, or on the whole board while no region is drawn. While the Move tool is in hand and a region is drawn, the keys { $keys } do the same. To turn only the view, use the board's Orientation submenu.

# A heading of the page.
# Room: a heading.
help-panels-tools-keys-heading = Keys for the tools

# The keys of the tools.
# Room: a paragraph.
help-panels-tools-keys = Esc puts down the tool in hand and takes up Play again, except that from the Count tool it goes back to the tool held before. The default key preset gives keys to the region tools only, while the Sabaki and CGoban 3 presets bind several others. Any tool can be given a key on the Shortcuts tab of Settings, and the Keyboard Shortcuts window lists the keys in force.

# A heading of the page.
# Room: a heading.
help-panels-tools-place-heading = Where it is

# Where the panel is. $board: the Board panel's name.
# Room: a paragraph.
help-panels-tools-place = In the default layout the shelf is a narrow column at the left of the { $board } panel. Its width is fixed, so it keeps its size when the window changes.

## The SGF Properties panel

# The lead of the page on the SGF Properties panel.
# Room: a paragraph.
help-panels-properties-lead = The SGF Properties panel lists every SGF property of the position on the board, as the file stores it, and lets you edit them one by one.

# How to show the panel. $panel: the Panel submenu's name; $properties: the panel's name.
# Room: a paragraph.
help-panels-properties-open = The panel is not in the default layout. Right-click any area and choose { $panel } › { $properties } to show it there.

# A button over the live properties figure: the start of the game.
# Room: a button.
help-panels-properties-root = The start of the game

# A button over the live properties figure: a move with a title and a note.
# Room: a button.
help-panels-properties-move = Move 15

# The caption of the live properties figure.
# Room: a figure caption, three lines.
help-panels-properties-live-caption = On the start of the game the properties are the game's own; move 15 has its move, a title and a note. Any disc of the strip shows another position. Edits change only the example's copy.

# A heading of the page.
# Room: a heading.
help-panels-properties-row-heading = Each row

# A row term: the property's key.
# Room: a table term.
help-panels-properties-key = Key

# What the key is.
# Room: a table cell.
help-panels-properties-key-text = The property's identifier in the file, such as B for a black move, C for the comment or KM for komi. A warning sign on it marks a property that takes one value but has several.

# A row term: the property's name.
# Room: a table term.
help-panels-properties-name = Name

# What the name column shows.
# Room: a table cell.
help-panels-properties-name-text = What the SGF standard calls the property, or “unknown” for one the standard does not define. Resting the pointer on it shows the kind of value it takes. A narrow panel leaves this column out; then resting the pointer on the key shows the name and the kind of value.

# A row term: the property's value.
# Room: a table term.
help-panels-properties-value = Value

# What the value column holds.
# Room: a table cell.
help-panels-properties-value-text = An editor suited to the kind of value (see the next table). A property with several values has a row per value.

# A row term: the row's buttons.
# Room: a table term.
help-panels-properties-buttons = Buttons

# What the row's buttons do.
# Room: a table cell.
help-panels-properties-buttons-text = The bin deletes the whole property. The plus adds a value to a property that can hold a list; the minus beside a value removes that value.

# A heading of the page.
# Room: a heading.
help-panels-properties-editors-heading = Editors

# A row term: number editors.
# Room: a table term.
help-panels-properties-number = Numbers

# The number editor.
# Room: a table cell.
help-panels-properties-number-text = A box you drag, or click and type in.

# A row term: two-way choices.
# Room: a table term.
help-panels-properties-choice = Emphasis and color

# The choice editor.
# Room: a table cell.
help-panels-properties-choice-text = Two buttons: normal or emphasized, Black or White.

# A row term: text editors.
# Room: a table term.
help-panels-properties-text = Text

# The text editor.
# Room: a table cell.
help-panels-properties-text-text = A box; comments get a box of two lines.

# A row term: point editors.
# Room: a table term.
help-panels-properties-point = Points

# The point editor.
# Room: a table cell.
help-panels-properties-point-text = The two letters the file uses, followed by the board coordinate, such as D4.

# A row term: flags.
# Room: a table term.
help-panels-properties-flag = Flags

# The flag editor.
# Room: a table cell.
help-panels-properties-flag-text = A checkbox; clearing it removes the property.

# A row term: a value that does not read.
# Room: a table term.
help-panels-properties-bad = A warning sign

# What the warning sign on a value says.
# Room: a table cell.
help-panels-properties-bad-text = The value does not read as its kind, such as a komi that is not a number. It is shown as plain text, and resting the pointer on the sign says why.

# A heading of the page.
# Room: a heading.
help-panels-properties-locked-heading = What is shown but not edited

# The properties shown without an editor.
# Room: a paragraph.
help-panels-properties-locked = Moves (B, W) and setup stones (AB, AW, AE) are shown without a box; you edit them on the board. The program's name (AP), the text encoding (CA) and the program's own saved analysis (TVA, TVN) are written again by every save; of the analysis only its size is shown.

# A heading of the page.
# Room: a heading.
help-panels-properties-add-heading = Adding a property

# A step: opening the add row. $add: the add row's name.
# Room: a list item.
help-panels-properties-add-open = Click { $add } in the header.

# A step: naming the property. $add: the add button's name.
# Room: a list item.
help-panels-properties-add-type = Type the identifier in capital letters, such as GC, and click { $add }, or pick it from the list that opens while you type. If the position already has the property, the keyboard goes to its value instead.

# A step: filling the value in.
# Room: a list item.
help-panels-properties-add-fill = Fill in the value. The property is written when you leave the box, and naming and filling it undo as one step.

# A heading of the page.
# Room: a heading.
help-panels-properties-when-heading = When edits are written

# When edits are written. $undo: the Undo command's key, or its menu place.
# Room: a paragraph.
help-panels-properties-when = A typed value is written when you leave its box or press Enter, a drag when you let go, a choice when you click it. Each is one step that { $undo } takes back. Moving to another position, saving and undoing first write whatever the boxes hold.

# A caution: refused edits.
# Room: a caution.
help-panels-properties-refused = Some edits are refused, such as a new board size once the game has moves. A warning says so; the box keeps what you typed, but the file keeps its old value.

# A heading of the page.
# Room: a heading.
help-panels-properties-source-heading = Games from other formats

# The source record of imported games.
# Room: a paragraph.
help-panels-properties-source = A game opened from a GIB, NGF or UGF file has a Source record section under the properties. It shows what the imported file said about this position: each field, the line it was on and the SGF property it became. The section is read-only and goes away once the game is saved as SGF.

## The Game Info panel

# The lead of the page on the Game Info panel.
# Room: a paragraph.
help-panels-game-info-lead = The Game Info panel edits the game's record: the players and their ranks, the result, the date, the event, the komi and the rules.

# How to open the editor. $window: the Game Info command's name; $key: its key, or its menu
# place; $panel: the Panel submenu's name; $info: the Game Info panel's name.
# Room: a paragraph.
help-panels-game-info-open = The same editor is a window, which { $window } ({ $key }) opens and closes. To have it in the layout instead, right-click an area and choose { $panel } › { $info }. The window and every Game Info area share one set of changes.

# The Event box of the live editor's own small record.
# Room: a text box of the live editor.
help-panels-game-info-sample-event = Autumn club league

# The caption of the live Game Info figure.
# Room: a figure caption, one line.
help-panels-game-info-live-caption = Change a field and click Apply, or Revert. The example edits a record of its own.

# A heading of the page.
# Room: a heading.
help-panels-game-info-fields-heading = The fields

# Where the fields are stored.
# Room: a paragraph.
help-panels-game-info-fields = Each field is a property of the game's first node, which the SGF Properties panel also shows.

# The players' fields.
# Room: a table cell.
help-panels-game-info-players-text = The players' names (PB, PW) and ranks (BR, WR).

# The result field.
# Room: a table cell.
help-panels-game-info-result-text = The result as SGF writes it, such as B+3.5 or W+R (RE).

# The fields about the game.
# Room: a table cell.
help-panels-game-info-about-text = When and where the game was played, and its name (DT, EV, PC, GN).

# The komi field.
# Room: a table cell.
help-panels-game-info-komi-text = Drag or type, from −150 to 150 (KM). A drag or the arrow keys move along the komi values the rules use: whole points under New Zealand and Ing rules, values ending in a half point otherwise. A value you type stays exactly as typed.

# The rules field.
# Room: a table cell.
help-panels-game-info-rules-text = Japanese, Chinese, Korean, AGA, Tromp-Taylor, New Zealand, Stone scoring or Ing (RU). A game with rules of its own keeps them until you pick one here.

# A heading of the page.
# Room: a heading.
help-panels-game-info-apply-heading = Applying changes

# A step: changing the fields.
# Room: a list item.
help-panels-game-info-apply-edit = Change the fields. Nothing is written yet.

# A step: applying. $apply: the Apply button's name; $undo: the Undo command's key, or its menu
# place.
# Room: a list item.
help-panels-game-info-apply-apply = Click { $apply } to write every changed field at once, as one step that { $undo } takes back. Spaces at either end are removed, and an emptied field removes its property.

# A step: reverting. $revert: the Revert button's name.
# Room: a list item.
help-panels-game-info-apply-revert = Or click { $revert } to throw the changes away and show what the game says.

# What a new komi or new rules change.
# Room: a paragraph.
help-panels-game-info-analysis = A new komi or new rules apply to the analysis from then on; what was analysed before keeps its numbers until it is analysed again.

# What the panel does not edit.
# Room: a paragraph.
help-panels-game-info-missing = The board size and the handicap are not edited here. Other fields of the record, such as the game comment (GC), are edited with the SGF Properties panel on the start of the game.

# A tip: the result from a count. $set: the Set Result from Count command's name.
# Room: a tip.
help-panels-game-info-tip = After counting the final position with the Count tool, { $set } writes the count into Result.

## The Engine Stats panel

# The lead of the page on the Engine Stats panel.
# Room: a paragraph.
help-panels-engine-stats-lead = The Engine Stats panel shows what KataGo is doing right now: how often it reports, how fast it searches, the traffic between it and Tavro.AI, and the process itself.

# The caption of the engine-at-work figure.
# Room: a figure caption, one line.
help-panels-engine-stats-live-caption = An engine at work, made up for the example: the rates move, and the lines beside them fill from the right.

# How the panel samples.
# Room: a paragraph.
help-panels-engine-stats-sampling = The panel reads the engine four times a second. Each line beside a rate shows its last thirty seconds, and each rate is averaged over the last second. A dash means a figure is not known yet; such a figure is never shown as a zero.

# How to show the panel. $panel: the Panel submenu's name; $stats: the panel's name.
# Room: a paragraph.
help-panels-engine-stats-open = The panel is not in the default layout: right-click any area and choose { $panel } › { $stats } to show it there. When the engine is ready, the status icon's popover shows a few of the same figures.

# A heading of the page.
# Room: a heading.
help-panels-engine-stats-reports-heading = Reports

# The measured interval.
# Room: a table cell.
help-panels-engine-stats-interval-text = The time between reports, as measured.

# The interval asked for. $setting: the Report interval setting's name.
# Room: a table cell.
help-panels-engine-stats-asked-text = The time asked for, which is the { $setting } setting. A measured interval much longer than this means the engine is struggling to keep up.

# The report rate.
# Room: a table cell.
help-panels-engine-stats-rate-text = Reports a second.

# The report totals.
# Room: a table cell.
help-panels-engine-stats-total-text = Every report so far, and how many of them were sent while a search was still running.

# A heading of the page.
# Room: a heading.
help-panels-engine-stats-throughput-heading = Throughput

# The visit rate.
# Room: a table cell.
help-panels-engine-stats-visits-rate-text = How many positions a second the engine reads, across every search. When the rate rounds to nothing, the panel says Idle.

# The visits so far.
# Room: a table cell.
help-panels-engine-stats-visits-text = The visits spent on every position of the game so far, added up.

# A heading of the page.
# Room: a heading.
help-panels-engine-stats-traffic-heading = Traffic

# The byte rates.
# Room: a table cell.
help-panels-engine-stats-io-text = Bytes a second read from the engine and written to it.

# The traffic totals.
# Room: a table cell.
help-panels-engine-stats-totals-text = Everything read and written so far, in bytes and lines. The Unparsed lines row is shown only when the engine wrote lines that Tavro.AI was unable to read.

# A heading of the page.
# Room: a heading.
help-panels-engine-stats-queue-heading = Queue

# The questions in flight.
# Room: a table cell.
help-panels-engine-stats-in-flight-text = Questions sent to the engine and not yet answered.

# The work held back.
# Room: a table cell.
help-panels-engine-stats-queued-text = Work held back until the engine has room.

# The positions being searched.
# Room: a table cell.
help-panels-engine-stats-positions-text = Positions being searched right now.

# A heading of the page.
# Room: a heading.
help-panels-engine-stats-process-heading = Process

# The engine's state.
# Room: a table cell.
help-panels-engine-stats-state-text = Whether the engine is starting, ready, restarting or has failed.

# The engine's life.
# Room: a table cell.
help-panels-engine-stats-life-text = How long the engine has been running, the memory it holds, and how many times it has been restarted after stopping by itself.

# The engine's build.
# Room: a table cell.
help-panels-engine-stats-build-text = KataGo's version with the commit it was built from, and the name of the model it runs.

# A tip: reading a slow analysis.
# Room: a tip.
help-panels-engine-stats-tip = When analysis seems slow, Visits/s tells how fast the engine is working, and In flight and Queued how much is waiting for it. The Logs tab of the Engine & Model window shows more of what the engine reports.

## The Move Controls panel

# The lead of the page on the Move Controls panel.
# Room: a paragraph.
help-panels-move-controls-lead = The Move Controls panel is a row of buttons along the bottom of the window: the moves on the left and the findings on the right.

# The caption of the live Move Controls figure.
# Room: a figure caption, one line.
help-panels-move-controls-live-caption = The Move Controls panel on the sample game: every button, both boxes and the filter work here.

# A heading of the page.
# Room: a heading.
help-panels-move-controls-moves-heading = The moves

# A row term: the move box.
# Room: a table term.
help-panels-move-controls-box = Move box

# What the move box does.
# Room: a table cell.
help-panels-move-controls-box-text = The box shows the move on the board. Drag it, or click it and type a number, to go to that move of the game's own line.

# The move buttons.
# Room: a paragraph.
help-panels-move-controls-moves = Either side of the move box are the buttons for a move back and forward, ten moves, and the start and the end. After them comes Autoplay, lit while the game plays itself.

# A heading of the page.
# Room: a heading.
help-panels-move-controls-findings-heading = The findings

# The findings buttons. $prev, $next: the two arrows' names.
# Room: a paragraph.
help-panels-move-controls-findings = Past the divider are { $prev } and { $next }, which jump to the previous and the next finding; each arrow points at a ring like the findings strip's marks. A box stands between them and the filter after them.

# A row term: the findings box.
# Room: a table term.
help-panels-move-controls-count = Findings box

# What the findings box says.
# Room: a table cell.
help-panels-move-controls-count-text = “3/10” means the board shows finding 3 of the 10 that the filter keeps. A dash in place of the 3 means it shows none of them; a dash alone means the game is not analysed yet, so its findings cannot be counted yet. Drag the box or type a number to go to that finding.

# What the findings filter does.
# Room: a table cell.
help-panels-move-controls-filter-text = The button shows the choice in force. Click it to choose whose moves count (both players' or one side's) and which kinds (losses, highlights or all, or every move of one class). It is the same filter as the Navigate menu's, the chart's findings strip's and the one the Summary's counts set, so changing it in one place changes it everywhere.

# Where the findings buttons land. $prev, $next: the two arrows' names.
# Room: a paragraph.
help-panels-move-controls-before = { $prev }, { $next } and the findings box land on the position before the finding, not after it. That position's analysis is the one that judges the move played from it, so the board shows the engine's candidates for the move about to be played, and the finding is the next move.

# A heading of the page, also used by the Players page.
# Room: a heading.
help-panels-move-controls-place-heading = Where it is

# Where the panel is.
# Room: a paragraph.
help-panels-move-controls-place = In the default layout the row runs along the very bottom of the window, under the board and the panels beside it. Its height is fixed.

## The Players panel

# The lead of the page on the Players panel.
# Room: a paragraph.
help-panels-players-lead = The Players panel is a strip with both sides of the game: each player's stone, name and rank, and the stones they have captured. The side whose turn it is is outlined.

# A row term: the player's name and rank.
# Room: a table term.
help-panels-players-name = Name and rank

# What the name shows.
# Room: a table cell.
help-panels-players-name-text = The player's name and rank from the game information, as Game Info edits them. A record that names no one shows Black and White.

# A row term: the clock.
# Room: a table term.
help-panels-players-clock = Clock

# What the clock shows.
# Room: a table cell.
help-panels-players-clock-text = The time left after this player's latest move, where the game record gives it, as games from Go servers usually do. A number in brackets is the byo-yomi periods, or the stones of a Canadian period, still left. A record without times shows no clock.

# A row term: the captures.
# Room: a table term.
help-panels-players-captures = Captures

# What the captures count.
# Room: a table cell.
help-panels-players-captures-text = The stones this player has taken off the board by the position on the board. Stepping back takes the count back with it.

# What the outline says.
# Room: a table cell.
help-panels-players-to-play-text = The side whose move it is in the position on the board is outlined, whether or not the record names the players.

# Where the panel is.
# Room: a paragraph.
help-panels-players-place = In the default layout the strip runs across the top of the board. Its height is fixed. In an area too narrow for the two sides and tall enough, the two sides stack.
