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
# @source 4c48a5810e96
# @by machine
translate-none-selected = Elija un mensaje de arriba para traducirlo.
# @source e35a6136dd2f
# @by machine
translate-error-empty = La traducción está vacía.
# @source d8fd675ad6ef
# @by machine
translate-error-parse = Este texto no se puede leer. Compruebe que cada { "{" } tiene su { "}" }.
# @source 4978662e52e4
# @by machine
translate-error-missing-variables = La traducción omite { $names }. Use los mismos marcadores que el texto en inglés.
# @source cdbe942be17f
# @by machine
translate-error-extra-variables = El texto en inglés no tiene { $names }. Use los mismos marcadores que el texto en inglés.
# @source 2ed7187cb119
# @by machine
translate-error-missing-attributes = Rellene también { $names }.
# @source b0ca93661d98
# @by machine
translate-error-extra-attributes = El texto en inglés no tiene { $names }.
# @source dd7e90416988
# @by machine
translate-title = Ayudar a traducir

## The window and its editor

# @source dad0a5c7d405
# @by machine
translate-language = Idioma
# @source f1d63e93dec9
# @by machine
translate-new-language = Idioma nuevo…
# @source d9d658d09433
# @by machine
translate-new-language-tag = Código de idioma (como ko o pt-BR)
# @source 70037f639b07
# @by machine
translate-new-language-start = Empezar
# @source cc094fc7ab87
# @by machine
translate-error-tag = Eso no es un código de idioma. Pruebe uno como ko, de o pt-BR.
# @source b7ad8b68d54b
# @by machine
translate-show = Mostrar
# @source 2814f2e6319d
# @by machine
translate-search = Buscar
# @source 1a4d3a446af0
# @by machine
translate-counts =
    { $total ->
        [one] { $total } mensaje
       *[other] { $total } mensajes
    } · { $missing } sin traducir · { $edited } editados · { $unsubmitted } sin enviar
# @source 581717161ea6
# @by machine
translate-edited = Editado aquí
# @source 5291497a3912
# @by machine
translate-stale = El inglés cambió después de traducir esto
# @source 4395670b0bf8
# @by machine
translate-name = Su nombre (opcional)
# @source c7d64138c52e
# @by machine
translate-contact = Contacto (opcional)
# @source b7db194bab49
# @by machine
translate-open-folder = Abrir carpeta
# @source ec1c4343b53e
# @by machine
translate-reload = Recargar
# @source 8e01af6160e5
# @by machine
translate-reset = Restablecer…
# @source a684d854ec25
# @by machine
translate-reset-question = ¿Eliminar todas las ediciones en { $language }? Vuelve el texto incluido.
# @source 8b067ea900f0
# @by machine
translate-reset-confirm = Eliminar ediciones
# @source 2b7c70b45843
# @by machine
translate-reset-cancel = Cancelar
# @source 6672793e55e2
# @by machine
translate-submit = Enviar…
# @source 8a03149adce0
# @by machine
translate-submit-question =
    ¿Enviar { $count ->
        [one] { $count } edición
       *[other] { $count } ediciones
    } en { $language } a { $url }? Solo se envían el texto traducido y el nombre y contacto que indicó; nada más de este equipo.
# @source 6f097f3056f4
# @by machine
translate-submit-english = El inglés es el origen de todas las traducciones; sus ediciones se quedan en este equipo.
# @source fadbd05aacbb
# @by machine
translate-submit-confirm = Enviar
# @source ce392079575a
# @by machine
translate-submit-cancel = Cancelar
# @source fc06e697f070
# @by machine
translate-submit-too-large = Este envío es demasiado grande.
# @source e2c5e519869b
# @by machine
translate-location = { $file } · Escenas: { $scenes }
# @source e22293d1760b
# @by machine
translate-english = Inglés
# @source 60834a9278d5
# @by machine
translate-save = Guardar
# @source df172e66f736
# @by machine
translate-revert = Volver al texto incluido
# @source b414ac18e4f0
# @by machine
translate-open-failed = Ayudar a traducir no pudo abrir { $language }; Ayuda › Registros indica el motivo.
