### Scenes: main, files-open, files-browser, servers, engine-install, layouts, updates
### The words for every error the program reports. Most are clauses in lower case: the window
### puts them after a colon in a line that already says what was being done.


## Files and background jobs

# @source 08e4320a210e
# @by machine
errors-io =
    { $kind ->
        [not-found] no existe ese archivo o carpeta
        [permission-denied] se denegó el permiso
        [read-only] el disco es de solo lectura
        [storage-full] el disco está lleno
       *[timed-out] tardó demasiado en responder
    }
# @source 908b89c27baf
# @by machine
errors-task-failed = algo salió mal dentro de Tavro.AI; en Ayuda › Registros están los detalles

## Reading records

# @source ba9d107c9b6e
# @by machine
errors-sgf-warning =
    { $kind ->
        [stray-token] se omitió texto fuera de cualquier partida (línea { $line })
        [missing-semicolon] una partida no empieza con el ';' que necesita; se leyó de todos modos (línea { $line })
        [nesting-too-deep] las variantes se anidan a más de { $limit } niveles; las más profundas se conservaron como una sola secuencia (línea { $line })
        [unexpected-end] el registro termina antes de que se cierren sus variantes; se cerraron ahí (línea { $line })
        [unexpected-token] se omitió texto que no forma parte de una jugada ni de una variante (línea { $line })
        [empty-variation-node] una variante se ramifica antes de su primera jugada; se insertó una jugada vacía (línea { $line })
        [empty-variation] se omitió una variante vacía (línea { $line })
        [no-value]
            { $named ->
                [yes] el campo { $field } ({ $key })
               *[no] el campo { $key }
            } no tiene valor y se omitió (línea { $line })
        [value-without-key] se omitió un valor que no pertenece a ningún campo (línea { $line })
        [extra-values]
            { $named ->
                [yes] el campo { $field } ({ $key })
               *[no] el campo { $key }
            } admite un solo valor; se conservaron los { $count } (línea { $line })
       *[not-of-type]
            { $named ->
                [yes] el campo { $field } ({ $key })
               *[no] el campo { $key }
            } contiene algo que no es { $type ->
                [flag] una marca
                [number] un número entero
                [real] un número
                [emphasis] 1 o 2
                [color] B o W
                [text] una línea de texto
                [text-block] texto
                [date] una fecha
                [result] un resultado
                [point] un punto
                [move] una jugada
                [stone] una piedra
                [point-text] un punto y una etiqueta
                [point-point] dos puntos
                [number-number] dos números
                [number-text] un número y un texto
                [text-text] dos textos
                [number-or-size] un número o un ancho y un alto
                [flag-or-number-text] nada, o un número y un texto
               *[other] el tipo de valor que admite
            }; se conservó tal como está (línea { $line })
    }
# @source c654048ba7d0
# @by machine
errors-import-warning =
    { $kind ->
       *[not-of-type]
            el campo { $key } contiene algo que no es { $type ->
                [flag] una marca
                [number] un número entero
                [real] un número
                [emphasis] 1 o 2
                [color] B o W
                [text] una línea de texto
                [text-block] texto
                [date] una fecha
                [result] un resultado
                [point] un punto
                [move] una jugada
                [stone] una piedra
                [point-text] un punto y una etiqueta
                [point-point] dos puntos
                [number-number] dos números
                [number-text] un número y un texto
                [text-text] dos textos
                [number-or-size] un número o un ancho y un alto
                [flag-or-number-text] nada, o un número y un texto
               *[other] el tipo de valor que admite
            } (línea { $line })
    }
# @source 57dd38398378
# @by machine
errors-sgf-error =
    { $kind ->
        [no-games] el texto no contiene ninguna partida
        [unterminated] un corchete abierto en la línea { $line } nunca se cierra
       *[unclosed] un corchete nunca se cierra
    }
# @source 8efa49f0c2ad
# @by machine
errors-import-malformed =
    { $kind ->
        [empty] el registro { $format } no tiene encabezado ni jugadas
        [too-few-lines] el registro { $format } tiene { $found } líneas de encabezado y necesita { $needed }
       *[no-game] el archivo no contiene ninguna partida
    }
# @source 46df5addbf64
# @by machine
errors-game =
    { $kind ->
        [not-go] es el registro de otro juego, no de go
       *[too-large] el tablero es mayor que { $max }×{ $max }
    }
# @source b1909f0d1217
# @by machine
errors-command =
    { $kind ->
        [no-such-node] Esa jugada ya no está en la partida
        [cannot-delete-root] El inicio de la partida no se puede borrar
        [illegal-move]
            { $reason ->
                [occupied] Jugada ilegal: el punto está ocupado
                [suicide] Jugada ilegal: el suicidio no está permitido
                [ko] Jugada ilegal: ko: no se puede recapturar de inmediato
                [superko] Jugada ilegal: la posición se repite (superko)
               *[off-board] Jugada ilegal: el punto está fuera del tablero
            }
        [invalid-shift] No se puede mover la variante a esa posición
       *[has-moves] El tamaño del tablero no puede cambiar cuando ya hay jugadas
    }

## The settings file

# @source 471a6cdaf0b4
# @by machine
errors-settings-unreadable = no se pudo leer { $path }: { $error }; se usa la configuración predeterminada en esta sesión y el archivo queda intacto, para que no se guarde nada encima
# @source 157af59d2dc0
# @by machine
errors-settings-damaged =
    { $path } { $problem ->
        [object] no es un objeto de configuración
        [parse] no se pudo analizar ({ $detail })
       *[settings] no es un documento de configuración ({ $detail })
    }{ $aside ->
        [kept] ; se ha guardado como { $kept } y se usa la configuración predeterminada
        [full] , y no se pudo apartar (ya existen { $max } copias anteriores); se usa la configuración predeterminada
       *[failed] , y no se pudo apartar ({ $error }); se usa la configuración predeterminada
    }
# @source 8b28b373f885
# @by machine
errors-settings-not-cleared = no se pudo borrar { $path }: { $error }
# @source de49e0d0ebc5
# @by machine
errors-settings-no-directory = no hay carpeta de configuración en este sistema; la configuración no se guardará

## Engine installs and downloads

# @source 8f11f2922d49
# @by machine
errors-install-io = { $message }
# @source e42c1a0b9d7c
# @by machine
errors-install-zip = no se pudo descomprimir el archivo: { $message }
# @source 1f13424bb0ac
# @by machine
errors-install-no-executable = la descarga no contiene ningún programa llamado { $name }
# @source f1b40b86abf8
# @by machine
errors-install-http = falló la conexión: { $message }
# @source bb6d893544bf
# @by machine
errors-install-unsafe-name = el nombre { $name } no es seguro para instalar
# @source 4145a543b5ad
# @by machine
errors-manifest-signature-encoding = la firma del manifiesto no es válida: { $message }
# @source 3cd982f030e6
# @by machine
errors-manifest-signature-mismatch = la firma del manifiesto no coincide
# @source ba634e0d0502
# @by machine
errors-manifest-json = no se pudo leer el manifiesto: { $message }
# @source 9613d5bac777
# @by machine
errors-manifest-version = esta copia de Tavro.AI no entiende la versión { $version } del manifiesto
# @source 9a789417720c
# @by machine
errors-manifest-url = el manifiesto indica una descarga que no es una dirección web: { $url }
# @source f3471090e42a
# @by machine
errors-download-http = falló la conexión: { $message }
# @source 62f3732562f6
# @by machine
errors-download-io = { $message }
# @source f4937095e07d
# @by machine
errors-download-checksum = la descarga estaba dañada y se ha borrado; inténtelo de nuevo
# @source 8a4106cdd90a
# @by machine
errors-download-canceled = se canceló la descarga

## Go servers

# @source 269355e91740
# @by machine
errors-server-not-found = no existe ese jugador
# @source dddc11a0822f
# @by machine
errors-server-needs-password = se necesita una contraseña
# @source 907dac6fb192
# @by machine
errors-server-bad-password = el servidor rechazó la contraseña
# @source 90e577a5d887
# @by machine
errors-server-hidden = este jugador oculta sus partidas
# @source d7a97b24945d
# @by machine
errors-server-http = el servidor respondió { $status }
# @source 0ab5aa3c7939
# @by machine
errors-server-network = no se pudo contactar con el servidor: { $message }
# @source 1377e9be8704
# @by machine
errors-server-malformed = no se pudo leer la respuesta del servidor: { $message }
# @source f62db07c61c3
# @by machine
errors-server-keychain = falló el almacén de contraseñas: { $message }

## Layouts

# @source 992e993a9a0a
# @by machine
errors-layout-json = Diseño no válido: { $detail }
# @source c4cbd9d957e3
# @by machine
errors-layout-unknown-split = Diseño no válido: no existe ninguna división llamada "{ $name }"
# @source 2e5fa6e64272
# @by machine
errors-layout-fraction = Diseño no válido: una división en { $value } no está entre sus dos lados
# @source 0875a2e6f90c
# @by machine
errors-layout-unknown-half = Diseño no válido: no existe ninguna mitad llamada "{ $name }"
# @source 502adf63cc82
# @by machine
errors-layout-fixed-size = Diseño no válido: un lado fijo de { $value } no es una longitud positiva
# @source ea22767865d3
# @by machine
errors-layout-not-a-node = Diseño no válido: una parte no es ni un área ni una división

## Updates of the program

# @source 9e2546d28bd5
# @by machine
errors-stage-no-place = esta instalación no tiene dónde preparar una actualización
# @source b231a3516754
# @by machine
errors-stage-io =
    { $doing ->
        [copying] no se pudo copiar la versión en su lugar: { $detail }
        [opening-download] no se pudo abrir el archivo descargado: { $detail }
        [reading-archive] no se pudo leer el archivo de la actualización: { $detail }
        [reading-entry] no se pudo leer un archivo dentro de la actualización: { $detail }
        [unpacking] no se pudo descomprimir la actualización: { $detail }
        [keeping-files] no se pudieron conservar sus propios archivos de la carpeta de instalación: { $detail }
        [executable] no se pudo hacer ejecutable el programa: { $detail }
        [staging-folder] no se pudo crear la carpeta de preparación: { $detail }
        [downloads-folder] no se pudo crear la carpeta de descargas: { $detail }
       *[unpacked-folder] no se pudo leer la actualización descomprimida: { $detail }
    }
# @source 0106cc309e84
# @by machine
errors-stage-no-binary = la actualización no contiene ningún programa Tavro.AI
# @source 9a537e882b90
# @by machine
errors-stage-ditto-not-started = macOS no pudo empezar a descomprimir la actualización: { $detail }
# @source 3dce74bfffdc
# @by machine
errors-stage-ditto-failed = macOS no pudo descomprimir la actualización
# @source 4022f97209a1
# @by machine
errors-stage-no-application = la actualización no contiene ninguna aplicación
# @source 8f23bbf636d7
# @by machine
errors-stage-task-failed = no se pudo preparar la actualización: { $detail }

## Service addresses

# @source 09889c177cc2
# @by machine
errors-settings-url-refused = se rechazó la dirección { $url } de { $key } ({ $reason }); se usa la dirección predeterminada
