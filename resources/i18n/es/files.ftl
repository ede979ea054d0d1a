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
