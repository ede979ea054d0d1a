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
# @source a7deba8428ff
# @by machine
wizard-no-engine-available = 利用できるエンジンがありません（{ $reason }）。解析なしで棋譜を検討できます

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
# @source 7afff51e30c1
# @by machine
wizard-banner-failed = エンジンが停止しました: { $message }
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
