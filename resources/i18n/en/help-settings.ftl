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
