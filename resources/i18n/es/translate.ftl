### Scenes: translate
### The Help Translate window: its editor's checks and messages.

# @source e9ec511edc15
# @by machine
translate-none-selected = Elija primero un mensaje para editar.
# @source e35a6136dd2f
# @by machine
translate-error-empty = La traducción está vacía.
# @source ca5546a236b8
# @by machine
translate-error-parse = La traducción no es un texto Fluent válido. Revise las llaves y las variantes.
# @source da428add52af
# @by machine
translate-error-missing-variables = A la traducción le faltan marcadores que usa el texto en inglés: { $names }
# @source 16e93b138f30
# @by machine
translate-error-extra-variables = La traducción usa marcadores que el texto en inglés no tiene: { $names }
# @source 71de78ce960c
# @by machine
translate-error-missing-attributes = A la traducción le faltan partes del mensaje en inglés: { $names }
# @source effa3840230b
# @by machine
translate-error-extra-attributes = La traducción tiene partes que el mensaje en inglés no tiene: { $names }
# @source 1d188f0ffecc
# @by machine
translate-error-write = No se pudo guardar la traducción en su archivo.
