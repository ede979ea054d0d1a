### Scenes: main, menus-file
### The menu bar: menu titles, every command's name and description, and the Keyboard Shortcuts window.


## The application menu

# @source deecf6a0410b
# @by machine
menu-app-window = ウインドウ
# @source 555cb2010982
# @by machine
menu-app-about = Tavro.AI について
# @source 8d4f9b17566f
# @by machine
menu-app-quit = Tavro.AI を終了
# @source 4a4bd4bc5730
# @by machine
menu-bar-name = メニューバー

## Menu titles

# @source b2af65d2a9d5
# @by machine
menu-title-file = ファイル
    .access-key = F
# @source 058914b17b1e
# @by machine
menu-title-edit = 編集
    .access-key = E
# @source f574c8df460e
# @by machine
menu-title-view = 表示
    .access-key = V
# @source 768dcee85ce9
# @by machine
menu-title-layout = レイアウト
    .access-key = L
# @source 8712855983b3
# @by machine
menu-title-game = 対局
    .access-key = M
# @source 303d37769248
# @by machine
menu-title-go = 移動
    .access-key = N
# @source 7a2eefd5f551
# @by machine
menu-title-analysis = 解析
    .access-key = A
# @source 21e2485bb49f
# @by machine
menu-title-mode = モード
    .access-key = O
# @source 54b7bc5ab3d8
# @by machine
menu-title-help = ヘルプ
    .access-key = H

## Submenus and groups

# @source c5a274a38043
# @by machine
menu-open-recent-title = 最近使った棋譜
# @source 9299baf18a8e
# @by machine
menu-open-recent-clear = メニューを消去
# @source 77262821d049
# @by machine
menu-restore-layout-title = レイアウトを復元
# @source cd090f0952d3
# @by machine
menu-standard-layout-title = 標準レイアウト
# @source c0aa502e1e78
# @by machine
menu-panels-title = パネル
# @source 51a57799bdc9
# @by machine
menu-group-area = エリア
# @source 403c2e1ce0c5
# @by machine
menu-group-tools = ツール
# @source 618e41bef146
# @by machine
menu-findings-title = 指摘
# @source 2ab4c8455d26
# @by machine
menu-findings-player-heading = 対局者
# @source de2f8d6001c0
# @by machine
menu-findings-player-either = 両方
# @source 2ef18c4cadf7
# @by machine
menu-findings-player-black = 黒
# @source 364700b7fe54
# @by machine
menu-findings-player-white = 白
# @source 7fdbfc435ade
# @by machine
menu-findings-kind-heading = 種類
# @source 3fb41083f959
# @by machine
menu-findings-kind-mistakes = 損した手
# @source fefb1b24feb1
# @by machine
menu-findings-kind-highlights = 好手
# @source 7672cdf15532
# @by machine
menu-findings-kind-all = すべて
# @source a390bb80e84f
# @by machine
menu-findings-class-heading = 分類
# @source 115d0542dc53
# @by machine
menu-bar-back-to-analysis = 解析に戻る

## The Keyboard Shortcuts window

# @source b663d46268ae
# @by machine
menu-shortcuts-title = キーボードショートカット
# @source 6bc40ca749af
# @by machine
menu-shortcuts-subtitle = 有効なすべてのショートカット（メニュー別）。
# @source d08eff31f407
# @by machine
menu-shortcuts-customize = カスタマイズ…
# @source b8f46ae816a8
# @by machine
menu-shortcuts-customize-hint = 設定 › ショートカット でこれらのショートカットを変更します
# @source ac5d05e7759b
# @by machine
menu-shortcuts-escape = Esc はまず最も手前のメニュー、ダイアログ、テキスト欄、ウインドウを閉じ、その後 { $command } を実行します。

## Commands: File menu

# @source 643e2534679c
# @by machine
menu-new-game = 新規…
    .description = 空の碁盤で新しい対局を始める
# @source 4e12c25ebe41
# @by machine
menu-open = 開く…
    .description = SGF ファイルを開く
# @source 99308ab0ef4c
# @by machine
menu-open-from-server = サーバーから開く…
    .description = サーバーで対局者の棋譜を探して読み込む
# @source c1e8b78207cc
# @by machine
menu-open-from-url = URL から開く…
    .description = リンクから棋譜をダウンロードして読み込む
# @source 6324b4c41d4b
# @by machine
menu-save = 保存
    .description = 対局を解析ごとそのファイルに保存する
# @source c40bbf899ac3
# @by machine
menu-save-as = 名前を付けて保存…
    .description = 対局を新しいファイルに保存する
# @source 1fe52edd6479
# @by machine
menu-save-without-analysis = 解析なしで保存…
    .description = 当プログラムのものも他のプログラムのものも、解析を含まない対局のコピーを保存する
# @source aa3fde0f864c
# @by machine
menu-copy-sgf = SGF をコピー
    .description = 対局を SGF としてクリップボードにコピーする
# @source c2e10ee6663c
# @by machine
menu-paste-sgf = SGF を貼り付け
    .description = クリップボードの SGF で対局を置き換える
# @source 9af3c8528a82
# @by machine
menu-close-window = ウインドウを閉じる
    .description = 分離したウインドウや設定など、最前面のウインドウを閉じる。メインウインドウは開いたまま
# @source dfd654b69289
# @by machine
menu-quit = 終了
    .description = 未保存の変更を確認してから Tavro.AI を閉じる

## Commands: Edit menu

# @source 8834d76e3934
# @by machine
menu-undo = 元に戻す
    .description = 対局かレイアウトへの最後の変更を取り消す
# @source a16e29fe7dc7
# @by machine
menu-redo = やり直し
    .description = 最後に取り消した変更をやり直す
# @source 1111d6250dc5
# @by machine
menu-cut-subtree = 分岐を切り取り
    .description = この手とそれ以降を SGF としてクリップボードにコピーしてから削除する
# @source b71387cc19f4
# @by machine
menu-copy-subtree = 分岐をコピー
    .description = この手とそれ以降を SGF としてクリップボードにコピーする
# @source 67cd2dee8b8b
# @by machine
menu-paste-subtree = 分岐を貼り付け
    .description = クリップボードの SGF をこの手からの変化図として加える
# @source d0891a784123
# @by machine
menu-delete-node = 分岐を削除
    .description = この手とそれ以降をすべて削除する
# @source 0c9d7c99dd96
# @by machine
menu-prune-siblings = 他の変化図を削除
    .description = この手の他の変化図をすべて削除し、これを残す
# @source 675d36f91713
# @by machine
menu-promote-to-main = 本譜にする
    .description = この変化図を対局の本譜にする
# @source 454ac708dfed
# @by machine
menu-clear-marks = 記号を消去
    .description = この局面のすべての記号とラベルを消す
# @source 2632f11b9dea
# @by machine
menu-clear-drawings = 描画を消去
    .description = この局面のすべての描画を消す
# @source 0e117498c542
# @by machine
menu-search = 検索…
    .description = 名前、コメント、座標、手数で対局を検索する
# @source d2e13ba06f10
# @by machine
menu-search-next = 次を検索
    .description = 次の一致に移動する
# @source 5c151e1e57df
# @by machine
menu-search-prev = 前を検索
    .description = 前の一致に移動する
# @source 6d96ab625a91
# @by machine
menu-show-settings = 設定…
    .description = 解析、探索の上限、表示、ショートカット

## Commands: View menu

# @source d601bf29c7d1
# @by machine
menu-zoom-in = 拡大
    .description = インターフェース全体を一段階大きく描く
# @source 8386f891126b
# @by machine
menu-zoom-out = 縮小
    .description = インターフェース全体を一段階小さく描く
# @source dc54fef0b107
# @by machine
menu-actual-size = 実際のサイズ
    .description = インターフェースを 100% で描く
# @source 6a1112801eae
# @by machine
menu-focus-mode = 集中モード
    .description = このエリアを最大化してメニューバーを隠す
# @source 28eece3579bc
# @by machine
menu-full-screen = 全画面表示
    .description = ポインターの下のウインドウで画面を埋める、または元に戻す

## Commands: Layout menu

# @source ddd1c4a1444e
# @by machine
menu-add-left-column = 左に列を追加
    .description = 左側にウインドウ幅の四分の一の空の列を加える
# @source 7496a91871f9
# @by machine
menu-add-right-column = 右に列を追加
    .description = 右側にウインドウ幅の四分の一の空の列を加える
# @source 41a51c10e136
# @by machine
menu-add-bottom-row = 下に行を追加
    .description = 下側にウインドウの高さの四分の一の空の行を加える
# @source 7835c9292bea
# @by machine
menu-add-top-row = 上に行を追加
    .description = 上側にウインドウの高さの四分の一の空の行を加える
# @source 465986648ab6
# @by machine
menu-reset-layout = レイアウトをリセット
    .description = 設定で選んだ利用スタイルの配置にエリアを戻す
# @source a870e38c51c1
# @by machine
menu-save-layout = レイアウトを保存…
    .description = 現在のレイアウトに名前を付けて残し、後でこのメニューから復元する
# @source 631259fdfd8a
# @by machine
menu-layout-simple = シンプル
    .description = 碁盤、勝率グラフ、棋譜ツリー、まとめ、自分のコメントを表示し、これを「レイアウトをリセット」で戻す配置にする
# @source 308f93e76f78
# @by machine
menu-layout-advanced = 上級
    .description = すべての検討パネルを表示し、これを「レイアウトをリセット」で戻す配置にする
# @source 2ea9be26834b
# @by machine
menu-layout-developer = 開発者
    .description = エンジン自身の数値を碁盤の横に表示し、これを「レイアウトをリセット」で戻す配置にする
# @source bdfbf365664d
# @by machine
menu-import-layout = レイアウトを読み込む…
    .description = レイアウトファイルを読み、保存済みレイアウトに加えて使う
# @source 0f6dc095589e
# @by machine
menu-export-layout = レイアウトを書き出す…
    .description = 現在のレイアウトをファイルに書き出す

## Commands: Game menu

# @source 99f25e172831
# @by machine
menu-pass = パス
    .description = 手番の側がパスする
# @source d609b53b5f6e
# @by machine
menu-auto-mark-dead = 死石を推定
    .description = エンジンの地の予想で死んでいる石に印を付け、この局面の印を置き換える
# @source 9f181154772d
# @by machine
menu-clear-dead = 死石を消去
    .description = この局面の死石の印をすべて外す
# @source cc429616ee98
# @by machine
menu-set-result = 計算から結果を設定
    .description = 死石を除いた整地の結果を対局の結果に書き込む
# @source f8e7e6a82cd3
# @by machine
menu-show-game-info = 対局情報…
    .description = 対局者、段級位、結果、日付、コミ、ルール

## Commands: Navigate menu

# @source 07049bfa0895
# @by machine
menu-step-forward = 次の手
    .description = 現在の手順に沿って一手進める
# @source 3ce04f999196
# @by machine
menu-step-back = 前の手
    .description = 一手戻る
# @source dd5e028cd8b1
# @by machine
menu-step-forward-10 = 10手進む
    .description = 十手進める
# @source e216afe9e6ad
# @by machine
menu-step-back-10 = 10手戻る
    .description = 十手戻る
# @source c9ca37861b48
# @by machine
menu-go-start = 最初へ
    .description = 何も置かれていない碁盤に移動する
# @source ced8d3d67940
# @by machine
menu-go-end = 最後へ
    .description = 現在の手順の最後の手に移動する
# @source ef090fa08cc0
# @by machine
menu-tree-up = 前の分岐
    .description = この手より前の最も近い分かれ目で、前の変化図に移る
# @source c8c3cfcf3110
# @by machine
menu-tree-down = 次の分岐
    .description = この手より前の最も近い分かれ目で、次の変化図に移る
# @source a69ff7537790
# @by machine
menu-next-sibling = 次の変化図
    .description = この手の次の変化図に切り替える
# @source 7f585179e10d
# @by machine
menu-prev-sibling = 前の変化図
    .description = この手の前の変化図に切り替える
# @source fbea7db2230d
# @by machine
menu-next-fork = 次の分かれ目
    .description = この手順が次に分かれる所まで進む
# @source 9d3973eba096
# @by machine
menu-prev-fork = 前の分かれ目
    .description = この手順が最後に分かれた所まで戻る
# @source e4344f3eca4a
# @by machine
menu-next-comment = 次のコメント
    .description = コメントのある次の着手に移動する
# @source 9ffc070f06d3
# @by machine
menu-prev-comment = 前のコメント
    .description = コメントのある前の着手に移動する
# @source a2062f9725f3
# @by machine
menu-toggle-autoplay = 自動再生
    .description = 手順の終わりかキーを押すまで自動で進める
# @source f7c9f24c2b20
# @by machine
menu-return-to-main-line = 本譜に戻る
    .description = この変化図から同じ手数の本譜に戻る
# @source 0eac29408164
# @by machine
menu-next-mistake = 次の指摘
    .description = 指摘フィルターが残す次の指摘の直前の局面に移動する
# @source a95a9bba2381
# @by machine
menu-prev-mistake = 前の指摘
    .description = 指摘フィルターが残す前の指摘の直前の局面に移動する

## Commands: Analysis menu

# @source 93f20594f1f3
# @by machine
menu-deeper = さらに解析
    .description = 止めるまで碁盤の局面を解析し続ける
# @source 54e63dbd620a
# @by machine
menu-alternatives = 別の手を探す
    .description = エンジンがここでまだ読んでいない手を、回ごとに深く、止めるまで探し続ける
# @source 7fbfe288c9a8
# @by machine
menu-equalize = 訪問数を均等化
    .description = この碁盤の合法手の解析を、解析の少ない手から順に、止めるまで均等にする
# @source 0c05041c5cf9
# @by machine
menu-stop-all = 停止
    .description = 実行中のすべての解析を止める
# @source 9891ff00f3bf
# @by machine
menu-sweep = 対局全体を解析
    .description = 対局のすべての手を解析する
# @source 87f2786d2156
# @by machine
menu-verify-findings = 指摘を検証
    .description = すべての指摘とその直前の手を最大訪問数で解析し直す
# @source d10133fa943e
# @by machine
menu-region = 範囲
    .description = 解析を碁盤の一部に限る：四角形をドラッグし、Shift か Ctrl を押しながらで追加、内側のドラッグで移動、ダブルクリックで消去。Alt ドラッグや Ctrl ドラッグはどのツールでも使える。石は決して変わらない。移動ツールは範囲内の石を回転、反転、消去、コピーする
# @source c3780def8b9c
# @by machine
menu-exclude-region = 範囲を除外
    .description = 碁盤の一部を解析から外す：四角形をドラッグすると碁盤全体からその部分を除き、範囲は消える。移動ツールのキーは除外とその石をそのままにする。ダブルクリックで除外を消去
# @source 00d73a0b5fe6
# @by machine
menu-clear-regions = 範囲を消去
    .description = すべての範囲と除外を消し、碁盤全体を解析し直す
# @source 5e32f86bb04d
# @by machine
menu-show-reanalyze = 対局を再解析…
    .description = エンジンで対局をもう一度解析する
# @source 02dc214d6b88
# @by machine
menu-recompute-analysis = 解析を破棄してやり直す…
    .description = ファイルのものも含めこの対局の解析をすべて捨て、現在のモデルで解析し直す
# @source 7eb9e3adc1e5
# @by machine
menu-show-engine-setup = エンジンとモデル…
    .description = 使用中のエンジンとモデル、KataGo のログと設定

## Commands: Mode menu

# @source fe40f95b78b7
# @by machine
menu-mode-analysis = 解析
    .description = エンジンの候補手と評価を表示して対局を検討する
# @source 2ad3fcb2fb6a
# @by machine
menu-toggle-guess-mode = 次の一手クイズ
    .description = エンジンの候補手を隠し、自分の手を決めてから評価を見る
# @source 5d428a76de21
# @by machine
menu-play-as-white = 白番で対局
    .description = 白を持ってエンジンと対局する（候補手と評価は非表示）
# @source 27013a60bd52
# @by machine
menu-play-as-black = 黒番で対局
    .description = 黒を持ってエンジンと対局する（候補手と評価は非表示）

## Commands: Help menu

# @source 0a582d4ec48f
# @by machine
menu-show-help = Tavro.AI ヘルプ
    .description = Tavro.AI の各部の使い方（検索と実例付き）
# @source c9af4ec7fd08
# @by machine
menu-show-shortcuts = キーボードショートカット
    .description = すべてのショートカット（メニュー別）
# @source 003eec6ed5e9
# @by machine
menu-show-translate = 翻訳に協力…
    .description = インターフェースの文章を翻訳し、変更をその場で確認する
# @source 871761dc6f58
# @by machine
menu-show-logs = ログ
    .description = このセッションでアプリケーションが記録したこと
# @source 56554d34f138
# @by machine
menu-show-credits = クレジット
    .description = Tavro.AI のバージョン、実行するエンジン、手本にしたプログラム、使用しているライブラリ
# @source 018e5cda8823
# @by machine
menu-report-bug = 不具合を報告…
    .description = 何がうまくいかなかったかを、必要なら対局も添えて開発者に伝える
# @source ea001f69bde0
# @by machine
menu-make-suggestion = 提案を送る…
    .description = アイデアや機能の要望を開発者に送る
# @source 77369806cd0b
# @by machine
menu-check-for-updates = アップデートを確認…
    .description = 新しい Tavro.AI、エンジン、モデルが出ているか今すぐ確かめる
# @source 7968549a2073
# @by machine
menu-show-about = Tavro.AI について
    .description = 実行中の Tavro.AI のバージョンとクレジット

## Commands: Board layers

# @source 45dd8029a910
# @by machine
menu-toggle-candidates = 候補手
    .description = エンジンの候補手を表示する
# @source 45da85e74107
# @by machine
menu-toggle-ownership = 地の予想
    .description = エンジンが各点をどちらの地と見ているかを塗り分ける
# @source 4c929a852166
# @by machine
menu-toggle-policy = ポリシー
    .description = モデルの直感が最初に見る所を表示する
# @source 820b38e9008d
# @by machine
menu-toggle-eval-dots = 損失ドット
    .description = 打たれた各手に、損した目数に応じた色の点を付ける
# @source 2465fefa27a3
# @by machine
menu-toggle-death-marks = エンジンの死石
    .description = エンジンが死んでいると見る石に×を付ける
# @source 6c4a2dede970
# @by machine
menu-toggle-coordinates = 座標
    .description = 碁盤の縁に座標を表示する
# @source c5ee36c29ff9
# @by machine
menu-toggle-move-numbers = 手数
    .description = 碁盤の石に手数を表示する：なし、最近の数手、すべてを順に切り替え
# @source e845bcdbb001
# @by machine
menu-toggle-variation-letters = 変化図の文字
    .description = この手から分かれる変化図を碁盤上に文字で示す。クリックでその変化図へ進む

## Commands: Board orientation

# @source c395a2794ed0
# @by machine
menu-rotate-view = 表示を回転
    .description = この碁盤を画面上で時計回りに90度回す。対局は変わらない
# @source ee485b776470
# @by machine
menu-flip-view = 表示を反転
    .description = この碁盤を画面上で左右に反転する。対局は変わらない
# @source cd67e5bdc612
# @by machine
menu-reset-view = 表示をリセット
    .description = この碁盤を元の向きで描き直す

## Commands: Area commands

# @source f3756363373e
# @by machine
menu-move-split-area = エリアの移動/分割
    .description = このエリアを分割するか、パネルを動かすか、共有する境界の近くで結合する
# @source 5a270cfc50a3
# @by machine
menu-split-area-horizontal = 上下に分割
    .description = このエリアを上と下に分割する
# @source c96665f99472
# @by machine
menu-split-area-vertical = 左右に分割
    .description = このエリアを左右に並べて分割する
# @source 8f9c123c17b9
# @by machine
menu-maximize-area = エリアを最大化
    .description = このエリアにウインドウ全体を使わせる、または元に戻す
# @source e14ff6fa394c
# @by machine
menu-duplicate-area = エリアを新しいウインドウに複製
    .description = このエリアのエディターを専用のウインドウで開く
# @source a3a8d2ee7768
# @by machine
menu-toggle-fixed-size = サイズを固定
    .description = ウインドウや周りのエリアが変わってもこのエリアの大きさを保つ
# @source f0737eafffce
# @by machine
menu-close-area = エリアを閉じる
    .description = このエリアを閉じ、隣のエリアが場所を引き継ぐ

## Commands: Editing tools

# @source a103ffa6c52f
# @by machine
menu-tool-play = 着手ツール
    .description = クリックで手番の側の手を打つ
# @source 409fba7a07f6
# @by machine
menu-tool-move = 移動ツール
    .description = 石または範囲内の石をドラッグで別の場所に動かす
# @source b7589aa93ec2
# @by machine
menu-tool-setup-black = 黒石を置く
    .description = クリックかドラッグで黒の置き石を配置する
# @source f54f17c76f0a
# @by machine
menu-tool-setup-white = 白石を置く
    .description = クリックかドラッグで白の置き石を配置する
# @source 915c918e9149
# @by machine
menu-tool-erase = 消しゴム
    .description = クリックかドラッグで石を取り除く（配置の変更として）
# @source fb558bee677d
# @by machine
menu-tool-triangle = 三角
    .description = クリックかドラッグで点に三角の記号を付ける
# @source a354d3b18d13
# @by machine
menu-tool-square = 四角
    .description = クリックかドラッグで点に四角の記号を付ける
# @source eaf40ac5df7a
# @by machine
menu-tool-circle = 丸
    .description = クリックかドラッグで点に丸の記号を付ける
# @source 4c68b8777b61
# @by machine
menu-tool-cross = バツ
    .description = クリックかドラッグで点にバツの記号を付ける
# @source aba26844be4b
# @by machine
menu-tool-label = ラベル
    .description = クリックで次の文字か数字を置く
# @source 3ca9e58db15a
# @by machine
menu-tool-pen = ペン
    .description = ドラッグでフリーハンドで描く
# @source a76957be315d
# @by machine
menu-tool-line = 直線
    .description = 二点の間にドラッグで直線を引く
# @source 659ac87b172c
# @by machine
menu-tool-arrow = 矢印
    .description = 離した所に矢じりの付いた線をドラッグで引く
# @source d53780fda3cf
# @by machine
menu-tool-rect = 四角形
    .description = ドラッグで四角形の枠を描く
# @source e83c7a7c5821
# @by machine
menu-tool-shade = 塗り
    .description = ドラッグで範囲の下の碁盤に色を付ける
# @source 73acbb9af6ce
# @by machine
menu-tool-text = テキスト
    .description = クリックで碁盤に文字を書く
# @source e2ef89f66dca
# @by machine
menu-tool-score = 計算ツール
    .description = 石の集まりをクリックして死石にするか生きに戻し、計算を見る
