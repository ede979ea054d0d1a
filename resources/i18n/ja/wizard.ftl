### Scenes: main, engine-status
### The update strip under the menu bar and the notices about the engine: engine, model and program updates,
### the answer to Check for Updates, and the notice shown when no engine could be started.

# @source 1c30e4ec74d2
# @by machine
wizard-update-check-failed = 更新を確認できませんでした。理由はヘルプ › ログにあります
# @source 29140d89764b
# @by machine
wizard-update-engine = KataGo { $version } ビルド { $build }（{ $backend }）
# @source 9e246652e501
# @by machine
wizard-update-model = モデル { $id }
# @source 4cc190815210
# @by machine
wizard-update-available = 更新があります：{ $items }。
# @source 40f3cd06be4c
# @by machine
wizard-update-faster-engine = お使いの { $device } 向けに、より高速なエンジンがあります：{ $backend }、{ $size }。
# @source 5249130151fc
# @by machine
wizard-update-and-restart = 更新して再起動
# @source c6df390d2280
# @by machine
wizard-app-update-available = Tavro.AI { $version } が利用できます（現在は { $running }）。
# @source 3991ed4b4d03
# @by machine
wizard-app-update-downloading =
    { $known ->
        [yes] Tavro.AI { $version } をダウンロード中… { $percent }%
       *[no] Tavro.AI { $version } をダウンロード中…
    }
# @source e1a6cbc81b27
# @by machine
wizard-app-update-staged = Tavro.AI { $version } の準備ができました。Tavro.AI を閉じるとインストールされます。
# @source 1c20c6f847ad
# @by machine
wizard-app-update-failed = Tavro.AI { $version } への更新に失敗しました：{ $message }
# @source f6ae66e38a29
# @by machine
wizard-no-engine-available = 利用できるエンジンがありません（{ $reason }）。解析なしで検討します
# @source d8965389d787
# @by machine
wizard-command-needs-engine = { $command } にはエンジンが必要ですが、設定されていません。
# @source f0daa860d978
# @by machine
wizard-path-no-program = { $path } にプログラムがありません
# @source 04303402f85a
# @by machine
wizard-path-not-runnable = { $path } は実行できるプログラムではありません
# @source 27468519745c
# @by machine
wizard-path-not-katago = { $path } は KataGo のように応答しませんでした
# @source 67a1fd086365
# @by machine
wizard-path-no-model = { $path } にモデルファイルがありません
# @source f4615a726c48
# @by machine
wizard-path-model-not-file =
    { $kind ->
        [folder] { $path } はフォルダーで、モデルファイルではありません
       *[other] { $path } は通常のファイルではないため、モデルを読み込めません
    }
# @source 9c662f2d67dc
# @by machine
wizard-path-config-not-file =
    { $kind ->
        [folder] { $path } は KataGo の設定ファイルを置く場所にあるフォルダーです。移動してください
       *[other] { $path } は KataGo の設定ファイルを置く場所にある通常でないファイルです。移動してください
    }
# @source 57f5acab49da
# @by machine
wizard-path-bad-model = { $path } をモデルとして読み込めませんでした ({ $reason })
# @source cce80827d7a8
# @by machine
wizard-reason-no-program = KataGo が見つかりません
# @source ebfdb63be94c
# @by machine
wizard-reason-no-model = モデルファイルが見つかりません
# @source d0a16d6178a0
# @by machine
wizard-reason-no-network = KataGo は見つかりましたが、ネットワークが指定されていません。エンジンとモデルのモデルタブで追加してください
# @source df27a6f684ba
# @by machine
wizard-banner-path = { $problem }。エンジンとモデルで別のものを選ぶか、そこでパスを消して Tavro.AI に探させてください。

## The engine status popover and the metered check

# @source b6f91b0b1678
# @by machine
wizard-up-to-date = Tavro.AI は最新です
# @source c2a78f238e96
# @by machine
wizard-checking-metered = この接続が従量制かどうかを確認しています…
# @source 068bde5c5bab
# @by machine
wizard-indicator-analyzed = 解析した局面
# @source b4367a47105e
# @by machine
wizard-window-title = エンジンとモデル
# @source b04db70f8dc6
# @by machine
wizard-first-run-title = エンジンの設定
# @source 76a3df94612b
# @by machine
wizard-indicator-name = エンジンの状態
# @source 6ee678f5cb8e
# @by machine
wizard-indicator-ready = エンジン準備完了
# @source ab4e1e46cd9f
# @by machine
wizard-indicator-starting = エンジンを起動中
# @source c049be1c7d52
# @by machine
wizard-indicator-loading-model = モデルを読み込み中
# @source db078f37e070
# @by machine
wizard-indicator-tuning = GPU を調整中（初回のみ）
# @source ecd51964e86d
# @by machine
wizard-indicator-restarting = エンジンを再起動中
# @source 3ac2b021ad72
# @by machine
wizard-indicator-failed = エンジンが停止しました
# @source b99b1ec58dbb
# @by machine
wizard-indicator-not-answering = エンジンが応答しません
# @source 6eb0c1ba8d56
# @by machine
wizard-indicator-absent = エンジンなし
# @source 8c71af73db7a
# @by machine
wizard-indicator-downloading-engine = エンジンをダウンロード中
# @source db13770b7d06
# @by machine
wizard-indicator-downloading-engine-share = エンジンをダウンロード中 { $percent }
# @source 51b707744863
# @by machine
wizard-indicator-downloading-model = モデルをダウンロード中
# @source 8c8d38e6cc71
# @by machine
wizard-indicator-downloading-model-share = モデルをダウンロード中 { $percent }
# @source 7b01a41f511a
# @by machine
wizard-indicator-installing-engine = エンジンをインストール中
# @source 4c4dcb82913d
# @by machine
wizard-indicator-installing-model = モデルをインストール中
# @source 50a271fa1ead
# @by machine
wizard-indicator-testing = エンジンをテスト中
# @source 7351ce883742
# @by machine
wizard-indicator-configure = エンジンとモデルを設定…
# @source ad349af71068
# @by machine
wizard-banner-absent = 解析エンジンが設定されていません（{ $reason }）。棋譜は見られますが、解析はできません。
# @source 37007b9211fb
# @by machine
wizard-banner-restarting = エンジンが停止したため、再起動しています（{ $reason }）。
# @source 4afd57e710b2
# @by machine
wizard-banner-failed = エンジンが異常終了しました: { $message }
# @source 877c680bf6df
# @by machine
wizard-banner-not-answering = エンジンは動いていますが、探索にかかる時間を過ぎても何も応答していません。このまま応答がなければ自動で起動し直します。「エンジンを再起動」ですぐに起動し直せます。
# @source fe6e9c71b1c4
# @by machine
wizard-banner-other-chosen = 使用中のエンジンは「エンジンとモデル」で選んだものではありません。
# @source b09dac49206b
# @by machine
wizard-banner-detail = エンジンの出力
# @source 5ce93081f6a3
# @by machine
wizard-banner-retry = 再試行
# @source 091487aac4a3
# @by machine
wizard-banner-use-cpu = CPU バックエンドを使う
# @source 313692285815
# @by machine
wizard-banner-open-setup = エンジンを設定…
# @source 9161710b147d
# @by machine
wizard-engine-not-answering = 長い間応答がなかったため終了しました
# @source d551a8efe38a
# @by machine
wizard-engine-silent-restart = エンジンが長い間何も応答しなかったため、終了して起動し直しました。再び起きる場合は「エンジンとモデル」のログタブを確認してください。
# @source 6bd5d6c97d03
# @by machine
wizard-tab-engine = エンジン
# @source 0b3f98fd488d
# @by machine
wizard-tab-model = モデル
# @source 66f4d7518bfe
# @by machine
wizard-tab-logs = ログ
# @source 7c512ea7bd4d
# @by machine
wizard-tab-advanced = KataGo の詳細設定
# @source e2224b0e663c
# @by machine
wizard-status-absent = まだ設定されていません。下でエンジンを選んでください。
# @source 70e3a502148f
# @by machine
wizard-status-starting = 起動中…
# @source 6ac3a11c394c
# @by machine
wizard-status-running = 実行中
# @source f2e74101c78c
# @by machine
wizard-status-version = KataGo { $version }
# @source e0bd44b5c47b
# @by machine
wizard-status-own-katago = 自分の KataGo
# @source 7aa82100e813
# @by machine
wizard-status-on-device = { $device } で動作
# @source 1e63c9eb7fd2
# @by machine
wizard-status-network = ネットワーク { $network }
# @source 7d160ba5c1f6
# @by machine
wizard-status-failed = 起動できませんでした: { $message }
# @source e87fac873d0c
# @by machine
wizard-see-log = ログを見る
# @source a68fd9f7ce87
# @by machine
wizard-heading-which-engine = 使用するエンジン
# @source 1e4aeb71e6a3
# @by machine
wizard-own-katago = 自分の KataGo
# @source 2bc8ab5c2166
# @by machine
wizard-path-hint = 自動で探す
# @source aa7a4bf95391
# @by machine
wizard-browse = 参照…
# @source 1148c4ac2677
# @by machine
wizard-clear = クリア
# @source 33b7c641070b
# @by machine
wizard-path-note = ここに入力したパスは、欄を離れるか Enter を押すとすぐに使われ、エンジンがそれで起動します。
# @source d43201ecaa05
# @by machine
wizard-model-path = モデルファイル
# @source 3b871a5ef6d6
# @by machine
wizard-model-path-hint = 自動で選ぶ
# @source c73fa6f6515c
# @by machine
wizard-model-path-note = ここに入力したパスは、欄を離れるか Enter を押すとすぐに使われ、エンジンがそれで起動します。
# @source 469811e5555d
# @by machine
wizard-restart-engine = エンジンを再起動
# @source 290614fca346
# @by machine
wizard-use-now = 今すぐ使う
# @source 2a52c6b2fd25
# @by machine
wizard-heading-memory = メモリ
# @source 25a932ed672f
# @by machine
wizard-field-cache-memory = 最大使用メモリ
    .tooltip = KataGo はニューラルネットの結果をこのメモリに保持し、もう一度探索する局面は前に見つけたところから始まります。多いほど長い検討や連続解析に役立ちます。
# @source 2a7487fb97d2
# @by machine
wizard-unit-gb = { " " }GB
# @source 5cfb4859bce5
# @by machine
wizard-memory-default = 既定値
# @source 7c9fb9279887
# @by machine
wizard-apply = 適用
    .tooltip = これらの設定を今すぐ使い、必要な変更ではエンジンを再起動します
# @source 52db6163854e
# @by machine
wizard-memory-replaced = KataGo の詳細設定タブで設定したキャッシュサイズ (nnCacheSizePowerOfTwo) がこの値に代わります。
# @source 9fa9b88c5369
# @by machine
wizard-this-computer = このコンピューター
# @source 7fc925920a61
# @by machine
wizard-field-cpu = CPU
# @source 3d194704472c
# @by machine
wizard-field-memory = メモリ
# @source d0e6e4952ad6
# @by machine
wizard-memory-total = { $total } GB
# @source 11b84242256b
# @by machine
wizard-device-integrated = 内蔵
# @source 567c529b2a91
# @by machine
wizard-device-memory = { $gb } GB
# @source 9cfcd32caa00
# @by machine
wizard-device-driver = ドライバー { $version }
# @source d021e4323b21
# @by machine
wizard-device-cuda = CUDA { $major }.{ $minor }
# @source 5325302796b8
# @by machine
wizard-device-blocked = このアカウントでは開けません
# @source ddae41ab689b
# @by machine
wizard-avx2 = AVX2
# @source a5ee03955997
# @by machine
wizard-no-avx2 = AVX2 なし
# @source 65bfd4040c72
# @by machine
wizard-detected-nvidia = NVIDIA GPU、Compute { $major }.{ $minor }
# @source 400892f2f580
# @by machine
wizard-detected-amd = AMD GPU、{ $targets }
# @source 873c4dd89130
# @by machine
wizard-detected-direct3d12 = Direct3D 12 GPU
# @source f1f95dc2f6e5
# @by machine
wizard-detected-avx2 = AVX2 CPU
# @source 63303e9f2165
# @by machine
wizard-detected-no-gpu = 対応 GPU なし
# @source a72ee9b792e3
# @by machine
wizard-detected-platform = { $os } { $arch }
# @source 3ee6aea4648a
# @by machine
wizard-backend-automatic = 自動
# @source 2167a3463068
# @by machine
wizard-backend-cuda = CUDA (NVIDIA GPU)
# @source 70ec27f60184
# @by machine
wizard-backend-rocm = ROCm (AMD GPU)
# @source 209d7fa95b03
# @by machine
wizard-backend-opencl = OpenCL (GPU)
# @source 429ae6ac6a15
# @by machine
wizard-backend-directml = DirectML (Windows GPU)
# @source 16b27ac6da42
# @by machine
wizard-backend-metal = Metal (macOS GPU)
# @source 6e1a167285b1
# @by machine
wizard-backend-eigen = Eigen (CPU)
# @source 97810b933c77
# @by machine
wizard-backend-eigen-avx2 = Eigen AVX2 (CPU)
# @source ff79376bde21
# @by machine
wizard-build-unknown = 不明なビルド
# @source 60b2879a3742
# @by machine
wizard-column-name = 名前
# @source 8438ced787b7
# @by machine
wizard-column-architecture = 構成
# @source fd5d18d3fbff
# @by machine
wizard-column-elo = Elo
# @source d730d5d70a67
# @by machine
wizard-column-speed = ≈ 速度
# @source 9114f3fb6e1a
# @by machine
wizard-column-speed-hover = モデルのブロック数とチャンネル数から見積もった、おすすめのモデルに対する速さです。2.0× は 2 倍の速さで、0.5× は半分の速さで探索します
# @source 9c57dc17b1cb
# @by machine
wizard-speed = { $speed }×
# @source 5d251abb142b
# @by machine
wizard-elo-with-margin = { $elo } ± { $margin }
# @source fe6c2aeffc90
# @by machine
wizard-needs-katago = KataGo { $min } 以降が必要
# @source 8646d6cd22d7
# @by machine
wizard-no-value = —
# @source b224a186158e
# @by machine
wizard-column-size = サイズ
# @source 34385024da97
# @by machine
wizard-column-date = 日付
# @source dda67ce3abaa
# @by machine
wizard-column-min-katago = 最低 KataGo
# @source 4c1799f133d6
# @by machine
wizard-recommended = おすすめ
# @source dd4ae61ef1cc
# @by machine
wizard-model-added = 追加
# @source 6c921db9a672
# @by machine
wizard-model-in-use = 使用中
# @source a2af4cd97453
# @by machine
wizard-filter-suggested-only = おすすめ・ダウンロード済み・追加済みのモデルだけ表示
# @source 43fa8d1c2c5d
# @by machine
wizard-no-models = 表示するモデルがありません。
# @source cfd5f5c6a07f
# @by machine
wizard-add-model = 追加…
# @source e0aca3496efa
# @by machine
wizard-use-selected-model = 選んだモデルを使う
# @source 5fcc2349ac80
# @by machine
wizard-fetching-model-catalog = モデルカタログを取得中…
# @source 8b578f2c6109
# @by machine
wizard-catalog-fetch-failed = カタログを取得できませんでした: { $message }
# @source cf23c09cc9fa
# @by machine
wizard-try-again = 再試行
# @source 9ad6a0a55702
# @by machine
wizard-refused-busy = 別のインストールが進行中です
# @source 89d6287a7f6b
# @by machine
wizard-refused-empty = このマシンにインストールするものはありません
# @source a60feb514910
# @by machine
wizard-refused-license = ダウンロードには先に提供元のライセンス条項への同意が必要です
# @source c6a74e59820b
# @by machine
wizard-refused-metered = 従量制の接続で、ダウンロードが確認されていません
# @source 0567d18e8243
# @by machine
wizard-refused-no-active-pair = インストールにはエンジンとモデルが必要ですが、どちらかがありません
# @source 93268d51aaeb
# @by machine
wizard-installer-start-failed = インストーラーを開始できませんでした: { $error }
# @source cf033f580256
# @by machine
wizard-no-pair-to-test = テストするエンジンとモデルの組がありません
# @source 02ba96d7d845
# @by machine
wizard-command-failed = エンジンのコマンドを準備できませんでした: { $error }
# @source 56e6f57f1cbc
# @by machine
wizard-verify-failed = エンジンはテストに合格しましたが、記録を更新できませんでした: { $error }
# @source d30bea318ebe
# @by machine
wizard-lost-paths = インストールしたパスが失われました。最初からやり直してください
# @source 48e0df42576c
# @by machine
wizard-engine-name = KataGo { $version } ({ $backend })
# @source 49602f7f3b35
# @by machine
wizard-progress-of = { $received } / { $total } — { $rate }/秒
# @source d1918444dce9
# @by machine
wizard-progress-unbounded = { $received } — { $rate }/秒
# @source 39ee215a02ec
# @by machine
wizard-smoke-testing = エンジンをテスト中…
# @source 549a4b166e52
# @by machine
wizard-smoke-testing-note = GPU 版は最初に自己調整することがあり、数分かかる場合があります。
# @source 4d0b26a7fe4c
# @by machine
wizard-canceled = インストールをキャンセルしました。ダウンロード済みの分は残っています。
# @source f2a62900fde3
# @by machine
wizard-engine-not-ready-note = エンジンの準備ができると解析を使えます。
# @source ca81439d0a65
# @by machine
wizard-bundle-setting-up = エンジンを設定中…
# @source 491b0d27c90c
# @by machine
wizard-bundle-failed = Tavro.AI に付属のエンジンを設定できませんでした: { $error }
# @source 5e734703c067
# @by machine
wizard-overlay-name = エンジンのインストール
# @source dabe59b6eced
# @by machine
wizard-cancel = キャンセル
# @source 2146a3e92da3
# @by machine
wizard-resume = 再開
# @source b9a354b24f63
# @by machine
wizard-details = 詳細
# @source ab29db439f6f
# @by machine
wizard-dismiss = 閉じる
# @source 44bfbbf041fc
# @by machine
wizard-model-downloaded = { $id } をダウンロードしました。選んで「選んだモデルを使う」で切り替えます
# @source e3cf05a5aa7c
# @by machine
wizard-field-engine = エンジン
# @source 33510f2a4839
# @by machine
wizard-field-chosen-for = 選んだ理由
# @source 0ee9c18c16a0
# @by machine
wizard-field-model = モデル
# @source a20d0a944b69
# @by machine
wizard-field-size = サイズ
# @source 33bad657a489
# @by machine
wizard-checking-newer = カタログに新しいものがないか確認中…
# @source 9a93e8665cc1
# @by machine
wizard-catalog-refresh-failed = カタログを更新できませんでした: { $message }
# @source 9891b93bb2ca
# @by machine
wizard-install-underway-note = インストールが進行中です。進み具合はウィンドウの隅に表示されます。
# @source 3f3683ac4f76
# @by machine
wizard-download = ダウンロード
# @source 10ce9b8cee76
# @by machine
wizard-download-sized = { $size } をダウンロード
# @source 539bdf10f921
# @by machine
wizard-choose = 選ぶ…
# @source 99b0e07834d0
# @by machine
wizard-use-own-katago = 自分の KataGo を使う…
# @source 81fbac909966
# @by machine
wizard-no-catalogue = この Tavro.AI はエンジンをダウンロードしません。KataGo のビルドとネットワークのカタログがありません。自分の KataGo を使ってください。
# @source a5041db6230f
# @by machine
wizard-own-katago-sources = KataGo とそのネットワークは次のサイトで公開されています。エンジンタブで KataGo のプログラムを選び、モデルタブでネットワークファイルを追加してください。
# @source 5a810aa81da6
# @by machine
wizard-no-catalogue-engine-tab = この Tavro.AI はエンジンをダウンロードしません。下で自分の KataGo を選んでください。KataGo は次のサイトで公開されています：
# @source fdd10c3d12b2
# @by machine
wizard-no-catalogue-model-tab = この Tavro.AI はネットワークをダウンロードしません。「追加…」で自分のネットワークファイルを加えてください。KataGo のネットワークは次のサイトで公開されています：
# @source 4223c2072412
# @by machine
wizard-not-now = 後で
# @source 357c15d3ad50
# @by machine
wizard-metered-warning = この接続は従量制です。{ $size } をダウンロードします。
# @source 5bc938a4c21b
# @by machine
wizard-metered-question =
    { $resumable ->
        [yes] この接続は従量制です。ダウンロードを再開しますか？
       *[no] この接続は従量制です。もう一度ダウンロードしますか？
    }
# @source 3ea2da0076a5
# @by machine
wizard-retry-sized =
    { $resumable ->
        [yes] 再開（最大 { $size }）
       *[no] もう一度ダウンロード（最大 { $size }）
    }
# @source 0ab35a49f728
# @by machine
wizard-fetching-engine-catalog = エンジンカタログを取得中…
# @source d309c301ec70
# @by machine
wizard-no-plan = カタログにはこのマシン ({ $os } { $arch }) 向けのエンジンビルドかモデルがありません
# @source a53e94c78178
# @by machine
wizard-components-intro = このビルドには次のライブラリが必要で、Tavro.AI が提供元からダウンロードします:
# @source 793291bbe2b7
# @by machine
wizard-components-licenses-intro = これらは提供元の条項の下で配布されています:
# @source 8a61bced8cbb
# @by machine
wizard-accept-licenses = これらのライセンス条項に同意します
# @source 1f0989a88d46
# @by machine
wizard-downloading =
    { $kind ->
        [model]
            { $named ->
                [yes] モデルをダウンロード中: { $name }
               *[no] モデルをダウンロード中
            }
       *[engine]
            { $named ->
                [yes] エンジンをダウンロード中: { $name }
               *[no] エンジンをダウンロード中
            }
    }
# @source 97356998b184
# @by machine
wizard-installing =
    { $kind ->
        [model]
            { $named ->
                [yes] モデルをインストール中: { $name }
               *[no] モデルをインストール中
            }
       *[engine]
            { $named ->
                [yes] エンジンをインストール中: { $name }
               *[no] エンジンをインストール中
            }
    }
# @source 1f3033a0d012
# @by machine
wizard-step-failed =
    { $stage ->
        [download] ダウンロードの段階で失敗しました: { $message }
        [install] インストールの段階で失敗しました: { $message }
       *[smoke-test] テストの段階で失敗しました: { $message }
    }
# @source ac900239c449
# @by machine
wizard-ready =
    { $has ->
        [model] モデルの準備ができました
        [both] エンジンとモデルの準備ができました
       *[engine] エンジンの準備ができました
    }
# @source f8583ac6d9a2
# @by machine
wizard-install-done =
    { $has ->
        [model] 新しいモデルを使っています
        [both] 新しいエンジンとモデルを使っています
       *[engine] 新しいエンジンを使っています
    }
# @source c1ad6e832fd4
# @by machine
wizard-first-run-intro =
    { $has ->
        [model] Tavro.AI は KataGo で対局を検討します。モデルをダウンロードし、使う前にお持ちの KataGo でテストします。
        [both] Tavro.AI は KataGo で対局を検討します。このマシン向けの KataGo ビルドとモデルをダウンロードし、使う前にテストします。
       *[engine] Tavro.AI は KataGo で対局を検討します。このマシン向けの KataGo ビルドをダウンロードし、使う前にお持ちのモデルでテストします。
    }
# @source 2a0b8f7f5939
# @by machine
wizard-component-row =
    • { $name } ({ $cached ->
        [yes] ダウンロード済み
       *[no] { $size }
    })
# @source 4d38805a6946
# @by machine
wizard-check-updates = アップデートを自動で確認
    .tooltip = 1日に1回、新しい Tavro.AI、KataGo のビルド、モデルを探します。選ぶまで何もインストールされません。
# @source 872527ddb98d
# @by machine
wizard-field-channel = チャンネル
# @source c2d15c5c70be
# @by machine
wizard-channel-stable = 安定版
# @source b3e534210302
# @by machine
wizard-channel-beta = ベータ
# @source 40fd5feb8492
# @by machine
wizard-channel-hover-app = ベータは安定版より先に Tavro.AI と KataGo の新しい版を受け取りますが、テストは少なめです。
# @source d93b08f63015
# @by machine
wizard-channel-empty = { $channel } チャンネルにはまだこのコンピューター用のビルドがありません。
# @source 5082dd6d04c2
# @by machine
wizard-recommended-for = お使いの { $device } におすすめ
# @source 1555080d949f
# @by machine
wizard-for-device = お使いの { $device } 向け
# @source faa46eb46f8d
# @by machine
wizard-recommended-cpu = このコンピューターのプロセッサーにおすすめ
# @source b362b426bf27
# @by machine
wizard-for-cpu = このコンピューターのプロセッサー向け
# @source 3c3d21c4fc49
# @by machine
wizard-recommended-here = このコンピューターにおすすめ
# @source d4c87c302089
# @by machine
wizard-backend-desc-cuda = NVIDIA GPU で最速。
# @source 5a0acce11271
# @by machine
wizard-backend-desc-tensorrt = 最近の NVIDIA GPU で最速。初回の起動は時間がかかります。
# @source ace2ee1245b3
# @by machine
wizard-backend-desc-rocm = 対応する AMD GPU で最速。
# @source 103c81bcbff5
# @by machine
wizard-backend-desc-opencl = ほとんどの GPU で動作。初回の起動時に自動調整します。
# @source d55d33cea8ee
# @by machine
wizard-backend-desc-directml = Windows のほとんどの GPU で動作。
# @source d06f433aade5
# @by machine
wizard-backend-desc-metal = Mac の GPU を使います。
# @source 2e7eff4656f7
# @by machine
wizard-backend-desc-cpu = GPU は不要。かなり遅くなります。
# @source 23c9cb81521a
# @by machine
wizard-build-label = KataGo { $version } ビルド { $build }
# @source acabcd5193b6
# @by machine
wizard-downloaded = ダウンロード済み
# @source 510d784b6f1e
# @by machine
wizard-in-use = 使用中
# @source 691895bbc597
# @by machine
wizard-remove = 削除
# @source cd14b6a4fa6e
# @by machine
wizard-wont-run-here = ここでは動かないビルド { $count } 件
# @source bb3328661b01
# @by machine
wizard-needs = 必要なもの: { $requirements }
# @source 5a4d9695a131
# @by machine
wizard-requirement-avx2 = AVX2 対応の CPU
# @source 32221ea92a7f
# @by machine
wizard-requirement-nvidia = Compute Capability { $capability } 以上、ドライバー { $driver } 以降の NVIDIA GPU
# @source 7b674e1ebd64
# @by machine
wizard-requirement-amd-gpu = 種類 { $targets } の AMD GPU
# @source 0f47eaedcece
# @by machine
wizard-requirement-direct3d12 = Direct3D 12 対応の GPU
# @source 65b1bd6331f6
# @by machine
wizard-requirement-os-version = macOS { $version } 以降
# @source 0e12f806a24a
# @by machine
wizard-requirement-unknown = この版の Tavro.AI では確認できない条件
# @source 8f2393cbbda0
# @by machine
wizard-model-busy = 別のインストールが進行中です。
# @source 3a7df1013212
# @by machine
wizard-model-needs-engine = 先に「エンジン」タブでエンジンを設定してください。
# @source 43672105d695
# @by machine
wizard-confirm-model-download = { $id } をダウンロードしますか？
# @source 25e91725fa16
# @by machine
wizard-remove-in-use = モデル { $id } は使用中のため削除しませんでした。先に別のモデルを使ってください
# @source acec79794238
# @by machine
wizard-remove-failed = モデル { $id } を削除できませんでした: { $error }
# @source 29e56a71389c
# @by machine
wizard-remove-engine-in-use = ビルド { $id } は使用中のため削除しませんでした。先に別のビルドを使ってください
# @source 86e24d834be0
# @by machine
wizard-remove-engine-failed = ビルド { $id } を削除できませんでした: { $error }
# @source 1cd5da031145
# @by machine
wizard-plan-size =
    { $has_model ->
        [yes] { $engine } + モデル { $model }
       *[no] { $engine }
    }

## The update strip's buttons

# @source 7bf8c2563a69
# @by machine
wizard-install-ellipsis = インストール…
# @source a31dd45b4d2b
# @by machine
wizard-ignore-build = このビルドを無視
# @source 48901634fc5c
# @by machine
wizard-ignore-version = このバージョンを無視
# @source 771a73777369
# @by machine
wizard-restart-now = 今すぐ再起動
# @source 41861b986ffe
# @by machine
wizard-download-button = ダウンロード

## The Engine & Model window: the Logs tab

# @source 82a34426971e
# @by machine
wizard-stream-stdout = stdout
# @source ca6cc89e9fb0
# @by machine
wizard-stream-stderr = stderr
# @source 9240365ee084
# @by machine
wizard-stream-note = メモ
# @source 3104d7515c27
# @by machine
wizard-search = 検索
# @source 46ddde6e755e
# @by machine
wizard-copy-all = すべてコピー
# @source 6eff5fe6f2d9
# @by machine
wizard-open-log-folder = ログフォルダーを開く
# @source 1bff99f891d1
# @by machine
wizard-times-utc = 時刻は UTC です。
# @source 635b456b7eda
# @by machine
wizard-no-log-lines = 表示するものはありません。

## The blocked-build notice (This computer, First Run)

# @source 43f4f75b7ac1
# @by machine
wizard-blocked-headline =
    { $count ->
        [one] より高速なビルド KataGo { $engine_version } ({ $engine_backend }) は AMD GPU ({ $gpus }) で動作しますが、このアカウントでは使用できません。
       *[other] より高速なビルド KataGo { $engine_version } ({ $engine_backend }) は AMD GPU ({ $gpus }) で動作しますが、このアカウントでは使用できません。
    }
# @source edd596f34703
# @by machine
wizard-blocked-one-reason =
    { $paths } ({ $kind ->
        [permission-denied] アクセス拒否
        [permission-denied-group] アクセス拒否、グループ { $group }
        [error-group] { $error }、グループ { $group }
       *[error] { $error }
    })
# @source f6ac46c91419
# @by machine
wizard-blocked-device-reason =
    { $path } ({ $kind ->
        [permission-denied] アクセス拒否
        [permission-denied-group] アクセス拒否、グループ { $group }
        [error-group] { $error }、グループ { $group }
       *[error] { $error }
    })
# @source b3ffa2b7c8de
# @by machine
wizard-blocked-cause = ROCm は { $refused } を開く必要があるため、代わりに KataGo { $offered_version } ({ $offered_backend }) を提供します。
# @source 50ead23d5adc
# @by machine
wizard-blocked-fix-intro =
    { $count ->
        [one] 使用するには、アカウントを { $groups } グループに追加してください:
       *[other] 使用するには、アカウントを { $groups } グループに追加してください:
    }
# @source fa42a0002e52
# @by machine
wizard-blocked-fix-command = sudo usermod -aG { $groups } $USER
# @source 7cf197a8f152
# @by machine
wizard-blocked-fix-after = グループの変更は新しいログインセッションにのみ反映されるため、その後ログアウトして再ログインし、Tavro.AI を開き直してください。それまでは上記のビルドが使えます。
# @source 21c81eb34473
# @by machine
wizard-blocked-relogin = アカウントはすでに { $groups } に所属していますが、このログインセッションは参加前に始まりました。ログアウトして再ログインし、Tavro.AI を開き直してください。
# @source 0ebedf3dcba7
# @by machine
wizard-blocked-after-fallback = それまでは上記のビルドが使えます。
# @source 714c3c6c0087
# @by machine
wizard-check-again = 再確認
# @source aa15e37e0512
# @by machine
wizard-check-again-note = 再確認では、デバイスの権限の変更のようにすぐ反映される修正を検出します。新しいグループには再ログインが必要です。
