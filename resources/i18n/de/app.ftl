### Scenes: main
### Notices of the App about opening, saving and copying records.

# @source 2a013408dee8
# @by machine
app-record-unreadable = { $name } konnte nicht geöffnet werden: { $reason }
# @source a6a9e1a7efd3
# @by machine
app-record-saved = { $name } gespeichert
# @source 257b4d6010d9
# @by machine
app-record-save-failed = { $name } konnte nicht gespeichert werden: { $reason }
# @source e7049568e861
# @by machine
app-copy-failed = Die Partie konnte nicht kopiert werden: { $reason }
# @source 6757e45d342b
# @by machine
app-no-file-dialog = Auf diesem Desktop steht kein Dateidialog zur Verfügung
