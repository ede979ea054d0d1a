### Scenes: logs
### The program's own windows: the Logs window.


## Logs window

# @source 45189c6355dc
# @by machine
gui-logs-title = Protokoll
# @source d872d943b552
# @by machine
gui-logs-intro = Was das Programm seit dem Start protokolliert hat, das Neueste unten.
# @source 05d31cf940a2
# @by machine
gui-logs-clear = Leeren
# @source b6675586164c
# @by machine
gui-logs-copy = Kopieren
# @source 9663f5919873
# @by machine
gui-logs-empty = Es wurde noch nichts protokolliert.
