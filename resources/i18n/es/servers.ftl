### Scenes: open-from-server
### The Open from Server window.

# @source 4074fb5e59c9
# @by machine
servers-title = Abrir desde un servidor
# @source b2146ed852e3
# @by machine
servers-add-source = + Añadir
# @source c317b16c6ca4
# @by machine
servers-empty = Añade un jugador para ver sus partidas.
# @source a180873300e0
# @by machine
servers-refresh = Actualizar
# @source 9592d3a60bf7
# @by machine
servers-remove = Quitar
# @source b97ecbb11665
# @by machine
servers-source-new = { $count } nuevas
# @source 22bbc88bbc13
# @by machine
servers-cache-write-failed = no se pudo escribir la caché: { $error }
# @source 0c0e1942104f
# @by machine
servers-opening = Abriendo { $black } contra { $white }…
# @source f7d386f91f6c
# @by machine
servers-loading = Cargando partidas…
# @source c3d97113981c
# @by machine
servers-loading-older = Cargando partidas anteriores…
# @source f1c1b4093cdd
# @by machine
servers-complete = Esas son todas las partidas del servidor.
# @source 0191e021717d
# @by machine
servers-retry = Reintentar
# @source 7fb1bfc147a9
# @by machine
servers-account = Cuenta de { $server }
# @source b25201afb438
# @by machine
servers-password = Contraseña
# @source 0ec513bd8c26
# @by machine
servers-sign-in = Iniciar sesión
# @source d7a0c85c1354
# @by machine
servers-open = Abrir
# @source a886ff0aa9b8
# @by machine
servers-close = Cerrar
# @source e6245977ab2a
# @by machine
servers-open-failed = No se pudo abrir la partida
# @source b62aa9c7b4c3
# @by machine
servers-column-date = Fecha
# @source c1ac7b77506c
# @by machine
servers-column-black = Negras
# @source 53d21a2bcd59
# @by machine
servers-column-white = Blancas
# @source f65e5a9f9c89
# @by machine
servers-column-result = Resultado
# @source f00b007a5193
# @by machine
servers-column-size = Tamaño
# @source cc9ad46e457b
# @by machine
servers-column-handicap = H
# @source d03ded2c5d18
# @by machine
servers-column-komi = Komi
# @source 8d42375ce05d
# @by machine
servers-side-ranked = { $name } ({ $rank })
# @source 881129a07943
# @by machine
servers-row-label =
    { $date } { $black } contra { $white } { $result }{ $new ->
        [yes] , nueva
       *[no] { "" }
    }
# @source 1c16dba373bf
# @by machine
servers-server = Servidor
# @source 263c0836fe24
# @by machine
servers-query-search = Nombre de usuario
# @source 3ea99dee185f
# @by machine
servers-query-exact = Nombre de usuario (exacto)
# @source a238dd805d3b
# @by machine
servers-query-id = ID de usuario
# @source ea12e6e5e25c
# @by machine
servers-look-up = Buscar
# @source f2cf63f299ea
# @by machine
servers-hit-ranked = { $name } ({ $rank })
# @source dce9e330887f
# @by machine
servers-already-added = Ya está en tu lista
# @source 4f603ec5510d
# @by machine
servers-add = Añadir
# @source 0f54770018e7
# @by machine
servers-cancel = Cancelar
