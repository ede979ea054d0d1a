### Scenes: main, layouts
### The names of the areas of the main window and of pop-out windows: panel titles and accessible names.


## Panel titles

# @source ffc4b8eebea2
# @by machine
areas-board = Tablero
# @source 23dfa33ca488
# @by machine
areas-moves = Jugadas
# @source 7ce81e344b26
# @by machine
areas-candidates = Candidatas
# @source c2d28b514023
# @by machine
areas-comment = Comentario
# @source 866232573cea
# @by machine
areas-tree = Árbol
# @source 8a1145601170
# @by machine
areas-chart = Gráfico
# @source 1d59a6e14f58
# @by machine
areas-graph-force = Nodos de previsión
# @source d85628f2fe15
# @by machine
areas-graph-layered = Grafo de previsión
# @source 24eeea36862c
# @by machine
areas-graph-radial = Anillo de previsión
# @source e347634d18b0
# @by machine
areas-graph-board = Tablero de previsión
# @source f30d87cecb53
# @by machine
areas-tools = Herramientas
# @source 246fb799a1e5
# @by machine
areas-summary = Resumen
# @source 4ff3d73aebaa
# @by machine
areas-properties = Propiedades SGF
# @source 27edf58eb261
# @by machine
areas-game-info = Información de la partida
# @source 9d19b2a2311f
# @by machine
areas-engine-stats = Estadísticas del motor
# @source ace04fcd5a96
# @by machine
areas-move-controls = Controles de jugada
# @source 692250722220
# @by machine
areas-players = Jugadores
# @source f556485ea97c
# @by machine
areas-blank = Vacío

## Accessible names

# @source da14da433ad2
# @by machine
areas-area-label =
    { $editor ->
        [board] Área de tablero
        [moves] Área de jugadas
        [candidates] Área de candidatas
        [comment] Área de comentario
        [tree] Área de árbol
        [chart] Área de gráfico
        [graph_force] Área de nodos de previsión
        [graph_layered] Área de grafo de previsión
        [graph_radial] Área de anillo de previsión
        [graph_board] Área de tablero de previsión
        [coach] Área de entrenador
        [tools] Área de herramientas
        [summary] Área de resumen
        [properties] Área de propiedades SGF
        [game_info] Área de información de la partida
        [engine_stats] Área de estadísticas del motor
        [move_controls] Área de controles de jugada
        [players] Área de jugadores
       *[other] Área vacía
    }
# @source 1b6f4a92b25a
# @by machine
areas-window-close = Cerrar ventana
# @source ffa9f6000c98
# @by machine
areas-panel-resize = Cambiar el tamaño del panel
# @source 1fbde34fb5bb
# @by machine
areas-window-resize-top = Cambiar el tamaño desde el borde superior
# @source 0707e9cd96d6
# @by machine
areas-window-resize-left = Cambiar el tamaño desde el borde izquierdo
# @source 3fbec92f4c2d
# @by machine
areas-window-resize-right = Cambiar el tamaño desde el borde derecho
# @source f241762ecd4d
# @by machine
areas-window-resize-bottom = Cambiar el tamaño desde el borde inferior
# @source 6c92ca14fbd4
# @by machine
areas-window-resize-top-left = Cambiar el tamaño desde la esquina superior izquierda
# @source d352ee6dd65e
# @by machine
areas-window-resize-top-right = Cambiar el tamaño desde la esquina superior derecha
# @source e3fb06273bc9
# @by machine
areas-window-resize-bottom-left = Cambiar el tamaño desde la esquina inferior izquierda
# @source c0134bf5197e
# @by machine
areas-window-resize-bottom-right = Cambiar el tamaño desde la esquina inferior derecha
# @source a26aaae9c1de
# @by machine
areas-restore = Mostrar todas las áreas
# @source 4f8e99398690
# @by machine
areas-restore-tip = Recuperar todas las áreas de la ventana
# @source 1607052ded22
# @by machine
areas-restore-tip-key = Recuperar todas las áreas de la ventana ({ $key })
# @source 0df3c873d93d
# @by machine
areas-menu-help = Ayuda sobre este panel
    .tooltip = Abrir la página de ayuda de este tipo de panel
# @source e8702bbf0986
# @by machine
areas-background-failed =
    No se puede mostrar la imagen de fondo { $path }: { $reason ->
        [not-a-file] no es un archivo normal
        [too-large] el archivo ocupa más de 64 MB
        [undecodable] no es una imagen PNG o JPEG, o está dañada
        [too-big] la imagen es demasiado grande para mostrarla
       *[unreadable] no se puede leer el archivo
    }
# @source 5597d7f994ca
# @by machine
areas-focus-hint = Modo concentración: pulsa { $key } o Esc para salir
# @source a74e4567b819
# @by machine
areas-focus-hint-esc = Modo concentración: pulsa Esc para salir
