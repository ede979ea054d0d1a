### Scenes: main
### The update strip's row about a new release of the program itself.

# @source c6df390d2280
# @by machine
wizard-app-update-available = Tavro.AI { $version } ist verfügbar (dies ist { $running }).
# @source 3991ed4b4d03
# @by machine
wizard-app-update-downloading =
    { $known ->
        [yes] Tavro.AI { $version } wird heruntergeladen… { $percent } %
       *[no] Tavro.AI { $version } wird heruntergeladen…
    }
# @source e1a6cbc81b27
# @by machine
wizard-app-update-staged = Tavro.AI { $version } ist bereit und wird beim Beenden von Tavro.AI installiert.
# @source 1c20c6f847ad
# @by machine
wizard-app-update-failed = Das Update auf Tavro.AI { $version } ist fehlgeschlagen: { $message }
