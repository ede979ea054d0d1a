### Scenes: logs
### The program's own windows: the Logs window.


## Logs window

# @source 45189c6355dc
# @by machine
gui-logs-title = Registro
# @source d872d943b552
# @by machine
gui-logs-intro = Lo que el programa ha registrado desde que se inició; lo más reciente, abajo.
# @source 05d31cf940a2
# @by machine
gui-logs-clear = Vaciar
# @source b6675586164c
# @by machine
gui-logs-copy = Copiar
# @source 9663f5919873
# @by machine
gui-logs-empty = Todavía no se ha registrado nada.
