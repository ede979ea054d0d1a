### Scenes: layouts
### Layout files: importing and exporting layouts, and the names of saved layouts.

## Layout files

# A layout file could not be read (Layout › Import Layout…, the Layouts window).
# $error: the operating system's words for why.
# Room: one line of a notice.
files-layouts-read-failed = Could not read layout: { $error }

# A chosen layout file is larger than 1 MB and was not read.
# Room: one line of a notice.
files-layouts-too-large = Layout files must be smaller than 1 MB.

# A chosen file is not a layout file.
# $error: where and why, from the JSON reader.
# Room: one line of a notice.
files-layouts-invalid = Invalid layout file: { $error }

# A layout file written by a later version of the program.
# $version: the version number in the file.
# Room: one line of a notice.
files-layouts-unsupported-version = Unsupported layout version: { $version }

# A layout file could not be written (Layout › Export Layout…, the Layouts window).
# $error: the operating system's words for why.
# Room: one line of a notice.
files-layouts-write-failed = Could not write layout: { $error }

# The notice after a layout file was imported and put in place.
# $name: the name it is kept under among the saved layouts.
# Room: one line of a notice.
files-layouts-imported = Imported layout “{ $name }”

# The notice after the current layout was written to a file.
# $path: the file written.
# Room: one line of a notice.
files-layouts-exported = Exported layout to { $path }

# The name an imported layout is kept under when its file gives none.
# Room: a saved layout name in a menu row.
files-layouts-imported-name = Imported layout

# A saved layout name made unique by a number.
# $name: the name that was taken. $number: 2, 3, and so on.
# Room: a saved layout name in a menu row.
files-layouts-numbered-name = { $name } ({ $number })

# The name written into an exported layout file whose chosen file name has none.
# Room: a saved layout name in a menu row.
files-layouts-default-name = Layout

# The kind of file the layout file dialogs offer.
# Room: a file type in a file dialog.
files-layouts-filter = Layout JSON
