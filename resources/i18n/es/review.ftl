### Scenes: main
### The guess-the-move quiz's status lines in the candidates area, and the review summary: accuracy, mean loss and the move classes of each player.


## The guess-the-move quiz

# @source 9590caa5a89e
# @by machine
review-quiz-empty = Adivina la jugada: haz clic donde jugarías
# @source c1ab10aa91b6
# @by machine
review-quiz-tally =
    { $guesses } { $guesses ->
        [one] intento
       *[other] intentos
    }, { $best } mejores, { $mean } por jugada
# @source 3cd1c87973bc
# @by machine
review-guess-outcome =
    { $guess_pass ->
        [yes] Pasar
       *[no] { $guess }
    }: { $loss } ({ $named ->
        [no]
            { $class ->
                [blunder] Error grave
                [mistake] Error
                [inaccuracy] Imprecisión
                [minor] Menor
                [good] Buena
                [best] Mejor
               *[other] Clase { $n }
            }
       *[yes] { $name }
    }){ $played ->
        [yes]
            { "; " }partida { $game_pass ->
                [yes] pasar
               *[no] { $game_move }
            }: { $game_loss }
       *[no] { "" }
    }; motor: { $best_pass ->
        [yes] pasar
       *[no] { $best }
    }

## The Summary panel

# @source 05cc5ecbb86b
# @by machine
review-summary-accuracy = Precisión
    .tooltip = Cuánto se acercaron las jugadas del jugador a las del motor, de 0 a 100: cada punto perdido por jugada la baja.
# @source 5d698893a840
# @by machine
review-summary-mean-loss = Pérdida media
    .tooltip = Los puntos que cedieron las jugadas del jugador, en promedio por jugada.
# @source 749d9f9d9186
# @by machine
review-summary-count =
    { $who ->
        [named] { $player }
        [white] Blancas
       *[black] Negras
    }: { $count } { $name } jugadas
# @source d4f573d963cc
# @by machine
review-summary-walk-previous = Jugada anterior de esta clase
# @source 7b0c039eeedb
# @by machine
review-summary-walk-next = Jugada siguiente de esta clase
# @source 7e1bc231b4f8
# @by machine
review-summary-walk-at = { $at }/{ $total }
# @source 934175e6a7fc
# @by machine
review-summary-walk-none = –/{ $total }

## The built-in names of the move classes

# @source 376675605791
# @by machine
review-class-blunder = Error grave
# @source 26c44a669753
# @by machine
review-class-mistake = Error
# @source 2074f5a86350
# @by machine
review-class-inaccuracy = Imprecisión
# @source 3e46c8d4c43d
# @by machine
review-class-slight = Leve
# @source cc670563ced5
# @by machine
review-class-good = Buena
# @source a039be788a7d
# @by machine
review-class-best = Mejor
# @source 5d3a75ac4d52
# @by machine
review-class-extra = Clase { $n }

### The score chart's strip, its options menu and the findings marks' notes.

# @source f73d51621014
# @by machine
review-measure-points = Puntos
    .tooltip = Trazar la ventaja en puntos
# @source c47d7207a3bf
# @by machine
review-measure-winrate = Prob. de victoria
    .tooltip = Trazar la probabilidad de victoria de Negro
# @source 4bf76d64c1f5
# @by machine
review-measure-territory = Recuento de área
    .tooltip = Trazar el área de cada bando
# @source 8873313ee707
# @by machine
review-legend-decided = Decidida
# @source 56713fd461f4
# @by machine
review-legend-decided-tooltip = Un bando mantuvo al menos el { $percent } % durante { $moves } jugadas o más
# @source a5e6a0d5386f
# @by machine
review-legend-player =
    { $player ->
        [black] Negro:
       *[white] Blanco:
    }
# @source 4770796b2175
# @by machine
review-legend-mistakes = Pérdidas · más grande = peor
# @source 2f78fd1d6d9b
# @by machine
review-legend-highlights = Aciertos
    .tooltip = Jugadas en las que el jugador encontró la elección del motor
# @source f415006a8674
# @by machine
review-eval-hidden = Oculto mientras adivinas
    .tooltip = La valoración del motor de la posición del tablero
# @source 5a856c5f8c6a
# @by machine
review-chart-menu-measure = Medida
# @source 5637fa2492e6
# @by machine
review-chart-menu-score-band = Banda de incertidumbre de la puntuación
# @source 80c8255813ea
# @by machine
review-chart-menu-phase-lines = Líneas de apertura/medio juego/final
# @source 845a9d5b1037
# @by machine
review-chart-menu-show = Mostrar
# @source 37eaa2c92eed
# @by machine
review-chart-menu-plot = Gráfico principal
# @source 5b9ece4a3cee
# @by machine
review-chart-menu-findings = Hallazgos
# @source 245310a80247
# @by machine
review-chart-menu-x-axis = Eje X
# @source 130d292df62b
# @by machine
review-chart-menu-y-axis = Eje Y
# @source a8b4aad2c46f
# @by machine
review-chart-menu-measure-buttons = Botones de medida
# @source 212a15211974
# @by machine
review-chart-menu-legend = Leyenda
# @source 15678b3d00b6
# @by machine
review-chart-menu-eval = Evaluación
# @source e3e271473b01
# @by machine
review-chart-menu-hover-moves = Mostrar en el tablero la jugada señalada
# @source b56cd8cf6e6b
# @by machine
review-chart-menu-hover-position = Mostrar la posición de la jugada señalada
# @source ba4667131517
# @by machine
review-strip-note =
    { $kind ->
        [highlight] Acierto
       *[mistake] { $name }
    } · { $loss } pts{ $low ->
        [yes] { " " }· confianza baja
       *[no] { "" }
    }
# @source dfa6dc37066a
# @by machine
review-guess-prompt = Modo adivinar — haz clic donde jugarías
# @source fa00278e074d
# @by machine
review-guess-thinking = Pensando…
