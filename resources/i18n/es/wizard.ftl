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
# @source f6ae66e38a29
# @by machine
wizard-no-engine-available = No hay motor disponible ({ $reason }); revisión sin análisis
# @source d8965389d787
# @by machine
wizard-command-needs-engine = { $command } necesita un motor y no hay ninguno configurado.
# @source f0daa860d978
# @by machine
wizard-path-no-program = No hay ningún programa en { $path }
# @source 04303402f85a
# @by machine
wizard-path-not-runnable = { $path } no es un programa que se pueda ejecutar
# @source 27468519745c
# @by machine
wizard-path-not-katago = { $path } no respondió como lo hace KataGo
# @source 67a1fd086365
# @by machine
wizard-path-no-model = No hay ningún archivo de modelo en { $path }
# @source f4615a726c48
# @by machine
wizard-path-model-not-file =
    { $kind ->
        [folder] { $path } es una carpeta, no un archivo de modelo
       *[other] { $path } no es un archivo normal, así que no se puede leer ningún modelo de él
    }
# @source 9c662f2d67dc
# @by machine
wizard-path-config-not-file =
    { $kind ->
        [folder] { $path } es una carpeta donde va el archivo de configuración de KataGo: muévala a otro lugar
       *[other] { $path } no es un archivo normal donde va el archivo de configuración de KataGo: muévalo a otro lugar
    }
# @source 57f5acab49da
# @by machine
wizard-path-bad-model = { $path } no se pudo leer como modelo ({ $reason })
# @source cce80827d7a8
# @by machine
wizard-reason-no-program = no se encontró KataGo
# @source ebfdb63be94c
# @by machine
wizard-reason-no-model = no se encontró ningún archivo de modelo
# @source d0a16d6178a0
# @by machine
wizard-reason-no-network = Se encontró KataGo, pero no se indicó ninguna red: añada una en la pestaña Modelo de Motor y modelo
# @source df27a6f684ba
# @by machine
wizard-banner-path = { $problem }. Elija otro en «Motor y modelo», o borre allí la ruta para que Tavro.AI busque uno.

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
# @source b99b1ec58dbb
# @by machine
wizard-indicator-not-answering = El motor no responde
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
# @source 4afd57e710b2
# @by machine
wizard-banner-failed = El motor falló: { $message }
# @source 877c680bf6df
# @by machine
wizard-banner-not-answering = El motor está en marcha, pero no ha respondido nada durante más tiempo del que duran sus búsquedas. Si sigue en silencio se reinicia solo; «Reiniciar el motor» lo hace ahora.
# @source fe6e9c71b1c4
# @by machine
wizard-banner-other-chosen = El motor en uso no es el elegido en «Motor y modelo».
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
# @source d551a8efe38a
# @by machine
wizard-engine-silent-restart = El motor no respondió durante mucho tiempo, así que se detuvo y se volvió a iniciar. Si vuelve a ocurrir, consulte la pestaña Registros de «Motor y modelo».
# @source 6bd5d6c97d03
# @by machine
wizard-tab-engine = Motor
# @source 0b3f98fd488d
# @by machine
wizard-tab-model = Modelo
# @source 66f4d7518bfe
# @by machine
wizard-tab-logs = Registros
# @source 7c512ea7bd4d
# @by machine
wizard-tab-advanced = Configuración avanzada de KataGo
# @source e2224b0e663c
# @by machine
wizard-status-absent = Aún sin configurar: elija un motor abajo.
# @source 70e3a502148f
# @by machine
wizard-status-starting = Iniciando…
# @source 6ac3a11c394c
# @by machine
wizard-status-running = En marcha
# @source f2e74101c78c
# @by machine
wizard-status-version = KataGo { $version }
# @source e0bd44b5c47b
# @by machine
wizard-status-own-katago = su propio KataGo
# @source 7aa82100e813
# @by machine
wizard-status-on-device = en { $device }
# @source 1e63c9eb7fd2
# @by machine
wizard-status-network = red { $network }
# @source 7d160ba5c1f6
# @by machine
wizard-status-failed = No se pudo iniciar: { $message }
# @source e87fac873d0c
# @by machine
wizard-see-log = Ver el registro
# @source a68fd9f7ce87
# @by machine
wizard-heading-which-engine = Qué motor usar
# @source 1e4aeb71e6a3
# @by machine
wizard-own-katago = Mi propio KataGo
# @source 2bc8ab5c2166
# @by machine
wizard-path-hint = Detectar automáticamente
# @source aa7a4bf95391
# @by machine
wizard-browse = Examinar…
# @source 1148c4ac2677
# @by machine
wizard-clear = Borrar
# @source 33b7c641070b
# @by machine
wizard-path-note = Una ruta escrita aquí se usa en cuanto sale del campo o pulsa Intro; el motor se inicia entonces con ella.
# @source d43201ecaa05
# @by machine
wizard-model-path = Archivo de modelo
# @source 3b871a5ef6d6
# @by machine
wizard-model-path-hint = Elegido automáticamente
# @source c73fa6f6515c
# @by machine
wizard-model-path-note = Una ruta escrita aquí se usa en cuanto sale del campo o pulsa Intro; el motor se inicia entonces con ella.
# @source 469811e5555d
# @by machine
wizard-restart-engine = Reiniciar el motor
# @source 290614fca346
# @by machine
wizard-use-now = Usar ahora
# @source 2a52c6b2fd25
# @by machine
wizard-heading-memory = Memoria
# @source 25a932ed672f
# @by machine
wizard-field-cache-memory = Memoria máxima usada
    .tooltip = KataGo guarda en esta memoria los resultados de su red neuronal, así una posición buscada de nuevo parte de lo ya encontrado. Más ayuda en revisiones largas y en el análisis continuo.
# @source 2a7487fb97d2
# @by machine
wizard-unit-gb = { " " }GB
# @source 5cfb4859bce5
# @by machine
wizard-memory-default = Predeterminado
# @source 7c9fb9279887
# @by machine
wizard-apply = Aplicar
    .tooltip = Usar estos ajustes ahora y reiniciar el motor donde un cambio lo requiera
# @source 52db6163854e
# @by machine
wizard-memory-replaced = El tamaño de caché fijado en la pestaña Configuración avanzada de KataGo (nnCacheSizePowerOfTwo) reemplaza este valor.
# @source 9fa9b88c5369
# @by machine
wizard-this-computer = Este equipo
# @source 7fc925920a61
# @by machine
wizard-field-cpu = CPU
# @source 3d194704472c
# @by machine
wizard-field-memory = Memoria
# @source d0e6e4952ad6
# @by machine
wizard-memory-total = { $total } GB
# @source 11b84242256b
# @by machine
wizard-device-integrated = integrada
# @source 567c529b2a91
# @by machine
wizard-device-memory = { $gb } GB
# @source 9cfcd32caa00
# @by machine
wizard-device-driver = controlador { $version }
# @source d021e4323b21
# @by machine
wizard-device-cuda = CUDA { $major }.{ $minor }
# @source 5325302796b8
# @by machine
wizard-device-blocked = esta cuenta no puede abrirla
# @source ddae41ab689b
# @by machine
wizard-avx2 = AVX2
# @source a5ee03955997
# @by machine
wizard-no-avx2 = sin AVX2
# @source 65bfd4040c72
# @by machine
wizard-detected-nvidia = GPU NVIDIA, cómputo { $major }.{ $minor }
# @source 400892f2f580
# @by machine
wizard-detected-amd = GPU AMD, { $targets }
# @source 873c4dd89130
# @by machine
wizard-detected-direct3d12 = GPU Direct3D 12
# @source f1f95dc2f6e5
# @by machine
wizard-detected-avx2 = CPU con AVX2
# @source 63303e9f2165
# @by machine
wizard-detected-no-gpu = ninguna GPU compatible
# @source a72ee9b792e3
# @by machine
wizard-detected-platform = { $os } { $arch }
# @source 3ee6aea4648a
# @by machine
wizard-backend-automatic = Automático
# @source 2167a3463068
# @by machine
wizard-backend-cuda = CUDA (GPU NVIDIA)
# @source 70ec27f60184
# @by machine
wizard-backend-rocm = ROCm (GPU AMD)
# @source 209d7fa95b03
# @by machine
wizard-backend-opencl = OpenCL (GPU)
# @source 429ae6ac6a15
# @by machine
wizard-backend-directml = DirectML (GPU de Windows)
# @source 16b27ac6da42
# @by machine
wizard-backend-metal = Metal (GPU de macOS)
# @source 6e1a167285b1
# @by machine
wizard-backend-eigen = Eigen (CPU)
# @source 97810b933c77
# @by machine
wizard-backend-eigen-avx2 = Eigen AVX2 (CPU)
# @source ff79376bde21
# @by machine
wizard-build-unknown = Compilación desconocida
# @source 60b2879a3742
# @by machine
wizard-column-name = Nombre
# @source 8438ced787b7
# @by machine
wizard-column-architecture = Arquitectura
# @source fd5d18d3fbff
# @by machine
wizard-column-elo = Elo
# @source d730d5d70a67
# @by machine
wizard-column-speed = ≈ Velocidad
# @source 9114f3fb6e1a
# @by machine
wizard-column-speed-hover = Estimado a partir de los bloques y canales del modelo, respecto al modelo recomendado: 2,0× busca el doble de rápido, 0,5× a la mitad de velocidad
# @source 9c57dc17b1cb
# @by machine
wizard-speed = { $speed }×
# @source 5d251abb142b
# @by machine
wizard-elo-with-margin = { $elo } ± { $margin }
# @source fe6c2aeffc90
# @by machine
wizard-needs-katago = Necesita KataGo { $min } o posterior
# @source 8646d6cd22d7
# @by machine
wizard-no-value = —
# @source b224a186158e
# @by machine
wizard-column-size = Tamaño
# @source 34385024da97
# @by machine
wizard-column-date = Fecha
# @source dda67ce3abaa
# @by machine
wizard-column-min-katago = KataGo mín.
# @source 4c1799f133d6
# @by machine
wizard-recommended = Recomendado
# @source dd4ae61ef1cc
# @by machine
wizard-model-added = añadido
# @source 6c921db9a672
# @by machine
wizard-model-in-use = En uso
# @source a2af4cd97453
# @by machine
wizard-filter-suggested-only = Mostrar solo modelos sugeridos, descargados y añadidos
# @source 43fa8d1c2c5d
# @by machine
wizard-no-models = No hay ningún modelo que mostrar.
# @source cfd5f5c6a07f
# @by machine
wizard-add-model = Añadir…
# @source e0aca3496efa
# @by machine
wizard-use-selected-model = Usar el modelo seleccionado
# @source 5fcc2349ac80
# @by machine
wizard-fetching-model-catalog = Obteniendo el catálogo de modelos…
# @source 8b578f2c6109
# @by machine
wizard-catalog-fetch-failed = No se pudo obtener el catálogo: { $message }
# @source cf23c09cc9fa
# @by machine
wizard-try-again = Reintentar
# @source 9ad6a0a55702
# @by machine
wizard-refused-busy = Ya hay una instalación en curso
# @source 89d6287a7f6b
# @by machine
wizard-refused-empty = No hay nada que instalar para este equipo
# @source a60feb514910
# @by machine
wizard-refused-license = La descarga requiere aceptar antes los términos de licencia del fabricante
# @source c6a74e59820b
# @by machine
wizard-refused-metered = La conexión es de uso medido y la descarga no se confirmó
# @source 0567d18e8243
# @by machine
wizard-refused-no-active-pair = La instalación necesita un motor y un modelo, y falta uno de ellos
# @source 93268d51aaeb
# @by machine
wizard-installer-start-failed = el instalador no pudo iniciarse: { $error }
# @source cf033f580256
# @by machine
wizard-no-pair-to-test = no hay ningún par de motor y modelo que probar
# @source 02ba96d7d845
# @by machine
wizard-command-failed = no se pudo preparar el comando del motor: { $error }
# @source 56e6f57f1cbc
# @by machine
wizard-verify-failed = el motor pasó la prueba pero no se pudo actualizar su registro: { $error }
# @source d30bea318ebe
# @by machine
wizard-lost-paths = se perdieron las rutas instaladas; empiece de nuevo
# @source 48e0df42576c
# @by machine
wizard-engine-name = KataGo { $version } ({ $backend })
# @source 49602f7f3b35
# @by machine
wizard-progress-of = { $received } de { $total } — { $rate }/s
# @source d1918444dce9
# @by machine
wizard-progress-unbounded = { $received } — { $rate }/s
# @source 39ee215a02ec
# @by machine
wizard-smoke-testing = Probando el motor…
# @source 549a4b166e52
# @by machine
wizard-smoke-testing-note = Una compilación para GPU puede ajustarse primero, lo que puede tardar unos minutos.
# @source 4d0b26a7fe4c
# @by machine
wizard-canceled = Se canceló la instalación. Se conserva lo descargado.
# @source f2a62900fde3
# @by machine
wizard-engine-not-ready-note = El análisis estará disponible cuando el motor esté listo.
# @source ca81439d0a65
# @by machine
wizard-bundle-setting-up = Configurando el motor…
# @source 491b0d27c90c
# @by machine
wizard-bundle-failed = No se pudo configurar el motor incluido con Tavro.AI: { $error }
# @source 5e734703c067
# @by machine
wizard-overlay-name = Instalación del motor
# @source dabe59b6eced
# @by machine
wizard-cancel = Cancelar
# @source 2146a3e92da3
# @by machine
wizard-resume = Reanudar
# @source b9a354b24f63
# @by machine
wizard-details = Detalles
# @source ab29db439f6f
# @by machine
wizard-dismiss = Descartar
# @source 44bfbbf041fc
# @by machine
wizard-model-downloaded = { $id } está descargado; selecciónelo y pulse Usar el modelo seleccionado para cambiar a él
# @source e3cf05a5aa7c
# @by machine
wizard-field-engine = Motor
# @source 33510f2a4839
# @by machine
wizard-field-chosen-for = Elegido para
# @source 0ee9c18c16a0
# @by machine
wizard-field-model = Modelo
# @source a20d0a944b69
# @by machine
wizard-field-size = Tamaño
# @source 33bad657a489
# @by machine
wizard-checking-newer = Buscando novedades en el catálogo…
# @source 9a93e8665cc1
# @by machine
wizard-catalog-refresh-failed = No se pudo actualizar el catálogo: { $message }
# @source 9891b93bb2ca
# @by machine
wizard-install-underway-note = Hay una instalación en curso; su progreso está en la esquina de la ventana.
# @source 3f3683ac4f76
# @by machine
wizard-download = Descargar
# @source 10ce9b8cee76
# @by machine
wizard-download-sized = Descargar { $size }
# @source 539bdf10f921
# @by machine
wizard-choose = Elegir…
# @source 99b0e07834d0
# @by machine
wizard-use-own-katago = Usar mi propio KataGo…
# @source 81fbac909966
# @by machine
wizard-no-catalogue = Esta versión de Tavro.AI no descarga ningún motor: no tiene catálogo de compilaciones de KataGo ni de redes. Use un KataGo propio.
# @source a5041db6230f
# @by machine
wizard-own-katago-sources = KataGo y sus redes se publican en estos sitios. Elija el programa KataGo en la pestaña Motor y luego añada un archivo de red en la pestaña Modelo.
# @source 5a810aa81da6
# @by machine
wizard-no-catalogue-engine-tab = Esta versión de Tavro.AI no descarga ningún motor. Elija abajo un KataGo propio; KataGo se publica en este sitio:
# @source fdd10c3d12b2
# @by machine
wizard-no-catalogue-model-tab = Esta versión de Tavro.AI no descarga ninguna red. Añada un archivo de red propio con Añadir…; las redes de KataGo se publican en este sitio:
# @source 4223c2072412
# @by machine
wizard-not-now = Ahora no
# @source 357c15d3ad50
# @by machine
wizard-metered-warning = Esta conexión es de uso medido. Se descargarán { $size }.
# @source 5bc938a4c21b
# @by machine
wizard-metered-question =
    { $resumable ->
        [yes] Esta conexión es de uso medido. ¿Reanudar la descarga?
       *[no] Esta conexión es de uso medido. ¿Descargar de nuevo?
    }
# @source 3ea2da0076a5
# @by machine
wizard-retry-sized =
    { $resumable ->
        [yes] Reanudar, hasta { $size }
       *[no] Descargar de nuevo, hasta { $size }
    }
# @source 0ab35a49f728
# @by machine
wizard-fetching-engine-catalog = Obteniendo el catálogo de motores…
# @source d309c301ec70
# @by machine
wizard-no-plan = El catálogo no incluye ninguna compilación del motor o ningún modelo para este equipo ({ $os } { $arch })
# @source a53e94c78178
# @by machine
wizard-components-intro = Esta compilación necesita estas bibliotecas, que Tavro.AI descarga de su editor:
# @source 793291bbe2b7
# @by machine
wizard-components-licenses-intro = Se distribuyen bajo los términos de su editor:
# @source 8a61bced8cbb
# @by machine
wizard-accept-licenses = Acepto estos términos de licencia
# @source 1f0989a88d46
# @by machine
wizard-downloading =
    { $kind ->
        [model]
            { $named ->
                [yes] Descargando el modelo: { $name }
               *[no] Descargando el modelo
            }
       *[engine]
            { $named ->
                [yes] Descargando el motor: { $name }
               *[no] Descargando el motor
            }
    }
# @source 97356998b184
# @by machine
wizard-installing =
    { $kind ->
        [model]
            { $named ->
                [yes] Instalando el modelo: { $name }
               *[no] Instalando el modelo
            }
       *[engine]
            { $named ->
                [yes] Instalando el motor: { $name }
               *[no] Instalando el motor
            }
    }
# @source 1f3033a0d012
# @by machine
wizard-step-failed =
    { $stage ->
        [download] Falló el paso de descarga: { $message }
        [install] Falló el paso de instalación: { $message }
       *[smoke-test] Falló el paso de prueba: { $message }
    }
# @source ac900239c449
# @by machine
wizard-ready =
    { $has ->
        [model] Modelo listo
        [both] Motor y modelo listos
       *[engine] Motor listo
    }
# @source f8583ac6d9a2
# @by machine
wizard-install-done =
    { $has ->
        [model] Se usa el nuevo modelo
        [both] Se usan el nuevo motor y el nuevo modelo
       *[engine] Se usa el nuevo motor
    }
# @source c1ad6e832fd4
# @by machine
wizard-first-run-intro =
    { $has ->
        [model] Tavro.AI revisa partidas con KataGo. Esto descarga un modelo y lo prueba con su KataGo antes de usarlo.
        [both] Tavro.AI revisa partidas con KataGo. Esto descarga una compilación de KataGo y un modelo para este equipo, y los prueba antes de usarlos.
       *[engine] Tavro.AI revisa partidas con KataGo. Esto descarga una compilación de KataGo para este equipo y la prueba con su modelo antes de usarla.
    }
# @source 2a0b8f7f5939
# @by machine
wizard-component-row =
    • { $name } ({ $cached ->
        [yes] ya descargada
       *[no] { $size }
    })
# @source 4d38805a6946
# @by machine
wizard-check-updates = Buscar actualizaciones automáticamente
    .tooltip = Una vez al día, busca una versión nueva de Tavro.AI, de KataGo y del modelo. No se instala nada hasta que lo elijas.
# @source 872527ddb98d
# @by machine
wizard-field-channel = Canal
# @source c2d15c5c70be
# @by machine
wizard-channel-stable = Estable
# @source b3e534210302
# @by machine
wizard-channel-beta = Beta
# @source 40fd5feb8492
# @by machine
wizard-channel-hover-app = Beta recibe las versiones nuevas de Tavro.AI y de KataGo antes que Estable, y están menos probadas.
# @source d93b08f63015
# @by machine
wizard-channel-empty = El canal { $channel } aún no tiene compilaciones para este ordenador.
# @source 5082dd6d04c2
# @by machine
wizard-recommended-for = Recomendado para tu { $device }
# @source 1555080d949f
# @by machine
wizard-for-device = Para tu { $device }
# @source faa46eb46f8d
# @by machine
wizard-recommended-cpu = Recomendado para el procesador de este ordenador
# @source b362b426bf27
# @by machine
wizard-for-cpu = Para el procesador de este ordenador
# @source 3c3d21c4fc49
# @by machine
wizard-recommended-here = Recomendado para este ordenador
# @source d4c87c302089
# @by machine
wizard-backend-desc-cuda = La más rápida en GPU NVIDIA.
# @source 5a0acce11271
# @by machine
wizard-backend-desc-tensorrt = La más rápida en GPU NVIDIA recientes. Lenta la primera vez que arranca.
# @source ace2ee1245b3
# @by machine
wizard-backend-desc-rocm = La más rápida en GPU AMD compatibles.
# @source 103c81bcbff5
# @by machine
wizard-backend-desc-opencl = Funciona en la mayoría de las GPU. Se ajusta la primera vez que arranca.
# @source d55d33cea8ee
# @by machine
wizard-backend-desc-directml = Funciona en la mayoría de las GPU con Windows.
# @source d06f433aade5
# @by machine
wizard-backend-desc-metal = Usa la GPU de un Mac.
# @source 2e7eff4656f7
# @by machine
wizard-backend-desc-cpu = No necesita GPU. Mucho más lenta.
# @source 23c9cb81521a
# @by machine
wizard-build-label = KataGo { $version } compilación { $build }
# @source acabcd5193b6
# @by machine
wizard-downloaded = Descargado
# @source 510d784b6f1e
# @by machine
wizard-in-use = En uso
# @source 691895bbc597
# @by machine
wizard-remove = Quitar
# @source cd14b6a4fa6e
# @by machine
wizard-wont-run-here =
    { $count ->
        [one] { $count } compilación que no funciona aquí
       *[other] { $count } compilaciones que no funcionan aquí
    }
# @source bb3328661b01
# @by machine
wizard-needs = Necesita { $requirements }
# @source 5a4d9695a131
# @by machine
wizard-requirement-avx2 = una CPU con AVX2
# @source 32221ea92a7f
# @by machine
wizard-requirement-nvidia = una GPU NVIDIA con capacidad de cómputo { $capability } o superior, con el controlador { $driver } o posterior
# @source 7b674e1ebd64
# @by machine
wizard-requirement-amd-gpu =
    { $count ->
        [one] una GPU AMD del tipo { $targets }
       *[other] una GPU AMD de uno de estos tipos: { $targets }
    }
# @source 0f47eaedcece
# @by machine
wizard-requirement-direct3d12 = una GPU con Direct3D 12
# @source 65b1bd6331f6
# @by machine
wizard-requirement-os-version = macOS { $version } o posterior
# @source 0e12f806a24a
# @by machine
wizard-requirement-unknown = algo que esta versión de Tavro.AI no puede comprobar
# @source 8f2393cbbda0
# @by machine
wizard-model-busy = Hay otra instalación en curso.
# @source 3a7df1013212
# @by machine
wizard-model-needs-engine = Configura primero un motor en la pestaña Motor.
# @source 43672105d695
# @by machine
wizard-confirm-model-download = ¿Descargar { $id }?
# @source 25e91725fa16
# @by machine
wizard-remove-in-use = El modelo { $id } está en uso, así que no se ha quitado; usa antes otro modelo
# @source acec79794238
# @by machine
wizard-remove-failed = No se pudo quitar el modelo { $id }: { $error }
# @source 29e56a71389c
# @by machine
wizard-remove-engine-in-use = La compilación { $id } está en uso, así que no se ha quitado; usa antes otra compilación
# @source 86e24d834be0
# @by machine
wizard-remove-engine-failed = No se pudo quitar la compilación { $id }: { $error }
# @source 1cd5da031145
# @by machine
wizard-plan-size =
    { $has_model ->
        [yes] { $engine } + modelo { $model }
       *[no] { $engine }
    }

## The update strip's buttons

# @source 7bf8c2563a69
# @by machine
wizard-install-ellipsis = Instalar…
# @source a31dd45b4d2b
# @by machine
wizard-ignore-build = Ignorar esta compilación
# @source 48901634fc5c
# @by machine
wizard-ignore-version = Ignorar esta versión
# @source 771a73777369
# @by machine
wizard-restart-now = Reiniciar ahora
# @source 41861b986ffe
# @by machine
wizard-download-button = Descargar

## The Engine & Model window: the Logs tab

# @source 82a34426971e
# @by machine
wizard-stream-stdout = stdout
# @source ca6cc89e9fb0
# @by machine
wizard-stream-stderr = stderr
# @source 9240365ee084
# @by machine
wizard-stream-note = nota
# @source 3104d7515c27
# @by machine
wizard-search = Buscar
# @source 46ddde6e755e
# @by machine
wizard-copy-all = Copiar todo
# @source 6eff5fe6f2d9
# @by machine
wizard-open-log-folder = Abrir carpeta de registros
# @source 1bff99f891d1
# @by machine
wizard-times-utc = Las horas están en UTC.
# @source 635b456b7eda
# @by machine
wizard-no-log-lines = No hay nada que mostrar.

## The blocked-build notice (This computer, First Run)

# @source 43f4f75b7ac1
# @by machine
wizard-blocked-headline =
    { $count ->
        [one] Una versión más rápida, KataGo { $engine_version } ({ $engine_backend }), puede funcionar en su GPU AMD ({ $gpus }), pero esta cuenta no puede usarla.
       *[other] Una versión más rápida, KataGo { $engine_version } ({ $engine_backend }), puede funcionar en sus GPU AMD ({ $gpus }), pero esta cuenta no puede usarlas.
    }
# @source edd596f34703
# @by machine
wizard-blocked-one-reason =
    { $paths } ({ $kind ->
        [permission-denied] permiso denegado
        [permission-denied-group] permiso denegado; grupo { $group }
        [error-group] { $error }; grupo { $group }
       *[error] { $error }
    })
# @source f6ac46c91419
# @by machine
wizard-blocked-device-reason =
    { $path } ({ $kind ->
        [permission-denied] permiso denegado
        [permission-denied-group] permiso denegado; grupo { $group }
        [error-group] { $error }; grupo { $group }
       *[error] { $error }
    })
# @source b3ffa2b7c8de
# @by machine
wizard-blocked-cause = ROCm necesita abrir { $refused }, así que se ofrece KataGo { $offered_version } ({ $offered_backend }) en su lugar.
# @source 50ead23d5adc
# @by machine
wizard-blocked-fix-intro =
    { $count ->
        [one] Para usarla, añada su cuenta al grupo { $groups }:
       *[other] Para usarla, añada su cuenta a los grupos { $groups }:
    }
# @source fa42a0002e52
# @by machine
wizard-blocked-fix-command = sudo usermod -aG { $groups } $USER
# @source 7cf197a8f152
# @by machine
wizard-blocked-fix-after = Después cierre la sesión y vuelva a iniciarla, ya que un cambio de grupo solo llega a las sesiones nuevas, y abra Tavro.AI de nuevo. Mientras tanto, la versión anterior funciona.
# @source 21c81eb34473
# @by machine
wizard-blocked-relogin = Su cuenta ya está en { $groups }, pero esta sesión comenzó antes de unirse. Cierre la sesión, vuelva a iniciarla y abra Tavro.AI de nuevo.
# @source 0ebedf3dcba7
# @by machine
wizard-blocked-after-fallback = Mientras tanto, la versión anterior funciona.
# @source 714c3c6c0087
# @by machine
wizard-check-again = Comprobar de nuevo
# @source aa15e37e0512
# @by machine
wizard-check-again-note = Comprobar de nuevo detecta un arreglo que se aplica al instante, como permisos de dispositivo cambiados; un grupo nuevo requiere iniciar sesión de nuevo.
