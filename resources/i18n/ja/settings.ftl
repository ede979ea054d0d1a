### Scenes: settings-keys
### The settings window.


## Preset descriptions

# @source 31382dc9eac4
# @by machine
settings-keys-preset-katrain = KaTrain のキー：表示と解析は単独の文字キー、手順は矢印、上下で棋譜ツリーを移動。
# @source efb6914cd827
# @by machine
settings-keys-preset-sabaki = Sabaki のキー：上下で一手ずつ、左右で変化図を切り替え、その他はコマンドキーかファンクションキー。
# @source 8886858212e8
# @by machine
settings-keys-preset-cgoban = CGoban 3（KGS クライアントのエディター）のキー。
# @source e0bf2a06ecde
# @by machine
settings-keys-preset-lizzie = Lizzie のキー：上下で一手ずつ、左右で変化図を切り替え、表示は単独の文字キー。
# @source 98a3237f83ea
# @by machine
settings-keys-preset-lizzieyzy = LizzieYzy のキー：Lizzie の矢印に、表示用の独自の文字キー。
# @source d416ad3d9989
# @by machine
settings-keys-preset-lizgoban = LizGoban のキー：矢印で一手ずつ、Space で解析を一時停止、表示は Shift と文字。
# @source 2285fe090e27
# @by machine
settings-keys-preset-q5go = q5Go のキー：左右で一手ずつ、上下で変化図を切り替え、Insert で本譜に戻る。
# @source 07bf714f9ebb
# @by machine
settings-keys-preset-gogui = GoGui のキー：コマンドキーと矢印で対局を移動、エンジンはファンクションキー。
# @source e9d576a5f4a3
# @by machine
settings-keys-preset-pnr = PNR のキー：左右で一手ずつ、上下で棋譜ツリーを移動、表示は Shift と文字。Space で解析を開始・停止。
# @source dda8d17af176
# @by machine
settings-keys-preset-ai-sensei = AI Sensei のキー：左右で一手ずつ、Shift と矢印で悪手と変化図へ、表示は Shift と文字。
