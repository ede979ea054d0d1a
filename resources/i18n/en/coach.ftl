### Scenes: main
### The Coach panel.

# The title of an area showing the Coach panel.
# Room: a short menu row or title.
areas-coach = Coach

## The Coach panel

# The button that asks the coach about the move that reached the position.
# Room: a button of a narrow panel.
coach-ask = Ask the coach
    .tooltip = Send the engine's analysis of this position to the coach and ask what to learn from the last move

# The checkbox that asks by itself once the engine has read the positions.
# Room: a checkbox beside the button.
coach-auto = Automatically
    .tooltip = Ask about each position once the engine has finished reading it

# Beside a spinner while the coach writes.
# Room: a short label.
coach-asking = Asking…

# Shown when nothing was asked about this position yet.
# Room: one or two lines of a narrow panel.
coach-empty = Ask the coach for a word on the last move.

# Shown at the start of the game.
# Room: one line.
coach-no-move = No move to coach yet.

# Shown in guess mode instead of the advice.
# Room: one line.
coach-hidden = Hidden while you guess.

# Shown during a game against the engine instead of the advice.
# Room: one line.
coach-hidden-play = Hidden while you play.

# The credit under the advice.
# $model: the name of the language model that wrote it.
# Room: one line.
coach-model = Written by { $model }

# Added to the credit when more positions were read after the advice was asked.
# Room: part of one line.
coach-stale = asked with earlier analysis

# Shown when the coach gave no advice.
# $error: what happened, in English.
# Room: a few lines.
coach-failed = The coach could not answer: { $error }

# How far the engine has read the position and the lines the coach looks at.
# $analyzed, $positions: counts.
# Room: one line.
coach-reading = Reading the position: { $analyzed } of { $positions } positions analyzed

# The title of the collapsible section with the facts the advice was written from.
# Room: a section header.
coach-sheet = Fact sheet

# The button that copies the fact sheet.
# Room: a small button.
coach-copy = Copy
