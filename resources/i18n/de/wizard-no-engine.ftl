### Scenes: main
### The notice shown when no engine could be started.

# @source a7deba8428ff
# @by machine
wizard-no-engine-available = Keine Engine verfügbar ({ $reason }); Partien können ohne Analyse angesehen werden
