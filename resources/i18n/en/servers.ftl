### Scenes: open-from-server
### The Open from Server window.

## Window titles

# The title of the Open from Server window, in its title bar.
# Room: a short title.
servers-title = Open from Server

## The window's texts

# The button under the list of followed players that opens the add form.
# Room: a short button.
servers-add-source = + Add

# The right side of the window while no player is selected.
# Room: one line.
servers-empty = Add a player to list their games.

# Context menu entry of a followed player: fetch the newest games.
# Room: a menu entry.
servers-refresh = Refresh

# Context menu entry of a followed player: stop following them.
# Room: a menu entry.
servers-remove = Remove

# Beside a followed player: how many of their games are new.
# $count: the number of new games.
# Room: a few characters.
servers-source-new = { $count } new

# Why a followed player's list failed: the cache on disk could not be written.
# $error: the operating system's reason.
# Room: a status line.
servers-cache-write-failed = could not write the cache: { $error }

# The status line while a game is being downloaded and read.
# $black, $white: the players as the server lists them.
# Room: a status line.
servers-opening = Opening { $black } vs { $white }…

# The status line while the newest games are fetched.
# Room: a status line.
servers-loading = Loading games…

# The status line while older games are fetched.
# Room: a status line.
servers-loading-older = Loading older games…

# The status line once every game of the player is listed.
# Room: a status line.
servers-complete = That is every game on the server.

# The button after a failure in the status line.
# Room: a short button.
servers-retry = Retry

# The label before the account name field.
# $server: the server's name.
# Room: a short label.
servers-account = { $server } account

# The label before the password field.
# Room: a short label.
servers-password = Password

# The button that stores the login and fetches the games again.
# Room: a short button.
servers-sign-in = Sign in

# The button that opens the picked game.
# Room: a short button.
servers-open = Open

# The button that closes the window.
# Room: a short button.
servers-close = Close

# The first clause of a notice: a game from a server could not be opened.
# Room: a clause of a notice.
servers-open-failed = Could not open the record

# Games table heading: the day the game ended.
# Room: a narrow column heading.
servers-column-date = Date

# Games table heading: the Black player.
# Room: a column heading.
servers-column-black = Black

# Games table heading: the White player.
# Room: a column heading.
servers-column-white = White

# Games table heading: the result.
# Room: a narrow column heading.
servers-column-result = Result

# Games table heading: the board size.
# Room: a very narrow column heading.
servers-column-size = Size

# Games table heading: the number of handicap stones.
# Room: one or two letters.
servers-column-handicap = H

# Games table heading: komi.
# Room: a very narrow column heading.
servers-column-komi = Komi

# A player with the rank the server gave.
# $name: the player. $rank: the rank.
# Room: a table cell.
servers-side-ranked = { $name } ({ $rank })

# What a screen reader says of a row of the games table.
# $date: the day or empty. $black, $white: the players. $result: the result or empty. $new: yes or no.
# Room: spoken only.
servers-row-label = { $date } { $black } vs { $white } { $result }{ $new ->
    [yes] , new
   *[no] {""}
}

## The add form

# The label before the five servers in the add form.
# Room: a short label.
servers-server = Server

# The query label on Pernavo: a part of a name finds players.
# Room: a short label.
servers-query-search = Username

# The query label on FoxWQ, Tencent and KGS: the exact name.
# Room: a short label.
servers-query-exact = Username (exact)

# The query label on Yike: the number of the account.
# Room: a short label.
servers-query-id = User ID

# The button that looks the query up on the server.
# Room: a short button.
servers-look-up = Look up

# A player found, with the rank the server gave.
# $name: the player. $rank: the rank.
# Room: a list row.
servers-hit-ranked = { $name } ({ $rank })

# Beside Add when the picked player is already followed.
# Room: a short line.
servers-already-added = Already in your list

# The button that follows the picked player.
# Room: a short button.
servers-add = Add

# The button that closes the add form.
# Room: a short button.
servers-cancel = Cancel
