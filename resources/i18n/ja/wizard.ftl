### Scenes: main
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
