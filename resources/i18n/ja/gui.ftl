### Scenes: logs
### The program's own windows: the Logs window.

## Logs window

# @source 000000000000
# @by machine
gui-logs-title = ログ

# @source 000000000000
# @by machine
gui-logs-intro = 起動してからプログラムが記録した内容です。新しいものが下に表示されます。

# @source 000000000000
# @by machine
gui-logs-clear = 消去

# @source 000000000000
# @by machine
gui-logs-copy = コピー

# @source 000000000000
# @by machine
gui-logs-empty = まだ何も記録されていません。
