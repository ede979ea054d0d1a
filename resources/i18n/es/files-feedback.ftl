### Scenes: report-bug, make-suggestion
### The Report a Bug and Make a Suggestion windows, and the notices about sending them.

# @source 07ca5c5c420f
# @by machine
files-feedback-bug-title = Informar de un error
# @source 5da33eaa9eed
# @by machine
files-feedback-bug-intro = Cuente qué hizo, qué esperaba y qué ocurrió en su lugar.
# @source ea43c646f119
# @by machine
files-feedback-bug-question = ¿Qué salió mal?
# @source e9e74330ee61
# @by machine
files-feedback-suggestion-title = Hacer una sugerencia
# @source 53f2d528ea65
# @by machine
files-feedback-suggestion-intro = Ideas, peticiones de funciones y cualquier otra cosa que quiera contarnos.
# @source bfd3e9fbc029
# @by machine
files-feedback-suggestion-question = ¿Qué le gustaría ver?
# @source b91f297ffa3e
# @by machine
files-feedback-include-game = Incluir la partida actual
# @source 6b739d20f898
# @by machine
files-feedback-include-game-note = Solo los desarrolladores de Tavro.AI usan la partida para reproducir y corregir el error. No se compartirá.
# @source 2fdab84618fa
# @by machine
files-feedback-system-note = Se envía con su informe: sistema operativo, CPU, tarjetas gráficas y versión del motor.
# @source 1ca6643bdad3
# @by machine
files-feedback-send = Enviar
# @source 4cc676ac3979
# @by machine
files-feedback-thanks =
    { $kind ->
        [bug] Gracias. Su informe de error se ha enviado.
       *[suggestion] Gracias. Su sugerencia se ha enviado.
    }
# @source 3e84d4f0fc92
# @by machine
files-feedback-close = Cerrar
# @source d66146680001
# @by machine
files-feedback-sent =
    { $kind ->
        [bug] Informe de error enviado
       *[suggestion] Sugerencia enviada
    }
# @source a90d8b4a05b8
# @by machine
files-feedback-not-sent =
    { $kind ->
        [bug]
            Su informe de error no se envió: { $reason ->
                [no-client] esta versión no puede enviar informes
               *[dropped] el servicio de informes lo rechazó
            }
       *[suggestion]
            Su sugerencia no se envió: { $reason ->
                [no-client] esta versión no puede enviar informes
               *[dropped] el servicio de informes lo rechazó
            }
    }
# @source 96883f70288e
# @by machine
files-feedback-game-failed = El informe de error no se envió: no se pudo escribir la partida: { $error }
