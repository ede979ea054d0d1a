### Scenes: main
### Notices of the program's network services.

# @source 9ee1171b3f70
# @by machine
services-overlay-damaged = Ihre bearbeiteten Übersetzungen in { $file } konnten nicht gelesen werden. Die Datei wurde als .ftl.bad beiseitegelegt, und es werden die eingebauten Texte angezeigt.
