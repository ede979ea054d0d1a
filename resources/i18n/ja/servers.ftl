### Scenes: open-from-server
### The Open from Server window.

# @source 4074fb5e59c9
# @by machine
servers-title = サーバーから開く
# @source b2146ed852e3
# @by machine
servers-add-source = + 追加
# @source c317b16c6ca4
# @by machine
servers-empty = 棋士を追加すると対局の一覧が表示されます。
# @source a180873300e0
# @by machine
servers-refresh = 更新
# @source 9592d3a60bf7
# @by machine
servers-remove = 削除
# @source b97ecbb11665
# @by machine
servers-source-new = 新着 { $count }
# @source 22bbc88bbc13
# @by machine
servers-cache-write-failed = キャッシュを書き込めませんでした: { $error }
# @source 0c0e1942104f
# @by machine
servers-opening = { $black } 対 { $white } を開いています…
# @source f7d386f91f6c
# @by machine
servers-loading = 対局を読み込んでいます…
# @source c3d97113981c
# @by machine
servers-loading-older = 以前の対局を読み込んでいます…
# @source f1c1b4093cdd
# @by machine
servers-complete = サーバー上の対局はこれですべてです。
# @source 0191e021717d
# @by machine
servers-retry = 再試行
# @source 7fb1bfc147a9
# @by machine
servers-account = { $server } アカウント
# @source b25201afb438
# @by machine
servers-password = パスワード
# @source 0ec513bd8c26
# @by machine
servers-sign-in = サインイン
# @source d7a0c85c1354
# @by machine
servers-open = 開く
# @source a886ff0aa9b8
# @by machine
servers-close = 閉じる
# @source e6245977ab2a
# @by machine
servers-open-failed = 棋譜を開けませんでした
# @source b62aa9c7b4c3
# @by machine
servers-column-date = 日付
# @source c1ac7b77506c
# @by machine
servers-column-black = 黒
# @source 53d21a2bcd59
# @by machine
servers-column-white = 白
# @source f65e5a9f9c89
# @by machine
servers-column-result = 結果
# @source f00b007a5193
# @by machine
servers-column-size = 路盤
# @source cc9ad46e457b
# @by machine
servers-column-handicap = 置
# @source d03ded2c5d18
# @by machine
servers-column-komi = コミ
# @source 8d42375ce05d
# @by machine
servers-side-ranked = { $name }（{ $rank }）
# @source 881129a07943
# @by machine
servers-row-label =
    { $date } { $black } 対 { $white } { $result }{ $new ->
        [yes] 、新着
       *[no] { "" }
    }
# @source 1c16dba373bf
# @by machine
servers-server = サーバー
# @source 263c0836fe24
# @by machine
servers-query-search = ユーザー名
# @source 3ea99dee185f
# @by machine
servers-query-exact = ユーザー名（完全一致）
# @source a238dd805d3b
# @by machine
servers-query-id = ユーザー ID
# @source ea12e6e5e25c
# @by machine
servers-look-up = 検索
# @source f2cf63f299ea
# @by machine
servers-hit-ranked = { $name }（{ $rank }）
# @source dce9e330887f
# @by machine
servers-already-added = すでに一覧にあります
# @source 4f603ec5510d
# @by machine
servers-add = 追加
# @source 0f54770018e7
# @by machine
servers-cancel = キャンセル
