### Scenes: help
### The manual's chapter Moving through a game: stepping through the moves, variations, jumping to
### the findings, autoplay and finding a move or a comment; and the captions of the findings walk.

## Stepping through moves

# The lead of the page on stepping through a game.
# Room: a paragraph.
help-navigate-stepping-lead = Step through a game one move or ten moves at a time, or jump to either end, with the keys, the mouse wheel or the buttons of Move Controls.

# A heading of the page, over the table of stepping commands.
# Room: a heading.
help-navigate-stepping-keys-heading = The keys

# A heading of the page, over the other ways to move.
# Room: a heading.
help-navigate-stepping-other-heading = Other ways to move

# A term of the table of other ways to move.
# Room: a table's first column.
help-navigate-stepping-wheel = Mouse wheel

# What the mouse wheel does over the board.
# Room: a table cell.
help-navigate-stepping-wheel-text = Turn the wheel with the pointer on the board. Each notch is one move: down goes forward, up goes back.

# What the Move Controls panel does for stepping.
# Room: a table cell.
help-navigate-stepping-controls-text = Its buttons do what the keys do. The box between them shows the move number: drag it, or click it and type a number, and the board goes to that move as the number changes.

# What the Tree panel does for stepping.
# Room: a table cell.
help-navigate-stepping-tree-text = Click any move to go there. Press on a move and drag along the tree, and the board follows every move the pointer passes; a drag that starts in empty space pans the tree instead.

# What the Chart panel does for stepping.
# Room: a table cell.
help-navigate-stepping-chart-text = Click or drag on the chart to go to the move under the pointer.

# A term of the table of other ways to move: a stone on the board.
# Room: a table's first column.
help-navigate-stepping-stone = A stone

# Going to the move that played a stone.
# $shift: the Shift key, as a key.
# Room: a table cell.
help-navigate-stepping-stone-text = With the Play tool, hold { $shift } and click a stone on the board to go to the move that played it.

# A heading of the page, over the remembered line.
# Room: a heading.
help-navigate-stepping-line-heading = Forward follows the line you came from

# The remembered line.
# Room: a paragraph.
help-navigate-stepping-line = Tavro.AI remembers the line you are exploring. Step back out of a variation and then forward again, and you go back into the variation, not along the game's own moves.

# The commands that follow the remembered line.
# $end: the Go to End command's name.
# $ten: the Forward 10 Moves command's name.
# Room: a paragraph.
help-navigate-stepping-line-new = { $end }, { $ten } and autoplay follow the same line. Going to a move off that line, by a click in the tree or by switching variations, makes the line through that move the one to follow.

# A caution: the move box counts the game's own moves.
# Room: a callout.
help-navigate-stepping-box-main = The move box in Move Controls counts the moves of the game itself: in a variation, typing 30 goes to move 30 of the game, not of the variation.

# A tip: arrow keys in a text box.
# Room: a callout.
help-navigate-stepping-typing = While a text box such as the comment has the keyboard, the arrow keys move in the text. Esc leaves the box, and they step through the game again.

# A tip: grayed commands.
# $next: the Next Move command's name.
# $menu: the Navigate menu's title.
# Room: a callout.
help-navigate-stepping-grayed = A command with nowhere to go, such as { $next } at the end of a line, is grayed in the { $menu } menu.

## Variations

# The lead of the page on variations.
# Room: a paragraph.
help-navigate-variations-lead = A variation is another line of play that branches off from the game: a move you try, or a line the engine suggests. The tree shows them all, and a set of keys moves between them.

# A heading of the page.
# Room: a heading.
help-navigate-variations-what-heading = What a variation is

# How a move starts a variation.
# Room: a paragraph.
help-navigate-variations-what = Playing a move where the game already goes on never changes the game: your move starts a new variation beside the existing one, and the game's own move stays first. Playing the move the game already has just goes to it. A variation can branch again, as deep as you like.

# The engine's moves as variations.
# $moves: the Moves panel's name.
# $best: the heading of that panel's column with the engine's choice.
# Room: a paragraph.
help-navigate-variations-engine = The engine's moves become variations the same way: click a candidate move to play it, or click a move's { $best } column in the { $moves } panel to play the engine's choice in that move's place.

# A heading of the page.
# Room: a heading.
help-navigate-variations-tree-heading = The tree

# How the tree draws the game.
# $tree: the Tree panel's name.
# Room: a paragraph.
help-navigate-variations-tree = The { $tree } panel draws every move of the game as a dot. The game's own moves run along the top row; each variation takes a row below, starting under the move it branches from. In a tall area the tree stands on end, with the game's own moves down the first column. The move on the board has a yellow box around it, and the line it is on, back to the start and on to where Next Move and Go to End lead, is drawn heavier, in color.

# A bullet about the tree's dots.
# Room: a list item.
help-navigate-variations-tree-disc = Each dot is a stone of the color that played it; the first dot, the start, is gray.

# A bullet about the tree's rings.
# Room: a list item.
help-navigate-variations-tree-ring = A colored ring is the move's mistake class, in the same color the board and the chart use.

# A bullet about the tree's note marks.
# Room: a list item.
help-navigate-variations-tree-note = A small blue dot at a move's upper right means it has a title or a comment.

# A bullet about the variation letters on the board.
# Room: a list item.
help-navigate-variations-tree-letters = On the board, where the next move has variations, a letter marks the first move of each one. The game's own next move has no letter: it has its ring and triangle, or a faint stone where the next move is not highlighted. A click on a letter follows its variation.

# A heading of the page, over the commands between variations.
# Room: a heading.
help-navigate-variations-keys-heading = Moving between variations

# A term: the Next and Previous Variation commands.
# Room: a table's first column.
help-navigate-variations-sibling = Next and Previous Variation

# What Next and Previous Variation do.
# Room: a table cell.
help-navigate-variations-sibling-text = They switch between the moves played from the same position, in the order the tree shows them. They stop at the first and at the last; at the start of the game nothing happens.

# A term: the Next and Previous Branch commands.
# Room: a table's first column.
help-navigate-variations-rows = Next and Previous Branch

# What Next and Previous Branch do.
# Room: a table cell.
help-navigate-variations-rows-text = They go to the next or the previous variation, in the tree's order, at the nearest fork at or before this move, landing as far along it as the board is now, or on its last move if it is shorter. Where that fork has no more variations that way, they try the fork before it; a fork further on is never reached. Next and Previous Variation, by contrast, switch only between the moves played at this move.

# A term: the Next and Previous Fork commands.
# Room: a table's first column.
help-navigate-variations-forks = Next and Previous Fork

# What Next and Previous Fork do.
# Room: a table cell.
help-navigate-variations-forks-text = A fork is a move with more than one move after it. Next Fork goes forward along the current line to the next one; Previous Fork goes back to the last one.

# A term: the Return to Main Line command.
# Room: a table's first column.
help-navigate-variations-main = Return to Main Line

# What Return to Main Line does.
# Room: a table cell.
help-navigate-variations-main-text = From a variation, it goes to the game's own move with the same move number, or to the game's last move if the game is shorter.

# A term: the Next and Previous Comment commands.
# Room: a table's first column.
help-navigate-variations-comments = Next and Previous Comment

# What Next and Previous Comment do.
# Room: a table cell.
help-navigate-variations-comments-text = They go forward or back to the nearest move with a comment. Forward follows the first move at each branch. A title alone does not count.

# A tip: making a variation the main line.
# $promote: the Promote to Main Line command's name.
# $key: that command's key, or its menu place when it has none.
# Room: a callout.
help-navigate-variations-promote = To make a variation the game's own line, go to it and choose { $promote }, or right-click it in the tree. Its key: { $key }.

## Jumping to findings

# The lead of the page on the findings walk.
# Room: a paragraph.
help-navigate-walk-lead = Jump straight to the moves that mattered: Next Finding takes the board to each finding in turn, losses and highlights alike.

# A step: the first jump.
# $key: the Next Finding command's key, or its menu place when it has none.
# Room: a list item.
help-navigate-walk-step-next = Use { $key }. The board goes to the first finding of the line it is on; use it again to go to the next one.

# A step: reading the position.
# Room: a list item.
help-navigate-walk-step-read = Read the position: the candidates show what the engine wanted here, and the move the game played next is ringed and marked with a small triangle.

# A step: stepping onto the move.
# $key: the Next Move command's key, or its menu place when it has none.
# $moves: the Moves panel's name.
# Room: a list item.
help-navigate-walk-step-onto = Press { $key } to step onto the move itself. The { $moves } panel then shows what it cost and the engine's choice in its place.

# A step: going back.
# $key: the Previous Finding command's key, or its menu place when it has none.
# Room: a list item.
help-navigate-walk-step-back = Use { $key } to go back to the finding before.

# A heading of the page.
# Room: a heading.
help-navigate-walk-why-heading = Why the board stops one move early

# Why a jump lands before the move.
# $next: the Next Finding command's name.
# Room: a paragraph.
help-navigate-walk-why = A move is judged from the position it was played in, so that is where the jump lands: on the board, the engine's candidates for that position sit beside the move that was played. { $next } from there goes on to the next finding, not onto this one.

# A heading of the page.
# Room: a heading.
help-navigate-walk-filter-heading = Which findings count

# The findings filter.
# $menu: the Findings submenu's place in the menus.
# $controls: the Move Controls panel's name.
# Room: a paragraph.
help-navigate-walk-filter = Both findings keys walk the findings the filter keeps. Set the filter in { $menu }, with the filter button at the right of { $controls }, or by right-clicking the marks under the chart: all three change the same filter. A change takes the board to the position before the first move the filter keeps, and setting it back to both players and every kind returns the board to where it was, if it has not moved since.

# The Player part of the filter.
# $either: the choice for both players.
# $black: the choice for Black.
# $white: the choice for White.
# Room: a table cell.
help-navigate-walk-filter-player = { $either } walks Black's and White's findings alike; { $black } or { $white } walks only that player's, to review one side of the game.

# The Kind part of the filter.
# $mistakes: the choice for losses.
# $highlights: the choice for highlights.
# $all: the choice for both.
# Room: a table cell.
help-navigate-walk-filter-kind = { $mistakes } walks the moves that lost points, { $highlights } the moves where a player found the engine's move when it mattered, and { $all } both.

# The Class part of the filter.
# $best: the name of the best class.
# $blunder: the name of the worst class.
# Room: a table cell.
help-navigate-walk-filter-class = One row per class, from { $best } to { $blunder }. Choosing one walks every move of that class, however few or many there are, in place of the findings.

# What else the filter decides.
# Room: a paragraph.
help-navigate-walk-filter-start = The filter also decides which marks the chart shows, which findings Verify Findings reads again and which moves the Moves panel grays. It is not saved: each time Tavro.AI starts, it walks both players and every kind.

# A heading of the page.
# Room: a heading.
help-navigate-walk-box-heading = The findings box

# The findings box in Move Controls.
# $controls: the Move Controls panel's name.
# Room: a paragraph.
help-navigate-walk-box = Between the Prev and Next arrows at the right of { $controls }, a box counts the findings: "3/6" means the board is showing the third of six. It reads "–/6" when the board is on none of them, and a bare "–" while the game is still unanalyzed and has none yet. Drag the box, or click it and type a number, to go to that finding.

# A tip: the marks under the chart.
# $chart: the Chart panel's name.
# Room: a callout.
help-navigate-walk-strip = A click on a mark under the { $chart } goes to that finding; the board lands one move before it, as it does with the keys.

# A caution: the findings of the line on the board.
# Room: a callout.
help-navigate-walk-line = The findings are those of the line the board is on: in a variation the keys walk that variation's findings. Return to the game's own moves to walk the game's.

# The first caption of the findings-walk figure.
# Room: a figure caption, one line.
help-navigate-walk-intro = The marks under the chart are the findings: circles for losses, a diamond for a highlight.

# A caption of the findings-walk figure: Next Move steps onto the finding.
# $key: the Next Move command's key as plain text, or its name when it has none.
# $n: the move stepped onto.
# Room: a figure caption, one line.
help-navigate-walk-onto = { $key } steps onto move { $n }, the finding itself.

# A caption of the findings-walk figure: a jump to a highlight.
# $key: the findings command's key as plain text, or its name when it has none.
# $at: the move the board lands on.
# $n: the highlighted move, the one after.
# Room: a figure caption, one line.
help-navigate-walk-highlight = { $key } lands on move { $at }: move { $n } found the engine's move when it mattered.

# A caption of the findings-walk figure: a jump to a loss.
# $key: the findings command's key as plain text, or its name when it has none.
# $at: the move the board lands on.
# $n: the losing move, the one after.
# $class: the name of that move's class.
# Room: a figure caption, one line.
help-navigate-walk-mistake = { $key } lands on move { $at }, the position before move { $n }: { $class }.

# A caption of the findings-walk figure when the findings settings leave no finding.
# Room: a figure caption, one line.
help-navigate-walk-none = With your findings settings, this game has no finding to jump to.

## Autoplay

# The lead of the page on autoplay.
# Room: a paragraph.
help-navigate-autoplay-lead = Autoplay steps forward through the game by itself, one move at a time, so that you can watch it replay.

# A step: starting autoplay.
# $key: the Autoplay command's key, or its menu place when it has none.
# $button: the Autoplay button's name.
# $controls: the Move Controls panel's name.
# Room: a list item.
help-navigate-autoplay-step-start = Use { $key }, or click the { $button } button in { $controls }. The first move comes at once.

# A step: how autoplay goes on.
# $next: the Next Move command's name.
# Room: a list item.
help-navigate-autoplay-step-steps = It goes on a move at a time, along the line the board is on: the same line { $next } follows.

# A step: stopping autoplay.
# $key: the Autoplay command's key, or its menu place when it has none.
# Room: a list item.
help-navigate-autoplay-step-stop = To stop it, use { $key } again, or move the board any other way: a key, a click on the board, the tree or the chart, or an edit.

# A step: the end of the line.
# Room: a list item.
help-navigate-autoplay-step-end = At the last move of the line, it stops by itself.

# A heading of the page.
# Room: a heading.
help-navigate-autoplay-speed-heading = Its speed

# The autoplay interval setting.
# $setting: the setting's name.
# $settings: the Settings window's menu place.
# Room: a paragraph.
help-navigate-autoplay-speed = { $setting }, on the Analysis tab of { $settings }, sets how long autoplay rests on each move: from 200 to 5,000 milliseconds, 1,000 at first.

# A tip: what leaves autoplay running.
# Room: a callout.
help-navigate-autoplay-tip = Keys and clicks that do not move the board, such as turning a board layer on or off, leave autoplay running.

## Finding a move or comment

# The lead of the page on Find.
# Room: a paragraph.
help-navigate-find-lead = Find searches the game for a word in a comment or a title, a coordinate or a move number, and takes you through the moves it finds.

# A step: opening the find bar.
# $key: the Find command's key, or its menu place when it has none.
# $path: the Find command's menu place.
# Room: a list item.
help-navigate-find-step-open = Press { $key } or choose { $path }: the find bar opens at the top right of the window, ready for typing.

# A step: typing.
# $tree: the Tree panel's name.
# Room: a list item.
help-navigate-find-step-type = Type what to look for. The count beside the box says which match the board is at and how many moves match; in the { $tree } panel each match is ringed and the other moves are dimmed.

# A step: going from match to match.
# $enter: the Enter key, as a key.
# $shift_enter: Shift+Enter, as a key.
# Room: a list item.
help-navigate-find-step-enter = { $enter } goes to the first match, and again to each next one; { $shift_enter } goes back. The arrows beside the count do the same. After the last match it starts over.

# A step: closing the find bar.
# $esc: the Esc key, as a key.
# Room: a list item.
help-navigate-find-step-close = { $esc }, or a click on × in the bar, closes it.

# A heading of the page.
# Room: a heading.
help-navigate-find-what-heading = What it finds

# A term: a coordinate as the search.
# Room: a table's first column.
help-navigate-find-coordinate = A coordinate

# Searching a coordinate.
# Room: a table cell.
help-navigate-find-coordinate-text = D4, or pass, finds the moves played there. Write the whole coordinate in the Q16 style, letters without I and rows counted from the bottom, whichever style the board's edges use.

# A term: a move number as the search.
# Room: a table's first column.
help-navigate-find-number = A move number

# Searching a move number.
# Room: a table cell.
help-navigate-find-number-text = 57 finds move 57 on every line that reaches it: the game's own and each variation's.

# A term: any text as the search.
# Room: a table's first column.
help-navigate-find-text = Any text

# Searching text.
# Room: a table cell.
help-navigate-find-text-text = The text is found anywhere in what the record holds for a move: its comment, its title, any other value the file wrote, and at the start of the game the players' names and the rest of the game information. A coordinate or a number is searched this way too, so D4 also finds a comment that mentions it, and 57 can find a time left of 157. Capital letters do not matter, and part of a word is enough.

# The order of the matches.
# Room: a paragraph.
help-navigate-find-order = The matches are taken in the order the tree draws them: the game's own moves first, then the variations.

# A tip: the last search is kept.
# Room: a callout.
help-navigate-find-reopen = The bar keeps the last search. Find Next or Find Previous with the bar closed opens it again, with that search in the box.

# A caution: collapsed branches.
# $tree: the Tree panel's name.
# Room: a callout.
help-navigate-find-collapsed = Moves inside a branch collapsed in the { $tree } panel are not searched; expand the branch to include them.

## The figures' step captions

# A caption of a figure of the chapter. $key: the key of the command, or its name.
help-navigate-step-next = { $key }: the next move.

# A caption of a figure of the chapter. $key: the key of the command, or its name.
help-navigate-step-prev = { $key }: the move before.

# A caption of a figure of the chapter. $key: the key of the command, or its name.
help-navigate-step-forward10 = { $key }: ten moves on.

# A caption of a figure of the chapter. $key: the key of the command, or its name.
help-navigate-step-back10 = { $key }: ten moves back.

# A caption of a figure of the chapter. $key: the key of the command, or its name.
help-navigate-step-end = { $key }: the end of the line.

# A caption of a figure of the chapter. $key: the key of the command, or its name.
help-navigate-step-start = { $key }: the start of the game.

# A caption of a figure of the chapter.
help-navigate-step-wheel = The mouse wheel over the board steps one move a notch.

# A caption of a figure of the chapter. $title: the variation's title.
help-navigate-line-start = The board is at the end of the variation "{ $title }".

# A caption of a figure of the chapter. $key: the key of the command, or its name.
help-navigate-line-back = { $key } steps back out of the variation.

# A caption of a figure of the chapter. $key: the key of the command, or its name.
help-navigate-line-forward = { $key } steps forward into the same variation again, not along the game's own moves.

# A caption of a figure of the chapter. $key: the key of the command, or its name.
help-navigate-line-home = { $key } goes to the start of the game.

# A caption of a figure of the chapter. $key: the key of the command, or its name; $title: the variation's title.
help-navigate-line-end = { $key } returns to the end of "{ $title }", the line you came from.

# A caption of a figure of the chapter. $title: the variation's title.
help-navigate-tree-intro = After move 14 the game has a variation, "{ $title }".

# A caption of a figure of the chapter. $key: the key of the command, or its name.
help-navigate-tree-next-variation = { $key }: the next variation at the same move.

# A caption of a figure of the chapter. $key: the key of the command, or its name.
help-navigate-tree-prev-variation = { $key }: the variation before.

# A caption of a figure of the chapter. $key: the key of the command, or its name.
help-navigate-tree-down = { $key }: the next branch in the tree.

# A caption of a figure of the chapter. $key: the key of the command, or its name.
help-navigate-tree-up = { $key }: the branch before.

# A caption of a figure of the chapter. $key: the key of the command, or its name.
help-navigate-tree-main = { $key }: back to the game's own moves, at the same move number.

# A caption of a figure of the chapter. $key: the key of the command, or its name.
help-navigate-tree-prev-fork = { $key }: up to the last point where the game splits.

# A caption of a figure of the chapter. $key: the key of the command, or its name.
help-navigate-tree-next-comment = { $key }: the next move with a comment.

# A caption of a figure of the chapter.
help-navigate-try-caption = Click a node of the tree to show its position; the game itself is not changed.

# A caption of a figure of the chapter.
help-navigate-find-caption = Type in the find bar to mark the moves whose comments match.

# A caption of a figure of the chapter.
help-navigate-autoplay-stop = Any key or click stops autoplay.

# A caption of a figure of the chapter.
help-navigate-autoplay-end = Autoplay stops by itself at the end of the line.

# A caption of a figure of the chapter. $seconds: the autoplay interval of the settings, in seconds.
help-navigate-autoplay-start = Autoplay plays one move every { $seconds } seconds.

# The label over the board of the try-moves figure. $n: the move number the board shows (0 at the start).
help-navigate-try-move = Move { $n }
