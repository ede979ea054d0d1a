### Scenes: report-bug, make-suggestion
### The Report a Bug and Make a Suggestion windows, and the notices about sending them.

# @source 07ca5c5c420f
# @by machine
files-feedback-bug-title = Fehler melden
# @source 5da33eaa9eed
# @by machine
files-feedback-bug-intro = Beschreiben Sie, was Sie getan haben, was Sie erwartet haben und was stattdessen geschah.
# @source ea43c646f119
# @by machine
files-feedback-bug-question = Was ist schiefgegangen?
# @source e9e74330ee61
# @by machine
files-feedback-suggestion-title = Vorschlag machen
# @source 53f2d528ea65
# @by machine
files-feedback-suggestion-intro = Ideen, Wünsche und alles andere, was Sie uns sagen möchten.
# @source bfd3e9fbc029
# @by machine
files-feedback-suggestion-question = Was würden Sie gern sehen?
# @source b91f297ffa3e
# @by machine
files-feedback-include-game = Aktuelle Partie mitsenden
# @source 6b739d20f898
# @by machine
files-feedback-include-game-note = Die Partie wird nur von den Entwicklern von Tavro.AI verwendet, um den Fehler nachzustellen und zu beheben. Sie wird nicht weitergegeben.
# @source 2fdab84618fa
# @by machine
files-feedback-system-note = Mit Ihrer Meldung gesendet: Betriebssystem, Prozessor, Grafikkarten und Engine-Version.
# @source 1ca6643bdad3
# @by machine
files-feedback-send = Senden
# @source 4cc676ac3979
# @by machine
files-feedback-thanks =
    { $kind ->
        [bug] Vielen Dank. Ihre Fehlermeldung wurde gesendet.
       *[suggestion] Vielen Dank. Ihr Vorschlag wurde gesendet.
    }
# @source 3e84d4f0fc92
# @by machine
files-feedback-close = Schließen
# @source d66146680001
# @by machine
files-feedback-sent =
    { $kind ->
        [bug] Fehlermeldung gesendet
       *[suggestion] Vorschlag gesendet
    }
# @source a90d8b4a05b8
# @by machine
files-feedback-not-sent =
    { $kind ->
        [bug]
            Ihre Fehlermeldung wurde nicht gesendet: { $reason ->
                [no-client] dieser Build kann keine Meldungen senden
               *[dropped] der Meldedienst hat sie abgelehnt
            }
       *[suggestion]
            Ihr Vorschlag wurde nicht gesendet: { $reason ->
                [no-client] dieser Build kann keine Meldungen senden
               *[dropped] der Meldedienst hat sie abgelehnt
            }
    }
# @source 96883f70288e
# @by machine
files-feedback-game-failed = Die Fehlermeldung wurde nicht gesendet: Die Partie konnte nicht geschrieben werden: { $error }
