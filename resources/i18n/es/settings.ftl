### Scenes: settings-keys, settings-theme
### The settings window.


## Preset descriptions

# @source 31382dc9eac4
# @by machine
settings-keys-preset-katrain = Las teclas de KaTrain: letras solas para capas y análisis, flechas a lo largo de la línea, Arriba y Abajo por el árbol de la partida.
# @source efb6914cd827
# @by machine
settings-keys-preset-sabaki = Las teclas de Sabaki: Arriba y Abajo avanzan y retroceden, Izquierda y Derecha cambian de variante, todo lo demás con la tecla de comando o una tecla de función.
# @source 8886858212e8
# @by machine
settings-keys-preset-cgoban = Las teclas de CGoban 3, el editor del cliente de KGS.
# @source e0bf2a06ecde
# @by machine
settings-keys-preset-lizzie = Las teclas de Lizzie: Arriba y Abajo avanzan y retroceden, Izquierda y Derecha cambian de variante, letras solas para las vistas.
# @source 98a3237f83ea
# @by machine
settings-keys-preset-lizzieyzy = Las teclas de LizzieYzy: las flechas de Lizzie, con letras propias para las vistas.
# @source d416ad3d9989
# @by machine
settings-keys-preset-lizgoban = Las teclas de LizGoban: las flechas avanzan y retroceden, Espacio pausa el análisis, Mayús y una letra para las vistas.
# @source 2285fe090e27
# @by machine
settings-keys-preset-q5go = Las teclas de q5Go: Izquierda y Derecha avanzan y retroceden, Arriba y Abajo cambian de variante, Insert vuelve a la rama principal.
# @source 07bf714f9ebb
# @by machine
settings-keys-preset-gogui = Las teclas de GoGui: la tecla de comando con las flechas para recorrer la partida, teclas de función para el motor.
# @source e9d576a5f4a3
# @by machine
settings-keys-preset-pnr = Las teclas de PNR: Izquierda y Derecha avanzan y retroceden, Arriba y Abajo recorren el árbol de la partida, Mayús y una letra para las vistas. Espacio inicia y detiene el análisis.
# @source dda8d17af176
# @by machine
settings-keys-preset-ai-sensei = Las teclas de AI Sensei: Izquierda y Derecha avanzan y retroceden, Mayús con una flecha a los errores y variantes, Mayús y una letra para las vistas.

## Theme tab: interface themes and board looks

# @source 61752f36ff94
# @by machine
settings-theme-interface-blender-dark = Oscuro
# @source b16ae90052e1
# @by machine
settings-theme-interface-midnight = Medianoche
# @source 98c6b3b6bbc4
# @by machine
settings-theme-interface-light = Claro
# @source 1f65ed537bb6
# @by machine
settings-theme-interface-high-contrast = Alto contraste
# @source 219b544cb0f0
# @by machine
settings-theme-board-kaya = Kaya
# @source 9bdbf05fe25b
# @by machine
settings-theme-board-light-wood = Madera clara
# @source fbd128d7e3bb
# @by machine
settings-theme-board-walnut = Nogal
# @source 8e71a3984282
# @by machine
settings-theme-board-slate = Pizarra
# @source e3415bdb015a
# @by machine
settings-theme-board-paper = Papel
# @source 1d7027196bc6
# @by machine
settings-theme-board-night = Noche
# @source 6bf1677f0d06
# @by machine
settings-title = Ajustes
