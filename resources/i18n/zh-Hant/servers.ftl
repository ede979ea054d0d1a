### Scenes: open-from-server
### The Open from Server window.

# @source 4074fb5e59c9
# @by machine
servers-title = 從伺服器開啟
# @source b2146ed852e3
# @by machine
servers-add-source = + 新增
# @source c317b16c6ca4
# @by machine
servers-empty = 新增一位棋手以列出其對局。
# @source a180873300e0
# @by machine
servers-refresh = 重新整理
# @source 9592d3a60bf7
# @by machine
servers-remove = 移除
# @source b97ecbb11665
# @by machine
servers-source-new = { $count } 新
# @source 22bbc88bbc13
# @by machine
servers-cache-write-failed = 無法寫入快取：{ $error }
# @source 0c0e1942104f
# @by machine
servers-opening = 正在開啟 { $black } 對 { $white }…
# @source f7d386f91f6c
# @by machine
servers-loading = 正在載入對局…
# @source c3d97113981c
# @by machine
servers-loading-older = 正在載入更早的對局…
# @source f1c1b4093cdd
# @by machine
servers-complete = 伺服器上的對局已全部列出。
# @source 0191e021717d
# @by machine
servers-retry = 重試
# @source 7fb1bfc147a9
# @by machine
servers-account = { $server } 帳號
# @source b25201afb438
# @by machine
servers-password = 密碼
# @source 0ec513bd8c26
# @by machine
servers-sign-in = 登入
# @source d7a0c85c1354
# @by machine
servers-open = 開啟
# @source a886ff0aa9b8
# @by machine
servers-close = 關閉
# @source e6245977ab2a
# @by machine
servers-open-failed = 無法開啟棋譜
# @source b62aa9c7b4c3
# @by machine
servers-column-date = 日期
# @source c1ac7b77506c
# @by machine
servers-column-black = 黑方
# @source 53d21a2bcd59
# @by machine
servers-column-white = 白方
# @source f65e5a9f9c89
# @by machine
servers-column-result = 結果
# @source f00b007a5193
# @by machine
servers-column-size = 路數
# @source cc9ad46e457b
# @by machine
servers-column-handicap = 讓
# @source d03ded2c5d18
# @by machine
servers-column-komi = 貼目
# @source 8d42375ce05d
# @by machine
servers-side-ranked = { $name }（{ $rank }）
# @source 881129a07943
# @by machine
servers-row-label =
    { $date } { $black } 對 { $white } { $result }{ $new ->
        [yes] ，新
       *[no] { "" }
    }
# @source 1c16dba373bf
# @by machine
servers-server = 伺服器
# @source 263c0836fe24
# @by machine
servers-query-search = 使用者名稱
# @source 3ea99dee185f
# @by machine
servers-query-exact = 使用者名稱（精確）
# @source a238dd805d3b
# @by machine
servers-query-id = 使用者 ID
# @source ea12e6e5e25c
# @by machine
servers-look-up = 查詢
# @source f2cf63f299ea
# @by machine
servers-hit-ranked = { $name }（{ $rank }）
# @source dce9e330887f
# @by machine
servers-already-added = 已在清單中
# @source 4f603ec5510d
# @by machine
servers-add = 新增
# @source 0f54770018e7
# @by machine
servers-cancel = 取消
