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

# Shown in the editor panel while no message of the list is chosen.
# Room: one line.
translate-none-selected = Choose a message above to translate it.

# Shown under the editor when the translation has no text but the English message has.
# Room: one line under the editor.
translate-error-empty = The translation is empty.

# Shown under the editor when the translation cannot be read as Fluent text (an opening brace without its closing one, say).
# Room: two lines under the editor.
translate-error-parse = This text cannot be read. Check that every { "{" } has its { "}" }.

# Shown under the editor when the translation leaves out a placeholder of the English text.
# $names: the placeholders, such as $count, as a list.
# Room: two lines under the editor.
translate-error-missing-variables = The translation leaves out { $names }. Use the same placeholders the English uses.

# Shown under the editor when the translation uses a placeholder the English text does not have.
# $names: the placeholders, such as $count, as a list.
# Room: two lines under the editor.
translate-error-extra-variables = The English has no { $names }. Use the same placeholders the English uses.

# Shown under the editor when a part of the message (such as its tooltip) is left empty.
# $names: the parts, such as .tooltip, as a list.
# Room: two lines under the editor.
translate-error-missing-attributes = Fill in { $names } too.

# Shown under the editor when the translation has a part the English message lacks.
# $names: the parts, such as .tooltip, as a list.
# Room: two lines under the editor.
translate-error-extra-attributes = The English has no { $names }.

## Window titles

# The title of the Help Translate window, in its title bar.
# Room: a short title.
translate-title = Help Translate

## The window and its editor

# The label before the language picker of the Help Translate window.
# Room: a short label.
translate-language = Language

# The last entry of the language picker: starts a language that has no translation yet.
# Room: a short choice in a drop-down.
translate-new-language = New language…

# The label before the box in which a new language's code is typed.
# Room: one line.
translate-new-language-tag = Language code (such as ko or pt-BR)

# The button that starts translating into the typed language.
# Room: a button.
translate-new-language-start = Start

# Shown under the new-language row when the typed text is not a language code.
# Room: one or two lines.
translate-error-tag = That is not a language code. Try one such as ko, de or pt-BR.

# The label before the filter picker.
# Room: a short label.
translate-show = Show

# The label before the search box over the message list.
# Room: a short label.
translate-search = Search

# The counts line over the message list.
# $total: all messages. $missing: those without a translation. $edited: those the user edited. $unsubmitted: the edits not yet sent.
# Room: one line.
translate-counts =
    { $total ->
        [one] { $total } message
       *[other] { $total } messages
    } · { $missing } missing · { $edited } edited · { $unsubmitted } not yet submitted

# The hover text of the dot on a message the user edited.
# Room: a tooltip.
translate-edited = Edited here

# The hover text of the dot on a message whose English changed after it was translated.
# Room: a tooltip.
translate-stale = The English changed after this was translated

# The label of the translator's name box.
# Room: a short label.
translate-name = Your name (optional)

# The label of the translator's contact box.
# Room: a short label.
translate-contact = Contact (optional)

# The button that opens the folder of the edited translations in the file manager.
# Room: a button.
translate-open-folder = Open folder

# The button that reads the edited translations from disk again.
# Room: a button.
translate-reload = Reload

# The button that asks whether to delete every edit of the language.
# Room: a button.
translate-reset = Reset…

# The question of Reset.
# $language: the language's own name.
# Room: two lines.
translate-reset-question = Delete every edit in { $language }? The bundled text comes back.

# The destructive button of the Reset question.
# Room: a button.
translate-reset-confirm = Delete edits

# The cancel button of the Reset question.
# Room: a button.
translate-reset-cancel = Cancel

# The button that asks whether to send the edits for review.
# Room: a button.
translate-submit = Submit…

# The question of Submit.
# $count: the number of edits. $language: the language's own name. $url: the address they go to.
# Room: three lines.
translate-submit-question =
    Send { $count ->
        [one] { $count } edit
       *[other] { $count } edits
    } in { $language } to { $url }? Only the translation text, and the name and contact you gave, are sent — nothing else on this machine.

# The hover text of the disabled Submit button while the language is English.
# Room: a tooltip, two lines.
translate-submit-english = English is the source of every translation, so edits to it stay on this computer.

# The button of the Submit question that sends the edits.
# Room: a button.
translate-submit-confirm = Send

# The cancel button of the Submit question.
# Room: a button.
translate-submit-cancel = Cancel

# The status line when the edits are too many to send at once.
# Room: one line.
translate-submit-too-large = This submission is too large to send.

# The editor's header at the right: where the message lives.
# $file: the resource file, such as menu.ftl. $scenes: the screens that show it (may be empty).
# Room: part of one line.
translate-location = { $file } · Scenes: { $scenes }

# The label of the English text in the editor.
# Room: a short label.
translate-english = English

# The editor's button that checks the translation and puts it in force.
# Room: a button.
translate-save = Save

# The editor's button that throws the user's edit of the message away.
# Room: a button.
translate-revert = Revert to bundled

# An error notice: Help Translate could not be opened on the language.
# $language: the language code.
# Room: a notice in the corner of the window.
translate-open-failed = Help Translate could not open { $language }; Help › Logs says why.
