### Scenes: settings-keys, settings-theme
### The settings window.


## Preset descriptions

# @source 31382dc9eac4
# @by machine
settings-keys-preset-katrain = KaTrain 的按鍵：單一字母鍵控制疊加顯示和分析，方向鍵沿分支移動，上下鍵在棋譜樹中移動。
# @source efb6914cd827
# @by machine
settings-keys-preset-sabaki = Sabaki 的按鍵：上下鍵逐手移動，左右鍵切換變化圖，其餘用命令鍵或功能鍵。
# @source 8886858212e8
# @by machine
settings-keys-preset-cgoban = CGoban 3（KGS 用戶端的編輯器）的按鍵。
# @source e0bf2a06ecde
# @by machine
settings-keys-preset-lizzie = Lizzie 的按鍵：上下鍵逐手移動，左右鍵切換變化圖，單一字母鍵控制顯示。
# @source 98a3237f83ea
# @by machine
settings-keys-preset-lizzieyzy = LizzieYzy 的按鍵：Lizzie 的方向鍵，另有自己的顯示字母鍵。
# @source d416ad3d9989
# @by machine
settings-keys-preset-lizgoban = LizGoban 的按鍵：方向鍵逐手移動，空白鍵暫停分析，Shift 加字母控制顯示。
# @source 2285fe090e27
# @by machine
settings-keys-preset-q5go = q5Go 的按鍵：左右鍵逐手移動，上下鍵切換變化圖，Insert 回到主分支。
# @source 07bf714f9ebb
# @by machine
settings-keys-preset-gogui = GoGui 的按鍵：命令鍵加方向鍵在對局中移動，功能鍵控制引擎。
# @source e9d576a5f4a3
# @by machine
settings-keys-preset-pnr = PNR 的按鍵：左右鍵逐手移動，上下鍵在棋譜樹中移動，Shift 加字母控制顯示。空白鍵開始和停止分析。
# @source dda8d17af176
# @by machine
settings-keys-preset-ai-sensei = AI Sensei 的按鍵：左右鍵逐手移動，Shift 加方向鍵跳到失誤和變化圖，Shift 加字母控制顯示。

## Theme tab: interface themes and board looks

# @source 61752f36ff94
# @by machine
settings-theme-interface-blender-dark = 深色
# @source b16ae90052e1
# @by machine
settings-theme-interface-midnight = 午夜
# @source 98c6b3b6bbc4
# @by machine
settings-theme-interface-light = 淺色
# @source 1f65ed537bb6
# @by machine
settings-theme-interface-high-contrast = 高對比
# @source 219b544cb0f0
# @by machine
settings-theme-board-kaya = 榧木
# @source 9bdbf05fe25b
# @by machine
settings-theme-board-light-wood = 淺色木紋
# @source fbd128d7e3bb
# @by machine
settings-theme-board-walnut = 胡桃木
# @source 8e71a3984282
# @by machine
settings-theme-board-slate = 石板
# @source e3415bdb015a
# @by machine
settings-theme-board-paper = 紙張
# @source 1d7027196bc6
# @by machine
settings-theme-board-night = 夜間
# @source 6bf1677f0d06
# @by machine
settings-title = 設定
