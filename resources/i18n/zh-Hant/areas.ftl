### Scenes: main, layouts
### The names of the areas of the main window and of pop-out windows: panel titles and accessible names.


## Panel titles

# @source ffc4b8eebea2
# @by machine
areas-board = 棋盤
# @source 23dfa33ca488
# @by machine
areas-moves = 著手
# @source 7ce81e344b26
# @by machine
areas-candidates = 候選著法
# @source c2d28b514023
# @by machine
areas-comment = 評論
# @source 866232573cea
# @by machine
areas-tree = 樹
# @source 8a1145601170
# @by machine
areas-chart = 圖表
# @source 1d59a6e14f58
# @by machine
areas-graph-force = 推演節點
# @source d85628f2fe15
# @by machine
areas-graph-layered = 推演圖
# @source 24eeea36862c
# @by machine
areas-graph-radial = 推演環
# @source e347634d18b0
# @by machine
areas-graph-board = 推演棋盤
# @source f30d87cecb53
# @by machine
areas-tools = 工具
# @source 246fb799a1e5
# @by machine
areas-summary = 摘要
# @source 4ff3d73aebaa
# @by machine
areas-properties = SGF 屬性
# @source 27edf58eb261
# @by machine
areas-game-info = 對局資訊
# @source 9d19b2a2311f
# @by machine
areas-engine-stats = 引擎統計
# @source ace04fcd5a96
# @by machine
areas-move-controls = 著手控制
# @source 692250722220
# @by machine
areas-players = 對局者
# @source f556485ea97c
# @by machine
areas-blank = 空白

## Accessible names

# @source da14da433ad2
# @by machine
areas-area-label =
    { $editor ->
        [board] 棋盤區域
        [moves] 著手區域
        [candidates] 候選著法區域
        [comment] 評論區域
        [tree] 樹區域
        [chart] 圖表區域
        [graph_force] 推演節點區域
        [graph_layered] 推演圖區域
        [graph_radial] 推演環區域
        [graph_board] 推演棋盤區域
        [coach] 教練區域
        [tools] 工具區域
        [summary] 摘要區域
        [properties] SGF 屬性區域
        [game_info] 對局資訊區域
        [engine_stats] 引擎統計區域
        [move_controls] 著手控制區域
        [players] 對局者區域
       *[other] 空白區域
    }
# @source 1b6f4a92b25a
# @by machine
areas-window-close = 關閉視窗
# @source ffa9f6000c98
# @by machine
areas-panel-resize = 調整面板大小
# @source 1fbde34fb5bb
# @by machine
areas-window-resize-top = 拖曳視窗上緣調整大小
# @source 0707e9cd96d6
# @by machine
areas-window-resize-left = 拖曳視窗左緣調整大小
# @source 3fbec92f4c2d
# @by machine
areas-window-resize-right = 拖曳視窗右緣調整大小
# @source f241762ecd4d
# @by machine
areas-window-resize-bottom = 拖曳視窗下緣調整大小
# @source 6c92ca14fbd4
# @by machine
areas-window-resize-top-left = 拖曳視窗左上角調整大小
# @source d352ee6dd65e
# @by machine
areas-window-resize-top-right = 拖曳視窗右上角調整大小
# @source e3fb06273bc9
# @by machine
areas-window-resize-bottom-left = 拖曳視窗左下角調整大小
# @source c0134bf5197e
# @by machine
areas-window-resize-bottom-right = 拖曳視窗右下角調整大小
# @source a26aaae9c1de
# @by machine
areas-restore = 顯示所有區域
# @source 4f8e99398690
# @by machine
areas-restore-tip = 恢復視窗的所有區域
# @source 1607052ded22
# @by machine
areas-restore-tip-key = 恢復視窗的所有區域（{ $key }）
# @source 0df3c873d93d
# @by machine
areas-menu-help = 此面板的說明
    .tooltip = 開啟此類面板的說明頁面
# @source e8702bbf0986
# @by machine
areas-background-failed =
    無法顯示背景圖片 { $path }：{ $reason ->
        [not-a-file] 它不是一般檔案
        [too-large] 檔案大於 64 MB
        [undecodable] 它不是 PNG 或 JPEG 圖片，或已損毀
        [too-big] 圖片太大，無法顯示
       *[unreadable] 無法讀取檔案
    }
# @source 5597d7f994ca
# @by machine
areas-focus-hint = 專注模式 — 按 { $key } 或 Esc 離開
# @source a74e4567b819
# @by machine
areas-focus-hint-esc = 專注模式 — 按 Esc 離開
