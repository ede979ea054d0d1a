### Scenes: settings-keys, settings-theme
### The settings window.

## The Advanced KataGo configuration tab of the Engine & Model window

# The paragraph at the top of the Advanced KataGo configuration tab.
# Room: wraps.
settings-katago-intro = KataGo's own settings. An option left at its default keeps KataGo's value, or the one Tavro.AI chooses.

# The label before the search box of the Advanced KataGo configuration tab.
# Room: one word.
settings-katago-search-label = Search

# The hint in the empty search box of the Advanced KataGo configuration tab.
# Room: the width of a wide text box.
settings-katago-search-hint = A name, key, description or value

# After a section title of the Advanced KataGo configuration tab: how many of its listed options are set. $set: the number.
# Room: a few words after a heading.
settings-katago-section-set = { $set } set

# The Advanced KataGo configuration tab when the search matches no option.
# Room: one line.
settings-katago-no-match = No options match

# The heading of the section for KataGo keys the list does not have.
# Room: a heading.
settings-katago-other-heading = Other keys

# After a KataGo option's name: when a change of it takes effect.
# Room: a few words.
settings-katago-when-launch = at the next start

# After a KataGo option's name: when a change of it takes effect.
# Room: a few words.
settings-katago-when-query = with the next query

# The button that returns a KataGo option to its default.
# Room: a small button.
settings-katago-reset = Reset

# The first line of the Reset button's tooltip, above the default words.
# Room: one line of a tooltip.
settings-katago-reset-tooltip-words = Back to the default:

# The Reset button's tooltip. $default: KataGo's default value, not translated.
# Room: one line of a tooltip.
settings-katago-reset-tooltip = Back to the default: { $default }

# Beside a KataGo key the program does not hand on by this route.
# Room: a few words in the warning colour.
settings-katago-not-passed = not a key Tavro.AI passes on this way

# The button that sets a KataGo option whose default is words rather than a value.
# Room: a small button.
settings-katago-set = Set

# The label of a KataGo option's checkbox while it is ticked.
# Room: a short label.
settings-katago-on = On

# The label of a KataGo option's checkbox while it is not ticked.
# Room: a short label.
settings-katago-off = Off

# The hint at the top of the Other keys section.
# Room: wraps in small text.
settings-katago-other-hint = Keys the list above does not have, such as a device for each of several GPUs (cudaDeviceToUseThread1).

# The Other keys subheading of the keys KataGo reads when it starts.
# Room: a subheading.
settings-katago-read-launch = Read at launch

# The Other keys subheading of the keys sent with every query.
# Room: a subheading.
settings-katago-sent-query = Sent with every query

# The small button that removes a key of the Other keys section.
# Room: a small button.
settings-katago-remove-key = Remove

# The hint of the empty box for a new key in the Other keys section.
# Room: a text box 200 points wide.
settings-katago-new-key-hint = Any KataGo key

# The hint of the empty box for a new key's value in the Other keys section.
# Room: a text box 100 points wide.
settings-katago-new-value-hint = Value

# The button that adds a key in the Other keys section.
# Room: a small button.
settings-katago-add = Add

# Under the cache size option when its value would use more memory than the engine may take. $power: the power of two used instead.
# Room: one line in small text.
settings-katago-cache-capped = more than the memory limit allows: { $power } is used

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

## Settings window pages

# A tab of the Settings window.
settings-tab-general = General

# A tab of the Settings window.
settings-tab-analysis = Analysis

# A tab of the Settings window.
settings-tab-theme = Theme

# A tab of the Settings window.
settings-tab-display = Display

# A tab of the Settings window: the keyboard shortcuts.
settings-tab-keys = Shortcuts

# A tab of the Settings window that exists only on another operating system.
settings-tab-records = Records

# The button of the Records tab (another operating system's) that makes this program the one
# that opens game records.
# Room: a button.
settings-records-claim = Open game records with Tavro.AI

# The banner over every tab of the Settings window when the settings file could not be read.
settings-persist-withheld = The settings file on disk could not be read and is being left untouched. Changes apply for this session only.

# A row label of the General tab.
settings-general-experience = Experience
    .tooltip = Choosing another puts its panels in place of the ones on screen, and Reset Layout brings them back. Undo returns the panels you had.

# An experience in the General tab's combo box.
settings-general-experience-simple = Simple

# An experience in the General tab's combo box.
settings-general-experience-advanced = Advanced

# An experience in the General tab's combo box.
settings-general-experience-developer = Developer

# A row label of the General tab.
settings-general-reports = Reports

# A checkbox of the General tab.
settings-general-crash-reports = Send crash and error reports
    .tooltip = When Tavro.AI crashes, or an engine fails to set up, it sends the developers what went wrong, with the operating system, processor, graphics cards, and KataGo build and model. Never a game, a name or a folder.

# A checkbox of the General tab.
settings-general-statistics = Send anonymous statistics
    .tooltip = Lets Tavro.AI send its developers anonymous counts of how it is used. Never a game, a name or a folder.

# A row label of the Display tab.
settings-display-language = Language

# The entry of the language list that follows the system.
settings-display-language-system = System

# A row label of the Display tab.
settings-display-coordinates = Coordinates
    .tooltip = How the board's edges and the panels name a point. Saved and copied games are unaffected.

# A coordinate style.
settings-display-coordinates-default = Language default

# A coordinate style.
settings-display-coordinates-gtp = Rows from the bottom (Q16)

# A coordinate style.
settings-display-coordinates-from-top = Rows from the top (P4)

# A coordinate style.
settings-display-coordinates-kanji = Numbers and kanji (16-四)

# A row label of the Display tab.
settings-display-labels = Labels
    .tooltip = What the Label tool starts on. Each label placed moves on to the next one.

# A label sequence.
settings-display-labels-upper = Capital letters (A, B, C)

# A label sequence.
settings-display-labels-lower = Small letters (a, b, c)

# A label sequence.
settings-display-labels-iroha = Iroha (イ, ロ, ハ)

# A label sequence.
settings-display-labels-hangul = Hangul (가, 나, 다)

# A label sequence.
settings-display-labels-numbers = Numbers (1, 2, 3)

# A row label of the Display tab: the size of the whole interface.
settings-display-scale = Scale
    .tooltip = The size of the whole interface. A drag takes effect when you let go.

# A row label of the Display tab.
settings-display-shapes = Shapes

# A checkbox of the Display tab.
settings-display-shape-names = Name each move's shape in the move tables
    .tooltip = The Candidates and Moves tables give the name of the shape a move makes beside it

# A checkbox of the Display tab.
settings-display-shape-outlines = Outline a shape while the pointer rests on its name
    .tooltip = Resting the pointer on a shape's name, in any panel, outlines its stones on the board

# A row label of the Display tab.
settings-display-windows = Windows

# A checkbox of the Display tab.
settings-display-separate-windows = Open dialogs in separate windows
    .tooltip = Settings, Game Info and the other dialogs open as windows of their own rather than inside the main window

# A row label of the Display tab.
settings-display-renderer = Renderer
    .tooltip = Automatic uses OpenGL under X11 and the modern renderer elsewhere

# A renderer choice.
settings-display-renderer-auto = Automatic

# A renderer choice; the name is not translated.
settings-display-renderer-opengl = OpenGL

# A renderer choice.
settings-display-renderer-gpu = Modern (Vulkan, Metal, DirectX)

# The line under the Display tab's grid.
settings-display-renderer-notice = The renderer takes effect the next time Tavro.AI starts.

# A heading of the Analysis tab.
settings-analysis-heading = Mistake scale

# The paragraph under the mistake scale heading.
settings-analysis-description = Each class covers moves that lose at least its threshold in points, best first, with the color the class is drawn in.

# A column heading of the mistake scale table.
settings-analysis-column-name = Name

# A column heading of the mistake scale table.
settings-analysis-column-threshold = Threshold

# A column heading of the mistake scale table.
settings-analysis-column-color = Color

# A warning under the mistake scale table when a better class has a larger threshold than a worse one.
settings-analysis-thresholds-unordered = The thresholds are not in order from the worst class to the best; moves are classed by the first class whose threshold they reach.

# A heading of the Analysis tab.
settings-budget-heading = Search limits

# The paragraph under the search limits heading.
settings-budget-description = Changes apply to the next position analyzed.

# A row label of the search limits.
settings-budget-fast-visits = Fast visits
    .tooltip = The quick first pass every position gets

# A row label of the search limits.
settings-budget-max-visits = Max visits

# A row label of the search limits; the unit is in the label.
settings-budget-max-time = Max time (s)

# A row label of the search limits.
settings-budget-wide-root-noise = Explore more first moves
    .tooltip = Higher spreads the search over more of the moves in the position, rather than the few it favors (KataGo's wideRootNoise)

# A checkbox of the Analysis tab.
settings-analysis-auto-load = Analyze the selected path automatically
    .tooltip = Analyze the selected branch from the start of the game to its last move at Fast visits. Follow the selected branch when you navigate.

# A checkbox of the Analysis tab.
settings-analysis-guess-advance = Guess mode advances automatically
    .tooltip = Off: the judgment stays on screen until you move on yourself

# A row label of the Analysis tab.
settings-analysis-candidates-shown = Candidates shown
    .tooltip = 0: every candidate the engine reports

# A row label of the Analysis tab.
settings-analysis-low-visits = Low-visit cutoff
    .tooltip = Candidates below this visit count draw small and unlabeled, except the preferred move

# A row label of the Analysis tab.
settings-analysis-play-visits = Visits per move when playing
    .tooltip = How many visits the engine searches before it plays its move in a game against you

# A row label of the Analysis tab.
settings-analysis-candidate-min-opacity = Faintest candidate
    .tooltip = Opacity of a candidate with no visits; candidates fill in with their visits, up to solid at the average

# A row label of the Analysis tab.
settings-analysis-territory-shown = Ownership shown above
    .tooltip = Ownership this far from neutral before a point is shaded at all

# A row label of the Analysis tab.
settings-analysis-territory-strength = Ownership strength
    .tooltip = Opacity of a fully-owned point

# A row label of the Analysis tab.
settings-analysis-report-interval = Report interval
    .tooltip = How often a search that reports while it runs sends a partial result; shorter updates the board sooner and costs the engine more

# A row label of the Analysis tab.
settings-analysis-autoplay-interval = Autoplay interval
    .tooltip = How long autoplay rests on each move

# A checkbox of the Analysis tab.
settings-analysis-stop-settled = Stop deeper analysis and equalizing when the result is stable
    .tooltip = End continuous analysis once the win rate and the score lead, of the position and of every candidate move shown, have held still for the stretch below, or once the search reaches the limit below

# A row label of the stop-when-stable limits.
settings-analysis-settle-winrate = Stable win rate within
    .tooltip = The most any win rate, the position's or a candidate move's, may move, in percentage points, for the result to count as stable

# A row label of the stop-when-stable limits.
settings-analysis-settle-score = Stable score within
    .tooltip = The most any score lead, the position's or a candidate move's, may move, in points, for the result to count as stable

# A row label of the stop-when-stable limits.
settings-analysis-settle-seconds = Stable for at least
    .tooltip = How long the result must hold still; the stretch must also cover the visits below

# A row label of the stop-when-stable limits.
settings-analysis-settle-visits = Stable over at least
    .tooltip = How many visits the stretch must cover; it must also last the time above

# A row label of the stop-when-stable limits.
settings-analysis-settle-max-seconds = Stop anyway after
    .tooltip = How long the search may run without becoming stable before it stops; 0 means no limit

# A row label of the stop-when-stable limits.
settings-analysis-settle-max-visits = Stop anyway at
    .tooltip = How many visits the search may reach without becoming stable before it stops; 0 means no limit

# A heading of the Analysis tab.
settings-findings-heading = Findings

# The paragraph under the findings heading.
settings-findings-description = What the findings list and the finding keys look for.

# A row label of the findings.
settings-findings-wanted = Findings wanted
    .tooltip = How many findings to aim for: Tavro.AI includes smaller and smaller losses until it has this many

# A row label of the findings.
settings-findings-floor = Lowest class considered
    .tooltip = Never include moves milder than this class

# A row label of the findings.
settings-findings-margin = Only-move lead
    .tooltip = How many points the best move must beat the next one by to count as the only move

# A row label of the findings.
settings-findings-prior-rank = Surprising-move rank
    .tooltip = A best move the engine's first instinct ranked this low or lower is pointed out as a highlight

# A heading of the Analysis tab.
settings-analysis-saving-heading = Saving

# A checkbox of the Analysis tab.
settings-analysis-save-maps = Write ownership and policy maps into the SGF
    .tooltip = Much larger files; other tools ignore them

# The unit after a number of points, with its leading space.
settings-unit-pts = { " pts" }

# The unit after a number of seconds, with its leading space.
settings-unit-seconds = { " s" }

# The unit after a number of milliseconds, with its leading space.
settings-unit-ms = { " ms" }

# The unit after a percentage, with no space before it.
settings-unit-percent = %

# The unit after a number of visits, with its leading space.
settings-unit-visits = { " visits" }

# The button at the foot of the Analysis, Theme and Display tabs.
settings-restore-defaults = Restore defaults
    .tooltip = Put every setting on this tab back to its default. The other tabs stay as they are.

# The notice after Restore defaults; $tab is analysis, theme or display.
settings-restored-defaults =
    { $tab ->
        [analysis] Analysis settings restored to their defaults
        [theme] Theme settings restored to their defaults
       *[display] Display settings restored to their defaults
    }

## Theme tab rows

# A row label of the Theme tab: the colour theme of the interface.
settings-interface-label = Interface

# A row label of the Theme tab.
settings-theme-board = Board

# A row label of the Theme tab.
settings-theme-stones = Stones

# A row label of the Theme tab.
settings-theme-last-move = Last move

# A row label of the Theme tab.
settings-theme-tree-lines = Move tree lines

# A stone style.
settings-theme-stone-flat = Flat

# A stone style: lit stones whose polish has worn soft.
settings-theme-stone-worn = Worn

# A stone style: polished stones with sharp reflections.
settings-theme-stone-glossy = Glossy

# A stone style: dim stones for a dark room.
settings-theme-stone-night = Night

# A mark of the last move: a ring inside the stone.
settings-theme-last-move-ring = Ring

# A mark of the last move: a small triangle in a corner of the stone.
settings-theme-last-move-corner-flag = Corner flag

# A mark of the last move: its number on the stone.
settings-theme-last-move-number = Move number

# A mark of the last move: none.
settings-theme-last-move-none = None

# A style of the move tree's lines.
settings-theme-tree-line-curved = Curved

# A style of the move tree's lines: across and down, turning at right angles.
settings-theme-tree-line-manhattan = Right-angled

# A style of the move tree's lines.
settings-theme-tree-line-straight = Straight

# A style of the move tree's lines.
settings-theme-tree-line-angled = Angled

# A checkbox of the Theme tab.
settings-theme-animations = Animations
    .tooltip = The chart's "being analyzed" wash drifts over time; off holds it still

# A checkbox of the Theme tab.
settings-theme-result-halos = Result halos
    .tooltip = A candidate the search has just spent visits on is ringed in the progress bar's colors as the result lands

## Shortcuts tab

# A row label of the Shortcuts tab: the set of keys the user starts from.
settings-keys-preset-label = Preset

# A button of the Shortcuts tab.
settings-keys-reset-all = Reset all
    .tooltip = Drop every change and use the preset as shipped

# The grey hint in the Shortcuts tab's search box.
settings-keys-search-hint = Type to search shortcuts

# The hover text of the search box.
settings-keys-search-tooltip = Words from a command's name, menu or keys; keys in quotes ("Ctrl+S") for exactly those keys; type @source:user to list only the shortcuts you changed

# The line under the search box of the Shortcuts tab.
settings-keys-hint = Double-click a row to record its keys; right-click for more.

# The line when the search keeps no row.
settings-keys-no-match = No shortcuts match

# A column heading of the Shortcuts table.
settings-keys-column-command = Command

# A column heading of the Shortcuts table.
settings-keys-column-keybinding = Shortcut

# A column heading of the Shortcuts table.
settings-keys-column-menu = Menu

# A column heading of the Shortcuts table: where the keys come from.
settings-keys-column-source = Source

# The Source of keys from the preset.
settings-keys-source-preset = Preset

# The Source of keys the user changed.
settings-keys-source-user = User

# The line of the recording dialog.
settings-keys-record-instructions = Press the desired key combination, then Enter.

# The key box of the recording dialog before a key is pressed.
settings-keys-waiting = Waiting for keys…

# The warning of the recording dialog; $names are the commands the keys belong to.
settings-keys-conflict = Already bound to { $names }; accepting takes the keys from it.

# The hint at the foot of the recording dialog.
settings-keys-record-hint = Enter accepts · Esc cancels

# The primary button of the recording dialog.
settings-keys-accept = Accept

# A button of the recording dialog.
settings-keys-cancel = Cancel

## Theme tab: accent, backgrounds, progress bar and Candidate Text


# A row label of the Theme tab: the accent colour.
settings-interface-accent = Accent

# The box on the Accent row: a colour of the user's in place of the theme's.
settings-interface-accent-custom = Custom

# A row label of the Theme tab: what fills the window behind the areas.
settings-interface-background = Background

# A row label of the Theme tab: what fills every panel.
settings-interface-panels = Panels

# A row label of the Theme tab.
settings-interface-panel-opacity = Panel opacity
    .tooltip = How much of the background each panel covers

# A background choice: the theme's own colour for the surface.
settings-background-preset-theme-shade = Theme shade

# A background colour.
settings-background-preset-black = Black

# A background colour.
settings-background-preset-charcoal = Charcoal

# A background colour.
settings-background-preset-slate = Slate

# A background colour.
settings-background-preset-light-gray = Light gray

# A background colour.
settings-background-preset-white = White

# A background choice: a colour of the user's, typed or picked.
settings-background-custom-color = Custom color

# The last row of a background or board list: opens the image dialog.
settings-choose-file = Choose file…

# A box beside a background list: repeat the image at its own size.
settings-tile = Tile

# The title of the image dialog for a background.
settings-background-pick-image = Choose a background image

# The title of the image dialog for the board.
settings-background-pick-board-image = Choose a board image

# The file type of the image dialog.
settings-image-filter = Images

# A warning notice: the chosen image was not stored.
settings-image-not-utf8 = This image's path can't be stored in the settings: its name is not valid UTF-8. Rename the file or its folder and choose it again.

# A row label of the Theme tab: the look of the analysis progress strip.
settings-theme-progress-bar = Progress bar

# A place for a text on a candidate marker.
settings-board-slot-line-1 = Line 1

# A place for a text on a candidate marker.
settings-board-slot-line-2 = Line 2

# A place for a text on a candidate marker.
settings-board-slot-line-3 = Line 3

# A place for a text on a candidate marker.
settings-board-slot-top-left = Top Left

# A place for a text on a candidate marker.
settings-board-slot-top-right = Top Right

# A place for a text on a candidate marker.
settings-board-slot-bottom-left = Bottom Left

# A place for a text on a candidate marker.
settings-board-slot-bottom-right = Bottom Right

# A figure a candidate marker can show in one of its places.
settings-board-field-none = None

# A figure a candidate marker can show in one of its places.
settings-board-field-score-delta = Score delta

# A figure a candidate marker can show in one of its places.
settings-board-field-winrate-delta = Win rate delta

# A figure a candidate marker can show in one of its places.
settings-board-field-score = Score

# A figure a candidate marker can show in one of its places.
settings-board-field-winrate = Win rate

# A figure a candidate marker can show in one of its places.
settings-board-field-visits = Visits

# A figure a candidate marker can show in one of its places.
settings-board-field-visit-share = Visit %

# A figure a candidate marker can show in one of its places.
settings-board-field-behind-best = Score vs best

# A figure a candidate marker can show in one of its places.
settings-board-field-prior = Policy prior

# A figure a candidate marker can show in one of its places.
settings-board-field-rank = Engine rank (R1, R2, …)

# A figure a candidate marker can show in one of its places.
settings-board-field-order = Engine rank (0, 1, …)

## Shortcuts tab: the row menu


# A row menu entry of the Shortcuts tab.
settings-keys-change = Change Shortcut…

# A row menu entry of the Shortcuts tab.
settings-keys-add = Add Shortcut…

# A row menu entry of the Shortcuts tab.
settings-keys-remove = Remove Shortcut

# A row menu entry of the Shortcuts tab: the command gets its preset keys again.
settings-keys-reset = Reset Shortcut

# A row menu entry of the Shortcuts tab.
settings-keys-copy-id = Copy Command ID

# A row menu entry of the Shortcuts tab: searches for the row's keys.
settings-keys-show-same = Show Same Shortcuts

# The note under the Shortcuts table; $command is the command a bare Esc runs last.
settings-keys-escape = Esc does one thing at a time, the nearest first: it closes an open menu or answers a question with Cancel, leaves a text box, drops a drag on the board, closes the window on top, calls off a split, dismisses the newest error in the window's corner, puts down a tool other than Play, or leaves Focus Mode. Only when none of these is left does it run { $command }.
