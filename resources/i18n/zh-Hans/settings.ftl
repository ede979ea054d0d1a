### Scenes: settings-keys, settings-theme
### The settings window.


## The Advanced KataGo configuration tab of the Engine & Model window

# @source 81ef3696ee7d
# @by machine
settings-katago-intro = KataGo 自身的设置。保留默认值的选项使用 KataGo 的值，或 Tavro.AI 选择的值。
# @source e648300501d9
# @by machine
settings-katago-search-label = 搜索
# @source b854384d24e9
# @by machine
settings-katago-search-hint = 名称、键、说明或值
# @source eb7eb1aefb53
# @by machine
settings-katago-section-set = 已设置 { $set } 项
# @source 4e0036425e8f
# @by machine
settings-katago-no-match = 没有匹配的选项
# @source 0acef5929c86
# @by machine
settings-katago-other-heading = 其他键
# @source 3c6d3781413a
# @by machine
settings-katago-when-launch = 下次启动时
# @source 9ca1912f2e42
# @by machine
settings-katago-when-query = 从下一次查询起
# @source b67c8c987453
# @by machine
settings-katago-reset = 重置
# @source a8fbf3bf2d98
# @by machine
settings-katago-reset-tooltip-words = 恢复默认：
# @source 2a6f74a04bbc
# @by machine
settings-katago-reset-tooltip = 恢复默认：{ $default }
# @source 694641ddd053
# @by machine
settings-katago-not-passed = Tavro.AI 不会以这种方式传递此键
# @source eb99a05b778d
# @by machine
settings-katago-set = 设置
# @source 3611cb3280fa
# @by machine
settings-katago-on = 开
# @source 8e2a92a1e021
# @by machine
settings-katago-off = 关
# @source e18b28b2fff3
# @by machine
settings-katago-other-hint = 上面列表中没有的键，例如多个 GPU 各自的设备（cudaDeviceToUseThread1）。
# @source c323f34bb2e5
# @by machine
settings-katago-read-launch = 启动时读取
# @source cb834a15ac95
# @by machine
settings-katago-sent-query = 随每次查询发送
# @source c2765c98cc4e
# @by machine
settings-katago-remove-key = 移除
# @source f7f9b8e386b9
# @by machine
settings-katago-new-key-hint = 任意 KataGo 键
# @source 6714461fc5d0
# @by machine
settings-katago-new-value-hint = 值
# @source 17897d238bbe
# @by machine
settings-katago-add = 添加
# @source a9460a93c3c7
# @by machine
settings-katago-cache-capped = 超过内存上限：将使用 { $power }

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

## Settings window pages

# @source 4197f48555c6
# @by machine
settings-tab-general = 常规
# @source 31799c07d035
# @by machine
settings-tab-analysis = 分析
# @source 8e44412e6219
# @by machine
settings-tab-theme = 主题
# @source 32980acf865d
# @by machine
settings-tab-display = 显示
# @source a4d1efd066fb
# @by machine
settings-tab-keys = 快捷键
# @source 185f9297341e
# @by machine
settings-tab-records = 棋谱
# @source 7385a38401a3
# @by machine
settings-records-claim = 用 Tavro.AI 打开棋谱
# @source 28f358e87b3f
# @by machine
settings-persist-withheld = 无法读取磁盘上的设置文件，将保持原样。更改仅对本次会话有效。
# @source fe031ca271a9
# @by machine
settings-general-experience = 模式
    .tooltip = 选择其他模式会用它的面板替换屏幕上的面板，“重置布局”可将其恢复。撤销会还原您原来的面板。
# @source a89244d99781
# @by machine
settings-general-experience-simple = 简单
# @source 9a3659aa4138
# @by machine
settings-general-experience-advanced = 高级
# @source 59f1fedbb756
# @by machine
settings-general-experience-developer = 开发者
# @source 00d68db89f02
# @by machine
settings-general-reports = 报告
# @source accbb08389b0
# @by machine
settings-general-crash-reports = 发送崩溃和错误报告
    .tooltip = 当 Tavro.AI 崩溃或引擎设置失败时，会将出错情况连同操作系统、处理器、显卡以及 KataGo 版本和模型发送给开发者。绝不发送棋谱、名称或文件夹。
# @source 178ec6bfadf2
# @by machine
settings-general-statistics = 发送匿名统计信息
    .tooltip = 允许 Tavro.AI 向开发者发送匿名的使用统计。绝不发送棋谱、名称或文件夹。
# @source eb33e36e39d7
# @by machine
settings-display-language = 语言
# @source b24dab783d46
# @by machine
settings-display-language-system = 系统
# @source 4c2d795890c4
# @by machine
settings-display-coordinates = 坐标
    .tooltip = 棋盘边缘和面板如何命名交叉点。保存和复制的棋谱不受影响。
# @source 5fa6a12f9e09
# @by machine
settings-display-coordinates-default = 语言默认
# @source 3086a6b10607
# @by machine
settings-display-coordinates-gtp = 行从下往上 (Q16)
# @source 25049f5dcd63
# @by machine
settings-display-coordinates-from-top = 行从上往下 (P4)
# @source 57d9580347ff
# @by machine
settings-display-coordinates-kanji = 数字和汉字 (16-四)
# @source 82f4a18f540f
# @by machine
settings-display-labels = 标签
    .tooltip = 标签工具的起始标签。每放置一个标签就前进到下一个。
# @source b01af4a78bc5
# @by machine
settings-display-labels-upper = 大写字母 (A, B, C)
# @source d185518234fc
# @by machine
settings-display-labels-lower = 小写字母 (a, b, c)
# @source d5ec25b51944
# @by machine
settings-display-labels-iroha = 伊吕波 (イ, ロ, ハ)
# @source 609cbf6a73f8
# @by machine
settings-display-labels-hangul = 韩文 (가, 나, 다)
# @source 8ee1da0ed35b
# @by machine
settings-display-labels-numbers = 数字 (1, 2, 3)
# @source 2c82e62eb678
# @by machine
settings-display-scale = 缩放
    .tooltip = 整个界面的大小。拖动在松开时生效。
# @source 85aa3d32155f
# @by machine
settings-display-shapes = 棋形
# @source 0b17ae1e0e22
# @by machine
settings-display-shape-names = 在着法表中显示每手的棋形名称
    .tooltip = 候选和着法表在着法旁给出它形成的棋形名称
# @source 05dab871b32e
# @by machine
settings-display-shape-outlines = 指针停在名称上时勾勒棋形
    .tooltip = 在任何面板中将指针停在棋形名称上，会在棋盘上勾勒其棋子
# @source 9b3e65596a7a
# @by machine
settings-display-windows = 窗口
# @source a9e51835540e
# @by machine
settings-display-separate-windows = 在单独的窗口中打开对话框
    .tooltip = 设置、对局信息和其他对话框以独立窗口打开，而不是在主窗口内
# @source 45a1aa5939af
# @by machine
settings-display-renderer = 渲染器
    .tooltip = 自动在 X11 下使用 OpenGL，其他情况使用现代渲染器
# @source 5a76f96283bc
# @by machine
settings-display-renderer-auto = 自动
# @source 4a3f4079eb53
# @by machine
settings-display-renderer-opengl = OpenGL
# @source b1c97b96a88b
# @by machine
settings-display-renderer-gpu = 现代 (Vulkan、Metal、DirectX)
# @source 2bce6eb5443d
# @by machine
settings-display-renderer-notice = 渲染器将在下次启动 Tavro.AI 时生效。
# @source 2228babba377
# @by machine
settings-analysis-heading = 失误等级
# @source eb8c2b68408e
# @by machine
settings-analysis-description = 每个等级涵盖至少损失其阈值目数的着法，从最好的开始，并显示该等级的颜色。
# @source d11313432dd5
# @by machine
settings-analysis-column-name = 名称
# @source ddbfa63b1552
# @by machine
settings-analysis-column-threshold = 阈值
# @source 11002a43a90d
# @by machine
settings-analysis-column-color = 颜色
# @source f8d909cd9507
# @by machine
settings-analysis-thresholds-unordered = 阈值未按从最差到最好的等级排列；着法归入它首先达到阈值的等级。
# @source db00187fc81a
# @by machine
settings-budget-heading = 搜索限制
# @source 50d1f130e621
# @by machine
settings-budget-description = 更改将应用于下一个分析的局面。
# @source f884c493831d
# @by machine
settings-budget-fast-visits = 快速访问数
    .tooltip = 每个局面都会进行的快速首轮搜索
# @source f95ac0531bbb
# @by machine
settings-budget-max-visits = 最大访问数
# @source ae14b0dfd9c5
# @by machine
settings-budget-max-time = 最长时间 (秒)
# @source a284516b91f6
# @by machine
settings-budget-wide-root-noise = 探索更多首步
    .tooltip = 值越高，搜索越分散到局面中更多的着法，而不是它偏好的少数几手 (KataGo 的 wideRootNoise)
# @source ef360401f036
# @by machine
settings-analysis-auto-load = 自动分析所选路径
    .tooltip = 以快速访问数分析所选分支，从对局开始到最后一手。浏览时跟随所选分支。
# @source 606c157b040e
# @by machine
settings-analysis-guess-advance = 猜测模式自动前进
    .tooltip = 关闭：判定会留在屏幕上，直到您自己前进
# @source 194eefe18a0c
# @by machine
settings-analysis-candidates-shown = 显示的候选
    .tooltip = 0：引擎报告的所有候选
# @source 63f9ef379999
# @by machine
settings-analysis-low-visits = 低访问数界限
    .tooltip = 低于此访问数的候选绘制得较小且无标签，首选着法除外
# @source 5c4a9f448016
# @by machine
settings-analysis-play-visits = 对局时每手访问数
    .tooltip = 与您对局时，引擎落子前搜索的访问数
# @source f95f46456315
# @by machine
settings-analysis-candidate-min-opacity = 最淡的候选
    .tooltip = 无访问候选的不透明度；候选随访问数加深，到平均值时完全不透明
# @source eba64b5a3474
# @by machine
settings-analysis-territory-shown = 显示的归属下限
    .tooltip = 交叉点着色前所需的距中立的归属程度
# @source ef5a20819303
# @by machine
settings-analysis-territory-strength = 归属强度
    .tooltip = 完全归属交叉点的不透明度
# @source 62683d6bc9cb
# @by machine
settings-analysis-report-interval = 报告间隔
    .tooltip = 运行中的搜索发送中间结果的频率；越短棋盘更新越快，引擎开销越大
# @source 890dfa458066
# @by machine
settings-analysis-autoplay-interval = 自动播放间隔
    .tooltip = 自动播放在每手停留的时间
# @source de86e4df6a10
# @by machine
settings-analysis-stop-settled = 结果稳定时停止深入分析和均衡
    .tooltip = 当局面及每个显示候选的胜率和目差在下方区间内保持不变，或搜索达到下方限制时，结束连续分析
# @source 04ef9c3b49d9
# @by machine
settings-analysis-settle-winrate = 胜率稳定范围
    .tooltip = 结果视为稳定时，局面或候选的胜率可变动的最大百分点
# @source 680518c7f97b
# @by machine
settings-analysis-settle-score = 目差稳定范围
    .tooltip = 结果视为稳定时，局面或候选的目差可变动的最大目数
# @source 35a53c430a89
# @by machine
settings-analysis-settle-seconds = 至少稳定时长
    .tooltip = 结果需保持不变的时长；该区间还须覆盖下方的访问数
# @source aca8fa5fdf63
# @by machine
settings-analysis-settle-visits = 至少稳定访问数
    .tooltip = 该区间须覆盖的访问数；还须持续上方的时长
# @source 003277bcf80a
# @by machine
settings-analysis-settle-max-seconds = 超过此时长仍停止
    .tooltip = 搜索在未稳定时可运行的时长；0 表示不限
# @source eec187901c84
# @by machine
settings-analysis-settle-max-visits = 达到此访问数仍停止
    .tooltip = 搜索在未稳定时可达到的访问数；0 表示不限
# @source 3f115574bf0f
# @by machine
settings-findings-heading = 发现
# @source 26a3331be4f5
# @by machine
settings-findings-description = 发现列表和发现键要查找的内容。
# @source 082f94dc12c3
# @by machine
settings-findings-wanted = 期望的发现数
    .tooltip = 目标发现数：Tavro.AI 会纳入越来越小的损失，直到达到此数
# @source 59881e2aa1c0
# @by machine
settings-findings-floor = 考虑的最低等级
    .tooltip = 绝不纳入比此等级更轻的着法
# @source e0b2a2f5cc60
# @by machine
settings-findings-margin = 唯一着法的领先
    .tooltip = 最佳着法须领先次佳着法多少目才算唯一着法
# @source c7f25f163173
# @by machine
settings-findings-prior-rank = 意外着法的排名
    .tooltip = 引擎第一直觉排名在此或更低的最佳着法会被标为亮点
# @source 71dde47f9d31
# @by machine
settings-analysis-saving-heading = 保存
# @source c837bae88658
# @by machine
settings-analysis-save-maps = 将归属图和策略图写入 SGF
    .tooltip = 文件会大得多；其他工具会忽略它们
# @source bb3f20960c32
# @by machine
settings-unit-pts = { " 目" }
# @source 76f5d8df307d
# @by machine
settings-unit-seconds = { " 秒" }
# @source 91b2f30a56d5
# @by machine
settings-unit-ms = { " 毫秒" }
# @source 16f7ce531542
# @by machine
settings-unit-percent = %
# @source 936a2ed18a1d
# @by machine
settings-unit-visits = { " 次访问" }
# @source 95522402dc3e
# @by machine
settings-restore-defaults = 恢复默认值
    .tooltip = 将此标签页上的每项设置恢复为默认值。其他标签页保持不变。
# @source c338f8ad7aa1
# @by machine
settings-restored-defaults =
    { $tab ->
        [analysis] 分析设置已恢复为默认值
        [theme] 主题设置已恢复为默认值
       *[display] 显示设置已恢复为默认值
    }

## Theme tab rows

# @source 7d1901652dca
# @by machine
settings-interface-label = 界面
# @source 0628d79d70da
# @by machine
settings-theme-board = 棋盘
# @source 8ed84b97f081
# @by machine
settings-theme-stones = 棋子
# @source eaa656b2e90c
# @by machine
settings-theme-last-move = 最后一手
# @source 68bf323ae023
# @by machine
settings-theme-tree-lines = 着法树线条
# @source 48643738c995
# @by machine
settings-theme-stone-flat = 扁平
# @source 8345bcd2b2c1
# @by machine
settings-theme-stone-worn = 旧子
# @source 5074a8717b51
# @by machine
settings-theme-stone-glossy = 光亮
# @source b732eacce824
# @by machine
settings-theme-stone-night = 夜间
# @source 29cb6eb86421
# @by machine
settings-theme-last-move-ring = 圆环
# @source d71dd619f23a
# @by machine
settings-theme-last-move-corner-flag = 角标
# @source 988464ac27ed
# @by machine
settings-theme-last-move-number = 手数
# @source b68e3e4cc1e7
# @by machine
settings-theme-last-move-none = 无
# @source abbb7c8da247
# @by machine
settings-theme-tree-line-curved = 曲线
# @source aab8bee808e4
# @by machine
settings-theme-tree-line-manhattan = 直角
# @source f47c12ee8ea2
# @by machine
settings-theme-tree-line-straight = 直线
# @source 382ff2281cb6
# @by machine
settings-theme-tree-line-angled = 斜线
# @source 2ec0d9695229
# @by machine
settings-theme-animations = 动画
    .tooltip = 图表的“分析中”色带随时间流动；关闭则静止
# @source 57d938263ea2
# @by machine
settings-theme-result-halos = 结果光晕
    .tooltip = 搜索刚为其花费访问的候选，在结果到达时以进度条颜色环绕

## Shortcuts tab

# @source 35c37d61644d
# @by machine
settings-keys-preset-label = 预设
# @source b4d5cd27561b
# @by machine
settings-keys-reset-all = 全部重置
    .tooltip = 放弃所有更改，使用原始预设
# @source b1fa91a8139c
# @by machine
settings-keys-search-hint = 输入以搜索快捷键
# @source c49512bb9848
# @by machine
settings-keys-search-tooltip = 命令名称、菜单或按键中的词；引号中的按键（"Ctrl+S"）精确匹配；输入 @source:user 仅列出您更改过的快捷键
# @source 0591d2782dfc
# @by machine
settings-keys-hint = 双击一行以录制其按键；右键单击查看更多。
# @source 44d8b32ef5ec
# @by machine
settings-keys-no-match = 没有匹配的快捷键
# @source 75b9798bf1bd
# @by machine
settings-keys-column-command = 命令
# @source 71a6df358b60
# @by machine
settings-keys-column-keybinding = 快捷键
# @source 2cbb4f6b03f8
# @by machine
settings-keys-column-menu = 菜单
# @source bb4cc6e8fc1c
# @by machine
settings-keys-column-source = 来源
# @source 15c0484d3eaf
# @by machine
settings-keys-source-preset = 预设
# @source 6516b24fb189
# @by machine
settings-keys-source-user = 用户
# @source 665c60e0311a
# @by machine
settings-keys-record-instructions = 按下所需的组合键，然后按 Enter。
# @source 7cb2dedda7b1
# @by machine
settings-keys-waiting = 正在等待按键…
# @source 1fae3e5a8cb0
# @by machine
settings-keys-conflict = 已绑定到 { $names }；接受将从其处取走按键。
# @source 1a8eceef1de9
# @by machine
settings-keys-record-hint = Enter 接受 · Esc 取消
# @source 1448cfae7ba9
# @by machine
settings-keys-accept = 接受
# @source 8b02904efe27
# @by machine
settings-keys-cancel = 取消

## Theme tab: accent, backgrounds, progress bar and Candidate Text

# @source 98d5a26a9b33
# @by machine
settings-interface-accent = 强调色
# @source a621a74c74bb
# @by machine
settings-interface-accent-custom = 自定义
# @source 25323b9af588
# @by machine
settings-interface-background = 背景
# @source 89e5eb2f5599
# @by machine
settings-interface-panels = 面板
# @source 21f237630564
# @by machine
settings-interface-panel-opacity = 面板不透明度
    .tooltip = 每个面板遮住背景的程度
# @source cf47fc65510f
# @by machine
settings-background-preset-theme-shade = 主题色
# @source 7eeb2c1e2194
# @by machine
settings-background-preset-black = 黑色
# @source 022f20081ca2
# @by machine
settings-background-preset-charcoal = 炭灰
# @source 468fa0afc0c9
# @by machine
settings-background-preset-slate = 石板灰
# @source b5a193692153
# @by machine
settings-background-preset-light-gray = 浅灰
# @source b64d58ee9f6b
# @by machine
settings-background-preset-white = 白色
# @source dee3f294e22f
# @by machine
settings-background-custom-color = 自定义颜色
# @source a1fbe81d29ef
# @by machine
settings-choose-file = 选择文件…
# @source a17587af15b1
# @by machine
settings-tile = 平铺
# @source 88c404facac4
# @by machine
settings-background-pick-image = 选择背景图片
# @source 5b5133b37643
# @by machine
settings-background-pick-board-image = 选择棋盘图片
# @source 9548c9c53c2b
# @by machine
settings-image-filter = 图片
# @source 63c8ed72d6c3
# @by machine
settings-image-not-utf8 = 无法在设置中保存此图片的路径：其名称不是有效的 UTF-8。请重命名文件或其文件夹后再选择。
# @source 0734bde8b6a1
# @by machine
settings-theme-progress-bar = 进度条
# @source f20697beeef4
# @by machine
settings-board-slot-line-1 = 第 1 行
# @source ad43a37aae4a
# @by machine
settings-board-slot-line-2 = 第 2 行
# @source 3d13f9e00c00
# @by machine
settings-board-slot-line-3 = 第 3 行
# @source 2f5ee52a7405
# @by machine
settings-board-slot-top-left = 左上
# @source 28c038b3606d
# @by machine
settings-board-slot-top-right = 右上
# @source b6e9c1c71e47
# @by machine
settings-board-slot-bottom-left = 左下
# @source 45ab1aa28d78
# @by machine
settings-board-slot-bottom-right = 右下
# @source 9f0e69a2d457
# @by machine
settings-board-field-none = 无
# @source 01190c02cfe6
# @by machine
settings-board-field-score-delta = 目差
# @source c6370ca915d6
# @by machine
settings-board-field-winrate-delta = 胜率差
# @source a78ab9dea6c2
# @by machine
settings-board-field-score = 目数
# @source 030bca39fa76
# @by machine
settings-board-field-winrate = 胜率
# @source 67694b4efd6f
# @by machine
settings-board-field-visits = 访问数
# @source f4f0479a285a
# @by machine
settings-board-field-visit-share = 访问 %
# @source 7c8eca23ebb9
# @by machine
settings-board-field-behind-best = 与最佳的目差
# @source bc4557d43857
# @by machine
settings-board-field-prior = 策略先验
# @source 18b4eebf0ebb
# @by machine
settings-board-field-rank = 引擎排名（R1, R2, …）
# @source 9497526c3e6b
# @by machine
settings-board-field-order = 引擎排名（0, 1, …）

## Shortcuts tab: the row menu

# @source 30ab028b7254
# @by machine
settings-keys-change = 更改快捷键…
# @source 699248ff0c04
# @by machine
settings-keys-add = 添加快捷键…
# @source 8b907dae347c
# @by machine
settings-keys-remove = 移除快捷键
# @source b7ff1805de3b
# @by machine
settings-keys-reset = 重置快捷键
# @source e7cde1dfb42d
# @by machine
settings-keys-copy-id = 复制命令 ID
# @source fd3f9bab4f86
# @by machine
settings-keys-show-same = 显示相同快捷键
# @source 68e3f7b83c69
# @by machine
settings-keys-escape = Esc 每次只做一件事，最近的先做：关闭打开的菜单或以“取消”回答问题、离开文本框、放弃棋盘上的拖动、关闭最上层的窗口、取消拆分、关闭窗口角落中最新的错误、放下“落子”以外的工具，或退出专注模式。只有这些都没有时，才会执行 { $command }。
