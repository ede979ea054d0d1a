### Scenes: main, engine-status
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
# @source f6ae66e38a29
# @by machine
wizard-no-engine-available = 沒有可用的引擎（{ $reason }）；不帶分析覆盤
# @source d8965389d787
# @by machine
wizard-command-needs-engine = { $command } 需要引擎，但尚未設定引擎。
# @source f0daa860d978
# @by machine
wizard-path-no-program = { $path } 處沒有程式
# @source 04303402f85a
# @by machine
wizard-path-not-runnable = { $path } 不是可以執行的程式
# @source 27468519745c
# @by machine
wizard-path-not-katago = { $path } 沒有像 KataGo 那樣回應
# @source 67a1fd086365
# @by machine
wizard-path-no-model = { $path } 處沒有模型檔案
# @source f4615a726c48
# @by machine
wizard-path-model-not-file =
    { $kind ->
        [folder] { $path } 是資料夾，不是模型檔案
       *[other] { $path } 不是一般檔案，無法從中讀取模型
    }
# @source 9c662f2d67dc
# @by machine
wizard-path-config-not-file =
    { $kind ->
        [folder] { $path } 是一個資料夾，而這裡應是 KataGo 的設定檔：請將其移走
       *[other] { $path } 不是一般檔案，而這裡應是 KataGo 的設定檔：請將其移走
    }
# @source 57f5acab49da
# @by machine
wizard-path-bad-model = 無法將 { $path } 作為模型讀取（{ $reason }）
# @source cce80827d7a8
# @by machine
wizard-reason-no-program = 找不到 KataGo
# @source ebfdb63be94c
# @by machine
wizard-reason-no-model = 找不到模型檔案
# @source d0a16d6178a0
# @by machine
wizard-reason-no-network = 已找到 KataGo，但未指定網路：請在「引擎與模型」的「模型」分頁加入一個
# @source df27a6f684ba
# @by machine
wizard-banner-path = { $problem }。請在「引擎與模型」中選擇其他項目，或在那裡清除路徑，讓 Tavro.AI 自行尋找。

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
# @source 76a3df94612b
# @by machine
wizard-indicator-name = 引擎狀態
# @source 6ee678f5cb8e
# @by machine
wizard-indicator-ready = 引擎就緒
# @source ab4e1e46cd9f
# @by machine
wizard-indicator-starting = 正在啟動引擎
# @source c049be1c7d52
# @by machine
wizard-indicator-loading-model = 正在載入模型
# @source db078f37e070
# @by machine
wizard-indicator-tuning = 正在調校 GPU（首次執行）
# @source ecd51964e86d
# @by machine
wizard-indicator-restarting = 正在重新啟動引擎
# @source 3ac2b021ad72
# @by machine
wizard-indicator-failed = 引擎出錯
# @source b99b1ec58dbb
# @by machine
wizard-indicator-not-answering = 引擎無回應
# @source 6eb0c1ba8d56
# @by machine
wizard-indicator-absent = 沒有引擎
# @source 8c71af73db7a
# @by machine
wizard-indicator-downloading-engine = 正在下載引擎
# @source db13770b7d06
# @by machine
wizard-indicator-downloading-engine-share = 正在下載引擎 { $percent }
# @source 51b707744863
# @by machine
wizard-indicator-downloading-model = 正在下載模型
# @source 8c8d38e6cc71
# @by machine
wizard-indicator-downloading-model-share = 正在下載模型 { $percent }
# @source 7b01a41f511a
# @by machine
wizard-indicator-installing-engine = 正在安裝引擎
# @source 4c4dcb82913d
# @by machine
wizard-indicator-installing-model = 正在安裝模型
# @source 50a271fa1ead
# @by machine
wizard-indicator-testing = 正在測試引擎
# @source 7351ce883742
# @by machine
wizard-indicator-configure = 設定引擎和模型…
# @source ad349af71068
# @by machine
wizard-banner-absent = 尚未設定分析引擎（{ $reason }）。可以檢視棋局，但無法分析。
# @source 37007b9211fb
# @by machine
wizard-banner-restarting = 引擎已停止，正在重新啟動（{ $reason }）。
# @source 4afd57e710b2
# @by machine
wizard-banner-failed = 引擎出錯：{ $message }
# @source 877c680bf6df
# @by machine
wizard-banner-not-answering = 引擎正在執行，但超過其搜尋所需的時間仍沒有任何回應。若一直沒有回應，它會自動重新啟動；按「重新啟動引擎」可立即重啟。
# @source fe6e9c71b1c4
# @by machine
wizard-banner-other-chosen = 正在使用的引擎不是在「引擎與模型」中選擇的那個。
# @source b09dac49206b
# @by machine
wizard-banner-detail = 引擎輸出
# @source 5ce93081f6a3
# @by machine
wizard-banner-retry = 重試
# @source 091487aac4a3
# @by machine
wizard-banner-use-cpu = 使用 CPU 後端
# @source 313692285815
# @by machine
wizard-banner-open-setup = 設定引擎…
# @source 9161710b147d
# @by machine
wizard-engine-not-answering = 長時間沒有任何回應，已被結束
# @source d551a8efe38a
# @by machine
wizard-engine-silent-restart = 引擎長時間沒有任何回應，因此已結束並重新啟動。如果再次發生，請查看「引擎與模型」的日誌分頁。
# @source 6bd5d6c97d03
# @by machine
wizard-tab-engine = 引擎
# @source 0b3f98fd488d
# @by machine
wizard-tab-model = 模型
# @source 66f4d7518bfe
# @by machine
wizard-tab-logs = 日誌
# @source 7c512ea7bd4d
# @by machine
wizard-tab-advanced = KataGo 進階設定
# @source e2224b0e663c
# @by machine
wizard-status-absent = 尚未設定：請在下方選擇引擎。
# @source 70e3a502148f
# @by machine
wizard-status-starting = 正在啟動…
# @source 6ac3a11c394c
# @by machine
wizard-status-running = 執行中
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
wizard-status-network = 網路 { $network }
# @source 7d160ba5c1f6
# @by machine
wizard-status-failed = 啟動失敗：{ $message }
# @source e87fac873d0c
# @by machine
wizard-see-log = 查看日誌
# @source a68fd9f7ce87
# @by machine
wizard-heading-which-engine = 使用哪個引擎
# @source 1e4aeb71e6a3
# @by machine
wizard-own-katago = 我自己的 KataGo
# @source 2bc8ab5c2166
# @by machine
wizard-path-hint = 自動尋找
# @source aa7a4bf95391
# @by machine
wizard-browse = 瀏覽…
# @source 1148c4ac2677
# @by machine
wizard-clear = 清除
# @source 33b7c641070b
# @by machine
wizard-path-note = 離開此欄或按 Enter 後，此處輸入的路徑立即生效，引擎隨即以它啟動。
# @source d43201ecaa05
# @by machine
wizard-model-path = 模型檔案
# @source 3b871a5ef6d6
# @by machine
wizard-model-path-hint = 自動選擇
# @source c73fa6f6515c
# @by machine
wizard-model-path-note = 離開此欄或按 Enter 後，此處輸入的路徑立即生效，引擎隨即以它啟動。
# @source 469811e5555d
# @by machine
wizard-restart-engine = 重新啟動引擎
# @source 290614fca346
# @by machine
wizard-use-now = 立即使用
# @source 2a52c6b2fd25
# @by machine
wizard-heading-memory = 記憶體
# @source 25a932ed672f
# @by machine
wizard-field-cache-memory = 最大使用記憶體
    .tooltip = KataGo 會將神經網路的結果保存在此記憶體中，再次搜尋的局面會從之前的結果開始。越多越有利於長時間複盤與持續分析。
# @source 2a7487fb97d2
# @by machine
wizard-unit-gb = { " " }GB
# @source 5cfb4859bce5
# @by machine
wizard-memory-default = 預設
# @source 7c9fb9279887
# @by machine
wizard-apply = 套用
    .tooltip = 立即使用這些設定，必要時重新啟動引擎
# @source 52db6163854e
# @by machine
wizard-memory-replaced = 在「KataGo 進階設定」分頁中設定的快取大小 (nnCacheSizePowerOfTwo) 將取代此值。
# @source 9fa9b88c5369
# @by machine
wizard-this-computer = 這台電腦
# @source 7fc925920a61
# @by machine
wizard-field-cpu = CPU
# @source 3d194704472c
# @by machine
wizard-field-memory = 記憶體
# @source d0e6e4952ad6
# @by machine
wizard-memory-total = { $total } GB
# @source 11b84242256b
# @by machine
wizard-device-integrated = 內建
# @source 567c529b2a91
# @by machine
wizard-device-memory = { $gb } GB
# @source 9cfcd32caa00
# @by machine
wizard-device-driver = 驅動程式 { $version }
# @source d021e4323b21
# @by machine
wizard-device-cuda = CUDA { $major }.{ $minor }
# @source 5325302796b8
# @by machine
wizard-device-blocked = 此帳戶無法開啟
# @source ddae41ab689b
# @by machine
wizard-avx2 = AVX2
# @source a5ee03955997
# @by machine
wizard-no-avx2 = 無 AVX2
# @source 65bfd4040c72
# @by machine
wizard-detected-nvidia = NVIDIA GPU，運算能力 { $major }.{ $minor }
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
wizard-detected-no-gpu = 無受支援的 GPU
# @source a72ee9b792e3
# @by machine
wizard-detected-platform = { $os } { $arch }
# @source 3ee6aea4648a
# @by machine
wizard-backend-automatic = 自動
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
wizard-column-name = 名稱
# @source 8438ced787b7
# @by machine
wizard-column-architecture = 架構
# @source fd5d18d3fbff
# @by machine
wizard-column-elo = Elo
# @source d730d5d70a67
# @by machine
wizard-column-speed = ≈ 速度
# @source 9114f3fb6e1a
# @by machine
wizard-column-speed-hover = 根據模型的區塊數和通道數估算，相對於推薦模型：2.0× 表示搜尋快一倍，0.5× 表示速度只有一半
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
wizard-recommended = 推薦
# @source dd4ae61ef1cc
# @by machine
wizard-model-added = 已新增
# @source 6c921db9a672
# @by machine
wizard-model-in-use = 使用中
# @source a2af4cd97453
# @by machine
wizard-filter-suggested-only = 僅顯示推薦、已下載與已新增的模型
# @source 43fa8d1c2c5d
# @by machine
wizard-no-models = 沒有可顯示的模型。
# @source cfd5f5c6a07f
# @by machine
wizard-add-model = 新增…
# @source e0aca3496efa
# @by machine
wizard-use-selected-model = 使用所選模型
# @source 5fcc2349ac80
# @by machine
wizard-fetching-model-catalog = 正在取得模型目錄…
# @source 8b578f2c6109
# @by machine
wizard-catalog-fetch-failed = 無法取得目錄：{ $message }
# @source cf23c09cc9fa
# @by machine
wizard-try-again = 重試
# @source 9ad6a0a55702
# @by machine
wizard-refused-busy = 已有安裝正在進行
# @source 89d6287a7f6b
# @by machine
wizard-refused-empty = 此電腦沒有可安裝的內容
# @source a60feb514910
# @by machine
wizard-refused-license = 下載前需要先接受供應商的授權條款
# @source c6a74e59820b
# @by machine
wizard-refused-metered = 目前為計量付費連線，且下載未被確認
# @source 0567d18e8243
# @by machine
wizard-refused-no-active-pair = 安裝需要引擎與模型，但缺少其中之一
# @source 93268d51aaeb
# @by machine
wizard-installer-start-failed = 安裝程式無法啟動：{ $error }
# @source cf033f580256
# @by machine
wizard-no-pair-to-test = 沒有可測試的引擎與模型組合
# @source 02ba96d7d845
# @by machine
wizard-command-failed = 無法準備引擎命令：{ $error }
# @source 56e6f57f1cbc
# @by machine
wizard-verify-failed = 引擎已通過測試，但無法更新其記錄：{ $error }
# @source d30bea318ebe
# @by machine
wizard-lost-paths = 已安裝的路徑遺失，請重新開始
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
wizard-smoke-testing = 正在測試引擎…
# @source 549a4b166e52
# @by machine
wizard-smoke-testing-note = GPU 版本可能會先自行調校，這可能需要幾分鐘。
# @source 4d0b26a7fe4c
# @by machine
wizard-canceled = 安裝已取消。已下載的內容會保留。
# @source f2a62900fde3
# @by machine
wizard-engine-not-ready-note = 引擎就緒後即可進行分析。
# @source ca81439d0a65
# @by machine
wizard-bundle-setting-up = 正在設定引擎…
# @source 491b0d27c90c
# @by machine
wizard-bundle-failed = 無法設定 Tavro.AI 隨附的引擎：{ $error }
# @source 5e734703c067
# @by machine
wizard-overlay-name = 引擎安裝
# @source dabe59b6eced
# @by machine
wizard-cancel = 取消
# @source 2146a3e92da3
# @by machine
wizard-resume = 繼續
# @source b9a354b24f63
# @by machine
wizard-details = 詳細資訊
# @source ab29db439f6f
# @by machine
wizard-dismiss = 關閉
# @source 44bfbbf041fc
# @by machine
wizard-model-downloaded = { $id } 已下載；選擇它並點選「使用所選模型」即可切換
# @source e3cf05a5aa7c
# @by machine
wizard-field-engine = 引擎
# @source 33510f2a4839
# @by machine
wizard-field-chosen-for = 適用於
# @source 0ee9c18c16a0
# @by machine
wizard-field-model = 模型
# @source a20d0a944b69
# @by machine
wizard-field-size = 大小
# @source 33bad657a489
# @by machine
wizard-checking-newer = 正在檢查目錄中是否有更新…
# @source 9a93e8665cc1
# @by machine
wizard-catalog-refresh-failed = 無法重新整理目錄：{ $message }
# @source 9891b93bb2ca
# @by machine
wizard-install-underway-note = 正在安裝；進度顯示在視窗角落。
# @source 3f3683ac4f76
# @by machine
wizard-download = 下載
# @source 10ce9b8cee76
# @by machine
wizard-download-sized = 下載 { $size }
# @source 539bdf10f921
# @by machine
wizard-choose = 選擇…
# @source 99b0e07834d0
# @by machine
wizard-use-own-katago = 使用我自己的 KataGo…
# @source 81fbac909966
# @by machine
wizard-no-catalogue = 此版本的 Tavro.AI 不下載引擎：它沒有 KataGo 版本和網路的目錄。請使用您自己的 KataGo。
# @source a5041db6230f
# @by machine
wizard-own-katago-sources = KataGo 及其網路發布在以下網站。請在「引擎」分頁選擇 KataGo 程式，然後在「模型」分頁加入網路檔案。
# @source 5a810aa81da6
# @by machine
wizard-no-catalogue-engine-tab = 此版本的 Tavro.AI 不下載引擎。請在下方選擇您自己的 KataGo；KataGo 發布在此網站：
# @source fdd10c3d12b2
# @by machine
wizard-no-catalogue-model-tab = 此版本的 Tavro.AI 不下載網路。請用「新增…」加入您自己的網路檔案；KataGo 的網路發布在此網站：
# @source 4223c2072412
# @by machine
wizard-not-now = 以後再說
# @source 357c15d3ad50
# @by machine
wizard-metered-warning = 此連線為計量付費。將下載 { $size }。
# @source 5bc938a4c21b
# @by machine
wizard-metered-question =
    { $resumable ->
        [yes] 此連線為計量付費。要繼續下載嗎？
       *[no] 此連線為計量付費。要重新下載嗎？
    }
# @source 3ea2da0076a5
# @by machine
wizard-retry-sized =
    { $resumable ->
        [yes] 繼續（最多 { $size }）
       *[no] 重新下載（最多 { $size }）
    }
# @source 0ab35a49f728
# @by machine
wizard-fetching-engine-catalog = 正在取得引擎目錄…
# @source d309c301ec70
# @by machine
wizard-no-plan = 目錄中沒有適用於此電腦（{ $os } { $arch }）的引擎版本或模型
# @source a53e94c78178
# @by machine
wizard-components-intro = 此版本需要以下函式庫，Tavro.AI 會從其發布方下載：
# @source 793291bbe2b7
# @by machine
wizard-components-licenses-intro = 它們依照其發布方的條款散布：
# @source 8a61bced8cbb
# @by machine
wizard-accept-licenses = 我接受這些授權條款
# @source 1f0989a88d46
# @by machine
wizard-downloading =
    { $kind ->
        [model]
            { $named ->
                [yes] 正在下載模型：{ $name }
               *[no] 正在下載模型
            }
       *[engine]
            { $named ->
                [yes] 正在下載引擎：{ $name }
               *[no] 正在下載引擎
            }
    }
# @source 97356998b184
# @by machine
wizard-installing =
    { $kind ->
        [model]
            { $named ->
                [yes] 正在安裝模型：{ $name }
               *[no] 正在安裝模型
            }
       *[engine]
            { $named ->
                [yes] 正在安裝引擎：{ $name }
               *[no] 正在安裝引擎
            }
    }
# @source 1f3033a0d012
# @by machine
wizard-step-failed =
    { $stage ->
        [download] 下載步驟失敗：{ $message }
        [install] 安裝步驟失敗：{ $message }
       *[smoke-test] 測試步驟失敗：{ $message }
    }
# @source ac900239c449
# @by machine
wizard-ready =
    { $has ->
        [model] 模型已就緒
        [both] 引擎與模型已就緒
       *[engine] 引擎已就緒
    }
# @source f8583ac6d9a2
# @by machine
wizard-install-done =
    { $has ->
        [model] 正在使用新模型
        [both] 正在使用新引擎與模型
       *[engine] 正在使用新引擎
    }
# @source c1ad6e832fd4
# @by machine
wizard-first-run-intro =
    { $has ->
        [model] Tavro.AI 使用 KataGo 複盤對局。這將下載一個模型，並在使用前以您現有的 KataGo 進行測試。
        [both] Tavro.AI 使用 KataGo 複盤對局。這將為此電腦下載一個 KataGo 版本與一個模型，並在使用前進行測試。
       *[engine] Tavro.AI 使用 KataGo 複盤對局。這將為此電腦下載一個 KataGo 版本，並在使用前以您現有的模型進行測試。
    }
# @source 2a0b8f7f5939
# @by machine
wizard-component-row =
    • { $name }（{ $cached ->
        [yes] 已下載
       *[no] { $size }
    }）
# @source 4d38805a6946
# @by machine
wizard-check-updates = 自動檢查更新
    .tooltip = 每天尋找一次更新的 Tavro.AI、KataGo 版本和模型。在你選擇之前不會安裝任何內容。
# @source 872527ddb98d
# @by machine
wizard-field-channel = 頻道
# @source c2d15c5c70be
# @by machine
wizard-channel-stable = 穩定版
# @source b3e534210302
# @by machine
wizard-channel-beta = 測試版
# @source 40fd5feb8492
# @by machine
wizard-channel-hover-app = 測試版比穩定版更早取得 Tavro.AI 和 KataGo 的新版本，但測試較少。
# @source d93b08f63015
# @by machine
wizard-channel-empty = { $channel }頻道還沒有適用於這台電腦的版本。
# @source 5082dd6d04c2
# @by machine
wizard-recommended-for = 推薦用於你的 { $device }
# @source 1555080d949f
# @by machine
wizard-for-device = 適用於你的 { $device }
# @source faa46eb46f8d
# @by machine
wizard-recommended-cpu = 推薦用於這台電腦的處理器
# @source b362b426bf27
# @by machine
wizard-for-cpu = 適用於這台電腦的處理器
# @source 3c3d21c4fc49
# @by machine
wizard-recommended-here = 推薦用於這台電腦
# @source d4c87c302089
# @by machine
wizard-backend-desc-cuda = 在 NVIDIA GPU 上最快。
# @source 5a0acce11271
# @by machine
wizard-backend-desc-tensorrt = 在較新的 NVIDIA GPU 上最快。首次啟動較慢。
# @source ace2ee1245b3
# @by machine
wizard-backend-desc-rocm = 在受支援的 AMD GPU 上最快。
# @source 103c81bcbff5
# @by machine
wizard-backend-desc-opencl = 適用於大多數 GPU。首次啟動時會自行調校。
# @source d55d33cea8ee
# @by machine
wizard-backend-desc-directml = 適用於 Windows 下的大多數 GPU。
# @source d06f433aade5
# @by machine
wizard-backend-desc-metal = 使用 Mac 的 GPU。
# @source 2e7eff4656f7
# @by machine
wizard-backend-desc-cpu = 無需 GPU。慢得多。
# @source 23c9cb81521a
# @by machine
wizard-build-label = KataGo { $version } 版本 { $build }
# @source acabcd5193b6
# @by machine
wizard-downloaded = 已下載
# @source 510d784b6f1e
# @by machine
wizard-in-use = 使用中
# @source 691895bbc597
# @by machine
wizard-remove = 移除
# @source cd14b6a4fa6e
# @by machine
wizard-wont-run-here = { $count } 個無法在此執行的版本
# @source bb3328661b01
# @by machine
wizard-needs = 需要 { $requirements }
# @source 5a4d9695a131
# @by machine
wizard-requirement-avx2 = 支援 AVX2 的 CPU
# @source 32221ea92a7f
# @by machine
wizard-requirement-nvidia = 計算能力 { $capability } 或更高、驅動程式 { $driver } 或更新的 NVIDIA GPU
# @source 7b674e1ebd64
# @by machine
wizard-requirement-amd-gpu = 類型為 { $targets } 的 AMD GPU
# @source 0f47eaedcece
# @by machine
wizard-requirement-direct3d12 = 支援 Direct3D 12 的 GPU
# @source 65b1bd6331f6
# @by machine
wizard-requirement-os-version = macOS { $version } 或更新
# @source 0e12f806a24a
# @by machine
wizard-requirement-unknown = 此版本的 Tavro.AI 無法檢查的條件
# @source 8f2393cbbda0
# @by machine
wizard-model-busy = 另一個安裝正在進行。
# @source 3a7df1013212
# @by machine
wizard-model-needs-engine = 請先在「引擎」分頁設定引擎。
# @source 43672105d695
# @by machine
wizard-confirm-model-download = 下載 { $id }？
# @source 25e91725fa16
# @by machine
wizard-remove-in-use = 模型 { $id } 正在使用，因此未移除；請先使用其他模型
# @source acec79794238
# @by machine
wizard-remove-failed = 無法移除模型 { $id }：{ $error }
# @source 29e56a71389c
# @by machine
wizard-remove-engine-in-use = 版本 { $id } 正在使用，因此未移除；請先使用其他版本
# @source 86e24d834be0
# @by machine
wizard-remove-engine-failed = 無法移除版本 { $id }：{ $error }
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
wizard-install-ellipsis = 安裝…
# @source a31dd45b4d2b
# @by machine
wizard-ignore-build = 忽略此組建
# @source 48901634fc5c
# @by machine
wizard-ignore-version = 忽略此版本
# @source 771a73777369
# @by machine
wizard-restart-now = 立即重新啟動
# @source 41861b986ffe
# @by machine
wizard-download-button = 下載

## The Engine & Model window: the Logs tab

# @source 82a34426971e
# @by machine
wizard-stream-stdout = stdout
# @source ca6cc89e9fb0
# @by machine
wizard-stream-stderr = stderr
# @source 9240365ee084
# @by machine
wizard-stream-note = 備註
# @source 3104d7515c27
# @by machine
wizard-search = 搜尋
# @source 46ddde6e755e
# @by machine
wizard-copy-all = 全部複製
# @source 6eff5fe6f2d9
# @by machine
wizard-open-log-folder = 開啟記錄資料夾
# @source 1bff99f891d1
# @by machine
wizard-times-utc = 時間為 UTC。
# @source 635b456b7eda
# @by machine
wizard-no-log-lines = 沒有可顯示的內容。

## The blocked-build notice (This computer, First Run)

# @source 43f4f75b7ac1
# @by machine
wizard-blocked-headline =
    { $count ->
        [one] 更快的版本 KataGo { $engine_version }（{ $engine_backend }）可在您的 AMD GPU（{ $gpus }）上執行，但此帳號無法使用。
       *[other] 更快的版本 KataGo { $engine_version }（{ $engine_backend }）可在您的 AMD GPU（{ $gpus }）上執行，但此帳號無法使用。
    }
# @source edd596f34703
# @by machine
wizard-blocked-one-reason =
    { $paths } ({ $kind ->
        [permission-denied] 權限遭拒
        [permission-denied-group] 權限遭拒；群組 { $group }
        [error-group] { $error }；群組 { $group }
       *[error] { $error }
    })
# @source f6ac46c91419
# @by machine
wizard-blocked-device-reason =
    { $path } ({ $kind ->
        [permission-denied] 權限遭拒
        [permission-denied-group] 權限遭拒；群組 { $group }
        [error-group] { $error }；群組 { $group }
       *[error] { $error }
    })
# @source b3ffa2b7c8de
# @by machine
wizard-blocked-cause = ROCm 需要開啟 { $refused }，因此改為提供 KataGo { $offered_version }（{ $offered_backend }）。
# @source 50ead23d5adc
# @by machine
wizard-blocked-fix-intro =
    { $count ->
        [one] 若要使用，請將您的帳號加入 { $groups } 群組：
       *[other] 若要使用，請將您的帳號加入 { $groups } 群組：
    }
# @source fa42a0002e52
# @by machine
wizard-blocked-fix-command = sudo usermod -aG { $groups } $USER
# @source 7cf197a8f152
# @by machine
wizard-blocked-fix-after = 接著登出再重新登入（群組變更只對新的登入工作階段生效），然後重新開啟 Tavro.AI。在此期間，上面的版本仍可使用。
# @source 21c81eb34473
# @by machine
wizard-blocked-relogin = 您的帳號已在 { $groups } 中，但此登入工作階段在加入之前就已開始。請登出再重新登入，然後重新開啟 Tavro.AI。
# @source 0ebedf3dcba7
# @by machine
wizard-blocked-after-fallback = 在此期間，上面的版本仍可使用。
# @source 714c3c6c0087
# @by machine
wizard-check-again = 重新檢查
# @source aa15e37e0512
# @by machine
wizard-check-again-note = 重新檢查可發現立即生效的修正，例如變更的裝置權限；新的群組需要重新登入。
