### Scenes: settings-keys, settings-theme
### The settings window.


## The Advanced KataGo configuration tab of the Engine & Model window

# @source 81ef3696ee7d
# @by machine
settings-katago-intro = Los ajustes propios de KataGo. Una opción que se deja en su valor predeterminado conserva el valor de KataGo o el que elige Tavro.AI.
# @source e648300501d9
# @by machine
settings-katago-search-label = Buscar
# @source b854384d24e9
# @by machine
settings-katago-search-hint = Un nombre, clave, descripción o valor
# @source eb7eb1aefb53
# @by machine
settings-katago-section-set = { $set } definidas
# @source 4e0036425e8f
# @by machine
settings-katago-no-match = Ninguna opción coincide
# @source 0acef5929c86
# @by machine
settings-katago-other-heading = Otras claves
# @source 3c6d3781413a
# @by machine
settings-katago-when-launch = en el próximo inicio
# @source 9ca1912f2e42
# @by machine
settings-katago-when-query = con la próxima consulta
# @source b67c8c987453
# @by machine
settings-katago-reset = Restablecer
# @source a8fbf3bf2d98
# @by machine
settings-katago-reset-tooltip-words = Volver al valor predeterminado:
# @source 2a6f74a04bbc
# @by machine
settings-katago-reset-tooltip = Volver al valor predeterminado: { $default }
# @source 694641ddd053
# @by machine
settings-katago-not-passed = no es una clave que Tavro.AI transmita de esta forma
# @source eb99a05b778d
# @by machine
settings-katago-set = Establecer
# @source 3611cb3280fa
# @by machine
settings-katago-on = Activado
# @source 8e2a92a1e021
# @by machine
settings-katago-off = Desactivado
# @source e18b28b2fff3
# @by machine
settings-katago-other-hint = Claves que la lista anterior no tiene, como un dispositivo para cada una de varias GPU (cudaDeviceToUseThread1).
# @source c323f34bb2e5
# @by machine
settings-katago-read-launch = Leídas al iniciar
# @source cb834a15ac95
# @by machine
settings-katago-sent-query = Enviadas con cada consulta
# @source c2765c98cc4e
# @by machine
settings-katago-remove-key = Quitar
# @source f7f9b8e386b9
# @by machine
settings-katago-new-key-hint = Cualquier clave de KataGo
# @source 6714461fc5d0
# @by machine
settings-katago-new-value-hint = Valor
# @source 17897d238bbe
# @by machine
settings-katago-add = Añadir
# @source a9460a93c3c7
# @by machine
settings-katago-cache-capped = más de lo que permite el límite de memoria: se usa { $power }

## Preset descriptions

# @source 31382dc9eac4
# @by machine
settings-keys-preset-katrain = Las teclas de KaTrain: letras solas para capas y análisis, flechas a lo largo de la línea, Arriba y Abajo por el árbol de la partida.
# @source efb6914cd827
# @by machine
settings-keys-preset-sabaki = Las teclas de Sabaki: Arriba y Abajo avanzan y retroceden, Izquierda y Derecha cambian de variante, todo lo demás con la tecla de comando o una tecla de función.
# @source 8886858212e8
# @by machine
settings-keys-preset-cgoban = Las teclas de CGoban 3, el editor del cliente de KGS.
# @source e0bf2a06ecde
# @by machine
settings-keys-preset-lizzie = Las teclas de Lizzie: Arriba y Abajo avanzan y retroceden, Izquierda y Derecha cambian de variante, letras solas para las vistas.
# @source 98a3237f83ea
# @by machine
settings-keys-preset-lizzieyzy = Las teclas de LizzieYzy: las flechas de Lizzie, con letras propias para las vistas.
# @source d416ad3d9989
# @by machine
settings-keys-preset-lizgoban = Las teclas de LizGoban: las flechas avanzan y retroceden, Espacio pausa el análisis, Mayús y una letra para las vistas.
# @source 2285fe090e27
# @by machine
settings-keys-preset-q5go = Las teclas de q5Go: Izquierda y Derecha avanzan y retroceden, Arriba y Abajo cambian de variante, Insert vuelve a la rama principal.
# @source 07bf714f9ebb
# @by machine
settings-keys-preset-gogui = Las teclas de GoGui: la tecla de comando con las flechas para recorrer la partida, teclas de función para el motor.
# @source e9d576a5f4a3
# @by machine
settings-keys-preset-pnr = Las teclas de PNR: Izquierda y Derecha avanzan y retroceden, Arriba y Abajo recorren el árbol de la partida, Mayús y una letra para las vistas. Espacio inicia y detiene el análisis.
# @source dda8d17af176
# @by machine
settings-keys-preset-ai-sensei = Las teclas de AI Sensei: Izquierda y Derecha avanzan y retroceden, Mayús con una flecha a los errores y variantes, Mayús y una letra para las vistas.

## Theme tab: interface themes and board looks

# @source 61752f36ff94
# @by machine
settings-theme-interface-blender-dark = Oscuro
# @source b16ae90052e1
# @by machine
settings-theme-interface-midnight = Medianoche
# @source 98c6b3b6bbc4
# @by machine
settings-theme-interface-light = Claro
# @source 1f65ed537bb6
# @by machine
settings-theme-interface-high-contrast = Alto contraste
# @source 219b544cb0f0
# @by machine
settings-theme-board-kaya = Kaya
# @source 9bdbf05fe25b
# @by machine
settings-theme-board-light-wood = Madera clara
# @source fbd128d7e3bb
# @by machine
settings-theme-board-walnut = Nogal
# @source 8e71a3984282
# @by machine
settings-theme-board-slate = Pizarra
# @source e3415bdb015a
# @by machine
settings-theme-board-paper = Papel
# @source 1d7027196bc6
# @by machine
settings-theme-board-night = Noche
# @source 6bf1677f0d06
# @by machine
settings-title = Ajustes

## Settings window pages

# @source 4197f48555c6
# @by machine
settings-tab-general = General
# @source 31799c07d035
# @by machine
settings-tab-analysis = Análisis
# @source 8e44412e6219
# @by machine
settings-tab-theme = Tema
# @source 32980acf865d
# @by machine
settings-tab-display = Pantalla
# @source a4d1efd066fb
# @by machine
settings-tab-keys = Atajos
# @source 185f9297341e
# @by machine
settings-tab-records = Partidas
# @source 7385a38401a3
# @by machine
settings-records-claim = Abrir las partidas con Tavro.AI
# @source 28f358e87b3f
# @by machine
settings-persist-withheld = No se pudo leer el archivo de ajustes y no se modificará. Los cambios solo se aplican a esta sesión.
# @source fe031ca271a9
# @by machine
settings-general-experience = Experiencia
    .tooltip = Elegir otra pone sus paneles en lugar de los de la pantalla, y Restablecer diseño los devuelve. Deshacer recupera los paneles que tenías.
# @source a89244d99781
# @by machine
settings-general-experience-simple = Sencillo
# @source 9a3659aa4138
# @by machine
settings-general-experience-advanced = Avanzado
# @source 59f1fedbb756
# @by machine
settings-general-experience-developer = Desarrollador
# @source 00d68db89f02
# @by machine
settings-general-reports = Informes
# @source accbb08389b0
# @by machine
settings-general-crash-reports = Enviar informes de fallos y errores
    .tooltip = Cuando Tavro.AI falla o un motor no se instala, envía a los desarrolladores lo que salió mal, con el sistema operativo, el procesador, las tarjetas gráficas y la compilación y el modelo de KataGo. Nunca una partida, un nombre ni una carpeta.
# @source 178ec6bfadf2
# @by machine
settings-general-statistics = Enviar estadísticas anónimas
    .tooltip = Permite que Tavro.AI envíe a sus desarrolladores recuentos anónimos de su uso. Nunca una partida, un nombre ni una carpeta.
# @source eb33e36e39d7
# @by machine
settings-display-language = Idioma
# @source b24dab783d46
# @by machine
settings-display-language-system = Sistema
# @source 4c2d795890c4
# @by machine
settings-display-coordinates = Coordenadas
    .tooltip = Cómo nombran un punto los bordes del tablero y los paneles. Las partidas guardadas y copiadas no cambian.
# @source 5fa6a12f9e09
# @by machine
settings-display-coordinates-default = Según el idioma
# @source 3086a6b10607
# @by machine
settings-display-coordinates-gtp = Filas desde abajo (Q16)
# @source 25049f5dcd63
# @by machine
settings-display-coordinates-from-top = Filas desde arriba (P4)
# @source 57d9580347ff
# @by machine
settings-display-coordinates-kanji = Números y kanji (16-四)
# @source 82f4a18f540f
# @by machine
settings-display-labels = Etiquetas
    .tooltip = Con qué empieza la herramienta Etiqueta. Cada etiqueta colocada pasa a la siguiente.
# @source b01af4a78bc5
# @by machine
settings-display-labels-upper = Mayúsculas (A, B, C)
# @source d185518234fc
# @by machine
settings-display-labels-lower = Minúsculas (a, b, c)
# @source d5ec25b51944
# @by machine
settings-display-labels-iroha = Iroha (イ, ロ, ハ)
# @source 609cbf6a73f8
# @by machine
settings-display-labels-hangul = Hangul (가, 나, 다)
# @source 8ee1da0ed35b
# @by machine
settings-display-labels-numbers = Números (1, 2, 3)
# @source 2c82e62eb678
# @by machine
settings-display-scale = Escala
    .tooltip = El tamaño de toda la interfaz. Al arrastrar, se aplica al soltar.
# @source 85aa3d32155f
# @by machine
settings-display-shapes = Formas
# @source 0b17ae1e0e22
# @by machine
settings-display-shape-names = Nombrar la forma de cada jugada en las tablas
    .tooltip = Las tablas Candidatas y Jugadas dan junto a cada jugada el nombre de la forma que crea
# @source 05dab871b32e
# @by machine
settings-display-shape-outlines = Resaltar una forma mientras el puntero está sobre su nombre
    .tooltip = Al dejar el puntero sobre el nombre de una forma, en cualquier panel, se resaltan sus piedras en el tablero
# @source 9b3e65596a7a
# @by machine
settings-display-windows = Ventanas
# @source a9e51835540e
# @by machine
settings-display-separate-windows = Abrir los diálogos en ventanas aparte
    .tooltip = Ajustes, Información de la partida y los demás diálogos se abren como ventanas propias en lugar de dentro de la ventana principal
# @source 45a1aa5939af
# @by machine
settings-display-renderer = Renderizador
    .tooltip = Automático usa OpenGL en X11 y el renderizador moderno en los demás casos
# @source 5a76f96283bc
# @by machine
settings-display-renderer-auto = Automático
# @source 4a3f4079eb53
# @by machine
settings-display-renderer-opengl = OpenGL
# @source b1c97b96a88b
# @by machine
settings-display-renderer-gpu = Moderno (Vulkan, Metal, DirectX)
# @source 2bce6eb5443d
# @by machine
settings-display-renderer-notice = El renderizador se aplica la próxima vez que se inicie Tavro.AI.
# @source 2228babba377
# @by machine
settings-analysis-heading = Escala de errores
# @source eb8c2b68408e
# @by machine
settings-analysis-description = Cada clase abarca las jugadas que pierden al menos su umbral en puntos, la mejor primero, con el color con que se dibuja.
# @source d11313432dd5
# @by machine
settings-analysis-column-name = Nombre
# @source ddbfa63b1552
# @by machine
settings-analysis-column-threshold = Umbral
# @source 11002a43a90d
# @by machine
settings-analysis-column-color = Color
# @source f8d909cd9507
# @by machine
settings-analysis-thresholds-unordered = Los umbrales no están ordenados de la peor clase a la mejor; cada jugada entra en la primera clase cuyo umbral alcanza.
# @source db00187fc81a
# @by machine
settings-budget-heading = Límites de búsqueda
# @source 50d1f130e621
# @by machine
settings-budget-description = Los cambios se aplican a la próxima posición analizada.
# @source f884c493831d
# @by machine
settings-budget-fast-visits = Visitas rápidas
    .tooltip = La primera pasada rápida que recibe cada posición
# @source f95ac0531bbb
# @by machine
settings-budget-max-visits = Visitas máximas
# @source ae14b0dfd9c5
# @by machine
settings-budget-max-time = Tiempo máximo (s)
# @source a284516b91f6
# @by machine
settings-budget-wide-root-noise = Explorar más primeras jugadas
    .tooltip = Un valor mayor reparte la búsqueda entre más jugadas de la posición, en lugar de las pocas que prefiere (wideRootNoise de KataGo)
# @source ef360401f036
# @by machine
settings-analysis-auto-load = Analizar automáticamente la rama seleccionada
    .tooltip = Analiza la rama seleccionada desde el inicio de la partida hasta su última jugada con las visitas rápidas. Sigue la rama seleccionada al navegar.
# @source 606c157b040e
# @by machine
settings-analysis-guess-advance = El modo adivinar avanza automáticamente
    .tooltip = Desactivado: el juicio queda en pantalla hasta que avances tú
# @source 194eefe18a0c
# @by machine
settings-analysis-candidates-shown = Candidatas mostradas
    .tooltip = 0: todas las candidatas que da el motor
# @source 63f9ef379999
# @by machine
settings-analysis-low-visits = Corte de pocas visitas
    .tooltip = Las candidatas por debajo de estas visitas se dibujan pequeñas y sin etiqueta, salvo la jugada preferida
# @source 5c4a9f448016
# @by machine
settings-analysis-play-visits = Visitas por jugada al jugar
    .tooltip = Cuántas visitas busca el motor antes de jugar en una partida contra ti
# @source f95f46456315
# @by machine
settings-analysis-candidate-min-opacity = Candidata más tenue
    .tooltip = Opacidad de una candidata sin visitas; las candidatas se rellenan con sus visitas, hasta ser sólidas en la media
# @source eba64b5a3474
# @by machine
settings-analysis-territory-shown = Propiedad mostrada desde
    .tooltip = Propiedad así de lejos de lo neutral antes de sombrear un punto
# @source ef5a20819303
# @by machine
settings-analysis-territory-strength = Intensidad de la propiedad
    .tooltip = Opacidad de un punto totalmente propio
# @source 62683d6bc9cb
# @by machine
settings-analysis-report-interval = Intervalo de informe
    .tooltip = Con qué frecuencia una búsqueda en curso envía un resultado parcial; más corto actualiza antes el tablero y cuesta más al motor
# @source 890dfa458066
# @by machine
settings-analysis-autoplay-interval = Intervalo de reproducción automática
    .tooltip = Cuánto se detiene la reproducción automática en cada jugada
# @source de86e4df6a10
# @by machine
settings-analysis-stop-settled = Detener el análisis profundo y la igualación cuando el resultado sea estable
    .tooltip = Terminar el análisis continuo cuando el porcentaje de victoria y la ventaja, de la posición y de cada candidata mostrada, se hayan mantenido durante el tramo de abajo, o cuando la búsqueda llegue al límite de abajo
# @source 04ef9c3b49d9
# @by machine
settings-analysis-settle-winrate = Porcentaje estable dentro de
    .tooltip = Lo máximo que puede moverse un porcentaje de victoria, de la posición o de una candidata, en puntos porcentuales, para que el resultado cuente como estable
# @source 680518c7f97b
# @by machine
settings-analysis-settle-score = Ventaja estable dentro de
    .tooltip = Lo máximo que puede moverse una ventaja, de la posición o de una candidata, en puntos, para que el resultado cuente como estable
# @source 35a53c430a89
# @by machine
settings-analysis-settle-seconds = Estable durante al menos
    .tooltip = Cuánto tiempo debe mantenerse el resultado; el tramo también debe cubrir las visitas de abajo
# @source aca8fa5fdf63
# @by machine
settings-analysis-settle-visits = Estable durante al menos
    .tooltip = Cuántas visitas debe cubrir el tramo; también debe durar el tiempo de arriba
# @source 003277bcf80a
# @by machine
settings-analysis-settle-max-seconds = Detener de todos modos tras
    .tooltip = Cuánto puede durar la búsqueda sin estabilizarse antes de detenerse; 0 significa sin límite
# @source eec187901c84
# @by machine
settings-analysis-settle-max-visits = Detener de todos modos en
    .tooltip = Cuántas visitas puede alcanzar la búsqueda sin estabilizarse antes de detenerse; 0 significa sin límite
# @source 3f115574bf0f
# @by machine
settings-findings-heading = Hallazgos
# @source 26a3331be4f5
# @by machine
settings-findings-description = Qué buscan la lista de hallazgos y sus teclas.
# @source 082f94dc12c3
# @by machine
settings-findings-wanted = Hallazgos deseados
    .tooltip = Cuántos hallazgos buscar: Tavro.AI incluye pérdidas cada vez menores hasta tener estos
# @source 59881e2aa1c0
# @by machine
settings-findings-floor = Clase más baja considerada
    .tooltip = No incluir nunca jugadas más leves que esta clase
# @source e0b2a2f5cc60
# @by machine
settings-findings-margin = Ventaja de la única jugada
    .tooltip = Por cuántos puntos debe superar la mejor jugada a la siguiente para contar como única
# @source c7f25f163173
# @by machine
settings-findings-prior-rank = Rango de jugada sorprendente
    .tooltip = Una mejor jugada que el primer instinto del motor situó así de baja o más se señala como destacada
# @source 71dde47f9d31
# @by machine
settings-analysis-saving-heading = Guardado
# @source c837bae88658
# @by machine
settings-analysis-save-maps = Escribir los mapas de propiedad y de política en el SGF
    .tooltip = Archivos mucho mayores; otras herramientas los ignoran
# @source bb3f20960c32
# @by machine
settings-unit-pts = { " pts" }
# @source 76f5d8df307d
# @by machine
settings-unit-seconds = { " s" }
# @source 91b2f30a56d5
# @by machine
settings-unit-ms = { " ms" }
# @source 16f7ce531542
# @by machine
settings-unit-percent = %
# @source 936a2ed18a1d
# @by machine
settings-unit-visits = { " visitas" }
# @source 95522402dc3e
# @by machine
settings-restore-defaults = Restaurar valores predeterminados
    .tooltip = Devuelve cada ajuste de esta pestaña a su valor predeterminado. Las demás pestañas quedan como están.
# @source c338f8ad7aa1
# @by machine
settings-restored-defaults =
    { $tab ->
        [analysis] Ajustes de análisis restaurados a sus valores predeterminados
        [theme] Ajustes de tema restaurados a sus valores predeterminados
       *[display] Ajustes de pantalla restaurados a sus valores predeterminados
    }

## Theme tab rows

# @source 7d1901652dca
# @by machine
settings-interface-label = Interfaz
# @source 0628d79d70da
# @by machine
settings-theme-board = Tablero
# @source 8ed84b97f081
# @by machine
settings-theme-stones = Piedras
# @source eaa656b2e90c
# @by machine
settings-theme-last-move = Última jugada
# @source 68bf323ae023
# @by machine
settings-theme-tree-lines = Líneas del árbol
# @source 48643738c995
# @by machine
settings-theme-stone-flat = Planas
# @source 8345bcd2b2c1
# @by machine
settings-theme-stone-worn = Gastadas
# @source 5074a8717b51
# @by machine
settings-theme-stone-glossy = Brillantes
# @source b732eacce824
# @by machine
settings-theme-stone-night = Noche
# @source 29cb6eb86421
# @by machine
settings-theme-last-move-ring = Anillo
# @source d71dd619f23a
# @by machine
settings-theme-last-move-corner-flag = Bandera en la esquina
# @source 988464ac27ed
# @by machine
settings-theme-last-move-number = Número de jugada
# @source b68e3e4cc1e7
# @by machine
settings-theme-last-move-none = Ninguna
# @source abbb7c8da247
# @by machine
settings-theme-tree-line-curved = Curvas
# @source aab8bee808e4
# @by machine
settings-theme-tree-line-manhattan = En ángulo recto
# @source f47c12ee8ea2
# @by machine
settings-theme-tree-line-straight = Rectas
# @source 382ff2281cb6
# @by machine
settings-theme-tree-line-angled = Inclinadas
# @source 2ec0d9695229
# @by machine
settings-theme-animations = Animaciones
    .tooltip = El velo «analizando» del gráfico se mueve con el tiempo; desactivado lo deja quieto
# @source 57d938263ea2
# @by machine
settings-theme-result-halos = Halos de resultado
    .tooltip = Una candidata en la que la búsqueda acaba de gastar visitas se rodea con los colores de la barra de progreso al llegar el resultado

## Shortcuts tab

# @source 35c37d61644d
# @by machine
settings-keys-preset-label = Predefinido
# @source b4d5cd27561b
# @by machine
settings-keys-reset-all = Restablecer todo
    .tooltip = Descarta todos los cambios y usa el predefinido tal como viene
# @source b1fa91a8139c
# @by machine
settings-keys-search-hint = Escribe para buscar atajos
# @source c49512bb9848
# @by machine
settings-keys-search-tooltip = Palabras del nombre, menú o teclas de un comando; teclas entre comillas ("Ctrl+S") para exactamente esas teclas; escribe @source:user para ver solo los atajos que cambiaste
# @source 0591d2782dfc
# @by machine
settings-keys-hint = Haz doble clic en una fila para grabar sus teclas; clic derecho para más.
# @source 44d8b32ef5ec
# @by machine
settings-keys-no-match = Ningún atajo coincide
# @source 75b9798bf1bd
# @by machine
settings-keys-column-command = Comando
# @source 71a6df358b60
# @by machine
settings-keys-column-keybinding = Atajo
# @source 2cbb4f6b03f8
# @by machine
settings-keys-column-menu = Menú
# @source bb4cc6e8fc1c
# @by machine
settings-keys-column-source = Origen
# @source 15c0484d3eaf
# @by machine
settings-keys-source-preset = Predefinido
# @source 6516b24fb189
# @by machine
settings-keys-source-user = Usuario
# @source 665c60e0311a
# @by machine
settings-keys-record-instructions = Pulsa la combinación de teclas deseada y luego Intro.
# @source 7cb2dedda7b1
# @by machine
settings-keys-waiting = Esperando teclas…
# @source 1fae3e5a8cb0
# @by machine
settings-keys-conflict = Ya asignado a { $names }; aceptar les quita las teclas.
# @source 1a8eceef1de9
# @by machine
settings-keys-record-hint = Intro acepta · Esc cancela
# @source 1448cfae7ba9
# @by machine
settings-keys-accept = Aceptar
# @source 8b02904efe27
# @by machine
settings-keys-cancel = Cancelar

## Theme tab: accent, backgrounds, progress bar and Candidate Text

# @source 98d5a26a9b33
# @by machine
settings-interface-accent = Acento
# @source a621a74c74bb
# @by machine
settings-interface-accent-custom = Personalizado
# @source 25323b9af588
# @by machine
settings-interface-background = Fondo
# @source 89e5eb2f5599
# @by machine
settings-interface-panels = Paneles
# @source 21f237630564
# @by machine
settings-interface-panel-opacity = Opacidad de los paneles
    .tooltip = Cuánto del fondo cubre cada panel
# @source cf47fc65510f
# @by machine
settings-background-preset-theme-shade = Tono del tema
# @source 7eeb2c1e2194
# @by machine
settings-background-preset-black = Negro
# @source 022f20081ca2
# @by machine
settings-background-preset-charcoal = Carbón
# @source 468fa0afc0c9
# @by machine
settings-background-preset-slate = Pizarra
# @source b5a193692153
# @by machine
settings-background-preset-light-gray = Gris claro
# @source b64d58ee9f6b
# @by machine
settings-background-preset-white = Blanco
# @source dee3f294e22f
# @by machine
settings-background-custom-color = Color personalizado
# @source a1fbe81d29ef
# @by machine
settings-choose-file = Elegir archivo…
# @source a17587af15b1
# @by machine
settings-tile = Mosaico
# @source 88c404facac4
# @by machine
settings-background-pick-image = Elegir una imagen de fondo
# @source 5b5133b37643
# @by machine
settings-background-pick-board-image = Elegir una imagen del tablero
# @source 9548c9c53c2b
# @by machine
settings-image-filter = Imágenes
# @source 63c8ed72d6c3
# @by machine
settings-image-not-utf8 = La ruta de esta imagen no se puede guardar en los ajustes: su nombre no es UTF-8 válido. Cambia el nombre del archivo o de su carpeta y vuelve a elegirla.
# @source 0734bde8b6a1
# @by machine
settings-theme-progress-bar = Barra de progreso
# @source f20697beeef4
# @by machine
settings-board-slot-line-1 = Línea 1
# @source ad43a37aae4a
# @by machine
settings-board-slot-line-2 = Línea 2
# @source 3d13f9e00c00
# @by machine
settings-board-slot-line-3 = Línea 3
# @source 2f5ee52a7405
# @by machine
settings-board-slot-top-left = Arriba a la izquierda
# @source 28c038b3606d
# @by machine
settings-board-slot-top-right = Arriba a la derecha
# @source b6e9c1c71e47
# @by machine
settings-board-slot-bottom-left = Abajo a la izquierda
# @source 45ab1aa28d78
# @by machine
settings-board-slot-bottom-right = Abajo a la derecha
# @source 9f0e69a2d457
# @by machine
settings-board-field-none = Nada
# @source 01190c02cfe6
# @by machine
settings-board-field-score-delta = Diferencia de puntos
# @source c6370ca915d6
# @by machine
settings-board-field-winrate-delta = Diferencia de victoria
# @source a78ab9dea6c2
# @by machine
settings-board-field-score = Puntos
# @source 030bca39fa76
# @by machine
settings-board-field-winrate = Probabilidad de victoria
# @source 67694b4efd6f
# @by machine
settings-board-field-visits = Visitas
# @source f4f0479a285a
# @by machine
settings-board-field-visit-share = Visitas %
# @source 7c8eca23ebb9
# @by machine
settings-board-field-behind-best = Puntos frente al mejor
# @source bc4557d43857
# @by machine
settings-board-field-prior = Probabilidad previa
# @source 18b4eebf0ebb
# @by machine
settings-board-field-rank = Rango del motor (R1, R2, …)
# @source 9497526c3e6b
# @by machine
settings-board-field-order = Rango del motor (0, 1, …)

## Shortcuts tab: the row menu

# @source 30ab028b7254
# @by machine
settings-keys-change = Cambiar atajo…
# @source 699248ff0c04
# @by machine
settings-keys-add = Añadir atajo…
# @source 8b907dae347c
# @by machine
settings-keys-remove = Quitar atajo
# @source b7ff1805de3b
# @by machine
settings-keys-reset = Restablecer atajo
# @source e7cde1dfb42d
# @by machine
settings-keys-copy-id = Copiar ID del comando
# @source fd3f9bab4f86
# @by machine
settings-keys-show-same = Mostrar atajos iguales
# @source 68e3f7b83c69
# @by machine
settings-keys-escape = Esc hace una cosa cada vez, la más cercana primero: cierra un menú abierto o responde Cancelar a una pregunta, sale de un cuadro de texto, suelta un arrastre en el tablero, cierra la ventana de arriba, anula una división, descarta el error más reciente de la esquina de la ventana, deja una herramienta que no sea Jugar o sale del modo de enfoque. Solo cuando no queda nada de esto ejecuta { $command }.
