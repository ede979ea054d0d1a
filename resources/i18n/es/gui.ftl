### Scenes: logs
### The program's own windows: the Logs window.

## Logs window

# @source 000000000000
# @by machine
gui-logs-title = Registro

# @source 000000000000
# @by machine
gui-logs-intro = Lo que el programa ha registrado desde que se inició; lo más reciente, abajo.

# @source 000000000000
# @by machine
gui-logs-clear = Vaciar

# @source 000000000000
# @by machine
gui-logs-copy = Copiar

# @source 000000000000
# @by machine
gui-logs-empty = Todavía no se ha registrado nada.
