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
