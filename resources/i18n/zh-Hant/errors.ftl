### Scenes: main, files-open, files-browser, servers, engine-install, layouts, updates
### The words for every error the program reports. Most are clauses in lower case: the window
### puts them after a colon in a line that already says what was being done.


## Files and background jobs

# @source 08e4320a210e
# @by machine
errors-io =
    { $kind ->
        [not-found] 沒有這個檔案或資料夾
        [permission-denied] 權限遭到拒絕
        [read-only] 磁碟是唯讀的
        [storage-full] 磁碟已滿
       *[timed-out] 回應時間過長
    }
# @source 908b89c27baf
# @by machine
errors-task-failed = Tavro.AI 內部發生問題；詳細資訊請見 說明 › 記錄

## Reading records

# @source ba9d107c9b6e
# @by machine
errors-sgf-warning =
    { $kind ->
        [stray-token] 略過了對局之外的一些文字（第 { $line } 行）
        [missing-semicolon] 對局沒有以所需的「;」開頭；仍已讀入（第 { $line } 行）
        [nesting-too-deep] 變化巢狀超過 { $limit } 層；更深的部分保留為一條著法（第 { $line } 行）
        [unexpected-end] 棋譜在變化結束之前就結束了；已在該處關閉（第 { $line } 行）
        [unexpected-token] 略過了既不屬於著手也不屬於變化的文字（第 { $line } 行）
        [empty-variation-node] 變化在第一手之前分支；已插入一個空著手（第 { $line } 行）
        [empty-variation] 略過了一個空變化（第 { $line } 行）
        [no-value]
            { $named ->
                [yes] { $field }欄位（{ $key }）
               *[no] { $key } 欄位
            }沒有值，已省略（第 { $line } 行）
        [value-without-key] 省略了一個不屬於任何欄位的值（第 { $line } 行）
        [extra-values]
            { $named ->
                [yes] { $field }欄位（{ $key }）
               *[no] { $key } 欄位
            }只接受一個值；全部 { $count } 個都已保留（第 { $line } 行）
       *[not-of-type]
            { $named ->
                [yes] { $field }欄位（{ $key }）
               *[no] { $key } 欄位
            }包含的不是{ $type ->
                [flag] 旗標
                [number] 整數
                [real] 數字
                [emphasis] 1 或 2
                [color] B 或 W
                [text] 一行文字
                [text-block] 文字
                [date] 日期
                [result] 結果
                [point] 一個點
                [move] 一手棋
                [stone] 一顆棋子
                [point-text] 一個點和一個標籤
                [point-point] 兩個點
                [number-number] 兩個數字
                [number-text] 一個數字和一段文字
                [text-text] 兩段文字
                [number-or-size] 一個數字或寬度和高度
                [flag-or-number-text] 空值，或一個數字和一段文字
               *[other] 它所接受的那種值
            }；已按原樣保留（第 { $line } 行）
    }
# @source c654048ba7d0
# @by machine
errors-import-warning =
    { $kind ->
       *[not-of-type]
            { $key } 欄位包含的不是{ $type ->
                [flag] 旗標
                [number] 整數
                [real] 數字
                [emphasis] 1 或 2
                [color] B 或 W
                [text] 一行文字
                [text-block] 文字
                [date] 日期
                [result] 結果
                [point] 一個點
                [move] 一手棋
                [stone] 一顆棋子
                [point-text] 一個點和一個標籤
                [point-point] 兩個點
                [number-number] 兩個數字
                [number-text] 一個數字和一段文字
                [text-text] 兩段文字
                [number-or-size] 一個數字或寬度和高度
                [flag-or-number-text] 空值，或一個數字和一段文字
               *[other] 它所接受的那種值
            }（第 { $line } 行）
    }
# @source 57dd38398378
# @by machine
errors-sgf-error =
    { $kind ->
        [no-games] 文字中沒有對局
        [unterminated] 第 { $line } 行開啟的方括號一直沒有關閉
       *[unclosed] 有一個方括號一直沒有關閉
    }
# @source 8efa49f0c2ad
# @by machine
errors-import-malformed =
    { $kind ->
        [empty] 這份 { $format } 棋譜既沒有檔頭也沒有著手
        [too-few-lines] 這份 { $format } 棋譜只有 { $found } 行檔頭，需要 { $needed } 行
       *[no-game] 檔案中沒有對局
    }
# @source 46df5addbf64
# @by machine
errors-game =
    { $kind ->
        [not-go] 這是其他棋類的棋譜，不是圍棋
       *[too-large] 棋盤大於 { $max }×{ $max }
    }
# @source b1909f0d1217
# @by machine
errors-command =
    { $kind ->
        [no-such-node] 這手棋已不在對局中
        [cannot-delete-root] 對局的起點無法刪除
        [illegal-move]
            { $reason ->
                [occupied] 不合法的著手：該點已有棋子
                [suicide] 不合法的著手：不允許自殺
                [ko] 不合法的著手：打劫，不能立即提回
                [superko] 不合法的著手：局面重複（全局同形）
               *[off-board] 不合法的著手：該點在棋盤之外
            }
        [invalid-shift] 無法把變化移到該位置
       *[has-moves] 已有著手時無法變更棋盤大小
    }

## The settings file

# @source 471a6cdaf0b4
# @by machine
errors-settings-unreadable = 無法讀取 { $path }：{ $error }；本次工作階段使用預設設定，檔案保持不動，不會被覆寫
# @source 157af59d2dc0
# @by machine
errors-settings-damaged =
    { $path } { $problem ->
        [object] 不是設定物件
        [parse] 無法剖析（{ $detail }）
       *[settings] 不是設定文件（{ $detail }）
    }{ $aside ->
        [kept] ；已保存為 { $kept }，正在使用預設設定
        [full] ，且無法移到一旁（已有 { $max } 個舊副本）；正在使用預設設定
       *[failed] ，且無法移到一旁（{ $error }）；正在使用預設設定
    }
# @source 8b28b373f885
# @by machine
errors-settings-not-cleared = 無法刪除 { $path }：{ $error }
# @source de49e0d0ebc5
# @by machine
errors-settings-no-directory = 這個平台沒有設定資料夾；設定不會被儲存

## Engine installs and downloads

# @source 8f11f2922d49
# @by machine
errors-install-io = { $message }
# @source e42c1a0b9d7c
# @by machine
errors-install-zip = 無法解壓縮封存檔：{ $message }
# @source 1f13424bb0ac
# @by machine
errors-install-no-executable = 下載內容中沒有名為 { $name } 的程式
# @source f1b40b86abf8
# @by machine
errors-install-http = 連線失敗：{ $message }
# @source bb6d893544bf
# @by machine
errors-install-unsafe-name = 資源名稱 { $name } 用於安裝並不安全
# @source 4145a543b5ad
# @by machine
errors-manifest-signature-encoding = 清單的簽章無效：{ $message }
# @source 3cd982f030e6
# @by machine
errors-manifest-signature-mismatch = 清單的簽章不符
# @source ba634e0d0502
# @by machine
errors-manifest-json = 無法讀取清單：{ $message }
# @source 9613d5bac777
# @by machine
errors-manifest-version = 這份 Tavro.AI 無法識別清單版本 { $version }
# @source 9a789417720c
# @by machine
errors-manifest-url = 清單中有一個下載位址不是網址：{ $url }
# @source f3471090e42a
# @by machine
errors-download-http = 連線失敗：{ $message }
# @source 62f3732562f6
# @by machine
errors-download-io = { $message }
# @source f4937095e07d
# @by machine
errors-download-checksum = 下載的檔案已損毀並已刪除；請再試一次
# @source 8a4106cdd90a
# @by machine
errors-download-canceled = 下載已取消

## Go servers

# @source 269355e91740
# @by machine
errors-server-not-found = 沒有這位棋手
# @source dddc11a0822f
# @by machine
errors-server-needs-password = 需要密碼
# @source 907dac6fb192
# @by machine
errors-server-bad-password = 伺服器拒絕了密碼
# @source 90e577a5d887
# @by machine
errors-server-hidden = 這位棋手隱藏了自己的棋譜
# @source d7a97b24945d
# @by machine
errors-server-http = 伺服器回應 { $status }
# @source 0ab5aa3c7939
# @by machine
errors-server-network = 無法連線到伺服器：{ $message }
# @source 1377e9be8704
# @by machine
errors-server-malformed = 無法讀取伺服器的回應：{ $message }
# @source f62db07c61c3
# @by machine
errors-server-keychain = 密碼儲存區發生錯誤：{ $message }

## Layouts

# @source 992e993a9a0a
# @by machine
errors-layout-json = 版面配置無效：{ $detail }
# @source c4cbd9d957e3
# @by machine
errors-layout-unknown-split = 版面配置無效：沒有名為「{ $name }」的分割方式
# @source 2e5fa6e64272
# @by machine
errors-layout-fraction = 版面配置無效：位於 { $value } 的分割不在兩側之間
# @source 0875a2e6f90c
# @by machine
errors-layout-unknown-half = 版面配置無效：沒有名為「{ $name }」的一半
# @source 502adf63cc82
# @by machine
errors-layout-fixed-size = 版面配置無效：固定邊的長度 { $value } 不是正數
# @source ea22767865d3
# @by machine
errors-layout-not-a-node = 版面配置無效：其中有部分既不是區域也不是分割

## Updates of the program

# @source 9e2546d28bd5
# @by machine
errors-stage-no-place = 這種安裝方式沒有可以準備更新的位置
# @source b231a3516754
# @by machine
errors-stage-io =
    { $doing ->
        [copying] 無法把新版本複製到位：{ $detail }
        [opening-download] 無法開啟下載的檔案：{ $detail }
        [reading-archive] 無法讀取更新封存檔：{ $detail }
        [reading-entry] 無法讀取更新封存檔中的檔案：{ $detail }
        [unpacking] 無法解壓縮更新：{ $detail }
        [keeping-files] 無法保留安裝資料夾中您自己的檔案：{ $detail }
        [executable] 無法讓程式檔案可以執行：{ $detail }
        [staging-folder] 無法建立準備資料夾：{ $detail }
        [downloads-folder] 無法建立下載資料夾：{ $detail }
       *[unpacked-folder] 無法讀取解壓縮後的更新：{ $detail }
    }
# @source 0106cc309e84
# @by machine
errors-stage-no-binary = 更新中沒有 Tavro.AI 程式
# @source 9a537e882b90
# @by machine
errors-stage-ditto-not-started = macOS 無法開始解壓縮更新：{ $detail }
# @source 3dce74bfffdc
# @by machine
errors-stage-ditto-failed = macOS 無法解壓縮更新
# @source 4022f97209a1
# @by machine
errors-stage-no-application = 更新中沒有應用程式
# @source 8f23bbf636d7
# @by machine
errors-stage-task-failed = 無法準備更新：{ $detail }

## Service addresses

# @source 09889c177cc2
# @by machine
errors-settings-url-refused = { $key } 的位址 { $url } 遭到拒絕（{ $reason }）；改用預設位址
