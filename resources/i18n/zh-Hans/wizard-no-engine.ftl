### Scenes: main
### The notice shown when no engine could be started.

# @source a7deba8428ff
# @by machine
wizard-no-engine-available = 没有可用的引擎（{ $reason }）；仍可在不分析的情况下复盘
