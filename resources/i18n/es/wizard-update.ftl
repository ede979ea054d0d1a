### Scenes: main
### The update strip under the menu bar: engine and model updates, and the answer to Check for Updates.

# @source 1c30e4ec74d2
# @by machine
wizard-update-check-failed = No se pudo buscar actualizaciones; Ayuda › Registro indica el motivo
# @source 29140d89764b
# @by machine
wizard-update-engine = KataGo { $version } build { $build } ({ $backend })
# @source 9e246652e501
# @by machine
wizard-update-model = modelo { $id }
# @source 4cc190815210
# @by machine
wizard-update-available = Hay una actualización disponible: { $items }.
# @source 40f3cd06be4c
# @by machine
wizard-update-faster-engine = Hay un motor más rápido para su { $device }: { $backend }, { $size }.
# @source 5249130151fc
# @by machine
wizard-update-and-restart = Actualizar y reiniciar
