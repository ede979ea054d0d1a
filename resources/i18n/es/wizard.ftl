### Scenes: main
### The update strip under the menu bar and the notices about the engine: engine, model and program updates,
### the answer to Check for Updates, and the notice shown when no engine could be started.

# @source 1c30e4ec74d2
# @by machine
wizard-update-check-failed = No se pudo buscar actualizaciones; Ayuda › Registro indica el motivo
# @source 29140d89764b
# @by machine
wizard-update-engine = KataGo { $version } build { $build } ({ $backend })
# @source 9e246652e501
# @by machine
wizard-update-model = modelo { $id }
# @source 4cc190815210
# @by machine
wizard-update-available = Hay una actualización disponible: { $items }.
# @source 40f3cd06be4c
# @by machine
wizard-update-faster-engine = Hay un motor más rápido para su { $device }: { $backend }, { $size }.
# @source 5249130151fc
# @by machine
wizard-update-and-restart = Actualizar y reiniciar
# @source c6df390d2280
# @by machine
wizard-app-update-available = Tavro.AI { $version } está disponible (esta es { $running }).
# @source 3991ed4b4d03
# @by machine
wizard-app-update-downloading =
    { $known ->
        [yes] Descargando Tavro.AI { $version }… { $percent } %
       *[no] Descargando Tavro.AI { $version }…
    }
# @source e1a6cbc81b27
# @by machine
wizard-app-update-staged = Tavro.AI { $version } está listo y se instala al cerrar Tavro.AI.
# @source 1c20c6f847ad
# @by machine
wizard-app-update-failed = La actualización a Tavro.AI { $version } falló: { $message }
# @source a7deba8428ff
# @by machine
wizard-no-engine-available = No hay ningún motor disponible ({ $reason }); se pueden revisar partidas sin análisis

## The engine status popover and the metered check

# @source b6f91b0b1678
# @by machine
wizard-up-to-date = Tavro.AI está actualizado
# @source c2a78f238e96
# @by machine
wizard-checking-metered = Comprobando si esta conexión es de uso medido…
# @source 068bde5c5bab
# @by machine
wizard-indicator-analyzed = Posiciones analizadas
# @source b4367a47105e
# @by machine
wizard-window-title = Motor y modelo
# @source b04db70f8dc6
# @by machine
wizard-first-run-title = Configurar el motor
