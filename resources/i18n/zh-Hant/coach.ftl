### Scenes: main
### The Coach panel.

# @source 91d89994d8fc
# @by machine
areas-coach = 教練
# @source bdb15aab08dc
# @by machine
coach-ask = 詢問教練
    .tooltip = 把引擎對此局面的分析傳給教練，詢問上一手有什麼可學的
# @source eefe2c202ba9
# @by machine
coach-auto = 自動
    .tooltip = 引擎讀完每個局面後自動詢問
# @source c745045df995
# @by machine
coach-asking = 正在詢問…
# @source 7063141a4140
# @by machine
coach-empty = 請教練對上一手說幾句。
# @source c02a0109c00b
# @by machine
coach-no-move = 還沒有可講解的著手。
# @source 055d35f12c74
# @by machine
coach-hidden = 猜棋時隱藏。
# @source 34976652537e
# @by machine
coach-hidden-play = 對局時隱藏。
# @source 58a0df526058
# @by machine
coach-model = 由 { $model } 撰寫
# @source c5fe1eb67afa
# @by machine
coach-stale = 基於較早的分析提問
# @source 4bd25b1f9059
# @by machine
coach-failed = 教練無法回答：{ $error }
# @source 2a9e40ecf4df
# @by machine
coach-reading = 正在閱讀局面：已分析 { $analyzed }/{ $positions } 個局面
# @source 6e1a6db32f89
# @by machine
coach-sheet = 事實表
# @source ad40d1cb6f3b
# @by machine
coach-copy = 複製
