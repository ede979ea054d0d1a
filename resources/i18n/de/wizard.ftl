### Scenes: main, engine-status
### The update strip under the menu bar and the notices about the engine: engine, model and program updates,
### the answer to Check for Updates, and the notice shown when no engine could be started.

# @source 1c30e4ec74d2
# @by machine
wizard-update-check-failed = Nach Updates konnte nicht gesucht werden; Hilfe › Protokoll nennt den Grund
# @source 29140d89764b
# @by machine
wizard-update-engine = KataGo { $version } build { $build } ({ $backend })
# @source 9e246652e501
# @by machine
wizard-update-model = Modell { $id }
# @source 4cc190815210
# @by machine
wizard-update-available = Ein Update ist verfügbar: { $items }.
# @source 40f3cd06be4c
# @by machine
wizard-update-faster-engine = Für Ihre { $device } gibt es eine schnellere Engine: { $backend }, { $size }.
# @source 5249130151fc
# @by machine
wizard-update-and-restart = Aktualisieren und neu starten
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
# @source f6ae66e38a29
# @by machine
wizard-no-engine-available = Keine Engine verfügbar ({ $reason }); Ansicht ohne Analyse
# @source d8965389d787
# @by machine
wizard-command-needs-engine = { $command } braucht eine Engine, und es ist keine eingerichtet.
# @source f0daa860d978
# @by machine
wizard-path-no-program = Unter { $path } gibt es kein Programm
# @source 04303402f85a
# @by machine
wizard-path-not-runnable = { $path } ist kein ausführbares Programm
# @source 27468519745c
# @by machine
wizard-path-not-katago = { $path } hat nicht so geantwortet, wie KataGo antwortet
# @source 67a1fd086365
# @by machine
wizard-path-no-model = Unter { $path } gibt es keine Modelldatei
# @source f4615a726c48
# @by machine
wizard-path-model-not-file =
    { $kind ->
        [folder] { $path } ist ein Ordner, keine Modelldatei
       *[other] { $path } ist keine gewöhnliche Datei, daher kann kein Modell daraus gelesen werden
    }
# @source 9c662f2d67dc
# @by machine
wizard-path-config-not-file =
    { $kind ->
        [folder] { $path } ist ein Ordner, wo die Konfigurationsdatei von KataGo hingehört: verschieben Sie ihn
       *[other] { $path } ist keine gewöhnliche Datei, wo die Konfigurationsdatei von KataGo hingehört: verschieben Sie sie
    }
# @source 57f5acab49da
# @by machine
wizard-path-bad-model = { $path } konnte nicht als Modell gelesen werden ({ $reason })
# @source cce80827d7a8
# @by machine
wizard-reason-no-program = kein KataGo gefunden
# @source ebfdb63be94c
# @by machine
wizard-reason-no-model = keine Modelldatei gefunden
# @source d0a16d6178a0
# @by machine
wizard-reason-no-network = KataGo wurde gefunden, aber kein Netz angegeben: Fügen Sie eines auf dem Reiter Modell von Engine und Modell hinzu
# @source df27a6f684ba
# @by machine
wizard-banner-path = { $problem }. Wählen Sie unter „Engine und Modell“ ein anderes oder leeren Sie dort den Pfad, damit Tavro.AI selbst eines sucht.

## The engine status popover and the metered check

# @source b6f91b0b1678
# @by machine
wizard-up-to-date = Tavro.AI ist auf dem neuesten Stand
# @source c2a78f238e96
# @by machine
wizard-checking-metered = Es wird geprüft, ob diese Verbindung getaktet ist …
# @source 068bde5c5bab
# @by machine
wizard-indicator-analyzed = Analysierte Stellungen
# @source b4367a47105e
# @by machine
wizard-window-title = Engine und Modell
# @source b04db70f8dc6
# @by machine
wizard-first-run-title = Engine einrichten
# @source 76a3df94612b
# @by machine
wizard-indicator-name = Engine-Status
# @source 6ee678f5cb8e
# @by machine
wizard-indicator-ready = Engine bereit
# @source ab4e1e46cd9f
# @by machine
wizard-indicator-starting = Engine wird gestartet
# @source c049be1c7d52
# @by machine
wizard-indicator-loading-model = Modell wird geladen
# @source db078f37e070
# @by machine
wizard-indicator-tuning = GPU wird abgestimmt (erster Start)
# @source ecd51964e86d
# @by machine
wizard-indicator-restarting = Engine wird neu gestartet
# @source 3ac2b021ad72
# @by machine
wizard-indicator-failed = Engine ausgefallen
# @source b99b1ec58dbb
# @by machine
wizard-indicator-not-answering = Engine antwortet nicht
# @source 6eb0c1ba8d56
# @by machine
wizard-indicator-absent = Keine Engine
# @source 8c71af73db7a
# @by machine
wizard-indicator-downloading-engine = Engine wird heruntergeladen
# @source db13770b7d06
# @by machine
wizard-indicator-downloading-engine-share = Engine wird heruntergeladen { $percent }
# @source 51b707744863
# @by machine
wizard-indicator-downloading-model = Modell wird heruntergeladen
# @source 8c8d38e6cc71
# @by machine
wizard-indicator-downloading-model-share = Modell wird heruntergeladen { $percent }
# @source 7b01a41f511a
# @by machine
wizard-indicator-installing-engine = Engine wird installiert
# @source 4c4dcb82913d
# @by machine
wizard-indicator-installing-model = Modell wird installiert
# @source 50a271fa1ead
# @by machine
wizard-indicator-testing = Engine wird getestet
# @source 7351ce883742
# @by machine
wizard-indicator-configure = Engine und Modell einrichten…
# @source ad349af71068
# @by machine
wizard-banner-absent = Es ist keine Analyse-Engine eingerichtet ({ $reason }). Partien können angesehen, aber nicht analysiert werden.
# @source 37007b9211fb
# @by machine
wizard-banner-restarting = Die Engine wurde beendet und wird neu gestartet ({ $reason }).
# @source 4afd57e710b2
# @by machine
wizard-banner-failed = Die Engine ist ausgefallen: { $message }
# @source 877c680bf6df
# @by machine
wizard-banner-not-answering = Die Engine läuft, hat aber länger nichts geantwortet, als ihre Suchen dauern. Bleibt sie still, wird sie von selbst neu gestartet; „Engine neu starten“ tut es sofort.
# @source fe6e9c71b1c4
# @by machine
wizard-banner-other-chosen = Die laufende Engine ist nicht die unter „Engine und Modell“ gewählte.
# @source b09dac49206b
# @by machine
wizard-banner-detail = Ausgabe der Engine
# @source 5ce93081f6a3
# @by machine
wizard-banner-retry = Erneut versuchen
# @source 091487aac4a3
# @by machine
wizard-banner-use-cpu = CPU-Backend verwenden
# @source 313692285815
# @by machine
wizard-banner-open-setup = Engine einrichten…
# @source 9161710b147d
# @by machine
wizard-engine-not-answering = sie hat lange nichts geantwortet und wurde beendet
# @source d551a8efe38a
# @by machine
wizard-engine-silent-restart = Die Engine hat lange nichts geantwortet und wurde deshalb beendet und neu gestartet. Passiert das wieder, sehen Sie im Tab „Protokolle“ von „Engine und Modell“ nach.
# @source 6bd5d6c97d03
# @by machine
wizard-tab-engine = Engine
# @source 0b3f98fd488d
# @by machine
wizard-tab-model = Modell
# @source 66f4d7518bfe
# @by machine
wizard-tab-logs = Protokolle
# @source 7c512ea7bd4d
# @by machine
wizard-tab-advanced = Erweiterte KataGo-Konfiguration
# @source e2224b0e663c
# @by machine
wizard-status-absent = Noch nicht eingerichtet: Wählen Sie unten eine Engine.
# @source 70e3a502148f
# @by machine
wizard-status-starting = Wird gestartet…
# @source 6ac3a11c394c
# @by machine
wizard-status-running = Läuft
# @source f2e74101c78c
# @by machine
wizard-status-version = KataGo { $version }
# @source e0bd44b5c47b
# @by machine
wizard-status-own-katago = Ihr eigenes KataGo
# @source 7aa82100e813
# @by machine
wizard-status-on-device = auf { $device }
# @source 1e63c9eb7fd2
# @by machine
wizard-status-network = Netz { $network }
# @source 7d160ba5c1f6
# @by machine
wizard-status-failed = Start fehlgeschlagen: { $message }
# @source e87fac873d0c
# @by machine
wizard-see-log = Protokoll ansehen
# @source a68fd9f7ce87
# @by machine
wizard-heading-which-engine = Welche Engine verwendet wird
# @source 1e4aeb71e6a3
# @by machine
wizard-own-katago = Mein eigenes KataGo
# @source 2bc8ab5c2166
# @by machine
wizard-path-hint = Automatisch finden
# @source aa7a4bf95391
# @by machine
wizard-browse = Durchsuchen…
# @source 1148c4ac2677
# @by machine
wizard-clear = Leeren
# @source 33b7c641070b
# @by machine
wizard-path-note = Ein hier eingegebener Pfad gilt, sobald Sie das Feld verlassen oder die Eingabetaste drücken; die Engine startet dann damit.
# @source d43201ecaa05
# @by machine
wizard-model-path = Modelldatei
# @source 3b871a5ef6d6
# @by machine
wizard-model-path-hint = Automatisch gewählt
# @source c73fa6f6515c
# @by machine
wizard-model-path-note = Ein hier eingegebener Pfad gilt, sobald Sie das Feld verlassen oder die Eingabetaste drücken; die Engine startet dann damit.
# @source 469811e5555d
# @by machine
wizard-restart-engine = Engine neu starten
# @source 290614fca346
# @by machine
wizard-use-now = Jetzt verwenden
# @source 2a52c6b2fd25
# @by machine
wizard-heading-memory = Speicher
# @source 25a932ed672f
# @by machine
wizard-field-cache-memory = Höchstens genutzter Speicher
    .tooltip = KataGo hält die Ergebnisse seines neuronalen Netzes in diesem Speicher, damit eine erneut durchsuchte Stellung dort weitermacht, wo sie aufgehört hat. Mehr hilft bei langen Analysen und Daueranalyse.
# @source 2a7487fb97d2
# @by machine
wizard-unit-gb = { " " }GB
# @source 5cfb4859bce5
# @by machine
wizard-memory-default = Standard
# @source 7c9fb9279887
# @by machine
wizard-apply = Anwenden
    .tooltip = Diese Einstellungen jetzt verwenden und die Engine neu starten, wo eine Änderung es verlangt
# @source 52db6163854e
# @by machine
wizard-memory-replaced = Die auf der Registerkarte „Erweiterte KataGo-Konfiguration“ gesetzte Cache-Größe (nnCacheSizePowerOfTwo) ersetzt diesen Wert.
# @source 9fa9b88c5369
# @by machine
wizard-this-computer = Dieser Computer
# @source 7fc925920a61
# @by machine
wizard-field-cpu = CPU
# @source 3d194704472c
# @by machine
wizard-field-memory = Arbeitsspeicher
# @source d0e6e4952ad6
# @by machine
wizard-memory-total = { $total } GB
# @source 11b84242256b
# @by machine
wizard-device-integrated = integriert
# @source 567c529b2a91
# @by machine
wizard-device-memory = { $gb } GB
# @source 9cfcd32caa00
# @by machine
wizard-device-driver = Treiber { $version }
# @source d021e4323b21
# @by machine
wizard-device-cuda = CUDA { $major }.{ $minor }
# @source 5325302796b8
# @by machine
wizard-device-blocked = dieses Konto kann sie nicht öffnen
# @source ddae41ab689b
# @by machine
wizard-avx2 = AVX2
# @source a5ee03955997
# @by machine
wizard-no-avx2 = kein AVX2
# @source 65bfd4040c72
# @by machine
wizard-detected-nvidia = NVIDIA-GPU, Compute { $major }.{ $minor }
# @source 400892f2f580
# @by machine
wizard-detected-amd = AMD-GPU, { $targets }
# @source 873c4dd89130
# @by machine
wizard-detected-direct3d12 = Direct3D-12-GPU
# @source f1f95dc2f6e5
# @by machine
wizard-detected-avx2 = AVX2-CPU
# @source 63303e9f2165
# @by machine
wizard-detected-no-gpu = keine unterstützte GPU
# @source a72ee9b792e3
# @by machine
wizard-detected-platform = { $os } { $arch }
# @source 3ee6aea4648a
# @by machine
wizard-backend-automatic = Automatisch
# @source 2167a3463068
# @by machine
wizard-backend-cuda = CUDA (NVIDIA-GPU)
# @source 70ec27f60184
# @by machine
wizard-backend-rocm = ROCm (AMD-GPU)
# @source 209d7fa95b03
# @by machine
wizard-backend-opencl = OpenCL (GPU)
# @source 429ae6ac6a15
# @by machine
wizard-backend-directml = DirectML (Windows-GPU)
# @source 16b27ac6da42
# @by machine
wizard-backend-metal = Metal (macOS-GPU)
# @source 6e1a167285b1
# @by machine
wizard-backend-eigen = Eigen (CPU)
# @source 97810b933c77
# @by machine
wizard-backend-eigen-avx2 = Eigen AVX2 (CPU)
# @source ff79376bde21
# @by machine
wizard-build-unknown = Unbekannter Build
# @source 60b2879a3742
# @by machine
wizard-column-name = Name
# @source 8438ced787b7
# @by machine
wizard-column-architecture = Architektur
# @source fd5d18d3fbff
# @by machine
wizard-column-elo = Elo
# @source d730d5d70a67
# @by machine
wizard-column-speed = ≈ Tempo
# @source 9114f3fb6e1a
# @by machine
wizard-column-speed-hover = Aus Blöcken und Kanälen des Modells geschätzt, im Verhältnis zum empfohlenen Modell: 2,0× sucht doppelt so schnell, 0,5× halb so schnell
# @source 9c57dc17b1cb
# @by machine
wizard-speed = { $speed }×
# @source 5d251abb142b
# @by machine
wizard-elo-with-margin = { $elo } ± { $margin }
# @source fe6c2aeffc90
# @by machine
wizard-needs-katago = Braucht KataGo { $min } oder neuer
# @source 8646d6cd22d7
# @by machine
wizard-no-value = —
# @source b224a186158e
# @by machine
wizard-column-size = Größe
# @source 34385024da97
# @by machine
wizard-column-date = Datum
# @source dda67ce3abaa
# @by machine
wizard-column-min-katago = Min. KataGo
# @source 4c1799f133d6
# @by machine
wizard-recommended = Empfohlen
# @source dd4ae61ef1cc
# @by machine
wizard-model-added = hinzugefügt
# @source 6c921db9a672
# @by machine
wizard-model-in-use = In Verwendung
# @source a2af4cd97453
# @by machine
wizard-filter-suggested-only = Nur empfohlene, heruntergeladene und hinzugefügte Modelle zeigen
# @source 43fa8d1c2c5d
# @by machine
wizard-no-models = Kein Modell anzuzeigen.
# @source cfd5f5c6a07f
# @by machine
wizard-add-model = Hinzufügen…
# @source e0aca3496efa
# @by machine
wizard-use-selected-model = Ausgewähltes Modell verwenden
# @source 5fcc2349ac80
# @by machine
wizard-fetching-model-catalog = Modellkatalog wird abgerufen…
# @source 8b578f2c6109
# @by machine
wizard-catalog-fetch-failed = Der Katalog konnte nicht abgerufen werden: { $message }
# @source cf23c09cc9fa
# @by machine
wizard-try-again = Erneut versuchen
# @source 9ad6a0a55702
# @by machine
wizard-refused-busy = Es läuft bereits eine Installation
# @source 89d6287a7f6b
# @by machine
wizard-refused-empty = Für diesen Rechner gibt es nichts zu installieren
# @source a60feb514910
# @by machine
wizard-refused-license = Für den Download müssen zuerst die Lizenzbedingungen des Herstellers akzeptiert werden
# @source c6a74e59820b
# @by machine
wizard-refused-metered = Die Verbindung ist getaktet und der Download wurde nicht bestätigt
# @source 0567d18e8243
# @by machine
wizard-refused-no-active-pair = Die Installation braucht eine Engine und ein Modell, und eines davon fehlt
# @source 93268d51aaeb
# @by machine
wizard-installer-start-failed = das Installationsprogramm konnte nicht starten: { $error }
# @source cf033f580256
# @by machine
wizard-no-pair-to-test = es gibt kein Paar aus Engine und Modell zum Testen
# @source 02ba96d7d845
# @by machine
wizard-command-failed = der Engine-Befehl konnte nicht vorbereitet werden: { $error }
# @source 56e6f57f1cbc
# @by machine
wizard-verify-failed = die Engine hat den Test bestanden, aber ihr Eintrag konnte nicht aktualisiert werden: { $error }
# @source d30bea318ebe
# @by machine
wizard-lost-paths = die installierten Pfade sind verloren gegangen; bitte neu beginnen
# @source 48e0df42576c
# @by machine
wizard-engine-name = KataGo { $version } ({ $backend })
# @source 49602f7f3b35
# @by machine
wizard-progress-of = { $received } von { $total } — { $rate }/s
# @source d1918444dce9
# @by machine
wizard-progress-unbounded = { $received } — { $rate }/s
# @source 39ee215a02ec
# @by machine
wizard-smoke-testing = Engine wird getestet…
# @source 549a4b166e52
# @by machine
wizard-smoke-testing-note = Ein GPU-Build stimmt sich eventuell zuerst ab; das kann einige Minuten dauern.
# @source 4d0b26a7fe4c
# @by machine
wizard-canceled = Die Installation wurde abgebrochen. Bereits Heruntergeladenes bleibt erhalten.
# @source f2a62900fde3
# @by machine
wizard-engine-not-ready-note = Die Analyse ist verfügbar, sobald die Engine bereit ist.
# @source ca81439d0a65
# @by machine
wizard-bundle-setting-up = Engine wird eingerichtet…
# @source 491b0d27c90c
# @by machine
wizard-bundle-failed = Die mit Tavro.AI gelieferte Engine konnte nicht eingerichtet werden: { $error }
# @source 5e734703c067
# @by machine
wizard-overlay-name = Engine-Installation
# @source dabe59b6eced
# @by machine
wizard-cancel = Abbrechen
# @source 2146a3e92da3
# @by machine
wizard-resume = Fortsetzen
# @source b9a354b24f63
# @by machine
wizard-details = Details
# @source ab29db439f6f
# @by machine
wizard-dismiss = Schließen
# @source 44bfbbf041fc
# @by machine
wizard-model-downloaded = { $id } ist heruntergeladen; wählen Sie es aus und klicken Sie auf „Ausgewähltes Modell verwenden“, um zu wechseln
# @source e3cf05a5aa7c
# @by machine
wizard-field-engine = Engine
# @source 33510f2a4839
# @by machine
wizard-field-chosen-for = Gewählt für
# @source 0ee9c18c16a0
# @by machine
wizard-field-model = Modell
# @source a20d0a944b69
# @by machine
wizard-field-size = Größe
# @source 33bad657a489
# @by machine
wizard-checking-newer = Katalog wird auf Neueres geprüft…
# @source 9a93e8665cc1
# @by machine
wizard-catalog-refresh-failed = Der Katalog konnte nicht aktualisiert werden: { $message }
# @source 9891b93bb2ca
# @by machine
wizard-install-underway-note = Eine Installation läuft; ihr Fortschritt steht in der Ecke des Fensters.
# @source 3f3683ac4f76
# @by machine
wizard-download = Herunterladen
# @source 10ce9b8cee76
# @by machine
wizard-download-sized = { $size } herunterladen
# @source 539bdf10f921
# @by machine
wizard-choose = Auswählen…
# @source 99b0e07834d0
# @by machine
wizard-use-own-katago = Eigenes KataGo verwenden…
# @source 81fbac909966
# @by machine
wizard-no-catalogue = Diese Ausgabe von Tavro.AI lädt keine Engine herunter: Sie hat keinen Katalog mit KataGo-Builds und Netzen. Verwenden Sie ein eigenes KataGo.
# @source a5041db6230f
# @by machine
wizard-own-katago-sources = KataGo und seine Netze werden auf diesen Seiten veröffentlicht. Wählen Sie das KataGo-Programm auf dem Reiter Engine und fügen Sie dann auf dem Reiter Modell eine Netzdatei hinzu.
# @source 5a810aa81da6
# @by machine
wizard-no-catalogue-engine-tab = Diese Ausgabe von Tavro.AI lädt keine Engine herunter. Wählen Sie unten ein eigenes KataGo; KataGo wird auf dieser Seite veröffentlicht:
# @source fdd10c3d12b2
# @by machine
wizard-no-catalogue-model-tab = Diese Ausgabe von Tavro.AI lädt kein Netz herunter. Fügen Sie mit Hinzufügen… eine eigene Netzdatei hinzu; die Netze von KataGo werden auf dieser Seite veröffentlicht:
# @source 4223c2072412
# @by machine
wizard-not-now = Nicht jetzt
# @source 357c15d3ad50
# @by machine
wizard-metered-warning = Diese Verbindung ist getaktet. Es werden { $size } heruntergeladen.
# @source 5bc938a4c21b
# @by machine
wizard-metered-question =
    { $resumable ->
        [yes] Diese Verbindung ist getaktet. Den Download fortsetzen?
       *[no] Diese Verbindung ist getaktet. Erneut herunterladen?
    }
# @source 3ea2da0076a5
# @by machine
wizard-retry-sized =
    { $resumable ->
        [yes] Fortsetzen, bis zu { $size }
       *[no] Erneut herunterladen, bis zu { $size }
    }
# @source 0ab35a49f728
# @by machine
wizard-fetching-engine-catalog = Engine-Katalog wird abgerufen…
# @source d309c301ec70
# @by machine
wizard-no-plan = Der Katalog enthält keinen Engine-Build oder kein Modell für diesen Rechner ({ $os } { $arch })
# @source a53e94c78178
# @by machine
wizard-components-intro = Dieser Build braucht diese Bibliotheken, die Tavro.AI von ihrem Herausgeber herunterlädt:
# @source 793291bbe2b7
# @by machine
wizard-components-licenses-intro = Sie werden unter den Bedingungen ihres Herausgebers verbreitet:
# @source 8a61bced8cbb
# @by machine
wizard-accept-licenses = Ich akzeptiere diese Lizenzbedingungen
# @source 1f0989a88d46
# @by machine
wizard-downloading =
    { $kind ->
        [model]
            { $named ->
                [yes] Modell wird heruntergeladen: { $name }
               *[no] Modell wird heruntergeladen
            }
       *[engine]
            { $named ->
                [yes] Engine wird heruntergeladen: { $name }
               *[no] Engine wird heruntergeladen
            }
    }
# @source 97356998b184
# @by machine
wizard-installing =
    { $kind ->
        [model]
            { $named ->
                [yes] Modell wird installiert: { $name }
               *[no] Modell wird installiert
            }
       *[engine]
            { $named ->
                [yes] Engine wird installiert: { $name }
               *[no] Engine wird installiert
            }
    }
# @source 1f3033a0d012
# @by machine
wizard-step-failed =
    { $stage ->
        [download] Der Download-Schritt ist fehlgeschlagen: { $message }
        [install] Der Installationsschritt ist fehlgeschlagen: { $message }
       *[smoke-test] Der Testschritt ist fehlgeschlagen: { $message }
    }
# @source ac900239c449
# @by machine
wizard-ready =
    { $has ->
        [model] Modell bereit
        [both] Engine und Modell bereit
       *[engine] Engine bereit
    }
# @source f8583ac6d9a2
# @by machine
wizard-install-done =
    { $has ->
        [model] Das neue Modell wird verwendet
        [both] Die neue Engine und das neue Modell werden verwendet
       *[engine] Die neue Engine wird verwendet
    }
# @source c1ad6e832fd4
# @by machine
wizard-first-run-intro =
    { $has ->
        [model] Tavro.AI analysiert Partien mit KataGo. Hiermit wird ein Modell heruntergeladen und vor der Verwendung mit Ihrem KataGo getestet.
        [both] Tavro.AI analysiert Partien mit KataGo. Hiermit werden ein KataGo-Build und ein Modell für diesen Rechner heruntergeladen und vor der Verwendung getestet.
       *[engine] Tavro.AI analysiert Partien mit KataGo. Hiermit wird ein KataGo-Build für diesen Rechner heruntergeladen und vor der Verwendung mit Ihrem Modell getestet.
    }
# @source 2a0b8f7f5939
# @by machine
wizard-component-row =
    • { $name } ({ $cached ->
        [yes] bereits heruntergeladen
       *[no] { $size }
    })
# @source 4d38805a6946
# @by machine
wizard-check-updates = Automatisch nach Updates suchen
    .tooltip = Einmal am Tag nach einer neueren Version von Tavro.AI, KataGo und dem Modell suchen. Installiert wird erst, wenn Sie es wählen.
# @source 872527ddb98d
# @by machine
wizard-field-channel = Kanal
# @source c2d15c5c70be
# @by machine
wizard-channel-stable = Stabil
# @source b3e534210302
# @by machine
wizard-channel-beta = Beta
# @source 40fd5feb8492
# @by machine
wizard-channel-hover-app = Beta erhält neue Versionen von Tavro.AI und KataGo vor Stabil, dafür weniger getestet.
# @source d93b08f63015
# @by machine
wizard-channel-empty = Der Kanal { $channel } hat noch keine Builds für diesen Computer.
# @source 5082dd6d04c2
# @by machine
wizard-recommended-for = Empfohlen für Ihre { $device }
# @source 1555080d949f
# @by machine
wizard-for-device = Für Ihre { $device }
# @source faa46eb46f8d
# @by machine
wizard-recommended-cpu = Empfohlen für den Prozessor dieses Computers
# @source b362b426bf27
# @by machine
wizard-for-cpu = Für den Prozessor dieses Computers
# @source 3c3d21c4fc49
# @by machine
wizard-recommended-here = Empfohlen für diesen Computer
# @source d4c87c302089
# @by machine
wizard-backend-desc-cuda = Am schnellsten auf NVIDIA-GPUs.
# @source 5a0acce11271
# @by machine
wizard-backend-desc-tensorrt = Am schnellsten auf neueren NVIDIA-GPUs. Der erste Start dauert lange.
# @source ace2ee1245b3
# @by machine
wizard-backend-desc-rocm = Am schnellsten auf unterstützten AMD-GPUs.
# @source 103c81bcbff5
# @by machine
wizard-backend-desc-opencl = Läuft auf den meisten GPUs. Stimmt sich beim ersten Start ab.
# @source d55d33cea8ee
# @by machine
wizard-backend-desc-directml = Läuft unter Windows auf den meisten GPUs.
# @source d06f433aade5
# @by machine
wizard-backend-desc-metal = Nutzt die GPU eines Mac.
# @source 2e7eff4656f7
# @by machine
wizard-backend-desc-cpu = Keine GPU nötig. Viel langsamer.
# @source 23c9cb81521a
# @by machine
wizard-build-label = KataGo { $version } Build { $build }
# @source acabcd5193b6
# @by machine
wizard-downloaded = Heruntergeladen
# @source 510d784b6f1e
# @by machine
wizard-in-use = In Verwendung
# @source 691895bbc597
# @by machine
wizard-remove = Entfernen
# @source cd14b6a4fa6e
# @by machine
wizard-wont-run-here =
    { $count ->
        [one] { $count } Build, der hier nicht läuft
       *[other] { $count } Builds, die hier nicht laufen
    }
# @source bb3328661b01
# @by machine
wizard-needs = Benötigt { $requirements }
# @source 5a4d9695a131
# @by machine
wizard-requirement-avx2 = eine CPU mit AVX2
# @source 32221ea92a7f
# @by machine
wizard-requirement-nvidia = eine NVIDIA-GPU mit Compute Capability { $capability } oder höher und Treiber { $driver } oder neuer
# @source 7b674e1ebd64
# @by machine
wizard-requirement-amd-gpu =
    { $count ->
        [one] eine AMD-GPU vom Typ { $targets }
       *[other] eine AMD-GPU eines dieser Typen: { $targets }
    }
# @source 0f47eaedcece
# @by machine
wizard-requirement-direct3d12 = eine GPU mit Direct3D 12
# @source 65b1bd6331f6
# @by machine
wizard-requirement-os-version = macOS { $version } oder neuer
# @source 0e12f806a24a
# @by machine
wizard-requirement-unknown = etwas, das diese Version von Tavro.AI nicht prüfen kann
# @source 8f2393cbbda0
# @by machine
wizard-model-busy = Eine andere Installation läuft gerade.
# @source 3a7df1013212
# @by machine
wizard-model-needs-engine = Richten Sie zuerst auf dem Tab Engine eine Engine ein.
# @source 43672105d695
# @by machine
wizard-confirm-model-download = { $id } herunterladen?
# @source 25e91725fa16
# @by machine
wizard-remove-in-use = Das Modell { $id } wird verwendet und wurde nicht entfernt; verwenden Sie zuerst ein anderes Modell
# @source acec79794238
# @by machine
wizard-remove-failed = Das Modell { $id } konnte nicht entfernt werden: { $error }
# @source 29e56a71389c
# @by machine
wizard-remove-engine-in-use = Der Build { $id } wird verwendet und wurde nicht entfernt; verwenden Sie zuerst einen anderen Build
# @source 86e24d834be0
# @by machine
wizard-remove-engine-failed = Der Build { $id } konnte nicht entfernt werden: { $error }
# @source 1cd5da031145
# @by machine
wizard-plan-size =
    { $has_model ->
        [yes] { $engine } + Modell { $model }
       *[no] { $engine }
    }

## The update strip's buttons

# @source 7bf8c2563a69
# @by machine
wizard-install-ellipsis = Installieren…
# @source a31dd45b4d2b
# @by machine
wizard-ignore-build = Diesen Build ignorieren
# @source 48901634fc5c
# @by machine
wizard-ignore-version = Diese Version ignorieren
# @source 771a73777369
# @by machine
wizard-restart-now = Jetzt neu starten
# @source 41861b986ffe
# @by machine
wizard-download-button = Herunterladen

## The Engine & Model window: the Logs tab

# @source 82a34426971e
# @by machine
wizard-stream-stdout = stdout
# @source ca6cc89e9fb0
# @by machine
wizard-stream-stderr = stderr
# @source 9240365ee084
# @by machine
wizard-stream-note = Notiz
# @source 3104d7515c27
# @by machine
wizard-search = Suchen
# @source 46ddde6e755e
# @by machine
wizard-copy-all = Alles kopieren
# @source 6eff5fe6f2d9
# @by machine
wizard-open-log-folder = Protokollordner öffnen
# @source 1bff99f891d1
# @by machine
wizard-times-utc = Zeiten in UTC.
# @source 635b456b7eda
# @by machine
wizard-no-log-lines = Nichts anzuzeigen.

## The blocked-build notice (This computer, First Run)

# @source 43f4f75b7ac1
# @by machine
wizard-blocked-headline =
    { $count ->
        [one] Ein schnellerer Build, KataGo { $engine_version } ({ $engine_backend }), kann auf Ihrer AMD-GPU ({ $gpus }) laufen, aber dieses Konto kann sie nicht verwenden.
       *[other] Ein schnellerer Build, KataGo { $engine_version } ({ $engine_backend }), kann auf Ihren AMD-GPUs ({ $gpus }) laufen, aber dieses Konto kann sie nicht verwenden.
    }
# @source edd596f34703
# @by machine
wizard-blocked-one-reason =
    { $paths } ({ $kind ->
        [permission-denied] Zugriff verweigert
        [permission-denied-group] Zugriff verweigert; Gruppe { $group }
        [error-group] { $error }; Gruppe { $group }
       *[error] { $error }
    })
# @source f6ac46c91419
# @by machine
wizard-blocked-device-reason =
    { $path } ({ $kind ->
        [permission-denied] Zugriff verweigert
        [permission-denied-group] Zugriff verweigert; Gruppe { $group }
        [error-group] { $error }; Gruppe { $group }
       *[error] { $error }
    })
# @source b3ffa2b7c8de
# @by machine
wizard-blocked-cause = ROCm muss { $refused } öffnen, daher wird stattdessen KataGo { $offered_version } ({ $offered_backend }) angeboten.
# @source 50ead23d5adc
# @by machine
wizard-blocked-fix-intro =
    { $count ->
        [one] Um ihn zu nutzen, fügen Sie Ihr Konto der Gruppe { $groups } hinzu:
       *[other] Um ihn zu nutzen, fügen Sie Ihr Konto den Gruppen { $groups } hinzu:
    }
# @source fa42a0002e52
# @by machine
wizard-blocked-fix-command = sudo usermod -aG { $groups } $USER
# @source 7cf197a8f152
# @by machine
wizard-blocked-fix-after = Melden Sie sich danach ab und wieder an, da eine Gruppenänderung nur neue Anmeldesitzungen erreicht, und öffnen Sie Tavro.AI erneut. Der oben genannte Build funktioniert bis dahin.
# @source 21c81eb34473
# @by machine
wizard-blocked-relogin = Ihr Konto ist bereits in { $groups }, aber diese Anmeldesitzung begann vor dem Beitritt. Melden Sie sich ab und wieder an und öffnen Sie Tavro.AI erneut.
# @source 0ebedf3dcba7
# @by machine
wizard-blocked-after-fallback = Der oben genannte Build funktioniert bis dahin.
# @source 714c3c6c0087
# @by machine
wizard-check-again = Erneut prüfen
# @source aa15e37e0512
# @by machine
wizard-check-again-note = Erneutes Prüfen erkennt eine sofort wirksame Lösung, etwa geänderte Geräterechte; eine neue Gruppe erfordert eine neue Anmeldung.
