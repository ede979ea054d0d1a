### Scenes: main
### The rows at the top of a board's right-click menu: the candidate's variation, the move that placed a stone, and the sliders of the candidates and move numbers.


## Point menu

# @source 5e1f3d3d13eb
# @by machine
board-menu-add-variation-of =
    { $is_pass ->
        [yes] Añadir la variante de pasar
       *[no] Añadir la variante de { $vertex }
    }
# @source b97c1553da9b
# @by machine
board-menu-add-variation = Añadir variante
    .tooltip = Haz clic derecho en uno de los candidatos del motor para añadir su continuación como variante
# @source 10569bdb555d
# @by machine
board-menu-go-to-move = Ir a la jugada { $move } ({ $vertex })

## Sliders

# @source f5781bb24a45
# @by machine
board-menu-candidate-count = Candidatos mostrados
    .tooltip = Cuántos candidatos del motor marca cada tablero, los mejores primero
# @source 0422cdc9a25a
# @by machine
board-menu-candidate-count-all = ∞
# @source bd297e04a805
# @by machine
board-menu-candidate-threshold = Umbral de candidatos
    .tooltip = Lo máximo que puede perder un candidato y seguir marcado en cada tablero
# @source b8e548819569
# @by machine
board-menu-candidate-min-visits = Visitas mínimas
    .tooltip = La menor parte de las visitas del motor que necesita un candidato para marcarse en cada tablero
# @source c5301623a782
# @by machine
board-menu-numbers = Números de jugada
    .tooltip = Cuántas de las últimas jugadas llevan número en este tablero: 0 ninguna, ∞ todas

## Theme submenu

# @source 4a4a58e93004
# @by machine
board-menu-background = Fondo
# @source 8f68d6048eba
# @by machine
board-menu-panel-default = Predeterminado del panel
# @source 267ca1635dab
# @by machine
board-menu-background-opacity = Opacidad
    .tooltip = Cuánto del fondo de la ventana cubre
# @source d3a86277d55f
# @by machine
board-menu-margin = Margen
    .tooltip = Cuánto del panel queda vacío alrededor del tablero
