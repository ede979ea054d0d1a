### Scenes: settings-keys, settings-theme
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

## Theme tab: interface themes and board looks

# @source 61752f36ff94
# @by machine
settings-theme-interface-blender-dark = ダーク
# @source b16ae90052e1
# @by machine
settings-theme-interface-midnight = ミッドナイト
# @source 98c6b3b6bbc4
# @by machine
settings-theme-interface-light = ライト
# @source 1f65ed537bb6
# @by machine
settings-theme-interface-high-contrast = ハイコントラスト
# @source 219b544cb0f0
# @by machine
settings-theme-board-kaya = 榧
# @source 9bdbf05fe25b
# @by machine
settings-theme-board-light-wood = 明るい木目
# @source fbd128d7e3bb
# @by machine
settings-theme-board-walnut = ウォールナット
# @source 8e71a3984282
# @by machine
settings-theme-board-slate = スレート
# @source e3415bdb015a
# @by machine
settings-theme-board-paper = 紙
# @source 1d7027196bc6
# @by machine
settings-theme-board-night = 夜
# @source 6bf1677f0d06
# @by machine
settings-title = 設定
