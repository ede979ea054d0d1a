### Scenes: main
### The guess-the-move quiz's status lines in the candidates area, and the review summary: accuracy, mean loss and the move classes of each player.


## The guess-the-move quiz

# @source 9590caa5a89e
# @by machine
review-quiz-empty = Zug raten: klicken Sie, wo Sie spielen würden
# @source c1ab10aa91b6
# @by machine
review-quiz-tally =
    { $guesses } { $guesses ->
        [one] Versuch
       *[other] Versuche
    }, { $best } beste, { $mean } pro Zug
# @source 3cd1c87973bc
# @by machine
review-guess-outcome =
    { $guess_pass ->
        [yes] Passen
       *[no] { $guess }
    }: { $loss } ({ $named ->
        [no]
            { $class ->
                [blunder] Patzer
                [mistake] Fehler
                [inaccuracy] Ungenauigkeit
                [minor] Kleinigkeit
                [good] Gut
                [best] Bester
               *[other] Klasse { $n }
            }
       *[yes] { $name }
    }){ $played ->
        [yes]
            { "; " }Partie { $game_pass ->
                [yes] Passen
               *[no] { $game_move }
            }: { $game_loss }
       *[no] { "" }
    }; Engine: { $best_pass ->
        [yes] Passen
       *[no] { $best }
    }

## The Summary panel

# @source 05cc5ecbb86b
# @by machine
review-summary-accuracy = Genauigkeit
    .tooltip = Wie nah die Züge des Spielers an denen der Engine lagen, von 0 bis 100: jeder verlorene Punkt pro Zug senkt sie.
# @source 5d698893a840
# @by machine
review-summary-mean-loss = Mittlerer Verlust
    .tooltip = Die Punkte, die die Züge des Spielers im Mittel pro Zug abgaben.
# @source 749d9f9d9186
# @by machine
review-summary-count =
    { $who ->
        [named] { $player }
        [white] Weiß
       *[black] Schwarz
    }: { $count } { $name } Züge
# @source d4f573d963cc
# @by machine
review-summary-walk-previous = Vorheriger Zug dieser Klasse
# @source 7b0c039eeedb
# @by machine
review-summary-walk-next = Nächster Zug dieser Klasse
# @source 7e1bc231b4f8
# @by machine
review-summary-walk-at = { $at }/{ $total }
# @source 934175e6a7fc
# @by machine
review-summary-walk-none = –/{ $total }

## The built-in names of the move classes

# @source 376675605791
# @by machine
review-class-blunder = Patzer
# @source 26c44a669753
# @by machine
review-class-mistake = Fehler
# @source 2074f5a86350
# @by machine
review-class-inaccuracy = Ungenauigkeit
# @source 3e46c8d4c43d
# @by machine
review-class-slight = Gering
# @source cc670563ced5
# @by machine
review-class-good = Gut
# @source a039be788a7d
# @by machine
review-class-best = Bester
# @source 5d3a75ac4d52
# @by machine
review-class-extra = Klasse { $n }

### The score chart's strip, its options menu and the findings marks' notes.

# @source f73d51621014
# @by machine
review-measure-points = Punkte
    .tooltip = Den Punktevorsprung zeichnen
# @source c47d7207a3bf
# @by machine
review-measure-winrate = Gewinnchance
    .tooltip = Die Gewinnchance von Schwarz zeichnen
# @source 4bf76d64c1f5
# @by machine
review-measure-territory = Gebietszählung
    .tooltip = Das Gebiet beider Seiten zeichnen
# @source 8873313ee707
# @by machine
review-legend-decided = Entschieden
# @source 56713fd461f4
# @by machine
review-legend-decided-tooltip = Eine Seite hielt mindestens { $percent } % über { $moves } Züge oder mehr
# @source a5e6a0d5386f
# @by machine
review-legend-player =
    { $player ->
        [black] Schwarz:
       *[white] Weiß:
    }
# @source 4770796b2175
# @by machine
review-legend-mistakes = Verluste · größer = schlechter
# @source 2f78fd1d6d9b
# @by machine
review-legend-highlights = Glanzzüge
    .tooltip = Züge, in denen der Spieler die Wahl der Engine fand
# @source f415006a8674
# @by machine
review-eval-hidden = Verborgen, solange du rätst
    .tooltip = Die Sicht der Engine auf die Stellung auf dem Brett
# @source 5a856c5f8c6a
# @by machine
review-chart-menu-measure = Messgröße
# @source 5637fa2492e6
# @by machine
review-chart-menu-score-band = Unsicherheitsband der Punkte
# @source 80c8255813ea
# @by machine
review-chart-menu-phase-lines = Linien für Eröffnung/Mittelspiel/Endspiel
# @source 845a9d5b1037
# @by machine
review-chart-menu-show = Anzeigen
# @source 37eaa2c92eed
# @by machine
review-chart-menu-plot = Hauptdiagramm
# @source 5b9ece4a3cee
# @by machine
review-chart-menu-findings = Funde
# @source 245310a80247
# @by machine
review-chart-menu-x-axis = X-Achse
# @source 130d292df62b
# @by machine
review-chart-menu-y-axis = Y-Achse
# @source a8b4aad2c46f
# @by machine
review-chart-menu-measure-buttons = Messgrößen-Tasten
# @source 212a15211974
# @by machine
review-chart-menu-legend = Legende
# @source 15678b3d00b6
# @by machine
review-chart-menu-eval = Bewertung
# @source e3e271473b01
# @by machine
review-chart-menu-hover-moves = Zug unter dem Zeiger auf dem Brett zeigen
# @source b56cd8cf6e6b
# @by machine
review-chart-menu-hover-position = Stellung des Zugs unter dem Zeiger zeigen
# @source ba4667131517
# @by machine
review-strip-note =
    { $kind ->
        [highlight] Glanzzug
       *[mistake] { $name }
    } · { $loss } Pkt.{ $low ->
        [yes] { " " }· geringe Sicherheit
       *[no] { "" }
    }
# @source dfa6dc37066a
# @by machine
review-guess-prompt = Ratemodus — klicke, wo du spielen würdest
# @source fa00278e074d
# @by machine
review-guess-thinking = Denkt nach…
