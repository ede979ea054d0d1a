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
# @source c8d785eddc56
# @by machine
report-partial = Vorläufig: { $read } von { $moves } Zügen gelesen. Die Zahlen ändern sich, bis die Analyse fertig ist.
# @source 11916cbe4366
# @by machine
report-from-quick-pass = Aus dem schnellen Durchgang beim Öffnen ({ $visits } Besuche je Zug). Ganze Partie analysieren liest jeden Zug tiefer.
# @source 9e0757b6f103
# @by machine
report-from-searches = Aus Suchen mit { $visits } oder mehr Besuchen je Zug.
# @source 4f0a8b32bde8
# @by machine
report-hidden = Ausgeblendet, während du rätst
# @source 0d815eaa92d4
# @by machine
report-hidden-play = Ausgeblendet, während du spielst
