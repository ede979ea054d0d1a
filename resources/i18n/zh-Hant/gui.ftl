### Scenes: logs
### The program's own windows: the Logs window.

## Logs window

# @source 000000000000
# @by machine
gui-logs-title = 日誌

# @source 000000000000
# @by machine
gui-logs-intro = 程式啟動以來記錄的內容，最新的在最下方。

# @source 000000000000
# @by machine
gui-logs-clear = 清除

# @source 000000000000
# @by machine
gui-logs-copy = 複製

# @source 000000000000
# @by machine
gui-logs-empty = 尚未記錄任何內容。
