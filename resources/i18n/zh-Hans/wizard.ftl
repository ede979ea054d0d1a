### Scenes: main
### The update strip under the menu bar and the notices about the engine: engine, model and program updates,
### the answer to Check for Updates, and the notice shown when no engine could be started.

# @source 1c30e4ec74d2
# @by machine
wizard-update-check-failed = 无法检查更新；原因见“帮助 › 日志”
# @source 29140d89764b
# @by machine
wizard-update-engine = KataGo { $version } 构建 { $build }（{ $backend }）
# @source 9e246652e501
# @by machine
wizard-update-model = 模型 { $id }
# @source 4cc190815210
# @by machine
wizard-update-available = 有可用更新：{ $items }。
# @source 40f3cd06be4c
# @by machine
wizard-update-faster-engine = 有适用于你的 { $device } 的更快引擎：{ $backend }，{ $size }。
# @source 5249130151fc
# @by machine
wizard-update-and-restart = 更新并重启
# @source c6df390d2280
# @by machine
wizard-app-update-available = Tavro.AI { $version } 现已推出（当前为 { $running }）。
# @source 3991ed4b4d03
# @by machine
wizard-app-update-downloading =
    { $known ->
        [yes] 正在下载 Tavro.AI { $version }… { $percent }%
       *[no] 正在下载 Tavro.AI { $version }…
    }
# @source e1a6cbc81b27
# @by machine
wizard-app-update-staged = Tavro.AI { $version } 已就绪，将在关闭 Tavro.AI 时安装。
# @source 1c20c6f847ad
# @by machine
wizard-app-update-failed = 更新到 Tavro.AI { $version } 失败：{ $message }
# @source a7deba8428ff
# @by machine
wizard-no-engine-available = 没有可用的引擎（{ $reason }）；仍可在不分析的情况下复盘

## The engine status popover and the metered check

# @source b6f91b0b1678
# @by machine
wizard-up-to-date = Tavro.AI 已是最新版本
# @source c2a78f238e96
# @by machine
wizard-checking-metered = 正在检查此连接是否为按流量计费…
# @source 068bde5c5bab
# @by machine
wizard-indicator-analyzed = 已分析局面
# @source b4367a47105e
# @by machine
wizard-window-title = 引擎与模型
# @source b04db70f8dc6
# @by machine
wizard-first-run-title = 设置引擎
