### Scenes: katago
### The engine's configuration options: the sections and options of the Advanced KataGo configuration tab.


## Sections

# @source dd1bbc28560a
# @by machine
katago-section-analysis = 解析
# @source ff046e257257
# @by machine
katago-section-limits = 探索の上限
# @source 6bf691f95742
# @by machine
katago-section-threads = 探索スレッド
# @source c3df3d0a51e7
# @by machine
katago-section-exploration = 探索の広さ
# @source 577054f11a2c
# @by machine
katago-section-root = ルートとノイズ
# @source 88e8ddab2663
# @by machine
katago-section-ranking = 着手の順位付け
# @source 4ff6b48f5edf
# @by machine
katago-section-utility = 目数と効用
# @source b03dd1247974
# @by machine
katago-section-passing = パス
# @source 26e7094759a5
# @by machine
katago-section-symmetry = 対称性
# @source 127485284b14
# @by machine
katago-section-tree = 木探索
# @source c82f020ee299
# @by machine
katago-section-neural-net = ニューラルネットとキャッシュ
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
katago-section-human-sl = 人間らしい打ち方
# @source af6a1e9ae4e7
# @by machine
katago-section-logging = ログ
# @source f532cb9908a0
# @by machine
katago-section-misc = その他

## Options: Analysis

# @source 65e008356716
# @by machine
katago-numAnalysisThreads =
    .name = 同時に探索する局面数
    .summary = エンジンが並行して探索する局面の数。各局面に専用の探索スレッドが付きます。
# @source 443771ff8ac9
# @by machine
katago-numSearchThreadsPerAnalysisThread =
    .name = 局面あたりのスレッド数
    .summary = 同時に探索する各局面に割り当てる探索スレッドの数。
# @source 451c1e598e71
# @by machine
katago-numSearchThreads =
    .name = 探索スレッド数
    .summary = 1つの局面を共同で探索するスレッドの数。強力なGPUでは多いほど速くなります。
    .default = 連続解析中は32、それ以外は局面あたりのスレッド数
# @source 29ad21a72b03
# @by machine
katago-analysisPVLen =
    .name = 変化図の長さ
    .summary = 各候補手の最善の変化図を何手まで報告するか。
# @source 1e62b66bd8fc
# @by machine
katago-warnUnusedFields =
    .name = 未使用キーを警告
    .summary = エンジンが使わない設定キーについて、エンジンのログに警告を書き込みます。
# @source 8470ebfdf36d
# @by machine
katago-assumeMultipleStartingBlackMovesAreHandicap =
    .name = 冒頭の連続した黒番は置き石
    .summary = 黒が続けて何手も打って始まる棋譜を置碁として読みます。
# @source bece482bfae0
# @by machine
katago-preventCleanupPhase =
    .name = 整地フェーズなし
    .summary = 双方がパスした後、対局を整地フェーズに進ませません。
# @source 6e53b7a17649
# @by machine
katago-ignorePreRootHistory =
    .name = それまでの手順を無視
    .summary = 局面に至った手順を使わずに探索します。コウの判定には使います。
# @source 053101d97cce
# @by machine
katago-ignoreAllHistory =
    .name = すべての履歴を無視
    .summary = それまで一手も打たれていないものとして局面を探索します。コウの判定にも使いません。

## Options: Search limits

# @source 6498874587e2
# @by machine
katago-maxVisits =
    .name = 最大訪問数
    .summary = 1回の探索でエンジンが使う訪問数の上限。
    .default = 設定 › 解析 › 探索量 の「高速訪問数」と「最大訪問数」で変更します
# @source 595a9afd782f
# @by machine
katago-maxPlayouts =
    .name = 最大プレイアウト数
    .summary = 1回の探索で行う新しいプレイアウトの上限。前回の探索から引き継いだ訪問は数えません。
    .default = 上限なし
# @source 3f70fddf1919
# @by machine
katago-searchFactorAfterOnePass =
    .name = 1回パス後の探索
    .summary = 一方がパスした後、探索をこの係数で短くします。
# @source 8a19cea3802b
# @by machine
katago-searchFactorAfterTwoPass =
    .name = 2回パス後の探索
    .summary = 2回続けてパスした後、探索をこの係数で短くします。
# @source 0eaa8268855f
# @by machine
katago-futileVisitsThreshold =
    .name = 無駄な訪問のしきい値
    .summary = 最善手にもう追いつけない手の訪問をやめます。
    .default = オフ

## Options: Search threads

# @source a03f13b5e1b9
# @by machine
katago-minPlayoutsPerThread =
    .name = スレッドあたりの最小プレイアウト数
    .summary = 小さな探索ではスレッド数を減らし、各スレッドが少なくともこの数のプレイアウトを行うようにします。
# @source c0616b45b42f
# @by machine
katago-numVirtualLossesPerThread =
    .name = スレッドあたりの仮想損失
    .summary = 探索中の変化から他のスレッドをどれだけ強く遠ざけるか。

## Options: Exploration

# @source 12a66e7e673a
# @by machine
katago-cpuctExploration =
    .name = 探索の広さ
    .summary = 現在の最善手よりも訪問の少ない手をどれだけ優先するか。
# @source a363305f8151
# @by machine
katago-cpuctExplorationLog =
    .name = 探索の広さの伸び
    .summary = 訪問数に応じて探索の広さがどれだけ増えるか。
# @source 5dc3ffc7ec57
# @by machine
katago-cpuctExplorationBase =
    .name = 探索の広さの伸びの基準
    .summary = 探索の広さが増え始める訪問数。
# @source 256a0f508646
# @by machine
katago-cpuctUtilityStdevPrior =
    .name = 想定する評価値のばらつき
    .summary = 探索前の手に想定する評価値のばらつき。
# @source 35ba7f1e9ae5
# @by machine
katago-cpuctUtilityStdevPriorWeight =
    .name = 想定ばらつきの重み
    .summary = 想定した評価値のばらつきを何訪問分として扱うか。
# @source 7c32b3f40b66
# @by machine
katago-cpuctUtilityStdevScale =
    .name = ばらつきによる探索の調整
    .summary = 測定した評価値のばらつきで探索の広さをどれだけ調整するか。0で無効。
# @source 289e8d907ea5
# @by machine
katago-fpuReductionMax =
    .name = 未訪問手の減点
    .summary = 未訪問の手を、その局面よりどれだけ悪いと想定するか。
# @source 43fae2b9d008
# @by machine
katago-fpuLossProp =
    .name = 未訪問手の負け寄せ
    .summary = 未訪問の手に想定する評価値を、この割合だけ負けに寄せます。
# @source af6f74369c26
# @by machine
katago-fpuParentWeightByVisitedPolicy =
    .name = 訪問済み方策による親の重み
    .summary = 未訪問の手に使う局面自身の評価値を、方策のうち訪問済みの割合で重み付けします。
# @source 7a9e974ce2a9
# @by machine
katago-fpuParentWeightByVisitedPolicyPow =
    .name = 親の重みの指数
    .summary = その重みに使う、訪問済み方策の割合のべき指数。
# @source 63d7d7f5c7d2
# @by machine
katago-fpuParentWeight =
    .name = 親の評価値の重み
    .summary = 未訪問の手に想定する評価値に、局面自身の評価値をどれだけ混ぜるか。
# @source d20b41fbe42b
# @by machine
katago-policyOptimism =
    .name = 方策の楽観度
    .summary = ネットワークの楽観的な方策を、手の事前確率にどれだけ混ぜるか。
# @source a0aaaf2f5aa4
# @by machine
katago-valueWeightExponent =
    .name = 評価値の重みの指数
    .summary = 評価値を平均するとき、確かに判断された手をどれだけ重く数えるか。
# @source 1f3f62e4809a
# @by machine
katago-useNoisePruning =
    .name = ノイズの刈り込み
    .summary = 評価値を平均するとき、偶然だけで弱い手に回った訪問を差し引きます。
# @source 56c74936acd7
# @by machine
katago-noisePruneUtilityScale =
    .name = ノイズ刈り込みの尺度
    .summary = 訪問を差し引くまでに、手が最善の評価値よりどれだけ低くなければならないか。
# @source 7dcd214ce780
# @by machine
katago-noisePruningCap =
    .name = ノイズ刈り込みの上限
    .summary = ノイズの刈り込みが1つの手から差し引ける訪問数の上限。
    .default = 上限なし
# @source c2f464b5e2fa
# @by machine
katago-useUncertainty =
    .name = 不確かさを使う
    .summary = ネットワーク自身の不確かさの推定で手の評価値を重み付けします。
# @source 1254abf7252e
# @by machine
katago-uncertaintyCoeff =
    .name = 不確かさの係数
    .summary = 不確かさが評価値の重みをどれだけ下げるか。
# @source d85b1eff1799
# @by machine
katago-uncertaintyExponent =
    .name = 不確かさの指数
    .summary = その重みに使う不確かさのべき指数。
# @source 8718d2fa6ac8
# @by machine
katago-uncertaintyMaxWeight =
    .name = 不確かさの最大重み
    .summary = 確かな評価値が不確かな評価値に対して持てる最大の重み。
# @source 968f20d7282a
# @by machine
katago-nnPolicyTemperature =
    .name = 方策の温度
    .summary = ネットワークの手の事前確率を、1より上で平らにし、1より下で鋭くします。
# @source 6b956b72c8e7
# @by machine
katago-subtreeValueBiasFactor =
    .name = 部分木による評価値の補正
    .summary = 探索の他の場所で同じ形に見られた誤差で、ネットワークの評価値を補正します。
# @source 2094c37d9c6d
# @by machine
katago-subtreeValueBiasFreeProp =
    .name = 部分木補正の即時割合
    .summary = 訪問の裏付けがなくても適用する補正の割合。
# @source 94c2fcb07759
# @by machine
katago-subtreeValueBiasWeightExponent =
    .name = 部分木補正の指数
    .summary = 裏付けとなる訪問に応じて補正が重みを増す速さ。

## Options: Root and noise

# @source f29251f2f603
# @by machine
katago-rootNoiseEnabled =
    .name = ルートのノイズ
    .summary = 探索する局面の手の事前確率にランダムなノイズを加え、他の手も試させます。
# @source 56203ccf760b
# @by machine
katago-rootDirichletNoiseTotalConcentration =
    .name = ノイズの集中度
    .summary = ノイズを手にどれだけ均等に配るか。低いほど少ない手に集まります。
# @source 0a16281d8ba2
# @by machine
katago-rootDirichletNoiseWeight =
    .name = ノイズの重み
    .summary = 手の事前確率のうちノイズで置き換える割合。
# @source 0d55bab52de2
# @by machine
katago-rootPolicyTemperature =
    .name = ルートの方策の温度
    .summary = 探索する局面の手の事前確率を、1より上で平らにし、1より下で鋭くします。
# @source 24501a6eb69b
# @by machine
katago-rootPolicyTemperatureEarly =
    .name = 序盤のルートの方策の温度
    .summary = 序盤のルートの方策の温度。対局が進むにつれて通常の温度に移ります。
    .default = ルートの方策の温度と同じ
# @source 85ce3df861b5
# @by machine
katago-rootFpuReductionMax =
    .name = ルートの未訪問手の減点
    .summary = 探索する局面の未訪問の手をどれだけ悪いと想定するか。
# @source 8d7e9a8384c4
# @by machine
katago-rootFpuLossProp =
    .name = ルートの未訪問手の負け寄せ
    .summary = 探索する局面の未訪問の手に想定する評価値を負けに寄せます。
    .default = 未訪問手の負け寄せと同じ
# @source 978cdc170a1d
# @by machine
katago-rootDesiredPerChildVisitsCoeff =
    .name = ルートの各手への訪問
    .summary = 探索する局面のすべての手に、事前確率に応じていくらか訪問を与えます。0で無効。
# @source bea4ec7e871f
# @by machine
katago-rootPolicyOptimism =
    .name = ルートの方策の楽観度
    .summary = 探索する局面の事前確率に楽観的な方策をどれだけ混ぜるか。

## Options: Move ranking

# @source 5b1bd49c16cc
# @by machine
katago-useLcbForSelection =
    .name = 信頼下限で選ぶ
    .summary = 単に最も訪問の多い手ではなく、高い確度で評価値が最善の手を選びます。
# @source 199e2d208566
# @by machine
katago-lcbStdevs =
    .name = 信頼の幅
    .summary = 信頼下限が評価値より標準偏差いくつ分下にあるか。
# @source 752a30bc2b8f
# @by machine
katago-minVisitPropForLCB =
    .name = 信頼下限に必要な訪問
    .summary = 信頼下限で選ばれるために、最善手の訪問数に対して必要な割合。
# @source ef0df1047b04
# @by machine
katago-useNonBuggyLcb =
    .name = 修正版の信頼下限
    .summary = 信頼下限の修正された計算を使います。
# @source 78b309476f31
# @by machine
katago-chosenMoveSubtract =
    .name = 選択時に差し引く訪問
    .summary = 手を選ぶ前に、各手からこの数の訪問を差し引きます。
# @source 113cd485eceb
# @by machine
katago-chosenMovePrune =
    .name = 選択に必要な最小訪問
    .summary = 手を選ぶとき、訪問数がこれより少ない手を除きます。

## Options: Score and utility

# @source da503bb65f93
# @by machine
katago-winLossUtilityFactor =
    .name = 勝敗の重み
    .summary = 探索が最大化する評価で勝ち負けがどれだけ重いか。
# @source 7546581ddab3
# @by machine
katago-staticScoreUtilityFactor =
    .name = 目数の重み
    .summary = その評価で期待目数がどれだけ重いか。
# @source 790cec0ef5b2
# @by machine
katago-dynamicScoreUtilityFactor =
    .name = 予想結果まわりの目数の重み
    .summary = 局面から予想される結果を基準に測った目数がどれだけ重いか。
# @source 64ce280eb849
# @by machine
katago-dynamicScoreCenterZeroWeight =
    .name = 互角への引き寄せ
    .summary = その基準をどれだけ互角の結果に寄せるか。
# @source ce41c56eedb3
# @by machine
katago-dynamicScoreCenterScale =
    .name = 動的な目数の尺度
    .summary = 動的な目数の評価が何目の幅を持つか。
# @source e69063caa713
# @by machine
katago-noResultUtilityForWhite =
    .name = 無勝負の白にとっての価値
    .summary = 結果のない対局が白にとってどれだけ良いか。-1が負け、1が勝ち。
# @source cad00856339b
# @by machine
katago-drawEquivalentWinsForWhite =
    .name = 引き分けの白にとっての価値
    .summary = 引き分けが白にとって何勝分に当たるか。0から1。
# @source cf0e5a6b07e3
# @by machine
katago-playoutDoublingAdvantage =
    .name = プレイアウト倍増の優位
    .summary = 一方が他方の2のこの値乗倍探索するかのように打ちます。
# @source 3a24f608af8c
# @by machine
katago-playoutDoublingAdvantagePla =
    .name = 優位を持つ側
    .summary = プレイアウト倍増の優位を与える対局者。
    .default = 手番の側

## Options: Passing

# @source 289cfb26178c
# @by machine
katago-conservativePass =
    .name = 慎重なパス
    .summary = すべてが決着する前に対局が終わりうる間はパスしません。
# @source 82c21d3d82bc
# @by machine
katago-fillDameBeforePass =
    .name = 先に駄目を詰める
    .summary = パスする前に駄目を詰めます。
# @source 9ffaf9a0403c
# @by machine
katago-enablePassingHacks =
    .name = パスの安全策
    .summary = パスをより慎重に確かめ、エンジンが早すぎも遅すぎもしないパスをするようにします。
# @source 853995d3777d
# @by machine
katago-enableMorePassingHacks =
    .name = 追加のパスの安全策
    .summary = エンジンが誤ったときにパスしないようにする追加の確認。
# @source 9c307defa6d6
# @by machine
katago-rootEndingBonusPoints =
    .name = 終局のボーナス
    .summary = 対局をきれいに終える手に与える目数のボーナス。
# @source de0c489d1bd7
# @by machine
katago-rootPruneUselessMoves =
    .name = 無駄な手を除く
    .summary = 探索する局面で目数を失うだけの手を除きます。
# @source 758f629b4989
# @by machine
katago-alwaysComputePassAliveUnderSuicideRules =
    .name = 自殺手ありのルールでの安全な石
    .summary = 自殺手が許されるとき、取られない石を求めるかどうか。
# @source f8aaa02e7a17
# @by machine
katago-excludeTerritoryAdjacentToAtari =
    .name = アタリの隣は地にしない
    .summary = アタリの石の隣の点を地から除くかどうか。

## Options: Symmetry

# @source 474a7d1d1e9e
# @by machine
katago-rootNumSymmetriesToSample =
    .name = ルートの対称形
    .summary = 探索する局面を盤の8つの対称形のうちいくつで評価して平均するか。
# @source 05fb10c2c940
# @by machine
katago-rootSymmetryPruning =
    .name = 対称な手を除く
    .summary = 局面の対称性で同じになる複数の手のうち1つだけを探索します。
# @source 8e8407801453
# @by machine
katago-nnRandomize =
    .name = ランダムな対称形
    .summary = 各局面をランダムに選んだ対称形で評価します。
# @source c8d8e6585fb6
# @by machine
katago-nnRandSeed =
    .name = 乱数シード
    .summary = ネットワークのランダムな選択に使うシード。
    .default = 起動ごとに新しいシード
# @source c83e00cecb37
# @by machine
katago-nnForcedSymmetry =
    .name = 固定の対称形
    .summary = すべての局面をこの1つの対称形で評価します。0から7。
    .default = 固定しない

## Options: Tree search

# @source 05cb8db131da
# @by machine
katago-useGraphSearch =
    .name = グラフ探索
    .summary = 異なる手順で到達した同じ局面の探索を共有します。
# @source 20acba5146f0
# @by machine
katago-graphSearchRepBound =
    .name = グラフ探索の繰り返し範囲
    .summary = グラフ探索で繰り返し局面をどこまでさかのぼって区別するか。
# @source 9a846710bba8
# @by machine
katago-graphSearchCatchUpLeakProb =
    .name = グラフ探索の更新確率
    .summary = 共有する局面に再び到達したとき、その評価値を更新する確率。
# @source 1503a8835b58
# @by machine
katago-nodeTableShardsPowerOfTwo =
    .name = ノード表の分割数（2のべき）
    .summary = 探索した局面の表を2のこの値乗個に分け、スレッドの待ちを減らします。
# @source 839974e9dded
# @by machine
katago-useEvalCache =
    .name = 評価キャッシュ
    .summary = よく探索した局面の結果を保存し、後の探索の出発点にします。
# @source f4fc4b9cc1a3
# @by machine
katago-evalCacheMinVisits =
    .name = 評価キャッシュの最小訪問数
    .summary = 結果を保存するまでに局面に必要な訪問数。

## Options: Neural net and cache

# @source 5fd33e90f125
# @by machine
katago-nnCacheSizePowerOfTwo =
    .name = キャッシュサイズ（2のべき）
    .summary = ネットワークの評価を2のこの値乗個保存し、再び現れた局面を無償にします。
    .default = エンジン タブの「メモリ」で設定
# @source 259e7bda6114
# @by machine
katago-nnMutexPoolSizePowerOfTwo =
    .name = キャッシュのロック数（2のべき）
    .summary = キャッシュを守るロックの数を2のべきで指定します。
# @source 5903f01a54f3
# @by machine
katago-maxBoardSizeForNNBuffer =
    .name = 最大の盤
    .summary = ネットワークのバッファを用意する最大の盤。
# @source f2e19bdc14f1
# @by machine
katago-maxBoardXSizeForNNBuffer =
    .name = 最大の盤の幅
    .summary = ネットワークのバッファを用意する最も広い盤の幅。
# @source 315932f4249e
# @by machine
katago-maxBoardYSizeForNNBuffer =
    .name = 最大の盤の高さ
    .summary = ネットワークのバッファを用意する最も高い盤の高さ。
# @source b0d173b10a0a
# @by machine
katago-requireMaxBoardSize =
    .name = 最大の盤のみ
    .summary = 最大サイズの盤だけを評価します。少し速くなります。
# @source d58617b3e054
# @by machine
katago-inputsUseNHWC =
    .name = チャネル後置の入力
    .summary = ネットワークの入力をチャネルを最後にして並べます。一部のバックエンドに適しています。
    .default = バックエンドが決定
# @source ede7c53fb732
# @by machine
katago-useFP16 =
    .name = 半精度
    .summary = 16ビット浮動小数点で計算します。対応するGPUでは速くなります。

## Options: GPU

# @source fc7823406e2f
# @by machine
katago-nnMaxBatchSize =
    .name = 最大バッチサイズ
    .summary = ネットワークが1つのバッチで評価する局面の上限。
# @source 99053602efb2
# @by machine
katago-numNNServerThreadsPerModel =
    .name = ネットワークのスレッド数
    .summary = ネットワークに局面を送るスレッドの数。通常はGPUごとに1つ。
# @source b3d05898e16e
# @by machine
katago-deviceToUse =
    .name = デバイス
    .summary = ネットワークを動かすGPUの番号。
    .default = デバイス0

## Options: CUDA

# @source fb321ef98343
# @by machine
katago-cudaDeviceToUse =
    .name = CUDAデバイス
    .summary = ネットワークを動かすCUDA GPUの番号。
    .default = デバイス0
# @source 5fbfb1b76114
# @by machine
katago-cudaUseFP16 =
    .name = CUDAの半精度
    .summary = CUDA GPUで16ビット浮動小数点で計算します。
# @source 780402c6657e
# @by machine
katago-cudaUseNHWC =
    .name = CUDAのチャネル後置
    .summary = CUDA GPUでネットワークのデータをチャネルを最後にして並べます。
# @source bd5acdd8cb86
# @by machine
katago-cudaUse1x1Matmul =
    .name = CUDAの1×1を行列積で
    .summary = 1×1畳み込みを行列積として計算します。
# @source 132b83af4d44
# @by machine
katago-cudaDisableGraphSDPA =
    .name = CUDAグラフのアテンションを使わない
    .summary = CUDAグラフの融合アテンション処理を無効にします。
# @source b78a10e60001
# @by machine
katago-cudaUseMmaAttention =
    .name = CUDAの行列ユニットのアテンション
    .summary = GPUの行列ユニットでアテンションを計算します。
# @source fb691e2f2a51
# @by machine
katago-cudaShareModelWeights =
    .name = CUDAの重みを共有
    .summary = 1つのGPU上のすべてのスレッドでネットワークの重みを1つだけ持ちます。
# @source 64abcad3bcfd
# @by machine
katago-cudaFuseResidualNorm =
    .name = CUDAの残差と正規化を融合
    .summary = 残差の加算とそれに続く正規化を1段階で計算します。
# @source bb28fbe75213
# @by machine
katago-cudaCombineQKV =
    .name = CUDAのクエリ・キー・バリューを結合
    .summary = アテンションのクエリ、キー、バリューを1つの行列積で計算します。
# @source 987a664df9d3
# @by machine
katago-cudaUseFusedFFN =
    .name = CUDAの融合フィードフォワード
    .summary = フィードフォワードブロックを1つの融合処理で計算します。

## Options: TensorRT

# @source 0bb84f61b0df
# @by machine
katago-trtDeviceToUse =
    .name = TensorRTデバイス
    .summary = TensorRTを動かすGPUの番号。
    .default = デバイス0
# @source 97f85c145ca6
# @by machine
katago-trtUseFP16 =
    .name = TensorRTの半精度
    .summary = TensorRTエンジンを16ビット浮動小数点で構築します。
# @source 0e4703496c77
# @by machine
katago-trtTransformerNHWC =
    .name = TensorRTのトランスフォーマーをチャネル後置
    .summary = TensorRTでトランスフォーマーのデータをチャネルを最後にして並べます。
# @source 88f2dc093b88
# @by machine
katago-trtDisableOnnx =
    .name = ONNXなしのTensorRT
    .summary = ONNXを経由せずにTensorRTのネットワークを直接構築します。
# @source 9121cdcbf5b1
# @by machine
katago-trtDumpDebugPlanToDir =
    .name = TensorRTのデバッグプランのフォルダー
    .summary = 構築したTensorRTのプランを確認用にこのフォルダーへ書き出します。
    .default = プランは書き出さない

## Options: OpenCL

# @source 32eb6faccbf6
# @by machine
katago-openclDeviceToUse =
    .name = OpenCLデバイス
    .summary = ネットワークを動かすOpenCLデバイスの番号。
    .default = 最適なデバイス
# @source 1f02b2be1995
# @by machine
katago-openclUseFP16 =
    .name = OpenCLの半精度
    .summary = OpenCLデバイスで16ビット浮動小数点で計算します。
# @source 2b81c3465ba8
# @by machine
katago-openclTunerFile =
    .name = OpenCLのチューニングファイル
    .summary = このデバイスのチューニング結果を保存するファイル。
    .default = エンジンが選択
# @source 15904071f097
# @by machine
katago-openclReTunePerBoardSize =
    .name = 盤のサイズごとにチューニング
    .summary = 盤のサイズごとにOpenCLカーネルをチューニングし直します。

## Options: Metal

# @source 7879ae0cd6e8
# @by machine
katago-metalDeviceToUse =
    .name = Metalデバイス
    .summary = ネットワークを動かす場所。0はGPU、100はNeural Engine。
# @source 4f239aecc125
# @by machine
katago-metalUseFP16 =
    .name = Metalの半精度
    .summary = Metalデバイスで16ビット浮動小数点で計算します。

## Options: ROCm

# @source ed568c132962
# @by machine
katago-rocmDeviceToUse =
    .name = ROCmデバイス
    .summary = ネットワークを動かすROCm GPUの番号。
    .default = デバイス0
# @source 40f42d991907
# @by machine
katago-rocmUseFP16 =
    .name = ROCmの半精度
    .summary = ROCm GPUで16ビット浮動小数点で計算します。
# @source e6b4b5a60cc4
# @by machine
katago-rocmUseNHWC =
    .name = ROCmのチャネル後置
    .summary = ROCm GPUでネットワークのデータをチャネルを最後にして並べます。
# @source 5641c5e9dcc4
# @by machine
katago-rocmUse1x1Matmul =
    .name = ROCmの1×1を行列積で
    .summary = 1×1畳み込みを行列積として計算します。
# @source 8edb68619ca1
# @by machine
katago-rocmDisableFusedAttention =
    .name = ROCmの融合アテンションを使わない
    .summary = ROCm GPUでの融合アテンション処理を無効にします。
# @source 471c4c686e07
# @by machine
katago-rocmShareModelWeights =
    .name = ROCmの重みを共有
    .summary = 1つのGPU上のすべてのスレッドでネットワークの重みを1つだけ持ちます。
# @source 5dfed1d6b4ae
# @by machine
katago-rocmFuseResidualNorm =
    .name = ROCmの残差と正規化を融合
    .summary = 残差の加算とそれに続く正規化を1段階で計算します。

## Options: ONNX Runtime

# @source 88e59c77557b
# @by machine
katago-onnxDeviceToUse =
    .name = ONNXデバイス
    .summary = ONNX Runtimeがネットワークを動かすデバイスの番号。
    .default = デバイス0
# @source 33786e74cf26
# @by machine
katago-onnxUseFP16 =
    .name = ONNXの半精度
    .summary = ONNX Runtimeで16ビット浮動小数点で計算します。
# @source d86befe03402
# @by machine
katago-onnxProvider =
    .name = ONNXの実行プロバイダー
    .summary = ネットワークを動かすONNX Runtimeのプロバイダー。
    .default = ビルドが選択
# @source 0406b915bde8
# @by machine
katago-onnxOpenVINODeviceType =
    .name = OpenVINOのデバイス種類
    .summary = OpenVINOがネットワークを動かすデバイスの種類。GPUやCPUなど。
# @source c4a2c5461f93
# @by machine
katago-onnxOpenVINOCacheDir =
    .name = OpenVINOのキャッシュフォルダー
    .summary = OpenVINOがコンパイルしたネットワークを保存するフォルダー。
    .default = 何も保存しない
# @source faaca58dab91
# @by machine
katago-onnxOpenVINOPrecision =
    .name = OpenVINOの精度
    .summary = OpenVINOが計算に使う数値の精度。
    .default = プロバイダーの既定
# @source e44d43436f3b
# @by machine
katago-onnxOpenVINONumStreams =
    .name = OpenVINOのストリーム数
    .summary = OpenVINOが並行して動かすストリームの数。
    .default = プロバイダーの既定
# @source 1467654dc483
# @by machine
katago-onnxPadBatch =
    .name = ONNXのバッチを埋める
    .summary = 各バッチを最大のバッチサイズまで埋めます。
# @source af828f374f78
# @by machine
katago-onnxSkipScale8 =
    .name = ONNXの8倍スケールを省く
    .summary = ネットワークの最初の層での8倍のスケーリングを省きます。
# @source fdcc473161e3
# @by machine
katago-onnxTransformerNHWC =
    .name = ONNXのトランスフォーマーをチャネル後置
    .summary = ONNX Runtimeでトランスフォーマーのデータをチャネルを最後にして並べます。

## Options: CPU

# @source af183dace304
# @by machine
katago-numEigenThreadsPerModel =
    .name = CPUのスレッド数
    .summary = ネットワークを計算するプロセッサーのスレッド数。
    .default = コアごとに1つ
# @source e66adca6c10e
# @by machine
katago-eigenUseFP16 =
    .name = CPUの半精度
    .summary = プロセッサーで16ビット浮動小数点で計算します。

## Options: Human imitation

# @source 7285091170bc
# @by machine
katago-humanSLProfile =
    .name = 人間のプロファイル
    .summary = 人間模倣モデルがまねる打ち手。rank_5kなど。
    .default = なし
# @source 17b158531c95
# @by machine
katago-humanSLCpuctExploration =
    .name = 人間の手の探索
    .summary = 人間が打ちそうな手をどれだけ探索するか。
# @source 26f983f5ebf0
# @by machine
katago-humanSLCpuctPermanent =
    .name = 人間の手の持続的な探索
    .summary = 訪問が増えても弱まらない、人間の手の探索。
# @source d7367d8b566b
# @by machine
katago-humanSLRootExploreProbWeightless =
    .name = ルートの人間の手（評価に数えない）
    .summary = 探索する局面で人間の手を、評価値に数えずに試す確率。
# @source d6bcf8f2233f
# @by machine
katago-humanSLRootExploreProbWeightful =
    .name = ルートの人間の手（評価に数える）
    .summary = 探索する局面で人間の手を、評価値に数えて試す確率。
# @source 4b1627cfc07b
# @by machine
katago-humanSLPlaExploreProbWeightless =
    .name = 自分の人間の手（評価に数えない）
    .summary = 探索の奥で手番の側の人間の手を、評価値に数えずに試す確率。
# @source 04f50f2614d9
# @by machine
katago-humanSLPlaExploreProbWeightful =
    .name = 自分の人間の手（評価に数える）
    .summary = 探索の奥で手番の側の人間の手を、評価値に数えて試す確率。
# @source 6a448930f206
# @by machine
katago-humanSLOppExploreProbWeightless =
    .name = 相手の人間の手（評価に数えない）
    .summary = 探索の奥で相手の人間の手を、評価値に数えずに試す確率。
# @source 13e82a4935c2
# @by machine
katago-humanSLOppExploreProbWeightful =
    .name = 相手の人間の手（評価に数える）
    .summary = 探索の奥で相手の人間の手を、評価値に数えて試す確率。

## Options: Logging

# @source 0515643479cb
# @by machine
katago-logToStderr =
    .name = エラー出力にログを出す
    .summary = エンジンのログをエラー出力にも写します。ヘルプ › ログ で表示されます。
# @source 0042380f959a
# @by machine
katago-logTimeStamp =
    .name = タイムスタンプ
    .summary = ログの各行を時刻で始めます。
# @source 9be9ce3e2120
# @by machine
katago-logConfigContents =
    .name = 設定をログに出す
    .summary = 起動時に設定全体をログに書き込みます。
# @source 77c4ed1ea4af
# @by machine
katago-logAllRequests =
    .name = すべてのクエリをログに出す
    .summary = エンジンが受け取るすべてのクエリをログに書き込みます。
# @source 7973d7084acf
# @by machine
katago-logAllResponses =
    .name = すべての応答をログに出す
    .summary = エンジンが送るすべての応答をログに書き込みます。
# @source 0dd0d3011864
# @by machine
katago-logErrorsAndWarnings =
    .name = エラーと警告をログに出す
    .summary = クエリに関するエラーと警告をログに書き込みます。
# @source 05c8d635bf90
# @by machine
katago-logSearchInfo =
    .name = 探索の詳細をログに出す
    .summary = 各探索の詳細をログに書き込みます。

## Options: Other

# @source 349fa4521ff4
# @by machine
katago-antiMirror =
    .name = 真似碁対策
    .summary = すべての手を対称に真似る相手に勝つように打ちます。
# @source 0cd03ebca517
# @by machine
katago-avoidRepeatedPatternUtility =
    .name = 同じ形の繰り返しを避ける
    .summary = 盤上の形を繰り返す手の評価を下げます。0未満では逆に好みます。
# @source b895b93ca999
# @by machine
katago-forDeterministicTesting =
    .name = 再現可能な探索
    .summary = テスト用に、すべての探索が同じ結果になるようにします。遅くなります。

## Availability and checks

# @source 9d2c5f04f49d
# @by machine
katago-unavailable-human-sl = 人間の打ち方を模倣するモデルが必要ですが、Tavro.AI はそれを読み込みません。
# @source 50e1908a6c94
# @by machine
katago-unavailable-mac-only = macOS のみ。
# @source 5da2589ab2f4
# @by machine
katago-unavailable-nvidia-on-mac = NVIDIA GPU が必要ですが、Mac にはありません。
# @source 379b8f3575d5
# @by machine
katago-unavailable-no-nvidia = NVIDIA GPU が必要ですが、見つかりませんでした。
# @source 2bf6e300f884
# @by machine
katago-unavailable-wrong-build = { $build } ビルド専用です。このエンジンは { $have } ビルドです。
# @source f7e6632e7fe4
# @by machine
katago-unavailable-gpu-build = GPU ビルド専用です。このエンジンは { $have } ビルドです。
# @source cc7112011ac1
# @by machine
katago-must-be =
    { $kind ->
        [between] { $min } から { $max } の間である必要があります
        [whole] 整数である必要があります
        [number] 数値である必要があります
        [bool] true か false である必要があります
        [one-of] { $choices } のいずれかである必要があります
       *[text] 空にはできません
    }
