### Scenes: main, menus-file
### The menu bar: menu titles, every command's name and description, and the Keyboard Shortcuts window.


## The application menu

# @source deecf6a0410b
# @by machine
menu-app-window = Fenster
# @source 555cb2010982
# @by machine
menu-app-about = Über Tavro.AI
# @source 8d4f9b17566f
# @by machine
menu-app-quit = Tavro.AI beenden
# @source 4a4bd4bc5730
# @by machine
menu-bar-name = Menüleiste

## Menu titles

# @source b2af65d2a9d5
# @by machine
menu-title-file = Datei
    .access-key = D
# @source 058914b17b1e
# @by machine
menu-title-edit = Bearbeiten
    .access-key = B
# @source f574c8df460e
# @by machine
menu-title-view = Ansicht
    .access-key = A
# @source 768dcee85ce9
# @by machine
menu-title-layout = Layout
    .access-key = L
# @source 8712855983b3
# @by machine
menu-title-game = Partie
    .access-key = P
# @source 303d37769248
# @by machine
menu-title-go = Navigieren
    .access-key = N
# @source 7a2eefd5f551
# @by machine
menu-title-analysis = Analyse
    .access-key = Y
# @source 21e2485bb49f
# @by machine
menu-title-mode = Modus
    .access-key = M
# @source 54b7bc5ab3d8
# @by machine
menu-title-help = Hilfe
    .access-key = H

## Submenus and groups

# @source c5a274a38043
# @by machine
menu-open-recent-title = Zuletzt geöffnet
# @source 9299baf18a8e
# @by machine
menu-open-recent-clear = Liste leeren
# @source 77262821d049
# @by machine
menu-restore-layout-title = Layout wiederherstellen
# @source cd090f0952d3
# @by machine
menu-standard-layout-title = Standardlayout
# @source c0aa502e1e78
# @by machine
menu-panels-title = Panels
# @source 51a57799bdc9
# @by machine
menu-group-area = Bereich
# @source 403c2e1ce0c5
# @by machine
menu-group-tools = Werkzeuge
# @source 618e41bef146
# @by machine
menu-findings-title = Befunde
# @source 2ab4c8455d26
# @by machine
menu-findings-player-heading = Spieler
# @source de2f8d6001c0
# @by machine
menu-findings-player-either = Beide
# @source 2ef18c4cadf7
# @by machine
menu-findings-player-black = Schwarz
# @source 364700b7fe54
# @by machine
menu-findings-player-white = Weiß
# @source 7fdbfc435ade
# @by machine
menu-findings-kind-heading = Art
# @source 3fb41083f959
# @by machine
menu-findings-kind-mistakes = Verluste
# @source fefb1b24feb1
# @by machine
menu-findings-kind-highlights = Glanzzüge
# @source 7672cdf15532
# @by machine
menu-findings-kind-all = Alle
# @source a390bb80e84f
# @by machine
menu-findings-class-heading = Klasse
# @source 115d0542dc53
# @by machine
menu-bar-back-to-analysis = Zurück zur Analyse

## The Keyboard Shortcuts window

# @source b663d46268ae
# @by machine
menu-shortcuts-title = Tastenkürzel
# @source 6bc40ca749af
# @by machine
menu-shortcuts-subtitle = Alle geltenden Tastenkürzel, nach Menü.
# @source d08eff31f407
# @by machine
menu-shortcuts-customize = Anpassen…
# @source b8f46ae816a8
# @by machine
menu-shortcuts-customize-hint = Diese Tastenkürzel unter Einstellungen › Tastenkürzel ändern
# @source ac5d05e7759b
# @by machine
menu-shortcuts-escape = Esc schließt zuerst das nächste Menü, den Dialog, das Textfeld oder Fenster; danach führt es { $command } aus.

## Commands: File menu

# @source 643e2534679c
# @by machine
menu-new-game = Neu…
    .description = Eine neue Partie auf leerem Brett beginnen
# @source 4e12c25ebe41
# @by machine
menu-open = Öffnen…
    .description = Eine SGF-Datei öffnen
# @source 99308ab0ef4c
# @by machine
menu-open-from-server = Vom Server öffnen…
    .description = Auf einem Server die Partien eines Spielers durchsuchen und eine laden
# @source c1e8b78207cc
# @by machine
menu-open-from-url = Von URL öffnen…
    .description = Einen Partiedatensatz über einen Link herunterladen und laden
# @source 6324b4c41d4b
# @by machine
menu-save = Speichern
    .description = Die Partie mit ihrer Analyse in ihre Datei speichern
# @source c40bbf899ac3
# @by machine
menu-save-as = Speichern unter…
    .description = Die Partie in eine neue Datei speichern
# @source 1fe52edd6479
# @by machine
menu-save-without-analysis = Ohne Analyse speichern…
    .description = Eine Kopie der Partie ohne jede Analyse speichern, weder unsere noch die eines anderen Programms
# @source aa3fde0f864c
# @by machine
menu-copy-sgf = SGF kopieren
    .description = Die Partie als SGF in die Zwischenablage kopieren
# @source c2e10ee6663c
# @by machine
menu-paste-sgf = SGF einfügen
    .description = Die Partie durch SGF aus der Zwischenablage ersetzen
# @source 9af3c8528a82
# @by machine
menu-close-window = Fenster schließen
    .description = Das vordere Fenster schließen, etwa ein ausgelagertes Fenster oder die Einstellungen; das Hauptfenster bleibt offen
# @source dfd654b69289
# @by machine
menu-quit = Beenden
    .description = Tavro.AI schließen, mit Nachfrage bei ungesicherten Änderungen

## Commands: Edit menu

# @source 8834d76e3934
# @by machine
menu-undo = Rückgängig
    .description = Die letzte Änderung an der Partie oder am Layout rückgängig machen
# @source a16e29fe7dc7
# @by machine
menu-redo = Wiederholen
    .description = Die zuletzt rückgängig gemachte Änderung wiederholen
# @source 1111d6250dc5
# @by machine
menu-cut-subtree = Zweig ausschneiden
    .description = Diesen Zug und alles danach als SGF in die Zwischenablage kopieren und dann löschen
# @source b71387cc19f4
# @by machine
menu-copy-subtree = Zweig kopieren
    .description = Diesen Zug und alles danach als SGF in die Zwischenablage kopieren
# @source 67cd2dee8b8b
# @by machine
menu-paste-subtree = Zweig einfügen
    .description = Das SGF aus der Zwischenablage als Variante ab diesem Zug hinzufügen
# @source d0891a784123
# @by machine
menu-delete-node = Zweig löschen
    .description = Diesen Zug und alles danach löschen
# @source 0c9d7c99dd96
# @by machine
menu-prune-siblings = Andere Varianten löschen
    .description = Alle anderen Varianten bei diesem Zug löschen und diese behalten
# @source 675d36f91713
# @by machine
menu-promote-to-main = Zur Hauptlinie machen
    .description = Diese Variante zur Linie der Partie machen
# @source 454ac708dfed
# @by machine
menu-clear-marks = Markierungen entfernen
    .description = Alle Markierungen und Beschriftungen von dieser Stellung entfernen
# @source 2632f11b9dea
# @by machine
menu-clear-drawings = Zeichnungen entfernen
    .description = Alle Zeichnungen von dieser Stellung entfernen
# @source 0e117498c542
# @by machine
menu-search = Suchen…
    .description = Die Partie nach einem Namen, einem Kommentar, einer Koordinate oder einer Zugnummer durchsuchen
# @source d2e13ba06f10
# @by machine
menu-search-next = Weitersuchen
    .description = Zum nächsten Treffer gehen
# @source 5c151e1e57df
# @by machine
menu-search-prev = Rückwärts suchen
    .description = Zum vorherigen Treffer gehen
# @source 6d96ab625a91
# @by machine
menu-show-settings = Einstellungen…
    .description = Analyse, Suchgrenzen, Anzeige und Tastenkürzel

## Commands: View menu

# @source d601bf29c7d1
# @by machine
menu-zoom-in = Vergrößern
    .description = Die ganze Oberfläche eine Stufe größer zeichnen
# @source 8386f891126b
# @by machine
menu-zoom-out = Verkleinern
    .description = Die ganze Oberfläche eine Stufe kleiner zeichnen
# @source dc54fef0b107
# @by machine
menu-actual-size = Originalgröße
    .description = Die Oberfläche bei 100 % zeichnen
# @source 6a1112801eae
# @by machine
menu-focus-mode = Fokusmodus
    .description = Diesen Bereich maximieren und die Menüleiste ausblenden
# @source 28eece3579bc
# @by machine
menu-full-screen = Vollbild
    .description = Den Bildschirm mit dem Fenster unter dem Zeiger füllen oder es zurückholen

## Commands: Layout menu

# @source ddd1c4a1444e
# @by machine
menu-add-left-column = Spalte links hinzufügen
    .description = Links eine leere Spalte von einem Viertel der Fensterbreite hinzufügen
# @source 7496a91871f9
# @by machine
menu-add-right-column = Spalte rechts hinzufügen
    .description = Rechts eine leere Spalte von einem Viertel der Fensterbreite hinzufügen
# @source 41a51c10e136
# @by machine
menu-add-bottom-row = Zeile unten hinzufügen
    .description = Unten eine leere Zeile von einem Viertel der Fensterhöhe hinzufügen
# @source 7835c9292bea
# @by machine
menu-add-top-row = Zeile oben hinzufügen
    .description = Oben eine leere Zeile von einem Viertel der Fensterhöhe hinzufügen
# @source 465986648ab6
# @by machine
menu-reset-layout = Layout zurücksetzen
    .description = Die Bereiche so zurückstellen, wie die in den Einstellungen gewählte Erfahrungsstufe sie anordnet
# @source a870e38c51c1
# @by machine
menu-save-layout = Layout speichern…
    .description = Das aktuelle Layout unter einem Namen behalten, um es später aus diesem Menü wiederherzustellen
# @source 631259fdfd8a
# @by machine
menu-layout-simple = Einfach
    .description = Das Brett, die Gewinnchancenkurve, den Partiebaum, die Zusammenfassung und deine Kommentare zeigen und dies zum Layout machen, das „Layout zurücksetzen“ wiederherstellt
# @source 308f93e76f78
# @by machine
menu-layout-advanced = Fortgeschritten
    .description = Alle Analyse-Panels zeigen und dies zum Layout machen, das „Layout zurücksetzen“ wiederherstellt
# @source 2ea9be26834b
# @by machine
menu-layout-developer = Entwickler
    .description = Die eigenen Zahlen der Engine neben dem Brett zeigen und dies zum Layout machen, das „Layout zurücksetzen“ wiederherstellt
# @source bdfbf365664d
# @by machine
menu-import-layout = Layout importieren…
    .description = Eine Layoutdatei lesen, sie unter den gespeicherten Layouts behalten und verwenden
# @source 0f6dc095589e
# @by machine
menu-export-layout = Layout exportieren…
    .description = Das aktuelle Layout in eine Datei schreiben

## Commands: Game menu

# @source 99f25e172831
# @by machine
menu-pass = Passen
    .description = Einen Pass für die Seite am Zug spielen
# @source d609b53b5f6e
# @by machine
menu-auto-mark-dead = Tote Steine schätzen
    .description = Die Steine markieren, die laut Gebietsbesitz der Engine tot sind, anstelle der Markierungen dieser Stellung
# @source 9f181154772d
# @by machine
menu-clear-dead = Tote Steine löschen
    .description = Alle Markierungen toter Steine von dieser Stellung entfernen
# @source cc429616ee98
# @by machine
menu-set-result = Ergebnis aus Zählung setzen
    .description = Die Handzählung ohne die toten Steine als Ergebnis der Partie eintragen
# @source f8e7e6a82cd3
# @by machine
menu-show-game-info = Partieinformationen…
    .description = Spieler, Ränge, Ergebnis, Datum, Komi und Regeln

## Commands: Navigate menu

# @source 07049bfa0895
# @by machine
menu-step-forward = Nächster Zug
    .description = Einen Zug entlang der aktuellen Linie vorgehen
# @source 3ce04f999196
# @by machine
menu-step-back = Vorheriger Zug
    .description = Einen Zug zurückgehen
# @source dd5e028cd8b1
# @by machine
menu-step-forward-10 = 10 Züge vor
    .description = Zehn Züge vorgehen
# @source e216afe9e6ad
# @by machine
menu-step-back-10 = 10 Züge zurück
    .description = Zehn Züge zurückgehen
# @source c9ca37861b48
# @by machine
menu-go-start = Zum Anfang
    .description = Zum leeren Brett springen
# @source ced8d3d67940
# @by machine
menu-go-end = Zum Ende
    .description = Zum letzten Zug der aktuellen Linie springen
# @source ef090fa08cc0
# @by machine
menu-tree-up = Vorheriger Zweig
    .description = Zur vorherigen Variante an der nächsten Verzweigung hinter diesem Zug gehen
# @source c8c3cfcf3110
# @by machine
menu-tree-down = Nächster Zweig
    .description = Zur nächsten Variante an der nächsten Verzweigung hinter diesem Zug gehen
# @source a69ff7537790
# @by machine
menu-next-sibling = Nächste Variante
    .description = Zur nächsten Variante bei diesem Zug wechseln
# @source 7f585179e10d
# @by machine
menu-prev-sibling = Vorherige Variante
    .description = Zur vorherigen Variante bei diesem Zug wechseln
# @source fbea7db2230d
# @by machine
menu-next-fork = Nächste Verzweigung
    .description = Vor dorthin springen, wo sich diese Linie als Nächstes verzweigt
# @source 9d3973eba096
# @by machine
menu-prev-fork = Vorherige Verzweigung
    .description = Zurück dorthin springen, wo sich diese Linie zuletzt verzweigt hat
# @source e4344f3eca4a
# @by machine
menu-next-comment = Nächster Kommentar
    .description = Zum nächsten kommentierten Zug springen
# @source 9ffc070f06d3
# @by machine
menu-prev-comment = Vorheriger Kommentar
    .description = Zum vorherigen kommentierten Zug springen
# @source a2062f9725f3
# @by machine
menu-toggle-autoplay = Automatisch abspielen
    .description = Von selbst vorgehen, bis die Linie endet oder du eine Taste drückst
# @source f7c9f24c2b20
# @by machine
menu-return-to-main-line = Zurück zur Hauptlinie
    .description = Aus dieser Variante zur Partie beim selben Zug zurückspringen
# @source 0eac29408164
# @by machine
menu-next-mistake = Nächster Befund
    .description = Zur Stellung vor dem nächsten Befund springen, den der Befundfilter behält
# @source a95a9bba2381
# @by machine
menu-prev-mistake = Vorheriger Befund
    .description = Zur Stellung vor dem vorherigen Befund springen, den der Befundfilter behält

## Commands: Analysis menu

# @source 93f20594f1f3
# @by machine
menu-deeper = Tiefer analysieren
    .description = Die Stellung auf dem Brett weiter analysieren, bis sie angehalten wird
# @source 54e63dbd620a
# @by machine
menu-alternatives = Alternativen suchen
    .description = Weiter nach Zügen suchen, die die Engine hier noch nicht erkundet hat, mit jedem Durchgang tiefer, bis sie angehalten wird
# @source 7fbfe288c9a8
# @by machine
menu-equalize = Visits ausgleichen
    .description = Die Analyse der legalen Züge auf diesem Brett ausgleichen, die am wenigsten analysierten zuerst, bis sie angehalten wird
# @source 0c05041c5cf9
# @by machine
menu-stop-all = Anhalten
    .description = Alle laufenden Analysen anhalten
# @source 9891ff00f3bf
# @by machine
menu-sweep = Ganze Partie analysieren
    .description = Alle Züge der Partie analysieren
# @source 87f2786d2156
# @by machine
menu-verify-findings = Befunde prüfen
    .description = Jeden Befund und den Zug davor mit den vollen Max. Visits neu analysieren
# @source d10133fa943e
# @by machine
menu-region = Region
    .description = Die Analyse auf Teile des Bretts beschränken: ein Rechteck ziehen, Umschalt oder Strg halten, um eine weitere hinzuzufügen, in einer ziehen, um es zu verschieben, doppelklicken zum Löschen. Alt-Ziehen oder Strg-Ziehen geht mit jedem Werkzeug. Die Steine werden nie verändert; das Verschieben-Werkzeug dreht, spiegelt, leert und kopiert die Steine einer Region
# @source c3780def8b9c
# @by machine
menu-exclude-region = Region ausschließen
    .description = Teile des Bretts von der Analyse ausnehmen: ein Rechteck ziehen, um es aus dem ganzen Brett herauszunehmen, wobei Regionen entfernt werden; die Tasten des Verschieben-Werkzeugs lassen Ausschlüsse und ihre Steine an Ort und Stelle; doppelklicken, um die Ausschlüsse zu löschen
# @source 00d73a0b5fe6
# @by machine
menu-clear-regions = Regionen löschen
    .description = Jede Region und jeden Ausschluss entfernen und wieder das ganze Brett analysieren
# @source 5e32f86bb04d
# @by machine
menu-show-reanalyze = Partie neu analysieren…
    .description = Die Engine erneut über die Partie laufen lassen
# @source 02dc214d6b88
# @by machine
menu-recompute-analysis = Analyse verwerfen und neu beginnen…
    .description = Die gesamte Analyse dieser Partie verwerfen, auch die aus der Datei, und sie mit dem aktuellen Modell neu analysieren
# @source 7eb9e3adc1e5
# @by machine
menu-show-engine-setup = Engine und Modell…
    .description = Die verwendete Engine und das Modell, das Protokoll von KataGo und seine Konfiguration

## Commands: Mode menu

# @source fe40f95b78b7
# @by machine
menu-mode-analysis = Analyse
    .description = Die Partie mit den Zügen und Bewertungen der Engine durchgehen
# @source 2ad3fcb2fb6a
# @by machine
menu-toggle-guess-mode = Raten
    .description = Die Züge der Engine verbergen, bis du dich auf einen festlegst, und dann seine Bewertung zeigen
# @source 5d428a76de21
# @by machine
menu-play-as-white = Als Weiß spielen
    .description = Mit Weiß gegen die Engine spielen, ihre Züge und Bewertungen verborgen
# @source 27013a60bd52
# @by machine
menu-play-as-black = Als Schwarz spielen
    .description = Mit Schwarz gegen die Engine spielen, ihre Züge und Bewertungen verborgen

## Commands: Help menu

# @source 0a582d4ec48f
# @by machine
menu-show-help = Tavro.AI-Hilfe
    .description = Wie jeder Teil von Tavro.AI funktioniert, mit Suche und lebendigen Beispielen
# @source c9af4ec7fd08
# @by machine
menu-show-shortcuts = Tastenkürzel
    .description = Alle Tastenkürzel, nach Menü
# @source 003eec6ed5e9
# @by machine
menu-show-translate = Beim Übersetzen helfen…
    .description = Die Texte der Oberfläche übersetzen und jede Änderung sofort sehen
# @source 871761dc6f58
# @by machine
menu-show-logs = Protokoll
    .description = Was die Anwendung in dieser Sitzung festgehalten hat
# @source 56554d34f138
# @by machine
menu-show-credits = Mitwirkende
    .description = Die Version von Tavro.AI, die verwendete Engine, die Programme, denen es folgt, und die genutzten Bibliotheken
# @source 018e5cda8823
# @by machine
menu-report-bug = Fehler melden…
    .description = Den Entwicklern sagen, was schiefgelaufen ist, auf Wunsch mit der Partie
# @source ea001f69bde0
# @by machine
menu-make-suggestion = Vorschlag machen…
    .description = Den Entwicklern eine Idee oder einen Funktionswunsch schicken
# @source 77369806cd0b
# @by machine
menu-check-for-updates = Nach Updates suchen…
    .description = Jetzt nachsehen, ob es ein neueres Tavro.AI, eine neuere Engine oder ein neueres Modell gibt
# @source 7968549a2073
# @by machine
menu-show-about = Über Tavro.AI
    .description = Die laufende Version von Tavro.AI und ihre Mitwirkenden

## Commands: Board layers

# @source 45dd8029a910
# @by machine
menu-toggle-candidates = Kandidaten
    .description = Die Kandidatenzüge der Engine zeigen
# @source 45da85e74107
# @by machine
menu-toggle-ownership = Gebietsbesitz
    .description = Jeden Punkt danach schattieren, wem er nach Ansicht der Engine gehören wird
# @source 4c929a852166
# @by machine
menu-toggle-policy = Policy
    .description = Zeigen, wohin der Instinkt des Modells zuerst schaut
# @source 820b38e9008d
# @by machine
menu-toggle-eval-dots = Verlustpunkte
    .description = Jeden gespielten Zug mit einem Punkt markieren, gefärbt nach seinem Verlust
# @source 2465fefa27a3
# @by machine
menu-toggle-death-marks = Tote Steine der Engine
    .description = Die Steine durchkreuzen, die die Engine für tot hält
# @source 6c4a2dede970
# @by machine
menu-toggle-coordinates = Koordinaten
    .description = Die Brettränder beschriften
# @source c5ee36c29ff9
# @by machine
menu-toggle-move-numbers = Zugnummern
    .description = Die Steine auf dem Brett nummerieren: keine, die der letzten Züge oder alle, der Reihe nach
# @source e845bcdbb001
# @by machine
menu-toggle-variation-letters = Variantenbuchstaben
    .description = Die Abzweigungen von diesem Zug auf dem Brett mit Buchstaben zeigen; ein Klick folgt einer

## Commands: Board orientation

# @source c395a2794ed0
# @by machine
menu-rotate-view = Ansicht drehen
    .description = Dieses Brett auf dem Bildschirm um eine Vierteldrehung im Uhrzeigersinn drehen; die Partie bleibt unverändert
# @source ee485b776470
# @by machine
menu-flip-view = Ansicht spiegeln
    .description = Dieses Brett auf dem Bildschirm von links nach rechts spiegeln; die Partie bleibt unverändert
# @source cd67e5bdc612
# @by machine
menu-reset-view = Ansicht zurücksetzen
    .description = Dieses Brett wieder aufrecht zeichnen

## Commands: Area commands

# @source f3756363373e
# @by machine
menu-move-split-area = Bereich verschieben/teilen
    .description = Diesen Bereich teilen, sein Panel verschieben oder an einer gemeinsamen Kante zusammenführen
# @source 5a270cfc50a3
# @by machine
menu-split-area-horizontal = Oben/unten teilen
    .description = Diesen Bereich in einen oberen und einen unteren teilen
# @source c96665f99472
# @by machine
menu-split-area-vertical = Links/rechts teilen
    .description = Diesen Bereich nebeneinander teilen
# @source 8f9c123c17b9
# @by machine
menu-maximize-area = Bereich maximieren
    .description = Diesem Bereich das ganze Fenster geben oder ihn wiederherstellen
# @source e14ff6fa394c
# @by machine
menu-duplicate-area = Bereich in neuem Fenster duplizieren
    .description = Den Editor dieses Bereichs in einem eigenen Fenster öffnen
# @source a3a8d2ee7768
# @by machine
menu-toggle-fixed-size = Feste Größe
    .description = Die Größe dieses Bereichs behalten, wenn sich das Fenster oder die Bereiche daneben ändern
# @source f0737eafffce
# @by machine
menu-close-area = Bereich schließen
    .description = Diesen Bereich schließen; sein Nachbar nimmt den Platz ein

## Commands: Editing tools

# @source a103ffa6c52f
# @by machine
menu-tool-play = Spielwerkzeug
    .description = Klicken, um einen Zug für die Seite am Zug zu spielen
# @source 409fba7a07f6
# @by machine
menu-tool-move = Verschieben-Werkzeug
    .description = Einen Stein oder die Steine einer Region woandershin ziehen
# @source b7589aa93ec2
# @by machine
menu-tool-setup-black = Schwarz setzen
    .description = Klicken oder ziehen, um schwarze Steine aufzustellen
# @source f54f17c76f0a
# @by machine
menu-tool-setup-white = Weiß setzen
    .description = Klicken oder ziehen, um weiße Steine aufzustellen
# @source 915c918e9149
# @by machine
menu-tool-erase = Radierer
    .description = Klicken oder ziehen, um Steine als Aufstellungsänderung zu entfernen
# @source fb558bee677d
# @by machine
menu-tool-triangle = Dreieck
    .description = Klicken oder ziehen, um Punkte mit einem Dreieck zu markieren
# @source a354d3b18d13
# @by machine
menu-tool-square = Quadrat
    .description = Klicken oder ziehen, um Punkte mit einem Quadrat zu markieren
# @source eaf40ac5df7a
# @by machine
menu-tool-circle = Kreis
    .description = Klicken oder ziehen, um Punkte mit einem Kreis zu markieren
# @source 4c68b8777b61
# @by machine
menu-tool-cross = Kreuz
    .description = Klicken oder ziehen, um Punkte mit einem Kreuz zu markieren
# @source aba26844be4b
# @by machine
menu-tool-label = Beschriftung
    .description = Klicken, um den nächsten Buchstaben oder die nächste Zahl zu setzen
# @source 3ca9e58db15a
# @by machine
menu-tool-pen = Stift
    .description = Ziehen, um freihändig zu zeichnen
# @source a76957be315d
# @by machine
menu-tool-line = Linie
    .description = Eine gerade Linie zwischen zwei Punkten ziehen
# @source 659ac87b172c
# @by machine
menu-tool-arrow = Pfeil
    .description = Eine Linie mit einer Pfeilspitze am Loslasspunkt ziehen
# @source d53780fda3cf
# @by machine
menu-tool-rect = Rechteck
    .description = Einen Rechteckrahmen ziehen
# @source e83c7a7c5821
# @by machine
menu-tool-shade = Schattierung
    .description = Ziehen, um das Brett unter einer Fläche einzufärben
# @source 73acbb9af6ce
# @by machine
menu-tool-text = Text
    .description = Klicken, um Text auf das Brett zu schreiben
# @source e2ef89f66dca
# @by machine
menu-tool-score = Zählwerkzeug
    .description = Eine Gruppe anklicken, um sie als tot oder wieder lebend zu markieren, und die Zählung sehen
