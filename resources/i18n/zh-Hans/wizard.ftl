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
# @source f6ae66e38a29
# @by machine
wizard-no-engine-available = 没有可用的引擎（{ $reason }）；不带分析复盘
# @source d8965389d787
# @by machine
wizard-command-needs-engine = { $command } 需要引擎，但尚未设置引擎。
# @source f0daa860d978
# @by machine
wizard-path-no-program = { $path } 处没有程序
# @source 04303402f85a
# @by machine
wizard-path-not-runnable = { $path } 不是可以运行的程序
# @source 27468519745c
# @by machine
wizard-path-not-katago = { $path } 没有像 KataGo 那样应答
# @source 67a1fd086365
# @by machine
wizard-path-no-model = { $path } 处没有模型文件
# @source f4615a726c48
# @by machine
wizard-path-model-not-file =
    { $kind ->
        [folder] { $path } 是文件夹，不是模型文件
       *[other] { $path } 不是普通文件，无法从中读取模型
    }
# @source 9c662f2d67dc
# @by machine
wizard-path-config-not-file =
    { $kind ->
        [folder] { $path } 是一个文件夹，而这里应是 KataGo 的配置文件：请将其移走
       *[other] { $path } 不是普通文件，而这里应是 KataGo 的配置文件：请将其移走
    }
# @source 57f5acab49da
# @by machine
wizard-path-bad-model = 无法将 { $path } 作为模型读取（{ $reason }）
# @source cce80827d7a8
# @by machine
wizard-reason-no-program = 未找到 KataGo
# @source ebfdb63be94c
# @by machine
wizard-reason-no-model = 未找到模型文件
# @source d0a16d6178a0
# @by machine
wizard-reason-no-network = 已找到 KataGo，但未指定网络：请在“引擎与模型”的“模型”标签页添加一个
# @source df27a6f684ba
# @by machine
wizard-banner-path = { $problem }。请在“引擎与模型”中选择其他项，或在那里清除路径，让 Tavro.AI 自行查找。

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
# @source b99b1ec58dbb
# @by machine
wizard-indicator-not-answering = 引擎无应答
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
# @source 4afd57e710b2
# @by machine
wizard-banner-failed = 引擎出错：{ $message }
# @source 877c680bf6df
# @by machine
wizard-banner-not-answering = 引擎正在运行，但超过其搜索所需的时间仍没有任何应答。若一直无应答，它会自动重新启动；点“重启引擎”可立即重启。
# @source fe6e9c71b1c4
# @by machine
wizard-banner-other-chosen = 正在使用的引擎不是在“引擎与模型”中选择的那个。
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
# @source d551a8efe38a
# @by machine
wizard-engine-silent-restart = 引擎长时间没有任何应答，因此已结束并重新启动。如果再次发生，请查看“引擎与模型”的日志标签页。
# @source 6bd5d6c97d03
# @by machine
wizard-tab-engine = 引擎
# @source 0b3f98fd488d
# @by machine
wizard-tab-model = 模型
# @source 66f4d7518bfe
# @by machine
wizard-tab-logs = 日志
# @source 7c512ea7bd4d
# @by machine
wizard-tab-advanced = KataGo 高级配置
# @source e2224b0e663c
# @by machine
wizard-status-absent = 尚未设置：请在下方选择引擎。
# @source 70e3a502148f
# @by machine
wizard-status-starting = 正在启动…
# @source 6ac3a11c394c
# @by machine
wizard-status-running = 运行中
# @source f2e74101c78c
# @by machine
wizard-status-version = KataGo { $version }
# @source e0bd44b5c47b
# @by machine
wizard-status-own-katago = 您自己的 KataGo
# @source 7aa82100e813
# @by machine
wizard-status-on-device = 在 { $device } 上
# @source 1e63c9eb7fd2
# @by machine
wizard-status-network = 网络 { $network }
# @source 7d160ba5c1f6
# @by machine
wizard-status-failed = 启动失败：{ $message }
# @source e87fac873d0c
# @by machine
wizard-see-log = 查看日志
# @source a68fd9f7ce87
# @by machine
wizard-heading-which-engine = 使用哪个引擎
# @source 1e4aeb71e6a3
# @by machine
wizard-own-katago = 我自己的 KataGo
# @source 2bc8ab5c2166
# @by machine
wizard-path-hint = 自动查找
# @source aa7a4bf95391
# @by machine
wizard-browse = 浏览…
# @source 1148c4ac2677
# @by machine
wizard-clear = 清除
# @source 33b7c641070b
# @by machine
wizard-path-note = 离开此框或按回车后，此处输入的路径立即生效，引擎随即用它启动。
# @source d43201ecaa05
# @by machine
wizard-model-path = 模型文件
# @source 3b871a5ef6d6
# @by machine
wizard-model-path-hint = 自动选择
# @source c73fa6f6515c
# @by machine
wizard-model-path-note = 离开此框或按回车后，此处输入的路径立即生效，引擎随即用它启动。
# @source 469811e5555d
# @by machine
wizard-restart-engine = 重启引擎
# @source 290614fca346
# @by machine
wizard-use-now = 立即使用
# @source 2a52c6b2fd25
# @by machine
wizard-heading-memory = 内存
# @source 25a932ed672f
# @by machine
wizard-field-cache-memory = 最大使用内存
    .tooltip = KataGo 将神经网络的结果保存在此内存中，再次搜索的局面会从之前的结果开始。越多越有利于长时间复盘和持续分析。
# @source 2a7487fb97d2
# @by machine
wizard-unit-gb = { " " }GB
# @source 5cfb4859bce5
# @by machine
wizard-memory-default = 默认
# @source 7c9fb9279887
# @by machine
wizard-apply = 应用
    .tooltip = 立即使用这些设置，必要时重新启动引擎
# @source 52db6163854e
# @by machine
wizard-memory-replaced = 在“KataGo 高级配置”标签页中设置的缓存大小 (nnCacheSizePowerOfTwo) 将取代此值。
# @source 9fa9b88c5369
# @by machine
wizard-this-computer = 这台电脑
# @source 7fc925920a61
# @by machine
wizard-field-cpu = CPU
# @source 3d194704472c
# @by machine
wizard-field-memory = 内存
# @source d0e6e4952ad6
# @by machine
wizard-memory-total = { $total } GB
# @source 11b84242256b
# @by machine
wizard-device-integrated = 集成
# @source 567c529b2a91
# @by machine
wizard-device-memory = { $gb } GB
# @source 9cfcd32caa00
# @by machine
wizard-device-driver = 驱动 { $version }
# @source d021e4323b21
# @by machine
wizard-device-cuda = CUDA { $major }.{ $minor }
# @source 5325302796b8
# @by machine
wizard-device-blocked = 此帐户无法打开
# @source ddae41ab689b
# @by machine
wizard-avx2 = AVX2
# @source a5ee03955997
# @by machine
wizard-no-avx2 = 无 AVX2
# @source 65bfd4040c72
# @by machine
wizard-detected-nvidia = NVIDIA GPU，计算能力 { $major }.{ $minor }
# @source 400892f2f580
# @by machine
wizard-detected-amd = AMD GPU，{ $targets }
# @source 873c4dd89130
# @by machine
wizard-detected-direct3d12 = Direct3D 12 GPU
# @source f1f95dc2f6e5
# @by machine
wizard-detected-avx2 = AVX2 CPU
# @source 63303e9f2165
# @by machine
wizard-detected-no-gpu = 无受支持的 GPU
# @source a72ee9b792e3
# @by machine
wizard-detected-platform = { $os } { $arch }
# @source 3ee6aea4648a
# @by machine
wizard-backend-automatic = 自动
# @source 2167a3463068
# @by machine
wizard-backend-cuda = CUDA（NVIDIA GPU）
# @source 70ec27f60184
# @by machine
wizard-backend-rocm = ROCm（AMD GPU）
# @source 209d7fa95b03
# @by machine
wizard-backend-opencl = OpenCL（GPU）
# @source 429ae6ac6a15
# @by machine
wizard-backend-directml = DirectML（Windows GPU）
# @source 16b27ac6da42
# @by machine
wizard-backend-metal = Metal（macOS GPU）
# @source 6e1a167285b1
# @by machine
wizard-backend-eigen = Eigen（CPU）
# @source 97810b933c77
# @by machine
wizard-backend-eigen-avx2 = Eigen AVX2（CPU）
# @source ff79376bde21
# @by machine
wizard-build-unknown = 未知版本
# @source 60b2879a3742
# @by machine
wizard-column-name = 名称
# @source 8438ced787b7
# @by machine
wizard-column-architecture = 架构
# @source fd5d18d3fbff
# @by machine
wizard-column-elo = Elo
# @source d730d5d70a67
# @by machine
wizard-column-speed = ≈ 速度
# @source 9114f3fb6e1a
# @by machine
wizard-column-speed-hover = 根据模型的块数和通道数估算，相对于推荐模型：2.0× 表示搜索快一倍，0.5× 表示速度只有一半
# @source 9c57dc17b1cb
# @by machine
wizard-speed = { $speed }×
# @source 5d251abb142b
# @by machine
wizard-elo-with-margin = { $elo } ± { $margin }
# @source fe6c2aeffc90
# @by machine
wizard-needs-katago = 需要 KataGo { $min } 或更高版本
# @source 8646d6cd22d7
# @by machine
wizard-no-value = —
# @source b224a186158e
# @by machine
wizard-column-size = 大小
# @source 34385024da97
# @by machine
wizard-column-date = 日期
# @source dda67ce3abaa
# @by machine
wizard-column-min-katago = 最低 KataGo
# @source 4c1799f133d6
# @by machine
wizard-recommended = 推荐
# @source dd4ae61ef1cc
# @by machine
wizard-model-added = 已添加
# @source 6c921db9a672
# @by machine
wizard-model-in-use = 使用中
# @source a2af4cd97453
# @by machine
wizard-filter-suggested-only = 仅显示推荐、已下载和已添加的模型
# @source 43fa8d1c2c5d
# @by machine
wizard-no-models = 没有可显示的模型。
# @source cfd5f5c6a07f
# @by machine
wizard-add-model = 添加…
# @source e0aca3496efa
# @by machine
wizard-use-selected-model = 使用所选模型
# @source 5fcc2349ac80
# @by machine
wizard-fetching-model-catalog = 正在获取模型目录…
# @source 8b578f2c6109
# @by machine
wizard-catalog-fetch-failed = 无法获取目录：{ $message }
# @source cf23c09cc9fa
# @by machine
wizard-try-again = 重试
# @source 9ad6a0a55702
# @by machine
wizard-refused-busy = 已有安装正在进行
# @source 89d6287a7f6b
# @by machine
wizard-refused-empty = 此计算机没有可安装的内容
# @source a60feb514910
# @by machine
wizard-refused-license = 下载前需要先接受供应商的许可条款
# @source c6a74e59820b
# @by machine
wizard-refused-metered = 当前为按流量计费的连接，且下载未被确认
# @source 0567d18e8243
# @by machine
wizard-refused-no-active-pair = 安装需要引擎和模型，但缺少其中之一
# @source 93268d51aaeb
# @by machine
wizard-installer-start-failed = 安装程序无法启动：{ $error }
# @source cf033f580256
# @by machine
wizard-no-pair-to-test = 没有可测试的引擎与模型组合
# @source 02ba96d7d845
# @by machine
wizard-command-failed = 无法准备引擎命令：{ $error }
# @source 56e6f57f1cbc
# @by machine
wizard-verify-failed = 引擎已通过测试，但无法更新其记录：{ $error }
# @source d30bea318ebe
# @by machine
wizard-lost-paths = 已安装的路径丢失，请重新开始
# @source 48e0df42576c
# @by machine
wizard-engine-name = KataGo { $version }（{ $backend }）
# @source 49602f7f3b35
# @by machine
wizard-progress-of = { $received } / { $total } — { $rate }/秒
# @source d1918444dce9
# @by machine
wizard-progress-unbounded = { $received } — { $rate }/秒
# @source 39ee215a02ec
# @by machine
wizard-smoke-testing = 正在测试引擎…
# @source 549a4b166e52
# @by machine
wizard-smoke-testing-note = GPU 版本可能会先自行调优，这可能需要几分钟。
# @source 4d0b26a7fe4c
# @by machine
wizard-canceled = 安装已取消。已下载的内容会保留。
# @source f2a62900fde3
# @by machine
wizard-engine-not-ready-note = 引擎就绪后即可进行分析。
# @source ca81439d0a65
# @by machine
wizard-bundle-setting-up = 正在设置引擎…
# @source 491b0d27c90c
# @by machine
wizard-bundle-failed = 无法设置 Tavro.AI 附带的引擎：{ $error }
# @source 5e734703c067
# @by machine
wizard-overlay-name = 引擎安装
# @source dabe59b6eced
# @by machine
wizard-cancel = 取消
# @source 2146a3e92da3
# @by machine
wizard-resume = 继续
# @source b9a354b24f63
# @by machine
wizard-details = 详情
# @source ab29db439f6f
# @by machine
wizard-dismiss = 关闭
# @source 44bfbbf041fc
# @by machine
wizard-model-downloaded = { $id } 已下载；选择它并点击“使用所选模型”即可切换
# @source e3cf05a5aa7c
# @by machine
wizard-field-engine = 引擎
# @source 33510f2a4839
# @by machine
wizard-field-chosen-for = 适用于
# @source 0ee9c18c16a0
# @by machine
wizard-field-model = 模型
# @source a20d0a944b69
# @by machine
wizard-field-size = 大小
# @source 33bad657a489
# @by machine
wizard-checking-newer = 正在检查目录中是否有更新…
# @source 9a93e8665cc1
# @by machine
wizard-catalog-refresh-failed = 无法刷新目录：{ $message }
# @source 9891b93bb2ca
# @by machine
wizard-install-underway-note = 正在安装；进度显示在窗口角落。
# @source 3f3683ac4f76
# @by machine
wizard-download = 下载
# @source 10ce9b8cee76
# @by machine
wizard-download-sized = 下载 { $size }
# @source 539bdf10f921
# @by machine
wizard-choose = 选择…
# @source 99b0e07834d0
# @by machine
wizard-use-own-katago = 使用我自己的 KataGo…
# @source 81fbac909966
# @by machine
wizard-no-catalogue = 此版本的 Tavro.AI 不下载引擎：它没有 KataGo 版本和网络的目录。请使用您自己的 KataGo。
# @source a5041db6230f
# @by machine
wizard-own-katago-sources = KataGo 及其网络发布在以下网站。请在“引擎”标签页选择 KataGo 程序，然后在“模型”标签页添加网络文件。
# @source 5a810aa81da6
# @by machine
wizard-no-catalogue-engine-tab = 此版本的 Tavro.AI 不下载引擎。请在下方选择您自己的 KataGo；KataGo 发布在此网站：
# @source fdd10c3d12b2
# @by machine
wizard-no-catalogue-model-tab = 此版本的 Tavro.AI 不下载网络。请用“添加…”加入您自己的网络文件；KataGo 的网络发布在此网站：
# @source 4223c2072412
# @by machine
wizard-not-now = 以后再说
# @source 357c15d3ad50
# @by machine
wizard-metered-warning = 此连接按流量计费。将下载 { $size }。
# @source 5bc938a4c21b
# @by machine
wizard-metered-question =
    { $resumable ->
        [yes] 此连接按流量计费。要继续下载吗？
       *[no] 此连接按流量计费。要重新下载吗？
    }
# @source 3ea2da0076a5
# @by machine
wizard-retry-sized =
    { $resumable ->
        [yes] 继续（最多 { $size }）
       *[no] 重新下载（最多 { $size }）
    }
# @source 0ab35a49f728
# @by machine
wizard-fetching-engine-catalog = 正在获取引擎目录…
# @source d309c301ec70
# @by machine
wizard-no-plan = 目录中没有适用于此计算机（{ $os } { $arch }）的引擎版本或模型
# @source a53e94c78178
# @by machine
wizard-components-intro = 此版本需要以下库，Tavro.AI 会从其发布方下载：
# @source 793291bbe2b7
# @by machine
wizard-components-licenses-intro = 它们依照其发布方的条款分发：
# @source 8a61bced8cbb
# @by machine
wizard-accept-licenses = 我接受这些许可条款
# @source 1f0989a88d46
# @by machine
wizard-downloading =
    { $kind ->
        [model]
            { $named ->
                [yes] 正在下载模型：{ $name }
               *[no] 正在下载模型
            }
       *[engine]
            { $named ->
                [yes] 正在下载引擎：{ $name }
               *[no] 正在下载引擎
            }
    }
# @source 97356998b184
# @by machine
wizard-installing =
    { $kind ->
        [model]
            { $named ->
                [yes] 正在安装模型：{ $name }
               *[no] 正在安装模型
            }
       *[engine]
            { $named ->
                [yes] 正在安装引擎：{ $name }
               *[no] 正在安装引擎
            }
    }
# @source 1f3033a0d012
# @by machine
wizard-step-failed =
    { $stage ->
        [download] 下载步骤失败：{ $message }
        [install] 安装步骤失败：{ $message }
       *[smoke-test] 测试步骤失败：{ $message }
    }
# @source ac900239c449
# @by machine
wizard-ready =
    { $has ->
        [model] 模型已就绪
        [both] 引擎和模型已就绪
       *[engine] 引擎已就绪
    }
# @source f8583ac6d9a2
# @by machine
wizard-install-done =
    { $has ->
        [model] 正在使用新模型
        [both] 正在使用新引擎和模型
       *[engine] 正在使用新引擎
    }
# @source c1ad6e832fd4
# @by machine
wizard-first-run-intro =
    { $has ->
        [model] Tavro.AI 使用 KataGo 复盘对局。这将下载一个模型，并在使用前用您现有的 KataGo 进行测试。
        [both] Tavro.AI 使用 KataGo 复盘对局。这将为此计算机下载一个 KataGo 版本和一个模型，并在使用前进行测试。
       *[engine] Tavro.AI 使用 KataGo 复盘对局。这将为此计算机下载一个 KataGo 版本，并在使用前用您现有的模型进行测试。
    }
# @source 2a0b8f7f5939
# @by machine
wizard-component-row =
    • { $name }（{ $cached ->
        [yes] 已下载
       *[no] { $size }
    }）
# @source 4d38805a6946
# @by machine
wizard-check-updates = 自动检查更新
    .tooltip = 每天查找一次更新的 Tavro.AI、KataGo 版本和模型。在你选择之前不会安装任何内容。
# @source 872527ddb98d
# @by machine
wizard-field-channel = 渠道
# @source c2d15c5c70be
# @by machine
wizard-channel-stable = 稳定版
# @source b3e534210302
# @by machine
wizard-channel-beta = 测试版
# @source 40fd5feb8492
# @by machine
wizard-channel-hover-app = 测试版比稳定版更早获得 Tavro.AI 和 KataGo 的新版本，但测试较少。
# @source d93b08f63015
# @by machine
wizard-channel-empty = { $channel }渠道还没有适用于这台电脑的版本。
# @source 5082dd6d04c2
# @by machine
wizard-recommended-for = 推荐用于你的 { $device }
# @source 1555080d949f
# @by machine
wizard-for-device = 适用于你的 { $device }
# @source faa46eb46f8d
# @by machine
wizard-recommended-cpu = 推荐用于这台电脑的处理器
# @source b362b426bf27
# @by machine
wizard-for-cpu = 适用于这台电脑的处理器
# @source 3c3d21c4fc49
# @by machine
wizard-recommended-here = 推荐用于这台电脑
# @source d4c87c302089
# @by machine
wizard-backend-desc-cuda = 在 NVIDIA GPU 上最快。
# @source 5a0acce11271
# @by machine
wizard-backend-desc-tensorrt = 在较新的 NVIDIA GPU 上最快。首次启动较慢。
# @source ace2ee1245b3
# @by machine
wizard-backend-desc-rocm = 在受支持的 AMD GPU 上最快。
# @source 103c81bcbff5
# @by machine
wizard-backend-desc-opencl = 适用于大多数 GPU。首次启动时会自行调校。
# @source d55d33cea8ee
# @by machine
wizard-backend-desc-directml = 适用于 Windows 下的大多数 GPU。
# @source d06f433aade5
# @by machine
wizard-backend-desc-metal = 使用 Mac 的 GPU。
# @source 2e7eff4656f7
# @by machine
wizard-backend-desc-cpu = 无需 GPU。慢得多。
# @source 23c9cb81521a
# @by machine
wizard-build-label = KataGo { $version } 版本 { $build }
# @source acabcd5193b6
# @by machine
wizard-downloaded = 已下载
# @source 510d784b6f1e
# @by machine
wizard-in-use = 使用中
# @source 691895bbc597
# @by machine
wizard-remove = 移除
# @source cd14b6a4fa6e
# @by machine
wizard-wont-run-here = { $count } 个无法在此运行的版本
# @source bb3328661b01
# @by machine
wizard-needs = 需要 { $requirements }
# @source 5a4d9695a131
# @by machine
wizard-requirement-avx2 = 支持 AVX2 的 CPU
# @source 32221ea92a7f
# @by machine
wizard-requirement-nvidia = 计算能力 { $capability } 或更高、驱动 { $driver } 或更新的 NVIDIA GPU
# @source 7b674e1ebd64
# @by machine
wizard-requirement-amd-gpu = 类型为 { $targets } 的 AMD GPU
# @source 0f47eaedcece
# @by machine
wizard-requirement-direct3d12 = 支持 Direct3D 12 的 GPU
# @source 65b1bd6331f6
# @by machine
wizard-requirement-os-version = macOS { $version } 或更新
# @source 0e12f806a24a
# @by machine
wizard-requirement-unknown = 此版本的 Tavro.AI 无法检查的条件
# @source 8f2393cbbda0
# @by machine
wizard-model-busy = 另一个安装正在进行。
# @source 3a7df1013212
# @by machine
wizard-model-needs-engine = 请先在“引擎”标签页设置引擎。
# @source 43672105d695
# @by machine
wizard-confirm-model-download = 下载 { $id }？
# @source 25e91725fa16
# @by machine
wizard-remove-in-use = 模型 { $id } 正在使用，因此未移除；请先使用其他模型
# @source acec79794238
# @by machine
wizard-remove-failed = 无法移除模型 { $id }：{ $error }
# @source 29e56a71389c
# @by machine
wizard-remove-engine-in-use = 版本 { $id } 正在使用，因此未移除；请先使用其他版本
# @source 86e24d834be0
# @by machine
wizard-remove-engine-failed = 无法移除版本 { $id }：{ $error }
# @source 1cd5da031145
# @by machine
wizard-plan-size =
    { $has_model ->
        [yes] { $engine } + 模型 { $model }
       *[no] { $engine }
    }

## The update strip's buttons

# @source 7bf8c2563a69
# @by machine
wizard-install-ellipsis = 安装…
# @source a31dd45b4d2b
# @by machine
wizard-ignore-build = 忽略此版本构建
# @source 48901634fc5c
# @by machine
wizard-ignore-version = 忽略此版本
# @source 771a73777369
# @by machine
wizard-restart-now = 立即重启
# @source 41861b986ffe
# @by machine
wizard-download-button = 下载

## The Engine & Model window: the Logs tab

# @source 82a34426971e
# @by machine
wizard-stream-stdout = stdout
# @source ca6cc89e9fb0
# @by machine
wizard-stream-stderr = stderr
# @source 9240365ee084
# @by machine
wizard-stream-note = 备注
# @source 3104d7515c27
# @by machine
wizard-search = 搜索
# @source 46ddde6e755e
# @by machine
wizard-copy-all = 全部复制
# @source 6eff5fe6f2d9
# @by machine
wizard-open-log-folder = 打开日志文件夹
# @source 1bff99f891d1
# @by machine
wizard-times-utc = 时间为 UTC。
# @source 635b456b7eda
# @by machine
wizard-no-log-lines = 没有可显示的内容。

## The blocked-build notice (This computer, First Run)

# @source 43f4f75b7ac1
# @by machine
wizard-blocked-headline =
    { $count ->
        [one] 更快的版本 KataGo { $engine_version }（{ $engine_backend }）可以在您的 AMD GPU（{ $gpus }）上运行，但此账户无法使用它。
       *[other] 更快的版本 KataGo { $engine_version }（{ $engine_backend }）可以在您的 AMD GPU（{ $gpus }）上运行，但此账户无法使用它。
    }
# @source edd596f34703
# @by machine
wizard-blocked-one-reason =
    { $paths } ({ $kind ->
        [permission-denied] 权限被拒绝
        [permission-denied-group] 权限被拒绝；用户组 { $group }
        [error-group] { $error }；用户组 { $group }
       *[error] { $error }
    })
# @source f6ac46c91419
# @by machine
wizard-blocked-device-reason =
    { $path } ({ $kind ->
        [permission-denied] 权限被拒绝
        [permission-denied-group] 权限被拒绝；用户组 { $group }
        [error-group] { $error }；用户组 { $group }
       *[error] { $error }
    })
# @source b3ffa2b7c8de
# @by machine
wizard-blocked-cause = ROCm 需要打开 { $refused }，因此改为提供 KataGo { $offered_version }（{ $offered_backend }）。
# @source 50ead23d5adc
# @by machine
wizard-blocked-fix-intro =
    { $count ->
        [one] 要使用它，请将您的账户加入 { $groups } 用户组：
       *[other] 要使用它，请将您的账户加入 { $groups } 用户组：
    }
# @source fa42a0002e52
# @by machine
wizard-blocked-fix-command = sudo usermod -aG { $groups } $USER
# @source 7cf197a8f152
# @by machine
wizard-blocked-fix-after = 然后注销并重新登录（用户组的更改只对新的登录会话生效），再重新打开 Tavro.AI。在此期间，上面的版本可以正常使用。
# @source 21c81eb34473
# @by machine
wizard-blocked-relogin = 您的账户已在 { $groups } 中，但此登录会话在加入之前就已开始。请注销并重新登录，然后再打开 Tavro.AI。
# @source 0ebedf3dcba7
# @by machine
wizard-blocked-after-fallback = 在此期间，上面的版本可以正常使用。
# @source 714c3c6c0087
# @by machine
wizard-check-again = 重新检查
# @source aa15e37e0512
# @by machine
wizard-check-again-note = 重新检查可发现立即生效的修复，例如更改的设备权限；新的用户组需要重新登录。
