### Scenes: main
### The guess-the-move quiz's status lines in the candidates area, and the review summary: accuracy, mean loss and the move classes of each player.

## The guess-the-move quiz

# The tally before the first guess.
review-quiz-empty = Guess the move: click where you would play
# The tally. $guesses: guesses made. $best: guesses that found the engine's best move. $mean: the mean points per guess, signed.
review-quiz-tally = { $guesses } { $guesses ->
    [one] guess
   *[other] guesses
}, { $best } best, { $mean } per move
# The verdict on a guess. $guess_pass, $played, $game_pass, $best_pass: yes or no. $guess, $game_move, $best: coordinates. $loss, $game_loss: signed points. $class: the class key. $named: yes when the user named the class. $name: the user's own class name. $n: the class number.
review-guess-outcome = { $guess_pass ->
    [yes] Pass
   *[no] { $guess }
}: { $loss } ({ $named ->
    [no] { $class ->
        [blunder] Blunder
        [mistake] Mistake
        [inaccuracy] Inaccuracy
        [minor] Minor
        [good] Good
        [best] Best
       *[other] Class { $n }
    }
   *[yes] { $name }
}){ $played ->
    [yes] { "; " }game { $game_pass ->
        [yes] pass
       *[no] { $game_move }
    }: { $game_loss }
   *[no] { "" }
}; engine: { $best_pass ->
    [yes] pass
   *[no] { $best }
}

## The Summary panel

# The row label of the accuracy figures.
# Room: a short row label, one or two words.
review-summary-accuracy = Accuracy
    .tooltip = How closely the player's moves matched the engine's, from 0 to 100: each point lost per move lowers it.

# The row label of the mean loss per move.
# Room: a short row label, two or three words.
review-summary-mean-loss = Mean loss
    .tooltip = The points the player's moves gave away, on average per move.

# The accessible name of a class count of the summary. $who: named, black or white; $player: the player's name; $class: the class key (blunder … best, extra, custom); $name: the class's name; $n: the class number; $count: the number of moves.
# Room: read by screen readers only.
review-summary-count = { $who ->
    [named] { $player }
    [white] White
   *[black] Black
}: { $count } { $name } moves

# The tooltip of the arrow that goes to the previous move of the chosen class.
# Room: one line of a tooltip.
review-summary-walk-previous = Previous move of this class

# The tooltip of the arrow that goes to the next move of the chosen class.
# Room: one line of a tooltip.
review-summary-walk-next = Next move of this class

# Where the board is among the moves of the chosen class. $at: which one; $total: how many.
# Room: a small count, about 6 characters.
review-summary-walk-at = { $at }/{ $total }

# The chosen class's count while the board is on none of its moves. $total: how many.
# Room: a small count, about 6 characters.
review-summary-walk-none = –/{ $total }

## The built-in names of the move classes

# The worst move class.
# Room: a short label, one word.
review-class-blunder = Blunder

# The second worst move class.
# Room: a short label, one word.
review-class-mistake = Mistake

# The third move class.
# Room: a short label, one word.
review-class-inaccuracy = Inaccuracy

# The fourth move class: small losses.
# Room: a short label, one word.
review-class-slight = Minor

# The fifth move class: good moves.
# Room: a short label, one word.
review-class-good = Good

# The mildest move class: the engine's own moves.
# Room: a short label, one word.
review-class-best = Best

# A further move class past the six built-in ones. $n: its number.
# Room: a short label.
review-class-extra = Class { $n }

### The score chart's strip, its options menu and the findings marks' notes.

## The chart strip: measure buttons, key and the position's figures

# The score-lead measure of the chart.
# Room: a menu item; the tooltip a line.
review-measure-points = Score
    .tooltip = Plot the score lead

# The win-rate measure of the chart.
# Room: a menu item; the tooltip a line.
review-measure-winrate = Win rate
    .tooltip = Plot Black’s win rate

# The area-count measure of the chart.
# Room: a menu item; the tooltip a line.
review-measure-territory = Area count
    .tooltip = Plot each side’s area

# The key's swatch for the stretches where the game was already decided.
# Room: one word.
review-legend-decided = Decided

# The hover text of the decided swatch.
# $percent: the win-rate bound. $moves: the fewest moves of a stretch.
# Room: one line of a tooltip.
review-legend-decided-tooltip = One side held at least { $percent }% for { $moves } moves or more

# The key's note when the findings filter keeps one player.
# $player: black or white.
# Room: a short label.
review-legend-player = { $player ->
    [black] Black:
   *[white] White:
}

# The key's label after the loss marks.
# Room: a short label.
review-legend-mistakes = Losses · bigger = worse

# The key's label after the highlight diamond.
# Room: a short label; the tooltip a line.
review-legend-highlights = Highlights
    .tooltip = Moves where the player found the engine’s choice

# The strip's note in place of the figures while the engine's opinion is hidden.
# Room: a short label; the tooltip a line.
review-eval-hidden = Hidden while you guess
    .tooltip = The engine’s view of the position on the board

## The chart's options menu

# Room: a menu heading.
review-chart-menu-measure = Measure

# Room: a menu item.
review-chart-menu-score-band = Score Uncertainty Band

# Room: a menu item.
review-chart-menu-phase-lines = Opening/Midgame/Endgame Lines

# Room: a menu heading.
review-chart-menu-show = Show

# Room: a menu item.
review-chart-menu-plot = Main Plot

# Room: a menu item.
review-chart-menu-findings = Findings

# Room: a menu item.
review-chart-menu-x-axis = X Axis

# Room: a menu item.
review-chart-menu-y-axis = Y Axis

# Room: a menu item.
review-chart-menu-measure-buttons = Measure Buttons

# Room: a menu item.
review-chart-menu-legend = Legend

# Room: a menu item.
review-chart-menu-eval = Evaluation

# Room: a menu item.
review-chart-menu-hover-moves = Show the Hovered Move on the Board

# Room: a menu item.
review-chart-menu-hover-position = Show the Hovered Move's Position

## The findings marks

# The note of a findings mark in the chart's hover card.
# $kind: mistake or highlight. $class: blunder, mistake, inaccuracy, slight, good, best, custom or extra. $name: the class's name. $n: its number. $loss: the change in points, already written. $low: yes when the search was shallower than asked.
# Room: one line of a small card.
review-strip-note = { $kind ->
    [highlight] Highlight
   *[mistake] { $name }
} · { $loss } pts{ $low ->
    [yes] { " " }· low confidence
   *[no] { "" }
}

## Guess mode's first line in the Candidates panel

# While the board waits for a guess.
# Room: a line of a panel.
review-guess-prompt = Guess mode — click where you would play

# While the engine judges the guess.
# Room: a line of a panel.
review-guess-thinking = Thinking…
