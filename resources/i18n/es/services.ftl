### Scenes: main
### Notices of the program's network services.

# @source 9ee1171b3f70
# @by machine
services-overlay-damaged = No se pudieron leer sus traducciones editadas en { $file }. El archivo se apartó como .ftl.bad y se muestran los textos incluidos.
