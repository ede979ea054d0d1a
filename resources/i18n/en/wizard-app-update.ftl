### Scenes: main
### The update strip's row about a new release of the program itself.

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
