### Scenes: main, menus-file
### The menu bar: menu titles, every command's name and description, and the Keyboard Shortcuts window.


## The application menu

# @source deecf6a0410b
# @by machine
menu-app-window = 窗口
# @source 555cb2010982
# @by machine
menu-app-about = 关于 Tavro.AI
# @source 8d4f9b17566f
# @by machine
menu-app-quit = 退出 Tavro.AI
# @source 4a4bd4bc5730
# @by machine
menu-bar-name = 菜单栏

## Menu titles

# @source b2af65d2a9d5
# @by machine
menu-title-file = 文件
    .access-key = F
# @source 058914b17b1e
# @by machine
menu-title-edit = 编辑
    .access-key = E
# @source f574c8df460e
# @by machine
menu-title-view = 视图
    .access-key = V
# @source 768dcee85ce9
# @by machine
menu-title-layout = 布局
    .access-key = L
# @source 8712855983b3
# @by machine
menu-title-game = 对局
    .access-key = M
# @source 303d37769248
# @by machine
menu-title-go = 导航
    .access-key = N
# @source 7a2eefd5f551
# @by machine
menu-title-analysis = 分析
    .access-key = A
# @source 21e2485bb49f
# @by machine
menu-title-mode = 模式
    .access-key = O
# @source 54b7bc5ab3d8
# @by machine
menu-title-help = 帮助
    .access-key = H

## Submenus and groups

# @source c5a274a38043
# @by machine
menu-open-recent-title = 最近打开
# @source 9299baf18a8e
# @by machine
menu-open-recent-clear = 清除菜单
# @source 77262821d049
# @by machine
menu-restore-layout-title = 恢复布局
# @source cd090f0952d3
# @by machine
menu-standard-layout-title = 标准布局
# @source c0aa502e1e78
# @by machine
menu-panels-title = 面板
# @source 51a57799bdc9
# @by machine
menu-group-area = 区域
# @source 403c2e1ce0c5
# @by machine
menu-group-tools = 工具
# @source 618e41bef146
# @by machine
menu-findings-title = 发现
# @source 2ab4c8455d26
# @by machine
menu-findings-player-heading = 棋手
# @source de2f8d6001c0
# @by machine
menu-findings-player-either = 双方
# @source 2ef18c4cadf7
# @by machine
menu-findings-player-black = 黑方
# @source 364700b7fe54
# @by machine
menu-findings-player-white = 白方
# @source 7fdbfc435ade
# @by machine
menu-findings-kind-heading = 种类
# @source 3fb41083f959
# @by machine
menu-findings-kind-mistakes = 亏损
# @source fefb1b24feb1
# @by machine
menu-findings-kind-highlights = 妙手
# @source 7672cdf15532
# @by machine
menu-findings-kind-all = 全部
# @source a390bb80e84f
# @by machine
menu-findings-class-heading = 类别
# @source 115d0542dc53
# @by machine
menu-bar-back-to-analysis = 返回分析

## The Keyboard Shortcuts window

# @source b663d46268ae
# @by machine
menu-shortcuts-title = 键盘快捷键
# @source 6bc40ca749af
# @by machine
menu-shortcuts-subtitle = 所有生效的快捷键，按菜单列出。
# @source d08eff31f407
# @by machine
menu-shortcuts-customize = 自定义…
# @source b8f46ae816a8
# @by machine
menu-shortcuts-customize-hint = 在 设置 › 快捷键 中更改这些快捷键
# @source ac5d05e7759b
# @by machine
menu-shortcuts-escape = Esc 先关闭最近的菜单、对话框、文本框或窗口，然后执行 { $command }。

## Commands: File menu

# @source 643e2534679c
# @by machine
menu-new-game = 新建…
    .description = 在空棋盘上开始新对局
# @source 4e12c25ebe41
# @by machine
menu-open = 打开…
    .description = 打开 SGF 文件
# @source 99308ab0ef4c
# @by machine
menu-open-from-server = 从服务器打开…
    .description = 在服务器上浏览棋手的对局并载入一局
# @source c1e8b78207cc
# @by machine
menu-open-from-url = 从网址打开…
    .description = 从链接下载棋谱并载入
# @source 6324b4c41d4b
# @by machine
menu-save = 保存
    .description = 把对局连同分析保存到它的文件
# @source c40bbf899ac3
# @by machine
menu-save-as = 另存为…
    .description = 把对局保存到新文件
# @source 1fe52edd6479
# @by machine
menu-save-without-analysis = 不含分析保存…
    .description = 保存一份不含任何分析的对局副本，无论是本程序的还是其他程序的
# @source aa3fde0f864c
# @by machine
menu-copy-sgf = 复制 SGF
    .description = 把对局以 SGF 复制到剪贴板
# @source c2e10ee6663c
# @by machine
menu-paste-sgf = 粘贴 SGF
    .description = 用剪贴板中的 SGF 替换对局
# @source 9af3c8528a82
# @by machine
menu-close-window = 关闭窗口
    .description = 关闭最前面的窗口，例如弹出窗口或设置；主窗口保持打开
# @source dfd654b69289
# @by machine
menu-quit = 退出
    .description = 关闭 Tavro.AI，如有未保存的更改会先询问

## Commands: Edit menu

# @source 8834d76e3934
# @by machine
menu-undo = 撤销
    .description = 撤销对对局或布局的最后一次更改
# @source a16e29fe7dc7
# @by machine
menu-redo = 重做
    .description = 重做最后撤销的更改
# @source 1111d6250dc5
# @by machine
menu-cut-subtree = 剪切分支
    .description = 把这一手及其后的所有着手以 SGF 复制到剪贴板，然后删除
# @source b71387cc19f4
# @by machine
menu-copy-subtree = 复制分支
    .description = 把这一手及其后的所有着手以 SGF 复制到剪贴板
# @source 67cd2dee8b8b
# @by machine
menu-paste-subtree = 粘贴分支
    .description = 把剪贴板中的 SGF 作为这一手的变化图添加
# @source d0891a784123
# @by machine
menu-delete-node = 删除分支
    .description = 删除这一手及其后的所有着手
# @source 0c9d7c99dd96
# @by machine
menu-prune-siblings = 删除其他变化图
    .description = 删除这一手的其他所有变化图，只保留这个
# @source 675d36f91713
# @by machine
menu-promote-to-main = 设为主线
    .description = 把这个变化图设为对局的主线
# @source 454ac708dfed
# @by machine
menu-clear-marks = 清除标记
    .description = 去掉这个局面上的所有标记和标签
# @source 2632f11b9dea
# @by machine
menu-clear-drawings = 清除绘图
    .description = 去掉这个局面上的所有绘图
# @source 0e117498c542
# @by machine
menu-search = 查找…
    .description = 在对局中查找名字、评论、坐标或手数
# @source d2e13ba06f10
# @by machine
menu-search-next = 查找下一个
    .description = 转到下一个匹配
# @source 5c151e1e57df
# @by machine
menu-search-prev = 查找上一个
    .description = 转到上一个匹配
# @source 6d96ab625a91
# @by machine
menu-show-settings = 设置…
    .description = 分析、搜索上限、显示和快捷键

## Commands: View menu

# @source d601bf29c7d1
# @by machine
menu-zoom-in = 放大
    .description = 把整个界面放大一级
# @source 8386f891126b
# @by machine
menu-zoom-out = 缩小
    .description = 把整个界面缩小一级
# @source dc54fef0b107
# @by machine
menu-actual-size = 实际大小
    .description = 以 100% 绘制界面
# @source 6a1112801eae
# @by machine
menu-focus-mode = 专注模式
    .description = 最大化这个区域并隐藏菜单栏
# @source 28eece3579bc
# @by machine
menu-full-screen = 全屏
    .description = 让指针下的窗口占满屏幕，或恢复原状

## Commands: Layout menu

# @source ddd1c4a1444e
# @by machine
menu-add-left-column = 添加左列
    .description = 在左侧添加一个窗口宽度四分之一的空列
# @source 7496a91871f9
# @by machine
menu-add-right-column = 添加右列
    .description = 在右侧添加一个窗口宽度四分之一的空列
# @source 41a51c10e136
# @by machine
menu-add-bottom-row = 添加底行
    .description = 在底部添加一个窗口高度四分之一的空行
# @source 7835c9292bea
# @by machine
menu-add-top-row = 添加顶行
    .description = 在顶部添加一个窗口高度四分之一的空行
# @source 465986648ab6
# @by machine
menu-reset-layout = 重置布局
    .description = 按设置中所选的使用经验重新摆放各区域
# @source a870e38c51c1
# @by machine
menu-save-layout = 保存布局…
    .description = 以一个名字保存当前布局，以后可从这个菜单恢复
# @source 631259fdfd8a
# @by machine
menu-layout-simple = 简单
    .description = 显示棋盘、胜率图、棋谱树、摘要和你的评论，并把它设为重置布局所恢复的布局
# @source 308f93e76f78
# @by machine
menu-layout-advanced = 高级
    .description = 显示所有复盘面板，并把它设为重置布局所恢复的布局
# @source 2ea9be26834b
# @by machine
menu-layout-developer = 开发者
    .description = 在棋盘旁显示引擎自己的数据，并把它设为重置布局所恢复的布局
# @source bdfbf365664d
# @by machine
menu-import-layout = 导入布局…
    .description = 读取布局文件，加入已保存的布局并使用
# @source 0f6dc095589e
# @by machine
menu-export-layout = 导出布局…
    .description = 把当前布局写入文件

## Commands: Game menu

# @source 99f25e172831
# @by machine
menu-pass = 停一手
    .description = 让轮到的一方停一手
# @source d609b53b5f6e
# @by machine
menu-auto-mark-dead = 推测死子
    .description = 按引擎的归属判断标出死子，替换这个局面上的标记
# @source 9f181154772d
# @by machine
menu-clear-dead = 清除死子
    .description = 去掉这个局面上所有死子标记
# @source cc429616ee98
# @by machine
menu-set-result = 由数子设定结果
    .description = 把去掉死子后的手工数子结果写入对局结果
# @source f8e7e6a82cd3
# @by machine
menu-show-game-info = 对局信息…
    .description = 棋手、段位、结果、日期、贴目和规则

## Commands: Navigate menu

# @source 07049bfa0895
# @by machine
menu-step-forward = 下一手
    .description = 沿当前分支前进一手
# @source 3ce04f999196
# @by machine
menu-step-back = 上一手
    .description = 后退一手
# @source dd5e028cd8b1
# @by machine
menu-step-forward-10 = 前进 10 手
    .description = 前进十手
# @source e216afe9e6ad
# @by machine
menu-step-back-10 = 后退 10 手
    .description = 后退十手
# @source c9ca37861b48
# @by machine
menu-go-start = 回到开局
    .description = 跳到空棋盘
# @source ced8d3d67940
# @by machine
menu-go-end = 跳到终局
    .description = 跳到当前分支的最后一手
# @source ef090fa08cc0
# @by machine
menu-tree-up = 上一分支
    .description = 在这一手之前最近的分叉处转到上一个变化图
# @source c8c3cfcf3110
# @by machine
menu-tree-down = 下一分支
    .description = 在这一手之前最近的分叉处转到下一个变化图
# @source a69ff7537790
# @by machine
menu-next-sibling = 下一个变化图
    .description = 切换到这一手的下一个变化图
# @source 7f585179e10d
# @by machine
menu-prev-sibling = 上一个变化图
    .description = 切换到这一手的上一个变化图
# @source fbea7db2230d
# @by machine
menu-next-fork = 下一分叉
    .description = 跳到这条线下一次分叉的地方
# @source 9d3973eba096
# @by machine
menu-prev-fork = 上一分叉
    .description = 跳回这条线上一次分叉的地方
# @source e4344f3eca4a
# @by machine
menu-next-comment = 下一条评论
    .description = 跳到下一步有评论的着手
# @source 9ffc070f06d3
# @by machine
menu-prev-comment = 上一条评论
    .description = 跳到上一步有评论的着手
# @source a2062f9725f3
# @by machine
menu-toggle-autoplay = 自动播放
    .description = 自动前进，直到分支结束或你按下任意键
# @source f7c9f24c2b20
# @by machine
menu-return-to-main-line = 返回主线
    .description = 从这个变化图跳回同一手数的实战对局
# @source 0eac29408164
# @by machine
menu-next-mistake = 下一个发现
    .description = 跳到发现筛选保留的下一个发现之前的局面
# @source a95a9bba2381
# @by machine
menu-prev-mistake = 上一个发现
    .description = 跳到发现筛选保留的上一个发现之前的局面

## Commands: Analysis menu

# @source 93f20594f1f3
# @by machine
menu-deeper = 深入分析
    .description = 持续分析棋盘上的局面，直到停止
# @source 54e63dbd620a
# @by machine
menu-alternatives = 寻找其他着法
    .description = 不断寻找引擎在此还没有探索的着手，每一轮更深，直到停止
# @source 7fbfe288c9a8
# @by machine
menu-equalize = 平均访问数
    .description = 从分析最少的着手开始，平衡这个棋盘上合法着手的分析，直到停止
# @source 0c05041c5cf9
# @by machine
menu-stop-all = 停止
    .description = 停止所有进行中的分析
# @source 9891ff00f3bf
# @by machine
menu-sweep = 分析全局
    .description = 分析对局中的所有着手
# @source 87f2786d2156
# @by machine
menu-verify-findings = 验证发现
    .description = 以完整的最大访问数重新分析每个发现及其前一手
# @source d10133fa943e
# @by machine
menu-region = 区域分析
    .description = 把分析限制在棋盘的部分：拖出一个矩形，按住 Shift 或 Ctrl 再添加一个，在矩形内拖动可移动，双击清除。任何工具下都可以用 Alt 拖动或 Ctrl 拖动。棋子不会被改动；移动工具可以旋转、翻转、清空和复制区域内的棋子
# @source c3780def8b9c
# @by machine
menu-exclude-region = 排除区域
    .description = 把棋盘的部分排除在分析之外：拖出一个矩形，把它从整个棋盘中去掉，同时移除已有区域；移动工具的按键会保留排除区域和其中的棋子；双击清除排除区域
# @source 00d73a0b5fe6
# @by machine
menu-clear-regions = 清除区域
    .description = 移除所有区域和排除区域，重新分析整个棋盘
# @source 5e32f86bb04d
# @by machine
menu-show-reanalyze = 重新分析对局…
    .description = 让引擎再分析一遍对局
# @source 02dc214d6b88
# @by machine
menu-recompute-analysis = 丢弃分析并重新开始…
    .description = 丢掉这局的全部分析（包括文件中的），用当前模型重新分析
# @source 7eb9e3adc1e5
# @by machine
menu-show-engine-setup = 引擎与模型…
    .description = 正在使用的引擎和模型、KataGo 的日志及其配置

## Commands: Mode menu

# @source fe40f95b78b7
# @by machine
menu-mode-analysis = 分析
    .description = 显示引擎的着手和评分来复盘对局
# @source 2ad3fcb2fb6a
# @by machine
menu-toggle-guess-mode = 猜棋
    .description = 隐藏引擎的着手，等你选定一手后再看它的评分
# @source 5d428a76de21
# @by machine
menu-play-as-white = 执白对弈
    .description = 执白与引擎对弈，隐藏其着手和评分
# @source 27013a60bd52
# @by machine
menu-play-as-black = 执黑对弈
    .description = 执黑与引擎对弈，隐藏其着手和评分

## Commands: Help menu

# @source 0a582d4ec48f
# @by machine
menu-show-help = Tavro.AI 帮助
    .description = Tavro.AI 每个部分的用法，带搜索和实时示例
# @source c9af4ec7fd08
# @by machine
menu-show-shortcuts = 键盘快捷键
    .description = 所有快捷键，按菜单分组
# @source 003eec6ed5e9
# @by machine
menu-show-translate = 帮助翻译…
    .description = 翻译界面文字，每处修改立即可见
# @source 871761dc6f58
# @by machine
menu-show-logs = 日志
    .description = 应用程序在本次会话中记录的内容
# @source 56554d34f138
# @by machine
menu-show-credits = 致谢
    .description = Tavro.AI 的版本、所运行的引擎、所借鉴的程序以及所用的库
# @source 018e5cda8823
# @by machine
menu-report-bug = 报告问题…
    .description = 告诉开发者哪里出了问题，可选择附上对局
# @source ea001f69bde0
# @by machine
menu-make-suggestion = 提出建议…
    .description = 向开发者发送想法或功能请求
# @source 77369806cd0b
# @by machine
menu-check-for-updates = 检查更新…
    .description = 立即查看是否有更新的 Tavro.AI、引擎或模型
# @source 7968549a2073
# @by machine
menu-show-about = 关于 Tavro.AI
    .description = 正在运行的 Tavro.AI 版本及其致谢

## Commands: Board layers

# @source 45dd8029a910
# @by machine
menu-toggle-candidates = 候选着
    .description = 显示引擎的候选着
# @source 45da85e74107
# @by machine
menu-toggle-ownership = 归属
    .description = 按引擎判断每个点将归谁来着色
# @source 4c929a852166
# @by machine
menu-toggle-policy = 策略
    .description = 显示模型的直觉首先看向哪里
# @source 820b38e9008d
# @by machine
menu-toggle-eval-dots = 亏损圆点
    .description = 用按亏损程度着色的圆点标出每一手
# @source 2465fefa27a3
# @by machine
menu-toggle-death-marks = 引擎判断的死子
    .description = 划掉引擎认为已死的棋子
# @source 6c4a2dede970
# @by machine
menu-toggle-coordinates = 坐标
    .description = 在棋盘边缘标注坐标
# @source c5ee36c29ff9
# @by machine
menu-toggle-move-numbers = 手数
    .description = 给棋盘上的棋子编号：依次切换无、最近几手或全部
# @source e845bcdbb001
# @by machine
menu-toggle-variation-letters = 变化图字母
    .description = 在棋盘上用字母标出从这一手分出的变化图；点击一个即可跟随

## Commands: Board orientation

# @source c395a2794ed0
# @by machine
menu-rotate-view = 旋转视图
    .description = 在屏幕上把这个棋盘顺时针转四分之一圈；对局不变
# @source ee485b776470
# @by machine
menu-flip-view = 翻转视图
    .description = 在屏幕上把这个棋盘左右镜像；对局不变
# @source cd67e5bdc612
# @by machine
menu-reset-view = 重置视图
    .description = 把这个棋盘重新按正向绘制

## Commands: Area commands

# @source f3756363373e
# @by machine
menu-move-split-area = 移动/拆分区域
    .description = 拆分这个区域、移动它的面板，或在共享边界附近合并
# @source 5a270cfc50a3
# @by machine
menu-split-area-horizontal = 上下拆分
    .description = 把这个区域拆分为上下两部分
# @source c96665f99472
# @by machine
menu-split-area-vertical = 左右拆分
    .description = 把这个区域拆分为左右并排
# @source 8f9c123c17b9
# @by machine
menu-maximize-area = 最大化区域
    .description = 让这个区域占满整个窗口，或恢复原状
# @source e14ff6fa394c
# @by machine
menu-duplicate-area = 在新窗口中复制区域
    .description = 在单独的窗口中打开这个区域的编辑器
# @source a3a8d2ee7768
# @by machine
menu-toggle-fixed-size = 固定大小
    .description = 窗口或周围区域变化时保持这个区域的大小
# @source f0737eafffce
# @by machine
menu-close-area = 关闭区域
    .description = 关闭这个区域；由相邻区域占据空间

## Commands: Editing tools

# @source a103ffa6c52f
# @by machine
menu-tool-play = 落子工具
    .description = 点击为轮到的一方落子
# @source 409fba7a07f6
# @by machine
menu-tool-move = 移动工具
    .description = 把一颗棋子或区域内的棋子拖到别处
# @source b7589aa93ec2
# @by machine
menu-tool-setup-black = 摆黑子
    .description = 点击或拖动摆放黑子
# @source f54f17c76f0a
# @by machine
menu-tool-setup-white = 摆白子
    .description = 点击或拖动摆放白子
# @source 915c918e9149
# @by machine
menu-tool-erase = 橡皮擦
    .description = 点击或拖动拿掉棋子，作为摆子修改
# @source fb558bee677d
# @by machine
menu-tool-triangle = 三角
    .description = 点击或拖动用三角标记点
# @source a354d3b18d13
# @by machine
menu-tool-square = 方块
    .description = 点击或拖动用方块标记点
# @source eaf40ac5df7a
# @by machine
menu-tool-circle = 圆圈
    .description = 点击或拖动用圆圈标记点
# @source 4c68b8777b61
# @by machine
menu-tool-cross = 叉号
    .description = 点击或拖动用叉号标记点
# @source aba26844be4b
# @by machine
menu-tool-label = 标签
    .description = 点击放下下一个字母或数字
# @source 3ca9e58db15a
# @by machine
menu-tool-pen = 画笔
    .description = 拖动自由绘制
# @source a76957be315d
# @by machine
menu-tool-line = 直线
    .description = 在两点之间拖出一条直线
# @source 659ac87b172c
# @by machine
menu-tool-arrow = 箭头
    .description = 拖出一条在松开处带箭头的线
# @source d53780fda3cf
# @by machine
menu-tool-rect = 矩形
    .description = 拖出一个矩形框
# @source e83c7a7c5821
# @by machine
menu-tool-shade = 着色
    .description = 拖动给一块区域下的棋盘着色
# @source 73acbb9af6ce
# @by machine
menu-tool-text = 文字
    .description = 点击在棋盘上输入文字
# @source e2ef89f66dca
# @by machine
menu-tool-score = 数子工具
    .description = 点击一块棋把它标为死棋或重新标为活棋，并查看数子结果
