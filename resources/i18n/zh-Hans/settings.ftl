### Scenes: settings-keys, settings-theme
### The settings window.


## Preset descriptions

# @source 31382dc9eac4
# @by machine
settings-keys-preset-katrain = KaTrain 的按键：单个字母键控制叠加显示和分析，方向键沿分支移动，上下键在棋谱树中移动。
# @source efb6914cd827
# @by machine
settings-keys-preset-sabaki = Sabaki 的按键：上下键逐手移动，左右键切换变化图，其余用命令键或功能键。
# @source 8886858212e8
# @by machine
settings-keys-preset-cgoban = CGoban 3（KGS 客户端的编辑器）的按键。
# @source e0bf2a06ecde
# @by machine
settings-keys-preset-lizzie = Lizzie 的按键：上下键逐手移动，左右键切换变化图，单个字母键控制显示。
# @source 98a3237f83ea
# @by machine
settings-keys-preset-lizzieyzy = LizzieYzy 的按键：Lizzie 的方向键，另有自己的显示字母键。
# @source d416ad3d9989
# @by machine
settings-keys-preset-lizgoban = LizGoban 的按键：方向键逐手移动，空格暂停分析，Shift 加字母控制显示。
# @source 2285fe090e27
# @by machine
settings-keys-preset-q5go = q5Go 的按键：左右键逐手移动，上下键切换变化图，Insert 回到主分支。
# @source 07bf714f9ebb
# @by machine
settings-keys-preset-gogui = GoGui 的按键：命令键加方向键在对局中移动，功能键控制引擎。
# @source e9d576a5f4a3
# @by machine
settings-keys-preset-pnr = PNR 的按键：左右键逐手移动，上下键在棋谱树中移动，Shift 加字母控制显示。空格开始和停止分析。
# @source dda8d17af176
# @by machine
settings-keys-preset-ai-sensei = AI Sensei 的按键：左右键逐手移动，Shift 加方向键跳到失误和变化图，Shift 加字母控制显示。

## Theme tab: interface themes and board looks

# @source 61752f36ff94
# @by machine
settings-theme-interface-blender-dark = 深色
# @source b16ae90052e1
# @by machine
settings-theme-interface-midnight = 午夜
# @source 98c6b3b6bbc4
# @by machine
settings-theme-interface-light = 浅色
# @source 1f65ed537bb6
# @by machine
settings-theme-interface-high-contrast = 高对比度
# @source 219b544cb0f0
# @by machine
settings-theme-board-kaya = 榧木
# @source 9bdbf05fe25b
# @by machine
settings-theme-board-light-wood = 浅色木纹
# @source fbd128d7e3bb
# @by machine
settings-theme-board-walnut = 胡桃木
# @source 8e71a3984282
# @by machine
settings-theme-board-slate = 石板
# @source e3415bdb015a
# @by machine
settings-theme-board-paper = 纸张
# @source 1d7027196bc6
# @by machine
settings-theme-board-night = 夜间
# @source 6bf1677f0d06
# @by machine
settings-title = 设置
