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
