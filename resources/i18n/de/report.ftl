### Scenes: main
### The review report's texts: the players' names and the note while nothing is analysed.


## Players and notes

# @source 63ed289ce262
# @by machine
report-player =
    { $who ->
        [named]
            { $has_rank ->
                [yes] { $player } ({ $rank })
               *[no] { $player }
            }
        [white] Weiß
       *[black] Schwarz
    }
# @source de8e65fb02b3
# @by machine
report-no-analysis = Die Partie wird analysiert … die Werte erscheinen, sobald Züge gelesen sind.
# @source 4f0a8b32bde8
# @by machine
report-hidden = Ausgeblendet, während du rätst
# @source 0d815eaa92d4
# @by machine
report-hidden-play = Ausgeblendet, während du spielst
