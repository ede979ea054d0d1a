### Scenes: layouts
### Layout files: importing and exporting layouts, and the names of saved layouts.


## Layout files

# @source 41b8f53af467
# @by machine
files-layouts-read-failed = No se pudo leer la disposición: { $error }
# @source f15b591c5de8
# @by machine
files-layouts-too-large = Los archivos de disposición deben ocupar menos de 1 MB.
# @source 9f54d4de8b28
# @by machine
files-layouts-invalid = Archivo de disposición no válido: { $error }
# @source 49bdcc2152da
# @by machine
files-layouts-unsupported-version = Versión de disposición no admitida: { $version }
# @source f822185c32a1
# @by machine
files-layouts-write-failed = No se pudo escribir la disposición: { $error }
# @source e4afcf84d7b5
# @by machine
files-layouts-imported = Disposición «{ $name }» importada
# @source 7146880fb1dd
# @by machine
files-layouts-exported = Disposición exportada a { $path }
# @source 4271ceebc3e8
# @by machine
files-layouts-imported-name = Disposición importada
# @source b1dc51f50509
# @by machine
files-layouts-numbered-name = { $name } ({ $number })
# @source 69b5a5fa6a12
# @by machine
files-layouts-default-name = Disposición
# @source dd1fcf603dd1
# @by machine
files-layouts-filter = JSON de disposición
