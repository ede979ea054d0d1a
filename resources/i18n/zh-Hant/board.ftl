### Scenes: main, engine-stats
### The board and its labels, the notices of the board commands, and the Engine Stats panel.


## Coordinates

# @source 9fb172c08e89
# @by machine
board-vertex-kanji = { $column }-{ $row }
# @source 1edf9231d7cb
# @by machine
board-notice-too-little-for-dead = 分析不足，無法標記死子
# @source 1514aad9fe5f
# @by machine
board-notice-branch-copied = 已複製分支
# @source d4eb4f500be1
# @by machine
board-notice-branch-paste-failed =
    無法貼上分支：{ $kind ->
        [unterminated] 值或變化沒有閉合（第 { $line } 行）
       *[no-games] 文字中沒有棋譜樹
    }
# @source fa52590c773f
# @by machine
board-stats-reports = 應答
# @source 0674ba1bdb35
# @by machine
board-stats-interval = 間隔
# @source 6575212839fa
# @by machine
board-stats-asked-for = 請求值
# @source 4e4c498cd59e
# @by machine
board-stats-reports-per-second = 應答/秒
# @source b41c4f80d86f
# @by machine
board-stats-total = 總計
# @source 713a36548f28
# @by machine
board-stats-partial = 中間結果
# @source 8f90034fe2d8
# @by machine
board-stats-throughput = 吞吐量
# @source e838537c3c9d
# @by machine
board-stats-visits-per-second = 訪問/秒
# @source 6d3f996d27d2
# @by machine
board-stats-visits = 訪問數
# @source 7f6b789f66c4
# @by machine
board-stats-traffic = 通訊量
# @source b8f8e5f4c600
# @by machine
board-stats-in-per-second = 接收/秒
# @source e7bca957fe3a
# @by machine
board-stats-out-per-second = 傳送/秒
# @source 083db0a8fd85
# @by machine
board-stats-read = 已接收
# @source 0cafac18dd85
# @by machine
board-stats-lines-read = 已接收行數
# @source d03c509d6c93
# @by machine
board-stats-written = 已傳送
# @source 4e13b542f332
# @by machine
board-stats-lines-written = 已傳送行數
# @source c9e72d52e12d
# @by machine
board-stats-unparsed = 無法解析的行
# @source ecaa15c76b78
# @by machine
board-stats-queue = 佇列
# @source 067a99387125
# @by machine
board-stats-in-flight = 處理中
# @source e21196360060
# @by machine
board-stats-queued = 等待中
# @source 6c503a6a498b
# @by machine
board-stats-positions = 局面
# @source 3186319d352a
# @by machine
board-stats-process = 程序
# @source 2ffb095589af
# @by machine
board-stats-state = 狀態
# @source b782965bb11d
# @by machine
board-stats-uptime = 執行時間
# @source 522c23306a40
# @by machine
board-stats-memory = 記憶體
# @source 626f2eae196a
# @by machine
board-stats-restarts = 重新啟動次數
# @source d327760ed510
# @by machine
board-stats-version = 版本
# @source d6ca92d0e749
# @by machine
board-stats-model = 模型
# @source b6d6ee2e077d
# @by machine
board-stats-ms = { $ms } 毫秒
# @source 4c3e1f54e688
# @by machine
board-stats-state-ready = 就緒

## Board menu

# @source dec8bfb6efe1
# @by machine
board-menu-orientation = 方向
# @source 608ea8054a4b
# @by machine
board-menu-panel = 面板
# @source ef214fece515
# @by machine
board-menu-area = 區域
# @source 7f52dfd41d8b
# @by machine
board-blank-hint = 按右鍵為此區域選擇面板
# @source fc62101b52c3
# @by machine
board-tooltip-shortcut = 快速鍵：{ $keys }
# @source 6b4e3048a597
# @by machine
board-pass-notice =
    { $player ->
        [white] 白方停一手
       *[black] 黑方停一手
    }
# @source caf5eb9ad28c
# @by machine
board-toast-more = 還有 { $count } 則
# @source eb28ad8e6a80
# @by machine
board-toast-more-tip = 開啟「說明 › 記錄」，其中列出所有警告和錯誤
# @source e01b2377d8e8
# @by machine
board-toast-dismiss = 關閉
# @source 4fc2923e22e2
# @by machine
board-toast-undo = 復原
# @source 134d989c383c
# @by machine
board-progress-idle = 分析閒置
# @source d1302b1d2efd
# @by machine
board-progress-continuous = 持續分析
# @source 7b5e5d9ea018
# @by machine
board-progress-tasks = 分析：已完成 { $done }/{ $total } 項工作
# @source 46da1bc3b518
# @by machine
board-progress-positions = 分析：已搜尋 { $total } 個局面中的 { $done } 個
# @source 38bfd1762626
# @by machine
board-activity-rainbow = 彩虹
# @source 20e730809e02
# @by machine
board-activity-blue-wave = 藍色波浪
# @source ead6cece2666
# @by machine
board-activity-solid-blue = 純藍
# @source 5ce870b0cfb9
# @by machine
board-activity-blue-pulse = 藍色脈動
# @source edc857a944ba
# @by machine
board-activity-solid-gray = 純灰
# @source 45aa3fbc1a27
# @by machine
board-activity-solid-green = 純綠
# @source 7618b71a3130
# @by machine
board-activity-gray-wave = 灰色波浪
# @source b30fdaa2e106
# @by machine
board-activity-gray-pulse = 灰色脈動
# @source d6117e5761f8
# @by machine
board-activity-green-wave = 綠色波浪
# @source 061c75f81fd4
# @by machine
board-activity-green-pulse = 綠色脈動
# @source 617a5f4c4c6b
# @by machine
board-empty-no-engine = 尚未設定引擎。
# @source 62c4ad662338
# @by machine
board-empty-stopped =
    { $has_key ->
        [yes]
            { $scope ->
                [game] 分析已停止。按 { $key } 分析整盤棋。
               *[position] 分析已停止。按 { $key } 分析此局面。
            }
       *[no] 分析已停止。
    }
# @source 8a0889970e78
# @by machine
board-empty-failed = 引擎已停止。
# @source 4b1652a46751
# @by machine
board-graph-note-waiting = 正在等待分析…

## The influence key and the Count tool's words about the point under the pointer

# @source aefac70f936d
# @by machine
board-influence-better = { $vertex } 較好
# @source 23e0a87915d6
# @by machine
board-score-hover-territory =
    { $owner ->
        [white] 白方的地
       *[black] 黑方的地
    }
# @source 631d588eb70d
# @by machine
board-score-hover-dead =
    { $owner ->
        [black] 死子，在黑方的地中
        [white] 死子，在白方的地中
       *[none] 死子，但不在任何一方的地中
    }{ $scoring ->
        [area] { "" }
       *[territory] { "（計為俘虜）" }
    }
# @source 02803a1fd52f
# @by machine
board-score-hover-neutral = 單官
# @source 36f0d576758f
# @by machine
board-score-hover-seki = 雙活：不屬於任何一方
# @source 78cc79442733
# @by machine
board-score-hover-click =
    { $kill ->
        [yes] 點擊將 { $stones } 顆棋子標為死子
       *[no] 點擊將 { $stones } 顆棋子恢復為活子
    }
# @source c7e1dc0e0bd9
# @by machine
board-score-hover-shift = Shift+點擊只改這一串（{ $chain }）

## The Move Controls row

# @source 34e95d198b56
# @by machine
board-controls-prev-finding = 上一個
# @source c0296b70be7e
# @by machine
board-controls-next-finding = 下一個
# @source 117da0049091
# @by machine
board-controls-divider = 著手控制分隔線
# @source 3239b7cbf1e3
# @by machine
board-controls-goto-move = 跳到棋局的這一手
# @source 61a7f70e7069
# @by machine
board-controls-finding-none = –/{ $total }
# @source 26f62972a15f
# @by machine
board-controls-finding-at = { $at }/{ $total }
# @source bd5913536e78
# @by machine
board-controls-finding-box = 拖曳或輸入數字以跳到該發現
# @source a9c477afb5f8
# @by machine
board-controls-no-findings = 在此篩選下本變化沒有發現
# @source 6440977ca2a0
# @by machine
board-controls-finding-pending = –
    .tooltip = 棋局分析後會顯示發現
# @source 340437605952
# @by machine
board-controls-filter = 發現篩選
    .tooltip = 選擇箭頭和方框要瀏覽的是誰的著手以及哪一類發現。

## The Moves panel

# @source 7e5a3f3273a6
# @by machine
board-move-details-none = 還沒有著手
# @source 8f56078f3377
# @by machine
board-move-details-shape-help = 點擊時顯示棋形說明
    .tooltip = 點擊著法的棋形名稱也會開啟棋形說明
# @source de59bfc49376
# @by machine
board-move-details-hover-moves = 在棋盤上顯示指標所指的著法
    .tooltip = 指標停在著法上時，棋盤標出該著法及其手數
# @source e119960fb857
# @by machine
board-move-details-hover-position = 顯示指標所指著法之後的局面
    .tooltip = 指標停在著法上時，棋盤顯示該著法之後的局面
# @source 548fed2472a5
# @by machine
board-position-move-name = 著手
# @source 157e930a05ba
# @by machine
board-position-column-loss = 變化
    .tooltip = 每手使其棋手的目數變化了多少：−0.8 表示損失 0.8
# @source 8651e2301123
# @by machine
board-position-column-visits = 訪問 %
    .tooltip = 該手在其局面中獲得的引擎訪問佔比
# @source 342bba68b2cf
# @by machine
board-position-column-best = 最佳
    .tooltip = 與實戰不同時引擎的首選；點擊以變化圖下出
# @source cb47f62ccfa0
# @by machine
board-details-table = 著手
# @source 9d7179109326
# @by machine
board-details-column-number = 手數
# @source fb0bb3eef352
# @by machine
board-details-column-player = 棋手
# @source 05d1f859d964
# @by machine
board-details-player =
    { $player ->
        [white] 白
       *[black] 黑
    }
# @source a4002efaebbb
# @by machine
board-position-branch = 在變化圖中，不是棋局本身的著手
# @source 3d2d9964cf92
# @by machine
board-position-next-match = 符合發現篩選，且是下一手：棋盤顯示它的選點
# @source 7cd6eec0de52
# @by machine
board-position-match = 符合發現篩選

## The score chart: its corner labels, phase lines, axes and the hover card

# @source a971e7f32077
# @by machine
board-chart-black-ahead = 黑方領先
# @source cb663d5e5aa8
# @by machine
board-chart-white-ahead = 白方領先
# @source 972ed6e43a74
# @by machine
board-chart-white-area = 白方地盤
# @source 2b5fe49e1f43
# @by machine
board-chart-black-area = 黑方地盤
# @source fd0ed1150c87
# @by machine
board-chart-phase-opening = 布局
# @source d3e8bf0ddc1d
# @by machine
board-chart-phase-midgame = 中盤
# @source 433a714ec7f7
# @by machine
board-chart-phase-endgame = 官子
# @source ef5dbf415782
# @by machine
board-chart-axis-score =
    { $leader ->
        [black] 黑+{ $pts }
       *[white] 白+{ $pts }
    }
# @source d560b4dfe8f9
# @by machine
board-chart-axis-winrate =
    { $leader ->
        [black] 黑 75%
        [white] 白 75%
       *[even] 50%
    }
# @source a26a192ea371
# @by machine
board-chart-axis-half = 一半
# @source f4901c790fac
# @by machine
board-chart-start = 開局
# @source 2227968ffe15
# @by machine
board-chart-move = 第 { $move } 手
# @source f3d9562ebc99
# @by machine
board-chart-move-hidden = 第 { $move } 手 · —
# @source 539e5c6b04d7
# @by machine
board-chart-move-played =
    第 { $move } 手 · { $player ->
        [black] 黑
       *[white] 白
    } { $is_pass ->
        [yes] 停一手
       *[no] { $vertex }
    }
# @source 67c064aa20ec
# @by machine
board-position-winrate =
    { $leader ->
        [black] 黑 { $pct }%
       *[white] 白 { $pct }%
    }
# @source 2ccc4525e80f
# @by machine
board-chart-territory =
    黑 { $black } · 白 { $white }{ $has_komi ->
        [yes] { " " }{ $komi }
       *[no] { "" }
    }
# @source 58751db93788
# @by machine
board-chart-peak =
    { $player ->
        [black] 黑方
       *[white] 白方
    }從第 { $from } 手到第 { $to } 手保持 ≥{ $pct }%
# @source 07e283bb67f7
# @by machine
board-chart-card-score = 目差
# @source 5b316a7448ef
# @by machine
board-chart-card-winrate = 勝率
# @source e73e56144164
# @by machine
board-chart-card-territory = 地盤計數
# @source 12cb16dd53e5
# @by machine
board-chart-card-loss = 變化
# @source 6df305d03120
# @by machine
board-chart-card-click-finding = 點擊：前往第 { $move } 手落子前的局面
# @source 530455ffb714
# @by machine
board-to-play =
    { $player ->
        [white] 白方落子
       *[black] 黑方落子
    }
# @source a1e295217f4a
# @by machine
board-placing-handicap = 黑方正在擺放讓子: { $placed } / { $total }
# @source 94093c49d349
# @by machine
board-candidates-hidden = 候選著法在棋盤上已隱藏
# @source 4101022bfdb4
# @by machine
board-candidates-none = 尚無候選著法
# @source fb996c22a7a9
# @by machine
board-candidates-table = 候選著法
# @source 84c18b76e9a1
# @by machine
board-candidates-after-move = * 勝率和目差來自這手棋之後局面的搜尋（{ $visits } 次訪問）。訪問數和佔比是本局面的搜尋給這手棋的。
# @source 56c2225be31a
# @by machine
board-candidates-shape-help = 點擊時顯示棋形說明
    .tooltip = 點擊候選著法的棋形名稱也會開啟棋形說明
# @source a37c04731e8f
# @by machine
board-candidates-hover-moves = 在棋盤上顯示指標所指的著法
    .tooltip = 指標停在候選著法上或有固定的候選著法時，棋盤只顯示該著法
# @source 5ed905fbe745
# @by machine
board-ranked-by-visits = 候選著法按訪問數排序，而不是按勝率。
# @source bc563233addf
# @by machine
board-column-move = 著法
# @source e6d042127eb7
# @by machine
board-column-loss = 變化
    .tooltip = 此著使行棋方的目數變化多少: −0.8 表示損失 0.8
# @source 2af8d957aa34
# @by machine
board-column-winrate =
    { $player ->
        [white] 白勝率
       *[black] 黑勝率
    }
    .tooltip =
        { $player ->
            [white] 此著之後白方的勝率
           *[black] 此著之後黑方的勝率
        }
# @source 259b7a279b0f
# @by machine
board-column-score =
    { $player ->
        [white] 白領先
       *[black] 黑領先
    }
    .tooltip =
        { $player ->
            [white] 此著之後白方預計領先的目數
           *[black] 此著之後黑方預計領先的目數
        }
# @source 01c543d811b9
# @by machine
board-column-visits = 訪問 %
    .tooltip = 引擎搜尋中用於此著的比例
# @source 0e77b9087329
# @by machine
board-column-visit-count = 訪問數
    .tooltip = 引擎在此著之後讀過的局面數
# @source 72085473b6e4
# @by machine
board-column-prior = 先驗
# @source 059e232cfaf0
# @by machine
board-tree-node-start = 對局開始
# @source 137598b63e88
# @by machine
board-tree-node-setup = 第 { $move } 手後擺放的棋子
# @source 592f2b2650b3
# @by machine
board-tree-node-hidden = 第 { $move } 手 · —
# @source d4db3a0bb90e
# @by machine
board-tree-node-move =
    第 { $move } 手 · { $player ->
        [white] 白
       *[black] 黑
    } { $is_pass ->
        [yes] 虛手
       *[no] { $vertex }
    }
# @source 0bea20c50011
# @by machine
board-tree-no-node = （此處沒有著手）
# @source 64dc99af2593
# @by machine
board-tree-color-good = 為好棋著色
# @source 1fd3b343993b
# @by machine
board-tree-color-mistakes = 為損失著色
# @source a84cf3ba4f38
# @by machine
board-tree-orientation = 方向
# @source 5a5777688b03
# @by machine
board-tree-horizontal = 水平
# @source 0a52b5352dc7
# @by machine
board-tree-vertical = 垂直
# @source 0921b14204a4
# @by machine
board-tree-auto = 自動
# @source 3b5abefd92bb
# @by machine
board-tree-expand = 展開
# @source ce2c70bf097e
# @by machine
board-tree-collapse = 摺疊
# @source 954623904f8a
# @by machine
board-tree-promote = 設為主線
# @source 83ff10a7ed0a
# @by machine
board-tree-prune-siblings = 刪除其他變化
# @source e456e734f496
# @by machine
board-tree-cut-branch = 剪下分支
# @source b655171c632a
# @by machine
board-tree-copy-branch = 複製分支
# @source dc01a15919f5
# @by machine
board-tree-paste-branch = 在此貼上分支
# @source 117a0a691355
# @by machine
board-tree-delete-branch = 刪除分支

## Labels

# @source ea9a02f90bf4
# @by machine
board-notice-label-empty = 請先在工具列中輸入標籤文字

## Tools

# @source 75dfa582926b
# @by machine
board-shelf-play = 落子
    .tooltip = 為輪到的一方下一手
# @source bf9685911765
# @by machine
board-shelf-move = 移動
    .tooltip = 把棋子拖到別的點，或把文字標籤拖到任意位置；在區域內拖動可連同區域移動其中所有棋子。放開前不會有任何改變。畫有區域時，R、H、V、D、I、Delete 及複製、剪下、貼上鍵作用於其中的棋子
# @source 2d9f4e791691
# @by machine
board-shelf-add-black = 擺黑子
    .tooltip = 擺放一顆黑色擺子，或拖動擺成一排；再次點擊可清除
# @source 8cb815c7f703
# @by machine
board-shelf-add-white = 擺白子
    .tooltip = 擺放一顆白色擺子，或拖動擺成一排；再次點擊可清除
# @source bb6386a66d36
# @by machine
board-shelf-erase = 擦除
    .tooltip = 以擺子編輯的方式拿掉一顆棋子，或拖動清除多顆
# @source 38fba6d06a38
# @by machine
board-shelf-score = 數子工具
    .tooltip = 點擊一塊棋標記為死棋，再點恢復為活棋；Shift+點擊只標一串。數子結果在此按鈕旁的視窗中開啟。再次點擊此按鈕回到之前的工具

## Marks

# @source 534c10d47d3f
# @by machine
board-shelf-triangle = 三角
# @source 98758aa61634
# @by machine
board-shelf-square = 方塊
# @source cb31ea560dc6
# @by machine
board-shelf-circle = 圓圈
# @source 01adea1be183
# @by machine
board-shelf-cross = 叉
# @source c576aeb97acb
# @by machine
board-shelf-mark-tooltip = 點擊或拖動放置；從已有的記號開始則移除
# @source d9073580bc09
# @by machine
board-shelf-label = 標籤
    .tooltip = 把下面的文字放到一個點上，或拖動放到多個點上；按鍵設定字母，每放一個就進到下一個。右鍵選擇 A、a、イ、가 或 1
# @source 3ee918ec88e5
# @by machine
board-shelf-label-text = 標籤工具放置的文字

## Drawing tools

# @source 8fa7a4cb53f1
# @by machine
board-shelf-pen = 畫筆
    .tooltip = 拖動自由繪製；點擊繪圖可將其刪除
# @source 653b37c58d6c
# @by machine
board-shelf-line = 直線
    .tooltip = 拖出一條直線，按 Shift 將端點對齊交叉點；點擊可刪除
# @source 3580c67e273c
# @by machine
board-shelf-arrow = 箭頭
    .tooltip = 拖出一條在放開處帶箭頭的線，按 Shift 將端點對齊交叉點；點擊可刪除
# @source 1eba91484e6f
# @by machine
board-shelf-rectangle = 矩形
    .tooltip = 拖出一個矩形，按 Shift 對齊交叉點；拖動邊或角調整大小；點擊邊可刪除
# @source 2316bdf82835
# @by machine
board-shelf-shade = 著色
    .tooltip = 拖動為一塊區域著色，按 Shift 對齊交叉點；在內部拖動可移動，拖動邊或角調整大小；點擊內部可刪除
# @source c12af63a07a8
# @by machine
board-shelf-text = 文字
    .tooltip = 點擊在該處輸入文字，按 Shift 放到最近的點；點擊文字標籤可編輯，清空即刪除。按 Enter、Esc 或點擊別處完成。用移動工具移動它

## Region transforms

# @source 5b433acf5aca
# @by machine
board-shelf-flip-horizontal = 水平翻轉棋子
    .tooltip = 編輯棋譜：把所畫區域內的棋子（無區域時為整個棋盤）左右鏡像
# @source c331b0b08ab1
# @by machine
board-shelf-flip-vertical = 垂直翻轉棋子
    .tooltip = 編輯棋譜：把所畫區域內的棋子（無區域時為整個棋盤）上下鏡像
# @source 25039afa8ac7
# @by machine
board-shelf-flip-diagonal = 對角翻轉棋子
    .tooltip = 編輯棋譜：把所畫區域內的棋子（無區域時為整個棋盤）沿從左上角出發的對角線鏡像
# @source ff126d95514f
# @by machine
board-shelf-rotate = 旋轉棋子
    .tooltip = 編輯棋譜：把所畫區域內的棋子（無區域時為整個棋盤）順時針轉四分之一圈
# @source 4ca01411e316
# @by machine
board-shelf-invert-colors = 反轉棋子顏色
    .tooltip = 編輯棋譜：交換所畫區域內（無區域時為整個棋盤）每顆棋子的顏色

## Boxes

# @source 98c7314906a2
# @by machine
board-comment-title-hint = 這個局面的名稱
# @source 7e80492e3ebd
# @by machine
board-comment-title-name = 評論標題
# @source 03bb9d789206
# @by machine
board-comment-note-hint = 你對這一手的筆記
# @source 27776c527b03
# @by machine
board-comment-note-name = 評論

## Under the note

# @source 9473602f3f69
# @by machine
board-comment-shortcuts =
    { $mac ->
        [yes] 按 Esc 離開輸入框 — 輸入框有焦點時字母和方向鍵歸它；Cmd 字母快捷鍵仍然有效
       *[no] 按 Esc 離開輸入框 — 輸入框有焦點時字母和方向鍵歸它；Ctrl 字母快捷鍵仍然有效
    }
# @source 30fa1b5f06c5
# @by machine
board-comment-from-review = 來自覆盤：

## Area menu theme, Candidate Text and the colour picker

# @source dce8a25f8315
# @by machine
board-menu-candidate-text = 候選點文字
# @source 1087b1d94b9b
# @by machine
board-menu-theme = 主題
# @source 0e469172df25
# @by machine
board-menu-board = 棋盤
# @source d704f3d028bf
# @by machine
board-menu-stones = 棋子
# @source de01b70e9f52
# @by machine
board-menu-last-move = 最後一手
# @source 33583365cd57
# @by machine
board-menu-choose-file = 選擇檔案…
# @source 843c2987fc1e
# @by machine
board-menu-tile = 並排
# @source 47138d4a5843
# @by machine
board-menu-opacity = 不透明度
    .tooltip = 棋盤遮住下方面板的程度
# @source d41792e93d3f
# @by machine
board-picker-name = 顏色選擇器
# @source 40b986f62cdc
# @by machine
board-picker-square = 飽和度和亮度
# @source 1b9260c3397c
# @by machine
board-picker-square-value = 飽和度 { $saturation }%，亮度 { $brightness }%
# @source 09e2e8237882
# @by machine
board-picker-hue = 色相
# @source 4ee295772837
# @by machine
board-picker-red = R
# @source 0c907bd1fe8a
# @by machine
board-picker-green = G
# @source c27d9332d527
# @by machine
board-picker-blue = B
# @source 035bba38d37e
# @by machine
board-picker-red-name = 紅
# @source ccc2f52412ad
# @by machine
board-picker-green-name = 綠
# @source 7d5a302316f9
# @by machine
board-picker-blue-name = 藍
# @source 5443b296588b
# @by machine
board-picker-hex = 十六進位
# @source d5413f22b4ec
# @by machine
board-picker-copy = 複製
    .tooltip = 複製十六進位代碼

## The Count window

# @source d4286e45961a
# @by machine
board-count-window =
    { $leader ->
        [black] 數子: 黑+{ $margin }
        [white] 數子: 白+{ $margin }
       *[jigo] 數子: 和棋
    }
# @source 83b3f9bfbbf0
# @by machine
board-count-rules = { $rules }
# @source e647e64175d1
# @by machine
board-count-col-black = 黑
# @source 964bab0fc94c
# @by machine
board-count-col-white = 白
# @source 1da528543843
# @by machine
board-count-row-territory = 目
# @source 9ac5dad4d306
# @by machine
board-count-row-captures = 提子
# @source d0663e1bb644
# @by machine
board-count-row-stones = 子
# @source 963b2daecbc5
# @by machine
board-count-row-komi = 貼目
# @source 3f32d32aa0de
# @by machine
board-count-row-handicap = 讓子
# @source 0c59a9988ba8
# @by machine
board-count-row-total = 合計
# @source 376e5b2acd26
# @by machine
board-count-as = 計算方式
    .tooltip = 不論對局規則如何，按目數或按子數計算這個局面。對局規則保持不變
# @source 3942d791d428
# @by machine
board-count-territory = 數目
# @source 95663d9c487c
# @by machine
board-count-area = 數子
# @source 3e8e59a83173
# @by machine
board-count-autoscore = 推測死子
# @source e09234da38a0
# @by machine
board-count-clear = 清除
# @source 95c348918698
# @by machine
board-count-set-result = 設定結果
# @source c2ad60dd6be1
# @by machine
board-count-reading = 正在計算局面…
# @source df9795aafcdb
# @by machine
board-count-guessed = 引擎標記了 { $groups } 塊死棋。
# @source b7dfa6ab1bb7
# @by machine
board-count-hint = 點擊一塊棋標記死活；Shift+點擊只標記一串。

## The Players panel

# @source 1b4226fc1359
# @by machine
board-players-captures = 提子 { $count }
# @source f543030a275d
# @by machine
board-players-captures-tooltip = 到盤面這一手為止此方提掉的棋子
# @source cc06246e0224
# @by machine
board-players-clock-periods = { $time }（{ $periods }）
# @source d817fe077c0b
# @by machine
board-players-clock-tooltip = 此方最後一手之後鐘上的剩餘時間，括號內為剩餘讀秒次數或子數
# @source e132de21e66f
# @by machine
board-players-to-play = 輪到

## Region notices

# @source e79ac5a24549
# @by machine
board-notice-stones-clipped =
    { $verb ->
        [cut] 已剪下 { $count } 顆棋子
       *[copied] 已複製 { $count } 顆棋子
    }
# @source b316e8dd949a
# @by machine
board-notice-paste-does-not-fit = 複製的棋子放不進這個棋盤
# @source 9fedfa8df210
# @by machine
board-notice-transform-does-not-fit = 選區這樣放不進棋盤
# @source fa7f3028894f
# @by machine
board-notice-transform-square = 只有正方形棋盤才能這樣旋轉
# @source 5fddb84a38d3
# @by machine
board-notice-transform-into-exclusion = 這會把棋子放進排除區域
# @source edaab64f8ae3
# @by machine
board-notice-exclusion-covers-all = 這個排除區域會讓棋盤上沒有可分析的地方

## Heading and the Add row

# @source 92c8b3f60d9e
# @by machine
board-props-node = 節點
# @source a10abff1a654
# @by machine
board-props-add = 新增屬性
# @source 24469a02ae2e
# @by machine
board-props-ident-hint = 鍵
# @source d446d7cb980d
# @by machine
board-props-add-button = 新增

## Rows

# @source cbdecfb2645c
# @by machine
board-props-unknown = 未知
# @source 9ef01ee219b6
# @by machine
board-props-no-type = 未宣告類型
# @source 51cbfbee9974
# @by machine
board-props-type =
    { $kind ->
        [flag] 旗標
        [number] 數字
        [real] 實數
        [emphasis] 強調
        [color] 顏色
        [text] 文字
        [text-block] 文字區塊
        [date] 日期
        [result] 結果
        [point] 點
        [move] 著手
        [stone] 棋子
        [number-number] 數字:數字
        [number-text] 數字:文字
        [text-text] 文字:文字
        [point-text] 點:文字
        [point-point] 點:點
        [number-or-size] 數字或數字:數字
        [flag-or-number-text] 旗標或數字:文字
       *[other] 複合值
    }
# @source c07574731fea
# @by machine
board-props-not-a =
    { $kind ->
        [flag] 不是有效的旗標
        [number] 不是有效的數字
        [real] 不是有效的實數
        [emphasis] 不是有效的強調
        [color] 不是有效的顏色
        [text] 不是有效的文字
        [text-block] 不是有效的文字區塊
        [date] 不是有效的日期
        [result] 不是有效的結果
        [point] 不是有效的點
        [move] 不是有效的著手
        [stone] 不是有效的棋子
        [number-number] 不是有效的數字:數字
        [number-text] 不是有效的數字:文字
        [text-text] 不是有效的文字:文字
        [point-text] 不是有效的點:文字
        [point-point] 不是有效的點:點
        [number-or-size] 不是有效的數字或數字:數字
        [flag-or-number-text] 不是有效的旗標或數字:文字
       *[other] 不是有效的複合值
    }
# @source 47c775f15b70
# @by machine
board-props-too-many = 只允許一個值，但此欄位有多個
# @source edb37c10f176
# @by machine
board-props-normal = 普通
# @source 4d8f38373afb
# @by machine
board-props-emphasized = 強調
# @source a2f80045a9a9
# @by machine
board-props-black = 黑
# @source 1bfd6d1971e3
# @by machine
board-props-white = 白

## Icons

# @source 1be6d8b33331
# @by machine
board-props-delete = 刪除 { $key }
# @source d6923df56075
# @by machine
board-props-add-value = 為 { $key } 新增值
# @source 332262ea23bf
# @by machine
board-props-delete-value = 刪除 { $key } 的第 { $index } 個值

## Source record

# @source e273ce19b982
# @by machine
board-props-source = 來源棋譜 · { $format }
# @source d3ab11f0cca2
# @by machine
board-props-line = 第 { $line } 行

## Refusals

# @source b29dfb252398
# @by machine
board-props-refused = { $key } 不能設為「{ $value }」，記錄保留原值

## Point menu

# @source 5e1f3d3d13eb
# @by machine
board-menu-add-variation-of =
    { $is_pass ->
        [yes] 新增虛手的變化
       *[no] 新增 { $vertex } 的變化
    }
# @source b97c1553da9b
# @by machine
board-menu-add-variation = 新增變化
    .tooltip = 在引擎的候選點上按右鍵，把它的後續著法新增為變化
# @source 10569bdb555d
# @by machine
board-menu-go-to-move = 前往第 { $move } 手（{ $vertex }）
# @source 9d8cc5e8a269
# @by machine
board-menu-preview-playout = 懸停時顯示變化
# @source 1a10b605c16e
# @by machine
board-menu-next-move = 突出顯示下一手
# @source 08ca2abbf13d
# @by machine
board-menu-board-buttons = 顯示棋盤按鈕

## Sliders

# @source f5781bb24a45
# @by machine
board-menu-candidate-count = 顯示的候選點
    .tooltip = 每個棋盤標出的引擎候選點數量，依優劣排列
# @source 0422cdc9a25a
# @by machine
board-menu-candidate-count-all = ∞
# @source bd297e04a805
# @by machine
board-menu-candidate-threshold = 候選點門檻
    .tooltip = 候選點在每個棋盤上被標出時最多可以損失的目數
# @source b8e548819569
# @by machine
board-menu-candidate-min-visits = 最少訪問數
    .tooltip = 候選點在每個棋盤上被標出所需的引擎訪問數最小比例
# @source c5301623a782
# @by machine
board-menu-numbers = 手數編號
    .tooltip = 此棋盤上標號的最近手數：0 為不標，∞ 為全部

## Theme submenu

# @source 4a4a58e93004
# @by machine
board-menu-background = 背景
# @source 8f68d6048eba
# @by machine
board-menu-panel-default = 面板預設
# @source c89fb908f136
# @by machine
board-menu-custom-color = 自訂…
# @source 267ca1635dab
# @by machine
board-menu-background-opacity = 不透明度
    .tooltip = 覆蓋視窗背景的程度
# @source d3a86277d55f
# @by machine
board-menu-margin = 邊距
    .tooltip = 棋盤周圍留空的面板比例

## Drawing colors

# @source 7c752e67da71
# @by machine
board-shelf-swatch = 顏色 { $hex }
# @source d2da4f68e522
# @by machine
board-shelf-swatch-tooltip = 用此顏色繪圖；按兩下修改，按右鍵編輯、複製或刪除
# @source c49ea5ba09e2
# @by machine
board-shelf-pick-color = 選擇顏色
    .tooltip = 選擇任意顏色；最近用過的顏色保留在上方
# @source 6eb56ffa8a4e
# @by machine
board-shelf-reset-colors-menu = 重設顏色…
# @source fa65f976e2e8
# @by machine
board-shelf-edit-color = 編輯顏色
# @source cf0f686594e9
# @by machine
board-shelf-copy-color = 複製顏色
# @source 682f5d4a3024
# @by machine
board-shelf-copy-hex = 複製 { $hex }
# @source 9831ce7652c4
# @by machine
board-shelf-delete-color = 刪除顏色
# @source 76cd35c94fd4
# @by machine
board-shelf-reset-colors-heading = 重設繪圖顏色？
# @source d4926ffb2550
# @by machine
board-shelf-reset-colors-body = 恢復預設調色盤，並刪除所有自訂顏色和最近顏色。
# @source fb388b16da68
# @by machine
board-shelf-reset-colors = 重設顏色
# @source 62b8ac80273a
# @by machine
board-shelf-cancel = 取消

## Text box

# @source 5968b3f764d3
# @by machine
board-text-box = 棋盤上的文字
# @source 042919bc367a
# @by machine
board-text-undo = 復原
# @source b63546bba2a1
# @by machine
board-text-cut = 剪下
# @source df5fa04b2754
# @by machine
board-text-copy = 複製
# @source 8ceda6bd978f
# @by machine
board-text-paste = 貼上
# @source 93fc1440504f
# @by machine
board-text-delete = 刪除
# @source d6b8c0b0b89e
# @by machine
board-text-select-all = 全選

## Foresight panels

# @source 9e468489768e
# @by machine
board-graph-note-hidden = 猜測時隱藏
# @source c66294e5f2aa
# @by machine
board-graph-note-hidden-play = 對局時隱藏
# @source d7485d73c4c7
# @by machine
board-graph-start = 起點
# @source 100f1d1820ad
# @by machine
board-graph-first-level = 第一層
    .tooltip = 盤面局面最多顯示的候選手數
# @source 8ad09783adbd
# @by machine
board-graph-second-level = 第二層
    .tooltip = 每個候選手最多顯示的應手數
# @source 5c2894f8dd02
# @by machine
board-graph-third-level = 第三層
    .tooltip = 每個應手之後最多顯示的候選手數
# @source dd31685f17ca
# @by machine
board-graph-threshold = 閾值
    .tooltip = 只顯示目數變化不低於此值的候選手；每層的最佳手總會顯示
# @source 9a27d08799f2
# @by machine
board-graph-line-length = 變化長度
    .tooltip = 每條變化從盤面局面起延伸的手數
# @source c41011b92385
# @by machine
board-graph-board-pull = 拉向棋盤位置
    .tooltip = 把每手棋拉向它在棋盤上的位置，按象限歸攏分支
# @source ddf60efa2ffd
# @by machine
board-graph-board-stones = 顯示局面的棋子
    .tooltip = 在圖下淡淡地畫出棋盤上現有的棋子
# @source 5d2dcc937d57
# @by machine
board-graph-zoom-to-fit = 縮放以適應
    .tooltip = 讓視圖適應圖中的著手；關閉時顯示整個棋盤
# @source ab57494cf21e
# @by machine
board-graph-reset-view = 重設視圖
    .tooltip = 讓圖重新適應面板；雙擊背景也可以

## Screen-reader texts of the board (read aloud, never shown)

# @source fb5ab6df9447
# @by machine
board-access-summary =
    { $width }×{ $height } 棋盤，{ $player ->
        [white] 白方
       *[black] 黑方
    }行棋
# @source f29e444dd667
# @by machine
board-access-name = 圍棋棋盤
# @source 64c536bda006
# @by machine
board-access-no-move = 第 { $number } 手，尚未落子。
# @source 9718ab628cc2
# @by machine
board-access-move =
    第 { $number } 手：{ $player ->
        [white] 白
       *[black] 黑
    }{ $is_pass ->
        [yes] 虛手。
       *[no] { $vertex }。
    }
# @source 74f48256c65d
# @by machine
board-access-verdict =
    { $class ->
        [blunder] 大惡手
        [mistake] 惡手
        [inaccuracy] 疑問手
        [slight] 小損
        [good] 好手
        [best] 最佳
        [extra] 類別 { $n }
       *[custom] { $name }
    }，{ $loss } 目。
# @source ed658840d78d
# @by machine
board-access-branches = 後面有 { $count } 個變化。
# @source 3be6e1af9f0d
# @by machine
board-access-point =
    { $point }{ $stone ->
        [black] ，黑子
        [white] ，白子
       *[empty] { "" }
    }{ $last ->
        [yes] ，最後一手
       *[no] { "" }
    }
# @source e3c51f4229a9
# @by machine
board-access-mark =
    { $kind ->
        [triangle] 三角
        [square] 方塊
        [circle] 圓圈
        [cross] 叉
       *[label] 標籤 { $text }
    }
