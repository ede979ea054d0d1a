### Scenes: welcome
### The welcome screen of the first launch: the experience cards and the privacy choices.


## The welcome screen of the first launch

# @source c4bede041e4e
# @by machine
welcome-title = Willkommen bei Tavro.AI
# @source 9128999eeaa2
# @by machine
welcome-intro =
    Wie möchten Sie mit der Analyse von Partien beginnen?
    Keine Sorge: Sie können es sich jederzeit anders überlegen und Ihr Layout anpassen.
# @source a926ac8f8961
# @by machine
welcome-simple = Einfach
    .description = Das Brett, die Gewinnchancen-Grafik, der Partiebaum, eine Zusammenfassung und Ihre Kommentare.
# @source e575cc7aaabd
# @by machine
welcome-advanced = Erweitert
    .description = Alle Analysebereiche: Fehler, Züge, Baum, Kandidaten und ihre Grafiken.
# @source 24157eb135b6
# @by machine
welcome-developer = Entwickler
    .description = Die Kandidaten der Engine, ihr Datenverkehr und ihre Warteschlange, die Partieinformationen und die SGF-Eigenschaften.
# @source 909ed3947ab9
# @by machine
welcome-crash-reports = Absturzberichte senden
    .tooltip = Wenn Tavro.AI abstürzt oder sich eine Engine nicht einrichten lässt, sendet es den Entwicklern, was schiefging, mit Betriebssystem, Prozessor, Grafikkarten sowie KataGo-Build und Modell. Niemals eine Partie, einen Namen oder einen Ordner. Sie können das später unter Einstellungen › Allgemein ändern.
# @source 6b3eecf8134d
# @by machine
welcome-statistics = Anonyme Statistiken senden
    .tooltip = Erlaubt Tavro.AI, seinen Entwicklern anonyme Zahlen zur Nutzung zu senden. Niemals eine Partie, einen Namen oder einen Ordner. Sie können das später unter Einstellungen › Allgemein ändern.
# @source 6e829c0d0fb7
# @by machine
welcome-start = Los geht’s
# @source 9fb5a72d46e5
# @by machine
welcome-privacy-note = Beide Kästchen sind anfangs leer: Es wird nichts gesendet, solange Sie keines ankreuzen.
