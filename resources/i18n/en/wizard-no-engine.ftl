### Scenes: main
### The notice shown when no engine could be started.

# Shown when no engine could be started; the program reviews without analysis.
# $reason: why the engine did not start (words of the engine or of the search for it).
# Room: one line of a notice.
wizard-no-engine-available = No engine is available ({ $reason }); games can be reviewed without analysis
