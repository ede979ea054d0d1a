### Scenes: main
### The update strip's row about a new release of the program itself.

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
