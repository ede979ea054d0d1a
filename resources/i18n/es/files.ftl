### Scenes: main, file-browser
### Record files: names and titles of the open game, opening, saving, finding and the file browser's texts.

# @source c0319c007d6c
# @by machine
files-title =
    { $kind ->
        [file] { $name }
        [imported] { $name } · importado
        [pasted] partida pegada · importada
        [server] { $server }: { $black } contra { $white } · importado
       *[untitled] Sin título
    }
# @source aa348dc7f7b8
# @by machine
files-window-title =
    { $modified ->
        [yes] *{ $document } — Tavro.AI
       *[no] { $document } — Tavro.AI
    }
# @source 9c7b1c070067
# @by machine
files-bar-title =
    { $modified ->
        [yes] { $document } •
       *[no] { $document }
    }
# @source 6505962b8217
# @by machine
files-unsaved-edits-and-analysis = Esta partida tiene cambios y análisis sin guardar.
# @source 69e70ee1bbda
# @by machine
files-unsaved-edits = Esta partida tiene cambios sin guardar.
# @source 4d2d1aebcc06
# @by machine
files-unsaved-analysis = Esta partida tiene análisis sin guardar.
# @source 6823a37436b8
# @by machine
files-unsaved-nothing = Esta partida no tiene cambios sin guardar.
# @source 8b92328325c2
# @by machine
files-rules-japanese = Japonesas
# @source 899abe1a1b5a
# @by machine
files-rules-chinese = Chinas
# @source 967eb7a07c5b
# @by machine
files-rules-korean = Coreanas
# @source 941391020641
# @by machine
files-rules-aga = AGA
# @source 543cabf86425
# @by machine
files-rules-tromp-taylor = Tromp-Taylor
# @source e41ee87fe263
# @by machine
files-rules-new-zealand = Nueva Zelanda
# @source a4599dbb6b0c
# @by machine
files-rules-stone-scoring = Recuento de piedras
# @source 9398b5f11aac
# @by machine
files-rules-ing = Ing
# @source 96f72b711514
# @by machine
files-load-failed =
    No se pudo abrir { $path }: { $kind ->
        [unterminated] un valor que empieza en la línea { $line } nunca se cierra
        [no-games] el archivo no contiene partidas
        [empty] el registro { $format } no tiene jugadores ni jugadas
        [too-few-lines] el registro { $format } tiene { $found } líneas y se necesitan { $needed }
        [not-go] el registro no es una partida de go
        [too-large] el tablero es mayor que { $max }×{ $max }
       *[unreadable] { $error }
    }
# @source 5d4bf6c7cd0b
# @by machine
files-paste-failed =
    No se pudo pegar la partida: { $kind ->
        [unterminated] un valor que empieza en la línea { $line } nunca se cierra
        [no-games] el texto no contiene partidas
        [empty] el registro { $format } no tiene jugadores ni jugadas
        [too-few-lines] el registro { $format } tiene { $found } líneas y se necesitan { $needed }
        [not-go] el registro no es una partida de go
        [too-large] el tablero es mayor que { $max }×{ $max }
       *[unreadable] { $error }
    }
# @source ec7e4bf16aaf
# @by machine
files-no-games = el archivo no contiene partidas
# @source 9f0b0c086480
# @by machine
files-not-a-regular-file = no es un archivo normal
# @source 8d21a604297b
# @by machine
files-too-large = el archivo ocupa más de { $limit } MiB
# @source 3256d3bab1f1
# @by machine
files-warning-more-games =
    { $count ->
        [one] el archivo contiene una partida más, que no se abrió
       *[other] el archivo contiene { $count } partidas más, que no se abrieron
    }
# @source c72ac86ca8fb
# @by machine
files-warning-analysis-one = no se pudo leer el análisis de la jugada { $move_number } ({ $error })
# @source 5b11bb05b203
# @by machine
files-warning-analysis-many = no se pudo leer el análisis de { $count } posiciones, la primera en la jugada { $move_number } ({ $error })
# @source 231fe2c91168
# @by machine
files-imported = Importado { $name }
# @source 5f931fc9fe68
# @by machine
files-opened = Abierta { $black } contra { $white } de { $server }
# @source e2207fbd073d
# @by machine
files-opened-with-warnings = Abierta { $black } contra { $white } de { $server }, con avisos: { $warnings }
# @source df1ad32c4738
# @by machine
files-pasted = Partida pegada
# @source 6bb0876d2acf
# @by machine
files-pasted-with-warnings = Partida pegada, con avisos: { $warnings }
# @source 4844d9f82051
# @by machine
files-paste-imported = Registro { $format } pegado
# @source 393f501ba76a
# @by machine
files-paste-imported-with-warnings = Registro { $format } pegado, con avisos: { $warnings }
# @source 04aedfb74226
# @by machine
files-drop-open = Suelta para abrir { $name }
# @source 0c88dcbbb5b9
# @by machine
files-drop-not-a-record = { $name } no es un registro de partida
# @source 8f7092beea5b
# @by machine
files-saved = Guardado { $path }
# @source f3400749cd26
# @by machine
files-saved-missed =
    Guardado { $path }, pero { $missed ->
        [edits] los cambios hechos al guardar no están en el archivo
       *[analysis] el análisis llegado al guardar no está en el archivo
    }
# @source 8408b9577db4
# @by machine
files-save-again = Guardar de nuevo
# @source d30250d1103d
# @by machine
files-save-failed = No se pudo guardar { $path }: { $error }
# @source a58be832e394
# @by machine
files-save-as = Guardar como…
# @source c3bcac70e8d5
# @by machine
files-saved-without-analysis = Guardado sin análisis: { $path }
# @source d74ac1b2f9d0
# @by machine
files-save-without-analysis-failed = No se pudo guardar sin análisis: { $error }
# @source c08094f7a2fd
# @by machine
files-game-copy-failed = No se pudo copiar la partida: { $error }
# @source b08fd5fb08c3
# @by machine
files-settings-save-failed = No se pudieron guardar los ajustes: { $error }
# @source 618624ae3518
# @by machine
files-recovery-write-failed = El trabajo sin guardar no está protegido: no se pudo escribir la copia de recuperación ({ $error })
# @source caea87fc4a0b
# @by machine
files-recovery-failed = No se pudo restaurar la partida sin guardar: { $error }
# @source e62fddd215bb
# @by machine
files-url-not-a-link = No es un enlace a una partida: { $link }
# @source cd236f2617f0
# @by machine
files-url-not-found = No se encontró nada en esa dirección.
# @source a2c281d1666b
# @by machine
files-url-unnamed-black = Negras
# @source 29151e0f045e
# @by machine
files-url-unnamed-white = Blancas
# @source 45f51093960c
# @by machine
files-find-none = Sin resultados
# @source 6daba21933f2
# @by machine
files-find-position = { $at } de { $total }
# @source 33faa79d255e
# @by machine
files-browser-cell-not-a-model = no es un modelo
# @source b23ebe818bf1
# @by machine
files-preview-unreadable = No se pudo leer
# @source 7d325ee80710
# @by machine
files-preview-not-a-file = No es un archivo normal
# @source 653489abf7fe
# @by machine
files-preview-io = No se pudo leer: { $error }
# @source c4f03b09d095
# @by machine
files-place-home = Carpeta personal
# @source da4ee97b110d
# @by machine
files-place-desktop = Escritorio
# @source 59b715633d55
# @by machine
files-place-documents = Documentos
# @source fc53ad9c2a54
# @by machine
files-place-downloads = Descargas
# @source b560b97a18f0
# @by machine
files-place-music = Música
# @source f0756689dd77
# @by machine
files-place-pictures = Imágenes
# @source 1d0be85a3282
# @by machine
files-place-videos = Vídeos
# @source 7bb421ea0988
# @by machine
files-place-computer = Equipo
# @source 998e3e57e741
# @by machine
files-warnings-more =
    { $count ->
        [one] y una más
       *[other] y { $count } más
    }
# @source 275a83df9fdc
# @by machine
files-read-with-warnings = La partida se leyó con avisos: { $warnings }
# @source d80dce27e4a1
# @by machine
files-browser-title-executable = Elegir el programa KataGo
# @source e1469f7b4bde
# @by machine
files-browser-title-model = Elegir archivo de modelo
# @source 1a3823e72a48
# @by machine
files-browser-title-record = Abrir partida
# @source 0ee6a662b9f7
# @by machine
files-browser-open = Abrir
# @source 7227cad1d529
# @by machine
files-browser-choose = Elegir
# @source aabc4e862137
# @by machine
files-browser-cancel = Cancelar
# @source 90508436f7e5
# @by machine
files-browser-back = Atrás
    .tooltip = Volver a la carpeta anterior (Alt+Izquierda)
# @source d244c25e8854
# @by machine
files-browser-forward = Adelante
    .tooltip = Ir a la carpeta siguiente (Alt+Derecha)
# @source 937d2b883ce1
# @by machine
files-browser-up = Subir
    .tooltip = La carpeta que contiene esta (Retroceso)
# @source 5b682502a5f7
# @by machine
files-browser-refresh = Volver a listar esta carpeta
# @source 68528187baea
# @by machine
files-browser-path = Ruta de carpeta o archivo
# @source 8682f6ff1ff5
# @by machine
files-browser-search = Buscar
# @source 22071afbe3f6
# @by machine
files-browser-view-list = Mostrar como lista
# @source d5b95f56d41f
# @by machine
files-browser-view-thumbnails = Mostrar las posiciones finales en miniatura
# @source dfbf9d563c64
# @by machine
files-browser-filter-format = Mostrar solo un formato de partida
# @source ee61a33f8608
# @by machine
files-browser-format = Elegir el formato de partida
# @source 7d55d54c623c
# @by machine
files-browser-format-any = Todos los archivos
# @source ea79296c14ac
# @by machine
files-browser-katago-only = Mostrar solo programas KataGo
# @source d7b686576372
# @by machine
files-browser-settings = Ajustes del explorador
# @source a633e33a4bd4
# @by machine
files-browser-show-hidden = Mostrar archivos ocultos
# @source ed1152e8a53a
# @by machine
files-browser-thumbnail-size = Tamaño de miniaturas
# @source 5f1da857ca98
# @by machine
files-path-missing = No hay ningún archivo ni carpeta en esta ruta.
# @source fdb831b9fddf
# @by machine
files-path-unusable = Este archivo no se puede abrir aquí.
# @source 416e97e85f44
# @by machine
files-browser-reading = Leyendo el archivo…
# @source 68e90fdf4c1b
# @by machine
files-browser-not-a-model = Este archivo no es un modelo de KataGo.
# @source 1264ed1d5411
# @by machine
files-details-komi = komi { $komi }
# @source 4e0e4044694a
# @by machine
files-details-handicap = hándicap { $stones }
# @source 176041fd2254
# @by machine
files-details-size = { $width }×{ $height }
# @source ddd720354d6d
# @by machine
files-details-model-format = formato { $version }
# @source d7aea5d87345
# @by machine
files-details-model-run = serie { $run }
# @source a64fe0eb22a9
# @by machine
files-details-model-steps = { $count } pasos
# @source f823742902ef
# @by machine
files-details-model-rows = { $count } filas de datos
# @source 2fcdfd050036
# @by machine
files-details-too-large = demasiado grande para previsualizar ({ $size })
# @source 995824c5b895
# @by machine
files-column-name = Nombre
# @source 78566831e55d
# @by machine
files-column-size = Tamaño
# @source 4eb97d6349d2
# @by machine
files-column-modified = Modificado
# @source 24dd31cba73f
# @by machine
files-column-network = Red
# @source cfa5ebaab0fc
# @by machine
files-column-black = Negro
# @source cfac49103d61
# @by machine
files-column-white = Blanco
# @source 0a7bb6c8e2c5
# @by machine
files-column-result = Resultado
# @source 75190e4f73a8
# @by machine
files-column-date = Fecha
# @source 881c34d46b66
# @by machine
files-browser-network = b{ $blocks } c{ $channels }
# @source c08c9ca540c9
# @by machine
files-browser-cell-unreadable = ilegible
# @source bf71641796b8
# @by machine
files-browser-cell-too-large = demasiado grande
# @source e62952509fb8
# @by machine
files-browser-player = { $name } ({ $rank })
# @source 9519d676a5f5
# @by machine
files-listing-failed = No se pudo listar esta carpeta: { $error }
# @source ded271db92d2
# @by machine
files-browser-thumbnail = Posición final de { $name }
# @source c320886954fc
# @by machine
files-date-pick = Elegir una fecha en el calendario
# @source b53300a35e93
# @by machine
files-date-previous = Mes anterior
# @source 07bda942d95b
# @by machine
files-date-next = Mes siguiente
# @source c072fc43bdee
# @by machine
files-date-today = Hoy
