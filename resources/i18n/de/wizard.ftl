### Scenes: main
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
