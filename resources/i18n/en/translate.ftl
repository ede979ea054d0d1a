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

# Shown when Save is pressed with no message chosen.
# Room: one line under the editor.
translate-none-selected = Choose a message to edit first.

# Shown under the editor when the translation has no text but the English message has.
# Room: one line under the editor.
translate-error-empty = The translation is empty.

# Shown under the editor when the translation cannot be read as Fluent text.
# Room: two lines under the editor.
translate-error-parse = The translation is not valid Fluent text. Check the braces and the variants.

# Shown under the editor when the translation leaves out a placeholder of the English text.
# $names: the placeholders, such as $count, as a list.
# Room: two lines under the editor.
translate-error-missing-variables = The translation lacks placeholders that the English text uses: { $names }

# Shown under the editor when the translation uses a placeholder the English text does not have.
# $names: the placeholders, such as $count, as a list.
# Room: two lines under the editor.
translate-error-extra-variables = The translation uses placeholders that the English text does not have: { $names }

# Shown under the editor when a part of the message (such as its tooltip) is left empty.
# $names: the parts, such as .tooltip, as a list.
# Room: two lines under the editor.
translate-error-missing-attributes = The translation lacks parts of the English message: { $names }

# Shown under the editor when the translation has a part the English message lacks.
# $names: the parts, such as .tooltip, as a list.
# Room: two lines under the editor.
translate-error-extra-attributes = The translation has parts the English message does not have: { $names }

## Window titles

# The title of the Help Translate window, in its title bar.
# Room: a short title.
translate-title = Help Translate
