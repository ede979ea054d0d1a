### Scenes: katago
### The engine's configuration options: the sections and options of the Advanced KataGo configuration tab.


## Sections

# @source dd1bbc28560a
# @by machine
katago-section-analysis = 分析
# @source ff046e257257
# @by machine
katago-section-limits = 搜尋上限
# @source 6bf691f95742
# @by machine
katago-section-threads = 搜尋執行緒
# @source c3df3d0a51e7
# @by machine
katago-section-exploration = 探索
# @source 577054f11a2c
# @by machine
katago-section-root = 根節點與雜訊
# @source 88e8ddab2663
# @by machine
katago-section-ranking = 著手排序
# @source 4ff6b48f5edf
# @by machine
katago-section-utility = 目數與效用
# @source b03dd1247974
# @by machine
katago-section-passing = 虛手
# @source 26e7094759a5
# @by machine
katago-section-symmetry = 對稱
# @source 127485284b14
# @by machine
katago-section-tree = 樹搜尋
# @source c82f020ee299
# @by machine
katago-section-neural-net = 神經網路與快取
# @source 2e23fc91df05
# @by machine
katago-section-gpu = GPU
# @source cc51b699a5f0
# @by machine
katago-section-cuda = CUDA
# @source e8d4dbd35760
# @by machine
katago-section-tensor-rt = TensorRT
# @source 7b0719663c2a
# @by machine
katago-section-open-cl = OpenCL
# @source 7639ea25ea36
# @by machine
katago-section-metal = Metal
# @source b39af5616b15
# @by machine
katago-section-rocm = ROCm
# @source f0ffbbdaa05e
# @by machine
katago-section-onnx = ONNX Runtime
# @source 2c95aa80456b
# @by machine
katago-section-eigen = CPU
# @source b1b16b873b33
# @by machine
katago-section-human-sl = 模仿人類
# @source af6a1e9ae4e7
# @by machine
katago-section-logging = 日誌
# @source f532cb9908a0
# @by machine
katago-section-misc = 其他

## Options: Analysis

# @source 65e008356716
# @by machine
katago-numAnalysisThreads =
    .name = 同時搜尋的局面數
    .summary = 引擎平行搜尋的局面數量，每個局面有自己的搜尋執行緒。
# @source 443771ff8ac9
# @by machine
katago-numSearchThreadsPerAnalysisThread =
    .name = 每個局面的執行緒數
    .summary = 同時搜尋的每個局面分到的搜尋執行緒數。
# @source 451c1e598e71
# @by machine
katago-numSearchThreads =
    .name = 搜尋執行緒數
    .summary = 共同搜尋一個局面的執行緒數；在強大的 GPU 上越多越快。
    .default = 連續分析時為 32，否則為每個局面的執行緒數
# @source 29ad21a72b03
# @by machine
katago-analysisPVLen =
    .name = 變化圖長度
    .summary = 引擎回報每個候選手最佳變化的手數。
# @source 1e62b66bd8fc
# @by machine
katago-warnUnusedFields =
    .name = 警告未使用的鍵
    .summary = 對引擎不使用的設定鍵，在引擎記錄中寫入警告。
# @source 8470ebfdf36d
# @by machine
katago-assumeMultipleStartingBlackMovesAreHandicap =
    .name = 開局連續黑棋視為讓子
    .summary = 把以黑棋連下數手開始的棋譜當作讓子棋讀取。
# @source bece482bfae0
# @by machine
katago-preventCleanupPhase =
    .name = 無清理階段
    .summary = 雙方都虛手後，不讓對局進入清理階段。
# @source 6e53b7a17649
# @by machine
katago-ignorePreRootHistory =
    .name = 忽略之前的著手
    .summary = 不帶導致該局面的著手搜尋局面，劫的判斷除外。
# @source 053101d97cce
# @by machine
katago-ignoreAllHistory =
    .name = 忽略全部歷史
    .summary = 把局面當作之前一手未下來搜尋，連劫也不考慮。

## Options: Search limits

# @source 6498874587e2
# @by machine
katago-maxVisits =
    .name = 最大訪問數
    .summary = 引擎一次搜尋所用訪問數的上限。
    .default = 在 設定 › 分析 › 搜尋量 中修改快速訪問數與最大訪問數
# @source 595a9afd782f
# @by machine
katago-maxPlayouts =
    .name = 最大模擬數
    .summary = 一次搜尋新做模擬的上限；從上次搜尋保留的訪問不計入。
    .default = 無限制
# @source 3f70fddf1919
# @by machine
katago-searchFactorAfterOnePass =
    .name = 虛手一次後的搜尋
    .summary = 一方虛手後，依此係數縮短搜尋。
# @source 8a19cea3802b
# @by machine
katago-searchFactorAfterTwoPass =
    .name = 連續虛手兩次後的搜尋
    .summary = 連續兩次虛手後，依此係數縮短搜尋。
# @source 0eaa8268855f
# @by machine
katago-futileVisitsThreshold =
    .name = 無效訪問門檻
    .summary = 不再訪問已無法追上最佳著手的著手。
    .default = 關閉

## Options: Search threads

# @source a03f13b5e1b9
# @by machine
katago-minPlayoutsPerThread =
    .name = 每執行緒最少模擬數
    .summary = 小規模搜尋時減少執行緒，使每個執行緒至少做這麼多次模擬。
# @source c0616b45b42f
# @by machine
katago-numVirtualLossesPerThread =
    .name = 每執行緒虛擬損失
    .summary = 一個執行緒把其他執行緒從它正在搜尋的變化中推開的力道。

## Options: Exploration

# @source 12a66e7e673a
# @by machine
katago-cpuctExploration =
    .name = 探索程度
    .summary = 搜尋在多大程度上偏向訪問較少的著手而非目前最佳著手。
# @source a363305f8151
# @by machine
katago-cpuctExplorationLog =
    .name = 探索程度成長
    .summary = 探索程度隨訪問數成長的幅度。
# @source 5dc3ffc7ec57
# @by machine
katago-cpuctExplorationBase =
    .name = 探索成長基數
    .summary = 探索程度開始成長時的訪問數。
# @source 256a0f508646
# @by machine
katago-cpuctUtilityStdevPrior =
    .name = 假定的價值離散度
    .summary = 著手被搜尋之前為其假定的價值離散度。
# @source 35ba7f1e9ae5
# @by machine
katago-cpuctUtilityStdevPriorWeight =
    .name = 假定離散度的權重
    .summary = 假定的價值離散度相當於多少次訪問。
# @source 7c32b3f40b66
# @by machine
katago-cpuctUtilityStdevScale =
    .name = 依離散度調整探索
    .summary = 測得的價值離散度對探索程度的縮放幅度；0 為關閉。
# @source 289e8d907ea5
# @by machine
katago-fpuReductionMax =
    .name = 未訪問著手的減分
    .summary = 假定未訪問著手比其局面差多少。
# @source 43fae2b9d008
# @by machine
katago-fpuLossProp =
    .name = 未訪問著手的負向比例
    .summary = 把未訪問著手的假定價值依此比例移向負。
# @source af6f74369c26
# @by machine
katago-fpuParentWeightByVisitedPolicy =
    .name = 依已訪問策略的父節點權重
    .summary = 依策略中已訪問的比例，為未訪問著手加權局面本身的價值。
# @source 7a9e974ce2a9
# @by machine
katago-fpuParentWeightByVisitedPolicyPow =
    .name = 父節點權重指數
    .summary = 該權重所用已訪問策略比例的冪指數。
# @source 63d7d7f5c7d2
# @by machine
katago-fpuParentWeight =
    .name = 父節點價值權重
    .summary = 局面本身的價值在未訪問著手假定價值中所占的比重。
# @source d20b41fbe42b
# @by machine
katago-policyOptimism =
    .name = 策略樂觀度
    .summary = 網路的樂觀策略混入著手先驗機率的比例。
# @source a0aaaf2f5aa4
# @by machine
katago-valueWeightExponent =
    .name = 價值權重指數
    .summary = 平均價值時，判斷更有把握的著手多算多少。
# @source 1f3f62e4809a
# @by machine
katago-useNoisePruning =
    .name = 雜訊修剪
    .summary = 平均價值時，扣除僅因偶然而落到較弱著手上的訪問。
# @source 56c74936acd7
# @by machine
katago-noisePruneUtilityScale =
    .name = 雜訊修剪尺度
    .summary = 著手須比最佳價值低多少，其訪問才會被扣除。
# @source 7dcd214ce780
# @by machine
katago-noisePruningCap =
    .name = 雜訊修剪上限
    .summary = 雜訊修剪可從一個著手扣除的訪問數上限。
    .default = 無限制
# @source c2f464b5e2fa
# @by machine
katago-useUncertainty =
    .name = 使用不確定性
    .summary = 讓網路自身的不確定性估計為著手的價值加權。
# @source 1254abf7252e
# @by machine
katago-uncertaintyCoeff =
    .name = 不確定性係數
    .summary = 不確定性使價值權重降低的程度。
# @source d85b1eff1799
# @by machine
katago-uncertaintyExponent =
    .name = 不確定性指數
    .summary = 該權重所用不確定性的冪指數。
# @source 8718d2fa6ac8
# @by machine
katago-uncertaintyMaxWeight =
    .name = 不確定性最大權重
    .summary = 確定的價值相對不確定的價值可得的最大權重。
# @source 968f20d7282a
# @by machine
katago-nnPolicyTemperature =
    .name = 策略溫度
    .summary = 大於 1 時使網路的著手先驗更平坦，小於 1 時更尖銳。
# @source 6b956b72c8e7
# @by machine
katago-subtreeValueBiasFactor =
    .name = 子樹價值修正
    .summary = 用搜尋中別處同一棋形出現的誤差來修正網路的價值。
# @source 2094c37d9c6d
# @by machine
katago-subtreeValueBiasFreeProp =
    .name = 子樹修正的即時比例
    .summary = 在沒有訪問支撐之前就套用的修正比例。
# @source 94c2fcb07759
# @by machine
katago-subtreeValueBiasWeightExponent =
    .name = 子樹修正指數
    .summary = 該修正隨其背後訪問數增加權重的速度。

## Options: Root and noise

# @source f29251f2f603
# @by machine
katago-rootNoiseEnabled =
    .name = 根節點雜訊
    .summary = 為所搜尋局面的著手先驗加入隨機雜訊，以便嘗試其他著手。
# @source 56203ccf760b
# @by machine
katago-rootDirichletNoiseTotalConcentration =
    .name = 雜訊集中度
    .summary = 雜訊在著手間分布的均勻程度；越低越集中在少數著手上。
# @source 0a16281d8ba2
# @by machine
katago-rootDirichletNoiseWeight =
    .name = 雜訊權重
    .summary = 著手先驗中被雜訊取代的比例。
# @source 0d55bab52de2
# @by machine
katago-rootPolicyTemperature =
    .name = 根節點策略溫度
    .summary = 大於 1 時使所搜尋局面的著手先驗更平坦，小於 1 時更尖銳。
# @source 24501a6eb69b
# @by machine
katago-rootPolicyTemperatureEarly =
    .name = 開局的根節點策略溫度
    .summary = 開局時的根節點策略溫度，隨對局進行逐漸過渡到正常溫度。
    .default = 與根節點策略溫度相同
# @source 85ce3df861b5
# @by machine
katago-rootFpuReductionMax =
    .name = 根節點未訪問著手的減分
    .summary = 假定所搜尋局面的未訪問著手差多少。
# @source 8d7e9a8384c4
# @by machine
katago-rootFpuLossProp =
    .name = 根節點未訪問著手的負向比例
    .summary = 把所搜尋局面未訪問著手的假定價值移向負。
    .default = 與未訪問著手的負向比例相同
# @source 978cdc170a1d
# @by machine
katago-rootDesiredPerChildVisitsCoeff =
    .name = 根節點每手的訪問
    .summary = 依先驗給所搜尋局面的每個著手一些訪問；0 為關閉。
# @source bea4ec7e871f
# @by machine
katago-rootPolicyOptimism =
    .name = 根節點策略樂觀度
    .summary = 樂觀策略混入所搜尋局面先驗的比例。

## Options: Move ranking

# @source 5b1bd49c16cc
# @by machine
katago-useLcbForSelection =
    .name = 依信賴下界選擇
    .summary = 選擇在高信賴度下價值最佳的著手，而不只是訪問最多的著手。
# @source 199e2d208566
# @by machine
katago-lcbStdevs =
    .name = 信賴寬度
    .summary = 信賴下界比價值低多少個標準差。
# @source 752a30bc2b8f
# @by machine
katago-minVisitPropForLCB =
    .name = 信賴下界所需訪問
    .summary = 著手要依信賴下界被選中，需達到最佳著手訪問數的比例。
# @source ef0df1047b04
# @by machine
katago-useNonBuggyLcb =
    .name = 修正後的信賴下界
    .summary = 使用修正後的信賴下界計算。
# @source 78b309476f31
# @by machine
katago-chosenMoveSubtract =
    .name = 選擇時扣除的訪問
    .summary = 選擇著手前，從每個著手扣除這麼多訪問。
# @source 113cd485eceb
# @by machine
katago-chosenMovePrune =
    .name = 選擇所需最少訪問
    .summary = 選擇著手時，排除訪問數少於此值的著手。

## Options: Score and utility

# @source da503bb65f93
# @by machine
katago-winLossUtilityFactor =
    .name = 勝負權重
    .summary = 勝負在搜尋所最大化的價值中占多少分量。
# @source 7546581ddab3
# @by machine
katago-staticScoreUtilityFactor =
    .name = 目數權重
    .summary = 預期目數在該價值中占多少分量。
# @source 790cec0ef5b2
# @by machine
katago-dynamicScoreUtilityFactor =
    .name = 圍繞預期結果的目數權重
    .summary = 以局面預期結果為基準衡量的目數占多少分量。
# @source 64ce280eb849
# @by machine
katago-dynamicScoreCenterZeroWeight =
    .name = 向均勢靠攏
    .summary = 該基準向均勢結果靠攏的程度。
# @source ce41c56eedb3
# @by machine
katago-dynamicScoreCenterScale =
    .name = 動態目數尺度
    .summary = 動態目數衡量所跨的目數範圍。
# @source e69063caa713
# @by machine
katago-noResultUtilityForWhite =
    .name = 無勝負對白棋的價值
    .summary = 無結果的對局對白棋有多好，從 -1（負）到 1（勝）。
# @source cad00856339b
# @by machine
katago-drawEquivalentWinsForWhite =
    .name = 和棋對白棋的價值
    .summary = 和棋對白棋相當於幾勝，從 0 到 1。
# @source cf0e5a6b07e3
# @by machine
katago-playoutDoublingAdvantage =
    .name = 模擬倍增優勢
    .summary = 依一方搜尋量是另一方 2 的該值次方倍來下棋。
# @source 3a24f608af8c
# @by machine
katago-playoutDoublingAdvantagePla =
    .name = 擁有優勢的一方
    .summary = 模擬倍增優勢所給予的對局者。
    .default = 輪到下棋的一方

## Options: Passing

# @source 289cfb26178c
# @by machine
katago-conservativePass =
    .name = 謹慎虛手
    .summary = 在一切尚未確定、虛手可能結束對局時不虛手。
# @source 82c21d3d82bc
# @by machine
katago-fillDameBeforePass =
    .name = 先收單官
    .summary = 虛手前先收單官。
# @source 9ffaf9a0403c
# @by machine
katago-enablePassingHacks =
    .name = 虛手保護
    .summary = 更仔細地檢查虛手，使引擎既不過早也不過晚虛手。
# @source 853995d3777d
# @by machine
katago-enableMorePassingHacks =
    .name = 更多虛手保護
    .summary = 防止引擎在錯誤時機虛手的額外檢查。
# @source 9c307defa6d6
# @by machine
katago-rootEndingBonusPoints =
    .name = 終局獎勵
    .summary = 給乾淨結束對局的著手的目數獎勵。
# @source de0c489d1bd7
# @by machine
katago-rootPruneUselessMoves =
    .name = 排除無用著手
    .summary = 排除所搜尋局面中只會損目的著手。
# @source 758f629b4989
# @by machine
katago-alwaysComputePassAliveUnderSuicideRules =
    .name = 允許自殺規則下的安全棋塊
    .summary = 允許自殺時，是否計算無法被提的棋塊。
# @source f8aaa02e7a17
# @by machine
katago-excludeTerritoryAdjacentToAtari =
    .name = 叫吃旁不計地
    .summary = 被叫吃的棋子旁邊的點是否不計入地。

## Options: Symmetry

# @source 474a7d1d1e9e
# @by machine
katago-rootNumSymmetriesToSample =
    .name = 根節點對稱
    .summary = 在棋盤 8 種對稱中取幾種評估所搜尋局面並取平均。
# @source 05fb10c2c940
# @by machine
katago-rootSymmetryPruning =
    .name = 排除對稱著手
    .summary = 對局面對稱下相同的多個著手只搜尋一個。
# @source 8e8407801453
# @by machine
katago-nnRandomize =
    .name = 隨機對稱
    .summary = 以隨機選擇的對稱評估每個局面。
# @source c8d8e6585fb6
# @by machine
katago-nnRandSeed =
    .name = 隨機種子
    .summary = 網路隨機選擇所用的種子。
    .default = 每次啟動使用新種子
# @source c83e00cecb37
# @by machine
katago-nnForcedSymmetry =
    .name = 固定對稱
    .summary = 以這一種對稱評估所有局面，0 到 7。
    .default = 不固定

## Options: Tree search

# @source 05cb8db131da
# @by machine
katago-useGraphSearch =
    .name = 圖搜尋
    .summary = 共享不同著手順序到達的同一局面的搜尋。
# @source 20acba5146f0
# @by machine
katago-graphSearchRepBound =
    .name = 圖搜尋重複界限
    .summary = 圖搜尋中往前多遠區分重複局面。
# @source 9a846710bba8
# @by machine
katago-graphSearchCatchUpLeakProb =
    .name = 圖搜尋更新機率
    .summary = 再次到達共享局面時更新其價值的機率。
# @source 1503a8835b58
# @by machine
katago-nodeTableShardsPowerOfTwo =
    .name = 節點表分片數（2 的冪）
    .summary = 把已搜尋局面的表分成 2 的該值次方份，減少執行緒等待。
# @source 839974e9dded
# @by machine
katago-useEvalCache =
    .name = 評估快取
    .summary = 保存充分搜尋的局面的結果，作為後續搜尋的起點。
# @source f4fc4b9cc1a3
# @by machine
katago-evalCacheMinVisits =
    .name = 評估快取最少訪問
    .summary = 局面結果被保存前所需的訪問數。

## Options: Neural net and cache

# @source 5fd33e90f125
# @by machine
katago-nnCacheSizePowerOfTwo =
    .name = 快取大小（2 的冪）
    .summary = 保存 2 的該值次方個網路評估，使重複出現的局面不再耗費計算。
    .default = 由引擎分頁的記憶體設定
# @source 259e7bda6114
# @by machine
katago-nnMutexPoolSizePowerOfTwo =
    .name = 快取鎖數（2 的冪）
    .summary = 保護快取的鎖的數量，以 2 的冪表示。
# @source 5903f01a54f3
# @by machine
katago-maxBoardSizeForNNBuffer =
    .name = 最大棋盤
    .summary = 為網路緩衝區準備的最大棋盤。
# @source f2e19bdc14f1
# @by machine
katago-maxBoardXSizeForNNBuffer =
    .name = 最大棋盤寬度
    .summary = 為網路緩衝區準備的最寬棋盤。
# @source 315932f4249e
# @by machine
katago-maxBoardYSizeForNNBuffer =
    .name = 最大棋盤高度
    .summary = 為網路緩衝區準備的最高棋盤。
# @source b0d173b10a0a
# @by machine
katago-requireMaxBoardSize =
    .name = 僅限最大棋盤
    .summary = 只評估最大尺寸的棋盤，稍快一些。
# @source d58617b3e054
# @by machine
katago-inputsUseNHWC =
    .name = 通道在後的輸入
    .summary = 把網路輸入依通道在最後排列，更適合某些後端。
    .default = 由後端決定
# @source ede7c53fb732
# @by machine
katago-useFP16 =
    .name = 半精度
    .summary = 以 16 位元浮點數計算，在支援的 GPU 上更快。

## Options: GPU

# @source fc7823406e2f
# @by machine
katago-nnMaxBatchSize =
    .name = 最大批次大小
    .summary = 網路一批評估的局面數上限。
# @source 99053602efb2
# @by machine
katago-numNNServerThreadsPerModel =
    .name = 網路執行緒數
    .summary = 向網路輸送局面的執行緒數；通常每個 GPU 一個。
# @source b3d05898e16e
# @by machine
katago-deviceToUse =
    .name = 裝置
    .summary = 執行網路的 GPU 編號。
    .default = 裝置 0

## Options: CUDA

# @source fb321ef98343
# @by machine
katago-cudaDeviceToUse =
    .name = CUDA 裝置
    .summary = 執行網路的 CUDA GPU 編號。
    .default = 裝置 0
# @source 5fbfb1b76114
# @by machine
katago-cudaUseFP16 =
    .name = CUDA 半精度
    .summary = 在 CUDA GPU 上以 16 位元浮點數計算。
# @source 780402c6657e
# @by machine
katago-cudaUseNHWC =
    .name = CUDA 通道在後配置
    .summary = 在 CUDA GPU 上把網路資料依通道在最後排列。
# @source bd5acdd8cb86
# @by machine
katago-cudaUse1x1Matmul =
    .name = CUDA 1×1 用矩陣乘法
    .summary = 把 1×1 卷積當作矩陣乘法計算。
# @source 132b83af4d44
# @by machine
katago-cudaDisableGraphSDPA =
    .name = 關閉 CUDA 圖注意力
    .summary = 關閉 CUDA 圖中的融合注意力步驟。
# @source b78a10e60001
# @by machine
katago-cudaUseMmaAttention =
    .name = CUDA 矩陣單元注意力
    .summary = 用 GPU 的矩陣單元計算注意力。
# @source fb691e2f2a51
# @by machine
katago-cudaShareModelWeights =
    .name = 共享 CUDA 權重
    .summary = 一個 GPU 上的所有執行緒只保留一份網路權重。
# @source 64abcad3bcfd
# @by machine
katago-cudaFuseResidualNorm =
    .name = 融合 CUDA 殘差與正規化
    .summary = 在一步中計算殘差相加及其後的正規化。
# @source bb28fbe75213
# @by machine
katago-cudaCombineQKV =
    .name = 合併 CUDA 查詢、鍵與值
    .summary = 在一次矩陣乘法中計算注意力的查詢、鍵與值。
# @source 987a664df9d3
# @by machine
katago-cudaUseFusedFFN =
    .name = 融合的 CUDA 前饋
    .summary = 在一個融合步驟中計算前饋區塊。

## Options: TensorRT

# @source 0bb84f61b0df
# @by machine
katago-trtDeviceToUse =
    .name = TensorRT 裝置
    .summary = 執行 TensorRT 的 GPU 編號。
    .default = 裝置 0
# @source 97f85c145ca6
# @by machine
katago-trtUseFP16 =
    .name = TensorRT 半精度
    .summary = 以 16 位元浮點數建置 TensorRT 引擎。
# @source 0e4703496c77
# @by machine
katago-trtTransformerNHWC =
    .name = TensorRT Transformer 通道在後
    .summary = 在 TensorRT 中把 Transformer 資料依通道在最後排列。
# @source 88f2dc093b88
# @by machine
katago-trtDisableOnnx =
    .name = 不經 ONNX 的 TensorRT
    .summary = 直接建置 TensorRT 網路，而不經過 ONNX。
# @source 9121cdcbf5b1
# @by machine
katago-trtDumpDebugPlanToDir =
    .name = TensorRT 除錯計畫資料夾
    .summary = 把建置好的 TensorRT 計畫寫入此資料夾以供檢查。
    .default = 不寫出計畫

## Options: OpenCL

# @source 32eb6faccbf6
# @by machine
katago-openclDeviceToUse =
    .name = OpenCL 裝置
    .summary = 執行網路的 OpenCL 裝置編號。
    .default = 最佳裝置
# @source 1f02b2be1995
# @by machine
katago-openclUseFP16 =
    .name = OpenCL 半精度
    .summary = 在 OpenCL 裝置上以 16 位元浮點數計算。
# @source 2b81c3465ba8
# @by machine
katago-openclTunerFile =
    .name = OpenCL 調校檔案
    .summary = 保存此裝置調校結果的檔案。
    .default = 由引擎選擇
# @source 15904071f097
# @by machine
katago-openclReTunePerBoardSize =
    .name = 依棋盤尺寸調校
    .summary = 為每種棋盤尺寸重新調校 OpenCL 核心。

## Options: Metal

# @source 7879ae0cd6e8
# @by machine
katago-metalDeviceToUse =
    .name = Metal 裝置
    .summary = 網路執行的位置：0 為 GPU，100 為神經網路引擎。
# @source 4f239aecc125
# @by machine
katago-metalUseFP16 =
    .name = Metal 半精度
    .summary = 在 Metal 裝置上以 16 位元浮點數計算。

## Options: ROCm

# @source ed568c132962
# @by machine
katago-rocmDeviceToUse =
    .name = ROCm 裝置
    .summary = 執行網路的 ROCm GPU 編號。
    .default = 裝置 0
# @source 40f42d991907
# @by machine
katago-rocmUseFP16 =
    .name = ROCm 半精度
    .summary = 在 ROCm GPU 上以 16 位元浮點數計算。
# @source e6b4b5a60cc4
# @by machine
katago-rocmUseNHWC =
    .name = ROCm 通道在後配置
    .summary = 在 ROCm GPU 上把網路資料依通道在最後排列。
# @source 5641c5e9dcc4
# @by machine
katago-rocmUse1x1Matmul =
    .name = ROCm 1×1 用矩陣乘法
    .summary = 把 1×1 卷積當作矩陣乘法計算。
# @source 8edb68619ca1
# @by machine
katago-rocmDisableFusedAttention =
    .name = 關閉 ROCm 融合注意力
    .summary = 關閉 ROCm GPU 上的融合注意力步驟。
# @source 471c4c686e07
# @by machine
katago-rocmShareModelWeights =
    .name = 共享 ROCm 權重
    .summary = 一個 GPU 上的所有執行緒只保留一份網路權重。
# @source 5dfed1d6b4ae
# @by machine
katago-rocmFuseResidualNorm =
    .name = 融合 ROCm 殘差與正規化
    .summary = 在一步中計算殘差相加及其後的正規化。

## Options: ONNX Runtime

# @source 88e59c77557b
# @by machine
katago-onnxDeviceToUse =
    .name = ONNX 裝置
    .summary = ONNX Runtime 執行網路的裝置編號。
    .default = 裝置 0
# @source 33786e74cf26
# @by machine
katago-onnxUseFP16 =
    .name = ONNX 半精度
    .summary = 用 ONNX Runtime 以 16 位元浮點數計算。
# @source d86befe03402
# @by machine
katago-onnxProvider =
    .name = ONNX 執行提供者
    .summary = 執行網路的 ONNX Runtime 提供者。
    .default = 由建置版本選擇
# @source 0406b915bde8
# @by machine
katago-onnxOpenVINODeviceType =
    .name = OpenVINO 裝置類型
    .summary = OpenVINO 執行網路的裝置類型，例如 GPU 或 CPU。
# @source c4a2c5461f93
# @by machine
katago-onnxOpenVINOCacheDir =
    .name = OpenVINO 快取資料夾
    .summary = OpenVINO 保存已編譯網路的資料夾。
    .default = 不保存
# @source faaca58dab91
# @by machine
katago-onnxOpenVINOPrecision =
    .name = OpenVINO 精度
    .summary = OpenVINO 計算所用數值的精度。
    .default = 由提供者決定
# @source e44d43436f3b
# @by machine
katago-onnxOpenVINONumStreams =
    .name = OpenVINO 串流數
    .summary = OpenVINO 平行執行的串流數。
    .default = 由提供者決定
# @source 1467654dc483
# @by machine
katago-onnxPadBatch =
    .name = 填補 ONNX 批次
    .summary = 把每個批次填滿到完整批次大小。
# @source af828f374f78
# @by machine
katago-onnxSkipScale8 =
    .name = 略過 ONNX 的 8 倍縮放
    .summary = 省略網路第一層中的 8 倍縮放。
# @source fdcc473161e3
# @by machine
katago-onnxTransformerNHWC =
    .name = ONNX Transformer 通道在後
    .summary = 在 ONNX Runtime 中把 Transformer 資料依通道在最後排列。

## Options: CPU

# @source af183dace304
# @by machine
katago-numEigenThreadsPerModel =
    .name = CPU 執行緒數
    .summary = 計算網路的處理器執行緒數。
    .default = 每個核心一個
# @source e66adca6c10e
# @by machine
katago-eigenUseFP16 =
    .name = CPU 半精度
    .summary = 在處理器上以 16 位元浮點數計算。

## Options: Human imitation

# @source 7285091170bc
# @by machine
katago-humanSLProfile =
    .name = 人類棋手檔案
    .summary = 模仿人類的模型所模仿的棋手，例如 rank_5k。
    .default = 無
# @source 17b158531c95
# @by machine
katago-humanSLCpuctExploration =
    .name = 人類著手探索
    .summary = 搜尋在多大程度上探索人類可能下的著手。
# @source 26f983f5ebf0
# @by machine
katago-humanSLCpuctPermanent =
    .name = 持續的人類著手探索
    .summary = 不隨訪問增加而減弱的人類著手探索。
# @source d7367d8b566b
# @by machine
katago-humanSLRootExploreProbWeightless =
    .name = 根節點人類著手（不計入）
    .summary = 在所搜尋局面嘗試人類著手且不計入價值的機率。
# @source d6bcf8f2233f
# @by machine
katago-humanSLRootExploreProbWeightful =
    .name = 根節點人類著手（計入）
    .summary = 在所搜尋局面嘗試人類著手並計入價值的機率。
# @source 4b1627cfc07b
# @by machine
katago-humanSLPlaExploreProbWeightless =
    .name = 己方人類著手（不計入）
    .summary = 在搜尋深處嘗試輪到下棋一方的人類著手且不計入價值的機率。
# @source 04f50f2614d9
# @by machine
katago-humanSLPlaExploreProbWeightful =
    .name = 己方人類著手（計入）
    .summary = 在搜尋深處嘗試輪到下棋一方的人類著手並計入價值的機率。
# @source 6a448930f206
# @by machine
katago-humanSLOppExploreProbWeightless =
    .name = 對方人類著手（不計入）
    .summary = 在搜尋深處嘗試對方的人類著手且不計入價值的機率。
# @source 13e82a4935c2
# @by machine
katago-humanSLOppExploreProbWeightful =
    .name = 對方人類著手（計入）
    .summary = 在搜尋深處嘗試對方的人類著手並計入價值的機率。

## Options: Logging

# @source 0515643479cb
# @by machine
katago-logToStderr =
    .name = 記錄寫到錯誤輸出
    .summary = 把引擎記錄複製到其錯誤輸出，可在 說明 › 記錄 中檢視。
# @source 0042380f959a
# @by machine
katago-logTimeStamp =
    .name = 時間戳記
    .summary = 每行記錄以時間開頭。
# @source 9be9ce3e2120
# @by machine
katago-logConfigContents =
    .name = 記錄設定
    .summary = 啟動時把全部設定寫入記錄。
# @source 77c4ed1ea4af
# @by machine
katago-logAllRequests =
    .name = 記錄每個查詢
    .summary = 把引擎收到的每個查詢寫入記錄。
# @source 7973d7084acf
# @by machine
katago-logAllResponses =
    .name = 記錄每個回應
    .summary = 把引擎送出的每個回應寫入記錄。
# @source 0dd0d3011864
# @by machine
katago-logErrorsAndWarnings =
    .name = 記錄錯誤與警告
    .summary = 把有關查詢的錯誤與警告寫入記錄。
# @source 05c8d635bf90
# @by machine
katago-logSearchInfo =
    .name = 記錄搜尋詳情
    .summary = 把每次搜尋的詳情寫入記錄。

## Options: Other

# @source 349fa4521ff4
# @by machine
katago-antiMirror =
    .name = 反模仿棋
    .summary = 針對依對稱模仿每一手的對手下棋。
# @source 0cd03ebca517
# @by machine
katago-avoidRepeatedPatternUtility =
    .name = 避免重複棋形
    .summary = 降低重複盤上已有棋形的著手的價值；小於 0 則偏好它們。
# @source b895b93ca999
# @by machine
katago-forDeterministicTesting =
    .name = 可重現的搜尋
    .summary = 讓每次搜尋結果相同，用於測試；速度較慢。

## Availability and checks

# @source 9d2c5f04f49d
# @by machine
katago-unavailable-human-sl = 需要人類模仿模型，而 Tavro.AI 不會載入它。
# @source 50e1908a6c94
# @by machine
katago-unavailable-mac-only = 僅限 macOS。
# @source 5da2589ab2f4
# @by machine
katago-unavailable-nvidia-on-mac = 需要 NVIDIA GPU，而 Mac 沒有。
# @source 379b8f3575d5
# @by machine
katago-unavailable-no-nvidia = 需要 NVIDIA GPU，但未找到。
# @source 2bf6e300f884
# @by machine
katago-unavailable-wrong-build = 僅適用於 { $build } 版本；此引擎是 { $have } 版本。
# @source f7e6632e7fe4
# @by machine
katago-unavailable-gpu-build = 僅適用於 GPU 版本；此引擎是 { $have } 版本。
# @source cc7112011ac1
# @by machine
katago-must-be =
    { $kind ->
        [between] 必須介於 { $min } 和 { $max } 之間
        [whole] 必須是整數
        [number] 必須是數字
        [bool] 必須是 true 或 false
        [one-of] 必須是 { $choices } 之一
       *[text] 不能為空
    }
