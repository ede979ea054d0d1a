### Scenes: main, engine-stats
### The board and its labels, the notices of the board commands, and the Engine Stats panel.


## Coordinates

# @source 9fb172c08e89
# @by machine
board-vertex-kanji = { $column }-{ $row }
# @source 76a826b70bb7
# @by machine
board-notice-too-little-for-dead = 分析不足，無法推測死子；請先分析此局面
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
# @source 134d989c383c
# @by machine
board-progress-idle = 分析閒置
# @source d1302b1d2efd
# @by machine
board-progress-continuous = 持續分析
# @source 7b5e5d9ea018
# @by machine
board-progress-tasks = 分析：已完成 { $done }/{ $total } 項工作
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
