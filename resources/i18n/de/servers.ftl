### Scenes: open-from-server
### The Open from Server window.

# @source 4074fb5e59c9
# @by machine
servers-title = Vom Server öffnen
# @source b2146ed852e3
# @by machine
servers-add-source = + Hinzufügen
# @source c317b16c6ca4
# @by machine
servers-empty = Fügen Sie einen Spieler hinzu, um seine Partien aufzulisten.
# @source a180873300e0
# @by machine
servers-refresh = Aktualisieren
# @source 9592d3a60bf7
# @by machine
servers-remove = Entfernen
# @source b97ecbb11665
# @by machine
servers-source-new = { $count } neu
# @source 22bbc88bbc13
# @by machine
servers-cache-write-failed = der Zwischenspeicher konnte nicht geschrieben werden: { $error }
# @source 0c0e1942104f
# @by machine
servers-opening = { $black } gegen { $white } wird geöffnet…
# @source f7d386f91f6c
# @by machine
servers-loading = Partien werden geladen…
# @source c3d97113981c
# @by machine
servers-loading-older = Ältere Partien werden geladen…
# @source f1c1b4093cdd
# @by machine
servers-complete = Das sind alle Partien auf dem Server.
# @source 0191e021717d
# @by machine
servers-retry = Erneut versuchen
# @source 7fb1bfc147a9
# @by machine
servers-account = { $server }-Konto
# @source b25201afb438
# @by machine
servers-password = Passwort
# @source 0ec513bd8c26
# @by machine
servers-sign-in = Anmelden
# @source d7a0c85c1354
# @by machine
servers-open = Öffnen
# @source a886ff0aa9b8
# @by machine
servers-close = Schließen
# @source e6245977ab2a
# @by machine
servers-open-failed = Die Partie konnte nicht geöffnet werden
# @source b62aa9c7b4c3
# @by machine
servers-column-date = Datum
# @source c1ac7b77506c
# @by machine
servers-column-black = Schwarz
# @source 53d21a2bcd59
# @by machine
servers-column-white = Weiß
# @source f65e5a9f9c89
# @by machine
servers-column-result = Ergebnis
# @source f00b007a5193
# @by machine
servers-column-size = Größe
# @source cc9ad46e457b
# @by machine
servers-column-handicap = V
# @source d03ded2c5d18
# @by machine
servers-column-komi = Komi
# @source 8d42375ce05d
# @by machine
servers-side-ranked = { $name } ({ $rank })
# @source 881129a07943
# @by machine
servers-row-label =
    { $date } { $black } gegen { $white } { $result }{ $new ->
        [yes] , neu
       *[no] { "" }
    }
# @source 1c16dba373bf
# @by machine
servers-server = Server
# @source 263c0836fe24
# @by machine
servers-query-search = Benutzername
# @source 3ea99dee185f
# @by machine
servers-query-exact = Benutzername (genau)
# @source a238dd805d3b
# @by machine
servers-query-id = Benutzer-ID
# @source ea12e6e5e25c
# @by machine
servers-look-up = Suchen
# @source f2cf63f299ea
# @by machine
servers-hit-ranked = { $name } ({ $rank })
# @source dce9e330887f
# @by machine
servers-already-added = Bereits in Ihrer Liste
# @source 4f603ec5510d
# @by machine
servers-add = Hinzufügen
# @source 0f54770018e7
# @by machine
servers-cancel = Abbrechen
