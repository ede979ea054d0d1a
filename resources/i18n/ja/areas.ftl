### Scenes: main, layouts
### The names of the areas of the main window and of pop-out windows: panel titles and accessible names.


## Panel titles

# @source ffc4b8eebea2
# @by machine
areas-board = 碁盤
# @source 23dfa33ca488
# @by machine
areas-moves = 着手
# @source 7ce81e344b26
# @by machine
areas-candidates = 候補手
# @source c2d28b514023
# @by machine
areas-comment = コメント
# @source 866232573cea
# @by machine
areas-tree = ツリー
# @source 8a1145601170
# @by machine
areas-chart = グラフ
# @source 1d59a6e14f58
# @by machine
areas-graph-force = 先読みノード
# @source d85628f2fe15
# @by machine
areas-graph-layered = 先読みグラフ
# @source 24eeea36862c
# @by machine
areas-graph-radial = 先読みリング
# @source e347634d18b0
# @by machine
areas-graph-board = 先読み碁盤
# @source f30d87cecb53
# @by machine
areas-tools = ツール
# @source 246fb799a1e5
# @by machine
areas-summary = 概要
# @source 4ff3d73aebaa
# @by machine
areas-properties = SGF プロパティ
# @source 27edf58eb261
# @by machine
areas-game-info = 対局情報
# @source 9d19b2a2311f
# @by machine
areas-engine-stats = エンジン統計
# @source ace04fcd5a96
# @by machine
areas-move-controls = 着手操作
# @source 692250722220
# @by machine
areas-players = 対局者
# @source f556485ea97c
# @by machine
areas-blank = 空白

## Accessible names

# @source da14da433ad2
# @by machine
areas-area-label =
    { $editor ->
        [board] 碁盤エリア
        [moves] 着手エリア
        [candidates] 候補手エリア
        [comment] コメントエリア
        [tree] ツリーエリア
        [chart] グラフエリア
        [graph_force] 先読みノードエリア
        [graph_layered] 先読みグラフエリア
        [graph_radial] 先読みリングエリア
        [graph_board] 先読み碁盤エリア
        [coach] コーチエリア
        [tools] ツールエリア
        [summary] 概要エリア
        [properties] SGF プロパティエリア
        [game_info] 対局情報エリア
        [engine_stats] エンジン統計エリア
        [move_controls] 着手操作エリア
        [players] 対局者エリア
       *[other] 空白エリア
    }
# @source 1b6f4a92b25a
# @by machine
areas-window-close = ウィンドウを閉じる
# @source ffa9f6000c98
# @by machine
areas-panel-resize = パネルのサイズを変更
# @source 1fbde34fb5bb
# @by machine
areas-window-resize-top = ウィンドウの上端でサイズを変更
# @source 0707e9cd96d6
# @by machine
areas-window-resize-left = ウィンドウの左端でサイズを変更
# @source 3fbec92f4c2d
# @by machine
areas-window-resize-right = ウィンドウの右端でサイズを変更
# @source f241762ecd4d
# @by machine
areas-window-resize-bottom = ウィンドウの下端でサイズを変更
# @source 6c92ca14fbd4
# @by machine
areas-window-resize-top-left = ウィンドウの左上隅でサイズを変更
# @source d352ee6dd65e
# @by machine
areas-window-resize-top-right = ウィンドウの右上隅でサイズを変更
# @source e3fb06273bc9
# @by machine
areas-window-resize-bottom-left = ウィンドウの左下隅でサイズを変更
# @source c0134bf5197e
# @by machine
areas-window-resize-bottom-right = ウィンドウの右下隅でサイズを変更
# @source a26aaae9c1de
# @by machine
areas-restore = すべてのエリアを表示
# @source 4f8e99398690
# @by machine
areas-restore-tip = ウィンドウのすべてのエリアを戻します
# @source 1607052ded22
# @by machine
areas-restore-tip-key = ウィンドウのすべてのエリアを戻します（{ $key }）
# @source 0df3c873d93d
# @by machine
areas-menu-help = このパネルのヘルプ
    .tooltip = この種類のパネルのヘルプページを開きます
# @source e8702bbf0986
# @by machine
areas-background-failed =
    背景画像 { $path } を表示できません: { $reason ->
        [not-a-file] 通常のファイルではありません
        [too-large] ファイルが 64 MB を超えています
        [undecodable] PNG または JPEG 画像ではないか、壊れています
        [too-big] 画像が大きすぎて表示できません
       *[unreadable] ファイルを読み込めません
    }
# @source 5597d7f994ca
# @by machine
areas-focus-hint = フォーカスモード — { $key } または Esc で終了
# @source a74e4567b819
# @by machine
areas-focus-hint-esc = フォーカスモード — Esc で終了
