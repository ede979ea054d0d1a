### Scenes: settings-keys, settings-theme
### The settings window.

## Preset descriptions

# The line under the preset picker of the settings Shortcuts tab while KaTrain is chosen.
# The preset's name is not translated. Room: one or two lines that wrap.
settings-keys-preset-katrain = KaTrain's keys: bare letters for overlays and analysis, arrows along the line, Up and Down across the game tree.

# The line under the preset picker of the settings Shortcuts tab while Sabaki is chosen.
# The preset's name is not translated. Room: one or two lines that wrap.
settings-keys-preset-sabaki = Sabaki's keys: Up and Down step, Left and Right switch variations, everything else on the command key or a function key.

# The line under the preset picker of the settings Shortcuts tab while CGoban 3 is chosen.
# The preset's name is not translated. Room: one or two lines that wrap.
settings-keys-preset-cgoban = CGoban 3's keys, the KGS client's editor.

# The line under the preset picker of the settings Shortcuts tab while Lizzie is chosen.
# The preset's name is not translated. Room: one or two lines that wrap.
settings-keys-preset-lizzie = Lizzie's keys: Up and Down step, Left and Right switch variations, bare letters for the displays.

# The line under the preset picker of the settings Shortcuts tab while LizzieYzy is chosen.
# The preset's name is not translated. Room: one or two lines that wrap.
settings-keys-preset-lizzieyzy = LizzieYzy's keys: Lizzie's arrows, with letters of its own for the displays.

# The line under the preset picker of the settings Shortcuts tab while LizGoban is chosen.
# The preset's name is not translated. Room: one or two lines that wrap.
settings-keys-preset-lizgoban = LizGoban's keys: arrows step, Space pauses the analysis, Shift and a letter for the displays.

# The line under the preset picker of the settings Shortcuts tab while q5Go is chosen.
# The preset's name is not translated. Room: one or two lines that wrap.
settings-keys-preset-q5go = q5Go's keys: Left and Right step, Up and Down switch variations, Insert goes back to the main branch.

# The line under the preset picker of the settings Shortcuts tab while GoGui is chosen.
# The preset's name is not translated. Room: one or two lines that wrap.
settings-keys-preset-gogui = GoGui's keys: the command key with the arrows to move through the game, function keys for the engine.

# The line under the preset picker of the settings Shortcuts tab while PNR is chosen.
# The preset's name is not translated. Room: one or two lines that wrap.
settings-keys-preset-pnr = PNR's keys: Left and Right step, Up and Down cross the game tree, Shift and a letter for the displays. Space starts and stops the analysis.

# The line under the preset picker of the settings Shortcuts tab while AI Sensei is chosen.
# The preset's name is not translated. Room: one or two lines that wrap.
settings-keys-preset-ai-sensei = AI Sensei's keys: Left and Right step, Shift with an arrow to the mistakes and variations, Shift and a letter for the displays.

## Theme tab: interface themes and board looks

# A colour theme of the interface in the Theme tab of the settings.
# Room: a short choice in a drop-down.
settings-theme-interface-blender-dark = Dark

# A colour theme of the interface in the Theme tab of the settings.
# Room: a short choice in a drop-down.
settings-theme-interface-midnight = Midnight

# A colour theme of the interface in the Theme tab of the settings.
# Room: a short choice in a drop-down.
settings-theme-interface-light = Light

# A colour theme of the interface in the Theme tab of the settings.
# Room: a short choice in a drop-down.
settings-theme-interface-high-contrast = High contrast

# A look of the board in the Theme tab of the settings.
# Room: a short choice in a drop-down.
settings-theme-board-kaya = Kaya

# A look of the board in the Theme tab of the settings.
# Room: a short choice in a drop-down.
settings-theme-board-light-wood = Light wood

# A look of the board in the Theme tab of the settings.
# Room: a short choice in a drop-down.
settings-theme-board-walnut = Walnut

# A look of the board in the Theme tab of the settings.
# Room: a short choice in a drop-down.
settings-theme-board-slate = Slate

# A look of the board in the Theme tab of the settings.
# Room: a short choice in a drop-down.
settings-theme-board-paper = Paper

# A look of the board in the Theme tab of the settings.
# Room: a short choice in a drop-down.
settings-theme-board-night = Night

## Window titles

# The title of the Settings window, in its title bar.
# Room: a short title.
settings-title = Settings
