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
wizard-no-engine-available = No engine available ({ $reason }); reviewing without analysis

# A command that needs an engine was asked for while none is set up.
# $command: the command's menu name, as the menus show it.
# Room: one line of a notice.
wizard-command-needs-engine = { $command } needs an engine, and none is set up.

# The KataGo program the user named is not there (no such file, or a folder on the way is missing).
# $path: the path as the user gave it.
# Room: a few lines of a 320-point popover.
wizard-path-no-program = There is no program at { $path }

# The KataGo program the user named is there but cannot be run (a folder, a file without execute permission, a loop of links).
# $path: the path as the user gave it.
# Room: a few lines of a 320-point popover.
wizard-path-not-runnable = { $path } is not a program that can be run

# The program the user named started but did not answer the version question as KataGo does (it wrote nothing, or no version).
# $path: the program's path.
# Room: a few lines of a 320-point popover.
wizard-path-not-katago = { $path } did not answer as KataGo does

# The model file the user named is not there.
# $path: the path as the user gave it.
# Room: a few lines of a 320-point popover.
wizard-path-no-model = There is no model file at { $path }

# The model path the user named is a folder (or another thing that is not a regular file, such as a
# named pipe), so no model can be read from it.
# $path: the path as the user gave it. $kind: folder or other.
# Room: a few lines of a 320-point popover.
wizard-path-model-not-file = { $kind ->
    [folder] { $path } is a folder, not a model file
   *[other] { $path } is not a regular file, so no model can be read from it
}

# Where the program writes KataGo's configuration file in its data folder there is a folder (or another thing that is not a regular file, such as a named pipe), so the engine cannot be started.
# $path: the configuration file's path. $kind: folder or other.
# Room: a few lines of a 320-point popover.
wizard-path-config-not-file = { $kind ->
    [folder] { $path } is a folder where KataGo's configuration file goes: move it away
   *[other] { $path } is not a regular file where KataGo's configuration file goes: move it away
}

# The model file could not be read: the engine ended while loading it (random bytes, a broken download).
# $path: the model file's path. $reason: the engine's words for what is wrong (English).
# Room: a few lines of a 320-point popover.
wizard-path-bad-model = { $path } could not be read as a model ({ $reason })

# Why no engine runs: no KataGo program was found (none installed, none named, none on the search path).
# Shown inside the parentheses of wizard-banner-absent.
# Room: a few words.
wizard-reason-no-program = no KataGo was found

# Why no engine runs: a KataGo was found but no model file (none installed, none named).
# Shown inside the parentheses of wizard-banner-absent.
# Room: a few words.
wizard-reason-no-model = no model file was found

# Why no engine runs: the KataGo the user named was found, but no network file (none installed, none named).
# Shown inside the parentheses of wizard-banner-absent and after wizard-status-failed.
# Room: a line.
wizard-reason-no-network = KataGo was found, but no network was given: add one on the Model tab of Engine & Model

# The popover's message when a path the user gave names no usable program or model.
# $problem: what is wrong, a sentence such as wizard-path-no-program.
# Room: a few lines of a 320-point popover.
wizard-banner-path = { $problem }. Choose another in Engine & Model, or clear the path there to let Tavro.AI find one.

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

# The engine status caption while the engine runs but has answered nothing for longer than its searches take.
# Room: a short caption under a 22-point icon.
wizard-indicator-not-answering = Engine not answering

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
wizard-banner-failed = The engine failed: { $message }

# The popover's message while the engine runs but has answered nothing for longer than its searches take; the Restart engine button follows.
# Room: a few lines of a 320-point popover.
wizard-banner-not-answering = The engine is running but has answered nothing for longer than its searches take. It is started again by itself if it stays silent; Restart engine does it now.

# The popover's message while the engine in use is not the one chosen in Engine & Model (its program or model was changed since it started).
# Room: two lines of a 320-point popover.
wizard-banner-other-chosen = The engine in use is not the one chosen in Engine & Model.

# Why the engine stopped, when it stayed alive but answered no query for far longer than the
# query asked for; it fills $message of wizard-banner-failed and $reason of wizard-banner-restarting.
# Room: part of a sentence in a 320-point popover.
wizard-engine-not-answering = it answered nothing for a long time and was ended

# A warning notice: the engine stayed alive but answered no query for far longer than the queries asked for, so it was ended (and is started again while its restarts last).
# Room: two lines of a notice.
wizard-engine-silent-restart = The engine answered nothing for a long time, so it was ended and started again. If this happens again, see the Logs tab of Engine & Model.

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

## The Engine & Model window: its tabs, the Engine tab (status, own KataGo, memory, this computer)
## and the Model tab

# The Engine & Model window's first tab: which KataGo build runs.
# Room: a tab.
wizard-tab-engine = Engine

# The Engine & Model window's second tab: which neural network the engine uses.
# Room: a tab.
wizard-tab-model = Model

# The Engine & Model window's third tab: what the engine wrote.
# Room: a tab.
wizard-tab-logs = Logs

# The Engine & Model window's fourth tab: KataGo's own options.
# Room: a tab.
wizard-tab-advanced = Advanced KataGo configuration

# The Engine tab's status line when no engine is set up.
# Room: one line.
wizard-status-absent = Not set up yet: choose an engine below.

# The Engine tab's status line while the engine starts.
# Room: one line.
wizard-status-starting = Starting…

# The Engine tab's status line while the engine runs.
# Room: a word.
wizard-status-running = Running

# A fact of the running engine. $version: the version KataGo reported (not translated).
# Room: part of one line.
wizard-status-version = KataGo { $version }

# A fact of the running engine on the Engine tab's status line: the program is one the user brought.
# Room: part of one line.
wizard-status-own-katago = your own KataGo

# A fact of the running engine on the Engine tab's status line, after the build's name: the graphics card it runs on. $device: the card's name (not translated).
# Room: part of one line.
wizard-status-on-device = on { $device }

# A fact of the running engine on the Engine tab's status line. $network: the network's name as the network file carries it (not translated).
# Room: part of one line.
wizard-status-network = network { $network }

# The Engine tab's status line when the engine could not start. $message: why, in the interface language.
# Room: one line.
wizard-status-failed = Failed to start: { $message }

# The button after a failed start; it shows the Logs tab.
# Room: a button.
wizard-see-log = See the log

# The heading of the Engine tab's choice of engine.
# Room: a heading.
wizard-heading-which-engine = Which engine to use

# The option of the Engine tab for a KataGo the user installed.
# Room: a row title.
wizard-own-katago = My own KataGo

# The placeholder of the own-KataGo path field while it is empty.
# Room: inside a 260-point field.
wizard-path-hint = Discover automatically

# The button beside a path field; it opens the file browser.
# Room: a button.
wizard-browse = Browse…

# The button beside a path field; it empties the field.
# Room: a button.
wizard-clear = Clear

# The note under the own-KataGo path field.
# Room: one line of weak text.
wizard-path-note = A path typed here is used as soon as you leave the field or press Enter; the engine then starts with it.

# The Model tab's field for the path of a model file of the user's own.
# Room: a short label before a 260-point field.
wizard-model-path = Model file

# The placeholder of the model path field while it is empty: the program chooses the model.
# Room: inside a 260-point field.
wizard-model-path-hint = Chosen automatically

# The tooltip of the model path field.
# Room: one line of a tooltip.
wizard-model-path-note = A path typed here is used as soon as you leave the field or press Enter; the engine then starts with it.

# The button that starts the engine again with the settings chosen, offered while the engine in use is not the chosen one (a path typed, a build or model chosen).
# Room: a short button.
wizard-restart-engine = Restart engine

# The button beside the own-KataGo path field; it starts the engine with that program now.
# Room: a button.
wizard-use-now = Use now

# The heading of the Engine tab's memory section.
# Room: a heading.
wizard-heading-memory = Memory

# The label of the memory slider.
# Room: a label.
wizard-field-cache-memory = Maximum memory used
    .tooltip = KataGo keeps its neural net's results in this memory, so a position searched again starts from what was found before. More helps long reviews and continuous analysis.

# The unit after the memory slider's number, straight after it.
# Room: a few characters.
wizard-unit-gb = { " " }GB

# The button that puts the memory back to the default.
# Room: a button.
wizard-memory-default = Default

# The button that restarts the engine with the changed settings.
# Room: a button.
wizard-apply = Apply
    .tooltip = Use these settings now, restarting the engine where a change needs it

# The note under the memory slider when the Advanced tab sets the cache size itself.
# Room: one line.
wizard-memory-replaced = The cache size set on the Advanced KataGo configuration tab (nnCacheSizePowerOfTwo) replaces this.

# The heading of the section that lists this computer's hardware.
# Room: a heading.
wizard-this-computer = This computer

# The row name of the processor.
# Room: a short label.
wizard-field-cpu = CPU

# The row name of the computer's memory.
# Room: a short label.
wizard-field-memory = Memory

# The computer's memory. $total: gigabytes, already formatted.
# Room: a short value.
wizard-memory-total = { $total } GB

# A fact of a graphics card: it is part of the processor.
# Room: a word.
wizard-device-integrated = integrated

# A fact of a graphics card: its own memory. $gb: gigabytes, already formatted.
# Room: a short value.
wizard-device-memory = { $gb } GB

# A fact of an NVIDIA card: the driver's version. $version: the version (not translated).
# Room: a short value.
wizard-device-driver = driver { $version }

# A fact of an NVIDIA card: its compute capability. $major, $minor: numbers.
# Room: a short value.
wizard-device-cuda = CUDA { $major }.{ $minor }

# A fact of an AMD card this user account is not allowed to open.
# Room: a few words.
wizard-device-blocked = this account cannot open it

# The processor has the AVX2 instructions.
# Room: a word.
wizard-avx2 = AVX2

# The processor lacks the AVX2 instructions.
# Room: a few words.
wizard-no-avx2 = no AVX2

# What a build was chosen for: an NVIDIA card. $major, $minor: numbers.
# Room: part of one line.
wizard-detected-nvidia = NVIDIA GPU, compute { $major }.{ $minor }

# What a build was chosen for: an AMD card. $targets: its types (not translated).
# Room: part of one line.
wizard-detected-amd = AMD GPU, { $targets }

# What a build was chosen for: a Direct3D 12 card.
# Room: part of one line.
wizard-detected-direct3d12 = Direct3D 12 GPU

# What a build was chosen for: a processor with AVX2.
# Room: part of one line.
wizard-detected-avx2 = AVX2 CPU

# What a build was chosen for: no graphics card it can use.
# Room: part of one line.
wizard-detected-no-gpu = no supported GPU

# What a build was chosen for, when nothing else is known. $os, $arch: identifiers (not translated).
# Room: part of one line.
wizard-detected-platform = { $os } { $arch }

# The back-end choice that follows the recommendation.
# Room: a short name.
wizard-backend-automatic = Automatic

# The CUDA build's name.
# Room: a short name.
wizard-backend-cuda = CUDA (NVIDIA GPU)

# The ROCm build's name.
# Room: a short name.
wizard-backend-rocm = ROCm (AMD GPU)

# The OpenCL build's name.
# Room: a short name.
wizard-backend-opencl = OpenCL (GPU)

# The DirectML build's name.
# Room: a short name.
wizard-backend-directml = DirectML (Windows GPU)

# The Metal build's name.
# Room: a short name.
wizard-backend-metal = Metal (macOS GPU)

# The processor build's name.
# Room: a short name.
wizard-backend-eigen = Eigen (CPU)

# The processor build with AVX2's name.
# Room: a short name.
wizard-backend-eigen-avx2 = Eigen AVX2 (CPU)

# The title of a build whose kind this version does not know.
# Room: a short name.
wizard-build-unknown = Unknown build

# The model table's column of names.
# Room: a column heading.
wizard-column-name = Name

# The model table's column of network sizes.
# Room: a column heading.
wizard-column-architecture = Architecture

# The model table's column of strengths.
# Room: a column heading.
wizard-column-elo = Elo

# The manual's sample model table: the column of search speeds against the recommended model.
# Room: a column heading.
wizard-column-speed = ≈ Speed

# The hover text of the speed column of the manual's sample model table.
wizard-column-speed-hover = Estimated from the model's blocks and channels, relative to the recommended model: 2.0× searches twice as fast, 0.5× half as fast

# A model's search speed against the recommended model, with one decimal.
# Room: a table cell.
wizard-speed = { $speed }×

# A model's Elo with its margin of error.
# Room: a table cell.
wizard-elo-with-margin = { $elo } ± { $margin }

# The hover text of the warning sign before a model that needs a newer KataGo than the one running.
wizard-needs-katago = Needs KataGo { $min } or later

# A table cell that has no value.
wizard-no-value = —

# The model table's column of download sizes.
# Room: a column heading.
wizard-column-size = Size

# The model table's column of upload dates.
# Room: a column heading.
wizard-column-date = Date

# The model table's column of the oldest KataGo version that can run the model.
# Room: a column heading.
wizard-column-min-katago = Min KataGo

# The mark beside the recommended model's name.
# Room: a short mark.
wizard-recommended = Recommended

# The mark beside a model file the user added.
# Room: a short mark.
wizard-model-added = added

# The mark beside the model the engine uses now.
# Room: a short mark.
wizard-model-in-use = In use

# The toggle that hides models that are neither suggested, downloaded nor added.
# Room: a checkbox.
wizard-filter-suggested-only = Show only suggested, downloaded and added models

# Shown in place of the model table when no model is left to show.
# Room: one line.
wizard-no-models = No model to show.

# The button that adds a model file of the user's own.
# Room: a button.
wizard-add-model = Add…

# The button that restarts the engine with the model chosen in the table.
# Room: a button.
wizard-use-selected-model = Use selected model

# Shown while the list of models is fetched.
# Room: one line.
wizard-fetching-model-catalog = Fetching the model catalog…

# Shown when a catalog could not be fetched. $message: why, in the interface language.
# Room: one line.
wizard-catalog-fetch-failed = The catalog could not be fetched: { $message }

# The button that fetches a catalog again.
# Room: a button.
wizard-try-again = Try again

## The First Run prompt and the install overlay: the plan, the progress of an install, its
## failures, and the notices about it

# A warning notice: an install was asked for while another runs.
# Room: one line of a notice.
wizard-refused-busy = An install is already under way

# A warning notice: the plan holds nothing.
# Room: one line of a notice.
wizard-refused-empty = There is nothing to install for this machine

# A warning notice: the vendor's terms were not accepted.
# Room: one line of a notice.
wizard-refused-license = The download needs its vendor's license terms accepted first

# A warning notice: a metered download was not confirmed.
# Room: one line of a notice.
wizard-refused-metered = The connection is metered and the download was not confirmed

# A warning notice: the install has no engine or no model to test with.
# Room: one line of a notice.
wizard-refused-no-active-pair = The install needs an engine and a model, and one of them is missing

# Why an install failed: its work could not start. $error: the system's words.
# Room: part of one line.
wizard-installer-start-failed = the installer could not start: { $error }

# Why an install failed: nothing to test.
# Room: part of one line.
wizard-no-pair-to-test = there is no engine and model pair to test

# Why an install failed: the engine's command line could not be made. $error: why (English).
# Room: part of one line.
wizard-command-failed = could not prepare the engine command: { $error }

# Why an install failed: its record could not be written. $error: the system's words.
# Room: part of one line.
wizard-verify-failed = the engine passed its test but its record could not be updated: { $error }

# Why an install failed: the program lost track of what it installed.
# Room: part of one line.
wizard-lost-paths = the installed paths were lost; start over

# A build's name. $version: its version; $backend: its kind, already translated.
# Room: part of one line.
wizard-engine-name = KataGo { $version } ({ $backend })

# The download's progress. $received, $total, $rate: sizes, already formatted.
# Room: inside a 340-point bar.
wizard-progress-of = { $received } of { $total } — { $rate }/s

# The download's progress while its size is unknown. $received, $rate: sizes, already formatted.
# Room: inside a 340-point bar.
wizard-progress-unbounded = { $received } — { $rate }/s

# The install overlay while the new engine answers a first question.
# Room: one line.
wizard-smoke-testing = Testing the engine…

# The note under the test line.
# Room: two lines of small text.
wizard-smoke-testing-note = A GPU build may tune itself first, which can take a few minutes.

# The install overlay after Cancel.
# Room: two lines.
wizard-canceled = The install was canceled. What was downloaded is kept.

# The note under the install overlay while no engine analyses.
# Room: one line of small text.
wizard-engine-not-ready-note = Analysis will be available once the engine is ready.

# The install overlay while the engine that came with the program is set up.
# Room: one line.
wizard-bundle-setting-up = Setting up the engine…

# A warning notice: the engine that came with the program could not be set up (its last shipped
# build failed); $error is why, in words the set-up gave.
wizard-bundle-failed = The engine that came with Tavro.AI could not be set up: { $error }

# The accessible name of the install overlay (not shown).
# Room: a short name.
wizard-overlay-name = Engine install

# The button that stops an install.
# Room: a button.
wizard-cancel = Cancel

# The button that resumes a download that stopped.
# Room: a button.
wizard-resume = Resume

# The button that opens the Engine & Model window.
# Room: a button.
wizard-details = Details

# The button that puts the install overlay away.
# Room: a button.
wizard-dismiss = Dismiss

# An info notice after a model downloaded from the Model tab. $id: the model's name.
# Room: one line of a notice.
wizard-model-downloaded = { $id } is downloaded; choose it and Use selected model to switch to it

# A row name of the First Run plan.
# Room: a short label.
wizard-field-engine = Engine

# A row name of the First Run plan: what in this computer the build was chosen for.
# Room: a short label.
wizard-field-chosen-for = Chosen for

# A row name of the First Run plan.
# Room: a short label.
wizard-field-model = Model

# A row name of the First Run plan: the download size.
# Room: a short label.
wizard-field-size = Size

# A small note of the First Run prompt while the catalogs are fetched again.
# Room: one line of small text.
wizard-checking-newer = Checking the catalog for anything newer…

# A small note: a catalog could not be fetched again; the older one stays. $message: why.
# Room: one line of small text.
wizard-catalog-refresh-failed = The catalog could not be refreshed: { $message }

# A small note of the First Run prompt while an install runs.
# Room: two lines of small text.
wizard-install-underway-note = An install is under way; its progress is in the corner of the window.

# The button that starts a download.
# Room: a button.
wizard-download = Download

# The Download button on a metered connection. $size: the size, already formatted.
# Room: a button.
wizard-download-sized = Download { $size }

# The button that opens the Engine & Model window to choose by hand.
# Room: a button.
wizard-choose = Choose…

# The Set Up the Engine prompt's button for a user who has KataGo already: it opens the Engine & Model window at the field for the KataGo program.
# Room: a button.
wizard-use-own-katago = Use my own KataGo…

# The Set Up the Engine prompt in a build that has no catalog of engines to download from.
# Room: a few lines of a 480-point prompt.
wizard-no-catalogue = This build of Tavro.AI downloads no engine: it has no catalog of KataGo builds and networks. Use a KataGo of your own.

# Under the Set Up the Engine prompt's catalog line: that KataGo and its networks are published on the sites listed under it (their addresses are not translated), and where each is given.
# Room: a few lines of a 480-point prompt.
wizard-own-katago-sources = KataGo and its networks are published on these sites. Choose the KataGo program on the Engine tab, then add a network file on the Model tab.

# The Engine tab's catalog line in a build that has no catalog of engines to download from; KataGo's address follows on a line of its own.
# Room: a few lines of the window.
wizard-no-catalogue-engine-tab = This build of Tavro.AI downloads no engine. Choose a KataGo of your own below; KataGo is published on this site:

# The Model tab's catalog line in a build that has no catalog of networks to download from; the networks' address follows on a line of its own.
# Room: a few lines of the window.
wizard-no-catalogue-model-tab = This build of Tavro.AI downloads no network. Add a network file of your own with Add…; KataGo's networks are published on this site:

# The button that closes the First Run prompt without installing.
# Room: a button.
wizard-not-now = Not now

# The warning on a metered connection. $size: the size, already formatted.
# Room: one line.
wizard-metered-warning = This connection is metered. { $size } will be downloaded.

# The question the install box asks before a retry downloads more on a metered connection. $resumable: yes when what was downloaded is kept and the download resumes, no when it starts again.
# Room: one or two lines of the install box.
wizard-metered-question =
    { $resumable ->
        [yes] This connection is metered. Resume the download?
       *[no] This connection is metered. Download again?
    }

# The button that answers that question and retries. $resumable: as above. $size: what is left to download at most, already formatted.
# Room: a button.
wizard-retry-sized =
    { $resumable ->
        [yes] Resume, up to { $size }
       *[no] Download again, up to { $size }
    }

# Shown while the list of engine builds is fetched.
# Room: one line.
wizard-fetching-engine-catalog = Fetching the engine catalog…

# The First Run prompt when the catalogs offer nothing for this computer. $os, $arch: identifiers.
# Room: two lines.
wizard-no-plan = The catalog lists no engine build or no model for this machine ({ $os } { $arch })

# Above the list of vendor libraries a build needs.
# Room: two lines.
wizard-components-intro = This build needs these libraries, which Tavro.AI downloads from their publisher:

# Above the links to the libraries' licences.
# Room: one line.
wizard-components-licenses-intro = They are distributed under their publisher's terms:

# The checkbox that accepts the libraries' licence terms.
# Room: a checkbox.
wizard-accept-licenses = I accept these license terms

# The install overlay's heading while a download runs. $kind: engine or model; $named: yes when $name is given; $name: the build's or model's name.
# Room: one line of strong text.
wizard-downloading =
    { $kind ->
        [model] { $named ->
                [yes] Downloading the model: { $name }
               *[no] Downloading the model
            }
       *[engine] { $named ->
                [yes] Downloading the engine: { $name }
               *[no] Downloading the engine
            }
    }

# The install overlay's heading while a download is put in place. $kind, $named, $name as for the download heading.
# Room: one line of strong text.
wizard-installing =
    { $kind ->
        [model] { $named ->
                [yes] Installing the model: { $name }
               *[no] Installing the model
            }
       *[engine] { $named ->
                [yes] Installing the engine: { $name }
               *[no] Installing the engine
            }
    }

# The install overlay after a failure. $stage: download, install or smoke-test; $message: why.
# Room: a few lines.
wizard-step-failed =
    { $stage ->
        [download] The download step failed: { $message }
        [install] The install step failed: { $message }
       *[smoke-test] The test step failed: { $message }
    }

# The install overlay after the install passed its test. $has: engine, model or both.
# Room: one line of strong text.
wizard-ready =
    { $has ->
        [model] Model ready
        [both] Engine and model ready
       *[engine] Engine ready
    }

# An info notice once the new pair runs. $has: engine, model or both.
# Room: one line of a notice.
wizard-install-done =
    { $has ->
        [model] The new model is in use
        [both] The new engine and model are in use
       *[engine] The new engine is in use
    }

# The First Run prompt's introduction. $has: engine, model or both, what the plan downloads.
# Room: a few lines of a 460-point window.
wizard-first-run-intro =
    { $has ->
        [model] Tavro.AI reviews games with KataGo. This downloads a model, and tests it with the KataGo you have before using it.
        [both] Tavro.AI reviews games with KataGo. This downloads a KataGo build and a model for this machine, and tests them before using them.
       *[engine] Tavro.AI reviews games with KataGo. This downloads a KataGo build for this machine, and tests it with the model you have before using it.
    }

# One vendor library of a build. $name: its name; $cached: yes when it is already downloaded; $size: its size, already formatted.
# Room: one line.
wizard-component-row =
    • { $name } ({ $cached ->
            [yes] already downloaded
           *[no] { $size }
        })

# The Engine tab's daily update check.
# Room: a checkbox.
wizard-check-updates = Check for updates automatically
    .tooltip = Once a day, look for a newer Tavro.AI, KataGo build and model. Nothing is installed until you choose it.

# The label before the release channel box.
# Room: a short label.
wizard-field-channel = Channel

# A release channel.
# Room: a short word.
wizard-channel-stable = Stable

# A release channel.
# Room: a short word.
wizard-channel-beta = Beta

# The hover text of the release channel box.
# Room: a tooltip.
wizard-channel-hover-app = Beta gets new versions of Tavro.AI and of KataGo before Stable, and they are tested less.

# No build of the catalogue runs here. $channel: the channel's name.
# Room: one line.
wizard-channel-empty = The { $channel } channel has no builds for this computer yet.

# The device note of the recommended build. $device: the GPU's name.
# Room: one line.
wizard-recommended-for = Recommended for your { $device }

# The device note of another build. $device: the GPU's name.
# Room: one line.
wizard-for-device = For your { $device }

# The device note of the recommended processor build.
# Room: one line.
wizard-recommended-cpu = Recommended for this computer's processor

# The device note of another processor build.
# Room: one line.
wizard-for-cpu = For this computer's processor

# The device note of the recommended build when no device is known.
# Room: one line.
wizard-recommended-here = Recommended for this computer

# What a back end is good for.
# Room: one line.
wizard-backend-desc-cuda = Fastest on NVIDIA GPUs.

# What a back end is good for.
# Room: one line.
wizard-backend-desc-tensorrt = Fastest on recent NVIDIA GPUs. Slow the first time it starts.

# What a back end is good for.
# Room: one line.
wizard-backend-desc-rocm = Fastest on supported AMD GPUs.

# What a back end is good for.
# Room: one line.
wizard-backend-desc-opencl = Works on most GPUs. Tunes itself the first time it starts.

# What a back end is good for.
# Room: one line.
wizard-backend-desc-directml = Works on most GPUs under Windows.

# What a back end is good for.
# Room: one line.
wizard-backend-desc-metal = Uses the GPU on a Mac.

# What a back end is good for.
# Room: one line.
wizard-backend-desc-cpu = No GPU needed. Much slower.

# A build's version. $version: KataGo's version; $build: the build number.
# Room: a short line.
wizard-build-label = KataGo { $version } build { $build }

# A build or model on this computer.
# Room: a short word.
wizard-downloaded = Downloaded

# The build running now.
# Room: a short word.
wizard-in-use = In use

# Deletes a downloaded build or model.
# Room: a button.
wizard-remove = Remove

# The folded list of builds this computer cannot run. $count: how many.
# Room: a heading.
wizard-wont-run-here =
    { $count ->
        [one] { $count } build that won't run here
       *[other] { $count } builds that won't run here
    }

# What a build needs. $requirements: the list of needs.
# Room: one or two lines.
wizard-needs = Needs { $requirements }

# A need of a build.
# Room: part of a line.
wizard-requirement-avx2 = a CPU with AVX2

# A need of a build. $capability and $driver: version numbers.
# Room: part of a line.
wizard-requirement-nvidia = an NVIDIA GPU with compute capability { $capability } or later, on driver { $driver } or later

# A need of a build. $count: how many types; $targets: the GPU types.
# Room: part of a line.
wizard-requirement-amd-gpu =
    { $count ->
        [one] an AMD GPU of type { $targets }
       *[other] an AMD GPU of one of these types: { $targets }
    }

# A need of a build.
# Room: part of a line.
wizard-requirement-direct3d12 = a GPU with Direct3D 12

# A need of a build. $version: a macOS version.
# Room: part of a line.
wizard-requirement-os-version = macOS { $version } or newer

# A need this version cannot check.
# Room: part of a line.
wizard-requirement-unknown = something this version of Tavro.AI cannot check

# Why a model's Download is dimmed.
# Room: a tooltip.
wizard-model-busy = Another install is under way.

# Why a model's Download is dimmed.
# Room: a tooltip.
wizard-model-needs-engine = Set up an engine on the Engine tab first.

# The metered question for a model. $id: the model's name.
# Room: one line.
wizard-confirm-model-download = Download { $id }?

# A notice: the model in use is not removed. $id: its name.
# Room: one line of a notice.
wizard-remove-in-use = The model { $id } is in use, so it was not removed; use another model first

# A notice: a model could not be removed. $id: its name; $error: why.
# Room: one line of a notice.
wizard-remove-failed = Could not remove the model { $id }: { $error }

# A notice: the build in use is not removed. $id: its name.
# Room: one line of a notice.
wizard-remove-engine-in-use = The build { $id } is in use, so it was not removed; use another build first

# A notice: a build could not be removed. $id: its name; $error: why.
# Room: one line of a notice.
wizard-remove-engine-failed = Could not remove the build { $id }: { $error }

# The download size of a build's plan. $engine: the build's size; $has_model: yes when a model comes too; $model: its size.
# Room: a short line.
wizard-plan-size =
    { $has_model ->
        [yes] { $engine } + model { $model }
       *[no] { $engine }
    }

## The update strip's buttons

# The engine row's button that downloads and installs the offered engine build and model.
# Room: a button.
wizard-install-ellipsis = Install…

# The engine row's button that hides the offered build for good; later builds are still offered.
# Room: a button.
wizard-ignore-build = Ignore this build

# The release row's button that hides this release for good; later releases are still offered.
# Room: a button.
wizard-ignore-version = Ignore this version

# The release row's button once the new release is ready: closes the program, which installs it and starts again.
# Room: a button.
wizard-restart-now = Restart now

# The release row's button that opens the release's download page in the web browser.
# Room: a button.
wizard-download-button = Download

## The Engine & Model window: the Logs tab

# The Logs tab: the checkbox of the engine's standard output, and the tag of its lines.
# Room: a short checkbox label.
wizard-stream-stdout = stdout

# The Logs tab: the checkbox of the engine's standard error, and the tag of its lines.
# Room: a short checkbox label.
wizard-stream-stderr = stderr

# The Logs tab: the tag of a line the program itself wrote about the engine process.
# Room: a tag of about 6 characters.
wizard-stream-note = note

# The Logs tab: the label before the search field.
# Room: one word.
wizard-search = Search

# The Logs tab: the button that copies every line shown.
# Room: a button.
wizard-copy-all = Copy all

# The Logs tab: the button that shows the folder KataGo writes its own log files into.
# Room: a button.
wizard-open-log-folder = Open log folder

# The Logs tab: the note above the lines.
# Room: one line.
wizard-times-utc = Times are in UTC.

# The Logs tab in place of the lines when none is shown.
# Room: one line.
wizard-no-log-lines = Nothing to show.

## The blocked-build notice (This computer, First Run)

# The blocked-build notice's headline. $engine_version, $engine_backend: the faster build; $count: the number of blocked AMD GPU targets; $gpus: the targets.
# Room: wraps in a framed notice.
wizard-blocked-headline =
    { $count ->
        [one] A faster build, KataGo { $engine_version } ({ $engine_backend }), can run on your AMD GPU ({ $gpus }), but this account cannot use it.
       *[other] A faster build, KataGo { $engine_version } ({ $engine_backend }), can run on your AMD GPUs ({ $gpus }), but this account cannot use it.
    }

# The blocked-build notice: the refused devices when one reason covers them all. $paths: the device paths; $kind: the kind of reason; $group, $error: its texts.
# Room: part of a sentence.
wizard-blocked-one-reason =
    { $paths } ({ $kind ->
        [permission-denied] permission denied
        [permission-denied-group] permission denied; group { $group }
        [error-group] { $error }; group { $group }
       *[error] { $error }
    })

# The blocked-build notice: one refused device with its own reason. $path: the device path; $kind, $group, $error as in the one-reason clause.
# Room: part of a sentence.
wizard-blocked-device-reason =
    { $path } ({ $kind ->
        [permission-denied] permission denied
        [permission-denied-group] permission denied; group { $group }
        [error-group] { $error }; group { $group }
       *[error] { $error }
    })

# The blocked-build notice: why the faster build is not offered. $refused: the refused devices with their reasons; $offered_version, $offered_backend: the build offered instead.
# Room: wraps in a framed notice.
wizard-blocked-cause = ROCm needs to open { $refused }, so KataGo { $offered_version } ({ $offered_backend }) is offered instead.

# The blocked-build notice: the line before the command. $groups: the groups; $count: their number.
# Room: wraps in a framed notice.
wizard-blocked-fix-intro =
    { $count ->
        [one] To use it, add your account to the { $groups } group:
       *[other] To use it, add your account to the { $groups } groups:
    }

# The blocked-build notice: the command that adds the account to the groups; $groups: the groups joined by a bare comma. Not translated: it is a command line.
# Room: one line in a monospace field.
wizard-blocked-fix-command = sudo usermod -aG { $groups } $USER

# The blocked-build notice, after the command.
# Room: wraps in a framed notice.
wizard-blocked-fix-after = Then log out and back in, since a group change reaches only new login sessions, and open Tavro.AI again. The build above works in the meantime.

# The blocked-build notice when the account joined the groups after this login began. $groups: the groups.
# Room: wraps in a framed notice.
wizard-blocked-relogin = Your account is already in { $groups }, but this login session began before it joined. Log out and back in, then open Tavro.AI again.

# The blocked-build notice when the devices failed for other reasons than permissions.
# Room: one line.
wizard-blocked-after-fallback = The build above works in the meantime.

# The blocked-build notice: the button that reads the devices' access again.
# Room: a button.
wizard-check-again = Check again

# The blocked-build notice: the small note under Check again.
# Room: wraps in small text.
wizard-check-again-note = Checking again sees a fix that applies at once, such as changed device permissions; a new group needs a new login.
