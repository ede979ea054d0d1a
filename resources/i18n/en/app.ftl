### Scenes: main
### Notices of the App about opening, saving and copying records.

# Shown when a record file could not be opened.
# $name: the file's name. $reason: why it could not be read.
# Room: one line of a notice.
app-record-unreadable = Could not open { $name }: { $reason }

# Shown when a record was saved.
# $name: the file's name.
# Room: one line of a notice.
app-record-saved = Saved { $name }

# Shown when saving a record failed; the game is still open and unchanged.
# $name: the file's name. $reason: the system's words.
# Room: one line of a notice.
app-record-save-failed = Could not save { $name }: { $reason }

# Shown when copying the game to the clipboard failed.
# $reason: the system's words.
# Room: one line of a notice.
app-copy-failed = Could not copy the game: { $reason }

# Shown when a file had to be chosen but no file dialog is available on this desktop.
# Room: one line of a notice.
app-no-file-dialog = No file dialog is available on this desktop
