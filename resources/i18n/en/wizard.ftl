### Scenes: main
### The update strip under the menu bar and the notices about the engine: engine, model and program updates,
### the answer to Check for Updates, and the notice shown when no engine could be started.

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

## The update strip's row about a new release of the program itself

# The release row: a newer release of the program can be installed.
# $version: the new version. $running: the version running now.
# Room: one line of the strip.
wizard-app-update-available = Tavro.AI { $version } is available (this is { $running }).

# The release row while the new release downloads.
# $version: the new version. $known: "yes" when the size is known. $percent: how much has arrived, a whole number.
# Room: one line of the strip.
wizard-app-update-downloading = { $known ->
    [yes] Downloading Tavro.AI { $version }… { $percent }%
   *[no] Downloading Tavro.AI { $version }…
}

# The release row once the new release waits to be installed.
# $version: the new version.
# Room: one line of the strip.
wizard-app-update-staged = Tavro.AI { $version } is ready, and installs when Tavro.AI closes.

# The release row after the update failed.
# $version: the new version. $message: why it failed, already in the interface language.
# Room: one line of the strip.
wizard-app-update-failed = The update to Tavro.AI { $version } failed: { $message }

## The notice shown when no engine could be started

# Shown when no engine could be started; the program reviews without analysis.
# $reason: why the engine did not start (words of the engine or of the search for it).
# Room: one line of a notice.
wizard-no-engine-available = No engine is available ({ $reason }); games can be reviewed without analysis

## The engine status popover and the metered check

# An information notice after Help › Check for Updates… found nothing newer.
# Room: a notice in the corner of the window.
wizard-up-to-date = Tavro.AI is up to date

# The hover text of a Download or Install button, and a label of the update strip, while the program asks whether the connection is metered.
# Room: one line.
wizard-checking-metered = Checking whether this connection is metered…

# A row name of the engine summary in the engine status popover: how many positions the engine has analysed.
# Room: a short row name.
wizard-indicator-analyzed = Positions analyzed

## Window titles

# The title of the Engine & Model window, in its title bar.
# Room: a short title.
wizard-window-title = Engine & Model

# The title of the prompt that offers to set up the engine on the first start.
# Room: a short title.
wizard-first-run-title = Set Up the Engine
