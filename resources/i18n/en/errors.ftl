### Scenes: main, files-open, files-browser, servers, engine-install, layouts, updates
### The words for every error the program reports. Most are clauses in lower case: the window
### puts them after a colon in a line that already says what was being done.

## Files and background jobs

# An operating-system error, in plain words for the common kinds.
# $kind: not-found, permission-denied, read-only, storage-full or timed-out.
# Room: one line after a colon.
errors-io = { $kind ->
    [not-found] there is no such file or folder
    [permission-denied] permission was refused
    [read-only] the disk is read-only
    [storage-full] the disk is full
   *[timed-out] it took too long to answer
}

# A background job ended without a result; the log has the details.
# Room: one line.
errors-task-failed = something went wrong inside Tavro.AI; Help › Logs has the details

## Reading records

# A problem met while reading an SGF record; several are joined as clauses in one notice.
# $kind: which problem. $line: the line of the record, plain digits.
# $limit: the nesting limit. $named: yes when $field holds the field's display name.
# $field: the field's display name. $key: the property id as written. $count: how many values.
# $type: the kind of value the field takes.
# Room: one line of a notice.
errors-sgf-warning = { $kind ->
    [stray-token] skipped some text outside any game (line { $line })
    [missing-semicolon] a game does not open with the ';' it needs; read it anyway (line { $line })
    [nesting-too-deep] variations nest more than { $limit } deep; the deeper ones were kept as one line of play (line { $line })
    [unexpected-end] the record ends before its variations close; they were closed there (line { $line })
    [unexpected-token] skipped some text that is not part of a move or a variation (line { $line })
    [empty-variation-node] a variation branches before its first move; an empty move was put in (line { $line })
    [empty-variation] skipped an empty variation (line { $line })
    [no-value] { $named ->
        [yes] the { $field } field ({ $key })
       *[no] the { $key } field
    } has no value and was left out (line { $line })
    [value-without-key] a value that belongs to no field was left out (line { $line })
    [extra-values] { $named ->
        [yes] the { $field } field ({ $key })
       *[no] the { $key } field
    } takes one value; all { $count } were kept (line { $line })
   *[not-of-type] { $named ->
        [yes] the { $field } field ({ $key })
       *[no] the { $key } field
    } holds something other than { $type ->
        [flag] a flag
        [number] a whole number
        [real] a number
        [emphasis] 1 or 2
        [color] B or W
        [text] a line of text
        [text-block] text
        [date] a date
        [result] a result
        [point] a point
        [move] a move
        [stone] a stone
        [point-text] a point and a label
        [point-point] two points
        [number-number] two numbers
        [number-text] a number and a text
        [text-text] two texts
        [number-or-size] a number or a width and height
        [flag-or-number-text] nothing, or a number and a text
       *[other] the kind of value it takes
    }; kept as written (line { $line })
}

# A header field of a GIB, NGF or UGF record that does not read as its kind.
# $kind: not-of-type. $line: the line, plain digits. $key: the field's name. $type: as above.
# Room: one line of a notice.
errors-import-warning = { $kind ->
   *[not-of-type] the { $key } field holds something other than { $type ->
        [flag] a flag
        [number] a whole number
        [real] a number
        [emphasis] 1 or 2
        [color] B or W
        [text] a line of text
        [text-block] text
        [date] a date
        [result] a result
        [point] a point
        [move] a move
        [stone] a stone
        [point-text] a point and a label
        [point-point] two points
        [number-number] two numbers
        [number-text] a number and a text
        [text-text] two texts
        [number-or-size] a number or a width and height
        [flag-or-number-text] nothing, or a number and a text
       *[other] the kind of value it takes
    } (line { $line })
}

# An SGF text that cannot be read, under a line that names the record.
# $kind: no-games, unterminated or unclosed. $line: where the unclosed value starts.
# Room: one line.
errors-sgf-error = { $kind ->
    [no-games] the text contains no games
    [unterminated] a bracket opened on line { $line } is never closed
   *[unclosed] a bracket is never closed
}

# A GIB, NGF or UGF text that is not a record of its format.
# $kind: empty, too-few-lines or no-game. $format: SGF, GIB, NGF or UGF.
# $found: the header lines found. $needed: the header lines needed.
# Room: one line.
errors-import-malformed = { $kind ->
    [empty] the { $format } record has no header and no moves
    [too-few-lines] the { $format } record has { $found } header lines where it needs { $needed }
   *[no-game] the file contains no games
}

# A record the game model refuses.
# $kind: not-go or too-large. $max: the largest board side, plain digits.
# Room: one line.
errors-game = { $kind ->
    [not-go] it is a record of another game, not Go
   *[too-large] the board is larger than { $max }×{ $max }
}

# A refused edit of the game; shown as a notice of its own.
# $kind: which refusal. $reason: why a move is illegal (only for illegal-move).
# Room: one line of a notice.
errors-command = { $kind ->
    [no-such-node] That move is no longer in the game
    [cannot-delete-root] The start of the game cannot be deleted
    [illegal-move] { $reason ->
        [occupied] Illegal move: point is occupied
        [suicide] Illegal move: suicide is not allowed
        [ko] Illegal move: ko: cannot retake immediately
        [superko] Illegal move: position repeats (superko)
       *[off-board] Illegal move: point is off the board
    }
    [invalid-shift] Cannot shift variation to that position
   *[has-moves] Board size cannot change once moves exist
}

## The settings file

# The settings file could not be read.
# $path: the file. $error: the system's words.
# Room: a notice of two or three lines.
errors-settings-unreadable = could not read { $path }: { $error }; using the default settings for this session and leaving the file untouched, so nothing is saved over it

# The settings file is damaged.
# $path: the file. $problem: object, parse or settings. $detail: the reader's words.
# $aside: kept, full or failed. $kept: the new name of the file. $max: how many earlier copies may exist.
# $error: the system's words.
# Room: a notice of two or three lines.
errors-settings-damaged = { $path } { $problem ->
    [object] is not a settings object
    [parse] could not be parsed ({ $detail })
   *[settings] is not a settings document ({ $detail })
}{ $aside ->
    [kept] ; it has been kept as { $kept } and the default settings are in use
    [full] , and could not be moved aside ({ $max } earlier copies already exist); the default settings are in use
   *[failed] , and could not be moved aside ({ $error }); the default settings are in use
}

# Starting with the settings cleared could not delete the file.
# $path: the file. $error: the system's words.
# Room: one line.
errors-settings-not-cleared = could not delete { $path }: { $error }

# The system names no folder for the settings.
# Room: one line.
errors-settings-no-directory = no configuration directory on this platform; settings will not be saved

## Engine installs and downloads

# An operating-system failure while installing.
# $message: the failure in plain words.
# Room: one line.
errors-install-io = { $message }

# Unpacking the downloaded archive failed.
# $message: the archive reader's words.
# Room: one line.
errors-install-zip = the archive could not be unpacked: { $message }

# The archive lacks the program file.
# $name: the file name looked for.
# Room: one line.
errors-install-no-executable = the download has no program named { $name }

# A network or HTTP failure while installing.
# $message: the network layer's words.
# Room: one line.
errors-install-http = the connection failed: { $message }

# An asset name that is not safe to install a file under.
# $name: the name.
# Room: one line.
errors-install-unsafe-name = the asset name { $name } is not safe to install with

# The manifest's signature cannot be decoded.
# $message: the decoder's words.
# Room: one line.
errors-manifest-signature-encoding = the manifest's signature is not valid: { $message }

# The manifest's signature does not verify.
# Room: one line.
errors-manifest-signature-mismatch = the manifest's signature does not match

# The manifest is not readable.
# $message: the JSON reader's words.
# Room: one line.
errors-manifest-json = the manifest could not be read: { $message }

# The manifest's format version is unknown.
# $version: the version, plain digits.
# Room: one line.
errors-manifest-version = this copy of Tavro.AI does not understand manifest version { $version }

# A download of the manifest is not a web address.
# $url: the address as the manifest writes it.
# Room: one line.
errors-manifest-url = the manifest names a download that is not a web address: { $url }

# A network or HTTP failure while downloading.
# $message: the network layer's words.
# Room: one line.
errors-download-http = the connection failed: { $message }

# An operating-system failure while downloading.
# $message: the failure in plain words.
# Room: one line.
errors-download-io = { $message }

# The downloaded file's checksum differs from the published one.
# Room: one line.
errors-download-checksum = the download was damaged and has been deleted; try again

# The download was cancelled.
# Room: one line.
errors-download-canceled = the download was canceled

## Go servers

# The server has no such player.
# Room: a table cell.
errors-server-not-found = no such player

# The server needs a login.
# Room: a table cell.
errors-server-needs-password = a password is needed

# The server refused the login.
# Room: a table cell.
errors-server-bad-password = the server refused the password

# The player hides their records.
# Room: a table cell.
errors-server-hidden = this player hides their game records

# The server answered with an HTTP error.
# $status: the status code, plain digits.
# Room: a table cell.
errors-server-http = the server answered { $status }

# The server could not be reached.
# $message: the network layer's words.
# Room: one line.
errors-server-network = the server could not be reached: { $message }

# The server's answer could not be read.
# $message: what the reader found wrong.
# Room: one line.
errors-server-malformed = the server's answer could not be read: { $message }

# The password store failed.
# $message: the password store's words.
# Room: one line.
errors-server-keychain = the password store failed: { $message }

## Layouts

# A layout that is not JSON of the right shape.
# $detail: where and why, from the JSON reader.
# Room: one line in the Layouts window.
errors-layout-json = Invalid layout: { $detail }

# A split with an unknown direction.
# $name: the name the file gives.
# Room: one line in the Layouts window.
errors-layout-unknown-split = Invalid layout: there is no split called "{ $name }"

# A split position outside its two sides.
# $value: the position.
# Room: one line in the Layouts window.
errors-layout-fraction = Invalid layout: a split at { $value } is not between its two sides

# A fixed side naming an unknown half.
# $name: the name the file gives.
# Room: one line in the Layouts window.
errors-layout-unknown-half = Invalid layout: there is no half called "{ $name }"

# A fixed side without a positive length.
# $value: the length.
# Room: one line in the Layouts window.
errors-layout-fixed-size = Invalid layout: a fixed side of { $value } is not a positive length

# A part of the layout that is neither an area nor a split.
# Room: one line in the Layouts window.
errors-layout-not-a-node = Invalid layout: part of it is neither an area nor a split

## Updates of the program

# This install has no folder an update can be staged into.
# Room: the update strip.
errors-stage-no-place = this install has no place to stage an update

# A file-system step of staging an update failed.
# $doing: the step. $detail: the system's words.
# Room: the update strip.
errors-stage-io = { $doing ->
    [copying] the release could not be copied into place: { $detail }
    [opening-download] the downloaded file could not be opened: { $detail }
    [reading-archive] the update archive could not be read: { $detail }
    [reading-entry] a file in the update archive could not be read: { $detail }
    [unpacking] the update could not be unpacked: { $detail }
    [keeping-files] your own files in the install folder could not be kept: { $detail }
    [executable] the program file could not be made runnable: { $detail }
    [staging-folder] the staging folder could not be created: { $detail }
    [downloads-folder] the downloads folder could not be created: { $detail }
   *[unpacked-folder] the unpacked update could not be read: { $detail }
}

# The update holds no program.
# Room: the update strip.
errors-stage-no-binary = the update contains no Tavro.AI program

# macOS could not start unpacking.
# $detail: the system's words.
# Room: the update strip.
errors-stage-ditto-not-started = macOS could not start unpacking the update: { $detail }

# macOS refused to unpack.
# Room: the update strip.
errors-stage-ditto-failed = macOS could not unpack the update

# The unpacked update holds no application.
# Room: the update strip.
errors-stage-no-application = the update holds no application

# The background task that stages an update failed.
# $detail: the task runtime's words.
# Room: the update strip.
errors-stage-task-failed = the update could not be staged: { $detail }

## Service addresses

# A service address in the settings file was refused; the default address is used instead.
# $key: the setting's key path. $url: the address as written. $reason: why it was refused.
# Room: one line of a notice.
errors-settings-url-refused = the address { $url } for { $key } was refused ({ $reason }); the default address is used
