### Scenes: translate
### The Help Translate window: its editor's checks and messages.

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

# Shown under the editor when the edited message could not be written to the language file.
# Room: one line under the editor.
translate-error-write = The translation could not be saved to its file.
