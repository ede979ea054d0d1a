### Scenes: main, layouts
### The names of the areas of the main window and of pop-out windows: panel titles and accessible names.


## Panel titles

# @source ffc4b8eebea2
# @by machine
areas-board = Brett
# @source 23dfa33ca488
# @by machine
areas-moves = Züge
# @source 7ce81e344b26
# @by machine
areas-candidates = Kandidaten
# @source c2d28b514023
# @by machine
areas-comment = Kommentar
# @source 866232573cea
# @by machine
areas-tree = Baum
# @source 8a1145601170
# @by machine
areas-chart = Diagramm
# @source 1d59a6e14f58
# @by machine
areas-graph-force = Vorschau-Knoten
# @source d85628f2fe15
# @by machine
areas-graph-layered = Vorschau-Graph
# @source 24eeea36862c
# @by machine
areas-graph-radial = Vorschau-Ring
# @source e347634d18b0
# @by machine
areas-graph-board = Vorschau-Brett
# @source f30d87cecb53
# @by machine
areas-tools = Werkzeuge
# @source 246fb799a1e5
# @by machine
areas-summary = Übersicht
# @source 4ff3d73aebaa
# @by machine
areas-properties = SGF-Eigenschaften
# @source 27edf58eb261
# @by machine
areas-game-info = Partieinfo
# @source 9d19b2a2311f
# @by machine
areas-engine-stats = Engine-Statistik
# @source ace04fcd5a96
# @by machine
areas-move-controls = Zugsteuerung
# @source 692250722220
# @by machine
areas-players = Spieler
# @source f556485ea97c
# @by machine
areas-blank = Leer

## Accessible names

# @source da14da433ad2
# @by machine
areas-area-label =
    { $editor ->
        [board] Bereich „Brett“
        [moves] Bereich „Züge“
        [candidates] Bereich „Kandidaten“
        [comment] Bereich „Kommentar“
        [tree] Bereich „Baum“
        [chart] Bereich „Diagramm“
        [graph_force] Bereich „Vorschau-Knoten“
        [graph_layered] Bereich „Vorschau-Graph“
        [graph_radial] Bereich „Vorschau-Ring“
        [graph_board] Bereich „Vorschau-Brett“
        [coach] Bereich „Coach“
        [tools] Bereich „Werkzeuge“
        [summary] Bereich „Übersicht“
        [properties] Bereich „SGF-Eigenschaften“
        [game_info] Bereich „Partieinfo“
        [engine_stats] Bereich „Engine-Statistik“
        [move_controls] Bereich „Zugsteuerung“
        [players] Bereich „Spieler“
       *[other] Bereich „Leer“
    }
# @source 1b6f4a92b25a
# @by machine
areas-window-close = Fenster schließen
# @source ffa9f6000c98
# @by machine
areas-panel-resize = Seitenleiste in der Größe ändern
# @source 1fbde34fb5bb
# @by machine
areas-window-resize-top = Fenstergröße am oberen Rand ändern
# @source 0707e9cd96d6
# @by machine
areas-window-resize-left = Fenstergröße am linken Rand ändern
# @source 3fbec92f4c2d
# @by machine
areas-window-resize-right = Fenstergröße am rechten Rand ändern
# @source f241762ecd4d
# @by machine
areas-window-resize-bottom = Fenstergröße am unteren Rand ändern
# @source 6c92ca14fbd4
# @by machine
areas-window-resize-top-left = Fenstergröße an der oberen linken Ecke ändern
# @source d352ee6dd65e
# @by machine
areas-window-resize-top-right = Fenstergröße an der oberen rechten Ecke ändern
# @source e3fb06273bc9
# @by machine
areas-window-resize-bottom-left = Fenstergröße an der unteren linken Ecke ändern
# @source c0134bf5197e
# @by machine
areas-window-resize-bottom-right = Fenstergröße an der unteren rechten Ecke ändern
# @source a26aaae9c1de
# @by machine
areas-restore = Alle Flächen zeigen
# @source 4f8e99398690
# @by machine
areas-restore-tip = Alle Flächen des Fensters zurückholen
# @source 1607052ded22
# @by machine
areas-restore-tip-key = Alle Flächen des Fensters zurückholen ({ $key })
# @source 0df3c873d93d
# @by machine
areas-menu-help = Hilfe zu diesem Bereich
    .tooltip = Die Hilfeseite zu dieser Art von Bereich öffnen
# @source e8702bbf0986
# @by machine
areas-background-failed =
    Das Hintergrundbild { $path } kann nicht angezeigt werden: { $reason ->
        [not-a-file] es ist keine normale Datei
        [too-large] die Datei ist größer als 64 MB
        [undecodable] es ist kein PNG- oder JPEG-Bild oder beschädigt
        [too-big] das Bild ist zu groß zum Anzeigen
       *[unreadable] die Datei kann nicht gelesen werden
    }
# @source 5597d7f994ca
# @by machine
areas-focus-hint = Fokusmodus – { $key } oder Esc zum Verlassen
# @source a74e4567b819
# @by machine
areas-focus-hint-esc = Fokusmodus – Esc zum Verlassen
