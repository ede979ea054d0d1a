### Scenes: main, engine-status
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
# @source 76a3df94612b
# @by machine
wizard-indicator-name = 引擎状态
# @source 6ee678f5cb8e
# @by machine
wizard-indicator-ready = 引擎就绪
# @source ab4e1e46cd9f
# @by machine
wizard-indicator-starting = 正在启动引擎
# @source c049be1c7d52
# @by machine
wizard-indicator-loading-model = 正在加载模型
# @source db078f37e070
# @by machine
wizard-indicator-tuning = 正在调校 GPU（首次运行）
# @source ecd51964e86d
# @by machine
wizard-indicator-restarting = 正在重新启动引擎
# @source 3ac2b021ad72
# @by machine
wizard-indicator-failed = 引擎出错
# @source 6eb0c1ba8d56
# @by machine
wizard-indicator-absent = 没有引擎
# @source 8c71af73db7a
# @by machine
wizard-indicator-downloading-engine = 正在下载引擎
# @source db13770b7d06
# @by machine
wizard-indicator-downloading-engine-share = 正在下载引擎 { $percent }
# @source 51b707744863
# @by machine
wizard-indicator-downloading-model = 正在下载模型
# @source 8c8d38e6cc71
# @by machine
wizard-indicator-downloading-model-share = 正在下载模型 { $percent }
# @source 7b01a41f511a
# @by machine
wizard-indicator-installing-engine = 正在安装引擎
# @source 4c4dcb82913d
# @by machine
wizard-indicator-installing-model = 正在安装模型
# @source 50a271fa1ead
# @by machine
wizard-indicator-testing = 正在测试引擎
# @source 7351ce883742
# @by machine
wizard-indicator-configure = 配置引擎和模型…
# @source ad349af71068
# @by machine
wizard-banner-absent = 尚未设置分析引擎（{ $reason }）。可以查看棋局，但无法分析。
# @source 37007b9211fb
# @by machine
wizard-banner-restarting = 引擎已停止，正在重新启动（{ $reason }）。
# @source 7afff51e30c1
# @by machine
wizard-banner-failed = 引擎已停止：{ $message }
# @source b09dac49206b
# @by machine
wizard-banner-detail = 引擎输出
# @source 5ce93081f6a3
# @by machine
wizard-banner-retry = 重试
# @source 091487aac4a3
# @by machine
wizard-banner-use-cpu = 使用 CPU 后端
# @source 313692285815
# @by machine
wizard-banner-open-setup = 设置引擎…
# @source 9161710b147d
# @by machine
wizard-engine-not-answering = 长时间没有任何应答，已被结束
