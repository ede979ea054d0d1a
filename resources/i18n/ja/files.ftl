### Scenes: main, file-browser
### Record files: names and titles of the open game, opening, saving, finding and the file browser's texts.

# @source c0319c007d6c
# @by machine
files-title =
    { $kind ->
        [file] { $name }
        [imported] { $name } · 読み込み
        [pasted] 貼り付けた棋譜 · 読み込み
        [server] { $server }: { $black } 対 { $white } · 読み込み
       *[untitled] 無題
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
# @source 6505962b8217
# @by machine
files-unsaved-edits-and-analysis = この対局には保存されていない変更と解析があります。
# @source 69e70ee1bbda
# @by machine
files-unsaved-edits = この対局には保存されていない変更があります。
# @source 4d2d1aebcc06
# @by machine
files-unsaved-analysis = この対局には保存されていない解析があります。
# @source 6823a37436b8
# @by machine
files-unsaved-nothing = この対局に保存されていない変更はありません。
# @source 8b92328325c2
# @by machine
files-rules-japanese = 日本ルール
# @source 899abe1a1b5a
# @by machine
files-rules-chinese = 中国ルール
# @source 967eb7a07c5b
# @by machine
files-rules-korean = 韓国ルール
# @source 941391020641
# @by machine
files-rules-aga = AGA
# @source 543cabf86425
# @by machine
files-rules-tromp-taylor = Tromp-Taylor
# @source e41ee87fe263
# @by machine
files-rules-new-zealand = ニュージーランド
# @source a4599dbb6b0c
# @by machine
files-rules-stone-scoring = 石数計算
# @source 9398b5f11aac
# @by machine
files-rules-ing = 応氏ルール
# @source 96f72b711514
# @by machine
files-load-failed =
    { $path } を開けませんでした: { $kind ->
        [unterminated] { $line } 行目で始まる値が閉じられていません
        [no-games] ファイルに対局がありません
        [empty] { $format } 棋譜に対局者も着手もありません
        [too-few-lines] { $format } 棋譜は { $found } 行しかなく、{ $needed } 行必要です
        [not-go] 棋譜が囲碁の対局ではありません
        [too-large] 盤が { $max }×{ $max } より大きいです
       *[unreadable] { $error }
    }
# @source 5d4bf6c7cd0b
# @by machine
files-paste-failed =
    棋譜を貼り付けられませんでした: { $kind ->
        [unterminated] { $line } 行目で始まる値が閉じられていません
        [no-games] テキストに対局がありません
        [empty] { $format } 棋譜に対局者も着手もありません
        [too-few-lines] { $format } 棋譜は { $found } 行しかなく、{ $needed } 行必要です
        [not-go] 棋譜が囲碁の対局ではありません
        [too-large] 盤が { $max }×{ $max } より大きいです
       *[unreadable] { $error }
    }
# @source ec7e4bf16aaf
# @by machine
files-no-games = ファイルに対局がありません
# @source 9f0b0c086480
# @by machine
files-not-a-regular-file = 通常のファイルではありません
# @source 8d21a604297b
# @by machine
files-too-large = ファイルが { $limit } MiB を超えています
# @source 3256d3bab1f1
# @by machine
files-warning-more-games = ファイルには開かれていない対局があと { $count } 局あります
# @source c72ac86ca8fb
# @by machine
files-warning-analysis-one = { $move_number } 手目の解析を読めませんでした ({ $error })
# @source 5b11bb05b203
# @by machine
files-warning-analysis-many = { $count } 局面の解析を読めませんでした。最初は { $move_number } 手目です ({ $error })
# @source 231fe2c91168
# @by machine
files-imported = { $name } を読み込みました
# @source 5f931fc9fe68
# @by machine
files-opened = { $server } から { $black } 対 { $white } を開きました
# @source e2207fbd073d
# @by machine
files-opened-with-warnings = { $server } から { $black } 対 { $white } を開きました。警告: { $warnings }
# @source df1ad32c4738
# @by machine
files-pasted = 棋譜を貼り付けました
# @source 6bb0876d2acf
# @by machine
files-pasted-with-warnings = 棋譜を貼り付けました。警告: { $warnings }
# @source 4844d9f82051
# @by machine
files-paste-imported = { $format } 棋譜を貼り付けました
# @source 393f501ba76a
# @by machine
files-paste-imported-with-warnings = { $format } 棋譜を貼り付けました。警告: { $warnings }
# @source 04aedfb74226
# @by machine
files-drop-open = ドロップして { $name } を開く
# @source 0c88dcbbb5b9
# @by machine
files-drop-not-a-record = { $name } は棋譜ではありません
# @source 8f7092beea5b
# @by machine
files-saved = { $path } を保存しました
# @source f3400749cd26
# @by machine
files-saved-missed =
    { $path } を保存しましたが、{ $missed ->
        [edits] 保存中の変更はファイルに含まれていません
       *[analysis] 保存中に届いた解析はファイルに含まれていません
    }
# @source 8408b9577db4
# @by machine
files-save-again = もう一度保存
# @source d30250d1103d
# @by machine
files-save-failed = { $path } を保存できませんでした: { $error }
# @source a58be832e394
# @by machine
files-save-as = 名前を付けて保存…
# @source c3bcac70e8d5
# @by machine
files-saved-without-analysis = 解析なしで保存しました: { $path }
# @source d74ac1b2f9d0
# @by machine
files-save-without-analysis-failed = 解析なしで保存できませんでした: { $error }
# @source 618624ae3518
# @by machine
files-recovery-write-failed = 保存されていない作業は保護されていません。復元用コピーを書き込めませんでした ({ $error })
# @source caea87fc4a0b
# @by machine
files-recovery-failed = 保存されていない対局を復元できませんでした: { $error }
# @source e62fddd215bb
# @by machine
files-url-not-a-link = 棋譜へのリンクではありません: { $link }
# @source cd236f2617f0
# @by machine
files-url-not-found = そのアドレスには何も見つかりませんでした。
# @source a2c281d1666b
# @by machine
files-url-unnamed-black = 黒
# @source 29151e0f045e
# @by machine
files-url-unnamed-white = 白
# @source 45f51093960c
# @by machine
files-find-none = 一致なし
# @source 6daba21933f2
# @by machine
files-find-position = { $at } / { $total }
# @source 33faa79d255e
# @by machine
files-browser-cell-not-a-model = モデルではありません
# @source b23ebe818bf1
# @by machine
files-preview-unreadable = 読み込めませんでした
# @source 7d325ee80710
# @by machine
files-preview-not-a-file = 通常のファイルではありません
# @source 653489abf7fe
# @by machine
files-preview-io = 読み込めませんでした: { $error }
# @source c4f03b09d095
# @by machine
files-place-home = ホーム
# @source da4ee97b110d
# @by machine
files-place-desktop = デスクトップ
# @source 59b715633d55
# @by machine
files-place-documents = ドキュメント
# @source fc53ad9c2a54
# @by machine
files-place-downloads = ダウンロード
# @source b560b97a18f0
# @by machine
files-place-music = ミュージック
# @source f0756689dd77
# @by machine
files-place-pictures = ピクチャ
# @source 1d0be85a3282
# @by machine
files-place-videos = ビデオ
# @source 7bb421ea0988
# @by machine
files-place-computer = コンピューター
# @source 998e3e57e741
# @by machine
files-warnings-more = ほか { $count } 件
# @source 275a83df9fdc
# @by machine
files-read-with-warnings = 棋譜は警告付きで読み込まれました: { $warnings }
