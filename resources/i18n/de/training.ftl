### Scenes: engine-setup-training, main
### Lending the computer to the engine's public training: the Training tab, its status line and failures.

# @source bb8f1341dac0
# @by machine
training-tab = Training
# @source aad409831003
# @by machine
training-intro = Ihr Computer spielt Partien gegen sich selbst und schickt sie an katagotraining.org, wo sie das nächste Modell trainieren.
# @source d019cf32e3d9
# @by machine
training-create-account = Ein Konto anlegen auf katagotraining.org
# @source 20e093906973
# @by machine
training-name = Name
# @source 99ecf3563459
# @by machine
training-password = Passwort
# @source 7f01235cd19c
# @by machine
training-sign-in = Anmelden
# @source fadf171824a4
# @by machine
training-signed-in = Angemeldet als { $name }
# @source ae5ade4bb0b1
# @by machine
training-sign-out = Abmelden
# @source 891ddd456907
# @by machine
training-games = Partien gleichzeitig
    .tooltip = Mehr hält eine schnelle GPU beschäftigt; weniger lässt mehr vom Computer frei. Wirkt ab dem nächsten Start.
# @source c724661d561f
# @by machine
training-when = Beitragen
# @source 1c254a29fd41
# @by machine
training-when-always = Immer
# @source 8fb15e25790f
# @by machine
training-when-idle = Wenn unbenutzt
    .tooltip = Erst wenn eine Weile niemand den Computer benutzt hat, und angehalten, sobald ihn jemand benutzt
# @source 609711d36288
# @by machine
training-idle-after = nach
# @source a1146530505f
# @by machine
training-idle-minutes =
    { $minutes ->
        [one] Minute
       *[other] Minuten
    }
# @source b55df27b82e7
# @by machine
training-screensaver-use = Als Bildschirmschoner verwenden
    .tooltip = Die laufenden Partien zeigen, wann immer der Bildschirmschoner startet
# @source b806087a494c
# @by machine
training-screensaver-failed = Der Bildschirmschoner konnte nicht eingerichtet werden: { $message }
# @source f455d2baf59b
# @by machine
training-log = Ausgabe von KataGo
# @source df95263c8825
# @by machine
training-status-paused = Angehalten, solange der Computer benutzt wird
# @source d34da54025cf
# @by machine
training-status-waiting-idle = Wartet, bis der Computer unbenutzt ist
# @source e86b1c7549b1
# @by machine
training-status-connecting = Verbindung zu katagotraining.org…
# @source d697df24a62a
# @by machine
training-status-checking = GPU wird geprüft…
# @source ecb592308d6e
# @by machine
training-status-testing = Modell wird getestet…
# @source b372a67c9096
# @by machine
training-status-stopping = Wird beendet…
# @source 737f68b6d0e0
# @by machine
training-status-downloading = { $network } wird geladen: { $percent } %
# @source 43511073f07d
# @by machine
training-status-playing =
    { $games ->
        [one] Spielt { $games } Partie
       *[other] Spielt { $games } Partien
    }
# @source a776794d85bc
# @by machine
training-rate = { $rate } Auswertungen pro Sekunde
# @source 5c45c52c1b9f
# @by machine
training-uploaded = { $count } hochgeladen
# @source 72922083e939
# @by machine
training-status-stopped = Trägt nicht bei
# @source 40a2cf1da356
# @by machine
training-no-login = Melden Sie sich zuerst an.
# @source 9eee1795744d
# @by machine
training-no-engine = Es gibt kein KataGo zum Ausführen. Richten Sie eines unter Analyse › Engine und Modell ein.
# @source dccb7ac92b3a
# @by machine
training-io = KataGo konnte nicht gestartet werden: { $message }
# @source f15a667c0646
# @by machine
training-failed-exit = KataGo wurde unerwartet beendet (Exit-Status { $code }).
# @source 58a4a80c2537
# @by machine
training-failed-killed = KataGo wurde unerwartet beendet.
# @source 53cbea0d53c6
# @by machine
training-failed-unsupported = Dieses KataGo wurde ohne Beitragsmodus gebaut. Aktualisieren Sie es unter Analyse › Engine und Modell.
# @source 147aed7d1fde
# @by machine
training-failed-email = katagotraining.org hat die E-Mail-Adresse dieses Kontos noch nicht bestätigt. Folgen Sie dem zugesandten Link und starten Sie dann erneut.
# @source 5cf7af124801
# @by machine
training-failed-login = katagotraining.org hat diesen Namen und dieses Passwort nicht angenommen. Melden Sie sich ab und wieder an.
# @source c3b3e6920c08
# @by machine
training-failed-server = katagotraining.org antwortete { $status }: { $detail }
# @source b6d68e388c86
# @by machine
training-failed-other = KataGo wurde beendet: { $message }
# @source 9753764eb0fa
# @by machine
training-retrying = Neuer Start in einer Minute.
# @source 7e178331e5ef
# @by machine
training-bar-open = Die laufenden Partien zeigen
# @source 59885325c313
# @by machine
training-window-title = Trainingspartien
# @source 7ecaa557398a
# @by machine
training-open = Öffnen
# @source 040995397a0c
# @by machine
training-game = { $black } – { $white }
# @source 7ab24d547e42
# @by machine
training-ended = Beendet
# @source 36e394d3a38f
# @by machine
training-abandoned = Abgebrochen
# @source 5606a47abeb7
# @by machine
training-rating = Wertungspartie
# @source 9b38dcc3ae09
# @by machine
training-move = Zug { $number }
# @source e7f244354b8b
# @by machine
training-waiting = Die Partien erscheinen hier, sobald sie beginnen.
# @source d1ac4ca6c2a2
# @by machine
training-screensaver-start = Schalten Sie KataGo-Training im Engine-Menü ein, um seine Partien hier zu sehen.
# @source d4ca6ddf3367
# @by machine
training-toggle = KataGo-Training
    .tooltip = Diesen Computer dem Training von KataGo leihen. Hier beenden oder mit der Stopp-Taste.
# @source 8864b4cab485
# @by machine
training-set-up = KataGo-Training einrichten…
