### Scenes: translate
### The Translate window: its filters, its status line and its errors, and the notice about damaged edits.


## Filters

# @source 7548c9752218
# @by machine
translate-filter-all = Alle
# @source b8ad768b0f21
# @by machine
translate-filter-missing = Fehlend
# @source 546ee4cea62d
# @by machine
translate-filter-edited = Bearbeitet
# @source 97f8ba19ee7c
# @by machine
translate-filter-unsubmitted = Noch nicht eingereicht
# @source 8dbc2f11c6e5
# @by machine
translate-filter-stale = Seit Ihrer Übersetzung geändert

## Saving and sending

# @source 6688b24ece67
# @by machine
translate-error-write = Die Änderung konnte nicht gespeichert werden. Der Grund steht im Protokollfenster.
# @source 78faa6e6207d
# @by machine
translate-submit-failed = Senden fehlgeschlagen: { $status }
# @source 620de8885f06
# @by machine
translate-submit-unreachable = Senden fehlgeschlagen: Der Server war nicht erreichbar.

## Damaged edits

# @source 78147e2c0ad6
# @by machine
translate-overlay-damaged = Ihre bearbeiteten Übersetzungen in { $file } konnten nicht gelesen werden. Die Datei wurde als .ftl.bad beiseitegelegt, und es werden die eingebauten Texte angezeigt.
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
# @source dd7e90416988
# @by machine
translate-title = Beim Übersetzen helfen
