### Scenes: settings-keys, settings-theme
### The settings window.


## Preset descriptions

# @source 31382dc9eac4
# @by machine
settings-keys-preset-katrain = Die Tasten von KaTrain: einfache Buchstaben für Einblendungen und Analyse, Pfeile entlang der Linie, Auf und Ab durch den Partiebaum.
# @source efb6914cd827
# @by machine
settings-keys-preset-sabaki = Die Tasten von Sabaki: Auf und Ab gehen Züge, Links und Rechts wechseln Varianten, alles andere auf der Befehlstaste oder einer Funktionstaste.
# @source 8886858212e8
# @by machine
settings-keys-preset-cgoban = Die Tasten von CGoban 3, dem Editor des KGS-Clients.
# @source e0bf2a06ecde
# @by machine
settings-keys-preset-lizzie = Die Tasten von Lizzie: Auf und Ab gehen Züge, Links und Rechts wechseln Varianten, einfache Buchstaben für die Anzeigen.
# @source 98a3237f83ea
# @by machine
settings-keys-preset-lizzieyzy = Die Tasten von LizzieYzy: die Pfeile von Lizzie, mit eigenen Buchstaben für die Anzeigen.
# @source d416ad3d9989
# @by machine
settings-keys-preset-lizgoban = Die Tasten von LizGoban: Pfeile gehen Züge, die Leertaste pausiert die Analyse, Umschalt und ein Buchstabe für die Anzeigen.
# @source 2285fe090e27
# @by machine
settings-keys-preset-q5go = Die Tasten von q5Go: Links und Rechts gehen Züge, Auf und Ab wechseln Varianten, Einfg führt zurück zum Hauptzweig.
# @source 07bf714f9ebb
# @by machine
settings-keys-preset-gogui = Die Tasten von GoGui: die Befehlstaste mit den Pfeilen, um durch die Partie zu gehen, Funktionstasten für die Engine.
# @source e9d576a5f4a3
# @by machine
settings-keys-preset-pnr = Die Tasten von PNR: Links und Rechts gehen Züge, Auf und Ab durch den Partiebaum, Umschalt und ein Buchstabe für die Anzeigen. Die Leertaste startet und stoppt die Analyse.
# @source dda8d17af176
# @by machine
settings-keys-preset-ai-sensei = Die Tasten von AI Sensei: Links und Rechts gehen Züge, Umschalt mit einem Pfeil zu den Fehlern und Varianten, Umschalt und ein Buchstabe für die Anzeigen.

## Theme tab: interface themes and board looks

# @source 61752f36ff94
# @by machine
settings-theme-interface-blender-dark = Dunkel
# @source b16ae90052e1
# @by machine
settings-theme-interface-midnight = Mitternacht
# @source 98c6b3b6bbc4
# @by machine
settings-theme-interface-light = Hell
# @source 1f65ed537bb6
# @by machine
settings-theme-interface-high-contrast = Hoher Kontrast
# @source 219b544cb0f0
# @by machine
settings-theme-board-kaya = Kaya
# @source 9bdbf05fe25b
# @by machine
settings-theme-board-light-wood = Helles Holz
# @source fbd128d7e3bb
# @by machine
settings-theme-board-walnut = Walnuss
# @source 8e71a3984282
# @by machine
settings-theme-board-slate = Schiefer
# @source e3415bdb015a
# @by machine
settings-theme-board-paper = Papier
# @source 1d7027196bc6
# @by machine
settings-theme-board-night = Nacht
# @source 6bf1677f0d06
# @by machine
settings-title = Einstellungen
