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
# @source 4c48a5810e96
# @by machine
translate-none-selected = Wählen Sie oben eine Meldung, um sie zu übersetzen.
# @source e35a6136dd2f
# @by machine
translate-error-empty = Die Übersetzung ist leer.
# @source d8fd675ad6ef
# @by machine
translate-error-parse = Dieser Text kann nicht gelesen werden. Prüfen Sie, ob jede { "{" } ihre { "}" } hat.
# @source 4978662e52e4
# @by machine
translate-error-missing-variables = Der Übersetzung fehlt { $names }. Verwenden Sie dieselben Platzhalter wie der englische Text.
# @source cdbe942be17f
# @by machine
translate-error-extra-variables = Der englische Text hat kein { $names }. Verwenden Sie dieselben Platzhalter wie der englische Text.
# @source 2ed7187cb119
# @by machine
translate-error-missing-attributes = Füllen Sie auch { $names } aus.
# @source b0ca93661d98
# @by machine
translate-error-extra-attributes = Der englische Text hat kein { $names }.
# @source dd7e90416988
# @by machine
translate-title = Beim Übersetzen helfen

## The window and its editor

# @source dad0a5c7d405
# @by machine
translate-language = Sprache
# @source f1d63e93dec9
# @by machine
translate-new-language = Neue Sprache…
# @source d9d658d09433
# @by machine
translate-new-language-tag = Sprachcode (etwa ko oder pt-BR)
# @source 70037f639b07
# @by machine
translate-new-language-start = Beginnen
# @source cc094fc7ab87
# @by machine
translate-error-tag = Das ist kein Sprachcode. Versuchen Sie etwa ko, de oder pt-BR.
# @source b7ad8b68d54b
# @by machine
translate-show = Anzeigen
# @source 2814f2e6319d
# @by machine
translate-search = Suchen
# @source 1a4d3a446af0
# @by machine
translate-counts =
    { $total ->
        [one] { $total } Meldung
       *[other] { $total } Meldungen
    } · { $missing } fehlen · { $edited } bearbeitet · { $unsubmitted } noch nicht eingereicht
# @source 581717161ea6
# @by machine
translate-edited = Hier bearbeitet
# @source 5291497a3912
# @by machine
translate-stale = Der englische Text hat sich nach dieser Übersetzung geändert
# @source 4395670b0bf8
# @by machine
translate-name = Ihr Name (freiwillig)
# @source c7d64138c52e
# @by machine
translate-contact = Kontakt (freiwillig)
# @source b7db194bab49
# @by machine
translate-open-folder = Ordner öffnen
# @source ec1c4343b53e
# @by machine
translate-reload = Neu laden
# @source 8e01af6160e5
# @by machine
translate-reset = Zurücksetzen…
# @source a684d854ec25
# @by machine
translate-reset-question = Alle Änderungen in { $language } löschen? Der mitgelieferte Text kehrt zurück.
# @source 8b067ea900f0
# @by machine
translate-reset-confirm = Änderungen löschen
# @source 2b7c70b45843
# @by machine
translate-reset-cancel = Abbrechen
# @source 6672793e55e2
# @by machine
translate-submit = Einreichen…
# @source 8a03149adce0
# @by machine
translate-submit-question =
    { $count ->
        [one] { $count } Änderung
       *[other] { $count } Änderungen
    } in { $language } an { $url } senden? Nur der übersetzte Text sowie Name und Kontakt, die Sie angegeben haben, werden gesendet – sonst nichts von diesem Rechner.
# @source 6f097f3056f4
# @by machine
translate-submit-english = Englisch ist die Vorlage aller Übersetzungen; Änderungen daran bleiben auf diesem Rechner.
# @source fadbd05aacbb
# @by machine
translate-submit-confirm = Senden
# @source ce392079575a
# @by machine
translate-submit-cancel = Abbrechen
# @source fc06e697f070
# @by machine
translate-submit-too-large = Diese Einreichung ist zu groß zum Senden.
# @source e2c5e519869b
# @by machine
translate-location = { $file } · Szenen: { $scenes }
# @source e22293d1760b
# @by machine
translate-english = Englisch
# @source 60834a9278d5
# @by machine
translate-save = Speichern
# @source df172e66f736
# @by machine
translate-revert = Mitgelieferten Text wiederherstellen
# @source b414ac18e4f0
# @by machine
translate-open-failed = „Übersetzen helfen“ konnte { $language } nicht öffnen; Hilfe › Protokoll nennt den Grund.
