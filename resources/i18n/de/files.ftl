### Scenes: main, file-browser, report-bug, make-suggestion, layouts, logs
### Record files: names and titles of the open game, opening, saving, finding and the file browser's texts;
### the Report a Bug and Make a Suggestion windows; layout files; the Logs window.

# @source c0319c007d6c
# @by machine
files-title =
    { $kind ->
        [file] { $name }
        [imported] { $name } · importiert
        [pasted] eingefügte Partie · importiert
        [server] { $server }: { $black } gegen { $white } · importiert
       *[untitled] Unbenannt
    }
# @source aa348dc7f7b8
# @by machine
files-window-title =
    { $modified ->
        [yes] *{ $document } — Tavro.AI
       *[no] { $document } — Tavro.AI
    }
# @source 9c7b1c070067
# @by machine
files-bar-title =
    { $modified ->
        [yes] { $document } •
       *[no] { $document }
    }
# @source b34e5b985ca4
# @by machine
files-unsaved-edits-and-analysis = Diese Partie hat ungespeicherte Änderungen und ungespeicherte Analyse.
# @source bee1ce976e1b
# @by machine
files-unsaved-edits = Diese Partie hat ungespeicherte Änderungen.
# @source 4d2d1aebcc06
# @by machine
files-unsaved-analysis = Diese Partie hat ungespeicherte Analyse.
# @source 6823a37436b8
# @by machine
files-unsaved-nothing = Diese Partie hat keine ungespeicherten Änderungen.
# @source 8b92328325c2
# @by machine
files-rules-japanese = Japanisch
# @source 899abe1a1b5a
# @by machine
files-rules-chinese = Chinesisch
# @source 967eb7a07c5b
# @by machine
files-rules-korean = Koreanisch
# @source 941391020641
# @by machine
files-rules-aga = AGA
# @source 543cabf86425
# @by machine
files-rules-tromp-taylor = Tromp-Taylor
# @source e41ee87fe263
# @by machine
files-rules-new-zealand = Neuseeland
# @source a4599dbb6b0c
# @by machine
files-rules-stone-scoring = Steinzählung
# @source 9398b5f11aac
# @by machine
files-rules-ing = Ing
# @source 96f72b711514
# @by machine
files-load-failed =
    { $path } konnte nicht geöffnet werden: { $kind ->
        [unterminated] ein Wert ab Zeile { $line } wird nie geschlossen
        [no-games] die Datei enthält keine Partien
        [empty] der { $format }-Datensatz enthält weder Spieler noch Züge
        [too-few-lines] der { $format }-Datensatz hat { $found } Zeilen, { $needed } sind nötig
        [not-go] der Datensatz ist keine Go-Partie
        [too-large] das Brett ist größer als { $max }×{ $max }
       *[unreadable] { $error }
    }
# @source 5d4bf6c7cd0b
# @by machine
files-paste-failed =
    Die Partie konnte nicht eingefügt werden: { $kind ->
        [unterminated] ein Wert ab Zeile { $line } wird nie geschlossen
        [no-games] der Text enthält keine Partien
        [empty] der { $format }-Datensatz enthält weder Spieler noch Züge
        [too-few-lines] der { $format }-Datensatz hat { $found } Zeilen, { $needed } sind nötig
        [not-go] der Datensatz ist keine Go-Partie
        [too-large] das Brett ist größer als { $max }×{ $max }
       *[unreadable] { $error }
    }
# @source ec7e4bf16aaf
# @by machine
files-no-games = die Datei enthält keine Partien
# @source 9f0b0c086480
# @by machine
files-not-a-regular-file = keine normale Datei
# @source 8d21a604297b
# @by machine
files-too-large = die Datei ist größer als { $limit } MiB
# @source 3256d3bab1f1
# @by machine
files-warning-more-games =
    { $count ->
        [one] die Datei enthält eine weitere Partie, die nicht geöffnet wurde
       *[other] die Datei enthält { $count } weitere Partien, die nicht geöffnet wurden
    }
# @source c72ac86ca8fb
# @by machine
files-warning-analysis-one = die Analyse von Zug { $move_number } konnte nicht gelesen werden ({ $error })
# @source 5b11bb05b203
# @by machine
files-warning-analysis-many = die Analyse von { $count } Stellungen konnte nicht gelesen werden, die erste bei Zug { $move_number } ({ $error })
# @source 8d745457ca54
# @by machine
files-warning-undecodable =
    { $count ->
        [one] ein Zeichen ließ sich nicht als { $encoding } lesen und erscheint als �
       *[other] { $count } Zeichen ließen sich nicht als { $encoding } lesen und erscheinen als �
    }
# @source 3c84f0b909fe
# @by machine
files-warning-board-size = die Brettgröße „{ $value }“ ist nicht lesbar; die Partie wird auf 19 × 19 gezeigt
# @source 231fe2c91168
# @by machine
files-imported = { $name } importiert
# @source 5f931fc9fe68
# @by machine
files-opened = { $black } gegen { $white } von { $server } geöffnet
# @source e2207fbd073d
# @by machine
files-opened-with-warnings = { $black } gegen { $white } von { $server } geöffnet, mit Warnungen: { $warnings }
# @source 96a7288ff949
# @by machine
files-pasted = SGF aus der Zwischenablage eingefügt
# @source 23c35ce53423
# @by machine
files-pasted-with-warnings = SGF aus der Zwischenablage eingefügt, mit Warnungen: { $warnings }
# @source 809f0fb9f539
# @by machine
files-paste-imported = Einen { $format }-Datensatz aus der Zwischenablage importiert; Speichern fragt nach einem .sgf-Pfad
# @source 1e7829486fd2
# @by machine
files-paste-imported-with-warnings = Einen { $format }-Datensatz aus der Zwischenablage importiert, mit Warnungen: { $warnings }; Speichern fragt nach einem .sgf-Pfad
# @source 04aedfb74226
# @by machine
files-drop-open = Loslassen, um { $name } zu öffnen
# @source 0c88dcbbb5b9
# @by machine
files-drop-not-a-record = { $name } ist keine Partiedatei
# @source 8f7092beea5b
# @by machine
files-saved = { $path } gespeichert
# @source f3400749cd26
# @by machine
files-saved-missed =
    { $path } gespeichert, aber { $missed ->
        [edits] Änderungen während des Speicherns sind nicht in der Datei
       *[analysis] Analyse, die während des Speicherns kam, ist nicht in der Datei
    }
# @source 8408b9577db4
# @by machine
files-save-again = Erneut speichern
# @source d30250d1103d
# @by machine
files-save-failed = { $path } konnte nicht gespeichert werden: { $error }
# @source a58be832e394
# @by machine
files-save-as = Speichern unter…
# @source c3bcac70e8d5
# @by machine
files-saved-without-analysis = Ohne Analyse gespeichert: { $path }
# @source d74ac1b2f9d0
# @by machine
files-save-without-analysis-failed = Speichern ohne Analyse fehlgeschlagen: { $error }
# @source 618624ae3518
# @by machine
files-recovery-write-failed = Ungespeicherte Arbeit ist nicht geschützt: die Wiederherstellungskopie konnte nicht geschrieben werden ({ $error })
# @source caea87fc4a0b
# @by machine
files-recovery-failed = Die ungespeicherte Partie konnte nicht wiederhergestellt werden: { $error }
# @source e62fddd215bb
# @by machine
files-url-not-a-link = Kein Link zu einer Partie: { $link }
# @source cd236f2617f0
# @by machine
files-url-not-found = Unter dieser Adresse wurde nichts gefunden.
# @source a2c281d1666b
# @by machine
files-url-unnamed-black = Schwarz
# @source 29151e0f045e
# @by machine
files-url-unnamed-white = Weiß
# @source 45f51093960c
# @by machine
files-find-none = Keine Treffer
# @source 6daba21933f2
# @by machine
files-find-position = { $at } von { $total }
# @source 33faa79d255e
# @by machine
files-browser-cell-not-a-model = kein Modell
# @source b23ebe818bf1
# @by machine
files-preview-unreadable = Konnte nicht gelesen werden
# @source 7d325ee80710
# @by machine
files-preview-not-a-file = Keine normale Datei
# @source 653489abf7fe
# @by machine
files-preview-io = Konnte nicht gelesen werden: { $error }
# @source c4f03b09d095
# @by machine
files-place-home = Persönlicher Ordner
# @source da4ee97b110d
# @by machine
files-place-desktop = Schreibtisch
# @source 59b715633d55
# @by machine
files-place-documents = Dokumente
# @source fc53ad9c2a54
# @by machine
files-place-downloads = Downloads
# @source b560b97a18f0
# @by machine
files-place-music = Musik
# @source f0756689dd77
# @by machine
files-place-pictures = Bilder
# @source 1d0be85a3282
# @by machine
files-place-videos = Videos
# @source 7bb421ea0988
# @by machine
files-place-computer = Computer
# @source 998e3e57e741
# @by machine
files-warnings-more =
    { $count ->
        [one] und eine weitere
       *[other] und { $count } weitere
    }
# @source 275a83df9fdc
# @by machine
files-read-with-warnings = Die Partie wurde mit Warnungen gelesen: { $warnings }
# @source e2a8fea5b1ec
# @by machine
files-settings-problems = Es gibt ein Problem mit den Einstellungen: { $warnings }
# @source d80dce27e4a1
# @by machine
files-browser-title-executable = KataGo-Programm wählen
# @source e1469f7b4bde
# @by machine
files-browser-title-model = Modelldatei wählen
# @source 1a3823e72a48
# @by machine
files-browser-title-record = Partie öffnen
# @source 0ee6a662b9f7
# @by machine
files-browser-open = Öffnen
# @source 7227cad1d529
# @by machine
files-browser-choose = Wählen
# @source aabc4e862137
# @by machine
files-browser-cancel = Abbrechen
# @source 90508436f7e5
# @by machine
files-browser-back = Zurück
    .tooltip = Zurück zum vorigen Ordner (Alt+Links)
# @source d244c25e8854
# @by machine
files-browser-forward = Vor
    .tooltip = Vor zum nächsten Ordner (Alt+Rechts)
# @source 937d2b883ce1
# @by machine
files-browser-up = Nach oben
    .tooltip = Der Ordner, der diesen enthält (Rücktaste)
# @source 5b682502a5f7
# @by machine
files-browser-refresh = Diesen Ordner neu einlesen
# @source 68528187baea
# @by machine
files-browser-path = Ordner- oder Dateipfad
# @source 8682f6ff1ff5
# @by machine
files-browser-search = Suchen
# @source 22071afbe3f6
# @by machine
files-browser-view-list = Als Liste anzeigen
# @source d5b95f56d41f
# @by machine
files-browser-view-thumbnails = Endstellungen als Miniaturen zeigen
# @source dfbf9d563c64
# @by machine
files-browser-filter-format = Nur ein Partieformat zeigen
# @source ee61a33f8608
# @by machine
files-browser-format = Partieformat wählen
# @source 7d55d54c623c
# @by machine
files-browser-format-any = Alle Dateien
# @source ea79296c14ac
# @by machine
files-browser-katago-only = Nur KataGo-Programme zeigen
# @source d7b686576372
# @by machine
files-browser-settings = Einstellungen des Dateibrowsers
# @source a633e33a4bd4
# @by machine
files-browser-show-hidden = Versteckte Dateien zeigen
# @source ed1152e8a53a
# @by machine
files-browser-thumbnail-size = Größe der Miniaturen
# @source 5f1da857ca98
# @by machine
files-path-missing = Unter diesem Pfad gibt es keine Datei und keinen Ordner.
# @source fdb831b9fddf
# @by machine
files-path-unusable = Diese Datei kann hier nicht geöffnet werden.
# @source 416e97e85f44
# @by machine
files-browser-reading = Datei wird gelesen…
# @source 68e90fdf4c1b
# @by machine
files-browser-not-a-model = Diese Datei ist kein KataGo-Modell.
# @source 1264ed1d5411
# @by machine
files-details-komi = Komi { $komi }
# @source 4e0e4044694a
# @by machine
files-details-handicap = Vorgabe { $stones }
# @source 34d256c04c04
# @by machine
files-details-final-position = Endstellung von { $name }
# @source 176041fd2254
# @by machine
files-details-size = { $width }×{ $height }
# @source ddd720354d6d
# @by machine
files-details-model-format = Format { $version }
# @source d7aea5d87345
# @by machine
files-details-model-run = Lauf { $run }
# @source a64fe0eb22a9
# @by machine
files-details-model-steps = { $count } Schritte
# @source f823742902ef
# @by machine
files-details-model-rows = { $count } Datenzeilen
# @source 2fcdfd050036
# @by machine
files-details-too-large = zu groß für eine Vorschau ({ $size })
# @source 995824c5b895
# @by machine
files-column-name = Name
# @source 78566831e55d
# @by machine
files-column-size = Größe
# @source 4eb97d6349d2
# @by machine
files-column-modified = Geändert
# @source 24dd31cba73f
# @by machine
files-column-network = Netz
# @source cfa5ebaab0fc
# @by machine
files-column-black = Schwarz
# @source cfac49103d61
# @by machine
files-column-white = Weiß
# @source 0a7bb6c8e2c5
# @by machine
files-column-result = Ergebnis
# @source 75190e4f73a8
# @by machine
files-column-date = Datum
# @source 6ad1cde41caa
# @by machine
files-browser-network = { $blocks } × { $channels }
# @source c08c9ca540c9
# @by machine
files-browser-cell-unreadable = nicht lesbar
# @source bf71641796b8
# @by machine
files-browser-cell-too-large = zu groß
# @source e62952509fb8
# @by machine
files-browser-player = { $name } ({ $rank })
# @source 9519d676a5f5
# @by machine
files-listing-failed = Dieser Ordner konnte nicht gelesen werden: { $error }
# @source ded271db92d2
# @by machine
files-browser-thumbnail = Endstellung von { $name }
# @source c320886954fc
# @by machine
files-date-pick = Datum im Kalender wählen
# @source b53300a35e93
# @by machine
files-date-previous = Voriger Monat
# @source 07bda942d95b
# @by machine
files-date-next = Nächster Monat
# @source c072fc43bdee
# @by machine
files-date-today = Heute
# @source 07ca5c5c420f
# @by machine
files-feedback-bug-title = Fehler melden
# @source 5da33eaa9eed
# @by machine
files-feedback-bug-intro = Beschreiben Sie, was Sie getan haben, was Sie erwartet haben und was stattdessen geschah.
# @source ea43c646f119
# @by machine
files-feedback-bug-question = Was ist schiefgegangen?
# @source e9e74330ee61
# @by machine
files-feedback-suggestion-title = Vorschlag machen
# @source 53f2d528ea65
# @by machine
files-feedback-suggestion-intro = Ideen, Wünsche und alles andere, was Sie uns sagen möchten.
# @source bfd3e9fbc029
# @by machine
files-feedback-suggestion-question = Was würden Sie gern sehen?
# @source b91f297ffa3e
# @by machine
files-feedback-include-game = Aktuelle Partie mitsenden
# @source 6b739d20f898
# @by machine
files-feedback-include-game-note = Die Partie wird nur von den Entwicklern von Tavro.AI verwendet, um den Fehler nachzustellen und zu beheben. Sie wird nicht weitergegeben.
# @source 2fdab84618fa
# @by machine
files-feedback-system-note = Mit Ihrer Meldung gesendet: Betriebssystem, Prozessor, Grafikkarten und Engine-Version.
# @source 1ca6643bdad3
# @by machine
files-feedback-send = Senden
# @source 4cc676ac3979
# @by machine
files-feedback-thanks =
    { $kind ->
        [bug] Vielen Dank. Ihre Fehlermeldung wurde gesendet.
       *[suggestion] Vielen Dank. Ihr Vorschlag wurde gesendet.
    }
# @source 3e84d4f0fc92
# @by machine
files-feedback-close = Schließen
# @source d66146680001
# @by machine
files-feedback-sent =
    { $kind ->
        [bug] Fehlermeldung gesendet
       *[suggestion] Vorschlag gesendet
    }
# @source a90d8b4a05b8
# @by machine
files-feedback-not-sent =
    { $kind ->
        [bug]
            Ihre Fehlermeldung wurde nicht gesendet: { $reason ->
                [no-client] dieser Build kann keine Meldungen senden
               *[dropped] der Meldedienst hat sie abgelehnt
            }
       *[suggestion]
            Ihr Vorschlag wurde nicht gesendet: { $reason ->
                [no-client] dieser Build kann keine Meldungen senden
               *[dropped] der Meldedienst hat sie abgelehnt
            }
    }
# @source 96883f70288e
# @by machine
files-feedback-game-failed = Die Fehlermeldung wurde nicht gesendet: Die Partie konnte nicht geschrieben werden: { $error }

## Layout files

# @source 41b8f53af467
# @by machine
files-layouts-read-failed = Layout konnte nicht gelesen werden: { $error }
# @source f15b591c5de8
# @by machine
files-layouts-too-large = Layoutdateien müssen kleiner als 1 MB sein.
# @source 9f54d4de8b28
# @by machine
files-layouts-invalid = Ungültige Layoutdatei: { $error }
# @source 49bdcc2152da
# @by machine
files-layouts-unsupported-version = Nicht unterstützte Layoutversion: { $version }
# @source f822185c32a1
# @by machine
files-layouts-write-failed = Layout konnte nicht geschrieben werden: { $error }
# @source e4afcf84d7b5
# @by machine
files-layouts-imported = Layout „{ $name }“ importiert
# @source 7146880fb1dd
# @by machine
files-layouts-exported = Layout nach { $path } exportiert
# @source 4271ceebc3e8
# @by machine
files-layouts-imported-name = Importiertes Layout
# @source b1dc51f50509
# @by machine
files-layouts-numbered-name = { $name } ({ $number })
# @source 69b5a5fa6a12
# @by machine
files-layouts-default-name = Layout
# @source dd1fcf603dd1
# @by machine
files-layouts-filter = Layout-JSON
# @source 4e0fca992037
# @by machine
files-layouts-intro = Speichere Anordnungen der Bereiche mit ihren Anzeigeoptionen oder tausche Layouts als JSON-Dateien aus.
# @source c22ad65615fe
# @by machine
files-layouts-name = Name
# @source 464982f5d0d3
# @by machine
files-layouts-save = Aktuelles Layout speichern
# @source eac7c24619de
# @by machine
files-layouts-replace = Gespeichertes Layout ersetzen
# @source fab85fef3683
# @by machine
files-layouts-import = Layout importieren…
# @source 3b9da1f72091
# @by machine
files-layouts-export-current = Aktuelles Layout exportieren…
# @source 3c24178f9b2a
# @by machine
files-layouts-none = Noch keine gespeicherten Layouts.
# @source 4bc58a4b6e5d
# @by machine
files-layouts-use = Layout verwenden
# @source 16e85d70be78
# @by machine
files-layouts-export = Exportieren…
# @source e46cc2bdd1a6
# @by machine
files-layouts-delete = Löschen
# @source d233f8719429
# @by machine
files-layouts-deleted = Layout „{ $name }“ gelöscht

## Logs window

# @source 8e3b327640f9
# @by machine
files-logs-title = Protokoll
# @source 54dc969223e7
# @by machine
files-logs-intro = Was Tavro.AI in dieser Sitzung notiert hat.
# @source 7951cc6fb08b
# @by machine
files-logs-clear = Leeren
# @source 55f1a498b1ab
# @by machine
files-logs-copy = Kopieren
# @source 674dea11f140
# @by machine
files-logs-empty = Noch nichts.
# @source c08094f7a2fd
# @by machine
files-game-copy-failed = Die Partie konnte nicht kopiert werden: { $error }
# @source c9cfe105f22f
# @by machine
files-no-file-dialog = Auf diesem Desktop steht kein Dateidialog zur Verfügung

## Notices of the App about the game, the engine and the settings

# @source cc29749cacc6
# @by machine
files-game-copied = Partie in die Zwischenablage kopiert ({ $bytes } Byte)
# @source 1227c88c7fef
# @by machine
files-drop-others = Nur { $name } wurde geöffnet; es wird jeweils eine Partie geöffnet (weitere abgelegte Dateien: { $count })
# @source e732b7943e36
# @by machine
files-engine-failed = Die Engine ist nicht gestartet: { $message }
# @source 8f5fdcaba04c
# @by machine
files-result-set = Ergebnis auf { $result } gesetzt
# @source b08fd5fb08c3
# @by machine
files-settings-save-failed = Die Einstellungen konnten nicht gespeichert werden: { $error }
# @source d2ed30a0e034
# @by machine
files-places-recent = Zuletzt verwendet
# @source 218965c7603c
# @by machine
files-mode-stopped =
    { $mode ->
        [deeper] „Tiefer analysieren“
        [equalize] „Visits ausgleichen“
        [sweep] „Ganze Partie analysieren“
       *[alternatives] „Alternativen suchen“
    } wurde beendet. { $reason ->
        [refused] Die Engine hat die Anfrage abgelehnt
        [done] Es gab nichts mehr zu untersuchen
       *[unanswered] Die Engine konnte nicht antworten
    }.
# @source 9a4efaedc3bc
# @by machine
files-board-too-large = Diese Engine liest Bretter bis { $limit }×{ $limit }; das { $width }×{ $height }-Brett dieser Partie wird nicht analysiert.
# @source 2f4d3ee44625
# @by machine
files-engine-refused = Die Engine hat es abgelehnt, eine Stellung dieser Partie zu analysieren: { $reason }
# @source 63e7a83a4d60
# @by machine
files-mode-settled =
    { $mode ->
        [deeper] „Tiefer analysieren“
       *[equalize] „Visits ausgleichen“
    } wurde beendet. { $why ->
        [settled] Die Analyse hat sich eingependelt
       *[limit] Die Besuchsgrenze ist erreicht
    }.
# @source e7a67d0bdeb9
# @by machine
files-visit-limit-raised = Jede Stellung hatte die Besuchsgrenze schon erreicht; sie wurde auf { $visits } Besuche angehoben
# @source f7c58a3d62c3
# @by machine
files-verifying =
    Befunde werden geprüft: { $count } Stellungen mit { $visits } Besuchen{ $raised ->
        [yes] , nachdem die Besuchsgrenze angehoben wurde
       *[no] { "" }
    }
# @source 6341d59f5e76
# @by machine
files-recovery-title = Ungespeicherte Partie wiederherstellen?
# @source d3d00eb9b46c
# @by machine
files-layouts-title = Layouts
# @source f78c69012f8d
# @by machine
files-game-info-title = Partieinformationen
# @source 339955b259d0
# @by machine
files-reanalyze-title = Partie neu analysieren
# @source 03da9cde0bb4
# @by machine
files-url-title = Von URL öffnen
# @source 449ad9ba664a
# @by machine
files-new-title = Neue Partie
# @source 12a39b623eda
# @by machine
files-replace-title = Diese Partie ersetzen?
# @source 96755b3058c7
# @by machine
files-discard-title = Alle Analysen verwerfen?
# @source 60db62b2c36a
# @by machine
files-standard-layout-title = Ihr Layout ersetzen?
# @source b3d730b27f78
# @by machine
files-paste-link-unreadable = Der eingefügte Link { $link } führt zu keiner Partie, die sich mit { $command } öffnen lässt
# @source ddb1c13ad1a2
# @by machine
files-network-differs = Diese Datei wurde mit { $networks } ausgewertet, nicht mit { $active }
# @source 6577774e15ec
# @by machine
files-recompute = Neu berechnen
# @source b73091e7f0cc
# @by machine
files-recovery-prompt = { $name } wurde beim letzten Beenden des Programms nicht gespeichert. Eine Kopie von vor { $ago } wurde aufbewahrt. Wiederherstellen?
# @source 4338b303e87c
# @by machine
files-recovery-restore = Wiederherstellen
# @source 93725e7fc84f
# @by machine
files-recovery-discard = Verwerfen
# @source 1d185885c69c
# @by machine
files-url-hint = Link zu einer Partie (https://…)
# @source 961c8af0cb2d
# @by machine
files-url-open = Öffnen
# @source 1bccb1e45f0b
# @by machine
files-url-downloading = Wird heruntergeladen…

## File browser: places sections and the save mode

# @source 7fe1f4b5554e
# @by machine
files-places-system = System
# @source c99f99eeb74a
# @by machine
files-places-drives = Laufwerke
# @source cf7d09c81de1
# @by machine
files-browser-title-save = Partie speichern
# @source 015dcf0b4f36
# @by machine
files-browser-title-folder = Ordner wählen
# @source d841f29edbf1
# @by machine
files-browser-save = Speichern
# @source 051e752e9401
# @by machine
files-browser-file-name = Name:
# @source 030b6f6b85be
# @by machine
files-browser-replace = „{ $name }“ gibt es schon. Noch einmal Speichern drücken, um die Datei zu ersetzen.
# @source d85ff7c17b11
# @by machine
files-variation-failed = Der Rest dieser Variante konnte nicht hinzugefügt werden: { $reason }
# @source 2168dad88e64
# @by machine
files-quit-title = Ungespeicherte Änderungen
# @source 1218c60f64dd
# @by machine
files-quit-save = Speichern und beenden
# @source 08bff69a1325
# @by machine
files-quit-discard = Beenden ohne Speichern
# @source 886b517426ca
# @by machine
files-quit-cancel = Abbrechen
# @source a934c7cbc9fe
# @by machine
files-quit-saving = Die Partie wird vor dem Beenden gespeichert…
# @source 7fcff6f431b8
# @by machine
files-replace-prompt =
    { $source ->
        [clipboard] Die offene Partie durch die eingefügte Partie ersetzen (Knoten: { $nodes }, Züge: { $moves })?
        [server] Die offene Partie durch { $black } gegen { $white } von { $server } ersetzen (Knoten: { $nodes }, Züge: { $moves })?
       *[path] Die offene Partie durch { $name } ersetzen (Knoten: { $nodes }, Züge: { $moves })?
    }
# @source 4ff985f53bd5
# @by machine
files-replace-new-prompt = Die offene Partie durch eine neue Partie ersetzen?
# @source 8312cda18177
# @by machine
files-replace-recovery-prompt = Die offene Partie durch die wiederhergestellte Partie ersetzen?
# @source 0dbc6de0ec6a
# @by machine
files-replace-pasted-warnings = Das eingefügte Spiel wurde mit Warnungen gelesen: { $warnings }
# @source b31398ec1cb5
# @by machine
files-replace-save = Zuerst speichern
# @source cc96944f9a6d
# @by machine
files-replace-replace = Ersetzen
# @source c003ff8dd5f1
# @by machine
files-replace-cancel = Abbrechen
# @source fa21470850f9
# @by machine
files-replace-saving = Die offene Partie wird gespeichert…
# @source 13e71059225a
# @by machine
files-replace-canceled =
    { $verb ->
        [paste] Einfügen abgebrochen; die Partie bleibt unverändert
       *[open] Öffnen abgebrochen; die Partie bleibt unverändert
    }
# @source a955034cbc58
# @by machine
files-replace-new-canceled = Neue Partie abgebrochen; die Partie bleibt unverändert
# @source 3bbb4877a1a4
# @by machine
files-replace-recovery-canceled = Wiederherstellen abgebrochen; die ungespeicherte Partie wird beim nächsten Start wieder angeboten
# @source 25b486d2dc86
# @by machine
files-discard-text = Alle gespeicherten Analysen dieser Partie, auch die aus ihrer Datei, werden verworfen und die Partie wird neu analysiert.
# @source 22a3e57be555
# @by machine
files-discard-discard = Verwerfen
# @source be09a59be570
# @by machine
files-discard-cancel = Analyse behalten
# @source 0a036be9d214
# @by machine
files-new-black = Schwarz
# @source fcd42050bfdf
# @by machine
files-new-white = Weiß
# @source cd4f04cd6d5e
# @by machine
files-new-rank-hint = Rang
# @source b0349fab545e
# @by machine
files-new-black-rank = Rang von Schwarz
# @source 6b8a878a81eb
# @by machine
files-new-white-rank = Rang von Weiß
# @source 7facd2af9395
# @by machine
files-new-game-name = Partiename
# @source 810b2068cac7
# @by machine
files-new-event = Veranstaltung
# @source 18f522cbd7de
# @by machine
files-new-date = Datum
# @source ce7e9f624112
# @by machine
files-new-rules = Regeln
# @source 3fe63bbf5ca0
# @by machine
files-new-other = Andere…
# @source 6d3fd09c6003
# @by machine
files-new-rules-other-hint = Name der Regeln
# @source 5355c8351b33
# @by machine
files-new-rules-other-name = Name der Regeln
# @source 863373a0e230
# @by machine
files-new-rules-other-analyzed = Analysiert als { $rules }
# @source 895d34b060a5
# @by machine
files-new-size = Größe
# @source 6ed54f2ca34a
# @by machine
files-new-size-value = { $width } × { $height }
# @source 6c847ee3bb0f
# @by machine
files-new-size-width = Breite
# @source 95193775c250
# @by machine
files-new-size-height = Höhe
# @source 0116c5243e64
# @by machine
files-new-handicap = Vorgabe
# @source 22cff07714b0
# @by machine
files-new-handicap-none = Keine
# @source 91248e888d9d
# @by machine
files-new-handicap-stones =
    { $stones ->
        [one] Ein Stein
       *[other] { $stones } Steine
    }
# @source 75a19ba43653
# @by machine
files-new-placement = Platzierung
# @source 58dacc9d389d
# @by machine
files-new-placement-fixed = Fest (Sternpunkte)
# @source e966efd4484b
# @by machine
files-new-placement-free = Frei (Schwarz setzt sie)
# @source 013ca3560e5f
# @by machine
files-new-handicap-unavailable = Dieses Brett hat keine Sternpunkte für diese Vorgabe
# @source 94e5b634a123
# @by machine
files-new-komi = Komi
# @source a811926c3417
# @by machine
files-new-main-time = Grundzeit
# @source 3925710a42ec
# @by machine
files-new-main-time-unit = Minuten
# @source 86c8af22dab2
# @by machine
files-new-overtime = Überzeit
# @source 7ba72238309f
# @by machine
files-new-overtime-hint = z. B. 5x30 Byo-Yomi
# @source 471733fd6551
# @by machine
files-new-create = Erstellen
# @source c6fb00cd8bd4
# @by machine
files-new-cancel = Abbrechen
# @source f1103ba01caa
# @by machine
files-game-info-black = Schwarz
# @source c72b554c67da
# @by machine
files-game-info-black-rank = Rang von Schwarz
# @source 22b2c83ab654
# @by machine
files-game-info-white = Weiß
# @source 77a197e92b11
# @by machine
files-game-info-white-rank = Rang von Weiß
# @source bf644d437279
# @by machine
files-game-info-result = Ergebnis
# @source 6a460c0a9941
# @by machine
files-game-info-date = Datum
# @source 321d3a22799a
# @by machine
files-game-info-event = Veranstaltung
# @source c6f616e963e1
# @by machine
files-game-info-place = Ort
# @source d2afe607554c
# @by machine
files-game-info-game-name = Partiename
# @source 2056c5b9899e
# @by machine
files-game-info-komi = Komi
# @source 691915b16bff
# @by machine
files-game-info-rules = Regeln
# @source 2f991295e133
# @by machine
files-game-info-note = Änderungen werden beim Drücken von Übernehmen in die Partie geschrieben; Rückgängig nimmt sie zurück. Brettgröße und Vorgabe werden hier nicht geändert.
# @source daffb92d0c43
# @by machine
files-game-info-apply = Übernehmen
    .tooltip = Die Änderungen in die Partie schreiben (ein Schritt von Rückgängig)
# @source c1b9a35c5c36
# @by machine
files-game-info-revert = Zurücksetzen
    .tooltip = Die Werte der Partie wieder anzeigen
# @source 7a3856ff9004
# @by machine
files-game-info-unchanged = Keine Änderungen
# @source a2eb74758171
# @by machine
files-game-info-updated = Partieinformationen aktualisiert
# @source 6ce0b3410740
# @by machine
files-reanalyze-visits = Besuche pro Zug
    .tooltip = Wie tief die Engine jede Stellung durchsucht, von 1 bis 10.000.000
# @source ea118964bfbd
# @by machine
files-reanalyze-mistakes = Nur Verluste
    .tooltip = Nur die Züge, die die Auswertung als Verluste zählt (eine Ungenauigkeit oder schlimmer)
# @source b89ddf286bbe
# @by machine
files-reanalyze-range = Zugbereich
# @source 04a3e405794a
# @by machine
files-reanalyze-range-whole = Ganze Partie, alle Varianten
# @source d7618c96e06f
# @by machine
files-reanalyze-range-to = bis
# @source e544159bc9ad
# @by machine
files-reanalyze-note = Die Stellungen werden nach denen analysiert, die Sie betrachten, damit die Auswertung benutzbar bleibt. Esc hält alles an.
# @source 5e4a54f134b3
# @by machine
files-reanalyze-needs-engine = Neu analysieren wartet auf eine laufende Engine.
# @source e1e9b8776258
# @by machine
files-reanalyze-start = Neu analysieren
# @source ff9b7d8e5292
# @by machine
files-reanalyze-failed = Die erneute Analyse konnte nicht gestartet werden: { $error }
# @source aba2b4b04528
# @by machine
files-reanalyze-nothing = Nichts passte: Es wurden keine Züge eingereiht
# @source f02d245bed85
# @by machine
files-reanalyze-queued = Stellungen zur erneuten Analyse eingereiht: { $count }, mit je { $visits } Besuchen
# @source 8101106c26ce
# @by machine
files-standard-layout-text = Das Layout { $name } ersetzt die Bereiche, wie Sie sie angeordnet haben, und diese Anordnung ist nirgends gespeichert. Speichern Sie sie als Layout, um sie später über { $restore } zurückzuholen.
# @source 3fe62134e448
# @by machine
files-standard-layout-name = Name
# @source 93ba5deaa147
# @by machine
files-standard-layout-default-name = Mein Layout
# @source 81c061c56e49
# @by machine
files-standard-layout-save = Speichern und wechseln
# @source 65352dc14f2a
# @by machine
files-standard-layout-switch = Ohne Speichern wechseln
# @source c1462d219f89
# @by machine
files-standard-layout-cancel = Abbrechen
# @source c5b5ba99027d
# @by machine
files-standard-layout-saved = Ihr Layout wurde als „{ $name }“ gespeichert
# @source 2f66adb173bc
# @by machine
files-find-hint = Züge und Kommentare suchen
# @source 193b598982cd
# @by machine
files-find-previous = Vorheriger Treffer
# @source afa7449c91a0
# @by machine
files-find-next = Nächster Treffer
# @source 8bcee0e2baa1
# @by machine
files-find-close = Schließen
# @source 7cfd4e372f6c
# @by machine
files-find-bar = In der Partie suchen
