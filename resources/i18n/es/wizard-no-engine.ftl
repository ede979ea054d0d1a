### Scenes: main
### The notice shown when no engine could be started.

# @source a7deba8428ff
# @by machine
wizard-no-engine-available = No hay ningún motor disponible ({ $reason }); se pueden revisar partidas sin análisis
