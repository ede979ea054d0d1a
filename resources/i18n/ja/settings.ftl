### Scenes: settings-keys, settings-theme
### The settings window.


## The Advanced KataGo configuration tab of the Engine & Model window

# @source 81ef3696ee7d
# @by machine
settings-katago-intro = KataGo 自身の設定です。既定のままのオプションは KataGo の値、または Tavro.AI が選んだ値を使います。
# @source e648300501d9
# @by machine
settings-katago-search-label = 検索
# @source b854384d24e9
# @by machine
settings-katago-search-hint = 名前、キー、説明、または値
# @source eb7eb1aefb53
# @by machine
settings-katago-section-set = { $set } 件設定済み
# @source 4e0036425e8f
# @by machine
settings-katago-no-match = 一致するオプションはありません
# @source 0acef5929c86
# @by machine
settings-katago-other-heading = その他のキー
# @source 3c6d3781413a
# @by machine
settings-katago-when-launch = 次回の起動時
# @source 9ca1912f2e42
# @by machine
settings-katago-when-query = 次の問い合わせから
# @source b67c8c987453
# @by machine
settings-katago-reset = リセット
# @source a8fbf3bf2d98
# @by machine
settings-katago-reset-tooltip-words = 既定に戻す:
# @source 2a6f74a04bbc
# @by machine
settings-katago-reset-tooltip = 既定に戻す: { $default }
# @source 694641ddd053
# @by machine
settings-katago-not-passed = Tavro.AI がこの方法で渡さないキーです
# @source eb99a05b778d
# @by machine
settings-katago-set = 設定
# @source 3611cb3280fa
# @by machine
settings-katago-on = オン
# @source 8e2a92a1e021
# @by machine
settings-katago-off = オフ
# @source e18b28b2fff3
# @by machine
settings-katago-other-hint = 上の一覧にないキー。たとえば複数の GPU ごとのデバイス (cudaDeviceToUseThread1) など。
# @source c323f34bb2e5
# @by machine
settings-katago-read-launch = 起動時に読み込む
# @source cb834a15ac95
# @by machine
settings-katago-sent-query = 問い合わせごとに送信
# @source c2765c98cc4e
# @by machine
settings-katago-remove-key = 削除
# @source f7f9b8e386b9
# @by machine
settings-katago-new-key-hint = 任意の KataGo キー
# @source 6714461fc5d0
# @by machine
settings-katago-new-value-hint = 値
# @source 17897d238bbe
# @by machine
settings-katago-add = 追加
# @source a9460a93c3c7
# @by machine
settings-katago-cache-capped = メモリ上限を超えるため { $power } を使用します

## Preset descriptions

# @source 31382dc9eac4
# @by machine
settings-keys-preset-katrain = KaTrain のキー：表示と解析は単独の文字キー、手順は矢印、上下で棋譜ツリーを移動。
# @source efb6914cd827
# @by machine
settings-keys-preset-sabaki = Sabaki のキー：上下で一手ずつ、左右で変化図を切り替え、その他はコマンドキーかファンクションキー。
# @source 8886858212e8
# @by machine
settings-keys-preset-cgoban = CGoban 3（KGS クライアントのエディター）のキー。
# @source e0bf2a06ecde
# @by machine
settings-keys-preset-lizzie = Lizzie のキー：上下で一手ずつ、左右で変化図を切り替え、表示は単独の文字キー。
# @source 98a3237f83ea
# @by machine
settings-keys-preset-lizzieyzy = LizzieYzy のキー：Lizzie の矢印に、表示用の独自の文字キー。
# @source d416ad3d9989
# @by machine
settings-keys-preset-lizgoban = LizGoban のキー：矢印で一手ずつ、Space で解析を一時停止、表示は Shift と文字。
# @source 2285fe090e27
# @by machine
settings-keys-preset-q5go = q5Go のキー：左右で一手ずつ、上下で変化図を切り替え、Insert で本譜に戻る。
# @source 07bf714f9ebb
# @by machine
settings-keys-preset-gogui = GoGui のキー：コマンドキーと矢印で対局を移動、エンジンはファンクションキー。
# @source e9d576a5f4a3
# @by machine
settings-keys-preset-pnr = PNR のキー：左右で一手ずつ、上下で棋譜ツリーを移動、表示は Shift と文字。Space で解析を開始・停止。
# @source dda8d17af176
# @by machine
settings-keys-preset-ai-sensei = AI Sensei のキー：左右で一手ずつ、Shift と矢印で悪手と変化図へ、表示は Shift と文字。

## Theme tab: interface themes and board looks

# @source 61752f36ff94
# @by machine
settings-theme-interface-blender-dark = ダーク
# @source b16ae90052e1
# @by machine
settings-theme-interface-midnight = ミッドナイト
# @source 98c6b3b6bbc4
# @by machine
settings-theme-interface-light = ライト
# @source 1f65ed537bb6
# @by machine
settings-theme-interface-high-contrast = ハイコントラスト
# @source 219b544cb0f0
# @by machine
settings-theme-board-kaya = 榧
# @source 9bdbf05fe25b
# @by machine
settings-theme-board-light-wood = 明るい木目
# @source fbd128d7e3bb
# @by machine
settings-theme-board-walnut = ウォールナット
# @source 8e71a3984282
# @by machine
settings-theme-board-slate = スレート
# @source e3415bdb015a
# @by machine
settings-theme-board-paper = 紙
# @source 1d7027196bc6
# @by machine
settings-theme-board-night = 夜
# @source 6bf1677f0d06
# @by machine
settings-title = 設定

## Settings window pages

# @source 4197f48555c6
# @by machine
settings-tab-general = 一般
# @source 31799c07d035
# @by machine
settings-tab-analysis = 解析
# @source 8e44412e6219
# @by machine
settings-tab-theme = テーマ
# @source 32980acf865d
# @by machine
settings-tab-display = 表示
# @source a4d1efd066fb
# @by machine
settings-tab-keys = ショートカット
# @source 185f9297341e
# @by machine
settings-tab-records = 棋譜
# @source 7385a38401a3
# @by machine
settings-records-claim = 棋譜を Tavro.AI で開く
# @source 28f358e87b3f
# @by machine
settings-persist-withheld = 設定ファイルを読み込めなかったため、変更せずに残しています。変更はこのセッションにのみ適用されます。
# @source fe031ca271a9
# @by machine
settings-general-experience = モード
    .tooltip = 別のモードを選ぶと画面のパネルがそのモードのものに置き換わり、「レイアウトをリセット」で戻せます。「元に戻す」で以前のパネルに戻ります。
# @source a89244d99781
# @by machine
settings-general-experience-simple = シンプル
# @source 9a3659aa4138
# @by machine
settings-general-experience-advanced = 上級
# @source 59f1fedbb756
# @by machine
settings-general-experience-developer = 開発者
# @source 00d68db89f02
# @by machine
settings-general-reports = レポート
# @source accbb08389b0
# @by machine
settings-general-crash-reports = クラッシュとエラーのレポートを送信
    .tooltip = Tavro.AI がクラッシュしたりエンジンの設定に失敗したりしたとき、OS、プロセッサ、グラフィックカード、KataGo のビルドとモデルとともに、何が起きたかを開発者に送ります。棋譜、名前、フォルダーは送りません。
# @source 178ec6bfadf2
# @by machine
settings-general-statistics = 匿名の統計を送信
    .tooltip = Tavro.AI の使われ方の匿名の集計を開発者に送ります。棋譜、名前、フォルダーは送りません。
# @source eb33e36e39d7
# @by machine
settings-display-language = 言語
# @source b24dab783d46
# @by machine
settings-display-language-system = システム
# @source 4c2d795890c4
# @by machine
settings-display-coordinates = 座標
    .tooltip = 盤の端とパネルでの交点の呼び方。保存やコピーした棋譜には影響しません。
# @source 5fa6a12f9e09
# @by machine
settings-display-coordinates-default = 言語の既定
# @source 3086a6b10607
# @by machine
settings-display-coordinates-gtp = 下から数える (Q16)
# @source 25049f5dcd63
# @by machine
settings-display-coordinates-from-top = 上から数える (P4)
# @source 57d9580347ff
# @by machine
settings-display-coordinates-kanji = 数字と漢数字 (16-四)
# @source 82f4a18f540f
# @by machine
settings-display-labels = ラベル
    .tooltip = ラベルツールの最初のラベル。置くたびに次のラベルに進みます。
# @source b01af4a78bc5
# @by machine
settings-display-labels-upper = 大文字 (A, B, C)
# @source d185518234fc
# @by machine
settings-display-labels-lower = 小文字 (a, b, c)
# @source d5ec25b51944
# @by machine
settings-display-labels-iroha = いろは (イ, ロ, ハ)
# @source 609cbf6a73f8
# @by machine
settings-display-labels-hangul = ハングル (가, 나, 다)
# @source 8ee1da0ed35b
# @by machine
settings-display-labels-numbers = 数字 (1, 2, 3)
# @source 2c82e62eb678
# @by machine
settings-display-scale = 拡大率
    .tooltip = インターフェース全体の大きさ。ドラッグは離したときに反映されます。
# @source 85aa3d32155f
# @by machine
settings-display-shapes = 形
# @source 0b17ae1e0e22
# @by machine
settings-display-shape-names = 手の表で各手の形の名前を表示
    .tooltip = 候補手と手順の表で、手の横にその形の名前を表示します
# @source 05dab871b32e
# @by machine
settings-display-shape-outlines = 名前にポインターを置いている間、形を囲む
    .tooltip = どのパネルでも、形の名前にポインターを置くと盤上のその石を囲みます
# @source 9b3e65596a7a
# @by machine
settings-display-windows = ウィンドウ
# @source a9e51835540e
# @by machine
settings-display-separate-windows = ダイアログを別ウィンドウで開く
    .tooltip = 設定、対局情報などのダイアログをメインウィンドウ内ではなく独立したウィンドウで開きます
# @source 45a1aa5939af
# @by machine
settings-display-renderer = レンダラー
    .tooltip = 自動では X11 で OpenGL、それ以外でモダンなレンダラーを使います
# @source 5a76f96283bc
# @by machine
settings-display-renderer-auto = 自動
# @source 4a3f4079eb53
# @by machine
settings-display-renderer-opengl = OpenGL
# @source b1c97b96a88b
# @by machine
settings-display-renderer-gpu = モダン (Vulkan, Metal, DirectX)
# @source 2bce6eb5443d
# @by machine
settings-display-renderer-notice = レンダラーは次回 Tavro.AI を起動したときに反映されます。
# @source 2228babba377
# @by machine
settings-analysis-heading = 悪手の尺度
# @source eb8c2b68408e
# @by machine
settings-analysis-description = 各分類は、その閾値以上の目数を損した手を含みます。良い分類から順に、描画される色とともに示します。
# @source d11313432dd5
# @by machine
settings-analysis-column-name = 名前
# @source ddbfa63b1552
# @by machine
settings-analysis-column-threshold = 閾値
# @source 11002a43a90d
# @by machine
settings-analysis-column-color = 色
# @source f8d909cd9507
# @by machine
settings-analysis-thresholds-unordered = 閾値が悪い分類から良い分類の順に並んでいません。手は閾値に最初に達した分類に入ります。
# @source db00187fc81a
# @by machine
settings-budget-heading = 探索の上限
# @source 50d1f130e621
# @by machine
settings-budget-description = 変更は次に解析する局面から適用されます。
# @source f884c493831d
# @by machine
settings-budget-fast-visits = 高速訪問数
    .tooltip = すべての局面が受ける最初の高速な探索
# @source f95ac0531bbb
# @by machine
settings-budget-max-visits = 最大訪問数
# @source ae14b0dfd9c5
# @by machine
settings-budget-max-time = 最大時間 (秒)
# @source a284516b91f6
# @by machine
settings-budget-wide-root-noise = 最初の手をより広く探索
    .tooltip = 大きいほど、好む少数の手ではなく局面の多くの手に探索を広げます (KataGo の wideRootNoise)
# @source ef360401f036
# @by machine
settings-analysis-auto-load = 選択した手順を自動的に解析
    .tooltip = 選択した分岐を対局の最初から最後の手まで高速訪問数で解析します。移動すると選択した分岐に従います。
# @source 606c157b040e
# @by machine
settings-analysis-guess-advance = 予想モードで自動的に進む
    .tooltip = オフ：自分で進むまで判定が画面に残ります
# @source 194eefe18a0c
# @by machine
settings-analysis-candidates-shown = 表示する候補手
    .tooltip = 0：エンジンが返すすべての候補手
# @source 63f9ef379999
# @by machine
settings-analysis-low-visits = 低訪問数の境界
    .tooltip = この訪問数未満の候補手は、最善手を除き小さくラベルなしで描きます
# @source 5c4a9f448016
# @by machine
settings-analysis-play-visits = 対局時の一手あたりの訪問数
    .tooltip = 対局でエンジンが手を打つ前に探索する訪問数
# @source f95f46456315
# @by machine
settings-analysis-candidate-min-opacity = 最も薄い候補手
    .tooltip = 訪問数 0 の候補手の不透明度。訪問数に応じて濃くなり、平均で不透明になります
# @source eba64b5a3474
# @by machine
settings-analysis-territory-shown = 表示する所有度の下限
    .tooltip = 交点に色を付ける前に必要な、中立からの所有度の隔たり
# @source ef5a20819303
# @by machine
settings-analysis-territory-strength = 所有度の濃さ
    .tooltip = 完全に所有された交点の不透明度
# @source 62683d6bc9cb
# @by machine
settings-analysis-report-interval = 報告間隔
    .tooltip = 実行中の探索が途中結果を送る間隔。短いほど盤面の更新が早く、エンジンの負荷が増えます
# @source 890dfa458066
# @by machine
settings-analysis-autoplay-interval = 自動再生の間隔
    .tooltip = 自動再生で各手にとどまる時間
# @source de86e4df6a10
# @by machine
settings-analysis-stop-settled = 結果が安定したら深い解析と均等化を止める
    .tooltip = 局面と表示中の各候補手の勝率と目差が下の区間だけ変わらなかったとき、または探索が下の上限に達したときに連続解析を終えます
# @source 04ef9c3b49d9
# @by machine
settings-analysis-settle-winrate = 勝率の安定幅
    .tooltip = 結果が安定とみなされるために、局面や候補手の勝率が動いてよい最大幅 (ポイント)
# @source 680518c7f97b
# @by machine
settings-analysis-settle-score = 目差の安定幅
    .tooltip = 結果が安定とみなされるために、局面や候補手の目差が動いてよい最大幅 (目)
# @source 35a53c430a89
# @by machine
settings-analysis-settle-seconds = 安定している最短時間
    .tooltip = 結果が変わらずにいるべき時間。区間は下の訪問数も満たす必要があります
# @source aca8fa5fdf63
# @by machine
settings-analysis-settle-visits = 安定している最少訪問数
    .tooltip = 区間が満たすべき訪問数。上の時間も続く必要があります
# @source 003277bcf80a
# @by machine
settings-analysis-settle-max-seconds = それでも止める時間
    .tooltip = 安定しないまま探索を続けられる時間。0 は無制限です
# @source eec187901c84
# @by machine
settings-analysis-settle-max-visits = それでも止める訪問数
    .tooltip = 安定しないまま探索が達してよい訪問数。0 は無制限です
# @source 3f115574bf0f
# @by machine
settings-findings-heading = 指摘
# @source 26a3331be4f5
# @by machine
settings-findings-description = 指摘の一覧と指摘キーが探すもの。
# @source 082f94dc12c3
# @by machine
settings-findings-wanted = 指摘の目標数
    .tooltip = 目標とする指摘の数。この数に達するまで Tavro.AI はより小さな損失も含めます
# @source 59881e2aa1c0
# @by machine
settings-findings-floor = 対象とする最も軽い分類
    .tooltip = この分類より軽い手は含めません
# @source e0b2a2f5cc60
# @by machine
settings-findings-margin = 唯一の手の差
    .tooltip = 最善手が唯一の手とみなされるために次の手を上回るべき目数
# @source c7f25f163173
# @by machine
settings-findings-prior-rank = 意外な手の順位
    .tooltip = エンジンの直感でこの順位以下だった最善手を見どころとして示します
# @source 71dde47f9d31
# @by machine
settings-analysis-saving-heading = 保存
# @source c837bae88658
# @by machine
settings-analysis-save-maps = 所有度とポリシーのマップを SGF に書き込む
    .tooltip = ファイルがかなり大きくなります。他のツールは無視します
# @source bb3f20960c32
# @by machine
settings-unit-pts = { " 目" }
# @source 76f5d8df307d
# @by machine
settings-unit-seconds = { " 秒" }
# @source 91b2f30a56d5
# @by machine
settings-unit-ms = { " ミリ秒" }
# @source 16f7ce531542
# @by machine
settings-unit-percent = %
# @source 936a2ed18a1d
# @by machine
settings-unit-visits = { " 訪問" }
# @source 95522402dc3e
# @by machine
settings-restore-defaults = 既定値に戻す
    .tooltip = このタブのすべての設定を既定値に戻します。他のタブはそのままです。
# @source c338f8ad7aa1
# @by machine
settings-restored-defaults =
    { $tab ->
        [analysis] 解析の設定を既定値に戻しました
        [theme] テーマの設定を既定値に戻しました
       *[display] 表示の設定を既定値に戻しました
    }

## Theme tab rows

# @source 7d1901652dca
# @by machine
settings-interface-label = インターフェース
# @source 0628d79d70da
# @by machine
settings-theme-board = 碁盤
# @source 8ed84b97f081
# @by machine
settings-theme-stones = 碁石
# @source eaa656b2e90c
# @by machine
settings-theme-last-move = 最終手
# @source 68bf323ae023
# @by machine
settings-theme-tree-lines = 手順ツリーの線
# @source 48643738c995
# @by machine
settings-theme-stone-flat = フラット
# @source 8345bcd2b2c1
# @by machine
settings-theme-stone-worn = 使い込み
# @source 5074a8717b51
# @by machine
settings-theme-stone-glossy = 光沢
# @source b732eacce824
# @by machine
settings-theme-stone-night = 夜
# @source 29cb6eb86421
# @by machine
settings-theme-last-move-ring = リング
# @source d71dd619f23a
# @by machine
settings-theme-last-move-corner-flag = 角の旗
# @source 988464ac27ed
# @by machine
settings-theme-last-move-number = 手数
# @source b68e3e4cc1e7
# @by machine
settings-theme-last-move-none = なし
# @source abbb7c8da247
# @by machine
settings-theme-tree-line-curved = 曲線
# @source aab8bee808e4
# @by machine
settings-theme-tree-line-manhattan = 直角
# @source f47c12ee8ea2
# @by machine
settings-theme-tree-line-straight = 直線
# @source 382ff2281cb6
# @by machine
settings-theme-tree-line-angled = 斜線
# @source 2ec0d9695229
# @by machine
settings-theme-animations = アニメーション
    .tooltip = グラフの「解析中」の帯が時間とともに流れます。オフでは止まります
# @source 57d938263ea2
# @by machine
settings-theme-result-halos = 結果のハロー
    .tooltip = 探索が訪問を使ったばかりの候補手を、結果が届くときに進捗バーの色で囲みます

## Shortcuts tab

# @source 35c37d61644d
# @by machine
settings-keys-preset-label = プリセット
# @source b4d5cd27561b
# @by machine
settings-keys-reset-all = すべてリセット
    .tooltip = すべての変更を破棄し、出荷時のプリセットを使います
# @source b1fa91a8139c
# @by machine
settings-keys-search-hint = 入力してショートカットを検索
# @source c49512bb9848
# @by machine
settings-keys-search-tooltip = コマンドの名前、メニュー、キーの語。引用符で囲んだキー ("Ctrl+S") はそのキーだけ。@source:user で変更したショートカットだけを表示
# @source 0591d2782dfc
# @by machine
settings-keys-hint = 行をダブルクリックしてキーを記録。右クリックでその他の操作。
# @source 44d8b32ef5ec
# @by machine
settings-keys-no-match = 一致するショートカットはありません
# @source 75b9798bf1bd
# @by machine
settings-keys-column-command = コマンド
# @source 71a6df358b60
# @by machine
settings-keys-column-keybinding = ショートカット
# @source 2cbb4f6b03f8
# @by machine
settings-keys-column-menu = メニュー
# @source bb4cc6e8fc1c
# @by machine
settings-keys-column-source = 由来
# @source 15c0484d3eaf
# @by machine
settings-keys-source-preset = プリセット
# @source 6516b24fb189
# @by machine
settings-keys-source-user = ユーザー
# @source 665c60e0311a
# @by machine
settings-keys-record-instructions = 目的のキーの組み合わせを押してから Enter を押します。
# @source 7cb2dedda7b1
# @by machine
settings-keys-waiting = キーを待っています…
# @source 1fae3e5a8cb0
# @by machine
settings-keys-conflict = すでに { $names } に割り当てられています。確定するとそのキーを移します。
# @source 1a8eceef1de9
# @by machine
settings-keys-record-hint = Enter で確定 · Esc で取消
# @source 1448cfae7ba9
# @by machine
settings-keys-accept = 確定
# @source 8b02904efe27
# @by machine
settings-keys-cancel = キャンセル

## Theme tab: accent, backgrounds, progress bar and Candidate Text

# @source 98d5a26a9b33
# @by machine
settings-interface-accent = アクセント
# @source a621a74c74bb
# @by machine
settings-interface-accent-custom = カスタム
# @source 25323b9af588
# @by machine
settings-interface-background = 背景
# @source 89e5eb2f5599
# @by machine
settings-interface-panels = パネル
# @source 21f237630564
# @by machine
settings-interface-panel-opacity = パネルの不透明度
    .tooltip = 各パネルが背景をどれだけ覆うか
# @source cf47fc65510f
# @by machine
settings-background-preset-theme-shade = テーマの色
# @source 7eeb2c1e2194
# @by machine
settings-background-preset-black = 黒
# @source 022f20081ca2
# @by machine
settings-background-preset-charcoal = チャコール
# @source 468fa0afc0c9
# @by machine
settings-background-preset-slate = スレート
# @source b5a193692153
# @by machine
settings-background-preset-light-gray = ライトグレー
# @source b64d58ee9f6b
# @by machine
settings-background-preset-white = 白
# @source dee3f294e22f
# @by machine
settings-background-custom-color = カスタムカラー
# @source a1fbe81d29ef
# @by machine
settings-choose-file = ファイルを選択…
# @source a17587af15b1
# @by machine
settings-tile = タイル
# @source 88c404facac4
# @by machine
settings-background-pick-image = 背景画像を選択
# @source 5b5133b37643
# @by machine
settings-background-pick-board-image = 碁盤の画像を選択
# @source 9548c9c53c2b
# @by machine
settings-image-filter = 画像
# @source 63c8ed72d6c3
# @by machine
settings-image-not-utf8 = この画像のパスは設定に保存できません（名前が正しい UTF-8 ではありません）。ファイルまたはフォルダーの名前を変えて、もう一度選んでください。
# @source 0734bde8b6a1
# @by machine
settings-theme-progress-bar = プログレスバー
# @source f20697beeef4
# @by machine
settings-board-slot-line-1 = 1行目
# @source ad43a37aae4a
# @by machine
settings-board-slot-line-2 = 2行目
# @source 3d13f9e00c00
# @by machine
settings-board-slot-line-3 = 3行目
# @source 2f5ee52a7405
# @by machine
settings-board-slot-top-left = 左上
# @source 28c038b3606d
# @by machine
settings-board-slot-top-right = 右上
# @source b6e9c1c71e47
# @by machine
settings-board-slot-bottom-left = 左下
# @source 45ab1aa28d78
# @by machine
settings-board-slot-bottom-right = 右下
# @source 9f0e69a2d457
# @by machine
settings-board-field-none = なし
# @source 01190c02cfe6
# @by machine
settings-board-field-score-delta = 目数差
# @source c6370ca915d6
# @by machine
settings-board-field-winrate-delta = 勝率差
# @source a78ab9dea6c2
# @by machine
settings-board-field-score = 目数
# @source 030bca39fa76
# @by machine
settings-board-field-winrate = 勝率
# @source 67694b4efd6f
# @by machine
settings-board-field-visits = 訪問数
# @source f4f0479a285a
# @by machine
settings-board-field-visit-share = 訪問 %
# @source 7c8eca23ebb9
# @by machine
settings-board-field-behind-best = 最善との目数差
# @source bc4557d43857
# @by machine
settings-board-field-prior = ポリシー値
# @source 18b4eebf0ebb
# @by machine
settings-board-field-rank = エンジン順位（R1, R2, …）
# @source 9497526c3e6b
# @by machine
settings-board-field-order = エンジン順位（0, 1, …）

## Shortcuts tab: the row menu

# @source 30ab028b7254
# @by machine
settings-keys-change = ショートカットを変更…
# @source 699248ff0c04
# @by machine
settings-keys-add = ショートカットを追加…
# @source 8b907dae347c
# @by machine
settings-keys-remove = ショートカットを削除
# @source b7ff1805de3b
# @by machine
settings-keys-reset = ショートカットを元に戻す
# @source e7cde1dfb42d
# @by machine
settings-keys-copy-id = コマンド ID をコピー
# @source fd3f9bab4f86
# @by machine
settings-keys-show-same = 同じショートカットを表示
# @source 68e3f7b83c69
# @by machine
settings-keys-escape = Esc は近いものから一つずつ処理します。開いているメニューを閉じる、質問にキャンセルで答える、テキストボックスから出る、碁盤上のドラッグをやめる、最前面のウィンドウを閉じる、分割を取りやめる、ウィンドウの隅の最新のエラーを消す、「打つ」以外のツールを置く、フォーカスモードを抜ける。これらが何も残っていないときだけ { $command } を実行します。
