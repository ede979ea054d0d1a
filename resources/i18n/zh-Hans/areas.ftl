### Scenes: main, layouts
### The names of the areas of the main window and of pop-out windows: panel titles and accessible names.


## Panel titles

# @source ffc4b8eebea2
# @by machine
areas-board = 棋盘
# @source 23dfa33ca488
# @by machine
areas-moves = 着法
# @source 7ce81e344b26
# @by machine
areas-candidates = 候选着法
# @source c2d28b514023
# @by machine
areas-comment = 评论
# @source 866232573cea
# @by machine
areas-tree = 树
# @source 8a1145601170
# @by machine
areas-chart = 图表
# @source 1d59a6e14f58
# @by machine
areas-graph-force = 推演节点
# @source d85628f2fe15
# @by machine
areas-graph-layered = 推演图
# @source 24eeea36862c
# @by machine
areas-graph-radial = 推演环
# @source e347634d18b0
# @by machine
areas-graph-board = 推演棋盘
# @source f30d87cecb53
# @by machine
areas-tools = 工具
# @source 246fb799a1e5
# @by machine
areas-summary = 摘要
# @source 4ff3d73aebaa
# @by machine
areas-properties = SGF 属性
# @source 27edf58eb261
# @by machine
areas-game-info = 对局信息
# @source 9d19b2a2311f
# @by machine
areas-engine-stats = 引擎统计
# @source ace04fcd5a96
# @by machine
areas-move-controls = 着法控制
# @source 692250722220
# @by machine
areas-players = 对局者
# @source f556485ea97c
# @by machine
areas-blank = 空白

## Accessible names

# @source da14da433ad2
# @by machine
areas-area-label =
    { $editor ->
        [board] 棋盘区域
        [moves] 着法区域
        [candidates] 候选着法区域
        [comment] 评论区域
        [tree] 树区域
        [chart] 图表区域
        [graph_force] 推演节点区域
        [graph_layered] 推演图区域
        [graph_radial] 推演环区域
        [graph_board] 推演棋盘区域
        [coach] 教练区域
        [tools] 工具区域
        [summary] 摘要区域
        [properties] SGF 属性区域
        [game_info] 对局信息区域
        [engine_stats] 引擎统计区域
        [move_controls] 着法控制区域
        [players] 对局者区域
       *[other] 空白区域
    }
# @source 1b6f4a92b25a
# @by machine
areas-window-close = 关闭窗口
# @source ffa9f6000c98
# @by machine
areas-panel-resize = 调整面板大小
# @source 1fbde34fb5bb
# @by machine
areas-window-resize-top = 拖动窗口上边缘调整大小
# @source 0707e9cd96d6
# @by machine
areas-window-resize-left = 拖动窗口左边缘调整大小
# @source 3fbec92f4c2d
# @by machine
areas-window-resize-right = 拖动窗口右边缘调整大小
# @source f241762ecd4d
# @by machine
areas-window-resize-bottom = 拖动窗口下边缘调整大小
# @source 6c92ca14fbd4
# @by machine
areas-window-resize-top-left = 拖动窗口左上角调整大小
# @source d352ee6dd65e
# @by machine
areas-window-resize-top-right = 拖动窗口右上角调整大小
# @source e3fb06273bc9
# @by machine
areas-window-resize-bottom-left = 拖动窗口左下角调整大小
# @source c0134bf5197e
# @by machine
areas-window-resize-bottom-right = 拖动窗口右下角调整大小
# @source a26aaae9c1de
# @by machine
areas-restore = 显示所有区域
# @source 4f8e99398690
# @by machine
areas-restore-tip = 恢复窗口的所有区域
# @source 1607052ded22
# @by machine
areas-restore-tip-key = 恢复窗口的所有区域（{ $key }）
# @source 0df3c873d93d
# @by machine
areas-menu-help = 此面板的帮助
    .tooltip = 打开此类面板的帮助页面
# @source e8702bbf0986
# @by machine
areas-background-failed =
    无法显示背景图片 { $path }：{ $reason ->
        [not-a-file] 它不是普通文件
        [too-large] 文件大于 64 MB
        [undecodable] 它不是 PNG 或 JPEG 图片，或已损坏
        [too-big] 图片太大，无法显示
       *[unreadable] 无法读取文件
    }
# @source 5597d7f994ca
# @by machine
areas-focus-hint = 专注模式 — 按 { $key } 或 Esc 退出
# @source a74e4567b819
# @by machine
areas-focus-hint-esc = 专注模式 — 按 Esc 退出
