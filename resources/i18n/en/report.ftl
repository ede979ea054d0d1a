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

## Notes in place of the engine's moves

# In place of the candidates while a guess is unanswered.
# Room: a line of a panel.
report-hidden = Hidden while you guess

# In place of the candidates during a game against the engine.
# Room: a line of a panel.
report-hidden-play = Hidden while you play
