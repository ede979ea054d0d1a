### Scenes: translate
### The Help Translate window: its editor's checks and messages.

# @source e9ec511edc15
# @by machine
translate-none-selected = Wählen Sie zuerst eine Meldung zum Bearbeiten.
# @source e35a6136dd2f
# @by machine
translate-error-empty = Die Übersetzung ist leer.
# @source ca5546a236b8
# @by machine
translate-error-parse = Die Übersetzung ist kein gültiger Fluent-Text. Prüfen Sie die Klammern und die Varianten.
# @source da428add52af
# @by machine
translate-error-missing-variables = Der Übersetzung fehlen Platzhalter, die der englische Text verwendet: { $names }
# @source 16e93b138f30
# @by machine
translate-error-extra-variables = Die Übersetzung verwendet Platzhalter, die der englische Text nicht hat: { $names }
# @source 71de78ce960c
# @by machine
translate-error-missing-attributes = Der Übersetzung fehlen Teile der englischen Meldung: { $names }
# @source effa3840230b
# @by machine
translate-error-extra-attributes = Die Übersetzung hat Teile, die die englische Meldung nicht hat: { $names }
# @source 1d188f0ffecc
# @by machine
translate-error-write = Die Übersetzung konnte nicht in ihrer Datei gespeichert werden.
