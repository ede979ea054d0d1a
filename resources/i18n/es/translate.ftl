### Scenes: translate
### The Translate window: its filters, its status line and its errors, and the notice about damaged edits.


## Filters

# @source 7548c9752218
# @by machine
translate-filter-all = Todos
# @source b8ad768b0f21
# @by machine
translate-filter-missing = Sin traducir
# @source 546ee4cea62d
# @by machine
translate-filter-edited = Editados
# @source 97f8ba19ee7c
# @by machine
translate-filter-unsubmitted = Aún no enviados
# @source 8dbc2f11c6e5
# @by machine
translate-filter-stale = Cambiados desde su traducción

## Saving and sending

# @source 6688b24ece67
# @by machine
translate-error-write = No se pudo guardar el cambio en el disco. La ventana de registros indica el motivo.
# @source 78faa6e6207d
# @by machine
translate-submit-failed = No se pudo enviar: { $status }
# @source 620de8885f06
# @by machine
translate-submit-unreachable = No se pudo enviar: no se pudo contactar con el servidor.

## Damaged edits

# @source 78147e2c0ad6
# @by machine
translate-overlay-damaged = No se pudieron leer sus traducciones editadas en { $file }. El archivo se apartó como .ftl.bad y se muestran los textos incluidos.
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
# @source dd7e90416988
# @by machine
translate-title = Ayudar a traducir
