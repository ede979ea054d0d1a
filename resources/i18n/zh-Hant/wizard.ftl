### Scenes: main
### The update strip under the menu bar and the notices about the engine: engine, model and program updates,
### the answer to Check for Updates, and the notice shown when no engine could be started.

# @source 1c30e4ec74d2
# @by machine
wizard-update-check-failed = 無法檢查更新；原因見「說明 › 記錄」
# @source 29140d89764b
# @by machine
wizard-update-engine = KataGo { $version } 組建 { $build }（{ $backend }）
# @source 9e246652e501
# @by machine
wizard-update-model = 模型 { $id }
# @source 4cc190815210
# @by machine
wizard-update-available = 有可用更新：{ $items }。
# @source 40f3cd06be4c
# @by machine
wizard-update-faster-engine = 有適用於你的 { $device } 的更快引擎：{ $backend }，{ $size }。
# @source 5249130151fc
# @by machine
wizard-update-and-restart = 更新並重新啟動
# @source c6df390d2280
# @by machine
wizard-app-update-available = Tavro.AI { $version } 現已推出（目前為 { $running }）。
# @source 3991ed4b4d03
# @by machine
wizard-app-update-downloading =
    { $known ->
        [yes] 正在下載 Tavro.AI { $version }… { $percent }%
       *[no] 正在下載 Tavro.AI { $version }…
    }
# @source e1a6cbc81b27
# @by machine
wizard-app-update-staged = Tavro.AI { $version } 已就緒，將在關閉 Tavro.AI 時安裝。
# @source 1c20c6f847ad
# @by machine
wizard-app-update-failed = 更新到 Tavro.AI { $version } 失敗：{ $message }
# @source a7deba8428ff
# @by machine
wizard-no-engine-available = 沒有可用的引擎（{ $reason }）；仍可在不分析的情況下覆盤

## The engine status popover and the metered check

# @source b6f91b0b1678
# @by machine
wizard-up-to-date = Tavro.AI 已是最新版本
# @source c2a78f238e96
# @by machine
wizard-checking-metered = 正在檢查此連線是否為計量付費…
# @source 068bde5c5bab
# @by machine
wizard-indicator-analyzed = 已分析局面
# @source b4367a47105e
# @by machine
wizard-window-title = 引擎與模型
# @source b04db70f8dc6
# @by machine
wizard-first-run-title = 設定引擎
