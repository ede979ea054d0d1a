### Scenes: help
### The manual's chapter Analysis: what the engine analyzes by itself, the analysis modes, analyzing
### the whole game, verifying the findings, re-analyzing and starting over, analysis regions, guess
### and play modes, and the engine status icon. The numbers the pages state are the settings'
### defaults, written here: a change of a default needs a change of these texts.

## How analysis works

# The lead of the page on how analysis works.
# Room: the page's lead, wrapped to the page's width.
help-analysis-how-lead = No engine start is needed. Once a game is open, the engine reads the position on the board deeply and every other move of the line quickly, and keeps doing so as you move through the game.

# A heading of the page on how analysis works.
# Room: a heading of the page, one line.
help-analysis-how-auto-heading = What is analyzed by itself

# A term of the table of what is analyzed by itself.
# Room: the term column of a table, one short line.
help-analysis-how-current = The position on the board

# The position on the board, in the table of what is analyzed by itself.
# $fast: the Fast visits setting's name.
# $max: the Max visits setting's name.
# Room: a table row's text, wrapped in the table's second column.
help-analysis-how-current-text = It is searched to { $fast } ahead of everything else, so that candidates appear at once. Once the quick pass over the line is done, it is searched to { $max }. The engine reports that search several times a second, so the candidates firm up as you watch.

# A term of the table of what is analyzed by itself.
# Room: the term column of a table, one short line.
help-analysis-how-line = The rest of the line

# The rest of the line, in the table of what is analyzed by itself.
# $fast: the Fast visits setting's name.
# Room: a table row's text, wrapped in the table's second column.
help-analysis-how-line-text = Every move from the start of the game to the end of the current branch gets a quick search to { $fast }, ahead of the deeper search of the position on the board. This fills the chart, the findings and the move tables within moments.

# A term of the table of what is analyzed by itself.
# Room: the term column of a table, one short line.
help-analysis-how-known = Analysis you already have

# Analysis already at hand, in the table of what is analyzed by itself.
# Room: a table row's text, wrapped in the table's second column.
help-analysis-how-known-text = A position that already has enough analysis, from earlier or from the file, is not searched again. A game saved with its analysis opens with its review in place.

# A heading of the page on how analysis works.
# Room: a heading of the page, one line.
help-analysis-how-visits-heading = Visits and budgets

# The paragraph on visits.
# Room: a paragraph, wrapped to the page's width.
help-analysis-how-visits = Effort is counted in visits: one visit reads one more position ahead. A few dozen give a rough score; a few hundred are needed before a small difference between two moves can be relied on. Three settings set how far each search goes.

# The Fast visits setting, in the table of search limits.
# Room: a table row's text, wrapped in the table's second column.
help-analysis-how-fast-text = The quick search every move of the line gets. 25 by default.

# The Max visits setting, in the table of search limits.
# Room: a table row's text, wrapped in the table's second column.
help-analysis-how-max-text = The full search: of the position on the board, of Verify Findings, and the level Analyze Whole Game raises every move to. 500 by default.

# The Max time setting, in the table of search limits.
# Room: a table row's text, wrapped in the table's second column.
help-analysis-how-time-text = A limit on each search in seconds, 8 by default. On a slow computer a search can stop here before Max visits. Analyze Deeper and Equalize Visits take neither this limit nor Max visits.

# The paragraph on where the search limits are set.
# $heading: the heading of the search limits in Settings.
# Room: a paragraph, wrapped to the page's width.
help-analysis-how-budget-where = Change them in Settings, on the Analysis tab, under { $heading }. A change applies to the next search.

# A heading of the page on how analysis works.
# Room: a heading of the page, one line.
help-analysis-how-move-heading = When you move

# A list item: the new position.
# Room: a list item, wrapped.
help-analysis-how-move-deep = The new position gets its quick search ahead of everything else, then becomes the one searched to Max visits once the quick pass is done.

# A list item: the searches left behind.
# Room: a list item, wrapped.
help-analysis-how-move-cancel = The deep search of the position you left stops, and so do searches of moves not on the new line. What they found so far is kept.

# A list item: the line moves with you.
# Room: a list item, wrapped.
help-analysis-how-move-line = Stepping into a variation moves the quick pass with you: the line is always from the start of the game to the end of the current branch.

# A list item: a running mode follows you.
# Room: a list item, wrapped.
help-analysis-how-move-mode = A running mode such as Analyze Deeper moves to the new position with you.

# A heading of the page on how analysis works.
# Room: a heading of the page, one line.
help-analysis-how-progress-heading = The progress strip

# The paragraph on the progress strip under the menu bar.
# Room: a paragraph, wrapped to the page's width.
help-analysis-how-progress = The thin strip under the menu bar fills as requested searches finish, and is empty when the engine has nothing to do. Rest the pointer on it to read how many are done. It stays full while a mode with no end, such as Analyze Deeper, runs.

# A heading of the page on how analysis works.
# Room: a heading of the page, one line.
help-analysis-how-stop-heading = Stopping

# The paragraph on the Stop command.
# $stop: the Stop command's name.
# $key: its key, or its place in the menus when it has none.
# Room: a paragraph, wrapped to the page's width.
help-analysis-how-stop = { $stop } ({ $key }) ends every search in flight and turns off any mode. The quick pass over the line starts again at your next move to another position.

# The paragraph on what Esc stops.
# $esc: the Esc key, whatever your shortcuts.
# Room: a paragraph, wrapped to the page's width.
help-analysis-how-stop-esc = { $esc } stops analysis only when nothing else takes it: first it closes an open menu or window, dismisses an error notice, puts down any tool but Play, or leaves Focus Mode.

# The tip of the page on how analysis works.
# $setting: the name of the setting that analyzes the whole line by itself.
# Room: a tip or warning box, wrapped.
help-analysis-how-tip = On a slow computer or with a very long game, turn off { $setting } in Settings, on the Analysis tab. Then only the position on the board is analyzed.

## Analysis modes

# The lead of the page on analysis modes.
# Room: the page's lead, wrapped to the page's width.
help-analysis-modes-lead = Four commands, in the Analysis menu and in the middle of the menu bar, change what the engine does with the position on the board: search it deeper, search it wider, or stop.

# The paragraph over the table of modes.
# Room: a paragraph, wrapped to the page's width.
help-analysis-modes-one = One mode runs at a time. Choosing a mode first stops whatever the engine was doing, and choosing the mode that is on turns it off. The icon of the running mode is lit.

# Analyze Deeper, in the table of modes.
# Room: a table row's text, wrapped in the table's second column.
help-analysis-modes-deeper = Keeps searching the position on the board with no visit limit. Candidates, scores and every panel update as the search grows. It follows you to another position.

# Find Alternatives, in the table of modes.
# Room: a table row's text, wrapped in the table's second column.
help-analysis-modes-alternatives = Looks for moves the engine passed over. Each pass sets aside the moves already searched well and searches the others, deeper each time. New moves join the candidates without reordering those already there. It stops by itself when no move is left.

# Equalize Visits, in the table of modes.
# Room: a table row's text, wrapped in the table's second column.
help-analysis-modes-equalize = Like Analyze Deeper, but the search is spread over all legal moves rather than the few most promising ones, so unlikely moves get a reliable score too.

# Stop, in the table of modes.
# Room: a table row's text, wrapped in the table's second column.
help-analysis-modes-stop = Ends every search in flight and turns off any mode. A guess still being judged is dropped.

# The paragraph on the whole-game command beside the modes.
# $sweep: the Analyze Whole Game command's name.
# Room: a paragraph, wrapped to the page's width.
help-analysis-modes-others = The same strip holds { $sweep }, which raises every move of the line to Max visits.

# The paragraph on when the modes are grayed.
# $back: the name of the menu bar's button that ends guessing or a game.
# Room: a paragraph, wrapped to the page's width.
help-analysis-modes-grayed = The modes need a running engine: until it is ready their icons and menu items are grayed, but a mode that is on can always be turned off. While you guess or play the engine, one button, { $back }, stands in place of these icons.

# A heading of the page on analysis modes.
# Room: a heading of the page, one line.
help-analysis-modes-keys-heading = Keys

# A heading of the page on analysis modes.
# Room: a heading of the page, one line.
help-analysis-modes-settle-heading = Stopping when the result is stable

# The paragraph on stopping when the result holds still.
# $setting: the name of the setting that stops the modes when the result is stable.
# Room: a paragraph, wrapped to the page's width.
help-analysis-modes-settle = With { $setting } on, as it is at first, Analyze Deeper and Equalize Visits end by themselves once the win rate and score of the position and of every candidate on the board hold still within 0.1% and 0.1 points for at least 5 seconds and 3,000 visits. A notice says so.

# The paragraph on the modes' hard limits.
# Room: a paragraph, wrapped to the page's width.
help-analysis-modes-settle-limits = They also stop after 10 minutes or 500,000 visits, stable or not, with a notice that the limit was reached. All these figures are on the Analysis tab of Settings; a limit of 0 means none.

# The tip of the page on analysis modes.
# $region: the Region command's name.
# $key: its key, or its place in the menus when it has none.
# Room: a tip or warning box, wrapped.
help-analysis-modes-tip = Draw a region with { $region } ({ $key }) and Analyze Deeper and Equalize Visits search only inside it: a way to read one corner deeply.

## Analyzing the whole game

# The lead of the page on analyzing the whole game.
# $sweep: the Analyze Whole Game command's name.
# Room: the page's lead, wrapped to the page's width.
help-analysis-game-lead = { $sweep } gives every move of the line the full search, so that each loss and each finding rests on the same, reliable depth.

# A step: choosing the line.
# Room: a numbered step, wrapped.
help-analysis-game-step-line = Go to any move of the line you want analyzed: the main line, or a variation.

# A step: starting the command.
# $sweep: the Analyze Whole Game command's name.
# $key: its key, or its place in the menus when it has none.
# Room: a numbered step, wrapped.
help-analysis-game-step-start = Choose { $sweep } ({ $key }), in the Analysis menu or with its icon in the middle of the menu bar.

# A step: reviewing meanwhile.
# Room: a numbered step, wrapped.
help-analysis-game-step-review = Go on reviewing while it runs. The position on the board still comes first, and the chart and the findings firm up round by round.

# A step: the end of the command.
# $verify: the Verify Findings command's name.
# Room: a numbered step, wrapped.
help-analysis-game-step-end = When every move has had Max visits, the mode ends by itself with a notice, and { $verify } runs over the findings.

# A heading of the page on analyzing the whole game.
# Room: a heading of the page, one line.
help-analysis-game-rounds-heading = Rounds, not one move at a time

# The paragraph on the rounds.
# $fast: the Fast visits setting's name.
# $max: the Max visits setting's name.
# Room: a paragraph, wrapped to the page's width.
help-analysis-game-rounds = Rather than finishing one move before the next, the whole line is raised in rounds. Each round brings every move to the same level, one step of { $fast } higher than the last, until all have { $max }. Stopped halfway, every move rests on the same depth, and the engine has many positions to work on at once.

# The paragraph on the progress strip during the command.
# Room: a paragraph, wrapped to the page's width.
help-analysis-game-progress = While it runs, the progress strip under the menu bar shows how many moves of the line have reached Max visits.

# A heading of the page on analyzing the whole game.
# Room: a heading of the page, one line.
help-analysis-game-which-heading = Which moves

# The paragraph on which moves are analyzed.
# $reanalyze: the Re-analyze Game command's name.
# Room: a paragraph, wrapped to the page's width.
help-analysis-game-which = It analyzes the line through the position on the board, from the start of the game to the end of the current branch; other variations are left out. { $reanalyze } analyzes every move of the tree instead.

# The tip of the page on analyzing the whole game.
# Room: a tip or warning box, wrapped.
help-analysis-game-tip = If every move already has Max visits, choosing it again doubles Max visits for the rest of the session and takes the whole line deeper. The doubling stops short of 10,000,000 visits, the most Max visits can be; once there, the command has nothing left to do.

## Verifying findings

# The lead of the page on verifying findings.
# $verify: the Verify Findings command's name.
# Room: the page's lead, wrapped to the page's width.
help-analysis-verify-lead = A loss found by a quick search is only a hint. { $verify } searches each finding again at the full budget, so that the list of findings can be relied on.

# A heading of the page on verifying findings.
# Room: a heading of the page, one line.
help-analysis-verify-marks-heading = Hollow and filled marks

# The paragraph on the findings' marks under the chart.
# Room: a paragraph, wrapped to the page's width.
help-analysis-verify-marks = Each finding has a mark under the chart. A hollow mark rests on fewer visits than Max visits: the quick pass found it, and a deeper search may change it. A filled mark has had the full search on both sides of the move.

# A heading of the page on verifying findings.
# Room: a heading of the page, one line.
help-analysis-verify-how-heading = Verifying

# A step: choosing the command.
# $verify: the Verify Findings command's name.
# $key: its key, or its place in the menus when it has none.
# Room: a numbered step, wrapped.
help-analysis-verify-step-choose = Choose { $verify } ({ $key }) in the Analysis menu.

# A step: the two searches of each finding.
# Room: a numbered step, wrapped.
help-analysis-verify-step-both = Each finding and the position before it are searched to Max visits. Both are needed, because what a move lost is the difference between the two.

# A step: the marks filling in.
# Room: a numbered step, wrapped.
help-analysis-verify-step-fill = The progress strip shows the searches still to finish, and each mark fills in once its two searches finish.

# A heading of the page on verifying findings.
# Room: a heading of the page, one line.
help-analysis-verify-what-heading = What it verifies

# A list item: the findings filter.
# Room: a list item, wrapped.
help-analysis-verify-what-filter = Only the findings the findings filter keeps: set it to Black's losses, and only those are verified.

# A list item: the line.
# Room: a list item, wrapped.
help-analysis-verify-what-line = Only the line through the position on the board, as the chart shows it.

# A list item: positions already searched.
# Room: a list item, wrapped.
help-analysis-verify-what-skip = Positions that already have Max visits are skipped. If every finding already has them, Max visits is doubled for the rest of the session and they are searched deeper; the doubling stops short of 10,000,000 visits, the most Max visits can be.

# A heading of the page on verifying findings.
# Room: a heading of the page, one line.
help-analysis-verify-auto-heading = Verifying by itself

# The paragraph on verifying without being asked.
# Room: a paragraph, wrapped to the page's width.
help-analysis-verify-auto = The command is seldom needed: whenever the engine runs out of work, after the quick pass or at the end of Analyze Whole Game, Tavro.AI verifies the findings by itself, with the filter on screen. It posts no notice; the marks filling in are the sign.

# The tip of the page on verifying findings.
# Room: a tip or warning box, wrapped.
help-analysis-verify-tip = A deeper search can change the findings: a move may turn out fine, or another worse, and the list follows the new figures.

## Re-analyzing and starting over

# The lead of the page on re-analyzing and starting over.
# $reanalyze: the Re-analyze Game command's name.
# $recompute: the Discard Analysis and Start Over command's name.
# Room: the page's lead, wrapped to the page's width.
help-analysis-reanalyze-lead = Two commands run the engine over a game again: { $reanalyze } searches chosen moves at a depth you choose, and { $recompute } throws every result away and starts afresh.

# A heading of the page on re-analyzing.
# Room: a heading of the page, one line.
help-analysis-reanalyze-window-heading = Re-analyze Game

# The paragraph on the Re-analyze Game window.
# $reanalyze: the Re-analyze Game command's name.
# $key: its key, or its place in the menus when it has none.
# $button: the window's button that starts the re-analysis.
# Room: a paragraph, wrapped to the page's width.
help-analysis-reanalyze-window = { $reanalyze } ({ $key }) opens a small window: say which moves to analyze and how deeply, then press { $button }. The moves are queued behind everything else, so reviewing goes on while they finish.

# The Visits per move field, in the table of the window's options.
# Room: a table row's text, wrapped in the table's second column.
help-analysis-reanalyze-visits = How deeply each move is searched. The field starts at your Max visits and can be set higher for a slower, more thorough pass. Max time still limits each search, so a deeper pass may need more of it too.

# The Only losses box, in the table of the window's options.
# Room: a table row's text, wrapped in the table's second column.
help-analysis-reanalyze-mistakes = Only the moves already classed as an inaccuracy or worse.

# The move range box, in the table of the window's options.
# Room: a table row's text, wrapped in the table's second column.
help-analysis-reanalyze-range = Only the moves numbered from the first box to the second, both included. Off, the whole game.

# The paragraph on what the re-analysis covers.
# $sweep: the Analyze Whole Game command's name.
# $stop: the Stop command's name.
# $key: Stop's key, or its place in the menus when it has none.
# Room: a paragraph, wrapped to the page's width.
help-analysis-reanalyze-tree = Unlike { $sweep }, the re-analysis covers every move in the tree, variations included. If no move matches, a notice says so. { $stop } ({ $key }) stops the moves still queued.

# A heading of the page on re-analyzing.
# Room: a heading of the page, one line.
help-analysis-reanalyze-recompute-heading = Starting over

# The paragraph on discarding the analysis.
# $recompute: where the Discard Analysis and Start Over command is in the menus.
# Room: a paragraph, wrapped to the page's width.
help-analysis-reanalyze-recompute = { $recompute } forgets every result the game has and analyzes it again with the engine and model running now: the position on the board first, then the quick pass over the line. While the game has analysis, it asks first.

# The warning of the page on re-analyzing.
# Room: a tip or warning box, wrapped.
help-analysis-reanalyze-caution = Discarding throws away all of the game's analysis, that read from the file included. It cannot be undone, and saving afterwards writes only the new results.

# A heading of the page on re-analyzing.
# Room: a heading of the page, one line.
help-analysis-reanalyze-network-heading = Analysis made with another model

# The paragraph on analysis from another model.
# $button: the notice's button that analyzes the game afresh.
# Room: a paragraph, wrapped to the page's width.
help-analysis-reanalyze-network = Each result remembers the model that produced it. Opening a file analyzed with another model than the running one shows a notice offering { $button }: figures from different models do not compare well, since what one model flags another may not. Choosing the button analyzes the game afresh; dismissing the notice leaves the file's analysis in place.

## Analysis regions

# The lead of the page on analysis regions.
# Room: the page's lead, wrapped to the page's width.
help-analysis-regions-lead = An analysis region keeps the engine to part of the board, for a close look at one corner or one fight. An exclusion does the opposite and takes part of the board out.

# A heading of the page on analysis regions.
# Room: a heading of the page, one line.
help-analysis-regions-draw-heading = Drawing a region

# A step: picking up the tool.
# $region: the Region command's name.
# $key: its key, or its place in the menus when it has none.
# Room: a numbered step, wrapped.
help-analysis-regions-step-tool = Pick up { $region } ({ $key }), from the Tools panel or the Analysis menu.

# A step: dragging a region.
# Room: a numbered step, wrapped.
help-analysis-regions-step-drag = Drag a rectangle over the points to study. The engine searches again at once, only among moves inside it, and marks its best move there in blue; the candidates found before stay as they were.

# A step: adding a rectangle or a point.
# $shift: the Shift key.
# $ctrl: the Ctrl key, or Cmd on Apple systems.
# Room: a numbered step, wrapped.
help-analysis-regions-step-add = To add another rectangle, hold { $shift } or { $ctrl } as the drag starts. A click takes a single point, and a second click on it takes it off.

# A step: removing the regions.
# $clear: the Clear Regions command's name.
# $key: its key, or its place in the menus when it has none.
# Room: a numbered step, wrapped.
help-analysis-regions-step-clear = To remove the regions, double-click the board with the tool, or choose { $clear } ({ $key }).

# The Region command, in the table of region commands.
# Room: a table row's text, wrapped in the table's second column.
help-analysis-regions-region = Keeps analysis to the rectangles you drag, drawn in blue.

# The Exclude Region command, in the table of region commands.
# Room: a table row's text, wrapped in the table's second column.
help-analysis-regions-exclude = Takes the dragged rectangles out of analysis, drawn in red. A game has regions or exclusions, never both: drawing one kind removes the other.

# The Clear Regions command, in the table of region commands.
# Room: a table row's text, wrapped in the table's second column.
help-analysis-regions-clear = Removes every region and exclusion, and analyzes the whole board again.

# A list item: drawing a region with any tool.
# $alt: the Alt key, or Option on Apple systems.
# $ctrl: the Ctrl key, or Cmd on Apple systems.
# $shift: the Shift key.
# $region: the Region command's name.
# $key: its key, or its place in the menus when it has none.
# Room: a list item, wrapped.
help-analysis-regions-alt = Hold { $alt } or { $ctrl } and drag to draw a region with any tool in hand, and { $shift } as well to add another. Some Linux desktops reserve { $alt }-drag for moving the window; there only { $ctrl } works. { $region } ({ $key }) needs no key held.

# A list item: regions belong to the game.
# Room: a list item, wrapped.
help-analysis-regions-game = Regions belong to the game, not to one position: they stay as you move, and Analyze Deeper and Equalize Visits search only inside them.

# A list item: regions and the file.
# Room: a list item, wrapped.
help-analysis-regions-file = Regions are not saved in the file, and drawing one does not change the position. Undo takes it back.

# A list item: regions stay when the tool is put down.
# Room: a list item, wrapped.
help-analysis-regions-kept = Putting the tool down leaves the regions in place. A double-click with the tool, Clear Regions or Undo removes them.

# A list item: moving a region.
# Room: a list item, wrapped.
help-analysis-regions-move = With the Region tool, dragging from inside a region moves it. The stones in it stay where they are, since the Region tools never change the position.

# A list item: a region over the whole board.
# Room: a list item, wrapped.
help-analysis-regions-whole = A region over the whole board is no region at all: drawing one clears the regions.

# A heading of the page on analysis regions.
# Room: a heading of the page, one line.
help-analysis-regions-keys-heading = Turning and flipping stones

# The paragraph over the table of region edits.
# Room: a paragraph, wrapped to the page's width.
help-analysis-regions-keys = The Move tool edits the stones inside a region: with a region drawn and the Move tool in hand, the keys of the table act on those stones, and the region moves with them.

# The rotate edit, in the table of region edits.
# $key: the R key, whatever your shortcuts.
# Room: a table row's text, wrapped in the table's second column.
help-analysis-regions-rotate = { $key }: a quarter turn clockwise.

# The horizontal flip, in the table of region edits.
# $key: the H key, whatever your shortcuts.
# Room: a table row's text, wrapped in the table's second column.
help-analysis-regions-flip-h = { $key }: mirror them left to right.

# The vertical flip, in the table of region edits.
# $key: the V key, whatever your shortcuts.
# Room: a table row's text, wrapped in the table's second column.
help-analysis-regions-flip-v = { $key }: mirror them top to bottom.

# The diagonal flip, in the table of region edits.
# $key: the D key, whatever your shortcuts.
# Room: a table row's text, wrapped in the table's second column.
help-analysis-regions-flip-d = { $key }: mirror them across the diagonal from the top-left corner, so rows become columns.

# The color swap, in the table of region edits.
# $key: the I key, whatever your shortcuts.
# Room: a table row's text, wrapped in the table's second column.
help-analysis-regions-invert = { $key }: swap black and white.

# A term of the table of region edits: taking the stones off.
# Room: the term column of a table, one short line.
help-analysis-regions-delete = Clear

# Taking the stones off, in the table of region edits.
# $delete: the Delete key.
# $backspace: the Backspace key.
# Room: a table row's text, wrapped in the table's second column.
help-analysis-regions-delete-text = { $delete } or { $backspace }: take the stones off.

# A term of the table of region edits: the clipboard keys.
# Room: the term column of a table, one short line.
help-analysis-regions-clipboard = Copy, cut and paste

# The clipboard keys, in the table of region edits.
# $copy: the copy chord, Ctrl+C or Cmd+C.
# $cut: the cut chord, Ctrl+X or Cmd+X.
# $paste: the paste chord, Ctrl+V or Cmd+V.
# Room: a table row's text, wrapped in the table's second column.
help-analysis-regions-clipboard-text = { $copy } and { $cut } copy or cut the stones; { $paste } puts copied stones down under the pointer, inside a region by which they can be dragged.

# The paragraph under the table of region edits.
# Room: a paragraph, wrapped to the page's width.
help-analysis-regions-undo = Each edit is a change to the position, undone in one step. The same five changes are buttons on the Tools panel, where they work with any tool and change the whole board while no region is drawn. To turn only the view, use the board's Orientation submenu.

# The warning of the page on analysis regions.
# Room: a tip or warning box, wrapped.
help-analysis-regions-caution = With a region drawn and the Move tool in hand, R, H, V, D and I act on the stones and not on the commands they are otherwise keys for. With the Region or Exclude Region tool in hand they keep their commands.

## Guess and play modes

# The lead of the page on guess and play modes.
# $guess: where the Guess command is in the menus.
# Room: the page's lead, wrapped to the page's width.
help-analysis-guess-lead = { $guess } turns a review into a quiz: the engine's moves stay hidden until you choose where to play, and your choice is then scored against the engine's best.

# A step: turning guess mode on.
# $guess: where the Guess command is in the menus.
# $back: the name of the menu bar's button that ends guess mode.
# Room: a numbered step, wrapped.
help-analysis-guess-step-on = Go to the position before the move to guess and choose { $guess }. The Play tool is picked up, and the engine's icons in the middle of the menu bar give way to { $back }, which ends guess mode.

# A step: what is hidden.
# Room: a numbered step, wrapped.
help-analysis-guess-step-hidden = The candidates, the policy, line previews, the next-move highlight and the evaluation under the chart are hidden, and the Candidates and Foresight panels say so. The ownership shading stays, and the Moves panel stops at the move on the board.

# A step: guessing.
# Room: a numbered step, wrapped.
help-analysis-guess-step-click = Click where you would play; the game is left unchanged. If the engine has not searched that move yet, it does so first, and the Candidates panel reads Thinking… meanwhile.

# A step: the answer.
# Room: a numbered step, wrapped.
help-analysis-guess-step-answer = The answer shows on the board and in the Candidates panel, and the analysis comes back. Going to the next position starts the next guess.

# A heading of the page on guess and play modes.
# Room: a heading of the page, one line.
help-analysis-guess-marks-heading = The answer on the board

# A term of the table of the answer's marks, beside a violet swatch.
# Room: the term column of a table, one short line.
help-analysis-guess-mark-guess = Your guess

# The guess's ring, in the table of the answer's marks.
# Room: a table row's text, wrapped in the table's second column.
help-analysis-guess-mark-guess-text = A violet ring on the chosen point, faint while the engine is still judging it. On a candidate marker it runs inside the rim, so that the figures stay readable.

# A term of the table of the answer's marks, beside a near-white swatch.
# Room: the term column of a table, one short line.
help-analysis-guess-mark-game = The game's move

# The game's move, in the table of the answer's marks.
# Room: a table row's text, wrapped in the table's second column.
help-analysis-guess-mark-game-text = The triangle on the move actually played there, drawn by the next-move layer. With that layer off, a white triangle marks it instead.

# A term of the table of the answer's marks, beside a mint swatch.
# Room: the term column of a table, one short line.
help-analysis-guess-mark-best = The engine's best

# The engine's best move, in the table of the answer's marks.
# Room: a table row's text, wrapped in the table's second column.
help-analysis-guess-mark-best-text = The preferred candidate's marker on the move the engine prefers. Where no marker stands there, a mint circle marks it instead.

# A heading of the page on guess and play modes.
# Room: a heading of the page, one line.
help-analysis-guess-score-heading = The score

# The paragraph on the score of a guess.
# Room: a paragraph, wrapped to the page's width.
help-analysis-guess-score = Over its table, the Candidates panel gives what your guess lost against the engine's best move and the class that puts it in, what the game's move lost, and the best move. A guess within 0.05 points of the best counts as finding it.

# The paragraph on the running tally.
# Room: a paragraph, wrapped to the page's width.
help-analysis-guess-tally = Under it a running tally counts your guesses, how many found the best move and what they lost on average. Leaving guess mode clears the tally.

# A tip: guessing at the findings.
# $key: the Next Finding command's key, or its place in the menus when it has none.
# Room: a tip or warning box, wrapped.
help-analysis-guess-tip-mistakes = Press { $key } to jump to the position before the next finding, then guess what should have been played there.

# A tip: moving on by itself.
# $setting: the name of the setting that advances after each answer.
# Room: a tip or warning box, wrapped.
help-analysis-guess-tip-advance = Turn on { $setting } in Settings, on the Analysis tab, to step to the next move by itself a moment after each answer.

# A heading of the page on guess and play modes.
# Room: a heading of the page, one line.
help-analysis-guess-mode-heading = The Mode menu

# The paragraph on the Mode menu.
# $analysis: the Analysis mode's name.
# $guess: the Guess mode's name.
# $white: the Play as White command's name.
# $black: the Play as Black command's name.
# Room: a paragraph, wrapped to the page's width.
help-analysis-guess-mode = The Mode menu says what the board is for, and one of its rows is on at a time: { $analysis }, the ordinary review with the engine's moves and scores shown; { $guess }; { $white }; and { $black }. Choosing a row leaves the mode that was on, and choosing the guess or game that is on goes back to { $analysis }. Guess and the two games need a running engine, and their rows are grayed until it is ready.

# A heading of the page on guess and play modes.
# Room: a heading of the page, one line.
help-analysis-guess-play-heading = Playing the engine

# The paragraph on a game against the engine.
# $white: the Play as White command's name.
# $black: the Play as Black command's name.
# Room: a paragraph, wrapped to the page's width.
help-analysis-guess-play = { $white } and { $black } start a game against the engine from the position on the board, you playing the chosen color. The Play tool is picked up, Autoplay and any analysis mode are turned off, and the engine's opinion stays hidden for the whole game, the panels that would show it saying so.

# A list item: the engine's turn.
# Room: a list item, wrapped.
help-analysis-guess-play-turn = The engine plays its best move on its turn, at the end of the line or on the position the game started from. If it is the engine's turn at the start, it moves first.

# A list item: how long the engine thinks.
# $visits: the name of the setting of visits per move when playing.
# $stop: the Stop command's name.
# Room: a list item, wrapped.
help-analysis-guess-play-visits = It searches the position to { $visits } before it moves, 500 by default, a setting on the Analysis tab of Settings. Max time or { $stop } can end that search sooner, and it then plays what it has found.

# A list item: clicks during a game.
# Room: a list item, wrapped.
help-analysis-guess-play-click = On your turn a click plays your move. On the engine's turn a click plays nothing.

# A list item: undoing during a game.
# Room: a list item, wrapped.
help-analysis-guess-play-undo = Undoing the engine's move leaves the turn to you, so a second undo takes back your own.

# A list item: stepping back during a game.
# Room: a list item, wrapped.
help-analysis-guess-play-step = Stepping back through the record asks for no move: the engine waits until you are back at the end of a line.

# A list item: ending the game.
# $back: the name of the menu bar's button that ends the game.
# Room: a list item, wrapped.
help-analysis-guess-play-end = The game ends only when you end it, with { $back }. Choosing the other color starts it over from the position on the board with you on that side. The moves stay in the game tree like any others, and from the middle of a record they make a variation.

## The engine status icon

# The lead of the page on the engine status icon.
# Room: the page's lead, wrapped to the page's width.
help-analysis-status-lead = The chip icon at the right end of the menu bar says what the engine is doing. It is the first place to look when analysis does not show.

# A term of the table of the icon's looks.
# Room: the term column of a table, one short line.
help-analysis-status-ready = Plain

# The plain icon, in the table of the icon's looks.
# Room: a table row's text, wrapped in the table's second column.
help-analysis-status-ready-text = The engine is running, and analysis works as asked.

# A term of the table of the icon's looks.
# Room: the term column of a table, one short line.
help-analysis-status-busy = Orange, with a ring

# The orange icon, in the table of the icon's looks.
# Room: a table row's text, wrapped in the table's second column.
help-analysis-status-busy-text = The engine is starting, loading its model, tuning itself to the graphics card or restarting, or an engine or model is being downloaded, installed or tested. A ring running around the icon stands for work of indefinite length; a ring that fills shows how much of a download is done.

# A term of the table of the icon's looks.
# Room: the term column of a table, one short line.
help-analysis-status-trouble = Red

# The red icon, in the table of the icon's looks.
# Room: a table row's text, wrapped in the table's second column.
help-analysis-status-trouble-text = Something is wrong: the engine failed, or there is no engine.

# The paragraph on the caption under the icon.
# Room: a paragraph, wrapped to the page's width.
help-analysis-status-caption = While the engine is not ready, a caption under the icon says what it is doing, such as Loading model. Tuning GPU happens once, the first time a graphics card build runs, and can take a few minutes.

# A heading of the page on the engine status icon.
# Room: a heading of the page, one line.
help-analysis-status-empty-heading = When a panel has nothing to show

# The paragraph on what empty panels say.
# $setup: the popover's button that sets up an engine.
# $retry: the popover's button that starts the engine again.
# $stop: the Stop command's name.
# Room: a paragraph, wrapped to the page's width.
help-analysis-status-empty = The Candidates, Chart, Summary and Foresight panels say why while they have no analysis to show. With no engine they offer { $setup }, with one that stopped { $retry }. While the engine starts or installs, they show what it is doing. With the engine ready and nothing being analyzed, as after { $stop }, they say analysis is stopped and, where you have one, name the key that starts it again.

# A heading of the page on the engine status icon.
# Room: a heading of the page, one line.
help-analysis-status-popover-heading = The popover

# The paragraph on the icon's popover.
# $link: the link at the popover's foot that opens the Engine & Model window.
# Room: a paragraph, wrapped to the page's width.
help-analysis-status-popover = A click on the icon opens the details. With the engine ready, the popover shows its version, the model, how fast it searches and how many positions it has analyzed. At its foot, { $link } opens the Engine & Model window.

# A heading of the page on the engine status icon.
# Room: a heading of the page, one line.
help-analysis-status-trouble-heading = When something is wrong

# The paragraph over the table of troubled states.
# Room: a paragraph, wrapped to the page's width.
help-analysis-status-opens = The popover opens by itself, once, when the engine fails, stops or is missing. What it says:

# The Engine failed state, in the table of troubled states.
# $retry: the popover's button that starts the engine again.
# $cpu: the popover's button that offers the processor build.
# $output: the popover's section over the engine's last output lines.
# Room: a table row's text, wrapped in the table's second column.
help-analysis-status-failed = The engine did not start, or stopped for good. { $retry } starts it again. { $cpu } offers a build that runs on the processor, for when a graphics card build will not start. { $output } holds the last lines KataGo wrote, which often say what went wrong.

# The Restarting engine state, in the table of troubled states.
# Room: a table row's text, wrapped in the table's second column.
help-analysis-status-restarting = The engine stopped and is being started again, without your help. Wait a moment.

# The No engine state, in the table of troubled states.
# $setup: the popover's button that sets up an engine.
# Room: a table row's text, wrapped in the table's second column.
help-analysis-status-absent = No engine is set up. { $setup } opens the window to choose one; everything but analysis works meanwhile.

# The tip of the page on the engine status icon.
# $esc: the Esc key, whatever your shortcuts.
# Room: a tip or warning box, wrapped.
help-analysis-status-tip = { $esc } closes the popover. While the popover is open, that key only closes it and does not stop the analysis.

## The chapter's figures

# A step caption of the figure on where the engine spends its visits.
# Room: one line under the figure, wrapped to the page's width.
help-analysis-spread-open = Opening a game: the position on the board is searched deeply at once.

# A step caption of the figure on where the engine spends its visits.
# Room: one line under the figure, wrapped to the page's width.
help-analysis-spread-line = Meanwhile every other move of the line gets a quick search, and the chart fills in.

# A step caption of the figure on where the engine spends its visits.
# Room: one line under the figure, wrapped to the page's width.
help-analysis-spread-move = Going to another move makes that position the one searched deeply.

# A step caption of the figure on where the engine spends its visits.
# Room: one line under the figure, wrapped to the page's width.
help-analysis-spread-done = Once the search is done, the progress strip empties.

# The heading over the bars of the visits figures.
# Room: a short label over a row of bars.
help-analysis-fig-depth = Visits per move

# The visits of the position on the board, in the visits figures.
# $visits: a number of visits.
# Room: a short label.
help-analysis-fig-visits = { $visits } visits

# The label of a dashed line of the visits figures.
# $name: the setting's name (Fast visits or Max visits).
# $visits: its value.
# Room: a short label beside or under the bars.
help-analysis-fig-budget = { $name }: { $visits }

# A step caption of the figure on the analysis modes.
# Room: one line under the figure, wrapped to the page's width.
help-analysis-modes-fig-deeper = Analyze Deeper: the candidates' visits climb.

# A step caption of the figure on the analysis modes.
# Room: one line under the figure, wrapped to the page's width.
help-analysis-modes-fig-alternatives = Find Alternatives: moves the engine passed over join the candidates.

# A step caption of the figure on the analysis modes.
# Room: one line under the figure, wrapped to the page's width.
help-analysis-modes-fig-equalize = Equalize Visits: the visits spread over many moves.

# A step caption of the figure on the analysis modes.
# Room: one line under the figure, wrapped to the page's width.
help-analysis-modes-fig-stop = Stop: the modes end and the progress strip empties.

# A step caption of the figure on Analyze Whole Game.
# Room: one line under the figure, wrapped to the page's width.
help-analysis-game-fig-before = Before: the position on the board has Max visits, the other moves only the quick pass.

# A step caption of the figure on Analyze Whole Game.
# $key: the command's key, or its name.
# Room: one line under the figure, wrapped to the page's width.
help-analysis-game-fig-start = { $key } starts Analyze Whole Game.

# A step caption of the figure on Analyze Whole Game.
# Room: one line under the figure, wrapped to the page's width.
help-analysis-game-fig-rise = Round by round, every move rises together by Fast visits.

# A step caption of the figure on Analyze Whole Game.
# Room: one line under the figure, wrapped to the page's width.
help-analysis-game-fig-done = At Max visits the mode ends by itself.

# The round counter of the figure on Analyze Whole Game.
# $round: the round's number.
# $visits: the level the round raises the moves to.
# Room: a short label over the bars.
help-analysis-game-fig-round = Round { $round }: up to { $visits } visits

# A step caption of the figure on verifying findings.
# Room: one line under the figure, wrapped to the page's width.
help-analysis-verify-fig-hollow = After the quick pass every finding's mark is hollow.

# A step caption of the figure on verifying findings.
# $key: the command's key, or its name.
# Room: one line under the figure, wrapped to the page's width.
help-analysis-verify-fig-start = { $key } starts Verify Findings: each finding and the move before it are searched again.

# A step caption of the figure on verifying findings.
# Room: one line under the figure, wrapped to the page's width.
help-analysis-verify-fig-fill = Each mark fills in as its two searches finish.

# A step caption of the figure on verifying findings.
# Room: one line under the figure, wrapped to the page's width.
help-analysis-verify-fig-done = Every finding now rests on the full search.

# A step caption of the figure on analysis regions.
# Room: one line under the figure, wrapped to the page's width.
help-analysis-regions-fig-drag = With the Region tool, drag a rectangle over the points to study.

# A step caption of the figure on analysis regions.
# Room: one line under the figure, wrapped to the page's width.
help-analysis-regions-fig-result = The engine searches only inside it; the candidates found before stay.

# A step caption of the figure on analysis regions.
# Room: one line under the figure, wrapped to the page's width.
help-analysis-regions-fig-exclude = Exclude Region takes a part of the board out instead.

# A step caption of the figure on analysis regions.
# Room: one line under the figure, wrapped to the page's width.
help-analysis-regions-fig-clear = A double-click clears it, and the whole board is analyzed again.

# A step caption of the figure on turning and flipping a region's stones.
# $key: the key (fixed while the Move tool acts on a region).
# Room: one line under the figure, wrapped to the page's width.
help-analysis-regions-fig-rotate = { $key } turns the region's stones a quarter turn clockwise.

# A step caption of the figure on turning and flipping a region's stones.
# $key: the key.
# Room: one line under the figure, wrapped to the page's width.
help-analysis-regions-fig-flip-h = { $key } mirrors them left to right.

# A step caption of the figure on turning and flipping a region's stones.
# $key: the key.
# Room: one line under the figure, wrapped to the page's width.
help-analysis-regions-fig-flip-v = { $key } mirrors them top to bottom.

# A step caption of the figure on turning and flipping a region's stones.
# $key: the key.
# Room: one line under the figure, wrapped to the page's width.
help-analysis-regions-fig-flip-d = { $key } mirrors them across the diagonal from the top-left corner.

# A step caption of the figure on turning and flipping a region's stones.
# $key: the key.
# Room: one line under the figure, wrapped to the page's width.
help-analysis-regions-fig-invert = { $key } swaps black and white.

# A step caption of the figure on guess mode.
# Room: one line under the figure, wrapped to the page's width.
help-analysis-guess-fig-hidden = With guess mode on, the engine's moves are hidden: click where you would play.

# A step caption of the figure on guess mode.
# Room: one line under the figure, wrapped to the page's width.
help-analysis-guess-fig-thinking = A faint ring marks the guess while the engine judges it.

# A step caption of the figure on guess mode.
# Room: one line under the figure, wrapped to the page's width.
help-analysis-guess-fig-reveal = The answer: your guess, the game's move and the engine's best.

# A step caption of the figure on guess mode.
# Room: one line under the figure, wrapped to the page's width.
help-analysis-guess-fig-score = The Candidates panel scores the guess and keeps a running tally.

# The sample reason in the figure of a failed engine's popover.
# Room: part of a sentence in a popover, wrapped.
help-analysis-status-example-failure = the engine exited while loading the model

# A made-up line of the engine's output in the figure of a failed engine's popover.
# Room: one line of fixed-width text.
help-analysis-status-example-output-1 = Loading model and initializing benchmark...

# A made-up line of the engine's output in the figure of a failed engine's popover.
# Room: one line of fixed-width text.
help-analysis-status-example-output-2 = Error: out of memory on the graphics card
