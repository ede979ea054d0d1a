### Scenes: main, menus-file
### The menu bar: menu titles, every command's name and description, and the Keyboard Shortcuts window.

## The application menu

# The Window submenu of the application menu.
# Room: a menu item.
menu-app-window = Window

# The first row of the application menu on macOS; it opens the About window.
# Room: a menu item, about 25 characters.
menu-app-about = About Tavro.AI

# The last row of the application menu on macOS; it quits, asking about unsaved changes.
# Room: a menu item, about 25 characters.
menu-app-quit = Quit Tavro.AI

# What a screen reader calls the bar of menu titles along the top of the window.
# Room: read aloud only, a few words.
menu-bar-name = Menu bar

## Menu titles

# The title of the File menu in the menu bar; also a group title of the Keyboard Shortcuts window.
# .access-key: the letter that opens the menu with Alt, one character, best one of the title's.
# Room: a menu title, one short word.
menu-title-file = File
    .access-key = F

# The title of the Edit menu in the menu bar; also a group title of the Keyboard Shortcuts window.
# .access-key: the letter that opens the menu with Alt, one character, best one of the title's.
# Room: a menu title, one short word.
menu-title-edit = Edit
    .access-key = E

# The title of the View menu in the menu bar; also a group title of the Keyboard Shortcuts window.
# .access-key: the letter that opens the menu with Alt, one character, best one of the title's.
# Room: a menu title, one short word.
menu-title-view = View
    .access-key = V

# The title of the Layout menu in the menu bar; also a group title of the Keyboard Shortcuts window.
# .access-key: the letter that opens the menu with Alt, one character, best one of the title's.
# Room: a menu title, one short word.
menu-title-layout = Layout
    .access-key = L

# The title of the Game menu in the menu bar; also a group title of the Keyboard Shortcuts window.
# .access-key: the letter that opens the menu with Alt, one character, best one of the title's.
# Room: a menu title, one short word.
menu-title-game = Game
    .access-key = M

# The title of the Navigate menu in the menu bar; also a group title of the Keyboard Shortcuts window.
# .access-key: the letter that opens the menu with Alt, one character, best one of the title's.
# Room: a menu title, one short word.
menu-title-go = Navigate
    .access-key = N

# The title of the Analysis menu in the menu bar; also a group title of the Keyboard Shortcuts window.
# .access-key: the letter that opens the menu with Alt, one character, best one of the title's.
# Room: a menu title, one short word.
menu-title-analysis = Analysis
    .access-key = A

# The title of the Mode menu in the menu bar; also a group title of the Keyboard Shortcuts window.
# .access-key: the letter that opens the menu with Alt, one character, best one of the title's.
# Room: a menu title, one short word.
menu-title-mode = Mode
    .access-key = O

# The title of the Help menu in the menu bar; also a group title of the Keyboard Shortcuts window.
# .access-key: the letter that opens the menu with Alt, one character, best one of the title's.
# Room: a menu title, one short word.
menu-title-help = Help
    .access-key = H

## Submenus and groups

# The File menu's submenu of recently opened or saved games.
# Room: a menu item.
menu-open-recent-title = Open Recent

# The last row of File › Open Recent; it empties the list.
# Room: a menu item.
menu-open-recent-clear = Clear Menu

# The Layout menu's submenu of the layouts the user saved; also named in help pages.
# Room: a menu item.
menu-restore-layout-title = Restore Layout

# The Layout menu's submenu of the three built-in layouts; also named in help pages.
# Room: a menu item.
menu-standard-layout-title = Standard Layout

# The View menu's submenu that lists every kind of panel.
# Room: a menu item.
menu-panels-title = Panels

# The submenu of commands on one area (in the Layout menu and in every area's right-click menu); also a group title of the Keyboard Shortcuts window.
# Room: a menu item.
menu-group-area = Area

# The group of the editing tools in the Keyboard Shortcuts window and the settings Shortcuts tab.
# Room: a heading, one or two words.
menu-group-tools = Tools

# The Navigate menu's submenu that sets which findings Next and Previous Finding visit.
# Room: a menu item.
menu-findings-title = Findings

# A quiet heading in Navigate › Findings above the choice of player.
# Room: a short heading.
menu-findings-player-heading = Player

# Navigate › Findings: visit both players' findings.
# Room: a menu item.
menu-findings-player-either = Both

# Navigate › Findings: visit only Black's findings.
# Room: a menu item.
menu-findings-player-black = Black

# Navigate › Findings: visit only White's findings.
# Room: a menu item.
menu-findings-player-white = White

# A quiet heading in Navigate › Findings above the choice of kind.
# Room: a short heading.
menu-findings-kind-heading = Kind

# Navigate › Findings: visit the moves that lost points; also shown on the Move Controls filter button.
# Room: a menu item, one word.
menu-findings-kind-mistakes = Losses

# Navigate › Findings: visit the highlights; also shown on the Move Controls filter button.
# Room: a menu item, one word.
menu-findings-kind-highlights = Highlights

# Navigate › Findings: visit losses and highlights together; also shown on the Move Controls filter button.
# Room: a menu item, one word.
menu-findings-kind-all = All

# A quiet heading in Navigate › Findings above the list of move classes.
# Room: a short heading.
menu-findings-class-heading = Class

# The button at the right of the menu bar while guessing or playing against the engine; it goes back to analysis.
# Room: a small button, about 20 characters.
menu-bar-back-to-analysis = Back to analysis

## The Keyboard Shortcuts window

# The title of the Keyboard Shortcuts window (Help › Keyboard Shortcuts).
# Room: a window title.
menu-shortcuts-title = Keyboard Shortcuts

# The line at the top of the Keyboard Shortcuts window, left of the Customize button.
# Room: one line of about 40 characters.
menu-shortcuts-subtitle = Every shortcut in force, by menu.

# The button of the Keyboard Shortcuts window that opens Settings on its Shortcuts tab; also named in help pages.
# Room: a small button.
menu-shortcuts-customize = Customize…

# The hover text of the Customize button of the Keyboard Shortcuts window.
# Room: a tooltip line.
menu-shortcuts-customize-hint = Change these shortcuts in Settings › Shortcuts

# The note at the foot of the Keyboard Shortcuts window, shown when a command is bound to a bare Esc.
# $command: the name of that command, such as Stop.
# Room: a paragraph that wraps.
menu-shortcuts-escape = Esc first closes the nearest menu, dialog, text box or window; after that it runs { $command }.

## Commands: File menu

# The command new_game: its name, on a row of the File menu, in tooltips, the Keyboard Shortcuts window and the
# settings Shortcuts tab; .description is the one-line explanation of its tooltip and of help pages.
# Room: the name a menu item of about 30 characters; the description one or two tooltip lines.
menu-new-game = New…
    .description = Start a new game on an empty board

# The command open: its name, on a row of the File menu, in tooltips, the Keyboard Shortcuts window and the
# settings Shortcuts tab; .description is the one-line explanation of its tooltip and of help pages.
# Room: the name a menu item of about 30 characters; the description one or two tooltip lines.
menu-open = Open…
    .description = Open an SGF file

# The command open_from_server: its name, on a row of the File menu, in tooltips, the Keyboard Shortcuts window and the
# settings Shortcuts tab; .description is the one-line explanation of its tooltip and of help pages.
# Room: the name a menu item of about 30 characters; the description one or two tooltip lines.
menu-open-from-server = Open from Server…
    .description = Browse a server for a player's games and load one

# The command open_from_url: its name, on a row of the File menu, in tooltips, the Keyboard Shortcuts window and the
# settings Shortcuts tab; .description is the one-line explanation of its tooltip and of help pages.
# Room: the name a menu item of about 30 characters; the description one or two tooltip lines.
menu-open-from-url = Open from URL…
    .description = Download a game record from a link and load it

# The command save: its name, on a row of the File menu, in tooltips, the Keyboard Shortcuts window and the
# settings Shortcuts tab; .description is the one-line explanation of its tooltip and of help pages.
# Room: the name a menu item of about 30 characters; the description one or two tooltip lines.
menu-save = Save
    .description = Save the game, with its analysis, to its file

# The command save_as: its name, on a row of the File menu, in tooltips, the Keyboard Shortcuts window and the
# settings Shortcuts tab; .description is the one-line explanation of its tooltip and of help pages.
# Room: the name a menu item of about 30 characters; the description one or two tooltip lines.
menu-save-as = Save As…
    .description = Save the game to a new file

# The command save_without_analysis: its name, on a row of the File menu, in tooltips, the Keyboard Shortcuts window and the
# settings Shortcuts tab; .description is the one-line explanation of its tooltip and of help pages.
# Room: the name a menu item of about 30 characters; the description one or two tooltip lines.
menu-save-without-analysis = Save Without Analysis…
    .description = Save a copy of the game with no analysis in it, ours or any other program's

# The command copy_sgf: its name, on a row of the File menu, in tooltips, the Keyboard Shortcuts window and the
# settings Shortcuts tab; .description is the one-line explanation of its tooltip and of help pages.
# Room: the name a menu item of about 30 characters; the description one or two tooltip lines.
menu-copy-sgf = Copy SGF
    .description = Copy the game as SGF to the clipboard

# The command paste_sgf: its name, on a row of the File menu, in tooltips, the Keyboard Shortcuts window and the
# settings Shortcuts tab; .description is the one-line explanation of its tooltip and of help pages.
# Room: the name a menu item of about 30 characters; the description one or two tooltip lines.
menu-paste-sgf = Paste SGF
    .description = Replace the game with SGF from the clipboard

# The command close_window: its name, on a row of the File menu, in tooltips, the Keyboard Shortcuts window and the
# settings Shortcuts tab; .description is the one-line explanation of its tooltip and of help pages.
# Room: the name a menu item of about 30 characters; the description one or two tooltip lines.
menu-close-window = Close Window
    .description = Close the window in front, such as a popout or Settings; the main window stays open

# The command quit: its name, on a row of the File menu, in tooltips, the Keyboard Shortcuts window and the
# settings Shortcuts tab; .description is the one-line explanation of its tooltip and of help pages.
# Room: the name a menu item of about 30 characters; the description one or two tooltip lines.
menu-quit = Quit
    .description = Close Tavro.AI, asking about unsaved changes

## Commands: Edit menu

# The command undo: its name, on a row of the Edit menu, in tooltips, the Keyboard Shortcuts window and the
# settings Shortcuts tab; .description is the one-line explanation of its tooltip and of help pages.
# Room: the name a menu item of about 30 characters; the description one or two tooltip lines.
menu-undo = Undo
    .description = Undo the last change to the game or the layout

# The command redo: its name, on a row of the Edit menu, in tooltips, the Keyboard Shortcuts window and the
# settings Shortcuts tab; .description is the one-line explanation of its tooltip and of help pages.
# Room: the name a menu item of about 30 characters; the description one or two tooltip lines.
menu-redo = Redo
    .description = Redo the last undone change

# The command cut_subtree: its name, on a row of the Edit menu, in tooltips, the Keyboard Shortcuts window and the
# settings Shortcuts tab; .description is the one-line explanation of its tooltip and of help pages.
# Room: the name a menu item of about 30 characters; the description one or two tooltip lines.
menu-cut-subtree = Cut Branch
    .description = Copy this move and everything after it to the clipboard as SGF, then delete it

# The command copy_subtree: its name, on a row of the Edit menu, in tooltips, the Keyboard Shortcuts window and the
# settings Shortcuts tab; .description is the one-line explanation of its tooltip and of help pages.
# Room: the name a menu item of about 30 characters; the description one or two tooltip lines.
menu-copy-subtree = Copy Branch
    .description = Copy this move and everything after it to the clipboard as SGF

# The command paste_subtree: its name, on a row of the Edit menu, in tooltips, the Keyboard Shortcuts window and the
# settings Shortcuts tab; .description is the one-line explanation of its tooltip and of help pages.
# Room: the name a menu item of about 30 characters; the description one or two tooltip lines.
menu-paste-subtree = Paste Branch
    .description = Add the SGF on the clipboard as a variation from this move

# The command delete_node: its name, on a row of the Edit menu, in tooltips, the Keyboard Shortcuts window and the
# settings Shortcuts tab; .description is the one-line explanation of its tooltip and of help pages.
# Room: the name a menu item of about 30 characters; the description one or two tooltip lines.
menu-delete-node = Delete Branch
    .description = Delete this move and everything after it

# The command prune_siblings: its name, on a row of the Edit menu, in tooltips, the Keyboard Shortcuts window and the
# settings Shortcuts tab; .description is the one-line explanation of its tooltip and of help pages.
# Room: the name a menu item of about 30 characters; the description one or two tooltip lines.
menu-prune-siblings = Delete Other Variations
    .description = Delete every other variation at this move, keeping this one

# The command promote_to_main: its name, on a row of the Edit menu, in tooltips, the Keyboard Shortcuts window and the
# settings Shortcuts tab; .description is the one-line explanation of its tooltip and of help pages.
# Room: the name a menu item of about 30 characters; the description one or two tooltip lines.
menu-promote-to-main = Promote to Main Line
    .description = Make this variation the game's line

# The command clear_marks: its name, on a row of the Edit menu, in tooltips, the Keyboard Shortcuts window and the
# settings Shortcuts tab; .description is the one-line explanation of its tooltip and of help pages.
# Room: the name a menu item of about 30 characters; the description one or two tooltip lines.
menu-clear-marks = Clear Marks
    .description = Take every mark and label off this position

# The command clear_drawings: its name, on a row of the Edit menu, in tooltips, the Keyboard Shortcuts window and the
# settings Shortcuts tab; .description is the one-line explanation of its tooltip and of help pages.
# Room: the name a menu item of about 30 characters; the description one or two tooltip lines.
menu-clear-drawings = Clear Drawings
    .description = Take every drawing off this position

# The command search: its name, on a row of the Edit menu, in tooltips, the Keyboard Shortcuts window and the
# settings Shortcuts tab; .description is the one-line explanation of its tooltip and of help pages.
# Room: the name a menu item of about 30 characters; the description one or two tooltip lines.
menu-search = Find…
    .description = Search the game for a name, a comment, a coordinate or a move number

# The command search_next: its name, on a row of the Edit menu, in tooltips, the Keyboard Shortcuts window and the
# settings Shortcuts tab; .description is the one-line explanation of its tooltip and of help pages.
# Room: the name a menu item of about 30 characters; the description one or two tooltip lines.
menu-search-next = Find Next
    .description = Go to the next match

# The command search_prev: its name, on a row of the Edit menu, in tooltips, the Keyboard Shortcuts window and the
# settings Shortcuts tab; .description is the one-line explanation of its tooltip and of help pages.
# Room: the name a menu item of about 30 characters; the description one or two tooltip lines.
menu-search-prev = Find Previous
    .description = Go to the previous match

# The command show_settings: its name, on a row of the Edit menu, in tooltips, the Keyboard Shortcuts window and the
# settings Shortcuts tab; .description is the one-line explanation of its tooltip and of help pages.
# Room: the name a menu item of about 30 characters; the description one or two tooltip lines.
menu-show-settings = Settings…
    .description = Analysis, search limits, display and shortcuts

## Commands: View menu

# The command zoom_in: its name, on a row of the View menu, in tooltips, the Keyboard Shortcuts window and the
# settings Shortcuts tab; .description is the one-line explanation of its tooltip and of help pages.
# Room: the name a menu item of about 30 characters; the description one or two tooltip lines.
menu-zoom-in = Zoom In
    .description = Draw the whole interface one step larger

# The command zoom_out: its name, on a row of the View menu, in tooltips, the Keyboard Shortcuts window and the
# settings Shortcuts tab; .description is the one-line explanation of its tooltip and of help pages.
# Room: the name a menu item of about 30 characters; the description one or two tooltip lines.
menu-zoom-out = Zoom Out
    .description = Draw the whole interface one step smaller

# The command actual_size: its name, on a row of the View menu, in tooltips, the Keyboard Shortcuts window and the
# settings Shortcuts tab; .description is the one-line explanation of its tooltip and of help pages.
# Room: the name a menu item of about 30 characters; the description one or two tooltip lines.
menu-actual-size = Actual Size
    .description = Draw the interface at 100%

# The command focus_mode: its name, on a row of the View menu, in tooltips, the Keyboard Shortcuts window and the
# settings Shortcuts tab; .description is the one-line explanation of its tooltip and of help pages.
# Room: the name a menu item of about 30 characters; the description one or two tooltip lines.
menu-focus-mode = Focus Mode
    .description = Maximize this area and hide the menu bar

# The command toggle_fullscreen: its name, on a row of the View menu, in tooltips, the Keyboard Shortcuts window and the
# settings Shortcuts tab; .description is the one-line explanation of its tooltip and of help pages.
# Room: the name a menu item of about 30 characters; the description one or two tooltip lines.
menu-full-screen = Full Screen
    .description = Fill the screen with the window under the pointer, or bring it back

## Commands: Layout menu

# The command add_left_column: its name, on a row of the Layout menu or its Area and Standard Layout submenus, in tooltips, the Keyboard Shortcuts window and the
# settings Shortcuts tab; .description is the one-line explanation of its tooltip and of help pages.
# Room: the name a menu item of about 30 characters; the description one or two tooltip lines.
menu-add-left-column = Add Left Column
    .description = Add a blank column a quarter of the window wide at the left

# The command add_right_column: its name, on a row of the Layout menu or its Area and Standard Layout submenus, in tooltips, the Keyboard Shortcuts window and the
# settings Shortcuts tab; .description is the one-line explanation of its tooltip and of help pages.
# Room: the name a menu item of about 30 characters; the description one or two tooltip lines.
menu-add-right-column = Add Right Column
    .description = Add a blank column a quarter of the window wide at the right

# The command add_bottom_row: its name, on a row of the Layout menu or its Area and Standard Layout submenus, in tooltips, the Keyboard Shortcuts window and the
# settings Shortcuts tab; .description is the one-line explanation of its tooltip and of help pages.
# Room: the name a menu item of about 30 characters; the description one or two tooltip lines.
menu-add-bottom-row = Add Bottom Row
    .description = Add a blank row a quarter of the window high at the bottom

# The command add_top_row: its name, on a row of the Layout menu or its Area and Standard Layout submenus, in tooltips, the Keyboard Shortcuts window and the
# settings Shortcuts tab; .description is the one-line explanation of its tooltip and of help pages.
# Room: the name a menu item of about 30 characters; the description one or two tooltip lines.
menu-add-top-row = Add Top Row
    .description = Add a blank row a quarter of the window high at the top

# The command reset_layout: its name, on a row of the Layout menu or its Area and Standard Layout submenus, in tooltips, the Keyboard Shortcuts window and the
# settings Shortcuts tab; .description is the one-line explanation of its tooltip and of help pages.
# Room: the name a menu item of about 30 characters; the description one or two tooltip lines.
menu-reset-layout = Reset Layout
    .description = Put the areas back as the experience chosen in Settings lays them out

# The command save_layout: its name, on a row of the Layout menu or its Area and Standard Layout submenus, in tooltips, the Keyboard Shortcuts window and the
# settings Shortcuts tab; .description is the one-line explanation of its tooltip and of help pages.
# Room: the name a menu item of about 30 characters; the description one or two tooltip lines.
menu-save-layout = Save Layout…
    .description = Keep the current layout under a name, to restore from this menu later

# The command layout_simple: its name, on a row of the Layout menu or its Area and Standard Layout submenus, in tooltips, the Keyboard Shortcuts window and the
# settings Shortcuts tab; .description is the one-line explanation of its tooltip and of help pages.
# Room: the name a menu item of about 30 characters; the description one or two tooltip lines.
menu-layout-simple = Simple
    .description = Show the board, the win rate chart, the game tree, the summary and your comments, and make this the layout Reset Layout puts back

# The command layout_advanced: its name, on a row of the Layout menu or its Area and Standard Layout submenus, in tooltips, the Keyboard Shortcuts window and the
# settings Shortcuts tab; .description is the one-line explanation of its tooltip and of help pages.
# Room: the name a menu item of about 30 characters; the description one or two tooltip lines.
menu-layout-advanced = Advanced
    .description = Show every review panel, and make this the layout Reset Layout puts back

# The command layout_developer: its name, on a row of the Layout menu or its Area and Standard Layout submenus, in tooltips, the Keyboard Shortcuts window and the
# settings Shortcuts tab; .description is the one-line explanation of its tooltip and of help pages.
# Room: the name a menu item of about 30 characters; the description one or two tooltip lines.
menu-layout-developer = Developer
    .description = Show the engine's own figures beside the board, and make this the layout Reset Layout puts back

# The command import_layout: its name, on a row of the Layout menu or its Area and Standard Layout submenus, in tooltips, the Keyboard Shortcuts window and the
# settings Shortcuts tab; .description is the one-line explanation of its tooltip and of help pages.
# Room: the name a menu item of about 30 characters; the description one or two tooltip lines.
menu-import-layout = Import Layout…
    .description = Read a layout file, keep it among the saved layouts and use it

# The command export_layout: its name, on a row of the Layout menu or its Area and Standard Layout submenus, in tooltips, the Keyboard Shortcuts window and the
# settings Shortcuts tab; .description is the one-line explanation of its tooltip and of help pages.
# Room: the name a menu item of about 30 characters; the description one or two tooltip lines.
menu-export-layout = Export Layout…
    .description = Write the current layout to a file

## Commands: Game menu

# The command pass: its name, on a row of the Game menu, in tooltips, the Keyboard Shortcuts window and the
# settings Shortcuts tab; .description is the one-line explanation of its tooltip and of help pages.
# Room: the name a menu item of about 30 characters; the description one or two tooltip lines.
menu-pass = Pass
    .description = Play a pass for whoever is to move

# The command auto_mark_dead: its name, on a row of the Game menu, in tooltips, the Keyboard Shortcuts window and the
# settings Shortcuts tab; .description is the one-line explanation of its tooltip and of help pages.
# Room: the name a menu item of about 30 characters; the description one or two tooltip lines.
menu-auto-mark-dead = Guess Dead Stones
    .description = Mark the stones the engine's ownership says are dead, replacing the marks on this position

# The command clear_dead: its name, on a row of the Game menu, in tooltips, the Keyboard Shortcuts window and the
# settings Shortcuts tab; .description is the one-line explanation of its tooltip and of help pages.
# Room: the name a menu item of about 30 characters; the description one or two tooltip lines.
menu-clear-dead = Clear Dead Stones
    .description = Take every dead-stone mark off this position

# The command set_result: its name, on a row of the Game menu, in tooltips, the Keyboard Shortcuts window and the
# settings Shortcuts tab; .description is the one-line explanation of its tooltip and of help pages.
# Room: the name a menu item of about 30 characters; the description one or two tooltip lines.
menu-set-result = Set Result from Count
    .description = Write the hand count, dead stones removed, into the game's result

# The command show_game_info: its name, on a row of the Game menu, in tooltips, the Keyboard Shortcuts window and the
# settings Shortcuts tab; .description is the one-line explanation of its tooltip and of help pages.
# Room: the name a menu item of about 30 characters; the description one or two tooltip lines.
menu-show-game-info = Game Info…
    .description = Players, ranks, result, date, komi and rules

## Commands: Navigate menu

# The command step_forward: its name, on a row of the Navigate menu, in tooltips, the Keyboard Shortcuts window and the
# settings Shortcuts tab; .description is the one-line explanation of its tooltip and of help pages.
# Room: the name a menu item of about 30 characters; the description one or two tooltip lines.
menu-step-forward = Next Move
    .description = Step one move forward along the current line

# The command step_back: its name, on a row of the Navigate menu, in tooltips, the Keyboard Shortcuts window and the
# settings Shortcuts tab; .description is the one-line explanation of its tooltip and of help pages.
# Room: the name a menu item of about 30 characters; the description one or two tooltip lines.
menu-step-back = Previous Move
    .description = Step one move back

# The command step_forward_10: its name, on a row of the Navigate menu, in tooltips, the Keyboard Shortcuts window and the
# settings Shortcuts tab; .description is the one-line explanation of its tooltip and of help pages.
# Room: the name a menu item of about 30 characters; the description one or two tooltip lines.
menu-step-forward-10 = Forward 10 Moves
    .description = Step ten moves forward

# The command step_back_10: its name, on a row of the Navigate menu, in tooltips, the Keyboard Shortcuts window and the
# settings Shortcuts tab; .description is the one-line explanation of its tooltip and of help pages.
# Room: the name a menu item of about 30 characters; the description one or two tooltip lines.
menu-step-back-10 = Back 10 Moves
    .description = Step ten moves back

# The command go_start: its name, on a row of the Navigate menu, in tooltips, the Keyboard Shortcuts window and the
# settings Shortcuts tab; .description is the one-line explanation of its tooltip and of help pages.
# Room: the name a menu item of about 30 characters; the description one or two tooltip lines.
menu-go-start = Go to Start
    .description = Jump to the empty board

# The command go_end: its name, on a row of the Navigate menu, in tooltips, the Keyboard Shortcuts window and the
# settings Shortcuts tab; .description is the one-line explanation of its tooltip and of help pages.
# Room: the name a menu item of about 30 characters; the description one or two tooltip lines.
menu-go-end = Go to End
    .description = Jump to the last move of the current line

# The command tree_up: its name, on a row of the Navigate menu, in tooltips, the Keyboard Shortcuts window and the
# settings Shortcuts tab; .description is the one-line explanation of its tooltip and of help pages.
# Room: the name a menu item of about 30 characters; the description one or two tooltip lines.
menu-tree-up = Previous Branch
    .description = Go to the previous variation at the nearest fork behind this move

# The command tree_down: its name, on a row of the Navigate menu, in tooltips, the Keyboard Shortcuts window and the
# settings Shortcuts tab; .description is the one-line explanation of its tooltip and of help pages.
# Room: the name a menu item of about 30 characters; the description one or two tooltip lines.
menu-tree-down = Next Branch
    .description = Go to the next variation at the nearest fork behind this move

# The command next_sibling: its name, on a row of the Navigate menu, in tooltips, the Keyboard Shortcuts window and the
# settings Shortcuts tab; .description is the one-line explanation of its tooltip and of help pages.
# Room: the name a menu item of about 30 characters; the description one or two tooltip lines.
menu-next-sibling = Next Variation
    .description = Switch to the next variation at this move

# The command prev_sibling: its name, on a row of the Navigate menu, in tooltips, the Keyboard Shortcuts window and the
# settings Shortcuts tab; .description is the one-line explanation of its tooltip and of help pages.
# Room: the name a menu item of about 30 characters; the description one or two tooltip lines.
menu-prev-sibling = Previous Variation
    .description = Switch to the previous variation at this move

# The command next_fork: its name, on a row of the Navigate menu, in tooltips, the Keyboard Shortcuts window and the
# settings Shortcuts tab; .description is the one-line explanation of its tooltip and of help pages.
# Room: the name a menu item of about 30 characters; the description one or two tooltip lines.
menu-next-fork = Next Fork
    .description = Jump forward to where this line next branches

# The command prev_fork: its name, on a row of the Navigate menu, in tooltips, the Keyboard Shortcuts window and the
# settings Shortcuts tab; .description is the one-line explanation of its tooltip and of help pages.
# Room: the name a menu item of about 30 characters; the description one or two tooltip lines.
menu-prev-fork = Previous Fork
    .description = Jump back to where this line last branched

# The command next_comment: its name, on a row of the Navigate menu, in tooltips, the Keyboard Shortcuts window and the
# settings Shortcuts tab; .description is the one-line explanation of its tooltip and of help pages.
# Room: the name a menu item of about 30 characters; the description one or two tooltip lines.
menu-next-comment = Next Comment
    .description = Jump forward to the next commented move

# The command prev_comment: its name, on a row of the Navigate menu, in tooltips, the Keyboard Shortcuts window and the
# settings Shortcuts tab; .description is the one-line explanation of its tooltip and of help pages.
# Room: the name a menu item of about 30 characters; the description one or two tooltip lines.
menu-prev-comment = Previous Comment
    .description = Jump back to the previous commented move

# The command toggle_autoplay: its name, on a row of the Navigate menu, in tooltips, the Keyboard Shortcuts window and the
# settings Shortcuts tab; .description is the one-line explanation of its tooltip and of help pages.
# Room: the name a menu item of about 30 characters; the description one or two tooltip lines.
menu-toggle-autoplay = Autoplay
    .description = Step forward automatically until the line ends or you press a key

# The command return_to_main_line: its name, on a row of the Navigate menu, in tooltips, the Keyboard Shortcuts window and the
# settings Shortcuts tab; .description is the one-line explanation of its tooltip and of help pages.
# Room: the name a menu item of about 30 characters; the description one or two tooltip lines.
menu-return-to-main-line = Return to Main Line
    .description = Jump from this variation back to the game at the same move

# The command next_mistake: its name, on a row of the Navigate menu, in tooltips, the Keyboard Shortcuts window and the
# settings Shortcuts tab; .description is the one-line explanation of its tooltip and of help pages.
# Room: the name a menu item of about 30 characters; the description one or two tooltip lines.
menu-next-mistake = Next Finding
    .description = Jump to the position before the next finding the Findings filter keeps

# The command prev_mistake: its name, on a row of the Navigate menu, in tooltips, the Keyboard Shortcuts window and the
# settings Shortcuts tab; .description is the one-line explanation of its tooltip and of help pages.
# Room: the name a menu item of about 30 characters; the description one or two tooltip lines.
menu-prev-mistake = Previous Finding
    .description = Jump to the position before the previous finding the Findings filter keeps

## Commands: Analysis menu

# The command deeper: its name, on a row of the Analysis menu, in tooltips, the Keyboard Shortcuts window and the
# settings Shortcuts tab; .description is the one-line explanation of its tooltip and of help pages.
# Room: the name a menu item of about 30 characters; the description one or two tooltip lines.
menu-deeper = Analyze Deeper
    .description = Keep analyzing the position on the board until stopped

# The command alternatives: its name, on a row of the Analysis menu, in tooltips, the Keyboard Shortcuts window and the
# settings Shortcuts tab; .description is the one-line explanation of its tooltip and of help pages.
# Room: the name a menu item of about 30 characters; the description one or two tooltip lines.
menu-alternatives = Find Alternatives
    .description = Keep looking for moves the engine has not explored here, deeper each pass, until stopped

# The command equalize: its name, on a row of the Analysis menu, in tooltips, the Keyboard Shortcuts window and the
# settings Shortcuts tab; .description is the one-line explanation of its tooltip and of help pages.
# Room: the name a menu item of about 30 characters; the description one or two tooltip lines.
menu-equalize = Equalize Visits
    .description = Balance analysis of legal moves on this board, least analyzed first, until stopped

# The command stop_all: its name, on a row of the Analysis menu, in tooltips, the Keyboard Shortcuts window and the
# settings Shortcuts tab; .description is the one-line explanation of its tooltip and of help pages.
# Room: the name a menu item of about 30 characters; the description one or two tooltip lines.
menu-stop-all = Stop
    .description = Stop all analysis in flight

# The command sweep: its name, on a row of the Analysis menu, in tooltips, the Keyboard Shortcuts window and the
# settings Shortcuts tab; .description is the one-line explanation of its tooltip and of help pages.
# Room: the name a menu item of about 30 characters; the description one or two tooltip lines.
menu-sweep = Analyze Whole Game
    .description = Analyze all moves in the game

# The command verify_findings: its name, on a row of the Analysis menu, in tooltips, the Keyboard Shortcuts window and the
# settings Shortcuts tab; .description is the one-line explanation of its tooltip and of help pages.
# Room: the name a menu item of about 30 characters; the description one or two tooltip lines.
menu-verify-findings = Verify Findings
    .description = Re-analyze every finding and the move before it at the full Max visits

# The command region: its name, on a row of the Analysis menu, in tooltips, the Keyboard Shortcuts window and the
# settings Shortcuts tab; .description is the one-line explanation of its tooltip and of help pages.
# Room: the name a menu item of about 30 characters; the description one or two tooltip lines.
menu-region = Region
    .description = Restrict analysis to parts of the board: drag a rectangle, hold Shift or Ctrl to add another, drag inside one to move it, double-click to clear. Alt-drag or Ctrl-drag works with any tool. The stones are never changed; the Move tool turns, flips, clears and copies the stones in a region

# The command exclude_region: its name, on a row of the Analysis menu, in tooltips, the Keyboard Shortcuts window and the
# settings Shortcuts tab; .description is the one-line explanation of its tooltip and of help pages.
# Room: the name a menu item of about 30 characters; the description one or two tooltip lines.
menu-exclude-region = Exclude Region
    .description = Leave parts of the board out of analysis: drag a rectangle to take it out of the whole board, removing any regions; the Move tool's keys leave the exclusions and their stones in place; double-click to clear the exclusions

# The command clear_regions: its name, on a row of the Analysis menu, in tooltips, the Keyboard Shortcuts window and the
# settings Shortcuts tab; .description is the one-line explanation of its tooltip and of help pages.
# Room: the name a menu item of about 30 characters; the description one or two tooltip lines.
menu-clear-regions = Clear Regions
    .description = Remove every region and exclusion and analyze the whole board again

# The command show_reanalyze: its name, on a row of the Analysis menu, in tooltips, the Keyboard Shortcuts window and the
# settings Shortcuts tab; .description is the one-line explanation of its tooltip and of help pages.
# Room: the name a menu item of about 30 characters; the description one or two tooltip lines.
menu-show-reanalyze = Re-analyze Game…
    .description = Run the engine over the game again

# The command recompute_analysis: its name, on a row of the Analysis menu, in tooltips, the Keyboard Shortcuts window and the
# settings Shortcuts tab; .description is the one-line explanation of its tooltip and of help pages.
# Room: the name a menu item of about 30 characters; the description one or two tooltip lines.
menu-recompute-analysis = Discard Analysis and Start Over…
    .description = Throw away all of this game's analysis, the file's included, and analyze it again with the current model

# The command show_engine_setup: its name, on a row of the Analysis menu, in tooltips, the Keyboard Shortcuts window and the
# settings Shortcuts tab; .description is the one-line explanation of its tooltip and of help pages.
# Room: the name a menu item of about 30 characters; the description one or two tooltip lines.
menu-show-engine-setup = Engine & Model…
    .description = The engine and model in use, KataGo's log and its configuration

## Commands: Mode menu

# The command mode_analysis: its name, on a row of the Mode menu, in tooltips, the Keyboard Shortcuts window and the
# settings Shortcuts tab; .description is the one-line explanation of its tooltip and of help pages.
# Room: the name a menu item of about 30 characters; the description one or two tooltip lines.
menu-mode-analysis = Analysis
    .description = Review the game with the engine's moves and scores shown

# The command toggle_guess_mode: its name, on a row of the Mode menu, in tooltips, the Keyboard Shortcuts window and the
# settings Shortcuts tab; .description is the one-line explanation of its tooltip and of help pages.
# Room: the name a menu item of about 30 characters; the description one or two tooltip lines.
menu-toggle-guess-mode = Guess
    .description = Hide the engine's moves until you commit to one, then see how it scored

# The command play_as_white: its name, on a row of the Mode menu, in tooltips, the Keyboard Shortcuts window and the
# settings Shortcuts tab; .description is the one-line explanation of its tooltip and of help pages.
# Room: the name a menu item of about 30 characters; the description one or two tooltip lines.
menu-play-as-white = Play as White
    .description = Play White against the engine, with its moves and scores hidden

# The command play_as_black: its name, on a row of the Mode menu, in tooltips, the Keyboard Shortcuts window and the
# settings Shortcuts tab; .description is the one-line explanation of its tooltip and of help pages.
# Room: the name a menu item of about 30 characters; the description one or two tooltip lines.
menu-play-as-black = Play as Black
    .description = Play Black against the engine, with its moves and scores hidden

## Commands: Help menu

# The command show_help: its name, on a row of the Help menu, in tooltips, the Keyboard Shortcuts window and the
# settings Shortcuts tab; .description is the one-line explanation of its tooltip and of help pages.
# Room: the name a menu item of about 30 characters; the description one or two tooltip lines.
menu-show-help = Tavro.AI Help
    .description = How every part of Tavro.AI works, with a search and live examples

# The command show_shortcuts: its name, on a row of the Help menu, in tooltips, the Keyboard Shortcuts window and the
# settings Shortcuts tab; .description is the one-line explanation of its tooltip and of help pages.
# Room: the name a menu item of about 30 characters; the description one or two tooltip lines.
menu-show-shortcuts = Keyboard Shortcuts
    .description = Every shortcut, by menu

# The command show_translate: its name, on a row of the Help menu, in tooltips, the Keyboard Shortcuts window and the
# settings Shortcuts tab; .description is the one-line explanation of its tooltip and of help pages.
# Room: the name a menu item of about 30 characters; the description one or two tooltip lines.
menu-show-translate = Help Translate…
    .description = Translate the interface's text, and see each edit at once

# The command show_logs: its name, on a row of the Help menu, in tooltips, the Keyboard Shortcuts window and the
# settings Shortcuts tab; .description is the one-line explanation of its tooltip and of help pages.
# Room: the name a menu item of about 30 characters; the description one or two tooltip lines.
menu-show-logs = Logs
    .description = What the application has noted this session

# The command show_credits: its name, on a row of the Help menu, in tooltips, the Keyboard Shortcuts window and the
# settings Shortcuts tab; .description is the one-line explanation of its tooltip and of help pages.
# Room: the name a menu item of about 30 characters; the description one or two tooltip lines.
menu-show-credits = Credits
    .description = The version of Tavro.AI, the engine it runs, the programs it follows, and the libraries it uses

# The command report_bug: its name, on a row of the Help menu, in tooltips, the Keyboard Shortcuts window and the
# settings Shortcuts tab; .description is the one-line explanation of its tooltip and of help pages.
# Room: the name a menu item of about 30 characters; the description one or two tooltip lines.
menu-report-bug = Report a Bug…
    .description = Tell the developers what went wrong, with the game if you choose

# The command make_suggestion: its name, on a row of the Help menu, in tooltips, the Keyboard Shortcuts window and the
# settings Shortcuts tab; .description is the one-line explanation of its tooltip and of help pages.
# Room: the name a menu item of about 30 characters; the description one or two tooltip lines.
menu-make-suggestion = Make a Suggestion…
    .description = Send the developers an idea or a feature request

# The command check_for_updates: its name, on a row of the Help menu, in tooltips, the Keyboard Shortcuts window and the
# settings Shortcuts tab; .description is the one-line explanation of its tooltip and of help pages.
# Room: the name a menu item of about 30 characters; the description one or two tooltip lines.
menu-check-for-updates = Check for Updates…
    .description = See now whether a newer Tavro.AI, engine or model is out

# The command show_about: its name, on a row of the Help menu, in tooltips, the Keyboard Shortcuts window and the
# settings Shortcuts tab; .description is the one-line explanation of its tooltip and of help pages.
# Room: the name a menu item of about 30 characters; the description one or two tooltip lines.
menu-show-about = About Tavro.AI
    .description = The version of Tavro.AI running, and its credits

## Commands: Board layers

# The command toggle_candidates: its name, on a row of the board's right-click menu and a button of its layer strip, in tooltips, the Keyboard Shortcuts window and the
# settings Shortcuts tab; .description is the one-line explanation of its tooltip and of help pages.
# Room: the name a menu item of about 30 characters; the description one or two tooltip lines.
menu-toggle-candidates = Candidates
    .description = Show the engine's candidate moves

# The command toggle_ownership: its name, on a row of the board's right-click menu and a button of its layer strip, in tooltips, the Keyboard Shortcuts window and the
# settings Shortcuts tab; .description is the one-line explanation of its tooltip and of help pages.
# Room: the name a menu item of about 30 characters; the description one or two tooltip lines.
menu-toggle-ownership = Ownership
    .description = Shade each point by whose the engine thinks it will be

# The command toggle_policy: its name, on a row of the board's right-click menu and a button of its layer strip, in tooltips, the Keyboard Shortcuts window and the
# settings Shortcuts tab; .description is the one-line explanation of its tooltip and of help pages.
# Room: the name a menu item of about 30 characters; the description one or two tooltip lines.
menu-toggle-policy = Policy
    .description = Show where the model's instinct looks first

# The command toggle_eval_dots: its name, on a row of the board's right-click menu and a button of its layer strip, in tooltips, the Keyboard Shortcuts window and the
# settings Shortcuts tab; .description is the one-line explanation of its tooltip and of help pages.
# Room: the name a menu item of about 30 characters; the description one or two tooltip lines.
menu-toggle-eval-dots = Loss Dots
    .description = Mark each played move with a dot colored by how much it lost

# The command toggle_death_marks: its name, on a row of the board's right-click menu and a button of its layer strip, in tooltips, the Keyboard Shortcuts window and the
# settings Shortcuts tab; .description is the one-line explanation of its tooltip and of help pages.
# Room: the name a menu item of about 30 characters; the description one or two tooltip lines.
menu-toggle-death-marks = Engine's Dead Stones
    .description = Cross out the stones the engine thinks are dead

# The command toggle_coordinates: its name, on a row of the board's right-click menu and a button of its layer strip, in tooltips, the Keyboard Shortcuts window and the
# settings Shortcuts tab; .description is the one-line explanation of its tooltip and of help pages.
# Room: the name a menu item of about 30 characters; the description one or two tooltip lines.
menu-toggle-coordinates = Coordinates
    .description = Label the board's edges

# The command toggle_move_numbers: its name, on a row of the board's right-click menu and a button of its layer strip, in tooltips, the Keyboard Shortcuts window and the
# settings Shortcuts tab; .description is the one-line explanation of its tooltip and of help pages.
# Room: the name a menu item of about 30 characters; the description one or two tooltip lines.
menu-toggle-move-numbers = Move Numbers
    .description = Number the stones on the board: none, those of the last few moves, or all, in turn

# The command toggle_variation_letters: its name, on a row of the board's right-click menu and a button of its layer strip, in tooltips, the Keyboard Shortcuts window and the
# settings Shortcuts tab; .description is the one-line explanation of its tooltip and of help pages.
# Room: the name a menu item of about 30 characters; the description one or two tooltip lines.
menu-toggle-variation-letters = Variation Letters
    .description = Letter the branches off this move on the board; click one to follow it

## Commands: Board orientation

# The command rotate_view: its name, on a row of the board menu's Orientation submenu, in tooltips, the Keyboard Shortcuts window and the
# settings Shortcuts tab; .description is the one-line explanation of its tooltip and of help pages.
# Room: the name a menu item of about 30 characters; the description one or two tooltip lines.
menu-rotate-view = Rotate View
    .description = Turn this board a quarter turn clockwise on screen; the game is not changed

# The command flip_view: its name, on a row of the board menu's Orientation submenu, in tooltips, the Keyboard Shortcuts window and the
# settings Shortcuts tab; .description is the one-line explanation of its tooltip and of help pages.
# Room: the name a menu item of about 30 characters; the description one or two tooltip lines.
menu-flip-view = Flip View
    .description = Mirror this board left to right on screen; the game is not changed

# The command reset_view: its name, on a row of the board menu's Orientation submenu, in tooltips, the Keyboard Shortcuts window and the
# settings Shortcuts tab; .description is the one-line explanation of its tooltip and of help pages.
# Room: the name a menu item of about 30 characters; the description one or two tooltip lines.
menu-reset-view = Reset View
    .description = Draw this board upright again

## Commands: Area commands

# The command move_split_area: its name, on a row of an area's right-click menu, in its Area submenu, in tooltips, the Keyboard Shortcuts window and the
# settings Shortcuts tab; .description is the one-line explanation of its tooltip and of help pages.
# Room: the name a menu item of about 30 characters; the description one or two tooltip lines.
menu-move-split-area = Move/Split Area
    .description = Split this area, move its panel, or join near a shared border

# The command split_area_horizontal: its name, on a row of an area's right-click menu, in its Area submenu, in tooltips, the Keyboard Shortcuts window and the
# settings Shortcuts tab; .description is the one-line explanation of its tooltip and of help pages.
# Room: the name a menu item of about 30 characters; the description one or two tooltip lines.
menu-split-area-horizontal = Split Top/Bottom
    .description = Split this area into a top and a bottom

# The command split_area_vertical: its name, on a row of an area's right-click menu, in its Area submenu, in tooltips, the Keyboard Shortcuts window and the
# settings Shortcuts tab; .description is the one-line explanation of its tooltip and of help pages.
# Room: the name a menu item of about 30 characters; the description one or two tooltip lines.
menu-split-area-vertical = Split Left/Right
    .description = Split this area side by side

# The command maximize_area: its name, on a row of an area's right-click menu, in its Area submenu, in tooltips, the Keyboard Shortcuts window and the
# settings Shortcuts tab; .description is the one-line explanation of its tooltip and of help pages.
# Room: the name a menu item of about 30 characters; the description one or two tooltip lines.
menu-maximize-area = Maximize Area
    .description = Give this area the whole window, or restore it

# The command duplicate_area: its name, on a row of an area's right-click menu, in its Area submenu, in tooltips, the Keyboard Shortcuts window and the
# settings Shortcuts tab; .description is the one-line explanation of its tooltip and of help pages.
# Room: the name a menu item of about 30 characters; the description one or two tooltip lines.
menu-duplicate-area = Duplicate Area into New Window
    .description = Open this area's editor in a window of its own

# The command toggle_fixed_size: its name, on a row of an area's right-click menu, in its Area submenu, in tooltips, the Keyboard Shortcuts window and the
# settings Shortcuts tab; .description is the one-line explanation of its tooltip and of help pages.
# Room: the name a menu item of about 30 characters; the description one or two tooltip lines.
menu-toggle-fixed-size = Fixed Size
    .description = Keep this area's size when the window or the areas around it change

# The command close_area: its name, on a row of an area's right-click menu, in its Area submenu, in tooltips, the Keyboard Shortcuts window and the
# settings Shortcuts tab; .description is the one-line explanation of its tooltip and of help pages.
# Room: the name a menu item of about 30 characters; the description one or two tooltip lines.
menu-close-area = Close Area
    .description = Close this area; its neighbor takes the space

## Commands: Editing tools

# The command tool_play: its name, on a button of the tool shelf, in tooltips, the Keyboard Shortcuts window and the
# settings Shortcuts tab; .description is the one-line explanation of its tooltip and of help pages.
# Room: the name a menu item of about 30 characters; the description one or two tooltip lines.
menu-tool-play = Play Tool
    .description = Click to play a move for whoever is to move

# The command tool_move: its name, on a button of the tool shelf, in tooltips, the Keyboard Shortcuts window and the
# settings Shortcuts tab; .description is the one-line explanation of its tooltip and of help pages.
# Room: the name a menu item of about 30 characters; the description one or two tooltip lines.
menu-tool-move = Move Tool
    .description = Drag a stone, or a region's stones, elsewhere

# The command tool_setup_black: its name, on a button of the tool shelf, in tooltips, the Keyboard Shortcuts window and the
# settings Shortcuts tab; .description is the one-line explanation of its tooltip and of help pages.
# Room: the name a menu item of about 30 characters; the description one or two tooltip lines.
menu-tool-setup-black = Add Black Tool
    .description = Click or drag to place black setup stones

# The command tool_setup_white: its name, on a button of the tool shelf, in tooltips, the Keyboard Shortcuts window and the
# settings Shortcuts tab; .description is the one-line explanation of its tooltip and of help pages.
# Room: the name a menu item of about 30 characters; the description one or two tooltip lines.
menu-tool-setup-white = Add White Tool
    .description = Click or drag to place white setup stones

# The command tool_erase: its name, on a button of the tool shelf, in tooltips, the Keyboard Shortcuts window and the
# settings Shortcuts tab; .description is the one-line explanation of its tooltip and of help pages.
# Room: the name a menu item of about 30 characters; the description one or two tooltip lines.
menu-tool-erase = Erase Tool
    .description = Click or drag to take stones off, as a setup edit

# The command tool_triangle: its name, on a button of the tool shelf, in tooltips, the Keyboard Shortcuts window and the
# settings Shortcuts tab; .description is the one-line explanation of its tooltip and of help pages.
# Room: the name a menu item of about 30 characters; the description one or two tooltip lines.
menu-tool-triangle = Triangle Tool
    .description = Click or drag to mark points with a triangle

# The command tool_square: its name, on a button of the tool shelf, in tooltips, the Keyboard Shortcuts window and the
# settings Shortcuts tab; .description is the one-line explanation of its tooltip and of help pages.
# Room: the name a menu item of about 30 characters; the description one or two tooltip lines.
menu-tool-square = Square Tool
    .description = Click or drag to mark points with a square

# The command tool_circle: its name, on a button of the tool shelf, in tooltips, the Keyboard Shortcuts window and the
# settings Shortcuts tab; .description is the one-line explanation of its tooltip and of help pages.
# Room: the name a menu item of about 30 characters; the description one or two tooltip lines.
menu-tool-circle = Circle Tool
    .description = Click or drag to mark points with a circle

# The command tool_cross: its name, on a button of the tool shelf, in tooltips, the Keyboard Shortcuts window and the
# settings Shortcuts tab; .description is the one-line explanation of its tooltip and of help pages.
# Room: the name a menu item of about 30 characters; the description one or two tooltip lines.
menu-tool-cross = Cross Tool
    .description = Click or drag to mark points with a cross

# The command tool_label: its name, on a button of the tool shelf, in tooltips, the Keyboard Shortcuts window and the
# settings Shortcuts tab; .description is the one-line explanation of its tooltip and of help pages.
# Room: the name a menu item of about 30 characters; the description one or two tooltip lines.
menu-tool-label = Label Tool
    .description = Click to place the next letter or number

# The command tool_pen: its name, on a button of the tool shelf, in tooltips, the Keyboard Shortcuts window and the
# settings Shortcuts tab; .description is the one-line explanation of its tooltip and of help pages.
# Room: the name a menu item of about 30 characters; the description one or two tooltip lines.
menu-tool-pen = Pen Tool
    .description = Drag to draw freehand

# The command tool_line: its name, on a button of the tool shelf, in tooltips, the Keyboard Shortcuts window and the
# settings Shortcuts tab; .description is the one-line explanation of its tooltip and of help pages.
# Room: the name a menu item of about 30 characters; the description one or two tooltip lines.
menu-tool-line = Line Tool
    .description = Drag a straight line between two points

# The command tool_arrow: its name, on a button of the tool shelf, in tooltips, the Keyboard Shortcuts window and the
# settings Shortcuts tab; .description is the one-line explanation of its tooltip and of help pages.
# Room: the name a menu item of about 30 characters; the description one or two tooltip lines.
menu-tool-arrow = Arrow Tool
    .description = Drag a line with an arrowhead where you let go

# The command tool_rect: its name, on a button of the tool shelf, in tooltips, the Keyboard Shortcuts window and the
# settings Shortcuts tab; .description is the one-line explanation of its tooltip and of help pages.
# Room: the name a menu item of about 30 characters; the description one or two tooltip lines.
menu-tool-rect = Rectangle Tool
    .description = Drag a rectangle outline

# The command tool_shade: its name, on a button of the tool shelf, in tooltips, the Keyboard Shortcuts window and the
# settings Shortcuts tab; .description is the one-line explanation of its tooltip and of help pages.
# Room: the name a menu item of about 30 characters; the description one or two tooltip lines.
menu-tool-shade = Shade Tool
    .description = Drag to color the board under an area

# The command tool_text: its name, on a button of the tool shelf, in tooltips, the Keyboard Shortcuts window and the
# settings Shortcuts tab; .description is the one-line explanation of its tooltip and of help pages.
# Room: the name a menu item of about 30 characters; the description one or two tooltip lines.
menu-tool-text = Text Tool
    .description = Click to type text on the board

# The command tool_score: its name, on a button of the tool shelf, in tooltips, the Keyboard Shortcuts window and the
# settings Shortcuts tab; .description is the one-line explanation of its tooltip and of help pages.
# Room: the name a menu item of about 30 characters; the description one or two tooltip lines.
menu-tool-score = Count Tool
    .description = Click a group to mark it dead, or alive again, and see the count
