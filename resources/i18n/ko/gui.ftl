### Scenes: logs
### The program's own windows: the Logs window.


## Logs window

# @source 45189c6355dc
# @by machine
gui-logs-title = 로그
# @source d872d943b552
# @by machine
gui-logs-intro = 프로그램이 시작한 뒤 기록한 내용입니다. 최신 항목이 아래에 있습니다.
# @source 05d31cf940a2
# @by machine
gui-logs-clear = 지우기
# @source b6675586164c
# @by machine
gui-logs-copy = 복사
# @source 9663f5919873
# @by machine
gui-logs-empty = 아직 기록된 내용이 없습니다.
