### Scenes: engine-setup-training, main
### Lending the computer to the engine's public training: the Training tab, its status line and failures.

# The Engine & Model window's tab that holds all of this.
# Room: a tab of the window's strip.
training-tab = Training

## Sign-in page

# The first line of the Training tab before an account is signed in.
# Room: one or two lines of the tab.
training-intro = Your computer plays games against itself and sends them to katagotraining.org, where they train the next model.

# A link under the introduction; it opens the training site in the browser.
# Room: one line.
training-create-account = Create an account at katagotraining.org

# The label of the account name field of the sign-in form.
# Room: a short label beside a field.
training-name = Name

# The label of the password field of the sign-in form.
# Room: a short label beside a field.
training-password = Password

# The button that signs the account in.
# Room: a button.
training-sign-in = Sign in

## Signed-in page

# The account line of the Training tab.
# $name: the account name.
# Room: one line beside the Sign out button.
training-signed-in = Signed in as { $name }

# The button that forgets the stored account.
# Room: a button.
training-sign-out = Sign out

# The label of the games-at-once field.
# Room: a short label beside a number field.
training-games = Games at once
    .tooltip = More keeps a fast GPU busy; fewer leaves more of the computer free. Takes effect at the next Start.

# The label of the row that chooses when contributing runs.
# Room: a short label.
training-when = Contribute

# The choice: contribute whenever the wish is on.
# Room: a radio button.
training-when-always = Always

# The choice: contribute only while nobody uses the computer.
# Room: a radio button.
training-when-idle = When idle
    .tooltip = Only once nobody has used the computer for a while, and paused the moment anyone does

# Between "When idle" and the minutes field.
# Room: one short word.
training-idle-after = after

# After the minutes field of the when-idle choice.
# $minutes: the number of minutes, 1 to 60.
# Room: one short word.
training-idle-minutes = { $minutes ->
    [one] minute
   *[other] minutes
}

# The button that makes the watched games the system's screensaver.
# Room: a button.
training-screensaver-use = Use as screensaver
    .tooltip = Show the games being played whenever the screensaver starts

# Shown where the screensaver button stands when setting it up failed.
# $message: the reason, in English.
# Room: one or two lines.
training-screensaver-failed = The screensaver could not be set up: { $message }

# The title of the collapsible section that shows the engine's own output.
# Room: a section header.
training-log = KataGo's output

## Status line (the Training tab, the screensaver)

# The run is frozen because someone uses the computer.
# Room: one line.
training-status-paused = Paused while the computer is in use

# Contributing waits until nobody has used the computer for the chosen minutes.
# Room: one line.
training-status-waiting-idle = Waiting for the computer to be idle

# The engine connects to the training site.
# Room: one line.
training-status-connecting = Connecting to katagotraining.org…

# The engine checks that the GPU computes correctly.
# Room: one line.
training-status-checking = Checking the GPU…

# The engine tests a newly loaded model.
# Room: one line.
training-status-testing = Testing the model…

# The engine ends its games before it exits.
# Room: one line.
training-status-stopping = Stopping…

# The engine downloads a model.
# $network: the model's name; $percent: how much has arrived, 0 to 100.
# Room: one line.
training-status-downloading = Downloading { $network }: { $percent }%

# Games are being played.
# $games: the number of games in progress.
# Room: the first part of one line.
training-status-playing = { $games ->
    [one] Playing { $games } game
   *[other] Playing { $games } games
}

# The engine's speed, after the playing part.
# $rate: neural-net evaluations a second, a whole number.
# Room: part of one line.
training-rate = { $rate } evaluations a second

# Games of this run that were finished and sent, at the end of the status line.
# $count: the number of games.
# Room: part of one line.
training-uploaded = { $count } uploaded

# Nothing runs.
# Room: one line.
training-status-stopped = Not contributing

## Why contributing did not start or stopped (shown in the Training tab, in the warning colour)

# A start without a stored account and password.
# Room: one line.
training-no-login = Sign in first.

# A start without an engine program.
# Room: one or two lines.
training-no-engine = There is no KataGo to run. Set one up in Analysis › Engine & Model.

# A start that failed for another reason.
# $message: the reason, in English.
# Room: one or two lines.
training-io = KataGo could not be started: { $message }

# The engine ended on its own with an exit status.
# $code: the exit status number.
# Room: one line.
training-failed-exit = KataGo stopped unexpectedly (exit status { $code }).

# The engine was ended by a signal.
# Room: one line.
training-failed-killed = KataGo stopped unexpectedly.

# The engine build cannot contribute.
# Room: one or two lines.
training-failed-unsupported = This KataGo was built without contributing. Update it in Analysis › Engine & Model.

# The training site has not verified the account's email address.
# Room: one or two lines.
training-failed-email = katagotraining.org has not verified this account's email address yet. Follow the link it sent you, then Start again.

# The training site refused the name or password.
# Room: one or two lines.
training-failed-login = katagotraining.org did not accept this name and password. Sign out and sign in again.

# The training site answered with an error.
# $status: the HTTP status number; $detail: the site's own words, in English.
# Room: one or two lines.
training-failed-server = katagotraining.org answered { $status }: { $detail }

# The engine stopped with a message of its own.
# $message: the engine's message, in English.
# Room: one or two lines.
training-failed-other = KataGo stopped: { $message }

# Added after a run failure when contributing starts again by itself.
# Room: one sentence after the failure.
training-retrying = Starting again in a minute.

## Menu bar and the list of games

# The hover text of the training entry of the menu bar.
# Room: a tooltip.
training-bar-open = Show the games being played

# The title of the window that lists the games being played.
# Room: a window title.
training-window-title = Training games

# The button that opens a listed game in the main view.
# Room: a small button.
training-open = Open

# One listed game.
# $black, $white: the players (model names).
# Room: one line of a list.
training-game = { $black } – { $white }

# A listed game that finished; its result is not known.
# Room: a short label.
training-ended = Ended

# A listed game whose run stopped before it finished.
# Room: a short label.
training-abandoned = Abandoned

# Marks a rating game (two models against each other) in the list.
# Room: a short label.
training-rating = Rating game

# The move count of a listed game.
# $number: the number of moves played.
# Room: a short label.
training-move = { $number ->
    [one] Move { $number }
   *[other] Move { $number }
}

## The Training games list and the screensaver

# The Training games list and the screensaver while contributing is on and no game has started yet.
training-waiting = The games appear here as they start.

# The Training games list and the screensaver while contributing is off.
training-screensaver-start = Turn on KataGo Training in the engine menu to watch its games here.

## The training row of the engine status popover

# The checkbox that lends the computer to the engine's public training.
# Room: a checkbox of a 320-point popover.
training-toggle = KataGo Training
    .tooltip = Lend this computer to KataGo's training. Stop it here, or with the stop button.

# The link that opens the Training tab when training is not set up.
# Room: a link of a 320-point popover.
training-set-up = Set up KataGo Training…
