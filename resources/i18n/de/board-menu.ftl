### Scenes: main
### The rows at the top of a board's right-click menu: the candidate's variation, the move that placed a stone, and the sliders of the candidates and move numbers.


## Point menu

# @source 5e1f3d3d13eb
# @by machine
board-menu-add-variation-of =
    { $is_pass ->
        [yes] Pass-Variante hinzufügen
       *[no] Variante von { $vertex } hinzufügen
    }
# @source b97c1553da9b
# @by machine
board-menu-add-variation = Variante hinzufügen
    .tooltip = Klicke mit der rechten Maustaste auf einen Kandidaten der Engine, um seine Fortsetzung als Variante hinzuzufügen
# @source 10569bdb555d
# @by machine
board-menu-go-to-move = Zu Zug { $move } ({ $vertex })

## Sliders

# @source f5781bb24a45
# @by machine
board-menu-candidate-count = Gezeigte Kandidaten
    .tooltip = Wie viele Kandidaten der Engine jedes Brett markiert, die besten zuerst
# @source 0422cdc9a25a
# @by machine
board-menu-candidate-count-all = ∞
# @source bd297e04a805
# @by machine
board-menu-candidate-threshold = Kandidaten-Schwelle
    .tooltip = Wie viele Punkte ein Kandidat höchstens verlieren darf, um auf jedem Brett markiert zu werden
# @source b8e548819569
# @by machine
board-menu-candidate-min-visits = Mindestbesuche
    .tooltip = Der kleinste Anteil an den Besuchen der Engine, den ein Kandidat braucht, um auf jedem Brett markiert zu werden
# @source c5301623a782
# @by machine
board-menu-numbers = Zugnummern
    .tooltip = Wie viele der letzten Züge auf diesem Brett nummeriert sind: 0 für keinen, ∞ für alle

## Theme submenu

# @source 4a4a58e93004
# @by machine
board-menu-background = Hintergrund
# @source 8f68d6048eba
# @by machine
board-menu-panel-default = Panel-Standard
# @source 267ca1635dab
# @by machine
board-menu-background-opacity = Deckkraft
    .tooltip = Wie viel vom Fensterhintergrund er bedeckt
# @source d3a86277d55f
# @by machine
board-menu-margin = Rand
    .tooltip = Wie viel des Panels um das Brett frei bleibt
