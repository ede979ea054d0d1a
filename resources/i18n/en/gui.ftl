### Scenes: logs
### The program's own windows: the Logs window.

## Logs window

# The title of the Logs window (Help › Logs), in its title bar.
# Room: a short title.
gui-logs-title = Logs

# The line at the top of the Logs window, above its buttons.
# Room: one line of a window 720 points wide.
gui-logs-intro = What the program logged since it started, newest at the bottom.

# The button of the Logs window that empties the list.
# Room: a short button.
gui-logs-clear = Clear

# The button of the Logs window that copies every line of the list to the clipboard.
# Room: a short button.
gui-logs-copy = Copy

# The text the Logs window shows in place of the list when nothing has been logged.
# Room: one line.
gui-logs-empty = Nothing has been logged yet.
