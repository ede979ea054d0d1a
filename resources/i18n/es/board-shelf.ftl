### Scenes: main
### The tool shelf: the tools' names and tooltips, the label box and the region transforms.


## Tools

# @source 75dfa582926b
# @by machine
board-shelf-play = Jugar
    .tooltip = Jugar una jugada para el bando al que le toca
# @source bf9685911765
# @by machine
board-shelf-move = Mover
    .tooltip = Arrastra una piedra a otro punto, o una etiqueta de texto a cualquier lugar; arrastra dentro de una región para mover todas sus piedras junto con la región. Nada cambia hasta que sueltas. Con una región dibujada, R, H, V, D, I, Supr y las teclas de copiar, cortar y pegar actúan sobre sus piedras
# @source 2d9f4e791691
# @by machine
board-shelf-add-black = Añadir negra
    .tooltip = Coloca una piedra negra de posición, o arrastra para poner una fila; vuelve a hacer clic para quitarla
# @source 8cb815c7f703
# @by machine
board-shelf-add-white = Añadir blanca
    .tooltip = Coloca una piedra blanca de posición, o arrastra para poner una fila; vuelve a hacer clic para quitarla
# @source bb6386a66d36
# @by machine
board-shelf-erase = Borrar
    .tooltip = Quita una piedra de la posición como edición, o arrastra para quitar varias
# @source 38fba6d06a38
# @by machine
board-shelf-score = Herramienta de recuento
    .tooltip = Haz clic en un grupo para marcarlo muerto, o vivo de nuevo; Mayús-clic para una sola cadena. El recuento se abre en una ventana junto a este botón. Vuelve a pulsar este botón para volver a la herramienta anterior

## Marks

# @source 534c10d47d3f
# @by machine
board-shelf-triangle = Triángulo
# @source 98758aa61634
# @by machine
board-shelf-square = Cuadrado
# @source cb31ea560dc6
# @by machine
board-shelf-circle = Círculo
# @source 01adea1be183
# @by machine
board-shelf-cross = Cruz
# @source c576aeb97acb
# @by machine
board-shelf-mark-tooltip = Haz clic o arrastra para colocarla; empieza sobre una existente para quitarla
# @source d9073580bc09
# @by machine
board-shelf-label = Etiqueta
    .tooltip = Pon el texto de abajo en un punto, o arrastra para ponerlo en varios; una tecla fija la letra y cada una colocada pasa a la siguiente. Clic derecho para elegir A, a, イ, 가 o 1
# @source 3ee918ec88e5
# @by machine
board-shelf-label-text = El texto que coloca la herramienta Etiqueta

## Drawing tools

# @source 8fa7a4cb53f1
# @by machine
board-shelf-pen = Lápiz
    .tooltip = Arrastra para dibujar a mano alzada; haz clic en un dibujo para quitarlo
# @source 653b37c58d6c
# @by machine
board-shelf-line = Línea
    .tooltip = Arrastra una línea recta, Mayús para ajustar sus extremos a las intersecciones; haz clic en una para quitarla
# @source 3580c67e273c
# @by machine
board-shelf-arrow = Flecha
    .tooltip = Arrastra una línea con punta de flecha donde sueltas, Mayús para ajustar sus extremos a las intersecciones; haz clic en una para quitarla
# @source 1eba91484e6f
# @by machine
board-shelf-rectangle = Rectángulo
    .tooltip = Arrastra un rectángulo, Mayús para ajustarlo a las intersecciones; arrástralo por un borde o una esquina para cambiar su tamaño; haz clic en su borde para quitarlo
# @source 2316bdf82835
# @by machine
board-shelf-shade = Sombreado
    .tooltip = Arrastra para colorear una zona, Mayús para ajustarla a las intersecciones; arrastra dentro para moverla, o por un borde o esquina para cambiar su tamaño; haz clic dentro para quitarla
# @source c12af63a07a8
# @by machine
board-shelf-text = Texto
    .tooltip = Haz clic para escribir texto allí, Mayús para el punto más cercano; haz clic en una etiqueta de texto para editarla y vacíala para quitarla. Intro, Esc o un clic fuera termina. Muévela con la herramienta Mover

## Region transforms

# @source 5b433acf5aca
# @by machine
board-shelf-flip-horizontal = Voltear piedras en horizontal
    .tooltip = Editar la partida: refleja de izquierda a derecha las piedras de la región dibujada, o de todo el tablero si no hay ninguna
# @source c331b0b08ab1
# @by machine
board-shelf-flip-vertical = Voltear piedras en vertical
    .tooltip = Editar la partida: refleja de arriba abajo las piedras de la región dibujada, o de todo el tablero si no hay ninguna
# @source 25039afa8ac7
# @by machine
board-shelf-flip-diagonal = Voltear piedras en diagonal
    .tooltip = Editar la partida: refleja las piedras de la región dibujada, o de todo el tablero si no hay ninguna, respecto a la diagonal desde su esquina superior izquierda
# @source ff126d95514f
# @by machine
board-shelf-rotate = Girar piedras
    .tooltip = Editar la partida: gira un cuarto de vuelta en sentido horario las piedras de la región dibujada, o de todo el tablero si no hay ninguna
# @source 4ca01411e316
# @by machine
board-shelf-invert-colors = Invertir colores
    .tooltip = Editar la partida: cambia el color de cada piedra de la región dibujada, o de todo el tablero si no hay ninguna
