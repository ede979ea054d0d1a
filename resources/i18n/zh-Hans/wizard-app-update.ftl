### Scenes: main
### The update strip's row about a new release of the program itself.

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
