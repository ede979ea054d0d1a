### Scenes: engine-setup-training, main
### Lending the computer to the engine's public training: the Training tab, its status line and failures.

# @source bb8f1341dac0
# @by machine
training-tab = Entrenamiento
# @source aad409831003
# @by machine
training-intro = Su ordenador juega partidas contra sí mismo y las envía a katagotraining.org, donde entrenan el próximo modelo.
# @source d019cf32e3d9
# @by machine
training-create-account = Crear una cuenta en katagotraining.org
# @source 20e093906973
# @by machine
training-name = Nombre
# @source 99ecf3563459
# @by machine
training-password = Contraseña
# @source 7f01235cd19c
# @by machine
training-sign-in = Iniciar sesión
# @source fadf171824a4
# @by machine
training-signed-in = Sesión iniciada como { $name }
# @source ae5ade4bb0b1
# @by machine
training-sign-out = Cerrar sesión
# @source 891ddd456907
# @by machine
training-games = Partidas a la vez
    .tooltip = Más mantiene ocupada una GPU rápida; menos deja más libre el ordenador. Se aplica en el próximo inicio.
# @source c724661d561f
# @by machine
training-when = Contribuir
# @source 1c254a29fd41
# @by machine
training-when-always = Siempre
# @source 8fb15e25790f
# @by machine
training-when-idle = Cuando esté inactivo
    .tooltip = Solo cuando nadie haya usado el ordenador durante un rato, y en pausa en cuanto alguien lo use
# @source 609711d36288
# @by machine
training-idle-after = tras
# @source a1146530505f
# @by machine
training-idle-minutes =
    { $minutes ->
        [one] minuto
       *[other] minutos
    }
# @source b55df27b82e7
# @by machine
training-screensaver-use = Usar como salvapantallas
    .tooltip = Mostrar las partidas en juego cada vez que se inicie el salvapantallas
# @source b806087a494c
# @by machine
training-screensaver-failed = No se pudo configurar el salvapantallas: { $message }
# @source f455d2baf59b
# @by machine
training-log = Salida de KataGo
# @source df95263c8825
# @by machine
training-status-paused = En pausa mientras se usa el ordenador
# @source d34da54025cf
# @by machine
training-status-waiting-idle = Esperando a que el ordenador esté inactivo
# @source e86b1c7549b1
# @by machine
training-status-connecting = Conectando con katagotraining.org…
# @source d697df24a62a
# @by machine
training-status-checking = Comprobando la GPU…
# @source ecb592308d6e
# @by machine
training-status-testing = Probando el modelo…
# @source b372a67c9096
# @by machine
training-status-stopping = Deteniendo…
# @source 737f68b6d0e0
# @by machine
training-status-downloading = Descargando { $network }: { $percent } %
# @source 43511073f07d
# @by machine
training-status-playing =
    { $games ->
        [one] Jugando { $games } partida
       *[other] Jugando { $games } partidas
    }
# @source a776794d85bc
# @by machine
training-rate = { $rate } evaluaciones por segundo
# @source 5c45c52c1b9f
# @by machine
training-uploaded = { $count } enviadas
# @source 72922083e939
# @by machine
training-status-stopped = Sin contribuir
# @source 40a2cf1da356
# @by machine
training-no-login = Inicie sesión primero.
# @source 9eee1795744d
# @by machine
training-no-engine = No hay ningún KataGo que ejecutar. Configure uno en Análisis › Motor y modelo.
# @source dccb7ac92b3a
# @by machine
training-io = No se pudo iniciar KataGo: { $message }
# @source f15a667c0646
# @by machine
training-failed-exit = KataGo se detuvo inesperadamente (estado de salida { $code }).
# @source 58a4a80c2537
# @by machine
training-failed-killed = KataGo se detuvo inesperadamente.
# @source 53cbea0d53c6
# @by machine
training-failed-unsupported = Este KataGo se compiló sin el modo de contribución. Actualícelo en Análisis › Motor y modelo.
# @source 147aed7d1fde
# @by machine
training-failed-email = katagotraining.org aún no ha verificado la dirección de correo de esta cuenta. Siga el enlace que le envió y vuelva a iniciar.
# @source 5cf7af124801
# @by machine
training-failed-login = katagotraining.org no aceptó este nombre y esta contraseña. Cierre la sesión y vuelva a iniciarla.
# @source c3b3e6920c08
# @by machine
training-failed-server = katagotraining.org respondió { $status }: { $detail }
# @source b6d68e388c86
# @by machine
training-failed-other = KataGo se detuvo: { $message }
# @source 9753764eb0fa
# @by machine
training-retrying = Se iniciará de nuevo en un minuto.
# @source 7e178331e5ef
# @by machine
training-bar-open = Mostrar las partidas en juego
# @source 59885325c313
# @by machine
training-window-title = Partidas de entrenamiento
# @source 7ecaa557398a
# @by machine
training-open = Abrir
# @source 040995397a0c
# @by machine
training-game = { $black } – { $white }
# @source 7ab24d547e42
# @by machine
training-ended = Terminada
# @source 36e394d3a38f
# @by machine
training-abandoned = Abandonada
# @source 5606a47abeb7
# @by machine
training-rating = Partida de clasificación
# @source 9b38dcc3ae09
# @by machine
training-move = Jugada { $number }
# @source e7f244354b8b
# @by machine
training-waiting = Las partidas aparecen aquí en cuanto empiezan.
# @source d1ac4ca6c2a2
# @by machine
training-screensaver-start = Active el entrenamiento de KataGo en el menú del motor para ver aquí sus partidas.
# @source d4ca6ddf3367
# @by machine
training-toggle = Entrenamiento de KataGo
    .tooltip = Presta este ordenador al entrenamiento de KataGo. Detenlo aquí o con el botón de parada.
# @source 8864b4cab485
# @by machine
training-set-up = Configurar el entrenamiento de KataGo…
