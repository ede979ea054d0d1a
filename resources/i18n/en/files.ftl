### Scenes: main, file-browser, report-bug, make-suggestion, layouts, logs
### Record files: names and titles of the open game, opening, saving, finding and the file browser's texts;
### the Report a Bug and Make a Suggestion windows; layout files; the Logs window.

## Names and titles

# The name of the open game, in the window title, the menu bar and questions.
# $kind: untitled, file, imported, pasted or server. $name: the file name. $server, $black, $white: a server game's site and players.
# Room: part of a window title.
files-title = { $kind ->
    [file] { $name }
    [imported] { $name } · imported
    [pasted] pasted record · imported
    [server] { $server }: { $black } vs { $white } · imported
   *[untitled] Untitled
}

# The main window's title.
# $document: the game's name (files-title). $modified: yes when the game has unsaved edits.
# Room: a window title.
files-window-title = { $modified ->
    [yes] *{ $document } — Tavro.AI
   *[no] { $document } — Tavro.AI
}

# The title at the right end of the menu bar.
# $document: the game's name (files-title). $modified: yes when the game has unsaved edits.
# Room: about 40 characters.
files-bar-title = { $modified ->
    [yes] { $document } •
   *[no] { $document }
}

# First line of the quit and replace questions: the game has unsaved edits and analysis.
# Room: one line of a question window.
files-unsaved-edits-and-analysis = This game has unsaved edits and unsaved analysis.

# First line of the quit and replace questions: the game has unsaved edits.
# Room: one line of a question window.
files-unsaved-edits = This game has unsaved edits.

# First line of the quit and replace questions: only the analysis is unsaved.
# Room: one line of a question window.
files-unsaved-analysis = This game has unsaved analysis.

# First line of the quit and replace questions when nothing is unsaved.
# Room: one line of a question window.
files-unsaved-nothing = This game has no unsaved changes.

# Rule set names in the Rules pickers of the Game Info and New Game windows.
# Room: a drop-down row.
files-rules-japanese = Japanese

# Rule set name (Rules pickers).
# Room: a drop-down row.
files-rules-chinese = Chinese

# Rule set name (Rules pickers).
# Room: a drop-down row.
files-rules-korean = Korean

# Rule set name (Rules pickers): the American Go Association's rules.
# Room: a drop-down row.
files-rules-aga = AGA

# Rule set name (Rules pickers).
# Room: a drop-down row.
files-rules-tromp-taylor = Tromp-Taylor

# Rule set name (Rules pickers).
# Room: a drop-down row.
files-rules-new-zealand = New Zealand

# Rule set name (Rules pickers): stones on the board are counted.
# Room: a drop-down row.
files-rules-stone-scoring = Stone scoring

# Rule set name (Rules pickers): Ing's rules.
# Room: a drop-down row.
files-rules-ing = Ing

## Opening records

# A record could not be opened (error notice).
# $path: the file. $kind: why (unterminated, no-games, empty, too-few-lines, not-go, too-large, unreadable). $line, $format, $found, $needed, $max, $error: details of the reason.
# Room: two lines of a notice.
files-load-failed = Could not open { $path }: { $kind ->
    [unterminated] a value that starts on line { $line } is never closed
    [no-games] the file contains no games
    [empty] the { $format } record holds no players and no moves
    [too-few-lines] the { $format } record has { $found } lines, { $needed } are needed
    [not-go] the record is not a game of Go
    [too-large] the board is larger than { $max }×{ $max }
   *[unreadable] { $error }
}

# Pasted text could not be read as a record (error notice).
# $kind and the other arguments: as in files-load-failed.
# Room: two lines of a notice.
files-paste-failed = Could not paste the record: { $kind ->
    [unterminated] a value that starts on line { $line } is never closed
    [no-games] the text contains no games
    [empty] the { $format } record holds no players and no moves
    [too-few-lines] the { $format } record has { $found } lines, { $needed } are needed
    [not-go] the record is not a game of Go
    [too-large] the board is larger than { $max }×{ $max }
   *[unreadable] { $error }
}

# Clause for a record without games, where the line already names the record (Open from URL, previews).
# Room: a short clause.
files-no-games = the file contains no games

# Why a path was not read: it is a folder, device or pipe, not a file.
# Room: a short clause.
files-not-a-regular-file = not a regular file

# Why a file was not read: it is larger than the program opens.
# $limit: the largest size in MiB.
# Room: a short clause.
files-too-large = the file is larger than { $limit } MiB

# Warning clause: the file holds further games that were not opened.
# $count: how many more games.
# Room: a short clause.
files-warning-more-games = { $count ->
    [one] the file holds one more game, which was not opened
   *[other] the file holds { $count } more games, which were not opened
}

# Warning clause: the analysis stored at one move could not be read.
# $move_number: the move. $error: why, in the reader's words.
# Room: a short clause.
files-warning-analysis-one = the analysis of move { $move_number } could not be read ({ $error })

# Warning clause: the analysis stored at several moves could not be read.
# $count: how many nodes. $move_number, $error: the first of them and why.
# Room: a short clause.
files-warning-analysis-many = the analysis of { $count } positions could not be read, the first at move { $move_number } ({ $error })

# Warning clause: characters of the record that did not belong to its encoding.
# $count: how many were replaced. $encoding: the encoding's name, such as UTF-8 or Shift_JIS.
# Room: a short clause.
files-warning-undecodable = { $count ->
    [one] one character could not be read as { $encoding } and shows as �
   *[other] { $count } characters could not be read as { $encoding } and show as �
}

# Warning clause: the record's board size could not be read, so 19 × 19 is used.
# $value: the size as the record writes it.
# Room: a short clause.
files-warning-board-size = the board size “{ $value }” cannot be read; the game is shown on 19 × 19

# Notice after a GIB, NGF or UGF file was opened.
# $name: the file name.
# Room: one line of a notice.
files-imported = Imported { $name }

# Notice after a game was downloaded from a server or a link.
# $server: the site. $black, $white: the players.
# Room: one line of a notice.
files-opened = Opened { $black } vs { $white } from { $server }

# Notice after a downloaded game was read with warnings.
# $server, $black, $white: as in files-opened. $warnings: the warnings as clauses.
# Room: two lines of a notice.
files-opened-with-warnings = Opened { $black } vs { $white } from { $server }, with warnings: { $warnings }

# Notice after a record was pasted.
# Room: one line of a notice.
files-pasted = Pasted SGF from the clipboard

# Notice after a pasted record was read with warnings.
# $warnings: the warnings as clauses.
# Room: two lines of a notice.
files-pasted-with-warnings = Pasted SGF from the clipboard with warnings: { $warnings }

# Notice after a pasted GIB, NGF or UGF record was read.
# $format: GIB, NGF or UGF.
# Room: one line of a notice.
files-paste-imported = Imported a { $format } record from the clipboard; Save will ask for an .sgf path

# Notice after a pasted GIB, NGF or UGF record was read with warnings.
# $format: GIB, NGF or UGF. $warnings: the warnings as clauses.
# Room: two lines of a notice.
files-paste-imported-with-warnings = Imported a { $format } record from the clipboard with warnings: { $warnings }; Save will ask for an .sgf path

# Large text across the window while a record file is dragged over it.
# $name: the file name.
# Room: one line across the window.
files-drop-open = Drop to open { $name }

# Large text across the window while a file that is not a record is dragged over it.
# $name: the file name.
# Room: one line across the window.
files-drop-not-a-record = { $name } is not a game record

# Ends a list of warnings in a notice when there are more than three.
# $count: how many more there are.
# Room: a short clause.
files-warnings-more = { $count ->
    [one] and one more
   *[other] and { $count } more
}

# Notice after a record file was opened with warnings.
# $warnings: the warnings as clauses.
# Room: two lines of a notice.
files-read-with-warnings = The record was read with warnings: { $warnings }

# Notice at start when the settings file could not be used as it is (or no settings folder
# exists, or clearing it failed).
# $warnings: the problems as clauses.
# Room: two lines of a notice.
files-settings-problems = There is a problem with the settings: { $warnings }

## Saving

# Notice after a save.
# $path: the file written.
# Room: one line of a notice.
files-saved = Saved { $path }

# Notice after a save during which the game changed.
# $path: the file written. $missed: edits or analysis, what the file does not hold.
# Room: two lines of a notice.
files-saved-missed = Saved { $path }, but { $missed ->
    [edits] changes made while saving are not in the file
   *[analysis] analysis that arrived while saving is not in the file
}

# Button of files-saved-missed: saves once more.
# Room: a short button.
files-save-again = Save Again

# Notice after a save failed.
# $path: the file. $error: the system's words for why.
# Room: two lines of a notice.
files-save-failed = Could not save { $path }: { $error }

# Button of files-save-failed: asks for another path.
# Room: a short button.
files-save-as = Save As…

# Notice after File › Save Without Analysis….
# $path: the file written.
# Room: one line of a notice.
files-saved-without-analysis = Saved without analysis: { $path }

# Notice after File › Save Without Analysis… failed.
# $error: the system's words for why.
# Room: two lines of a notice.
files-save-without-analysis-failed = Could not save without analysis: { $error }

## Recovery copies

# Notice, once per run, when the copy of unsaved work cannot be written.
# $error: the system's words for why.
# Room: two lines of a notice.
files-recovery-write-failed = Unsaved work cannot be protected: the recovery copy could not be written ({ $error })

# Notice when a recovery copy could not be restored.
# $error: why.
# Room: two lines of a notice.
files-recovery-failed = Could not restore the unsaved game: { $error }

## Open from URL

# Line under the link field when the text is not a link to a game record.
# $link: the text as typed.
# Room: one line under the field.
files-url-not-a-link = Not a link to a game record: { $link }

# Line under the link field when the server has nothing at the address.
# Room: one line under the field.
files-url-not-found = Nothing was found at that address.

# Black's name for a downloaded game whose record names no Black player.
# Room: a player's name.
files-url-unnamed-black = Black

# White's name for a downloaded game whose record names no White player.
# Room: a player's name.
files-url-unnamed-white = White

## Find

# Find bar: no node of the game matches the query.
# Room: about 12 characters.
files-find-none = No matches

# Find bar: which match the review is on.
# $at: the match's number. $total: how many matches.
# Room: about 12 characters.
files-find-position = { $at } of { $total }

## File browser

# Model picker, Network column: the file is not a model.
# Room: a table cell of 90 points.
files-browser-cell-not-a-model = not a model

# Facts of a file that could not be read at all.
# Room: one line of the details strip.
files-preview-unreadable = Could not be read

# Facts of a path that is a folder, device or pipe.
# Room: one line of the details strip.
files-preview-not-a-file = Not a regular file

# Facts of a file the system refused to read.
# $error: the system's words for why.
# Room: one line of the details strip.
files-preview-io = Could not be read: { $error }

# Places panel: the home folder.
# Room: a row of a 160-point panel.
files-place-home = Home

# Places panel: the desktop folder.
# Room: a row of a 160-point panel.
files-place-desktop = Desktop

# Places panel: the documents folder.
# Room: a row of a 160-point panel.
files-place-documents = Documents

# Places panel: the downloads folder.
# Room: a row of a 160-point panel.
files-place-downloads = Downloads

# Places panel: the music folder.
# Room: a row of a 160-point panel.
files-place-music = Music

# Places panel: the pictures folder.
# Room: a row of a 160-point panel.
files-place-pictures = Pictures

# Places panel: the videos folder.
# Room: a row of a 160-point panel.
files-place-videos = Videos

# Places panel, Drives: the root of the file system.
# Room: a row of a 160-point panel.
files-place-computer = Computer

# Window title of the file browser when it picks the KataGo program.
# Room: a window title.
files-browser-title-executable = Choose KataGo Program

# Window title of the file browser when it picks a KataGo model (network) file.
# Room: a window title.
files-browser-title-model = Choose Model File

# Window title of the file browser when it picks a game record to open (File › Open).
# Room: a window title.
files-browser-title-record = Open Game Record

# Primary button of the record picker: opens the selected game.
# Room: a dialog button, about 12 characters.
files-browser-open = Open

# Primary button of the program and model pickers: takes the selected file.
# Room: a dialog button, about 12 characters.
files-browser-choose = Choose

# Button of the file browser: closes it without picking anything.
# Room: a dialog button, about 12 characters.
files-browser-cancel = Cancel

# File browser toolbar: accessible name of the Back button (an icon).
# The tooltip says what it does and its key.
# Room: a tooltip of one line.
files-browser-back = Back
    .tooltip = Back to the previous folder (Alt+Left)

# File browser toolbar: accessible name of the Forward button (an icon).
# The tooltip says what it does and its key.
# Room: a tooltip of one line.
files-browser-forward = Forward
    .tooltip = Forward to the next folder (Alt+Right)

# File browser toolbar: accessible name of the Up button (an icon).
# The tooltip says what it does and its key.
# Room: a tooltip of one line.
files-browser-up = Up
    .tooltip = The folder that holds this one (Backspace)

# File browser toolbar: the Refresh button (an icon), name and tooltip.
# Room: a tooltip of one line.
files-browser-refresh = List this folder again

# File browser toolbar: accessible name of the path box, where a folder or file path can be typed.
# Room: not shown.
files-browser-path = Folder or file path

# File browser toolbar: placeholder of the search box (180 points wide).
# Room: about 16 characters.
files-browser-search = Search

# File browser toolbar: the List view toggle (an icon), name and tooltip.
# Room: a tooltip of one line.
files-browser-view-list = Show as a list

# File browser toolbar: the Thumbnails view toggle (an icon), name and tooltip.
# Room: a tooltip of one line.
files-browser-view-thumbnails = Show final positions as thumbnails

# File browser toolbar: the format filter toggle (an icon), name and tooltip.
# Room: a tooltip of one line.
files-browser-filter-format = Show only one record format

# File browser toolbar: the button that opens the menu of record formats, name and tooltip.
# Room: a tooltip of one line.
files-browser-format = Choose the record format

# Last row of the record format menu: lists every file whatever its name.
# Room: a menu row, about 20 characters.
files-browser-format-any = All files

# File browser toolbar (program picker): switch that lists only names containing "katago".
# Room: a tooltip of one line.
files-browser-katago-only = Show only KataGo programs

# File browser toolbar: the settings button (an icon), name and tooltip.
# Room: a tooltip of one line.
files-browser-settings = Browser settings

# File browser settings popup: checkbox that lists hidden files and folders too.
# Room: a checkbox label, about 24 characters.
files-browser-show-hidden = Show hidden files

# File browser settings popup: slider for the side of the thumbnails (64 to 256 points).
# Room: a slider label, about 20 characters.
files-browser-thumbnail-size = Thumbnail size

# Shown in red under the file browser's toolbar: the typed path names nothing.
# Room: one line.
files-path-missing = There is no file or folder at this path.

# Shown in red under the file browser's toolbar: the typed path is a file this picker can't use.
# Room: one line.
files-path-unusable = This file can't be opened here.

# Tooltip of the disabled Choose button of the model picker while the file is being read.
# Room: a tooltip of one line.
files-browser-reading = Reading the file…

# Tooltip of the disabled Choose button of the model picker: the file is no KataGo model.
# Room: a tooltip of one line.
files-browser-not-a-model = This file is not a KataGo model.

# Details strip of the record picker: the game's komi.
# $komi: the komi, already written as points.
# Room: part of one line, joined with the other details.
files-details-komi = komi { $komi }

# Details strip of the record picker: the number of handicap stones (0 for an even game).
# $stones: the number of stones.
# Room: part of one line, joined with the other details.
files-details-handicap = handicap { $stones }

# The accessible name of the details strip's board.
# $name: the file's name.
# Room: read by a screen reader, not shown.
files-details-final-position = Final position of { $name }

# Details strip of the record picker: the board's size.
# $width, $height: columns and rows.
# Room: part of one line, joined with the other details.
files-details-size = { $width }×{ $height }

# Details strip of the model picker: the model file's format version.
# $version: the version number.
# Room: part of one line, joined with the other details.
files-details-model-format = format { $version }

# Details strip of the model picker: the training run the model comes from, as its name gives it.
# $run: the run's name, such as kata1.
# Room: part of one line, joined with the other details.
files-details-model-run = run { $run }

# Details strip of the model picker: how many training steps the model had.
# $steps: the digits as the name writes them. $count: the same number written for the language.
# Room: part of one line, joined with the other details.
files-details-model-steps = { $count } steps

# Details strip of the model picker: how many rows of training data the model saw.
# $rows: the digits as the name writes them. $count: the same number written for the language.
# Room: part of one line, joined with the other details.
files-details-model-rows = { $count } data rows

# Details strip: the record is larger than the browser reads for a preview.
# $size: the file's size, such as 20 MB.
# Room: part of one line, joined with the other details.
files-details-too-large = too large to preview ({ $size })

# File browser list: heading of the file name column.
# Room: a column heading, at least 120 points.
files-column-name = Name

# File browser list: heading of the file size column.
# Room: a column heading of 80 points.
files-column-size = Size

# File browser list: heading of the date a file was last changed.
# Room: a column heading of 90 points.
files-column-modified = Modified

# File browser list (model picker): heading of the network size column (blocks and channels).
# Room: a column heading of 90 points.
files-column-network = Network

# File browser list (record picker): heading of the Black player's column.
# Room: a column heading of 150 points.
files-column-black = Black

# File browser list (record picker): heading of the White player's column.
# Room: a column heading of 150 points.
files-column-white = White

# File browser list (record picker): heading of the game result's column.
# Room: a column heading of 80 points.
files-column-result = Result

# File browser list (record picker): heading of the game date's column.
# Room: a column heading of 90 points.
files-column-date = Date

# File browser list, Network column: the model's size.
# $blocks: residual blocks. $channels: channels per block.
# Room: a table cell of 90 points.
files-browser-network = { $blocks } × { $channels }

# File browser list, Black column: the record could not be read.
# Room: a table cell of 150 points.
files-browser-cell-unreadable = unreadable

# File browser list, Black column: the record is too large to preview.
# Room: a table cell of 150 points.
files-browser-cell-too-large = too large

# File browser list, Black and White columns: a player with a rank.
# $name: the player's name. $rank: the rank as the record writes it.
# Room: a table cell of 150 points.
files-browser-player = { $name } ({ $rank })

# File browser: shown in place of the rows when the folder could not be read.
# $error: the system's words for why.
# Room: one or two lines.
files-listing-failed = This folder could not be listed: { $error }

# File browser thumbnails: accessible name of a tile's board picture.
# $name: the file's name.
# Room: not shown.
files-browser-thumbnail = Final position of { $name }

# Date field: tooltip and accessible name of the calendar button beside the box.
# Room: a tooltip of one line.
files-date-pick = Pick a date from a calendar

# Date calendar: tooltip and accessible name of the button that shows the month before.
# Room: a tooltip of one line.
files-date-previous = Previous month

# Date calendar: tooltip and accessible name of the button that shows the month after.
# Room: a tooltip of one line.
files-date-next = Next month

# Date calendar: button under the days that picks today's date.
# Room: a button, about 10 characters.
files-date-today = Today

## The Report a Bug and Make a Suggestion windows, and the notices about sending them

# The title of the Report a Bug window.
# Room: a window title.
files-feedback-bug-title = Report a Bug

# The first line of the Report a Bug window.
# Room: one or two lines.
files-feedback-bug-intro = Say what you did, what you expected, and what happened instead.

# The label of the text box of the Report a Bug window.
# Room: a short label above a text box.
files-feedback-bug-question = What went wrong?

# The title of the Make a Suggestion window.
# Room: a window title.
files-feedback-suggestion-title = Make a Suggestion

# The first line of the Make a Suggestion window.
# Room: one or two lines.
files-feedback-suggestion-intro = Ideas, feature requests, and anything else you would like to tell us.

# The label of the text box of the Make a Suggestion window.
# Room: a short label above a text box.
files-feedback-suggestion-question = What would you like to see?

# A checkbox of the Report a Bug window: send the open game with the report.
# Room: a checkbox label.
files-feedback-include-game = Include the current game

# Small print under the include-the-game checkbox.
# Room: two lines of small print.
files-feedback-include-game-note = The game is used only by the Tavro.AI developers to reproduce and fix the bug. It will not be shared.

# Small print above the Send button: what travels with every report.
# Room: one or two lines of small print.
files-feedback-system-note = Sent with your report: operating system, CPU, graphics cards and engine version.

# The button that sends the report.
# Room: a button.
files-feedback-send = Send

# Shown in place of the form once the report has gone.
# $kind: "bug" or "suggestion".
# Room: one line.
files-feedback-thanks = { $kind ->
    [bug] Thank you. Your bug report has been sent.
   *[suggestion] Thank you. Your suggestion has been sent.
}

# The button under the thanks that closes the window.
# Room: a button.
files-feedback-close = Close

# Written to the log after a report has gone.
# $kind: "bug" or "suggestion".
# Room: a log line.
files-feedback-sent = { $kind ->
    [bug] Bug report sent
   *[suggestion] Suggestion sent
}

# An error notice: the report was not sent; the draft stays in the window.
# $kind: "bug" or "suggestion". $reason: "no-client" or "dropped".
# Room: a notice in the corner of the window.
files-feedback-not-sent = { $kind ->
    [bug] Your bug report was not sent: { $reason ->
        [no-client] this build cannot send reports
       *[dropped] the report service turned it down
    }
   *[suggestion] Your suggestion was not sent: { $reason ->
        [no-client] this build cannot send reports
       *[dropped] the report service turned it down
    }
}

# An error notice: the game could not be written, so the bug report was not sent.
# $error: the record writer's words.
# Room: a notice in the corner of the window.
files-feedback-game-failed = The bug report was not sent: the game could not be written: { $error }

## Layout files

# A layout file could not be read (Layout › Import Layout…, the Layouts window).
# $error: the operating system's words for why.
# Room: one line of a notice.
files-layouts-read-failed = Could not read layout: { $error }

# A chosen layout file is larger than 1 MB and was not read.
# Room: one line of a notice.
files-layouts-too-large = Layout files must be smaller than 1 MB.

# A chosen file is not a layout file.
# $error: where and why, from the JSON reader.
# Room: one line of a notice.
files-layouts-invalid = Invalid layout file: { $error }

# A layout file written by a later version of the program.
# $version: the version number in the file.
# Room: one line of a notice.
files-layouts-unsupported-version = Unsupported layout version: { $version }

# A layout file could not be written (Layout › Export Layout…, the Layouts window).
# $error: the operating system's words for why.
# Room: one line of a notice.
files-layouts-write-failed = Could not write layout: { $error }

# The notice after a layout file was imported and put in place.
# $name: the name it is kept under among the saved layouts.
# Room: one line of a notice.
files-layouts-imported = Imported layout “{ $name }”

# The notice after the current layout was written to a file.
# $path: the file written.
# Room: one line of a notice.
files-layouts-exported = Exported layout to { $path }

# The name an imported layout is kept under when its file gives none.
# Room: a saved layout name in a menu row.
files-layouts-imported-name = Imported layout

# A saved layout name made unique by a number.
# $name: the name that was taken. $number: 2, 3, and so on.
# Room: a saved layout name in a menu row.
files-layouts-numbered-name = { $name } ({ $number })

# The name written into an exported layout file whose chosen file name has none.
# Room: a saved layout name in a menu row.
files-layouts-default-name = Layout

# The kind of file the layout file dialogs offer.
# Room: a file type in a file dialog.
files-layouts-filter = Layout JSON

# The introduction at the top of the Layouts window.
# Room: Several lines of a 420-point window.
files-layouts-intro = Save panel arrangements and their display options, or exchange layouts as JSON files.

# The label before the name field of the Layouts window.
# Room: A short label.
files-layouts-name = Name

# The button that keeps the current layout under the typed name.
# Room: A button in a row with the name field.
files-layouts-save = Save current layout

# The same button when a saved layout already has the typed name.
# Room: A button in a row with the name field.
files-layouts-replace = Replace saved layout

# The button that reads a layout file and puts it in place.
# Room: A button.
files-layouts-import = Import layout…

# The button that writes the current layout to a file.
# Room: A button.
files-layouts-export-current = Export current layout…

# Shown in place of the list while no layout is saved.
# Room: One line.
files-layouts-none = No saved layouts yet.

# The button of a saved layout that puts it in place.
# Room: A small button in a list row.
files-layouts-use = Use layout

# The button of a saved layout that writes it to a file.
# Room: A small button in a list row.
files-layouts-export = Export…

# The button of a saved layout that removes it from the list.
# Room: A small button at the end of a list row.
files-layouts-delete = Delete

# The notice after a saved layout was deleted; its button puts it back.
# $name: the deleted layout's name.
# Room: One line of a notice.
files-layouts-deleted = Deleted layout “{ $name }”

## Logs window

# The title of the Logs window (Help › Logs), in its title bar.
# Room: a short title.
files-logs-title = Logs

# The line at the top of the Logs window, above its buttons.
# Room: one line of a window 720 points wide.
files-logs-intro = What Tavro.AI has noted this session.

# The button of the Logs window that empties the list.
# Room: a short button.
files-logs-clear = Clear

# The button of the Logs window that copies every line of the list to the clipboard.
# Room: a short button.
files-logs-copy = Copy

# The text the Logs window shows in place of the list when nothing has been logged.
# Room: one line.
files-logs-empty = Nothing yet.

## Notices of the App about choosing and copying records

# Shown when copying the game to the clipboard failed.
# $error: the system's words.
# Room: one line of a notice.
files-game-copy-failed = Could not copy the game: { $error }

# Shown when a file had to be chosen but no file dialog is available on this desktop.
# Room: one line of a notice.
files-no-file-dialog = No file dialog is available on this desktop

## Notices of the App about the game, the engine and the settings

# Logged when Copy Game put the game on the clipboard as SGF text.
# $bytes: the size of the text in bytes.
# Room: one line of a notice.
files-game-copied = Copied the game to the clipboard ({ $bytes } bytes)

# A warning notice when several files were dropped on the window: only the first is opened.
# $name: the first file's name. $count: how many other files were dropped, 1 or more.
# Room: one line of a notice.
files-drop-others = Opened only { $name }; one record opens at a time (other files dropped: { $count })

# Logged when the engine could not be started; the engine status popover shows the same words.
# $message: why the engine did not start.
# Room: one line of a notice.
files-engine-failed = The engine did not start: { $message }

# Logged when the Count window's Set Result wrote the counted result into the game information.
# $result: the result as the record writes it (B+3.5, W+12, Jigo).
# Room: one line of a notice.
files-result-set = Result set to { $result }

# An error notice: the settings file could not be written; the settings stay in force and the next change tries again.
# $error: the system's words.
# Room: one line of a notice.
files-settings-save-failed = Could not save the settings: { $error }

## File browser places

# The heading of the recently used folders in the file browser's places column; a click folds the list.
# Room: a short heading in a narrow column.
files-places-recent = Recent

## Notices of the analysis modes

# A warning notice: an analysis mode stopped by itself.
# $mode: the mode that ran: deeper, equalize, sweep or alternatives. $reason: refused, done or unanswered.
# Room: one line of a notice.
files-mode-stopped = { $mode ->
    [deeper] Analyze Deeper
    [equalize] Equalize Visits
    [sweep] Analyze Whole Game
   *[alternatives] Find Alternatives
} stopped: { $reason ->
    [refused] the engine refused the request
    [done] nothing was left to look for
   *[unanswered] the engine could not answer
}

# A warning notice: the engine refused the game's board because it is larger than the engine reads (a stock KataGo reads boards up to 19×19).
# $limit: the largest side the engine reads, from its answer. $width, $height: the game's board.
# Room: two lines of a notice.
files-board-too-large = This engine reads boards up to { $limit }×{ $limit }; this game's { $width }×{ $height } board is not analysed.

# A warning notice: the engine refused a query of the game's positions; its own words say why (a
# komi it does not take, for instance).
# $reason: the engine's words (English).
# Room: two lines of a notice.
files-engine-refused = The engine refused to analyse a position of this game: { $reason }

# A warning notice: Analyze Deeper or Equalize Visits ended because the analysis settled or the visit limit was reached.
# $mode: deeper or equalize. $why: settled or limit.
# Room: one line of a notice.
files-mode-settled = { $mode ->
    [deeper] Analyze Deeper
   *[equalize] Equalize Visits
} stopped: { $why ->
    [settled] the analysis has settled
   *[limit] the visit limit was reached
}

# Logged when every position already had the max visits, so the visit limit of the session was raised before searching again.
# $visits: the new limit.
# Room: one line of a notice.
files-visit-limit-raised = Every position already had the visit limit; raised it to { $visits } visits

# Logged when Verify Findings queued the positions before the findings for a new search.
# $count: the number of positions queued, 0 or more. $visits: the visit limit used. $raised: yes when the limit was raised first, else no.
# Room: one line of a notice.
files-verifying = Verifying findings: { $count } positions at { $visits } visits{ $raised ->
    [yes] , after raising the visit limit
   *[no] {""}
}

## Window titles

# The title of the question that offers the recovery copy of an earlier run.
# Room: a short title.
files-recovery-title = Restore unsaved game?

# The title of the Layouts window (the saved layouts), in its title bar.
# Room: a short title.
files-layouts-title = Layouts

# The title of the Game Info window, in its title bar.
# Room: a short title.
files-game-info-title = Game Info

# The title of the Re-analyze Game window, in its title bar.
# Room: a short title.
files-reanalyze-title = Re-analyze Game

# The title of the Open from URL window, in its title bar.
# Room: a short title.
files-url-title = Open from URL

# The title of the New Game window, in its title bar.
# Room: a short title.
files-new-title = New Game

# The title of the question asked before an arriving game replaces unsaved work.
# Room: a short title.
files-replace-title = Replace this game?

# The title of the question asked before the stored analysis is thrown away.
# Room: a short title.
files-discard-title = Discard all analysis?

# The title of the question asked before another experience replaces a changed layout.
# Room: a short title.
files-standard-layout-title = Replace your layout?

# A pasted text has the form of a web link, but of no address a game record can be read from (warning notice).
# $link: the pasted text, trimmed. $command: the name of the command Open from URL….
# Room: two lines of a notice.
files-paste-link-unreadable = The pasted link { $link } does not lead to a game record that can be opened with { $command }

## The notice about analysis from other networks

# A warning when the opened record's stored analysis came from networks other than the engine's. $networks: their names, joined with commas; $active: the engine's network.
# Room: a few lines of a notice in the corner.
files-network-differs = This file was analyzed with { $networks }, not { $active }

# The button of that warning: it discards the stored analysis and analyses again.
# Room: a small button of a notice.
files-recompute = Recompute

## Restore unsaved game? and Open from URL

# The text of the question that offers the recovery copy of an earlier run.
# $name: the game's name as its window title gave it. $ago: how long ago the copy was written, such as "3m 05s".
# Room: three lines of a window 420 points wide.
files-recovery-prompt = { $name } was not saved when the program last closed. A copy written { $ago } ago was kept. Restore it?

# Button of the recovery question: opens the kept copy as a game with unsaved changes.
# Room: a dialog button, about 12 characters.
files-recovery-restore = Restore

# Button of the recovery question: deletes the kept copy.
# Room: a dialog button, about 12 characters.
files-recovery-discard = Discard

# Placeholder and accessible name of the link field of the Open from URL window.
# Room: the field, about 50 characters.
files-url-hint = Link to a game record (https://…)

# Button of the Open from URL window: downloads and opens the record.
# Room: a short button.
files-url-open = Open

# Line beside the spinner while the record is downloaded.
# Room: one line under the field.
files-url-downloading = Downloading…

## File browser: places sections and the save mode

# The heading of the home folder and the usual folders inside it in the file browser's places column; a click folds the list.
# Room: a short heading in a narrow column.
files-places-system = System

# The heading of the whole file system and the mounted drives in the file browser's places column.
# Room: a short heading in a narrow column.
files-places-drives = Drives

# The title of the file browser when it saves the game under a name typed into it.
# Room: a window title.
files-browser-title-save = Save Game Record

# The title of the file browser when it chooses a folder.
# Room: a window title.
files-browser-title-folder = Choose Folder

# The file browser's primary button in its save mode.
# Room: a button.
files-browser-save = Save

# The label before the box for the file name in the file browser's save mode.
# Room: a short label.
files-browser-file-name = Name:

# Shown after a first press of Save when the named file exists; a second press replaces it.
# $name: the file name.
# Room: one line.
files-browser-replace = “{ $name }” exists already. Press Save again to replace it.

# Shown when a line kept as a variation meets a move that cannot be played; the moves before it stay. $reason: why the move was refused.
files-variation-failed = Could not add the rest of this variation: { $reason }

## The quit question

# The title of the question asked when the program is closed with unsaved edits.
# Room: a short title.
files-quit-title = Unsaved changes

# The quit question's button that saves the game and then closes the program.
# Room: a button.
files-quit-save = Save and Quit

# The quit question's button that closes the program without saving.
# Room: a button.
files-quit-discard = Quit Without Saving

# The quit question's button that keeps the program open.
# Room: a button.
files-quit-cancel = Cancel

# Beside a spinner while the game is saved before the program closes.
# Room: one line of a question window.
files-quit-saving = Saving the game before quitting…

## Replace this game?

# The question's line naming the arriving game.
# $verb: paste or open. $source: clipboard, path or server. $name: the file's path. $server, $black, $white: a server game's site and players. $nodes: the nodes of the arriving game. $moves: the moves of its main line.
# Room: two lines of a question window.
files-replace-prompt = { $source ->
    [clipboard] Replace the open game with the pasted game ({ $nodes ->
        [one] one node
       *[other] { $nodes } nodes
    }, { $moves ->
        [one] one move
       *[other] { $moves } moves
    })?
    [server] Replace the open game with { $black } vs { $white } from { $server } ({ $nodes ->
        [one] one node
       *[other] { $nodes } nodes
    }, { $moves ->
        [one] one move
       *[other] { $moves } moves
    })?
   *[path] Replace the open game with { $name } ({ $nodes ->
        [one] one node
       *[other] { $nodes } nodes
    }, { $moves ->
        [one] one move
       *[other] { $moves } moves
    })?
}

# The question's line when File › New… would replace the open game.
# Room: one line of a question window.
files-replace-new-prompt = Replace the open game with a new game?

# The question's line when a game restored from a recovery copy would replace the open game.
# Room: one line of a question window.
files-replace-recovery-prompt = Replace the open game with the restored game?

# The question's line when the pasted record could only be read in part.
# $warnings: what the reader noticed, the first three.
# Room: a few lines of a question window.
files-replace-pasted-warnings = The pasted record was read with warnings: { $warnings }

# The button that saves the open game first; the arriving game follows once it is saved.
# Room: a button.
files-replace-save = Save First

# The button that replaces the open game.
# Room: a button.
files-replace-replace = Replace

# The button that keeps the open game.
# Room: a button.
files-replace-cancel = Cancel

# Beside a spinner while the open game is saved before it is replaced.
# Room: one line of a question window.
files-replace-saving = Saving the open game…

# Information notice after Cancel: the open game stays.
# $verb: paste or open.
# Room: one line of a notice.
files-replace-canceled = { $verb ->
    [paste] Paste canceled; the game is unchanged
   *[open] Open canceled; the game is unchanged
}

# Information notice after Cancel on a new game.
# Room: one line of a notice.
files-replace-new-canceled = New game canceled; the game is unchanged

# Information notice after Cancel on a restored game; its copy is offered again at the next start.
# Room: one line of a notice.
files-replace-recovery-canceled = Restore canceled; the unsaved game is offered again at the next start

## Discard all analysis?

# The text of the question asked by Discard Analysis and Start Over….
# Room: two lines of a question window.
files-discard-text = Every stored analysis of this game, also what its file holds, is thrown away and the game is analysed again.

# The button that throws the analysis away.
# Room: a button.
files-discard-discard = Discard

# The button that keeps the analysis.
# Room: a button.
files-discard-cancel = Keep Analysis

## Replace your layout?

# The text of the question asked before a built-in layout replaces panels the user arranged and did not save.
# $name: the built-in layout's name, such as "Simple". $restore: the menu path that brings a saved layout back, such as "Layout › Restore Layout".
# Room: three lines of a question window.
files-standard-layout-text = The { $name } layout replaces the panels as you arranged them, and this arrangement is saved nowhere. Save it as a layout to bring it back later from { $restore }.

# Label of the box holding the name the arrangement is saved under.
# Room: a short label.
files-standard-layout-name = Name

# The name first proposed for the arrangement.
# Room: a short name.
files-standard-layout-default-name = My layout

# The button that saves the arrangement under the name, then switches.
# Room: a button.
files-standard-layout-save = Save and Switch

# The button that switches and lets the arrangement go.
# Room: a button.
files-standard-layout-switch = Switch Without Saving

# The button that keeps the layout as it is.
# Room: a button.
files-standard-layout-cancel = Cancel

# Information notice after Save and Switch. $name: the name the arrangement was saved under.
# Room: one line of a notice.
files-standard-layout-saved = Your layout was saved as “{ $name }”

## The New Game window

# Label of the box for Black's name.
# Room: a short label.
files-new-black = Black

# Label of the box for White's name.
# Room: a short label.
files-new-white = White

# Placeholder of the rank boxes beside the names.
# Room: about 6 characters.
files-new-rank-hint = Rank

# Accessible name of Black's rank box.
# Room: a short label.
files-new-black-rank = Black's rank

# Accessible name of White's rank box.
# Room: a short label.
files-new-white-rank = White's rank

# Label of the box for the game's name.
# Room: a short label.
files-new-game-name = Game name

# Label of the box for the event.
# Room: a short label.
files-new-event = Event

# Label of the date box.
# Room: a short label.
files-new-date = Date

# Label of the rules list.
# Room: a short label.
files-new-rules = Rules

# The list row for a value typed in a box instead (rules, size, handicap).
# Room: a list row.
files-new-other = Other…

# Placeholder of the box for a rule set typed under Other….
# Room: about 20 characters.
files-new-rules-other-hint = Name of the rules

# Accessible name of that box.
# Room: a short label.
files-new-rules-other-name = Rules name

# Under a typed rule set: what the analysis counts it as.
# $rules: the name of the rule set.
# Room: one line.
files-new-rules-other-analyzed = Analysed as { $rules }

# Label of the board size list.
# Room: a short label.
files-new-size = Size

# A board size of the list.
# $width, $height: the sides.
# Room: a list row.
files-new-size-value = { $width } × { $height }

# Accessible name of the box for the board's width.
# Room: a short label.
files-new-size-width = Width

# Accessible name of the box for the board's height.
# Room: a short label.
files-new-size-height = Height

# Label of the handicap list.
# Room: a short label.
files-new-handicap = Handicap

# The handicap list's row for no handicap.
# Room: a list row.
files-new-handicap-none = None

# A handicap of the list.
# $stones: the handicap stones.
# Room: a list row.
files-new-handicap-stones = { $stones ->
    [one] One stone
   *[other] { $stones } stones
}

# Label of the list that places the handicap stones.
# Room: a short label.
files-new-placement = Placement

# The stones go on the star points.
# Room: a list row.
files-new-placement-fixed = Fixed (star points)

# Black places the stones.
# Room: a list row.
files-new-placement-free = Free (Black places them)

# Hover text of the disabled Fixed row.
# Room: one line of a tooltip.
files-new-handicap-unavailable = This board has no star points for this handicap

# Label of the komi box.
# Room: a short label.
files-new-komi = Komi

# Label of the main time box.
# Room: a short label.
files-new-main-time = Main time

# The unit after the main time box.
# Room: a short word.
files-new-main-time-unit = minutes

# Label of the overtime box.
# Room: a short label.
files-new-overtime = Overtime

# Placeholder of the overtime box.
# Room: about 20 characters.
files-new-overtime-hint = e.g. 5x30 byo-yomi

# The button that creates the game.
# Room: a button.
files-new-create = Create

# The button that closes the window.
# Room: a button.
files-new-cancel = Cancel

## The Game Info window

# Label of the box for Black's name.
# Room: a short label.
files-game-info-black = Black

# Label of the box for Black's rank.
# Room: a short label.
files-game-info-black-rank = Black rank

# Label of the box for White's name.
# Room: a short label.
files-game-info-white = White

# Label of the box for White's rank.
# Room: a short label.
files-game-info-white-rank = White rank

# Label of the box for the result.
# Room: a short label.
files-game-info-result = Result

# Label of the box for the date.
# Room: a short label.
files-game-info-date = Date

# Label of the box for the event.
# Room: a short label.
files-game-info-event = Event

# Label of the box for the place.
# Room: a short label.
files-game-info-place = Place

# Label of the box for the game's name.
# Room: a short label.
files-game-info-game-name = Game name

# Label of the komi box.
# Room: a short label.
files-game-info-komi = Komi

# Label of the rules list.
# Room: a short label.
files-game-info-rules = Rules

# The note under the fields.
# Room: two lines.
files-game-info-note = Changes are written to the game when you press Apply; Undo takes them back. Board size and handicap are not changed here.

# The button that writes the changes.
# Room: a button.
files-game-info-apply = Apply
    .tooltip = Write the changes into the game (one step of Undo)

# The button that puts the game's values back into the fields.
# Room: a button.
files-game-info-revert = Revert
    .tooltip = Show the game's values again

# Beside the buttons while nothing was changed.
# Room: a few words.
files-game-info-unchanged = No changes

# Information notice after Apply.
# Room: one line of a notice.
files-game-info-updated = Game information updated

## The Re-analyze Game window

# Label of the box for the visits per move.
# Room: a short label.
files-reanalyze-visits = Visits per move
    .tooltip = How deeply the engine searches each position, from 1 to 10,000,000

# Label of the box that takes only the losing moves.
# Room: a short label.
files-reanalyze-mistakes = Only losses
    .tooltip = Only the moves the review counts as losses (an inaccuracy or worse)

# Label of the move range.
# Room: a short label.
files-reanalyze-range = Move range

# Beside the range box while it is off.
# Room: a few words.
files-reanalyze-range-whole = Whole game, all variations

# Between the first and last move of the range.
# Room: a short word.
files-reanalyze-range-to = to

# The note under the fields.
# Room: two lines.
files-reanalyze-note = The positions are analysed after the ones you look at, so the review stays usable. Esc stops everything.

# Beside the dimmed Start button while no engine takes work.
# Room: one short line.
files-reanalyze-needs-engine = Re-analyze waits for a running engine.

# The button that queues the analysis and closes the window.
# Room: a button.
files-reanalyze-start = Re-analyze

# Error notice when a request could not be sent.
# $error: why, in the engine's words.
# Room: two lines of a notice.
files-reanalyze-failed = Re-analysis could not be started: { $error }

# Warning notice when no node matched the choices.
# Room: one line of a notice.
files-reanalyze-nothing = Nothing matched: no moves were queued

# Information notice after Start.
# $count: the positions queued. $visits: the visits per move.
# Room: one line of a notice.
files-reanalyze-queued = Positions queued for re-analysis: { $count }, at { $visits } visits each

## Find bar controls

# Find bar: the empty search box's hint, also its accessible name.
# Room: a box of 180 points.
files-find-hint = Find moves and comments

# Find bar: tooltip of the button that goes to the previous match.
# Room: a tooltip.
files-find-previous = Previous match

# Find bar: tooltip of the button that goes to the next match.
# Room: a tooltip.
files-find-next = Next match

# Find bar: tooltip of the button that closes the bar.
# Room: a tooltip.
files-find-close = Close

# Find bar: the accessible name of the whole bar.
# Room: an accessible name.
files-find-bar = Find in game
