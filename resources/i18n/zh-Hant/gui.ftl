### Scenes: logs
### The program's own windows: the Logs window.


## Logs window

# @source 45189c6355dc
# @by machine
gui-logs-title = 日誌
# @source d872d943b552
# @by machine
gui-logs-intro = 程式啟動以來記錄的內容，最新的在最下方。
# @source 05d31cf940a2
# @by machine
gui-logs-clear = 清除
# @source b6675586164c
# @by machine
gui-logs-copy = 複製
# @source 9663f5919873
# @by machine
gui-logs-empty = 尚未記錄任何內容。
