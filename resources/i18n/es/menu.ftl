### Scenes: main, menus-file
### The menu bar: menu titles, every command's name and description, and the Keyboard Shortcuts window.


## The application menu

# @source deecf6a0410b
# @by machine
menu-app-window = Ventana
# @source 555cb2010982
# @by machine
menu-app-about = Acerca de Tavro.AI
# @source 8d4f9b17566f
# @by machine
menu-app-quit = Salir de Tavro.AI
# @source 4a4bd4bc5730
# @by machine
menu-bar-name = Barra de menús

## Menu titles

# @source b2af65d2a9d5
# @by machine
menu-title-file = Archivo
    .access-key = A
# @source 058914b17b1e
# @by machine
menu-title-edit = Edición
    .access-key = E
# @source f574c8df460e
# @by machine
menu-title-view = Ver
    .access-key = V
# @source 768dcee85ce9
# @by machine
menu-title-layout = Disposición
    .access-key = D
# @source 8712855983b3
# @by machine
menu-title-game = Partida
    .access-key = P
# @source 303d37769248
# @by machine
menu-title-go = Navegar
    .access-key = N
# @source 7a2eefd5f551
# @by machine
menu-title-analysis = Análisis
    .access-key = L
# @source 21e2485bb49f
# @by machine
menu-title-mode = Modo
    .access-key = M
# @source 54b7bc5ab3d8
# @by machine
menu-title-help = Ayuda
    .access-key = Y

## Submenus and groups

# @source c5a274a38043
# @by machine
menu-open-recent-title = Abrir recientes
# @source 9299baf18a8e
# @by machine
menu-open-recent-clear = Vaciar menú
# @source 77262821d049
# @by machine
menu-restore-layout-title = Restaurar disposición
# @source cd090f0952d3
# @by machine
menu-standard-layout-title = Disposición estándar
# @source c0aa502e1e78
# @by machine
menu-panels-title = Paneles
# @source 51a57799bdc9
# @by machine
menu-group-area = Área
# @source 403c2e1ce0c5
# @by machine
menu-group-tools = Herramientas
# @source 618e41bef146
# @by machine
menu-findings-title = Hallazgos
# @source 2ab4c8455d26
# @by machine
menu-findings-player-heading = Jugador
# @source de2f8d6001c0
# @by machine
menu-findings-player-either = Ambos
# @source 2ef18c4cadf7
# @by machine
menu-findings-player-black = Negras
# @source 364700b7fe54
# @by machine
menu-findings-player-white = Blancas
# @source 7fdbfc435ade
# @by machine
menu-findings-kind-heading = Tipo
# @source 3fb41083f959
# @by machine
menu-findings-kind-mistakes = Pérdidas
# @source fefb1b24feb1
# @by machine
menu-findings-kind-highlights = Aciertos
# @source 7672cdf15532
# @by machine
menu-findings-kind-all = Todos
# @source a390bb80e84f
# @by machine
menu-findings-class-heading = Clase
# @source 115d0542dc53
# @by machine
menu-bar-back-to-analysis = Volver al análisis

## The Keyboard Shortcuts window

# @source b663d46268ae
# @by machine
menu-shortcuts-title = Atajos de teclado
# @source 6bc40ca749af
# @by machine
menu-shortcuts-subtitle = Todos los atajos vigentes, por menú.
# @source d08eff31f407
# @by machine
menu-shortcuts-customize = Personalizar…
# @source b8f46ae816a8
# @by machine
menu-shortcuts-customize-hint = Cambiar estos atajos en Ajustes › Atajos
# @source ac5d05e7759b
# @by machine
menu-shortcuts-escape = Esc cierra primero el menú, diálogo, cuadro de texto o ventana más cercano; después ejecuta { $command }.

## Commands: File menu

# @source 643e2534679c
# @by machine
menu-new-game = Nueva…
    .description = Empezar una partida nueva en un tablero vacío
# @source 4e12c25ebe41
# @by machine
menu-open = Abrir…
    .description = Abrir un archivo SGF
# @source 99308ab0ef4c
# @by machine
menu-open-from-server = Abrir desde servidor…
    .description = Buscar en un servidor las partidas de un jugador y cargar una
# @source c1e8b78207cc
# @by machine
menu-open-from-url = Abrir desde URL…
    .description = Descargar un registro de partida desde un enlace y cargarlo
# @source 6324b4c41d4b
# @by machine
menu-save = Guardar
    .description = Guardar la partida, con su análisis, en su archivo
# @source c40bbf899ac3
# @by machine
menu-save-as = Guardar como…
    .description = Guardar la partida en un archivo nuevo
# @source 1fe52edd6479
# @by machine
menu-save-without-analysis = Guardar sin análisis…
    .description = Guardar una copia de la partida sin ningún análisis, ni el nuestro ni el de otro programa
# @source aa3fde0f864c
# @by machine
menu-copy-sgf = Copiar SGF
    .description = Copiar la partida como SGF al portapapeles
# @source c2e10ee6663c
# @by machine
menu-paste-sgf = Pegar SGF
    .description = Sustituir la partida por el SGF del portapapeles
# @source 9af3c8528a82
# @by machine
menu-close-window = Cerrar ventana
    .description = Cerrar la ventana del frente, como una ventana separada o los Ajustes; la ventana principal sigue abierta
# @source dfd654b69289
# @by machine
menu-quit = Salir
    .description = Cerrar Tavro.AI, preguntando por los cambios sin guardar

## Commands: Edit menu

# @source 8834d76e3934
# @by machine
menu-undo = Deshacer
    .description = Deshacer el último cambio en la partida o en la disposición
# @source a16e29fe7dc7
# @by machine
menu-redo = Rehacer
    .description = Rehacer el último cambio deshecho
# @source 1111d6250dc5
# @by machine
menu-cut-subtree = Cortar rama
    .description = Copiar esta jugada y todo lo que la sigue al portapapeles como SGF y luego eliminarla
# @source b71387cc19f4
# @by machine
menu-copy-subtree = Copiar rama
    .description = Copiar esta jugada y todo lo que la sigue al portapapeles como SGF
# @source 67cd2dee8b8b
# @by machine
menu-paste-subtree = Pegar rama
    .description = Añadir el SGF del portapapeles como variante desde esta jugada
# @source d0891a784123
# @by machine
menu-delete-node = Eliminar rama
    .description = Eliminar esta jugada y todo lo que la sigue
# @source 0c9d7c99dd96
# @by machine
menu-prune-siblings = Eliminar otras variantes
    .description = Eliminar todas las demás variantes en esta jugada y conservar esta
# @source 675d36f91713
# @by machine
menu-promote-to-main = Convertir en línea principal
    .description = Hacer de esta variante la línea de la partida
# @source 454ac708dfed
# @by machine
menu-clear-marks = Borrar marcas
    .description = Quitar todas las marcas y etiquetas de esta posición
# @source 2632f11b9dea
# @by machine
menu-clear-drawings = Borrar dibujos
    .description = Quitar todos los dibujos de esta posición
# @source 0e117498c542
# @by machine
menu-search = Buscar…
    .description = Buscar en la partida un nombre, un comentario, una coordenada o un número de jugada
# @source d2e13ba06f10
# @by machine
menu-search-next = Buscar siguiente
    .description = Ir a la coincidencia siguiente
# @source 5c151e1e57df
# @by machine
menu-search-prev = Buscar anterior
    .description = Ir a la coincidencia anterior
# @source 6d96ab625a91
# @by machine
menu-show-settings = Ajustes…
    .description = Análisis, límites de búsqueda, visualización y atajos

## Commands: View menu

# @source d601bf29c7d1
# @by machine
menu-zoom-in = Ampliar
    .description = Dibujar toda la interfaz un paso más grande
# @source 8386f891126b
# @by machine
menu-zoom-out = Reducir
    .description = Dibujar toda la interfaz un paso más pequeña
# @source dc54fef0b107
# @by machine
menu-actual-size = Tamaño real
    .description = Dibujar la interfaz al 100 %
# @source 6a1112801eae
# @by machine
menu-focus-mode = Modo concentración
    .description = Maximizar esta área y ocultar la barra de menús
# @source 28eece3579bc
# @by machine
menu-full-screen = Pantalla completa
    .description = Llenar la pantalla con la ventana bajo el puntero, o devolverla

## Commands: Layout menu

# @source ddd1c4a1444e
# @by machine
menu-add-left-column = Añadir columna izquierda
    .description = Añadir a la izquierda una columna vacía de un cuarto del ancho de la ventana
# @source 7496a91871f9
# @by machine
menu-add-right-column = Añadir columna derecha
    .description = Añadir a la derecha una columna vacía de un cuarto del ancho de la ventana
# @source 41a51c10e136
# @by machine
menu-add-bottom-row = Añadir fila inferior
    .description = Añadir abajo una fila vacía de un cuarto del alto de la ventana
# @source 7835c9292bea
# @by machine
menu-add-top-row = Añadir fila superior
    .description = Añadir arriba una fila vacía de un cuarto del alto de la ventana
# @source 465986648ab6
# @by machine
menu-reset-layout = Restablecer disposición
    .description = Volver a colocar las áreas como las dispone la experiencia elegida en Ajustes
# @source a870e38c51c1
# @by machine
menu-save-layout = Guardar disposición…
    .description = Conservar la disposición actual con un nombre, para restaurarla luego desde este menú
# @source 631259fdfd8a
# @by machine
menu-layout-simple = Sencilla
    .description = Mostrar el tablero, la gráfica de probabilidad de victoria, el árbol de la partida, el resumen y tus comentarios, y hacer de esta la disposición que recupera Restablecer disposición
# @source 308f93e76f78
# @by machine
menu-layout-advanced = Avanzada
    .description = Mostrar todos los paneles de revisión, y hacer de esta la disposición que recupera Restablecer disposición
# @source 2ea9be26834b
# @by machine
menu-layout-developer = Desarrollador
    .description = Mostrar las cifras propias del motor junto al tablero, y hacer de esta la disposición que recupera Restablecer disposición
# @source bdfbf365664d
# @by machine
menu-import-layout = Importar disposición…
    .description = Leer un archivo de disposición, guardarlo entre las disposiciones guardadas y usarlo
# @source 0f6dc095589e
# @by machine
menu-export-layout = Exportar disposición…
    .description = Escribir la disposición actual en un archivo

## Commands: Game menu

# @source 99f25e172831
# @by machine
menu-pass = Pasar
    .description = Jugar un pase por quien tenga el turno
# @source d609b53b5f6e
# @by machine
menu-auto-mark-dead = Estimar piedras muertas
    .description = Marcar las piedras que según la propiedad del motor están muertas, sustituyendo las marcas de esta posición
# @source 9f181154772d
# @by machine
menu-clear-dead = Borrar piedras muertas
    .description = Quitar todas las marcas de piedra muerta de esta posición
# @source cc429616ee98
# @by machine
menu-set-result = Fijar resultado del recuento
    .description = Escribir el recuento a mano, sin las piedras muertas, en el resultado de la partida
# @source f8e7e6a82cd3
# @by machine
menu-show-game-info = Información de la partida…
    .description = Jugadores, rangos, resultado, fecha, komi y reglas

## Commands: Navigate menu

# @source 07049bfa0895
# @by machine
menu-step-forward = Jugada siguiente
    .description = Avanzar una jugada por la línea actual
# @source 3ce04f999196
# @by machine
menu-step-back = Jugada anterior
    .description = Retroceder una jugada
# @source dd5e028cd8b1
# @by machine
menu-step-forward-10 = Avanzar 10 jugadas
    .description = Avanzar diez jugadas
# @source e216afe9e6ad
# @by machine
menu-step-back-10 = Retroceder 10 jugadas
    .description = Retroceder diez jugadas
# @source c9ca37861b48
# @by machine
menu-go-start = Ir al inicio
    .description = Saltar al tablero vacío
# @source ced8d3d67940
# @by machine
menu-go-end = Ir al final
    .description = Saltar a la última jugada de la línea actual
# @source ef090fa08cc0
# @by machine
menu-tree-up = Rama anterior
    .description = Ir a la variante anterior en la bifurcación más cercana detrás de esta jugada
# @source c8c3cfcf3110
# @by machine
menu-tree-down = Rama siguiente
    .description = Ir a la variante siguiente en la bifurcación más cercana detrás de esta jugada
# @source a69ff7537790
# @by machine
menu-next-sibling = Variante siguiente
    .description = Pasar a la variante siguiente en esta jugada
# @source 7f585179e10d
# @by machine
menu-prev-sibling = Variante anterior
    .description = Pasar a la variante anterior en esta jugada
# @source fbea7db2230d
# @by machine
menu-next-fork = Bifurcación siguiente
    .description = Saltar adelante hasta donde esta línea se ramifica a continuación
# @source 9d3973eba096
# @by machine
menu-prev-fork = Bifurcación anterior
    .description = Saltar atrás hasta donde esta línea se ramificó por última vez
# @source e4344f3eca4a
# @by machine
menu-next-comment = Comentario siguiente
    .description = Saltar a la siguiente jugada comentada
# @source 9ffc070f06d3
# @by machine
menu-prev-comment = Comentario anterior
    .description = Saltar a la jugada comentada anterior
# @source a2062f9725f3
# @by machine
menu-toggle-autoplay = Reproducción automática
    .description = Avanzar solo hasta que termine la línea o pulses una tecla
# @source f7c9f24c2b20
# @by machine
menu-return-to-main-line = Volver a la línea principal
    .description = Saltar desde esta variante a la partida en la misma jugada
# @source 0eac29408164
# @by machine
menu-next-mistake = Hallazgo siguiente
    .description = Saltar a la posición anterior al siguiente hallazgo que conserva el filtro de hallazgos
# @source a95a9bba2381
# @by machine
menu-prev-mistake = Hallazgo anterior
    .description = Saltar a la posición anterior al hallazgo previo que conserva el filtro de hallazgos

## Commands: Analysis menu

# @source 93f20594f1f3
# @by machine
menu-deeper = Analizar más a fondo
    .description = Seguir analizando la posición del tablero hasta que se detenga
# @source 54e63dbd620a
# @by machine
menu-alternatives = Buscar alternativas
    .description = Seguir buscando jugadas que el motor no ha explorado aquí, más a fondo en cada pasada, hasta que se detenga
# @source 7fbfe288c9a8
# @by machine
menu-equalize = Igualar visitas
    .description = Equilibrar el análisis de las jugadas legales de este tablero, primero las menos analizadas, hasta que se detenga
# @source 0c05041c5cf9
# @by machine
menu-stop-all = Detener
    .description = Detener todo el análisis en curso
# @source 9891ff00f3bf
# @by machine
menu-sweep = Analizar toda la partida
    .description = Analizar todas las jugadas de la partida
# @source 87f2786d2156
# @by machine
menu-verify-findings = Verificar hallazgos
    .description = Volver a analizar cada hallazgo y la jugada anterior con todas las visitas máximas
# @source d10133fa943e
# @by machine
menu-region = Región
    .description = Limitar el análisis a partes del tablero: arrastra un rectángulo, mantén Mayús o Ctrl para añadir otro, arrastra dentro de uno para moverlo, doble clic para borrar. Arrastrar con Alt o Ctrl funciona con cualquier herramienta. Las piedras nunca cambian; la herramienta Mover gira, refleja, vacía y copia las piedras de una región
# @source c3780def8b9c
# @by machine
menu-exclude-region = Excluir región
    .description = Dejar partes del tablero fuera del análisis: arrastra un rectángulo para quitarlo del tablero entero, eliminando las regiones; las teclas de la herramienta Mover dejan en su sitio las exclusiones y sus piedras; doble clic para borrar las exclusiones
# @source 00d73a0b5fe6
# @by machine
menu-clear-regions = Borrar regiones
    .description = Quitar todas las regiones y exclusiones y volver a analizar el tablero entero
# @source 5e32f86bb04d
# @by machine
menu-show-reanalyze = Reanalizar partida…
    .description = Pasar de nuevo el motor por la partida
# @source 02dc214d6b88
# @by machine
menu-recompute-analysis = Descartar análisis y empezar de nuevo…
    .description = Desechar todo el análisis de esta partida, incluido el del archivo, y analizarla otra vez con el modelo actual
# @source 7eb9e3adc1e5
# @by machine
menu-show-engine-setup = Motor y modelo…
    .description = El motor y el modelo en uso, el registro de KataGo y su configuración

## Commands: Mode menu

# @source fe40f95b78b7
# @by machine
menu-mode-analysis = Análisis
    .description = Repasar la partida con las jugadas y puntuaciones del motor a la vista
# @source 2ad3fcb2fb6a
# @by machine
menu-toggle-guess-mode = Adivinar
    .description = Ocultar las jugadas del motor hasta que elijas una, y ver luego cómo puntuó
# @source 5d428a76de21
# @by machine
menu-play-as-white = Jugar con blancas
    .description = Jugar con blancas contra el motor, con sus jugadas y puntuaciones ocultas
# @source 27013a60bd52
# @by machine
menu-play-as-black = Jugar con negras
    .description = Jugar con negras contra el motor, con sus jugadas y puntuaciones ocultas

## Commands: Help menu

# @source 0a582d4ec48f
# @by machine
menu-show-help = Ayuda de Tavro.AI
    .description = Cómo funciona cada parte de Tavro.AI, con búsqueda y ejemplos en vivo
# @source c9af4ec7fd08
# @by machine
menu-show-shortcuts = Atajos de teclado
    .description = Todos los atajos, por menú
# @source 003eec6ed5e9
# @by machine
menu-show-translate = Ayudar a traducir…
    .description = Traducir los textos de la interfaz y ver cada cambio al momento
# @source 871761dc6f58
# @by machine
menu-show-logs = Registros
    .description = Lo que la aplicación ha anotado en esta sesión
# @source 56554d34f138
# @by machine
menu-show-credits = Créditos
    .description = La versión de Tavro.AI, el motor que ejecuta, los programas en que se inspira y las bibliotecas que usa
# @source 018e5cda8823
# @by machine
menu-report-bug = Informar de un error…
    .description = Contar a los desarrolladores qué falló, con la partida si quieres
# @source ea001f69bde0
# @by machine
menu-make-suggestion = Hacer una sugerencia…
    .description = Enviar a los desarrolladores una idea o una petición de función
# @source 77369806cd0b
# @by machine
menu-check-for-updates = Buscar actualizaciones…
    .description = Comprobar ahora si hay un Tavro.AI, motor o modelo más reciente
# @source 7968549a2073
# @by machine
menu-show-about = Acerca de Tavro.AI
    .description = La versión de Tavro.AI en ejecución y sus créditos

## Commands: Board layers

# @source 45dd8029a910
# @by machine
menu-toggle-candidates = Candidatas
    .description = Mostrar las jugadas candidatas del motor
# @source 45da85e74107
# @by machine
menu-toggle-ownership = Propiedad
    .description = Sombrear cada punto según de quién cree el motor que será
# @source 4c929a852166
# @by machine
menu-toggle-policy = Política
    .description = Mostrar adónde mira primero el instinto del modelo
# @source 820b38e9008d
# @by machine
menu-toggle-eval-dots = Puntos de pérdida
    .description = Marcar cada jugada con un punto coloreado según lo que perdió
# @source 2465fefa27a3
# @by machine
menu-toggle-death-marks = Piedras muertas del motor
    .description = Tachar las piedras que el motor considera muertas
# @source 6c4a2dede970
# @by machine
menu-toggle-coordinates = Coordenadas
    .description = Rotular los bordes del tablero
# @source c5ee36c29ff9
# @by machine
menu-toggle-move-numbers = Números de jugada
    .description = Numerar las piedras del tablero: ninguna, las de las últimas jugadas o todas, por turnos
# @source e845bcdbb001
# @by machine
menu-toggle-variation-letters = Letras de variantes
    .description = Marcar con letras en el tablero las ramas que salen de esta jugada; haz clic en una para seguirla

## Commands: Board orientation

# @source c395a2794ed0
# @by machine
menu-rotate-view = Girar vista
    .description = Girar este tablero un cuarto de vuelta en sentido horario en pantalla; la partida no cambia
# @source ee485b776470
# @by machine
menu-flip-view = Reflejar vista
    .description = Reflejar este tablero de izquierda a derecha en pantalla; la partida no cambia
# @source cd67e5bdc612
# @by machine
menu-reset-view = Restablecer vista
    .description = Volver a dibujar este tablero derecho

## Commands: Area commands

# @source f3756363373e
# @by machine
menu-move-split-area = Mover/dividir área
    .description = Dividir esta área, mover su panel o unirla junto a un borde compartido
# @source 5a270cfc50a3
# @by machine
menu-split-area-horizontal = Dividir arriba/abajo
    .description = Dividir esta área en una parte superior y otra inferior
# @source c96665f99472
# @by machine
menu-split-area-vertical = Dividir izquierda/derecha
    .description = Dividir esta área en dos, una al lado de otra
# @source 8f9c123c17b9
# @by machine
menu-maximize-area = Maximizar área
    .description = Dar a esta área toda la ventana, o restaurarla
# @source e14ff6fa394c
# @by machine
menu-duplicate-area = Duplicar área en ventana nueva
    .description = Abrir el editor de esta área en una ventana propia
# @source a3a8d2ee7768
# @by machine
menu-toggle-fixed-size = Tamaño fijo
    .description = Conservar el tamaño de esta área cuando cambien la ventana o las áreas de alrededor
# @source f0737eafffce
# @by machine
menu-close-area = Cerrar área
    .description = Cerrar esta área; su vecina ocupa el espacio

## Commands: Editing tools

# @source a103ffa6c52f
# @by machine
menu-tool-play = Herramienta Jugar
    .description = Haz clic para jugar una jugada por quien tenga el turno
# @source 409fba7a07f6
# @by machine
menu-tool-move = Herramienta Mover
    .description = Arrastrar una piedra, o las piedras de una región, a otro sitio
# @source b7589aa93ec2
# @by machine
menu-tool-setup-black = Añadir negras
    .description = Haz clic o arrastra para colocar piedras negras de preparación
# @source f54f17c76f0a
# @by machine
menu-tool-setup-white = Añadir blancas
    .description = Haz clic o arrastra para colocar piedras blancas de preparación
# @source 915c918e9149
# @by machine
menu-tool-erase = Borrador
    .description = Haz clic o arrastra para quitar piedras, como cambio de preparación
# @source fb558bee677d
# @by machine
menu-tool-triangle = Triángulo
    .description = Haz clic o arrastra para marcar puntos con un triángulo
# @source a354d3b18d13
# @by machine
menu-tool-square = Cuadrado
    .description = Haz clic o arrastra para marcar puntos con un cuadrado
# @source eaf40ac5df7a
# @by machine
menu-tool-circle = Círculo
    .description = Haz clic o arrastra para marcar puntos con un círculo
# @source 4c68b8777b61
# @by machine
menu-tool-cross = Cruz
    .description = Haz clic o arrastra para marcar puntos con una cruz
# @source aba26844be4b
# @by machine
menu-tool-label = Etiqueta
    .description = Haz clic para poner la siguiente letra o número
# @source 3ca9e58db15a
# @by machine
menu-tool-pen = Lápiz
    .description = Arrastra para dibujar a mano alzada
# @source a76957be315d
# @by machine
menu-tool-line = Línea
    .description = Arrastra una línea recta entre dos puntos
# @source 659ac87b172c
# @by machine
menu-tool-arrow = Flecha
    .description = Arrastra una línea con una punta de flecha donde sueltes
# @source d53780fda3cf
# @by machine
menu-tool-rect = Rectángulo
    .description = Arrastra el contorno de un rectángulo
# @source e83c7a7c5821
# @by machine
menu-tool-shade = Sombreado
    .description = Arrastra para colorear el tablero bajo una zona
# @source 73acbb9af6ce
# @by machine
menu-tool-text = Texto
    .description = Haz clic para escribir texto en el tablero
# @source e2ef89f66dca
# @by machine
menu-tool-score = Herramienta Recuento
    .description = Haz clic en un grupo para marcarlo muerto, o vivo de nuevo, y ver el recuento
