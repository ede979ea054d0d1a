### Scenes: logs
### The program's own windows: the Logs window.

## Logs window

# @source 000000000000
# @by machine
gui-logs-title = Protokoll

# @source 000000000000
# @by machine
gui-logs-intro = Was das Programm seit dem Start protokolliert hat, das Neueste unten.

# @source 000000000000
# @by machine
gui-logs-clear = Leeren

# @source 000000000000
# @by machine
gui-logs-copy = Kopieren

# @source 000000000000
# @by machine
gui-logs-empty = Es wurde noch nichts protokolliert.
