### Scenes: report-bug, make-suggestion
### The Report a Bug and Make a Suggestion windows, and the notices about sending them.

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
