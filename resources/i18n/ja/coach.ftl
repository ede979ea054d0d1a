### Scenes: main
### The Coach panel.

# @source 91d89994d8fc
# @by machine
areas-coach = コーチ
# @source bdb15aab08dc
# @by machine
coach-ask = コーチに聞く
    .tooltip = この局面のエンジン解析をコーチに送り、直前の一手から何を学べるかを尋ねます
# @source eefe2c202ba9
# @by machine
coach-auto = 自動
    .tooltip = エンジンが読み終えた局面ごとに尋ねます
# @source c745045df995
# @by machine
coach-asking = 問い合わせ中…
# @source 7063141a4140
# @by machine
coach-empty = 直前の一手についてコーチに一言もらいましょう。
# @source c02a0109c00b
# @by machine
coach-no-move = まだ解説する手がありません。
# @source 055d35f12c74
# @by machine
coach-hidden = 手の予想中は表示しません。
# @source 34976652537e
# @by machine
coach-hidden-play = 対局中は表示しません。
# @source 58a0df526058
# @by machine
coach-model = { $model } による解説
# @source c5fe1eb67afa
# @by machine
coach-stale = 以前の解析で質問
# @source 4bd25b1f9059
# @by machine
coach-failed = コーチが回答できませんでした: { $error }
# @source 2a9e40ecf4df
# @by machine
coach-reading = 局面を読んでいます: { $positions } 局面中 { $analyzed } 局面を解析済み
# @source 6e1a6db32f89
# @by machine
coach-sheet = ファクトシート
# @source ad40d1cb6f3b
# @by machine
coach-copy = コピー
