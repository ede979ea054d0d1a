### Scenes: katago
### The engine's configuration options: the sections and options of the Advanced KataGo configuration tab.


## Sections

# @source dd1bbc28560a
# @by machine
katago-section-analysis = 分析
# @source ff046e257257
# @by machine
katago-section-limits = 搜索上限
# @source 6bf691f95742
# @by machine
katago-section-threads = 搜索线程
# @source c3df3d0a51e7
# @by machine
katago-section-exploration = 探索
# @source 577054f11a2c
# @by machine
katago-section-root = 根节点与噪声
# @source 88e8ddab2663
# @by machine
katago-section-ranking = 着法排序
# @source 4ff6b48f5edf
# @by machine
katago-section-utility = 目数与效用
# @source b03dd1247974
# @by machine
katago-section-passing = 停一手
# @source 26e7094759a5
# @by machine
katago-section-symmetry = 对称
# @source 127485284b14
# @by machine
katago-section-tree = 树搜索
# @source c82f020ee299
# @by machine
katago-section-neural-net = 神经网络与缓存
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
katago-section-human-sl = 模仿人类
# @source af6a1e9ae4e7
# @by machine
katago-section-logging = 日志
# @source f532cb9908a0
# @by machine
katago-section-misc = 其他

## Options: Analysis

# @source 65e008356716
# @by machine
katago-numAnalysisThreads =
    .name = 同时搜索的局面数
    .summary = 引擎并行搜索的局面数量，每个局面有自己的搜索线程。
# @source 443771ff8ac9
# @by machine
katago-numSearchThreadsPerAnalysisThread =
    .name = 每个局面的线程数
    .summary = 同时搜索的每个局面分到的搜索线程数。
# @source 451c1e598e71
# @by machine
katago-numSearchThreads =
    .name = 搜索线程数
    .summary = 共同搜索一个局面的线程数；在强劲的 GPU 上越多越快。
    .default = 连续分析时为 32，否则为每个局面的线程数
# @source 29ad21a72b03
# @by machine
katago-analysisPVLen =
    .name = 变化图长度
    .summary = 引擎报告每个候选手最佳变化的步数。
# @source 1e62b66bd8fc
# @by machine
katago-warnUnusedFields =
    .name = 警告未使用的键
    .summary = 对引擎不使用的配置键，在引擎日志中写入警告。
# @source 8470ebfdf36d
# @by machine
katago-assumeMultipleStartingBlackMovesAreHandicap =
    .name = 开局连续黑棋视为让子
    .summary = 把以黑棋连下数手开始的棋谱当作让子棋读取。
# @source bece482bfae0
# @by machine
katago-preventCleanupPhase =
    .name = 无清理阶段
    .summary = 双方都停一手后，不让对局进入清理阶段。
# @source 6e53b7a17649
# @by machine
katago-ignorePreRootHistory =
    .name = 忽略之前的着法
    .summary = 不带导致该局面的着法搜索局面，劫的判断除外。
# @source 053101d97cce
# @by machine
katago-ignoreAllHistory =
    .name = 忽略全部历史
    .summary = 把局面当作之前一手未下来搜索，连劫也不考虑。

## Options: Search limits

# @source 6498874587e2
# @by machine
katago-maxVisits =
    .name = 最大访问数
    .summary = 引擎一次搜索所用访问数的上限。
    .default = 在 设置 › 分析 › 搜索量 中修改快速访问数和最大访问数
# @source 595a9afd782f
# @by machine
katago-maxPlayouts =
    .name = 最大模拟数
    .summary = 一次搜索新做模拟的上限；从上次搜索保留的访问不计入。
    .default = 无限制
# @source 3f70fddf1919
# @by machine
katago-searchFactorAfterOnePass =
    .name = 停一手后的搜索
    .summary = 一方停一手后，按此系数缩短搜索。
# @source 8a19cea3802b
# @by machine
katago-searchFactorAfterTwoPass =
    .name = 连停两手后的搜索
    .summary = 连续两次停一手后，按此系数缩短搜索。
# @source 0eaa8268855f
# @by machine
katago-futileVisitsThreshold =
    .name = 无效访问阈值
    .summary = 不再访问已无法追上最佳着法的着法。
    .default = 关闭

## Options: Search threads

# @source a03f13b5e1b9
# @by machine
katago-minPlayoutsPerThread =
    .name = 每线程最少模拟数
    .summary = 小规模搜索时减少线程，使每个线程至少做这么多次模拟。
# @source c0616b45b42f
# @by machine
katago-numVirtualLossesPerThread =
    .name = 每线程虚拟损失
    .summary = 一个线程把其他线程从它正在搜索的变化中推开的力度。

## Options: Exploration

# @source 12a66e7e673a
# @by machine
katago-cpuctExploration =
    .name = 探索程度
    .summary = 搜索在多大程度上偏向访问较少的着法而非当前最佳着法。
# @source a363305f8151
# @by machine
katago-cpuctExplorationLog =
    .name = 探索程度增长
    .summary = 探索程度随访问数增长的幅度。
# @source 5dc3ffc7ec57
# @by machine
katago-cpuctExplorationBase =
    .name = 探索增长基数
    .summary = 探索程度开始增长时的访问数。
# @source 256a0f508646
# @by machine
katago-cpuctUtilityStdevPrior =
    .name = 假定的价值离散度
    .summary = 着法被搜索之前为其假定的价值离散度。
# @source 35ba7f1e9ae5
# @by machine
katago-cpuctUtilityStdevPriorWeight =
    .name = 假定离散度的权重
    .summary = 假定的价值离散度相当于多少次访问。
# @source 7c32b3f40b66
# @by machine
katago-cpuctUtilityStdevScale =
    .name = 按离散度调整探索
    .summary = 测得的价值离散度对探索程度的缩放幅度；0 为关闭。
# @source 289e8d907ea5
# @by machine
katago-fpuReductionMax =
    .name = 未访问着法的减分
    .summary = 假定未访问着法比其局面差多少。
# @source 43fae2b9d008
# @by machine
katago-fpuLossProp =
    .name = 未访问着法的负向比例
    .summary = 把未访问着法的假定价值按此比例移向负。
# @source af6f74369c26
# @by machine
katago-fpuParentWeightByVisitedPolicy =
    .name = 按已访问策略的父节点权重
    .summary = 按策略中已访问的比例，为未访问着法加权局面本身的价值。
# @source 7a9e974ce2a9
# @by machine
katago-fpuParentWeightByVisitedPolicyPow =
    .name = 父节点权重指数
    .summary = 该权重所用已访问策略比例的幂指数。
# @source 63d7d7f5c7d2
# @by machine
katago-fpuParentWeight =
    .name = 父节点价值权重
    .summary = 局面本身的价值在未访问着法假定价值中所占的比重。
# @source d20b41fbe42b
# @by machine
katago-policyOptimism =
    .name = 策略乐观度
    .summary = 网络的乐观策略混入着法先验概率的比例。
# @source a0aaaf2f5aa4
# @by machine
katago-valueWeightExponent =
    .name = 价值权重指数
    .summary = 平均价值时，判断更有把握的着法多算多少。
# @source 1f3f62e4809a
# @by machine
katago-useNoisePruning =
    .name = 噪声修剪
    .summary = 平均价值时，扣除仅因偶然而落到较弱着法上的访问。
# @source 56c74936acd7
# @by machine
katago-noisePruneUtilityScale =
    .name = 噪声修剪尺度
    .summary = 着法须比最佳价值低多少，其访问才会被扣除。
# @source 7dcd214ce780
# @by machine
katago-noisePruningCap =
    .name = 噪声修剪上限
    .summary = 噪声修剪可从一个着法扣除的访问数上限。
    .default = 无限制
# @source c2f464b5e2fa
# @by machine
katago-useUncertainty =
    .name = 使用不确定性
    .summary = 让网络自身的不确定性估计为着法的价值加权。
# @source 1254abf7252e
# @by machine
katago-uncertaintyCoeff =
    .name = 不确定性系数
    .summary = 不确定性使价值权重降低的程度。
# @source d85b1eff1799
# @by machine
katago-uncertaintyExponent =
    .name = 不确定性指数
    .summary = 该权重所用不确定性的幂指数。
# @source 8718d2fa6ac8
# @by machine
katago-uncertaintyMaxWeight =
    .name = 不确定性最大权重
    .summary = 确定的价值相对不确定的价值可得的最大权重。
# @source 968f20d7282a
# @by machine
katago-nnPolicyTemperature =
    .name = 策略温度
    .summary = 大于 1 时使网络的着法先验更平坦，小于 1 时更尖锐。
# @source 6b956b72c8e7
# @by machine
katago-subtreeValueBiasFactor =
    .name = 子树价值修正
    .summary = 用搜索中别处同一棋形出现的误差来修正网络的价值。
# @source 2094c37d9c6d
# @by machine
katago-subtreeValueBiasFreeProp =
    .name = 子树修正的即时比例
    .summary = 在没有访问支撑之前就应用的修正比例。
# @source 94c2fcb07759
# @by machine
katago-subtreeValueBiasWeightExponent =
    .name = 子树修正指数
    .summary = 该修正随其背后访问数增加权重的速度。

## Options: Root and noise

# @source f29251f2f603
# @by machine
katago-rootNoiseEnabled =
    .name = 根节点噪声
    .summary = 给所搜索局面的着法先验加入随机噪声，以便尝试其他着法。
# @source 56203ccf760b
# @by machine
katago-rootDirichletNoiseTotalConcentration =
    .name = 噪声集中度
    .summary = 噪声在着法间分布的均匀程度；越低越集中在少数着法上。
# @source 0a16281d8ba2
# @by machine
katago-rootDirichletNoiseWeight =
    .name = 噪声权重
    .summary = 着法先验中被噪声替换的比例。
# @source 0d55bab52de2
# @by machine
katago-rootPolicyTemperature =
    .name = 根节点策略温度
    .summary = 大于 1 时使所搜索局面的着法先验更平坦，小于 1 时更尖锐。
# @source 24501a6eb69b
# @by machine
katago-rootPolicyTemperatureEarly =
    .name = 开局的根节点策略温度
    .summary = 开局时的根节点策略温度，随对局进行逐渐过渡到正常温度。
    .default = 与根节点策略温度相同
# @source 85ce3df861b5
# @by machine
katago-rootFpuReductionMax =
    .name = 根节点未访问着法的减分
    .summary = 假定所搜索局面的未访问着法差多少。
# @source 8d7e9a8384c4
# @by machine
katago-rootFpuLossProp =
    .name = 根节点未访问着法的负向比例
    .summary = 把所搜索局面未访问着法的假定价值移向负。
    .default = 与未访问着法的负向比例相同
# @source 978cdc170a1d
# @by machine
katago-rootDesiredPerChildVisitsCoeff =
    .name = 根节点每手的访问
    .summary = 按先验给所搜索局面的每个着法一些访问；0 为关闭。
# @source bea4ec7e871f
# @by machine
katago-rootPolicyOptimism =
    .name = 根节点策略乐观度
    .summary = 乐观策略混入所搜索局面先验的比例。

## Options: Move ranking

# @source 5b1bd49c16cc
# @by machine
katago-useLcbForSelection =
    .name = 按置信下界选择
    .summary = 选择在高置信度下价值最佳的着法，而不只是访问最多的着法。
# @source 199e2d208566
# @by machine
katago-lcbStdevs =
    .name = 置信宽度
    .summary = 置信下界比价值低多少个标准差。
# @source 752a30bc2b8f
# @by machine
katago-minVisitPropForLCB =
    .name = 置信下界所需访问
    .summary = 着法要按置信下界被选中，需达到最佳着法访问数的比例。
# @source ef0df1047b04
# @by machine
katago-useNonBuggyLcb =
    .name = 修正后的置信下界
    .summary = 使用修正后的置信下界计算。
# @source 78b309476f31
# @by machine
katago-chosenMoveSubtract =
    .name = 选择时扣除的访问
    .summary = 选择着法前，从每个着法扣除这么多访问。
# @source 113cd485eceb
# @by machine
katago-chosenMovePrune =
    .name = 选择所需最少访问
    .summary = 选择着法时，排除访问数少于此值的着法。

## Options: Score and utility

# @source da503bb65f93
# @by machine
katago-winLossUtilityFactor =
    .name = 胜负权重
    .summary = 胜负在搜索所最大化的价值中占多少分量。
# @source 7546581ddab3
# @by machine
katago-staticScoreUtilityFactor =
    .name = 目数权重
    .summary = 预期目数在该价值中占多少分量。
# @source 790cec0ef5b2
# @by machine
katago-dynamicScoreUtilityFactor =
    .name = 围绕预期结果的目数权重
    .summary = 以局面预期结果为基准衡量的目数占多少分量。
# @source 64ce280eb849
# @by machine
katago-dynamicScoreCenterZeroWeight =
    .name = 向均势靠拢
    .summary = 该基准向均势结果靠拢的程度。
# @source ce41c56eedb3
# @by machine
katago-dynamicScoreCenterScale =
    .name = 动态目数尺度
    .summary = 动态目数衡量所跨的目数范围。
# @source e69063caa713
# @by machine
katago-noResultUtilityForWhite =
    .name = 无胜负对白棋的价值
    .summary = 无结果的对局对白棋有多好，从 -1（负）到 1（胜）。
# @source cad00856339b
# @by machine
katago-drawEquivalentWinsForWhite =
    .name = 和棋对白棋的价值
    .summary = 和棋对白棋相当于几胜，从 0 到 1。
# @source cf0e5a6b07e3
# @by machine
katago-playoutDoublingAdvantage =
    .name = 模拟倍增优势
    .summary = 按一方搜索量是另一方 2 的该值次方倍来下棋。
# @source 3a24f608af8c
# @by machine
katago-playoutDoublingAdvantagePla =
    .name = 拥有优势的一方
    .summary = 模拟倍增优势所给予的对局者。
    .default = 轮到下棋的一方

## Options: Passing

# @source 289cfb26178c
# @by machine
katago-conservativePass =
    .name = 谨慎停一手
    .summary = 在一切尚未确定、停一手可能结束对局时不停一手。
# @source 82c21d3d82bc
# @by machine
katago-fillDameBeforePass =
    .name = 先填单官
    .summary = 停一手前先填单官。
# @source 9ffaf9a0403c
# @by machine
katago-enablePassingHacks =
    .name = 停一手保护
    .summary = 更仔细地检查停一手，使引擎既不过早也不过晚停一手。
# @source 853995d3777d
# @by machine
katago-enableMorePassingHacks =
    .name = 更多停一手保护
    .summary = 防止引擎在错误时机停一手的额外检查。
# @source 9c307defa6d6
# @by machine
katago-rootEndingBonusPoints =
    .name = 终局奖励
    .summary = 给干净结束对局的着法的目数奖励。
# @source de0c489d1bd7
# @by machine
katago-rootPruneUselessMoves =
    .name = 排除无用着法
    .summary = 排除所搜索局面中只会损目的着法。
# @source 758f629b4989
# @by machine
katago-alwaysComputePassAliveUnderSuicideRules =
    .name = 允许自杀规则下的安全棋块
    .summary = 允许自杀时，是否计算无法被吃的棋块。
# @source f8aaa02e7a17
# @by machine
katago-excludeTerritoryAdjacentToAtari =
    .name = 叫吃旁不计地
    .summary = 叫吃中的棋子旁边的点是否不计入地。

## Options: Symmetry

# @source 474a7d1d1e9e
# @by machine
katago-rootNumSymmetriesToSample =
    .name = 根节点对称
    .summary = 在棋盘 8 种对称中取几种评估所搜索局面并取平均。
# @source 05fb10c2c940
# @by machine
katago-rootSymmetryPruning =
    .name = 排除对称着法
    .summary = 对局面对称下相同的多个着法只搜索一个。
# @source 8e8407801453
# @by machine
katago-nnRandomize =
    .name = 随机对称
    .summary = 以随机选择的对称评估每个局面。
# @source c8d8e6585fb6
# @by machine
katago-nnRandSeed =
    .name = 随机种子
    .summary = 网络随机选择所用的种子。
    .default = 每次启动使用新种子
# @source c83e00cecb37
# @by machine
katago-nnForcedSymmetry =
    .name = 固定对称
    .summary = 以这一种对称评估所有局面，0 到 7。
    .default = 不固定

## Options: Tree search

# @source 05cb8db131da
# @by machine
katago-useGraphSearch =
    .name = 图搜索
    .summary = 共享不同着法顺序到达的同一局面的搜索。
# @source 20acba5146f0
# @by machine
katago-graphSearchRepBound =
    .name = 图搜索重复界限
    .summary = 图搜索中向前多远区分重复局面。
# @source 9a846710bba8
# @by machine
katago-graphSearchCatchUpLeakProb =
    .name = 图搜索更新概率
    .summary = 再次到达共享局面时更新其价值的概率。
# @source 1503a8835b58
# @by machine
katago-nodeTableShardsPowerOfTwo =
    .name = 节点表分片数（2 的幂）
    .summary = 把已搜索局面的表分成 2 的该值次方份，减少线程等待。
# @source 839974e9dded
# @by machine
katago-useEvalCache =
    .name = 评估缓存
    .summary = 保存充分搜索的局面的结果，作为后续搜索的起点。
# @source f4fc4b9cc1a3
# @by machine
katago-evalCacheMinVisits =
    .name = 评估缓存最少访问
    .summary = 局面结果被保存前所需的访问数。

## Options: Neural net and cache

# @source 5fd33e90f125
# @by machine
katago-nnCacheSizePowerOfTwo =
    .name = 缓存大小（2 的幂）
    .summary = 保存 2 的该值次方个网络评估，使重复出现的局面不再耗费计算。
    .default = 由引擎标签页的内存设定
# @source 259e7bda6114
# @by machine
katago-nnMutexPoolSizePowerOfTwo =
    .name = 缓存锁数（2 的幂）
    .summary = 保护缓存的锁的数量，以 2 的幂表示。
# @source 5903f01a54f3
# @by machine
katago-maxBoardSizeForNNBuffer =
    .name = 最大棋盘
    .summary = 为网络缓冲区准备的最大棋盘。
# @source f2e19bdc14f1
# @by machine
katago-maxBoardXSizeForNNBuffer =
    .name = 最大棋盘宽度
    .summary = 为网络缓冲区准备的最宽棋盘。
# @source 315932f4249e
# @by machine
katago-maxBoardYSizeForNNBuffer =
    .name = 最大棋盘高度
    .summary = 为网络缓冲区准备的最高棋盘。
# @source b0d173b10a0a
# @by machine
katago-requireMaxBoardSize =
    .name = 仅限最大棋盘
    .summary = 只评估最大尺寸的棋盘，稍快一些。
# @source d58617b3e054
# @by machine
katago-inputsUseNHWC =
    .name = 通道在后的输入
    .summary = 把网络输入按通道在最后排列，更适合某些后端。
    .default = 由后端决定
# @source ede7c53fb732
# @by machine
katago-useFP16 =
    .name = 半精度
    .summary = 以 16 位浮点数计算，在支持的 GPU 上更快。

## Options: GPU

# @source fc7823406e2f
# @by machine
katago-nnMaxBatchSize =
    .name = 最大批量
    .summary = 网络一批评估的局面数上限。
# @source 99053602efb2
# @by machine
katago-numNNServerThreadsPerModel =
    .name = 网络线程数
    .summary = 向网络输送局面的线程数；通常每个 GPU 一个。
# @source b3d05898e16e
# @by machine
katago-deviceToUse =
    .name = 设备
    .summary = 运行网络的 GPU 编号。
    .default = 设备 0

## Options: CUDA

# @source fb321ef98343
# @by machine
katago-cudaDeviceToUse =
    .name = CUDA 设备
    .summary = 运行网络的 CUDA GPU 编号。
    .default = 设备 0
# @source 5fbfb1b76114
# @by machine
katago-cudaUseFP16 =
    .name = CUDA 半精度
    .summary = 在 CUDA GPU 上以 16 位浮点数计算。
# @source 780402c6657e
# @by machine
katago-cudaUseNHWC =
    .name = CUDA 通道在后布局
    .summary = 在 CUDA GPU 上把网络数据按通道在最后排列。
# @source bd5acdd8cb86
# @by machine
katago-cudaUse1x1Matmul =
    .name = CUDA 1×1 用矩阵乘法
    .summary = 把 1×1 卷积当作矩阵乘法计算。
# @source 132b83af4d44
# @by machine
katago-cudaDisableGraphSDPA =
    .name = 关闭 CUDA 图注意力
    .summary = 关闭 CUDA 图中的融合注意力步骤。
# @source b78a10e60001
# @by machine
katago-cudaUseMmaAttention =
    .name = CUDA 矩阵单元注意力
    .summary = 用 GPU 的矩阵单元计算注意力。
# @source fb691e2f2a51
# @by machine
katago-cudaShareModelWeights =
    .name = 共享 CUDA 权重
    .summary = 一个 GPU 上的所有线程只保留一份网络权重。
# @source 64abcad3bcfd
# @by machine
katago-cudaFuseResidualNorm =
    .name = 融合 CUDA 残差与归一化
    .summary = 在一步中计算残差相加及其后的归一化。
# @source bb28fbe75213
# @by machine
katago-cudaCombineQKV =
    .name = 合并 CUDA 查询、键和值
    .summary = 在一次矩阵乘法中计算注意力的查询、键和值。
# @source 987a664df9d3
# @by machine
katago-cudaUseFusedFFN =
    .name = 融合的 CUDA 前馈
    .summary = 在一个融合步骤中计算前馈块。

## Options: TensorRT

# @source 0bb84f61b0df
# @by machine
katago-trtDeviceToUse =
    .name = TensorRT 设备
    .summary = 运行 TensorRT 的 GPU 编号。
    .default = 设备 0
# @source 97f85c145ca6
# @by machine
katago-trtUseFP16 =
    .name = TensorRT 半精度
    .summary = 以 16 位浮点数构建 TensorRT 引擎。
# @source 0e4703496c77
# @by machine
katago-trtTransformerNHWC =
    .name = TensorRT Transformer 通道在后
    .summary = 在 TensorRT 中把 Transformer 数据按通道在最后排列。
# @source 88f2dc093b88
# @by machine
katago-trtDisableOnnx =
    .name = 不经 ONNX 的 TensorRT
    .summary = 直接构建 TensorRT 网络，而不经过 ONNX。
# @source 9121cdcbf5b1
# @by machine
katago-trtDumpDebugPlanToDir =
    .name = TensorRT 调试计划文件夹
    .summary = 把构建好的 TensorRT 计划写入此文件夹以供检查。
    .default = 不写出计划

## Options: OpenCL

# @source 32eb6faccbf6
# @by machine
katago-openclDeviceToUse =
    .name = OpenCL 设备
    .summary = 运行网络的 OpenCL 设备编号。
    .default = 最佳设备
# @source 1f02b2be1995
# @by machine
katago-openclUseFP16 =
    .name = OpenCL 半精度
    .summary = 在 OpenCL 设备上以 16 位浮点数计算。
# @source 2b81c3465ba8
# @by machine
katago-openclTunerFile =
    .name = OpenCL 调优文件
    .summary = 保存此设备调优结果的文件。
    .default = 由引擎选择
# @source 15904071f097
# @by machine
katago-openclReTunePerBoardSize =
    .name = 按棋盘尺寸调优
    .summary = 为每种棋盘尺寸重新调优 OpenCL 内核。

## Options: Metal

# @source 7879ae0cd6e8
# @by machine
katago-metalDeviceToUse =
    .name = Metal 设备
    .summary = 网络运行的位置：0 为 GPU，100 为神经网络引擎。
# @source 4f239aecc125
# @by machine
katago-metalUseFP16 =
    .name = Metal 半精度
    .summary = 在 Metal 设备上以 16 位浮点数计算。

## Options: ROCm

# @source ed568c132962
# @by machine
katago-rocmDeviceToUse =
    .name = ROCm 设备
    .summary = 运行网络的 ROCm GPU 编号。
    .default = 设备 0
# @source 40f42d991907
# @by machine
katago-rocmUseFP16 =
    .name = ROCm 半精度
    .summary = 在 ROCm GPU 上以 16 位浮点数计算。
# @source e6b4b5a60cc4
# @by machine
katago-rocmUseNHWC =
    .name = ROCm 通道在后布局
    .summary = 在 ROCm GPU 上把网络数据按通道在最后排列。
# @source 5641c5e9dcc4
# @by machine
katago-rocmUse1x1Matmul =
    .name = ROCm 1×1 用矩阵乘法
    .summary = 把 1×1 卷积当作矩阵乘法计算。
# @source 8edb68619ca1
# @by machine
katago-rocmDisableFusedAttention =
    .name = 关闭 ROCm 融合注意力
    .summary = 关闭 ROCm GPU 上的融合注意力步骤。
# @source 471c4c686e07
# @by machine
katago-rocmShareModelWeights =
    .name = 共享 ROCm 权重
    .summary = 一个 GPU 上的所有线程只保留一份网络权重。
# @source 5dfed1d6b4ae
# @by machine
katago-rocmFuseResidualNorm =
    .name = 融合 ROCm 残差与归一化
    .summary = 在一步中计算残差相加及其后的归一化。

## Options: ONNX Runtime

# @source 88e59c77557b
# @by machine
katago-onnxDeviceToUse =
    .name = ONNX 设备
    .summary = ONNX Runtime 运行网络的设备编号。
    .default = 设备 0
# @source 33786e74cf26
# @by machine
katago-onnxUseFP16 =
    .name = ONNX 半精度
    .summary = 用 ONNX Runtime 以 16 位浮点数计算。
# @source d86befe03402
# @by machine
katago-onnxProvider =
    .name = ONNX 执行提供程序
    .summary = 运行网络的 ONNX Runtime 提供程序。
    .default = 由构建版本选择
# @source 0406b915bde8
# @by machine
katago-onnxOpenVINODeviceType =
    .name = OpenVINO 设备类型
    .summary = OpenVINO 运行网络的设备类型，例如 GPU 或 CPU。
# @source c4a2c5461f93
# @by machine
katago-onnxOpenVINOCacheDir =
    .name = OpenVINO 缓存文件夹
    .summary = OpenVINO 保存已编译网络的文件夹。
    .default = 不保存
# @source faaca58dab91
# @by machine
katago-onnxOpenVINOPrecision =
    .name = OpenVINO 精度
    .summary = OpenVINO 计算所用数值的精度。
    .default = 由提供程序决定
# @source e44d43436f3b
# @by machine
katago-onnxOpenVINONumStreams =
    .name = OpenVINO 流数
    .summary = OpenVINO 并行运行的流数。
    .default = 由提供程序决定
# @source 1467654dc483
# @by machine
katago-onnxPadBatch =
    .name = 填充 ONNX 批次
    .summary = 把每个批次填满到完整批量大小。
# @source af828f374f78
# @by machine
katago-onnxSkipScale8 =
    .name = 跳过 ONNX 的 8 倍缩放
    .summary = 省略网络第一层中的 8 倍缩放。
# @source fdcc473161e3
# @by machine
katago-onnxTransformerNHWC =
    .name = ONNX Transformer 通道在后
    .summary = 在 ONNX Runtime 中把 Transformer 数据按通道在最后排列。

## Options: CPU

# @source af183dace304
# @by machine
katago-numEigenThreadsPerModel =
    .name = CPU 线程数
    .summary = 计算网络的处理器线程数。
    .default = 每个核心一个
# @source e66adca6c10e
# @by machine
katago-eigenUseFP16 =
    .name = CPU 半精度
    .summary = 在处理器上以 16 位浮点数计算。

## Options: Human imitation

# @source 7285091170bc
# @by machine
katago-humanSLProfile =
    .name = 人类棋手档案
    .summary = 模仿人类的模型所模仿的棋手，例如 rank_5k。
    .default = 无
# @source 17b158531c95
# @by machine
katago-humanSLCpuctExploration =
    .name = 人类着法探索
    .summary = 搜索在多大程度上探索人类可能下的着法。
# @source 26f983f5ebf0
# @by machine
katago-humanSLCpuctPermanent =
    .name = 持续的人类着法探索
    .summary = 不随访问增加而减弱的人类着法探索。
# @source d7367d8b566b
# @by machine
katago-humanSLRootExploreProbWeightless =
    .name = 根节点人类着法（不计入）
    .summary = 在所搜索局面尝试人类着法且不计入价值的概率。
# @source d6bcf8f2233f
# @by machine
katago-humanSLRootExploreProbWeightful =
    .name = 根节点人类着法（计入）
    .summary = 在所搜索局面尝试人类着法并计入价值的概率。
# @source 4b1627cfc07b
# @by machine
katago-humanSLPlaExploreProbWeightless =
    .name = 己方人类着法（不计入）
    .summary = 在搜索深处尝试轮到下棋一方的人类着法且不计入价值的概率。
# @source 04f50f2614d9
# @by machine
katago-humanSLPlaExploreProbWeightful =
    .name = 己方人类着法（计入）
    .summary = 在搜索深处尝试轮到下棋一方的人类着法并计入价值的概率。
# @source 6a448930f206
# @by machine
katago-humanSLOppExploreProbWeightless =
    .name = 对方人类着法（不计入）
    .summary = 在搜索深处尝试对方的人类着法且不计入价值的概率。
# @source 13e82a4935c2
# @by machine
katago-humanSLOppExploreProbWeightful =
    .name = 对方人类着法（计入）
    .summary = 在搜索深处尝试对方的人类着法并计入价值的概率。

## Options: Logging

# @source 0515643479cb
# @by machine
katago-logToStderr =
    .name = 日志写到错误输出
    .summary = 把引擎日志复制到其错误输出，可在 帮助 › 日志 中查看。
# @source 0042380f959a
# @by machine
katago-logTimeStamp =
    .name = 时间戳
    .summary = 每行日志以时间开头。
# @source 9be9ce3e2120
# @by machine
katago-logConfigContents =
    .name = 记录配置
    .summary = 启动时把全部配置写入日志。
# @source 77c4ed1ea4af
# @by machine
katago-logAllRequests =
    .name = 记录每个查询
    .summary = 把引擎收到的每个查询写入日志。
# @source 7973d7084acf
# @by machine
katago-logAllResponses =
    .name = 记录每个回答
    .summary = 把引擎发出的每个回答写入日志。
# @source 0dd0d3011864
# @by machine
katago-logErrorsAndWarnings =
    .name = 记录错误和警告
    .summary = 把有关查询的错误和警告写入日志。
# @source 05c8d635bf90
# @by machine
katago-logSearchInfo =
    .name = 记录搜索详情
    .summary = 把每次搜索的详情写入日志。

## Options: Other

# @source 349fa4521ff4
# @by machine
katago-antiMirror =
    .name = 反模仿棋
    .summary = 针对按对称模仿每一手的对手下棋。
# @source 0cd03ebca517
# @by machine
katago-avoidRepeatedPatternUtility =
    .name = 避免重复棋形
    .summary = 降低重复盘上已有棋形的着法的价值；小于 0 则偏好它们。
# @source b895b93ca999
# @by machine
katago-forDeterministicTesting =
    .name = 可重复的搜索
    .summary = 让每次搜索结果相同，用于测试；速度较慢。

## Availability and checks

# @source 9d2c5f04f49d
# @by machine
katago-unavailable-human-sl = 需要人类模仿模型，而 Tavro.AI 不会加载它。
# @source 50e1908a6c94
# @by machine
katago-unavailable-mac-only = 仅限 macOS。
# @source 5da2589ab2f4
# @by machine
katago-unavailable-nvidia-on-mac = 需要 NVIDIA GPU，而 Mac 没有。
# @source 379b8f3575d5
# @by machine
katago-unavailable-no-nvidia = 需要 NVIDIA GPU，但未找到。
# @source 2bf6e300f884
# @by machine
katago-unavailable-wrong-build = 仅适用于 { $build } 版本；此引擎是 { $have } 版本。
# @source f7e6632e7fe4
# @by machine
katago-unavailable-gpu-build = 仅适用于 GPU 版本；此引擎是 { $have } 版本。
# @source cc7112011ac1
# @by machine
katago-must-be =
    { $kind ->
        [between] 必须介于 { $min } 和 { $max } 之间
        [whole] 必须是整数
        [number] 必须是数字
        [bool] 必须是 true 或 false
        [one-of] 必须是 { $choices } 之一
       *[text] 不能为空
    }
