### Scenes: main, engine-status
### The update strip under the menu bar and the notices about the engine: engine, model and program updates,
### the answer to Check for Updates, and the notice shown when no engine could be started.

# @source 1c30e4ec74d2
# @by machine
wizard-update-check-failed = Nach Updates konnte nicht gesucht werden; Hilfe › Protokoll nennt den Grund
# @source 29140d89764b
# @by machine
wizard-update-engine = KataGo { $version } build { $build } ({ $backend })
# @source 9e246652e501
# @by machine
wizard-update-model = Modell { $id }
# @source 4cc190815210
# @by machine
wizard-update-available = Ein Update ist verfügbar: { $items }.
# @source 40f3cd06be4c
# @by machine
wizard-update-faster-engine = Für Ihre { $device } gibt es eine schnellere Engine: { $backend }, { $size }.
# @source 5249130151fc
# @by machine
wizard-update-and-restart = Aktualisieren und neu starten
# @source c6df390d2280
# @by machine
wizard-app-update-available = Tavro.AI { $version } ist verfügbar (dies ist { $running }).
# @source 3991ed4b4d03
# @by machine
wizard-app-update-downloading =
    { $known ->
        [yes] Tavro.AI { $version } wird heruntergeladen… { $percent } %
       *[no] Tavro.AI { $version } wird heruntergeladen…
    }
# @source e1a6cbc81b27
# @by machine
wizard-app-update-staged = Tavro.AI { $version } ist bereit und wird beim Beenden von Tavro.AI installiert.
# @source 1c20c6f847ad
# @by machine
wizard-app-update-failed = Das Update auf Tavro.AI { $version } ist fehlgeschlagen: { $message }
# @source a7deba8428ff
# @by machine
wizard-no-engine-available = Keine Engine verfügbar ({ $reason }); Partien können ohne Analyse angesehen werden

## The engine status popover and the metered check

# @source b6f91b0b1678
# @by machine
wizard-up-to-date = Tavro.AI ist auf dem neuesten Stand
# @source c2a78f238e96
# @by machine
wizard-checking-metered = Es wird geprüft, ob diese Verbindung getaktet ist …
# @source 068bde5c5bab
# @by machine
wizard-indicator-analyzed = Analysierte Stellungen
# @source b4367a47105e
# @by machine
wizard-window-title = Engine und Modell
# @source b04db70f8dc6
# @by machine
wizard-first-run-title = Engine einrichten
# @source 76a3df94612b
# @by machine
wizard-indicator-name = Engine-Status
# @source 6ee678f5cb8e
# @by machine
wizard-indicator-ready = Engine bereit
# @source ab4e1e46cd9f
# @by machine
wizard-indicator-starting = Engine wird gestartet
# @source c049be1c7d52
# @by machine
wizard-indicator-loading-model = Modell wird geladen
# @source db078f37e070
# @by machine
wizard-indicator-tuning = GPU wird abgestimmt (erster Start)
# @source ecd51964e86d
# @by machine
wizard-indicator-restarting = Engine wird neu gestartet
# @source 3ac2b021ad72
# @by machine
wizard-indicator-failed = Engine ausgefallen
# @source 6eb0c1ba8d56
# @by machine
wizard-indicator-absent = Keine Engine
# @source 8c71af73db7a
# @by machine
wizard-indicator-downloading-engine = Engine wird heruntergeladen
# @source db13770b7d06
# @by machine
wizard-indicator-downloading-engine-share = Engine wird heruntergeladen { $percent }
# @source 51b707744863
# @by machine
wizard-indicator-downloading-model = Modell wird heruntergeladen
# @source 8c8d38e6cc71
# @by machine
wizard-indicator-downloading-model-share = Modell wird heruntergeladen { $percent }
# @source 7b01a41f511a
# @by machine
wizard-indicator-installing-engine = Engine wird installiert
# @source 4c4dcb82913d
# @by machine
wizard-indicator-installing-model = Modell wird installiert
# @source 50a271fa1ead
# @by machine
wizard-indicator-testing = Engine wird getestet
# @source 7351ce883742
# @by machine
wizard-indicator-configure = Engine und Modell einrichten…
# @source ad349af71068
# @by machine
wizard-banner-absent = Es ist keine Analyse-Engine eingerichtet ({ $reason }). Partien können angesehen, aber nicht analysiert werden.
# @source 37007b9211fb
# @by machine
wizard-banner-restarting = Die Engine wurde beendet und wird neu gestartet ({ $reason }).
# @source 7afff51e30c1
# @by machine
wizard-banner-failed = Die Engine wurde beendet: { $message }
# @source b09dac49206b
# @by machine
wizard-banner-detail = Ausgabe der Engine
# @source 5ce93081f6a3
# @by machine
wizard-banner-retry = Erneut versuchen
# @source 091487aac4a3
# @by machine
wizard-banner-use-cpu = CPU-Backend verwenden
# @source 313692285815
# @by machine
wizard-banner-open-setup = Engine einrichten…
# @source 9161710b147d
# @by machine
wizard-engine-not-answering = sie hat lange nichts geantwortet und wurde beendet
