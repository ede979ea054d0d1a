### Scenes: main, engine-stats
### The board and its labels, the notices of the board commands, and the Engine Stats panel.


## Coordinates

# @source 9fb172c08e89
# @by machine
board-vertex-kanji = { $column }-{ $row }
# @source 76a826b70bb7
# @by machine
board-notice-too-little-for-dead = Zu wenig Analyse, um die toten Steine zu schätzen; analysiere zuerst diese Stellung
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
# @source 134d989c383c
# @by machine
board-progress-idle = Analyse ruht
# @source d1302b1d2efd
# @by machine
board-progress-continuous = Fortlaufende Analyse
# @source 7b5e5d9ea018
# @by machine
board-progress-tasks = Analyse: { $done } von { $total } Aufgaben erledigt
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
