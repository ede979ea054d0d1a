### Scenes: main
### The update strip's row about a new release of the program itself.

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
