### Scenes: translate
### The Translate window: its filters, its status line and its errors, and the notice about damaged edits.

## Filters

# One of the filters over the message list of the Translate window.
# Room: a short choice in a drop-down.
translate-filter-all = All

# One of the filters over the message list of the Translate window. It keeps the messages with no translation in the language.
# Room: a short choice in a drop-down.
translate-filter-missing = Missing

# One of the filters over the message list of the Translate window. It keeps the messages the user has translated.
# Room: a short choice in a drop-down.
translate-filter-edited = Edited

# One of the filters over the message list of the Translate window. It keeps the user's translations not yet sent.
# Room: a short choice in a drop-down.
translate-filter-unsubmitted = Not yet submitted

# One of the filters over the message list of the Translate window. It keeps the user's translations whose English text has changed since.
# Room: a choice in a drop-down.
translate-filter-stale = Changed since you translated

## Saving and sending

# Shown in the Translate window when an edit could not be written to the translations folder.
# Room: one or two lines under the editor.
translate-error-write = The edit could not be saved to disk. The Logs window has the reason.

# The status line of the Translate window when the translation server refused the submitted edits.
# $status: the HTTP status, a number.
# Room: one line.
translate-submit-failed = Could not send: { $status }

# The status line of the Translate window when nothing answered at the translation server's address.
# Room: one line.
translate-submit-unreachable = Could not send: the server could not be reached.

## Damaged edits

# A warning notice: the user's edited translations of a language could not be read, so the file was set aside and the built-in texts are shown.
# $file: the file's path.
# Room: a notice in the corner of the window, two lines.
translate-overlay-damaged = Your edited translations in { $file } could not be read. The file was set aside as .ftl.bad and the built-in texts are shown.
