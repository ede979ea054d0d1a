### Scenes: help
### The manual's chapter Getting started: the welcome, a first review, setting up the engine and using
### this help.

## Welcome

# The lead of the welcome page.
help-start-welcome-lead = Tavro.AI reviews your games of Go with the KataGo engine: it shows how each move stood, finds the moves that mattered and lets you explore what else could have been played.

# What happens when a game is opened.
help-start-welcome-what = Opening a game starts the engine reading it at once. As you step through the moves, every panel follows: what each move cost, the engine's candidates for the next one, the score over the whole game and the game tree with its variations.

# A heading of the welcome page.
help-start-welcome-window-heading = The window

# How the window is divided. $advanced: the name of the Advanced experience.
help-start-welcome-window = Under the menu bar the window is divided into areas, each showing one panel. The layout above is the { $advanced } experience, which the welcome screen chooses unless you choose another, and which this manual calls the default layout. Any area can show another panel, be split, be moved or be given a window of its own.

# A term of the table of the window's parts.
help-start-welcome-menu-bar = Menu bar

# What the menu bar holds. $mac: yes on an Apple system.
help-start-welcome-menu-bar-text =
    { $mac ->
        [yes] The analysis buttons sit in the middle and the engine status icon on the right; the menus are in the system's menu bar at the top of the screen.
       *[no] The menus are on the left, the analysis buttons in the middle, and the game's name and the engine status icon on the right. A dot after the name means the game has edits that are not saved.
    }

# A term of the table of the window's parts.
help-start-welcome-progress = Progress strip

# What the progress strip shows.
help-start-welcome-progress-text = A thin strip under the menu bar fills as the engine works through what it was asked to analyze, and stays full while a continuous mode such as Analyze Deeper runs.

# A term of the table of the window's parts.
help-start-welcome-areas = Areas

# What an area is.
help-start-welcome-areas-text = Each area shows one panel: the board, the tree, the chart and so on. Right-clicking an area chooses another panel for it, splits it, or opens its page in this help.

# A term of the table of the window's parts.
help-start-welcome-toasts = Notices

# How notices behave.
help-start-welcome-toasts-text = Warnings and errors appear in the bottom right corner, as does the answer to a command that shows nowhere else. A notice without a button goes after a few seconds unless the pointer rests on it; an error, or a notice with a button such as Undo, Recompute or Save again, stays until it is used or dismissed. Three are shown at a time, the newest; older ones wait and come back as those go. A button above them counts them and opens Help › Logs, which keeps every error.

# A heading of the welcome page.
help-start-welcome-first-heading = The first launch

# The welcome screen. $advanced: the Advanced experience; $start: its Get started button.
help-start-welcome-first = The first time Tavro.AI opens, a welcome screen asks how to start before any panel shows. Each card is an experience: the panels you start with. { $advanced } is chosen at first, and a click chooses another. { $start } keeps your answers and opens the window; until it is pressed, each launch opens on this screen.

# The privacy boxes of the welcome screen. $crash, $statistics: their labels.
help-start-welcome-first-privacy = Under the cards, { $crash } and { $statistics } say what Tavro.AI may send its developers. Both start unticked, and nothing is sent until you tick one: tick any you are willing to send.

# Changing the experience later. $experience: its place in Settings; $layout, $standard: the Layout menu and its Standard Layout submenu.
help-start-welcome-first-later = The choice can be changed at any time: { $experience }, or { $layout } › { $standard }, puts another experience's panels in place.

# A heading of the welcome page.
help-start-welcome-can-heading = What you can do

# An item of the list of what Tavro.AI does.
help-start-welcome-can-review = Review a game move by move, with each move classed from Best to Blunder and the engine's better line beside it.

# An item of the list of what Tavro.AI does.
help-start-welcome-can-explore = Try your own moves and the engine's, as variations the tree keeps, and see at once how each one fares.

# An item of the list of what Tavro.AI does.
help-start-welcome-can-annotate = Annotate the game with comments, marks, labels, arrows and shading, all saved in the SGF file.

# An item of the list of what Tavro.AI does.
help-start-welcome-can-count = Count the final position by hand or with the engine's help, and write the result into the game.

# An item of the list of what Tavro.AI does.
help-start-welcome-can-servers = Open your games straight from Pernavo, FoxWQ, Tencent, KGS or Yike.

# An item of the list of what Tavro.AI does.
help-start-welcome-can-layout = Arrange the window your way: any panel in any area, several boards at once, panels in windows of their own.

# The tip at the end of the welcome page. $key: the key of Tavro.AI Help, or its menu place.
help-start-welcome-tip = This help is always one key away: press { $key }.

## A first review

# The lead of the first-review page.
help-start-tour-lead = A review in six steps: open a game, let the engine read it, and walk through the moves that mattered.

# A step. $open: the Open command; $key: its key or menu place; $server: the Open from Server command.
help-start-tour-step-open = Open a game with { $open } ({ $key }), by dropping an SGF file on the window, or with { $server } to fetch one of your games from a Go server.

# A step of the first review.
help-start-tour-step-reads = The engine starts at once. It reads the position on the board deeply and every move of the current line quickly, so the chart fills in within moments.

# A step. $sweep: the Analyze Game command; $key: its key or menu place.
help-start-tour-step-sweep = For a thorough review choose { $sweep } ({ $key }). It deepens every move of the current line in rounds, keeping them level, until each has had the full search.

# A step. $key: the key of Next Finding, or its menu place.
help-start-tour-step-jump = { $key } jumps to the next finding, a move worth going back to. The board shows the position before it with the engine's candidates: what should have been played. Stepping forward shows the move itself.

# A step of the first review.
help-start-tour-step-explore = Click a candidate to play it, or middle-click it to add its whole line to the game as a variation.

# A step. $key: the key of Save, or its menu place.
help-start-tour-step-save = Save with { $key }. The analysis is saved in the file with the game, so the review is there the next time it is opened.

# A heading over the table of keys.
help-start-tour-keys-heading = The keys a review uses most

# The tip of the first-review page.
help-start-tour-tip = Hover over any button for a moment to see its name, what it does and its key.

## Setting up the engine

# The lead of the engine setup page.
help-start-engine-lead = Analysis needs KataGo, the engine, and a neural network for it to think with, called a model. Tavro.AI's installers carry both, and it can download others for your computer.

# What KataGo is and where it runs.
help-start-engine-what = KataGo is a free program that plays and analyzes Go at a superhuman level. It runs on your own computer, on the graphics card where it can and on the processor where it cannot. Nothing about your games is sent anywhere to be analyzed.

# A heading of the engine setup page.
help-start-engine-first-heading = The first start

# A step of the first start.
help-start-engine-first-bundle = At the first launch Tavro.AI sets up the model and the KataGo build its installer carries, choosing the build that suits the computer. Nothing is downloaded. The progress shows in a box at the top left of the window, and Tavro.AI stays usable meanwhile.

# A step of the first start.
help-start-engine-first-test = The engine is tested before use. A graphics card build may first tune itself to the card, which can take a few minutes the first time only. If a build fails, the next build the installer carries is tried.

# When a faster build exists.
help-start-engine-first-faster = The installer may not carry the fastest build for the graphics card. When a faster one can be downloaded, the update check offers it in a strip under the menu bar, with its size.

# A heading of the engine setup page.
help-start-engine-prompt-heading = If the installer's engine cannot be used

# A step when no engine could be set up.
help-start-engine-first-prompt = When no engine is found and the installer has none the computer can run, or setting one up fails, Tavro.AI opens Set Up Analysis. It shows the chosen KataGo build, the device it was chosen for and the model, with the size of the download.

# A step when no engine could be set up.
help-start-engine-first-download = Choose Download. The progress shows in the same box at the top left, and the engine is tested before use.

# The other buttons of Set Up Analysis. $choose, $not_now: their labels.
help-start-engine-first-other = { $choose } opens the Engine & Model window to pick a build and a model. { $not_now } closes Set Up Analysis, and analysis waits until an engine is set up. On a metered connection the window warns, and the download button shows the size.

# The warning about licence terms.
help-start-engine-licence = Some builds need libraries from their publisher, such as NVIDIA's. Set Up Analysis lists them, and Download stays unavailable until their license terms are accepted.

# A heading of the engine setup page.
help-start-engine-status-heading = Watching the engine

# The engine status icon.
help-start-engine-status = The icon at the right end of the menu bar shows what the engine is doing: orange while it starts, downloads or installs, with a ring that turns or fills and a line under it saying what is happening; red when something went wrong or there is no engine. A click shows the details, which open by themselves when the engine fails.

# A heading of the engine setup page.
help-start-engine-later-heading = Setting up later, or changing it

# Where the engine is set up. $window: the Engine & Model command.
help-start-engine-later = Everything about the engine is in { $window }, in the Analysis menu: which build, which model, how much memory KataGo may use, its log and its own options.

# What the Engine & Model window does.
help-start-engine-window-text = Choose or download another build or model, see KataGo's log, and change its options.

# A term of the engine setup page's table.
help-start-engine-own = Your own KataGo

# Using a KataGo installed by hand.
help-start-engine-own-text = If KataGo is already installed, choose My own KataGo on the Engine tab and point it at the program. Add a model file on the Model tab.

# The tip of the engine setup page.
help-start-engine-without = Everything but analysis works without an engine: games can be opened, read, edited, annotated and saved while the engine is being set up.

## Using this help

# The lead of the page on this help. $key: the key of Tavro.AI Help, or its menu place.
help-start-help-lead = Press { $key } at any time to open this help, and again to close it. Search it, browse its contents, or open the page about any panel straight from the panel.

# A heading of the page on this help.
help-start-help-search-heading = Searching

# A step of searching the help.
help-start-help-search-type = Type in the box at the top. Every word must appear on a page for it to match, and a word in a page's title ranks it first.

# A step of searching the help.
help-start-help-search-pick = Click a result, or press Enter for the first one. Esc empties the box and brings the contents back.

# A step of searching the help.
help-start-help-search-lit = The words you searched for are lit on the page you open.

# A heading of the page on this help.
help-start-help-browse-heading = Moving around

# Browsing the help.
help-start-help-browse = The contents on the left fold by chapter. The arrows beside the search box go back and forward through the pages you read. Each page ends with links to related pages and to the pages before and after it.

# The live examples and buttons of the pages.
help-start-help-live = The examples on a page are drawn live with your own keys and theme, and some can be paused or stepped through. A button on a page runs the command it names.

# A heading of the page on this help.
help-start-help-context-heading = Help on a panel

# Opening a panel's page. $item: the area menu's Help on This Panel.
help-start-help-context = Right-click any area and choose { $item } to open the page about the panel it shows.

# Tooltips.
help-start-help-tooltips = Resting the pointer on a button, a menu item or a setting for a moment makes it explain itself: its name, what it does, and its key if it has one.

# A heading of the page on this help.
help-start-help-keys-heading = Every key at once

# The Keyboard Shortcuts window. $key: its key, or its menu place.
help-start-help-keys = The Keyboard Shortcuts window ({ $key }) lists every key in force, by menu. The keys named on these pages are your own: changing one in Settings changes the help too.

## The figures of the chapter

# A step of the window tour: what the area board shows.
help-start-tour-board = The position, with the engine's candidate moves marked on it.

# A step of the window tour: what the area players shows.
help-start-tour-players = Who plays Black and White, their ranks and the time left.

# A step of the window tour: what the area tools shows.
help-start-tour-tools = The tools for playing, placing stones, marks and drawings.

# A step of the window tour: what the area chart shows.
help-start-tour-chart = The score over the whole game: where the lead changed hands.

# A step of the window tour: what the area summary shows.
help-start-tour-summary = How well each side played, counted by kind of move.

# A step of the window tour: what the area comment shows.
help-start-tour-comment = The comment of the current move, to read and to write.

# A step of the window tour: what the area moves shows.
help-start-tour-moves = Every move of the current line, with what each one cost.

# A step of the window tour: what the area tree shows.
help-start-tour-tree = The game's moves and variations as a tree.

# A step of the window tour: what the area board-graph shows.
help-start-tour-board-graph = The positions the engine looked at, laid out as boards.

# A step of the window tour: what the area layered-graph shows.
help-start-tour-layered-graph = The engine's reading as a graph of moves, one layer a turn.

# A step of the window tour: what the area candidates shows.
help-start-tour-candidates = The engine's candidate moves as a table with their figures.

# A step of the window tour: what the area move-controls shows.
help-start-tour-move-controls = Buttons to step through the game and jump to its findings.

# A step of the first-review figure.
help-start-review-open = Open a game: its moves fill the board.

# A step of the first-review figure. $key: the key of the command, or its menu place.
help-start-review-analyze = Analyze the whole game with { $key }: the score line fills in.

# A step of the first-review figure. $key: the key of the command, or its menu place.
help-start-review-jump = { $key } jumps to the position before the first finding.

# A step of the first-review figure.
help-start-review-best = The engine's best move there is marked on the board.

# A step of the first-review figure. $item: a row of the board's menu.
help-start-review-line = Rest the pointer on it to see its line played out ({ $item }).

# A step of the first-review figure. $key: the key of the command, or its menu place.
help-start-review-save = Save with { $key }: the analysis is kept with the game.

# The label of the score strip under the first-review figure's board.
help-start-review-chart = Score
