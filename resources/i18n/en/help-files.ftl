### Scenes: help
### The manual's chapter Files and servers: opening games, the file browser, games from Go servers, saving,
### copying and pasting, and other formats.

## Opening a game

# The lead of the page on opening games.
help-files-opening-lead = Tavro.AI opens SGF records and imports GIB, NGF and UGF ones. Open a file, drop it on the window, paste it, or fetch it from a Go server.

# A heading of the page.
help-files-opening-ways-heading = Ways to open a game

# The New game command.
help-files-opening-new-text = Opens the New game window: the board size, the players, komi, handicap and rules. What you chose for the last new game carries over, and komi and the placement of handicap stones follow the rules chosen.

# The Open command.
help-files-opening-open-text = Shows the program's own file browser.

# The Open Recent submenu. $clear: its item that empties it.
help-files-opening-recent-text = The last ten games opened or saved, newest first. A file that is no longer there is greyed. { $clear } empties the list.

# A term: dropping a file on the window.
help-files-opening-drop = Drop a file

# Dropping files.
help-files-opening-drop-text = Drop a record on the window to open it. Only the first of several dropped files opens; a notice counts the rest.

# Pasting a game.
help-files-opening-paste-text = Opens the SGF, GIB, NGF or UGF text on the clipboard as a game.

# Open from Server.
help-files-opening-server-text = Lists the games of players you follow on Pernavo, FoxWQ, Tencent, KGS or Yike, and opens one.

# Open from URL.
help-files-opening-url-text = Downloads the record a web address points to, such as a game page on a Go server or a file on GitHub, and opens it.

# A term: files handed over by the system.
help-files-opening-system = From your system

# Files named at start-up.
help-files-opening-system-text = A file or link named when Tavro.AI starts opens at once. A second launch hands its file to the window already running instead of opening another.

# A term: thumbnails of records.
help-files-opening-thumbnails = Thumbnails

# The thumbnailer.
help-files-opening-thumbnails-text = The installed program draws each record's final position as its thumbnail in the system's file manager.

# A heading of the page.
help-files-opening-what-heading = What happens when a game opens

# A bullet.
help-files-opening-what-last = The view lands on the last move of the main line.

# A bullet.
help-files-opening-what-analysis = Analysis stored in the file shows at once, whichever program wrote it.

# A bullet.
help-files-opening-what-several = A file holding several games opens its first one, with a notice.

# A bullet.
help-files-opening-what-reset = The undo history, collapsed branches, the find bar, the analysis mode, guess mode, the regions and the tool in hand are reset.

# A bullet.
help-files-opening-what-problems = Problems found while reading show as warnings in the corner; a file that cannot be read at all leaves the game on screen as it was.

# A heading of the page.
help-files-opening-replace-heading = Replacing the game on screen

# The replace question. $title: its title.
help-files-opening-replace = When the game on screen has edits that are not saved, opening another asks first, with { $title }.

# The Save button of the replace question.
help-files-opening-replace-save-text = Saves the game on screen, then opens the new one.

# The Replace button of the replace question.
help-files-opening-replace-yes-text = Opens the new game and drops the edits that were not saved.

# The Cancel button of the replace question.
help-files-opening-replace-no-text = Keeps the game on screen and opens nothing.

# The tip of the page.
help-files-opening-tip = Analysis found since the last save is not an unsaved edit: it never stops a replace or a quit.

# A heading over a table of commands and their keys.
help-files-opening-commands-heading = Commands

## The file browser

# The lead of the file browser page. $open: the Open command.
help-files-browser-lead = { $open } shows Tavro.AI's own file browser. It reads each game as you browse: its players, result, date and final position.

# What the browser lists. $all: the any-format choice.
help-files-browser-what = Folders and SGF, GIB, NGF and UGF files are listed; other files only with { $all }.

# A heading of the page.
help-files-browser-parts-heading = The parts of the browser

# The name of the browser's top bar, in the example's label and the text.
help-files-browser-part-bar = Top bar

# The name of the browser's list of places.
help-files-browser-part-places = Places

# The name of the browser's list of games.
help-files-browser-part-list = Games

# The name of the browser's details column.
help-files-browser-part-details = Details

# The top bar. $bar: its name.
help-files-browser-bar = The { $bar } holds, from left to right:

# Back and Forward.
help-files-browser-back-text = Go back and forward through the folders shown.

# Up.
help-files-browser-up-text = Shows the folder that holds this one.

# Refresh.
help-files-browser-refresh-text = Reads the folder again.

# A term: the path box.
help-files-browser-path = Path

# The path box.
help-files-browser-path-text = The folder shown. A typed folder is shown, a typed game opens; ~ is the home folder.

# The search box.
help-files-browser-search-text = Lists only the names that contain every word typed; once a game has been read, its players' names count too. Esc empties the box.

# The two views. $list, $thumbnails: their names.
help-files-browser-view-text = { $list } shows a row per file with its details; { $thumbnails } shows each game's final position.

# The format filter.
help-files-browser-filter-text = Chooses which formats are listed.

# The browser's settings.
help-files-browser-settings-text = Whether hidden files are shown, and the size of the thumbnails.

# The places. $recent, $system, $drives: their headings.
help-files-browser-places-text = { $recent } holds the last eight folders; { $system } the home folder and its usual folders; { $drives } the disks and removable volumes. A click on a heading folds it.

# The list of games.
help-files-browser-list-text = Folders come first, then games. Click a column heading to sort by it and again to reverse the order; the order is remembered.

# Files that cannot be previewed. $unreadable, $too_large: the cells shown; $size: the limit.
help-files-browser-list-problem-text = A file that cannot be read shows { $unreadable }; one larger than { $size } is listed but not read for its preview, and shows { $too_large }.

# The details column.
help-files-browser-details-text = The selected game's final position, players, ranks, result, date, event and komi.

# Open and Cancel.
help-files-browser-buttons-text = The first opens the selected game, as a double-click does; the second closes the browser.

# A heading of the page.
help-files-browser-keys-heading = Keys in the browser

# The keys Up and Down.
help-files-browser-key-updown-text = Move the selection up or down a row.

# The keys Left and Right.
help-files-browser-key-leftright-text = Move the selection left or right, in thumbnails only.

# The keys Home and End.
help-files-browser-key-home-text = Select the first or the last entry.

# The keys PgUp and PgDn.
help-files-browser-key-page-text = Move the selection a page up or down.

# A term: typing a name.
help-files-browser-key-type = Type a name

# Type-ahead.
help-files-browser-key-type-text = Selects the first name beginning with what is typed; after a pause of a second, typing starts a new name.

# The path key.
help-files-browser-key-path-text = Puts the keyboard in the path box.

# The key Enter.
help-files-browser-key-enter-text = Opens the selected folder or game.

# The key Backspace.
help-files-browser-key-backspace-text = Shows the folder that holds this one.

# Alt with Left or Right.
help-files-browser-key-alt-text = Go back and forward through the folders shown.

# The key Esc.
help-files-browser-key-esc-text = Empties the search box, or closes the browser.

# A heading of the page.
help-files-browser-where-heading = Where it opens

# The folder the browser opens on.
help-files-browser-where = The browser opens on the folder of the game on screen. For a new game it opens on the start-up folder until a game is opened or saved, then on the last such folder, else on the home folder.

# The tip of the page. $recent: the Open Recent submenu.
help-files-browser-tip = { $recent } in the File menu reopens the last ten games without the browser.

## Go servers

# The lead of the servers page. $server: the Open from Server command.
help-files-servers-lead = { $server } lists the games of the players you choose on Pernavo, FoxWQ, Tencent, KGS or Yike, newest first, and opens one.

# A heading of the page.
help-files-servers-add-heading = Adding a player

# A step. $server: the Open from Server command.
help-files-servers-step-open = Choose { $server } in the File menu.

# A step. $add: the button under the list of players.
help-files-servers-step-add = Choose { $add }, the button under the list of players.

# A step. $server_label: the server picker's label.
help-files-servers-step-name = Pick the server at { $server_label } and type the player's name or number.

# A step. $look_up: the look-up button.
help-files-servers-step-look = Choose { $look_up }. On Pernavo the search runs by itself while you type.

# A step. $add: the form's Add button.
help-files-servers-step-pick = Pick the player among those found, check their games, and choose { $add }, the button of the form.

# A heading of the page.
help-files-servers-lookup-heading = What each server looks up

# The search field of Pernavo.
help-files-servers-lookup-search-text = Pernavo: any part of a name.

# The exact-name field.
help-files-servers-lookup-exact-text = FoxWQ, Tencent and KGS: the whole name, spelled as the server spells it.

# The number field of Yike.
help-files-servers-lookup-id-text = Yike: the account number.

# The KGS login. $sign_in: its button.
help-files-servers-kgs-text = One KGS login serves every KGS player you follow; { $sign_in } checks it. The system's password store keeps the password; without one, it lasts only until the program closes.

# A heading of the page.
help-files-servers-games-heading = The games

# The games table.
help-files-servers-games = Select a player to list their games. Scroll to the end of the list for older games. The window opens on the player picked last.

# The date column.
help-files-servers-col-date-text = The day the game ended, in UTC; empty while it is being played.

# The player columns.
help-files-servers-col-players-text = The two players with their ranks; the player you added is in bold.

# The result column.
help-files-servers-col-result-text = Who won and by how much, or by resignation or time.

# The size, handicap and komi columns.
help-files-servers-col-rules-text = The board size, the handicap stones and the komi.

# A heading of the page.
help-files-servers-refresh-heading = Keeping up to date

# Refreshing. $label: the label of new games (with an example count of 3); $retry: the retry button.
help-files-servers-refresh = Each time the window opens, it asks the servers about every player last asked about more than five minutes before. A spinner turns beside a player while their games are fetched; { $label } counts the games you have not seen yet; a warning sign means the last fetch failed, and the line under the games says why, with { $retry }.

# The player's Refresh item.
help-files-servers-refresh-item-text = Asks the server for the player's newest games now.

# The player's Remove item.
help-files-servers-remove-item-text = Stops following the player and forgets their games.

# A heading of the page.
help-files-servers-opening-heading = Opening a game

# Opening a listed game. $open, $close, $retry: the window's buttons.
help-files-servers-opening = Select a game and choose { $open }, or double-click it; { $close } closes the window. A game is downloaded once and kept, so it opens again without the network; if the download fails, { $retry } tries again. The game has no file yet: the first Save asks where to keep it.

# The warning of the page.
help-files-servers-caution = Opening a game replaces the one on screen; with unsaved edits, you are asked first.

## Saving

# The lead of the saving page.
help-files-saving-lead = The game and what the engine found go into one SGF file.

# What other programs read.
help-files-saving-what = Other programs read an ordinary SGF game and skip the analysis properties.

# A heading of the page.
help-files-saving-commands-heading = Save, Save As and Save Without Analysis

# Save.
help-files-saving-save-text = Writes the game to its file; a game without a file asks where first.

# Save As.
help-files-saving-save-as-text = Writes the game to a new file and keeps working in it. The suggested name is the game's own file name, else the players' names with the server or with the date.

# Save Without Analysis.
help-files-saving-without-text = Writes a copy without any program's analysis. The game keeps its own file and stays unsaved if it was.

# A heading of the page.
help-files-saving-writes-heading = What a save writes

# A term: the game itself.
help-files-saving-tree = The game

# The game's properties.
help-files-saving-tree-text = Every move, variation, comment, mark, drawing and game detail, each property where it was.

# The TVA property.
help-files-saving-tva-text = Tavro.AI's compressed analysis of each analysed position: the score, the win rate, the candidates and their explored lines; with the maps setting on, the ownership and policy maps too.

# The SBKV and SBKS properties.
help-files-saving-sbkv-text = The win rate and the score in the form Sabaki reads.

# The TVN property.
help-files-saving-tvn-text = On the first node: the models the analysis came from.

# The AP and CA properties.
help-files-saving-root-text = On the first node: the program that wrote the file and its text encoding, UTF-8.

# A term: other programs' analysis.
help-files-saving-foreign = Other programs' analysis

# Analysis written by other programs.
help-files-saving-foreign-text = KaTrain's, Lizzie's and Sabaki's analysis is written back exactly as it was read.

# Comments are the user's.
help-files-saving-no-comments = Tavro.AI writes no commentary of its own into the comments.

# A heading of the page.
help-files-saving-safe-heading = A save you can count on

# How a file is written.
help-files-saving-safe = The whole file is written beside the old one, then moved into its place, so a failed save never leaves half a file. Saving runs in the background.

# A failed save. $again, $save_as: the notice's buttons.
help-files-saving-notices = When a save fails, a notice says why and stays, with { $again } and { $save_as }.

# A heading of the page.
help-files-saving-quit-heading = Unsaved edits and quitting

# The unsaved mark.
help-files-saving-dot = While there are unsaved edits, the game's name at the right of the menu bar ends with a dot (•) and the window's title starts with an asterisk (*).

# The quit question. $title: its title.
help-files-saving-quit = Quitting with unsaved edits asks first, with { $title }.

# The Save button of the quit question.
help-files-saving-quit-save-text = Saves, then quits.

# The Discard button of the quit question.
help-files-saving-quit-discard-text = Quits without saving.

# The Cancel button of the quit question.
help-files-saving-quit-cancel-text = Goes back to the game.

# A heading of the page.
help-files-saving-recovery-heading = After a crash

# The recovery copy. $title: the question's title; $restore, $discard: its buttons.
help-files-saving-recovery = While there are unsaved edits or analysis, a copy is kept in the data folder, updated a minute after each change and deleted on quitting. After a crash, the next launch offers it with { $title }: { $restore } opens it, { $discard } deletes it.

# The tip of the page. $setting: the setting that saves the maps.
help-files-saving-tip = The ownership and policy maps make up most of a file's size. Turn off { $setting } for smaller files.

## The clipboard

# The lead of the clipboard page.
help-files-clipboard-lead = Copy a game or one branch as SGF text, and paste games and branches back.

# The two pairs of commands.
help-files-clipboard-two = There are two pairs of commands: the whole game in the File menu, and the branch in the Edit menu and the tree's context menu.

# A heading of the page.
help-files-clipboard-game-heading = A whole game

# Copy SGF.
help-files-clipboard-copy-sgf-text = Copies the same text a save writes, analysis included.

# Paste SGF.
help-files-clipboard-paste-sgf-text = Opens the game on the clipboard; GIB, NGF and UGF text is imported too.

# A heading of the page.
help-files-clipboard-branch-heading = One branch

# Copy Branch.
help-files-clipboard-copy-branch-text = Copies the position and everything after it, without analysis.

# Cut Branch.
help-files-clipboard-cut-branch-text = Copies the branch, then deletes it from the tree.

# Paste Branch.
help-files-clipboard-paste-branch-text = Adds the copied branch after the current position as a variation. Its key opens a whole copied game instead; chosen from a menu, it adds even a whole game's moves as a variation.

# A heading of the page.
help-files-clipboard-paste-heading = Pasting a game

# A bullet. $title: the replace question's title.
help-files-clipboard-paste-ask = { $title } comes when the game on screen has unsaved edits, and also whenever the clipboard's text did not read cleanly.

# A bullet.
help-files-clipboard-paste-import = A pasted game has no file: the first Save asks where to keep it.

# The tip of the page.
help-files-clipboard-tip = In a text box, the paste keys paste into the box.

## Other formats

# The lead of the page on other formats.
help-files-formats-lead = Records of other servers are imported, and the analysis KaTrain, Lizzie and Sabaki save is read.

# A heading of the page.
help-files-formats-import-heading = Other record formats

# The GIB format.
help-files-formats-gib-text = Records of the Korean Go servers that give their games out in this format.

# The NGF format.
help-files-formats-ngf-text = Records of the Go servers and programs that save their games in this format.

# The UGF and UGI formats.
help-files-formats-ugf-text = Records of the Japanese Go servers and programs that save their games in this format.

# Imported records. $properties: the SGF Properties panel.
help-files-formats-import = An imported game opens as an SGF game; saving writes SGF. What the other format held beyond it can be read in { $properties }.

# A heading of the page.
help-files-formats-analysis-heading = Other programs' analysis

# Analysis of other programs.
help-files-formats-analysis = Analysis that KaTrain, Lizzie or Sabaki saved in a file shows at once, before the engine has read anything. What each program saves differs:

# A bullet.
help-files-formats-analysis-deeper = Where the engine's own search of a position goes at least as deep, its result replaces the one read.

# A bullet.
help-files-formats-analysis-save = The analysis read is written back exactly as it was read, beside Tavro.AI's own.

# A bullet.
help-files-formats-analysis-sabaki = Sabaki's analysis has no candidates.

# The maps. $setting: the setting that saves them.
help-files-formats-maps-note = Tavro.AI's own ownership and policy maps are saved only with { $setting } on.

# A heading of the page.
help-files-formats-network-heading = Analysis from another model

# Analysis of another model. $recompute: the notice's button.
help-files-formats-network = A saved file names the models its analysis came from. When the model in use is another one, a notice says so, with { $recompute } to analyze again with the model in use.

# The tip of the page. $without: the Save Without Analysis command.
help-files-formats-tip = { $without } writes a file that any program reads without the analysis.

## The chapter's figures

# The made-up file name of the sample game in the figures, between its two players.
help-files-sample-file = mira-oren.sgf

# The made-up folder the file browser figure shows among the recent places.
help-files-browser-sample-folder = Club games

# The sample game's Black player, whom the servers figure adds; a name, not translated.
help-files-servers-sample-player = Mira

# A step of the opening animation: a file dropped on the window.
help-files-open-anim-drop = Drop a record on the window and it opens.

# A step of the opening animation. $key: the Open command's key, or its menu place.
help-files-open-anim-menu = { $key } shows the file browser; double-click a game to open it.

# A step of the opening animation. $key: the Paste SGF command's key, or its menu place.
help-files-open-anim-paste = Copy a record's text anywhere, then { $key } opens it.

# A step of the opening animation. $server: where Open from Server is in the menus.
help-files-open-anim-server = { $server } lists the games of the players you follow.

# A step of the opening animation: the question before unsaved edits are replaced.
help-files-open-anim-replace = With unsaved edits on screen, you are asked before the game is replaced.

# A step of the opening animation: the game has opened.
help-files-open-anim-lands = The game opens on its last move, and the engine starts to read it.

# A step of the servers animation. $add: the button under the list of players.
help-files-servers-anim-add = Choose { $add } under the list of players.

# A step of the servers animation.
help-files-servers-anim-server = Pick the server the player plays on.

# A step of the servers animation. $look_up: the form's look-up button.
help-files-servers-anim-name = Type the player's name and choose { $look_up }.

# A step of the servers animation. $add: the form's button that follows the player.
help-files-servers-anim-pick = Pick the player among those found and choose { $add }.

# A step of the servers animation.
help-files-servers-anim-list = The player's games are listed, newest first; the new ones are counted.

# A step of the servers animation.
help-files-servers-anim-open = Double-click a game to open it.

# The saving figure's legend: the colour of the game's own properties.
help-files-save-legend-game = The game

# The saving figure's legend: the colour of the properties the analysis adds.
help-files-save-legend-analysis = The analysis

# The line under the saving figure. $moves: the sample game's moves; $with, $without: the file's
# size with and without the ownership and policy maps.
help-files-save-sizes = This game of { $moves } moves takes { $with } with the maps and { $without } without them.

# The copy figure's count with Copy SGF. $count: the positions copied.
help-files-clip-game = The whole game, { $count } positions, with its analysis.

# The copy figure's count with Copy Branch. $count: the positions copied.
help-files-clip-branch = { $count ->
    [one] This position alone, without analysis.
   *[other] This position and what follows it, { $count } positions, without analysis.
}

# A column heading of the formats figure: the properties a program writes.
help-files-formats-col-props = Properties

# A column heading of the formats figure.
help-files-formats-col-score = Score, win rate

# A column heading of the formats figure.
help-files-formats-col-candidates = Candidates

# A column heading of the formats figure.
help-files-formats-col-territory = Ownership

# A column heading of the formats figure.
help-files-formats-col-policy = Policy
