### Scenes: main, engine-stats
### The board and its labels, the notices of the board commands, and the Engine Stats panel.


## Coordinates

# @source 9fb172c08e89
# @by machine
board-vertex-kanji = { $column }-{ $row }
# @source 1edf9231d7cb
# @by machine
board-notice-too-little-for-dead = No hay análisis suficiente para marcar las piedras muertas
# @source 1514aad9fe5f
# @by machine
board-notice-branch-copied = Rama copiada
# @source d4eb4f500be1
# @by machine
board-notice-branch-paste-failed =
    No se pudo pegar la rama: { $kind ->
        [unterminated] un valor o una variante nunca se cierra (línea { $line })
       *[no-games] el texto no contiene ningún árbol de partida
    }
# @source fa52590c773f
# @by machine
board-stats-reports = Respuestas
# @source 0674ba1bdb35
# @by machine
board-stats-interval = Intervalo
# @source 6575212839fa
# @by machine
board-stats-asked-for = Solicitado
# @source 4e4c498cd59e
# @by machine
board-stats-reports-per-second = Respuestas/s
# @source b41c4f80d86f
# @by machine
board-stats-total = Total
# @source 713a36548f28
# @by machine
board-stats-partial = Parciales
# @source 8f90034fe2d8
# @by machine
board-stats-throughput = Rendimiento
# @source e838537c3c9d
# @by machine
board-stats-visits-per-second = Visitas/s
# @source 6d3f996d27d2
# @by machine
board-stats-visits = Visitas
# @source 7f6b789f66c4
# @by machine
board-stats-traffic = Tráfico
# @source b8f8e5f4c600
# @by machine
board-stats-in-per-second = Entrada/s
# @source e7bca957fe3a
# @by machine
board-stats-out-per-second = Salida/s
# @source 083db0a8fd85
# @by machine
board-stats-read = Leído
# @source 0cafac18dd85
# @by machine
board-stats-lines-read = Líneas leídas
# @source d03c509d6c93
# @by machine
board-stats-written = Escrito
# @source 4e13b542f332
# @by machine
board-stats-lines-written = Líneas escritas
# @source c9e72d52e12d
# @by machine
board-stats-unparsed = Líneas no leídas
# @source ecaa15c76b78
# @by machine
board-stats-queue = Cola
# @source 067a99387125
# @by machine
board-stats-in-flight = En curso
# @source e21196360060
# @by machine
board-stats-queued = En espera
# @source 6c503a6a498b
# @by machine
board-stats-positions = Posiciones
# @source 3186319d352a
# @by machine
board-stats-process = Proceso
# @source 2ffb095589af
# @by machine
board-stats-state = Estado
# @source b782965bb11d
# @by machine
board-stats-uptime = Tiempo activo
# @source 522c23306a40
# @by machine
board-stats-memory = Memoria
# @source 626f2eae196a
# @by machine
board-stats-restarts = Reinicios
# @source d327760ed510
# @by machine
board-stats-version = Versión
# @source d6ca92d0e749
# @by machine
board-stats-model = Modelo
# @source b6d6ee2e077d
# @by machine
board-stats-ms = { $ms } ms
# @source 4c3e1f54e688
# @by machine
board-stats-state-ready = Listo

## Board menu

# @source dec8bfb6efe1
# @by machine
board-menu-orientation = Orientación
# @source 608ea8054a4b
# @by machine
board-menu-panel = Panel
# @source ef214fece515
# @by machine
board-menu-area = Área
# @source 7f52dfd41d8b
# @by machine
board-blank-hint = Haz clic derecho para elegir un panel para esta área
# @source fc62101b52c3
# @by machine
board-tooltip-shortcut = Atajo: { $keys }
# @source 6b4e3048a597
# @by machine
board-pass-notice =
    { $player ->
        [white] Las blancas pasan
       *[black] Las negras pasan
    }
# @source caf5eb9ad28c
# @by machine
board-toast-more = +{ $count } más
# @source eb28ad8e6a80
# @by machine
board-toast-more-tip = Abre Ayuda › Registros, que lista todos los avisos y errores
# @source e01b2377d8e8
# @by machine
board-toast-dismiss = Descartar
# @source 4fc2923e22e2
# @by machine
board-toast-undo = Deshacer
# @source 134d989c383c
# @by machine
board-progress-idle = Análisis inactivo
# @source d1302b1d2efd
# @by machine
board-progress-continuous = Análisis continuo
# @source 7b5e5d9ea018
# @by machine
board-progress-tasks = Análisis: { $done } de { $total } tareas completadas
# @source 46da1bc3b518
# @by machine
board-progress-positions = Análisis: { $done } de { $total } posiciones buscadas
# @source 38bfd1762626
# @by machine
board-activity-rainbow = Arcoíris
# @source 20e730809e02
# @by machine
board-activity-blue-wave = Onda azul
# @source ead6cece2666
# @by machine
board-activity-solid-blue = Azul sólido
# @source 5ce870b0cfb9
# @by machine
board-activity-blue-pulse = Pulso azul
# @source edc857a944ba
# @by machine
board-activity-solid-gray = Gris sólido
# @source 45aa3fbc1a27
# @by machine
board-activity-solid-green = Verde sólido
# @source 7618b71a3130
# @by machine
board-activity-gray-wave = Onda gris
# @source b30fdaa2e106
# @by machine
board-activity-gray-pulse = Pulso gris
# @source d6117e5761f8
# @by machine
board-activity-green-wave = Onda verde
# @source 061c75f81fd4
# @by machine
board-activity-green-pulse = Pulso verde
# @source 617a5f4c4c6b
# @by machine
board-empty-no-engine = No hay ningún motor configurado.
# @source 62c4ad662338
# @by machine
board-empty-stopped =
    { $has_key ->
        [yes]
            { $scope ->
                [game] El análisis está detenido. Pulsa { $key } para analizar toda la partida.
               *[position] El análisis está detenido. Pulsa { $key } para analizar esta posición.
            }
       *[no] El análisis está detenido.
    }
# @source 8a0889970e78
# @by machine
board-empty-failed = El motor se detuvo.
# @source 4b1652a46751
# @by machine
board-graph-note-waiting = Esperando el análisis…

## The influence key and the Count tool's words about the point under the pointer

# @source aefac70f936d
# @by machine
board-influence-better = { $vertex } mejor
# @source 23e0a87915d6
# @by machine
board-score-hover-territory =
    { $owner ->
        [white] Territorio de las blancas
       *[black] Territorio de las negras
    }
# @source 631d588eb70d
# @by machine
board-score-hover-dead =
    { $owner ->
        [black] Muerta, en territorio de las negras
        [white] Muerta, en territorio de las blancas
       *[none] Muerta, pero en territorio de nadie
    }{ $scoring ->
        [area] { "" }
       *[territory] { " (cuenta como prisionera)" }
    }
# @source 02803a1fd52f
# @by machine
board-score-hover-neutral = Punto neutral
# @source 36f0d576758f
# @by machine
board-score-hover-seki = Seki: territorio de nadie
# @source 78cc79442733
# @by machine
board-score-hover-click =
    { $kill ->
        [yes]
            Haz clic para marcar { $stones } { $stones ->
                [one] piedra muerta
               *[other] piedras muertas
            }
       *[no]
            Haz clic para devolver a la vida { $stones } { $stones ->
                [one] piedra
               *[other] piedras
            }
    }
# @source c7e1dc0e0bd9
# @by machine
board-score-hover-shift = Mayús-clic solo para esta cadena ({ $chain })

## The Move Controls row

# @source 34e95d198b56
# @by machine
board-controls-prev-finding = Anterior
# @source c0296b70be7e
# @by machine
board-controls-next-finding = Siguiente
# @source 117da0049091
# @by machine
board-controls-divider = Separador de los controles de jugada
# @source 3239b7cbf1e3
# @by machine
board-controls-goto-move = Saltar a este número de jugada de la partida
# @source 61a7f70e7069
# @by machine
board-controls-finding-none = –/{ $total }
# @source 26f62972a15f
# @by machine
board-controls-finding-at = { $at }/{ $total }
# @source bd5913536e78
# @by machine
board-controls-finding-box = Arrastra o escribe un número para saltar a ese hallazgo
# @source a9c477afb5f8
# @by machine
board-controls-no-findings = Ningún hallazgo en esta línea con el filtro
# @source 6440977ca2a0
# @by machine
board-controls-finding-pending = –
    .tooltip = Los hallazgos aparecen cuando la partida está analizada
# @source 340437605952
# @by machine
board-controls-filter = Filtro de hallazgos
    .tooltip = Elige de quién son las jugadas y qué tipo de hallazgo recorren las flechas y la casilla.

## The Moves panel

# @source 7e5a3f3273a6
# @by machine
board-move-details-none = Aún no hay jugadas
# @source 8f56078f3377
# @by machine
board-move-details-shape-help = Mostrar la ayuda de la forma al hacer clic
    .tooltip = Un clic en el nombre de la forma de una jugada también explica la forma
# @source de59bfc49376
# @by machine
board-move-details-hover-moves = Mostrar en el tablero la jugada señalada
    .tooltip = Mientras el puntero está sobre una jugada, los tableros la marcan con su número
# @source e119960fb857
# @by machine
board-move-details-hover-position = Mostrar la posición de la jugada señalada
    .tooltip = Mientras el puntero está sobre una jugada, los tableros muestran la posición tras ella
# @source 548fed2472a5
# @by machine
board-position-move-name = Jugada
# @source 157e930a05ba
# @by machine
board-position-column-loss = Cambio
    .tooltip = Los puntos en que cada jugada cambió la puntuación de su jugador: −0,8 cedió 0,8
# @source 8651e2301123
# @by machine
board-position-column-visits = Visitas %
    .tooltip = La parte de las visitas del motor que recibió la jugada en su posición
# @source 342bba68b2cf
# @by machine
board-position-column-best = Mejor
    .tooltip = La primera opción del motor cuando difiere de la jugada; haz clic para jugarla como variante
# @source cb47f62ccfa0
# @by machine
board-details-table = Jugadas
# @source 9d7179109326
# @by machine
board-details-column-number = Número de jugada
# @source fb0bb3eef352
# @by machine
board-details-column-player = Jugador
# @source 05d1f859d964
# @by machine
board-details-player =
    { $player ->
        [white] Blanco
       *[black] Negro
    }
# @source a4002efaebbb
# @by machine
board-position-branch = En una variante, no las jugadas de la partida
# @source 3d2d9964cf92
# @by machine
board-position-next-match = Coincide con el filtro de hallazgos y es la siguiente jugada: el tablero muestra sus opciones
# @source 7cd6eec0de52
# @by machine
board-position-match = Coincide con el filtro de hallazgos

## The score chart: its corner labels, phase lines, axes and the hover card

# @source a971e7f32077
# @by machine
board-chart-black-ahead = Negro por delante
# @source cb663d5e5aa8
# @by machine
board-chart-white-ahead = Blanco por delante
# @source 972ed6e43a74
# @by machine
board-chart-white-area = Área de Blanco
# @source 2b5fe49e1f43
# @by machine
board-chart-black-area = Área de Negro
# @source fd0ed1150c87
# @by machine
board-chart-phase-opening = apertura
# @source d3e8bf0ddc1d
# @by machine
board-chart-phase-midgame = medio juego
# @source 433a714ec7f7
# @by machine
board-chart-phase-endgame = final
# @source ef5dbf415782
# @by machine
board-chart-axis-score =
    { $leader ->
        [black] N+{ $pts }
       *[white] B+{ $pts }
    }
# @source d560b4dfe8f9
# @by machine
board-chart-axis-winrate =
    { $leader ->
        [black] N 75 %
        [white] B 75 %
       *[even] 50 %
    }
# @source a26a192ea371
# @by machine
board-chart-axis-half = mitad
# @source f4901c790fac
# @by machine
board-chart-start = Inicio
# @source 2227968ffe15
# @by machine
board-chart-move = Jugada { $move }
# @source f3d9562ebc99
# @by machine
board-chart-move-hidden = Jugada { $move } · —
# @source 539e5c6b04d7
# @by machine
board-chart-move-played =
    Jugada { $move } · { $player ->
        [black] N
       *[white] B
    } { $is_pass ->
        [yes] pasa
       *[no] { $vertex }
    }
# @source 67c064aa20ec
# @by machine
board-position-winrate =
    { $leader ->
        [black] N { $pct } %
       *[white] B { $pct } %
    }
# @source 2ccc4525e80f
# @by machine
board-chart-territory =
    N { $black } · B { $white }{ $has_komi ->
        [yes] { " " }{ $komi }
       *[no] { "" }
    }
# @source 58751db93788
# @by machine
board-chart-peak =
    { $player ->
        [black] Negro
       *[white] Blanco
    } mantuvo ≥{ $pct } % de la jugada { $from } a la { $to }
# @source 07e283bb67f7
# @by machine
board-chart-card-score = Puntos
# @source 5b316a7448ef
# @by machine
board-chart-card-winrate = Prob. de victoria
# @source e73e56144164
# @by machine
board-chart-card-territory = Recuento de área
# @source 12cb16dd53e5
# @by machine
board-chart-card-loss = Cambio
# @source 6df305d03120
# @by machine
board-chart-card-click-finding = Clic: la posición desde la que se jugó la jugada { $move }
# @source 530455ffb714
# @by machine
board-to-play =
    { $player ->
        [white] Juegan las blancas
       *[black] Juegan las negras
    }
# @source a1e295217f4a
# @by machine
board-placing-handicap = Las negras colocan piedras de hándicap: { $placed } de { $total }
# @source 94093c49d349
# @by machine
board-candidates-hidden = Los candidatos están ocultos en el tablero
# @source 4101022bfdb4
# @by machine
board-candidates-none = Aún no hay candidatos
# @source fb996c22a7a9
# @by machine
board-candidates-table = Jugadas candidatas
# @source 84c18b76e9a1
# @by machine
board-candidates-after-move = * Porcentaje de victoria y puntos de la búsqueda de la posición tras esta jugada ({ $visits } visitas). Visitas y proporción: lo que la búsqueda de esta posición dio a la jugada.
# @source 56c2225be31a
# @by machine
board-candidates-shape-help = Mostrar la ayuda de la forma al hacer clic
    .tooltip = Un clic en el nombre de la forma de un candidato también explica la forma
# @source a37c04731e8f
# @by machine
board-candidates-hover-moves = Mostrar en el tablero la jugada señalada
    .tooltip = Mientras el puntero está sobre un candidato, o hay uno fijado, los tableros muestran solo esa jugada
# @source 5ed905fbe745
# @by machine
board-ranked-by-visits = Los candidatos se ordenan por visitas, no por probabilidad de ganar.
# @source bc563233addf
# @by machine
board-column-move = Jugada
# @source e6d042127eb7
# @by machine
board-column-loss = Cambio
    .tooltip = Los puntos que esta jugada cambia el marcador para el bando que juega: −0,8 cede 0,8
# @source 2af8d957aa34
# @by machine
board-column-winrate =
    { $player ->
        [white] % vict. B
       *[black] % vict. N
    }
    .tooltip =
        { $player ->
            [white] La probabilidad de ganar de las blancas tras la jugada
           *[black] La probabilidad de ganar de las negras tras la jugada
        }
# @source 259b7a279b0f
# @by machine
board-column-score =
    { $player ->
        [white] Ventaja B
       *[black] Ventaja N
    }
    .tooltip =
        { $player ->
            [white] La ventaja esperada de las blancas en puntos tras la jugada
           *[black] La ventaja esperada de las negras en puntos tras la jugada
        }
# @source 01c543d811b9
# @by machine
board-column-visits = % visitas
    .tooltip = La parte de la búsqueda del motor dedicada a esta jugada
# @source 0e77b9087329
# @by machine
board-column-visit-count = Visitas
    .tooltip = Cuántas posiciones leyó el motor tras esta jugada
# @source 72085473b6e4
# @by machine
board-column-prior = Previa
# @source 059e232cfaf0
# @by machine
board-tree-node-start = Inicio de la partida
# @source 137598b63e88
# @by machine
board-tree-node-setup = Piedras colocadas tras la jugada { $move }
# @source 592f2b2650b3
# @by machine
board-tree-node-hidden = Jugada { $move } · —
# @source d4db3a0bb90e
# @by machine
board-tree-node-move =
    Jugada { $move } · { $player ->
        [white] Blancas
       *[black] Negras
    } { $is_pass ->
        [yes] pasan
       *[no] { $vertex }
    }
# @source 0bea20c50011
# @by machine
board-tree-no-node = (Aquí no hay jugada)
# @source 64dc99af2593
# @by machine
board-tree-color-good = Colorear buenas jugadas
# @source 1fd3b343993b
# @by machine
board-tree-color-mistakes = Colorear pérdidas
# @source a84cf3ba4f38
# @by machine
board-tree-orientation = Orientación
# @source 5a5777688b03
# @by machine
board-tree-horizontal = Horizontal
# @source 0a52b5352dc7
# @by machine
board-tree-vertical = Vertical
# @source 0921b14204a4
# @by machine
board-tree-auto = Automática
# @source 3b5abefd92bb
# @by machine
board-tree-expand = Expandir
# @source ce2c70bf097e
# @by machine
board-tree-collapse = Contraer
# @source 954623904f8a
# @by machine
board-tree-promote = Convertir en línea principal
# @source 83ff10a7ed0a
# @by machine
board-tree-prune-siblings = Eliminar las demás variantes
# @source e456e734f496
# @by machine
board-tree-cut-branch = Cortar rama
# @source b655171c632a
# @by machine
board-tree-copy-branch = Copiar rama
# @source dc01a15919f5
# @by machine
board-tree-paste-branch = Pegar rama aquí
# @source 117a0a691355
# @by machine
board-tree-delete-branch = Eliminar rama

## Labels

# @source ea9a02f90bf4
# @by machine
board-notice-label-empty = Escribe primero el texto de la etiqueta en la barra de herramientas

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

## Boxes

# @source 98c7314906a2
# @by machine
board-comment-title-hint = Un nombre para esta posición
# @source 7e80492e3ebd
# @by machine
board-comment-title-name = Título del comentario
# @source 03bb9d789206
# @by machine
board-comment-note-hint = Tu nota para esta jugada
# @source 27776c527b03
# @by machine
board-comment-note-name = Comentario

## Under the note

# @source 9473602f3f69
# @by machine
board-comment-shortcuts =
    { $mac ->
        [yes] Esc para salir del cuadro — las letras y flechas son del cuadro mientras tiene el foco; los atajos de Cmd con letra siguen funcionando
       *[no] Esc para salir del cuadro — las letras y flechas son del cuadro mientras tiene el foco; los atajos de Ctrl con letra siguen funcionando
    }
# @source 30fa1b5f06c5
# @by machine
board-comment-from-review = De la revisión:

## Area menu theme, Candidate Text and the colour picker

# @source dce8a25f8315
# @by machine
board-menu-candidate-text = Texto de candidatos
# @source 1087b1d94b9b
# @by machine
board-menu-theme = Tema
# @source 0e469172df25
# @by machine
board-menu-board = Tablero
# @source d704f3d028bf
# @by machine
board-menu-stones = Piedras
# @source de01b70e9f52
# @by machine
board-menu-last-move = Última jugada
# @source 33583365cd57
# @by machine
board-menu-choose-file = Elegir archivo…
# @source 843c2987fc1e
# @by machine
board-menu-tile = Mosaico
# @source 47138d4a5843
# @by machine
board-menu-opacity = Opacidad
    .tooltip = Cuánto cubre el tablero el panel de debajo
# @source d41792e93d3f
# @by machine
board-picker-name = Selector de color
# @source 40b986f62cdc
# @by machine
board-picker-square = Saturación y brillo
# @source 1b9260c3397c
# @by machine
board-picker-square-value = Saturación { $saturation } %, brillo { $brightness } %
# @source 09e2e8237882
# @by machine
board-picker-hue = Tono
# @source 4ee295772837
# @by machine
board-picker-red = R
# @source 0c907bd1fe8a
# @by machine
board-picker-green = G
# @source c27d9332d527
# @by machine
board-picker-blue = B
# @source 035bba38d37e
# @by machine
board-picker-red-name = Rojo
# @source ccc2f52412ad
# @by machine
board-picker-green-name = Verde
# @source 7d5a302316f9
# @by machine
board-picker-blue-name = Azul
# @source 5443b296588b
# @by machine
board-picker-hex = Hex
# @source d5413f22b4ec
# @by machine
board-picker-copy = Copiar
    .tooltip = Copiar el código hexadecimal

## The Count window

# @source d4286e45961a
# @by machine
board-count-window =
    { $leader ->
        [black] Recuento: N+{ $margin }
        [white] Recuento: B+{ $margin }
       *[jigo] Recuento: Jigo
    }
# @source 83b3f9bfbbf0
# @by machine
board-count-rules = Reglas { $rules }
# @source e647e64175d1
# @by machine
board-count-col-black = Negro
# @source 964bab0fc94c
# @by machine
board-count-col-white = Blanco
# @source 1da528543843
# @by machine
board-count-row-territory = Territorio
# @source 9ac5dad4d306
# @by machine
board-count-row-captures = Capturas
# @source d0663e1bb644
# @by machine
board-count-row-stones = Piedras
# @source 963b2daecbc5
# @by machine
board-count-row-komi = Komi
# @source 3f32d32aa0de
# @by machine
board-count-row-handicap = Hándicap
# @source 0c59a9988ba8
# @by machine
board-count-row-total = Total
# @source 376e5b2acd26
# @by machine
board-count-as = Contar por
    .tooltip = Contar esta posición por territorio o por área, digan lo que digan las reglas de la partida. Las reglas de la partida no cambian
# @source 3942d791d428
# @by machine
board-count-territory = Territorio
# @source 95663d9c487c
# @by machine
board-count-area = Área
# @source 3e8e59a83173
# @by machine
board-count-autoscore = Estimar piedras muertas
# @source e09234da38a0
# @by machine
board-count-clear = Borrar
# @source 95c348918698
# @by machine
board-count-set-result = Fijar resultado
# @source c2ad60dd6be1
# @by machine
board-count-reading = Leyendo la posición…
# @source df9795aafcdb
# @by machine
board-count-guessed =
    { $groups ->
        [one] El motor marcó 1 grupo como muerto.
       *[other] El motor marcó { $groups } grupos como muertos.
    }
# @source b7dfa6ab1bb7
# @by machine
board-count-hint = Haz clic en un grupo para marcarlo muerto o vivo; Mayús+clic para una sola cadena.

## The Players panel

# @source 1b4226fc1359
# @by machine
board-players-captures =
    { $count ->
        [one] 1 captura
       *[other] { $count } capturas
    }
# @source f543030a275d
# @by machine
board-players-captures-tooltip = Piedras que este jugador ha capturado hasta la posición del tablero
# @source cc06246e0224
# @by machine
board-players-clock-periods = { $time } ({ $periods })
# @source d817fe077c0b
# @by machine
board-players-clock-tooltip = Tiempo restante en el reloj de este jugador tras su última jugada; entre paréntesis, los periodos de byo-yomi o las piedras que le quedan
# @source e132de21e66f
# @by machine
board-players-to-play = Le toca jugar

## Region notices

# @source e79ac5a24549
# @by machine
board-notice-stones-clipped =
    { $verb ->
        [cut]
            { NUMBER($count) ->
                [one] { $count } piedra cortada
               *[other] { $count } piedras cortadas
            }
       *[copied]
            { NUMBER($count) ->
                [one] { $count } piedra copiada
               *[other] { $count } piedras copiadas
            }
    }
# @source b316e8dd949a
# @by machine
board-notice-paste-does-not-fit = Las piedras copiadas no caben en este tablero
# @source 9fedfa8df210
# @by machine
board-notice-transform-does-not-fit = La selección no cabe así en el tablero
# @source fa7f3028894f
# @by machine
board-notice-transform-square = Solo un tablero cuadrado gira así
# @source 5fddb84a38d3
# @by machine
board-notice-transform-into-exclusion = Eso pondría piedras dentro de una exclusión
# @source edaab64f8ae3
# @by machine
board-notice-exclusion-covers-all = Esa exclusión no dejaría nada que analizar

## Heading and the Add row

# @source 92c8b3f60d9e
# @by machine
board-props-node = Nodo
# @source a10abff1a654
# @by machine
board-props-add = Añadir propiedad
# @source 24469a02ae2e
# @by machine
board-props-ident-hint = Clave
# @source d446d7cb980d
# @by machine
board-props-add-button = Añadir

## Rows

# @source cbdecfb2645c
# @by machine
board-props-unknown = desconocida
# @source 9ef01ee219b6
# @by machine
board-props-no-type = sin tipo declarado
# @source 51cbfbee9974
# @by machine
board-props-type =
    { $kind ->
        [flag] indicador
        [number] número
        [real] número real
        [emphasis] énfasis
        [color] color
        [text] texto
        [text-block] bloque de texto
        [date] fecha
        [result] resultado
        [point] punto
        [move] jugada
        [stone] piedra
        [number-number] número:número
        [number-text] número:texto
        [text-text] texto:texto
        [point-text] punto:texto
        [point-point] punto:punto
        [number-or-size] número o número:número
        [flag-or-number-text] indicador o número:texto
       *[other] valor compuesto
    }
# @source c07574731fea
# @by machine
board-props-not-a =
    { $kind ->
        [flag] No es un valor válido de tipo indicador
        [number] No es un valor válido de tipo número
        [real] No es un valor válido de tipo número real
        [emphasis] No es un valor válido de tipo énfasis
        [color] No es un valor válido de tipo color
        [text] No es un valor válido de tipo texto
        [text-block] No es un valor válido de tipo bloque de texto
        [date] No es un valor válido de tipo fecha
        [result] No es un valor válido de tipo resultado
        [point] No es un valor válido de tipo punto
        [move] No es un valor válido de tipo jugada
        [stone] No es un valor válido de tipo piedra
        [number-number] No es un valor válido de tipo número:número
        [number-text] No es un valor válido de tipo número:texto
        [text-text] No es un valor válido de tipo texto:texto
        [point-text] No es un valor válido de tipo punto:texto
        [point-point] No es un valor válido de tipo punto:punto
        [number-or-size] No es un valor válido de tipo número o número:número
        [flag-or-number-text] No es un valor válido de tipo indicador o número:texto
       *[other] No es un valor válido de tipo valor compuesto
    }
# @source 47c775f15b70
# @by machine
board-props-too-many = Solo admite un valor y este campo tiene varios
# @source edb37c10f176
# @by machine
board-props-normal = normal
# @source 4d8f38373afb
# @by machine
board-props-emphasized = enfatizado
# @source a2f80045a9a9
# @by machine
board-props-black = Negras
# @source 1bfd6d1971e3
# @by machine
board-props-white = Blancas

## Icons

# @source 1be6d8b33331
# @by machine
board-props-delete = Eliminar { $key }
# @source d6923df56075
# @by machine
board-props-add-value = Añadir valor a { $key }
# @source 332262ea23bf
# @by machine
board-props-delete-value = Eliminar el valor { $index } de { $key }

## Source record

# @source e273ce19b982
# @by machine
board-props-source = Registro de origen · { $format }
# @source d3ab11f0cca2
# @by machine
board-props-line = Línea { $line }

## Refusals

# @source b29dfb252398
# @by machine
board-props-refused = { $key } no admite «{ $value }»; el registro conserva su valor anterior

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
# @source 9d8cc5e8a269
# @by machine
board-menu-preview-playout = Mostrar la secuencia al pasar el puntero
# @source 1a10b605c16e
# @by machine
board-menu-next-move = Resaltar la siguiente jugada
# @source 08ca2abbf13d
# @by machine
board-menu-board-buttons = Mostrar los botones del tablero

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
# @source c89fb908f136
# @by machine
board-menu-custom-color = Personalizado…
# @source 267ca1635dab
# @by machine
board-menu-background-opacity = Opacidad
    .tooltip = Cuánto del fondo de la ventana cubre
# @source d3a86277d55f
# @by machine
board-menu-margin = Margen
    .tooltip = Cuánto del panel queda vacío alrededor del tablero

## Drawing colors

# @source 7c752e67da71
# @by machine
board-shelf-swatch = Color { $hex }
# @source d2da4f68e522
# @by machine
board-shelf-swatch-tooltip = Dibujar en este color; doble clic para cambiarlo, clic derecho para editarlo, copiarlo o borrarlo
# @source c49ea5ba09e2
# @by machine
board-shelf-pick-color = Elegir un color
    .tooltip = Elige cualquier color; los últimos usados se guardan arriba
# @source 6eb56ffa8a4e
# @by machine
board-shelf-reset-colors-menu = Restablecer colores…
# @source fa65f976e2e8
# @by machine
board-shelf-edit-color = Editar color
# @source cf0f686594e9
# @by machine
board-shelf-copy-color = Copiar color
# @source 682f5d4a3024
# @by machine
board-shelf-copy-hex = Copiar { $hex }
# @source 9831ce7652c4
# @by machine
board-shelf-delete-color = Borrar color
# @source 76cd35c94fd4
# @by machine
board-shelf-reset-colors-heading = ¿Restablecer los colores de dibujo?
# @source d4926ffb2550
# @by machine
board-shelf-reset-colors-body = Restaura la paleta predeterminada y quita todos los colores propios y recientes.
# @source fb388b16da68
# @by machine
board-shelf-reset-colors = Restablecer colores
# @source 62b8ac80273a
# @by machine
board-shelf-cancel = Cancelar

## Text box

# @source 5968b3f764d3
# @by machine
board-text-box = Texto en el tablero
# @source 042919bc367a
# @by machine
board-text-undo = Deshacer
# @source b63546bba2a1
# @by machine
board-text-cut = Cortar
# @source df5fa04b2754
# @by machine
board-text-copy = Copiar
# @source 8ceda6bd978f
# @by machine
board-text-paste = Pegar
# @source 93fc1440504f
# @by machine
board-text-delete = Eliminar
# @source d6b8c0b0b89e
# @by machine
board-text-select-all = Seleccionar todo

## Foresight panels

# @source 9e468489768e
# @by machine
board-graph-note-hidden = Oculto mientras adivinas
# @source c66294e5f2aa
# @by machine
board-graph-note-hidden-play = Oculto mientras juegas
# @source d7485d73c4c7
# @by machine
board-graph-start = Inicio
# @source 100f1d1820ad
# @by machine
board-graph-first-level = Primer nivel
    .tooltip = Candidatas mostradas para la posición del tablero, como máximo
# @source 8ad09783adbd
# @by machine
board-graph-second-level = Segundo nivel
    .tooltip = Respuestas mostradas a cada una de esas candidatas, como máximo
# @source 5c2894f8dd02
# @by machine
board-graph-third-level = Tercer nivel
    .tooltip = Candidatas mostradas tras cada una de esas respuestas, como máximo
# @source dd31685f17ca
# @by machine
board-graph-threshold = Umbral
    .tooltip = Solo candidatas cuyo cambio de puntuación sea al menos este; la mejor de cada nivel se muestra siempre
# @source 9a27d08799f2
# @by machine
board-graph-line-length = Longitud de línea
    .tooltip = Jugadas desde la posición del tablero hasta donde llega cada línea
# @source c41011b92385
# @by machine
board-graph-board-pull = Atraer hacia la posición del tablero
    .tooltip = Lleva cada jugada hacia su punto del tablero y agrupa las ramas por cuadrante
# @source ddf60efa2ffd
# @by machine
board-graph-board-stones = Mostrar las piedras de la posición
    .tooltip = Dibuja tenues bajo el mapa las piedras que hay ahora en el tablero
# @source 5d2dcc937d57
# @by machine
board-graph-zoom-to-fit = Ajustar a la vista
    .tooltip = Ajusta la vista a las jugadas del mapa; desactivado, muestra el tablero entero
# @source ab57494cf21e
# @by machine
board-graph-reset-view = Restablecer vista
    .tooltip = Vuelve a ajustar el mapa al panel; también con doble clic en el fondo

## Screen-reader texts of the board (read aloud, never shown)

# @source fb5ab6df9447
# @by machine
board-access-summary =
    Tablero de { $width }×{ $height }, juegan { $player ->
        [white] blancas
       *[black] negras
    }
# @source f29e444dd667
# @by machine
board-access-name = Tablero de go
# @source 64c536bda006
# @by machine
board-access-no-move = Jugada { $number }, ninguna piedra jugada.
# @source 9718ab628cc2
# @by machine
board-access-move =
    Jugada { $number }: { $player ->
        [white] Blancas
       *[black] Negras
    } { $is_pass ->
        [yes] pasan.
       *[no] { $vertex }.
    }
# @source 74f48256c65d
# @by machine
board-access-verdict =
    { $class ->
        [blunder] Error grave
        [mistake] Error
        [inaccuracy] Imprecisión
        [slight] Leve
        [good] Buena
        [best] Mejor
        [extra] Clase { $n }
       *[custom] { $name }
    }, { $loss } puntos.
# @source ed658840d78d
# @by machine
board-access-branches =
    { $count ->
        [one] Sigue { $count } variante.
       *[other] Siguen { $count } variantes.
    }
# @source 3be6e1af9f0d
# @by machine
board-access-point =
    { $point }{ $stone ->
        [black] , piedra negra
        [white] , piedra blanca
       *[empty] { "" }
    }{ $last ->
        [yes] , la última jugada
       *[no] { "" }
    }
# @source e3c51f4229a9
# @by machine
board-access-mark =
    { $kind ->
        [triangle] triángulo
        [square] cuadrado
        [circle] círculo
        [cross] cruz
       *[label] etiqueta { $text }
    }
