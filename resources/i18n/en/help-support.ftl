### Scenes: help
### The manual's chapter Help and feedback: keyboard shortcuts, screen readers, reporting a bug, helping
### translate and the log.

## Keyboard shortcuts

# The lead of the keyboard shortcuts page.
help-support-keys-lead = Many commands have a key. The keys come from a preset, and you can change any of them or give a key to a command that has none.

# A heading of the page.
help-support-keys-presets-heading = Presets

# Presets. $first: the first preset's name; $path: the Shortcuts tab's place.
help-support-keys-presets = A preset is a whole set of keys modelled on another Go program, so that its keys come naturally to that program's players. Tavro.AI starts on { $first }; another preset is chosen in { $path }. A key you changed stays changed whichever preset is chosen.

# The preset comparison below.
help-support-keys-compare = The same commands in three presets at a time. Choose a menu along the top. The first column is the preset you use, lit; click another preset's name to bring it in beside it.

# A heading of the page.
help-support-keys-window-heading = The Keyboard Shortcuts window

# The window. $key: its key, or its menu place; $customize: its Customize button.
help-support-keys-window = Pressing { $key } shows every key in force, by menu, in a window that can stay open beside your work. { $customize } leads to the settings to change them.

# A heading of the page.
help-support-keys-typing-heading = Keys while you type

# Keys in text boxes.
help-support-keys-typing = While a text box has the keyboard (a comment, a search, a player's name), a key goes to the box, and only some keys still reach the commands:

# A bullet. $mac: yes on an Apple system.
help-support-keys-typing-chords =
    { $mac ->
        [yes] Keys held with Cmd or Ctrl, except the keys a text box moves and deletes with: the arrows, Home, End, Page Up, Page Down, Backspace, Delete and Space. Option with a letter types a character, so it stays with the box.
       *[no] Keys held with Ctrl or Alt, except the keys a text box moves and deletes with: the arrows, Home, End, Page Up, Page Down, Backspace, Delete and Space.
    }

# A bullet.
help-support-keys-typing-fkeys = The function keys F1 to F12. Esc leaves the box and does nothing else, so a second Esc is needed to stop the analysis.

# A bullet.
help-support-keys-typing-rest = Anything else types into the box: letters, digits, Space, the arrows and brackets, with or without Shift. Clicking the board, or pressing Esc, gives the keys back to the commands.

# A bullet.
help-support-keys-typing-menus = While a menu is open, the keys are the menu's own.

# A bullet.
help-support-keys-typing-window = While a floating window such as Settings has the keyboard, or the pointer is over it, the same rules hold: the keys above reach the commands and the rest stay with the window.

# A heading of the page.
help-support-keys-menus-heading = The menus from the keyboard

# Menus from the keyboard. $mac: yes on an Apple system.
help-support-keys-menus =
    { $mac ->
        [yes] The menu bar at the top of the screen is the system's, and so are its keys: Ctrl+F2 moves to it, as in every other program.
       *[no] Holding Alt shows one underlined letter in each menu title, and Alt with that letter opens the menu. Alt pressed and released on its own, or F10, opens the first menu. In an open menu the arrows move from row to row, Enter runs the row and Esc closes the menu. A key held with Alt that is already a command, such as Alt+G, stays that command. Focus Mode hides the bar, and these keys go with it.
    }

# A heading of the page.
help-support-keys-esc-heading = What Esc does

# Esc. $esc: the key.
help-support-keys-esc = { $esc } does one thing at a time, the nearest first:

# A bullet.
help-support-keys-esc-menu = It closes an open menu, list or popover, or answers a question, such as whether to replace the game, with Cancel.

# A bullet.
help-support-keys-esc-box = It leaves the text box you are typing in.

# A bullet.
help-support-keys-esc-drag = It drops a drag on the board, such as a region being drawn.

# A bullet.
help-support-keys-esc-window = It closes the window on top, such as Settings or Keyboard Shortcuts.

# A bullet.
help-support-keys-esc-mode = It calls off a split being aimed, dismisses the newest error in the window's corner, puts down a tool other than Play, or leaves Focus Mode, in that order.

# A bullet. $command: the command bound to Esc.
help-support-keys-esc-command = Only when none of these is open does it run its own command, { $command }.

# Enter in questions.
help-support-keys-esc-enter = In a question, Enter chooses the filled button, such as Save: the one that loses nothing.

# A heading of the page.
help-support-keys-all-heading = Every command and its keys

# The tables below. $path: the Shortcuts tab's place.
help-support-keys-all = Every command, grouped as the menus group them, with your own keys. A dash means the command has no key; give it one in { $path }.

## Screen readers

# The lead of the screen reader page.
help-support-access-lead = Tavro.AI can be used with a screen reader: VoiceOver on macOS, Narrator or NVDA on Windows, and Orca on Linux.

# Names. $board, $comment: two areas' accessible names.
help-support-access-names = Every button, box and list has a name, and each area of the window is a pane named for the panel in it, such as { $board } or { $comment }, so you can move through the window one area at a time.

# A heading of the page.
help-support-access-board-heading = The board

# The board. $grid: its accessible name.
help-support-access-board = The board is a table named { $grid }, which says the board's size and whose turn it is. It has a row for each line of the board and a cell for each point; a cell reads the point's coordinate, the stone on it, whether that stone was the last move, and any mark on it.

# Pressing a point.
help-support-access-board-play = Pressing a point with the screen reader acts as a click on it with the tool in hand: with the Play tool it plays a move there.

# A heading of the page.
help-support-access-steps-heading = Stepping through a game

# Announcements. $back, $forward: the keys of the two step commands, or their menu places.
help-support-access-steps = Each time the board steps to another position, with { $back } and { $forward } or any other way, the screen reader announces the move that reached it and who played it, what the move is judged once the engine has read it, and how many variations follow where the game branches.

# A heading of the page.
help-support-access-tables-heading = Tables

# Tables.
help-support-access-tables = The Candidates panel's moves and the Moves panel's list are tables: reading along a row gives each figure under its column's heading.

# A heading of the page.
help-support-access-notices-heading = Warnings and errors

# Notices.
help-support-access-notices = A warning or an error is announced as soon as it shows in the window's corner, and the engine's status is announced as it changes.

## Reporting a bug

# The lead of the feedback page. $bug, $idea: the two commands.
help-support-feedback-lead = { $bug } and { $idea }, in the Help menu, send a note straight to the people who make Tavro.AI.

# The example below.
help-support-feedback-figure = A copy of the window, to see what it asks. Nothing typed here is sent.

# A heading of the page.
help-support-feedback-bug-heading = Reporting a bug

# A step. $bug: the Report a Bug command.
help-support-feedback-bug-open = Choose { $bug } in the Help menu.

# A step.
help-support-feedback-bug-describe = Say what you did, what you expected and what happened instead. The steps that make it happen again are the most useful part.

# A step. $include: the box that adds the game.
help-support-feedback-bug-game = If the bug is about the game on screen, tick { $include }: the game goes with the report as a file, with its analysis.

# A step. $send: the Send button.
help-support-feedback-bug-send = Choose { $send }. The window thanks you once the report has gone.

# Suggestions. $idea: the Make a Suggestion command.
help-support-feedback-idea = { $idea } opens the same window for ideas, wishes and anything else for the developers, without the box for the game.

# A heading of the page.
help-support-feedback-sent-heading = What is sent

# A term.
help-support-feedback-sent-words = Your words

# Your words.
help-support-feedback-sent-words-text = Exactly what you typed.

# A term.
help-support-feedback-sent-game = The game

# The game.
help-support-feedback-sent-game-text = Only with a bug report, and only when the box is ticked. It is used to find and fix the bug, and not shared.

# A term.
help-support-feedback-sent-computer = This computer

# The computer's details.
help-support-feedback-sent-computer-text = The operating system, the processor and graphics cards, and the KataGo build and model in use; no file names or folders.

# The tip of the page.
help-support-feedback-tip = If a report cannot be sent, the window keeps what you wrote so that you can try again. It also keeps a draft while it is closed, until the program quits.

# A heading of the page.
help-support-feedback-auto-heading = What is sent automatically

# Automatic reports. $path: the General tab's place.
help-support-feedback-auto = When Tavro.AI crashes, or an engine fails to set up, it can send the developers a report by itself, but only when you allow it: the welcome screen at the first launch asks, with the box unticked, and nothing is sent unless you tick it. { $path } turns it on or off at any time, taking effect at once. A report or suggestion you send yourself goes whichever way this is set.

# A term.
help-support-feedback-auto-error = What went wrong

# The error.
help-support-feedback-auto-error-text = For a crash, where in Tavro.AI's code it happened and the names of the program files that were loaded, without their folders; for an engine that failed to set up, the error and KataGo's last lines of output, with the home folder written as ~.

# A term.
help-support-feedback-auto-computer = This computer

# The computer's details.
help-support-feedback-auto-computer-text = The operating system, the processor and graphics cards, and the KataGo build and model in use.

# A term.
help-support-feedback-auto-never = Never included

# What a report never holds.
help-support-feedback-auto-never-text = Your games, your name, your computer's name and your folders. Like any connection, sending a report shows the server your network address; the report itself does not include it.

# Statistics. $statistics: its box.
help-support-feedback-statistics = { $statistics }, beside it, is your answer on anonymous counts of how Tavro.AI is used; this version sends none.

# The warning of the page.
help-support-feedback-caution = A debug build of Tavro.AI, made while working on its code, sends no reports: it says the report was not sent, and keeps it.

## Helping translate

# The lead of the translation page. $translate: the Help Translate command.
help-support-translate-lead = { $translate } in the Help menu lets you translate Tavro.AI into your language, or improve a translation, and see each change in the window at once.

# The example below.
help-support-translate-figure = A copy of the window, with its parts numbered. The messages in it are Tavro.AI's own.

# Part 1 of the window.
help-support-translate-part-top = Language, Show and Search

# Part 1.
help-support-translate-part-top-text = The language translated into; which messages the list shows, such as only the missing ones; and a search through ids, English and translations.

# Part 2 of the window.
help-support-translate-part-counts = Counts

# Part 2.
help-support-translate-part-counts-text = How many messages there are, how many have no translation, how many you edited, and how many of those are not yet sent.

# Part 3 of the window.
help-support-translate-part-list = Messages

# Part 3.
help-support-translate-part-list-text = Each message's id, its English and its translation. A dot marks your edit, an orange dot an edit whose English has changed since; clicking a row edits it.

# Part 4 of the window.
help-support-translate-part-editor = Editor

# Part 4.
help-support-translate-part-editor-text = The message's id, the file it is in and where the interface shows it, a note for the translator, the English, and the box for the translation.

# Part 5 of the window.
help-support-translate-part-foot = Name, contact and the edit file

# Part 5.
help-support-translate-part-foot-text = Who you are, if you would like the credit, then the file your edits are kept in and Submit….

# A heading of the page.
help-support-translate-steps-heading = Translating a message

# A step.
help-support-translate-step-open = Open the window. It starts on the language the interface is in.

# A step. $missing: the filter; $show: the list it is in.
help-support-translate-step-find = Choose { $missing } under { $show } for the messages without a translation, or search for words you see on screen.

# A step.
help-support-translate-step-edit = Click a message, read the note on where it appears, and type the translation.

# A step. $save: the Save button.
help-support-translate-step-save = Choose { $save }. Everything on screen in that language uses it at once.

# Placeholders; the braces are quoted so that they show.
help-support-translate-placeholders = Keep every placeholder the English has: the names in braces, such as {"{ $count }"}. Tavro.AI fills them with a number, a key or a name; the editor says when one is missing or unknown, and Save waits until it is right.

# A heading of the page.
help-support-translate-edits-heading = Your edits

# Open folder.
help-support-translate-folder-text = Your edits are stored on this computer, one file per language, in a translations folder beside the settings. The button opens the folder.

# Reload.
help-support-translate-reload-text = Reads the folder again, for a file you changed outside Tavro.AI.

# Reset.
help-support-translate-reset-text = Deletes every edit in the language, after asking. Tavro.AI's own translation comes back.

# Submit.
help-support-translate-submit-text = Sends the edits not yet sent to the developers, after asking. Only the translations, the version of Tavro.AI, and the name and contact you gave are sent.

# New language.
help-support-translate-new-text = At the end of the Language list: starts a language Tavro.AI does not have yet, by its code, such as ko or pt-BR.

# The tip of the page. $path: the Display tab's place.
help-support-translate-tip = To see your translation where it belongs, choose its language for the interface in { $path }.

## The log

# The lead of the log page. $path: the Logs window's menu place.
help-support-logs-lead = { $path } shows what Tavro.AI has noted while it runs: the problems it met reading and saving files, updating, and the rest.

# The example below.
help-support-logs-figure = Each line has its time in UTC, its level and its message; resting the pointer on a message shows which part of Tavro.AI wrote it.

# A term: the level column.
help-support-logs-level = Level

# The levels.
help-support-logs-level-text = ERROR in red for what failed, WARN in orange for what went wrong but was worked around, INFO in green for what was done.

# Copy.
help-support-logs-copy-text = Copies the whole log as text, to paste into a bug report.

# Clear.
help-support-logs-clear-text = Empties the window.

# What the log keeps.
help-support-logs-keeps = The log holds the last 2,000 lines since the program started and is not saved. The same lines go to the standard error output, for anyone who starts Tavro.AI from a terminal.

# More detail.
help-support-logs-level-detail = Unless more is asked for, only errors are noted. Starting Tavro.AI with the environment variable TAVRO_LOG set to warn or info notes more, as the developers may ask you to do.

# The warning of the page. $path: the Engine & Model window's menu place.
help-support-logs-engine = What KataGo itself prints is not here: it is on the Logs tab of { $path }.

## The chapter's figures

# Over the column of the preset in use in the preset comparison figure.
help-support-fig-in-use = in use

# The remark typed into the Comment box in the keys-while-typing figure.
help-support-fig-typing-text = The corner is still alive

# The heading of the list of commands the keys-while-typing figure ran.
help-support-fig-typing-ran = Commands run

# The keys-while-typing figure's step of a plain letter. $key: the key as written on screen. $command: its command's menu name.
help-support-fig-typing-letter = In a text box, { $key } goes to the box instead of running { $command }.

# The keys-while-typing figure's step of a key held with a modifier. $key: the key as written on screen. $command: its command's menu name.
help-support-fig-typing-chord = A key held with a modifier still works: { $key } runs { $command }.

# The keys-while-typing figure's step of a function key. $key: the key as written on screen. $command: its command's menu name.
help-support-fig-typing-fkey = So do the function keys: { $key } runs { $command }.

# The keys-while-typing figure's last step, after Esc. $key: the letter of the first step. $command: its command's menu name.
help-support-fig-typing-esc = Esc leaves the box. Now { $key } runs { $command } again.

# Under the copy of the Help Translate window.
help-support-fig-translate = A copy of the Help Translate window over six of Tavro.AI's messages. Edits made here stay in the copy.

# Under the copy of the Logs window.
help-support-fig-logs = A copy of the Logs window from a run of Tavro.AI started with TAVRO_LOG set to info.

# The button in the Logs copy that brings back the sample lines after Clear.
help-support-fig-logs-again = Show the lines again
