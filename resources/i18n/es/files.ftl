### Scenes: main, file-browser, report-bug, make-suggestion, layouts, logs
### Record files: names and titles of the open game, opening, saving, finding and the file browser's texts;
### the Report a Bug and Make a Suggestion windows; layout files; the Logs window.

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
# @source b34e5b985ca4
# @by machine
files-unsaved-edits-and-analysis = Esta partida tiene cambios y análisis sin guardar.
# @source bee1ce976e1b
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
# @source 8d745457ca54
# @by machine
files-warning-undecodable =
    { $count ->
        [one] un carácter no se pudo leer como { $encoding } y se muestra como �
       *[other] { $count } caracteres no se pudieron leer como { $encoding } y se muestran como �
    }
# @source 3c84f0b909fe
# @by machine
files-warning-board-size = no se puede leer el tamaño de tablero «{ $value }»; la partida se muestra en 19 × 19
# @source 231fe2c91168
# @by machine
files-imported = Importado { $name }
# @source 5f931fc9fe68
# @by machine
files-opened = Abierta { $black } contra { $white } de { $server }
# @source e2207fbd073d
# @by machine
files-opened-with-warnings = Abierta { $black } contra { $white } de { $server }, con avisos: { $warnings }
# @source 96a7288ff949
# @by machine
files-pasted = SGF pegado desde el portapapeles
# @source 23c35ce53423
# @by machine
files-pasted-with-warnings = SGF pegado desde el portapapeles con advertencias: { $warnings }
# @source 809f0fb9f539
# @by machine
files-paste-imported = Se importó un registro { $format } desde el portapapeles; Guardar pedirá una ruta .sgf
# @source 1e7829486fd2
# @by machine
files-paste-imported-with-warnings = Se importó un registro { $format } desde el portapapeles con advertencias: { $warnings }; Guardar pedirá una ruta .sgf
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
# @source e2a8fea5b1ec
# @by machine
files-settings-problems = Hay un problema con la configuración: { $warnings }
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
# @source 34d256c04c04
# @by machine
files-details-final-position = Posición final de { $name }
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
# @source 6ad1cde41caa
# @by machine
files-browser-network = { $blocks } × { $channels }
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
# @source 07ca5c5c420f
# @by machine
files-feedback-bug-title = Informar de un error
# @source 5da33eaa9eed
# @by machine
files-feedback-bug-intro = Cuente qué hizo, qué esperaba y qué ocurrió en su lugar.
# @source ea43c646f119
# @by machine
files-feedback-bug-question = ¿Qué salió mal?
# @source e9e74330ee61
# @by machine
files-feedback-suggestion-title = Hacer una sugerencia
# @source 53f2d528ea65
# @by machine
files-feedback-suggestion-intro = Ideas, peticiones de funciones y cualquier otra cosa que quiera contarnos.
# @source bfd3e9fbc029
# @by machine
files-feedback-suggestion-question = ¿Qué le gustaría ver?
# @source b91f297ffa3e
# @by machine
files-feedback-include-game = Incluir la partida actual
# @source 6b739d20f898
# @by machine
files-feedback-include-game-note = Solo los desarrolladores de Tavro.AI usan la partida para reproducir y corregir el error. No se compartirá.
# @source 2fdab84618fa
# @by machine
files-feedback-system-note = Se envía con su informe: sistema operativo, CPU, tarjetas gráficas y versión del motor.
# @source 1ca6643bdad3
# @by machine
files-feedback-send = Enviar
# @source 4cc676ac3979
# @by machine
files-feedback-thanks =
    { $kind ->
        [bug] Gracias. Su informe de error se ha enviado.
       *[suggestion] Gracias. Su sugerencia se ha enviado.
    }
# @source 3e84d4f0fc92
# @by machine
files-feedback-close = Cerrar
# @source d66146680001
# @by machine
files-feedback-sent =
    { $kind ->
        [bug] Informe de error enviado
       *[suggestion] Sugerencia enviada
    }
# @source a90d8b4a05b8
# @by machine
files-feedback-not-sent =
    { $kind ->
        [bug]
            Su informe de error no se envió: { $reason ->
                [no-client] esta versión no puede enviar informes
               *[dropped] el servicio de informes lo rechazó
            }
       *[suggestion]
            Su sugerencia no se envió: { $reason ->
                [no-client] esta versión no puede enviar informes
               *[dropped] el servicio de informes lo rechazó
            }
    }
# @source 96883f70288e
# @by machine
files-feedback-game-failed = El informe de error no se envió: no se pudo escribir la partida: { $error }

## Layout files

# @source 41b8f53af467
# @by machine
files-layouts-read-failed = No se pudo leer la disposición: { $error }
# @source f15b591c5de8
# @by machine
files-layouts-too-large = Los archivos de disposición deben ocupar menos de 1 MB.
# @source 9f54d4de8b28
# @by machine
files-layouts-invalid = Archivo de disposición no válido: { $error }
# @source 49bdcc2152da
# @by machine
files-layouts-unsupported-version = Versión de disposición no admitida: { $version }
# @source f822185c32a1
# @by machine
files-layouts-write-failed = No se pudo escribir la disposición: { $error }
# @source e4afcf84d7b5
# @by machine
files-layouts-imported = Disposición «{ $name }» importada
# @source 7146880fb1dd
# @by machine
files-layouts-exported = Disposición exportada a { $path }
# @source 4271ceebc3e8
# @by machine
files-layouts-imported-name = Disposición importada
# @source b1dc51f50509
# @by machine
files-layouts-numbered-name = { $name } ({ $number })
# @source 69b5a5fa6a12
# @by machine
files-layouts-default-name = Disposición
# @source dd1fcf603dd1
# @by machine
files-layouts-filter = JSON de disposición
# @source 4e0fca992037
# @by machine
files-layouts-intro = Guarda disposiciones de paneles con sus opciones de visualización o intercambia diseños como archivos JSON.
# @source c22ad65615fe
# @by machine
files-layouts-name = Nombre
# @source 464982f5d0d3
# @by machine
files-layouts-save = Guardar diseño actual
# @source eac7c24619de
# @by machine
files-layouts-replace = Reemplazar diseño guardado
# @source fab85fef3683
# @by machine
files-layouts-import = Importar diseño…
# @source 3b9da1f72091
# @by machine
files-layouts-export-current = Exportar diseño actual…
# @source 3c24178f9b2a
# @by machine
files-layouts-none = Aún no hay diseños guardados.
# @source 4bc58a4b6e5d
# @by machine
files-layouts-use = Usar diseño
# @source 16e85d70be78
# @by machine
files-layouts-export = Exportar…
# @source e46cc2bdd1a6
# @by machine
files-layouts-delete = Eliminar
# @source d233f8719429
# @by machine
files-layouts-deleted = Diseño «{ $name }» eliminado

## Logs window

# @source 8e3b327640f9
# @by machine
files-logs-title = Registro
# @source 54dc969223e7
# @by machine
files-logs-intro = Lo que Tavro.AI ha anotado en esta sesión.
# @source 7951cc6fb08b
# @by machine
files-logs-clear = Vaciar
# @source 55f1a498b1ab
# @by machine
files-logs-copy = Copiar
# @source 674dea11f140
# @by machine
files-logs-empty = Nada todavía.
# @source c08094f7a2fd
# @by machine
files-game-copy-failed = No se pudo copiar la partida: { $error }
# @source c9cfe105f22f
# @by machine
files-no-file-dialog = No hay ningún diálogo de archivos disponible en este escritorio

## Notices of the App about the game, the engine and the settings

# @source cc29749cacc6
# @by machine
files-game-copied = Partida copiada al portapapeles ({ $bytes } bytes)
# @source 1227c88c7fef
# @by machine
files-drop-others = Solo se abrió { $name }; se abre una partida cada vez (otros archivos soltados: { $count })
# @source e732b7943e36
# @by machine
files-engine-failed = El motor no se inició: { $message }
# @source 8f5fdcaba04c
# @by machine
files-result-set = Resultado fijado en { $result }
# @source b08fd5fb08c3
# @by machine
files-settings-save-failed = No se pudieron guardar los ajustes: { $error }
# @source d2ed30a0e034
# @by machine
files-places-recent = Recientes
# @source 218965c7603c
# @by machine
files-mode-stopped =
    { $mode ->
        [deeper] «Analizar más a fondo»
        [equalize] «Igualar visitas»
        [sweep] «Analizar toda la partida»
       *[alternatives] «Buscar alternativas»
    } se detuvo: { $reason ->
        [refused] el motor rechazó la petición
        [done] no quedaba nada por buscar
       *[unanswered] el motor no pudo responder
    }.
# @source 9a4efaedc3bc
# @by machine
files-board-too-large = Este motor lee tableros de hasta { $limit }×{ $limit }; el tablero de { $width }×{ $height } de esta partida no se analiza.
# @source 2f4d3ee44625
# @by machine
files-engine-refused = El motor se negó a analizar una posición de esta partida: { $reason }
# @source 63e7a83a4d60
# @by machine
files-mode-settled =
    { $mode ->
        [deeper] «Analizar más a fondo»
       *[equalize] «Igualar visitas»
    } se detuvo: { $why ->
        [settled] el análisis se ha estabilizado
       *[limit] se alcanzó el límite de visitas
    }.
# @source e7a67d0bdeb9
# @by machine
files-visit-limit-raised = Todas las posiciones ya tenían el límite de visitas; se subió a { $visits } visitas
# @source f7c58a3d62c3
# @by machine
files-verifying =
    Verificando hallazgos: { $count } posiciones con { $visits } visitas{ $raised ->
        [yes] ; se subió el límite de visitas
       *[no] { "" }
    }
# @source 6341d59f5e76
# @by machine
files-recovery-title = ¿Restaurar la partida sin guardar?
# @source d3d00eb9b46c
# @by machine
files-layouts-title = Diseños
# @source f78c69012f8d
# @by machine
files-game-info-title = Información de la partida
# @source 339955b259d0
# @by machine
files-reanalyze-title = Volver a analizar la partida
# @source 03da9cde0bb4
# @by machine
files-url-title = Abrir desde URL
# @source 449ad9ba664a
# @by machine
files-new-title = Nueva partida
# @source 12a39b623eda
# @by machine
files-replace-title = ¿Reemplazar esta partida?
# @source 96755b3058c7
# @by machine
files-discard-title = ¿Descartar todo el análisis?
# @source 60db62b2c36a
# @by machine
files-standard-layout-title = ¿Reemplazar su diseño?
# @source b3d730b27f78
# @by machine
files-paste-link-unreadable = El enlace pegado { $link } no lleva a ninguna partida que se pueda abrir con { $command }
# @source ddb1c13ad1a2
# @by machine
files-network-differs = Este archivo se analizó con { $networks }, no con { $active }
# @source 6577774e15ec
# @by machine
files-recompute = Recalcular
# @source b73091e7f0cc
# @by machine
files-recovery-prompt = { $name } no se guardó la última vez que se cerró el programa. Se conservó una copia escrita hace { $ago }. ¿Restaurarla?
# @source 4338b303e87c
# @by machine
files-recovery-restore = Restaurar
# @source 93725e7fc84f
# @by machine
files-recovery-discard = Descartar
# @source 1d185885c69c
# @by machine
files-url-hint = Enlace a una partida (https://…)
# @source 961c8af0cb2d
# @by machine
files-url-open = Abrir
# @source 1bccb1e45f0b
# @by machine
files-url-downloading = Descargando…

## File browser: places sections and the save mode

# @source 7fe1f4b5554e
# @by machine
files-places-system = Sistema
# @source c99f99eeb74a
# @by machine
files-places-drives = Unidades
# @source cf7d09c81de1
# @by machine
files-browser-title-save = Guardar partida
# @source 015dcf0b4f36
# @by machine
files-browser-title-folder = Elegir carpeta
# @source d841f29edbf1
# @by machine
files-browser-save = Guardar
# @source 051e752e9401
# @by machine
files-browser-file-name = Nombre:
# @source 030b6f6b85be
# @by machine
files-browser-replace = «{ $name }» ya existe. Pulse Guardar otra vez para reemplazarlo.
# @source d85ff7c17b11
# @by machine
files-variation-failed = No se pudo añadir el resto de esta variante: { $reason }
# @source 2168dad88e64
# @by machine
files-quit-title = Cambios sin guardar
# @source 1218c60f64dd
# @by machine
files-quit-save = Guardar y salir
# @source 08bff69a1325
# @by machine
files-quit-discard = Salir sin guardar
# @source 886b517426ca
# @by machine
files-quit-cancel = Cancelar
# @source a934c7cbc9fe
# @by machine
files-quit-saving = Guardando la partida antes de salir…
# @source 7fcff6f431b8
# @by machine
files-replace-prompt =
    { $source ->
        [clipboard] ¿Reemplazar la partida abierta por la partida pegada (nodos: { $nodes }, jugadas: { $moves })?
        [server] ¿Reemplazar la partida abierta por { $black } contra { $white } de { $server } (nodos: { $nodes }, jugadas: { $moves })?
       *[path] ¿Reemplazar la partida abierta por { $name } (nodos: { $nodes }, jugadas: { $moves })?
    }
# @source 4ff985f53bd5
# @by machine
files-replace-new-prompt = ¿Reemplazar la partida abierta por una partida nueva?
# @source 8312cda18177
# @by machine
files-replace-recovery-prompt = ¿Reemplazar la partida abierta por la partida recuperada?
# @source 0dbc6de0ec6a
# @by machine
files-replace-pasted-warnings = El registro pegado se leyó con advertencias: { $warnings }
# @source b31398ec1cb5
# @by machine
files-replace-save = Guardar primero
# @source cc96944f9a6d
# @by machine
files-replace-replace = Reemplazar
# @source c003ff8dd5f1
# @by machine
files-replace-cancel = Cancelar
# @source fa21470850f9
# @by machine
files-replace-saving = Guardando la partida abierta…
# @source 13e71059225a
# @by machine
files-replace-canceled =
    { $verb ->
        [paste] Pegado cancelado; la partida no cambia
       *[open] Apertura cancelada; la partida no cambia
    }
# @source a955034cbc58
# @by machine
files-replace-new-canceled = Partida nueva cancelada; la partida no cambia
# @source 3bbb4877a1a4
# @by machine
files-replace-recovery-canceled = Recuperación cancelada; la partida sin guardar se ofrecerá de nuevo en el próximo inicio
# @source 25b486d2dc86
# @by machine
files-discard-text = Se descarta todo el análisis guardado de esta partida, también el de su archivo, y la partida se analiza de nuevo.
# @source 22a3e57be555
# @by machine
files-discard-discard = Descartar
# @source be09a59be570
# @by machine
files-discard-cancel = Conservar análisis
# @source 0a036be9d214
# @by machine
files-new-black = Negras
# @source fcd42050bfdf
# @by machine
files-new-white = Blancas
# @source cd4f04cd6d5e
# @by machine
files-new-rank-hint = Rango
# @source b0349fab545e
# @by machine
files-new-black-rank = Rango de Negras
# @source 6b8a878a81eb
# @by machine
files-new-white-rank = Rango de Blancas
# @source 7facd2af9395
# @by machine
files-new-game-name = Nombre de la partida
# @source 810b2068cac7
# @by machine
files-new-event = Evento
# @source 18f522cbd7de
# @by machine
files-new-date = Fecha
# @source ce7e9f624112
# @by machine
files-new-rules = Reglas
# @source 3fe63bbf5ca0
# @by machine
files-new-other = Otro…
# @source 6d3fd09c6003
# @by machine
files-new-rules-other-hint = Nombre de las reglas
# @source 5355c8351b33
# @by machine
files-new-rules-other-name = Nombre de las reglas
# @source 863373a0e230
# @by machine
files-new-rules-other-analyzed = Se analiza como { $rules }
# @source 895d34b060a5
# @by machine
files-new-size = Tamaño
# @source 6ed54f2ca34a
# @by machine
files-new-size-value = { $width } × { $height }
# @source 6c847ee3bb0f
# @by machine
files-new-size-width = Ancho
# @source 95193775c250
# @by machine
files-new-size-height = Alto
# @source 0116c5243e64
# @by machine
files-new-handicap = Hándicap
# @source 22cff07714b0
# @by machine
files-new-handicap-none = Ninguno
# @source 91248e888d9d
# @by machine
files-new-handicap-stones =
    { $stones ->
        [one] Una piedra
       *[other] { $stones } piedras
    }
# @source 75a19ba43653
# @by machine
files-new-placement = Colocación
# @source 58dacc9d389d
# @by machine
files-new-placement-fixed = Fija (puntos estrella)
# @source e966efd4484b
# @by machine
files-new-placement-free = Libre (las coloca Negras)
# @source 013ca3560e5f
# @by machine
files-new-handicap-unavailable = Este tablero no tiene puntos estrella para este hándicap
# @source 94e5b634a123
# @by machine
files-new-komi = Komi
# @source a811926c3417
# @by machine
files-new-main-time = Tiempo principal
# @source 3925710a42ec
# @by machine
files-new-main-time-unit = minutos
# @source 86c8af22dab2
# @by machine
files-new-overtime = Tiempo extra
# @source 7ba72238309f
# @by machine
files-new-overtime-hint = p. ej., 5x30 byo-yomi
# @source 471733fd6551
# @by machine
files-new-create = Crear
# @source c6fb00cd8bd4
# @by machine
files-new-cancel = Cancelar
# @source f1103ba01caa
# @by machine
files-game-info-black = Negras
# @source c72b554c67da
# @by machine
files-game-info-black-rank = Rango de Negras
# @source 22b2c83ab654
# @by machine
files-game-info-white = Blancas
# @source 77a197e92b11
# @by machine
files-game-info-white-rank = Rango de Blancas
# @source bf644d437279
# @by machine
files-game-info-result = Resultado
# @source 6a460c0a9941
# @by machine
files-game-info-date = Fecha
# @source 321d3a22799a
# @by machine
files-game-info-event = Evento
# @source c6f616e963e1
# @by machine
files-game-info-place = Lugar
# @source d2afe607554c
# @by machine
files-game-info-game-name = Nombre de la partida
# @source 2056c5b9899e
# @by machine
files-game-info-komi = Komi
# @source 691915b16bff
# @by machine
files-game-info-rules = Reglas
# @source 2f991295e133
# @by machine
files-game-info-note = Los cambios se escriben en la partida al pulsar Aplicar; Deshacer los revierte. El tamaño del tablero y el hándicap no se cambian aquí.
# @source daffb92d0c43
# @by machine
files-game-info-apply = Aplicar
    .tooltip = Escribir los cambios en la partida (un paso de Deshacer)
# @source c1b9a35c5c36
# @by machine
files-game-info-revert = Revertir
    .tooltip = Volver a mostrar los valores de la partida
# @source 7a3856ff9004
# @by machine
files-game-info-unchanged = Sin cambios
# @source a2eb74758171
# @by machine
files-game-info-updated = Información de la partida actualizada
# @source 6ce0b3410740
# @by machine
files-reanalyze-visits = Visitas por jugada
    .tooltip = La profundidad con la que el motor busca en cada posición, de 1 a 10.000.000
# @source ea118964bfbd
# @by machine
files-reanalyze-mistakes = Solo pérdidas
    .tooltip = Solo las jugadas que la revisión cuenta como pérdidas (una imprecisión o peor)
# @source b89ddf286bbe
# @by machine
files-reanalyze-range = Rango de jugadas
# @source 04a3e405794a
# @by machine
files-reanalyze-range-whole = Toda la partida, todas las variantes
# @source d7618c96e06f
# @by machine
files-reanalyze-range-to = a
# @source e544159bc9ad
# @by machine
files-reanalyze-note = Las posiciones se analizan después de las que está mirando, así la revisión sigue siendo usable. Esc lo detiene todo.
# @source 5e4a54f134b3
# @by machine
files-reanalyze-needs-engine = Reanalizar espera a que haya un motor en marcha.
# @source e1e9b8776258
# @by machine
files-reanalyze-start = Reanalizar
# @source ff9b7d8e5292
# @by machine
files-reanalyze-failed = No se pudo iniciar el nuevo análisis: { $error }
# @source aba2b4b04528
# @by machine
files-reanalyze-nothing = Nada coincidió: no se puso ninguna jugada en cola
# @source f02d245bed85
# @by machine
files-reanalyze-queued = Posiciones en cola para el nuevo análisis: { $count }, con { $visits } visitas cada una
# @source 8101106c26ce
# @by machine
files-standard-layout-text = El diseño { $name } sustituye los paneles tal como los ha colocado, y esta disposición no está guardada en ningún sitio. Guárdela como diseño para recuperarla más tarde desde { $restore }.
# @source 3fe62134e448
# @by machine
files-standard-layout-name = Nombre
# @source 93ba5deaa147
# @by machine
files-standard-layout-default-name = Mi diseño
# @source 81c061c56e49
# @by machine
files-standard-layout-save = Guardar y cambiar
# @source 65352dc14f2a
# @by machine
files-standard-layout-switch = Cambiar sin guardar
# @source c1462d219f89
# @by machine
files-standard-layout-cancel = Cancelar
# @source c5b5ba99027d
# @by machine
files-standard-layout-saved = Su diseño se ha guardado como «{ $name }»
# @source 2f66adb173bc
# @by machine
files-find-hint = Buscar jugadas y comentarios
# @source 193b598982cd
# @by machine
files-find-previous = Coincidencia anterior
# @source afa7449c91a0
# @by machine
files-find-next = Coincidencia siguiente
# @source 8bcee0e2baa1
# @by machine
files-find-close = Cerrar
# @source 7cfd4e372f6c
# @by machine
files-find-bar = Buscar en la partida
