### Scenes: main
### The Coach panel.

# @source 91d89994d8fc
# @by machine
areas-coach = Coach
# @source bdb15aab08dc
# @by machine
coach-ask = Den Coach fragen
    .tooltip = Die Analyse dieser Stellung durch die Engine an den Coach schicken und fragen, was der letzte Zug lehrt
# @source eefe2c202ba9
# @by machine
coach-auto = Automatisch
    .tooltip = Zu jeder Stellung fragen, sobald die Engine sie fertig gelesen hat
# @source c745045df995
# @by machine
coach-asking = Wird gefragt…
# @source 7063141a4140
# @by machine
coach-empty = Fragen Sie den Coach nach einem Wort zum letzten Zug.
# @source c02a0109c00b
# @by machine
coach-no-move = Noch kein Zug für den Coach.
# @source 055d35f12c74
# @by machine
coach-hidden = Verborgen, während Sie raten.
# @source 34976652537e
# @by machine
coach-hidden-play = Verborgen, während Sie spielen.
# @source 58a0df526058
# @by machine
coach-model = Geschrieben von { $model }
# @source c5fe1eb67afa
# @by machine
coach-stale = mit früherer Analyse gefragt
# @source 4bd25b1f9059
# @by machine
coach-failed = Der Coach konnte nicht antworten: { $error }
# @source 2a9e40ecf4df
# @by machine
coach-reading = Die Stellung wird gelesen: { $analyzed } von { $positions } Stellungen analysiert
# @source 6e1a6db32f89
# @by machine
coach-sheet = Faktenblatt
# @source ad40d1cb6f3b
# @by machine
coach-copy = Kopieren
