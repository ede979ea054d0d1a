### Scenes: main, engine-stats
### The board and its labels, the notices of the board commands, and the Engine Stats panel.


## Coordinates

# @source 9fb172c08e89
# @by machine
board-vertex-kanji = { $column }-{ $row }
# @source 76a826b70bb7
# @by machine
board-notice-too-little-for-dead = Hay poco análisis para adivinar las piedras muertas; analiza primero esta posición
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
# @source 134d989c383c
# @by machine
board-progress-idle = Análisis inactivo
# @source d1302b1d2efd
# @by machine
board-progress-continuous = Análisis continuo
# @source 7b5e5d9ea018
# @by machine
board-progress-tasks = Análisis: { $done } de { $total } tareas completadas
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
