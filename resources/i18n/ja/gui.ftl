### Scenes: logs
### The program's own windows: the Logs window.


## Logs window

# @source 45189c6355dc
# @by machine
gui-logs-title = ログ
# @source d872d943b552
# @by machine
gui-logs-intro = 起動してからプログラムが記録した内容です。新しいものが下に表示されます。
# @source 05d31cf940a2
# @by machine
gui-logs-clear = 消去
# @source b6675586164c
# @by machine
gui-logs-copy = コピー
# @source 9663f5919873
# @by machine
gui-logs-empty = まだ何も記録されていません。
