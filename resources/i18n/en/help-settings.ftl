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

## Analysis settings

# The lead of the page on the Analysis tab.
# Room: a paragraph.
help-settings-analysis-lead = The Analysis tab of Settings decides how moves are classed and colored, how hard the engine searches, what the board shows of its results, when continuous analysis stops, what counts as a finding, and what a save writes. This page also covers the Settings window as a whole and its General tab.

# A heading of the page.
# Room: a heading.
help-settings-window-heading = The Settings window

# How Settings opens and what it holds.
# $key: the key of the Settings command, or its place in the menus.
# $tabs: the names of the five tabs, as a list.
# $records: the name of the tab only macOS has.
# Room: a paragraph.
help-settings-window = Settings opens with { $key }. Every change applies at once and is saved by itself; there is no OK button. The window has five tabs: { $tabs }. On macOS there is a sixth, { $records }.

# The General tab.
# $general: the tab's name.
# $experience: the name of its Experience row.
# $reports: the name of the crash-report checkbox.
# $statistics: the name of the statistics checkbox.
# $page: the title of the page on reporting a bug.
# Room: a paragraph.
help-settings-general = The { $general } tab holds the { $experience } you chose on the welcome screen at the first launch. Choosing another puts its panels in place; when you have arranged the panels yourself and not saved them, it asks first. The tab also holds two checkboxes: { $reports }, whether Tavro.AI sends its developers a report when it crashes or an engine fails to set up, and { $statistics }, whether it may send them anonymous counts of how it is used. The welcome screen asks first, with both boxes unticked until you tick them, and nothing is sent before your choice is saved. { $page } lists what a report holds.

# The Restore defaults button.
# $button: the button's name.
# Room: a paragraph.
help-settings-window-restore = { $button }, at the foot of the Analysis, Theme and Display tabs, puts that tab's settings back to their defaults and leaves the other tabs as they are. The notice that says so has an Undo button. The Shortcuts tab has resets of its own.

# A caution: the settings file could not be read.
# Room: a paragraph in a caution box.
help-settings-window-withheld = When the settings file could not be read at start-up, an orange line across the top of the window says so. Your changes then last only until Tavro.AI quits, and the file on disk is left as it was, so nothing in it is lost.

# What the mistake scale does.
# Room: a paragraph.
help-settings-scale = The mistake scale sorts every move by the points it lost against the engine's best move. It sets the class each move falls in, the color it is drawn in on the board, the tree and the chart, and the name the summary calls it by.

# The Name column of the mistake scale.
# Room: a table cell.
help-settings-scale-name-text = What the class is called in the findings and the summary. Clearing the box, or typing the built-in name back, makes the class follow the interface language again.

# The Threshold column of the mistake scale.
# $defaults: the built-in thresholds, best class first, as a list.
# $min: the smallest threshold the box takes.
# $max: the largest threshold the box takes.
# Room: a table cell.
help-settings-scale-threshold-text = The least a move must lose, in points, to fall in the class, from { $min } to { $max }. The built-in thresholds, best class first, are { $defaults }.

# The Color column of the mistake scale.
# Room: a table cell.
help-settings-scale-color-text = Click the swatch to pick the class's color, or type its hex code, such as #d82d2d. A code that does not read draws gray until a color is picked.

# A tip about the thresholds.
# Room: a paragraph in a tip box.
help-settings-scale-tip = Raising the thresholds shows fewer, bigger losses; lowering them reports smaller ones too. On 9×9, where every point counts, lower thresholds suit better than on 19×19.

# What the search limits are.
# Room: a paragraph.
help-settings-budget = How much the engine searches. A change applies to the next position the engine analyzes.

# The Fast visits row.
# Room: a table cell, before the closing sentence.
help-settings-fast-visits-text = The visits every move of the game gets in the quick first pass, which fills the chart and the tree soon after a game opens.

# The Max visits row.
# Room: a table cell, before the closing sentence.
help-settings-max-visits-text = The visits a full search spends, on the position on the board and on each move when the whole game is analyzed.

# The Max time row.
# Room: a table cell, before the closing sentence.
help-settings-max-time-text = The longest one search may run, in seconds, whatever its visits. Analyze Deeper and Equalize Visits are not held to it.

# The Explore more first moves row.
# Room: a table cell, before the closing sentence.
help-settings-wide-root-noise-text = Spreads the search over more of the moves to choose from, so the second and third choices are measured better, at some cost to the depth of the first. KataGo calls it wideRootNoise.

# A heading of the page.
# Room: a heading.
help-settings-board-heading = What is analyzed and shown

# The checkbox that analyzes the selected path.
# Room: a table cell, before the closing sentence.
help-settings-auto-text = Reads every move from the start of the game to the end of the line you are on, at the fast visits, so the chart and the findings fill in by themselves, and follows you to another line. Off, only the position on the board is analyzed.

# The checkbox that lets guess mode move on.
# Room: a table cell, before the closing sentence.
help-settings-guess-text = In guess mode, goes on to the next move by itself once your guess is judged. Off, the judgment stays on screen until you move on.

# The Candidates shown row.
# Room: a table cell, before the closing sentence.
help-settings-candidates-text = How many of the engine's candidate moves the board draws, best first; 0 draws every one the engine reports.

# The Low-visit cutoff row.
# Room: a table cell, before the closing sentence.
help-settings-low-visits-text = Candidates with fewer visits than this are drawn small and without figures, since their numbers cannot be relied on yet. The engine's preferred move is always drawn in full.

# The Visits per move when playing row.
# Room: a table cell, before the closing sentence.
help-settings-play-visits-text = In a game against the engine, how far it searches before it plays: more visits make it stronger and slower. Max time still ends a search that runs long, and the engine then plays what it found.

# The Faintest candidate row.
# Room: a table cell, before the closing sentence.
help-settings-candidate-min-opacity-text = How see-through a candidate with almost no visits is drawn, from invisible at the lowest to solid at the highest. The grid lines behind it fade with it; its figures are always solid. A candidate fills in as its visits grow, and every candidate with at least the average number of visits is solid.

# The Ownership shown above row.
# Room: a table cell, before the closing sentence.
help-settings-territory-shown-text = How sure the engine must be of a point's owner before the ownership layer shades it at all: at the lowest every point is shaded, at the highest none. Higher values leave the contested points clear.

# The Ownership strength row.
# Room: a table cell, before the closing sentence.
help-settings-territory-strength-text = How strongly a point the engine is sure of is shaded, from not at all at the lowest to solid at the highest; points it is less sure of are lighter.

# The Report interval row.
# Room: a table cell, before the closing sentence.
help-settings-report-text = How often a running search sends its results so far, in seconds. Shorter updates the board sooner and costs the engine a little more.

# The Autoplay interval row.
# Room: a table cell, before the closing sentence.
help-settings-autoplay-text = How long autoplay rests on each move, in milliseconds.

# A heading of the page.
# Room: a heading.
help-settings-settle-heading = When Analyze Deeper and Equalize Visits stop

# The checkbox that stops a stable search.
# Room: a table cell, before the closing sentence.
help-settings-settle-text = Ends Analyze Deeper and Equalize Visits by themselves once the win rate and the score, of the position and of every candidate shown, have held still for a while, or at the limits below. Off, they run until you stop them, and the rows below are grayed.

# The Stable win rate within row.
# Room: a table cell, before the closing sentence.
help-settings-settle-winrate-text = The most any win rate may move, in percentage points, while the result still counts as stable.

# The Stable score within row.
# Room: a table cell, before the closing sentence.
help-settings-settle-score-text = The most any score may move, in points, while the result still counts as stable.

# The Stable for at least row.
# Room: a table cell, before the closing sentence.
help-settings-settle-seconds-text = How long, in seconds, the result must hold still. The stretch must also cover the visits below.

# The Stable over at least row.
# Room: a table cell, before the closing sentence.
help-settings-settle-visits-text = How many visits the stretch must cover. It must also last the time above.

# The Stop anyway after row.
# Room: a table cell, before the closing sentence.
help-settings-settle-max-seconds-text = Stops the search after this many seconds even if it never settled; 0 means no limit.

# The Stop anyway at row.
# Room: a table cell, before the closing sentence.
help-settings-settle-max-visits-text = Stops the search at this many visits even if it never settled; 0 means no limit.

# How the findings are picked.
# Room: a paragraph.
help-settings-findings = How the findings list and the finding keys pick their moves. The review starts with the worst class and takes in the next one down until it has enough findings.

# The Findings wanted row.
# Room: a table cell, before the closing sentence.
help-settings-findings-wanted-text = How many findings the review aims for in a game.

# The Lowest class considered row.
# Room: a table cell, before the closing sentence.
help-settings-findings-floor-text = The mildest class the review may take in, chosen from the classes of the mistake scale. Moves in milder classes are never findings.

# The Only-move lead row.
# Room: a table cell, before the closing sentence.
help-settings-findings-margin-text = A move is highlighted as the only move when the engine's second choice would have lost at least this many more points.

# The Surprising-move rank row.
# Room: a table cell, before the closing sentence.
help-settings-findings-prior-text = When the move played was the engine's best but its first instinct ranked it this far down its list or further, it is highlighted as a move that was hard to find.

# The checkbox that writes the maps into saved files.
# Room: a table cell, before the closing sentence.
help-settings-save-maps-text = Writes each analyzed position's ownership and policy maps into the saved file, so those layers show at once when the file opens again. Files grow much larger, and other programs ignore the maps.

## Theme settings

# The lead of the page on the Theme tab.
# Room: a paragraph.
help-settings-theme-lead = The Theme tab sets how Tavro.AI looks: the interface's colors and backgrounds, the board and the stones, the lines of the move tree, and the progress bar.

# How the tab previews a choice.
# $tree: the name of the tree lines list.
# $bar: the name of the progress bar list.
# Room: a paragraph.
help-settings-theme-preview = Open one of the tab's lists and rest the pointer on a choice: the whole window shows it at once, before you pick it, and nothing changes until you click. { $tree } and { $bar } have no such preview; the figures further down show their choices.

# A heading of the page.
# Room: a heading.
help-settings-theme-interface-heading = Interface and backgrounds

# The Interface row.
# Room: a table cell, before the closing sentence.
help-settings-theme-interface-text = The colors of the whole interface.

# The Accent row.
# $custom: the name of its checkbox.
# Room: a table cell, before the closing sentence.
help-settings-theme-accent-text = Ticking { $custom } lets you choose a color of your own for selections, lit buttons and highlights in place of the theme's; unticking it goes back to the theme's.

# The Background row.
# $tile: the name of the checkbox beside the list.
# Room: a table cell, before the closing sentence.
help-settings-theme-background-text = What fills the window behind the areas: the theme's shade, a color, or a picture of your own chosen from the list's last entry. { $tile } repeats a picture at its own size instead of covering the window.

# The Panels row.
# Room: a table cell, before the closing sentence.
help-settings-theme-panels-text = What fills every panel that has no background of its own, with the same choices. A panel's own background is set from its right-click menu.

# The Panel opacity row.
# Room: a table cell, before the closing sentence.
help-settings-theme-opacity-text = How much of the background each panel covers: at the top of the slider the panels hide it, at the bottom it shows through them.

# A heading of the page.
# Room: a heading.
help-settings-theme-board-heading = Board, stones and tree

# The Board row.
# $tile: the name of the checkbox beside the list.
# Room: a table cell, before the closing sentence.
help-settings-theme-board-text = What the board is drawn on, or a picture of your own in its place, chosen from the list's last entry. { $tile } repeats the picture at its own size instead of covering the board. How much the board covers its panel is set in a board's right-click menu.

# The Stones row.
# Room: a table cell, before the closing sentence.
help-settings-theme-stones-text = How the stones are drawn.

# The Last move row.
# Room: a table cell, before the closing sentence.
help-settings-theme-last-move-text = How the stone the last move placed is marked. The board's Stones menu offers the same choices.

# The Move tree lines row.
# Room: a table cell, before the closing sentence.
help-settings-theme-tree-text = How the tree joins a move to the moves after it.

# A heading of the page.
# Room: a heading.
help-settings-theme-progress-heading = The progress bar and its animations

# The Progress bar row.
# Room: a table cell, before the closing sentence.
help-settings-theme-progress-text = The colors of the strip under the menu bar that fills as the engine works, and of the chart's wash over the moves being analyzed. A small strip beside the list shows the one chosen.

# The Animations row.
# Room: a table cell, before the closing sentence.
help-settings-theme-animations-text = The progress bar, the chart's wash and the result halos move while the engine works; off holds them still.

# The Result halos row.
# Room: a table cell, before the closing sentence.
help-settings-theme-halos-text = Rings a candidate on the board, in the progress bar's colors, as a search that has just spent visits on it reports.

## Display settings

# The lead of the page on the Display tab.
# Room: a paragraph.
help-settings-display-lead = The Display tab sets the language, how points are named, which labels the Label tool places, the size of everything, how shapes are named, where dialogs open, and what draws the window.

# The Language row.
# Room: a table cell, before the closing sentence.
help-settings-display-language-text = System follows your computer's language. The other entries are the languages Tavro.AI comes in, each listed in its own name, and any language you have begun in Help Translate.

# The Coordinates row.
# Room: a table cell, before the closing sentence.
help-settings-display-coordinates-text = How the board's edges and the panels name a point. Language default uses the style of the interface language. Saved and copied games are not affected, since SGF names points its own way.

# Introduces the coordinates figure.
# Room: a paragraph before a figure.
help-settings-display-coordinates-example = The same position in each style, with the lower left star point named as that style names it:

# The Labels row.
# Room: a table cell, before the closing sentence.
help-settings-display-labels-text = The label the board's Label tool starts on. Japanese Go books mark points イ, ロ, ハ, Korean ones 가, 나, 다. Saved games keep whatever labels were placed.

# The Scale row.
# $zoom_in: the Zoom In command's place in the menus.
# $zoom_out: the Zoom Out command's name.
# $actual_size: the Actual Size command's name.
# $step: the slider's step, as a percentage.
# Room: a table cell, before the closing sentence.
help-settings-display-scale-text = The size of the whole interface, in steps of { $step }. While you drag the slider, the Settings window keeps its own size so the slider stays under the pointer; when Settings is a window of its own, the change applies when you let go. { $zoom_in } and { $zoom_out } take the same steps from the keyboard, and { $actual_size } puts the size back at 100%.

# The Shapes row.
# $names: the name of its first checkbox.
# $outlines: the name of its second checkbox.
# Room: a table cell, before the closing sentence (which is about the first checkbox).
help-settings-display-shapes-text = { $names }: the Candidates and Moves tables give the name of the shape each move makes, such as a tiger's mouth, beside the move. { $outlines }: resting the pointer on a shape's name, in any panel, outlines the shape's stones on the board.

# The Windows row.
# $checkbox: the name of its checkbox.
# Room: a table cell, before the closing sentence.
help-settings-display-windows-text = { $checkbox }: Settings, Game Info, Keyboard Shortcuts and the other dialogs open as windows of their own, which can be moved off the main window, instead of inside it. Where the system cannot open more windows, they stay inside.

# The Renderer row.
# $auto: the name of the automatic choice.
# $opengl: the name of the OpenGL choice.
# $gpu: the name of the modern choice.
# Room: a table cell, before the closing sentence.
help-settings-display-renderer-text = What draws the window. { $opengl } draws with OpenGL itself; { $gpu } hands the drawing to SDL's renderer, which uses the graphics layer the system offers. { $auto } uses { $gpu } on a Wayland session and { $opengl } everywhere else. The choice takes effect the next time Tavro.AI starts, and the environment variable TAVRO_RENDERER, set to opengl or gpu, overrides it. When the window draws wrongly or stays black, the other one is worth trying.

# A heading of the page.
# Room: a heading.
help-settings-records-heading = On macOS: the Records tab

# The Records tab.
# $button: the name of its button.
# Room: a paragraph.
help-settings-records = Double-clicking a game record in Finder opens it in whichever program holds its file type, which may be another Go program. The Records tab says whether Tavro.AI holds it, and if not, { $button } makes it the one. Only an installed copy of Tavro.AI can be given the file type.

## Shortcut settings

# The lead of the page on the Shortcuts tab.
# Room: a paragraph.
help-settings-keys-lead = The Shortcuts tab sets every keyboard shortcut. Start from the keys of a program you know, then change any key you like.

# Introduces the presets figure.
# Room: a paragraph before a figure.
help-settings-keys-presets = Each preset follows the keys of a program many players already use. The table below compares some of the commonest keys in four of them, yours among them, as they ship:

# A heading of the page.
# Room: a heading.
help-settings-keys-preset-heading = Presets

# What choosing a preset keeps.
# $reset: the name of the button that drops every change.
# Room: a paragraph.
help-settings-keys-preset-keep = Choosing another preset keeps the keys you changed. { $reset } drops every change and brings back the preset as it ships. The default preset is KaTrain.

# A heading of the page.
# Room: a heading.
help-settings-keys-table-heading = The table

# What the tab's table lists.
# Room: a paragraph.
help-settings-keys-table = The tab lists every command, grouped by the menu it is in, one row per key. A command with no key has a row with a dash, so that it can be given one.

# The Command column.
# Room: a table cell.
help-settings-keys-col-command-text = The command as the menus name it. Resting the pointer on a row tells what it does.

# The Shortcut column.
# Room: a table cell.
help-settings-keys-col-key-text = The key, with the keys held with it.

# The Menu column.
# Room: a table cell.
help-settings-keys-col-menu-text = Where the command is found.

# The Source column.
# $preset: the column's word for a key from the preset.
# $user: the column's word for a key you set.
# Room: a table cell.
help-settings-keys-col-source-text = { $preset } for a key from the preset, { $user } for a key you set yourself.

# A heading of the page.
# Room: a heading.
help-settings-keys-search-heading = Finding a key

# Searching by words.
# Room: a list item.
help-settings-keys-search-words = Type words from a command's name, its description, its menu or its keys: the table lists the rows that match every word.

# Searching for one key.
# Room: a list item.
help-settings-keys-search-quoted = Put a key in double quotation marks, such as "Ctrl+S", to find exactly the rows with that key.

# Searching by source.
# Room: a list item.
help-settings-keys-search-source = Type @source:user to list only the keys you changed, @source:preset to list only the preset's.

# A heading of the page.
# Room: a heading.
help-settings-keys-change-heading = Changing a key

# A step: starting to record a key.
# $change: the name of the menu item.
# Room: a list item.
help-settings-keys-step-record = Right-click the command's row and choose { $change }, or double-click the row.

# A step: pressing the key.
# Room: a list item.
help-settings-keys-step-press = Press the key, with any keys to be held with it. A modifier key pressed alone does nothing.

# A step: accepting the key.
# $accept: the name of the button.
# $enter: the Enter key.
# $esc: the Esc key.
# Room: a list item.
help-settings-keys-step-accept = Press { $enter } or choose { $accept }; { $esc } cancels.

# A tip on Enter and Esc.
# $enter: the Enter key.
# $esc: the Esc key.
# $example: a key held with Enter.
# Room: a paragraph in a tip box.
help-settings-keys-enter-esc = { $esc } alone always cancels, and { $enter } alone accepts once a key is shown. To put either in a shortcut, press it with a modifier held, such as { $example }.

# A caution: a key taken from another command.
# Room: a paragraph in a caution box.
help-settings-keys-conflict = A key does only one thing. When the key you press belongs to another command, the window says which, and accepting takes the key from that command.

# A heading of the page.
# Room: a heading.
help-settings-keys-menu-heading = The right-click menu

# The Change Shortcut item.
# $add: the name of the Add Shortcut item.
# Room: a table cell.
help-settings-keys-menu-change-text = Records a new key in place of this row's. A row with no key offers { $add } in its place.

# The Add Shortcut item.
# Room: a table cell.
help-settings-keys-menu-add-text = Records one more key for the command, keeping the ones it has.

# The Remove Shortcut item.
# Room: a table cell.
help-settings-keys-menu-remove-text = Take this key off the command.

# The Reset Shortcut item.
# Room: a table cell.
help-settings-keys-menu-reset-text = Gives the command back the preset's keys; available only when you changed them.

# The Copy Command ID item.
# Room: a table cell.
help-settings-keys-menu-copy-text = Copies the command's own name, as the settings file writes it.

# The Show Same Shortcuts item.
# Room: a table cell.
help-settings-keys-menu-same-text = Search the table for every row with this key.

# Which keys reach the commands while typing.
# $esc: the Esc key.
# Room: a paragraph.
help-settings-keys-typing = While you type in a text box, or a window such as this one holds the keyboard, only keys held with Ctrl, Cmd or Alt and the function keys reach the commands. { $esc } leaves the box and does nothing else; letters alone go to the box. Backspace, Delete, the arrows, Home, End, Page Up, Page Down and Space stay with the box or the window whatever is held with them; on macOS, so does Option with a letter.

# The Keyboard Shortcuts window.
# $window: the window's name.
# $key: its key, or its place in the menus.
# $customize: the name of its button that opens this tab.
# Room: a paragraph.
help-settings-keys-shortcuts = { $window } ({ $key }) lists every key in force, by menu, and its { $customize } button opens this tab.
