### Scenes: help
### The manual's chapter The board: reading the board, the engine's candidates, previewing a line,
### ownership and dead stones, the policy, loss dots, variation letters, the board's buttons and
### right-click menu, and the board and stone themes. The window words these pages name (menu items,
### settings, panel titles) are the windows' own messages, looked up and passed in as arguments.

## Reading the board

# The lead of the page on reading the board.
# Room: the page's lead, wrapped to the page's width.
help-board-reading-lead = The board shows the position at the move you are on, with the engine's reading drawn over it. This page is about the board itself: the stones, the edges and the numbers.

# A heading of the page on reading the board.
# Room: a heading of the page, one line.
help-board-reading-parts-heading = What the board shows

# A term of the table of the board's parts.
# Room: the term column of a table, one short line.
help-board-reading-stones = Stones

# The stones, in the table of the board's parts.
# Room: a table row's text, wrapped in the table's second column.
help-board-reading-stones-text = Black and white, each with a soft shadow. How they look is a stone theme of your choice.

# A term of the table of the board's parts.
# Room: the term column of a table, one short line.
help-board-reading-last = Last move

# The last-move mark and the pass notice, in the table of the board's parts.
# Room: a table row's text, wrapped in the table's second column.
help-board-reading-last-text = A mark on the stone just played, by default a ring in the other color; the other marks are under Board and stone themes. After a pass, which leaves no stone, the middle of the board says who passed; a click on those words puts them away and frees the board under them. There is no separate mark for a ko.

# A term of the table of the board's parts.
# Room: the term column of a table, one short line.
help-board-reading-stars = Star points

# The star points, in the table of the board's parts.
# Room: a table row's text, wrapped in the table's second column.
help-board-reading-stars-text = The dots on a 19×19, 13×13 or 9×9 board. Boards of other sizes have none.

# The Coordinates layer, in the table of the board's parts.
# Room: a table row's text, wrapped in the table's second column.
help-board-reading-coordinates-text = Letters and numbers along all four edges, on by default. The board shrinks a little to make room for them.

# The Move Numbers layer, in the table of the board's parts.
# Room: a table row's text, wrapped in the table's second column.
help-board-reading-numbers-text = Each stone shows the number of the move that placed it, in white on black stones and in black on white ones. Off by default. The command's key, where you have one, steps from no numbers to the last few moves only, then to all of them. The Move numbers slider of the board's right-click menu sets the same choice and how many the last few are, 10 at first. Stones placed as setup have no number.

# The board's margin, in the table of the board's parts.
# Room: a table row's text, wrapped in the table's second column.
help-board-reading-margin-text = Empty space around the board, set in the Theme submenu of the board's right-click menu: from none, where the board fills its area, to a quarter of the area on each side.

# A heading of the page on reading the board.
# Room: a heading of the page, one line.
help-board-reading-styles-heading = Coordinate styles

# The paragraph over the table of coordinate styles.
# $setting: the Coordinates setting's place in Settings.
# Room: a paragraph, wrapped to the page's width.
help-board-reading-styles = { $setting } chooses how points are written: on the board's edges, and in every panel that names a point. Try each one in the example above.

# The language's own coordinate style, in the table of styles.
# Room: a table row's text, wrapped in the table's second column.
help-board-reading-style-default = The style that players of the interface language expect: numbers and kanji in Japanese, rows from the top in Korean, rows from the bottom in every other language.

# The style with rows from the bottom, in the table of styles.
# Room: a table row's text, wrapped in the table's second column.
help-board-reading-style-gtp = Letters from the left, without I, and rows counted from the bottom, as most Western programs and servers write them.

# The style with rows from the top, in the table of styles.
# Room: a table row's text, wrapped in the table's second column.
help-board-reading-style-from-top = Letters from the left, with I, and rows counted from the top.

# The style with numbers and kanji, in the table of styles.
# Room: a table row's text, wrapped in the table's second column.
help-board-reading-style-kanji = Numbers from the left, and rows counted from the top in kanji numerals, as Japanese books print them.

# The paragraph under the table of coordinate styles.
# Room: a paragraph, wrapped to the page's width.
help-board-reading-styles-files = The style changes only what you see. Saved and copied games keep the SGF format's own coordinates.

# A heading of the page on reading the board.
# Room: a heading of the page, one line.
help-board-reading-moving-heading = Moving through the game from the board

# A list item: the wheel over the board.
# Room: a list item, wrapped.
help-board-reading-wheel = Turn the mouse wheel over the board to step through the game, one move a notch: down goes forward, up goes back.

# A list item: going to a stone's move by a click.
# $key: the Shift key, whatever your shortcuts.
# Room: a list item, wrapped.
help-board-reading-shift = With the Play tool, hold { $key } and click a stone to go to the move that placed it.

# A list item: going to a stone's move from the menu.
# $item: the name of the menu item that goes to a stone's move.
# Room: a list item, wrapped.
help-board-reading-go-to = Or right-click the stone and choose { $item } from the menu.

# The tip at the foot of the page on reading the board.
# Room: a tip or warning box, wrapped.
help-board-reading-per-board = Each board keeps its own layers, so with two boards open one can show coordinates and move numbers while the other does not. A key acts on the board the pointer was last over, or on the first board if the pointer was last over another panel.

## Candidate moves

# The lead of the page on candidate moves.
# Room: the page's lead, wrapped to the page's width.
help-board-candidates-lead = The colored circles on empty points are the engine's candidates: the moves it considered for whoever is to play, each colored by what it would cost.

# A heading of the page on candidate moves.
# Room: a heading of the page, one line.
help-board-candidates-marker-heading = Reading a marker

# A term of the table of a marker's parts, beside a swatch of the first choice's blue.
# Room: the term column of a table, one short line.
help-board-candidates-best = Blue

# The engine's first choice, in the table of a marker's parts.
# Room: a table row's text, wrapped in the table's second column.
help-board-candidates-best-text = The engine's first choice. It always has a full marker, however few visits it has.

# A term of the table of a marker's parts.
# Room: the term column of a table, one short line.
help-board-candidates-class = Other colors

# The class colors, in the table of a marker's parts.
# Room: a table row's text, wrapped in the table's second column.
help-board-candidates-class-text = Every other candidate is in the color of its mistake class: the points it would lose against the position's evaluation. The legend under the example shows your classes and colors.

# A term of the table of a marker's parts.
# Room: the term column of a table, one short line.
help-board-candidates-lines = Figures

# The marker's two figures, in the table of a marker's parts.
# Room: a table row's text, wrapped in the table's second column.
help-board-candidates-lines-text = Two figures by default. The top one is the change in the player's score if they play there, such as -1.5 for a point and a half worse. The lower one is how many visits the engine spent on the move, 1.5k meaning 1,500. More visits mean a more reliable figure.

# A term of the table of a marker's parts.
# Room: the term column of a table, one short line.
help-board-candidates-low = Small gray dot

# A candidate with too few visits, in the table of a marker's parts.
# $setting: the Low-visit cutoff setting's place in Settings.
# Room: a table row's text, wrapped in the table's second column.
help-board-candidates-low-text = A candidate with fewer visits than { $setting } (10 by default) has had too little reading to be relied on, so it has no color and no figures. The dot darkens as its visits grow.

# A term of the table of a marker's parts.
# Room: the term column of a table, one short line.
help-board-candidates-faint = Faint circle

# How solid a marker's circle is, in the table of a marker's parts.
# $setting: the Faintest candidate setting's place in Settings.
# Room: a table row's text, wrapped in the table's second column.
help-board-candidates-faint-text = A marker's circle grows more solid with its visits and is solid from the average of the markers on the board up. { $setting } sets how faint a circle with no visits is, 30% by default. The figures stay solid.

# A term of the table of a marker's parts.
# Room: the term column of a table, one short line.
help-board-candidates-next = Thick ring and triangle

# The game's next move, in the table of a marker's parts.
# $item: the name of the board menu's checkbox that highlights the next move.
# Room: a table row's text, wrapped in the table's second column.
help-board-candidates-next-text = The move the game went on to play here, ringed in the color of its stone, with a triangle in place of the lower figure. If that move was not a candidate, the ring and triangle stand alone on its point. { $item } in the board's right-click menu turns this off.

# A term of the table of a marker's parts.
# Room: the term column of a table, one short line.
help-board-candidates-halo = Colored ring

# The rings of a fresh result, in the table of a marker's parts.
# $setting: the Result halos setting's place in Settings.
# Room: a table row's text, wrapped in the table's second column.
help-board-candidates-halo-text = While the engine is reading the position, the candidates that its latest result added visits to are ringed, more strongly the more visits they gained. The rings clear when the search ends. { $setting } turns them off.

# The paragraph under the table of a marker's parts.
# Room: a paragraph, wrapped to the page's width.
help-board-candidates-colors = The blue stands apart from the class colors: it answers what the engine would play, while the colors answer what the move would cost. A candidate in the best class's color can still be slightly behind the blue one.

# A heading of the page on candidate moves.
# Room: a heading of the page, one line.
help-board-candidates-text-heading = Choosing the figures

# The paragraph on the figures a marker shows.
# $menu: the name of the submenu that chooses the figures.
# Room: a paragraph, wrapped to the page's width.
help-board-candidates-text = Right-click the board and open { $menu } to choose what each marker shows. There are three lines through the middle and four corners just outside the circle, and each can hold any of the figures below, or nothing. The choice applies to every board. Try the slots in the example: it keeps its own choice and leaves yours alone.

# The Score delta figure, in the table of a marker's figures.
# Room: a table row's text, wrapped in the table's second column.
help-board-field-score-delta = The change in the player's score if they play here, against the position's evaluation. The default top line.

# The Win rate delta figure, in the table of a marker's figures.
# Room: a table row's text, wrapped in the table's second column.
help-board-field-winrate-delta = The same change in win rate, such as -4.2%.

# The Score figure, in the table of a marker's figures.
# Room: a table row's text, wrapped in the table's second column.
help-board-field-score = The player's score lead after the move.

# The Win rate figure, in the table of a marker's figures.
# Room: a table row's text, wrapped in the table's second column.
help-board-field-winrate = The player's win rate after the move.

# The Visits figure, in the table of a marker's figures.
# Room: a table row's text, wrapped in the table's second column.
help-board-field-visits = The visits the engine spent on the move. The default second line.

# The Visit % figure, in the table of a marker's figures.
# Room: a table row's text, wrapped in the table's second column.
help-board-field-visit-share = The move's share of all the candidates' visits.

# The Score vs best figure, in the table of a marker's figures.
# Room: a table row's text, wrapped in the table's second column.
help-board-field-behind-best = The move's score against the best candidate shown, which itself reads +0.0. A move a point and a half worse reads -1.5, as Score delta reads a loss.

# The Policy prior figure, in the table of a marker's figures.
# Room: a table row's text, wrapped in the table's second column.
help-board-field-prior = How strongly the model's first instinct favors the move, before any reading.

# The engine rank figure from R1, in the table of a marker's figures.
# Room: a table row's text, wrapped in the table's second column.
help-board-field-rank = The engine's own ranking, R1 for its first choice. A move outside the engine's list shows a dash.

# The engine rank figure from 0, in the table of a marker's figures.
# Room: a table row's text, wrapped in the table's second column.
help-board-field-order = The same ranking counted from 0.

# A heading of the page on candidate moves.
# Room: a heading of the page, one line.
help-board-candidates-using-heading = Using the candidates

# A list item: clicking a candidate.
# Room: a list item, wrapped.
help-board-candidates-click = With the Play tool, a click on a candidate plays it: if the game already has that move the board goes to it, otherwise it becomes a new variation.

# A list item: previewing a candidate's line.
# $item: the name of the menu checkbox that turns the preview on.
# Room: a list item, wrapped.
help-board-candidates-preview = With { $item } ticked in the board's right-click menu, resting the pointer on a candidate plays its line out on the board.

# A list item: how many candidates are drawn.
# $setting: the Candidates shown setting's place in Settings.
# Room: a list item, wrapped.
help-board-candidates-shown = { $setting } limits how many candidates are drawn; 0, the default, sets no limit. The board's right-click menu has the same limit and two more, on by default: a candidate that loses more than 1.2 points, or gets less than 2% of the visits, is left off. The move played next is always marked. The Candidates panel lists the same moves that the board marks.

# A list item: marks and passes.
# Room: a list item, wrapped.
help-board-candidates-marked = A point you have marked shows your mark, not the marker. A pass has no marker; the Candidates panel lists it.

# A list item: the candidates in guess mode.
# $guess: where the Guess command is in the menus.
# Room: a list item, wrapped.
help-board-candidates-guess = While { $guess } is on, the markers stay hidden until your guess is scored. During a game against the engine they stay hidden throughout.

## Previewing a line

# The lead of the page on previewing a line.
# Room: the page's lead, wrapped to the page's width.
help-board-line-lead = Every candidate comes with the line the engine expects to follow it. You can play that line out on the board without changing the game, and add it to the game as a variation if it is worth keeping.

# A heading of the page on previewing a line.
# Room: a heading of the page, one line.
help-board-line-step-heading = Showing a line

# A step: turning the preview on.
# $item: the name of the menu checkbox.
# Room: a numbered step, wrapped.
help-board-line-step-tick = Tick { $item } in the board's right-click menu; it is off by default. Each board has its own, so a board left unticked keeps to its own position.

# A step: resting the pointer on a candidate.
# Room: a numbered step, wrapped.
help-board-line-step-rest = Rest the pointer on a candidate marker for a moment: its whole line is shown on the board, numbered from 1. A pointer that only passes over a marker leaves the board unchanged.

# A step: ending the preview.
# Room: a numbered step, wrapped.
help-board-line-step-leave = Move the pointer off the candidate to end the preview.

# The paragraph on what the board shows while a line is previewed.
# Room: a paragraph, wrapped to the page's width.
help-board-line-while = While a line shows, its moves are numbered from 1 and its first stone is ringed in blue. When the line is the engine's choice in a move's place (from the Moves panel's best move), the board also shades where it does better and worse than the move played, and marks the move played with a ring and the triangle that marks the game's next move. Everything about the position on the board is hidden, since none of it concerns the position the line reaches: its candidates, loss dots, variation letters, marks and drawings. A board showing ownership or dead stones shows those of the position the line reaches, once the engine has read it. A line that would turn illegal stops at the last legal move. While guess mode or a game against the engine hides the engine's moves, no line is previewed.

# A heading of the page on previewing a line.
# Room: a heading of the page, one line.
help-board-line-add-heading = Keeping a line

# The paragraph over the two ways of keeping a line.
# Room: a paragraph, wrapped to the page's width.
help-board-line-add = To keep a candidate's line, add it to the game as a variation:

# A list item: keeping a line by a middle click.
# Room: a list item, wrapped.
help-board-line-add-middle = Middle-click the candidate.

# A list item: keeping a line from the menu.
# $item: the menu item, as it reads for a candidate on a sample point.
# Room: a list item, wrapped.
help-board-line-add-menu = Or right-click it and choose { $item }.

# The paragraph on what keeping a line does.
# Room: a paragraph, wrapped to the page's width.
help-board-line-add-after = The whole line is added from the move on the board, reusing any moves the game already has, and the board goes to its end. Each move is its own step for Undo.

# A heading of the page on previewing a line.
# Room: a heading of the page, one line.
help-board-line-elsewhere-heading = Previews from other panels

# The Candidates panel's preview, in the table of previews from other panels.
# $option: the name of the panel's menu checkbox that turns it off.
# Room: a table row's text, wrapped in the table's second column.
help-board-line-from-candidates = Resting the pointer on a row draws that candidate alone on the boards, the others left off. A click keeps it there until the next click or move, and a double-click plays the move. { $option } in the panel's right-click menu turns this off.

# The Moves panel's preview, in the table of previews from other panels.
# $best: the name of the Moves panel's column of the engine's choice.
# Room: a table row's text, wrapped in the table's second column.
help-board-line-from-moves = Resting the pointer on a move's { $best } column shows the engine's choice in place of the move played, on every board, with where it does better and worse. Clicking it goes to the engine's choice, as a variation.

# A term of the table of previews from other panels: the four Foresight panels (Nodes, Graph, Ring and Board) together.
# Room: the term column of a table, one short line.
help-board-line-graphs = Foresight panels

# The Foresight panels' preview, in the table of previews from other panels.
# Room: a table row's text, wrapped in the table's second column.
help-board-line-from-graph = Resting the pointer on a move plays its line on every board, each stone ringed in its level's color. Clicking adds the line as a variation.

# The tip at the foot of the page on previewing a line.
# Room: a tip or warning box, wrapped.
help-board-line-tip = A line further out is less reliable: the engine read its first moves most, and its later ones only briefly.

## Ownership and dead stones

# The lead of the page on ownership and dead stones.
# Room: the page's lead, wrapped to the page's width.
help-board-ownership-lead = The ownership layer shades each point, stone or empty, by whose the engine expects it to be at the end, and the dead-stones layer crosses out the stones that it expects to be captured.

# A heading of the page on ownership.
# Room: a heading of the page, one line.
help-board-ownership-shading-heading = Ownership

# The paragraph on turning the ownership shading on.
# $has_key: yes when you have a key for the command, else no.
# $key: the command's key; used on the yes branch only.
# Room: a paragraph, wrapped to the page's width.
help-board-ownership-shading = { $has_key ->
    [yes] Press { $key }, or use the button over the board, to shade the board.
   *[no] Use the button over the board, or the checkbox in its right-click menu, to shade the board.
} A point the engine gives to Black is shaded dark, one it gives to White light, and the more certain the engine is, the stronger the shade; points it cannot decide stay clear. Slide the example to move 20 and watch the upper-right corner change hands.

# The Ownership shown above setting, in the table of ownership settings.
# $setting: the setting's place in Settings.
# Room: a table row's text, wrapped in the table's second column.
help-board-ownership-shown-text = How far from undecided a point must be before it is shaded at all: 0.12 by default, on a scale from 0 to 1. Found at { $setting }.

# The Ownership strength setting, in the table of ownership settings.
# Room: a table row's text, wrapped in the table's second column.
help-board-ownership-strength-text = How strong the shade of a point the engine is sure of is, from 0 (none) to 255 (solid); 130 by default, so that the grid shows through.

# A heading of the page on ownership.
# Room: a heading of the page, one line.
help-board-ownership-dead-heading = Dead stones

# The paragraph on turning the dead-stone crosses on.
# $has_key: yes when you have a key for the command, else no.
# $key: the command's key; used on the yes branch only.
# Room: a paragraph, wrapped to the page's width.
help-board-ownership-dead = { $has_key ->
    [yes] Press { $key }, or use the button at the board's upper right, to cross out every stone the engine thinks is dead.
   *[no] Use the button at the board's upper right, or the checkbox in its right-click menu, to cross out every stone the engine thinks is dead.
}

# A list item: when a stone is crossed.
# Room: a list item, wrapped.
help-board-ownership-dead-rule = A stone is crossed when the engine gives its point to the other color by more than 0.55.

# A list item: the visits needed first.
# Room: a list item, wrapped.
help-board-ownership-dead-visits = Nothing is crossed until the engine has read the position with at least 40 visits: early readings swing too much.

# A list item: when a cross goes away.
# Room: a list item, wrapped.
help-board-ownership-dead-steady = A crossed stone stays crossed until the engine gives its point back below 0.40, so a fight still being read does not flicker.

# The warning of the page on ownership.
# Room: a tip or warning box, wrapped.
help-board-ownership-dead-guess = The crosses are the engine's opinion, not a count, and change nothing in the game. To count the game, mark the dead stones with the Count tool.

## Policy

# The lead of the page on the policy.
# Room: the page's lead, wrapped to the page's width.
help-board-policy-lead = The policy layer shows the model's first instinct: where it looks before any reading, as blue squares that grow with its interest.

# The paragraph on turning the policy layer on.
# $has_key: yes when you have a key for the command, else no.
# $key: the command's key; used on the yes branch only.
# Room: a paragraph, wrapped to the page's width.
help-board-policy-what = { $has_key ->
    [yes] Press { $key }, or use the button over the board, to show it.
   *[no] Use the button over the board, or the checkbox in its right-click menu, to show it.
} The candidates are the result of the engine's reading, and the policy is where that reading started. Switch the candidates on in the example to see both at once.

# A list item: the sizes of the squares.
# Room: a list item, wrapped.
help-board-policy-size = The largest, darkest square is the model's favorite. Every other square is sized against it, so a board with one obvious move shows one big square and faint dots.

# A list item: what is not drawn.
# Room: a list item, wrapped.
help-board-policy-small = Points the model gives less than 0.1% draw nothing, and a pass is never shown.

# A list item: the policy in guess mode.
# $guess: where the Guess command is in the menus.
# Room: a list item, wrapped.
help-board-policy-guess = While { $guess } is on, the layer stays hidden until your guess is scored. During a game against the engine it stays hidden throughout.

# A heading of the page on the policy.
# Room: a heading of the page, one line.
help-board-policy-use-heading = What it tells you

# The paragraph on reading the policy.
# Room: a paragraph, wrapped to the page's width.
help-board-policy-use = A move the engine plays but the policy barely shows is a move that needed reading to find: a tesuji, or a quiet move that a strong player would also miss at first glance. A move with a big square that the engine rejects is a natural-looking mistake.

# The warning of the page on the policy: the Move tool's R key.
# $key: the R key, whatever your shortcuts.
# $tool: the Move tool's name.
# Room: a tip or warning box, wrapped.
help-board-policy-region = With { $tool } in hand and a region drawn, { $key } turns the selected stones. If { $key } is your key for Policy, it does not switch the layer then.

## Loss dots

# The lead of the page on loss dots.
# Room: the page's lead, wrapped to the page's width.
help-board-dots-lead = Loss dots mark every move on the board with how it fared: a dot on each stone, colored by its mistake class and sized by how much it lost.

# The paragraph on turning the loss dots on.
# $has_key: yes when you have a key for the command, else no.
# $key: the command's key; used on the yes branch only.
# Room: a paragraph, wrapped to the page's width.
help-board-dots-what = { $has_key ->
    [yes] Press { $key }, or use the button over the board, to show them.
   *[no] Use the button over the board, or the checkbox in its right-click menu, to show them.
} The whole game's story is then on one board: the big red and orange dots are where it turned.

# A term of the table of what a dot tells.
# Room: the term column of a table, one short line.
help-board-dots-color = Color

# A dot's color, in the table of what a dot tells.
# Room: a table row's text, wrapped in the table's second column.
help-board-dots-color-text = The move's mistake class, in your class colors, as in the legend under the example.

# A term of the table of what a dot tells.
# Room: the term column of a table, one short line.
help-board-dots-size = Size

# A dot's size, in the table of what a dot tells.
# Room: a table row's text, wrapped in the table's second column.
help-board-dots-size-text = A dot grows with the points the move lost once the reply to it is counted, and reaches full size at the worst class's threshold. The move on the board, with no reply yet, goes by its own loss. A good move is a small dot.

# A term of the table of what a dot tells.
# Room: the term column of a table, one short line.
help-board-dots-none = No dot

# A stone without a dot, in the table of what a dot tells.
# Room: a table row's text, wrapped in the table's second column.
help-board-dots-none-text = The move has not been analyzed yet, or was placed as setup rather than played.

# The tip of the page on loss dots.
# Room: a tip or warning box, wrapped.
help-board-dots-tip = Turn on move numbers with the dots to read which move each one belongs to.

## Variation letters

# The lead of the page on variation letters.
# Room: the page's lead, wrapped to the page's width.
help-board-letters-lead = When the game branches at the move on the board, each branch's next move is marked on the board with a letter, and a click follows it.

# The paragraph on turning the letters on and off.
# $has_key: yes when you have a key for the command, else no.
# $key: the command's key; used on the yes branch only.
# Room: a paragraph, wrapped to the page's width.
help-board-letters-what = { $has_key ->
    [yes] Press { $key }, or use the checkbox in the board's right-click menu, to show or hide them.
   *[no] Use the checkbox in the board's right-click menu to show or hide them.
} They are on by default.

# A list item: how branches are lettered.
# Room: a list item, wrapped.
help-board-letters-order = Branches are lettered A, B, C… in the order the game tree holds them. A pass has no point and takes no letter. The main line's own next move has no letter: with the next move highlighted it has its ring and triangle, otherwise a faint stone of its own.

# A list item: the stone under a letter.
# Room: a list item, wrapped.
help-board-letters-colors = Each letter sits on a faint stone of the color that would play it.

# A list item: a letter on a candidate.
# Room: a list item, wrapped.
help-board-letters-marker = On a candidate marker, the letter replaces the marker's lower figures.

# A list item: when letters give way.
# Room: a list item, wrapped.
help-board-letters-hidden = A point you have marked keeps your mark, and the letters are hidden while a line is previewed.

# The paragraph on following a branch.
# Room: a paragraph, wrapped to the page's width.
help-board-letters-follow = With the Play tool, clicking a letter goes into that branch. Nothing is added to the game, since the move is already there. Next Variation and Previous Variation switch between the branches once the board is on one.

## Board buttons and menu

# The lead of the page on the board's buttons and menu.
# Room: the page's lead, wrapped to the page's width.
help-board-menu-lead = Each board carries its own layer buttons in a corner and its own right-click menu. What they set belongs to that board alone, except where the list below says it applies to every board.

# A heading of the page on the board's buttons and menu.
# Room: a heading of the page, one line.
help-board-menu-buttons-heading = The board buttons

# The paragraph on the board's floating buttons.
# Room: a paragraph, wrapped to the page's width.
help-board-menu-buttons = Five buttons float in the board's upper right corner: in a column when the area is wider than it is tall, and in a row otherwise. A lit button's layer is on. They are faint until the pointer is over them, and where the board would run under them, it moves aside. Try them on the example.

# The Candidates button, in the table of the board's buttons.
# Room: a table row's text, wrapped in the table's second column.
help-board-menu-candidates = The engine's candidate moves.

# The Ownership button, in the table of the board's buttons.
# Room: a table row's text, wrapped in the table's second column.
help-board-menu-ownership = Shading for whose each point will be.

# The Policy button, in the table of the board's buttons.
# Room: a table row's text, wrapped in the table's second column.
help-board-menu-policy = The model's first instinct, as blue squares.

# The Loss Dots button, in the table of the board's buttons.
# Room: a table row's text, wrapped in the table's second column.
help-board-menu-eval-dots = A dot on every move, colored by its class.

# The Engine's Dead Stones button, in the table of the board's buttons.
# Room: a table row's text, wrapped in the table's second column.
help-board-menu-death-marks = A cross on every stone the engine thinks is dead.

# The paragraph on hiding the board's buttons.
# $item: the name of the menu checkbox.
# Room: a paragraph, wrapped to the page's width.
help-board-menu-buttons-hide = To hide the buttons, untick { $item } in the board's right-click menu.

# A heading of the page on the board's buttons and menu.
# Room: a heading of the page, one line.
help-board-menu-menu-heading = The right-click menu

# The paragraph over the table of the board menu's items.
# Room: a paragraph, wrapped to the page's width.
help-board-menu-menu = Right-click the board for its menu. What its first items offer depends on what is under the pointer.

# The Add Variation item, in the table of the board menu's items.
# Room: a table row's text, wrapped in the table's second column.
help-board-menu-add-text = On a candidate marker the item names the move and adds its whole line to the game as a variation; elsewhere it is grayed out.

# A term of the table of the board menu's items: the item that goes to a stone's move, without the move's number and point the menu row goes on to give.
# Room: the term column of a table, one short line.
help-board-menu-go-to = Go to Move

# The Go to Move item, in the table of the board menu's items.
# Room: a table row's text, wrapped in the table's second column.
help-board-menu-go-to-text = On a stone placed by a move, it goes to that move.

# The Candidate Text submenu, in the table of the board menu's items.
# Room: a table row's text, wrapped in the table's second column.
help-board-menu-candidate-text-text = What each slot of a candidate marker shows. This one choice applies to every board.

# The Candidates shown slider, in the table of the board menu's items.
# Room: a table row's text, wrapped in the table's second column.
help-board-menu-candidate-count-text = How many candidates every board marks, best first: 1 to 20, or ∞ for all of them, which is the default. The move played next is marked even where this would leave it off.

# The Candidate threshold slider, in the table of the board menu's items.
# Room: a table row's text, wrapped in the table's second column.
help-board-menu-candidate-threshold-text = The most points a candidate may lose against the position's evaluation and still be marked on every board: 0 to 10, or ∞ for no limit. The default is 1.2, so a board marks the moves worth playing. The move played next is marked even where this would leave it off.

# The Minimum visits slider, in the table of the board menu's items.
# Room: a table row's text, wrapped in the table's second column.
help-board-menu-candidate-min-visits-text = The smallest share of the engine's visits in the position that a candidate must get to be marked on every board: from 0%, which marks them all, to 20%. The default is 2%. The move played next is marked even where this would leave it off.

# The Move numbers slider, in the table of the board menu's items.
# Room: a table row's text, wrapped in the table's second column.
help-board-menu-numbers-text = How many of the last moves carry their number on this board: 0 for none, 1 to 30, or ∞ for every move.

# A term of the table of the board menu's items: the group of layer checkboxes.
# Room: the term column of a table, one short line.
help-board-menu-layers = Layers

# The layer checkboxes, in the table of the board menu's items.
# Room: a table row's text, wrapped in the table's second column.
help-board-menu-layers-text = The checkboxes Candidates, Ownership, Policy, Loss Dots, Engine's Dead Stones, Coordinates and Variation Letters, each ticked while its layer shows on this board. Candidates, Coordinates and Variation Letters start on. While the Count tool is in hand the board shows the count and leaves all of them off but Coordinates.

# The Show Playout on Hover checkbox, in the table of the board menu's items.
# Room: a table row's text, wrapped in the table's second column.
help-board-menu-preview-text = Shows a candidate's whole line while the pointer rests on it. Off by default.

# The Highlight Next Move checkbox, in the table of the board menu's items.
# Room: a table row's text, wrapped in the table's second column.
help-board-menu-next-text = Rings the move the game played next. On by default.

# The Show Board Buttons checkbox, in the table of the board menu's items.
# Room: a table row's text, wrapped in the table's second column.
help-board-menu-show-buttons-text = Shows the five layer buttons in the board's corner.

# The Orientation submenu, in the table of the board menu's items.
# Room: a table row's text, wrapped in the table's second column.
help-board-menu-orientation-text = Turns this board a quarter turn or mirrors it, on screen alone. The game is not changed.

# The Panel submenu, in the table of the board menu's items.
# Room: a table row's text, wrapped in the table's second column.
help-board-menu-panel-text = Shows another panel in this area in place of the board. While the pointer rests on a choice, the area shows that panel.

# The Theme submenu, in the table of the board menu's items.
# Room: a table row's text, wrapped in the table's second column.
help-board-menu-theme-text = The area's background, the board's and stones' look, and the board's margin.

# The Margin slider, in the table of the board menu's items.
# Room: a table row's text, wrapped in the table's second column.
help-board-menu-margin-text = In the Theme submenu: empty space around the board, up to a quarter of the area on each side.

# The Area submenu, in the table of the board menu's items.
# Room: a table row's text, wrapped in the table's second column.
help-board-menu-area-text = Split, move, maximize, duplicate into a new window, fix the size of or close the area. Focus Mode gives the board the whole window.

# The Help on This Panel item, in the table of the board menu's items.
# Room: a table row's text, wrapped in the table's second column.
help-board-menu-help-text = Opens this help at the board's page.

# A heading of the page on the board's buttons and menu.
# Room: a heading of the page, one line.
help-board-menu-keys-heading = Layer keys

# The paragraph over the table of layer keys.
# Room: a paragraph, wrapped to the page's width.
help-board-menu-keys = The table shows each layer's key where you have one. A key acts on the board the pointer was last over, or on the first board if the pointer was last over another panel.

# A heading of the page on the board's buttons and menu.
# Room: a heading of the page, one line.
help-board-menu-orientation-heading = Turning the view

# The paragraph on turning a board's view.
# Room: a paragraph, wrapped to the page's width.
help-board-menu-orientation = To see the board from the other side, or to match a printed diagram, turn the view rather than the stones. Each board keeps its own view. The coordinates keep their names, so D4 is still D4 wherever it is drawn, and a click lands on the point drawn under it. The commands are in the Orientation submenu of the board's own menu and, by their keys, act on the board the pointer was last over. The stones themselves are changed with the stone buttons on the Tools panel.

# The tip of the page on the board's buttons and menu.
# Room: a tip or warning box, wrapped.
help-board-menu-tip = To compare two views, split the board's area and give each board its own layers: ownership on one, candidates on the other.

## Board and stone themes

# The lead of the page on board and stone themes.
# Room: the page's lead, wrapped to the page's width.
help-board-themes-lead = The board's wood and the stones each have a theme. Overlays and mistake colors keep their own colors on every theme.

# A heading of the page on board and stone themes.
# Room: a heading of the page, one line.
help-board-themes-choose-heading = Choosing a theme

# A step: opening the theme lists.
# $theme: the Theme submenu's name.
# $board: the Board list's name.
# $stones: the Stones list's name.
# Room: a numbered step, wrapped.
help-board-themes-step-menu = Right-click the board and open { $theme }, then { $board } or { $stones }.

# A step: trying a theme.
# Room: a numbered step, wrapped.
help-board-themes-step-hover = Rest the pointer on a theme: the board shows it at once, before you choose.

# A step: keeping a theme.
# Room: a numbered step, wrapped.
help-board-themes-step-click = Click it to keep it. It applies to every board.

# The paragraph on the same lists in Settings.
# $setting: the Board setting's place in Settings.
# Room: a paragraph, wrapped to the page's width.
help-board-themes-settings = The same lists are at { $setting } and the Stones row below it. Your current choice is outlined in the examples.

# A heading of the page on board and stone themes.
# Room: a heading of the page, one line.
help-board-themes-boards-heading = Boards

# The Kaya board, in the table of board themes.
# Room: a table row's text, wrapped in the table's second column.
help-board-themes-kaya = Warm yellow wood, the default.

# The Light wood board, in the table of board themes.
# Room: a table row's text, wrapped in the table's second column.
help-board-themes-light-wood = Pale wood.

# The Walnut board, in the table of board themes.
# Room: a table row's text, wrapped in the table's second column.
help-board-themes-walnut = Dark brown wood, with dark lines and light coordinates.

# The Slate board, in the table of board themes.
# Room: a table row's text, wrapped in the table's second column.
help-board-themes-slate = Blue-gray stone.

# The Paper board, in the table of board themes.
# Room: a table row's text, wrapped in the table's second column.
help-board-themes-paper = Off-white, like a printed diagram.

# The Night board, in the table of board themes.
# Room: a table row's text, wrapped in the table's second column.
help-board-themes-night = Near black with pale lines, for a dark room.

# A heading of the page on board and stone themes.
# Room: a heading of the page, one line.
help-board-themes-images-heading = Images

# The paragraph on a picture in place of the wood.
# $choose: the name of the item that picks a picture file.
# Room: a paragraph, wrapped to the page's width.
help-board-themes-images = Below the themes, { $choose } in the Board list puts a picture of your own on the board in place of the wood. A theme and a picture are one choice: picking one removes the other.

# The Tile box, in the table of picture options.
# Room: a table row's text, wrapped in the table's second column.
help-board-themes-tile-text = Repeats the image at its own size rather than stretching one copy over the board.

# The Opacity slider, in the table of picture options.
# Room: a table row's text, wrapped in the table's second column.
help-board-themes-opacity-text = How much of the panel under the board the wood or picture covers. Found in the Board list of the board's menu.

# A heading of the page on board and stone themes.
# Room: a heading of the page, one line.
help-board-themes-stones-heading = Stones

# The Flat stones, in the table of stone themes.
# Room: a table row's text, wrapped in the table's second column.
help-board-themes-flat = Flat discs with a dark rim.

# The Worn stones, in the table of stone themes.
# Room: a table row's text, wrapped in the table's second column.
help-board-themes-worn = Rounded stones lit from the upper left, their polish worn soft: a broad gloss on black, a faint sheen on white. The default.

# The Glossy stones, in the table of stone themes.
# Room: a table row's text, wrapped in the table's second column.
help-board-themes-glossy = Polished stones: two lights reflected sharp in each, and the board faintly at the rim of a black one.

# The Night stones, in the table of stone themes.
# Room: a table row's text, wrapped in the table's second column.
help-board-themes-night-stones = Near-black stones and dim gray ones, easy on the eye in a dark room or over a long review.

# A heading of the page on board and stone themes.
# Room: a heading of the page, one line.
help-board-themes-last-move-heading = Last move

# The paragraph on the last-move mark.
# $stones: the board menu's Stones submenu.
# $setting: the Theme tab's Last move row, as a place in Settings.
# Room: a paragraph, wrapped to the page's width.
help-board-themes-last-move = The stone the last move placed carries a mark, chosen at the foot of the board's { $stones } menu or at { $setting }.

# The Ring mark, in the table of last-move marks.
# Room: a table row's text, wrapped in the table's second column.
help-board-themes-last-move-ring = A ring inside the stone, in the opposite color. The default.

# The Corner flag mark, in the table of last-move marks.
# Room: a table row's text, wrapped in the table's second column.
help-board-themes-last-move-corner-flag = A small triangle in the stone's upper-left corner, leaving its middle clear: blue on a white stone, red on a black one.

# The Move number mark, in the table of last-move marks.
# Room: a table row's text, wrapped in the table's second column.
help-board-themes-last-move-number = The move's number on the stone. With move numbers on, the stone already carries it and nothing more is drawn.

# The None mark, in the table of last-move marks.
# Room: a table row's text, wrapped in the table's second column.
help-board-themes-last-move-none = No mark.

# The tip of the page on board and stone themes.
# Room: a tip or warning box, wrapped.
help-board-themes-tip = The window's own colors and the panels' backgrounds are separate themes: see Themes and backgrounds.

## The board chapter's figures: the readout, buttons and step captions of its animations and
## the labels of the candidate marker's anatomy.

# The readout in the corner of the wheel animation: the move the board shows.
# Room: a small label over the board.
help-board-fig-move-number = Move { $move }

# The button under the candidate-text slots of the figure; it puts the figure's own slots back.
# Room: a button beside the figure's board.
help-board-fig-reset-text = Reset to the defaults

# A step of the wheel animation.
# Room: a caption line under the figure, wrapped.
help-board-steps-wheel = Turn the mouse wheel over the board toward you to step forward, one move a notch.

# A step of the wheel animation.
# Room: a caption line under the figure, wrapped.
help-board-steps-back = Turn it away from you to step back.

# A step of the wheel animation.
# Room: a caption line under the figure, wrapped.
help-board-steps-shift = Hold { $key } and click a stone to go to the move that placed it.

# A numbered label of the candidate marker's anatomy, in the list beside it.
# Room: a list beside the figure's board, wrapped.
help-board-anatomy-best = The engine's first choice, in blue.

# A numbered label of the candidate marker's anatomy, in the list beside it.
# Room: a list beside the figure's board, wrapped.
help-board-anatomy-figure = Its first figure: the points it loses against the position (none for the best).

# A numbered label of the candidate marker's anatomy, in the list beside it.
# Room: a list beside the figure's board, wrapped.
help-board-anatomy-visits = Its second figure: how many visits the engine gave it.

# A numbered label of the candidate marker's anatomy, in the list beside it.
# Room: a list beside the figure's board, wrapped.
help-board-anatomy-other = Another candidate, colored by the class of its loss.

# A numbered label of the candidate marker's anatomy, in the list beside it.
# Room: a list beside the figure's board, wrapped.
help-board-anatomy-next = The move the game played next: a ring and a triangle.

# A numbered label of the candidate marker's anatomy, in the list beside it.
# Room: a list beside the figure's board, wrapped.
help-board-anatomy-low = A candidate with too few visits: a small grey dot.

# A numbered label of the candidate marker's anatomy, in the list beside it.
# Room: a list beside the figure's board, wrapped.
help-board-anatomy-halo = A halo: the engine's reading of this move just changed.

# A step of the line preview animation.
# Room: a caption line under the figure, wrapped.
help-board-line-rest = Rest the pointer on a candidate: its line plays out on the board, numbered from 1.

# A step of the line preview animation.
# Room: a caption line under the figure, wrapped.
help-board-line-middle = Middle-click the candidate to keep the line as a variation.

# A step of the line preview animation.
# Room: a caption line under the figure, wrapped.
help-board-line-added = The board goes to the end of the new variation.

# A step of the variation letters animation.
# Room: a caption line under the figure, wrapped.
help-board-letters-shown = Where the game branches, each branch's next move carries a letter; the game's own next move has its ring.

# A step of the variation letters animation.
# Room: a caption line under the figure, wrapped.
help-board-letters-click = Click a letter to go into that branch.

# A step of the variation letters animation.
# Room: a caption line under the figure, wrapped.
help-board-letters-followed = The board is inside the branch; nothing was added to the game.

# A step of the variation letters animation.
# Room: a caption line under the figure, wrapped.
help-board-letters-marker-caption = On a candidate marker, the letter takes the place of the lower figures.

# A step of the board menu animation.
# Room: a caption line under the figure, wrapped.
help-board-menu-candidate = Right-click a candidate: the menu's first item adds its line as a variation.

# A step of the board menu animation.
# Room: a caption line under the figure, wrapped.
help-board-menu-layer = Tick a layer in the menu to show it on this board.

# A step of the board menu animation.
# Room: a caption line under the figure, wrapped.
help-board-menu-stone = Right-click a stone to go to the move that placed it.
