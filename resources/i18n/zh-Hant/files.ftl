### Scenes: main, file-browser, report-bug, make-suggestion, layouts, logs
### Record files: names and titles of the open game, opening, saving, finding and the file browser's texts;
### the Report a Bug and Make a Suggestion windows; layout files; the Logs window.

# @source c0319c007d6c
# @by machine
files-title =
    { $kind ->
        [file] { $name }
        [imported] { $name } · 已匯入
        [pasted] 貼上的棋譜 · 已匯入
        [server] { $server }：{ $black } 對 { $white } · 已匯入
       *[untitled] 未命名
    }
# @source aa348dc7f7b8
# @by machine
files-window-title =
    { $modified ->
        [yes] *{ $document } — Tavro.AI
       *[no] { $document } — Tavro.AI
    }
# @source 9c7b1c070067
# @by machine
files-bar-title =
    { $modified ->
        [yes] { $document } •
       *[no] { $document }
    }
# @source b34e5b985ca4
# @by machine
files-unsaved-edits-and-analysis = 此對局有未儲存的變更和分析。
# @source bee1ce976e1b
# @by machine
files-unsaved-edits = 此對局有未儲存的變更。
# @source 4d2d1aebcc06
# @by machine
files-unsaved-analysis = 此對局有未儲存的分析。
# @source 6823a37436b8
# @by machine
files-unsaved-nothing = 此對局沒有未儲存的變更。
# @source 8b92328325c2
# @by machine
files-rules-japanese = 日本規則
# @source 899abe1a1b5a
# @by machine
files-rules-chinese = 中國規則
# @source 967eb7a07c5b
# @by machine
files-rules-korean = 韓國規則
# @source 941391020641
# @by machine
files-rules-aga = AGA
# @source 543cabf86425
# @by machine
files-rules-tromp-taylor = Tromp-Taylor
# @source e41ee87fe263
# @by machine
files-rules-new-zealand = 紐西蘭規則
# @source a4599dbb6b0c
# @by machine
files-rules-stone-scoring = 數子法
# @source 9398b5f11aac
# @by machine
files-rules-ing = 應氏規則
# @source 96f72b711514
# @by machine
files-load-failed =
    無法開啟 { $path }：{ $kind ->
        [unterminated] 第 { $line } 行開始的值沒有結束
        [no-games] 檔案中沒有對局
        [empty] { $format } 棋譜中沒有棋手也沒有著手
        [too-few-lines] { $format } 棋譜只有 { $found } 行，需要 { $needed } 行
        [not-go] 棋譜不是圍棋對局
        [too-large] 棋盤大於 { $max }×{ $max }
       *[unreadable] { $error }
    }
# @source 5d4bf6c7cd0b
# @by machine
files-paste-failed =
    無法貼上棋譜：{ $kind ->
        [unterminated] 第 { $line } 行開始的值沒有結束
        [no-games] 文字中沒有對局
        [empty] { $format } 棋譜中沒有棋手也沒有著手
        [too-few-lines] { $format } 棋譜只有 { $found } 行，需要 { $needed } 行
        [not-go] 棋譜不是圍棋對局
        [too-large] 棋盤大於 { $max }×{ $max }
       *[unreadable] { $error }
    }
# @source ec7e4bf16aaf
# @by machine
files-no-games = 檔案中沒有對局
# @source 9f0b0c086480
# @by machine
files-not-a-regular-file = 不是一般檔案
# @source 8d21a604297b
# @by machine
files-too-large = 檔案大於 { $limit } MiB
# @source 3256d3bab1f1
# @by machine
files-warning-more-games = 檔案中還有 { $count } 局未開啟
# @source c72ac86ca8fb
# @by machine
files-warning-analysis-one = 無法讀取第 { $move_number } 手的分析（{ $error }）
# @source 5b11bb05b203
# @by machine
files-warning-analysis-many = 無法讀取 { $count } 個局面的分析，第一個在第 { $move_number } 手（{ $error }）
# @source 8d745457ca54
# @by machine
files-warning-undecodable = 有 { $count } 個字元無法按 { $encoding } 讀取，顯示為 �
# @source 3c84f0b909fe
# @by machine
files-warning-board-size = 無法讀取棋盤大小「{ $value }」，按 19 × 19 顯示
# @source 231fe2c91168
# @by machine
files-imported = 已匯入 { $name }
# @source 5f931fc9fe68
# @by machine
files-opened = 已從 { $server } 開啟 { $black } 對 { $white }
# @source e2207fbd073d
# @by machine
files-opened-with-warnings = 已從 { $server } 開啟 { $black } 對 { $white }，有警告：{ $warnings }
# @source 96a7288ff949
# @by machine
files-pasted = 已從剪貼簿貼上 SGF
# @source 23c35ce53423
# @by machine
files-pasted-with-warnings = 已從剪貼簿貼上 SGF，有警告：{ $warnings }
# @source 809f0fb9f539
# @by machine
files-paste-imported = 已從剪貼簿匯入 { $format } 棋譜；儲存時會詢問 .sgf 路徑
# @source 1e7829486fd2
# @by machine
files-paste-imported-with-warnings = 已從剪貼簿匯入 { $format } 棋譜，有警告：{ $warnings }；儲存時會詢問 .sgf 路徑
# @source 04aedfb74226
# @by machine
files-drop-open = 放開以開啟 { $name }
# @source 0c88dcbbb5b9
# @by machine
files-drop-not-a-record = { $name } 不是棋譜
# @source 8f7092beea5b
# @by machine
files-saved = 已儲存 { $path }
# @source f3400749cd26
# @by machine
files-saved-missed =
    已儲存 { $path }，但{ $missed ->
        [edits] 儲存期間的變更不在檔案中
       *[analysis] 儲存期間到達的分析不在檔案中
    }
# @source 8408b9577db4
# @by machine
files-save-again = 再次儲存
# @source d30250d1103d
# @by machine
files-save-failed = 無法儲存 { $path }：{ $error }
# @source a58be832e394
# @by machine
files-save-as = 另存為…
# @source c3bcac70e8d5
# @by machine
files-saved-without-analysis = 已儲存（不含分析）：{ $path }
# @source d74ac1b2f9d0
# @by machine
files-save-without-analysis-failed = 無法儲存（不含分析）：{ $error }
# @source 618624ae3518
# @by machine
files-recovery-write-failed = 未儲存的工作未受保護：無法寫入復原副本（{ $error }）
# @source caea87fc4a0b
# @by machine
files-recovery-failed = 無法復原未儲存的對局：{ $error }
# @source e62fddd215bb
# @by machine
files-url-not-a-link = 不是棋譜連結：{ $link }
# @source cd236f2617f0
# @by machine
files-url-not-found = 該位址下沒有找到任何內容。
# @source a2c281d1666b
# @by machine
files-url-unnamed-black = 黑方
# @source 29151e0f045e
# @by machine
files-url-unnamed-white = 白方
# @source 45f51093960c
# @by machine
files-find-none = 無相符
# @source 6daba21933f2
# @by machine
files-find-position = { $at } / { $total }
# @source 33faa79d255e
# @by machine
files-browser-cell-not-a-model = 不是模型
# @source b23ebe818bf1
# @by machine
files-preview-unreadable = 無法讀取
# @source 7d325ee80710
# @by machine
files-preview-not-a-file = 不是一般檔案
# @source 653489abf7fe
# @by machine
files-preview-io = 無法讀取：{ $error }
# @source c4f03b09d095
# @by machine
files-place-home = 家目錄
# @source da4ee97b110d
# @by machine
files-place-desktop = 桌面
# @source 59b715633d55
# @by machine
files-place-documents = 文件
# @source fc53ad9c2a54
# @by machine
files-place-downloads = 下載
# @source b560b97a18f0
# @by machine
files-place-music = 音樂
# @source f0756689dd77
# @by machine
files-place-pictures = 圖片
# @source 1d0be85a3282
# @by machine
files-place-videos = 影片
# @source 7bb421ea0988
# @by machine
files-place-computer = 電腦
# @source 998e3e57e741
# @by machine
files-warnings-more = 另有 { $count } 條
# @source 275a83df9fdc
# @by machine
files-read-with-warnings = 讀取棋譜時有警告：{ $warnings }
# @source e2a8fea5b1ec
# @by machine
files-settings-problems = 設定有問題：{ $warnings }
# @source d80dce27e4a1
# @by machine
files-browser-title-executable = 選擇 KataGo 程式
# @source e1469f7b4bde
# @by machine
files-browser-title-model = 選擇模型檔案
# @source 1a3823e72a48
# @by machine
files-browser-title-record = 開啟棋譜
# @source 0ee6a662b9f7
# @by machine
files-browser-open = 開啟
# @source 7227cad1d529
# @by machine
files-browser-choose = 選擇
# @source aabc4e862137
# @by machine
files-browser-cancel = 取消
# @source 90508436f7e5
# @by machine
files-browser-back = 上一頁
    .tooltip = 返回上一個資料夾 (Alt+←)
# @source d244c25e8854
# @by machine
files-browser-forward = 下一頁
    .tooltip = 前往下一個資料夾 (Alt+→)
# @source 937d2b883ce1
# @by machine
files-browser-up = 向上
    .tooltip = 包含此資料夾的資料夾 (Backspace)
# @source 5b682502a5f7
# @by machine
files-browser-refresh = 重新列出此資料夾
# @source 68528187baea
# @by machine
files-browser-path = 資料夾或檔案路徑
# @source 8682f6ff1ff5
# @by machine
files-browser-search = 搜尋
# @source 22071afbe3f6
# @by machine
files-browser-view-list = 以清單顯示
# @source d5b95f56d41f
# @by machine
files-browser-view-thumbnails = 以縮圖顯示終局
# @source dfbf9d563c64
# @by machine
files-browser-filter-format = 只顯示一種棋譜格式
# @source ee61a33f8608
# @by machine
files-browser-format = 選擇棋譜格式
# @source 7d55d54c623c
# @by machine
files-browser-format-any = 所有檔案
# @source ea79296c14ac
# @by machine
files-browser-katago-only = 只顯示 KataGo 程式
# @source d7b686576372
# @by machine
files-browser-settings = 瀏覽器設定
# @source a633e33a4bd4
# @by machine
files-browser-show-hidden = 顯示隱藏檔案
# @source ed1152e8a53a
# @by machine
files-browser-thumbnail-size = 縮圖大小
# @source 5f1da857ca98
# @by machine
files-path-missing = 此路徑下沒有檔案或資料夾。
# @source fdb831b9fddf
# @by machine
files-path-unusable = 此處無法開啟這個檔案。
# @source 416e97e85f44
# @by machine
files-browser-reading = 正在讀取檔案…
# @source 68e90fdf4c1b
# @by machine
files-browser-not-a-model = 此檔案不是 KataGo 模型。
# @source 1264ed1d5411
# @by machine
files-details-komi = 貼目 { $komi }
# @source 4e0e4044694a
# @by machine
files-details-handicap = 讓子 { $stones }
# @source 34d256c04c04
# @by machine
files-details-final-position = { $name } 的終局
# @source 176041fd2254
# @by machine
files-details-size = { $width }×{ $height }
# @source ddd720354d6d
# @by machine
files-details-model-format = 格式 { $version }
# @source d7aea5d87345
# @by machine
files-details-model-run = 訓練 { $run }
# @source a64fe0eb22a9
# @by machine
files-details-model-steps = { $count } 步
# @source f823742902ef
# @by machine
files-details-model-rows = { $count } 列資料
# @source 2fcdfd050036
# @by machine
files-details-too-large = 太大，無法預覽（{ $size }）
# @source 995824c5b895
# @by machine
files-column-name = 名稱
# @source 78566831e55d
# @by machine
files-column-size = 大小
# @source 4eb97d6349d2
# @by machine
files-column-modified = 修改日期
# @source 24dd31cba73f
# @by machine
files-column-network = 網路
# @source cfa5ebaab0fc
# @by machine
files-column-black = 黑方
# @source cfac49103d61
# @by machine
files-column-white = 白方
# @source 0a7bb6c8e2c5
# @by machine
files-column-result = 結果
# @source 75190e4f73a8
# @by machine
files-column-date = 日期
# @source 6ad1cde41caa
# @by machine
files-browser-network = { $blocks } × { $channels }
# @source c08c9ca540c9
# @by machine
files-browser-cell-unreadable = 無法讀取
# @source bf71641796b8
# @by machine
files-browser-cell-too-large = 太大
# @source e62952509fb8
# @by machine
files-browser-player = { $name }（{ $rank }）
# @source 9519d676a5f5
# @by machine
files-listing-failed = 無法列出此資料夾：{ $error }
# @source ded271db92d2
# @by machine
files-browser-thumbnail = { $name } 的終局
# @source c320886954fc
# @by machine
files-date-pick = 從日曆中選擇日期
# @source b53300a35e93
# @by machine
files-date-previous = 上個月
# @source 07bda942d95b
# @by machine
files-date-next = 下個月
# @source c072fc43bdee
# @by machine
files-date-today = 今天
# @source 07ca5c5c420f
# @by machine
files-feedback-bug-title = 回報問題
# @source 5da33eaa9eed
# @by machine
files-feedback-bug-intro = 請說明你做了什麼、期望發生什麼，以及實際發生了什麼。
# @source ea43c646f119
# @by machine
files-feedback-bug-question = 出了什麼問題？
# @source e9e74330ee61
# @by machine
files-feedback-suggestion-title = 提出建議
# @source 53f2d528ea65
# @by machine
files-feedback-suggestion-intro = 想法、功能請求，以及你想告訴我們的任何事情。
# @source bfd3e9fbc029
# @by machine
files-feedback-suggestion-question = 你希望看到什麼？
# @source b91f297ffa3e
# @by machine
files-feedback-include-game = 附上目前對局
# @source 6b739d20f898
# @by machine
files-feedback-include-game-note = 該對局僅供 Tavro.AI 開發者重現和修復問題，不會被分享。
# @source 2fdab84618fa
# @by machine
files-feedback-system-note = 隨回報傳送：作業系統、CPU、顯示卡和引擎版本。
# @source 1ca6643bdad3
# @by machine
files-feedback-send = 傳送
# @source 4cc676ac3979
# @by machine
files-feedback-thanks =
    { $kind ->
        [bug] 謝謝。你的問題回報已傳送。
       *[suggestion] 謝謝。你的建議已傳送。
    }
# @source 3e84d4f0fc92
# @by machine
files-feedback-close = 關閉
# @source d66146680001
# @by machine
files-feedback-sent =
    { $kind ->
        [bug] 問題回報已傳送
       *[suggestion] 建議已傳送
    }
# @source a90d8b4a05b8
# @by machine
files-feedback-not-sent =
    { $kind ->
        [bug]
            你的問題回報未傳送：{ $reason ->
                [no-client] 此版本無法傳送回報
               *[dropped] 回報服務拒絕了它
            }
       *[suggestion]
            你的建議未傳送：{ $reason ->
                [no-client] 此版本無法傳送回報
               *[dropped] 回報服務拒絕了它
            }
    }
# @source 96883f70288e
# @by machine
files-feedback-game-failed = 問題回報未傳送：無法寫入對局：{ $error }

## Layout files

# @source 41b8f53af467
# @by machine
files-layouts-read-failed = 無法讀取版面：{ $error }
# @source f15b591c5de8
# @by machine
files-layouts-too-large = 版面檔案必須小於 1 MB。
# @source 9f54d4de8b28
# @by machine
files-layouts-invalid = 無效的版面檔案：{ $error }
# @source 49bdcc2152da
# @by machine
files-layouts-unsupported-version = 不支援的版面版本：{ $version }
# @source f822185c32a1
# @by machine
files-layouts-write-failed = 無法寫入版面：{ $error }
# @source e4afcf84d7b5
# @by machine
files-layouts-imported = 已匯入版面「{ $name }」
# @source 7146880fb1dd
# @by machine
files-layouts-exported = 已將版面匯出到 { $path }
# @source 4271ceebc3e8
# @by machine
files-layouts-imported-name = 匯入的版面
# @source b1dc51f50509
# @by machine
files-layouts-numbered-name = { $name } ({ $number })
# @source 69b5a5fa6a12
# @by machine
files-layouts-default-name = 版面
# @source dd1fcf603dd1
# @by machine
files-layouts-filter = 版面 JSON
# @source 4e0fca992037
# @by machine
files-layouts-intro = 儲存面板配置及其顯示選項，或以 JSON 檔案交換版面配置。
# @source c22ad65615fe
# @by machine
files-layouts-name = 名稱
# @source 464982f5d0d3
# @by machine
files-layouts-save = 儲存目前版面配置
# @source eac7c24619de
# @by machine
files-layouts-replace = 取代已儲存的版面配置
# @source fab85fef3683
# @by machine
files-layouts-import = 匯入版面配置…
# @source 3b9da1f72091
# @by machine
files-layouts-export-current = 匯出目前版面配置…
# @source 3c24178f9b2a
# @by machine
files-layouts-none = 尚無已儲存的版面配置。
# @source 4bc58a4b6e5d
# @by machine
files-layouts-use = 使用版面配置
# @source 16e85d70be78
# @by machine
files-layouts-export = 匯出…
# @source e46cc2bdd1a6
# @by machine
files-layouts-delete = 刪除
# @source d233f8719429
# @by machine
files-layouts-deleted = 已刪除版面配置「{ $name }」

## Logs window

# @source 8e3b327640f9
# @by machine
files-logs-title = 日誌
# @source 54dc969223e7
# @by machine
files-logs-intro = Tavro.AI 在本次工作階段中記下的內容。
# @source 7951cc6fb08b
# @by machine
files-logs-clear = 清除
# @source 55f1a498b1ab
# @by machine
files-logs-copy = 複製
# @source 674dea11f140
# @by machine
files-logs-empty = 暫無內容。
# @source c08094f7a2fd
# @by machine
files-game-copy-failed = 無法複製棋譜：{ $error }
# @source c9cfe105f22f
# @by machine
files-no-file-dialog = 此桌面上沒有可用的檔案對話框

## Notices of the App about the game, the engine and the settings

# @source cc29749cacc6
# @by machine
files-game-copied = 已將棋譜複製到剪貼簿（{ $bytes } 位元組）
# @source 1227c88c7fef
# @by machine
files-drop-others = 只開啟了 { $name }；一次只能開啟一個棋譜（其餘拖入的檔案：{ $count } 個）
# @source e732b7943e36
# @by machine
files-engine-failed = 引擎未能啟動：{ $message }
# @source 8f5fdcaba04c
# @by machine
files-result-set = 結果已設為 { $result }
# @source b08fd5fb08c3
# @by machine
files-settings-save-failed = 無法儲存設定：{ $error }
# @source d2ed30a0e034
# @by machine
files-places-recent = 最近
# @source 218965c7603c
# @by machine
files-mode-stopped =
    { $mode ->
        [deeper] 「深入分析」
        [equalize] 「平均訪問數」
        [sweep] 「分析全局」
       *[alternatives] 「尋找其他著法」
    }已停止：{ $reason ->
        [refused] 引擎拒絕了請求
        [done] 已沒有可查找的內容
       *[unanswered] 引擎無法回應
    }。
# @source 9a4efaedc3bc
# @by machine
files-board-too-large = 此引擎只能讀取不超過 { $limit }×{ $limit } 的棋盤；本局的 { $width }×{ $height } 棋盤不會被分析。
# @source 2f4d3ee44625
# @by machine
files-engine-refused = 引擎拒絕分析本局的局面：{ $reason }
# @source 63e7a83a4d60
# @by machine
files-mode-settled =
    { $mode ->
        [deeper] 「深入分析」
       *[equalize] 「平均訪問數」
    }已停止：{ $why ->
        [settled] 分析已趨於穩定
       *[limit] 已達到訪問數上限
    }。
# @source e7a67d0bdeb9
# @by machine
files-visit-limit-raised = 所有局面都已達到訪問數上限，已將上限提高到 { $visits }
# @source f7c58a3d62c3
# @by machine
files-verifying =
    正在驗證發現：{ $count } 個局面，訪問數 { $visits }{ $raised ->
        [yes] （已提高訪問數上限）
       *[no] { "" }
    }
# @source 6341d59f5e76
# @by machine
files-recovery-title = 還原未儲存的棋譜？
# @source d3d00eb9b46c
# @by machine
files-layouts-title = 版面配置
# @source f78c69012f8d
# @by machine
files-game-info-title = 對局資訊
# @source 339955b259d0
# @by machine
files-reanalyze-title = 重新分析對局
# @source 03da9cde0bb4
# @by machine
files-url-title = 從網址開啟
# @source 449ad9ba664a
# @by machine
files-new-title = 新對局
# @source 12a39b623eda
# @by machine
files-replace-title = 取代此對局？
# @source 96755b3058c7
# @by machine
files-discard-title = 捨棄所有分析？
# @source 60db62b2c36a
# @by machine
files-standard-layout-title = 取代您的版面配置？
# @source b3d730b27f78
# @by machine
files-paste-link-unreadable = 貼上的連結 { $link } 不指向可用 { $command } 開啟的棋譜
# @source ddb1c13ad1a2
# @by machine
files-network-differs = 此檔案是用 { $networks } 而不是 { $active } 分析的
# @source 6577774e15ec
# @by machine
files-recompute = 重新計算
# @source b73091e7f0cc
# @by machine
files-recovery-prompt = 上次關閉程式時 { $name } 未儲存。保留了 { $ago } 前寫入的副本。要還原嗎?
# @source 4338b303e87c
# @by machine
files-recovery-restore = 還原
# @source 93725e7fc84f
# @by machine
files-recovery-discard = 捨棄
# @source 1d185885c69c
# @by machine
files-url-hint = 棋譜連結 (https://…)
# @source 961c8af0cb2d
# @by machine
files-url-open = 開啟
# @source 1bccb1e45f0b
# @by machine
files-url-downloading = 正在下載…

## File browser: places sections and the save mode

# @source 7fe1f4b5554e
# @by machine
files-places-system = 系統
# @source c99f99eeb74a
# @by machine
files-places-drives = 磁碟機
# @source cf7d09c81de1
# @by machine
files-browser-title-save = 儲存棋譜
# @source 015dcf0b4f36
# @by machine
files-browser-title-folder = 選擇資料夾
# @source d841f29edbf1
# @by machine
files-browser-save = 儲存
# @source 051e752e9401
# @by machine
files-browser-file-name = 名稱：
# @source 030b6f6b85be
# @by machine
files-browser-replace = 「{ $name }」已存在。再按一次「儲存」即可取代。
# @source d85ff7c17b11
# @by machine
files-variation-failed = 無法加入此變化的其餘部分：{ $reason }
# @source 2168dad88e64
# @by machine
files-quit-title = 未儲存的變更
# @source 1218c60f64dd
# @by machine
files-quit-save = 儲存並結束
# @source 08bff69a1325
# @by machine
files-quit-discard = 不儲存結束
# @source 886b517426ca
# @by machine
files-quit-cancel = 取消
# @source a934c7cbc9fe
# @by machine
files-quit-saving = 正在結束前儲存對局…
# @source 7fcff6f431b8
# @by machine
files-replace-prompt =
    { $source ->
        [clipboard] 要用貼上的對局（{ $nodes } 個節點，{ $moves } 手）取代開啟的對局嗎？
        [server] 要用 { $server } 上的 { $black } 對 { $white }（{ $nodes } 個節點，{ $moves } 手）取代開啟的對局嗎？
       *[path] 要用 { $name }（{ $nodes } 個節點，{ $moves } 手）取代開啟的對局嗎？
    }
# @source 4ff985f53bd5
# @by machine
files-replace-new-prompt = 要用新對局取代開啟的對局嗎？
# @source 8312cda18177
# @by machine
files-replace-recovery-prompt = 要用還原的對局取代開啟的對局嗎？
# @source 0dbc6de0ec6a
# @by machine
files-replace-pasted-warnings = 貼上的棋譜讀取時有警告：{ $warnings }
# @source b31398ec1cb5
# @by machine
files-replace-save = 先儲存
# @source cc96944f9a6d
# @by machine
files-replace-replace = 取代
# @source c003ff8dd5f1
# @by machine
files-replace-cancel = 取消
# @source fa21470850f9
# @by machine
files-replace-saving = 正在儲存開啟的對局…
# @source 13e71059225a
# @by machine
files-replace-canceled =
    { $verb ->
        [paste] 已取消貼上；對局未變更
       *[open] 已取消開啟；對局未變更
    }
# @source a955034cbc58
# @by machine
files-replace-new-canceled = 已取消新對局；對局未變更
# @source 3bbb4877a1a4
# @by machine
files-replace-recovery-canceled = 已取消還原；未儲存的對局將在下次啟動時再次提供
# @source 25b486d2dc86
# @by machine
files-discard-text = 將捨棄此對局儲存的所有分析（包括檔案中的分析），並重新分析對局。
# @source 22a3e57be555
# @by machine
files-discard-discard = 捨棄
# @source be09a59be570
# @by machine
files-discard-cancel = 保留分析
# @source 0a036be9d214
# @by machine
files-new-black = 黑方
# @source fcd42050bfdf
# @by machine
files-new-white = 白方
# @source cd4f04cd6d5e
# @by machine
files-new-rank-hint = 段位
# @source b0349fab545e
# @by machine
files-new-black-rank = 黑方段位
# @source 6b8a878a81eb
# @by machine
files-new-white-rank = 白方段位
# @source 7facd2af9395
# @by machine
files-new-game-name = 對局名稱
# @source 810b2068cac7
# @by machine
files-new-event = 賽事
# @source 18f522cbd7de
# @by machine
files-new-date = 日期
# @source ce7e9f624112
# @by machine
files-new-rules = 規則
# @source 3fe63bbf5ca0
# @by machine
files-new-other = 其他…
# @source 6d3fd09c6003
# @by machine
files-new-rules-other-hint = 規則名稱
# @source 5355c8351b33
# @by machine
files-new-rules-other-name = 規則名稱
# @source 863373a0e230
# @by machine
files-new-rules-other-analyzed = 以 { $rules } 分析
# @source 895d34b060a5
# @by machine
files-new-size = 大小
# @source 6ed54f2ca34a
# @by machine
files-new-size-value = { $width } × { $height }
# @source 6c847ee3bb0f
# @by machine
files-new-size-width = 寬度
# @source 95193775c250
# @by machine
files-new-size-height = 高度
# @source 0116c5243e64
# @by machine
files-new-handicap = 讓子
# @source 22cff07714b0
# @by machine
files-new-handicap-none = 無
# @source 91248e888d9d
# @by machine
files-new-handicap-stones = { $stones } 子
# @source 75a19ba43653
# @by machine
files-new-placement = 擺放
# @source 58dacc9d389d
# @by machine
files-new-placement-fixed = 固定（星位）
# @source e966efd4484b
# @by machine
files-new-placement-free = 自由（黑方擺放）
# @source 013ca3560e5f
# @by machine
files-new-handicap-unavailable = 此棋盤沒有適合此讓子數的星位
# @source 94e5b634a123
# @by machine
files-new-komi = 貼目
# @source a811926c3417
# @by machine
files-new-main-time = 基本用時
# @source 3925710a42ec
# @by machine
files-new-main-time-unit = 分鐘
# @source 86c8af22dab2
# @by machine
files-new-overtime = 讀秒
# @source 7ba72238309f
# @by machine
files-new-overtime-hint = 例如 5x30 讀秒
# @source 471733fd6551
# @by machine
files-new-create = 建立
# @source c6fb00cd8bd4
# @by machine
files-new-cancel = 取消
# @source f1103ba01caa
# @by machine
files-game-info-black = 黑方
# @source c72b554c67da
# @by machine
files-game-info-black-rank = 黑方段位
# @source 22b2c83ab654
# @by machine
files-game-info-white = 白方
# @source 77a197e92b11
# @by machine
files-game-info-white-rank = 白方段位
# @source bf644d437279
# @by machine
files-game-info-result = 結果
# @source 6a460c0a9941
# @by machine
files-game-info-date = 日期
# @source 321d3a22799a
# @by machine
files-game-info-event = 賽事
# @source c6f616e963e1
# @by machine
files-game-info-place = 地點
# @source d2afe607554c
# @by machine
files-game-info-game-name = 對局名稱
# @source 2056c5b9899e
# @by machine
files-game-info-komi = 貼目
# @source 691915b16bff
# @by machine
files-game-info-rules = 規則
# @source 2f991295e133
# @by machine
files-game-info-note = 按「套用」後變更會寫入對局，「復原」可以撤回。棋盤大小和讓子不在這裡變更。
# @source daffb92d0c43
# @by machine
files-game-info-apply = 套用
    .tooltip = 將變更寫入對局（復原的一步）
# @source c1b9a35c5c36
# @by machine
files-game-info-revert = 還原
    .tooltip = 重新顯示對局的值
# @source 7a3856ff9004
# @by machine
files-game-info-unchanged = 沒有變更
# @source a2eb74758171
# @by machine
files-game-info-updated = 已更新對局資訊
# @source 6ce0b3410740
# @by machine
files-reanalyze-visits = 每手訪問數
    .tooltip = 引擎搜尋每個局面的深度，從 1 到 10,000,000
# @source ea118964bfbd
# @by machine
files-reanalyze-mistakes = 僅損失
    .tooltip = 僅覆盤計為損失的著手（不精確或更差）
# @source b89ddf286bbe
# @by machine
files-reanalyze-range = 著手範圍
# @source 04a3e405794a
# @by machine
files-reanalyze-range-whole = 整局，所有變化
# @source d7618c96e06f
# @by machine
files-reanalyze-range-to = 至
# @source e544159bc9ad
# @by machine
files-reanalyze-note = 這些局面會在你檢視的局面之後分析，覆盤仍可正常使用。按 Esc 停止全部。
# @source 5e4a54f134b3
# @by machine
files-reanalyze-needs-engine = 重新分析需要等待引擎執行。
# @source e1e9b8776258
# @by machine
files-reanalyze-start = 重新分析
# @source ff9b7d8e5292
# @by machine
files-reanalyze-failed = 無法開始重新分析：{ $error }
# @source aba2b4b04528
# @by machine
files-reanalyze-nothing = 沒有相符項目：沒有著手排入佇列
# @source f02d245bed85
# @by machine
files-reanalyze-queued = 已加入重新分析的局面：{ $count } 個，每個 { $visits } 次訪問
# @source 8101106c26ce
# @by machine
files-standard-layout-text = { $name }版面配置將取代您排列的面板，而這個排列沒有儲存在任何地方。將其儲存為版面配置，之後可從 { $restore } 還原。
# @source 3fe62134e448
# @by machine
files-standard-layout-name = 名稱
# @source 93ba5deaa147
# @by machine
files-standard-layout-default-name = 我的版面配置
# @source 81c061c56e49
# @by machine
files-standard-layout-save = 儲存並切換
# @source 65352dc14f2a
# @by machine
files-standard-layout-switch = 不儲存直接切換
# @source c1462d219f89
# @by machine
files-standard-layout-cancel = 取消
# @source c5b5ba99027d
# @by machine
files-standard-layout-saved = 您的版面配置已儲存為「{ $name }」
# @source 2f66adb173bc
# @by machine
files-find-hint = 尋找著手和評論
# @source 193b598982cd
# @by machine
files-find-previous = 上一個符合項
# @source afa7449c91a0
# @by machine
files-find-next = 下一個符合項
# @source 8bcee0e2baa1
# @by machine
files-find-close = 關閉
# @source 7cfd4e372f6c
# @by machine
files-find-bar = 在對局中尋找
