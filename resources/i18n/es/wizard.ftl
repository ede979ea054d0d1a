### Scenes: main, engine-status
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
# @source 76a3df94612b
# @by machine
wizard-indicator-name = Estado del motor
# @source 6ee678f5cb8e
# @by machine
wizard-indicator-ready = Motor listo
# @source ab4e1e46cd9f
# @by machine
wizard-indicator-starting = Iniciando el motor
# @source c049be1c7d52
# @by machine
wizard-indicator-loading-model = Cargando el modelo
# @source db078f37e070
# @by machine
wizard-indicator-tuning = Ajustando la GPU (primer inicio)
# @source ecd51964e86d
# @by machine
wizard-indicator-restarting = Reiniciando el motor
# @source 3ac2b021ad72
# @by machine
wizard-indicator-failed = El motor falló
# @source 6eb0c1ba8d56
# @by machine
wizard-indicator-absent = Sin motor
# @source 8c71af73db7a
# @by machine
wizard-indicator-downloading-engine = Descargando el motor
# @source db13770b7d06
# @by machine
wizard-indicator-downloading-engine-share = Descargando el motor { $percent }
# @source 51b707744863
# @by machine
wizard-indicator-downloading-model = Descargando el modelo
# @source 8c8d38e6cc71
# @by machine
wizard-indicator-downloading-model-share = Descargando el modelo { $percent }
# @source 7b01a41f511a
# @by machine
wizard-indicator-installing-engine = Instalando el motor
# @source 4c4dcb82913d
# @by machine
wizard-indicator-installing-model = Instalando el modelo
# @source 50a271fa1ead
# @by machine
wizard-indicator-testing = Probando el motor
# @source 7351ce883742
# @by machine
wizard-indicator-configure = Configurar motor y modelo…
# @source ad349af71068
# @by machine
wizard-banner-absent = No hay ningún motor de análisis configurado ({ $reason }). Las partidas se pueden revisar, pero no analizar.
# @source 37007b9211fb
# @by machine
wizard-banner-restarting = El motor se detuvo y se está reiniciando ({ $reason }).
# @source 7afff51e30c1
# @by machine
wizard-banner-failed = El motor se detuvo: { $message }
# @source b09dac49206b
# @by machine
wizard-banner-detail = Salida del motor
# @source 5ce93081f6a3
# @by machine
wizard-banner-retry = Reintentar
# @source 091487aac4a3
# @by machine
wizard-banner-use-cpu = Usar el motor de CPU
# @source 313692285815
# @by machine
wizard-banner-open-setup = Configurar un motor…
# @source 9161710b147d
# @by machine
wizard-engine-not-answering = no respondió nada durante mucho tiempo y se cerró
