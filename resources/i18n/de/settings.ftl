### Scenes: settings-keys, settings-theme
### The settings window.


## The Advanced KataGo configuration tab of the Engine & Model window

# @source 81ef3696ee7d
# @by machine
settings-katago-intro = Die eigenen Einstellungen von KataGo. Eine Option auf ihrem Standard behält den Wert von KataGo oder den, den Tavro.AI wählt.
# @source e648300501d9
# @by machine
settings-katago-search-label = Suchen
# @source b854384d24e9
# @by machine
settings-katago-search-hint = Name, Schlüssel, Beschreibung oder Wert
# @source eb7eb1aefb53
# @by machine
settings-katago-section-set = { $set } gesetzt
# @source 4e0036425e8f
# @by machine
settings-katago-no-match = Keine Option passt
# @source 0acef5929c86
# @by machine
settings-katago-other-heading = Weitere Schlüssel
# @source 3c6d3781413a
# @by machine
settings-katago-when-launch = beim nächsten Start
# @source 9ca1912f2e42
# @by machine
settings-katago-when-query = mit der nächsten Anfrage
# @source b67c8c987453
# @by machine
settings-katago-reset = Zurücksetzen
# @source a8fbf3bf2d98
# @by machine
settings-katago-reset-tooltip-words = Zurück zum Standard:
# @source 2a6f74a04bbc
# @by machine
settings-katago-reset-tooltip = Zurück zum Standard: { $default }
# @source 694641ddd053
# @by machine
settings-katago-not-passed = kein Schlüssel, den Tavro.AI auf diesem Weg weitergibt
# @source eb99a05b778d
# @by machine
settings-katago-set = Festlegen
# @source 3611cb3280fa
# @by machine
settings-katago-on = An
# @source 8e2a92a1e021
# @by machine
settings-katago-off = Aus
# @source e18b28b2fff3
# @by machine
settings-katago-other-hint = Schlüssel, die die Liste oben nicht enthält, etwa ein Gerät für jede von mehreren GPUs (cudaDeviceToUseThread1).
# @source c323f34bb2e5
# @by machine
settings-katago-read-launch = Beim Start gelesen
# @source cb834a15ac95
# @by machine
settings-katago-sent-query = Mit jeder Anfrage gesendet
# @source c2765c98cc4e
# @by machine
settings-katago-remove-key = Entfernen
# @source f7f9b8e386b9
# @by machine
settings-katago-new-key-hint = Beliebiger KataGo-Schlüssel
# @source 6714461fc5d0
# @by machine
settings-katago-new-value-hint = Wert
# @source 17897d238bbe
# @by machine
settings-katago-add = Hinzufügen
# @source a9460a93c3c7
# @by machine
settings-katago-cache-capped = mehr, als die Speichergrenze erlaubt: { $power } wird verwendet

## Preset descriptions

# @source 31382dc9eac4
# @by machine
settings-keys-preset-katrain = Die Tasten von KaTrain: einfache Buchstaben für Einblendungen und Analyse, Pfeile entlang der Linie, Auf und Ab durch den Partiebaum.
# @source efb6914cd827
# @by machine
settings-keys-preset-sabaki = Die Tasten von Sabaki: Auf und Ab gehen Züge, Links und Rechts wechseln Varianten, alles andere auf der Befehlstaste oder einer Funktionstaste.
# @source 8886858212e8
# @by machine
settings-keys-preset-cgoban = Die Tasten von CGoban 3, dem Editor des KGS-Clients.
# @source e0bf2a06ecde
# @by machine
settings-keys-preset-lizzie = Die Tasten von Lizzie: Auf und Ab gehen Züge, Links und Rechts wechseln Varianten, einfache Buchstaben für die Anzeigen.
# @source 98a3237f83ea
# @by machine
settings-keys-preset-lizzieyzy = Die Tasten von LizzieYzy: die Pfeile von Lizzie, mit eigenen Buchstaben für die Anzeigen.
# @source d416ad3d9989
# @by machine
settings-keys-preset-lizgoban = Die Tasten von LizGoban: Pfeile gehen Züge, die Leertaste pausiert die Analyse, Umschalt und ein Buchstabe für die Anzeigen.
# @source 2285fe090e27
# @by machine
settings-keys-preset-q5go = Die Tasten von q5Go: Links und Rechts gehen Züge, Auf und Ab wechseln Varianten, Einfg führt zurück zum Hauptzweig.
# @source 07bf714f9ebb
# @by machine
settings-keys-preset-gogui = Die Tasten von GoGui: die Befehlstaste mit den Pfeilen, um durch die Partie zu gehen, Funktionstasten für die Engine.
# @source e9d576a5f4a3
# @by machine
settings-keys-preset-pnr = Die Tasten von PNR: Links und Rechts gehen Züge, Auf und Ab durch den Partiebaum, Umschalt und ein Buchstabe für die Anzeigen. Die Leertaste startet und stoppt die Analyse.
# @source dda8d17af176
# @by machine
settings-keys-preset-ai-sensei = Die Tasten von AI Sensei: Links und Rechts gehen Züge, Umschalt mit einem Pfeil zu den Fehlern und Varianten, Umschalt und ein Buchstabe für die Anzeigen.

## Theme tab: interface themes and board looks

# @source 61752f36ff94
# @by machine
settings-theme-interface-blender-dark = Dunkel
# @source b16ae90052e1
# @by machine
settings-theme-interface-midnight = Mitternacht
# @source 98c6b3b6bbc4
# @by machine
settings-theme-interface-light = Hell
# @source 1f65ed537bb6
# @by machine
settings-theme-interface-high-contrast = Hoher Kontrast
# @source 219b544cb0f0
# @by machine
settings-theme-board-kaya = Kaya
# @source 9bdbf05fe25b
# @by machine
settings-theme-board-light-wood = Helles Holz
# @source fbd128d7e3bb
# @by machine
settings-theme-board-walnut = Walnuss
# @source 8e71a3984282
# @by machine
settings-theme-board-slate = Schiefer
# @source e3415bdb015a
# @by machine
settings-theme-board-paper = Papier
# @source 1d7027196bc6
# @by machine
settings-theme-board-night = Nacht
# @source 6bf1677f0d06
# @by machine
settings-title = Einstellungen

## Settings window pages

# @source 4197f48555c6
# @by machine
settings-tab-general = Allgemein
# @source 31799c07d035
# @by machine
settings-tab-analysis = Analyse
# @source 8e44412e6219
# @by machine
settings-tab-theme = Design
# @source 32980acf865d
# @by machine
settings-tab-display = Anzeige
# @source a4d1efd066fb
# @by machine
settings-tab-keys = Tastenkürzel
# @source 185f9297341e
# @by machine
settings-tab-records = Partien
# @source 7385a38401a3
# @by machine
settings-records-claim = Partien mit Tavro.AI öffnen
# @source 28f358e87b3f
# @by machine
settings-persist-withheld = Die Einstellungsdatei konnte nicht gelesen werden und bleibt unverändert. Änderungen gelten nur für diese Sitzung.
# @source fe031ca271a9
# @by machine
settings-general-experience = Erfahrung
    .tooltip = Eine andere Wahl ersetzt die Bereiche auf dem Bildschirm durch ihre, und Layout zurücksetzen bringt sie zurück. Rückgängig stellt Ihre Bereiche wieder her.
# @source a89244d99781
# @by machine
settings-general-experience-simple = Einfach
# @source 9a3659aa4138
# @by machine
settings-general-experience-advanced = Fortgeschritten
# @source 59f1fedbb756
# @by machine
settings-general-experience-developer = Entwickler
# @source 00d68db89f02
# @by machine
settings-general-reports = Berichte
# @source accbb08389b0
# @by machine
settings-general-crash-reports = Absturz- und Fehlerberichte senden
    .tooltip = Wenn Tavro.AI abstürzt oder eine Engine nicht eingerichtet werden kann, erfahren die Entwickler, was schiefging, mit Betriebssystem, Prozessor, Grafikkarten sowie KataGo-Build und -Modell. Nie eine Partie, einen Namen oder einen Ordner.
# @source 178ec6bfadf2
# @by machine
settings-general-statistics = Anonyme Statistiken senden
    .tooltip = Tavro.AI sendet den Entwicklern anonyme Zahlen zur Nutzung. Nie eine Partie, einen Namen oder einen Ordner.
# @source eb33e36e39d7
# @by machine
settings-display-language = Sprache
# @source b24dab783d46
# @by machine
settings-display-language-system = System
# @source 4c2d795890c4
# @by machine
settings-display-coordinates = Koordinaten
    .tooltip = Wie Brettrand und Bereiche einen Punkt benennen. Gespeicherte und kopierte Partien bleiben unberührt.
# @source 5fa6a12f9e09
# @by machine
settings-display-coordinates-default = Sprachstandard
# @source 3086a6b10607
# @by machine
settings-display-coordinates-gtp = Reihen von unten (Q16)
# @source 25049f5dcd63
# @by machine
settings-display-coordinates-from-top = Reihen von oben (P4)
# @source 57d9580347ff
# @by machine
settings-display-coordinates-kanji = Zahlen und Kanji (16-四)
# @source 82f4a18f540f
# @by machine
settings-display-labels = Beschriftungen
    .tooltip = Womit das Beschriftungswerkzeug beginnt. Jede gesetzte Beschriftung geht zur nächsten weiter.
# @source b01af4a78bc5
# @by machine
settings-display-labels-upper = Großbuchstaben (A, B, C)
# @source d185518234fc
# @by machine
settings-display-labels-lower = Kleinbuchstaben (a, b, c)
# @source d5ec25b51944
# @by machine
settings-display-labels-iroha = Iroha (イ, ロ, ハ)
# @source 609cbf6a73f8
# @by machine
settings-display-labels-hangul = Hangul (가, 나, 다)
# @source 8ee1da0ed35b
# @by machine
settings-display-labels-numbers = Zahlen (1, 2, 3)
# @source 2c82e62eb678
# @by machine
settings-display-scale = Skalierung
    .tooltip = Die Größe der gesamten Oberfläche. Ein Ziehen wirkt beim Loslassen.
# @source 85aa3d32155f
# @by machine
settings-display-shapes = Formen
# @source 0b17ae1e0e22
# @by machine
settings-display-shape-names = Die Form jedes Zuges in den Zugtabellen nennen
    .tooltip = Die Tabellen Kandidaten und Züge nennen neben einem Zug die Form, die er bildet
# @source 05dab871b32e
# @by machine
settings-display-shape-outlines = Eine Form umranden, solange der Zeiger auf ihrem Namen ruht
    .tooltip = Ruht der Zeiger in einem Bereich auf dem Namen einer Form, werden ihre Steine auf dem Brett umrandet
# @source 9b3e65596a7a
# @by machine
settings-display-windows = Fenster
# @source a9e51835540e
# @by machine
settings-display-separate-windows = Dialoge in eigenen Fenstern öffnen
    .tooltip = Einstellungen, Partieinfo und die anderen Dialoge öffnen sich als eigene Fenster statt im Hauptfenster
# @source 45a1aa5939af
# @by machine
settings-display-renderer = Renderer
    .tooltip = Automatisch nutzt OpenGL unter X11 und sonst den modernen Renderer
# @source 5a76f96283bc
# @by machine
settings-display-renderer-auto = Automatisch
# @source 4a3f4079eb53
# @by machine
settings-display-renderer-opengl = OpenGL
# @source b1c97b96a88b
# @by machine
settings-display-renderer-gpu = Modern (Vulkan, Metal, DirectX)
# @source 2bce6eb5443d
# @by machine
settings-display-renderer-notice = Der Renderer wirkt beim nächsten Start von Tavro.AI.
# @source 2228babba377
# @by machine
settings-analysis-heading = Fehlerskala
# @source eb8c2b68408e
# @by machine
settings-analysis-description = Jede Klasse umfasst Züge, die mindestens ihren Schwellenwert in Punkten verlieren, die beste zuerst, mit der Farbe, in der die Klasse gezeichnet wird.
# @source d11313432dd5
# @by machine
settings-analysis-column-name = Name
# @source ddbfa63b1552
# @by machine
settings-analysis-column-threshold = Schwelle
# @source 11002a43a90d
# @by machine
settings-analysis-column-color = Farbe
# @source f8d909cd9507
# @by machine
settings-analysis-thresholds-unordered = Die Schwellen sind nicht von der schlechtesten zur besten Klasse geordnet; ein Zug fällt in die erste Klasse, deren Schwelle er erreicht.
# @source db00187fc81a
# @by machine
settings-budget-heading = Suchgrenzen
# @source 50d1f130e621
# @by machine
settings-budget-description = Änderungen gelten für die nächste analysierte Stellung.
# @source f884c493831d
# @by machine
settings-budget-fast-visits = Schnelle Besuche
    .tooltip = Der schnelle erste Durchgang jeder Stellung
# @source f95ac0531bbb
# @by machine
settings-budget-max-visits = Max. Besuche
# @source ae14b0dfd9c5
# @by machine
settings-budget-max-time = Max. Zeit (s)
# @source a284516b91f6
# @by machine
settings-budget-wide-root-noise = Mehr erste Züge erkunden
    .tooltip = Höher verteilt die Suche auf mehr Züge der Stellung statt auf die wenigen bevorzugten (wideRootNoise von KataGo)
# @source ef360401f036
# @by machine
settings-analysis-auto-load = Den gewählten Pfad automatisch analysieren
    .tooltip = Den gewählten Zweig vom Partiebeginn bis zum letzten Zug mit schnellen Besuchen analysieren. Beim Navigieren dem gewählten Zweig folgen.
# @source 606c157b040e
# @by machine
settings-analysis-guess-advance = Ratemodus geht automatisch weiter
    .tooltip = Aus: die Bewertung bleibt stehen, bis Sie selbst weitergehen
# @source 194eefe18a0c
# @by machine
settings-analysis-candidates-shown = Angezeigte Kandidaten
    .tooltip = 0: jeder Kandidat, den die Engine meldet
# @source 63f9ef379999
# @by machine
settings-analysis-low-visits = Grenze für wenige Besuche
    .tooltip = Kandidaten unter dieser Besuchszahl werden klein und ohne Beschriftung gezeichnet, außer dem bevorzugten Zug
# @source 5c4a9f448016
# @by machine
settings-analysis-play-visits = Besuche pro Zug beim Spielen
    .tooltip = Wie viele Besuche die Engine sucht, bevor sie in einer Partie gegen Sie zieht
# @source f95f46456315
# @by machine
settings-analysis-candidate-min-opacity = Blassester Kandidat
    .tooltip = Deckkraft eines Kandidaten ohne Besuche; Kandidaten füllen sich mit ihren Besuchen, bis sie beim Durchschnitt voll sind
# @source eba64b5a3474
# @by machine
settings-analysis-territory-shown = Gebiet angezeigt ab
    .tooltip = So weit vom Neutralen muss das Gebiet sein, bevor ein Punkt schattiert wird
# @source ef5a20819303
# @by machine
settings-analysis-territory-strength = Gebietsstärke
    .tooltip = Deckkraft eines vollständig besetzten Punkts
# @source 62683d6bc9cb
# @by machine
settings-analysis-report-interval = Meldeabstand
    .tooltip = Wie oft eine laufende Suche ein Zwischenergebnis sendet; kürzer aktualisiert das Brett schneller und kostet die Engine mehr
# @source 890dfa458066
# @by machine
settings-analysis-autoplay-interval = Abstand beim automatischen Abspielen
    .tooltip = Wie lange das automatische Abspielen bei jedem Zug verweilt
# @source de86e4df6a10
# @by machine
settings-analysis-stop-settled = Tiefere Analyse und Angleichen beenden, wenn das Ergebnis stabil ist
    .tooltip = Die fortlaufende Analyse beenden, sobald Gewinnrate und Punktevorsprung der Stellung und jedes gezeigten Kandidaten über die Strecke unten stillgehalten haben oder die Suche die Grenze unten erreicht
# @source 04ef9c3b49d9
# @by machine
settings-analysis-settle-winrate = Stabile Gewinnrate innerhalb
    .tooltip = Wie weit sich eine Gewinnrate, der Stellung oder eines Kandidaten, höchstens in Prozentpunkten bewegen darf, damit das Ergebnis als stabil gilt
# @source 680518c7f97b
# @by machine
settings-analysis-settle-score = Stabiler Punktestand innerhalb
    .tooltip = Wie weit sich ein Punktevorsprung, der Stellung oder eines Kandidaten, höchstens in Punkten bewegen darf, damit das Ergebnis als stabil gilt
# @source 35a53c430a89
# @by machine
settings-analysis-settle-seconds = Stabil für mindestens
    .tooltip = Wie lange das Ergebnis stillhalten muss; die Strecke muss auch die Besuche unten umfassen
# @source aca8fa5fdf63
# @by machine
settings-analysis-settle-visits = Stabil über mindestens
    .tooltip = Wie viele Besuche die Strecke umfassen muss; sie muss auch die Zeit oben dauern
# @source 003277bcf80a
# @by machine
settings-analysis-settle-max-seconds = Trotzdem beenden nach
    .tooltip = Wie lange die Suche ohne Stabilität laufen darf, bevor sie endet; 0 heißt keine Grenze
# @source eec187901c84
# @by machine
settings-analysis-settle-max-visits = Trotzdem beenden bei
    .tooltip = Wie viele Besuche die Suche ohne Stabilität erreichen darf, bevor sie endet; 0 heißt keine Grenze
# @source 3f115574bf0f
# @by machine
settings-findings-heading = Funde
# @source 26a3331be4f5
# @by machine
settings-findings-description = Wonach die Fundliste und die Fundtasten suchen.
# @source 082f94dc12c3
# @by machine
settings-findings-wanted = Gewünschte Funde
    .tooltip = Wie viele Funde angestrebt werden: Tavro.AI nimmt immer kleinere Verluste auf, bis es so viele hat
# @source 59881e2aa1c0
# @by machine
settings-findings-floor = Niedrigste berücksichtigte Klasse
    .tooltip = Nie Züge aufnehmen, die milder als diese Klasse sind
# @source e0b2a2f5cc60
# @by machine
settings-findings-margin = Vorsprung des einzigen Zugs
    .tooltip = Um wie viele Punkte der beste Zug den nächsten schlagen muss, um als einziger Zug zu gelten
# @source c7f25f163173
# @by machine
settings-findings-prior-rank = Rang eines überraschenden Zugs
    .tooltip = Ein bester Zug, den der erste Instinkt der Engine so niedrig oder niedriger einstufte, wird hervorgehoben
# @source 71dde47f9d31
# @by machine
settings-analysis-saving-heading = Speichern
# @source c837bae88658
# @by machine
settings-analysis-save-maps = Gebiets- und Policy-Karten in die SGF schreiben
    .tooltip = Viel größere Dateien; andere Programme ignorieren sie
# @source bb3f20960c32
# @by machine
settings-unit-pts = { " Pkt." }
# @source 76f5d8df307d
# @by machine
settings-unit-seconds = { " s" }
# @source 91b2f30a56d5
# @by machine
settings-unit-ms = { " ms" }
# @source 16f7ce531542
# @by machine
settings-unit-percent = { " %" }
# @source 936a2ed18a1d
# @by machine
settings-unit-visits = { " Besuche" }
# @source 95522402dc3e
# @by machine
settings-restore-defaults = Standard wiederherstellen
    .tooltip = Jede Einstellung dieses Tabs auf ihren Standard zurücksetzen. Die anderen Tabs bleiben, wie sie sind.
# @source c338f8ad7aa1
# @by machine
settings-restored-defaults =
    { $tab ->
        [analysis] Analyse-Einstellungen auf Standard zurückgesetzt
        [theme] Design-Einstellungen auf Standard zurückgesetzt
       *[display] Anzeige-Einstellungen auf Standard zurückgesetzt
    }

## Theme tab rows

# @source 7d1901652dca
# @by machine
settings-interface-label = Oberfläche
# @source 0628d79d70da
# @by machine
settings-theme-board = Brett
# @source 8ed84b97f081
# @by machine
settings-theme-stones = Steine
# @source eaa656b2e90c
# @by machine
settings-theme-last-move = Letzter Zug
# @source 68bf323ae023
# @by machine
settings-theme-tree-lines = Linien im Zugbaum
# @source 48643738c995
# @by machine
settings-theme-stone-flat = Flach
# @source 8345bcd2b2c1
# @by machine
settings-theme-stone-worn = Abgegriffen
# @source 5074a8717b51
# @by machine
settings-theme-stone-glossy = Glänzend
# @source b732eacce824
# @by machine
settings-theme-stone-night = Nacht
# @source 29cb6eb86421
# @by machine
settings-theme-last-move-ring = Ring
# @source d71dd619f23a
# @by machine
settings-theme-last-move-corner-flag = Eckfähnchen
# @source 988464ac27ed
# @by machine
settings-theme-last-move-number = Zugnummer
# @source b68e3e4cc1e7
# @by machine
settings-theme-last-move-none = Keine
# @source abbb7c8da247
# @by machine
settings-theme-tree-line-curved = Gebogen
# @source aab8bee808e4
# @by machine
settings-theme-tree-line-manhattan = Rechtwinklig
# @source f47c12ee8ea2
# @by machine
settings-theme-tree-line-straight = Gerade
# @source 382ff2281cb6
# @by machine
settings-theme-tree-line-angled = Schräg
# @source 2ec0d9695229
# @by machine
settings-theme-animations = Animationen
    .tooltip = Die Tönung „wird analysiert“ im Diagramm wandert mit der Zeit; aus hält sie still
# @source 57d938263ea2
# @by machine
settings-theme-result-halos = Ergebnis-Lichthöfe
    .tooltip = Ein Kandidat, auf den die Suche gerade Besuche verwendet hat, wird beim Eintreffen des Ergebnisses in den Farben des Fortschrittsbalkens umringt

## Shortcuts tab

# @source 35c37d61644d
# @by machine
settings-keys-preset-label = Vorlage
# @source b4d5cd27561b
# @by machine
settings-keys-reset-all = Alle zurücksetzen
    .tooltip = Alle Änderungen verwerfen und die Vorlage wie ausgeliefert nutzen
# @source b1fa91a8139c
# @by machine
settings-keys-search-hint = Tippen, um Tastenkürzel zu suchen
# @source c49512bb9848
# @by machine
settings-keys-search-tooltip = Wörter aus Name, Menü oder Tasten eines Befehls; Tasten in Anführungszeichen ("Ctrl+S") für genau diese Tasten; @source:user zeigt nur Ihre geänderten Kürzel
# @source 0591d2782dfc
# @by machine
settings-keys-hint = Doppelklicken Sie eine Zeile, um ihre Tasten aufzunehmen; Rechtsklick für mehr.
# @source 44d8b32ef5ec
# @by machine
settings-keys-no-match = Keine passenden Tastenkürzel
# @source 75b9798bf1bd
# @by machine
settings-keys-column-command = Befehl
# @source 71a6df358b60
# @by machine
settings-keys-column-keybinding = Tastenkürzel
# @source 2cbb4f6b03f8
# @by machine
settings-keys-column-menu = Menü
# @source bb4cc6e8fc1c
# @by machine
settings-keys-column-source = Quelle
# @source 15c0484d3eaf
# @by machine
settings-keys-source-preset = Vorlage
# @source 6516b24fb189
# @by machine
settings-keys-source-user = Benutzer
# @source 665c60e0311a
# @by machine
settings-keys-record-instructions = Drücken Sie die gewünschte Tastenkombination, dann Enter.
# @source 7cb2dedda7b1
# @by machine
settings-keys-waiting = Warte auf Tasten…
# @source 1fae3e5a8cb0
# @by machine
settings-keys-conflict = Bereits belegt durch { $names }; Übernehmen nimmt ihnen die Tasten.
# @source 1a8eceef1de9
# @by machine
settings-keys-record-hint = Enter übernimmt · Esc bricht ab
# @source 1448cfae7ba9
# @by machine
settings-keys-accept = Übernehmen
# @source 8b02904efe27
# @by machine
settings-keys-cancel = Abbrechen

## Theme tab: accent, backgrounds, progress bar and Candidate Text

# @source 98d5a26a9b33
# @by machine
settings-interface-accent = Akzent
# @source a621a74c74bb
# @by machine
settings-interface-accent-custom = Eigene
# @source 25323b9af588
# @by machine
settings-interface-background = Hintergrund
# @source 89e5eb2f5599
# @by machine
settings-interface-panels = Bereiche
# @source 21f237630564
# @by machine
settings-interface-panel-opacity = Deckkraft der Bereiche
    .tooltip = Wie viel vom Hintergrund jeder Bereich verdeckt
# @source cf47fc65510f
# @by machine
settings-background-preset-theme-shade = Farbe des Themas
# @source 7eeb2c1e2194
# @by machine
settings-background-preset-black = Schwarz
# @source 022f20081ca2
# @by machine
settings-background-preset-charcoal = Anthrazit
# @source 468fa0afc0c9
# @by machine
settings-background-preset-slate = Schiefer
# @source b5a193692153
# @by machine
settings-background-preset-light-gray = Hellgrau
# @source b64d58ee9f6b
# @by machine
settings-background-preset-white = Weiß
# @source dee3f294e22f
# @by machine
settings-background-custom-color = Eigene Farbe
# @source a1fbe81d29ef
# @by machine
settings-choose-file = Datei wählen…
# @source a17587af15b1
# @by machine
settings-tile = Kacheln
# @source 88c404facac4
# @by machine
settings-background-pick-image = Hintergrundbild wählen
# @source 5b5133b37643
# @by machine
settings-background-pick-board-image = Brettbild wählen
# @source 9548c9c53c2b
# @by machine
settings-image-filter = Bilder
# @source 63c8ed72d6c3
# @by machine
settings-image-not-utf8 = Der Pfad dieses Bildes lässt sich nicht in den Einstellungen speichern: Sein Name ist kein gültiges UTF-8. Benennen Sie die Datei oder ihren Ordner um und wählen Sie sie erneut.
# @source 0734bde8b6a1
# @by machine
settings-theme-progress-bar = Fortschrittsbalken
# @source f20697beeef4
# @by machine
settings-board-slot-line-1 = Zeile 1
# @source ad43a37aae4a
# @by machine
settings-board-slot-line-2 = Zeile 2
# @source 3d13f9e00c00
# @by machine
settings-board-slot-line-3 = Zeile 3
# @source 2f5ee52a7405
# @by machine
settings-board-slot-top-left = Oben links
# @source 28c038b3606d
# @by machine
settings-board-slot-top-right = Oben rechts
# @source b6e9c1c71e47
# @by machine
settings-board-slot-bottom-left = Unten links
# @source 45ab1aa28d78
# @by machine
settings-board-slot-bottom-right = Unten rechts
# @source 9f0e69a2d457
# @by machine
settings-board-field-none = Nichts
# @source 01190c02cfe6
# @by machine
settings-board-field-score-delta = Punktedifferenz
# @source c6370ca915d6
# @by machine
settings-board-field-winrate-delta = Gewinnquote-Differenz
# @source a78ab9dea6c2
# @by machine
settings-board-field-score = Punkte
# @source 030bca39fa76
# @by machine
settings-board-field-winrate = Gewinnquote
# @source 67694b4efd6f
# @by machine
settings-board-field-visits = Besuche
# @source f4f0479a285a
# @by machine
settings-board-field-visit-share = Besuche %
# @source 7c8eca23ebb9
# @by machine
settings-board-field-behind-best = Punkte ggü. Bestem
# @source bc4557d43857
# @by machine
settings-board-field-prior = Policy-Wert
# @source 18b4eebf0ebb
# @by machine
settings-board-field-rank = Engine-Rang (R1, R2, …)
# @source 9497526c3e6b
# @by machine
settings-board-field-order = Engine-Rang (0, 1, …)

## Shortcuts tab: the row menu

# @source 30ab028b7254
# @by machine
settings-keys-change = Tastenkürzel ändern…
# @source 699248ff0c04
# @by machine
settings-keys-add = Tastenkürzel hinzufügen…
# @source 8b907dae347c
# @by machine
settings-keys-remove = Tastenkürzel entfernen
# @source b7ff1805de3b
# @by machine
settings-keys-reset = Tastenkürzel zurücksetzen
# @source e7cde1dfb42d
# @by machine
settings-keys-copy-id = Befehls-ID kopieren
# @source fd3f9bab4f86
# @by machine
settings-keys-show-same = Gleiche Tastenkürzel zeigen
# @source 68e3f7b83c69
# @by machine
settings-keys-escape = Esc erledigt eine Sache nach der anderen, die nächste zuerst: Es schließt ein offenes Menü oder beantwortet eine Frage mit Abbrechen, verlässt ein Textfeld, bricht ein Ziehen auf dem Brett ab, schließt das oberste Fenster, bricht eine Teilung ab, blendet den neuesten Fehler in der Fensterecke aus, legt ein anderes Werkzeug als Spielen ab oder verlässt den Fokusmodus. Erst wenn nichts davon übrig ist, führt es { $command } aus.
