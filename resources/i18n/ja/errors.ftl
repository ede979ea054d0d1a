### Scenes: main, files-open, files-browser, servers, engine-install, layouts, updates
### The words for every error the program reports. Most are clauses in lower case: the window
### puts them after a colon in a line that already says what was being done.


## Files and background jobs

# @source 08e4320a210e
# @by machine
errors-io =
    { $kind ->
        [not-found] そのファイルまたはフォルダーは存在しません
        [permission-denied] アクセスが拒否されました
        [read-only] ディスクは読み取り専用です
        [storage-full] ディスクがいっぱいです
       *[timed-out] 応答に時間がかかりすぎました
    }
# @source 908b89c27baf
# @by machine
errors-task-failed = Tavro.AI の内部で問題が発生しました。詳細は ヘルプ › ログ にあります

## Reading records

# @source ba9d107c9b6e
# @by machine
errors-sgf-warning =
    { $kind ->
        [stray-token] 対局の外にあるテキストを読み飛ばしました（{ $line } 行目）
        [missing-semicolon] 対局が必要な「;」で始まっていませんが、そのまま読み込みました（{ $line } 行目）
        [nesting-too-deep] 変化が { $limit } 段より深く入れ子になっています。それより深い部分は一本の手順として残しました（{ $line } 行目）
        [unexpected-end] 変化が閉じる前に棋譜が終わっています。そこで閉じました（{ $line } 行目）
        [unexpected-token] 着手にも変化にも属さないテキストを読み飛ばしました（{ $line } 行目）
        [empty-variation-node] 変化が最初の着手の前で分岐しています。空の着手を挿入しました（{ $line } 行目）
        [empty-variation] 空の変化を読み飛ばしました（{ $line } 行目）
        [no-value]
            { $named ->
                [yes] { $field } 欄（{ $key }）
               *[no] { $key } 欄
            }に値がないため省きました（{ $line } 行目）
        [value-without-key] どの欄にも属さない値を省きました（{ $line } 行目）
        [extra-values]
            { $named ->
                [yes] { $field } 欄（{ $key }）
               *[no] { $key } 欄
            }は値を一つしか取りませんが、{ $count } 個すべてを残しました（{ $line } 行目）
       *[not-of-type]
            { $named ->
                [yes] { $field } 欄（{ $key }）
               *[no] { $key } 欄
            }に{ $type ->
                [flag] フラグ
                [number] 整数
                [real] 数値
                [emphasis] 1 または 2
                [color] B または W
                [text] 一行のテキスト
                [text-block] テキスト
                [date] 日付
                [result] 結果
                [point] 座標
                [move] 着手
                [stone] 石
                [point-text] 座標とラベル
                [point-point] 二つの座標
                [number-number] 二つの数値
                [number-text] 数値とテキスト
                [text-text] 二つのテキスト
                [number-or-size] 数値または幅と高さ
                [flag-or-number-text] 空、または数値とテキスト
               *[other] その欄が取る種類の値
            }以外のものが入っています。書かれたまま残しました（{ $line } 行目）
    }
# @source c654048ba7d0
# @by machine
errors-import-warning =
    { $kind ->
       *[not-of-type]
            { $key } 欄に{ $type ->
                [flag] フラグ
                [number] 整数
                [real] 数値
                [emphasis] 1 または 2
                [color] B または W
                [text] 一行のテキスト
                [text-block] テキスト
                [date] 日付
                [result] 結果
                [point] 座標
                [move] 着手
                [stone] 石
                [point-text] 座標とラベル
                [point-point] 二つの座標
                [number-number] 二つの数値
                [number-text] 数値とテキスト
                [text-text] 二つのテキスト
                [number-or-size] 数値または幅と高さ
                [flag-or-number-text] 空、または数値とテキスト
               *[other] その欄が取る種類の値
            }以外のものが入っています（{ $line } 行目）
    }
# @source 57dd38398378
# @by machine
errors-sgf-error =
    { $kind ->
        [no-games] テキストに対局が含まれていません
        [unterminated] { $line } 行目で開いた角括弧が閉じられていません
       *[unclosed] 角括弧が閉じられていません
    }
# @source 8efa49f0c2ad
# @by machine
errors-import-malformed =
    { $kind ->
        [empty] { $format } 棋譜にヘッダーも着手もありません
        [too-few-lines] { $format } 棋譜のヘッダーは { $needed } 行必要ですが、{ $found } 行しかありません
       *[no-game] ファイルに対局が含まれていません
    }
# @source 46df5addbf64
# @by machine
errors-game =
    { $kind ->
        [not-go] 囲碁ではない別のゲームの棋譜です
       *[too-large] 碁盤が { $max }×{ $max } より大きいです
    }
# @source b1909f0d1217
# @by machine
errors-command =
    { $kind ->
        [no-such-node] その手はもう対局にありません
        [cannot-delete-root] 対局の開始局面は削除できません
        [illegal-move]
            { $reason ->
                [occupied] 着手禁止：その点にはすでに石があります
                [suicide] 着手禁止：自殺手は認められていません
                [ko] 着手禁止：コウはすぐには取り返せません
                [superko] 着手禁止：同一局面が繰り返されます（スーパーコウ）
               *[off-board] 着手禁止：その点は盤の外です
            }
        [invalid-shift] 変化をその位置へ移動できません
       *[has-moves] 着手がある対局では碁盤の大きさを変えられません
    }

## The settings file

# @source 471a6cdaf0b4
# @by machine
errors-settings-unreadable = { $path } を読み込めませんでした：{ $error }。このセッションでは既定の設定を使い、上書きしないようにファイルには手を付けません
# @source 157af59d2dc0
# @by machine
errors-settings-damaged =
    { $path } { $problem ->
        [object] は設定のオブジェクトではありません
        [parse] を解析できませんでした（{ $detail }）
       *[settings] は設定の文書ではありません（{ $detail }）
    }{ $aside ->
        [kept] 。{ $kept } として保管し、既定の設定を使っています
        [full] 。退避できませんでした（以前のコピーがすでに { $max } 個あります）。既定の設定を使っています
       *[failed] 。退避できませんでした（{ $error }）。既定の設定を使っています
    }
# @source 8b28b373f885
# @by machine
errors-settings-not-cleared = { $path } を削除できませんでした：{ $error }
# @source de49e0d0ebc5
# @by machine
errors-settings-no-directory = このシステムには設定フォルダーがないため、設定は保存されません

## Engine installs and downloads

# @source 8f11f2922d49
# @by machine
errors-install-io = { $message }
# @source e42c1a0b9d7c
# @by machine
errors-install-zip = アーカイブを展開できませんでした：{ $message }
# @source 1f13424bb0ac
# @by machine
errors-install-no-executable = ダウンロードに { $name } という名前のプログラムがありません
# @source f1b40b86abf8
# @by machine
errors-install-http = 接続に失敗しました：{ $message }
# @source bb6d893544bf
# @by machine
errors-install-unsafe-name = アセット名 { $name } はインストールに使うには安全ではありません
# @source 4145a543b5ad
# @by machine
errors-manifest-signature-encoding = マニフェストの署名が無効です：{ $message }
# @source 3cd982f030e6
# @by machine
errors-manifest-signature-mismatch = マニフェストの署名が一致しません
# @source ba634e0d0502
# @by machine
errors-manifest-json = マニフェストを読み込めませんでした：{ $message }
# @source 9613d5bac777
# @by machine
errors-manifest-version = この Tavro.AI はマニフェストのバージョン { $version } に対応していません
# @source 9a789417720c
# @by machine
errors-manifest-url = マニフェストに Web アドレスではないダウンロード先があります：{ $url }
# @source f3471090e42a
# @by machine
errors-download-http = 接続に失敗しました：{ $message }
# @source 62f3732562f6
# @by machine
errors-download-io = { $message }
# @source f4937095e07d
# @by machine
errors-download-checksum = ダウンロードが壊れていたため削除しました。もう一度お試しください
# @source 8a4106cdd90a
# @by machine
errors-download-canceled = ダウンロードを取り消しました

## Go servers

# @source 269355e91740
# @by machine
errors-server-not-found = そのプレイヤーは見つかりません
# @source dddc11a0822f
# @by machine
errors-server-needs-password = パスワードが必要です
# @source 907dac6fb192
# @by machine
errors-server-bad-password = サーバーがパスワードを拒否しました
# @source 90e577a5d887
# @by machine
errors-server-hidden = このプレイヤーは棋譜を非公開にしています
# @source d7a97b24945d
# @by machine
errors-server-http = サーバーの応答は { $status } でした
# @source 0ab5aa3c7939
# @by machine
errors-server-network = サーバーに接続できませんでした：{ $message }
# @source 1377e9be8704
# @by machine
errors-server-malformed = サーバーの応答を読み取れませんでした：{ $message }
# @source f62db07c61c3
# @by machine
errors-server-keychain = パスワードの保管に失敗しました：{ $message }

## Layouts

# @source 992e993a9a0a
# @by machine
errors-layout-json = 無効なレイアウト：{ $detail }
# @source c4cbd9d957e3
# @by machine
errors-layout-unknown-split = 無効なレイアウト："{ $name }" という分割はありません
# @source 2e5fa6e64272
# @by machine
errors-layout-fraction = 無効なレイアウト：{ $value } の位置の分割が両側の間にありません
# @source 0875a2e6f90c
# @by machine
errors-layout-unknown-half = 無効なレイアウト："{ $name }" という半分はありません
# @source 502adf63cc82
# @by machine
errors-layout-fixed-size = 無効なレイアウト：固定側の長さ { $value } が正の値ではありません
# @source ea22767865d3
# @by machine
errors-layout-not-a-node = 無効なレイアウト：エリアでも分割でもない部分があります

## Updates of the program

# @source 9e2546d28bd5
# @by machine
errors-stage-no-place = このインストールには更新を準備する場所がありません
# @source b231a3516754
# @by machine
errors-stage-io =
    { $doing ->
        [copying] リリースを所定の場所にコピーできませんでした：{ $detail }
        [opening-download] ダウンロードしたファイルを開けませんでした：{ $detail }
        [reading-archive] 更新アーカイブを読み込めませんでした：{ $detail }
        [reading-entry] 更新アーカイブ内のファイルを読み込めませんでした：{ $detail }
        [unpacking] 更新を展開できませんでした：{ $detail }
        [keeping-files] インストールフォルダー内のユーザーのファイルを残せませんでした：{ $detail }
        [executable] プログラムファイルを実行可能にできませんでした：{ $detail }
        [staging-folder] 準備用フォルダーを作成できませんでした：{ $detail }
        [downloads-folder] ダウンロードフォルダーを作成できませんでした：{ $detail }
       *[unpacked-folder] 展開した更新を読み込めませんでした：{ $detail }
    }
# @source 0106cc309e84
# @by machine
errors-stage-no-binary = 更新に Tavro.AI のプログラムが含まれていません
# @source 9a537e882b90
# @by machine
errors-stage-ditto-not-started = macOS が更新の展開を開始できませんでした：{ $detail }
# @source 3dce74bfffdc
# @by machine
errors-stage-ditto-failed = macOS が更新を展開できませんでした
# @source 4022f97209a1
# @by machine
errors-stage-no-application = 更新にアプリケーションが含まれていません
# @source 8f23bbf636d7
# @by machine
errors-stage-task-failed = 更新を準備できませんでした：{ $detail }

## Service addresses

# @source 09889c177cc2
# @by machine
errors-settings-url-refused = { $key } のアドレス { $url } は拒否されました（{ $reason }）。既定のアドレスを使います
