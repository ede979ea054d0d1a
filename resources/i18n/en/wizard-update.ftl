### Scenes: main
### The update strip under the menu bar: engine and model updates, and the answer to Check for Updates.

# A warning notice after Help › Check for Updates… when the program's update feed could not be read.
# Room: a notice in the corner of the window.
wizard-update-check-failed = Could not check for updates; Help › Logs says why

# One item of the update strip: a newer engine build.
# $version: the engine's version. $build: the build number. $backend: the back end's short name (not translated).
# Room: part of one line.
wizard-update-engine = KataGo { $version } build { $build } ({ $backend })

# One item of the update strip: a newer model.
# $id: the model's name (not translated).
# Room: part of one line.
wizard-update-model = model { $id }

# The update strip's line listing what can be updated.
# $items: the items, already joined into a list.
# Room: one line of the strip.
wizard-update-available = An update is available: { $items }.

# The update strip's line offering a faster engine build for a graphics card of this computer.
# $device: the card's name. $backend: the back end's product name. $size: the download size, already formatted.
# Room: one line of the strip.
wizard-update-faster-engine = A faster engine is available for your { $device }: { $backend }, { $size }.

# The button of the release row that downloads the new release, installs it and starts the program again.
# Room: a button.
wizard-update-and-restart = Update and restart
