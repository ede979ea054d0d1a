### Scenes: main
### The Coach panel.

# @source 91d89994d8fc
# @by machine
areas-coach = 教练
# @source bdb15aab08dc
# @by machine
coach-ask = 询问教练
    .tooltip = 把引擎对此局面的分析发给教练，询问上一手有什么可学的
# @source eefe2c202ba9
# @by machine
coach-auto = 自动
    .tooltip = 引擎读完每个局面后自动询问
# @source c745045df995
# @by machine
coach-asking = 正在询问…
# @source 7063141a4140
# @by machine
coach-empty = 请教练对上一手说几句。
# @source c02a0109c00b
# @by machine
coach-no-move = 还没有可讲解的着手。
# @source 055d35f12c74
# @by machine
coach-hidden = 猜棋时隐藏。
# @source 34976652537e
# @by machine
coach-hidden-play = 对局时隐藏。
# @source 58a0df526058
# @by machine
coach-model = 由 { $model } 撰写
# @source c5fe1eb67afa
# @by machine
coach-stale = 基于较早的分析提问
# @source 4bd25b1f9059
# @by machine
coach-failed = 教练无法回答：{ $error }
# @source 2a9e40ecf4df
# @by machine
coach-reading = 正在阅读局面：已分析 { $analyzed }/{ $positions } 个局面
# @source 6e1a6db32f89
# @by machine
coach-sheet = 事实表
# @source ad40d1cb6f3b
# @by machine
coach-copy = 复制
