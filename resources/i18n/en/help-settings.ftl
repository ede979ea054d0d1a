### Scenes: help
### The manual's chapter Settings: the sentences every setting's row closes with.

# The closing sentence of a setting with a range. $default, $min, $max: the values with their units.
help-settings-range = Default { $default }; from { $min } to { $max }.

# The closing sentence of a setting with choices. $choices: the choices' names; $default: the default's.
help-settings-choices = Choices: { $choices }. Default: { $default }.

# The closing sentence of a choice whose list is not written out. $default: the default's name.
help-settings-default = Default: { $default }.

# The closing sentence of a box ticked at first.
help-settings-on = On by default.

# The closing sentence of a box unticked at first.
help-settings-off = Off by default.

# The small label beside the example that matches your own choice.
help-settings-yours = yours

## The chapter's figures: their step captions

# Under the mistake scale figure, along its axis.
# Room: a short label under the figure.
help-settings-scale-axis = Points lost →

# The first caption of the ownership shading figure.
# Room: one line under the figure.
help-settings-territory-hint = Drag the sliders to see what the two ownership settings do. They change only this picture.

# The title over the ownership figure's board drawn with the reader's own settings.
# Room: a short title over a small board.
help-settings-territory-yours = Your settings

# The title over the ownership figure's board drawn with the figure's sliders.
# Room: a short title over a small board.
help-settings-territory-sliders = With the sliders

# The note under the shortcut presets table figure.
# Room: one or two lines under the figure.
help-settings-keys-table-note = The highlighted column is the preset you use. Keys you changed yourself are not shown here.
