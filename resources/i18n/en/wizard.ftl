### Scenes: main, engine-status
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

## The engine status indicator at the right end of the menu bar, its caption and its popover

# The accessible name of the engine status icon, and the title of its tooltip.
# Room: a short title.
wizard-indicator-name = Engine status

# The caption, tooltip and popover line while the engine answers.
# Room: a short caption under the menu bar.
wizard-indicator-ready = Engine ready

# The caption while the engine program starts.
# Room: a short caption under the menu bar.
wizard-indicator-starting = Starting engine

# The caption while the engine loads its neural network.
# Room: a short caption under the menu bar.
wizard-indicator-loading-model = Loading model

# The caption while the engine tunes itself for the graphics card, on its first start only.
# Room: a short caption under the menu bar.
wizard-indicator-tuning = Tuning GPU (first run)

# The caption while the engine is started again after it stopped.
# Room: a short caption under the menu bar.
wizard-indicator-restarting = Restarting engine

# The caption when the engine stopped and was not started again.
# Room: a short caption under the menu bar.
wizard-indicator-failed = Engine failed

# The caption when no engine is installed or none could be found.
# Room: a short caption under the menu bar.
wizard-indicator-absent = No engine

# The caption while the engine program is downloaded and its size is not known yet.
# Room: a short caption under the menu bar.
wizard-indicator-downloading-engine = Downloading engine

# The caption while the engine program is downloaded. $percent: how much has arrived, such as 42%.
# Room: a short caption under the menu bar.
wizard-indicator-downloading-engine-share = Downloading engine { $percent }

# The caption while the model (the neural network) is downloaded and its size is not known yet.
# Room: a short caption under the menu bar.
wizard-indicator-downloading-model = Downloading model

# The caption while the model is downloaded. $percent: how much has arrived, such as 42%.
# Room: a short caption under the menu bar.
wizard-indicator-downloading-model-share = Downloading model { $percent }

# The caption while the downloaded engine program is unpacked and installed.
# Room: a short caption under the menu bar.
wizard-indicator-installing-engine = Installing engine

# The caption while the downloaded model is put in place.
# Room: a short caption under the menu bar.
wizard-indicator-installing-model = Installing model

# The caption while the installed engine is started once to see that it works.
# Room: a short caption under the menu bar.
wizard-indicator-testing = Testing engine

# The link at the foot of the engine status popover; it opens the Engine & Model window.
# Room: one line of a 320-point popover.
wizard-indicator-configure = Configure Engine & Model…

# The popover's message when no engine is installed. $reason: the engine layer's own words (English).
# Room: a few lines of a 320-point popover.
wizard-banner-absent = No analysis engine is set up ({ $reason }). Games can be reviewed, but not analysed.

# The popover's message while the engine is started again. $reason: why it stopped (the engine's words).
# Room: a few lines of a 320-point popover.
wizard-banner-restarting = The engine stopped and is being started again ({ $reason }).

# The popover's message when the engine stopped. $message: what the engine or the system said.
# Room: a few lines of a 320-point popover.
wizard-banner-failed = The engine stopped: { $message }

# Why the engine stopped, when it stayed alive but answered no query for far longer than the
# query asked for; it fills $message of wizard-banner-failed and $reason of wizard-banner-restarting.
# Room: part of a sentence in a 320-point popover.
wizard-engine-not-answering = it answered nothing for a long time and was ended

# The title of the folding section that shows the engine's last lines of error output.
# Room: a short section title.
wizard-banner-detail = Engine output

# The button that starts the engine again.
# Room: a button of the popover.
wizard-banner-retry = Try again

# The button that switches the engine to the build that runs on the processor alone.
# Room: a button of the popover.
wizard-banner-use-cpu = Use the CPU backend

# The button that opens the engine set-up.
# Room: a button of the popover.
wizard-banner-open-setup = Set up an engine…
