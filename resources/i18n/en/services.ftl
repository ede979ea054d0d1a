### Scenes: main
### Notices of the program's network services.

# A warning notice: the user's edited translations of a language could not be read, so the file was set aside and the built-in texts are shown.
# $file: the file's path.
# Room: a notice in the corner of the window, two lines.
services-overlay-damaged = Your edited translations in { $file } could not be read. The file was set aside as .ftl.bad and the built-in texts are shown.
