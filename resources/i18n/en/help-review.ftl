### Scenes: help
### The manual's chapter Reading the review: the engine's numbers, the six mistake classes, the
### findings and the Summary's accuracy. The thresholds, defaults and the accuracy rule the pages
### state are the review's own defaults, written here: a change of a default needs a change of
### these texts.

## Scores, win rates and visits

# The lead of the page on scores, win rates and visits.
# Room: the page's lead, wrapped to the page's width.
help-review-numbers-lead = The engine answers every position with a handful of numbers: who is ahead and by how much, how likely each side is to win, and how hard it looked. This page says what each means and whose side it is from.

# A heading of the page on the engine's numbers.
# Room: a heading of the page, one line.
help-review-numbers-score-heading = Score lead

# The paragraph on the score lead.
# Room: a paragraph, wrapped to the page's width.
help-review-numbers-score = The score lead is how many points the engine expects the side ahead to win by if both play on as well as it does, komi included. It is written with the leader's letter: B+3.5 means Black leads by three and a half points. It reads Even when the lead is under a twentieth of a point.

# A heading of the page on the engine's numbers.
# Room: a heading of the page, one line.
help-review-numbers-winrate-heading = Win rate

# The paragraph on the win rate.
# Room: a paragraph, wrapped to the page's width.
help-review-numbers-winrate = The chance the engine gives the side ahead of winning, written with its letter: B 72.4%. Lead and win rate usually move together, but not always: a small lead in a quiet endgame is nearly a sure win, while a large lead in a wild fight is not.

# A heading of the page on the engine's numbers.
# Room: a heading of the page, one line.
help-review-numbers-side-heading = Whose side each number is from

# The paragraph over the list of sides.
# Room: a paragraph, wrapped to the page's width.
help-review-numbers-side = Figures about a position name the side ahead. Figures about a move are from the side that would play it.

# A list item: the chart's sides.
# $chart: the Chart panel's name.
# Room: a list item, wrapped.
help-review-numbers-side-position = The { $chart } always puts Black at the top.

# A list item: the Candidates panel's side.
# $candidates: the Candidates panel's name.
# Room: a list item, wrapped.
help-review-numbers-side-mover = In the { $candidates } panel the win rate and score are those of the player to move, after that move: 60% means 60% for whoever is choosing.

# A list item: the side of a loss.
# Room: a list item, wrapped.
help-review-numbers-side-loss = A loss is always from the side of the player who made the move. The Change columns show it signed: −3.0 means that player gave away three points; +0.4 means the move turned out slightly better than first thought.

# A heading of the page on the engine's numbers.
# Room: a heading of the page, one line.
help-review-numbers-more-heading = The other figures

# A term of the table of the other figures: the score's spread.
# Room: the term column of a table, one short line.
help-review-numbers-sigma = σ (sigma)

# The score's spread, in the table of the other figures.
# Room: a table row's text, wrapped in the table's second column.
help-review-numbers-sigma-text = How unsure the engine is of its score: one standard deviation of its estimate, shown faintly after the lead as ±7.2. Large while fights are open, shrinking as the game settles.

# Visits, in the table of the other figures.
# Room: a table row's text, wrapped in the table's second column.
help-review-numbers-visits-text = How much searching went into a position or move; more visits make a figure more reliable. A candidate with few visits is drawn small on the board. In the Candidates table, Visit % is a move's share of all its candidates' visits, and Visits the number itself.

# The prior, in the table of the other figures.
# Room: a table row's text, wrapped in the table's second column.
help-review-numbers-prior-text = The model's first instinct before any search: the share of attention a move gets at first sight. A good move with a low prior is one the engine had to search to find.

# A term of the table of the other figures: the engine's order.
# Room: the term column of a table, one short line.
help-review-numbers-rank = Rank

# The rank, in the table of the other figures.
# Room: a table row's text, wrapped in the table's second column.
help-review-numbers-rank-text = The engine's own order of the candidates, first choice first, as the Candidates table lists them. It ranks by visits, not win rate, so the first can have a slightly lower win rate than the second.

# The change, in the table of the other figures.
# Room: a table row's text, wrapped in the table's second column.
help-review-numbers-loss-text = How many points a move changes its player's score by, against the engine's reading of the position it is played in; negative for points given away.

# A heading of the page on the engine's numbers.
# Room: a heading of the page, one line.
help-review-numbers-lost-heading = How a loss is measured

# The paragraph on measuring a loss.
# Room: a paragraph, wrapped to the page's width.
help-review-numbers-lost = A move's loss is the difference between the score for the player before the move and for the same player after it. The findings, the chart and the Summary need analysis of both positions; until then the Moves panel uses what the engine made of the move among the candidates before it. With neither, a loss shows as unknown, never as zero.

# The paragraph on the losses of candidates.
# $candidates: the Candidates panel's name.
# Room: a paragraph, wrapped to the page's width.
help-review-numbers-lost-candidate = In the { $candidates } table each move is measured against the position's own reading, so even the first choice can show a small loss or gain.

# The tip of the page on the engine's numbers.
# Room: a tip or warning box, wrapped.
help-review-numbers-visits-tip = Early figures move: while a position is still searched, the lead and the losses can shift by a point or two. A figure resting on many visits is the one to rely on.

# The warning of the page on the engine's numbers.
# $info: the Game Info panel's name.
# Room: a tip or warning box, wrapped.
help-review-numbers-rules = Every figure assumes the game's rules and komi, which the { $info } panel shows. If the record has them wrong, correct them there, and the analysis from then on uses the new ones.

## Mistake classes

# The lead of the page on mistake classes.
# Room: the page's lead, wrapped to the page's width.
help-review-classes-lead = Every analyzed move is put in one of six classes by how many points it lost, from Best to Blunder. The class gives each move its color everywhere in the program.

# A heading of the page on mistake classes.
# Room: a heading of the page, one line.
help-review-classes-default-heading = The classes as they come

# The paragraph over the table of classes.
# Room: a paragraph, wrapped to the page's width.
help-review-classes-default = Each class covers the moves that lose at least its threshold and less than the threshold of the class above:

# The Best class, in the table of classes.
# Room: a table row's text, wrapped in the table's second column.
help-review-classes-best = Lost less than half a point: the engine's move, or one as good.

# The Good class, in the table of classes.
# Room: a table row's text, wrapped in the table's second column.
help-review-classes-good = Lost half a point to one and a half.

# The Minor class, in the table of classes.
# Room: a table row's text, wrapped in the table's second column.
help-review-classes-slight = Lost one and a half to three points.

# The Inaccuracy class, in the table of classes.
# Room: a table row's text, wrapped in the table's second column.
help-review-classes-inaccuracy = Lost three to six points.

# The Mistake class, in the table of classes.
# Room: a table row's text, wrapped in the table's second column.
help-review-classes-mistake = Lost six to twelve points.

# The Blunder class, in the table of classes.
# Room: a table row's text, wrapped in the table's second column.
help-review-classes-blunder = Lost twelve points or more.

# The paragraph under the table of classes.
# Room: a paragraph, wrapped to the page's width.
help-review-classes-edge = A loss exactly at a threshold belongs to that class. A move that gained points is Best.

# A heading of the page on mistake classes.
# Room: a heading of the page, one line.
help-review-classes-where-heading = Where you see them

# A list item: the classes on the board.
# Room: a list item, wrapped.
help-review-classes-where-board = On the board each candidate is colored by the class it would be, except the engine's own choice, which is blue. Loss dots color the moves already played.

# A list item: the classes in the move lists.
# $candidates: the Candidates panel's name.
# $moves: the Moves panel's name.
# Room: a list item, wrapped.
help-review-classes-where-panels = The { $candidates } table and the { $moves } panel put a dot of the class color beside each move.

# A list item: the classes in the tree.
# $tree: the Tree panel's name.
# Room: a list item, wrapped.
help-review-classes-where-tree = The { $tree } rings each loss in its class color.

# A list item: the classes under the chart.
# $chart: the Chart panel's name.
# Room: a list item, wrapped.
help-review-classes-where-chart = The findings strip under the { $chart } marks each loss with a dot of its class, bigger for worse.

# A list item: the classes in the Summary.
# $summary: the Summary panel's name.
# Room: a list item, wrapped.
help-review-classes-where-summary = The { $summary } counts each player's moves in every class.

# A heading of the page on mistake classes.
# Room: a heading of the page, one line.
help-review-classes-change-heading = Changing them

# A step: finding the class settings.
# $settings: where the Settings command is in the menus.
# $tab: the Analysis tab's name.
# $scale: the heading of the class table in Settings.
# Room: a numbered step, wrapped.
help-review-classes-change-open = Open { $settings } and, on the { $tab } tab, find { $scale }.

# A step: renaming a class.
# $column: the name of the table's column of names.
# Room: a numbered step, wrapped.
help-review-classes-change-name = Type a new name in the { $column } column. Clearing it goes back to the built-in name in your language.

# A step: moving a threshold.
# $column: the name of the table's column of thresholds.
# Room: a numbered step, wrapped.
help-review-classes-change-threshold = Drag or type a new loss in the { $column } column: the smallest loss the class covers.

# A step: recoloring a class.
# $column: the name of the table's column of colors.
# Room: a numbered step, wrapped.
help-review-classes-change-color = Click the swatch in the { $column } column to pick another color, or type its hex code.

# The paragraph after the steps.
# Room: a paragraph, wrapped to the page's width.
help-review-classes-change-now = A change applies at once everywhere: the board, the panels, the chart and the counts are redrawn with the new classes.

# The tip on losses and the Mistake class.
# $inaccuracy: the built-in name of the third-worst class.
# $only: the name of the re-analysis window's box that takes only losses.
# Room: a tip or warning box, wrapped.
help-review-classes-mistakes = Mistake names one class. A move that lost points, whatever its class, is a loss: the findings filter's losses, and the re-analysis window's { $only }, which takes { $inaccuracy } or worse.

# The warning of the page on mistake classes.
# Room: a tip or warning box, wrapped.
help-review-classes-extra = There is no button to add or remove a class. A settings file with more classes still works: the extra ones show as Class 7 and so on.

## Findings

# The lead of the page on findings.
# Room: the page's lead, wrapped to the page's width.
help-review-findings-lead = Findings are the moves worth going back to: the losses that cost the most, and the highlights where a player found the engine's move when it mattered. Next Finding, the findings strip and the Move Controls count all step through them.

# A heading of the page on findings.
# Room: a heading of the page, one line.
help-review-findings-mistakes-heading = Which losses are chosen

# The paragraph on how losses are picked.
# $wanted: the Findings wanted setting's name.
# $floor: the Lowest class considered setting's name.
# Room: a paragraph, wrapped to the page's width.
help-review-findings-mistakes = The review starts with the worst class alone and keeps every move that reaches it. While it has fewer findings than { $wanted }, it lowers the bar one class and looks again, but never below { $floor }.

# The paragraph on why losses are picked so.
# Room: a paragraph, wrapped to the page's width.
help-review-findings-mistakes-why = This way a clean game still gives something to look at, and a wild one does not bury the few deciding moves under dozens of small ones.

# A heading of the page on findings.
# Room: a heading of the page, one line.
help-review-findings-highlights-heading = Highlights

# The paragraph over the table of highlights.
# Room: a paragraph, wrapped to the page's width.
help-review-findings-highlights = A highlight is a move that was the engine's first choice when finding it was hard. It is one of two kinds:

# A term of the table of highlights.
# Room: the term column of a table, one short line.
help-review-findings-only = Only move

# The only move, in the table of highlights.
# $margin: the Only-move lead setting's name.
# Room: a table row's text, wrapped in the table's second column.
help-review-findings-only-text = The engine's second choice was worse by at least the { $margin }: every other move lost a lot.

# A term of the table of highlights.
# Room: the term column of a table, one short line.
help-review-findings-prior = Hard to see

# The move hard to see, in the table of highlights.
# $rank: the Surprising-move rank setting's name.
# Room: a table row's text, wrapped in the table's second column.
help-review-findings-prior-text = The engine's first instinct ranked the move at the { $rank } or lower: the search found it, not instinct.

# The paragraph on a move of both kinds.
# Room: a paragraph, wrapped to the page's width.
help-review-findings-both = A move can be a loss and a highlight at once; the findings strip shows it as a highlight.

# A heading of the page on findings.
# Room: a heading of the page, one line.
help-review-findings-confidence-heading = How sure a finding is

# The paragraph on how sure a finding is.
# $verify: the Verify Findings command's name.
# Room: a paragraph, wrapped to the page's width.
help-review-findings-confidence = A finding is only as good as the searches on both sides of it. One resting on fewer visits than the full budget is drawn hollow on the findings strip. { $verify } searches every finding and the position before it at the full budget and fills them in; it also runs by itself when the engine is idle.

# A heading of the page on findings.
# Room: a heading of the page, one line.
help-review-findings-where-heading = Where you see them

# The paragraph on the findings strip.
# $chart: the Chart panel's name.
# $key: the Next Finding command's key, or its place in the menus when it has none.
# Room: a paragraph, wrapped to the page's width.
help-review-findings-where = The findings strip under the { $chart } marks every finding: a circle in its class color for a loss and a gold diamond for a highlight, Black's on the upper row and White's on the lower. Clicking a mark goes to the position before that move, and { $key } jumps to the next.

# A heading of the page on findings.
# Room: a heading of the page, one line.
help-review-findings-settings-heading = Settings

# The paragraph over the table of findings settings.
# $settings: where the Settings command is in the menus.
# $tab: the Analysis tab's name.
# $heading: the heading of the findings settings.
# Room: a paragraph, wrapped to the page's width.
help-review-findings-settings = Findings and highlights are set in { $settings }, on the { $tab } tab, under { $heading }:

# The Findings wanted setting, in the table of findings settings.
# Room: a table row's text, wrapped in the table's second column.
help-review-findings-wanted-text = How many findings the review aims for before it stops lowering the bar. 10 by default.

# The Lowest class considered setting, in the table of findings settings.
# Room: a table row's text, wrapped in the table's second column.
help-review-findings-floor-text = The mildest class the review may take in. Minor by default.

# The Only-move lead setting, in the table of findings settings.
# Room: a table row's text, wrapped in the table's second column.
help-review-findings-margin-text = How many points the best move must beat the engine's second choice by to count as the only move. 3 points by default.

# The Surprising-move rank setting, in the table of findings settings.
# Room: a table row's text, wrapped in the table's second column.
help-review-findings-rank-text = How low in the engine's first instinct a best move must be ranked to count as hard to see. 5 by default; 0 is the engine's favorite.

# The warning of the page on findings.
# Room: a tip or warning box, wrapped.
help-review-findings-line = Findings are worked out along the line on the board, from the start to the end of the branch being viewed. Moves in other variations are not among them until you go into those variations.

## Accuracy and the summary

# The lead of the page on accuracy and the summary.
# $summary: the Summary panel's name.
# Room: the page's lead, wrapped to the page's width.
help-review-accuracy-lead = The { $summary } panel sums the review up for each player: an accuracy figure, the mean loss per move, and how many of their moves fell in each class.

# A heading of the page on accuracy.
# Room: a heading of the page, one line.
help-review-accuracy-figure-heading = Accuracy

# The paragraph on the accuracy figure.
# Room: a paragraph, wrapped to the page's width.
help-review-accuracy-figure = Accuracy turns a player's average loss per move into a figure out of 100: 100 for a game with no loss at all, and each point lost per move on average takes a quarter off what is left, so one point gives 75 and two give about 56. That is 100 × 0.75 to the power of the weighted mean loss, KaTrain's formula, so that the two programs' figures can be compared.

# The paragraph on the weighting.
# Room: a paragraph, wrapped to the page's width.
help-review-accuracy-weights = The average is weighted: a move in a position where the engine's candidates were far apart counts for more than one where almost any move would do. A large loss always counts in full.

# The paragraph on the mean loss.
# $mean: the Summary's row heading of the mean loss.
# Room: a paragraph, wrapped to the page's width.
help-review-accuracy-mean = Under the accuracy, { $mean } is the points each player gave away per move: the plain average, with every move counted the same, so it can differ from the weighted figure that accuracy rests on.

# A heading of the page on accuracy.
# Room: a heading of the page, one line.
help-review-accuracy-counted-heading = What is counted

# A list item: the main line only.
# Room: a list item, wrapped.
help-review-accuracy-counted-main = Only the game's main line counts, whatever line the board is on: variations are yours to explore, not part of the game.

# A list item: analysis on both sides.
# Room: a list item, wrapped.
help-review-accuracy-counted-both = Only moves with analysis on both the move and the position before it count. The figures fill in as the engine works through the game, and a player with no such move shows a dash.

# A list item: gains.
# Room: a list item, wrapped.
help-review-accuracy-counted-gain = A move that gained points counts as a loss of nothing.

# A heading of the page on accuracy.
# Room: a heading of the page, one line.
help-review-accuracy-counts-heading = The class counts

# The paragraph on the class counts.
# Room: a paragraph, wrapped to the page's width.
help-review-accuracy-counts = One row per class, best first, gives the number of each player's moves in it, with the class's disc before its name and a zero drawn faintly. Clicking a count sets the findings filter to that player's moves of the class and takes the board to the position before the first move the filter keeps, as the findings walk does, while the other counts gray. The clicked count reads which of its moves the board is on out of how many, such as 3/20, between arrows that walk them. A second click clears the filter and, if the board has not moved since, takes it back to where it was.

# The tip on where the Summary panel is.
# $summary: the Summary panel's name.
# $panel: the name of the area menu's Panel submenu.
# Room: a tip or warning box, wrapped.
help-review-accuracy-add = In the default layout the { $summary } panel is right of the board, under the chart. To show it in another area, right-click the area and choose it from { $panel }.

# The warning of the page on accuracy.
# $sweep: the Analyze Whole Game command's name.
# $key: its key, or its place in the menus when it has none.
# Room: a tip or warning box, wrapped.
help-review-accuracy-sweep = Until every move is analyzed deeply, the figures rest on quick searches and can shift. Run { $sweep } ({ $key }) before relying on them.

## The chapter's figures

# The caption under the figure of a position's numbers: the board and the Candidates table of a move of the sample game, with arrows to step.
# Room: a figure caption, one line.
help-review-numbers-caption = The board and the Candidates table of the sample game show the same analysis: step through the game with the arrows to see the numbers change.

# The label between the numbers figure's two arrows.
# $n: the number of moves played in the position shown (0 at the start of the game).
# Room: a short label between two small buttons.
help-review-numbers-move = Move { $n }

# The caption under the class scale figure.
# Room: a figure caption, one line.
help-review-scale-caption = Your classes as they stand in your settings, best on the left. Each dot is a move of the sample game at the points it lost; drag the marker to see where any loss falls.

# The label under the left end of the class scale.
# Room: a short label under a scale, about 12 characters.
help-review-scale-axis = Points lost

# The label under the class scale that reads out the marker.
# $points: the loss under the marker, with one decimal.
# $class: the name of the class that loss falls in.
# Room: one line under the figure.
help-review-scale-marker = A loss of { $points } points is { $class }

# What the help search finds for the figure of the review's passes (its step captions are built from the reader's classes).
# Room: a figure caption, one line.
help-review-walk-caption = The review lowers its bar one class at a time and counts the moves that reach it, until it has enough findings or reaches the lowest class it considers.

# A step caption of the passes figure: the bar comes down further.
# $name: the class the bar stands at.
# $points: that class's threshold, with one decimal.
# $count: how many moves of the sample game reach the bar.
# $target: how many findings the settings ask for.
# Room: a figure caption, one line.
help-review-walk-lower = Bar at { $name } ({ $points } points): { $count ->
    [one] one move reaches it
   *[other] { $count } moves reach it
}, fewer than the { $target } wanted, so the bar comes down a class.

# The last step caption of the passes figure when the bar reached the lowest class considered without enough findings.
# $name: the class the bar stands at.
# $points: that class's threshold, with one decimal.
# $count: how many moves of the sample game reach the bar.
# Room: a figure caption, one line.
help-review-walk-floor = Bar at { $name } ({ $points } points): { $count ->
    [one] one move reaches it
   *[other] { $count } moves reach it
}. This is the lowest class considered, so the review stops here.

# The last step caption of the passes figure when enough moves reach the bar.
# $name: the class the bar stands at.
# $points: that class's threshold, with one decimal.
# $count: how many moves of the sample game reach the bar.
# Room: a figure caption, one line.
help-review-walk-enough = Bar at { $name } ({ $points } points): { $count ->
    [one] one move reaches it
   *[other] { $count } moves reach it
}, enough findings, so the review stops here.

# The count in the top right corner of the passes figure.
# $count: how many moves reach the bar as it stands.
# Room: a short label, about 16 characters.
help-review-walk-kept = { $count ->
    [one] one move kept
   *[other] { $count } moves kept
}

# The label in the top left corner of the passes figure: what the bars' height is.
# Room: a short label, about 24 characters.
help-review-walk-axis = Points lost by each move

# The caption under the figure of White's only move.
# Room: a figure caption, one line.
help-review-only-caption = Before move 22 White has one move that holds the game: the engine's choice is far ahead of every other candidate, and White found it.

# The caption under the figure of the Summary panel over the sample game.
# Room: a figure caption, one line.
help-review-summary-caption = The real Summary panel over the sample game. Click a count to filter the moves by it.

# The caption under the accuracy curve figure.
# Room: a figure caption, one line.
help-review-curve-caption = Accuracy falls by a quarter with each point lost per move: the sample game's players sit on the curve at their own weighted losses.

# The accuracy curve's horizontal axis.
# Room: a short label under a chart, about 30 characters.
help-review-curve-axis-loss = Weighted points lost per move

# The accuracy curve's vertical axis.
# Room: a short label in a chart's corner, about 12 characters.
help-review-curve-axis-accuracy = Accuracy

# The label beside a player's mark on the accuracy curve.
# $player: the player's name, or Black or White.
# $accuracy: the player's accuracy, with one decimal.
# Room: a short label beside a dot, about 30 characters.
help-review-curve-mark = { $player }: { $accuracy }
