### Scenes: main, file-browser, report-bug, make-suggestion, layouts, logs
### Record files: names and titles of the open game, opening, saving, finding and the file browser's texts;
### the Report a Bug and Make a Suggestion windows; layout files; the Logs window.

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
# @source b34e5b985ca4
# @by machine
files-unsaved-edits-and-analysis = この対局には保存されていない変更と解析があります。
# @source bee1ce976e1b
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
# @source 8d745457ca54
# @by machine
files-warning-undecodable = { $count } 文字を { $encoding } として読めず、� で表示しています
# @source 3c84f0b909fe
# @by machine
files-warning-board-size = 碁盤のサイズ「{ $value }」を読めません。19 × 19 で表示します
# @source 231fe2c91168
# @by machine
files-imported = { $name } を読み込みました
# @source 5f931fc9fe68
# @by machine
files-opened = { $server } から { $black } 対 { $white } を開きました
# @source e2207fbd073d
# @by machine
files-opened-with-warnings = { $server } から { $black } 対 { $white } を開きました。警告: { $warnings }
# @source 96a7288ff949
# @by machine
files-pasted = クリップボードから SGF を貼り付けました
# @source 23c35ce53423
# @by machine
files-pasted-with-warnings = クリップボードから SGF を貼り付けました（警告あり）: { $warnings }
# @source 809f0fb9f539
# @by machine
files-paste-imported = クリップボードから { $format } 棋譜を読み込みました。保存では .sgf のパスを尋ねます
# @source 1e7829486fd2
# @by machine
files-paste-imported-with-warnings = クリップボードから { $format } 棋譜を読み込みました（警告あり: { $warnings }）。保存では .sgf のパスを尋ねます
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
# @source e2a8fea5b1ec
# @by machine
files-settings-problems = 設定に問題があります: { $warnings }
# @source d80dce27e4a1
# @by machine
files-browser-title-executable = KataGo プログラムを選択
# @source e1469f7b4bde
# @by machine
files-browser-title-model = モデルファイルを選択
# @source 1a3823e72a48
# @by machine
files-browser-title-record = 棋譜を開く
# @source 0ee6a662b9f7
# @by machine
files-browser-open = 開く
# @source 7227cad1d529
# @by machine
files-browser-choose = 選択
# @source aabc4e862137
# @by machine
files-browser-cancel = キャンセル
# @source 90508436f7e5
# @by machine
files-browser-back = 戻る
    .tooltip = 前のフォルダーに戻る (Alt+←)
# @source d244c25e8854
# @by machine
files-browser-forward = 進む
    .tooltip = 次のフォルダーに進む (Alt+→)
# @source 937d2b883ce1
# @by machine
files-browser-up = 上へ
    .tooltip = このフォルダーを含むフォルダー (Backspace)
# @source 5b682502a5f7
# @by machine
files-browser-refresh = このフォルダーを読み直す
# @source 68528187baea
# @by machine
files-browser-path = フォルダーまたはファイルのパス
# @source 8682f6ff1ff5
# @by machine
files-browser-search = 検索
# @source 22071afbe3f6
# @by machine
files-browser-view-list = リストで表示
# @source d5b95f56d41f
# @by machine
files-browser-view-thumbnails = 最終局面をサムネイルで表示
# @source dfbf9d563c64
# @by machine
files-browser-filter-format = 1 つの棋譜形式だけを表示
# @source ee61a33f8608
# @by machine
files-browser-format = 棋譜形式を選択
# @source 7d55d54c623c
# @by machine
files-browser-format-any = すべてのファイル
# @source ea79296c14ac
# @by machine
files-browser-katago-only = KataGo プログラムだけを表示
# @source d7b686576372
# @by machine
files-browser-settings = ブラウザーの設定
# @source a633e33a4bd4
# @by machine
files-browser-show-hidden = 隠しファイルを表示
# @source ed1152e8a53a
# @by machine
files-browser-thumbnail-size = サムネイルの大きさ
# @source 5f1da857ca98
# @by machine
files-path-missing = このパスにはファイルもフォルダーもありません。
# @source fdb831b9fddf
# @by machine
files-path-unusable = このファイルはここでは開けません。
# @source 416e97e85f44
# @by machine
files-browser-reading = ファイルを読み込み中…
# @source 68e90fdf4c1b
# @by machine
files-browser-not-a-model = このファイルは KataGo のモデルではありません。
# @source 1264ed1d5411
# @by machine
files-details-komi = コミ { $komi }
# @source 4e0e4044694a
# @by machine
files-details-handicap = 置石 { $stones }
# @source 34d256c04c04
# @by machine
files-details-final-position = { $name } の最終局面
# @source 176041fd2254
# @by machine
files-details-size = { $width }×{ $height }
# @source ddd720354d6d
# @by machine
files-details-model-format = 形式 { $version }
# @source d7aea5d87345
# @by machine
files-details-model-run = 学習 { $run }
# @source a64fe0eb22a9
# @by machine
files-details-model-steps = { $count } ステップ
# @source f823742902ef
# @by machine
files-details-model-rows = データ { $count } 行
# @source 2fcdfd050036
# @by machine
files-details-too-large = 大きすぎてプレビューできません ({ $size })
# @source 995824c5b895
# @by machine
files-column-name = 名前
# @source 78566831e55d
# @by machine
files-column-size = サイズ
# @source 4eb97d6349d2
# @by machine
files-column-modified = 更新日
# @source 24dd31cba73f
# @by machine
files-column-network = ネットワーク
# @source cfa5ebaab0fc
# @by machine
files-column-black = 黒
# @source cfac49103d61
# @by machine
files-column-white = 白
# @source 0a7bb6c8e2c5
# @by machine
files-column-result = 結果
# @source 75190e4f73a8
# @by machine
files-column-date = 日付
# @source 6ad1cde41caa
# @by machine
files-browser-network = { $blocks } × { $channels }
# @source c08c9ca540c9
# @by machine
files-browser-cell-unreadable = 読めません
# @source bf71641796b8
# @by machine
files-browser-cell-too-large = 大きすぎ
# @source e62952509fb8
# @by machine
files-browser-player = { $name } ({ $rank })
# @source 9519d676a5f5
# @by machine
files-listing-failed = このフォルダーの一覧を取得できませんでした: { $error }
# @source ded271db92d2
# @by machine
files-browser-thumbnail = { $name } の最終局面
# @source c320886954fc
# @by machine
files-date-pick = カレンダーから日付を選ぶ
# @source b53300a35e93
# @by machine
files-date-previous = 前の月
# @source 07bda942d95b
# @by machine
files-date-next = 次の月
# @source c072fc43bdee
# @by machine
files-date-today = 今日
# @source 07ca5c5c420f
# @by machine
files-feedback-bug-title = 不具合を報告
# @source 5da33eaa9eed
# @by machine
files-feedback-bug-intro = 何をしたか、何を期待したか、実際に何が起きたかを書いてください。
# @source ea43c646f119
# @by machine
files-feedback-bug-question = 何が問題でしたか？
# @source e9e74330ee61
# @by machine
files-feedback-suggestion-title = 提案する
# @source 53f2d528ea65
# @by machine
files-feedback-suggestion-intro = アイデアや機能の要望など、伝えたいことを何でもどうぞ。
# @source bfd3e9fbc029
# @by machine
files-feedback-suggestion-question = どんな機能が欲しいですか？
# @source b91f297ffa3e
# @by machine
files-feedback-include-game = 現在の対局を添付する
# @source 6b739d20f898
# @by machine
files-feedback-include-game-note = 対局は Tavro.AI の開発者が不具合の再現と修正にのみ使用します。共有されることはありません。
# @source 2fdab84618fa
# @by machine
files-feedback-system-note = 報告と一緒に送信されるもの：オペレーティングシステム、CPU、グラフィックカード、エンジンのバージョン。
# @source 1ca6643bdad3
# @by machine
files-feedback-send = 送信
# @source 4cc676ac3979
# @by machine
files-feedback-thanks =
    { $kind ->
        [bug] ありがとうございます。不具合の報告を送信しました。
       *[suggestion] ありがとうございます。提案を送信しました。
    }
# @source 3e84d4f0fc92
# @by machine
files-feedback-close = 閉じる
# @source d66146680001
# @by machine
files-feedback-sent =
    { $kind ->
        [bug] 不具合の報告を送信しました
       *[suggestion] 提案を送信しました
    }
# @source a90d8b4a05b8
# @by machine
files-feedback-not-sent =
    { $kind ->
        [bug]
            不具合の報告は送信されませんでした：{ $reason ->
                [no-client] このビルドは報告を送信できません
               *[dropped] 報告サービスが受け付けませんでした
            }
       *[suggestion]
            提案は送信されませんでした：{ $reason ->
                [no-client] このビルドは報告を送信できません
               *[dropped] 報告サービスが受け付けませんでした
            }
    }
# @source 96883f70288e
# @by machine
files-feedback-game-failed = 不具合の報告は送信されませんでした：対局を書き出せませんでした：{ $error }

## Layout files

# @source 41b8f53af467
# @by machine
files-layouts-read-failed = レイアウトを読み込めませんでした：{ $error }
# @source f15b591c5de8
# @by machine
files-layouts-too-large = レイアウトファイルは 1 MB 未満である必要があります。
# @source 9f54d4de8b28
# @by machine
files-layouts-invalid = 無効なレイアウトファイルです：{ $error }
# @source 49bdcc2152da
# @by machine
files-layouts-unsupported-version = 対応していないレイアウトのバージョンです：{ $version }
# @source f822185c32a1
# @by machine
files-layouts-write-failed = レイアウトを書き出せませんでした：{ $error }
# @source e4afcf84d7b5
# @by machine
files-layouts-imported = レイアウト「{ $name }」を読み込みました
# @source 7146880fb1dd
# @by machine
files-layouts-exported = レイアウトを { $path } に書き出しました
# @source 4271ceebc3e8
# @by machine
files-layouts-imported-name = 読み込んだレイアウト
# @source b1dc51f50509
# @by machine
files-layouts-numbered-name = { $name } ({ $number })
# @source 69b5a5fa6a12
# @by machine
files-layouts-default-name = レイアウト
# @source dd1fcf603dd1
# @by machine
files-layouts-filter = レイアウト JSON
# @source 4e0fca992037
# @by machine
files-layouts-intro = パネルの配置と表示オプションを保存したり、レイアウトを JSON ファイルとしてやり取りしたりできます。
# @source c22ad65615fe
# @by machine
files-layouts-name = 名前
# @source 464982f5d0d3
# @by machine
files-layouts-save = 現在のレイアウトを保存
# @source eac7c24619de
# @by machine
files-layouts-replace = 保存済みレイアウトを置き換え
# @source fab85fef3683
# @by machine
files-layouts-import = レイアウトを読み込む…
# @source 3b9da1f72091
# @by machine
files-layouts-export-current = 現在のレイアウトを書き出す…
# @source 3c24178f9b2a
# @by machine
files-layouts-none = 保存したレイアウトはまだありません。
# @source 4bc58a4b6e5d
# @by machine
files-layouts-use = このレイアウトを使う
# @source 16e85d70be78
# @by machine
files-layouts-export = 書き出す…
# @source e46cc2bdd1a6
# @by machine
files-layouts-delete = 削除
# @source d233f8719429
# @by machine
files-layouts-deleted = レイアウト「{ $name }」を削除しました

## Logs window

# @source 8e3b327640f9
# @by machine
files-logs-title = ログ
# @source 54dc969223e7
# @by machine
files-logs-intro = このセッションで Tavro.AI が記録したこと。
# @source 7951cc6fb08b
# @by machine
files-logs-clear = 消去
# @source 55f1a498b1ab
# @by machine
files-logs-copy = コピー
# @source 674dea11f140
# @by machine
files-logs-empty = まだ何もありません。
# @source c08094f7a2fd
# @by machine
files-game-copy-failed = 棋譜をコピーできませんでした: { $error }
# @source c9cfe105f22f
# @by machine
files-no-file-dialog = このデスクトップではファイルダイアログを使えません

## Notices of the App about the game, the engine and the settings

# @source cc29749cacc6
# @by machine
files-game-copied = 棋譜をクリップボードにコピーしました（{ $bytes } バイト）
# @source 1227c88c7fef
# @by machine
files-drop-others = { $name } だけを開きました。一度に開ける棋譜は一つです（ほかにドロップされたファイル: { $count }）
# @source e732b7943e36
# @by machine
files-engine-failed = エンジンを起動できませんでした: { $message }
# @source 8f5fdcaba04c
# @by machine
files-result-set = 結果を { $result } にしました
# @source b08fd5fb08c3
# @by machine
files-settings-save-failed = 設定を保存できませんでした: { $error }
# @source d2ed30a0e034
# @by machine
files-places-recent = 最近使ったフォルダー
# @source 218965c7603c
# @by machine
files-mode-stopped =
    { $mode ->
        [deeper] 「さらに解析」
        [equalize] 「訪問数を均等化」
        [sweep] 「対局全体を解析」
       *[alternatives] 「別の手を探す」
    }を停止しました。{ $reason ->
        [refused] エンジンが要求を拒否しました
        [done] 調べるものが残っていません
       *[unanswered] エンジンが応答できませんでした
    }。
# @source 9a4efaedc3bc
# @by machine
files-board-too-large = このエンジンが読めるのは { $limit }×{ $limit } までの碁盤です。この対局の { $width }×{ $height } の碁盤は解析されません。
# @source 2f4d3ee44625
# @by machine
files-engine-refused = エンジンがこの対局の局面の解析を拒否しました: { $reason }
# @source 63e7a83a4d60
# @by machine
files-mode-settled =
    { $mode ->
        [deeper] 「さらに解析」
       *[equalize] 「訪問数を均等化」
    }を停止しました。{ $why ->
        [settled] 解析が落ち着きました
       *[limit] 訪問数の上限に達しました
    }。
# @source e7a67d0bdeb9
# @by machine
files-visit-limit-raised = すべての局面が訪問数の上限に達していたため、上限を { $visits } に上げました
# @source f7c58a3d62c3
# @by machine
files-verifying =
    指摘を検証しています: { $count } 局面、訪問数 { $visits }{ $raised ->
        [yes] （訪問数の上限を上げました）
       *[no] { "" }
    }
# @source 6341d59f5e76
# @by machine
files-recovery-title = 保存されていない棋譜を復元しますか？
# @source d3d00eb9b46c
# @by machine
files-layouts-title = レイアウト
# @source f78c69012f8d
# @by machine
files-game-info-title = 対局情報
# @source 339955b259d0
# @by machine
files-reanalyze-title = 棋譜を再解析
# @source 03da9cde0bb4
# @by machine
files-url-title = URL から開く
# @source 449ad9ba664a
# @by machine
files-new-title = 新規対局
# @source 12a39b623eda
# @by machine
files-replace-title = この棋譜を置き換えますか？
# @source 96755b3058c7
# @by machine
files-discard-title = すべての解析を破棄しますか？
# @source 60db62b2c36a
# @by machine
files-standard-layout-title = レイアウトを置き換えますか？
# @source b3d730b27f78
# @by machine
files-paste-link-unreadable = 貼り付けたリンク { $link } は、{ $command } で開ける棋譜を指していません
# @source ddb1c13ad1a2
# @by machine
files-network-differs = このファイルは { $active } ではなく { $networks } で解析されました
# @source 6577774e15ec
# @by machine
files-recompute = 再計算
# @source b73091e7f0cc
# @by machine
files-recovery-prompt = 前回プログラムを終了したとき、{ $name } は保存されていませんでした。{ $ago } 前に書かれたコピーが残っています。復元しますか?
# @source 4338b303e87c
# @by machine
files-recovery-restore = 復元
# @source 93725e7fc84f
# @by machine
files-recovery-discard = 破棄
# @source 1d185885c69c
# @by machine
files-url-hint = 棋譜へのリンク (https://…)
# @source 961c8af0cb2d
# @by machine
files-url-open = 開く
# @source 1bccb1e45f0b
# @by machine
files-url-downloading = ダウンロード中…

## File browser: places sections and the save mode

# @source 7fe1f4b5554e
# @by machine
files-places-system = システム
# @source c99f99eeb74a
# @by machine
files-places-drives = ドライブ
# @source cf7d09c81de1
# @by machine
files-browser-title-save = 棋譜を保存
# @source 015dcf0b4f36
# @by machine
files-browser-title-folder = フォルダーを選択
# @source d841f29edbf1
# @by machine
files-browser-save = 保存
# @source 051e752e9401
# @by machine
files-browser-file-name = 名前:
# @source 030b6f6b85be
# @by machine
files-browser-replace = 「{ $name }」はすでにあります。置き換えるにはもう一度「保存」を押してください。
# @source d85ff7c17b11
# @by machine
files-variation-failed = この変化の残りを追加できませんでした: { $reason }
# @source 2168dad88e64
# @by machine
files-quit-title = 保存されていない変更
# @source 1218c60f64dd
# @by machine
files-quit-save = 保存して終了
# @source 08bff69a1325
# @by machine
files-quit-discard = 保存せずに終了
# @source 886b517426ca
# @by machine
files-quit-cancel = キャンセル
# @source a934c7cbc9fe
# @by machine
files-quit-saving = 終了する前に対局を保存しています…
# @source 7fcff6f431b8
# @by machine
files-replace-prompt =
    { $source ->
        [clipboard] 開いている対局を貼り付けた対局（{ $nodes } ノード、{ $moves } 手）で置き換えますか？
        [server] 開いている対局を { $server } の { $black } 対 { $white }（{ $nodes } ノード、{ $moves } 手）で置き換えますか？
       *[path] 開いている対局を { $name }（{ $nodes } ノード、{ $moves } 手）で置き換えますか？
    }
# @source 4ff985f53bd5
# @by machine
files-replace-new-prompt = 開いている対局を新しい対局で置き換えますか？
# @source 8312cda18177
# @by machine
files-replace-recovery-prompt = 開いている対局を復元した対局で置き換えますか？
# @source 0dbc6de0ec6a
# @by machine
files-replace-pasted-warnings = 貼り付けた棋譜は警告付きで読み込まれました: { $warnings }
# @source b31398ec1cb5
# @by machine
files-replace-save = 先に保存
# @source cc96944f9a6d
# @by machine
files-replace-replace = 置き換える
# @source c003ff8dd5f1
# @by machine
files-replace-cancel = キャンセル
# @source fa21470850f9
# @by machine
files-replace-saving = 開いている対局を保存しています…
# @source 13e71059225a
# @by machine
files-replace-canceled =
    { $verb ->
        [paste] 貼り付けをキャンセルしました。対局は変わっていません
       *[open] 開くのをキャンセルしました。対局は変わっていません
    }
# @source a955034cbc58
# @by machine
files-replace-new-canceled = 新規対局をキャンセルしました。対局は変わっていません
# @source 3bbb4877a1a4
# @by machine
files-replace-recovery-canceled = 復元をキャンセルしました。保存されていない対局は次回の起動時にもう一度表示されます
# @source 25b486d2dc86
# @by machine
files-discard-text = この対局に保存されたすべての解析（ファイルに含まれるものも）を破棄し、対局を解析し直します。
# @source 22a3e57be555
# @by machine
files-discard-discard = 破棄
# @source be09a59be570
# @by machine
files-discard-cancel = 解析を残す
# @source 0a036be9d214
# @by machine
files-new-black = 黒
# @source fcd42050bfdf
# @by machine
files-new-white = 白
# @source cd4f04cd6d5e
# @by machine
files-new-rank-hint = 段級
# @source b0349fab545e
# @by machine
files-new-black-rank = 黒の段級
# @source 6b8a878a81eb
# @by machine
files-new-white-rank = 白の段級
# @source 7facd2af9395
# @by machine
files-new-game-name = 対局名
# @source 810b2068cac7
# @by machine
files-new-event = 大会
# @source 18f522cbd7de
# @by machine
files-new-date = 日付
# @source ce7e9f624112
# @by machine
files-new-rules = ルール
# @source 3fe63bbf5ca0
# @by machine
files-new-other = その他…
# @source 6d3fd09c6003
# @by machine
files-new-rules-other-hint = ルールの名前
# @source 5355c8351b33
# @by machine
files-new-rules-other-name = ルール名
# @source 863373a0e230
# @by machine
files-new-rules-other-analyzed = { $rules } として解析
# @source 895d34b060a5
# @by machine
files-new-size = サイズ
# @source 6ed54f2ca34a
# @by machine
files-new-size-value = { $width } × { $height }
# @source 6c847ee3bb0f
# @by machine
files-new-size-width = 幅
# @source 95193775c250
# @by machine
files-new-size-height = 高さ
# @source 0116c5243e64
# @by machine
files-new-handicap = 置き石
# @source 22cff07714b0
# @by machine
files-new-handicap-none = なし
# @source 91248e888d9d
# @by machine
files-new-handicap-stones = { $stones } 子
# @source 75a19ba43653
# @by machine
files-new-placement = 配置
# @source 58dacc9d389d
# @by machine
files-new-placement-fixed = 固定（星）
# @source e966efd4484b
# @by machine
files-new-placement-free = 自由（黒が置く）
# @source 013ca3560e5f
# @by machine
files-new-handicap-unavailable = この碁盤にはこの置き石の星がありません
# @source 94e5b634a123
# @by machine
files-new-komi = コミ
# @source a811926c3417
# @by machine
files-new-main-time = 持ち時間
# @source 3925710a42ec
# @by machine
files-new-main-time-unit = 分
# @source 86c8af22dab2
# @by machine
files-new-overtime = 秒読み
# @source 7ba72238309f
# @by machine
files-new-overtime-hint = 例: 5x30 秒読み
# @source 471733fd6551
# @by machine
files-new-create = 作成
# @source c6fb00cd8bd4
# @by machine
files-new-cancel = キャンセル
# @source f1103ba01caa
# @by machine
files-game-info-black = 黒
# @source c72b554c67da
# @by machine
files-game-info-black-rank = 黒の段級
# @source 22b2c83ab654
# @by machine
files-game-info-white = 白
# @source 77a197e92b11
# @by machine
files-game-info-white-rank = 白の段級
# @source bf644d437279
# @by machine
files-game-info-result = 結果
# @source 6a460c0a9941
# @by machine
files-game-info-date = 日付
# @source 321d3a22799a
# @by machine
files-game-info-event = 大会
# @source c6f616e963e1
# @by machine
files-game-info-place = 場所
# @source d2afe607554c
# @by machine
files-game-info-game-name = 対局名
# @source 2056c5b9899e
# @by machine
files-game-info-komi = コミ
# @source 691915b16bff
# @by machine
files-game-info-rules = ルール
# @source 2f991295e133
# @by machine
files-game-info-note = 「適用」を押すと変更が対局に書き込まれ、「元に戻す」で取り消せます。碁盤のサイズと置き石はここでは変更できません。
# @source daffb92d0c43
# @by machine
files-game-info-apply = 適用
    .tooltip = 変更を対局に書き込みます（「元に戻す」の1ステップ）
# @source c1b9a35c5c36
# @by machine
files-game-info-revert = 戻す
    .tooltip = 対局の値をもう一度表示します
# @source 7a3856ff9004
# @by machine
files-game-info-unchanged = 変更なし
# @source a2eb74758171
# @by machine
files-game-info-updated = 対局情報を更新しました
# @source 6ce0b3410740
# @by machine
files-reanalyze-visits = 1手あたりの訪問数
    .tooltip = エンジンが各局面を探索する深さ（1 から 10,000,000 まで）
# @source ea118964bfbd
# @by machine
files-reanalyze-mistakes = 損失のみ
    .tooltip = 検討で損失とされた手（疑問手以上）だけ
# @source b89ddf286bbe
# @by machine
files-reanalyze-range = 手の範囲
# @source 04a3e405794a
# @by machine
files-reanalyze-range-whole = 対局全体、すべての変化
# @source d7618c96e06f
# @by machine
files-reanalyze-range-to = 〜
# @source e544159bc9ad
# @by machine
files-reanalyze-note = 局面は表示中の局面の後に解析されるので、検討はそのまま使えます。Esc ですべて停止します。
# @source 5e4a54f134b3
# @by machine
files-reanalyze-needs-engine = 再解析はエンジンが動くまで待ちます。
# @source e1e9b8776258
# @by machine
files-reanalyze-start = 再解析
# @source ff9b7d8e5292
# @by machine
files-reanalyze-failed = 再解析を開始できませんでした: { $error }
# @source aba2b4b04528
# @by machine
files-reanalyze-nothing = 該当なし: 手は1つもキューに入りませんでした
# @source f02d245bed85
# @by machine
files-reanalyze-queued = 再解析に追加した局面: { $count }（各 { $visits } 訪問）
# @source 8101106c26ce
# @by machine
files-standard-layout-text = { $name }のレイアウトは、あなたが配置したパネルを置き換えます。この配置はどこにも保存されていません。レイアウトとして保存すると、後で { $restore } から戻せます。
# @source 3fe62134e448
# @by machine
files-standard-layout-name = 名前
# @source 93ba5deaa147
# @by machine
files-standard-layout-default-name = マイレイアウト
# @source 81c061c56e49
# @by machine
files-standard-layout-save = 保存して切り替え
# @source 65352dc14f2a
# @by machine
files-standard-layout-switch = 保存せずに切り替え
# @source c1462d219f89
# @by machine
files-standard-layout-cancel = キャンセル
# @source c5b5ba99027d
# @by machine
files-standard-layout-saved = レイアウトを「{ $name }」として保存しました
# @source 2f66adb173bc
# @by machine
files-find-hint = 手とコメントを検索
# @source 193b598982cd
# @by machine
files-find-previous = 前の一致
# @source afa7449c91a0
# @by machine
files-find-next = 次の一致
# @source 8bcee0e2baa1
# @by machine
files-find-close = 閉じる
# @source 7cfd4e372f6c
# @by machine
files-find-bar = 対局内を検索
