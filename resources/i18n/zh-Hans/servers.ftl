### Scenes: open-from-server
### The Open from Server window.

# @source 4074fb5e59c9
# @by machine
servers-title = 从服务器打开
# @source b2146ed852e3
# @by machine
servers-add-source = + 添加
# @source c317b16c6ca4
# @by machine
servers-empty = 添加一位棋手以列出其对局。
# @source a180873300e0
# @by machine
servers-refresh = 刷新
# @source 9592d3a60bf7
# @by machine
servers-remove = 移除
# @source b97ecbb11665
# @by machine
servers-source-new = { $count } 新
# @source 22bbc88bbc13
# @by machine
servers-cache-write-failed = 无法写入缓存：{ $error }
# @source 0c0e1942104f
# @by machine
servers-opening = 正在打开 { $black } 对 { $white }…
# @source f7d386f91f6c
# @by machine
servers-loading = 正在加载对局…
# @source c3d97113981c
# @by machine
servers-loading-older = 正在加载更早的对局…
# @source f1c1b4093cdd
# @by machine
servers-complete = 服务器上的对局已全部列出。
# @source 0191e021717d
# @by machine
servers-retry = 重试
# @source 7fb1bfc147a9
# @by machine
servers-account = { $server } 账号
# @source b25201afb438
# @by machine
servers-password = 密码
# @source 0ec513bd8c26
# @by machine
servers-sign-in = 登录
# @source d7a0c85c1354
# @by machine
servers-open = 打开
# @source a886ff0aa9b8
# @by machine
servers-close = 关闭
# @source e6245977ab2a
# @by machine
servers-open-failed = 无法打开棋谱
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
servers-column-result = 结果
# @source f00b007a5193
# @by machine
servers-column-size = 路数
# @source cc9ad46e457b
# @by machine
servers-column-handicap = 让
# @source d03ded2c5d18
# @by machine
servers-column-komi = 贴目
# @source 8d42375ce05d
# @by machine
servers-side-ranked = { $name }（{ $rank }）
# @source 881129a07943
# @by machine
servers-row-label =
    { $date } { $black } 对 { $white } { $result }{ $new ->
        [yes] ，新
       *[no] { "" }
    }
# @source 1c16dba373bf
# @by machine
servers-server = 服务器
# @source 263c0836fe24
# @by machine
servers-query-search = 用户名
# @source 3ea99dee185f
# @by machine
servers-query-exact = 用户名（精确）
# @source a238dd805d3b
# @by machine
servers-query-id = 用户 ID
# @source ea12e6e5e25c
# @by machine
servers-look-up = 查找
# @source f2cf63f299ea
# @by machine
servers-hit-ranked = { $name }（{ $rank }）
# @source dce9e330887f
# @by machine
servers-already-added = 已在列表中
# @source 4f603ec5510d
# @by machine
servers-add = 添加
# @source 0f54770018e7
# @by machine
servers-cancel = 取消
