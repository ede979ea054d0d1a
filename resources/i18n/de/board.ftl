### Scenes: main, engine-stats
### The board and its labels, the notices of the board commands, and the Engine Stats panel.


## Coordinates

# @source 9fb172c08e89
# @by machine
board-vertex-kanji = { $column }-{ $row }
# @source 1edf9231d7cb
# @by machine
board-notice-too-little-for-dead = Nicht genug Analyse, um tote Steine zu markieren
# @source 1514aad9fe5f
# @by machine
board-notice-branch-copied = Zweig kopiert
# @source d4eb4f500be1
# @by machine
board-notice-branch-paste-failed =
    Der Zweig konnte nicht eingefügt werden: { $kind ->
        [unterminated] ein Wert oder eine Variante wird nie geschlossen (Zeile { $line })
       *[no-games] der Text enthält keinen Spielbaum
    }
# @source fa52590c773f
# @by machine
board-stats-reports = Antworten
# @source 0674ba1bdb35
# @by machine
board-stats-interval = Abstand
# @source 6575212839fa
# @by machine
board-stats-asked-for = Angefordert
# @source 4e4c498cd59e
# @by machine
board-stats-reports-per-second = Antworten/s
# @source b41c4f80d86f
# @by machine
board-stats-total = Gesamt
# @source 713a36548f28
# @by machine
board-stats-partial = Zwischenstände
# @source 8f90034fe2d8
# @by machine
board-stats-throughput = Durchsatz
# @source e838537c3c9d
# @by machine
board-stats-visits-per-second = Besuche/s
# @source 6d3f996d27d2
# @by machine
board-stats-visits = Besuche
# @source 7f6b789f66c4
# @by machine
board-stats-traffic = Datenverkehr
# @source b8f8e5f4c600
# @by machine
board-stats-in-per-second = Ein/s
# @source e7bca957fe3a
# @by machine
board-stats-out-per-second = Aus/s
# @source 083db0a8fd85
# @by machine
board-stats-read = Gelesen
# @source 0cafac18dd85
# @by machine
board-stats-lines-read = Gelesene Zeilen
# @source d03c509d6c93
# @by machine
board-stats-written = Geschrieben
# @source 4e13b542f332
# @by machine
board-stats-lines-written = Geschriebene Zeilen
# @source c9e72d52e12d
# @by machine
board-stats-unparsed = Unlesbare Zeilen
# @source ecaa15c76b78
# @by machine
board-stats-queue = Warteschlange
# @source 067a99387125
# @by machine
board-stats-in-flight = Unterwegs
# @source e21196360060
# @by machine
board-stats-queued = Wartend
# @source 6c503a6a498b
# @by machine
board-stats-positions = Stellungen
# @source 3186319d352a
# @by machine
board-stats-process = Prozess
# @source 2ffb095589af
# @by machine
board-stats-state = Zustand
# @source b782965bb11d
# @by machine
board-stats-uptime = Laufzeit
# @source 522c23306a40
# @by machine
board-stats-memory = Speicher
# @source 626f2eae196a
# @by machine
board-stats-restarts = Neustarts
# @source d327760ed510
# @by machine
board-stats-version = Version
# @source d6ca92d0e749
# @by machine
board-stats-model = Modell
# @source b6d6ee2e077d
# @by machine
board-stats-ms = { $ms } ms
# @source 4c3e1f54e688
# @by machine
board-stats-state-ready = Bereit

## Board menu

# @source dec8bfb6efe1
# @by machine
board-menu-orientation = Ausrichtung
# @source 608ea8054a4b
# @by machine
board-menu-panel = Bereich
# @source ef214fece515
# @by machine
board-menu-area = Fläche
# @source 7f52dfd41d8b
# @by machine
board-blank-hint = Rechtsklick, um für diese Fläche einen Bereich zu wählen
# @source fc62101b52c3
# @by machine
board-tooltip-shortcut = Tastenkürzel: { $keys }
# @source 6b4e3048a597
# @by machine
board-pass-notice =
    { $player ->
        [white] Weiß passt
       *[black] Schwarz passt
    }
# @source caf5eb9ad28c
# @by machine
board-toast-more = +{ $count } weitere
# @source eb28ad8e6a80
# @by machine
board-toast-more-tip = Öffnet Hilfe › Protokolle mit allen Warnungen und Fehlern
# @source e01b2377d8e8
# @by machine
board-toast-dismiss = Schließen
# @source 4fc2923e22e2
# @by machine
board-toast-undo = Rückgängig
# @source 134d989c383c
# @by machine
board-progress-idle = Analyse ruht
# @source d1302b1d2efd
# @by machine
board-progress-continuous = Fortlaufende Analyse
# @source 7b5e5d9ea018
# @by machine
board-progress-tasks = Analyse: { $done } von { $total } Aufgaben erledigt
# @source 46da1bc3b518
# @by machine
board-progress-positions = Analyse: { $done } von { $total } Stellungen durchsucht
# @source 38bfd1762626
# @by machine
board-activity-rainbow = Regenbogen
# @source 20e730809e02
# @by machine
board-activity-blue-wave = Blaue Welle
# @source ead6cece2666
# @by machine
board-activity-solid-blue = Einfarbig blau
# @source 5ce870b0cfb9
# @by machine
board-activity-blue-pulse = Blaues Pulsieren
# @source edc857a944ba
# @by machine
board-activity-solid-gray = Einfarbig grau
# @source 45aa3fbc1a27
# @by machine
board-activity-solid-green = Einfarbig grün
# @source 7618b71a3130
# @by machine
board-activity-gray-wave = Graue Welle
# @source b30fdaa2e106
# @by machine
board-activity-gray-pulse = Graues Pulsieren
# @source d6117e5761f8
# @by machine
board-activity-green-wave = Grüne Welle
# @source 061c75f81fd4
# @by machine
board-activity-green-pulse = Grünes Pulsieren
# @source 617a5f4c4c6b
# @by machine
board-empty-no-engine = Es ist keine Engine eingerichtet.
# @source 62c4ad662338
# @by machine
board-empty-stopped =
    { $has_key ->
        [yes]
            { $scope ->
                [game] Die Analyse ist angehalten. Drücke { $key }, um die ganze Partie zu analysieren.
               *[position] Die Analyse ist angehalten. Drücke { $key }, um diese Stellung zu analysieren.
            }
       *[no] Die Analyse ist angehalten.
    }
# @source 8a0889970e78
# @by machine
board-empty-failed = Die Engine wurde beendet.
# @source 4b1652a46751
# @by machine
board-graph-note-waiting = Warte auf die Analyse…

## The influence key and the Count tool's words about the point under the pointer

# @source aefac70f936d
# @by machine
board-influence-better = { $vertex } besser
# @source 23e0a87915d6
# @by machine
board-score-hover-territory =
    { $owner ->
        [white] Gebiet von Weiß
       *[black] Gebiet von Schwarz
    }
# @source 631d588eb70d
# @by machine
board-score-hover-dead =
    { $owner ->
        [black] Tot, im Gebiet von Schwarz
        [white] Tot, im Gebiet von Weiß
       *[none] Tot, aber in niemandes Gebiet
    }{ $scoring ->
        [area] { "" }
       *[territory] { " (zählt als Gefangener)" }
    }
# @source 02803a1fd52f
# @by machine
board-score-hover-neutral = Neutraler Punkt
# @source 36f0d576758f
# @by machine
board-score-hover-seki = Seki: niemandes Gebiet
# @source 78cc79442733
# @by machine
board-score-hover-click =
    { $kill ->
        [yes]
            Klicken, um { $stones } { $stones ->
                [one] Stein
               *[other] Steine
            } als tot zu markieren
       *[no]
            Klicken, um { $stones } { $stones ->
                [one] Stein
               *[other] Steine
            } wiederzubeleben
    }
# @source c7e1dc0e0bd9
# @by machine
board-score-hover-shift = Umschalt-Klick nur für diese Kette ({ $chain })

## The Move Controls row

# @source 34e95d198b56
# @by machine
board-controls-prev-finding = Zurück
# @source c0296b70be7e
# @by machine
board-controls-next-finding = Weiter
# @source 117da0049091
# @by machine
board-controls-divider = Trenner der Zugsteuerung
# @source 3239b7cbf1e3
# @by machine
board-controls-goto-move = Zu dieser Zugnummer der Partie springen
# @source 61a7f70e7069
# @by machine
board-controls-finding-none = –/{ $total }
# @source 26f62972a15f
# @by machine
board-controls-finding-at = { $at }/{ $total }
# @source bd5913536e78
# @by machine
board-controls-finding-box = Ziehen oder eine Zahl eingeben, um zu diesem Fund zu springen
# @source a9c477afb5f8
# @by machine
board-controls-no-findings = Kein Fund auf dieser Linie unter dem Filter
# @source 6440977ca2a0
# @by machine
board-controls-finding-pending = –
    .tooltip = Funde erscheinen, sobald die Partie analysiert ist
# @source 340437605952
# @by machine
board-controls-filter = Fundfilter
    .tooltip = Wähle, wessen Züge und welche Art von Fund die Pfeile und das Feld durchlaufen.

## The Moves panel

# @source 7e5a3f3273a6
# @by machine
board-move-details-none = Noch keine Züge
# @source 8f56078f3377
# @by machine
board-move-details-shape-help = Hilfe zur Form beim Klick zeigen
    .tooltip = Ein Klick auf den Formnamen eines Zuges erklärt auch die Form
# @source de59bfc49376
# @by machine
board-move-details-hover-moves = Zug unter dem Zeiger auf dem Brett zeigen
    .tooltip = Solange der Zeiger auf einem Zug ist, markieren die Bretter ihn mit seiner Nummer
# @source e119960fb857
# @by machine
board-move-details-hover-position = Stellung nach dem Zug unter dem Zeiger zeigen
    .tooltip = Solange der Zeiger auf einem Zug ist, zeigen die Bretter die Stellung danach
# @source 548fed2472a5
# @by machine
board-position-move-name = Zug
# @source 157e930a05ba
# @by machine
board-position-column-loss = Änderung
    .tooltip = Die Punkte, um die jeder Zug den Stand seines Spielers änderte: −0,8 gab 0,8 ab
# @source 8651e2301123
# @by machine
board-position-column-visits = Besuche %
    .tooltip = Der Anteil der Besuche der Engine, den der Zug in seiner Stellung bekam
# @source 342bba68b2cf
# @by machine
board-position-column-best = Bester
    .tooltip = Die erste Wahl der Engine, wo sie vom gespielten Zug abweicht; ein Klick spielt sie als Variante
# @source cb47f62ccfa0
# @by machine
board-details-table = Züge
# @source 9d7179109326
# @by machine
board-details-column-number = Zugnummer
# @source fb0bb3eef352
# @by machine
board-details-column-player = Spieler
# @source 05d1f859d964
# @by machine
board-details-player =
    { $player ->
        [white] Weiß
       *[black] Schwarz
    }
# @source a4002efaebbb
# @by machine
board-position-branch = In einer Variante, nicht die Züge der Partie
# @source 3d2d9964cf92
# @by machine
board-position-next-match = Passt zum Fundfilter und ist der nächste Zug: das Brett zeigt die Möglichkeiten dafür
# @source 7cd6eec0de52
# @by machine
board-position-match = Passt zum Fundfilter

## The score chart: its corner labels, phase lines, axes and the hover card

# @source a971e7f32077
# @by machine
board-chart-black-ahead = Schwarz vorn
# @source cb663d5e5aa8
# @by machine
board-chart-white-ahead = Weiß vorn
# @source 972ed6e43a74
# @by machine
board-chart-white-area = Gebiet von Weiß
# @source 2b5fe49e1f43
# @by machine
board-chart-black-area = Gebiet von Schwarz
# @source fd0ed1150c87
# @by machine
board-chart-phase-opening = Eröffnung
# @source d3e8bf0ddc1d
# @by machine
board-chart-phase-midgame = Mittelspiel
# @source 433a714ec7f7
# @by machine
board-chart-phase-endgame = Endspiel
# @source ef5dbf415782
# @by machine
board-chart-axis-score =
    { $leader ->
        [black] S+{ $pts }
       *[white] W+{ $pts }
    }
# @source d560b4dfe8f9
# @by machine
board-chart-axis-winrate =
    { $leader ->
        [black] S 75 %
        [white] W 75 %
       *[even] 50 %
    }
# @source a26a192ea371
# @by machine
board-chart-axis-half = Hälfte
# @source f4901c790fac
# @by machine
board-chart-start = Start
# @source 2227968ffe15
# @by machine
board-chart-move = Zug { $move }
# @source f3d9562ebc99
# @by machine
board-chart-move-hidden = Zug { $move } · —
# @source 539e5c6b04d7
# @by machine
board-chart-move-played =
    Zug { $move } · { $player ->
        [black] S
       *[white] W
    } { $is_pass ->
        [yes] Passen
       *[no] { $vertex }
    }
# @source 67c064aa20ec
# @by machine
board-position-winrate =
    { $leader ->
        [black] S { $pct } %
       *[white] W { $pct } %
    }
# @source 2ccc4525e80f
# @by machine
board-chart-territory =
    S { $black } · W { $white }{ $has_komi ->
        [yes] { " " }{ $komi }
       *[no] { "" }
    }
# @source 58751db93788
# @by machine
board-chart-peak =
    { $player ->
        [black] Schwarz
       *[white] Weiß
    } hielt ≥{ $pct } % von Zug { $from } bis Zug { $to }
# @source 07e283bb67f7
# @by machine
board-chart-card-score = Punkte
# @source 5b316a7448ef
# @by machine
board-chart-card-winrate = Gewinnchance
# @source e73e56144164
# @by machine
board-chart-card-territory = Gebietszählung
# @source 12cb16dd53e5
# @by machine
board-chart-card-loss = Änderung
# @source 6df305d03120
# @by machine
board-chart-card-click-finding = Klick: die Stellung, aus der Zug { $move } gespielt wurde
# @source 530455ffb714
# @by machine
board-to-play =
    { $player ->
        [white] Weiß am Zug
       *[black] Schwarz am Zug
    }
# @source a1e295217f4a
# @by machine
board-placing-handicap = Schwarz setzt Vorgabesteine: { $placed } von { $total }
# @source 94093c49d349
# @by machine
board-candidates-hidden = Kandidaten sind auf dem Brett ausgeblendet
# @source 4101022bfdb4
# @by machine
board-candidates-none = Noch keine Kandidaten
# @source fb996c22a7a9
# @by machine
board-candidates-table = Kandidatenzüge
# @source 84c18b76e9a1
# @by machine
board-candidates-after-move = * Gewinnrate und Punkte aus der Suche der Stellung nach diesem Zug ({ $visits } Besuche). Besuche und Anteil: was die Suche dieser Stellung dem Zug gab.
# @source 56c2225be31a
# @by machine
board-candidates-shape-help = Hilfe zur Form beim Klick zeigen
    .tooltip = Ein Klick auf den Formnamen eines Kandidaten erklärt auch die Form
# @source a37c04731e8f
# @by machine
board-candidates-hover-moves = Zug unter dem Zeiger auf dem Brett zeigen
    .tooltip = Solange der Zeiger auf einem Kandidaten ist oder einer angeheftet ist, zeigen die Bretter nur diesen Zug
# @source 5ed905fbe745
# @by machine
board-ranked-by-visits = Die Kandidaten sind nach Besuchen geordnet, nicht nach Gewinnchance.
# @source bc563233addf
# @by machine
board-column-move = Zug
# @source e6d042127eb7
# @by machine
board-column-loss = Änderung
    .tooltip = Die Punkte, um die dieser Zug den Stand für die Seite am Zug ändert: −0,8 gibt 0,8 ab
# @source 2af8d957aa34
# @by machine
board-column-winrate =
    { $player ->
        [white] W Sieg%
       *[black] S Sieg%
    }
    .tooltip =
        { $player ->
            [white] Die Gewinnchance von Weiß nach dem Zug
           *[black] Die Gewinnchance von Schwarz nach dem Zug
        }
# @source 259b7a279b0f
# @by machine
board-column-score =
    { $player ->
        [white] W Vorspr.
       *[black] S Vorspr.
    }
    .tooltip =
        { $player ->
            [white] Der erwartete Vorsprung von Weiß in Punkten nach dem Zug
           *[black] Der erwartete Vorsprung von Schwarz in Punkten nach dem Zug
        }
# @source 01c543d811b9
# @by machine
board-column-visits = Besuche %
    .tooltip = Der Anteil der Suche der Engine, der auf diesen Zug fiel
# @source 0e77b9087329
# @by machine
board-column-visit-count = Besuche
    .tooltip = Wie viele Stellungen die Engine nach diesem Zug gelesen hat
# @source 72085473b6e4
# @by machine
board-column-prior = Prior
# @source 059e232cfaf0
# @by machine
board-tree-node-start = Beginn der Partie
# @source 137598b63e88
# @by machine
board-tree-node-setup = Steine gesetzt nach Zug { $move }
# @source 592f2b2650b3
# @by machine
board-tree-node-hidden = Zug { $move } · —
# @source d4db3a0bb90e
# @by machine
board-tree-node-move =
    Zug { $move } · { $player ->
        [white] Weiß
       *[black] Schwarz
    } { $is_pass ->
        [yes] passt
       *[no] { $vertex }
    }
# @source 0bea20c50011
# @by machine
board-tree-no-node = (Hier kein Zug)
# @source 64dc99af2593
# @by machine
board-tree-color-good = Gute Züge färben
# @source 1fd3b343993b
# @by machine
board-tree-color-mistakes = Verluste färben
# @source a84cf3ba4f38
# @by machine
board-tree-orientation = Ausrichtung
# @source 5a5777688b03
# @by machine
board-tree-horizontal = Waagerecht
# @source 0a52b5352dc7
# @by machine
board-tree-vertical = Senkrecht
# @source 0921b14204a4
# @by machine
board-tree-auto = Automatisch
# @source 3b5abefd92bb
# @by machine
board-tree-expand = Aufklappen
# @source ce2c70bf097e
# @by machine
board-tree-collapse = Zuklappen
# @source 954623904f8a
# @by machine
board-tree-promote = Zur Hauptvariante machen
# @source 83ff10a7ed0a
# @by machine
board-tree-prune-siblings = Andere Varianten löschen
# @source e456e734f496
# @by machine
board-tree-cut-branch = Zweig ausschneiden
# @source b655171c632a
# @by machine
board-tree-copy-branch = Zweig kopieren
# @source dc01a15919f5
# @by machine
board-tree-paste-branch = Zweig hier einfügen
# @source 117a0a691355
# @by machine
board-tree-delete-branch = Zweig löschen

## Labels

# @source ea9a02f90bf4
# @by machine
board-notice-label-empty = Zuerst den Beschriftungstext im Werkzeugregal eingeben

## Tools

# @source 75dfa582926b
# @by machine
board-shelf-play = Spielen
    .tooltip = Einen Zug für die Seite spielen, die am Zug ist
# @source bf9685911765
# @by machine
board-shelf-move = Verschieben
    .tooltip = Einen Stein auf einen anderen Punkt ziehen oder eine Textbeschriftung an eine beliebige Stelle; innerhalb einer Region ziehen, um alle ihre Steine mitsamt der Region zu verschieben. Erst beim Loslassen ändert sich etwas. Mit gezeichneter Region wirken R, H, V, D, I, Entf und die Tasten zum Kopieren, Ausschneiden und Einfügen auf ihre Steine
# @source 2d9f4e791691
# @by machine
board-shelf-add-black = Schwarz setzen
    .tooltip = Einen schwarzen Vorgabestein setzen oder ziehen, um eine Reihe davon zu legen; erneut anklicken, um ihn zu entfernen
# @source 8cb815c7f703
# @by machine
board-shelf-add-white = Weiß setzen
    .tooltip = Einen weißen Vorgabestein setzen oder ziehen, um eine Reihe davon zu legen; erneut anklicken, um ihn zu entfernen
# @source bb6386a66d36
# @by machine
board-shelf-erase = Löschen
    .tooltip = Einen Stein als Stellungsänderung vom Brett nehmen oder ziehen, um mehrere zu entfernen
# @source 38fba6d06a38
# @by machine
board-shelf-score = Zählwerkzeug
    .tooltip = Eine Gruppe anklicken, um sie als tot oder wieder lebendig zu markieren; Umschalt-Klick für eine einzelne Kette. Die Zählung öffnet sich in einem Fenster neben dieser Schaltfläche. Diese Schaltfläche erneut anklicken, um zum vorigen Werkzeug zurückzukehren

## Marks

# @source 534c10d47d3f
# @by machine
board-shelf-triangle = Dreieck
# @source 98758aa61634
# @by machine
board-shelf-square = Quadrat
# @source cb31ea560dc6
# @by machine
board-shelf-circle = Kreis
# @source 01adea1be183
# @by machine
board-shelf-cross = Kreuz
# @source c576aeb97acb
# @by machine
board-shelf-mark-tooltip = Klicken oder ziehen, um es zu setzen; auf einem vorhandenen beginnen, um zu entfernen
# @source d9073580bc09
# @by machine
board-shelf-label = Beschriftung
    .tooltip = Den Text unten auf einen Punkt setzen oder ziehen, um ihn auf mehrere zu setzen; eine Taste legt den Buchstaben fest, und jeder gesetzte rückt zum nächsten weiter. Rechtsklick, um A, a, イ, 가 oder 1 zu wählen
# @source 3ee918ec88e5
# @by machine
board-shelf-label-text = Der Text, den das Beschriftungswerkzeug setzt

## Drawing tools

# @source 8fa7a4cb53f1
# @by machine
board-shelf-pen = Stift
    .tooltip = Ziehen, um frei zu zeichnen; eine Zeichnung anklicken, um sie zu entfernen
# @source 653b37c58d6c
# @by machine
board-shelf-line = Linie
    .tooltip = Eine gerade Linie ziehen, mit Umschalt rasten die Enden an Schnittpunkten ein; eine anklicken, um sie zu entfernen
# @source 3580c67e273c
# @by machine
board-shelf-arrow = Pfeil
    .tooltip = Eine Linie mit Pfeilspitze am Loslasspunkt ziehen, mit Umschalt rasten die Enden an Schnittpunkten ein; einen anklicken, um ihn zu entfernen
# @source 1eba91484e6f
# @by machine
board-shelf-rectangle = Rechteck
    .tooltip = Ein Rechteck ziehen, mit Umschalt rastet es an Schnittpunkten ein; an einer Kante oder Ecke ziehen, um die Größe zu ändern; auf die Kante klicken, um es zu entfernen
# @source 2316bdf82835
# @by machine
board-shelf-shade = Fläche
    .tooltip = Ziehen, um einen Bereich einzufärben, mit Umschalt rastet er an Schnittpunkten ein; innen ziehen, um ihn zu verschieben, an einer Kante oder Ecke, um die Größe zu ändern; innen klicken, um ihn zu entfernen
# @source c12af63a07a8
# @by machine
board-shelf-text = Text
    .tooltip = Klicken, um dort Text einzugeben, mit Umschalt am nächsten Punkt; eine Textbeschriftung anklicken, um sie zu bearbeiten, und leeren, um sie zu entfernen. Eingabe, Esc oder ein Klick daneben beendet. Mit dem Verschiebewerkzeug versetzen

## Region transforms

# @source 5b433acf5aca
# @by machine
board-shelf-flip-horizontal = Steine waagerecht spiegeln
    .tooltip = Die Partie bearbeiten: die Steine der gezeichneten Region, ohne Region die des ganzen Bretts, von links nach rechts spiegeln
# @source c331b0b08ab1
# @by machine
board-shelf-flip-vertical = Steine senkrecht spiegeln
    .tooltip = Die Partie bearbeiten: die Steine der gezeichneten Region, ohne Region die des ganzen Bretts, von oben nach unten spiegeln
# @source 25039afa8ac7
# @by machine
board-shelf-flip-diagonal = Steine diagonal spiegeln
    .tooltip = Die Partie bearbeiten: die Steine der gezeichneten Region, ohne Region die des ganzen Bretts, an der Diagonale von der oberen linken Ecke spiegeln
# @source ff126d95514f
# @by machine
board-shelf-rotate = Steine drehen
    .tooltip = Die Partie bearbeiten: die Steine der gezeichneten Region, ohne Region die des ganzen Bretts, eine Vierteldrehung im Uhrzeigersinn drehen
# @source 4ca01411e316
# @by machine
board-shelf-invert-colors = Steinfarben tauschen
    .tooltip = Die Partie bearbeiten: die Farbe jedes Steins der gezeichneten Region, ohne Region des ganzen Bretts, tauschen

## Boxes

# @source 98c7314906a2
# @by machine
board-comment-title-hint = Ein Name für diese Stellung
# @source 7e80492e3ebd
# @by machine
board-comment-title-name = Kommentartitel
# @source 03bb9d789206
# @by machine
board-comment-note-hint = Deine Notiz zu diesem Zug
# @source 27776c527b03
# @by machine
board-comment-note-name = Kommentar

## Under the note

# @source 9473602f3f69
# @by machine
board-comment-shortcuts =
    { $mac ->
        [yes] Esc verlässt das Feld — Buchstaben und Pfeile gehören dem Feld, solange es den Fokus hat; Cmd-Buchstabenkürzel wirken weiter
       *[no] Esc verlässt das Feld — Buchstaben und Pfeile gehören dem Feld, solange es den Fokus hat; Strg-Buchstabenkürzel wirken weiter
    }
# @source 30fa1b5f06c5
# @by machine
board-comment-from-review = Aus der Analyse:

## Area menu theme, Candidate Text and the colour picker

# @source dce8a25f8315
# @by machine
board-menu-candidate-text = Kandidatentext
# @source 1087b1d94b9b
# @by machine
board-menu-theme = Thema
# @source 0e469172df25
# @by machine
board-menu-board = Brett
# @source d704f3d028bf
# @by machine
board-menu-stones = Steine
# @source de01b70e9f52
# @by machine
board-menu-last-move = Letzter Zug
# @source 33583365cd57
# @by machine
board-menu-choose-file = Datei wählen…
# @source 843c2987fc1e
# @by machine
board-menu-tile = Kacheln
# @source 47138d4a5843
# @by machine
board-menu-opacity = Deckkraft
    .tooltip = Wie viel das Brett vom Bereich darunter verdeckt
# @source d41792e93d3f
# @by machine
board-picker-name = Farbwähler
# @source 40b986f62cdc
# @by machine
board-picker-square = Sättigung und Helligkeit
# @source 1b9260c3397c
# @by machine
board-picker-square-value = Sättigung { $saturation } %, Helligkeit { $brightness } %
# @source 09e2e8237882
# @by machine
board-picker-hue = Farbton
# @source 4ee295772837
# @by machine
board-picker-red = R
# @source 0c907bd1fe8a
# @by machine
board-picker-green = G
# @source c27d9332d527
# @by machine
board-picker-blue = B
# @source 035bba38d37e
# @by machine
board-picker-red-name = Rot
# @source ccc2f52412ad
# @by machine
board-picker-green-name = Grün
# @source 7d5a302316f9
# @by machine
board-picker-blue-name = Blau
# @source 5443b296588b
# @by machine
board-picker-hex = Hex
# @source d5413f22b4ec
# @by machine
board-picker-copy = Kopieren
    .tooltip = Hex-Code kopieren

## The Count window

# @source d4286e45961a
# @by machine
board-count-window =
    { $leader ->
        [black] Zählung: S+{ $margin }
        [white] Zählung: W+{ $margin }
       *[jigo] Zählung: Jigo
    }
# @source 83b3f9bfbbf0
# @by machine
board-count-rules = Regeln: { $rules }
# @source e647e64175d1
# @by machine
board-count-col-black = Schwarz
# @source 964bab0fc94c
# @by machine
board-count-col-white = Weiß
# @source 1da528543843
# @by machine
board-count-row-territory = Gebiet
# @source 9ac5dad4d306
# @by machine
board-count-row-captures = Gefangene
# @source d0663e1bb644
# @by machine
board-count-row-stones = Steine
# @source 963b2daecbc5
# @by machine
board-count-row-komi = Komi
# @source 3f32d32aa0de
# @by machine
board-count-row-handicap = Vorgabe
# @source 0c59a9988ba8
# @by machine
board-count-row-total = Summe
# @source 376e5b2acd26
# @by machine
board-count-as = Zählen nach
    .tooltip = Diese Stellung nach Gebiet oder nach Fläche zählen, gleich was die Regeln der Partie sagen. Die Regeln der Partie bleiben, wie sie sind
# @source 3942d791d428
# @by machine
board-count-territory = Gebiet
# @source 95663d9c487c
# @by machine
board-count-area = Fläche
# @source 3e8e59a83173
# @by machine
board-count-autoscore = Tote Steine schätzen
# @source e09234da38a0
# @by machine
board-count-clear = Löschen
# @source 95c348918698
# @by machine
board-count-set-result = Ergebnis setzen
# @source c2ad60dd6be1
# @by machine
board-count-reading = Die Stellung wird gelesen…
# @source df9795aafcdb
# @by machine
board-count-guessed =
    { $groups ->
        [one] Die Engine hat 1 Gruppe als tot markiert.
       *[other] Die Engine hat { $groups } Gruppen als tot markiert.
    }
# @source b7dfa6ab1bb7
# @by machine
board-count-hint = Eine Gruppe anklicken, um sie tot oder lebendig zu markieren; Umschalt-Klick für eine Kette.

## The Players panel

# @source 1b4226fc1359
# @by machine
board-players-captures =
    { $count ->
        [one] 1 Gefangener
       *[other] { $count } Gefangene
    }
# @source f543030a275d
# @by machine
board-players-captures-tooltip = Steine, die dieser Spieler bis zur Stellung auf dem Brett gefangen hat
# @source cc06246e0224
# @by machine
board-players-clock-periods = { $time } ({ $periods })
# @source d817fe077c0b
# @by machine
board-players-clock-tooltip = Restzeit auf der Uhr dieses Spielers nach seinem letzten Zug, in Klammern die verbleibenden Byo-Yomi-Perioden oder Steine
# @source e132de21e66f
# @by machine
board-players-to-play = Am Zug

## Region notices

# @source e79ac5a24549
# @by machine
board-notice-stones-clipped =
    { $verb ->
        [cut]
            { NUMBER($count) ->
                [one] { $count } Stein ausgeschnitten
               *[other] { $count } Steine ausgeschnitten
            }
       *[copied]
            { NUMBER($count) ->
                [one] { $count } Stein kopiert
               *[other] { $count } Steine kopiert
            }
    }
# @source b316e8dd949a
# @by machine
board-notice-paste-does-not-fit = Die kopierten Steine passen nicht auf dieses Brett
# @source 9fedfa8df210
# @by machine
board-notice-transform-does-not-fit = Die Auswahl passt so nicht auf das Brett
# @source fa7f3028894f
# @by machine
board-notice-transform-square = Nur ein quadratisches Brett lässt sich so drehen
# @source 5fddb84a38d3
# @by machine
board-notice-transform-into-exclusion = Damit kämen Steine in einen ausgeschlossenen Bereich
# @source edaab64f8ae3
# @by machine
board-notice-exclusion-covers-all = Dieser Ausschluss ließe nichts zum Analysieren übrig

## Heading and the Add row

# @source 92c8b3f60d9e
# @by machine
board-props-node = Knoten
# @source a10abff1a654
# @by machine
board-props-add = Eigenschaft hinzufügen
# @source 24469a02ae2e
# @by machine
board-props-ident-hint = Kennung
# @source d446d7cb980d
# @by machine
board-props-add-button = Hinzufügen

## Rows

# @source cbdecfb2645c
# @by machine
board-props-unknown = unbekannt
# @source 9ef01ee219b6
# @by machine
board-props-no-type = kein festgelegter Typ
# @source 51cbfbee9974
# @by machine
board-props-type =
    { $kind ->
        [flag] Schalter
        [number] Zahl
        [real] reelle Zahl
        [emphasis] Hervorhebung
        [color] Farbe
        [text] Text
        [text-block] Textblock
        [date] Datum
        [result] Ergebnis
        [point] Punkt
        [move] Zug
        [stone] Stein
        [number-number] Zahl:Zahl
        [number-text] Zahl:Text
        [text-text] Text:Text
        [point-text] Punkt:Text
        [point-point] Punkt:Punkt
        [number-or-size] Zahl oder Zahl:Zahl
        [flag-or-number-text] Schalter oder Zahl:Text
       *[other] zusammengesetzter Wert
    }
# @source c07574731fea
# @by machine
board-props-not-a =
    { $kind ->
        [flag] Kein gültiger Wert vom Typ Schalter
        [number] Kein gültiger Wert vom Typ Zahl
        [real] Kein gültiger Wert vom Typ reelle Zahl
        [emphasis] Kein gültiger Wert vom Typ Hervorhebung
        [color] Kein gültiger Wert vom Typ Farbe
        [text] Kein gültiger Wert vom Typ Text
        [text-block] Kein gültiger Wert vom Typ Textblock
        [date] Kein gültiger Wert vom Typ Datum
        [result] Kein gültiger Wert vom Typ Ergebnis
        [point] Kein gültiger Wert vom Typ Punkt
        [move] Kein gültiger Wert vom Typ Zug
        [stone] Kein gültiger Wert vom Typ Stein
        [number-number] Kein gültiger Wert vom Typ Zahl:Zahl
        [number-text] Kein gültiger Wert vom Typ Zahl:Text
        [text-text] Kein gültiger Wert vom Typ Text:Text
        [point-text] Kein gültiger Wert vom Typ Punkt:Text
        [point-point] Kein gültiger Wert vom Typ Punkt:Punkt
        [number-or-size] Kein gültiger Wert vom Typ Zahl oder Zahl:Zahl
        [flag-or-number-text] Kein gültiger Wert vom Typ Schalter oder Zahl:Text
       *[other] Kein gültiger Wert vom Typ zusammengesetzter Wert
    }
# @source 47c775f15b70
# @by machine
board-props-too-many = Nur ein Wert erlaubt, dieses Feld hat mehrere
# @source edb37c10f176
# @by machine
board-props-normal = normal
# @source 4d8f38373afb
# @by machine
board-props-emphasized = hervorgehoben
# @source a2f80045a9a9
# @by machine
board-props-black = Schwarz
# @source 1bfd6d1971e3
# @by machine
board-props-white = Weiß

## Icons

# @source 1be6d8b33331
# @by machine
board-props-delete = { $key } löschen
# @source d6923df56075
# @by machine
board-props-add-value = Wert zu { $key } hinzufügen
# @source 332262ea23bf
# @by machine
board-props-delete-value = Wert { $index } von { $key } löschen

## Source record

# @source e273ce19b982
# @by machine
board-props-source = Quelldatei · { $format }
# @source d3ab11f0cca2
# @by machine
board-props-line = Zeile { $line }

## Refusals

# @source b29dfb252398
# @by machine
board-props-refused = { $key } kann „{ $value }“ nicht aufnehmen; der alte Wert bleibt erhalten

## Point menu

# @source 5e1f3d3d13eb
# @by machine
board-menu-add-variation-of =
    { $is_pass ->
        [yes] Pass-Variante hinzufügen
       *[no] Variante von { $vertex } hinzufügen
    }
# @source b97c1553da9b
# @by machine
board-menu-add-variation = Variante hinzufügen
    .tooltip = Klicke mit der rechten Maustaste auf einen Kandidaten der Engine, um seine Fortsetzung als Variante hinzuzufügen
# @source 10569bdb555d
# @by machine
board-menu-go-to-move = Zu Zug { $move } ({ $vertex })
# @source 9d8cc5e8a269
# @by machine
board-menu-preview-playout = Zugfolge beim Überfahren zeigen
# @source 1a10b605c16e
# @by machine
board-menu-next-move = Nächsten Zug hervorheben
# @source 08ca2abbf13d
# @by machine
board-menu-board-buttons = Brett-Knöpfe zeigen

## Sliders

# @source f5781bb24a45
# @by machine
board-menu-candidate-count = Gezeigte Kandidaten
    .tooltip = Wie viele Kandidaten der Engine jedes Brett markiert, die besten zuerst
# @source 0422cdc9a25a
# @by machine
board-menu-candidate-count-all = ∞
# @source bd297e04a805
# @by machine
board-menu-candidate-threshold = Kandidaten-Schwelle
    .tooltip = Wie viele Punkte ein Kandidat höchstens verlieren darf, um auf jedem Brett markiert zu werden
# @source b8e548819569
# @by machine
board-menu-candidate-min-visits = Mindestbesuche
    .tooltip = Der kleinste Anteil an den Besuchen der Engine, den ein Kandidat braucht, um auf jedem Brett markiert zu werden
# @source c5301623a782
# @by machine
board-menu-numbers = Zugnummern
    .tooltip = Wie viele der letzten Züge auf diesem Brett nummeriert sind: 0 für keinen, ∞ für alle

## Theme submenu

# @source 4a4a58e93004
# @by machine
board-menu-background = Hintergrund
# @source 8f68d6048eba
# @by machine
board-menu-panel-default = Panel-Standard
# @source c89fb908f136
# @by machine
board-menu-custom-color = Eigene…
# @source 267ca1635dab
# @by machine
board-menu-background-opacity = Deckkraft
    .tooltip = Wie viel vom Fensterhintergrund er bedeckt
# @source d3a86277d55f
# @by machine
board-menu-margin = Rand
    .tooltip = Wie viel des Panels um das Brett frei bleibt

## Drawing colors

# @source 7c752e67da71
# @by machine
board-shelf-swatch = Farbe { $hex }
# @source d2da4f68e522
# @by machine
board-shelf-swatch-tooltip = In dieser Farbe zeichnen; Doppelklick zum Ändern, Rechtsklick zum Bearbeiten, Kopieren oder Löschen
# @source c49ea5ba09e2
# @by machine
board-shelf-pick-color = Farbe wählen
    .tooltip = Eine beliebige Farbe wählen; die zuletzt verwendeten bleiben oben
# @source 6eb56ffa8a4e
# @by machine
board-shelf-reset-colors-menu = Farben zurücksetzen…
# @source fa65f976e2e8
# @by machine
board-shelf-edit-color = Farbe bearbeiten
# @source cf0f686594e9
# @by machine
board-shelf-copy-color = Farbe kopieren
# @source 682f5d4a3024
# @by machine
board-shelf-copy-hex = { $hex } kopieren
# @source 9831ce7652c4
# @by machine
board-shelf-delete-color = Farbe löschen
# @source 76cd35c94fd4
# @by machine
board-shelf-reset-colors-heading = Zeichenfarben zurücksetzen?
# @source d4926ffb2550
# @by machine
board-shelf-reset-colors-body = Stellt die Standardpalette wieder her und entfernt alle eigenen und zuletzt verwendeten Farben.
# @source fb388b16da68
# @by machine
board-shelf-reset-colors = Farben zurücksetzen
# @source 62b8ac80273a
# @by machine
board-shelf-cancel = Abbrechen

## Text box

# @source 5968b3f764d3
# @by machine
board-text-box = Text auf dem Brett
# @source 042919bc367a
# @by machine
board-text-undo = Rückgängig
# @source b63546bba2a1
# @by machine
board-text-cut = Ausschneiden
# @source df5fa04b2754
# @by machine
board-text-copy = Kopieren
# @source 8ceda6bd978f
# @by machine
board-text-paste = Einfügen
# @source 93fc1440504f
# @by machine
board-text-delete = Löschen
# @source d6b8c0b0b89e
# @by machine
board-text-select-all = Alles auswählen

## Foresight panels

# @source 9e468489768e
# @by machine
board-graph-note-hidden = Ausgeblendet, während du rätst
# @source c66294e5f2aa
# @by machine
board-graph-note-hidden-play = Ausgeblendet, während du spielst
# @source d7485d73c4c7
# @by machine
board-graph-start = Start
# @source 100f1d1820ad
# @by machine
board-graph-first-level = Erste Ebene
    .tooltip = Höchstens so viele Kandidaten für die Stellung auf dem Brett
# @source 8ad09783adbd
# @by machine
board-graph-second-level = Zweite Ebene
    .tooltip = Höchstens so viele Antworten auf jeden dieser Kandidaten
# @source 5c2894f8dd02
# @by machine
board-graph-third-level = Dritte Ebene
    .tooltip = Höchstens so viele Kandidaten nach jeder dieser Antworten
# @source dd31685f17ca
# @by machine
board-graph-threshold = Schwelle
    .tooltip = Nur Kandidaten, deren Punkteänderung mindestens so groß ist; der beste jeder Ebene wird immer gezeigt
# @source 9a27d08799f2
# @by machine
board-graph-line-length = Linienlänge
    .tooltip = Wie viele Züge ab der Stellung auf dem Brett jede Linie reicht
# @source c41011b92385
# @by machine
board-graph-board-pull = Zur Brettposition ziehen
    .tooltip = Zieht jeden Zug zu seinem Punkt auf dem Brett, sodass sich die Zweige nach Vierteln ordnen
# @source ddf60efa2ffd
# @by machine
board-graph-board-stones = Steine der Stellung zeigen
    .tooltip = Zeichnet die Steine auf dem Brett blass unter die Karte
# @source 5d2dcc937d57
# @by machine
board-graph-zoom-to-fit = Einpassen
    .tooltip = Passt die Ansicht an die Züge der Karte an; aus, zeigt das ganze Brett
# @source ab57494cf21e
# @by machine
board-graph-reset-view = Ansicht zurücksetzen
    .tooltip = Passt die Karte wieder ins Feld ein; ein Doppelklick auf den Hintergrund tut das auch

## Screen-reader texts of the board (read aloud, never shown)

# @source fb5ab6df9447
# @by machine
board-access-summary =
    { $width }×{ $height }-Brett, { $player ->
        [white] Weiß
       *[black] Schwarz
    } am Zug
# @source f29e444dd667
# @by machine
board-access-name = Go-Brett
# @source 64c536bda006
# @by machine
board-access-no-move = Zug { $number }, kein Stein gespielt.
# @source 9718ab628cc2
# @by machine
board-access-move =
    Zug { $number }: { $player ->
        [white] Weiß
       *[black] Schwarz
    } { $is_pass ->
        [yes] passt.
       *[no] { $vertex }.
    }
# @source 74f48256c65d
# @by machine
board-access-verdict =
    { $class ->
        [blunder] Patzer
        [mistake] Fehler
        [inaccuracy] Ungenauigkeit
        [slight] Gering
        [good] Gut
        [best] Bester
        [extra] Klasse { $n }
       *[custom] { $name }
    }, { $loss } Punkte.
# @source ed658840d78d
# @by machine
board-access-branches =
    { $count ->
        [one] { $count } Variante folgt.
       *[other] { $count } Varianten folgen.
    }
# @source 3be6e1af9f0d
# @by machine
board-access-point =
    { $point }{ $stone ->
        [black] , schwarzer Stein
        [white] , weißer Stein
       *[empty] { "" }
    }{ $last ->
        [yes] , der letzte Zug
       *[no] { "" }
    }
# @source e3c51f4229a9
# @by machine
board-access-mark =
    { $kind ->
        [triangle] Dreieck
        [square] Quadrat
        [circle] Kreis
        [cross] Kreuz
       *[label] Beschriftung { $text }
    }
