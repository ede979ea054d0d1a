### Scenes: main
### The review report's texts: the players' names and the note while nothing is analysed.

## Players and notes

# A player as the review names them. $who: named, black or white; $player: the name the record gives; $has_rank: yes or no; $rank: the rank the record gives.
# Room: a column heading, wraps onto two lines.
report-player = { $who ->
    [named] { $has_rank ->
        [yes] { $player } ({ $rank })
       *[no] { $player }
    }
    [white] White
   *[black] Black
}

# The Summary's note while no move has figures yet.
# Room: two lines in the middle of a panel.
report-no-analysis = Analyzing the game… the figures appear as moves are read.

# Under the Summary's table while the review still reads the game. $read: the main line's moves read so far; $moves: its moves.
# Room: two lines under the table.
report-partial = Partial: { $read } of { $moves } moves read so far. The figures change until the review ends.

# Under the Summary's table once every move is read, when the figures come from the quick pass made on opening. $visits: the fewest visits a move's search had.
# Room: two lines under the table.
report-from-quick-pass = From the quick pass on opening ({ $visits } visits a move). Analyze Whole Game reads every move deeper.

# Under the Summary's table once every move is read more deeply than the quick pass. $visits: the fewest visits a move's search had.
# Room: two lines under the table.
report-from-searches = From searches of { $visits } visits a move or more.

## Notes in place of the engine's moves

# In place of the candidates while a guess is unanswered.
# Room: a line of a panel.
report-hidden = Hidden while you guess

# In place of the candidates during a game against the engine.
# Room: a line of a panel.
report-hidden-play = Hidden while you play
