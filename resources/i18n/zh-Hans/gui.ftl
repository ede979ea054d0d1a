### Scenes: logs
### The program's own windows: the Logs window.

## Logs window

# @source 000000000000
# @by machine
gui-logs-title = 日志

# @source 000000000000
# @by machine
gui-logs-intro = 程序启动以来记录的内容，最新的在最下方。

# @source 000000000000
# @by machine
gui-logs-clear = 清空

# @source 000000000000
# @by machine
gui-logs-copy = 复制

# @source 000000000000
# @by machine
gui-logs-empty = 尚未记录任何内容。
