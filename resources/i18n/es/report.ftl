### Scenes: main
### The review report's texts: the players' names and the note while nothing is analysed.


## Players and notes

# @source 63ed289ce262
# @by machine
report-player =
    { $who ->
        [named]
            { $has_rank ->
                [yes] { $player } ({ $rank })
               *[no] { $player }
            }
        [white] Blancas
       *[black] Negras
    }
# @source de8e65fb02b3
# @by machine
report-no-analysis = Analizando la partida… las cifras aparecen a medida que se leen las jugadas.
# @source c8d785eddc56
# @by machine
report-partial = Parcial: { $read } de { $moves } jugadas leídas hasta ahora. Las cifras cambian hasta que termine la revisión.
# @source 11916cbe4366
# @by machine
report-from-quick-pass = De la pasada rápida al abrir ({ $visits } visitas por jugada). Analizar toda la partida lee cada jugada más a fondo.
# @source 9e0757b6f103
# @by machine
report-from-searches = De búsquedas de { $visits } visitas por jugada o más.
# @source 4f0a8b32bde8
# @by machine
report-hidden = Oculto mientras adivinas
# @source 0d815eaa92d4
# @by machine
report-hidden-play = Oculto mientras juegas
