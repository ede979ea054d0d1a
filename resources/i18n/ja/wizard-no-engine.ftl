### Scenes: main
### The notice shown when no engine could be started.

# @source a7deba8428ff
# @by machine
wizard-no-engine-available = 利用できるエンジンがありません（{ $reason }）。解析なしで棋譜を検討できます
