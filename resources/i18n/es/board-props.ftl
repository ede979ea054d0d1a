### Scenes: main, properties
### The SGF Properties panel: the current node's properties, their editors and the Add row.


## Heading and the Add row

# @source 92c8b3f60d9e
# @by machine
board-props-node = Nodo
# @source a10abff1a654
# @by machine
board-props-add = Añadir propiedad
# @source 24469a02ae2e
# @by machine
board-props-ident-hint = Clave
# @source d446d7cb980d
# @by machine
board-props-add-button = Añadir

## Rows

# @source cbdecfb2645c
# @by machine
board-props-unknown = desconocida
# @source 9ef01ee219b6
# @by machine
board-props-no-type = sin tipo declarado
# @source 51cbfbee9974
# @by machine
board-props-type =
    { $kind ->
        [flag] indicador
        [number] número
        [real] número real
        [emphasis] énfasis
        [color] color
        [text] texto
        [text-block] bloque de texto
        [date] fecha
        [result] resultado
        [point] punto
        [move] jugada
        [stone] piedra
        [number-number] número:número
        [number-text] número:texto
        [text-text] texto:texto
        [point-text] punto:texto
        [point-point] punto:punto
        [number-or-size] número o número:número
        [flag-or-number-text] indicador o número:texto
       *[other] valor compuesto
    }
# @source c07574731fea
# @by machine
board-props-not-a =
    { $kind ->
        [flag] No es un valor válido de tipo indicador
        [number] No es un valor válido de tipo número
        [real] No es un valor válido de tipo número real
        [emphasis] No es un valor válido de tipo énfasis
        [color] No es un valor válido de tipo color
        [text] No es un valor válido de tipo texto
        [text-block] No es un valor válido de tipo bloque de texto
        [date] No es un valor válido de tipo fecha
        [result] No es un valor válido de tipo resultado
        [point] No es un valor válido de tipo punto
        [move] No es un valor válido de tipo jugada
        [stone] No es un valor válido de tipo piedra
        [number-number] No es un valor válido de tipo número:número
        [number-text] No es un valor válido de tipo número:texto
        [text-text] No es un valor válido de tipo texto:texto
        [point-text] No es un valor válido de tipo punto:texto
        [point-point] No es un valor válido de tipo punto:punto
        [number-or-size] No es un valor válido de tipo número o número:número
        [flag-or-number-text] No es un valor válido de tipo indicador o número:texto
       *[other] No es un valor válido de tipo valor compuesto
    }
# @source 47c775f15b70
# @by machine
board-props-too-many = Solo admite un valor y este campo tiene varios
# @source edb37c10f176
# @by machine
board-props-normal = normal
# @source 4d8f38373afb
# @by machine
board-props-emphasized = enfatizado
# @source a2f80045a9a9
# @by machine
board-props-black = Negras
# @source 1bfd6d1971e3
# @by machine
board-props-white = Blancas

## Icons

# @source 1be6d8b33331
# @by machine
board-props-delete = Eliminar { $key }
# @source d6923df56075
# @by machine
board-props-add-value = Añadir valor a { $key }
# @source 332262ea23bf
# @by machine
board-props-delete-value = Eliminar el valor { $index } de { $key }

## Refusals

# @source b29dfb252398
# @by machine
board-props-refused = { $key } no admite «{ $value }»; el registro conserva su valor anterior
