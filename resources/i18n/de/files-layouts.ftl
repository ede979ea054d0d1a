### Scenes: layouts
### Layout files: importing and exporting layouts, and the names of saved layouts.


## Layout files

# @source 41b8f53af467
# @by machine
files-layouts-read-failed = Layout konnte nicht gelesen werden: { $error }
# @source f15b591c5de8
# @by machine
files-layouts-too-large = Layoutdateien müssen kleiner als 1 MB sein.
# @source 9f54d4de8b28
# @by machine
files-layouts-invalid = Ungültige Layoutdatei: { $error }
# @source 49bdcc2152da
# @by machine
files-layouts-unsupported-version = Nicht unterstützte Layoutversion: { $version }
# @source f822185c32a1
# @by machine
files-layouts-write-failed = Layout konnte nicht geschrieben werden: { $error }
# @source e4afcf84d7b5
# @by machine
files-layouts-imported = Layout „{ $name }“ importiert
# @source 7146880fb1dd
# @by machine
files-layouts-exported = Layout nach { $path } exportiert
# @source 4271ceebc3e8
# @by machine
files-layouts-imported-name = Importiertes Layout
# @source b1dc51f50509
# @by machine
files-layouts-numbered-name = { $name } ({ $number })
# @source 69b5a5fa6a12
# @by machine
files-layouts-default-name = Layout
# @source dd1fcf603dd1
# @by machine
files-layouts-filter = Layout-JSON
