### Scenes: main, file-browser
### Record files: names and titles of the open game, opening, saving, finding and the file browser's texts.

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
files-unsaved-edits-and-analysis = This game has unsaved changes and unsaved analysis.

# First line of the quit and replace questions: the game has unsaved edits.
# Room: one line of a question window.
files-unsaved-edits = This game has unsaved changes.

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
files-pasted = Pasted the record

# Notice after a pasted record was read with warnings.
# $warnings: the warnings as clauses.
# Room: two lines of a notice.
files-pasted-with-warnings = Pasted the record, with warnings: { $warnings }

# Notice after a pasted GIB, NGF or UGF record was read.
# $format: GIB, NGF or UGF.
# Room: one line of a notice.
files-paste-imported = Pasted a { $format } record

# Notice after a pasted GIB, NGF or UGF record was read with warnings.
# $format: GIB, NGF or UGF. $warnings: the warnings as clauses.
# Room: two lines of a notice.
files-paste-imported-with-warnings = Pasted a { $format } record, with warnings: { $warnings }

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

# Notice after Edit › Copy Game failed to write the game.
# $error: the system's words for why.
# Room: two lines of a notice.
files-game-copy-failed = Could not copy the game: { $error }

# Notice after the settings could not be written to settings.json.
# $error: the system's words for why.
# Room: two lines of a notice.
files-settings-save-failed = Could not save the settings: { $error }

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
files-browser-network = b{ $blocks } c{ $channels }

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
