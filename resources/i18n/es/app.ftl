### Scenes: main
### Notices of the App about opening, saving and copying records.

# @source 2a013408dee8
# @by machine
app-record-unreadable = No se pudo abrir { $name }: { $reason }
# @source a6a9e1a7efd3
# @by machine
app-record-saved = { $name } guardado
# @source 257b4d6010d9
# @by machine
app-record-save-failed = No se pudo guardar { $name }: { $reason }
# @source e7049568e861
# @by machine
app-copy-failed = No se pudo copiar la partida: { $reason }
# @source 6757e45d342b
# @by machine
app-no-file-dialog = No hay ningún diálogo de archivos disponible en este escritorio
