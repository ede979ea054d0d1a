### Scenes: main, files-open, files-browser, servers, engine-install, layouts, updates
### The words for every error the program reports. Most are clauses in lower case: the window
### puts them after a colon in a line that already says what was being done.


## Files and background jobs

# @source 08e4320a210e
# @by machine
errors-io =
    { $kind ->
        [not-found] diese Datei oder dieser Ordner existiert nicht
        [permission-denied] der Zugriff wurde verweigert
        [read-only] der Datenträger ist schreibgeschützt
        [storage-full] der Datenträger ist voll
       *[timed-out] die Antwort hat zu lange gedauert
    }
# @source 908b89c27baf
# @by machine
errors-task-failed = in Tavro.AI ist etwas schiefgegangen; Einzelheiten stehen unter Hilfe › Protokolle

## Reading records

# @source ba9d107c9b6e
# @by machine
errors-sgf-warning =
    { $kind ->
        [stray-token] Text außerhalb jeder Partie wurde übersprungen (Zeile { $line })
        [missing-semicolon] eine Partie beginnt nicht mit dem nötigen ';'; sie wurde trotzdem gelesen (Zeile { $line })
        [nesting-too-deep] Varianten sind tiefer als { $limit } Ebenen verschachtelt; die tieferen wurden als eine Zugfolge behalten (Zeile { $line })
        [unexpected-end] die Aufzeichnung endet, bevor ihre Varianten geschlossen sind; sie wurden dort geschlossen (Zeile { $line })
        [unexpected-token] Text, der weder zu einem Zug noch zu einer Variante gehört, wurde übersprungen (Zeile { $line })
        [empty-variation-node] eine Variante verzweigt vor ihrem ersten Zug; ein leerer Zug wurde eingefügt (Zeile { $line })
        [empty-variation] eine leere Variante wurde übersprungen (Zeile { $line })
        [no-value]
            { $named ->
                [yes] das Feld { $field } ({ $key })
               *[no] das Feld { $key }
            } hat keinen Wert und wurde weggelassen (Zeile { $line })
        [value-without-key] ein Wert, der zu keinem Feld gehört, wurde weggelassen (Zeile { $line })
        [extra-values]
            { $named ->
                [yes] das Feld { $field } ({ $key })
               *[no] das Feld { $key }
            } nimmt nur einen Wert; alle { $count } wurden behalten (Zeile { $line })
       *[not-of-type]
            { $named ->
                [yes] das Feld { $field } ({ $key })
               *[no] das Feld { $key }
            } enthält etwas anderes als { $type ->
                [flag] eine Markierung
                [number] eine ganze Zahl
                [real] eine Zahl
                [emphasis] 1 oder 2
                [color] B oder W
                [text] eine Textzeile
                [text-block] Text
                [date] ein Datum
                [result] ein Ergebnis
                [point] einen Punkt
                [move] einen Zug
                [stone] einen Stein
                [point-text] einen Punkt mit Beschriftung
                [point-point] zwei Punkte
                [number-number] zwei Zahlen
                [number-text] eine Zahl und einen Text
                [text-text] zwei Texte
                [number-or-size] eine Zahl oder Breite und Höhe
                [flag-or-number-text] nichts oder eine Zahl und einen Text
               *[other] die Art von Wert, die es erwartet
            }; wie geschrieben behalten (Zeile { $line })
    }
# @source c654048ba7d0
# @by machine
errors-import-warning =
    { $kind ->
       *[not-of-type]
            das Feld { $key } enthält etwas anderes als { $type ->
                [flag] eine Markierung
                [number] eine ganze Zahl
                [real] eine Zahl
                [emphasis] 1 oder 2
                [color] B oder W
                [text] eine Textzeile
                [text-block] Text
                [date] ein Datum
                [result] ein Ergebnis
                [point] einen Punkt
                [move] einen Zug
                [stone] einen Stein
                [point-text] einen Punkt mit Beschriftung
                [point-point] zwei Punkte
                [number-number] zwei Zahlen
                [number-text] eine Zahl und einen Text
                [text-text] zwei Texte
                [number-or-size] eine Zahl oder Breite und Höhe
                [flag-or-number-text] nichts oder eine Zahl und einen Text
               *[other] die Art von Wert, die es erwartet
            } (Zeile { $line })
    }
# @source 57dd38398378
# @by machine
errors-sgf-error =
    { $kind ->
        [no-games] der Text enthält keine Partien
        [unterminated] eine in Zeile { $line } geöffnete Klammer wird nie geschlossen
       *[unclosed] eine Klammer wird nie geschlossen
    }
# @source 8efa49f0c2ad
# @by machine
errors-import-malformed =
    { $kind ->
        [empty] die { $format }-Aufzeichnung hat weder Kopfdaten noch Züge
        [too-few-lines] die { $format }-Aufzeichnung hat { $found } Kopfzeilen, braucht aber { $needed }
       *[no-game] die Datei enthält keine Partien
    }
# @source 46df5addbf64
# @by machine
errors-game =
    { $kind ->
        [not-go] sie zeichnet ein anderes Spiel auf, nicht Go
       *[too-large] das Brett ist größer als { $max }×{ $max }
    }
# @source b1909f0d1217
# @by machine
errors-command =
    { $kind ->
        [no-such-node] Dieser Zug ist nicht mehr in der Partie
        [cannot-delete-root] Der Anfang der Partie kann nicht gelöscht werden
        [illegal-move]
            { $reason ->
                [occupied] Ungültiger Zug: der Punkt ist besetzt
                [suicide] Ungültiger Zug: Selbstmord ist nicht erlaubt
                [ko] Ungültiger Zug: Ko: sofortiges Zurückschlagen ist nicht erlaubt
                [superko] Ungültiger Zug: die Stellung wiederholt sich (Superko)
               *[off-board] Ungültiger Zug: der Punkt liegt außerhalb des Bretts
            }
        [invalid-shift] Die Variante kann nicht an diese Stelle verschoben werden
       *[has-moves] Die Brettgröße kann sich nicht mehr ändern, sobald es Züge gibt
    }

## The settings file

# @source 471a6cdaf0b4
# @by machine
errors-settings-unreadable = { $path } konnte nicht gelesen werden: { $error }; für diese Sitzung gelten die Standardeinstellungen, und die Datei bleibt unberührt, damit nichts darüber gespeichert wird
# @source 157af59d2dc0
# @by machine
errors-settings-damaged =
    { $path } { $problem ->
        [object] ist kein Einstellungsobjekt
        [parse] konnte nicht gelesen werden ({ $detail })
       *[settings] ist kein Einstellungsdokument ({ $detail })
    }{ $aside ->
        [kept] ; sie wurde als { $kept } aufbewahrt, und es gelten die Standardeinstellungen
        [full] ; sie konnte nicht beiseitegelegt werden (es gibt schon { $max } ältere Kopien); es gelten die Standardeinstellungen
       *[failed] ; sie konnte nicht beiseitegelegt werden ({ $error }); es gelten die Standardeinstellungen
    }
# @source 8b28b373f885
# @by machine
errors-settings-not-cleared = { $path } konnte nicht gelöscht werden: { $error }
# @source de49e0d0ebc5
# @by machine
errors-settings-no-directory = auf diesem System gibt es keinen Konfigurationsordner; Einstellungen werden nicht gespeichert

## Engine installs and downloads

# @source 8f11f2922d49
# @by machine
errors-install-io = { $message }
# @source e42c1a0b9d7c
# @by machine
errors-install-zip = das Archiv konnte nicht entpackt werden: { $message }
# @source 1f13424bb0ac
# @by machine
errors-install-no-executable = der Download enthält kein Programm namens { $name }
# @source f1b40b86abf8
# @by machine
errors-install-http = die Verbindung ist fehlgeschlagen: { $message }
# @source bb6d893544bf
# @by machine
errors-install-unsafe-name = der Name { $name } ist für eine Installation nicht sicher
# @source 4145a543b5ad
# @by machine
errors-manifest-signature-encoding = die Signatur des Manifests ist ungültig: { $message }
# @source 3cd982f030e6
# @by machine
errors-manifest-signature-mismatch = die Signatur des Manifests stimmt nicht
# @source ba634e0d0502
# @by machine
errors-manifest-json = das Manifest konnte nicht gelesen werden: { $message }
# @source 9613d5bac777
# @by machine
errors-manifest-version = diese Version von Tavro.AI versteht die Manifest-Version { $version } nicht
# @source 9a789417720c
# @by machine
errors-manifest-url = das Manifest nennt einen Download, der keine Webadresse ist: { $url }
# @source f3471090e42a
# @by machine
errors-download-http = die Verbindung ist fehlgeschlagen: { $message }
# @source 62f3732562f6
# @by machine
errors-download-io = { $message }
# @source f4937095e07d
# @by machine
errors-download-checksum = der Download war beschädigt und wurde gelöscht; bitte erneut versuchen
# @source 8a4106cdd90a
# @by machine
errors-download-canceled = der Download wurde abgebrochen

## Go servers

# @source 269355e91740
# @by machine
errors-server-not-found = kein solcher Spieler
# @source dddc11a0822f
# @by machine
errors-server-needs-password = ein Passwort ist nötig
# @source 907dac6fb192
# @by machine
errors-server-bad-password = der Server hat das Passwort abgelehnt
# @source 90e577a5d887
# @by machine
errors-server-hidden = dieser Spieler hält seine Partien verborgen
# @source d7a97b24945d
# @by machine
errors-server-http = der Server antwortete mit { $status }
# @source 0ab5aa3c7939
# @by machine
errors-server-network = der Server war nicht erreichbar: { $message }
# @source 1377e9be8704
# @by machine
errors-server-malformed = die Antwort des Servers konnte nicht gelesen werden: { $message }
# @source f62db07c61c3
# @by machine
errors-server-keychain = der Passwortspeicher ist fehlgeschlagen: { $message }

## Layouts

# @source 992e993a9a0a
# @by machine
errors-layout-json = Ungültiges Layout: { $detail }
# @source c4cbd9d957e3
# @by machine
errors-layout-unknown-split = Ungültiges Layout: es gibt keine Teilung namens "{ $name }"
# @source 2e5fa6e64272
# @by machine
errors-layout-fraction = Ungültiges Layout: eine Teilung bei { $value } liegt nicht zwischen ihren beiden Seiten
# @source 0875a2e6f90c
# @by machine
errors-layout-unknown-half = Ungültiges Layout: es gibt keine Hälfte namens "{ $name }"
# @source 502adf63cc82
# @by machine
errors-layout-fixed-size = Ungültiges Layout: eine feste Seite von { $value } ist keine positive Länge
# @source ea22767865d3
# @by machine
errors-layout-not-a-node = Ungültiges Layout: ein Teil davon ist weder ein Bereich noch eine Teilung

## Updates of the program

# @source 9e2546d28bd5
# @by machine
errors-stage-no-place = diese Installation hat keinen Ort, an dem ein Update vorbereitet werden kann
# @source b231a3516754
# @by machine
errors-stage-io =
    { $doing ->
        [copying] die neue Version konnte nicht an ihren Platz kopiert werden: { $detail }
        [opening-download] die heruntergeladene Datei konnte nicht geöffnet werden: { $detail }
        [reading-archive] das Update-Archiv konnte nicht gelesen werden: { $detail }
        [reading-entry] eine Datei im Update-Archiv konnte nicht gelesen werden: { $detail }
        [unpacking] das Update konnte nicht entpackt werden: { $detail }
        [keeping-files] Ihre eigenen Dateien im Installationsordner konnten nicht übernommen werden: { $detail }
        [executable] die Programmdatei konnte nicht ausführbar gemacht werden: { $detail }
        [staging-folder] der Ordner für das Update konnte nicht angelegt werden: { $detail }
        [downloads-folder] der Download-Ordner konnte nicht angelegt werden: { $detail }
       *[unpacked-folder] das entpackte Update konnte nicht gelesen werden: { $detail }
    }
# @source 0106cc309e84
# @by machine
errors-stage-no-binary = das Update enthält kein Tavro.AI-Programm
# @source 9a537e882b90
# @by machine
errors-stage-ditto-not-started = macOS konnte das Entpacken des Updates nicht starten: { $detail }
# @source 3dce74bfffdc
# @by machine
errors-stage-ditto-failed = macOS konnte das Update nicht entpacken
# @source 4022f97209a1
# @by machine
errors-stage-no-application = das Update enthält keine Anwendung
# @source 8f23bbf636d7
# @by machine
errors-stage-task-failed = das Update konnte nicht vorbereitet werden: { $detail }

## Service addresses

# @source 09889c177cc2
# @by machine
errors-settings-url-refused = die Adresse { $url } für { $key } wurde abgelehnt ({ $reason }); die Standardadresse wird verwendet
