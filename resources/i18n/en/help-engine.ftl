### Scenes: help
### The manual's chapter Engine and model: choosing an engine and a model, KataGo's options, the engine
### log, troubleshooting and updates.

## Choosing an engine

# The lead of the engine window page. $path: the Engine & Model window's menu place.
help-engine-window-lead = Open { $path } to choose which KataGo build runs and which model it thinks with, and to read the engine's log and change its options.

# A heading of the page.
help-engine-window-tabs-heading = The four tabs

# The Engine tab.
help-engine-window-tab-engine = Whether the engine runs and on what, the KataGo builds for this computer, your own KataGo, the memory KataGo may use, and what Tavro.AI found on this computer.

# The Model tab.
help-engine-window-tab-model = Every model the catalog lists and every one on this computer, with its strength, speed and size.

# The Logs tab.
help-engine-window-tab-logs = What KataGo has printed since it was chosen: its start, its warnings and why it stopped.

# The Advanced KataGo configuration tab.
help-engine-window-tab-advanced = KataGo's own settings, for the few cases where the defaults are not right.

# A heading of the page.
help-engine-window-bundled-heading = The engine that comes with Tavro.AI

# The bundled engine.
help-engine-window-bundled = Tavro.AI comes with KataGo and the recommended model, so the first launch sets them up with no download and analysis starts: the Metal build on a Mac that can run it, a processor build on any other computer. If none of them runs, the Set Up Analysis window offers a download. Where a graphics card could run a faster build, the update strip offers it soon after.

# A heading of the page.
help-engine-window-builds-heading = Choosing a build

# The list of builds. $heading: its heading on the Engine tab.
help-engine-window-builds = A build is KataGo made for one kind of hardware, which it uses through its backend. Under { $heading } the Engine tab lists every build in the catalog that can run on this computer, the one likely fastest here first: that is the build Tavro.AI recommends. Clicking a row of the example below only tries it: the example is a copy and changes nothing.

# Part 1 of a build row.
help-engine-window-part-backend = Backend

# The backend of a build row.
help-engine-window-part-backend-text = The hardware the build runs on. Click the name to choose the build.

# Part 2 of a build row.
help-engine-window-part-note = Device

# The device of a build row.
help-engine-window-part-note-text = The device the build runs on, such as your graphics card. The recommended build says so here.

# Part 3 of a build row.
help-engine-window-part-description = What it is good for

# The description of a build row.
help-engine-window-part-description-text = How fast the backend is and what it needs.

# Part 4 of a build row.
help-engine-window-part-version = Version

# The version of a build row.
help-engine-window-part-version-text = The KataGo version, and the build number Tavro.AI gave this package of it.

# Part 5 of a build row.
help-engine-window-part-status = Download size

# The size of a build row.
help-engine-window-part-status-text = How much choosing the build downloads, with the model when there is none yet; or Downloaded, once it is on this computer.

# Part 6 of a build row.
help-engine-window-part-in-use = In use

# The in-use mark of a build row.
help-engine-window-part-in-use-text = The build the engine runs now.

# Part 7 of a build row.
help-engine-window-part-remove = Remove

# The Remove button of a build row.
help-engine-window-part-remove-text = Deletes a downloaded build you do not use, to free the space. The build in use has no Remove.

# A heading of the page.
help-engine-window-switch-heading = Switching to another build

# A step.
help-engine-window-switch-choose = Click the build's name. A build that is already downloaded is used at once.

# A step. $button: the Download button.
help-engine-window-switch-download = A build that is not downloaded starts to download; on a row already chosen, click { $button } beside it. Where the build needs its publisher's licence terms accepted, or the connection is metered, the row asks first.

# A step.
help-engine-window-switch-test = The progress shows in the row. Tavro.AI tests the new build before switching to it, and until then the engine in use goes on working.

# Following the recommendation.
help-engine-window-switch-pin = Choosing the recommended build lets Tavro.AI follow its recommendation when a better build comes out. Choosing any other build keeps you on that backend, and updates offer newer builds of it.

# A heading of the page.
help-engine-window-backends-heading = The backends

# The backends listed. $folded: the folded list of builds that won't run.
help-engine-window-backends = Only the backends that suit this computer are listed; the rest are under { $folded }, each saying what it needs. These are all of them:

# A heading of the page.
help-engine-window-more-heading = The rest of the Engine tab

# A term: the status line.
help-engine-window-status = Status line

# The status line.
help-engine-window-status-text = Whether the engine is running, which KataGo it is, its backend and the device it runs on, with the program's location under it. When the engine could not start, it says why, with a button that opens the log.

# The channel. $stable, $beta: its choices.
help-engine-window-channel-text = Which releases Tavro.AI follows: { $stable }, or { $beta } for new versions of Tavro.AI and of KataGo sooner, tested less. It decides the builds listed and the updates offered; the models are the same on both. A build downloaded from the other channel stays in the list.

# The update check box.
help-engine-window-check-updates-text = Looks once a day for a newer KataGo build, a new model and a new Tavro.AI. Nothing is installed until you choose it.

# Your own KataGo.
help-engine-window-own-text = Runs a KataGo you installed. Browse… uses one at once; a typed location is used the next time the engine starts. Left empty, Tavro.AI looks for one on its own.

# A term: the builds that won't run.
help-engine-window-wont-run = Builds that won't run here

# The builds that won't run.
help-engine-window-wont-run-text = Each build this computer cannot run, and what it needs: a newer graphics card or driver, a processor with AVX2, and so on.

# The memory setting.
help-engine-window-memory-text = How much memory KataGo keeps for the positions it has read, so that a position read again starts from what it found before. The default is a quarter of this computer's memory, at most 16 GB; the choice runs from 1 GB to four fifths of it. Apply puts a new value to use.

# This computer.
help-engine-window-computer-text = The graphics cards and the processor Tavro.AI found, with the details it chose a build by: memory, driver and CUDA version, and whether the processor has AVX2.

# A heading of the page.
help-engine-window-install-heading = What a download does

# Downloads elsewhere.
help-engine-window-install = A download started anywhere but the Engine tab shows its progress in a box at the top left of the window; the engine status icon follows it, and you can go on working while it runs.

# The tip of the page.
help-engine-window-tip = Nothing is lost by trying a build: if the new one fails its test, the engine you had goes on running, and the build stays downloaded for another try.

## Choosing a model

# The lead of the models page.
help-engine-models-lead = A model is the neural network KataGo judges positions with. The Model tab lists every model that can be downloaded, with its strength and speed, and the ones on this computer.

# Bigger and smaller models.
help-engine-models-why = A bigger model judges each position better but takes longer over it, so it reads fewer moves in the same time. The recommended model balances the two and suits most computers.

# The example below.
help-engine-models-figure = The table below is an example with a few of the columns; selecting a model on this computer lights up Use selected model.

# A heading of the page.
help-engine-models-columns-heading = The columns

# The name column.
help-engine-models-name-text = The model's name from KataGo's training run; resting the pointer on it shows the catalog's notes. A Recommended label marks the model Tavro.AI suggests, a warning sign one that needs a newer KataGo than yours.

# The architecture column.
help-engine-models-architecture-text = The size of the model: b18c384nbt, for example, has 18 blocks of 384 channels. More blocks and channels judge better and cost more time.

# The Elo column.
help-engine-models-elo-text = Its strength on KataGo's own rating list, from games between models, with the margin of error. Only differences mean anything: 100 points apart, the stronger wins about 64 games in 100.

# The speed column.
help-engine-models-speed-text = How fast it reads compared with the recommended model, estimated from its size: 2.0× reads twice as many moves in the same time, 0.5× half as many.

# The size column.
help-engine-models-size-text = How much it downloads.

# The date column.
help-engine-models-date-text = When the model was published.

# The minimum KataGo column.
help-engine-models-min-text = The oldest KataGo that can read it, where it needs a recent one.

# A heading of the page.
help-engine-models-switch-heading = Switching models

# A step.
help-engine-models-switch-select = Select the circle before a model on this computer; only a model that is downloaded or added can be selected.

# A step. $button: the Use selected model button.
help-engine-models-switch-use = Choose { $button } at the foot of the tab. The engine restarts with the new model.

# A step.
help-engine-models-switch-analysis = The open game's analysis is cleared and read again with the new model, so every number on screen comes from one model.

# A heading of the page.
help-engine-models-manage-heading = Downloading and adding

# Download.
help-engine-models-download-text = Downloads a model without switching to it, so a review under way is not interrupted; select and use it when you are ready. An engine has to be set up first, to test the model with.

# Remove.
help-engine-models-remove-text = Deletes a downloaded model that is not in use; for an added model it only takes it off the list, and the file stays. The model in use has no Remove.

# Add.
help-engine-models-add-text = Adds a model file you already have, such as one from KataGo's own site, and selects it, ready for Use selected model.

# The filter.
help-engine-models-filter-text = On at first: the list shows the recommended model, the ones on this computer and the strongest of each size. Off: it shows all of the catalog's models, about a thousand.

# A term: the search box.
help-engine-models-search = Search

# The search box.
help-engine-models-search-text = Finds a model by any part of its name or notes.

# The tip of the page.
help-engine-models-tip = On a computer without a fast graphics card a smaller model often gives better analysis than a big one, because it reads many more moves in the time a review allows.

## KataGo options

# The lead of the options page. $tab: the tab's name.
help-engine-options-lead = The { $tab } tab holds KataGo's own settings. Tavro.AI chooses good values for all of them, so most people never need it.

# The example below.
help-engine-options-figure = Each row names an option, says when KataGo reads it, and gives its key as KataGo's documentation writes it. The rows below are real options, and the example keeps what you set to itself.

# A heading of the page.
help-engine-options-row-heading = Reading a row

# Options read at the start.
help-engine-options-launch-text = KataGo reads it when it starts. Apply restarts the engine to use it.

# Options sent with each query.
help-engine-options-query-text = Sent with every position Tavro.AI asks about. Apply uses it from the next one, without a restart.

# Set.
help-engine-options-set-text = Gives an option a value of your own, starting from its default. Until then KataGo uses its own value, or the one Tavro.AI chooses.

# Reset.
help-engine-options-reset-text = Takes your value away and goes back to the default, which its tooltip names.

# A term: grayed rows.
help-engine-options-locked = Grayed rows

# Grayed rows.
help-engine-options-locked-text = Options Tavro.AI sets itself, such as the visits each search makes, which are set in Settings instead. A section for hardware this computer does not have is grayed too, and says why.

# Other keys.
help-engine-options-other-text = Any KataGo key the list does not have, such as a device for each of several graphics cards, with its value; added under Read at launch or under Sent with every query, by when KataGo reads it.

# A heading of the page.
help-engine-options-use-heading = Changing an option

# A step.
help-engine-options-use-find = Type part of its name, key or description in Search. Every section opens to show what matches.

# A step.
help-engine-options-use-set = Choose Set, then the value. A section's title counts the options set in it.

# A step. $button: the Apply button.
help-engine-options-use-apply = Choose { $button } at the top of the tab. It is lit only while something differs from what the engine uses.

# The warning of the page.
help-engine-options-caution = A wrong value can stop KataGo from starting. If the engine fails after Apply, reset what was changed and apply again; the Logs tab shows what KataGo objected to.

# The tip of the page.
help-engine-options-tip = The memory KataGo may use is on the Engine tab, as Maximum memory used; setting nnCacheSizePowerOfTwo on this tab overrides it.

## The engine log

# The lead of the engine log page. $tab: the Logs tab.
help-engine-logs-lead = The { $tab } tab of the Engine & Model window shows everything KataGo has printed since the engine in use was chosen. It is the first place to look when the engine will not start.

# The example below.
help-engine-logs-figure = Each line has its time in UTC, where it came from, and the text:

# KataGo's messages.
help-engine-logs-stderr-text = KataGo's messages: what it loaded, the device it runs on, its warnings, and the error that stopped it. They are marked in orange.

# KataGo's answers.
help-engine-logs-stdout-text = KataGo's answers to Tavro.AI: the analysis of each position, one long line at a time.

# Tavro.AI's own lines.
help-engine-logs-note-text = Lines Tavro.AI adds itself: the command each start ran, and how the engine exited.

# A heading of the page.
help-engine-logs-controls-heading = The controls

# A term: the two stream boxes. $stdout, $stderr: their names.
help-engine-logs-filter = { $stdout } and { $stderr }

# The stream boxes.
help-engine-logs-filter-text = Show or hide each stream. Untick stdout to read the messages alone.

# Search.
help-engine-logs-search-text = Keeps only the lines that contain the words, in any case.

# Copy all.
help-engine-logs-copy-text = Copies the lines shown, to paste into a bug report.

# Open log folder.
help-engine-logs-folder-text = Opens the folder where KataGo writes its own log files, one per start, which go back further than the tab.

# What the tab keeps.
help-engine-logs-keeps = The tab keeps the last 5,000 lines, through the engine's restarts, and starts again empty when you switch to another build or model.

# A heading of the page.
help-engine-logs-failed-heading = When the engine fails

# A step. $button: the See the log button.
help-engine-logs-failed-open = On the Engine tab, a failed start has a { $button } button. It opens this tab.

# A step.
help-engine-logs-failed-read = Untick stdout and read the last stderr lines: the error is usually just before the note that the engine exited.

# A step. $report: the Report a Bug command.
help-engine-logs-failed-send = If it does not make sense, choose Copy all, then { $report } in the Help menu, and paste the lines into the report.

# The warning of the page. $logs: the Logs window's menu place.
help-engine-logs-other = This is KataGo's log alone. What Tavro.AI itself has noted is in { $logs }.

## Troubleshooting

# The lead of the troubleshooting page.
help-engine-trouble-lead = What to do when the engine will not run, runs slowly, or cannot download what it needs.

# The popover of a failed engine.
help-engine-trouble-popover = When the engine fails, the status icon at the right of the menu bar turns red and opens its popover by itself. The popover says what went wrong, shows KataGo's last lines under Engine output and offers what can be done. In the example below its buttons work but do nothing.

# A heading of the page.
help-engine-trouble-heading = Problems and fixes

# No engine. $button: the popover's button that sets one up.
help-engine-trouble-absent-text = No KataGo is set up, or the one set up could not be found. Click the icon and choose { $button }, then pick the recommended build on the Engine tab. Everything but analysis works in the meantime.

# The engine failed. $retry, $cpu: the popover's buttons.
help-engine-trouble-failed-text = KataGo stopped while starting. Choose { $retry } once. If it fails again, the graphics card build may not work with this card or its driver: { $cpu } sets up a build that runs on the processor alone, slower but anywhere. Updating the graphics driver often lets the faster build run again.

# A term: an engine that keeps restarting.
help-engine-trouble-restarting = The engine keeps restarting

# Restarts.
help-engine-trouble-restarting-text = When KataGo stops, Tavro.AI starts it again, up to three times in five minutes, then reports it as failed. The Logs tab shows why it stopped.

# Tuning.
help-engine-trouble-tuning-text = The OpenCL build tunes itself to the graphics card the first time it meets it, which can take several minutes. The result is stored, and later starts are quick.

# A term: slow analysis.
help-engine-trouble-slow = Analysis is slow

# Slow analysis.
help-engine-trouble-slow-text = The Engine tab's status line says what the engine runs on. A processor build, which is what Tavro.AI comes with on Windows and Linux, is many times slower than a graphics card, so choose a graphics card build if one is listed. A smaller model also reads faster. The Engine Stats panel shows the visits per second.

# A term: out of memory.
help-engine-trouble-memory = Out of memory

# Memory.
help-engine-trouble-memory-text = If the computer slows down during a long review, or KataGo stops with a memory error, lower Maximum memory used on the Engine tab and choose Apply. A graphics card with little memory also does better with a smaller model.

# A term: AMD cards on Linux.
help-engine-trouble-amd = AMD graphics card on Linux

# ROCm access.
help-engine-trouble-amd-text = The ROCm build needs your account to be allowed to open the card. When it cannot, Set Up Analysis and This computer say which group to join and give the command for it: run it, log out and back in, and open Tavro.AI again. Check again sees a fix that applies at once, such as changed device permissions, while a new group needs a new login.

# A term: on a Mac.
help-engine-trouble-mac = On a Mac

# Macs.
help-engine-trouble-mac-text = Use the Metal build, which runs on the Mac's own graphics and needs macOS 13 or newer. The processor build also runs on older systems, but much more slowly.

# A model too new.
help-engine-trouble-too-new-text = The KataGo in use is too old to read that model. Download a newer build on the Engine tab first, or keep a model without the warning.

# A term: metered connections.
help-engine-trouble-metered = Metered connection

# Metered connections.
help-engine-trouble-metered-text = On a connection the system marks as metered, every download names its size and waits for your confirmation, and a failed download asks before it resumes. Nothing downloads without asking.

# A term: a failed download.
help-engine-trouble-download = A download failed

# Failed downloads. $resume, $details: the box's buttons.
help-engine-trouble-download-text = The box at the top left says which step failed and why. { $resume } goes on from where the download stopped; { $details } opens the Engine & Model window. Builds and models come from Tavro.AI's download host, and the libraries a CUDA build needs from NVIDIA's developer download host: a firewall or proxy may need to allow both.

# A term: the catalog.
help-engine-trouble-catalog = The catalog could not be fetched

# The catalog.
help-engine-trouble-catalog-text = Tavro.AI could not reach its list of builds and models. Check the connection and choose Try again; a KataGo and a model already on this computer keep working without it.

# A heading of the page.
help-engine-trouble-ask-heading = Asking for help

# A step. $path: the Engine & Model window's menu place.
help-engine-trouble-ask-copy = Open { $path }, go to the Logs tab and choose Copy all.

# A step. $report: the Report a Bug command.
help-engine-trouble-ask-report = Choose { $report } in the Help menu, say what happened and paste the log under it. The report states by itself which computer, graphics card and engine you have.

## Updates

# The lead of the updates page. $check: the update check box; $tab: the Engine tab; $path: the Engine & Model window's menu place.
help-engine-updates-lead = Once a day, while it runs, Tavro.AI checks for a newer KataGo build, a new recommended model and a new version of itself. What it finds shows in a strip under the menu bar, and nothing is installed until you choose it. To stop the checks, clear { $check } on the { $tab } tab of { $path }.

# Checking at once. $check: the Check for Updates command's menu place; $logs: the Logs window's.
help-engine-updates-now = To check at once, choose { $check }, which works with the daily check off too. When there is nothing newer, a note says Tavro.AI is up to date; if the check fails, a note says so and { $logs } says why.

# The channel. $channel: its field; $tab: the Engine tab; $stable, $beta: its choices.
help-engine-updates-channel = The { $channel } field on the { $tab } tab decides what is offered: { $stable }, or { $beta } for new versions of Tavro.AI and of KataGo sooner, tested less. Both the program's own updates and KataGo's follow it from the next check on; the models are the same on both.

# The example below.
help-engine-updates-figure = The strip has one row for the engine and the model and one for Tavro.AI. Its buttons work in the example: Update and restart can be tried.

# A heading of the page.
help-engine-updates-engine-heading = Engine and model updates

# Engine updates.
help-engine-updates-engine = An engine update is a newer build for the backend in use, the recommended one or the one you chose. Unless you chose a backend, the strip also offers a faster build of another backend where a graphics card in this computer can run it, naming the card and the size. A model is offered once each time the recommended model changes.

# Install.
help-engine-updates-install-text = Downloads what is offered, tests it and switches to it, as a download from the Engine & Model window does. On a metered connection, or for a build whose licence terms need accepting, it opens Set Up Analysis first.

# Ignore this build.
help-engine-updates-ignore-build-text = Never offers this build again. A later build is still offered.

# Dismiss.
help-engine-updates-dismiss-text = Hides the row until the next check.

# A heading of the page.
help-engine-updates-app-heading = Updating Tavro.AI

# Update and restart.
help-engine-updates-restart-text = Downloads the new version and checks it. It installs when Tavro.AI closes, or at once with Restart now, which asks about unsaved changes first; if that question is cancelled, it still installs when the program closes.

# Download.
help-engine-updates-download-text = Downloads the new version through the browser, to be installed by hand: the disk image on a Mac, the setup program on Windows, the AppImage on Linux.

# Ignore this version.
help-engine-updates-ignore-version-text = Never offers this version again. A later one is still offered.

# Where Tavro.AI updates itself.
help-engine-updates-in-place = Update and restart is offered where Tavro.AI can replace itself: a copy either Windows installer put in place, and a Mac app, Linux AppImage or Linux tarball in a folder you can write to. Elsewhere, such as a copy installed by a package manager, the row offers Download alone.

# The tip of the page.
help-engine-updates-tip = If an update fails, the version you have is left as it was, and the row says why and offers Download instead.

### The texts of the engine chapter's figures.

# The install story, step 1: the engine's download.
help-engine-fig-install-engine = The engine downloads first; the status icon's ring fills as it arrives.

# The install story, step 2: the model's download.
help-engine-fig-install-model = Then the model downloads, with its own progress.

# The install story, step 3: unpacking.
help-engine-fig-install-unpack = The model is unpacked and put in its folder.

# The install story, step 4: the test.
help-engine-fig-install-test = A short test runs the engine with the model.

# The install story, step 5: done.
help-engine-fig-install-done = Engine and model are ready, and the box closes by itself.

# Under the Model tab figure.
help-engine-fig-models = Select the small model, which is on this computer, and Use selected model lights up. Nothing is downloaded or switched.

# Under the Logs tab figure.
help-engine-fig-logs = Sample lines of an engine start: untick a stream or type in the search box to filter them.

# Under the failed popover figure.
help-engine-fig-failed = The popover of an engine that failed to start. Its buttons do nothing in this copy.

# Under the update strip figure.
help-engine-fig-updates = Both rows of the update strip. Try Update and restart: nothing is downloaded or installed.

# The button that brings the update strip figure back once both rows are dismissed.
help-engine-fig-updates-again = Show the strip again
