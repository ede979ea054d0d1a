### Scenes: settings-keys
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
