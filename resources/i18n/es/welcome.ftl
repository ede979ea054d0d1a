### Scenes: welcome
### The welcome screen of the first launch: the experience cards and the privacy choices.


## The welcome screen of the first launch

# @source c4bede041e4e
# @by machine
welcome-title = Bienvenido a Tavro.AI
# @source 9128999eeaa2
# @by machine
welcome-intro =
    ¿Cómo le gustaría empezar a revisar partidas?
    No se preocupe: siempre puede cambiar de opinión y personalizar su diseño cuando quiera.
# @source a926ac8f8961
# @by machine
welcome-simple = Sencilla
    .description = El tablero, el gráfico de probabilidad de victoria, el árbol de la partida, un resumen y sus comentarios.
# @source e575cc7aaabd
# @by machine
welcome-advanced = Avanzada
    .description = Todos los paneles de revisión: los errores, las jugadas, el árbol, los candidatos y sus gráficos.
# @source 24157eb135b6
# @by machine
welcome-developer = Desarrollador
    .description = Los candidatos del motor, su tráfico y su cola, la información de la partida y las propiedades SGF.
# @source 909ed3947ab9
# @by machine
welcome-crash-reports = Enviar informes de errores
    .tooltip = Cuando Tavro.AI falla o no se puede configurar un motor, envía a los desarrolladores lo que salió mal, con el sistema operativo, el procesador, las tarjetas gráficas y la versión y el modelo de KataGo. Nunca una partida, un nombre ni una carpeta. Puede cambiarlo más tarde en Ajustes › General.
# @source 6b3eecf8134d
# @by machine
welcome-statistics = Enviar estadísticas anónimas
    .tooltip = Permite que Tavro.AI envíe a sus desarrolladores recuentos anónimos de cómo se usa. Nunca una partida, un nombre ni una carpeta. Puede cambiarlo más tarde en Ajustes › General.
# @source 6e829c0d0fb7
# @by machine
welcome-start = Empezar
# @source 9fb5a72d46e5
# @by machine
welcome-privacy-note = Las dos casillas empiezan sin marcar: no se envía nada a menos que marques una.
