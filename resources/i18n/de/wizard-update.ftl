### Scenes: main
### The update strip under the menu bar: engine and model updates, and the answer to Check for Updates.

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
